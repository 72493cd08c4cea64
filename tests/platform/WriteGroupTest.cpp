// Files written in a group: nothing replaces its target before Commit(), a
// group ended without it leaves every target and no stray file, and a
// replaced file keeps its permissions.

#include "platform/Errors.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vbm {
namespace {

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

TEST(WriteGroup, TargetsChangeOnlyOnCommitAndAnAbandonedGroupLeavesNoTrace)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.bmp")), b = dir.filePath(QStringLiteral("b.bmp"));
    SaveBytesToFile(a, "old");
    ASSERT_TRUE(QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    {
        TWriteGroup group;
        group.Write(a, "new a");
        group.Write(b, "new b");
        EXPECT_EQ(Read(a), QByteArray("old"));
        EXPECT_EQ(Read(b), QByteArray("(missing)"));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.bmp"});
    EXPECT_EQ(Read(a), QByteArray("old"));

    TWriteGroup group;
    group.Write(a, "new a");
    group.Write(b, "new b");
    group.Commit();
    EXPECT_EQ(Read(a), QByteArray("new a"));
    EXPECT_EQ(Read(b), QByteArray("new b"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"a.bmp", "b.bmp"}));
    EXPECT_EQ(QFile::permissions(a) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // Writes outside a group go straight to their targets.
    SaveBytesToFile(b, "later");
    EXPECT_EQ(Read(b), QByteArray("later"));
    // A file that cannot be made is refused at once, naming it.
    TWriteGroup failing;
    EXPECT_THROW(failing.Write(dir.filePath(QStringLiteral("no/such/x.bmp")), "x"), EFCreateError);
}

}  // namespace
}  // namespace vbm
