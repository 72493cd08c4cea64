/*
 * Pairs the texts a user picks or types with the values the looks use, in both directions, and
 * builds the settings tables on top of those pairs. Each table function starts from the common
 * rows, adds rows for the settings its pages hold besides, and ends with the enabled row. The enum
 * rows receive the lookups as functions. Lists that belong together by position, such as the glass
 * colour names and their slots, must keep the same order.
 */
#include "settings/PageTables.h"

namespace vbm {

namespace {

// The item type must have a Text member. TSchemeItem has Name instead, so SchemeNames runs this
// loop itself.
template <class Items>
QStringList Texts(const Items& items)
{
    QStringList t;
    for (const auto& item : items)
        t << QLatin1String(item.Text);
    return t;
}

}  // namespace

std::span<const TGradientStyleItem> GradientStyleItems()
{
    // The array is static because the span only points at it; a plain local array would be gone
    // once the function returns. The same holds for the other lists returned as spans.
    static constexpr TGradientStyleItem kItems[] = {
        {"Elliptic", gsElliptic},   {"Horizontal", gsHorizontal}, {"Horizontal Center", gsHorizCenter},
        {"Rectangle", gsRectangle}, {"Vertical", gsVertical},     {"Vertical Center", gsVertCenter},
    };
    return kItems;
}

std::span<const TTextStyleItem> TextStyleItems()
{
    static constexpr TTextStyleItem kItems[] = {{"Normal", tsNormal}, {"Raised", tsRaised}, {"Inset", tsInset}};
    return kItems;
}

QStringList JustifyNames() { return {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}; }

// The match is exact, case and spaces included: "Vertical Center" gives gsVertCenter, "vertical
// center" gives none.
std::optional<TGradientStyle> GradientStyleOf(const QString& text)
{
    for (const TGradientStyleItem& item : GradientStyleItems())
        if (text == QLatin1String(item.Text))
            return item.Style;
    return std::nullopt;
}

std::optional<TTextStyle> TextStyleOf(const QString& text)
{
    for (const TTextStyleItem& item : TextStyleItems())
        if (text == QLatin1String(item.Text))
            return item.Style;
    return std::nullopt;
}

std::optional<TJustification> JustificationOf(const QString& name)
{
    // Same order as JustifyNames, since the position found there is the index used here: "Right"
    // is at 2 and gives jRight. An unknown name gives -1, which must be caught before the array is
    // indexed.
    static constexpr TJustification kJustifications[] = {jLeft, jCenter, jRight};
    const qsizetype i = JustifyNames().indexOf(name);
    return i < 0 ? std::nullopt : std::optional(kJustifications[i]);
}

// A value that no item holds gives an empty text, not an error; TextStyleText and SchemeText do
// the same.
QString GradientStyleText(TGradientStyle style)
{
    for (const TGradientStyleItem& item : GradientStyleItems())
        if (item.Style == style)
            return QLatin1String(item.Text);
    return {};
}

QString TextStyleText(TTextStyle style)
{
    for (const TTextStyleItem& item : TextStyleItems())
        if (item.Style == style)
            return QLatin1String(item.Text);
    return {};
}

// The enum's number serves as the position in JustifyNames, so the names must stand in the order
// of the enum's values. value() gives an empty text for a number outside the list.
QString JustifyText(TJustification justification) { return JustifyNames().value(int(justification)); }

std::span<const TSchemeItem> SchemeItems()
{
    // Each name stands beside its scheme and is looked up by comparison, so the order here need
    // not follow the enum's numbering.
    static constexpr TSchemeItem kItems[] = {
        {"Custom", csCustom},     {"Desert", csDesert},   {"Grass", csGrass},         {"NeoDesert", csNeoDesert},
        {"NeoGrass", csNeoGrass}, {"NeoRose", csNeoRose}, {"NeoSilver", csNeoSilver}, {"NeoSky", csNeoSky},
        {"NeoSun", csNeoSun},     {"Rose", csRose},       {"Silver", csSilver},       {"Sky", csSky},
        {"Sun", csSun},
    };
    return kItems;
}

QStringList SchemeNames()
{
    QStringList names;
    for (const TSchemeItem& item : SchemeItems())
        names << QLatin1String(item.Name);
    return names;
}

std::optional<TColorScheme> SchemeOf(const QString& name)
{
    for (const TSchemeItem& item : SchemeItems())
        if (name == QLatin1String(item.Name))
            return item.Scheme;
    return std::nullopt;
}

int GlassColorSlot(std::size_t label)
{
    // Position for position the order of GlassColorNames: label 7 is "over.dark" and gives
    // OverColorDarkIndex. The index is not checked, so label must be below 16.
    static constexpr int kSlots[] = {
        ColorBorderIndex,   ColorDarkIndex,     ColorFaceIndex,       ColorFocusRectIndex,
        ColorGradIndex,     ColorLightIndex,    OverColorBorderIndex, OverColorDarkIndex,
        OverColorFaceIndex, OverColorGradIndex, OverColorLightIndex,  DownColorBorderIndex,
        DownColorDarkIndex, DownColorFaceIndex, DownColorGradIndex,   DownColorLightIndex,
    };
    return kSlots[label];
}

int GlassTextColorSlot(std::size_t text)
{
    // Indexed by 0, 1 or 2, for normal, over and down as GlassTextColorNames lists them.
    static constexpr int kSlots[] = {ColorTextIndex, OverColorTextIndex, DownColorTextIndex};
    return kSlots[text];
}

QString SchemeText(TColorScheme scheme)
{
    for (const TSchemeItem& item : SchemeItems())
        if (item.Scheme == scheme)
            return QLatin1String(item.Name);
    return {};
}

std::span<const TNamedColor> GlassColorNames()
{
    // One entry for each of the 16 elements of TGlassSettings::Colors. The up state has six parts
    // and the others five, as only up has a focus colour, so a position cannot be worked out with
    // one fixed step per state.
    static constexpr TNamedColor kNames[] = {
        {"up.border", "up.border"},         {"up.dark", "up.dark"},         {"up.face", "up.face"},
        {"up.focus", "up.focus"},           {"up.gradient", "up.gradient"}, {"up.light", "up.light"},
        {"over.border", "over.border"},     {"over.dark", "over.dark"},     {"over.face", "over.face"},
        {"over.gradient", "over.gradient"}, {"over.light", "over.light"},   {"down.border", "down.border"},
        {"down.dark", "down.dark"},         {"down.face", "down.face"},     {"down.gradient", "down.gradient"},
        {"down.light", "down.light"},
    };
    return kNames;
}

std::span<const TNamedColor> GlassTextColorNames()
{
    static constexpr TNamedColor kNames[] = {
        {"normal", "textColors.normal"}, {"over", "textColors.over"}, {"down", "textColors.down"}};
    return kNames;
}

const TSettingsTable<TGradientSettings>& GradientSettingsTable()
{
    using S = TGradientSettings;
    // The lambda runs on the first call only, and the static result stays until the program ends,
    // so a caller may keep the reference. The other tables are built the same way.
    static const TSettingsTable<S> table = [] {
        TSettingsTable<S> t;
        AddCommonRows(t, true);
        // The caption's colour is part of the common font, not a member of its own, so the row
        // reaches Common.Font.
        t.push_back(FontColorRow<S>(
            "  --font-color C         the caption's colour, as --begin-color takes it\n",
            [](auto& s) -> auto& { return s.Common.Font; }));
        // The field constants view whole string literals, so data() ends in a null character; a
        // view cut from a longer text would not. The lambda takes auto& so that it can reach the
        // member of a const or a changeable settings value.
        t.push_back(ColorRow<S>(
            field::BeginColor.data(), "begin-color",
            "  --begin-color C, --end-color C\n"
            "                         a colour name (clNavy), $00BBGGRR or a decimal number\n",
            [](auto& s) -> auto& { return s.BeginColor; }));
        // The help text is empty because the begin-color row's text covers both options.
        t.push_back(ColorRow<S>(
            field::EndColor.data(), "end-color", "", [](auto& s) -> auto& { return s.EndColor; }));
        t.push_back(EnumRow<S, TGradientStyle>(
            field::GradientStyle.data(), "gradient-style",
            "  --gradient-style TEXT  Elliptic, Horizontal, \"Horizontal Center\", Rectangle,\n"
            "                         Vertical or \"Vertical Center\"\n",
            [] { return Texts(GradientStyleItems()); }, GradientStyleOf, GradientStyleText,
            [](const QString& v) { return QStringLiteral("--gradient-style: no style \"%1\"").arg(v); },
            [](auto& s) -> auto& { return s.GradientStyle; }));
        t.push_back(EnumRow<S, TTextStyle>(
            field::TextStyle.data(), "text-style", "  --text-style STYLE     Normal, Raised or Inset\n",
            [] { return Texts(TextStyleItems()); }, TextStyleOf, TextStyleText,
            [](const QString& v) { return QStringLiteral("--text-style: no style \"%1\"").arg(v); },
            [](auto& s) -> auto& { return s.TextStyle; }));
        // Heavy starts as false in TGradientSettings, so its option carries true. A setting that
        // starts as true, such as SwapColors, has an option that clears it and carries false.
        t.push_back(BoolRow<S>(
            field::Heavy.data(), "heavy", true, "  --heavy                heavy text shading\n",
            [](auto& s) -> auto& { return s.Heavy; }));
        t.push_back(EnumRow<S, TJustification>(
            field::Justify.data(), "justify", "  --justify WHERE        Left, Center or Right\n", JustifyNames,
            JustificationOf, JustifyText,
            [](const QString& v) { return QStringLiteral("--justify: \"%1\" is not Left, Center or Right").arg(v); },
            [](auto& s) -> auto& { return s.Justify; }));
        // The help text spells out the limits that the two constants hold, so a change to them
        // must be made in both places.
        t.push_back(IntRow<S>(
            field::Frame.data(), "frame", "  --frame N              button frame size, 0 to 999\n", kMinFrameSize,
            kMaxFrameSize, [](auto& s) -> auto& { return s.Frame; }));
        t.push_back(BoolRow<S>(
            field::SwapColors.data(), "no-swap", false, "  --no-swap              \"Swap colors on click\" cleared\n",
            [](auto& s) -> auto& { return s.SwapColors; }));
        t.push_back(EnabledRow<S>());
        return t;
    }();
    return table;
}

const TSettingsTable<TXPSettings>& XPSettingsTable()
{
    using S = TXPSettings;
    static const TSettingsTable<S> table = [] {
        TSettingsTable<S> t;
        AddCommonRows(t, true);
        t.push_back(FontColorRow<S>(
            "  --font-color C         the caption's colour: a colour name (clNavy),\n"
            "                         $00BBGGRR or a decimal number\n",
            [](auto& s) -> auto& { return s.Common.Font; }));
        t.push_back(GlyphRow<S>(
            "  --glyph FILE           a BMP picture beside the caption\n", [](auto& s) -> auto& { return s.Glyph; }));
        t.push_back(BoolRow<S>(
            field::WordWrap.data(), "no-wordwrap", false, "  --no-wordwrap          \"WordWrap\" cleared\n",
            [](auto& s) -> auto& { return s.WordWrap; }));
        t.push_back(EnabledRow<S>());
        return t;
    }();
    return table;
}

const TSettingsTable<TGlassSettings>& GlassSettingsTable()
{
    using S = TGlassSettings;
    static const TSettingsTable<S> table = [] {
        TSettingsTable<S> t;
        AddCommonRows(t, true);
        // The help text names the schemes by hand and must be kept in step with SchemeItems; the
        // message for an unknown scheme builds its list from SchemeNames and follows by itself.
        t.push_back(EnumRow<S, TColorScheme>(
            field::Scheme.data(), "scheme",
            "  --scheme NAME          a colour scheme as the page lists it: Custom, Desert,\n"
            "                         Grass, NeoDesert, NeoGrass, NeoRose, NeoSilver, NeoSky\n"
            "                         (the start), NeoSun, Rose, Silver, Sky or Sun\n",
            SchemeNames, SchemeOf, SchemeText,
            [](const QString& v) {
                // Both texts go into one arg call, so a "%2" inside v stays as typed and is not
                // replaced by the list.
                return QStringLiteral("--scheme: no scheme \"%1\"; the schemes are %2")
                    .arg(v, SchemeNames().join(QStringLiteral(", ")));
            },
            [](auto& s) -> auto& { return s.Scheme; }));
        t.push_back(NamedColorsRow<S>(
            field::Colors.data(), "color",
            "  --color STATE.PART=C   one colour label, after the scheme, as a click on it\n"
            "                         would set it; STATE up, over or down, PART border,\n"
            "                         dark, face, gradient or light, and up.focus for\n"
            "                         \"Focus Rect.\"; may be repeated, applied in order\n",
            GlassColorNames(), [](auto& s) -> auto& { return s.Colors; }));
        // The closing lines on C serve --color as well, whose own text does not say which forms a
        // colour may take.
        t.push_back(NamedColorsRow<S>(
            field::TextColors.data(), "text-color",
            "  --text-color WHICH=C   the caption colour of the normal, over or down state\n"
            "                         (WHICH normal, over or down); may be repeated\n"
            "                         C: a colour name (clNavy), $00BBGGRR or a decimal "
            "number\n",
            GlassTextColorNames(), [](auto& s) -> auto& { return s.TextColors; }));
        t.push_back(BoolRow<S>(
            field::Gradient.data(), "no-gradient", false, "  --no-gradient          \"Gradient\" cleared\n",
            [](auto& s) -> auto& { return s.Gradient; }));
        t.push_back(GlyphRow<S>(
            "  --glyph FILE           a BMP picture beside the caption\n", [](auto& s) -> auto& { return s.Glyph; }));
        // The option's name has no "no-" in it, yet it carries false, because it clears
        // TransparentGlyph.
        t.push_back(BoolRow<S>(
            field::TransparentGlyph.data(), "opaque-glyph", false,
            "  --opaque-glyph         \"Transparent Glyph\" cleared\n",
            [](auto& s) -> auto& { return s.TransparentGlyph; }));
        t.push_back(EnabledRow<S>());
        return t;
    }();
    return table;
}

const TSettingsTable<TOfficeSettings>& OfficeSettingsTable()
{
    using S = TOfficeSettings;
    static const TSettingsTable<S> table = [] {
        TSettingsTable<S> t;
        AddCommonRows(t, true);
        // Unlike the three tables above, this one adds no font colour row.
        t.push_back(GlyphRow<S>(
            "  --glyph FILE           a BMP picture left of the caption (the bit button)\n",
            [](auto& s) -> auto& { return s.Glyph; }));
        t.push_back(EnabledRow<S>());
        return t;
    }();
    return table;
}

const TSettingsTable<TMarkSettings>& MarkSettingsTable()
{
    using S = TMarkSettings;
    static const TSettingsTable<S> table = [] {
        TSettingsTable<S> t;
        // The only table that passes false here: the check box and radio button pages hold no
        // size.
        AddCommonRows(t, false);
        t.push_back(ColorRow<S>(
            field::Background.data(), "background",
            "  --background C         the colour behind it: a colour name (clNavy),\n"
            "                         $00BBGGRR or a decimal number\n",
            [](auto& s) -> auto& { return s.Background; }));
        t.push_back(EnabledRow<S>());
        return t;
    }();
    return table;
}

}  // namespace vbm
