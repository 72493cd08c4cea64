/*
 * Checks how INI text is read and edited, with exact bytes as the measure. The table kEdits drives
 * IniFileEdit: a row's text is written to a temporary file, one write or delete goes through
 * TIniFile, and the file is compared with the expected result. Parsing and refused input are
 * tested on TIniDocument in memory, where Bytes gives the text back. The remaining tests cover
 * missing files, long lists and writes that fail, after which the old content must still be there.
 */
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "tests/common/FileBytes.h"
#include "tests/common/FileSizeLimit.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vbm {

namespace {

using test::ReadAll;
using test::WriteAll;

// One row of the table. Texts are raw bytes, so line ends, byte-order marks and Latin-1 characters
// can be spelled out; the section, key and value are decoded as UTF-8 before use.
struct EditCase {
    const char* Name;
    const char* Before;  // nullptr: no file
    // Decides which call the test makes, and whether the value is read back afterwards.
    enum { Write, Delete } Op;
    const char* Section;
    const char* Key;
    // Null in the Delete rows, where it is not used.
    const char* Value;
    const char* After;  // nullptr: still no file
};

// One operation on a file: every line the operation does not concern survives
// byte for byte, with its own line ending.
const EditCase kEdits[] = {
    {"CreatesTheFile", nullptr, EditCase::Write, "1Presets", "A", "1", "[1Presets]\r\nA=1\r\n"},
    {"FillsAnEmptyFile", "", EditCase::Write, "1Presets", "A", "1", "[1Presets]\r\nA=1\r\n"},
    {"ReplacesInPlaceKeepingTheStoredCase",
     "; top\r\n[Other]\r\nB=x\r\n\r\n[1Presets]\r\n; note\r\nB=old\r\nC=3\r\n\r\n[Last]\r\nz=1\r\n", EditCase::Write,
     "1presets", "b", "new",
     "; top\r\n[Other]\r\nB=x\r\n\r\n[1Presets]\r\n; note\r\nB=new\r\nC=3\r\n\r\n[Last]\r\nz=1\r\n"},
    {"ReplacesOnlyTheValueOfABlankEdgedEntry", "[1Presets]\r\n  B  =  old  \r\n", EditCase::Write, "1Presets", "B",
     "new", "[1Presets]\r\n  B  =new\r\n"},
    {"AppendsAfterTheSectionsLastEntry", "[1Presets]\r\nA=1\r\n\r\n; next\r\n[Other]\r\nq=2\r\n", EditCase::Write,
     "1Presets", "D", "4", "[1Presets]\r\nA=1\r\nD=4\r\n\r\n; next\r\n[Other]\r\nq=2\r\n"},
    {"AppendsBelowAHeaderWithoutEntries", "[1Presets]\r\n;A=1\r\n[Other]\r\n", EditCase::Write, "1Presets", "A", "2",
     "[1Presets]\r\nA=2\r\n;A=1\r\n[Other]\r\n"},
    {"CreatesTheSectionAtTheEnd", "[Other]\r\nq=2", EditCase::Write, "1Presets", "A", "1",
     "[Other]\r\nq=2\r\n[1Presets]\r\nA=1\r\n"},
    {"EndsAnUnendedHeader", "[1Presets]", EditCase::Write, "1Presets", "A", "1", "[1Presets]\r\nA=1\r\n"},
    {"KeepsLfLines", "[1Presets]\nA=1\nB=2\n", EditCase::Write, "1Presets", "C", "3", "[1Presets]\nA=1\nB=2\nC=3\r\n"},
    {"ReplacesInAnLfFile", "[1Presets]\nA=1\nB=2\n", EditCase::Write, "1Presets", "B", "9", "[1Presets]\nA=1\nB=9\n"},
    {"KeepsTheByteOrderMark", "\xEF\xBB\xBF[1Presets]\r\nA=1\r\n", EditCase::Write, "1Presets", "A", "2",
     "\xEF\xBB\xBF[1Presets]\r\nA=2\r\n"},
    {"IgnoresEntriesBeforeAnySection", "A=0\r\n[1Presets]\r\n", EditCase::Write, "1Presets", "A", "1",
     "A=0\r\n[1Presets]\r\nA=1\r\n"},
    {"ReplacesTheFirstOfTwinKeys", "[1Presets]\r\nA=1\r\na=2\r\n", EditCase::Write, "1Presets", "A", "3",
     "[1Presets]\r\nA=3\r\na=2\r\n"},
    {"WritesIntoTheFirstOfTwinSections", "[1Presets]\r\nA=1\r\n[1PRESETS]\r\nB=2\r\n", EditCase::Write, "1Presets", "B",
     "3", "[1Presets]\r\nA=1\r\nB=3\r\n[1PRESETS]\r\nB=2\r\n"},
    {"ReadsALatin1LineAndRewritesItInUtf8", "[1Presets]\r\nCaf\xE9=1\r\nTh\xE9=1\r\n", EditCase::Write, "1Presets",
     "CAF\xC3\x89", "cr\xC3\xA8me", "[1Presets]\r\nCaf\xC3\xA9=cr\xC3\xA8me\r\nTh\xE9=1\r\n"},
    {"WritesUtf8IntoAUtf8File", "[1Presets]\r\nCaf\xC3\xA9=1\r\n", EditCase::Write, "1Presets", "Th\xC3\xA9", "2",
     "[1Presets]\r\nCaf\xC3\xA9=1\r\nTh\xC3\xA9=2\r\n"},
    {"DeletesOnlyThatEntry", "[1Presets]\r\nA=1\r\nB=2\r\nC=3\r\n", EditCase::Delete, "1Presets", "b", nullptr,
     "[1Presets]\r\nA=1\r\nC=3\r\n"},
    {"DeletesTheLastUnendedLine", "[1Presets]\r\nA=1\r\nB=2", EditCase::Delete, "1Presets", "B", nullptr,
     "[1Presets]\r\nA=1\r\n"},
    {"DeletesEveryTwin", "[1Presets]\r\nA=1\r\nB=2\r\na=3\r\n", EditCase::Delete, "1Presets", "A", nullptr,
     "[1Presets]\r\nB=2\r\n"},
    {"DeletesInItsOwnSectionOnly", "[Other]\r\nA=1\r\n[1Presets]\r\nA=2\r\n", EditCase::Delete, "1Presets", "A",
     nullptr, "[Other]\r\nA=1\r\n[1Presets]\r\n"},
    {"DeleteOfAMissingKeyChangesNothing", "[1Presets]\nA=1", EditCase::Delete, "1Presets", "Z", nullptr,
     "[1Presets]\nA=1"},
    {"DeleteWithoutAFileCreatesNone", nullptr, EditCase::Delete, "1Presets", "A", nullptr, nullptr},
};

// Prints the row's name on failure in place of a dump of the struct's bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.Name; }

class IniFileEdit : public ::testing::TestWithParam<EditCase> {};

}  // namespace

