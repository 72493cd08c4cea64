// Design files as values: every page's settings, the page shown and the
// format go out and come back whole; a design that gives a few fields changes
// and names only those; a design refused anywhere leaves the values alone.

#include "settings/DesignFile.h"
#include "settings/ShownValue.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/stat.h>

namespace vbm {
namespace {

// The export formats these tests let a design name, passed to ReadDesignJson as its accepted keys.
// DesignA and DesignB take their formats from here, so removing "png" or "strip" would make their
// own JSON be refused.
const QStringList kFormatKeys{QStringLiteral("bmp"), QStringLiteral("png"), QStringLiteral("strip")};

// Two designs that differ in every setting; glyph names are files in folder.
TDesignSettings DesignA(const QDir& folder)
{
    // The glyph has to be a real picture on disk: reading a design whose glyph file does not exist
    // is refused, so the folder must still be there when the JSON written from this design is read
    // back.
    const QString glyph = folder.filePath(QStringLiteral("a.bmp"));
    QImage(3, 2, QImage::Format_RGB32).save(glyph, "BMP");
    const TFont font(QStringLiteral("Arial"), -17, fsBold | fsItalic, 0x00123456);
    const TCommonSettings common{QStringLiteral("&Go on"), font, 44, 123, false};
    TDesignSettings s;
    // These structs are filled by position. A member added or moved in a settings struct shifts
    // the values here and in DesignB, and where the types still fit, the compiler says nothing.
    s.Gradient = {common, 0x000000FF, 0x00FF0000, gsRectangle, tsInset, true, jRight, 7, false};
    s.XP = {common, glyph, false};
    s.Glass = {common, csRose, {}, {0x00000011, 0x00000022, clBtnFace}, false, glyph, false};
    // Gives each glass colour a value of its own, 0x010101 for the first and 0x090909 for index 8,
    // so that two colours swapped between writing and reading show up as a difference.
    for (std::size_t i = 0; i < s.Glass.Colors.size(); ++i)
        s.Glass.Colors[i] = TColor(0x010101 * (i + 1));
    s.Office = {common, glyph};
    s.CheckBox = {{QStringLiteral("Check"), font, 0, 0, false}, clYellow};
    s.RadioButton = {{QStringLiteral("Radio"), font, 0, 0, true}, clAqua};
    s.Page = TLook::Glass;
    s.ExportFormat = QStringLiteral("png");
    return s;
}

// Names no glyph and so needs no folder, which lets most tests use it as the start values. Neither
// design sets ExportScale; that setting has a test of its own, which relies on it being empty
// here.
TDesignSettings DesignB()
{
    const TFont font(QStringLiteral("Tahoma"), -11, 0, clBlack);
    const TCommonSettings common{QStringLiteral("OK"), font, 25, 75, true};
    TDesignSettings s;
    s.Gradient = {common, clBlack, clWhite, gsElliptic, tsRaised, false, jLeft, 2, true};
    s.XP = {common, QString(), true};
    s.Glass = {common, csSky, {}, {clRed, clLime, clBlue}, true, QString(), true};
    s.Office = {common, QString()};
    s.CheckBox = {{QStringLiteral("c"), font, 0, 0, true}, clNavy};
    s.RadioButton = {{QStringLiteral("r"), font, 0, 0, false}, clMaroon};
    s.Page = TLook::RadioButton;
    s.ExportFormat = QStringLiteral("strip");
    return s;
}

// Every name a page's fields can give: the glass colours are named one by one.
template <class S>
TGiven AllFields(const TSettingsTable<S>& table)
{
    // Built from the settings table itself, so a row added there is expected by the round trip
    // test without a change here.
    TGiven all;
    for (const auto& row : table) {
        // A row without a name or without a reader cannot be given by a design, so it must not be
        // expected among the given names.
        if (!row.Field || !row.Read)
            continue;
        // Stays empty for an ordinary field, whose name goes straight into the set. For the two
        // colour groups the group's name is left out and the names of its members are added
        // instead, such as "over.face" or "textColors.down".
        std::span<const TNamedColor> names;
        if (row.Field == field::Colors)
            names = GlassColorNames();
        else if (row.Field == field::TextColors)
            names = GlassTextColorNames();
        else
            all.insert(row.Field);
        for (const TNamedColor& n : names)
            all.insert(n.Given);
    }
    return all;
}

// The values compared through what they write: the bytes hold every setting.
std::string Text(const TDesignSettings& s, const QString& file) { return DesignJson(s, file).toStdString(); }

// Writes one design and reads it over the other, in both directions. A setting the reader missed
// would keep the other design's value and show in the compared text.
TEST(DesignFile, EverySettingComesBackOverOtherStartValuesAndIsNamedGiven)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("d.vbmdesign"));
    const TDesignSettings a = DesignA(QDir(dir.path())), b = DesignB();
    // If the two designs wrote the same bytes, the comparisons below would hold even when nothing
    // was read.
    ASSERT_NE(Text(a, file), Text(b, file));
    for (const auto& [written, startValues] : {std::pair{a, b}, std::pair{b, a}}) {
        TDesignSettings s = startValues;
        const TDesignGiven given = ReadDesignJson(DesignJson(written, file), file, kFormatKeys, s);
        EXPECT_EQ(Text(s, file), Text(written, file));
        EXPECT_EQ(s.Page, written.Page);
        EXPECT_EQ(s.ExportFormat, written.ExportFormat);
        EXPECT_TRUE(given.Page);
        EXPECT_TRUE(given.ExportFormat);
        // Catches what the text comparison cannot: a field the writer drops is absent from both
        // texts, which stay equal, but the reader then does not name it as given.
        ForEachPage(written, [&](TLook look, const auto&, const auto& table) {
            EXPECT_EQ(given.Pages.at(look), AllFields(table)) << LookName(look);
        });
    }
    // No page shown and no format: the page is written empty and the format left out.
    TDesignSettings none = b;
    // Without a page the key is still written, while an empty format leaves its key out, so the
    // two are checked differently.
    none.Page.reset();
    none.ExportFormat.clear();
    const QJsonObject root = QJsonDocument::fromJson(DesignJson(none, file)).object();
    // The fallback "x" comes back when the key is missing or is no string, so only a key that is
    // present with an empty text passes. JSON that did not parse gives an empty object and fails
    // here too.
    EXPECT_EQ(root.value(QStringLiteral("page")).toString(QStringLiteral("x")), QString());
    EXPECT_FALSE(root.contains(QStringLiteral("exportFormat")));
}

