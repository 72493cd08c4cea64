// --look Glass: the glass button page.

#include "tools/vantro-export/Exporter.h"

#include "platform/DataFolders.h"
#include "platform/Errors.h"
#include "presets/PresetsDatabase.h"
#include "settings/PageTables.h"
#include "settings/ShownValue.h"

namespace vbm {

namespace {

// A missing preset is named, with the names there are when they are few
// enough to read at a glance.
void CheckPresetExists(const QString& database, const QString& name)
{
    constexpr int kListedNames = 20;
    const QStringList names = PresetNames(database);
    if (names.contains(name, Qt::CaseInsensitive))
        return;
    QString message = MissingPresetMessage(Escaped(ShownValue(name)));
    if (names.isEmpty())
        message += QStringLiteral(" \"%1\" holds no presets.").arg(ShownPath(database));
    else if (names.size() <= kListedNames)
        message += QStringLiteral(" The presets are: %1.").arg(Escaped(names.join(QStringLiteral(", "))));
    else
        message += QStringLiteral(" It holds %1 presets.").arg(names.size());
    throw EPlatformError(message);
}

// The database --database names, else the program's own, as the window has it.
QString Database(const QCommandLineParser& p)
{
    return p.isSet(QStringLiteral("database")) ? p.value(QStringLiteral("database"))
                                               : DatabasePath(DatabaseFolder(ProgramFolder()));
}

// A stored preset's colours and "Gradient", as a choice in the presets list
// would set them after the scheme: what --color and --no-gradient give stays.
class TPresetOverOptions : public TGlassColorTarget {
public:
    TPresetOverOptions(TGlassSettings& s, TGiven& given) : FSettings(s), FGiven(given), FOptions(given) {}
    TColor GlassLabelColor(int i) const override { return FSettings.Colors.at(std::size_t(i)); }
    void SetGlassLabelColor(int i, TColor color) override
    {
        const std::string_view name = GlassColorNames()[std::size_t(i)].Given;
        if (!Given(FOptions, name))
            FSettings.Colors.at(std::size_t(i)) = color, FGiven.insert(name);
    }
    bool GlassGradientChecked() const override { return FSettings.Gradient; }
    void SetGlassGradientChecked(bool checked) override
    {
        if (!Given(FOptions, field::Gradient))
            FSettings.Gradient = checked, FGiven.insert(field::Gradient);
    }

private:
    TGlassSettings& FSettings;
    TGiven& FGiven;
    const TGiven FOptions;
};

}  // namespace

const TExportLook& GlassLook()
{
    static const TExportLook look = [] {
        TLookExtras<TGlassSettings> extras;
        extras.Options = {{"database", true}, {"preset", true}, {"add-preset", true}};
        extras.Help =
            "  --database FILE        the presets database (default: the program's own\n"
            "                         Database.ini)\n"
            "  --preset NAME          a stored preset, applied after --scheme and before\n"
            "                         --color, as a choice in the presets list applies it\n"
            "  --add-preset NAME      stores the resulting colours under NAME, as \"Add to\n"
            "                         presets\" does, then exports\n";
        extras.After = [](const QCommandLineParser& p, TGlassSettings& s, TGiven& given) {
            if (p.isSet(QStringLiteral("preset"))) {
                const QString database = Database(p);
                CheckPresetExists(database, p.value(QStringLiteral("preset")));
                TPresetOverOptions target(s, given);
                ApplyPreset(target, database, p.value(QStringLiteral("preset")));
            }
        };
        // As "Add to presets" stores the colours the page now shows; a name
        // the database cannot keep fails here, before anything is exported.
        extras.Done = [](const TLookPreviews& previews, const QCommandLineParser& p) {
            if (p.isSet(QStringLiteral("add-preset"))) {
                TGlassSettings shown = previews.Glass();
                TGiven none;
                WritePreset(TPresetOverOptions(shown, none), Database(p), p.value(QStringLiteral("add-preset")));
            }
        };
        return MakeExportLook(TLook::Glass, GlassSettingsTable(), &TLookPreviews::Glass, &TLookPreviews::ShowGlass,
                              extras);
    }();
    return look;
}

}  // namespace vbm
