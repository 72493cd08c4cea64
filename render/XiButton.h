#pragma once
// The glass push button: four colour sets (normal, over, down, disabled),
// twelve built-in schemes, an optional vertical gradient, a 3-D inner edge and
// a glyph beside, above or below the caption. Its state follows mouse,
// keyboard and focus input and every state change is painted at once.

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Control.h"

#include <cstdint>
#include <memory>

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

class TXiButton : public TCustomControl {
    Q_OBJECT
public:
    // The colour indices are shared with the glass page, the presets and the export.
    enum ColorIndex : int {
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

    // Values of DrawState.
    static constexpr std::uint8_t StateNormal = 0;
    static constexpr std::uint8_t StateOver = 1;
    static constexpr std::uint8_t StateDown = 2;

    explicit TXiButton(QWidget* owner = nullptr);
    ~TXiButton() override;

    // The stored colour of an index (0 for an index outside 0..24).
    TColor IndexedColor(int Index) const;
    // Stores the colour of an index (none outside 0..24) and always switches
    // the scheme to csCustom, even when the colour is unchanged.
    void SetIndexedColor(int Index, TColor Color);

    TColor ColorFace() const { return FColorFace; }
    void SetColorFace(TColor v) { SetIndexedColor(ColorFaceIndex, v); }
    TColor ColorGrad() const { return FColorGrad; }
    void SetColorGrad(TColor v) { SetIndexedColor(ColorGradIndex, v); }
    TColor ColorDark() const { return FColorDark; }
    void SetColorDark(TColor v) { SetIndexedColor(ColorDarkIndex, v); }
    TColor ColorLight() const { return FColorLight; }
    void SetColorLight(TColor v) { SetIndexedColor(ColorLightIndex, v); }
    TColor ColorBorder() const { return FColorBorder; }
    void SetColorBorder(TColor v) { SetIndexedColor(ColorBorderIndex, v); }
    TColor ColorText() const { return FColorText; }
    void SetColorText(TColor v) { SetIndexedColor(ColorTextIndex, v); }

    TColor OverColorFace() const { return FOverColorFace; }
    void SetOverColorFace(TColor v) { SetIndexedColor(OverColorFaceIndex, v); }
    TColor OverColorGrad() const { return FOverColorGrad; }
    void SetOverColorGrad(TColor v) { SetIndexedColor(OverColorGradIndex, v); }
    TColor OverColorDark() const { return FOverColorDark; }
    void SetOverColorDark(TColor v) { SetIndexedColor(OverColorDarkIndex, v); }
    TColor OverColorLight() const { return FOverColorLight; }
    void SetOverColorLight(TColor v) { SetIndexedColor(OverColorLightIndex, v); }
    TColor OverColorBorder() const { return FOverColorBorder; }
    void SetOverColorBorder(TColor v) { SetIndexedColor(OverColorBorderIndex, v); }
    TColor OverColorText() const { return FOverColorText; }
    void SetOverColorText(TColor v) { SetIndexedColor(OverColorTextIndex, v); }

    TColor DownColorFace() const { return FDownColorFace; }
    void SetDownColorFace(TColor v) { SetIndexedColor(DownColorFaceIndex, v); }
    TColor DownColorGrad() const { return FDownColorGrad; }
    void SetDownColorGrad(TColor v) { SetIndexedColor(DownColorGradIndex, v); }
    TColor DownColorDark() const { return FDownColorDark; }
    void SetDownColorDark(TColor v) { SetIndexedColor(DownColorDarkIndex, v); }
    TColor DownColorLight() const { return FDownColorLight; }
    void SetDownColorLight(TColor v) { SetIndexedColor(DownColorLightIndex, v); }
    TColor DownColorBorder() const { return FDownColorBorder; }
    void SetDownColorBorder(TColor v) { SetIndexedColor(DownColorBorderIndex, v); }
    TColor DownColorText() const { return FDownColorText; }
    void SetDownColorText(TColor v) { SetIndexedColor(DownColorTextIndex, v); }