// Twin keys show how the two operations differ: writing A=3 over "A=1, a=2" changes only the first
// line, while deleting A removes every line whose key matches, whatever its case.
TEST_P(IniFileEdit, ChangesOnlyItsOwnLine)
{
    const EditCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Database.ini"));
    // Null and empty differ: null leaves the folder without a file, an empty string creates a file
    // of no bytes.
    if (c.Before)
        WriteAll(path, QByteArray(c.Before));
    TIniFile ini(path);
    if (c.Op == EditCase::Write)
        ini.WriteString(QString::fromUtf8(c.Section), QString::fromUtf8(c.Key), QString::fromUtf8(c.Value));
    else
        ini.DeleteKey(QString::fromUtf8(c.Section), QString::fromUtf8(c.Key));
    // ReadAll reports an absent file as "<missing>", which lets a Delete without a file be checked
    // by the same comparison.
    EXPECT_EQ(ReadAll(path), QByteArray(c.After ? c.After : "<missing>"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.After ? 1 : 0);
    // Read through the same object, so a value it had kept from before the write would be noticed.
    if (c.Op == EditCase::Write) {
        EXPECT_EQ(ini.ReadString(QString::fromUtf8(c.Section), QString::fromUtf8(c.Key), QStringLiteral("none")),
                  QString::fromUtf8(c.Value));
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Table, IniFileEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(IniFile, ReadsKeysValuesAndPairsAsStored)
{
    // LF, CR LF and lone CR line ends, a byte-order mark, comments, blank-edged
    // entries, text without "=", an entry before any section and a twin section.
    const QByteArray text =
        "\xEF\xBB\xBF"
        "X=0\n"
        "[Other]\r\n"
        "A=other\r\n"
        "  [ 1PRESETS ]  \r\n"
        "B = two words \n"
        "; C=comment\r"
        "no equals sign\r\n"
        "=no key\r\n"
        "a=1=x\r\n"
        "c=\r\n"
        "B=second\r\n"
        "[1Presets]\r\n"
        "D=twin\r\n";
    // Parsed from memory, so the bytes can be compared at the end without a file in between.
    const TIniDocument ini(text);
    const QString s = QStringLiteral("1Presets");
    // The header "  [ 1PRESETS ]  " matches despite its blanks and case. Keys come in file order
    // with their stored case, and the twin B is listed twice.
    EXPECT_EQ(ini.ReadSection(s), (QStringList{"B", "a", "c", "B"}));
    // Blanks around the key and the value are dropped, so "B = two words " is given as "B=two
    // words". The comment, the line without "=" and the one without a key are left out.
    EXPECT_EQ(ini.ReadSectionValues(s), (QStringList{"B=two words", "a=1=x", "c=", "B=second"}));
    // The first of two equal keys wins, so the result is not "second".
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("b"), QStringLiteral("none")), QStringLiteral("two words"));
    // Only the first "=" separates: "a=1=x" has the key "a" and the value "1=x".
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("A"), QStringLiteral("none")), QStringLiteral("1=x"));
    // An entry with nothing after "=" exists, so its empty value is returned and not the default.
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("C"), QStringLiteral("none")), QString());
    // D stands only in the second section of that name, and just the first one is searched.
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("D"), QStringLiteral("none")), QStringLiteral("none"));
    // X comes before any header and so belongs to no section.
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("X"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("; C"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("Missing")).isEmpty());
    // Reading changes nothing.
    EXPECT_EQ(ini.Bytes(), text);
}

