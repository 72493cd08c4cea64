#include "platform/Files.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace vbm {

QString FullFileName(const QString& fileName)
{
    return QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
}

void SaveBytesToFile(const QString& fileName, const QByteArray& data)
{
    const QString path = FullFileName(fileName);
    auto fail = [&path](const QString& reason) {
        return EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw fail(file.errorString());
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw fail(reason);
    }
    if (!file.commit())
        throw fail(file.errorString());
}

}  // namespace vbm