    TColor DisabledColorFace() const { return FDisabledColorFace; }
    void SetDisabledColorFace(TColor v) { SetIndexedColor(DisabledColorFaceIndex, v); }
    TColor DisabledColorGrad() const { return FDisabledColorGrad; }
    void SetDisabledColorGrad(TColor v) { SetIndexedColor(DisabledColorGradIndex, v); }
    TColor DisabledColorDark() const { return FDisabledColorDark; }
    void SetDisabledColorDark(TColor v) { SetIndexedColor(DisabledColorDarkIndex, v); }
    TColor DisabledColorLight() const { return FDisabledColorLight; }
    void SetDisabledColorLight(TColor v) { SetIndexedColor(DisabledColorLightIndex, v); }
    TColor DisabledColorBorder() const { return FDisabledColorBorder; }
    void SetDisabledColorBorder(TColor v) { SetIndexedColor(DisabledColorBorderIndex, v); }
    TColor DisabledColorText() const { return FDisabledColorText; }
    void SetDisabledColorText(TColor v) { SetIndexedColor(DisabledColorTextIndex, v); }

    TColor ColorFocusRect() const { return FColorFocusRect; }
    void SetColorFocusRect(TColor v) { SetIndexedColor(ColorFocusRectIndex, v); }

    // The last scheme applied; csCustom once any colour is written.
    TColorScheme ColorScheme() const { return FColorScheme; }
    void SetColorScheme(TColorScheme S);

    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool v);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout v);
    // The owned picture; loading into it directly is allowed (repaint afterwards).
    const TBitmap& Glyph() const { return *FGlyph; }
    TBitmap& Glyph() { return *FGlyph; }
    // Copies the picture; an empty one empties the glyph.
    void SetGlyph(const TBitmap& v);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int v);
    bool TransparentGlyph() const { return FTransparentGlyph; }
    void SetTransparentGlyph(bool v);
    bool Gradient() const { return FGradient; }
    void SetGradient(bool v);
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool v) { FHotTrack = v; }
    bool Cancel() const { return FCancel; }
    void SetCancel(bool v) { FCancel = v; }
    bool Default() const { return FDefault; }
    void SetDefault(bool v);
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int v) { FModalResult = v; }

    // Read-only state, for the tests and the export.
    std::uint8_t DrawState() const { return FDrawState; }
    bool HasFocus() const { return FHasFocus; }
    bool MousePressed() const { return FMousePressed; }

    // The vertical gradient from Face (row 0) to one step short of Grad (row
    // h - 1) over a w x h picture: per-channel double steps summed row by row,
    // rounded half to even. A height of 0 or less draws nothing.
    static void PaintGradient(TCanvas& canvas, TColor Face, TColor Grad, int w, int h);

    void Paint() override;
    void Click() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyUp(Word& Key, TShiftState Shift) override;
    void CMMouseEnter() override;
    void CMMouseLeave() override;
    bool CMDialogKey(Word Key, TShiftState Shift) override;
    bool CMDialogChar(QChar Key, TShiftState Shift) override;
    void WMSetFocus() override;
    void WMKillFocus() override;

private:
    void ApplySchemeColors(TColorScheme S);

    // Storage order of each set: Face, Grad, Border, Light, Dark, Text.
    TColor FColorFace = 0;
    TColor FColorGrad = 0;
    TColor FColorBorder = 0;
    TColor FColorLight = 0;
    TColor FColorDark = 0;
    TColor FColorText = 0;
    TColor FOverColorFace = 0;
    TColor FOverColorGrad = 0;
    TColor FOverColorBorder = 0;
    TColor FOverColorLight = 0;
    TColor FOverColorDark = 0;
    TColor FOverColorText = 0;
    TColor FDownColorFace = 0;
    TColor FDownColorGrad = 0;
    TColor FDownColorBorder = 0;
    TColor FDownColorLight = 0;
    TColor FDownColorDark = 0;
    TColor FDownColorText = 0;
    TColor FDisabledColorFace = 0;
    TColor FDisabledColorGrad = 0;
    TColor FDisabledColorBorder = 0;
    TColor FDisabledColorLight = 0;
    TColor FDisabledColorDark = 0;
    TColor FDisabledColorText = 0;
    TColor FColorFocusRect = 0;
    bool FHasFocus = false;
    TColorScheme FColorScheme = csNeoDesert;
    bool FCtl3D = false;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    std::unique_ptr<TBitmap> FGlyph;
    bool FTransparentGlyph = false;
    bool FGradient = false;
    int FSpacing = 0;
    int FModalResult = 0;
    bool FCancel = false;
    bool FDefault = false;
    bool FHotTrack = false;
    bool FMousePressed = false;
    std::uint8_t FDrawState = StateNormal;

    static TColor TXiButton::* const ColorSlots[ColorCount];
};

}  // namespace vbm
