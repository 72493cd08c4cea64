// Exports killed at random points, and many exporting processes sharing one
// folder: a picture under its final name is always whole, and nothing
// half-written ever shows under a .bmp name.

#include "platform/Bitmap.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <random>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace vbm {
namespace {

const QString kExportLoop = QStringLiteral(VBM_EXPORT_LOOP);
// A 65 x 33 picture: 54 header bytes and 33 rows of 195 bytes padded to 196.
constexpr qint64 kPictureBytes = 54 + 33 * 196;

// Every .bmp in the folder is one of the expected names, whole, and loads.
void ExpectOnlyWholePictures(const QString& folder, const QStringList& expected, const char* when)
{
    const QStringList bmps = QDir(folder).entryList({QStringLiteral("*.bmp")}, QDir::Files | QDir::Hidden);
    for (const QString& name : bmps) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(expected.contains(name)) << when << ": an unexpected file under a .bmp name";
        const QString path = folder + QLatin1Char('/') + name;
        EXPECT_EQ(QFileInfo(path).size(), kPictureBytes) << when;
        TBitmap b;
        try {
            b.LoadFromFile(path);
            EXPECT_EQ(b.Width(), 65);
            EXPECT_EQ(b.Height(), 33);
        } catch (const EPlatformError& e) {
            ADD_FAILURE() << when << ": " << e.Message().toStdString();
        }
    }
}

TEST(CrashSafety, KilledWhileWritingNeverLeavesAPartialPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList names = {QStringLiteral("BTN1.bmp"), QStringLiteral("BTN2.bmp"), QStringLiteral("BTN3.bmp")};
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    constexpr int kKills = 200;
    int killedWhileRunning = 0;
    for (int i = 0; i < kKills; ++i) {
        QProcess child;
        child.start(kExportLoop, {dir.path(), QStringLiteral("BTN"), QStringLiteral("0")});
        ASSERT_TRUE(child.waitForStarted(30000));
        // The first whole set is written before the child says so; the kill
        // then lands somewhere in the sets that follow.
        ASSERT_TRUE(child.waitForReadyRead(60000))
            << "kill " << i << ": " << child.readAllStandardError().toStdString();
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        if (child.state() == QProcess::Running)
            ++killedWhileRunning;
        child.kill();
        ASSERT_TRUE(child.waitForFinished(30000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
        ExpectOnlyWholePictures(dir.path(), names, "after a kill");
        for (const QString& n : names)
            ASSERT_TRUE(QFileInfo::exists(dir.filePath(n))) << "a picture written earlier went missing";
        if (HasFailure())
            break;
    }
    EXPECT_EQ(killedWhileRunning, kKills);
    // What an interrupted write leaves, if anything, is not a picture name.
    const QStringList rest = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    RecordProperty("other_files_left", int(rest.size() - names.size()));
}

TEST(CrashSafety, ManyProcessesExportIntoOneFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int kProcesses = 12;
    constexpr int kExportsEach = 10;
    std::vector<std::unique_ptr<QProcess>> children;
    QStringList expected;
    for (int i = 0; i < kProcesses; ++i) {
        const QString name = QStringLiteral("P%1_").arg(i);
        for (int n = 1; n <= 3; ++n)
            expected << name + QString::number(n) + QStringLiteral(".bmp");
        auto child = std::make_unique<QProcess>();
        child->start(kExportLoop, {dir.path(), name, QString::number(kExportsEach)});
        children.push_back(std::move(child));
    }
    for (auto& child : children) {
        ASSERT_TRUE(child->waitForFinished(240000));
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardError().toStdString();
    }
    QStringList bmps = QDir(dir.path()).entryList({QStringLiteral("*.bmp")}, QDir::Files | QDir::Hidden);
    bmps.sort();
    expected.sort();
    EXPECT_EQ(bmps, expected);
    ExpectOnlyWholePictures(dir.path(), expected, "after every process ended");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), expected.size())
        << "temporary files stayed";
}

