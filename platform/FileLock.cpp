#include "platform/FileLock.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vbm {

namespace {

// A lock of five short lines is far below this; anything longer is no lock,
// and an endless file costs no more than this to look at.
constexpr qint64 kLongestLock = 4096;
constexpr int kPollMs = 50;

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The name QLockFile gives a process: that of its executable, which an older
// copy compares with the lock's second line to tell a reused process id.
QByteArray ProgramOf(qint64 pid)
{
    char target[PATH_MAX];
    const QByteArray exe = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t n = ::readlink(exe.constData(), target, sizeof target);
    if (n <= 0 || n >= ssize_t(sizeof target))
        return {};
    const QByteArray path(target, n);
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray LockContent()
{
    const qint64 pid = QCoreApplication::applicationPid();
    return QByteArray::number(pid) + '\n' + ProgramOf(pid) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
           QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

int Fail(int fd)
{
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    errno = error;
    return -1;
}

// The lock made under its name, whole: its descriptor, flock()ed; -1 with
// errno EEXIST when something already stands there, another errno when no
// lock can be made in the folder.
int MakeLock(const QByteArray& path, const QByteArray& content)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
    if (fd >= 0) {
        if (!WriteWhole(fd, content) || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
            return Fail(fd);
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
        int linked = ::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno == ENOENT)  // no /proc: the same through the descriptor
            linked = ::linkat(fd, "", AT_FDCWD, path.constData(), AT_EMPTY_PATH);
        if (linked == 0)
            return fd;
        if (errno != ENOENT && errno != EPERM && errno != EOPNOTSUPP)
            return Fail(fd);
        ::close(fd);
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return -1;
    }
    // No unnamed files here: a private one, linked to the lock's name.
    QByteArray temporary;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = path + '.' + QByteArray::number(QRandomGenerator::global()->generate() % 0xFFFFFF, 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && (errno != EEXIST || attempt > 100))
            return -1;
    }
    if (!WriteWhole(fd, content) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::unlink(temporary.constData());
        return Fail(fd);
    }
    const int linked = ::link(temporary.constData(), path.constData());
    const int error = errno;
    ::unlink(temporary.constData());
    if (linked == 0)
        return fd;
    if (error != EPERM && error != EOPNOTSUPP) {
        ::close(fd);
        errno = error;
        return -1;
    }
    // No links on this file system either: made then filled, empty for a
    // moment, which others wait on as they wait on a held lock.
    ::close(fd);
    fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !WriteWhole(fd, content)) {
        ::unlink(path.constData());
        return Fail(fd);
    }
    return fd;
}

