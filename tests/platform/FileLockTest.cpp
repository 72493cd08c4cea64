// The lock held over a read-change-write of a shared file: what it does with
// every kind of thing it may find under its name, how it shares the name with
// older copies of this program, and that a stopping signal ends its wait.
//
// Each attempt runs in a child process under an alarm and a memory limit:
// a lock that blocks on a FIFO or reads an endless device must fail the
// test, not hang it or exhaust the machine.

#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/Files.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>
#include <ctime>
#include <exception>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vbm {
namespace {

using namespace std::chrono_literals;

using test::ErrorOf;

// How an attempt in a child process ended.
struct TOutcome {
    QString Message;  // "held", or the message raised
    QString Ending;   // empty when the child ended by itself
};

// Runs attempt in a child process that may take at most 20 s and little more
// memory than it starts with. Given `ready`, the attempt calls the function it
// is handed once the parent may act, and `ready` then runs in the parent.
TOutcome InChild(const std::function<QString(const std::function<void()>& announce)>& attempt,
                 const std::function<void(pid_t)>& ready = {})
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {QString(), QStringLiteral("no pipe")};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        ::alarm(20);
        struct rlimit memory {};
        long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        memory.rlim_cur = memory.rlim_max = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (256u << 20);
        if (pages > 0)
            ::setrlimit(RLIMIT_AS, &memory);
        QByteArray message;
        // Nothing may unwind into the parent's copy of the test program.
        try {
            message = attempt([&] {
                          if (::write(pipeFds[1], "+", 1) != 1)
                              ::_exit(2);
                      }).toUtf8();
        } catch (const std::exception& e) {
            message = QByteArray("raised ") + e.what();
        } catch (...) {
            message = "raised an unknown exception";
        }
        const bool sent = ::write(pipeFds[1], message.constData(), size_t(message.size())) == message.size();
        ::_exit(sent ? 0 : 2);
    }
    ::close(pipeFds[1]);
    if (child < 0) {
        ::close(pipeFds[0]);
        return {QString(), QStringLiteral("no child")};
    }
    char first = 0;
    if (ready && ::read(pipeFds[0], &first, 1) == 1)
        ready(child);
    QByteArray message;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;)
        if (n > 0)
            message.append(buffer, n);
        else if (errno != EINTR)
            break;
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    TOutcome outcome{QString::fromUtf8(message), QString()};
    if (WIFSIGNALED(status))
        outcome.Ending = WTERMSIG(status) == SIGALRM ? QStringLiteral("hung until its alarm")
                                                     : QStringLiteral("ended by signal %1").arg(WTERMSIG(status));
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        outcome.Ending = QStringLiteral("exited with %1").arg(WEXITSTATUS(status));
    return outcome;
}

// Takes the lock of target in a child process: "held", or the message raised.
TOutcome LockInChild(const QString& target, std::chrono::milliseconds wait)
{
    return InChild([&](const auto&) {
        const QString message = ErrorOf([&] { TFileLock lock(target, wait); });
        return message.isEmpty() ? QStringLiteral("held") : message;
    });
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The bytes of a regular file, or what else stands under the name.
QByteArray Content(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "(nothing)";
    if (S_ISLNK(st.st_mode))
        return "(link to " + QFile::encodeName(QFile::symLinkTarget(path)) + ")";
    if (S_ISFIFO(st.st_mode))
        return "(FIFO)";
    if (S_ISDIR(st.st_mode))
        return "(folder)";
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return f.readAll();
}

// A process id that no process has: a child that has ended and been reaped.
qint64 DeadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// The file name of this program as QLockFile writes and checks it.
QByteArray ProgramName()
{
    return QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).split('/').last();
}

TEST(FileLock, WhatStandsUnderTheLockNameGetsANamedMessageAndIsNeverRemovedUnlessItIsAStaleLock)
{
    const QString notRegular = QStringLiteral("It is not a regular file.");
    const QString notALock = QStringLiteral("It is not a lock file of this program; remove it if nothing uses it.");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const struct {
        const char* Case;
        std::function<void(const QString& lock)> Make;
        QString Reason;  // empty: the lock is taken
        bool Kept;       // what stood there is still there, as it was
    } cases[] = {
        {"a FIFO", [](const QString& lock) { ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0); },
         notRegular, true},
        {"a link to an endless device",
         [](const QString& lock) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), lock)); }, notRegular, true},
        {"a link to a lock file",
         [&](const QString& lock) {
             WriteFile(lock + QStringLiteral(".real"), QByteArray::number(DeadPid()) + "\nvbm\n" + host + "\n");
             ASSERT_TRUE(QFile::link(lock + QStringLiteral(".real"), lock));
         },
         notRegular, true},
        {"a dangling link", [](const QString& lock) { ASSERT_TRUE(QFile::link(lock + QStringLiteral(".gone"), lock)); },
         notRegular, true},
        {"a folder", [](const QString& lock) { ASSERT_TRUE(QDir().mkdir(lock)); }, QStringLiteral("Is a directory"),
         true},
        {"a user's own file", [](const QString& lock) { WriteFile(lock, "my notes\nsecond line\nthird line\n"); },
         notALock, true},
        {"an empty file", [](const QString& lock) { WriteFile(lock, ""); }, notALock, true},
        {"a long file starting like a lock",
         [&](const QString& lock) { WriteFile(lock, "1\nvbm\n" + host + "\n" + QByteArray(1 << 20, 'x')); }, notALock,
         true},
        {"a live lock of another process",
         [&](const QString& lock) {
             WriteFile(lock, QByteArray::number(QCoreApplication::applicationPid()) + "\n" + ProgramName() + "\n" +
                                 host + "\n");
         },
         QStringLiteral("It is in use by another program (process %1).").arg(QCoreApplication::applicationPid()), true},
        {"a lock of another host",
         [](const QString& lock) { WriteFile(lock, "4242\nvantro-export\nelsewhere.example\n"); },
         QStringLiteral("It is in use by another program (process 4242 on elsewhere.example)."), true},
        {"a stale lock of a dead process",
         [&](const QString& lock) { WriteFile(lock, QByteArray::number(DeadPid()) + "\nvbm\n" + host + "\n"); },
         QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("BTN"));
        const QString lock = FullFileName(target + QStringLiteral(".lock"));
        c.Make(lock);
        if (::testing::Test::HasFatalFailure())
            return;
        // Left long ago: no age makes anything there stale.
        const timespec longAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lock).constData(), longAgo, AT_SYMLINK_NOFOLLOW), 0);
        const QByteArray before = Content(lock);
        const TOutcome outcome = LockInChild(target, 200ms);
        EXPECT_EQ(outcome.Ending, QString());
        if (c.Reason.isEmpty())
            EXPECT_EQ(outcome.Message, QStringLiteral("held"));
        else
            EXPECT_EQ(outcome.Message, QStringLiteral("Cannot open file \"%1\". %2").arg(lock, c.Reason));
        if (c.Kept)
            EXPECT_EQ(Content(lock), before) << "what stood under the lock's name was changed";
        else
            EXPECT_EQ(Content(lock), QByteArray("(nothing)")) << "the lock taken over stayed after it ended";
    }
}

