/*
 * Keeps an XP-style button's properties and its hot, pressed and focused marks, and turns mouse,
 * key and focus input into changes of those marks followed by a repaint. Look() joins them with
 * the control's live values, works out whether the button is the eligible default, and has the
 * gradients for that picture built before PaintJvXPButton draws it. WMSize only records the sizes
 * wanted; Gradient() builds a bitmap when it is next read. Focus changes matter to buttons without
 * the focus too, because a default button gives way while another XP-look button is active.
 */
#include "widgets/JvXPButton.h"

#include "platform/ControlCopy.h"

#include <algorithm>

namespace vbm {

namespace {
// Mask for telling a plain key from a combination; mouse button bits in the shift state do not
// count.
constexpr TShiftState kModifiers = ssShift | ssAlt | ssCtrl;
}  // namespace
TJvXPButton::TJvXPButton(QWidget* owner) : TCustomControl(owner)
{
    SetTabStop(true);
    SetBounds(Left(), Top(), 73, 21);
}

TJvXPButton::~TJvXPButton() = default;

// ---- Properties ----------------------------------------------------------

void TJvXPButton::SetAutoGray(bool v)
{
    if (v == FLook.AutoGray)
        return;
    FLook.AutoGray = v;
    Invalidate();
}

void TJvXPButton::SetDefault(bool v)
{
    if (v == FDefault)
        return;
    FDefault = v;
    // Every XP-look control of the window re-evaluates whether it is the eligible default.
    BroadcastFocusChanged(window());
}

void TJvXPButton::SetGlyph(const TBitmap& v)
{
    // Bitmaps are not compared, so setting the same glyph again still repaints.
    FLook.Glyph = v;
    Invalidate();
}

void TJvXPButton::SetLayout(TJvXPLayout v)
{
    if (v == FLook.Layout)
        return;
    FLook.Layout = v;
    Invalidate();
}

void TJvXPButton::SetShowAccelChar(bool v)
{
    if (v == FLook.ShowAccelChar)
        return;
    FLook.ShowAccelChar = v;
    Invalidate();
}

void TJvXPButton::SetShowFocusRect(bool v)
{
    if (v == FLook.ShowFocusRect)
        return;
    FLook.ShowFocusRect = v;
    Invalidate();
}

void TJvXPButton::SetSmoothEdges(bool v)
{
    if (v == FLook.SmoothEdges)
        return;
    FLook.SmoothEdges = v;
    Invalidate();
}

void TJvXPButton::SetSpacing(std::uint8_t v)
{
    if (v == FLook.Spacing)
        return;
    FLook.Spacing = v;
    Invalidate();
}

void TJvXPButton::SetWordWrap(bool v)
{
    if (v == FLook.WordWrap)
        return;
    FLook.WordWrap = v;
    Invalidate();
}

// ---- Look helpers --------------------------------------------------------

bool TJvXPButton::SpecialState(bool IgnoreDefault) const { return JvXPSpecialState(Look(), IgnoreDefault); }

void TJvXPButton::Assign(const TJvXPButton& source)
{
    CopyControlProperties(*this, source);
    // The gradients after the size: they depend on when the size was set.
    FLook = source.FLook;
    FGradients = source.FGradients;
    FCancel = source.FCancel;
    FDefault = source.FDefault;
    FModalResult = source.FModalResult;
    FMouseDownSeen = source.FMouseDownSeen;
    FActiveIsXP = source.FActiveIsXP;
    Invalidate();
}

TJvXPButtonLook TJvXPButton::Look() const
{
    TJvXPButtonLook l = FLook;
    l.Width = Width();
    l.Height = Height();
    l.Color = Color();
    l.Font = Font();
    l.Caption = Caption();
    l.Enabled = Enabled();
    // A default button counts only while it can take the focus and no XP-look button has it, the
    // same conditions under which CMDialogKey lets it answer Enter.
    l.DefaultEligible = FDefault && CanFocus() && !FActiveIsXP;
    // Only what this look paints is brought up to date.
    const bool hot = l.DrawMarks.Contains(TJvXPDrawMark::Hot);
    const bool hotPressed = hot && l.DrawMarks.Contains(TJvXPDrawMark::Pressed);
    // The pressed face needs both marks: a button held down with the pointer outside shows the
    // normal background.
    Gradient(hotPressed ? &TJvXPGradients::Pressed : &TJvXPGradients::Background);
    if (JvXPSpecialState(l, false))
        Gradient(hot ? &TJvXPGradients::HotRing : &TJvXPGradients::FocusRing);
    // Points into this button, so the returned look must not outlive it, and a later rebuild
    // changes the bitmaps it sees.
    l.Gradients = &FGradients;
    return l;
}

const TBitmap& TJvXPButton::Gradient(TBitmap TJvXPGradients::*which) const
{
    // The position in the kinds table is also the index into FGradientSizes, so the two must keep
    // the same order.
    for (size_t i = 0; i < JvXPGradientKinds().size(); ++i) {
        const TJvXPGradientKind& kind = JvXPGradientKinds()[i];
        if (kind.Member != which)
            continue;
        TBitmap& bitmap = FGradients.*which;
        const QSize size = FGradientSizes[i];
        // Built at this size already: the same picture, as the colours never change.
        if (bitmap.Width() != size.width() || bitmap.Height() != size.height())
            JvXPBuildGradientBitmap(bitmap, size.width(), size.height(), kind.Top, kind.Bottom);
        break;
    }
    return FGradients.*which;
}

// Records sizes without building anything, so ten resizes before one paint cost one build per
// gradient shown. The ring state counts as it is at this moment; a later focus change does not
// alter the recorded sizes.
void TJvXPButton::WMSize()
{
    // A size too small for a gradient keeps the one it had.
    const bool ringShown = !FSizesIgnoreRing && JvXPSpecialState(FLook, true);
    for (size_t i = 0; i < JvXPGradientKinds().size(); ++i) {
        const QSize size = JvXPGradientSize(JvXPGradientKinds()[i], Width(), Height(), ringShown);
        if (size.width() >= 1 && size.height() >= 1)
            FGradientSizes[i] = size;
    }
    Invalidate();
}

void TJvXPButton::Paint() { PaintJvXPButton(Look(), Canvas()); }

// ---- State ---------------------------------------------------------------

void TJvXPButton::PressStep()
{
    // The focus moves before the mark is set, because CMFocusChanged clears Pressed whenever this
    // button is not the active control.
    if (!IsActiveControl() && CanFocus())
        SetFocus();
    FLook.DrawMarks.Include(TJvXPDrawMark::Pressed);
    Invalidate();
}

void TJvXPButton::ReleaseStep()
{
    FLook.DrawMarks.Exclude(TJvXPDrawMark::Pressed);
    Invalidate();
    // A drag that ends over another XP-look button lights that one up at once.
    auto* under = qobject_cast<TJvXPButton*>(ControlUnderPointer());
    // Calling the handler directly sets the other button's Hot mark and repaints it without
    // waiting for further pointer movement.
    if (under && under != this)
        under->CMMouseEnter();
}

void TJvXPButton::CMMouseEnter()
{
    FLook.DrawMarks.Include(TJvXPDrawMark::Hot);
    Invalidate();
    TCustomControl::CMMouseEnter();
}

void TJvXPButton::CMMouseLeave()
{
    // Pressed stays set, so dragging back in with the button still held shows the pressed face
    // again.
    FLook.DrawMarks.Exclude(TJvXPDrawMark::Hot);
    Invalidate();
    TCustomControl::CMMouseLeave();
}

void TJvXPButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button == TMouseButton::mbLeft) {
        FMouseDownSeen = true;
        PressStep();
    }
}

void TJvXPButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
    // Without a left press that began on this button, a release changes no marks.
    if (FMouseDownSeen) {
        FMouseDownSeen = false;
        ReleaseStep();
    }
}

void TJvXPButton::KeyDown(Word& Key, TShiftState Shift)
{
    if (Key == VK_SPACE && (Shift & kModifiers) == 0) {
        // Space has to set Hot as well, since the pressed face is chosen only when both marks are
        // present. Shift, Alt or Ctrl with Space does not press.
        FLook.DrawMarks.Include(TJvXPDrawMark::Hot);
        PressStep();
    }
    TCustomControl::KeyDown(Key, Shift);
}

void TJvXPButton::KeyUp(Word& Key, TShiftState Shift)
{
    // If the focus went elsewhere in the meantime, CMFocusChanged has cleared Pressed and no click
    // follows.
    if (FLook.DrawMarks.Contains(TJvXPDrawMark::Pressed)) {
        // Hot may have come from the keyboard alone; it is kept only if the pointer really is over
        // the button.
        if (!PointerInside())
            FLook.DrawMarks.Exclude(TJvXPDrawMark::Hot);
        FLook.DrawMarks.Exclude(TJvXPDrawMark::Pressed);
        Invalidate();
        // The marks are cleared first, so a click handler finds the button already released.
        Click();
    }
    TCustomControl::KeyUp(Key, Shift);
}

void TJvXPButton::CMFocusChanged(QWidget* focused)
{
    if (IsActiveControl()) {
        FLook.DrawMarks.Include(TJvXPDrawMark::Focused);
    } else {
        FLook.DrawMarks.Exclude(TJvXPDrawMark::Focused);
        FLook.DrawMarks.Exclude(TJvXPDrawMark::Pressed);
    }
    // True for this button as well as for another one, and false when nothing has the focus, as
    // the cast of a null pointer gives null.
    FActiveIsXP = qobject_cast<TJvXPButton*>(focused) != nullptr;
    Invalidate();
}

bool TJvXPButton::CMDialogKey(Word Key, TShiftState Shift)
{
    // Enter goes to the active button, or to the default one while the focus is on something other
    // than an XP-look button. With two such buttons and the focus on the plain one, the default
    // stays silent.
    if (Key == VK_RETURN && (IsActiveControl() || (FDefault && !FActiveIsXP)) && CanFocus()) {
        Click();
        return true;
    }
    // Escape needs no focus on this button, just the Cancel property and no modifier keys.
    if (Key == VK_ESCAPE && (Shift & kModifiers) == 0 && FCancel && CanFocus()) {
        Click();
        return true;
    }
    return false;
}

bool TJvXPButton::CMDialogChar(QChar Key, TShiftState Shift)
{
    // The bare accelerator letter works only on the active button; from elsewhere Alt must be
    // held, so typing in another control does not trigger a click.
    if (IsAccel(Key, Caption()) && CanFocus() && (IsActiveControl() || (Shift & ssAlt))) {
        Click();
        return true;
    }
    return false;
}

void TJvXPButton::Click()
{
    // The modal result is passed on before the base step, which means it is already set when the
    // click is reported.
    SetParentModalResult(FModalResult);
    TCustomControl::Click();
}

}  // namespace vbm
