// What the one write path does with targets that are not plain files, and
// with sets of files that cannot all be put in place.

#include "export/CaptureOutput.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace vbm {
namespace {

// A file that cannot be opened gives "(missing)" instead of empty bytes, so a comparison tells a
// file that is gone from one that was emptied. Opening follows symbolic links: Read on a link
// returns the bytes of the file it leads to.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// The assertions return from this helper only: on a failure the calling test is marked failed but
// carries on with its next line. Truncating means a longer earlier content leaves no tail behind.
void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Describes the link itself, not what it points to, so a link replaced by a file shows up as
// another inode. The struct starts zeroed; a path that is gone therefore does not match the inode
// noted earlier.
struct stat Lstat(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// A node of each kind that is not a regular file; an empty reason when it was made.
struct TOddNode {
    const char* Kind;
    const char* Reason;  // the end of the refusal message
    std::function<std::string(const QString& path)> Make;
};

const TOddNode kOddNodes[] = {
    {"folder", "Is a directory",
     [](const QString& path) { return QDir().mkdir(path) ? std::string() : std::string("mkdir failed"); }},
    {"FIFO", "It is not a regular file.",
     [](const QString& path) {
         return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0 ? std::string() : std::strerror(errno);
     }},
    {"character device", "It is not a regular file.",
     [](const QString& path) {
         // The same device as /dev/null, made inside the test's own folder.
         return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
                    ? std::string()
                    : std::string("mknod needs root: ") + std::strerror(errno);
     }},
    {"socket", "It is not a regular file.",
     [](const QString& path) {
         // Binding is what creates the node in the folder, and closing the descriptor does not
         // remove it. Nothing has to listen on it for the test.
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const QByteArray name = QFile::encodeName(path);
         // The path needs room for its terminating zero: with the 108 bytes Linux gives sun_path,
         // a name of 107 bytes fits and one of 108 is turned away here. The copy below takes size
         // + 1 bytes for that reason.
         if (fd < 0 || name.size() >= qsizetype(sizeof address.sun_path))
             return std::string("no socket");
         std::memcpy(address.sun_path, name.constData(), size_t(name.size()) + 1);
         const int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
         ::close(fd);
         return bound == 0 ? std::string() : std::strerror(errno);
     }},
};

// The writers of pictures, CSS, the presets database and a set.
const struct {
    const char* Writer;
    // Throws when the target is refused; the tests catch the exception and compare its whole text
    // with what Message builds from the target and the bare reason.
    std::function<void(const QString& target)> Write;
    std::function<QString(const QString& target, const QString& reason)> Message;
} kWriters[] = {
    {"one file", [](const QString& target) { SaveBytesToFile(target, "new"); },
     [](const QString& target, const QString& reason) { return CreateErrorMessage(target, reason); }},
    {"a set of two",
     [](const QString& target) {
         // The harmless file goes into the group before the refused one. If the group placed its
         // files one by one without checking them all, other.css would be found in the folder
         // afterwards.
         TWriteGroup group;
         group.Write(QFileInfo(target).absolutePath() + QStringLiteral("/other.css"), "css");
         group.Write(target, "new");
         group.Commit();
     },
     [](const QString& target, const QString& reason) { return CreateErrorMessage(target, reason); }},
    {"the presets database",
     [](const QString& target) {
         TIniFile(target).WriteString(QStringLiteral("1Presets"), QStringLiteral("X"), QStringLiteral("1"));
     },
     // The database is read before it is changed, and the read refuses the node.
     [](const QString& target, const QString& reason) {
         // This wording belongs to a refusal at the read. When the node can be read but not
         // written through, as with a refused link, the tests expect "Unable to write to" instead.
         return QStringLiteral("Cannot open file \"%1\". %2").arg(target, reason);
     }},
};

// Four kinds of node times three writers make twelve rounds, each in a folder of its own, so what
// one round leaves cannot hide in the listing of the next.
TEST(WriteTargets, ANodeThatIsNotARegularFileIsRefusedAndLeftAsItWas)
{
    for (const auto& node : kOddNodes)
        for (const auto& writer : kWriters) {
            SCOPED_TRACE(std::string(node.Kind) + " written as " + writer.Writer);
            QTemporaryDir dir;
            const QString target = dir.filePath(QStringLiteral("t"));
            const std::string whyNot = node.Make(target);
            // A node that cannot be made counts as a failure, not as a skip, but the remaining
            // combinations still run.
            if (!whyNot.empty()) {
                ADD_FAILURE() << "cannot make the node: " << whyNot;
                continue;
            }
            const struct stat before = Lstat(target);
            try {
                writer.Write(target);
                ADD_FAILURE() << "no error";
            } catch (const EPlatformError& e) {
                EXPECT_EQ(e.Message(), writer.Message(target, QLatin1String(node.Reason)));
            }
            const struct stat after = Lstat(target);
            // The inode shows that the node was not swapped for a new one, the mode covers both
            // its type and its permissions, and st_rdev tells which device a device node stands
            // for.
            EXPECT_EQ(after.st_ino, before.st_ino) << "the node was replaced";
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_rdev, before.st_rdev);
            // Nothing of the write stays beside it, and no other file of the set was placed.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                      QStringList{QStringLiteral("t")});
        }
}

TEST(WriteTargets, ALinkIsFollowedAndKept)
{
    const struct {
        const char* Case;
        bool Relative;
        bool PointedExists;
    } cases[] = {
        {"absolute link to a file", false, true},
        {"relative link to a file", true, true},
    };
    for (const auto& c : cases)
        for (const auto& writer : kWriters) {
            SCOPED_TRACE(std::string(c.Case) + " written as " + writer.Writer);
            QTemporaryDir dir;
            ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
            const QString pointed = dir.filePath(QStringLiteral("real/file"));
            if (c.PointedExists) {
                Put(pointed, "old\n");
                // Mode 0640 is neither the 0644 a new file gets under a umask of 022 nor the 0600
                // usual for temporary files, so finding it again after the write means the
                // permissions were carried over.
                ASSERT_TRUE(QFile::setPermissions(pointed, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
            }
            const QString link = dir.filePath(QStringLiteral("link"));
            // A relative link is resolved from the folder that holds it, not from the working
            // directory of the test; "real/file" is right because the link lies next to "real".
            ASSERT_TRUE(QFile::link(c.Relative ? QStringLiteral("real/file") : pointed, link));
            try {
                writer.Write(link);
            } catch (const EPlatformError& e) {
                ADD_FAILURE() << e.Message().toStdString();
                continue;
            }
            EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link was replaced by a file";
            EXPECT_EQ(Read(link), Read(pointed));
            EXPECT_NE(Read(pointed), QByteArray("old\n"));
            if (c.PointedExists) {
                // Qt also reports what the current user may do, as separate bits. The mask leaves
                // those out and compares just the owner, group and other bits that the test cares
                // about.
                EXPECT_EQ(QFile::permissions(pointed) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                         QFile::ReadOther | QFile::WriteOther),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
            }
            QStringList inReal = QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files);
            EXPECT_EQ(inReal, QStringList{QStringLiteral("file")}) << "a temporary file stayed";
        }
}

// A user other than the one running the tests (who is root here, to make it).
constexpr uid_t kOtherUser = 65534;

// Every entry under a folder with what identifies it, to see that nothing was
// made, replaced or removed anywhere.
std::string Tree(const QString& folder)
{
    // Each entry is noted as path, inode and size, the links as themselves. A file rewritten in
    // place with the same length would look unchanged here, which is why the caller also compares
    // the content of the file pointed to.
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const struct stat st = Lstat(path);
        entries << QStringLiteral("%1 %2 %3").arg(path).arg(st.st_ino).arg(st.st_size);
    }
    // The iterator promises no order, so without sorting two looks at the same tree could differ.
    entries.sort();
    return entries.join(QLatin1Char('\n')).toStdString();
}

// Links in folders of each kind: the write follows a link only where the
// kernel, with protected_symlinks, would follow it, and only to a file that is there.
TEST(WriteTargets, ALinkIsFollowedOnlyWhereTheKernelWouldAndOnlyToAFileThere)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need root to make";
    // The values index both `folders` and `modes` below, so the three lists must keep the same
    // order.
    enum TFolder { Own, Sticky, OpenNotSticky, StickyOfTheirs };
    struct THop {
        TFolder Folder;
        bool Theirs;  // the link belongs to another user
    };
    const struct {
        const char* Case;
        // For example {{Own, false}, {Sticky, true}} becomes own/link0, which points to
        // sticky/link1, which points to real/file. The write is given link0, and Planted = 1 names
        // link1 as the one refused.
        std::vector<THop> Chain;  // each link points to the next; the last to real/file
        bool PointedExists;
        int Planted;  // the link refused as another user's, -1: none
    } cases[] = {
        {"own link to own file", {{Own, false}}, true, -1},
        {"own link in a sticky folder", {{Sticky, false}}, true, -1},
        {"dangling link", {{Own, false}}, false, -1},
        {"another user's link in a sticky folder anyone may write to", {{Sticky, true}}, true, 0},
        {"another user's link in a folder anyone may write to, not sticky", {{OpenNotSticky, true}}, true, -1},
        {"another user's link in their own sticky folder", {{StickyOfTheirs, true}}, true, -1},
        {"a chain whose second link is planted", {{Own, false}, {Sticky, true}}, true, 1},
        {"a chain to nowhere", {{Own, false}, {Sticky, false}}, false, -1},
        {"a planted link leading nowhere", {{Sticky, true}}, false, 0},
    };
    for (const auto& c : cases)
        for (const auto& writer : kWriters) {
            SCOPED_TRACE(std::string(c.Case) + " written as " + writer.Writer);
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString folders[] = {dir.filePath(QStringLiteral("own")), dir.filePath(QStringLiteral("sticky")),
                                       dir.filePath(QStringLiteral("open")), dir.filePath(QStringLiteral("theirs"))};
            // Mode 01777 is that of /tmp: anyone may write, but the sticky bit lets only the
            // owners remove or rename an entry. The modes are set with chmod because the umask
            // would cut bits from those given to mkdir.
            const mode_t modes[] = {0755, 01777, 0777, 01777};
            for (int f = 0; f < 4; ++f) {
                ASSERT_TRUE(QDir().mkdir(folders[f]));
                ASSERT_EQ(::chmod(QFile::encodeName(folders[f]).constData(), modes[f]), 0);
            }
            // protected_symlinks lets a link in a sticky, world-writable folder be followed when
            // it belongs to the one following it or to the folder's owner. Giving this folder to
            // the links' owner produces the second case, so its link is expected to be followed.
            ASSERT_EQ(::chown(QFile::encodeName(folders[StickyOfTheirs]).constData(), kOtherUser, kOtherUser), 0);
            ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("real"))));
            const QString pointed = dir.filePath(QStringLiteral("real/file"));
            if (c.PointedExists) {
                Put(pointed, "old\n");
                ASSERT_TRUE(QFile::setPermissions(pointed, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
            }
            QStringList links;
            for (std::size_t i = 0; i < c.Chain.size(); ++i)
                links << folders[c.Chain[i].Folder] + QStringLiteral("/link%1").arg(i);
            // The links can be made first to last because symlink accepts a target that does not
            // exist yet; the last one may stay dangling. The owner is changed with lchown, since
            // chown would go through the link.
            for (qsizetype i = 0; i < links.size(); ++i) {
                const QByteArray at = QFile::encodeName(links[i]);
                ASSERT_EQ(::symlink(QFile::encodeName(i + 1 < links.size() ? links[i + 1] : pointed).constData(),
                                    at.constData()),
                          0);
                if (c.Chain[std::size_t(i)].Theirs) {
                    ASSERT_EQ(::lchown(at.constData(), kOtherUser, kOtherUser), 0);
                }
            }
            // Taken after the whole chain stands, so any later difference comes from the write.
            const std::string before = Tree(dir.path());
            const QString written = links[0];
            QString reason;
            // An empty reason means the write has to succeed. The planted link is looked at before
            // the missing file: "a planted link leading nowhere" expects the refusal for its
            // owner, not the one for its absent target.
            if (c.Planted == 0)
                reason = QStringLiteral("It is a symbolic link owned by another user in a folder anyone may write to.");
            else if (c.Planted > 0)
                reason = QStringLiteral(
                             "It leads to \"%1\", a symbolic link owned by another user in a folder "
                             "anyone may write to.")
                             .arg(links[c.Planted]);
            else if (!c.PointedExists)
                reason = QStringLiteral("It is a symbolic link to \"%1\", which does not exist.").arg(pointed);
            try {
                writer.Write(written);
                EXPECT_TRUE(reason.isEmpty()) << "followed";
            } catch (const EPlatformError& e) {
                // The database writer is picked out by name because its refusal has another
                // wording here than its Message, which describes a failed read.
                const QString expected = QLatin1String(writer.Writer) == QLatin1String("the presets database")
                                             ? QStringLiteral("Unable to write to %1: %2").arg(written, reason)
                                             : CreateErrorMessage(written, reason);
                // When no error was expected, the comparison is made against "(followed)", a text
                // no writer gives, so the failure prints the unexpected message.
                EXPECT_EQ(e.Message(), reason.isEmpty() ? QStringLiteral("(followed)") : expected);
            }
            if (reason.isEmpty()) {
                // The file pointed to is replaced, with its permissions; the links stay.
                for (const QString& link : links)
                    EXPECT_TRUE(QFileInfo(link).isSymLink()) << link.toStdString();
                // Being different from the old content is not enough, as a file that was removed
                // would pass too; the next line rules that out.
                EXPECT_NE(Read(pointed), QByteArray("old\n"));
                EXPECT_NE(Read(pointed), QByteArray("(missing)"));
                EXPECT_EQ(QFile::permissions(pointed) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                         QFile::ReadOther | QFile::WriteOther),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
                EXPECT_EQ(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
                          QStringList{QStringLiteral("file")})
                    << "a temporary file stayed";
            } else {
                // Nothing made, replaced or removed anywhere: not the file pointed to, not the links.
                EXPECT_EQ(Tree(dir.path()), before);
                EXPECT_EQ(Read(pointed), c.PointedExists ? QByteArray("old\n") : QByteArray("(missing)"));
            }
        }
}

