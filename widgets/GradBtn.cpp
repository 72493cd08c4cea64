/*
 * Holds a gradient button's properties and its up or down state in one look record, which Paint
 * completes with the control's live size, font, caption and focus before handing it to
 * PaintGradBtn. Input changes that record and asks for a repaint; the drawing itself happens
 * elsewhere. A left press lowers the button and, with FSwapColors on, exchanges the two gradient
 * colours. MouseUp or Click raises it and exchanges them back, so a press and its release have to
 * stay paired.
 */
#include "widgets/GradBtn.h"

#include "platform/Application.h"
#include "platform/ControlCopy.h"

#include <utility>

namespace vbm {

namespace {
// Tells the caller whether the value really changed, so a setter given the current value causes no
// repaint. T is deduced from both arguments, which must therefore have the same type.
template <typename T>
bool Store(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
}  // namespace
TGradBtn::TGradBtn(QWidget* owner) : TCustomControl(owner)
{
    // The colour properties, frame size and flags start at their in-class defaults.
    SetHeight(25);
    SetWidth(75);
    TFont f = Font();
    f.SetColor(clBlack);
    SetFont(f);
    SetTabStop(true);
}

TGradBtn::~TGradBtn() = default;

void TGradBtn::SetDisabledColor(TColor v)
{
    if (Store(FLook.DisabledColor, v))
        Invalidate();
}

void TGradBtn::SetBtnHiliteClr(TColor v)
{
    if (Store(FLook.BtnHiliteClr, v))
        Invalidate();
}

void TGradBtn::SetBtnShadowClr(TColor v)
{
    if (Store(FLook.BtnShadowClr, v))
        Invalidate();
}

// A size that does not fit is dropped silently and the old one stays. At the initial 75 by 25 the
// limits are 32 and 7, so 7 is accepted and 8 is not.
void TGradBtn::SetBtnFrameSize(int v)
{
    if (v == FLook.BtnFrameSize)
        return;
    // Checked against the size of the moment only; a later resize keeps it.
    if (v > Width() / 2 - 5 || v > Height() / 2 - 5)
        return;
    FLook.BtnFrameSize = v;
    Invalidate();
}

void TGradBtn::SetTxtHiliteClr(TColor v)
{
    if (Store(FLook.TxtHiliteClr, v))
        Invalidate();
}

void TGradBtn::SetTxtShadowClr(TColor v)
{
    if (Store(FLook.TxtShadowClr, v))
        Invalidate();
}

void TGradBtn::SetBeginColor(TColor v)
{
    if (Store(FLook.BeginColor, v))
        Invalidate();
}

void TGradBtn::SetEndColor(TColor v)
{
    if (Store(FLook.EndColor, v))
        Invalidate();
}

void TGradBtn::SetGradientStyle(TGradientStyle v)
{
    if (Store(FLook.GradientStyle, v))
        Invalidate();
}

void TGradBtn::SetTextStyle(TTextStyle v)
{
    if (Store(FLook.TextStyle, v))
        Invalidate();
}

void TGradBtn::SetTextShadeType(TShadeType v)
{
    if (Store(FLook.TextShadeType, v))
        Invalidate();
}

void TGradBtn::SetJustification(TJustification v)
{
    if (Store(FLook.Justification, v))
        Invalidate();
}

void TGradBtn::Assign(const TGradBtn& source)
{
    CopyControlProperties(*this, source);
    // Copied whole rather than through the setters, so the frame size is not checked again and a
    // pressed source hands over its exchanged colours together with its lowered state.
    FLook = source.FLook;
    FSwapColors = source.FSwapColors;
    FJustClicked = source.FJustClicked;
    FDisplayCaption = source.FDisplayCaption;
    Invalidate();
}

TGradBtnLook TGradBtn::Look() const
{
    // Works on a copy, so the live values added below never flow back into FLook.
    TGradBtnLook l = FLook;
    l.Width = Width();
    l.Height = Height();
    l.Font = Font();
    l.Caption = Caption();
    l.DisplayCaption = MakeDisplayCaption(Caption());
    l.Enabled = Enabled();
    l.Focused = Focused();
    return l;
}

void TGradBtn::Paint()
{
    const TGradBtnLook look = Look();
    FDisplayCaption = look.DisplayCaption;
    PaintGradBtn(look, Canvas());
}

// Its own inverse: colours A, B become B, A on a left press and A, B again on release. It does not
// repaint; callers invalidate afterwards.
void TGradBtn::Swap() { std::swap(FLook.BeginColor, FLook.EndColor); }

void TGradBtn::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    // Already down: a second exchange would put the colours back while the button still looks
    // pressed.
    if (!FLook.ButtonUp)
        return;
    if (Button == TMouseButton::mbLeft)
        FLook.ButtonUp = false;
    // A control that cannot take the focus is pressed all the same.
    if (CanFocus())
        SetFocus();
    if (FSwapColors)
        Swap();
    Invalidate();
}

void TGradBtn::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
    // Click has already raised the button and restored the colours, so this release just uses up
    // the flag.
    if (FJustClicked) {
        FJustClicked = false;
        return;
    }
    if (FLook.ButtonUp)
        return;
    if (FSwapColors)
        Swap();
    FLook.ButtonUp = true;
    Invalidate();
}

void TGradBtn::Click()
{
    FJustClicked = true;
    // Only a lowered button has colours to restore; a click from the keyboard on a raised one
    // leaves them alone.
    if (!FLook.ButtonUp && FSwapColors)
        Swap();
    // Set before messages are processed below, since handlers run from there may read or change
    // this state.
    FLook.ButtonUp = true;
    Invalidate();
    // The released look reaches the screen before the click is reported.
    TApplication::ProcessMessages();
    TCustomControl::Click();
}

void TGradBtn::KeyPress(QChar& Key)
{
    TCustomControl::KeyPress(Key);
    if (Key == QChar(13))
        Click();
}

// The base steps would report the entry and exit before the press and
// release that belong to them, so these report them themselves, after.
void TGradBtn::CMMouseEnter()
{
    // A drag with the left button held presses the button on entry and releases it on exit. No
    // position comes with these calls, so 0, 0 is passed.
    if (LeftButtonHeld())
        MouseDown(TMouseButton::mbLeft, ssLeft, 0, 0);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TGradBtn::CMMouseLeave()
{
    if (LeftButtonHeld())
        MouseUp(TMouseButton::mbLeft, ssLeft, 0, 0);
    if (OnMouseLeave)
        OnMouseLeave(this);
}

bool TGradBtn::CMDialogChar(QChar Key, TShiftState Shift)
{
    // Returning true marks the key as handled; a disabled button leaves it to the base control.
    if (IsAccel(Key, Caption()) && Enabled()) {
        Click();
        return true;
    }
    return TCustomControl::CMDialogChar(Key, Shift);
}

void TGradBtn::CMTextChanged()
{
    TCustomControl::CMTextChanged();
    Invalidate();
}

void TGradBtn::CMEnabledChanged()
{
    TCustomControl::CMEnabledChanged();
    Invalidate();
}

void TGradBtn::WMSetFocus()
{
    TCustomControl::WMSetFocus();
    // Look() reads the focus afresh at each paint, so a repaint is enough here and no flag is
    // kept.
    Invalidate();
}

void TGradBtn::WMKillFocus()
{
    TCustomControl::WMKillFocus();
    Invalidate();
}

}  // namespace vbm
