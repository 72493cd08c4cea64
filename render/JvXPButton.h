#pragma once
// The XP-look push button: the XP page's preview and the command button of
// every window. Its picture is a function of the properties, the draw marks
// and four gradients that are computed once per size and only copied when
// painting.

#include "platform/Bitmap.h"
#include "platform/Control.h"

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

class TJvXPButton : public TCustomControl {
    Q_OBJECT
public:
    explicit TJvXPButton(QWidget* owner = nullptr);
    ~TJvXPButton() override;

    // Published properties.
    bool AutoGray() const { return FAutoGray; }
    void SetAutoGray(bool v);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool v) { FCancel = v; }
    bool Default() const { return FDefault; }
    void SetDefault(bool v);
    // An empty bitmap means no glyph.
    const TBitmap& Glyph() const { return FGlyph; }
    void SetGlyph(const TBitmap& v);
    TJvXPLayout Layout() const { return FLayout; }
    void SetLayout(TJvXPLayout v);
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int v) { FModalResult = v; }
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool v);
    bool ShowFocusRect() const { return FShowFocusRect; }
    void SetShowFocusRect(bool v);
    bool SmoothEdges() const { return FSmoothEdges; }
    void SetSmoothEdges(bool v);
    std::uint8_t Spacing() const { return FSpacing; }
    void SetSpacing(std::uint8_t v);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool v);

    // State, read-only.
    TJvXPDrawMarks DrawMarks() const { return FDrawMarks; }
    bool MouseDownSeen() const { return FMouseDownSeen; }
    bool ActiveIsXP() const { return FActiveIsXP; }
    const TBitmap& BackgroundGradient() const { return FBackgroundGradient; }
    const TBitmap& PressedGradient() const { return FPressedGradient; }
    const TBitmap& FocusRingGradient() const { return FFocusRingGradient; }
    const TBitmap& HotRingGradient() const { return FHotRingGradient; }

    // Whether the ring look is drawn; without IgnoreDefault an eligible
    // default button (no XP-look control holds the focus) counts too.
    bool SpecialState(bool IgnoreDefault) const;

    // A top-to-bottom gradient of 64 colours, dithered on band edges; every
    // column is the same. Sizes below 1 leave the bitmap untouched.
    static void BuildGradientBitmap(TBitmap& bitmap, int Width, int Height, TColor StartColor, TColor EndColor);
    // Draws (or, with DT_CALCRECT, measures into Box) a caption on a canvas;
    // disabled captions are embossed in the highlight and shadow colours.
    static void RenderCaption(TCanvas& canvas, const QString& Caption, unsigned Flags, TRect& Box,
                              bool ShowAccelChar, bool Enabled, const TFont& Font);
    // The glyph as drawn on a disabled button.
    static TBitmap GrayGlyph(const TBitmap& glyph);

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
    bool HotAndPressed() const;

    bool FAutoGray = true;
    bool FCancel = false;
    bool FDefault = false;
    TBitmap FGlyph;
    TJvXPLayout FLayout = blGlyphLeft;
    int FModalResult = mrNone;
    bool FShowAccelChar = true;
    bool FShowFocusRect = false;
    bool FSmoothEdges = true;
    std::uint8_t FSpacing = 3;
    bool FWordWrap = true;

    TJvXPDrawMarks FDrawMarks;
    bool FMouseDownSeen = false;
    bool FActiveIsXP = false;
    TBitmap FBackgroundGradient;
    TBitmap FPressedGradient;
    TBitmap FFocusRingGradient;
    TBitmap FHotRingGradient;
};

}  // namespace vbm
