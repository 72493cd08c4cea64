#include "platform/Files.h"

#include "platform/Errors.h"

#include "platform/FileLock.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vbm {

namespace {

// A file is written as "<name>.XXXXXX" beside its target before the rename.
constexpr int kTemporarySuffixBytes = 7;

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

QString FullFileName(const QString& fileName)
{
    return QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
}

int LongestWritableName(const QString& folder)
{
    const long max = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    // An unknown limit (no such folder yet, or none reported): the common one.
    const long limit = max > 0 ? max : 255;
    return int(limit) - kTemporarySuffixBytes;
}

QString CreateErrorMessage(const QString& fullPath, const QString& reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(fullPath, reason);
}

void CheckWritableName(const QString& fileName)
{
    const QString path = FullFileName(fileName);
    const QFileInfo info(path);
    const qsizetype bytes = QFile::encodeName(info.fileName()).size();
    const int longest = LongestWritableName(info.absolutePath());
    if (bytes > longest) {
        const QString reason =
            QStringLiteral("The file name is %1 bytes long; names of at most %2 bytes can be written here.")
                .arg(bytes)
                .arg(longest);
        throw EFCreateError(CreateErrorMessage(path, reason), reason);
    }
}

namespace {

volatile sig_atomic_t gSignal = 0;

extern "C" void RecordSignal(int signal)
{
    if (gSignal == 0)
        gSignal = signal;
}

// Unnamed files the groups hold open, and how many they may: a quarter of the
// descriptors the process may have. Beyond that a file gets its temporary
// name at once and is closed, so a long list never runs out of descriptors.
int gOpenUnnamed = 0;

int UnnamedBudget()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    const rlim_t soft = limit.rlim_cur == RLIM_INFINITY ? 4096 : limit.rlim_cur;
    return int(std::clamp<rlim_t>(soft / 4, 16, 4096)) - 16;
}

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

// "<target>.XXXXXX", six random letters and digits: the same length as the
// temporary names LongestWritableName leaves room for.
QByteArray TemporaryName(const QString& target)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = Encoded(target) + '.';
    for (int i = 0; i < kTemporarySuffixBytes - 1; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name;
}

// The file a name stands for once its symbolic links are followed; error is
// set when they lead nowhere (a loop, an unreadable link).
QString FollowLinks(const QString& path, int& error)
{
    QString at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(Encoded(at).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        QByteArray to(PATH_MAX, '\0');
        const ssize_t n = ::readlink(Encoded(at).constData(), to.data(), to.size());
        if (n < 0) {
            error = errno;
            return at;
        }
        to.truncate(n);
        const QString next = QFile::decodeName(to);
        at =
            QDir::cleanPath(QDir::isAbsolutePath(next) ? next : QFileInfo(at).absolutePath() + QLatin1Char('/') + next);
    }
    error = ELOOP;
    return at;
}

// Why a target cannot be replaced; empty when it is missing or a regular file.
QString RefusalOf(const QString& target)
{
    struct stat st {};
    if (::stat(Encoded(target).constData(), &st) != 0)
        return errno == ENOENT ? QString() : SystemReason(errno);
    if (S_ISDIR(st.st_mode))
        return SystemReason(EISDIR);
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("It is not a regular file.");
    return {};
}

// The permissions of the file a target replaces, or those a new file gets here.
mode_t TargetMode(const QString& target)
{
    struct stat st {};
    if (::stat(Encoded(target).constData(), &st) == 0)
        return st.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

}  // namespace

struct TWriteGroup::TPending {
    QString Shown;          // the name as the messages show it
    QString Target;         // the file replaced: links followed
    QString Set;            // the lock its commit holds; empty: none
    int Unnamed = -1;       // an unnamed file, given a name only when it is put in place
    QByteArray Named;       // the temporary name beside the target
    QByteArray Aside;       // the replaced file, kept until the whole set is in place
    int UnnamedAside = -1;  // or an unnamed copy of it, which a killed program leaves nowhere
    bool Created = false;

    ~TPending()
    {
        if (Unnamed >= 0) {
            ::close(Unnamed);
            --gOpenUnnamed;
        }
        if (!Named.isEmpty())
            ::unlink(Named.constData());
        DropUnnamedAside();
        // An Aside still here is the only copy of a file a failed rollback could
        // not put back: it stays.
    }

    EFCreateError Failure(const QString& reason) const
    {
        return EFCreateError(CreateErrorMessage(Shown, reason), reason);
    }

    void DropUnnamedAside()
    {
        if (UnnamedAside >= 0) {
            ::close(UnnamedAside);
            UnnamedAside = -1;
            --gOpenUnnamed;
        }
    }

