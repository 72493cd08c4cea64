#pragma once
// The about window's 70 x 100 picture: a button in its three exported
// states, drawn here.

#include "platform/Bitmap.h"

namespace vbm {

TBitmap AboutImage();

}  // namespace vbm
