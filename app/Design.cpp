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
#include "settings/PageTables.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace vbm {

namespace {

// A page of the design: its fields are its settings table's; it is set, once
// the whole design has passed, through the page's own settings apply.
template <class S>
TDesignPage MakeDesignPage(TLook look, const TSettingsTable<S>& table, S (TForm1::*settings)(),
                           void (TForm1::*apply)(const S&, const TGiven&), QLineEdit* Ui::TForm1::*caption,
                           QWidget* Ui::TForm1::*sheet)
{
    return {
        LookName(look),
        [&table, settings](TForm1& f, const QDir& folder) { return WriteDesignFields(table, (f.*settings)(), folder); },
        [&table, settings, apply](TDesignReader& in, TForm1& f, TDesignSteps& steps) {
            S s = (f.*settings)();
            TGiven given;
            ReadDesignFields(in, table, s, given);
            steps.push_back([&f, apply, s, given] { (f.*apply)(s, given); });
        },
        [caption](TForm1& f) { return f.Controls().*caption; }, [sheet](TForm1& f) { return f.Controls().*sheet; }};
}

}  // namespace

const std::vector<TDesignPage>& DesignPages()
{
    static const std::vector<TDesignPage> pages{
        MakeDesignPage(TLook::Windows, GradientSettingsTable(), &TForm1::GradientSettings,
                       &TForm1::ApplyGradientSettings, &Ui::TForm1::Edit2, &Ui::TForm1::TabSheet2),
        MakeDesignPage(TLook::XP, XPSettingsTable(), &TForm1::XPSettings, &TForm1::ApplyXPSettings, &Ui::TForm1::Edit3,
                       &Ui::TForm1::TabSheet3),
        MakeDesignPage(TLook::Glass, GlassSettingsTable(), &TForm1::GlassSettings, &TForm1::ApplyGlassSettings,
                       &Ui::TForm1::Edit4, &Ui::TForm1::TabSheet4),
        MakeDesignPage(TLook::Office, OfficeSettingsTable(), &TForm1::OfficeSettings, &TForm1::ApplyOfficeSettings,
                       &Ui::TForm1::OfficeEdit, &Ui::TForm1::TabSheet1),
        MakeDesignPage(TLook::CheckBox, MarkSettingsTable(), &TForm1::CheckBoxSettings, &TForm1::ApplyCheckBoxSettings,
                       &Ui::TForm1::Edit1, &Ui::TForm1::TabSheet5),
        MakeDesignPage(TLook::RadioButton, MarkSettingsTable(), &TForm1::RadioButtonSettings,
                       &TForm1::ApplyRadioButtonSettings, &Ui::TForm1::Edit5, &Ui::TForm1::TabSheet6),
    };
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
