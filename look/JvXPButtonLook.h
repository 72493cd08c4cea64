#pragma once
// The XP-look push button: the XP page's preview and the command button of
// every window. Its picture is a function of the properties, the draw marks
// and four gradients that are computed once per size and only copied when
// painting.

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Font.h"

#include <QSize>
#include <QString>

#include <array>

#include <cstdint>

namespace vbm {

enum TJvXPLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

enum class TJvXPDrawMark : unsigned { Hot = 1u << 0, Pressed = 1u << 1, Focused = 1u << 2 };

// A set of draw marks.
class TJvXPDrawMarks {
public:
    constexpr TJvXPDrawMarks() = default;
    constexpr bool Contains(TJvXPDrawMark m) const { return (FBits & unsigned(m)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr void Include(TJvXPDrawMark m) { FBits |= unsigned(m); }
    constexpr void Exclude(TJvXPDrawMark m) { FBits &= ~unsigned(m); }
    friend constexpr bool operator==(TJvXPDrawMarks, TJvXPDrawMarks) = default;

private:
    unsigned FBits = 0;
};

// The four gradients of one size: computed when the size changes and only
// copied when painting.
struct TJvXPGradients {
    TBitmap Background;
    TBitmap Pressed;
    TBitmap FocusRing;
    TBitmap HotRing;
};

// Everything the paint reads: a snapshot of the button's properties and state.
struct TJvXPButtonLook {
    int Width = 0;
    int Height = 0;
    // The fill around the rounded frame.
    TColor Color = clBtnFace;
    TFont Font;
    QString Caption;
    bool Enabled = true;
    bool AutoGray = true;
    // An empty bitmap means no glyph.
    TBitmap Glyph;
    TJvXPLayout Layout = blGlyphLeft;
    bool ShowAccelChar = true;
    bool ShowFocusRect = false;
    bool SmoothEdges = true;
    std::uint8_t Spacing = 3;
    bool WordWrap = true;
    // Hot, pressed and focused.
    TJvXPDrawMarks DrawMarks;
    // A default button that could take the focus while no XP-look control holds it.
    bool DefaultEligible = false;
    // The gradients of the look's size, owned by whoever built them; none
    // leaves the fill colour where face and ring would be.
    const TJvXPGradients* Gradients = nullptr;
};

// Whether the ring look is drawn; without ignoreDefault an eligible default
// button counts too.
bool JvXPSpecialState(const TJvXPButtonLook& look, bool ignoreDefault);
// Each gradient of the look: where it is kept, its colours, and whether it is the face.
struct TJvXPGradientKind {
    TBitmap TJvXPGradients::*Member;
    TColor Top;
    TColor Bottom;
    bool IsFace;
};
const std::array<TJvXPGradientKind, 4>& JvXPGradientKinds();
// The size a gradient takes for a control of W x H: the face is smaller when
// the size is set while a ring shows.
QSize JvXPGradientSize(const TJvXPGradientKind& kind, int W, int H, bool ringShown);

// Builds the gradients for a width and height; the face is smaller when the
// size is set while a ring shows. Sizes too small for a picture keep the old one.
void BuildJvXPGradients(TJvXPGradients& gradients, int width, int height, bool ringShown);
// Paints the look on the canvas at (0, 0), every pixel of the look's size.
void PaintJvXPButton(const TJvXPButtonLook& look, TCanvas& canvas);

// A top-to-bottom gradient of 64 colours, dithered on band edges; every
// column is the same. Sizes below 1 leave the bitmap untouched.
void JvXPBuildGradientBitmap(TBitmap& bitmap, int Width, int Height, TColor StartColor, TColor EndColor);
// Draws (or, with DT_CALCRECT, measures into Box) a caption on a canvas;
// disabled captions are embossed in the highlight and shadow colours.
void JvXPRenderCaption(TCanvas& canvas, const QString& Caption, unsigned Flags, TRect& Box, bool ShowAccelChar,
                       bool Enabled, const TFont& Font);
// The glyph as drawn on a disabled button.
TBitmap JvXPGrayGlyph(const TBitmap& glyph);

}  // namespace vbm
