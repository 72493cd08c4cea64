#include "app/MusicFile.h"
#include "platform/Errors.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace vbm {
namespace {

TEST(MusicFile, WrittenWhenMissingAndLeftAloneWhenPresent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("music.xm"));
    WriteMusicFile(path, QByteArray("Extended Module: tune"));
    EXPECT_EQ(test::ReadFile(path), QByteArray("Extended Module: tune"));
    for (const QByteArray& existing : {QByteArray("something else"), QByteArray()}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(existing);
        f.close();
        WriteMusicFile(path, QByteArray("Extended Module: tune"));
        EXPECT_EQ(test::ReadFile(path), existing);
    }
}

TEST(MusicFile, AFolderThatCannotTakeItRaisesTheCreateError)
{
    // sysfs refuses new files even to root.
    try {
        WriteMusicFile(QStringLiteral("/sys/music.xm"), QByteArray("Extended Module: "));
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot create file \"/sys/music.xm\". Permission denied"));
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/sys/music.xm")));
}

TEST(MusicFile, AReadOnlyFolderIsReportedWithItsOwnReason)
{
    // A read-only tmpfs of its own: mounting needs root.
    QTemporaryDir mountPoint;
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a read-only tmpfs needs root";
    const QByteArray where = QFile::encodeName(mountPoint.path());
    ASSERT_EQ(::mount("tmpfs", where.constData(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k"), 0)
        << std::strerror(errno);
    const QString path = mountPoint.filePath(QStringLiteral("music.xm"));
    try {
        WriteMusicFile(path, QByteArray("Extended Module: "));
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot create file \"%1\". Read-only file system").arg(path));
    }
    ::umount2(where.constData(), MNT_DETACH);
}

}  // namespace
}  // namespace vbm
