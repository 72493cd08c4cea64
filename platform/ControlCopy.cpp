/*
 * Reads each property through one control's getter and hands it straight to the other's setter.
 */
#include "platform/ControlCopy.h"

#include "platform/Control.h"

namespace vbm {

void CopyControlProperties(TCustomControl& to, const TCustomControl& from)
{
    to.SetCaption(from.Caption());
    to.SetFont(from.Font());
    to.SetEnabled(from.Enabled());
    to.SetParentColor(from.ParentColor());
    // With a parent colour in use, the target's own colour stays untouched.
    if (!from.ParentColor())
        to.SetColor(from.Color());
    to.SetTabStop(from.TabStop());
    to.SetBounds(to.Left(), to.Top(), from.Width(), from.Height());
}

}  // namespace vbm
