#pragma once
// The pictures a save writes, as functions of a look's snapshot: image 1
// (normal), image 2 (over) and image 3 (down), or image 1 alone, in the look's
// disabled state, when the page's "Button Enabled" box is clear. Nothing here
// touches a widget once the snapshot is taken: "Save", the exporter and
// Three States all make their pictures with these functions, at scale 1 or,
// for high-density screens, at a larger whole scale.

#include "export/CaptureSource.h"
#include "look/OfficeLook.h"
#include "platform/Bitmap.h"
#include "platform/PreviewStyle.h"
#include "widgets/GradBtn.h"
#include "widgets/JvXPButton.h"
#include "widgets/XiButton.h"

#include <optional>
#include <vector>

namespace vbm {

// Gradient look. Image 2 is image 1 with a focus rectangle FrameSize + 1
// inside each edge; image 3 the pressed look with the same rectangle. A
// press on a released button exchanges its colours (when it swaps them) and
// gives it the keyboard focus when its window is the active one.
struct TGradientShot {
    TGradBtnLook Look;
    bool SwapColors = true;
    bool PressTakesFocus = false;
    int FrameSize = 0;
};
TGradientShot GradientShot(const TGradBtn& button, int frameSize);
std::vector<TBitmap> GradientPictures(const TGradientShot& shot, bool enabledBoxChecked, int scale = 1);

// XP look, as a space press and release leave it. Image 1 is the button at
// rest: a button holding its window's focus is drawn without it (an earlier
// save leaves it so, and a second save must equal the first). Image 2 is the
// button after a press and release: it takes the window's focus if it can,
// and stays hot only under the pointer; image 3 is the second press held.
struct TXPShot {
    // The look's gradients point nowhere: the pictures draw with Gradients.
    TJvXPButtonLook Look;
    // All four, built at the button's size: the pressed face and both rings are drawn too.
    TJvXPGradients Gradients;
    bool Default = false;
    bool Focused = false;
    bool CanFocus = true;
    bool PointerInside = false;
};
// Builds the button's gradients of its size that were not built yet (a cache the paint fills anyway).
TXPShot XPShot(const TJvXPButton& button);
std::vector<TBitmap> XPPictures(const TXPShot& shot, bool enabledBoxChecked, int scale = 1);

// Glass look. Image 2 is the normal state painted with the over colours of
// the page's labels and the over text colour; image 3 the down state with the
// up labels' colours and the normal text colour.
struct TGlassShot {
    TXiButtonLook Look;
    TGlassEdgeColors Up;
    TGlassEdgeColors Over;
};
std::vector<TBitmap> GlassPictures(const TGlassShot& shot, bool enabledBoxChecked, int scale = 1);

// Office look at one pixel per pixel: image 1 as shown, image 2 after a space
// press and release (the space no longer held), image 3 with the space held.
struct TOfficeShot {
    TOfficeButtonLook Look;
    TOfficeColors Colors;
    bool BitButton = false;
};
// None while the office look is not over the button.
std::optional<TOfficeShot> OfficeShotOf(const TButton& shown);
std::vector<TBitmap> OfficePictures(const TOfficeShot& shot, bool enabledBoxChecked, int scale = 1);

// Check box and radio button, drawn by the preview style: image 1 unchecked,
// image 2 unchecked under the mouse, image 3 checked and no longer hot.
std::vector<TBitmap> MarkPictures(const TMarkControlLook& look, bool enabledBoxChecked, int scale = 1);

// The snapshot of one look's preview and page settings, as a save reads them.
struct TLookShot {
    TLook Look = TLook::Windows;
    bool EnabledBoxChecked = true;
    std::optional<TGradientShot> Gradient;
    std::optional<TXPShot> XP;
    std::optional<TGlassShot> Glass;
    std::optional<TOfficeShot> Office;
    std::optional<TMarkControlLook> Mark;
};
// The snapshot of the source's preview of the look as it is now. The office
// preview has a snapshot only while the office look is over it.
TLookShot TakeShot(TCaptureSource& source, TLook look);
// The snapshot as the next "Save" would take it: "Save as BMP" takes the
// keyboard focus and the save dialog becomes the active window before the
// save begins, so no preview shows the keyboard focus, the office preview's
// hot look that came with the focus goes, and a press takes no focus. The
// window's focus an XP-look button holds is not keyboard focus and stays.
TLookShot AsNextSaveSees(TLookShot shot);
// Images 1 to 3 (or 1 alone) of the snapshot; none for an office preview
// without the office look. At scale 2 each is twice the size: the picture at
// scale 1 with every pixel a 2 by 2 square (frames, gradients, corners,
// focus rectangles, glyphs and marks), its text drawn from the font at twice
// its pixel size.
std::vector<TBitmap> ShotPictures(const TLookShot& shot, int scale = 1);

}  // namespace vbm