TEST(IniFile, MissingFileReadsAsDefaults)
{
    QTemporaryDir dir;
    const TIniFile ini(dir.filePath(QStringLiteral("none.ini")));
    // Neither constructing on a missing file nor reading from it raises an error; lists are empty
    // and a string is the caller's default.
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("1Presets")).isEmpty());
    EXPECT_TRUE(ini.ReadSectionValues(QStringLiteral("1Presets")).isEmpty());
    EXPECT_EQ(ini.ReadString(QStringLiteral("1Presets"), QStringLiteral("A"), QStringLiteral("Error")),
              QStringLiteral("Error"));
}

TEST(IniFile, ManyLongKeysAreAllListed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Database.ini"));
    QByteArray text = "[1Presets]\r\n";
    QStringList expected;
    // The names have 49 to 51 characters each. Together with 999 separators they make 51889, above
    // the 49152 demanded below.
    for (int i = 0; i < 1000; ++i) {
        const QString key = QStringLiteral("Preset number %1 with a long name to fill the list").arg(i);
        expected << key;
        text += key.toUtf8() + "=$00FFEEDD|0\r\n";
    }
    // The names alone fill more than three times a 16 KiB list buffer.
    ASSERT_GT(expected.join(QLatin1Char('\0')).size(), 3 * 16384);
    WriteAll(path, text);
    // Compares the whole list, so a name cut short, lost or out of order fails as well.
    EXPECT_EQ(TIniFile(path).ReadSection(QStringLiteral("1Presets")), expected);
}

