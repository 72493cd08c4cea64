#pragma once
// The gradient push button: two visual states (released / pressed), six
// gradient fills, a frame of one-pixel rings and a caption in three styles.
// The picture is a function of the properties and the state only, composed
// off screen and copied to the target in one go.

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Font.h"

#include <QString>
#include <cstdint>

namespace vbm {

enum TGradientStyle : std::uint8_t { gsHorizontal, gsVertical, gsElliptic, gsRectangle, gsVertCenter, gsHorizCenter };
enum TTextStyle : std::uint8_t { tsNormal, tsRaised, tsInset };
enum TShadeType : std::uint8_t { stLight, stHeavy };
// Scoped: a bare None would collide with other enumerations of the namespace.
enum class TPreset : std::uint8_t { None, GoldCoast, LimeBox, Aluminum, SunRise, BrassedOff };
enum TJustification : std::uint8_t { jLeft, jCenter, jRight };

// x * y / z with a 64-bit product, truncated toward zero.
int MulDivTrunc(int x, int y, int z);

// The caption without its accelerator marks: a "&" is dropped unless the next
// character is another "&"; the last character is always kept.
QString MakeDisplayCaption(const QString& caption);

// Fills the whole bitmap with one of the six gradients from begin to end (raw
// colour bytes; a system colour is not resolved). Each pixel is written once.
void PaintGradient(TBitmap& bitmap, TGradientStyle style, TColor begin, TColor end);
// The same picture drawn the plain way, band over band with the canvas: the
// reference the fast form is held to, pixel for pixel.
void PaintGradientNaive(TBitmap& bitmap, TGradientStyle style, TColor begin, TColor end);

// The values a preset gives the button.
struct TGradBtnPreset {
    // The enumerator's name, "None", "GoldCoast" and so on.
    const char* Name;
    TColor DisabledColor, BeginColor, EndColor;
    int FontSize;
    const char* FontName;
    TColor FontColor;
    TFontStyles FontStyle;
    TGradientStyle GradientStyle;
    TShadeType TextShadeType;
    TTextStyle TextStyle;
    TColor TxtHiliteClr, TxtShadowClr, BtnHiliteClr, BtnShadowClr;
    // False where the preset clears SwapColors; true leaves it as it is.
    bool KeepsSwapColors;
};
const TGradBtnPreset& GradBtnPreset(TPreset preset);

// Everything the paint reads: a snapshot of the button's properties and state.
struct TGradBtnLook {
    int Width = 0;
    int Height = 0;
    TColor BeginColor = clNavy;
    TColor EndColor = clAqua;
    TGradientStyle GradientStyle = gsVertCenter;
    TColor BtnHiliteClr = clBtnHighlight;
    TColor BtnShadowClr = clBtnShadow;
    int BtnFrameSize = 1;
    TTextStyle TextStyle = tsRaised;
    TShadeType TextShadeType = stLight;
    TColor TxtHiliteClr = clBtnHighlight;
    TColor TxtShadowClr = clBtnShadow;
    TColor DisabledColor = clGrayText;
    TJustification Justification = jCenter;
    TFont Font;
    QString Caption;
    QString DisplayCaption;
    bool ButtonUp = true;
    bool Enabled = true;
    bool Focused = false;
    bool ShowFocus = true;
};

// Paints the look on the canvas at (0, 0), every pixel of the look's size but
// those the gradient leaves alone. A width or height of 0 or below draws nothing.
void PaintGradBtn(const TGradBtnLook& look, TCanvas& canvas);

}  // namespace vbm
