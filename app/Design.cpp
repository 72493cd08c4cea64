#include "app/Design.h"

#include "app/Unit1.h"
#include "export/Unit2.h"
#include "platform/Bitmap.h"
#include "platform/Control.h"
#include "platform/ControlInput.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/SpinEdit.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace vbm {

namespace {

const struct {
    const char* Name;
    TFontStyles Style;
} kFontStyles[] = {{"bold", fsBold}, {"italic", fsItalic}, {"underline", fsUnderline}, {"strikeout", fsStrikeOut}};

QString TypeName(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Bool: return QStringLiteral("true or false");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a text");
    case QJsonValue::Object: return QStringLiteral("an object");
    default: return QStringLiteral("a value");
    }
}

}  // namespace

QString TDesignReader::Field(const char* key) const
{
    return FPath.isEmpty() ? QLatin1String(key) : FPath + QLatin1Char('.') + QLatin1String(key);
}

void TDesignReader::Fail(const char* key, const QString& problem) const
{
    throw EDesignError(QStringLiteral("%1: %2").arg(Field(key), problem));
}

bool TDesignReader::Has(const char* key) { return FObject.contains(QLatin1String(key)); }

QJsonValue TDesignReader::Value(const char* key, QJsonValue::Type type, const char* kind)
{
    FRead.insert(QLatin1String(key));
    QJsonValue v = FObject.value(QLatin1String(key));
    if (v.type() != type)
        Fail(key, QStringLiteral("must be %1").arg(kind ? QLatin1String(kind) : TypeName(type)));
    return v;
}

QString TDesignReader::Text(const char* key) { return Value(key, QJsonValue::String, nullptr).toString(); }

bool TDesignReader::Bool(const char* key) { return Value(key, QJsonValue::Bool, nullptr).toBool(); }

int TDesignReader::Int(const char* key, int min, int max)
{
    const QString range = QStringLiteral("a whole number from %1 to %2").arg(min).arg(max);
    const double d = Value(key, QJsonValue::Double, nullptr).toDouble();
    if (d != double(qint64(d)) || d < min || d > max)
        Fail(key, QStringLiteral("must be ") + range);
    return int(d);
}

TColor TDesignReader::Color(const char* key)
{
    const QString text = Text(key);
    try {
        return StringToColor(text);
    } catch (const EPlatformError&) {
        Fail(key, QStringLiteral("\"%1\" is not a colour (a name such as clNavy, or $00BBGGRR)").arg(text));
    }
}

TFont TDesignReader::Font(const char* key, bool& hasColor)
{
    TDesignReader o = Object(key);
    TFont font;
    font.SetName(o.Text("family"));
    if (font.Name().trimmed().isEmpty())
        o.Fail("family", QStringLiteral("must not be empty"));
    // A negative height is the character height, a positive one the cell's.
    font.SetHeight(o.Int("height", -999, 999));
    if (font.Height() == 0)
        o.Fail("height", QStringLiteral("must not be 0"));
    TFontStyles style = 0;
    const QJsonValue styles = o.Value("style", QJsonValue::Array, "a list of bold, italic, underline, strikeout");
    for (const auto& s : styles.toArray()) {
        bool known = false;
        for (const auto& k : kFontStyles)
            if (s.toString() == QLatin1String(k.Name)) {
                style |= k.Style;
                known = true;
            }
        if (!known)
            o.Fail("style", QStringLiteral("must be a list of bold, italic, underline, strikeout"));
    }
    font.SetStyle(style);
    hasColor = o.Has("color");
    if (hasColor)
        font.SetColor(o.Color("color"));
    o.CheckAllRead();
    return font;
}

QString TDesignReader::Choice(const char* key, const QStringList& allowed)
{
    QString text = Text(key);
    if (!allowed.contains(text))
        Fail(key, QStringLiteral("\"%1\" is not one of: %2").arg(text, allowed.join(QStringLiteral(", "))));
    return text;
}

QString TDesignReader::FileName(const char* key)
{
    const QString text = Text(key);
    return text.isEmpty() ? text : QDir::cleanPath(FFolder.absoluteFilePath(text));
}

TDesignReader TDesignReader::Object(const char* key)
{
    return TDesignReader(Value(key, QJsonValue::Object, nullptr).toObject(), Field(key), FFolder);
}

