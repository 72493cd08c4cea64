#pragma once
// What every custom-drawn control keeps in its base, copied onto another
// control: a control that takes over another's look starts from this.

namespace vbm {

class TCustomControl;

// Caption, font, enabled flag, colour (or parent colour), size and tab stop;
// the position stays.
void CopyControlProperties(TCustomControl& to, const TCustomControl& from);

}  // namespace vbm
