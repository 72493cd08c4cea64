#pragma once
// The office look: a flat, rounded push button (and the same with a glyph left
// of its caption), lightened and tinted with the highlight colour under the
// mouse. Pure functions of their inputs, painting on a canvas; the hook that
// paints them over the office previews is TXPMenu.

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Types.h"

#include <QString>

namespace vbm {

// Each channel v becomes v + (255 - v) * (p / 100) rounded to a whole number,
// p at most 100. The products are taken in 80-bit extended precision and the
// final rounding takes halves to the even neighbour: an inexact p / 100 then
// decides some halves (160 with p 30 gives 189). A system colour is resolved first.
TColor LightenColor(TColor c, int p);
// Red and blue darkened by n, green by n - 2, each clamped to 0..255.
TColor DarkenColor(TColor c, int n);
// Every pixel becomes the grey min(240, level + (r + g + b) div 3).
void GrayBitmap(TBitmap& b, int level);
// Every pixel becomes LightenColor(pixel, min(level, 100)).
void DimBitmap(TBitmap& b, int level);
// Sets colour on the canvas at (x0 + j, y0 + i) for every pixel (j, i) of b
// that differs from b's bottom-left pixel.
void DrawBitmapShadow(const TBitmap& b, TCanvas& canvas, int x0, int y0, TColor colour);

// The colours the look derives once from the system colours and the screen's depth.
struct TOfficeColors {
    TColor RestFaceColor = clBtnFace;
    TColor Highlight = clHighlight;
    TColor DisabledTextColor = clBtnShadow;
    TColor GlyphShadowBase = clWhite;
    // More than 15 bits per pixel: resting glyphs are dimmed.
    bool DeepScreen = true;
    int DimLevel = 30;
    int GrayLevel = 10;
};
TOfficeColors OfficeColors(int bitsPerPixel);

// What a paint reads of the control and of its hook's flags.
struct TOfficeButtonLook {
    int Width = 0;
    int Height = 0;
    QString Caption;
    TFont Font;
    bool Enabled = true;
    bool Focused = false;
    // The parent's background, shown in the rounded corners.
    TColor ParentColor = clBtnFace;
    bool IsHot = false;
    bool IsMouseDown = false;
    bool IsSpaceDown = false;
    // Bit button only: the glyph picture, how many images it holds side by
    // side, and the gap between glyph and caption.
    TBitmap Glyph;
    int NumGlyphs = 1;
    int Spacing = 4;
};

// The caption in the font colour (DisabledTextColor when disabled), centred
// in the rectangle, tabs expanded, accelerator marks processed, no background.
void DrawButtonText(TCanvas& canvas, const TOfficeButtonLook& look, const TOfficeColors& colors, const TRect& r);
// The glyph at the rectangle's left, one pixel down; risen by one pixel with a
// shadow when hot, dimmed at rest, greyed when disabled. Changes bitmap.
void DrawButtonGlyph(TCanvas& canvas, TBitmap& bitmap, const TRect& r, bool hot, bool focused, bool enabled,
                     const TOfficeColors& colors);

// The whole client area (0,0)-(Width,Height) of the canvas.
void PaintPushButton(TCanvas& canvas, const TOfficeButtonLook& look, const TOfficeColors& colors);
void PaintBitButton(TCanvas& canvas, const TOfficeButtonLook& look, const TOfficeColors& colors);

}  // namespace vbm