void TDesignReader::CheckAllRead() const
{
    for (auto it = FObject.begin(); it != FObject.end(); ++it)
        if (!FRead.contains(it.key()))
            Fail(it.key().toUtf8().constData(), QStringLiteral("is not a known field"));
}

QJsonValue ColorValue(TColor color) { return ColorToString(color); }

QJsonValue FontValue(const TFont& font)
{
    QJsonArray styles;
    for (const auto& k : kFontStyles)
        if (font.Style() & k.Style)
            styles.append(QLatin1String(k.Name));
    return QJsonObject{
        {"family", font.Name()}, {"height", font.Height()}, {"style", styles}, {"color", ColorValue(font.Color())}};
}

QJsonValue FileNameValue(const QDir& folder, const QString& fileName)
{
    return fileName.isEmpty() ? QString() : folder.relativeFilePath(fileName);
}

void WriteBasics(QJsonObject& page, const TPageBasics& b)
{
    page.insert(QStringLiteral("caption"), b.Caption->text());
    page.insert(QStringLiteral("font"), FontValue(b.PreviewFont()));
    if (b.Height)
        page.insert(QStringLiteral("height"), b.Height->Value());
    if (b.Width)
        page.insert(QStringLiteral("width"), b.Width->Value());
}

void ReadBasics(TDesignReader& in, TDesignSteps& steps, const TPageBasics& b)
{
    // A self-sizing preview refuses a caption too wide for the font it has:
    // with both given, the caption is emptied while the font changes, so that
    // only the pair the design holds is checked.
    if (in.Has("caption") && in.Has("font"))
        steps.push_back([b] { b.Caption->clear(); });
    if (in.Has("font")) {
        bool hasColor = false;
        const TFont font = in.Font("font", hasColor);
        steps.push_back([b, font, hasColor] {
            // As the font dialog gives it: the face picked, colour and script
            // as the preview had them; then the colour picked where it differs.
            b.ApplyFont(FontWithFace(b.PreviewFont(), font));
            if (hasColor && b.PreviewFont().Color() != font.Color()) {
                TFont colored = b.PreviewFont();
                colored.SetColor(font.Color());
                b.ApplyFont(colored);
            }
        });
    }
    if (in.Has("caption"))
        steps.push_back([b, t = in.Text("caption")] { b.Caption->setText(t); });
    // A page without size fields has no such field: CheckAllRead refuses one.
    if (b.Height && in.Has("height"))
        steps.push_back([b, v = in.Int("height", b.Height->MinValue(), b.Height->MaxValue())] {
            TypeSpinValue(b.Height, v, b.PreviewHeight);
        });
    if (b.Width && in.Has("width"))
        steps.push_back([b, v = in.Int("width", b.Width->MinValue(), b.Width->MaxValue())] {
            TypeSpinValue(b.Width, v, b.PreviewWidth);
        });
}

void ReadCheck(TDesignReader& in, const char* key, TDesignSteps& steps, QAbstractButton* box)
{
    if (in.Has(key))
        steps.push_back([box, on = in.Bool(key)] { SetCheck(box, on); });
}

void ReadDialogColor(TDesignReader& in, const char* key, TDesignSteps& steps, std::function<TColor()> current,
                     std::function<void(TColor)> apply)
{
    if (in.Has(key))
        steps.push_back([c = in.Color(key), current = std::move(current), apply = std::move(apply)] {
            if (current() != c)
                apply(ColorToRGB(c));
        });
}

void ReadGlyph(TDesignReader& in, const char* key, TDesignSteps& steps, std::function<void(const QString&)> applyFile,
               const TCustomControl* removeButton, std::function<void()> pressRemove)
{
    if (!in.Has(key))
        return;
    const QString file = in.FileName(key);
    if (file.isEmpty()) {
        steps.push_back([removeButton, pressRemove = std::move(pressRemove)] {
            if (removeButton->Enabled())
                pressRemove();
        });
        return;
    }
    try {
        TBitmap().LoadFromFile(file);
    } catch (const EPlatformError& e) {
        in.Fail(key, e.Message());
    }
    steps.push_back([file, applyFile = std::move(applyFile)] { applyFile(file); });
}

const std::vector<TDesignPage>& DesignPages()
{
    static const std::vector<TDesignPage> pages{DesignGradientPage(), DesignXPPage(),       DesignGlassPage(),
                                                DesignOfficePage(),   DesignCheckBoxPage(), DesignRadioButtonPage()};
    return pages;
}

