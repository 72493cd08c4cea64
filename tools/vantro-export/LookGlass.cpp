// --look Glass: the glass button page.

#include "platform/ControlInput.h"
#include "tools/vantro-export/Exporter.h"

#include "app/Unit1.h"
#include "platform/Errors.h"
#include "presets/PresetsDatabase.h"

namespace vbm {

namespace {

// The colour labels as --color names them, each with its place in
// GlassColorLabels(), which ApplyGlassColor takes.
const struct {
    const char* Name;
    int Which;
} kColorLabels[] = {
    {"up.border", 0},   {"up.dark", 1},       {"up.face", 2},        {"up.focus", 3},
    {"up.gradient", 4}, {"up.light", 5},      {"over.border", 6},    {"over.dark", 7},
    {"over.face", 8},   {"over.gradient", 9}, {"over.light", 10},    {"down.border", 11},
    {"down.dark", 12},  {"down.face", 13},    {"down.gradient", 14}, {"down.light", 15},
};

// The text colour "Set" buttons as --text-color names them, with the
// preview's slot each sets (ApplyGlassTextColor takes it).
const struct {
    const char* Name;
    int Which;
} kTextColorButtons[] = {
    {"normal", TXiButton::ColorTextIndex},
    {"over", TXiButton::OverColorTextIndex},
    {"down", TXiButton::DownColorTextIndex},
};

const char* const kColorForms = "a colour name (clNavy), $00BBGGRR or a decimal number";

// "WHAT=C" split and checked: which entry of the table, and the colour.
template <class Table>
std::pair<int, TColor> ParseAssignment(const QString& option, const QString& text, const Table& table)
{
    QStringList names;
    for (const auto& e : table)
        names << QLatin1String(e.Name);
    const int eq = text.indexOf(QLatin1Char('='));
    const QString what = text.left(eq);
    int which = -1;
    for (const auto& e : table)
        if (eq > 0 && what == QLatin1String(e.Name))
            which = e.Which;
    if (which < 0)
        throw TUsageError{QStringLiteral("%1 needs WHAT=COLOUR with WHAT one of %2, not \"%3\"")
                              .arg(option, names.join(QStringLiteral(", ")), text)};
    const QString colour = text.mid(eq + 1);
    try {
        return {which, StringToColor(colour)};
    } catch (const EPlatformError&) {
        throw TUsageError{QStringLiteral("%1 %2: \"%3\" is not a colour; give %4")
                              .arg(option, what, colour, QLatin1String(kColorForms))};
    }
}

// A missing preset is named, with the names there are when they are few
// enough to read at a glance.
void CheckPresetExists(const QString& database, const QString& name)
{
    constexpr int kListedNames = 20;
    const QStringList names = PresetNames(database);
    if (names.contains(name, Qt::CaseInsensitive))
        return;
    QString message = MissingPresetMessage(Escaped(name));
    if (names.isEmpty())
        message += QStringLiteral(" \"%1\" holds no presets.").arg(database);
    else if (names.size() <= kListedNames)
        message += QStringLiteral(" The presets are: %1.").arg(Escaped(names.join(QStringLiteral(", "))));
    else
        message += QStringLiteral(" It holds %1 presets.").arg(names.size());
    throw EPlatformError(message);
}

void SetUpGlassPage(TForm1& f, const TCommonOptions& o, const QCommandLineParser& p)
{
    const auto& ui = f.Controls();
    const TCommonControls common{[&f](const QString& t) { f.Controls().Edit4->setText(t); },
                                 [&f](const TFont& font) { f.ApplyGlassFont(font); },
                                 [&f] { return f.Controls().XiButton1->Font(); },
                                 ui.JvSpinEdit6,
                                 [&f] { return f.Controls().XiButton1->Height(); },
                                 ui.JvSpinEdit7,
                                 [&f] { return f.Controls().XiButton1->Width(); },
                                 ui.CheckBox8};
    // Every value is checked before the page changes.
    int scheme = -1;
    if (p.isSet(QStringLiteral("scheme"))) {
        const QString name = p.value(QStringLiteral("scheme"));
        scheme = ui.ComboBox2->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (scheme < 0) {
            QStringList items;
            for (int i = 0; i < ui.ComboBox2->count(); ++i)
                items << ui.ComboBox2->itemText(i);
            throw TUsageError{QStringLiteral("--scheme: no scheme \"%1\"; the schemes are %2")
                                  .arg(name, items.join(QStringLiteral(", ")))};
        }
    }
    std::vector<std::pair<int, TColor>> colors, textColors;
    for (const QString& v : p.values(QStringLiteral("color")))
        colors.push_back(ParseAssignment(QStringLiteral("--color"), v, kColorLabels));
    for (const QString& v : p.values(QStringLiteral("text-color")))
        textColors.push_back(ParseAssignment(QStringLiteral("--text-color"), v, kTextColorButtons));

    if (p.isSet(QStringLiteral("database")))
        f.SetPresetsDatabasePath(p.value(QStringLiteral("database")));
    if (p.isSet(QStringLiteral("preset")))
        CheckPresetExists(f.PresetsDatabasePath(), p.value(QStringLiteral("preset")));

    ui.PageControl1->setCurrentWidget(ui.TabSheet4);
    ApplyCaptionFontAndSize(common, o);
    if (scheme >= 0) {
        ui.ComboBox2->setCurrentIndex(scheme);
        f.ComboBox2Select();
    }
    // As a choice in the presets list would apply it.
    if (p.isSet(QStringLiteral("preset")))
        ApplyPreset(f, f.PresetsDatabasePath(), p.value(QStringLiteral("preset")));
    // After the scheme, in the order given: each as the colour dialog of its
    // label or button gives it, plain RGB.
    for (const auto& [label, color] : colors)
        f.ApplyGlassColor(label, ColorToRGB(color));
    for (const auto& [slot, color] : textColors)
        f.ApplyGlassTextColor(slot, ColorToRGB(color));
    if (p.isSet(QStringLiteral("no-gradient")))
        SetCheck(ui.CheckBox4, false);
    // As "Add to presets" stores the colours the page now shows; a name the
    // database cannot keep fails here, before anything is exported.
    if (p.isSet(QStringLiteral("add-preset")))
        WritePreset(f, f.PresetsDatabasePath(), p.value(QStringLiteral("add-preset")));
    if (p.isSet(QStringLiteral("glyph")))
        f.ApplyGlassGlyphFile(p.value(QStringLiteral("glyph")));
    if (p.isSet(QStringLiteral("opaque-glyph")))
        SetCheck(ui.CheckBox5, false);
    ApplyDisabled(common, o);
}

}  // namespace

const TExportLook& GlassLook()
{
    static const TExportLook look{TLook::Glass,
                                  {{"scheme", true},
                                   {"color", true},
                                   {"text-color", true},
                                   {"no-gradient", false},
                                   {"glyph", true},
                                   {"opaque-glyph", false},
                                   {"database", true},
                                   {"preset", true},
                                   {"add-preset", true}},
                                  "  --scheme NAME          a colour scheme as the page lists it: Custom, Desert,\n"
                                  "                         Grass, NeoDesert, NeoGrass, NeoRose, NeoSilver, NeoSky\n"
                                  "                         (the start), NeoSun, Rose, Silver, Sky or Sun\n"
                                  "  --color STATE.PART=C   one colour label, after the scheme, as a click on it\n"
                                  "                         would set it; STATE up, over or down, PART border,\n"
                                  "                         dark, face, gradient or light, and up.focus for\n"
                                  "                         \"Focus Rect.\"; may be repeated, applied in order\n"
                                  "  --text-color WHICH=C   the caption colour of the normal, over or down state\n"
                                  "                         (WHICH normal, over or down); may be repeated\n"
                                  "                         C: a colour name (clNavy), $00BBGGRR or a decimal number\n"
                                  "  --no-gradient          \"Gradient\" cleared\n"
                                  "  --glyph FILE           a BMP picture beside the caption\n"
                                  "  --opaque-glyph         \"Transparent Glyph\" cleared\n"
                                  "  --database FILE        the presets database (default: the program's own\n"
                                  "                         Database.ini)\n"
                                  "  --preset NAME          a stored preset, applied after --scheme and before\n"
                                  "                         --color, as a choice in the presets list applies it\n"
                                  "  --add-preset NAME      stores the resulting colours under NAME, as \"Add to\n"
                                  "                         presets\" does, then exports\n",
                                  SetUpGlassPage};
    return look;
}

}  // namespace vbm
