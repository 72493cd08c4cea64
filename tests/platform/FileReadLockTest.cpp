// Whole-file reads with a size limit (the lock of a shared file: FileLockTest).

#include "platform/Errors.h"
#include "platform/Files.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace vbm {
namespace {

using test::ErrorOf;

TEST(ReadWholeFile, ReadsUpToItsLimitAndRefusesLongerEndlessAndNonRegularFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.txt"));
    {
        // The inner scope closes the file before the reads: QFile buffers writes, so the ten bytes
        // might otherwise not be on disk yet.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
    }
    // The limit is inclusive: ten bytes pass with a limit of 10, and the same file is refused
    // below with 9.
    EXPECT_EQ(ReadWholeFile(file, 10), QByteArray("0123456789"));
    EXPECT_EQ(ReadWholeFile(file, 1024 * 1024), QByteArray("0123456789"));

    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Nothing ever opens this FIFO for writing, so a plain blocking open for reading would hang
    // the test, which reads in its own process without an alarm.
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
    // ErrorOf gives an empty string when nothing is raised, so a read that wrongly succeeds fails
    // the comparison too.
    for (const auto& c : refused)
        EXPECT_EQ(ErrorOf([&] { ReadWholeFile(c.Name, c.Limit); }),
                  QStringLiteral("Cannot open file \"%1\". %2").arg(FullFileName(c.Name), c.Reason))
            << c.Name.toStdString();
}

}  // namespace
}  // namespace vbm
