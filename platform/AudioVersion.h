#pragma once
// Which libraries the audio layer plays through, with their versions, for
// the credits.

#include <QString>

namespace vbm {

// The decoder's version as the loaded library reports it; the output's as
// the program was built against.
QString AudioLibrariesText();

}  // namespace vbm
