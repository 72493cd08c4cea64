/*
 * Adapts Qt's push button to the program's own fonts, cursors and event slots. Clicks from mouse
 * or keyboard come together in the clicked signal, which runs OnClick; the mouse overrides let Qt
 * act first, then call their slot through CallGuarded. Enter is taken out of Qt's key handling on
 * both press and release, and a glyph becomes a masked icon.
 */
#include "platform/Buttons.h"

#include "platform/Application.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

namespace vbm {

namespace {

TMouseButton ButtonFromQt(Qt::MouseButton b)
{
    if (b == Qt::RightButton)
        return TMouseButton::mbRight;
    if (b == Qt::MiddleButton)
        return TMouseButton::mbMiddle;
    // Anything but right or middle, such as a side button, is reported as left.
    return TMouseButton::mbLeft;
}

}  // namespace

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setMouseTracking(true);
    SetFont(FFont);
    // OnClick is looked up at each click, so it may be set or replaced at any time.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick)
            CallGuarded([&] { OnClick(this); });
    });
}

void TButton::SetFont(const TFont& v)
{
    FFont = v;
    setFont(v.ToQFont());
    QPalette p = palette();
    // Set for all colour groups, so a disabled button keeps this caption colour too.
    p.setColor(QPalette::ButtonText, ToQColor(v.Color()));
    setPalette(p);
    update();
}

void TButton::SetCursor(TCursor v)
{
    FCursor = v;
    setCursor(ToQtCursor(v));
}

namespace {

bool IsEnter(const QKeyEvent* e)
{
    // Shift+Enter still counts; Ctrl+Enter or Alt+Enter goes on to Qt.
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           !(e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
}

}  // namespace

void TButton::keyPressEvent(QKeyEvent* e)
{
    // Qt clicks on Enter only in a dialog, and a platform theme may take
    // Enter for a key that presses the button down and clicks on release.
    if (IsEnter(e)) {
        if (!e->isAutoRepeat())
            click();
        // Repeats are swallowed too, or Qt would see them as fresh presses.
        return;
    }
    QPushButton::keyPressEvent(e);
}

void TButton::keyReleaseEvent(QKeyEvent* e)
{
    if (IsEnter(e))
        return;
    QPushButton::keyReleaseEvent(e);
}

void TButton::mousePressEvent(QMouseEvent* e)
{
    QPushButton::mousePressEvent(e);
    if (OnMouseDown)
        CallGuarded([&] {
            const QPoint p = e->position().toPoint();
            OnMouseDown(this, ButtonFromQt(e->button()), TCustomControl::ShiftFromQt(e->modifiers(), e->buttons()),
                        p.x(), p.y());
        });
}

void TButton::mouseReleaseEvent(QMouseEvent* e)
{
    QPushButton::mouseReleaseEvent(e);
    if (OnMouseUp)
        CallGuarded([&] {
            const QPoint p = e->position().toPoint();
            // buttons() no longer holds the released button; only button() names it.
            OnMouseUp(this, ButtonFromQt(e->button()), TCustomControl::ShiftFromQt(e->modifiers(), e->buttons()), p.x(),
                      p.y());
        });
}

void TButton::mouseMoveEvent(QMouseEvent* e)
{
    QPushButton::mouseMoveEvent(e);
    if (OnMouseMove)
        CallGuarded([&] {
            const QPoint p = e->position().toPoint();
            OnMouseMove(this, TCustomControl::ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
        });
}

TBitBtn::TBitBtn(QWidget* parent) : TButton(parent) {}

void TBitBtn::SetGlyph(const TBitmap& v)
{
    FGlyph = v;
    if (v.Empty()) {
        setIcon(QIcon());
        return;
    }
    // The platform's own look leaves the bottom-left colour out, as the office look does.
    QPixmap pm = QPixmap::fromImage(v.Image());
    // For a 16 by 16 glyph this is pixel (0, 15); the empty check above guarantees it exists.
    const QColor key = v.Image().pixelColor(0, v.Height() - 1);
    pm.setMask(QBitmap::fromImage(v.Image().createMaskFromColor(key.rgb(), Qt::MaskOutColor)));
    setIcon(QIcon(pm));
    // Without this the style's default icon size would shrink a larger glyph.
    setIconSize(pm.size());
}

}  // namespace vbm
