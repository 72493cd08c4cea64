/*
 * Runs WriteMusicFile against the real file system: a free path gets the given bytes, an occupied
 * one keeps its content, and a failure arrives as an EFCreateError whose whole message is
 * compared. Success is judged by reading the file back; a call that should throw but returns is
 * reported through ADD_FAILURE. The tests share no state.
 */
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
    // The empty array covers a file of zero bytes: it counts as present too, so deciding by size
    // instead of existence would fail here.
    for (const QByteArray& existing : {QByteArray("something else"), QByteArray()}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(existing);
        // Closing flushes the bytes to disk before WriteMusicFile looks at the path.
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

TEST(MusicFile, AFolderThatCannotBeMadeIsReportedWithItsOwnReason)
{
    // The user folder for the music is missing and cannot be made: its own
    // reason, not the write's "No such file or directory".
    QTemporaryDir dir;
    // A plain file used as a parent folder makes creating anything below it fail with "Not a
    // directory", for root as well.
    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QTemporaryDir mountPoint;
    const QByteArray where = QFile::encodeName(mountPoint.path());
    // A read-only tmpfs of its own: mounting needs root.
    const bool mounted = ::geteuid() == 0 && ::mount("tmpfs", where.constData(), "tmpfs",
                                                     MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k") == 0;
    const struct {
        QString Folder;
        const char* Reason;
        bool Runs;
    } cases[] = {
        {mountPoint.filePath(QStringLiteral("vantro-button-maker")), "Read-only file system", mounted},
        {dir.filePath(QStringLiteral("file/vantro-button-maker")), "Not a directory", true},
    };
    // Without the mount only the second case runs.
    for (const auto& c : cases) {
        if (!c.Runs)
            continue;
        SCOPED_TRACE(c.Folder.toStdString());
        const QString path = c.Folder + QStringLiteral("/music.xm");
        try {
            WriteMusicFile(path, QByteArray("Extended Module: "));
            ADD_FAILURE() << "no error";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Cannot create file \"%1\". The folder \"%2\" cannot be made: %3")
                                       .arg(path, c.Folder, QLatin1String(c.Reason)));
        }
    }
    // Has to happen before mountPoint is destroyed, since a folder that is still a mount point
    // cannot be removed.
    if (mounted)
        ::umount2(where.constData(), MNT_DETACH);
}

}  // namespace
}  // namespace vbm