// Puts rest directly behind the version and closes the root object. So rest is either empty or
// starts with a comma, and it must close each brace it opens itself: `, "page": "XP"` gives a
// complete design with three keys.
QByteArray Design(const char* rest)
{
    return QByteArray(R"({"format": "Vantro Button Maker design", "version": 1)") + rest + '}';
}

// Each case holds the JSON, the same change made by hand to the settings, and the names expected
// as given. Both sides start from DesignB, so a field that is touched without being in the JSON
// makes the texts differ.
TEST(DesignFile, ADesignGivingSomeFieldsChangesAndNamesOnlyThose)
{
    const struct {
        const char* Json;
        std::function<void(TDesignSettings&)> Change;
        std::map<TLook, TGiven> Given;
        bool Page, Format;
    } kCases[] = {
        {"", [](TDesignSettings&) {}, {}, false, false},
        {R"(, "pages": {"Windows": {"frame": 3, "justify": "Right"}, "RadioButton": {"background": "clRed"}})",
         [](TDesignSettings& s) {
             // The page called "Windows" in the JSON fills the Gradient member; the other pages
             // used in these cases have the same name on both sides.
             s.Gradient.Frame = 3, s.Gradient.Justify = jRight, s.RadioButton.Background = clRed;
         },
         {{TLook::Windows, {field::Frame, field::Justify}}, {TLook::RadioButton, {field::Background}}},
         false,
         false},
        {R"(, "page": "Office", "pages": {"Glass": {"colors": {"over.face": "$00000010"}, "textColors": {"down": "clBlack"}}})",
         [](TDesignSettings& s) { s.Page = TLook::Office, s.Glass.Colors[8] = 0x10, s.Glass.TextColors[2] = clBlack; },
         {{TLook::Glass, {"over.face", "textColors.down"}}},
         true,
         false},
        {R"(, "exportFormat": "bmp", "pages": {"CheckBox": {"caption": "Yes", "enabled": true}, "XP": {}})",
         [](TDesignSettings& s) {
             s.ExportFormat = "bmp", s.CheckBox.Common.Caption = "Yes", s.CheckBox.Common.Enabled = true;
         },
         {{TLook::CheckBox, {field::Caption, field::Enabled}}},
         false,
         true},
    };
    // The JSON is passed in as bytes, so no design file has to exist under this path.
    const QString file = QStringLiteral("/nowhere/d.vbmdesign");
    // The third case sets Colors[8] by hand for "over.face". Should the order of the names change,
    // the test stops here instead of failing later with a puzzling difference. TextColors[2] for
    // "down" depends on the order of its names in the same way.
    ASSERT_EQ(GlassColorNames()[8].Given, "over.face");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Json);
        TDesignSettings s = DesignB(), expected = DesignB();
        c.Change(expected);
        const TDesignGiven given = ReadDesignJson(Design(c.Json), file, kFormatKeys, s);
        EXPECT_EQ(Text(s, file), Text(expected, file));
        // Goes through all looks, not only those listed in the case: a page the design does not
        // mention must still have an entry, and that entry must be empty.
        for (TLook look : kLooks)
            EXPECT_EQ(given.Pages.at(look), c.Given.count(look) ? c.Given.at(look) : TGiven{}) << LookName(look);
        EXPECT_EQ(given.Page, c.Page);
        EXPECT_EQ(given.ExportFormat, c.Format);
    }
}

