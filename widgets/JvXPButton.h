#pragma once
// TJvXPButton, the XP page's preview and About's close button: it keeps the
// properties and the hot, pressed and focus marks its input drives; the
// picture is PaintJvXPButton's of its look.

#include "look/JvXPButtonLook.h"
#include "platform/Control.h"

namespace vbm {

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
