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

bool WriteWhole(int fd, const QByteArray& data)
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

void (*gPlacedHook)(std::size_t) = nullptr;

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

// The file a name stands for once its symbolic links are followed, or why it
// must not be written through them. The program follows them itself, so the
// kernel's protected_symlinks rule never applies: the same rule is kept here.
// A link that leads nowhere is refused too, or the write would make a file
// wherever it points.
struct TResolved {
    QString Target;
    QString Refusal;
};

TResolved ResolveLinks(const QString& path)
{
    const auto shown = [](const QString& at) { return QDir::toNativeSeparators(at); };
    QString at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(Encoded(at).constData(), &st) != 0) {
            if (errno == ENOENT && hops > 0)
                return {at, QStringLiteral("It is a symbolic link to \"%1\", which does not exist.").arg(shown(at))};
            return {at, {}};  // a new file, or a reason the checks that follow give
        }
        if (!S_ISLNK(st.st_mode))
            return {at, {}};
        const QString folder = QFileInfo(at).absolutePath();
        struct stat in {};
        const bool anyoneMayPlant =
            ::stat(Encoded(folder).constData(), &in) == 0 && (in.st_mode & S_ISVTX) != 0 && (in.st_mode & S_IWOTH) != 0;
        if (anyoneMayPlant && st.st_uid != ::geteuid() && st.st_uid != in.st_uid) {
            const QString planted =
                QStringLiteral("a symbolic link owned by another user in a folder anyone may write to.");
            return {at, hops == 0 ? QStringLiteral("It is ") + planted
                                  : QStringLiteral("It leads to \"%1\", ").arg(shown(at)) + planted};
        }
        QByteArray to(PATH_MAX, '\0');
        const ssize_t n = ::readlink(Encoded(at).constData(), to.data(), to.size());
        if (n < 0)
            return {at, SystemReason(errno)};
        to.truncate(n);
        const QString next = QFile::decodeName(to);
        at = QDir::cleanPath(QDir::isAbsolutePath(next) ? next : folder + QLatin1Char('/') + next);
    }
    return {at, SystemReason(ELOOP)};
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

// Copies length bytes from offset of one file to the end of another.
bool CopyRange(int from, off_t offset, int to, off_t length)
{
    off_t at = offset;
    while (length > 0) {
        const ssize_t n = ::copy_file_range(from, &at, to, nullptr, size_t(length), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
            // No copy in the kernel between these two: through a buffer.
            QByteArray buffer(qsizetype(std::min<off_t>(length, 1 << 20)), '\0');
            while (length > 0) {
                const ssize_t got = ::pread(from, buffer.data(), size_t(std::min<off_t>(length, buffer.size())), at);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0) {
                    if (got == 0)
                        errno = EIO;
                    return false;
                }
                if (!WriteWhole(to, QByteArray::fromRawData(buffer.constData(), got)))
                    return false;
                at += got;
                length -= got;
            }
            return true;
        }
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        length -= n;
    }
    return true;
}

// What a group keeps in memory, at most, where a folder has no unnamed files.
constexpr qint64 kMaxHeldBytes = 64 * 1024 * 1024;

}  // namespace

// One unnamed file per folder that holds, one after the other, the bytes of
// the files past the descriptor budget and copies of the files they replace:
// a killed program leaves it nowhere. Opened when first needed.
struct TWriteGroup::TPack {
    QString Folder;
    int Fd = -1;
    off_t End = 0;
    bool Unsupported = false;  // the folder has no unnamed files

    ~TPack()
    {
        if (Fd >= 0) {
            ::close(Fd);
            --gOpenUnnamed;
        }
    }