TEST(DesignFile, ADesignRefusedAnywhereLeavesTheValuesAndSaysWhere)
{
    // Each has good fields read before the bad one, which a half-read design would have set.
    const char* good = R"(, "page": "Office", "exportFormat": "png", "pages": {"Windows": {"frame": 3}, )";
    // Leaves the "pages" object open, so each Rest below goes on inside it and has to close it.
    // All three values differ from DesignB: the page was RadioButton, the format "strip" and the
    // frame 2, so any of them set too early is noticed.
    const struct {
        const char* Rest;
        const char* Message;
    } kCases[] = {
        {R"("Glass": {"scheme": "Rose", "height": 5}})", "pages.Glass.height: "},
        {R"("Glass": {"colors": {"up.face": "clRed", "up.nose": "clRed"}}})", "pages.Glass.colors.up.nose: "},
        {R"("XP": {"wordWrap": false, "shadow": 1}})", "pages.XP.shadow: "},
        {R"("Vista": {}})", "pages.Vista: "},
        {R"("RadioButton": {"background": "clRed"}}, "zoom": 2)", "zoom: "},
        {R"("Office": {"glyph": "no-such.bmp"}})", "pages.Office.glyph: "},
    };
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("bad.vbmdesign"));
    for (const auto& c : kCases) {
        const QByteArray json = Design((std::string(good) + c.Rest).c_str());
        SCOPED_TRACE(json.toStdString());
        TDesignSettings s = DesignB();
        try {
            ReadDesignJson(json, file, kFormatKeys, s);
            ADD_FAILURE() << "taken";
        } catch (const EDesignError& e) {
            // Only the start is compared, up to the place of the bad value; the wording of the
            // reason may change. Both arguments are put in by one call, so a "%2" inside the path
            // would not be replaced.
            const QString prefix =
                QStringLiteral("Cannot open the design \"%1\": %2").arg(ShownPath(file), QLatin1String(c.Message));
            EXPECT_TRUE(e.Message().startsWith(prefix)) << e.Message().toStdString();
        }
        EXPECT_EQ(Text(s, file), Text(DesignB(), file));
        EXPECT_EQ(s.Page, DesignB().Page);
        EXPECT_EQ(s.ExportFormat, DesignB().ExportFormat);
    }
    // A format key the caller does not accept is refused like any bad value.
    TDesignSettings s = DesignB();
    // "png" is fine with kFormatKeys and is refused here only because the caller's list holds
    // "bmp" alone.
    EXPECT_THROW(ReadDesignJson(Design(R"(, "exportFormat": "png")"), file, {QStringLiteral("bmp")}, s), EDesignError);
    EXPECT_EQ(s.ExportFormat, DesignB().ExportFormat);
}