// The content vbm_export_loop --batch gives file n, and that of the file it replaces.
QByteArray BatchBytes(long n) { return QByteArray::number(n).rightJustified(8, '0').repeated(64); }
QByteArray OldBytes(long n) { return "old " + QByteArray::number(n); }

void SetImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0)
        ::close(fd);
}

// A long batch in one group, with few descriptors, killed before its commit
// or part way through it: whatever the batch size, at most one temporary
// file is left, and every final name holds a whole file, old or new. A commit
// that fails part way puts every replaced file back and leaves nothing.
TEST(CrashSafety, AKilledLongBatchLeavesAtMostOneTemporaryFile)
{
    const struct {
        long Count;
        long Descriptors;
        const char* Stop;  // "wait": killed before the commit; a number: once that many are in
                           // place; "fail" and a number: the next rename fails; "none": not stopped
    } cases[] = {
        {3000, 64, "wait"}, {1000, 1024, "wait"}, {3000, 128, "wait"},    {3000, 64, "1500"},
        {3000, 128, "10"},  {3000, 128, "2999"},  {3000, 64, "fail1500"}, {3000, 64, "none"},
    };
    for (const auto& c : cases) {
        const QLatin1String stop(c.Stop);
        SCOPED_TRACE(QStringLiteral("%1 files, %2 descriptors, stop %3")
                         .arg(c.Count)
                         .arg(c.Descriptors)
                         .arg(stop)
                         .toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (long n = 1; n <= c.Count; ++n) {
            QFile f(dir.filePath(QStringLiteral("F%1.bmp").arg(n)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(OldBytes(n)), OldBytes(n).size());
        }
        QProcess child;
        child.start(kExportLoop, {QStringLiteral("--batch"), dir.path(), QString::number(c.Count),
                                  QString::number(c.Descriptors), stop});
        ASSERT_TRUE(child.waitForStarted(30000));
        const bool waits = stop == QLatin1String("wait");
        if (waits) {
            ASSERT_TRUE(child.waitForReadyRead(240000)) << child.readAllStandardError().toStdString();
            ASSERT_EQ(child.readAllStandardOutput(), QByteArray("written\n"));
            child.kill();
        }
        ASSERT_TRUE(child.waitForFinished(240000));
        const bool completes = stop == QLatin1String("none"), fails = stop.startsWith(QLatin1String("fail"));
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        if (fails) {
            SetImmutable(dir.filePath(QStringLiteral("F%1.bmp").arg(std::atol(c.Stop + 4) + 1)), false);
            if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 3) {
                std::fprintf(stderr, "skipped: %s", err.toLocal8Bit().constData());
                continue;
            }
            ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
            ASSERT_EQ(child.exitCode(), 1) << err.toStdString();
            EXPECT_TRUE(err.contains(
                QStringLiteral("Cannot create file \"%1/F%2.bmp\". ").arg(dir.path()).arg(std::atol(c.Stop + 4) + 1)))
                << err.toStdString();
        } else if (completes) {
            ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
            ASSERT_EQ(child.exitCode(), 0) << err.toStdString();
        } else {
            ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << err.toStdString();
        }
        const long placed = completes ? c.Count : (waits || fails) ? 0 : std::atol(c.Stop);
        QStringList others =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        int wrong = 0;
        for (long n = 1; n <= c.Count; ++n) {
            const QString name = QStringLiteral("F%1.bmp").arg(n);
            others.removeOne(name);
            QFile f(dir.filePath(name));
            const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
            if (bytes != (n <= placed ? BatchBytes(n) : OldBytes(n)) && ++wrong <= 3)
                ADD_FAILURE() << name.toStdString() << " holds " << bytes.left(40).toStdString();
        }
        EXPECT_EQ(wrong, 0) << "final names holding the wrong file";
        EXPECT_LE(others.size(), (completes || fails) ? 0 : 1)
            << others.size() << " temporary files left, the first: " << others.value(0).toStdString();
    }
}

}  // namespace
}  // namespace vbm