TEST(FileLock, ASecondWriterWaitsThenGivesUpNamingTheHolderAndGetsTheLockOnceFree)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Database.ini"));
    const QString lock = FullFileName(target + QStringLiteral(".lock"));
    {
        TFileLock first(target);
        EXPECT_TRUE(first.Held());
        EXPECT_TRUE(QFile::exists(lock));
        EXPECT_EQ(LockInChild(target, 200ms).Message,
                  QStringLiteral("Cannot open file \"%1\". It is in use by another program (process %2).")
                      .arg(lock)
                      .arg(QCoreApplication::applicationPid()));
    }
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_EQ(LockInChild(target, 200ms).Message, QStringLiteral("held"));
    EXPECT_FALSE(QFile::exists(lock)) << "the lock stayed after its holder ended";
}

TEST(FileLock, OlderCopiesOfTheProgramAndThisOneRecogniseEachOthersLocks)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("BTN"));
    const QString lock = FullFileName(target + QStringLiteral(".lock"));
    {
        // An older copy holds the lock: this one waits for it.
        QLockFile older(lock);
        ASSERT_TRUE(older.tryLock(0));
        EXPECT_EQ(LockInChild(target, 200ms).Message,
                  QStringLiteral("Cannot open file \"%1\". It is in use by another program (process %2).")
                      .arg(lock)
                      .arg(QCoreApplication::applicationPid()));
    }
    {
        // This one holds it: an older copy neither takes it nor removes it.
        TFileLock current(target);
        ASSERT_TRUE(current.Held());
        const TOutcome outcome = InChild([&](const auto&) {
            QLockFile older(lock);
            older.setStaleLockTime(0);
            qint64 pid = 0;
            QString host, program;
            if (older.tryLock(0))
                return QStringLiteral("taken");
            if (!older.getLockInfo(&pid, &host, &program))
                return QStringLiteral("unreadable");
            if (older.removeStaleLockFile())
                return QStringLiteral("removed");
            return QStringLiteral("held by %1 on %2")
                .arg(pid)
                .arg(host == QSysInfo::machineHostName() ? "this host" : host);
        });
        EXPECT_EQ(outcome.Message, QStringLiteral("held by %1 on this host").arg(QCoreApplication::applicationPid()));
        EXPECT_TRUE(QFileInfo(lock).isFile());
    }
    EXPECT_FALSE(QFileInfo::exists(lock));
    // A lock an older copy left when it was killed is taken over.
    WriteFile(lock, QByteArray::number(DeadPid()) + "\n" + ProgramName() + "\n" + QSysInfo::machineHostName().toUtf8() +
                        "\n" + QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");
    EXPECT_EQ(LockInChild(target, 200ms).Message, QStringLiteral("held"));
    EXPECT_FALSE(QFileInfo::exists(lock));
}

TEST(FileLock, AStoppingSignalEndsTheWaitAtOnce)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("BTN"));
    TFileLock holder(target);
    ASSERT_TRUE(holder.Held());
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // The child waits far longer than the test lasts: only the signal ends it.
        const TOutcome outcome = InChild(
            [&](const std::function<void()>& announce) {
                InterruptWritesOnSignals();
                announce();
                const QString message = ErrorOf([&] { TFileLock lock(target, 3600s); });
                return message.isEmpty() ? QStringLiteral("held") : message;
            },
            [signal](pid_t child) { ::kill(child, signal); });
        EXPECT_EQ(outcome.Ending, QString());
        EXPECT_EQ(outcome.Message, QStringLiteral("Stopped by %1; the files not yet in place were removed.")
                                       .arg(QLatin1String(signal == SIGINT ? "SIGINT" : "SIGTERM")));
    }
}

}  // namespace
}  // namespace vbm
