/*
 * Carries the buttons' font, cursor, glyph and mouse events over to Qt. The setters keep the
 * caller's value and hand the widget a Qt form of it. Each mouse handler lets QPushButton act
 * first, then calls the matching slot, if one is set, through CallGuarded with the position
 * relative to the button.
 */
#include "platform/Buttons.h"

#include "platform/Application.h"

#include <QBitmap>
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
    // The side buttons and a value of no button also end up here and are reported as the left one.
    return TMouseButton::mbLeft;
}

}  // namespace

TButton::TButton(QWidget* parent) : QPushButton(parent) { SetFont(FFont); }

void TButton::SetFont(const TFont& v)
{
    FFont = v;
    setFont(v.ToQFont());
    QPalette p = palette();
    // A QFont carries no colour, so the text colour has to travel in the palette.
    p.setColor(QPalette::ButtonText, ToQColor(v.Color()));
    setPalette(p);
    update();
}

void TButton::SetCursor(TCursor v)
{
    FCursor = v;
    setCursor(ToQtCursor(v));
}

void TButton::mousePressEvent(QMouseEvent* e)
{
    QPushButton::mousePressEvent(e);
    if (OnMouseDown)
        CallGuarded([&] {
            OnMouseDown(this, ButtonFromQt(e->button()), TCustomControl::ShiftFromQt(e->modifiers(), e->buttons()),
                        e->position().toPoint().x(), e->position().toPoint().y());
        });
}

void TButton::mouseReleaseEvent(QMouseEvent* e)
{
    QPushButton::mouseReleaseEvent(e);
    if (OnMouseUp)
        CallGuarded([&] {
            OnMouseUp(this, ButtonFromQt(e->button()), TCustomControl::ShiftFromQt(e->modifiers(), e->buttons()),
                      e->position().toPoint().x(), e->position().toPoint().y());
        });
}

void TButton::mouseMoveEvent(QMouseEvent* e)
{
    QPushButton::mouseMoveEvent(e);
    if (OnMouseMove)
        CallGuarded([&] {
            OnMouseMove(this, TCustomControl::ShiftFromQt(e->modifiers(), e->buttons()), e->position().toPoint().x(),
                        e->position().toPoint().y());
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
    // The early return for an empty bitmap guarantees this pixel exists; at a height of 16 it is
    // (0, 15).
    const QColor key = v.Image().pixelColor(0, v.Height() - 1);
    pm.setMask(QBitmap::fromImage(v.Image().createMaskFromColor(key.rgb(), Qt::MaskOutColor)));
    setIcon(QIcon(pm));
    // Without this a glyph larger than the style's default icon size would be shrunk to it.
    setIconSize(pm.size());
}

}  // namespace vbm