bool SameFile(int fd, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// What stands under the lock's name.
struct TFound {
    enum { Gone, Held, NotALock, Refused } State = Gone;
    QString Reason;  // Refused
    qint64 Pid = 0;  // Held
    QString Host;    // Held elsewhere; empty: on this host
};

// A lock of a process that has ended on this host: its content as QLockFile
// and this program write it.
bool Stale(const QList<QByteArray>& lines, qint64 pid)
{
    const QByteArray hostId = lines.value(3), bootId = lines.value(4);
    if (!bootId.isEmpty() && bootId != QSysInfo::bootUniqueId())
        return true;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    // The id taken by another program since; a process this one may not look
    // at is taken to be the holder.
    const QByteArray program = ProgramOf(pid), named = lines.value(1);
    return !program.isEmpty() && !named.isEmpty() && program != named.mid(named.lastIndexOf('/') + 1);
}

TFound Inspect(const QByteArray& path)
{
    TFound found;
    // Never through a link, never blocking on a FIFO or a device.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return found;
        found.State = TFound::Refused;
        found.Reason =
            errno == ELOOP || errno == ENXIO ? QStringLiteral("It is not a regular file.") : SystemReason(errno);
        return found;
    }
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        found.State = TFound::Refused;
        found.Reason = !known                ? SystemReason(errno)
                       : S_ISDIR(st.st_mode) ? SystemReason(EISDIR)
                                             : QStringLiteral("It is not a regular file.");
        ::close(fd);
        return found;
    }
    QByteArray content(kLongestLock + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < content.size()) {
        const ssize_t n = ::read(fd, content.data() + size, size_t(content.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        size += n;
    }
    content.truncate(size);
    const QList<QByteArray> lines = content.split('\n');
    bool number = false;
    const qint64 pid = lines.value(0).toLongLong(&number);
    // Three whole lines at least, the first a process id.
    if (size > kLongestLock || lines.size() < 4 || !number || pid <= 0) {
        ::close(fd);
        found.State = TFound::NotALock;
        return found;
    }
    found.State = TFound::Held;
    found.Pid = pid;
    const QString host = QString::fromUtf8(lines[2]);
    const QByteArray ourHostId = QSysInfo::machineUniqueId();
    const bool sameHost = !lines.value(3).isEmpty() && !ourHostId.isEmpty()
                              ? lines[3] == ourHostId
                              : host.isEmpty() || host == QSysInfo::machineHostName();
    if (!sameHost) {
        found.Host = host;
    } else if (Stale(lines, pid) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && SameFile(fd, path) &&
               ::unlink(path.constData()) == 0) {
        // Removed only while no live holder has it flock()ed and it is still
        // the file read: another taker-over may have put its own lock there.
        found.State = TFound::Gone;
    }
    ::close(fd);
    return found;
}

void Pause(std::chrono::milliseconds remaining)
{
    const long ms = long(std::min<qint64>(remaining.count(), kPollMs));
    const timespec pause{ms / 1000, (ms % 1000) * 1000000L};
    // A signal ends the pause early (nanosleep is never restarted), and the
    // caller checks for it at once.
    ::nanosleep(&pause, nullptr);
}

}  // namespace

TFileLock::TFileLock(const QString& target, std::chrono::milliseconds wait)
{
    const QString shown = FullFileName(target) + QStringLiteral(".lock");
    const QByteArray path = QFile::encodeName(shown);
    const QByteArray content = LockContent();
    const QDeadlineTimer deadline(wait);
    TFound last;
    for (int retries = 0;;) {
        const int fd = MakeLock(path, content);
        if (fd >= 0) {
            FFd = fd;
            FPath = path;
            return;
        }
        // Permission or other errors: no lock file can live there, so no other
        // writer can be holding one either.
        if (errno != EEXIST)
            return;
        last = Inspect(path);
        if (last.State == TFound::Refused)
            throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(shown, last.Reason));
        // Gone meanwhile (or taken over): straight on, a few times.
        if (last.State == TFound::Gone && ++retries < 20)
            continue;
        retries = 0;
        ThrowIfInterrupted();
        if (deadline.hasExpired())
            break;
        Pause(std::chrono::milliseconds(deadline.remainingTime()));
        ThrowIfInterrupted();
    }
    QString reason;
    if (last.State == TFound::NotALock)
        reason = QStringLiteral("It is not a lock file of this program; remove it if nothing uses it.");
    else if (last.State == TFound::Held && !last.Host.isEmpty())
        reason = QStringLiteral("It is in use by another program (process %1 on %2).").arg(last.Pid).arg(last.Host);
    else if (last.State == TFound::Held)
        reason = QStringLiteral("It is in use by another program (process %1).").arg(last.Pid);
    else
        reason = QStringLiteral("It is in use by another program.");
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(shown, reason));
}

TFileLock::~TFileLock()
{
    if (FFd < 0)
        return;
    // Removed while still flock()ed, so no one takes the name over in between;
    // and only if it is still ours.
    if (SameFile(FFd, FPath))
        ::unlink(FPath.constData());
    ::close(FFd);
}

bool TFileLock::Held() const { return FFd >= 0; }

}  // namespace vbm
