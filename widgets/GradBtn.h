#pragma once
// TGradBtn, the gradient page's preview: it keeps the properties the page
// sets and the pressed state its mouse, key and focus input drive; the
// picture is PaintGradBtn's of its look.

#include "look/GradBtnLook.h"
#include "platform/Control.h"

namespace vbm {

class TGradBtn : public TCustomControl {
    Q_OBJECT
public:
    explicit TGradBtn(QWidget* owner = nullptr);
    ~TGradBtn() override;

    TColor DisabledColor() const { return FLook.DisabledColor; }
    void SetDisabledColor(TColor v);
    TColor BtnHiliteClr() const { return FLook.BtnHiliteClr; }
    void SetBtnHiliteClr(TColor v);
    TColor BtnShadowClr() const { return FLook.BtnShadowClr; }
    void SetBtnShadowClr(TColor v);
    int BtnFrameSize() const { return FLook.BtnFrameSize; }
    // Accepted only while it fits: at most Width div 2 - 5 and Height div 2 - 5.
    void SetBtnFrameSize(int v);
    TColor TxtHiliteClr() const { return FLook.TxtHiliteClr; }
    void SetTxtHiliteClr(TColor v);
    TColor TxtShadowClr() const { return FLook.TxtShadowClr; }
    void SetTxtShadowClr(TColor v);
    TColor BeginColor() const { return FLook.BeginColor; }
    void SetBeginColor(TColor v);
    TColor EndColor() const { return FLook.EndColor; }
    void SetEndColor(TColor v);
    bool SwapColors() const { return FSwapColors; }
    void SetSwapColors(bool v) { FSwapColors = v; }
    bool ShowFocus() const { return FLook.ShowFocus; }
    void SetShowFocus(bool v) { FLook.ShowFocus = v; }
    TGradientStyle GradientStyle() const { return FLook.GradientStyle; }
    void SetGradientStyle(TGradientStyle v);
    TTextStyle TextStyle() const { return FLook.TextStyle; }
    void SetTextStyle(TTextStyle v);
    TShadeType TextShadeType() const { return FLook.TextShadeType; }
    void SetTextShadeType(TShadeType v);
    TJustification Justification() const { return FLook.Justification; }
    void SetJustification(TJustification v);

    // State, readable for the export and the tests.
    bool ButtonUp() const { return FLook.ButtonUp; }
    bool JustClicked() const { return FJustClicked; }
    // The caption as last painted, accelerator marks removed.
    const QString& DisplayCaption() const { return FDisplayCaption; }

    // The properties and state the next paint would draw.
    TGradBtnLook Look() const;
    // Takes over the source's properties and state, as a copy that can be
    // driven through its states while the source stays as it is.
    void Assign(const TGradBtn& source);

    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Click() override;
    void KeyPress(QChar& Key) override;
    void CMMouseEnter() override;
    void CMMouseLeave() override;
    bool CMDialogChar(QChar Key, TShiftState Shift) override;
    void CMTextChanged() override;
    void CMEnabledChanged() override;
    void WMSetFocus() override;
    void WMKillFocus() override;
    void Paint() override;

private:
    // Exchanges the stored gradient colours, bypassing the setters.
    void Swap();

    // The properties and the pressed state the paint reads; what the base
    // control keeps (size, font, caption, focus) is added by Look().
    TGradBtnLook FLook;
    bool FSwapColors = true;

    bool FJustClicked = false;
    QString FDisplayCaption;
};

}  // namespace vbm
