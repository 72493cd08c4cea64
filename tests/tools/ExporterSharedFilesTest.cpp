// The exporter reading files that are shared with other programs, strange or
// huge: the presets database, designs and caption lists.

#include "platform/IniFile.h"
#include "presets/PresetsDatabase.h"
#include "tests/tools/ExporterRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

namespace vbm {
namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The preset names as Python's configparser reads the file; empty when it refuses it.
QStringList NamesAsPythonReadsThem(const QString& database)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import configparser, sys\n"
                            "c = configparser.ConfigParser(interpolation=None, strict=True)\n"
                            "c.optionxform = str\n"
                            "c.read_file(open(sys.argv[1], encoding='utf-8'))\n"
                            "print('\\n'.join(c['1Presets']))\n"),
             database});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {QStringLiteral("<refused> ") + QString::fromLocal8Bit(p.readAllStandardError())};
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Twenty exporters adding distinct presets to one database at the same
// moment: each read-change-write holds the database's lock, so no run's
// preset is lost (without it 5 to 10 of the 20 were kept, every run exiting 0).
TEST(ExporterSharedFiles, TwentyExportersAddingAtOnceKeepEveryPreset)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Database.ini"));
    Write(database, "; shared\r\n[1Presets]\r\nFirst=clRed|0\r\n");
    constexpr int kWriters = 20;
    std::vector<std::unique_ptr<QProcess>> runs;
    std::vector<std::unique_ptr<QTemporaryDir>> outs;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    for (int i = 0; i < kWriters; ++i) {
        outs.push_back(std::make_unique<QTemporaryDir>());
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->start(ExporterPath(), {"--look", "Glass", "--database", database, "--add-preset",
                                  QStringLiteral("Writer %1").arg(i), "--out", outs.back()->path()});
        runs.push_back(std::move(p));
    }
    for (int i = 0; i < kWriters; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(runs[std::size_t(i)]->waitForFinished(120000));
        EXPECT_EQ(runs[std::size_t(i)]->exitCode(), 0) << runs[std::size_t(i)]->readAllStandardError().toStdString();
    }
    std::set<QString> expected{QStringLiteral("First")};
    for (int i = 0; i < kWriters; ++i)
        expected.insert(QStringLiteral("Writer %1").arg(i));
    const QStringList ours = TIniFile(database).ReadSection(PresetsSection());
    EXPECT_EQ(std::set<QString>(ours.begin(), ours.end()), expected);
    EXPECT_EQ(ours.size(), kWriters + 1);
    const QStringList python = NamesAsPythonReadsThem(database);
    EXPECT_EQ(std::set<QString>(python.begin(), python.end()), expected) << python.join(' ').toStdString();
    EXPECT_TRUE(Read(database).startsWith("; shared\r\n[1Presets]\r\nFirst=clRed|0\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Database.ini"});
}

// Caption lists from any editor: lines end at LF, CR LF or a lone CR (a
// CR-only list used to make one button of all its lines).
TEST(ExporterSharedFiles, CaptionListLinesEndAtLfCrLfOrALoneCr)
{
    const struct {
        const char* Ends;
        QByteArray List;
    } cases[] = {
        {"LF", "A=One\nB=Two\nC=Three\n"},
        {"CR LF", "A=One\r\nB=Two\r\nC=Three"},
        {"CR", "A=One\rB=Two\rC=Three\r"},
        {"mixed", "A=One\r\rB=Two\n\r\nC=Three"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ends);
        QTemporaryDir dir, out;
        const QString list = dir.filePath(QStringLiteral("list.txt"));
        Write(list, c.List);
        const RunResult r = RunExporter({"--look", "XP", "--captions", list, "--out", out.path()});
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        EXPECT_EQ(Files(out.path()), (QStringList{"A1.bmp", "A2.bmp", "A3.bmp", "B1.bmp", "B2.bmp", "B3.bmp", "C1.bmp",
                                                  "C2.bmp", "C3.bmp"}));
    }
    // Line numbers in the problems count a CR line end as one line.
    QTemporaryDir dir, out;
    const QString list = dir.filePath(QStringLiteral("list.txt"));
    Write(list, "A=1\rB=2\r\nA=3\r");
    const RunResult r = RunExporter({"--look", "XP", "--captions", list, "--out", out.path()});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_TRUE(r.Err.contains(QStringLiteral("line 3: the name \"A\" is already used on line 1")))
        << r.Err.toStdString();
    EXPECT_TRUE(Files(out.path()).isEmpty());
}