// A link planted after the write and before the commit is refused at the commit.
TEST(WriteTargets, ALinkPlantedBeforeTheCommitIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need root to make";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sticky = dir.filePath(QStringLiteral("sticky"));
    ASSERT_TRUE(QDir().mkdir(sticky));
    ASSERT_EQ(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);
    const QString victim = dir.filePath(QStringLiteral("victim"));
    Put(victim, "root's own\n");
    const QString a = sticky + QStringLiteral("/a.bmp"), target = sticky + QStringLiteral("/BTN1.bmp");
    TWriteGroup group;
    // Both writes come before the link exists, so they have no reason to refuse. Only the check
    // made by Commit can notice it.
    group.Write(a, "a");
    group.Write(target, "new");
    // symlink fails on a name already taken, so this assertion also shows that Write has not yet
    // put anything under the final name.
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(target).constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(target).constData(), kOtherUser, kOtherUser), 0);
    try {
        group.Commit();
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(),
                  CreateErrorMessage(target, QStringLiteral("It is a symbolic link owned by another user in a folder "
                                                            "anyone may write to.")));
    }
    EXPECT_EQ(Read(victim), QByteArray("root's own\n"));
    EXPECT_TRUE(QFileInfo(target).isSymLink());
    // Nothing stands in the way of a.bmp itself, and it comes first in the group; its absence
    // shows that one refused member holds back the others.
    EXPECT_FALSE(QFileInfo::exists(a)) << "part of the set was put in place";
    EXPECT_EQ(QDir(sticky).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("BTN1.bmp")});
}

