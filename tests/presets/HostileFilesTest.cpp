// The presets database when its files are strange, huge, shared or hold
// names other INI readers read otherwise.

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "presets/PresetsDatabase.h"
#include "tests/common/FileBytes.h"
#include "tests/common/TestSupport.h"
#include "tests/presets/FakePresetsPage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vbm {

namespace {

using test::ReadAll;
using test::WriteAll;

using test::ErrorOf;

// A regular file one byte over the 16 MiB a presets file may have; sparse, so cheap.
void MakeHugeFile(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[1Presets]\r\nA=1\r\n");
    ASSERT_TRUE(f.resize(16 * 1024 * 1024 + 1));
}

}  // namespace

// Every way the database and a merged file are read, against a FIFO with no
// writer (which used to block the open for ever), a device without end, a
// folder and a file over the limit: each is refused at once with the
// open-error message and its reason, and nothing is written.
TEST(PresetsHostileFiles, FilesThatAreNotPresetsFilesAreRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.filePath(QStringLiteral("huge.ini"));
    MakeHugeFile(huge);
    // The endless device made here (as /dev/zero), so that no lock file is ever tried beside /dev/zero.
    QString zero = dir.filePath(QStringLiteral("zero.ini"));
    if (mknod(QFile::encodeName(zero).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
        zero = QStringLiteral("/dev/zero");
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
    const QString good = dir.filePath(QStringLiteral("Database.ini"));
    const QByteArray goodBytes = "[1Presets]\r\nA=1\r\n";
    WriteAll(good, goodBytes);

    const struct {
        QString Path;
        const char* Reason;
    } files[] = {
        {fifo, "It is not a regular file."},
        {zero, "It is not a regular file."},
        {folder, "Is a directory"},
        {huge, "It is larger than 16 MiB."},
    };
    test::FakePresetsPage page;
    const std::pair<const char*, std::function<void(const QString&)>> uses[] = {
        {"names", [&](const QString& f) { LoadPresetNames(page, f); }},
        {"apply", [&](const QString& f) { ApplyPreset(page, f, QStringLiteral("A")); }},
        {"add", [&](const QString& f) { WritePreset(page, f, QStringLiteral("B")); }},
        {"delete", [&](const QString& f) { DeletePreset(f, QStringLiteral("A")); }},
        {"merge into", [&](const QString& f) { MergePresets(f, good); }},
        {"merge from", [&](const QString& f) { MergePresets(good, f); }},
    };
    for (const auto& file : files)
        for (const auto& [use, call] : uses) {
            SCOPED_TRACE(file.Path.toStdString() + " " + use);
            EXPECT_EQ(ErrorOf([&] { call(file.Path); }),
                      QStringLiteral("Cannot open file \"%1\". %2").arg(file.Path, QLatin1String(file.Reason)));
        }
    EXPECT_EQ(ReadAll(good), goodBytes);
    EXPECT_EQ(QFileInfo(huge).size(), 16 * 1024 * 1024 + 1);
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    left.removeAll(QStringLiteral("zero.ini"));
    EXPECT_EQ(left, (QStringList{"Database.ini", "fifo.ini", "folder.ini", "huge.ini"}));
}

// "#x" is a comment and "a:b" the key "a" to other INI readers: such names are
// refused for new presets as the other unusable names are, while a database
// that already holds them is read as it is.
TEST(PresetsHostileFiles, NamesOtherReadersReadOtherwiseAreRefusedButStillRead)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Database.ini"));
    test::FakePresetsPage page;
    for (const char* name : {"#x", "#", ";x", "a:b", ":", "x:"}) {
        SCOPED_TRACE(name);
        const QString message = ErrorOf([&] { WritePreset(page, database, QString::fromUtf8(name)); });
        EXPECT_TRUE(message.startsWith(QStringLiteral("This name cannot be used for a preset. ")));
        EXPECT_EQ(message, PresetNameProblem(QString::fromUtf8(name)));
    }
    EXPECT_FALSE(QFile::exists(database));
    for (const char* name : {"x#", "a;b", "Sky 2", "a.b"})
        EXPECT_TRUE(PresetNameProblem(QString::fromUtf8(name)).isEmpty()) << name;

    page.Labels[0] = clRed;
    const QString line = PresetLine(page);
    WriteAll(database, ("[1Presets]\r\n#x=" + line + "\r\na:b=" + line + "\r\n").toUtf8());
    EXPECT_EQ(PresetNames(database), (QStringList{"#x", "a:b"}));
    test::FakePresetsPage other;
    ApplyPreset(other, database, QStringLiteral("a:b"));
    EXPECT_EQ(other.Labels[0], clRed);
}

// A name the database does not hold used to fail as "'Error' is not a valid
// integer value"; it now says which preset is missing, and the page keeps its colours.
TEST(PresetsHostileFiles, AMissingPresetIsNamed)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Database.ini"));
    test::FakePresetsPage page;
    page.Labels[3] = clLime;
    const QString before = PresetLine(page);
    for (const QByteArray& content :
         {QByteArray(), QByteArray("[1Presets]\r\nSky=1\r\n"), QByteArray("[Other]\r\nNope=1\r\n")}) {
        SCOPED_TRACE(content.toStdString());
        if (!content.isEmpty())
            WriteAll(database, content);
        EXPECT_EQ(ErrorOf([&] { ApplyPreset(page, database, QStringLiteral("Nope")); }),
                  QStringLiteral("There is no preset named \"Nope\" in the presets database."));
        EXPECT_EQ(PresetLine(page), before);
    }
}

