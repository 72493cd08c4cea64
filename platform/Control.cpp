#include "platform/Control.h"

#include "platform/Application.h"
#include "platform/Buttons.h"
#include "platform/StdCtrls.h"
#include "platform/WindowSystem.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vbm {

Qt::CursorShape ToQtCursor(TCursor c)
{
    switch (c) {
    case TCursor::crDefault:
    case TCursor::crArrow: return Qt::ArrowCursor;
    case TCursor::crHandPoint: return Qt::PointingHandCursor;
    case TCursor::crSizeAll: return Qt::SizeAllCursor;
    case TCursor::crSizeNESW: return Qt::SizeBDiagCursor;
    case TCursor::crSizeNS: return Qt::SizeVerCursor;
    case TCursor::crSizeNWSE: return Qt::SizeFDiagCursor;
    case TCursor::crSizeWE: return Qt::SizeHorCursor;
    case TCursor::crIBeam: return Qt::IBeamCursor;
    }
    return Qt::ArrowCursor;
}

QChar AcceleratorChar(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1];
    }
    return QChar();
}

bool IsAccel(QChar ch, const QString& caption)
{
    const QChar a = AcceleratorChar(caption);
    return !a.isNull() && a.toUpper() == ch.toUpper();
}

TMouseEventSlots* MouseEventSlots(QObject* control) { return dynamic_cast<TMouseEventSlots*>(control); }

namespace {

// Enter and Escape typed by the user go to the window's controls first (default and cancel
// buttons); accelerator characters likewise, with Alt from anywhere and
// without it from a focused custom control.
bool OfferToWindow(QObject* receiver, QEvent* event)
{
    // Only input from the user goes this way; a key sent straight to a
    // control by the program is that control's alone.
    if (event->type() != QEvent::KeyPress || !event->spontaneous())
        return false;
    auto* w = qobject_cast<QWidget*>(receiver);
    if (!w || !w->window() || w->inherits("QTextEdit") || w->inherits("QPlainTextEdit"))
        return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    const TShiftState shift = TCustomControl::ShiftFromQt(ke->modifiers(), Qt::NoButton);
    const int k = ke->key();
    // A focused link or push button takes Enter itself, as a click on its
    // press, before the window's default button.
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) &&
        ((qobject_cast<TLabel*>(w) && (w->focusPolicy() & Qt::TabFocus)) || qobject_cast<TButton*>(w)))
        return false;
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape)
        return TCustomControl::BroadcastDialogKey(w->window(), TCustomControl::KeyFromQt(k), shift);
    const QString text = ke->text();
    if (text.isEmpty() || !text[0].isPrint() || (ke->modifiers() & Qt::ControlModifier))
        return false;
    const bool alt = ke->modifiers() & Qt::AltModifier;
    if (alt || qobject_cast<TCustomControl*>(w))
        return TCustomControl::BroadcastDialogChar(w->window(), text[0], shift);
    return false;
}

// The application hands the user's keys and the focus moves to the windows'
// controls through these; set once, when the first control is made.
void RouteWindowInputToControls()
{
    TApplication* app = Application();
    if (!app || app->OfferToWindow)
        return;
    app->OfferToWindow = &OfferToWindow;
    app->FocusMoved = [](QWidget* old, QWidget* now) {
        if (now)
            TCustomControl::BroadcastFocusChanged(now->window());
        if (old && (!now || old->window() != now->window()))
            TCustomControl::BroadcastFocusChanged(old->window());
    };
}

}  // namespace

