#pragma once
// The three 16 x 16 menu pictures, drawn here.

#include <QIcon>

namespace vbm {

QIcon ExitPicture();
QIcon VisualResizingPicture();
QIcon AboutPicture();

}  // namespace vbm
