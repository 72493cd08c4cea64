/*
 * Picks folders by probing: the program's own folder wins when a temporary file can be created
 * there, otherwise music and database paths fall back to a per-user folder. UserFolder creates
 * that folder and limits it to its owner on each call. The returned paths end in a separator, so a
 * file name can be appended directly.
 */
#include "platform/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace vbm {

namespace {

const char kFolderName[] = "vantro-button-maker";

QString WithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// A folder of the user's, private to them, with this program's own name.
QString UserFolder(const QString& base)
{
    const QString folder = WithSeparator(base) + QLatin1String(kFolderName);
    QDir().mkpath(folder);
    // Owner execute is needed as well, since a folder cannot be entered without it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return WithSeparator(folder);
}

QString EnvironmentFolder(const char* name)
{
    // An unset variable reads as empty, which is not absolute, so MusicFolder moves on to the
    // cache folder.
    const QString value = qEnvironmentVariable(name);
    // A relative folder in these variables is not meant to be used.
    return QDir::isAbsolutePath(value) ? value : QString();
}

}  // namespace

QString ProgramFolder() { return WithSeparator(QCoreApplication::applicationDirPath()); }

bool CanWriteIn(const QString& folder)
{
    QTemporaryFile probe(WithSeparator(folder) + QStringLiteral(".write-probe-XXXXXX"));
    // The probe file is deleted when the object goes out of scope.
    return probe.open();
}

QString MusicFolder(const QString& programFolder)
{
    if (CanWriteIn(programFolder))
        return WithSeparator(programFolder);
    QString base = EnvironmentFolder("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !CanWriteIn(base))
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return UserFolder(base);
}

QString ConfigFolder() { return UserFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)); }

QString DatabaseFolder(const QString& programFolder)
{
    if (CanWriteIn(programFolder))
        return WithSeparator(programFolder);
    return ConfigFolder();
}

}  // namespace vbm