// Merging many presets: one pass, every name once whatever its letter case,
// the database's own entries and their order untouched, the file's last line
// ended before the new ones.
TEST(PresetsHostileFiles, MergeAddsEachNewNameOnceAfterTheSectionsEntries)
{
    const struct {
        const char* Ours;
        const char* Theirs;
        const char* After;
    } cases[] = {
        {"[1Presets]\r\nA=1\r\n[Other]\r\nK=v\r\n", "[1Presets]\nb=2\nB=3\na=4\nC=5\n",
         "[1Presets]\r\nA=1\r\nb=2\r\nC=5\r\n[Other]\r\nK=v\r\n"},
        {"[Other]\r\nK=v", "[1presets]\nX=1\n", "[Other]\r\nK=v\r\n[1Presets]\r\nX=1\r\n"},
        {"[1Presets]\r\nA=1", "[1Presets]\nA=2\n", "[1Presets]\r\nA=1"},
        {"", "[1Presets]\nX=1\n", "[1Presets]\r\nX=1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Theirs);
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("Database.ini"));
        const QString theirs = dir.filePath(QStringLiteral("theirs.ini"));
        WriteAll(database, c.Ours);
        WriteAll(theirs, c.Theirs);
        EXPECT_EQ(MergePresets(database, theirs), TMergeResult::Merged);
        EXPECT_EQ(ReadAll(database), QByteArray(c.After));
    }

    // Ten thousand of them, against a database holding every other one.
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Database.ini"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.ini"));
    QByteArray ours = "[1Presets]\r\n", other = "[1Presets]\r\n";
    for (int i = 0; i < 10000; ++i) {
        if (i % 2 == 0)
            ours += "P" + QByteArray::number(i) + "=ours\r\n";
        other += "p" + QByteArray::number(i) + "=theirs\r\n";
    }
    WriteAll(database, ours);
    WriteAll(theirs, other);
    ASSERT_EQ(MergePresets(database, theirs), TMergeResult::Merged);
    const TIniFile merged(database);
    const QStringList names = merged.ReadSection(PresetsSection());
    ASSERT_EQ(names.size(), 10000);
    EXPECT_EQ(names.first(), QStringLiteral("P0"));
    EXPECT_EQ(names[4999], QStringLiteral("P9998"));
    EXPECT_EQ(names[5000], QStringLiteral("p1"));
    EXPECT_EQ(merged.ReadString(PresetsSection(), QStringLiteral("p42"), {}), QStringLiteral("ours"));
    EXPECT_EQ(merged.ReadString(PresetsSection(), QStringLiteral("p43"), {}), QStringLiteral("theirs"));
}

}  // namespace vbm
