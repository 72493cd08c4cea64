#include "platform/AudioVersion.h"

#include <QtGlobal>

#include <cstdint>

#include <libopenmpt/libopenmpt.hpp>

namespace vbm {

QString AudioLibrariesText()
{
    // The loaded decoder's release as major.minor.patch; its full version
    // string carries packaging suffixes too long for a credits line.
    const std::uint32_t v = openmpt::get_library_version();
    const QString decoder = QStringLiteral("%1.%2.%3").arg(v >> 24).arg((v >> 16) & 0xFF).arg(v & 0xFFFF);
    // Qt Multimedia reports no version of its own at run time; it ships with Qt.
    return QStringLiteral("libopenmpt %1, Qt Multimedia %2").arg(decoder, QStringLiteral(QT_VERSION_STR));
}

}  // namespace vbm
