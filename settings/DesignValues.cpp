/*
 * Reads typed values out of one JSON object of a design and writes values back in the same form.
 * The typed getters all go through Value, which marks the key as read and checks its JSON type; a
 * bad value ends in Fail, which throws EDesignError with the field's path. A caller tests Has
 * first where a field is optional, and calls CheckAllRead last, because that refuses whatever is
 * still unmarked.
 */
#include "settings/DesignValues.h"

#include "settings/ShownValue.h"

#include <QJsonArray>

namespace vbm {

namespace {

// Font and FontValue share this list, so a style name that is written can also be read back.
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
    // A key no reader knows is the file's own text, of any length.
    const QString shown = ShownValue(QString::fromUtf8(key));
    return FPath.isEmpty() ? shown : FPath + QLatin1Char('.') + shown;
}

void TDesignReader::Fail(const char* key, const QString& problem) const
{
    throw EDesignError(QStringLiteral("%1: %2").arg(Field(key), problem));
}

bool TDesignReader::Has(const char* key) { return FObject.contains(QLatin1String(key)); }

// An absent key yields the type Undefined, which none of the getters ask for, so a missing field
// fails just as a wrong type does. kind gives the wording for a type TypeName has no case for,
// such as Array.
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
    // The cast drops the fraction: 12.5 becomes 12, differs and is refused, while 12.0 passes.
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
        Fail(key, QStringLiteral("\"%1\" is not a colour (a name such as clNavy, or $00BBGGRR)").arg(ShownValue(text)));
    }
}

TFont TDesignReader::Font(const char* key, bool& hasColor)
{
    // The nested reader keeps its own FRead, so it needs its own CheckAllRead; the outer reader
    // only notes that the key itself was read.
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
    // An entry that is not a string reads as an empty text, matches no name and is refused; a
    // repeated name sets the same bit again.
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
    // Has does not mark the key as read; Color does, through Text and Value.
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
        Fail(key, QStringLiteral("\"%1\" is not one of: %2").arg(ShownValue(text), allowed.join(QStringLiteral(", "))));
    return text;
}

QString TDesignReader::FileName(const char* key)
{
    const QString text = Text(key);
    // In the folder /work/designs, "../img/a.bmp" becomes "/work/img/a.bmp". An empty text must
    // not get that far, or it would turn into the folder's own path.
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

// The colour is written every time, so Font reports hasColor as true for a font saved here.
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

}  // namespace vbm
