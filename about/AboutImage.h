#pragma once
// The about window's 70 x 100 picture: a button in its three exported
// states, drawn here.

#include "platform/Bitmap.h"

namespace vbm {

inline constexpr int AboutImageWidth = 70;
inline constexpr int AboutImageHeight = 100;

TBitmap AboutImage();

}  // namespace vbm