// Three old pictures; the capture writer is then asked for three new ones.
class SetOfThree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Each picture gets its own content, "old 1" to "old 3", so a file put back under the
        // wrong name is noticed as well.
        for (int n = 1; n <= 3; ++n)
            Put(Name(n), "old " + QByteArray::number(n));
    }
    QString Name(int n) const { return dir.filePath(QStringLiteral("BTN%1.bmp").arg(n)); }
    void WriteNewSet()
    {
        // The writer is local: when an exception leaves this method it is destroyed before the
        // caller's handler runs, so ExpectOldSetOnly sees the folder without a writer still at
        // work.
        TCaptureWriter writer(dir.path(), QStringLiteral("BTN"), TCaptureOutput{});
        const TPictureSink sink = writer.Sink();
        TBitmap picture(4, 3);
        for (int n = 1; n <= 3; ++n)
            sink(n, picture);
        writer.Finish();
    }
    void ExpectOldSetOnly(const QStringList& alsoThere = {})
    {
        for (int n = 1; n <= 3; ++n) {
            // A name blocked by a folder is passed over here, while a link to a file counts as a
            // file and is read through. A name that has vanished is caught by the listing below.
            if (QFileInfo(Name(n)).isFile()) {
                EXPECT_EQ(Read(Name(n)), "old " + QByteArray::number(n)) << "picture " << n << " was replaced";
            }
        }
        QStringList expected =
            QStringList{QStringLiteral("BTN1.bmp"), QStringLiteral("BTN2.bmp"), QStringLiteral("BTN3.bmp")} + alsoThere;
        expected.removeDuplicates();
        // The extra names were appended last but do not sort last: "BTN.bmp" comes before
        // "BTN1.bmp", as a dot precedes a digit.
        expected.sort();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
                  expected);
    }
    QTemporaryDir dir;
};

