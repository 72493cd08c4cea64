#pragma once
// The XP-look push button: the XP page's preview and the command button of
// every window. Its picture is a function of the properties, the draw marks
// and four gradients that are computed once per size and only copied when
// painting.

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Control.h"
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

class TJvXPButton : public TCustomControl {
    Q_OBJECT
public:
    explicit TJvXPButton(QWidget* owner = nullptr);
    ~TJvXPButton() override;

    // Published properties.
    bool AutoGray() const { return FLook.AutoGray; }
    void SetAutoGray(bool v);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool v) { FCancel = v; }
    bool Default() const { return FDefault; }
    void SetDefault(bool v);
    // An empty bitmap means no glyph.
    const TBitmap& Glyph() const { return FLook.Glyph; }
    void SetGlyph(const TBitmap& v);
    TJvXPLayout Layout() const { return FLook.Layout; }
    void SetLayout(TJvXPLayout v);
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int v) { FModalResult = v; }
    bool ShowAccelChar() const { return FLook.ShowAccelChar; }
    void SetShowAccelChar(bool v);
    bool ShowFocusRect() const { return FLook.ShowFocusRect; }
    void SetShowFocusRect(bool v);
    bool SmoothEdges() const { return FLook.SmoothEdges; }
    void SetSmoothEdges(bool v);
    std::uint8_t Spacing() const { return FLook.Spacing; }
    void SetSpacing(std::uint8_t v);
    bool WordWrap() const { return FLook.WordWrap; }
    void SetWordWrap(bool v);

    // State, read-only.
    TJvXPDrawMarks DrawMarks() const { return FLook.DrawMarks; }
    bool MouseDownSeen() const { return FMouseDownSeen; }
    bool ActiveIsXP() const { return FActiveIsXP; }
    const TBitmap& BackgroundGradient() const { return Gradient(&TJvXPGradients::Background); }
    const TBitmap& PressedGradient() const { return Gradient(&TJvXPGradients::Pressed); }
    const TBitmap& FocusRingGradient() const { return Gradient(&TJvXPGradients::FocusRing); }
    const TBitmap& HotRingGradient() const { return Gradient(&TJvXPGradients::HotRing); }

    // The properties and state the next paint would draw.
    TJvXPButtonLook Look() const;
    // Takes over the source's properties and state, as a copy that can be
    // driven through its states while the source stays as it is.
    void Assign(const TJvXPButton& source);

    // Whether the ring look is drawn; without IgnoreDefault an eligible
    // default button (no XP-look control holds the focus) counts too.
    bool SpecialState(bool IgnoreDefault) const;
    // While set, a new size builds the faces as with no ring shown: a size
    // that comes from a design must not depend on where the focus was.
    void SetSizesIgnoreRing(bool v) { FSizesIgnoreRing = v; }

    // Handlers.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Click() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyUp(Word& Key, TShiftState Shift) override;
    void CMMouseEnter() override;
    void CMMouseLeave() override;
    bool CMDialogKey(Word Key, TShiftState Shift) override;
    bool CMDialogChar(QChar Key, TShiftState Shift) override;
    void CMFocusChanged(QWidget* focused) override;
    void WMSize() override;
    void Paint() override;

private:
    void PressStep();
    void ReleaseStep();
    // One of the gradients, built for the last size that could hold it.
    const TBitmap& Gradient(TBitmap TJvXPGradients::*which) const;

    // The properties, draw marks and gradients the paint reads; what the base
    // control keeps (size, colour, font, caption, enabled) and the default
    // button's eligibility are added by Look().
    TJvXPButtonLook FLook;
    // Built when first read after a size change: a drag passes through many
    // sizes, and each paint shows one face and at most one ring.
    mutable TJvXPGradients FGradients;
    // The size each gradient is wanted at, in the order of TJvXPGradients.
    std::array<QSize, 4> FGradientSizes;
    bool FCancel = false;
    bool FDefault = false;
    int FModalResult = mrNone;

    bool FMouseDownSeen = false;
    bool FActiveIsXP = false;
    bool FSizesIgnoreRing = false;
};

}  // namespace vbm
