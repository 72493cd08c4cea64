// The pages' settings tables: what a design file and a command line give
// lands in the right setting, goes back out the same, and is named as given.

#include "settings/PageTables.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vbm {
namespace {

// A design's fields read back into a value that differs everywhere.
template <class S>
S RoundTrip(const TSettingsTable<S>& table, const S& written, S start, TGiven& given)
{
    // Writing and reading get the same folder, so a file name that depends on the design's folder
    // means the same file both ways.
    const QDir folder = QDir::temp();
    TDesignReader in(WriteDesignFields(table, written, folder), QStringLiteral("pages.X"), folder);
    // A field missing from what was written would keep its value from start, so callers pass a
    // start that differs from the written settings. start is a copy, while given is the caller's
    // own and receives the names read.
    ReadDesignFields(in, table, start, given);
    in.CheckAllRead();
    return start;
}

// The values are given by position. 44 and 123 differ so that swapping them on the way would fail
// the comparison.
TCommonSettings SomeCommon()
{
    // Read as $00BBGGRR the colour is blue 0x12, green 0x34 and red 0x56: three different bytes,
    // so a changed byte order shows.
    TFont font(QStringLiteral("Arial"), -17, fsBold | fsItalic, 0x00123456);
    return {QStringLiteral("&Go on"), font, 44, 123, false};
}

// The names a design with all of a table's rows should report as given. The two colour rows are
// left out because they are reported label by label; the glass block adds their 16 and 3 names
// itself.
template <class S>
std::set<std::string_view> Fields(const TSettingsTable<S>& table)
{
    std::set<std::string_view> fields;
    // A row may have no field, and a string_view must not be made from a null pointer, so Field is
    // tested first.
    for (const auto& row : table)
        if (row.Field && std::string_view(row.Field) != field::Colors &&
            std::string_view(row.Field) != field::TextColors)
            fields.insert(row.Field);
    return fields;
}

// Each block writes one page's settings, reads them back over other ones and compares both the
// values and the names given. Members are compared through hand-written lists, so a new member of
// a settings type has to be added to its block.
TEST(SettingsTable, EveryPagesDesignFieldsComeBackAsWrittenAndAreGiven)
{
    {
        TGradientSettings s{SomeCommon(), 0x000000FF, 0x00FF0000, gsRectangle, tsRaised, true, jRight, 7, false};
        TGiven given;
        const TGradientSettings r = RoundTrip(GradientSettingsTable(), s, TGradientSettings{}, given);
        EXPECT_TRUE(r.Common == s.Common);
        EXPECT_EQ(
            std::tie(r.BeginColor, r.EndColor, r.GradientStyle, r.TextStyle, r.Heavy, r.Justify, r.Frame, r.SwapColors),
            std::tie(s.BeginColor, s.EndColor, s.GradientStyle, s.TextStyle, s.Heavy, s.Justify, s.Frame,
                     s.SwapColors));
        EXPECT_EQ(given, Fields(GradientSettingsTable()));
    }
    {
        QTemporaryDir dir;
        // The picture lies in a folder below the temporary one that RoundTrip uses as the design's
        // folder. The full path must come back, whatever form the design keeps it in.
        const QString glyph = dir.filePath(QStringLiteral("g.bmp"));
        QImage(3, 2, QImage::Format_RGB32).save(glyph, "BMP");
        TXPSettings s{SomeCommon(), glyph, false};
        TGiven given;
        const TXPSettings r = RoundTrip(XPSettingsTable(), s, TXPSettings{}, given);
        EXPECT_TRUE(r.Common == s.Common);
        EXPECT_EQ(r.Glyph, glyph);
        EXPECT_FALSE(r.WordWrap);
        EXPECT_EQ(given, Fields(XPSettingsTable()));
    }
    {
        TGlassSettings s{SomeCommon(), csRose, {}, {}, false, "", false};
        // Every label gets a grey of its own, from 0x010101 for the first to 0x101010 for the
        // sixteenth, so two labels mixed up would show.
        for (std::size_t i = 0; i < s.Colors.size(); ++i)
            s.Colors[i] = TColor(0x010101 * (i + 1));
        // clBtnFace is a system colour, not a fixed mix of red, green and blue, so the trip covers
        // that kind too.
        s.TextColors = {0x00000011, 0x00000022, clBtnFace};
        TGiven given;
        const TGlassSettings r = RoundTrip(GlassSettingsTable(), s, TGlassSettings{}, given);
        EXPECT_TRUE(r.Common == s.Common);
        EXPECT_EQ(std::tie(r.Scheme, r.Colors, r.TextColors, r.Gradient, r.Glyph, r.TransparentGlyph),
                  std::tie(s.Scheme, s.Colors, s.TextColors, s.Gradient, s.Glyph, s.TransparentGlyph));
        // Every label and text colour is named on its own, so a page sets only those a design holds.
        EXPECT_EQ(given.size(), Fields(GlassSettingsTable()).size() + 16 + 3);
    }
    {
        TOfficeSettings s{SomeCommon(), ""};
        TGiven given;
        // The start holds another glyph than the one written: a reader that passed over the field
        // would leave x.bmp there and fail below.
        const TOfficeSettings r = RoundTrip(OfficeSettingsTable(), s, TOfficeSettings{{}, "x.bmp"}, given);
        EXPECT_TRUE(r.Common == s.Common);
        EXPECT_EQ(r.Glyph, QString());
        EXPECT_EQ(given, Fields(OfficeSettingsTable()));
    }
    {
        TCommonSettings common = SomeCommon();
        TMarkSettings s{common, clYellow};
        TGiven given;
        const TMarkSettings r = RoundTrip(MarkSettingsTable(), s, TMarkSettings{}, given);
        EXPECT_EQ(r.Background, clYellow);
        // Common is not compared as a whole here, because the size in r stays that of the start
        // and not 44 and 123.
        EXPECT_EQ(r.Common.Caption, common.Caption);
        // The marks size themselves: no size is kept.
        EXPECT_EQ(given, (std::set<std::string_view>{field::Caption, field::Font, field::Background, field::Enabled}));
    }
}

// The options of a command line over a value, as the exporter reads them.
template <class S>
S WithOptions(const TSettingsTable<S>& table, S s, const QStringList& args, TGiven& given)
{
    // The parser learns its options from the table itself, so a row without an option is passed
    // over and a flag is declared as taking no value.
    QCommandLineParser p;
    for (const auto& row : table)
        if (row.Option)
            p.addOption(row.TakesValue ? QCommandLineOption(QLatin1String(row.Option), QString(), QStringLiteral("v"))
                                       : QCommandLineOption(QLatin1String(row.Option)));
    // parse() takes the first entry for the program's name, so "x" fills that place. Unlike
    // process(), it returns on an error instead of ending the program.
    EXPECT_TRUE(p.parse(QStringList{QStringLiteral("x")} + args)) << p.errorText().toStdString();
    ReadOptions(p, table, s, given);
    return s;
}

TEST(SettingsTable, OptionsSetTheirSettingAndNameItGiven)
{
    TGiven given;
    TGradientSettings start;
    start.Common.Font = TFont(QStringLiteral("Tahoma"), -11, 0, clBlack);
    const TGradientSettings g =
        WithOptions(GradientSettingsTable(), start,
                    {"--no-swap", "--frame", "0", "--justify", "Right", "--font-color", "clRed", "--heavy"}, given);
    EXPECT_FALSE(g.SwapColors);
    // 0 is the lowest frame allowed and must count as a given value, not as a missing one.
    EXPECT_EQ(g.Frame, 0);
    EXPECT_EQ(g.Justify, jRight);
    EXPECT_TRUE(g.Heavy);
    // The colour alone changes; the face stays as the page has it.
    EXPECT_EQ(g.Common.Font.Color(), clRed);
    EXPECT_EQ(g.Common.Font.Name(), QStringLiteral("Tahoma"));
    // The colour has no field of its own: --font-color reports the whole font as given.
    EXPECT_EQ(given,
              (std::set<std::string_view>{field::SwapColors, field::Frame, field::Justify, field::Font, field::Heavy}));

    // A repeated colour option: each label on its own, the last value for one label wins.
    given.clear();
    const TGlassSettings glass =
        WithOptions(GlassSettingsTable(), TGlassSettings{},
                    {"--color", "up.face=clRed", "--color", "down.light=$00102030", "--color", "up.face=clLime",
                     "--text-color", "over=clBlue", "--font", "Arial:20:bold"},
                    given);
    // The array follows the order of the labels: up.border is 0, up.dark 1 and up.face 2, while
    // down.light is the last at 15.
    EXPECT_EQ(glass.Colors[2], clLime);
    EXPECT_EQ(glass.Colors[15], TColor(0x00102030));
    EXPECT_EQ(glass.TextColors[1], clBlue);
    // The option takes the character height in pixels as a positive number; the font keeps it
    // negative, so 20 becomes -20.
    EXPECT_EQ(glass.Common.Font.Height(), -20);
    EXPECT_EQ(glass.Common.Font.Style(), fsBold);
    // up.face was given twice but is one name. Text colours carry the prefix "textColors." and
    // label colours stand bare.
    EXPECT_EQ(given, (std::set<std::string_view>{"up.face", "down.light", "textColors.over", field::Font}));
}

TEST(SettingsTable, BadOptionValuesAreRefusedWithTheirOptionsMessage)
{
    // A null Message means that only the beginning of the text is checked. 1000 and 9 lie one step
    // outside their ranges of 0 to 999 and 10 to 999.
    const struct {
        QStringList Args;
        const char* Message;
    } kCases[] = {
        {{"--frame", "1000"}, "--frame must be from 0 to 999"},
        {{"--width", "9"}, "--width must be from 10 to 999"},
        {{"--height", "tall"}, "--height needs a whole number, not \"tall\""},
        {{"--justify", "Middle"}, "--justify: \"Middle\" is not Left, Center or Right"},
        {{"--text-style", "normal"}, "--text-style: no style \"normal\""},
        {{"--gradient-style", "Diagonal"}, "--gradient-style: no style \"Diagonal\""},
        {{"--begin-color", "reddish"}, nullptr},
        {{"--font", "Arial"}, "--font needs FAMILY:PIXELS[:bold][:italic][:underline][:strikeout], not \"Arial\""},
    };
    for (const auto& c : kCases) {
        TGiven given;
        try {
            WithOptions(GradientSettingsTable(), TGradientSettings{}, c.Args, given);
            ADD_FAILURE() << c.Args.join(' ').toStdString() << " was taken";
        } catch (const TUsageError& e) {
            if (c.Message)
                EXPECT_EQ(e.Message(), QLatin1String(c.Message));
            else
                EXPECT_TRUE(e.Message().startsWith(QStringLiteral("--begin-color: "))) << e.Message().toStdString();
        }
    }
    // These come as one word each. The parser splits at the first "=", so "--color=up.nose=clRed"
    // leaves "up.nose=clRed" as the value, which the message quotes.
    const struct {
        const char* Arg;
        const char* Message;
    } kGlass[] = {
        {"--color=up.nose=clRed",
         "--color needs WHAT=COLOUR with WHAT one of up.border, up.dark, up.face, up.focus, "
         "up.gradient, up.light, over.border, over.dark, over.face, over.gradient, over.light, "
         "down.border, down.dark, down.face, down.gradient, down.light, not \"up.nose=clRed\""},
        {"--text-color=over=greenish",
         "--text-color over: \"greenish\" is not a colour; give a colour name (clNavy), $00BBGGRR or a decimal number"},
        {"--scheme=Sea",
         "--scheme: no scheme \"Sea\"; the schemes are Custom, Desert, Grass, NeoDesert, NeoGrass, "
         "NeoRose, NeoSilver, NeoSky, NeoSun, Rose, Silver, Sky, Sun"},
    };
    for (const auto& c : kGlass) {
        TGiven given;
        try {
            WithOptions(GlassSettingsTable(), TGlassSettings{}, {QLatin1String(c.Arg)}, given);
            ADD_FAILURE() << c.Arg << " was taken";
        } catch (const TUsageError& e) {
            EXPECT_EQ(e.Message(), QLatin1String(c.Message));
        }
    }
}

TEST(SettingsTable, DesignValuesOutsideTheirRangeOrListRefuseTheDesign)
{
    const struct {
        const char* Json;
        const char* Message;
    } kCases[] = {
        {R"({"frame": 1000})", "pages.Windows.frame: must be a whole number from 0 to 999"},
        {R"({"height": 9})", "pages.Windows.height: must be a whole number from 10 to 999"},
        {R"({"justify": "Middle"})", "pages.Windows.justify: \"Middle\" is not one of: Left, Center, Right"},
        {R"({"heavy": "yes"})", "pages.Windows.heavy: must be true or false"},
    };
    for (const auto& c : kCases) {
        TGradientSettings s;
        TGiven given;
        // The reader gets hand-written JSON, not fields from WriteDesignFields, so values no
        // settings page would hold can reach it. The second argument begins each message, as in
        // "pages.Windows.frame".
        TDesignReader in(QJsonDocument::fromJson(c.Json).object(), QStringLiteral("pages.Windows"), QDir::temp());
        try {
            ReadDesignFields(in, GradientSettingsTable(), s, given);
            ADD_FAILURE() << c.Json << " was taken";
        } catch (const EDesignError& e) {
            EXPECT_EQ(e.Message(), QLatin1String(c.Message));
        }
    }
}

}  // namespace
}  // namespace vbm