// A NUL in a name used to cut the message short there; every control
// character is shown escaped, and what follows it is still said.
TEST(ExporterSharedFiles, ControlCharactersInCaptionListNamesAreShownEscaped)
{
    QTemporaryDir dir, out;
    const QString list = dir.filePath(QStringLiteral("list.txt"));
    QByteArray bytes("a");
    bytes += '\0';
    bytes += "b=Go\nbell\x07=1\nbell\x07=2\n\x1b[\x01\n";
    Write(list, bytes);
    const RunResult r = RunExporter({"--look", "XP", "--captions", list, "--out", out.path()});
    EXPECT_EQ(r.ExitCode, 1);
    for (const char* said :
         {"line 1: the name \"a\\x00b\" leaves the folder", "line 2: the name \"bell\\x07\" holds a control character",
          "line 3: the name \"bell\\x07\" holds a control character", "line 4: \"\\x1b[\\x01\" gives no name"})
        EXPECT_TRUE(r.Err.contains(QLatin1String(said))) << said << "\n" << r.Err.toStdString();
    for (char c : {'\0', '\x07', '\x1b', '\x01'})
        EXPECT_FALSE(r.Err.contains(QLatin1Char(c))) << int(c);
    EXPECT_TRUE(Files(out.path()).isEmpty());
}

