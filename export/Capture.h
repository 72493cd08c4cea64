#pragma once
// The window's save, look by look: the pictures are made from the snapshot of
// the preview (export/CapturePictures.h), then the save's step on the live
// preview runs, then image n goes to the sink, as fileBase + n + ".bmp". A
// write that fails raises EFCreateError and ends the sequence there; the
// pictures already written stay.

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

// Each sequence hands its pictures to a sink once the preview step ran.

// Gradient look: image 1 as painted; image 2 with a focus rectangle F+1
// inside each edge; image 3 pressed with the same rectangle. The preview is
// then pressed and released (MouseDown/MouseUp at (1,1)).
void CaptureGradient(TGradBtn& button, bool enabledBoxChecked, int frameSize, const TPictureSink& sink);

// XP look: image 1 at rest; image 2 as a space press and release leave it
// (focused); image 3 pressed. The preview then gets those keys, twice.
void CaptureXP(TJvXPButton& button, bool enabledBoxChecked, const TPictureSink& sink);

// Glass look: image 1 as painted; image 2 the normal state painted with the
// over colours and the over text colour; image 3 pressed in the up labels'
// colours. The button is then left custom-coloured with the up colours and
// gets a space press and release.
void CaptureGlass(TXiButton& button, bool enabledBoxChecked, const TGlassEdgeColors& up, const TGlassEdgeColors& over,
                  const TPictureSink& sink);

// Check box look: image 1 unchecked; image 2 unchecked under the mouse;
// image 3 checked. The preview then gets a mouse move with no button held and
// the mouse leaving; its checked state is never changed.
void CaptureCheckBox(TJvCheckBox& box, bool enabledBoxChecked, const TPictureSink& sink);
// Radio button look: the same sequence.
void CaptureRadioButton(TJvRadioButton& button, bool enabledBoxChecked, const TPictureSink& sink);

// Office look, painted from the control's look at one pixel per pixel,
// whatever the screen's scale: image 1 as shown; image 2 after a space press
// and release; image 3 while a second press is held. The preview then gets
// those keys, the bit button is repainted and page takes the focus. A button
// without the office look over it is drawn as the keys reach it.
void CaptureOffice(TButton& shown, TBitBtn& glyphButton, QWidget& page, bool enabledBoxChecked,
                   const TPictureSink& sink);

// What a save does to the live preview of the look, after the pictures are made.
void SaveStepOnPreview(TCaptureSource& source, TLook look);

// The sequence StyleTag selects, with the source's previews and page
// controls; false when no look is chosen.
bool CaptureLook(TCaptureSource& source, std::optional<TLook> styleTag, const TPictureSink& sink);

}  // namespace vbm
