#include "app/MusicFile.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace vbm {

namespace {

// Makes a folder and the missing ones above it; 0, or why one cannot be made.
int MakeFolders(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return 0;
    if (info.exists())
        return ENOTDIR;
    const QString parent = info.absolutePath();
    if (parent != folder)
        if (const int error = MakeFolders(parent))
            return error;
    // Private to the user, as the program's own user folders are.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

}  // namespace

void WriteMusicFile(const QString& path, const QByteArray& module)
{
    if (QFile::exists(path))
        return;
    // A folder that could not be made would only show as "No such file or
    // directory" when the file is written: its own reason is given instead.
    const QString folder = QFileInfo(path).absolutePath();
    if (const int error = MakeFolders(folder)) {
        const QString reason = QStringLiteral("The folder \"%1\" cannot be made: %2")
                                   .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(error)));
        throw EFCreateError(CreateErrorMessage(FullFileName(path), reason), reason);
    }
    SaveBytesToFile(path, module);
}

}  // namespace vbm