TEST_F(SetOfThree, APictureThatCannotBeCreatedLeavesTheWholeOldSet)
{
    // Blocking each position in turn covers a refusal with none, one or two good pictures ahead of
    // it.
    for (int blocked = 1; blocked <= 3; ++blocked) {
        SCOPED_TRACE(blocked);
        ASSERT_TRUE(QFile::remove(Name(blocked)));
        ASSERT_TRUE(QDir().mkdir(Name(blocked)));
        try {
            WriteNewSet();
            ADD_FAILURE() << "no error";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message(), CreateErrorMessage(Name(blocked), QStringLiteral("Is a directory")));
        }
        ExpectOldSetOnly();
        // rmdir removes only an empty folder, so this also shows that nothing was written inside
        // it. The old picture is then restored for the next round.
        ASSERT_TRUE(QDir().rmdir(Name(blocked)));
        Put(Name(blocked), "old " + QByteArray::number(blocked));
    }
}

// A target the checks cannot foresee: an immutable file refuses the rename
// itself (ext4 and the like, as root). The pictures already renamed go back.
TEST_F(SetOfThree, ARenameThatFailsPutsBackWhatWasReplaced)
{
    for (int blocked = 1; blocked <= 3; ++blocked) {
        SCOPED_TRACE(blocked);
        // Opened before the flag is set and kept open to the end, since the same descriptor is
        // used to take the flag off again. Reading access is enough for these calls.
        const int fd = ::open(QFile::encodeName(Name(blocked)).constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        int flags = 0;
        // The present flags are read first and the immutable bit is added to them, so the file's
        // other flags survive. Either call failing means the file system or the user cannot do
        // this, and the test is skipped.
        const bool immutable = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                               (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
        // Saved at once, because close may overwrite errno before the skip message uses it.
        const int error = errno;
        if (!immutable) {
            ::close(fd);
            GTEST_SKIP() << "no immutable files here: " << std::strerror(error);
        }
        try {
            WriteNewSet();
            ADD_FAILURE() << "no error";
        } catch (const EFCreateError& e) {
            // Only the start of the message is compared, with an empty reason: the text after it
            // comes from the failed rename and is left open.
            EXPECT_TRUE(e.Message().startsWith(CreateErrorMessage(Name(blocked), QString())))
                << e.Message().toStdString();
        }
        // Must come off before the next round, where this picture may have to be replaced, and
        // before the temporary folder is removed, as an immutable file cannot be deleted.
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        ::close(fd);
        ExpectOldSetOnly();
    }
}

TEST_F(SetOfThree, AStripAndItsCssGoInPlaceTogether)
{
    // The CSS name is a folder: the strip must not be left new beside it.
    Put(dir.filePath(QStringLiteral("BTN.bmp")), "old strip");
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("BTN.css"))));
    TCaptureWriter writer(dir.path(), QStringLiteral("BTN"), TCaptureOutput{TImageFormat::Bmp, true});
    const TPictureSink sink = writer.Sink();
    for (int n = 1; n <= 3; ++n)
        sink(n, TBitmap(4, 3));
    // The three sink calls stand outside the expectation, so an error is accepted from Finish
    // alone.
    EXPECT_THROW(writer.Finish(), EFCreateError);
    EXPECT_EQ(Read(dir.filePath(QStringLiteral("BTN.bmp"))), QByteArray("old strip"));
    ExpectOldSetOnly({QStringLiteral("BTN.bmp"), QStringLiteral("BTN.css")});
}

