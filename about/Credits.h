#pragma once
// The about window's credit lines, with the credits control's line codes.

#include <QStringList>

namespace vbm {

// The 45 lines, in order.
QStringList CreditLines();

}  // namespace vbm