    // A name beside the target for an unnamed file; raises the failure.
    QByteArray LinkUnnamed(int fd) const
    {
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
        for (int attempt = 0;; ++attempt) {
            const QByteArray name = TemporaryName(Target);
            int result = ::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW);
            if (result != 0 && errno == ENOENT)  // no /proc: the same through the descriptor
                result = ::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH);
            if (result == 0)
                return name;
            if (errno != EEXIST || attempt > 100)
                throw Failure(SystemReason(errno));
        }
    }

    // Gives an unnamed file its temporary name, just before its rename.
    void Name()
    {
        if (Unnamed < 0)
            return;
        Named = LinkUnnamed(Unnamed);
        ::close(Unnamed);
        Unnamed = -1;
        --gOpenUnnamed;
    }

    // An unnamed copy of the file about to be replaced; false where there are
    // no unnamed files or no descriptor to spare.
    bool CopyAsideUnnamed(const QByteArray& target)
    {
        if (gOpenUnnamed >= UnnamedBudget())
            return false;
        const int from = ::open(target.constData(), O_RDONLY | O_CLOEXEC);
        if (from < 0)
            return false;
        const int to =
            ::open(Encoded(QFileInfo(Target).absolutePath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        bool copied = to >= 0;
        struct stat st {};
        copied = copied && ::fstat(from, &st) == 0;
        for (off_t left = st.st_size; copied && left > 0;) {
            const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, size_t(left), 0);
            copied = n > 0;
            left -= n;
        }
        copied = copied && ::fchmod(to, st.st_mode & 07777) == 0;
        ::close(from);
        if (!copied) {
            if (to >= 0)
                ::close(to);
            return false;
        }
        UnnamedAside = to;
        ++gOpenUnnamed;
        return true;
    }

    void Place()
    {
        Name();
        const QByteArray target = Encoded(Target);
        struct stat st {};
        const bool exists = ::lstat(target.constData(), &st) == 0;
        if (exists && CopyAsideUnnamed(target)) {
            // The old file is kept as an unnamed copy: one plain rename.
            if (::rename(Named.constData(), target.constData()) != 0) {
                const int error = errno;
                DropUnnamedAside();
                throw Failure(SystemReason(error));
            }
            Named.clear();
            return;
        }
        if (exists) {
            // One step: the new file in place, the old one under the temporary name.
            if (::renameat2(AT_FDCWD, Named.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) {
                Aside = Named;
                Named.clear();
                return;
            }
            if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                throw Failure(SystemReason(errno));
            // No exchange on this file system: a second link keeps the old file.
            for (int attempt = 0; attempt < 100 && Aside.isEmpty(); ++attempt) {
                const QByteArray aside = TemporaryName(Target);
                if (::link(target.constData(), aside.constData()) == 0)
                    Aside = aside;
                else if (errno != EEXIST)
                    break;
            }
        }
        if (::rename(Named.constData(), target.constData()) != 0) {
            const int error = errno;
            if (!Aside.isEmpty())
                ::unlink(Aside.constData());
            Aside.clear();
            throw Failure(SystemReason(error));
        }
        Named.clear();
        Created = !exists;
    }

    void PutBack()
    {
        if (UnnamedAside >= 0) {
            try {
                Aside = LinkUnnamed(UnnamedAside);
                DropUnnamedAside();
            } catch (const EFCreateError&) {
                return;
            }
        }
        if (!Aside.isEmpty()) {
            if (::rename(Aside.constData(), Encoded(Target).constData()) == 0)
                Aside.clear();
        } else if (Created) {
            ::unlink(Encoded(Target).constData());
        }
        Created = false;
    }
};

TWriteGroup::TWriteGroup() = default;

TWriteGroup::~TWriteGroup() = default;

bool TWriteGroup::Empty() const { return FPending.empty(); }

void TWriteGroup::Write(const QString& fileName, const QByteArray& data, const QString& set)
{
    ThrowIfInterrupted();
    auto pending = std::make_unique<TPending>();
    TPending& p = *pending;
    p.Shown = FullFileName(fileName);
    p.Set = set;
    CheckWritableName(p.Shown);
    int error = 0;
    p.Target = FollowLinks(p.Shown, error);
    if (error != 0)
        throw p.Failure(SystemReason(error));
    if (p.Target != p.Shown)
        CheckWritableName(p.Target);
    const QString refusal = RefusalOf(p.Target);
    if (!refusal.isEmpty())
        throw p.Failure(refusal);
    const mode_t mode = TargetMode(p.Target);
    int fd = -1;
    if (gOpenUnnamed < UnnamedBudget()) {
        fd = ::open(Encoded(QFileInfo(p.Target).absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0) {
            p.Unnamed = fd;
            ++gOpenUnnamed;
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            throw p.Failure(SystemReason(errno));
        }
    }
    if (fd < 0) {
        // No unnamed files here (or no descriptor to spare): a named one beside the target.
        for (int attempt = 0; fd < 0; ++attempt) {
            const QByteArray name = TemporaryName(p.Target);
            fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0)
                p.Named = name;
            else if (errno != EEXIST || attempt > 100)
                throw p.Failure(SystemReason(errno));
        }
    }
    const bool written = WriteAll(fd, data) && ::fchmod(fd, mode) == 0;
    const int writeError = errno;
    if (written)  // the disk starts on it now, while the next picture is drawn; only a hint
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (p.Unnamed < 0)
        ::close(fd);
    if (!written)
        throw p.Failure(SystemReason(writeError));
    FPending.push_back(std::move(pending));
}

void TWriteGroup::Commit()
{
    // Every target is checked again before the first rename: anything that
    // turned into a folder or a device meanwhile stops the set whole.
    for (const auto& p : FPending) {
        const QString refusal = RefusalOf(p->Target);
        if (!refusal.isEmpty())
            throw p->Failure(refusal);
        if (::access(Encoded(QFileInfo(p->Target).absolutePath()).constData(), W_OK) != 0)
            throw p->Failure(SystemReason(errno));
    }
    // Every file on the disk first: the first flush carries the others with it.
    for (const auto& p : FPending) {
        const int fd = p->Unnamed >= 0 ? p->Unnamed : ::open(p->Named.constData(), O_RDONLY | O_CLOEXEC);
        const bool flushed = fd >= 0 && ::fdatasync(fd) == 0;
        const int error = errno;
        if (fd >= 0 && fd != p->Unnamed)
            ::close(fd);
        if (!flushed)
            throw p->Failure(SystemReason(error));
    }
    std::size_t placed = 0;
    try {
        std::unique_ptr<TFileLock> lock;
        QString locked;
        for (; placed < FPending.size(); ++placed) {
            TPending& p = *FPending[placed];
            if (p.Set != locked || (!lock && !p.Set.isEmpty())) {
                lock.reset();
                locked = p.Set;
                if (!locked.isEmpty())
                    lock = std::make_unique<TFileLock>(locked);
            }
            p.Place();
        }
    } catch (...) {
        // Back to the files there were, set by set under each set's lock.
        std::unique_ptr<TFileLock> lock;
        QString locked;
        for (std::size_t i = placed; i-- > 0;) {
            TPending& p = *FPending[i];
            if (p.Set != locked) {
                lock.reset();
                locked = p.Set;
                try {
                    if (!locked.isEmpty())
                        lock = std::make_unique<TFileLock>(locked);
                } catch (const EPlatformError&) {
                    // Put back all the same: the old set is whole either way.
                }
            }
            p.PutBack();
        }
        throw;
    }
    for (const auto& p : FPending) {
        p->DropUnnamedAside();
        if (!p->Aside.isEmpty()) {
            ::unlink(p->Aside.constData());
            p->Aside.clear();
        }
    }
    FPending.clear();
}

void SaveBytesToFile(const QString& fileName, const QByteArray& data)
{
    TWriteGroup group;
    group.Write(fileName, data);
    group.Commit();
}

void InterruptWritesOnSignals()
{
    struct sigaction action {};
    action.sa_handler = RecordSignal;
    sigemptyset(&action.sa_mask);
    // A second signal of the same kind ends the program at once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

int InterruptingSignal() { return gSignal; }

void ThrowIfInterrupted()
{
    if (const int signal = gSignal)
        throw EInterrupted(QStringLiteral("Stopped by %1; the files not yet in place were removed.")
                               .arg(QLatin1String(signal == SIGINT ? "SIGINT" : "SIGTERM")));
}

void OpenFileForReading(QFile& file, const QString& fileName)
{
    const QString path = FullFileName(fileName);
    auto fail = [&path](const QString& reason) {
        return EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
    };
    // Non-blocking, so that a FIFO with no writer or a device cannot hold the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all ("No such device or address"):
        // say what it is instead.
        struct stat node {};
        if (::stat(QFile::encodeName(path).constData(), &node) == 0 && !S_ISREG(node.st_mode) && !S_ISDIR(node.st_mode))
            throw fail(QStringLiteral("It is not a regular file."));
        throw fail(SystemReason(error));
    }
    struct stat st {};
    QString refusal;
    if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0))
        refusal = SystemReason(errno);
    else if (S_ISDIR(st.st_mode))
        refusal = SystemReason(EISDIR);
    else if (!S_ISREG(st.st_mode))
        refusal = QStringLiteral("It is not a regular file.");
    if (!refusal.isEmpty()) {
        ::close(fd);
        throw fail(refusal);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        ::close(fd);
        throw fail(reason);
    }
}

QByteArray ReadWholeFile(const QString& fileName, qint64 maxBytes)
{
    QFile file;
    OpenFileForReading(file, fileName);
    QByteArray data = file.read(maxBytes + 1);
    const auto fail = [&](const QString& reason) {
        return EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FullFileName(fileName), reason));
    };
    if (data.size() > maxBytes) {
        const QString limit = maxBytes % (1024 * 1024) == 0 ? QStringLiteral("%1 MiB").arg(maxBytes / (1024 * 1024))
                                                            : QStringLiteral("%1 bytes").arg(maxBytes);
        throw fail(QStringLiteral("It is larger than %1.").arg(limit));
    }
    if (file.error() != QFileDevice::NoError)
        throw fail(file.errorString());
    return data;
}

}  // namespace vbm