// The exporter's pictures in a folder anyone may write to, one of them a link
// another user planted there: the set is refused whole, the file it points to kept.
TEST_F(SetOfThree, APlantedLinkAmongThePicturesLeavesTheWholeOldSet)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need root to make";
    // The temporary folder becomes like /tmp but stays root's, so the planted link belongs neither
    // to the writer nor to the folder's owner.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    QTemporaryDir elsewhere;
    // It holds what the old picture held, so that the old set reads as whole through the link.
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    Put(victim, "old 2");
    ASSERT_TRUE(QFile::remove(Name(2)));
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(Name(2)).constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(Name(2)).constData(), kOtherUser, kOtherUser), 0);
    try {
        WriteNewSet();
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), CreateErrorMessage(Name(2), QStringLiteral("It is a symbolic link owned by another "
                                                                          "user in a folder anyone may write to.")));
    }
    EXPECT_EQ(Read(victim), QByteArray("old 2"));
    // Shows that no temporary file was made next to the link's target either.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("victim")});
    EXPECT_TRUE(QFileInfo(Name(2)).isSymLink());
    ExpectOldSetOnly();
}

TEST(WriteTargets, TheReasonOfAFailedDatabaseWriteIsGiven)
{
    QTemporaryDir dir;
    const struct {
        QString Path;
        const char* Reason;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing/Database.ini")), "No such file or directory"},
        {dir.filePath(QStringLiteral("file/Database.ini")), "Not a directory"},
    };
    // With a plain file where the path needs a folder, the system reports "Not a directory"; the
    // "missing" folder is never made, which gives the other reason. Both are expected from the
    // write, not from the read before it.
    Put(dir.filePath(QStringLiteral("file")), "a file, not a folder");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        try {
            TIniFile(c.Path).WriteString(QStringLiteral("1Presets"), QStringLiteral("A"), QStringLiteral("1"));
            ADD_FAILURE() << "no error";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Unable to write to %1: %2").arg(c.Path, QLatin1String(c.Reason)));
        }
    }
}

}  // namespace
}  // namespace vbm
