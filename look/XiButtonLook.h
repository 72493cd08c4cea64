#pragma once
// The glass push button: four colour sets (normal, over, down, disabled),
// twelve built-in schemes, an optional vertical gradient, a 3-D inner edge and
// a glyph beside, above or below the caption. Its state follows mouse,
// keyboard and focus input and every state change is painted at once.

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Font.h"

#include <QString>
#include <cstdint>

namespace vbm {

// The ordinal is the stored value: keep the order.
enum TColorScheme : std::uint8_t {
    csNeoDesert,
    csNeoSky,
    csNeoGrass,
    csNeoSilver,
    csNeoRose,
    csNeoSun,
    csDesert,
    csGrass,
    csSky,
    csSun,
    csRose,
    csSilver,
    csCustom,
};

// Scoped: the XP button has a layout type with the same value names.
enum class TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// One colour set, in index order.
struct TXiColorSet {
    TColor Face = 0;
    TColor Grad = 0;
    TColor Dark = 0;
    TColor Light = 0;
    TColor Border = 0;
    TColor Text = 0;
};

// Everything the paint reads: a snapshot of the button's properties and state.
// The defaults are the control's start values.
// The button's drawn states.
inline constexpr std::uint8_t kXiStateNormal = 0;
inline constexpr std::uint8_t kXiStateOver = 1;
inline constexpr std::uint8_t kXiStateDown = 2;

struct TXiButtonLook {
    int Width = 0;
    int Height = 0;
    TFont Font;
    QString Caption;
    bool Enabled = true;
    // Normal, over, down and disabled, in index order.
    TXiColorSet Sets[4];
    TColor ColorFocusRect = 0;
    bool Ctl3D = true;
    TButtonLayout Layout = TButtonLayout::blGlyphLeft;
    // An empty bitmap means no glyph.
    TBitmap Glyph;
    bool TransparentGlyph = true;
    bool Gradient = false;
    int Spacing = 4;
    // One of kXiStateNormal, kXiStateOver, kXiStateDown.
    std::uint8_t DrawState = 0;
    bool Focused = false;
};

// Paints the look on the canvas at (0, 0); a width or height of 0 or below draws nothing.
void PaintXiButton(const TXiButtonLook& look, TCanvas& canvas);

// The colours by index: the normal, over, down and disabled sets of six, in
// the order of TXiColorSet, then the focus rectangle's.
enum TXiColorIndex : int {
    ColorFaceIndex = 0,
    ColorGradIndex = 1,
    ColorDarkIndex = 2,
    ColorLightIndex = 3,
    ColorBorderIndex = 4,
    ColorTextIndex = 5,
    OverColorFaceIndex = 6,
    OverColorGradIndex = 7,
    OverColorDarkIndex = 8,
    OverColorLightIndex = 9,
    OverColorBorderIndex = 10,
    OverColorTextIndex = 11,
    DownColorFaceIndex = 12,
    DownColorGradIndex = 13,
    DownColorDarkIndex = 14,
    DownColorLightIndex = 15,
    DownColorBorderIndex = 16,
    DownColorTextIndex = 17,
    DisabledColorFaceIndex = 18,
    DisabledColorGradIndex = 19,
    DisabledColorDarkIndex = 20,
    DisabledColorLightIndex = 21,
    DisabledColorBorderIndex = 22,
    DisabledColorTextIndex = 23,
    ColorFocusRectIndex = 24,
    ColorCount = 25,
};
// The stored colour of an index in 0..24.
TColor& XiColorSlot(TXiButtonLook& look, int index);
TColor XiColorSlot(const TXiButtonLook& look, int index);
// The schemes that paint the face with a gradient.
bool XiIsNeoScheme(TColorScheme scheme);
// The colour set the look's state paints with: disabled, down, over or normal.
const TXiColorSet& XiStateColors(const TXiButtonLook& look);
// Writes a built-in scheme's colours into the look's sets and focus colour.
// The flat schemes leave the gradient colours of every set as they were, and
// the disabled set's gradient colour is the neo schemes' alone.
void XiSchemeColors(TColorScheme scheme, TXiButtonLook& look);
// The vertical gradient from Face (row 0) to one step short of Grad (row
// h - 1) over a w x h picture: per-channel double steps summed row by row,
// rounded half to even. A height of 0 or less draws nothing.
void XiPaintGradient(TCanvas& canvas, TColor Face, TColor Grad, int w, int h);

}  // namespace vbm