TCustomControl::TCustomControl(QWidget* owner) : QWidget(owner)
{
    RouteWindowInputToControls();
    // The controls paint every pixel themselves: nothing is erased beneath them.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    FCanvas.SetTarget(&FFrame);
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::SetCaption(const QString& v)
{
    if (v == FCaption)
        return;
    FCaption = v;
    CMTextChanged();
}

void TCustomControl::SetFont(const TFont& v)
{
    if (v == FFont)
        return;
    FFont = v;
    CMFontChanged();
}

void TCustomControl::SetEnabled(bool v)
{
    // The change arrives through changeEvent, also when a parent is disabled.
    setEnabled(v);
}

TColor TCustomControl::Color() const
{
    if (!FParentColor)
        return FColor;
    if (auto* p = qobject_cast<const TCustomControl*>(parentWidget()))
        return p->Color();
    return clBtnFace;
}

void TCustomControl::SetColor(TColor v)
{
    if (v == FColor && !FParentColor)
        return;
    FColor = v;
    FParentColor = false;
    CMColorChanged();
}

void TCustomControl::SetParentColor(bool v)
{
    if (v == FParentColor)
        return;
    FParentColor = v;
    CMColorChanged();
}

void TCustomControl::SetBounds(int l, int t, int w, int h)
{
    setGeometry(l, t, std::max(w, 0), std::max(h, 0));
    // Hidden widgets get their resize event only when shown: tell the control now.
    CheckSize();
}

void TCustomControl::CheckSize()
{
    if (size() == FLastSize)
        return;
    FLastSize = size();
    WMSize();
}

void TCustomControl::SetTabStop(bool v)
{
    FTabStop = v;
    setFocusPolicy(v ? Qt::TabFocus : Qt::NoFocus);
}

void TCustomControl::SetCursor(TCursor v)
{
    FCursor = v;
    setCursor(ToQtCursor(v));
}

bool TCustomControl::IsActiveControl() const
{
    const QWidget* w = window();
    return w && w->focusWidget() == this;
}

bool TCustomControl::CanFocus() const
{
    // The window itself may be unshown (the headless exporter); its contents must be showable.
    return isEnabled() && window() && isVisibleTo(window()) && window()->isEnabled();
}

bool TCustomControl::PointerInside() const { return rect().contains(mapFromGlobal(QCursor::pos())); }

TCustomControl* TCustomControl::ControlUnderPointer()
{
    return qobject_cast<TCustomControl*>(QApplication::widgetAt(QCursor::pos()));
}

void TCustomControl::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
    BroadcastFocusChanged(window());
}

void TCustomControl::Repaint()
{
    if (isVisible())
        repaint();
}

void TCustomControl::PaintTo(TCanvas& target)
{
    QImage* own = FCanvas.Target();
    FCanvas.SetTarget(target.Target());
    try {
        Paint();
    } catch (...) {
        FCanvas.SetTarget(own);
        throw;
    }
    FCanvas.SetTarget(own);
}

void TCustomControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TCustomControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TCustomControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TCustomControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TCustomControl::KeyDown(Word& Key, TShiftState Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TCustomControl::KeyUp(Word& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TCustomControl::KeyPress(QChar& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TCustomControl::CMMouseEnter()
{
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TCustomControl::CMMouseLeave()
{
    if (OnMouseLeave)
        OnMouseLeave(this);
}

bool TCustomControl::CMDialogKey(Word, TShiftState) { return false; }
bool TCustomControl::CMDialogChar(QChar, TShiftState) { return false; }
void TCustomControl::CMFocusChanged(QWidget*) {}
void TCustomControl::CMTextChanged() { Invalidate(); }
void TCustomControl::CMEnabledChanged() { Invalidate(); }
void TCustomControl::CMFontChanged() { Invalidate(); }
void TCustomControl::CMColorChanged() { Invalidate(); }

void TCustomControl::WMSetFocus()
{
    if (OnEnter)
        OnEnter(this);
}

void TCustomControl::WMKillFocus()
{
    if (OnExit)
        OnExit(this);
}

void TCustomControl::WMSize() {}

void TCustomControl::Paint()
{
    FCanvas.Brush.Color = Color();
    FCanvas.Brush.Style = TBrushStyle::bsSolid;
    FCanvas.FillRect(Rect(0, 0, Width(), Height()));
}

void TCustomControl::SetParentModalResult(int result)
{
    QWidget* w = window();
    if (!w)
        return;
    w->setProperty("ModalResult", result);
    if (auto* dlg = qobject_cast<QDialog*>(w); dlg && result != mrNone && dlg->isVisible())
        dlg->done(result);
}

bool TCustomControl::BroadcastDialogKey(QWidget* window, Word key, TShiftState shift)
{
    bool handled = false;
    ForEachWidget(window, [&](QWidget* w) {
        if (handled)
            return;
        if (auto* c = qobject_cast<TCustomControl*>(w); c && c->isVisibleTo(window))
            handled = c->CMDialogKey(key, shift);
    });
    return handled;
}

bool TCustomControl::BroadcastDialogChar(QWidget* window, QChar key, TShiftState shift)
{
    bool handled = false;
    ForEachWidget(window, [&](QWidget* w) {
        if (handled)
            return;
        if (auto* c = qobject_cast<TCustomControl*>(w); c && c->isVisibleTo(window))
            handled = c->CMDialogChar(key, shift);
    });
    return handled;
}

void TCustomControl::BroadcastFocusChanged(QWidget* window)
{
    if (!window)
        return;
    QWidget* focused = window->focusWidget();
    ForEachWidget(window, [focused](QWidget* w) {
        if (auto* c = qobject_cast<TCustomControl*>(w))
            c->CMFocusChanged(focused);
    });
}

Word TCustomControl::KeyFromQt(int k)
{
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    default: break;
    }
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z))
        return Word(k);
    return Word(k & 0xFFFF);
}

TShiftState TCustomControl::ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons)
{
    TShiftState s = 0;
    if (mods & Qt::ShiftModifier)
        s |= ssShift;
    if (mods & Qt::AltModifier)
        s |= ssAlt;
    if (mods & Qt::ControlModifier)
        s |= ssCtrl;
    if (buttons & Qt::LeftButton)
        s |= ssLeft;
    if (buttons & Qt::RightButton)
        s |= ssRight;
    if (buttons & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

namespace {

bool ToButton(Qt::MouseButton b, TMouseButton& out)
{
    switch (b) {
    case Qt::LeftButton: out = TMouseButton::mbLeft; return true;
    case Qt::RightButton: out = TMouseButton::mbRight; return true;
    case Qt::MiddleButton: out = TMouseButton::mbMiddle; return true;
    default: return false;
    }
}

}  // namespace

void TCustomControl::paintEvent(QPaintEvent*)
{
    CallGuarded([&] {
        if (FFrame.size() != size()) {
            // A drag resizes at every step: the frame's pixels live in a store
            // that is kept while it is large enough and not far too large.
            const std::size_t need = std::size_t(std::max(width(), 0)) * std::size_t(std::max(height(), 0));
            if (need > FFrameStoreSize || need < FFrameStoreSize / 4) {
                FFrame = QImage();
                FFrameStore.reset(need ? new std::uint32_t[need] : nullptr);
                FFrameStoreSize = need;
            }
            FFrame = need ? QImage(reinterpret_cast<uchar*>(FFrameStore.get()), width(), height(),
                                   qsizetype(width()) * 4, QImage::Format_RGB32)
                          : QImage();
            // Pixels a look leaves alone show white, as on a new bitmap.
            FFrame.fill(0xFFFFFFFFu);
        }
        if (FFrame.isNull())
            return;
        FCanvas.SetTarget(&FFrame);
        QPainter p(this);
        // On a screen of scale 2 or more the text is drawn at that scale,
        // as the pictures at twice the size have it.
        const TScaledText text(p);
        Paint();
        DrawPicture(p, FFrame, text.Runs());
    });
}

void TCustomControl::resizeEvent(QResizeEvent*)
{
    CallGuarded([&] { CheckSize(); });
}

void TCustomControl::mousePressEvent(QMouseEvent* e)
{
    CallGuarded([&] {
        TMouseButton b;
        if (!ToButton(e->button(), b))
            return;
        const QPoint p = e->position().toPoint();
        // A press is proof that the pointer is inside, even with no enter seen before.
        SetMouseInside(rect().contains(p));
        if (b == TMouseButton::mbLeft) {
            FLeftButtonHeld = true;
            FClicked = true;
        }
        MouseDown(b, ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
    });
}

void TCustomControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A second press in quick succession is a press like any other here.
    mousePressEvent(e);
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* e)
{
    CallGuarded([&] {
        TMouseButton b;
        if (!ToButton(e->button(), b))
            return;
        const QPoint p = e->position().toPoint();
        if (b == TMouseButton::mbLeft) {
            FLeftButtonHeld = false;
            if (FClicked) {
                FClicked = false;
                // A click handler that fails has its error shown now; the
                // release still follows, or the control would stay pressed and
                // the next key released on it would click it again.
                if (rect().contains(p))
                    CallGuarded([&] { Click(); });
            }
        }
        MouseUp(b, ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
        if (!rect().contains(mapFromGlobal(QCursor::pos())) && !rect().contains(p))
            SetMouseInside(false);
    });
}

void TCustomControl::mouseMoveEvent(QMouseEvent* e)
{
    CallGuarded([&] {
        const QPoint p = e->position().toPoint();
        // While the mouse is held Qt keeps delivering moves here: enter and leave follow the pointer.
        if (e->buttons() != Qt::NoButton)
            SetMouseInside(rect().contains(p));
        MouseMove(ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
    });
}

void TCustomControl::SetMouseInside(bool inside)
{
    if (inside == FMouseInside)
        return;
    FMouseInside = inside;
    // Also reached from enter, leave and hide events, outside any other guard.
    CallGuarded([&] {
        if (inside)
            CMMouseEnter();
        else
            CMMouseLeave();
    });
}

// Only a control that is shown and enabled can be under the mouse: hiding
// or disabling one leaves it, and entering a disabled one does nothing, so
// no hover look survives into the control's next showing.
void TCustomControl::enterEvent(QEnterEvent*) { SetMouseInside(isEnabled()); }

void TCustomControl::leaveEvent(QEvent*) { SetMouseInside(false); }

void TCustomControl::hideEvent(QHideEvent*) { SetMouseInside(false); }

void TCustomControl::keyPressEvent(QKeyEvent* e)
{
    CallGuarded([&] {
        if (!FKeysDown.contains(e->key()))
            FKeysDown.append(e->key());
        Word key = KeyFromQt(e->key());
        const TShiftState shift = ShiftFromQt(e->modifiers(), Qt::NoButton);
        KeyDown(key, shift);
        // An Escape no handler took goes on to the window, which closes a dialog.
        if (key == VK_ESCAPE)
            e->ignore();
        const QString text = e->text();
        if (!text.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QChar ch = text[0];
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
                ch = QChar(13);
            KeyPress(ch);
        }
    });
}

void TCustomControl::keyReleaseEvent(QKeyEvent* e)
{
    CallGuarded([&] {
        if (e->isAutoRepeat())
            return;
        // A release that comes while no key pressed on this control is held
        // (its press closed a message box, or went to the window's default
        // button) is not this control's: a pressed button would click again on it.
        const bool held = !FKeysDown.isEmpty();
        FKeysDown.removeOne(e->key());
        if (!held)
            return;
        Word key = KeyFromQt(e->key());
        KeyUp(key, ShiftFromQt(e->modifiers(), Qt::NoButton));
    });
}

void TCustomControl::focusInEvent(QFocusEvent*)
{
    CallGuarded([&] { WMSetFocus(); });
}

void TCustomControl::focusOutEvent(QFocusEvent*)
{
    // The releases of keys held now go to the control that has the focus next.
    FKeysDown.clear();
    CallGuarded([&] { WMKillFocus(); });
}

void TCustomControl::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            SetMouseInside(false);
        CallGuarded([&] { CMEnabledChanged(); });
    }
    QWidget::changeEvent(e);
}

}  // namespace vbm
