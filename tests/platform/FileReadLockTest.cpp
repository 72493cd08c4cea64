// Whole-file reads with a size limit, and the lock that keeps two writers of
// one file from losing each other's changes.

#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/Files.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

namespace vbm {
namespace {

using namespace std::chrono_literals;

using test::ErrorOf;

TEST(ReadWholeFile, ReadsUpToItsLimitAndRefusesLongerEndlessAndNonRegularFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
    }
    // The limit is inclusive: ten bytes pass with a limit of 10, and the same file is refused
    // below with a limit of 9.
    EXPECT_EQ(ReadWholeFile(file, 10), QByteArray("0123456789"));
    EXPECT_EQ(ReadWholeFile(file, 1024 * 1024), QByteArray("0123456789"));

    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Opening a pipe for plain reading blocks until a writer appears, and none ever does here. It
    // therefore has to be refused by its type; /dev/zero likewise never reaches an end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString Name;
        qint64 Limit;
        QString Reason;
    } refused[] = {
        {file, 9, QStringLiteral("It is larger than 9 bytes.")},
        {QStringLiteral("/dev/zero"), 16 * 1024 * 1024, QStringLiteral("It is not a regular file.")},
        {fifo, 100, QStringLiteral("It is not a regular file.")},
        {dir.path(), 100, QStringLiteral("Is a directory")},
        {dir.filePath(QStringLiteral("missing")), 100, QStringLiteral("No such file or directory")},
    };
    // The reason differs by case, but the sentence before it is the same and names the file by its
    // full path.
    for (const auto& c : refused)
        EXPECT_EQ(ErrorOf([&] { ReadWholeFile(c.Name, c.Limit); }),
                  QStringLiteral("Cannot open file \"%1\". %2").arg(FullFileName(c.Name), c.Reason))
            << c.Name.toStdString();
}

TEST(FileLock, ASecondWriterWaitsThenGivesUpWithAClearMessageAndGetsTheLockOnceFree)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Database.ini"));
    {
        // The inner scope sets how long the lock is held: its end destroys the holder, which
        // removes the ".lock" file. The second lock is tried in the same process and is refused
        // all the same.
        TFileLock first(target);
        EXPECT_TRUE(first.Held());
        EXPECT_TRUE(QFile::exists(target + QStringLiteral(".lock")));
        EXPECT_EQ(
            ErrorOf([&] { TFileLock second(target, 50ms); }),
            QStringLiteral("Cannot open file \"%1\". It is in use by another program.").arg(FullFileName(target)));
    }
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".lock")));
    // Succeeds within the short wait because the first holder is gone.
    TFileLock again(target, 50ms);
    EXPECT_TRUE(again.Held());
}

TEST(FileLock, AnEmptyLockFileLeftByAKilledWriterIsTakenOverOnceOld)
{
    // A writer killed between making its lock file and writing into it leaves
    // an empty file; one just made may still be filled by a live writer.
    const struct {
        const char* Case;
        // The age alone decides: 30 seconds is old enough to take over, 0 is not.
        int AgeSeconds;
        bool Taken;
    } cases[] = {{"left long ago", 30, true}, {"just made", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("BTN"));
        const QString lockFile = target + QStringLiteral(".lock");
        QFile empty(lockFile);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.close();
        const QDateTime when = QDateTime::currentDateTime().addSecs(-c.AgeSeconds);
        // setFileTime needs an open file. ReadWrite does not truncate or write anything, so the
        // file stays empty.
        ASSERT_TRUE(empty.open(QIODevice::ReadWrite));
        ASSERT_TRUE(empty.setFileTime(when, QFileDevice::FileModificationTime));
        empty.close();
        // With no waiting time the file cannot grow old during the attempt. A lock that is
        // obtained ends with the lambda, so its file must be gone by the check below.
        const QString message = ErrorOf([&] { TFileLock lock(target, 0ms); });
        if (c.Taken) {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
            EXPECT_FALSE(QFile::exists(lockFile)) << "the lock file stayed after its holder ended";
        } else {
            // The path from QTemporaryDir is used as it stands in the expected message.
            EXPECT_EQ(message, QStringLiteral("Cannot open file \"%1\". It is in use by another program.").arg(target));
        }
    }
}

}  // namespace
}  // namespace vbm
