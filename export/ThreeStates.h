#pragma once
// The pictures the next "Save" would write, made from the snapshot of the
// source's preview without touching it: no preview, page or focus changes.

#include "export/CaptureSource.h"
#include "platform/Bitmap.h"

#include <optional>
#include <vector>

namespace vbm {

// Images 1 to 3 of the look StyleTag names, as the save dialog's "Save"
// would write them from source; only image 1 when the look's enable box is
// clear; none when no look is given, or for the office preview while the
// office look is not over it (its page is not shown). At scale 2 they are
// the pictures the "@2x" files hold.
std::vector<TBitmap> NextSavePictures(TCaptureSource& source, std::optional<TLook> styleTag, int scale = 1);

}  // namespace vbm
