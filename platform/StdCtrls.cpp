#include "platform/StdCtrls.h"

#include <QMouseEvent>
#include <QPainter>

namespace vbm {

TLabel::TLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

void TLabel::SetFontStyle(TFontStyles style)
{
    QFont f = font();
    ApplyFontStyles(f, style);
    setFont(f);
}

TFontStyles TLabel::FontStyle() const { return FontStylesOf(font()); }

void TLabel::SetFontColor(TColor c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    setPalette(p);
}

void TLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        OnClick(this);
}

void TLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    const QPoint p = e->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(this, TCustomControl::ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
}

void TLabel::leaveEvent(QEvent* e)
{
    QLabel::leaveEvent(e);
    if (OnMouseLeave)
        OnMouseLeave(this);
}

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TPanel::SetColor(TColor c)
{
    if (c == FColor)
        return;
    FColor = c;
    update();
}

void TPanel::paintEvent(QPaintEvent* e)
{
    {
        QPainter p(this);
        p.fillRect(rect(), ToQColor(FColor));
    }
    QFrame::paintEvent(e);
}

}  // namespace vbm
