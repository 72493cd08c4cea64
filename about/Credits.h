#pragma once
// The about window's credit lines, with the credits control's line codes.

#include <QStringList>

namespace vbm {

// The 45 lines, in order; audioLibraries names what the music plays through.
QStringList CreditLines(const QString& audioLibraries);

}  // namespace vbm
