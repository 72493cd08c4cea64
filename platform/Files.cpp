#include "platform/Files.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

void SaveBytesToFile(const QString& fileName, const QByteArray& data)
{
    const QString path = FullFileName(fileName);
    CheckWritableName(path);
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

}  // namespace vbm