TEST(IniFile, RefusesWhatWouldReadBackOtherwise)
{
    TIniDocument ini(QByteArray("[1Presets]\r\nA=1\r\n"));
    const QByteArray before = ini.Bytes();
    // Each of these would be lost or changed on the way back: blanks at the edges are trimmed,
    // "A=B" would split into key A, "[A" looks like a header, ";A" is a comment, and a line break
    // would start a new line.
    for (const char* key : {"", "  ", " A", "A ", "A=B", "[A", ";A", "A\nB", "A\rB", "A\x01"}) {
        EXPECT_THROW(ini.WriteString(QStringLiteral("1Presets"), QString::fromUtf8(key), QStringLiteral("v")),
                     EPlatformError)
            << key;
        // The check by itself must agree with the refusal, since callers can use it to explain the
        // problem before writing.
        EXPECT_FALSE(IniKeyProblem(QString::fromUtf8(key)).isEmpty()) << key;
    }
    // Written as it is, this value would add a second entry, C=2.
    EXPECT_THROW(ini.WriteString(QStringLiteral("1Presets"), QStringLiteral("B"), QStringLiteral("1\r\nC=2")),
                 EPlatformError);
    // A closing bracket is refused in a section's name, although "x]" is accepted as a key below.
    EXPECT_THROW(ini.WriteString(QStringLiteral("a]b"), QStringLiteral("B"), QStringLiteral("1")), EPlatformError);
    // A refusal has to come before the text is touched, so not a byte may differ after all these
    // attempts.
    EXPECT_EQ(ini.Bytes(), before);
    for (const char* key : {"A", "Sky 2", "a:b", "#1", "x]", "Caf\xC3\xA9", "A;B", "A[1]"})
        EXPECT_TRUE(IniKeyProblem(QString::fromUtf8(key)).isEmpty()) << key;
}

TEST(IniFile, AWriteThatCannotBeMadeRaisesAndKeepsTheFile)
{
    QTemporaryDir dir;
    // A folder that does not exist, and a folder in the file's place (refused
    // as it is read: it is no file to change).
    const struct {
        QString Path;
        // The two failures happen at different stages and read differently: a missing folder is
        // noticed when writing, a folder in the file's place already when reading.
        QString Said;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing/Database.ini")),
         QStringLiteral("Unable to write to %1: No such file or directory")
             .arg(dir.filePath(QStringLiteral("missing/Database.ini")))},
        {dir.path(), QStringLiteral("Cannot open file \"%1\". Is a directory").arg(dir.path())},
    };
    for (const auto& c : cases) {
        TIniFile ini(c.Path);
        // The message is compared too, so the exception is caught by hand; ADD_FAILURE covers the
        // case where nothing is thrown.
        try {
            ini.WriteString(QStringLiteral("1Presets"), QStringLiteral("A"), QStringLiteral("1"));
            ADD_FAILURE() << "no error for " << c.Path.toStdString();
        } catch (const EPlatformError& e) {
            EXPECT_EQ(e.Message(), c.Said);
        }
    }

    // A disk that fills up: the small write fails only when it is flushed.
    const QString path = dir.filePath(QStringLiteral("Database.ini"));
    const QByteArray before = "; keep me\r\n[1Presets]\r\nA=1\r\n";
    WriteAll(path, before);
    {
        // The old text has 28 bytes, so the limit is 32. The new entry adds 2 + 64 + 2 = 68 bytes
        // and makes 96, which cannot fit. The scope lifts the limit again before the checks.
        test::FileSizeLimit limit(before.size() + 4);
        TIniFile ini(path);
        try {
            ini.WriteString(QStringLiteral("1Presets"), QStringLiteral("B"), QString(64, QLatin1Char('x')));
            ADD_FAILURE() << "no error for a full disk";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Unable to write to %1: File too large").arg(path));
        }
    }
    // The old content is whole and no partly written file lies beside it, so the failed text never
    // took the file's place.
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Database.ini")});
}

}  // namespace vbm
