/*
 * Checks that another INI reader sees the presets database as this program does. Presets are
 * written, replaced, deleted and merged through the database functions, then Python's configparser
 * and TIniFile read the same file, and their names and values are compared entry by entry in file
 * order. The test is skipped where /usr/bin/python3 cannot be run.
 */
#include "platform/IniFile.h"
#include "presets/PresetsDatabase.h"
#include "tests/common/TestSupport.h"
#include "tests/presets/FakePresetsPage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace vbm {

namespace {

// Python's standard INI reader, set to this file's dialect: "=" between name
// and value, ";" comment lines, names kept as written.
const char* kReader = R"(
import configparser, json, sys
p = configparser.RawConfigParser(delimiters=('=',), comment_prefixes=(';',), strict=True)
p.optionxform = str
with open(sys.argv[1], encoding='utf-8-sig', newline=None) as f:
    p.read_file(f)
print(json.dumps([[k, v] for k, v in p.items('1Presets')]))
)";

}  // namespace

TEST(PresetsInterop, PythonReadsTheSameNamesAndValues)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo(python).isExecutable())
        GTEST_SKIP() << "no " << python.toStdString();

    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Database.ini"));
    test::FakePresetsPage page;
    int n = 0;
    for (const char* name : {"NeoSky", "Deep Sea", "Caf\xC3\xA9 cr\xC3\xA8me", "\xE6\x97\xA5\xE6\x9C\xAC", "100%",
                             "x]y", "Sky (2)", "Gone"}) {
        // Each preset gets its own colours and the gradient alternates, so a value stored under
        // the wrong name would differ.
        page.Labels.fill(TColor(0x00010203u * unsigned(++n)));
        page.Gradient = n % 2;
        WritePreset(page, database, QString::fromUtf8(name));
    }
    page.Labels[3] = clWhite;
    // Replaces the value of "Deep Sea" at index 1 and keeps that spelling; the checks at the end
    // rely on both.
    WritePreset(page, database, QStringLiteral("DEEP SEA"));
    ASSERT_TRUE(DeletePreset(database, QStringLiteral("gone")));
    const QString theirs = dir.filePath(QStringLiteral("theirs.ini"));
    {
        QFile f(theirs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // "a:b" and "#1" are no longer taken as new names, but a file that
        // holds them is still read, and merged, as it is.
        f.write("[1Presets]\nMerged = clRed|0 \na:b=clBlue|0\n#1=clLime|-1\n");
    }
    ASSERT_EQ(MergePresets(database, theirs), TMergeResult::Merged);

    QProcess py;
    py.start(python, {QStringLiteral("-c"), QString::fromLatin1(kReader), database});
    ASSERT_TRUE(py.waitForFinished(60000));
    // The reader is strict, so a name or section that occurs twice raises an error and gives a
    // non-zero exit code.
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    // json.dumps writes non-ASCII characters as escapes, so the names arrive intact whatever the
    // locale's encoding.
    const QJsonArray read = QJsonDocument::fromJson(py.readAllStandardOutput()).array();

    const QStringList ours = TIniFile(database).ReadSectionValues(PresetsSection());
    // Eight names written, one deleted and three merged leave 10, with the merged ones at indexes
    // 7 to 9.
    ASSERT_EQ(ours.size(), 10);
    ASSERT_EQ(read.size(), ours.size());
    for (qsizetype i = 0; i < ours.size(); ++i) {
        // The first "=" divides name from value, as in the Python reader; any later one belongs to
        // the value.
        const qsizetype eq = ours[i].indexOf(QLatin1Char('='));
        EXPECT_EQ(read[i].toArray()[0].toString(), ours[i].left(eq));
        EXPECT_EQ(read[i].toArray()[1].toString(), ours[i].mid(eq + 1));
    }
    EXPECT_EQ(read[1].toArray()[0].toString(), QStringLiteral("Deep Sea"));
    EXPECT_TRUE(read[1].toArray()[1].toString().contains(QStringLiteral("|clWhite|")));
    EXPECT_EQ(read[7].toArray()[1].toString(), QStringLiteral("clRed|0"));
    EXPECT_EQ(read[8].toArray()[0].toString(), QStringLiteral("a:b"));
    EXPECT_EQ(read[9].toArray()[0].toString(), QStringLiteral("#1"));
}

}  // namespace vbm
