// Exports killed at random points, and many exporting processes sharing one
// folder: a picture under its final name is always whole, and nothing
// half-written ever shows under a .bmp name.

#include "platform/Bitmap.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <random>
#include <thread>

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

}  // namespace
}  // namespace vbm
