#include "platform/AudioVersion.h"

#include <QtGlobal>

#include <libopenmpt/libopenmpt.hpp>

namespace vbm {

QString AudioLibrariesText()
{
    const QString decoder = QString::fromStdString(openmpt::string::get("library_version"));
    // Qt Multimedia reports no version of its own at run time; it ships with Qt.
    return QStringLiteral("libopenmpt %1, Qt Multimedia %2").arg(decoder, QStringLiteral(QT_VERSION_STR));
}

}  // namespace vbm