    // False, with errno set, where there is no pack to be had.
    bool Open()
    {
        if (Fd >= 0)
            return true;
        if (Unsupported) {
            errno = EOPNOTSUPP;
            return false;
        }
        Fd = ::open(Encoded(Folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (Fd < 0) {
            Unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
            return false;
        }
        ++gOpenUnnamed;
        return true;
    }

    // Appends data; where it starts, or -1 with errno set.
    off_t Append(const QByteArray& data)
    {
        if (!Open())
            return -1;
        const off_t at = End;
        if (!WriteWhole(Fd, data)) {
            const int error = errno;
            (void)!::ftruncate(Fd, at);
            ::lseek(Fd, at, SEEK_SET);
            errno = error;
            return -1;
        }
        End += data.size();
        return at;
    }

    // Appends the rest of an open file; false with errno set.
    bool AppendFile(int from, off_t& at, off_t& length)
    {
        struct stat st {};
        if (!Open() || ::fstat(from, &st) != 0)
            return false;
        at = End;
        if (!CopyRange(from, 0, Fd, st.st_size)) {
            const int error = errno;
            (void)!::ftruncate(Fd, at);
            ::lseek(Fd, at, SEEK_SET);
            errno = error;
            return false;
        }
        length = st.st_size;
        End += length;
        return true;
    }
};

struct TWriteGroup::TPending {
    QString Shown;    // the name as the messages show it
    QString Target;   // the file replaced: links followed
    QString Set;      // the lock its commit holds; empty: none
    mode_t Mode = 0;  // the permissions the file gets
    int Folder = -1;  // the target's folder during the commit (the group's)
    // Where the bytes wait for the commit: one of
    int Unnamed = -1;             // an unnamed file, given a name only when it is put in place
    std::shared_ptr<TPack> Pack;  // the folder's pack (also for the copy of the replaced file)
    off_t Offset = -1;            // the bytes in the pack, when there
    off_t Length = 0;
    QByteArray Held;   // the bytes themselves, where the folder has no unnamed files
    QByteArray Named;  // a temporary file beside the target
    // The replaced file, kept until the whole set is in place, as
    QByteArray Aside;        // a temporary name, or
    int UnnamedAside = -1;   // an unnamed copy, or
    off_t AsideOffset = -1;  // a copy in the pack (with its permissions)
    off_t AsideLength = 0;
    mode_t AsideMode = 0;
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
        AsideOffset = -1;
    }

    QByteArray Base() const { return Encoded(QFileInfo(Target).fileName()); }
    static QByteArray BaseOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

    // A temporary name in the target's folder for an unnamed file; raises the failure.
    QByteArray LinkUnnamed(int fd) const
    {
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
        for (int attempt = 0;; ++attempt) {
            const QByteArray name = TemporaryName(Target);
            const QByteArray base = BaseOf(name);
            int result = ::linkat(AT_FDCWD, proc.constData(), Folder, base.constData(), AT_SYMLINK_FOLLOW);
            if (result != 0 && errno == ENOENT)  // no /proc: the same through the descriptor
                result = ::linkat(fd, "", Folder, base.constData(), AT_EMPTY_PATH);
            if (result == 0)
                return name;
            if (errno != EEXIST || attempt > 100)
                throw Failure(SystemReason(errno));
        }
    }

    // Bytes held in the pack or in memory become a file of their own, on the
    // disk before it gets a name: one at a time, so that a kill leaves at most
    // that one behind.
    void Materialize()
    {
        if (Offset >= 0) {
            const int fd = ::openat(Folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, Mode);
            const bool copied =
                fd >= 0 && CopyRange(Pack->Fd, Offset, fd, Length) && ::fchmod(fd, Mode) == 0 && ::fdatasync(fd) == 0;
            const int error = errno;
            if (!copied) {
                if (fd >= 0)
                    ::close(fd);
                throw Failure(SystemReason(error));
            }
            Unnamed = fd;
            ++gOpenUnnamed;
            Offset = -1;
        } else if (!Held.isEmpty() || (Unnamed < 0 && Named.isEmpty())) {
            int fd = -1;
            for (int attempt = 0; fd < 0; ++attempt) {
                const QByteArray name = TemporaryName(Target);
                fd = ::openat(Folder, BaseOf(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                if (fd >= 0)
                    Named = name;
                else if (errno != EEXIST || attempt > 100)
                    throw Failure(SystemReason(errno));
            }
            const bool written = WriteWhole(fd, Held) && ::fchmod(fd, Mode) == 0 && ::fdatasync(fd) == 0;
            const int error = errno;
            ::close(fd);
            if (!written)
                throw Failure(SystemReason(error));
            Held.clear();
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

    // A copy of the file about to be replaced under no name: its own unnamed
    // file while descriptors last, then in the pack. False where there are no
    // unnamed files.
    bool CopyAside()
    {
        const int from = ::openat(Folder, Base().constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (from < 0)
            return false;
        struct stat st {};
        bool copied = ::fstat(from, &st) == 0 && S_ISREG(st.st_mode);
        if (copied && gOpenUnnamed < UnnamedBudget()) {
            const int to = ::openat(Folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
            if (to >= 0 && CopyRange(from, 0, to, st.st_size) && ::fchmod(to, st.st_mode & 07777) == 0) {
                ::close(from);
                UnnamedAside = to;
                ++gOpenUnnamed;
                return true;
            }
            if (to >= 0)
                ::close(to);
        }
        copied = copied && Pack && Pack->AppendFile(from, AsideOffset, AsideLength);
        ::close(from);
        if (!copied) {
            AsideOffset = -1;
            return false;
        }
        AsideMode = st.st_mode & 07777;
        return true;
    }

    void Place()
    {
        Materialize();
        Name();
        const QByteArray base = Base();
        const QByteArray named = BaseOf(Named);
        struct stat st {};
        const bool exists = ::fstatat(Folder, base.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (exists && CopyAside()) {
            // The old file is kept as an unnamed copy: one plain rename.
            if (::renameat(Folder, named.constData(), Folder, base.constData()) != 0) {
                const int error = errno;
                DropUnnamedAside();
                throw Failure(SystemReason(error));
            }
            Named.clear();
            return;
        }
        if (exists) {
            // One step: the new file in place, the old one under the temporary name.
            if (::renameat2(Folder, named.constData(), Folder, base.constData(), RENAME_EXCHANGE) == 0) {
                Aside = Named;
                Named.clear();
                return;
            }
            if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                throw Failure(SystemReason(errno));
            // No exchange on this file system: a second link keeps the old file.
            for (int attempt = 0; attempt < 100 && Aside.isEmpty(); ++attempt) {
                const QByteArray aside = TemporaryName(Target);
                if (::linkat(Folder, base.constData(), Folder, BaseOf(aside).constData(), 0) == 0)
                    Aside = aside;
                else if (errno != EEXIST)
                    break;
            }
        }
        if (::renameat(Folder, named.constData(), Folder, base.constData()) != 0) {
            const int error = errno;
            if (!Aside.isEmpty())
                ::unlinkat(Folder, BaseOf(Aside).constData(), 0);
            Aside.clear();
            throw Failure(SystemReason(error));
        }
        Named.clear();
        Created = !exists;
    }

    void PutBack()
    {
        try {
            if (UnnamedAside >= 0) {
                Aside = LinkUnnamed(UnnamedAside);
                DropUnnamedAside();
            } else if (AsideOffset >= 0) {
                const int fd = ::openat(Folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
                const bool copied =
                    fd >= 0 && CopyRange(Pack->Fd, AsideOffset, fd, AsideLength) && ::fchmod(fd, AsideMode) == 0;
                if (copied)
                    Aside = LinkUnnamed(fd);
                if (fd >= 0)
                    ::close(fd);
                if (!copied)
                    return;
                AsideOffset = -1;
            }
        } catch (const EFCreateError&) {
            return;
        }
        if (!Aside.isEmpty()) {
            if (::renameat(Folder, BaseOf(Aside).constData(), Folder, Base().constData()) == 0)
                Aside.clear();
        } else if (Created) {
            ::unlinkat(Folder, Base().constData(), 0);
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
    const TResolved resolved = ResolveLinks(p.Shown);
    if (!resolved.Refusal.isEmpty())
        throw p.Failure(resolved.Refusal);
    p.Target = resolved.Target;
    if (p.Target != p.Shown)
        CheckWritableName(p.Target);
    const QString refusal = RefusalOf(p.Target);
    if (!refusal.isEmpty())
        throw p.Failure(refusal);
    p.Mode = TargetMode(p.Target);
    const QString folder = QFileInfo(p.Target).absolutePath();
    auto pack = std::find_if(FPacks.begin(), FPacks.end(), [&](const auto& k) { return k->Folder == folder; });
    if (pack == FPacks.end()) {
        FPacks.push_back(std::make_shared<TPack>());
        FPacks.back()->Folder = folder;
        pack = FPacks.end() - 1;
    }
    p.Pack = *pack;
    int fd = -1;
    if (gOpenUnnamed < UnnamedBudget() && !p.Pack->Unsupported) {
        fd = ::open(Encoded(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, p.Mode);
        if (fd >= 0) {
            p.Unnamed = fd;
            ++gOpenUnnamed;
        } else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
            p.Pack->Unsupported = true;
        } else {
            throw p.Failure(SystemReason(errno));
        }
    }
    if (fd < 0 && !p.Pack->Unsupported) {
        // No descriptor to spare: the bytes go to the folder's pack, given a
        // file of their own at the commit.
        p.Offset = p.Pack->Append(data);
        if (p.Offset < 0 && !p.Pack->Unsupported)
            throw p.Failure(SystemReason(errno));
        p.Length = data.size();
        if (p.Offset >= 0) {
            FPending.push_back(std::move(pending));
            return;
        }
    }
    if (fd < 0 && FHeldBytes + data.size() <= kMaxHeldBytes) {
        // No unnamed files here: the bytes wait in memory, up to a bound.
        p.Held = data;
        FHeldBytes += data.size();
        FPending.push_back(std::move(pending));
        return;
    }
    if (fd < 0) {
        // Past that bound: a named file beside the target, which a kill leaves.
        for (int attempt = 0; fd < 0; ++attempt) {
            const QByteArray name = TemporaryName(p.Target);
            fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0)
                p.Named = name;
            else if (errno != EEXIST || attempt > 100)
                throw p.Failure(SystemReason(errno));
        }
    }
    const bool written = WriteWhole(fd, data) && ::fchmod(fd, p.Mode) == 0;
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
    // The folders the files go to, held open from the checks to the last
    // rename: a link swapped into a folder's path meanwhile cannot redirect them.
    struct TFolders {
        std::vector<std::pair<QString, int>> Open;
        ~TFolders()
        {
            for (const auto& f : Open)
                ::close(f.second);
        }
    } folders;
    // Every target is checked again before the first rename: a link planted
    // meanwhile, or anything that turned into a folder or a device, stops the set whole.
    for (const auto& p : FPending) {
        const TResolved resolved = ResolveLinks(p->Shown);
        if (!resolved.Refusal.isEmpty())
            throw p->Failure(resolved.Refusal);
        if (resolved.Target != p->Target)
            throw p->Failure(QStringLiteral("It was replaced while it was being written."));
        const QString refusal = RefusalOf(p->Target);
        if (!refusal.isEmpty())
            throw p->Failure(refusal);
        const QString folder = QFileInfo(p->Target).absolutePath();
        if (::access(Encoded(folder).constData(), W_OK) != 0)
            throw p->Failure(SystemReason(errno));
        auto open =
            std::find_if(folders.Open.begin(), folders.Open.end(), [&](const auto& f) { return f.first == folder; });
        if (open == folders.Open.end()) {
            const int fd = ::open(Encoded(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0)
                throw p->Failure(SystemReason(errno));
            folders.Open.emplace_back(folder, fd);
            open = folders.Open.end() - 1;
        }
        p->Folder = open->second;
    }
    // Every file written on its own on the disk first: the first flush carries
    // the others with it. Those in a pack or in memory are flushed one by one
    // as they get their own file.
    for (const auto& p : FPending) {
        if (p->Unnamed < 0 && p->Named.isEmpty())
            continue;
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
            // A signal stops a long commit too: what it replaced goes back.
            ThrowIfInterrupted();
            TPending& p = *FPending[placed];
            if (p.Set != locked || (!lock && !p.Set.isEmpty())) {
                lock.reset();
                locked = p.Set;
                if (!locked.isEmpty())
                    lock = std::make_unique<TFileLock>(locked);
            }
            p.Place();
            if (gPlacedHook)
                gPlacedHook(placed + 1);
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
            ::unlinkat(p->Folder, TPending::BaseOf(p->Aside).constData(), 0);
            p->Aside.clear();
        }
    }
    FPending.clear();
    FPacks.clear();
    FHeldBytes = 0;
}

void SetCommitPlacedHook(void (*hook)(std::size_t placed)) { gPlacedHook = hook; }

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