TEST(DesignFile, AKeyGivenTwiceIsRefusedWithItsPlace)
{
    // Which of the two a reader took would be a guess: the design says one thing or is refused.
    const struct {
        const char* Rest;
        // The path from the root to the repeated key, joined with dots. List elements count from
        // zero, so the b repeated in the second object of "extra" is at extra[1].b.
        const char* Place;
    } kCases[] = {
        {R"(, "version": 1)", "version"},
        {R"(, "page": "XP", "page": "Glass")", "page"},
        {R"(, "pages": {}, "pages": {"Windows": {"frame": 3}})", "pages"},
        {R"(, "pages": {"Windows": {"frame": 3, "justify": "Left", "frame": 4}})", "pages.Windows.frame"},
        {R"(, "pages": {"Windows": {"frame": 3, "fra\u006De": 4}})", "pages.Windows.frame"},
        {R"(, "pages": {"Glass": {"colors": {"up.face": "clRed", "up.face": "clBlue"}}})",
         "pages.Glass.colors.up.face"},
        {R"(, "pages": {"XP": {"font": {"family": "Arial", "height": 11, "height": 12, "style": []}}})",
         "pages.XP.font.height"},
        {R"(, "pages": {"Windows": {"zoom": 1, "zoom": 2}})", "pages.Windows.zoom"},
        {R"(, "extra": [{"a": 1}, {"b": 1, "b": 2}])", "extra[1].b"},
    };
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("twice.vbmdesign"));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Rest);
        TDesignSettings s = DesignB();
        try {
            ReadDesignJson(Design(c.Rest), file, kFormatKeys, s);
            ADD_FAILURE() << "taken";
        } catch (const EDesignError& e) {
            // The whole message is compared here, so a repeated "zoom" has to be reported as a
            // repeat and not as a name the page does not know.
            EXPECT_EQ(e.Message(), QStringLiteral("Cannot open the design \"%1\": %2: is given twice")
                                       .arg(ShownPath(file), QLatin1String(c.Place)));
        }
        EXPECT_EQ(Text(s, file), Text(DesignB(), file));
    }
    // The same key in objects of their own, and keys inside texts, are no repeats.
    TDesignSettings s = DesignB();
    // The Windows caption holds escaped quotes and a brace that would look like a second "frame"
    // if escapes were ignored. The XP caption ends in an escaped backslash: taking that backslash
    // together with the closing quote would run on past the end of the text.
    EXPECT_NO_THROW(
        ReadDesignJson(Design(R"(, "pages": {"Windows": {"height": 30, "caption": "\"frame\": 1, {\"frame\": 2"},
                                           "XP": {"height": 30, "caption": "[\\"}})"),
                       file, kFormatKeys, s));
    EXPECT_EQ(s.Gradient.Common.Caption, QStringLiteral("\"frame\": 1, {\"frame\": 2"));
    EXPECT_EQ(s.XP.Common.Caption, QStringLiteral("[\\"));
}