// A FIFO with no writer (which held the open for ever), an endless device
// (read until memory ran out) and a file over its kind's limit, given as the
// database, the design or the caption list: refused at once with the
// open-error message, exit 1, nothing written.
TEST(ExporterSharedFiles, InputsThatAreNotFilesOrAreHugeAreRefusedAtOnce)
{
    QTemporaryDir dir, out;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString zero = dir.filePath(QStringLiteral("zero"));
    if (mknod(QFile::encodeName(zero).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
        zero = QStringLiteral("/dev/zero");
    const auto huge = [&dir](const char* name, qint64 size) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(size));
        return path;
    };
    const QString hugeDesign = huge("huge.vbmdesign", 1024 * 1024 + 1);
    const QString hugeList = huge("huge.txt", 16 * 1024 * 1024 + 1);
    const QString hugeDatabase = huge("huge.ini", 16 * 1024 * 1024 + 1);
    const QString notAFile = QStringLiteral("It is not a regular file.");

    const struct {
        QStringList Args;
        QString Path;
        QString Reason;
    } cases[] = {
        {{"--look", "Glass", "--database", fifo, "--preset", "X"}, fifo, notAFile},
        {{"--look", "Glass", "--database", zero, "--preset", "X"}, zero, notAFile},
        {{"--look", "Glass", "--database", fifo, "--add-preset", "X"}, fifo, notAFile},
        {{"--look", "Glass", "--database", hugeDatabase, "--preset", "A"},
         hugeDatabase,
         QStringLiteral("It is larger than 16 MiB.")},
        {{"--design", fifo}, fifo, notAFile},
        {{"--design", zero}, zero, notAFile},
        {{"--design", hugeDesign}, hugeDesign, QStringLiteral("It is larger than 1 MiB.")},
        {{"--look", "XP", "--captions", fifo}, fifo, notAFile},
        {{"--look", "XP", "--captions", zero}, zero, notAFile},
        {{"--look", "XP", "--captions", hugeList}, hugeList, QStringLiteral("It is larger than 16 MiB.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        const RunResult r = RunExporter(c.Args + QStringList{"--out", out.path()});
        EXPECT_EQ(r.ExitCode, 1);
        EXPECT_TRUE(r.Err.contains(QStringLiteral("Cannot open file \"%1\". %2").arg(c.Path, c.Reason)))
            << r.Err.toStdString();
        EXPECT_TRUE(Files(out.path()).isEmpty());
    }
    EXPECT_EQ(QFileInfo(hugeDatabase).size(), 16 * 1024 * 1024 + 1);
}

// A preset the database does not hold is named, with the names there are
// when they are few (it used to say "'Error' is not a valid integer value").
TEST(ExporterSharedFiles, AMissingPresetIsNamedWithTheNamesThereAre)
{
    QTemporaryDir dir, out;
    const QString few = dir.filePath(QStringLiteral("few.ini"));
    Write(few, "[1Presets]\r\nSky=1\r\nRose=2\r\n");
    const QString none = dir.filePath(QStringLiteral("none.ini"));
    Write(none, "[Other]\r\nNope=1\r\n");
    const QString many = dir.filePath(QStringLiteral("many.ini"));
    QByteArray manyBytes = "[1Presets]\r\n";
    for (int i = 0; i < 21; ++i)
        manyBytes += "P" + QByteArray::number(i) + "=1\r\n";
    Write(many, manyBytes);
    const struct {
        QString Database;
        QString Said;
    } cases[] = {
        {few, QStringLiteral("There is no preset named \"Nope\" in the presets database. The presets are: Sky, Rose.")},
        {none, QStringLiteral("There is no preset named \"Nope\" in the presets database. \"%1\" holds no presets.")
                   .arg(none)},
        {many, QStringLiteral("There is no preset named \"Nope\" in the presets database. It holds 21 presets.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Database.toStdString());
        const RunResult r =
            RunExporter({"--look", "Glass", "--database", c.Database, "--preset", "Nope", "--out", out.path()});
        EXPECT_EQ(r.ExitCode, 1);
        EXPECT_EQ(r.Err.trimmed(), c.Said);
        EXPECT_TRUE(Files(out.path()).isEmpty());
    }
    // A control character in the name asked for is shown escaped.
    const RunResult r =
        RunExporter({"--look", "Glass", "--database", few, "--preset", "a\x1b[2Jb", "--out", out.path()});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_TRUE(r.Err.startsWith(QStringLiteral("There is no preset named \"a\\x1b[2Jb\" in the presets database.")))
        << r.Err.toStdString();
}

// "#x" and "a:b" read otherwise in other INI readers: refused as other
// unusable names are, nothing written.
TEST(ExporterSharedFiles, PresetNamesOtherReadersReadOtherwiseAreRefused)
{
    QTemporaryDir dir, out;
    const QString database = dir.filePath(QStringLiteral("Database.ini"));
    const QByteArray before = "[1Presets]\r\nSky=1\r\n";
    Write(database, before);
    for (const char* name : {"#x", ";x", "a:b"}) {
        SCOPED_TRACE(name);
        const RunResult r =
            RunExporter({"--look", "Glass", "--database", database, "--add-preset", name, "--out", out.path()});
        EXPECT_EQ(r.ExitCode, 1);
        EXPECT_EQ(r.Err.trimmed(), PresetNameProblem(QString::fromUtf8(name)));
        EXPECT_EQ(Read(database), before);
        EXPECT_TRUE(Files(out.path()).isEmpty());
    }
}

// Check box and radio button pictures size themselves; a font or caption that
// would make one larger than 999 x 999 is refused naming the setting (a
// 5,000-pixel font once gave three 140 MB files and exit 0). Fonts over 999
// pixels are a bad command line in every look (ExporterCommandLineTest.cpp).
TEST(ExporterSharedFiles, SelfSizingPicturesAndFontsAreLimited)
{
    const QString wide(400, QLatin1Char('m'));
    const struct {
        QStringList Args;
        QString Said;
    } cases[] = {
        {{"--look", "CheckBox", "--font", "Arial:400"}, QStringLiteral("This font would make the picture ")},
        {{"--look", "RadioButton", "--font", "Arial:400"}, QStringLiteral("This font would make the picture ")},
        {{"--look", "CheckBox", "--caption", wide}, QStringLiteral("This caption would make the picture ")},
        {{"--look", "RadioButton", "--caption", wide}, QStringLiteral("This caption would make the picture ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').left(80).toStdString());
        QTemporaryDir out;
        const RunResult r = RunExporter(c.Args + QStringList{"--out", out.path()});
        EXPECT_EQ(r.ExitCode, 1);
        EXPECT_TRUE(r.Err.contains(c.Said)) << r.Err.toStdString();
        EXPECT_TRUE(Files(out.path()).isEmpty());
    }
    // What fits is made: the largest font where the look has a fixed size, and
    // a caption too wide for the start font but not for the font given with it.
    const QString narrowEnough(130, QLatin1Char('m'));
    for (const QStringList& args :
         {QStringList{"--look", "Windows", "--font", "Arial:999"},
          QStringList{"--look", "CheckBox", "--caption", narrowEnough, "--font", "Arial:6"}}) {
        SCOPED_TRACE(args.join(' ').left(80).toStdString());
        QTemporaryDir out;
        const RunResult r = RunExporter(args + QStringList{"--out", out.path()});
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        EXPECT_EQ(Files(out.path()).size(), 3);
    }
}

}  // namespace
}  // namespace vbm
