/*
 * Makes the pictures from a single, adjusted shot of the source.
 */
#include "export/ThreeStates.h"

#include "export/CapturePictures.h"

namespace vbm {

std::vector<TBitmap> NextSavePictures(TCaptureSource& source, std::optional<TLook> styleTag, int scale)
{
    // Dereferencing an empty styleTag below would be undefined.
    if (!styleTag)
        return {};
    return ShotPictures(AsNextSaveSees(TakeShot(source, *styleTag)), scale);
}

}  // namespace vbm
