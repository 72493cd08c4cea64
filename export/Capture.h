#pragma once
// The capture sequences: each drives a preview through its normal, over and
// down states and writes image n as soon as its picture is taken, to
// fileBase + n + ".bmp". A write that fails raises EFCreateError and ends the
// sequence there; the pictures already written stay.

#include "export/CaptureOutput.h"
#include "export/CaptureSource.h"
#include "platform/Bitmap.h"

#include <QString>

class QWidget;

namespace vbm {

class TBitBtn;
class TButton;
class TGradBtn;
class TJvCheckBox;
class TJvRadioButton;
class TJvXPButton;

// The name of image n: folder + "/" + name + n + ".bmp", under the rule of
// CaptureFileName(folder, name, tail).
QString CaptureFileName(const QString& folder, const QString& name, int n);

// Each sequence hands its pictures to a sink as they are taken.

// Gradient look: image 1 as painted; image 2 with a focus rectangle F+1
// inside each edge; image 3 pressed (MouseDown/MouseUp at (1,1)) with the same rectangle.
void CaptureGradient(TGradBtn& button, bool enabledBoxChecked, int frameSize, const TPictureSink& sink);

// XP look: image 1 as painted; after a space press and release, image 2
// (focused); after another press, image 3 (pressed), then the release.
void CaptureXP(TJvXPButton& button, bool enabledBoxChecked, const TPictureSink& sink);

// Glass look: image 1 as painted; image 2 the normal state painted with the
// over colours and the over text colour; the normal colours back from the
// up labels and the text colour as it was; image 3 pressed (space press),
// then the release. The button is left custom-coloured with the up colours.
void CaptureGlass(TXiButton& button, bool enabledBoxChecked, const TGlassEdgeColors& up, const TGlassEdgeColors& over,
                  const TPictureSink& sink);

// Check box look: image 1 unchecked; image 2 unchecked under the mouse (a
// mouse move with no button held, then the mouse leaving); image 3 checked.
// The preview's checked state is restored afterwards, also after a failed write.
void CaptureCheckBox(TJvCheckBox& box, bool enabledBoxChecked, const TPictureSink& sink);
// Radio button look: the same sequence.
void CaptureRadioButton(TJvRadioButton& button, bool enabledBoxChecked, const TPictureSink& sink);

// Office look, painted from the control's look at one pixel per pixel (the
// office look over it included), whatever the screen's scale: image 1 as
// shown; after a space press and release, image 2; image 3 while a second
// press is held. Then the bit button is repainted and page takes the focus.
void CaptureOffice(TButton& shown, TBitBtn& glyphButton, QWidget& page, bool enabledBoxChecked,
                   const TPictureSink& sink);

// The sequence StyleTag selects, with the source's previews and page
// controls; false when no look is chosen.
bool CaptureLook(TCaptureSource& source, std::optional<TLook> styleTag, const TPictureSink& sink);

}  // namespace vbm
