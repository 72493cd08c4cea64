/*
 * Checks how a preset travels between a page's glass colours and one line of the database file:
 * colour texts, list splitting, writing, applying, selecting, deleting and merging. A fake page
 * stands in for the window and logs its changes, so tests can check the order of calls as well as
 * the result. The database is a real file in a temporary folder, often compared byte for byte,
 * since line ends, key spelling and entry order are part of what is kept. Failures are compared by
 * their exact message, and mostly followed by a check that page or file stayed as it was.
 */
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "presets/PresetsDatabase.h"
#include "tests/common/FileBytes.h"
#include "tests/common/FileSizeLimit.h"
#include "tests/common/TestSupport.h"
#include "tests/presets/FakePresetsPage.h"
#include "widgets/XiButton.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace vbm {

namespace {

// The name, then 16 colour texts and the gradient field, all joined by bars; -1 stands for a
// checked gradient, 0 for an unchecked one.
const QByteArray kNeoSkyLine =
    "NeoSky=$00B35900|$00FFA851|$00FFEEDD|$00FFA953|$00FFB66C|$00FFECD9|$00B35900|$00FF9E3E|$00FFEBD7|$00FFA346|"
    "$00FFE4CA|$00B35900|$00FFD3A8|$00FFB366|$00FFCE9D|$00FF9E3E|-1";

using test::ReadAll;
using test::WriteAll;

using test::ErrorOf;

// The 16 fields of a line: field k holds colour 0x00010000 * (k + 1).
QString Colours(int count)
{
    QStringList fields;
    // Every field differs, so a colour landing on the wrong label shows: k = 0 gives 0x00010000, k
    // = 15 gives 0x00100000.
    for (int k = 0; k < count; ++k)
        fields << ColorToText(TColor(0x00010000u * unsigned(k + 1)));
    return fields.join(QLatin1Char('|'));
}

class PresetsDatabase : public ::testing::Test {
protected:
    void SetUp() override { page.Database = database; }
    // Must stay declared before the database path, whose initializer calls it; members are
    // initialized in declaration order.
    QTemporaryDir dir;
    // Only a path: no file exists until a test writes one, which lets the refusal tests check that
    // none was created.
    QString database = dir.filePath(QStringLiteral("Database.ini"));
    test::FakePresetsPage page;
};

}  // namespace

TEST(PresetTexts, ColourTextsBothWays)
{
    struct Row {
        const char* Text;
        TColor Color;
    };
    // Names match in any letter case, and numbers may be hexadecimal or signed decimal: 255 is
    // $FF, thus clRed, and -1 wraps to 0xFFFFFFFF.
    for (const Row& r : {Row{"clRed", clRed}, Row{"CLRED", clRed}, Row{"$000000FF", clRed}, Row{"255", clRed},
                         Row{"clbtnface", clBtnFace}, Row{"$FF00000F", clBtnFace}, Row{"-1", 0xFFFFFFFFu},
                         Row{"$00ffeedd", 0x00FFEEDDu}})
        EXPECT_EQ(TextToColor(QString::fromLatin1(r.Text)), r.Color) << r.Text;
    // The way back prefers a name where the colour has one, and otherwise gives $ with eight
    // upper-case digits.
    for (const Row& r : {Row{"clWhite", clWhite}, Row{"clMedGray", clMedGray}, Row{"$00FFEEDD", 0x00FFEEDDu},
                         Row{"$00000001", 1u}, Row{"clBtnFace", clBtnFace}, Row{"clNone", clNone}})
        EXPECT_EQ(ColorToText(r.Color), QString::fromLatin1(r.Text)) << r.Text;
    // The last two are out of range: $1FFFFFFFF needs 33 bits, and 2147483648 is one more than a
    // signed 32-bit integer holds.
    for (const char* bad : {"Error", "", "$", "12a", "clRedd", "$1FFFFFFFF", "2147483648"})
        EXPECT_EQ(ErrorOf([&] { TextToColor(QString::fromLatin1(bad)); }),
                  QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(bad)))
            << bad;
}