// The scale is a text, not a number: "2" is taken while a bare 2 is refused, and so is "Both",
// since case counts.
TEST(DesignFile, TheScaleChoiceIsKeptOnlyAsOneOfItsKeys)
{
    const QString file = QStringLiteral("/nowhere/d.vbmdesign");
    for (const char* key : {"1", "2", "both"}) {
        TDesignSettings s = DesignB();
        const TDesignGiven given =
            ReadDesignJson(Design((std::string(R"(, "exportScale": ")") + key + "\"").c_str()), file, kFormatKeys, s);
        EXPECT_TRUE(given.ExportScale);
        EXPECT_EQ(s.ExportScale, QLatin1String(key));
        // Written back as it was read.
        TDesignSettings again = DesignB();
        // DesignB has no scale, so the value found afterwards can only have come from the written
        // JSON.
        ReadDesignJson(DesignJson(s, file), file, kFormatKeys, again);
        EXPECT_EQ(again.ExportScale, QLatin1String(key));
    }
    TDesignSettings s = DesignB();
    EXPECT_FALSE(ReadDesignJson(Design(""), file, kFormatKeys, s).ExportScale);
    EXPECT_FALSE(QJsonDocument::fromJson(DesignJson(s, file)).object().contains(QStringLiteral("exportScale")));
    for (const char* bad : {R"(, "exportScale": "3")", R"(, "exportScale": 2)", R"(, "exportScale": "Both")"}) {
        try {
            // The same s serves all the bad values. It starts with an empty scale and a refused
            // design must not change it, which the check after each round confirms.
            ReadDesignJson(Design(bad), file, kFormatKeys, s);
            ADD_FAILURE() << bad << " taken";
        } catch (const EDesignError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("exportScale: "))) << e.Message().toStdString();
        }
        EXPECT_TRUE(s.ExportScale.isEmpty());
    }
}

// The design file itself: written in place whole (or with a group, at its
// commit), read back whole; what is no file or too big is refused at once.
TEST(DesignFile, TheFileIsWrittenWholeAndReadOnlyWhenItIsAFileOfSense)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString file = folder.filePath(QStringLiteral("d.vbmdesign"));
    // Making DesignA also saves its glyph picture into this folder. The two contents must differ
    // for the reads below to tell the old file from the new one.
    const QByteArray first = DesignJson(DesignB(), file), second = DesignJson(DesignA(folder), file);
    WriteDesignFile(file, first);
    EXPECT_EQ(ReadDesignFile(file), first);
    {
        TWriteGroup group;
        // With a group the new content is only prepared: the file still reads as the first design
        // until Commit() puts the second in its place.
        WriteDesignFile(file, second, &group);
        EXPECT_EQ(ReadDesignFile(file), first);
        group.Commit();
    }
    EXPECT_EQ(ReadDesignFile(file), second);

    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. A reader that did not refuse it at once would hang the test.
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = folder.filePath(QStringLiteral("huge.vbmdesign"));
    {
        // Resizing gives the file a length one byte over the limit without writing the data. The
        // block closes it before it is read.
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(kDesignFileLimit + 1));
    }
    for (const QString& refused : {fifo, huge, folder.filePath(QStringLiteral("none.vbmdesign"))}) {
        try {
            ReadDesignFile(refused);
            ADD_FAILURE() << refused.toStdString() << " was read";
        } catch (const EDesignError& e) {
            EXPECT_TRUE(
                e.Message().startsWith(QStringLiteral("Cannot open the design \"%1\": ").arg(ShownPath(refused))))
                << e.Message().toStdString();
        }
    }
    // A folder in the way is left as it is.
    const QString sub = folder.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("sub")));
    try {
        WriteDesignFile(sub, first);
        ADD_FAILURE() << "written over a folder";
    } catch (const EDesignError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot save the design \"%1\": ").arg(ShownPath(sub))))
            << e.Message().toStdString();
    }
    EXPECT_TRUE(QFileInfo(sub).isDir());
}

