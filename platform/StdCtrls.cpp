#include "platform/StdCtrls.h"

#include "platform/Application.h"

#include <QMouseEvent>
#include <QPainter>

namespace vbm {

TLabel::TLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

void TLabel::SetFontStyle(TFontStyles style)
{
    QFont f = font();
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    setFont(f);
}

TFontStyles TLabel::FontStyle() const
{
    const QFont f = font();
    TFontStyles s = 0;
    if (f.bold())
        s |= fsBold;
    if (f.italic())
        s |= fsItalic;
    if (f.underline())
        s |= fsUnderline;
    if (f.strikeOut())
        s |= fsStrikeOut;
    return s;
}

void TLabel::SetFontColor(TColor c)
{
    QPalette p = palette();
    const TColor rgb = ColorToRGB(c);
    p.setColor(QPalette::WindowText, QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
    setPalette(p);
}

void TLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        CallGuarded([&] { OnClick(this); });
}

void TLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    const QPoint p = e->position().toPoint();
    if (OnMouseMove)
        CallGuarded([&] { OnMouseMove(this, TCustomControl::ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y()); });
}

void TLabel::leaveEvent(QEvent* e)
{
    QLabel::leaveEvent(e);
    if (OnMouseLeave)
        CallGuarded([&] { OnMouseLeave(this); });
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
        const TColor rgb = ColorToRGB(FColor);
        p.fillRect(rect(), QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
    }
    QFrame::paintEvent(e);
}

}  // namespace vbm
