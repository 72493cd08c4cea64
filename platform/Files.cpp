#include "platform/Files.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vbm {

namespace {

// QSaveFile writes to "<name>.XXXXXX" beside the target before renaming it.
constexpr int kTemporarySuffixBytes = 7;

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Qt's message for a failed file call, or the system's own when Qt has none to give.
QString ReasonOf(const QFileDevice& file, int error)
{
    QString reason = file.errorString();
    if (error != 0 && (reason.isEmpty() || reason == QLatin1String("Unknown error")))
        return SystemReason(error);
    return reason;
}

}  // namespace

QString FullFileName(const QString& fileName)
{
    return QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
}

bool DecodeFileName(const char* localName, QString& name)
{
    name = QFile::decodeName(localName);
    return QFile::encodeName(name) == QByteArray(localName);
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
    if (bytes > longest)
        throw EFCreateError(CreateErrorMessage(
            path, QStringLiteral("The file name is %1 bytes long; names of at most %2 bytes can be written here.")
                      .arg(bytes)
                      .arg(longest)));
}

namespace {

TWriteGroup* gWriteGroup = nullptr;

// The permissions a new file gets here, or those of the file it replaces.
QFileDevice::Permissions TargetPermissions(const QString& path)
{
    const QFileInfo target(path);
    if (target.exists())
        return target.permissions();
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions p;
    const struct {
        mode_t Bit;
        QFileDevice::Permissions Permission;
    } bits[] = {{S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser},
                {S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser},
                {S_IRGRP, QFileDevice::ReadGroup},
                {S_IWGRP, QFileDevice::WriteGroup},
                {S_IROTH, QFileDevice::ReadOther},
                {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto& b : bits)
        if (mode & b.Bit)
            p |= b.Permission;
    return p;
}

}  // namespace

struct TWriteGroup::TPending {
    QString Target;
    QTemporaryFile File;
    explicit TPending(const QString& target) : Target(target), File(target + QStringLiteral(".XXXXXX")) {}
};

TWriteGroup::TWriteGroup() { gWriteGroup = this; }

TWriteGroup::~TWriteGroup()
{
    if (gWriteGroup == this)
        gWriteGroup = nullptr;
    // What was not put in place is removed with its QTemporaryFile.
}

void TWriteGroup::Commit()
{
    if (gWriteGroup == this)
        gWriteGroup = nullptr;
    // Every file on the disk first: the first flush carries the others with it.
    for (const auto& p : FPending) {
        const int fd = ::open(QFile::encodeName(p->File.fileName()).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fdatasync(fd) != 0) {
            const int error = errno;
            if (fd >= 0)
                ::close(fd);
            throw EFCreateError(CreateErrorMessage(p->Target, SystemReason(error)));
        }
        ::close(fd);
    }
    for (const auto& p : FPending) {
        if (::rename(QFile::encodeName(p->File.fileName()).constData(), QFile::encodeName(p->Target).constData()) != 0)
            throw EFCreateError(CreateErrorMessage(p->Target, SystemReason(errno)));
        p->File.setAutoRemove(false);
    }
    FPending.clear();
}

void SaveBytesToFile(const QString& fileName, const QByteArray& data)
{
    const QString path = FullFileName(fileName);
    CheckWritableName(path);
    if (TWriteGroup* group = gWriteGroup) {
        auto pending = std::make_unique<TWriteGroup::TPending>(path);
        QTemporaryFile& file = pending->File;
        const auto fail = [&](int error) { return EFCreateError(CreateErrorMessage(path, ReasonOf(file, error))); };
        errno = 0;
        if (!file.open())
            throw fail(errno);
        errno = 0;
        if (file.write(data) != data.size() || !file.flush())
            throw fail(errno);
        errno = 0;
        if (!file.setPermissions(TargetPermissions(path)))
            throw fail(errno);
        // The disk starts on it now, while the next picture is drawn: the
        // commit's flushes then mostly wait for one journal commit. Only a hint.
        ::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
        // Closed until the commit: a long list must not hold a descriptor per file.
        file.close();
        group->FPending.push_back(std::move(pending));
        return;
    }
    QSaveFile file(path);
    auto fail = [&](int error) {
        const QString reason = ReasonOf(file, error);
        file.cancelWriting();
        return EFCreateError(CreateErrorMessage(path, reason));
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw fail(errno);
    errno = 0;
    if (file.write(data) != data.size())
        throw fail(errno);
    // Qt's commit() can report success after a failed buffered write (a full
    // disk then leaves an empty file): the buffer goes to the disk first, here.
    errno = 0;
    if (!file.flush())
        throw fail(errno);
    errno = 0;
    if (!file.commit()) {
        const int error = errno;
        throw EFCreateError(CreateErrorMessage(path, ReasonOf(file, error)));
    }
}

void OpenFileForReading(QFile& file, const QString& fileName)
{
    const QString path = FullFileName(fileName);
    auto fail = [&path](const QString& reason) {
        return EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
    };
    // Non-blocking, so that a FIFO with no writer or a device cannot hold the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw fail(SystemReason(errno));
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
