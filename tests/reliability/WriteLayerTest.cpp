// The whole-file write layer against a real full file system and against
// names that leave no room for the temporary file written beside them.

#include "platform/Bitmap.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vbm {
namespace {

// A 64 KiB tmpfs of its own: mounting needs root, which the test machines
// and CI have; elsewhere the tests that need it are skipped.
class SmallFileSystem {
public:
    // Never fails the test itself: each early return leaves FMounted false and a reason in
    // FWhyNot, which the tests pass to GTEST_SKIP.
    SmallFileSystem()
    {
        if (!FMountPoint.isValid()) {
            FWhyNot = "no temporary folder for the mount point";
            return;
        }
        if (::geteuid() != 0) {
            FWhyNot = "mounting a small tmpfs needs root";
            return;
        }
        if (::mount("tmpfs", Path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
            FWhyNot = std::string("mounting a tmpfs failed: ") + std::strerror(errno);
            return;
        }
        FMounted = true;
    }
    // The body runs before the members are destroyed, so the file system is detached before
    // QTemporaryDir removes its folder. MNT_DETACH lets this work even if something in it is still
    // open.
    ~SmallFileSystem()
    {
        if (FMounted)
            ::umount2(Path().toLocal8Bit().constData(), MNT_DETACH);
    }
    bool Mounted() const { return FMounted; }
    const std::string& WhyNot() const { return FWhyNot; }
    QString Path() const { return FMountPoint.path(); }

    // Writes a filler file until the system says the disk is full.
    void Fill() const
    {
        const int fd =
            ::open((Path() + QStringLiteral("/filler")).toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        // A short write still counts as progress, so the loop also uses up a last partial block
        // and ends only when write returns 0 or -1.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        // Saved before close, which may change errno.
        const int error = errno;
        ::close(fd);
        ASSERT_EQ(error, ENOSPC);
    }

private:
    QTemporaryDir FMountPoint;
    bool FMounted = false;
    std::string FWhyNot;
};

// A missing file and an empty one both give an empty array, so callers compare the result with
// contents that are not empty.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sizes below and above the 16 KiB that Qt's commit() buffers without
// reporting a failed write.
TEST(WriteLayer, AFullDiskIsAFailureWithTheSystemsReasonAndKeepsTheOldFile)
{
    SmallFileSystem fs;
    if (!fs.Mounted())
        GTEST_SKIP() << fs.WhyNot();
    // 16 * 1024 is 16384 bytes and just fills the buffer; one byte more, 16385, no longer fits in
    // it.
    for (const int size : {1, 4000, 16 * 1024, 16 * 1024 + 1, 40000}) {
        SCOPED_TRACE(size);
        const QString path = fs.Path() + QStringLiteral("/BTN1.bmp");
        const QByteArray good(2000, 'g');
        // The filler of the previous round has to go first, or the good file could not be written
        // again. In the first round there is none and the failed remove does no harm.
        QFile::remove(fs.Path() + QStringLiteral("/filler"));
        SaveBytesToFile(path, good);
        fs.Fill();
        try {
            // Even the one-byte case fails, because tmpfs hands out whole pages and Fill has left
            // none.
            SaveBytesToFile(path, QByteArray(size, 'n'));
            ADD_FAILURE() << "a write to a full disk reported success";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message(), CreateErrorMessage(path, QString::fromLocal8Bit(std::strerror(ENOSPC))));
        }
        EXPECT_EQ(ReadAll(path), good) << "the earlier good file was replaced";
        // The two entries are BTN1.bmp and the filler. Hidden files are listed as well, so a
        // leftover whose name starts with a dot is counted.
        EXPECT_EQ(QDir(fs.Path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "a temporary file stayed";
    }
}

TEST(WriteLayer, ABitmapSavedToAFullDiskRaisesTheCreateError)
{
    SmallFileSystem fs;
    if (!fs.Mounted())
        GTEST_SKIP() << fs.WhyNot();
    fs.Fill();
    TBitmap b(65, 33);  // the preview size: a file of about 6 KiB
    const QString path = fs.Path() + QStringLiteral("/BTN2.bmp");
    EXPECT_THROW(b.SaveToFile(path), EFCreateError);
    // No earlier file exists here, so a failed save must leave nothing under the name, not even an
    // empty file.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(WriteLayer, NamesLeavingNoRoomForTheTemporaryNameAreRefusedBeforeWriting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The limit is asked for the folder in use instead of being fixed here, since it depends on
    // the file system.
    const int longest = LongestWritableName(dir.path());
    ASSERT_GT(longest, 200);
    struct Case {
        int Bytes;
        bool Written;
    };
    // The cases sit on both sides of the limit: longest is the last length accepted and longest +
    // 1 the first refused.
    for (const Case c : {Case{longest, true}, Case{longest + 1, false}, Case{longest + 7, false}, Case{300, false}}) {
        SCOPED_TRACE(c.Bytes);
        const QString path = dir.filePath(QString(c.Bytes, QLatin1Char('n')));
        if (c.Written) {
            SaveBytesToFile(path, "first");
            SaveBytesToFile(path, "second");  // overwriting needs the temporary name as well
            EXPECT_EQ(ReadAll(path), QByteArray("second"));
            continue;
        }
        // The accepted case has already left its file in the folder, so the listing is compared
        // with this snapshot and not with an empty list.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        try {
            SaveBytesToFile(path, "data");
            ADD_FAILURE() << "written";
        } catch (const EFCreateError& e) {
            // An empty reason yields the message up to the point where the reason starts, so this
            // checks the path and the next check looks for the limit.
            EXPECT_TRUE(e.Message().startsWith(CreateErrorMessage(FullFileName(path), QString())))
                << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("at most %1 bytes").arg(longest)))
                << e.Message().toStdString();
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before)
            << "something was written";
    }
    // Bytes, not characters, count: a name of two-byte characters.
    const QString wide = dir.filePath(QString(longest / 2 + 1, QChar(0x00E9)));
    // With a limit of 240, for example, this name has 121 characters, far below it, but takes 242
    // bytes in UTF-8 and must be refused.
    EXPECT_THROW(SaveBytesToFile(wide, "data"), EFCreateError);
}

TEST(WriteLayer, AFolderThatCannotBeWrittenNamesThePathAndTheReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder "missing" is never made, and the write is expected to report that instead of
    // creating it.
    const QString path = dir.filePath(QStringLiteral("missing/BTN1.bmp"));
    try {
        SaveBytesToFile(path, "data");
        ADD_FAILURE() << "written";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), CreateErrorMessage(FullFileName(path), QStringLiteral("No such file or directory")));
    }
}

}  // namespace
}  // namespace vbm