std::optional<TLook> ShownLook(TForm1& f)
{
    for (const TDesignPage& p : DesignPages())
        if (f.Controls().PageControl1->currentWidget() == p.Sheet(f))
            return LookOfName(QLatin1String(p.Key));
    return std::nullopt;
}

QWidget* PageOfKey(TForm1& f, const QString& key)
{
    for (const TDesignPage& p : DesignPages())
        if (key == QLatin1String(p.Key))
            return p.Sheet(f);
    return nullptr;
}

QByteArray DesignToJson(TForm1& f, const QString& designFile)
{
    const QDir folder = QFileInfo(designFile).absoluteDir();
    QJsonObject pages;
    for (const TDesignPage& p : DesignPages())
        pages.insert(QLatin1String(p.Key), p.Write(f, folder));
    const std::optional<TLook> shown = ShownLook(f);
    QJsonObject root{{"format", QLatin1String(kDesignFormat)},
                     {"version", kDesignVersion},
                     {"page", shown ? QString::fromLatin1(LookName(*shown)) : QString()},
                     {"pages", pages}};
    // The save dialog's "Format" choice.
    if (f.Form2)
        root.insert(QStringLiteral("exportFormat"), f.Form2->ExportFormatKey());
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void SaveDesign(TForm1& f, const QString& designFile, TWriteGroup* group)
{
    const QByteArray data = DesignToJson(f, designFile);
    try {
        if (group)
            group->Write(designFile, data);
        else
            SaveBytesToFile(designFile, data);
    } catch (const EFCreateError& e) {
        throw EDesignError(QStringLiteral("Cannot save the design \"%1\": %2").arg(designFile, e.Reason()));
    }
}

void OpenDesign(TForm1& f, const QString& designFile)
{
    QByteArray bytes;
    try {
        // A FIFO or a device is refused at once, a huge file after its limit.
        bytes = ReadWholeFile(designFile, kDesignFileLimit);
    } catch (const EPlatformError& e) {
        throw EDesignError(QStringLiteral("Cannot open the design \"%1\": %2").arg(designFile, e.Message()));
    }
    OpenDesignBytes(f, bytes, designFile);
}

void OpenDesignBytes(TForm1& f, const QByteArray& bytes, const QString& designFile)
{
    TDesignSteps steps;
    try {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        if (doc.isNull())
            throw EDesignError(
                QStringLiteral("not a design file (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
        if (!doc.isObject())
            throw EDesignError(QStringLiteral("not a design file"));
        TDesignReader root(doc.object(), QString(), QFileInfo(designFile).absoluteDir());
        if (!root.Has("format") || root.Text("format") != QLatin1String(kDesignFormat))
            root.Fail(
                "format",
                QStringLiteral("not a design file (the format must be \"%1\")").arg(QLatin1String(kDesignFormat)));
        if (!root.Has("version"))
            root.Fail("version", QStringLiteral("missing"));
        const int version = root.Int("version", 0, 1 << 30);
        if (version != kDesignVersion)
            root.Fail("version", QStringLiteral("version %1 is unknown; this program reads version %2")
                                     .arg(version)
                                     .arg(kDesignVersion));
        QWidget* shown = nullptr;
        if (root.Has("page")) {
            QStringList keys;
            for (const TDesignPage& p : DesignPages())
                keys << QLatin1String(p.Key);
            shown = PageOfKey(f, root.Choice("page", keys));
        }
        if (root.Has("exportFormat"))
            steps.push_back([&f, key = root.Choice("exportFormat", TForm2::ExportFormatKeys())] {
                if (f.Form2)
                    f.Form2->SetExportFormatKey(key);
            });
        if (root.Has("pages")) {
            TDesignReader pages = root.Object("pages");
            for (const TDesignPage& p : DesignPages()) {
                if (!pages.Has(p.Key))
                    continue;
                TDesignReader page = pages.Object(p.Key);
                p.Read(page, f, steps);
                page.CheckAllRead();
            }
            pages.CheckAllRead();
        }
        root.CheckAllRead();
        if (shown)
            steps.push_back([&f, shown] { f.Controls().PageControl1->setCurrentWidget(shown); });
    } catch (const EDesignError& e) {
        throw EDesignError(QStringLiteral("Cannot open the design \"%1\": %2").arg(designFile, e.Message()));
    }
    for (const auto& step : steps)
        step();
}

}  // namespace vbm