TEST(DesignFile, AHugeValueIsShownCutAndTheMessageStillNamesItsField)
{
    // Begins and ends apart from its middle, so that a message can show which part it kept.
    const std::string huge = "BEGIN" + std::string(100000 - 8, 'x') + "END";
    const struct {
        std::string Rest;
        // Where the huge text is itself the key, the message cannot name it whole, so only "BEGIN"
        // is expected: the cut has to keep the start of the name.
        const char* Field;
    } kCases[] = {
        {R"(, "page": ")" + huge + '"', "page: "},
        {R"(, "exportFormat": ")" + huge + '"', "exportFormat: "},
        {R"(, "exportScale": ")" + huge + '"', "exportScale: "},
        {R"(, ")" + huge + R"(": 1)", "BEGIN"},
        {R"(, ")" + huge + R"(": {}, ")" + huge + R"(": {})", "BEGIN"},
        {R"(, "pages": {"Windows": {"gradientStyle": ")" + huge + R"("}})", "pages.Windows.gradientStyle: "},
        {R"(, "pages": {"Windows": {"beginColor": ")" + huge + R"("}})", "pages.Windows.beginColor: "},
        {R"(, "pages": {"Windows": {")" + huge + R"(": 1}})", "pages.Windows.BEGIN"},
        {R"(, "pages": {"XP": {"font": {"family": "Arial", "height": 11, "style": [], "color": ")" + huge + R"("}}})",
         "pages.XP.font.color: "},
        {R"(, "pages": {"Glass": {"colors": {"up.face": ")" + huge + R"("}}})", "pages.Glass.colors.up.face: "},
        {R"(, "pages": {"Office": {"glyph": ")" + huge + R"("}})", "pages.Office.glyph: "},
    };
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("huge.vbmdesign"));
    const QString prefix = QStringLiteral("Cannot open the design \"%1\": ").arg(ShownPath(file));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Field);
        TDesignSettings s = DesignB();
        try {
            ReadDesignJson(Design(c.Rest.c_str()), file, kFormatKeys, s);
            ADD_FAILURE() << "taken";
        } catch (const EDesignError& e) {
            // On failure just the first 300 characters are printed, since the message may be the
            // very one that was not cut.
            EXPECT_TRUE(e.Message().startsWith(prefix + QLatin1String(c.Field))) << e.Message().left(300).toStdString();
            // A file name is cut to its own longer limit, and a file's error quotes it once more.
            const int longest = QLatin1String(c.Field).endsWith(QLatin1String("glyph: ")) ? 2 * kShownPathLength : 0;
            // The 400 characters leave room for the field's name, the shortened value and the
            // reason. The prefix is counted apart because its length depends on the temporary
            // folder.
            EXPECT_LT(e.Message().size(), prefix.size() + longest + 400) << e.Message().left(300).toStdString();
        }
    }
    // The design's own name, as the command line gives it.
    const QString hugeFile = QDir(dir.path()).filePath(QString::fromStdString(huge));
    try {
        ReadDesignFile(hugeFile);
        ADD_FAILURE() << "read";
    } catch (const EDesignError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot open the design \"") + dir.path().left(10)))
            << e.Message().left(300).toStdString();
        // The path is part of the opening words here, so the limit covers the whole message: the
        // path once in the opening words, once more in the file error, and 400 characters for the
        // rest.
        EXPECT_LT(e.Message().size(), 2 * kShownPathLength + 400) << e.Message().left(300).toStdString();
    }
    try {
        // The content does not matter, as the write fails on the name.
        WriteDesignFile(hugeFile, "{}");
        ADD_FAILURE() << "written";
    } catch (const EDesignError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot save the design \"") + dir.path().left(10)))
            << e.Message().left(300).toStdString();
        EXPECT_LT(e.Message().size(), 2 * kShownPathLength + 400) << e.Message().left(300).toStdString();
    }
}

}  // namespace
}  // namespace vbm
