#pragma once
// The custom-drawn control base: Qt input mapped onto the window library's
// overridable handlers, in the order its controls rely on, and a Paint that
// draws on Canvas both for the screen and for PaintTo (a bitmap).

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Types.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

namespace vbm {

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

enum class TCursor { crDefault, crArrow, crHandPoint, crSizeAll, crSizeNESW, crSizeNS, crSizeNWSE, crSizeWE, crIBeam };
Qt::CursorShape ToQtCursor(TCursor c);

// The character after a single "&" of a caption (null when there is none).
QChar AcceleratorChar(const QString& caption);
// Whether ch is the caption's accelerator, compared without regard to case.
bool IsAccel(QChar ch, const QString& caption);

// The click and mouse event slots that a program may take over at run time and
// give back later (visual resizing does), shared by every kind of control that
// has them, whatever its widget base.
class TMouseEventSlots {
public:
    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    ~TMouseEventSlots() = default;
};

// The slots of a control that has them; null for anything else.
TMouseEventSlots* MouseEventSlots(QObject* control);

class TCustomControl : public QWidget, public TMouseEventSlots {
    Q_OBJECT
public:
    explicit TCustomControl(QWidget* owner = nullptr);
    ~TCustomControl() override;

    // Properties.
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& v);
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& v);
    // The control's own flag, as set by SetEnabled; a disabled parent does not change it.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool v);
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool v) { setVisible(v); }
    // The fill colour; with ParentColor it follows the parent control (button face on plain pages).
    TColor Color() const;
    void SetColor(TColor v);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool v);
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    void SetBounds(int l, int t, int w, int h);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool v);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor v);

    // The control holds the keyboard focus of the application.
    bool Focused() const { return hasFocus(); }
    // The control is its window's focus control, active or not.
    bool IsActiveControl() const;
    bool CanFocus() const;
    // Makes the control its window's focus control and tells the window's controls.
    void SetFocus();
    // Whether the pointer is over the control's rectangle now, whatever events said.
    bool PointerInside() const;
    // The custom-drawn control under the pointer now (null over anything else).
    static TCustomControl* ControlUnderPointer();
    // The mark that a left press on this control has not been released yet.
    bool LeftButtonHeld() const { return FLeftButtonHeld; }

    void Invalidate() { update(); }
    void Repaint();
    TCanvas& Canvas() { return FCanvas; }
    // Paints the control onto another canvas at (0, 0), as on screen.
    void PaintTo(TCanvas& target);

    // Event slots, fired by the base step of each handler (the click and
    // mouse slots come from TMouseEventSlots).
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // Overridable handlers. The base steps fire the matching event slot, so an
    // override that runs the base first fires the slot before its own logic.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void Click();
    virtual void KeyDown(Word& Key, TShiftState Shift);
    virtual void KeyUp(Word& Key, TShiftState Shift);
    virtual void KeyPress(QChar& Key);
    // Mouse entered / left; the base fires OnMouseEnter / OnMouseLeave.
    virtual void CMMouseEnter();
    virtual void CMMouseLeave();
    // Enter, Escape and the like, offered to every control of the window; true consumes the key.
    virtual bool CMDialogKey(Word Key, TShiftState Shift);
    // An accelerator character offered to every control of the window; true consumes it.
    virtual bool CMDialogChar(QChar Key, TShiftState Shift);
    // The focus moved within the window; focused is the window's new focus widget.
    virtual void CMFocusChanged(QWidget* focused);
    virtual void CMTextChanged();
    virtual void CMEnabledChanged();
    virtual void CMFontChanged();
    virtual void CMColorChanged();
    virtual void WMSetFocus();
    virtual void WMKillFocus();
    // The size changed (also when set while hidden).
    virtual void WMSize();
    virtual void Paint();

    // Tells the control its current size when it was set behind its back
    // (e.g. by generated window code while hidden); nothing when unchanged.
    void CheckSize();

    // Sets the modal result of the window holding this control; a dialog closes on a non-zero one.
    void SetParentModalResult(int result);

    // Offers a dialog key / character to the controls of a window, in order, until one takes it.
    static bool BroadcastDialogKey(QWidget* window, Word key, TShiftState shift);
    static bool BroadcastDialogChar(QWidget* window, QChar key, TShiftState shift);
    static void BroadcastFocusChanged(QWidget* window);

    static Word KeyFromQt(int qtKey);
    static TShiftState ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void SetMouseInside(bool inside);

    QString FCaption;
    TFont FFont;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    bool FTabStop = false;
    TCursor FCursor = TCursor::crDefault;
    bool FLeftButtonHeld = false;
    bool FClicked = false;
    bool FMouseInside = false;
    // Keys whose press reached this control and are not released yet.
    QList<int> FKeysDown;
    QSize FLastSize{-1, -1};
    std::unique_ptr<std::uint32_t[]> FFrameStore;
    std::size_t FFrameStoreSize = 0;
    QImage FFrame;  // a view on FFrameStore
    TCanvas FCanvas;
};

}  // namespace vbm
