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

namespace vbm {

// The name of image n: folder + "/" + name + n + ".bmp", under the rule of
// CaptureFileName(folder, name, tail).
QString CaptureFileName(const QString& folder, const QString& name, int n);

// What a save does to the live preview of the look, after the pictures are
// made: the gradient button pressed and released with the mouse at (1, 1);
// the XP button's focus set aside and given back, then two space presses and
// releases; the glass button left custom-coloured with the up labels'
// colours, then a space press and release; the check box and radio button a
// mouse move with no button held and the mouse leaving (their checked state
// never changes); the office button two space presses and releases, the bit
// button repainted and the page given the focus.
void SaveStepOnPreview(TCaptureSource& source, TLook look);

// The save of the look StyleTag selects, with the source's previews and page
// controls: its pictures (export/CapturePictures.h), the step on the preview,
// then each picture to the sink, and, given a second sink, each picture at
// twice the size to it (either sink may be empty). An office button without
// the office look over it is drawn as the keys reach it. False when no look
// is chosen.
bool CaptureLook(TCaptureSource& source, std::optional<TLook> styleTag, const TPictureSink& sink,
                 const TPictureSink& doubledSink = TPictureSink());

// What "Save" writes: the pictures of the look the source's StyleTag selects,
// in the output's format, named after folder and name, put in place together
// (or handed to group, which puts them in place with the rest of a longer
// run). False when no look is chosen. A strip's name with a space is refused
// with EPlatformError, as a failed write is, and then no file is replaced.
bool SaveLook(TCaptureSource& source, const QString& folder, const QString& name, const TCaptureOutput& output,
              TWriteGroup* group = nullptr);

}  // namespace vbm
