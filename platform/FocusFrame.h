#pragma once
// A focus mark for a framed box that draws none of its own (a scroll box
// tabbed to): the frame is drawn in the highlight colour while the box has
// the focus. Only the frame changes, never what the box shows inside it.

class QFrame;

namespace vbm {

void ShowFocusOnFrame(QFrame* box);

}  // namespace vbm
