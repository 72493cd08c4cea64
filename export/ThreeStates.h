#pragma once
// The pictures an export would write, made without touching the previews:
// the capture sequence runs on copies of them. The sequences drive their
// preview through its states (and some change its settings on purpose); the
// copies take all of that, so the pages and previews stay exactly as they are.

#include "export/CaptureSource.h"
#include "platform/Bitmap.h"

#include <QString>
#include <vector>

namespace vbm {

// Images 1 to 3 of the look StyleTag names, as the save dialog's "Save"
// takes them from source; only image 1 when the look's enable box is clear;
// none when no look is given.
std::vector<TBitmap> CaptureStatesOfCopies(TCaptureSource& source, std::optional<TLook> styleTag);

}  // namespace vbm
