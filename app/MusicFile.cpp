#include "app/MusicFile.h"

#include "platform/Files.h"

#include <QFile>

namespace vbm {

void WriteMusicFile(const QString& path, const QByteArray& module)
{
    if (QFile::exists(path))
        return;
    SaveBytesToFile(path, module);
}

}  // namespace vbm