TEST(PresetTexts, SplitToListAndItsValues)
{
    struct Row {
        const char* Text;
        const char* Separator;
        QStringList Elements;
    };
    // Each element gains a leading space, and n separators always give n + 1 elements, so an empty
    // text is one element holding just the space.
    const Row rows[] = {
        {"a|b", "|", {" a", " b"}},
        {"", "|", {" "}},
        {"a|", "|", {" a", " "}},
        {"|", "|", {" ", " "}},
        {"a b||c", "|", {" a b", " ", " c"}},
        {"x=1\r\ny=2\r\n", "\r\n", {" x=1", " y=2", " "}},
        {"one", "\r\n", {" one"}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SplitToList(QString::fromLatin1(r.Text), QString::fromLatin1(r.Separator)), r.Elements) << r.Text;
    // The leading space is dropped and the text cut at the first equals sign only, so a value may
    // hold further ones; without any, the whole text is the value.
    EXPECT_EQ(ListValue(QStringLiteral(" key=v=w")), QStringLiteral("v=w"));
    EXPECT_EQ(ListValue(QStringLiteral(" $00FFEEDD")), QStringLiteral("$00FFEEDD"));
    EXPECT_EQ(ListValue(QStringLiteral(" ")), QString());
}

TEST_F(PresetsDatabase, NeoSkyIsWrittenByteForByte)
{
    TXiButton button;
    button.SetColorScheme(csNeoSky);
    // Label i takes its colour from the button's slot GlassPresetSlot(i), so the written line
    // follows label order, not slot order.
    for (int i = 0; i < TGlassColorTarget::ColorCount; ++i)
        page.Labels[std::size_t(i)] = button.IndexedColor(GlassPresetSlot(i));
    page.Gradient = button.Gradient();
    WritePreset(page, database, QStringLiteral("NeoSky"));
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\n" + kNeoSkyLine + "\r\n");

    // Applying it back walks the fields in order, each label before its slot.
    test::FakePresetsPage other;
    ApplyPreset(other, database, QStringLiteral("neosky"));
    EXPECT_EQ(other.Labels, page.Labels);
    for (int i = 0; i < TGlassColorTarget::ColorCount; ++i)
        EXPECT_EQ(other.Slots.at(GlassPresetSlot(i)), button.IndexedColor(GlassPresetSlot(i)));
    // The gradient comes last, after 16 pairs of label and slot, which makes 33 log entries.
    QStringList expected;
    for (int i = 0; i < TGlassColorTarget::ColorCount; ++i)
        expected << QStringLiteral("label %1").arg(i) << QStringLiteral("slot %1").arg(GlassPresetSlot(i));
    expected << QStringLiteral("gradient 1");
    EXPECT_EQ(other.Log, expected);
}

TEST_F(PresetsDatabase, GradientFieldAndExtraFields)
{
    struct Row {
        const char* Gradient;
        bool Checked;
    };
    for (const Row& r :
         {Row{"-1", true}, Row{"0", false}, Row{"1", false}, Row{"True", false}, Row{"-1|extra|x", true}}) {
        // Starts from the opposite state, so a call that left the gradient alone would fail.
        page.Gradient = !r.Checked;
        // Only -1 checks the box; 1 and True do not, and fields after the gradient are ignored.
        ApplyPresetValue(page, Colours(16) + QLatin1Char('|') + QLatin1String(r.Gradient));
        EXPECT_EQ(page.Gradient, r.Checked) << r.Gradient;
    }
    EXPECT_EQ(page.Labels[15], 0x00100000u);
    page.Gradient = false;
    EXPECT_EQ(PresetLine(page), Colours(16) + QStringLiteral("|0"));
}

TEST_F(PresetsDatabase, AFailingFieldLeavesTheFieldsBeforeItApplied)
{
    struct Row {
        QString Value;
        int Applied;  // labels set before the error
        QString Message;
    };
    // Fields are read one by one, so a short line fails at the first missing index: five colours
    // fill 0 to 4 and the error names 5. A trailing bar after 16 colours makes field 16 present
    // but empty, which is no error and unchecks the gradient.
    const Row rows[] = {
        {QStringLiteral("Error"), 0, QStringLiteral("'Error' is not a valid integer value")},
        {Colours(3) + QStringLiteral("|Blue|") + Colours(12) + QStringLiteral("|-1"), 3,
         QStringLiteral("'Blue' is not a valid integer value")},
        {Colours(15) + QStringLiteral("||-1"), 15, QStringLiteral("'' is not a valid integer value")},
        {Colours(5), 5, QStringLiteral("List index out of bounds (5)")},
        {Colours(16), 16, QStringLiteral("List index out of bounds (16)")},
        {Colours(16) + QLatin1Char('|'), 16, QString()},
    };
    for (const Row& r : rows) {
        test::FakePresetsPage fresh;
        EXPECT_EQ(ErrorOf([&] { ApplyPresetValue(fresh, r.Value); }), r.Message) << r.Value.toStdString();
        // Two log entries for each applied label, and one more for the gradient when no field
        // failed.
        EXPECT_EQ(fresh.Log.size(), 2 * r.Applied + (r.Message.isEmpty() ? 1 : 0)) << r.Value.toStdString();
        for (int k = 0; k < r.Applied; ++k)
            EXPECT_EQ(fresh.Labels[std::size_t(k)], 0x00010000u * unsigned(k + 1));
        // A fresh page starts checked, so it stays checked exactly in the rows that fail before
        // the gradient field.
        EXPECT_EQ(fresh.Gradient, !r.Message.isEmpty());
    }
}

TEST_F(PresetsDatabase, SelectionReadsTheFileAsItIsNow)
{
    const QByteArray text = "[1Presets]\r\nB=" + Colours(16).toUtf8() + "|0\r\na=Error\r\nC=\r\n";
    WriteAll(database, text);
    LoadPresetNames(page, database);
    EXPECT_EQ(page.Items, (QStringList{"B", "a", "C"}));
    EXPECT_EQ(page.ItemIndex, 0);
    EXPECT_EQ(page.Log, QStringList{QStringLiteral("items B,a,C")});  // shown, not applied

    // The list is changed behind the file's back: "b" still finds the entry B, while "Gone" has no
    // entry. The index is still 0 from loading the names.
    page.Items = QStringList{QStringLiteral("b"), QStringLiteral("Gone")};
    ApplySelectedPreset(page, page, database);
    EXPECT_FALSE(page.Gradient);
    EXPECT_EQ(page.Slots.at(GlassPresetSlot(15)), 0x00100000u);

    // Cleared here so that the empty log checked below covers all three failing selections.
    page.Log.clear();
    page.ItemIndex = 1;
    EXPECT_EQ(ErrorOf([&] { ApplySelectedPreset(page, page, database); }),
              QStringLiteral("There is no preset named \"Gone\" in the presets database."));
    // A preset stored as "Error" is there, and fails in its first field.
    page.Items = QStringList{QStringLiteral("A")};
    page.ItemIndex = 0;
    EXPECT_EQ(ErrorOf([&] { ApplySelectedPreset(page, page, database); }),
              QStringLiteral("'Error' is not a valid integer value"));
    page.ItemIndex = -1;
    EXPECT_EQ(ErrorOf([&] { ApplySelectedPreset(page, page, database); }),
              QStringLiteral("List index out of bounds (-1)"));
    EXPECT_TRUE(page.Log.isEmpty());
    EXPECT_EQ(ReadAll(database), text);

    // A missing database reads as one without presets: no error, an empty list and no selection.
    QFile::remove(database);
    LoadPresetNames(page, database);
    EXPECT_TRUE(page.Items.isEmpty());
    EXPECT_EQ(page.ItemIndex, -1);
}

TEST_F(PresetsDatabase, AddReplacesWithoutRegardToCaseAndAppendsNewNames)
{
    WritePreset(page, database, QStringLiteral("Sky"));
    WritePreset(page, database, QStringLiteral("Rose"));
    page.Gradient = false;
    page.Labels[0] = clRed;
    WritePreset(page, database, QStringLiteral("SKY"));
    const TIniFile ini(database);
    // Writing "SKY" replaces the value under the existing key, which keeps its first spelling and
    // its place before Rose.
    EXPECT_EQ(ini.ReadSection(PresetsSection()), (QStringList{"Sky", "Rose"}));
    EXPECT_EQ(ini.ReadString(PresetsSection(), QStringLiteral("sky"), {}), PresetLine(page));
    // Labels not set are zero, which is written as clBlack.
    EXPECT_TRUE(PresetLine(page).startsWith(QStringLiteral("clRed|clBlack|")));
}

TEST_F(PresetsDatabase, NamesAKeyCannotHoldAreRefusedAndNothingIsWritten)
{
    // Blanks at either end, an equals sign, a line break, or a leading bracket or semicolon would
    // not survive as a key in an INI line.
    for (const char* name : {"", "   ", " Sky", "Sky ", "Sky\t", "a=b", "[Sky]", ";Sky", "Sky\r\nX", "Sky\nX"}) {
        const QString message = ErrorOf([&] { WritePreset(page, database, QString::fromUtf8(name)); });
        EXPECT_TRUE(message.startsWith(QStringLiteral("This name cannot be used for a preset."))) << name;
        EXPECT_EQ(message, PresetNameProblem(QString::fromUtf8(name)));
    }
    EXPECT_FALSE(QFile::exists(database));
}

TEST_F(PresetsDatabase, DeleteFindsNamesAsReadAndIgnoresTheErrorValue)
{
    WriteAll(database, "[1Presets]\r\nA=1\r\nB=Error\r\nC=3\r\n");
    EXPECT_TRUE(DeletePreset(database, QStringLiteral("a")));
    // An entry whose value is "Error" is treated like an absent one: the result is false and the
    // line stays.
    EXPECT_FALSE(DeletePreset(database, QStringLiteral("B")));
    EXPECT_FALSE(DeletePreset(database, QStringLiteral("Z")));
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nB=Error\r\nC=3\r\n");

    // A deletion that cannot be written is reported, and the file is kept.
    test::FileSizeLimit full(8);
    // The section header alone is longer than the 8 bytes allowed, so the rewrite cannot fit.
    EXPECT_EQ(ErrorOf([&] { DeletePreset(database, QStringLiteral("C")); }),
              QStringLiteral("Unable to write to %1: File too large").arg(database));
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nB=Error\r\nC=3\r\n");
}

TEST_F(PresetsDatabase, MergeAddsOnlyNewNamesAndKeepsStoredValues)
{
    WriteAll(database, "[1Presets]\r\nY=ours\r\n");
    const QString theirs = dir.filePath(QStringLiteral("theirs.ini"));
    // The section is found in any letter case, blanks around key and value are trimmed, and W
    // keeps "a=b" because only the first equals sign splits. Z belongs to another section and y is
    // already stored as Y, so neither is taken.
    WriteAll(theirs, "; from a friend\n[Other]\nZ=no\n[1PRESETS]\nX = theirs|1 \ny=changed\nW=a=b\n");
    EXPECT_EQ(MergePresets(database, theirs), TMergeResult::Merged);
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nY=ours\r\nX=theirs|1\r\nW=a=b\r\n");

    // With itself: nothing added, still a success.
    EXPECT_EQ(MergePresets(database, database), TMergeResult::Merged);
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nY=ours\r\nX=theirs|1\r\nW=a=b\r\n");
}

TEST_F(PresetsDatabase, MergeRefusesFilesWithoutTheHeaderLineAndUnreadableFiles)
{
    WriteAll(database, "[1Presets]\r\nY=ours\r\n");
    const QByteArray before = ReadAll(database);
    const QString other = dir.filePath(QStringLiteral("other.ini"));
    // The header has to be a whole line: a blank before or after it, or a missing bracket, makes
    // the file incorrect even when entries follow.
    for (const char* text :
         {"", " [1Presets]\r\nX=1\r\n", "[1Presets] \r\nX=1\r\n", "[Presets]\r\nX=1\r\n", "X=1\r\n[1Presets\r\n"}) {
        WriteAll(other, text);
        EXPECT_EQ(MergePresets(database, other), TMergeResult::IncorrectFile) << text;
    }
    // A byte order mark, a lone carriage return as line end and lower case are accepted.
    for (const char* text : {"\xEF\xBB\xBF[1Presets]\r\n", "x\r[1presets]\rX=1"}) {
        WriteAll(other, text);
        EXPECT_EQ(MergePresets(database, other), TMergeResult::Merged) << text;
    }
    // Only X=1 was added: the first accepted file has an empty section, and the refused ones left
    // the database alone.
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nY=ours\r\nX=1\r\n");

    const QString missing = dir.filePath(QStringLiteral("missing.ini"));
    EXPECT_EQ(ErrorOf([&] { MergePresets(database, missing); }),
              QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
    // The database must exist before a merge.
    EXPECT_EQ(ErrorOf([&] { MergePresets(missing, other); }),
              QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
    // The failed merge must not create the database; the other file was a valid one by then, so
    // the error came from the missing target.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(PresetsDatabasePath, IsDatabaseIniInTheGivenFolder)
{
    // The separator is added only when the folder does not already end in one.
    EXPECT_EQ(DatabasePath(QStringLiteral("/opt/vbm/")), QStringLiteral("/opt/vbm/Database.ini"));
    EXPECT_EQ(DatabasePath(QStringLiteral("/opt/vbm")), QStringLiteral("/opt/vbm/Database.ini"));
}

}  // namespace vbm
