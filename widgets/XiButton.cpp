#include "widgets/XiButton.h"

#include "platform/ControlCopy.h"

namespace vbm {
TXiButton::TXiButton(QWidget* owner) : TCustomControl(owner)
{
    SetBounds(Left(), Top(), 75, 25);
    SetTabStop(true);
    SetColorScheme(csNeoDesert);
    // Stored past the scheme writer, so the scheme still reads csNeoDesert.
    for (int index : {OverColorGradIndex, DownColorGradIndex, DisabledColorGradIndex})
        XiColorSlot(FLook, index) = clWhite;
}

TXiButton::~TXiButton() = default;

TColor TXiButton::IndexedColor(int Index) const
{
    if (Index < 0 || Index >= ColorCount)
        return 0;
    return XiColorSlot(FLook, Index);
}

void TXiButton::SetIndexedColor(int Index, TColor Color)
{
    if (Index >= 0 && Index < ColorCount)
        XiColorSlot(FLook, Index) = Color;
    SetColorScheme(csCustom);
    Invalidate();
}

void TXiButton::SetColorScheme(TColorScheme S)
{
    FColorScheme = S;
    if (S < csCustom) {
        XiSchemeColors(S, FLook);
        SetGradient(XiIsNeoScheme(S));
    }
    Invalidate();
    FColorScheme = S;
}

void TXiButton::SetCtl3D(bool v)
{
    FLook.Ctl3D = v;
    Invalidate();
}

void TXiButton::SetLayout(TButtonLayout v)
{
    FLook.Layout = v;
    Invalidate();
}

void TXiButton::SetGlyph(const TBitmap& v)
{
    if (v.Empty())
        FLook.Glyph.Clear();
    else if (&v != &FLook.Glyph)
        FLook.Glyph = v;
    Invalidate();
}

void TXiButton::SetSpacing(int v)
{
    FLook.Spacing = v;
    Invalidate();
}

void TXiButton::SetTransparentGlyph(bool v)
{
    FLook.TransparentGlyph = v;
    Invalidate();
}

void TXiButton::SetGradient(bool v)
{
    FLook.Gradient = v;
    Invalidate();
}

void TXiButton::SetDefault(bool v)
{
    FDefault = v;
    // The window's controls learn about the change as about a focus move.
    if (parentWidget())
        BroadcastFocusChanged(window());
}

const TXiColorSet& XiStateColors(const TXiButtonLook& look)
{
    if (!look.Enabled)
        return look.Sets[3];
    if (look.DrawState == TXiButton::StateDown)
        return look.Sets[2];
    return look.DrawState == TXiButton::StateOver ? look.Sets[1] : look.Sets[0];
}

void TXiButton::Assign(const TXiButton& source)
{
    CopyControlProperties(*this, source);
    FLook = source.FLook;
    FColorScheme = source.FColorScheme;
    FModalResult = source.FModalResult;
    FCancel = source.FCancel;
    FDefault = source.FDefault;
    FHotTrack = source.FHotTrack;
    FMousePressed = source.FMousePressed;
    Invalidate();
}

TXiButtonLook TXiButton::Look() const
{
    TXiButtonLook l = FLook;
    l.Width = Width();
    l.Height = Height();
    l.Font = Font();
    l.Caption = Caption();
    l.Enabled = Enabled();
    return l;
}

void TXiButton::Paint() { PaintXiButton(Look(), Canvas()); }

void TXiButton::Click()
{
    if (parentWidget())
        SetParentModalResult(FModalResult);
    FLook.DrawState = StateNormal;
    Repaint();
    TCustomControl::Click();
}

void TXiButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::mbLeft)
        return;
    FMousePressed = true;
    FLook.DrawState = StateDown;
    if (TabStop())
        SetFocus();
    Repaint();
}

void TXiButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
    FMousePressed = false;
    // The edge pixels count as outside.
    if (X > 0 && X < Width() && Y > 0 && Y < Height())
        FLook.DrawState = FHotTrack ? StateOver : StateNormal;
    Repaint();
}

void TXiButton::KeyDown(Word& Key, TShiftState)
{
    // OnKeyDown is deliberately not fired.
    if (Key == VK_SPACE)
        FLook.DrawState = StateDown;
    if (Key == VK_RETURN)
        Click();
    Repaint();
}

void TXiButton::KeyUp(Word& Key, TShiftState)
{
    // OnKeyUp is deliberately not fired.
    if (Key != VK_SPACE)
        return;
    FLook.DrawState = StateNormal;
    Repaint();
    Click();
}

void TXiButton::CMMouseEnter()
{
    // OnMouseEnter is deliberately not fired.
    if (!FHotTrack)
        return;
    FLook.DrawState = FMousePressed ? StateDown : StateOver;
    Repaint();
}

void TXiButton::CMMouseLeave()
{
    TCustomControl::CMMouseLeave();
    FLook.DrawState = StateNormal;
    Repaint();
}

bool TXiButton::CMDialogKey(Word Key, TShiftState Shift)
{
    const bool plain = (Shift & (ssShift | ssCtrl | ssAlt)) == 0;
    if (((Key == VK_RETURN && FLook.Focused) || (Key == VK_ESCAPE && FCancel)) && plain && CanFocus()) {
        Click();
        return true;
    }
    if (FDefault && Key == VK_RETURN && CanFocus()) {
        Click();
        return true;
    }
    return TCustomControl::CMDialogKey(Key, Shift);
}

bool TXiButton::CMDialogChar(QChar Key, TShiftState)
{
    if (IsAccel(Key, Caption()) && Enabled()) {
        Click();
        return true;
    }
    return false;
}

void TXiButton::WMSetFocus()
{
    // The base step only fires OnEnter, which the window fires for every control.
    TCustomControl::WMSetFocus();
    FLook.Focused = true;
    Repaint();
}

void TXiButton::WMKillFocus()
{
    TCustomControl::WMKillFocus();
    FLook.Focused = false;
    FLook.DrawState = StateNormal;
    Repaint();
}

}  // namespace vbm
