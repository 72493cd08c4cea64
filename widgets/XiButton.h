#pragma once
// TXiButton, the glass page's preview: it keeps the colours, scheme and
// switches the page sets and the over and down state its input drives; the
// picture is PaintXiButton's of its look.

#include "look/XiButtonLook.h"
#include "platform/Control.h"

namespace vbm {

class TXiButton : public TCustomControl {
    Q_OBJECT
public:
    // The colour indices are shared with the glass page, the presets and the export.
    using enum TXiColorIndex;

    // Values of DrawState.
    static constexpr std::uint8_t StateNormal = kXiStateNormal;
    static constexpr std::uint8_t StateOver = kXiStateOver;
    static constexpr std::uint8_t StateDown = kXiStateDown;

    explicit TXiButton(QWidget* owner = nullptr);
    ~TXiButton() override;

    // The stored colour of an index (0 for an index outside 0..24).
    TColor IndexedColor(int Index) const;
    // Stores the colour of an index (none outside 0..24) and always switches
    // the scheme to csCustom, even when the colour is unchanged.
    void SetIndexedColor(int Index, TColor Color);

    TColor ColorFace() const { return FLook.Sets[0].Face; }
    void SetColorFace(TColor v) { SetIndexedColor(ColorFaceIndex, v); }
    TColor ColorGrad() const { return FLook.Sets[0].Grad; }
    void SetColorGrad(TColor v) { SetIndexedColor(ColorGradIndex, v); }
    TColor ColorDark() const { return FLook.Sets[0].Dark; }
    void SetColorDark(TColor v) { SetIndexedColor(ColorDarkIndex, v); }
    TColor ColorLight() const { return FLook.Sets[0].Light; }
    void SetColorLight(TColor v) { SetIndexedColor(ColorLightIndex, v); }
    TColor ColorBorder() const { return FLook.Sets[0].Border; }
    void SetColorBorder(TColor v) { SetIndexedColor(ColorBorderIndex, v); }
    TColor ColorText() const { return FLook.Sets[0].Text; }
    void SetColorText(TColor v) { SetIndexedColor(ColorTextIndex, v); }

    TColor OverColorFace() const { return FLook.Sets[1].Face; }
    void SetOverColorFace(TColor v) { SetIndexedColor(OverColorFaceIndex, v); }
    TColor OverColorGrad() const { return FLook.Sets[1].Grad; }
    void SetOverColorGrad(TColor v) { SetIndexedColor(OverColorGradIndex, v); }
    TColor OverColorDark() const { return FLook.Sets[1].Dark; }
    void SetOverColorDark(TColor v) { SetIndexedColor(OverColorDarkIndex, v); }
    TColor OverColorLight() const { return FLook.Sets[1].Light; }
    void SetOverColorLight(TColor v) { SetIndexedColor(OverColorLightIndex, v); }
    TColor OverColorBorder() const { return FLook.Sets[1].Border; }
    void SetOverColorBorder(TColor v) { SetIndexedColor(OverColorBorderIndex, v); }
    TColor OverColorText() const { return FLook.Sets[1].Text; }
    void SetOverColorText(TColor v) { SetIndexedColor(OverColorTextIndex, v); }

    TColor DownColorFace() const { return FLook.Sets[2].Face; }
    void SetDownColorFace(TColor v) { SetIndexedColor(DownColorFaceIndex, v); }
    TColor DownColorGrad() const { return FLook.Sets[2].Grad; }
    void SetDownColorGrad(TColor v) { SetIndexedColor(DownColorGradIndex, v); }
    TColor DownColorDark() const { return FLook.Sets[2].Dark; }
    void SetDownColorDark(TColor v) { SetIndexedColor(DownColorDarkIndex, v); }
    TColor DownColorLight() const { return FLook.Sets[2].Light; }
    void SetDownColorLight(TColor v) { SetIndexedColor(DownColorLightIndex, v); }
    TColor DownColorBorder() const { return FLook.Sets[2].Border; }
    void SetDownColorBorder(TColor v) { SetIndexedColor(DownColorBorderIndex, v); }
    TColor DownColorText() const { return FLook.Sets[2].Text; }
    void SetDownColorText(TColor v) { SetIndexedColor(DownColorTextIndex, v); }

    TColor DisabledColorFace() const { return FLook.Sets[3].Face; }
    void SetDisabledColorFace(TColor v) { SetIndexedColor(DisabledColorFaceIndex, v); }
    TColor DisabledColorGrad() const { return FLook.Sets[3].Grad; }
    void SetDisabledColorGrad(TColor v) { SetIndexedColor(DisabledColorGradIndex, v); }
    TColor DisabledColorDark() const { return FLook.Sets[3].Dark; }
    void SetDisabledColorDark(TColor v) { SetIndexedColor(DisabledColorDarkIndex, v); }
    TColor DisabledColorLight() const { return FLook.Sets[3].Light; }
    void SetDisabledColorLight(TColor v) { SetIndexedColor(DisabledColorLightIndex, v); }
    TColor DisabledColorBorder() const { return FLook.Sets[3].Border; }
    void SetDisabledColorBorder(TColor v) { SetIndexedColor(DisabledColorBorderIndex, v); }
    TColor DisabledColorText() const { return FLook.Sets[3].Text; }
    void SetDisabledColorText(TColor v) { SetIndexedColor(DisabledColorTextIndex, v); }

    TColor ColorFocusRect() const { return FLook.ColorFocusRect; }
    void SetColorFocusRect(TColor v) { SetIndexedColor(ColorFocusRectIndex, v); }

    // The last scheme applied; csCustom once any colour is written.
    TColorScheme ColorScheme() const { return FColorScheme; }
    void SetColorScheme(TColorScheme S);

    bool Ctl3D() const { return FLook.Ctl3D; }
    void SetCtl3D(bool v);
    TButtonLayout Layout() const { return FLook.Layout; }
    void SetLayout(TButtonLayout v);
    // The owned picture; loading into it directly is allowed (repaint afterwards).
    const TBitmap& Glyph() const { return FLook.Glyph; }
    TBitmap& Glyph() { return FLook.Glyph; }
    // Copies the picture; an empty one empties the glyph.
    void SetGlyph(const TBitmap& v);
    int Spacing() const { return FLook.Spacing; }
    void SetSpacing(int v);
    bool TransparentGlyph() const { return FLook.TransparentGlyph; }
    void SetTransparentGlyph(bool v);
    bool Gradient() const { return FLook.Gradient; }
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
    std::uint8_t DrawState() const { return FLook.DrawState; }
    bool HasFocus() const { return FLook.Focused; }
    bool MousePressed() const { return FMousePressed; }

    // The properties and state the next paint would draw.
    TXiButtonLook Look() const;
    // Takes over the source's properties and state, as a copy that can be
    // driven through its states while the source stays as it is.
    void Assign(const TXiButton& source);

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
    // The properties and state the paint reads, starting at the look's
    // defaults; what the base control keeps (size, font, caption, enabled)
    // is added by Look().
    TXiButtonLook FLook;
    TColorScheme FColorScheme = csNeoDesert;
    int FModalResult = 0;
    bool FCancel = false;
    bool FDefault = false;
    bool FHotTrack = true;
    bool FMousePressed = false;
};

}  // namespace vbm
