#include "platform/ColorLabel.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace vbm {

namespace {

constexpr int kSwatchGap = 4;  // between the swatch and the caption

}  // namespace

TColorLabel::TColorLabel(QWidget* parent) : TLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    UpdateIndent();
}

void TColorLabel::SetColor(TColor c)
{
    if (c == FColor)
        return;
    FColor = c;
    update();
}

void TColorLabel::SetCaption(const QString& text)
{
    setText(text);
    FitToCaption();
}

void TColorLabel::FitToCaption()
{
    UpdateIndent();
    adjustSize();
}

int TColorLabel::SwatchSide() const
{
    // As tall as a line of the caption, less a pixel above and below.
    return std::max(6, fontMetrics().height() - 2);
}

void TColorLabel::UpdateIndent() { setIndent(FSwatchVisible ? SwatchSide() + kSwatchGap : 0); }

void TColorLabel::SetSwatchVisible(bool v)
{
    FSwatchVisible = v;
    FitToCaption();
    update();
}

QRect TColorLabel::SwatchRect() const
{
    if (!FSwatchVisible)
        return QRect();
    const int side = SwatchSide();
    return QRect(0, (height() - side) / 2, side, side);
}

void TColorLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (FSwatchVisible) {
        QPainter p(this);
        const QRect r = SwatchRect();
        p.fillRect(r, ToQColor(FColor));
        p.setPen(ToQColor(clBtnShadow));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // Over the swatch, so that the mark is whole.
    PaintFocusMark();
}

void TColorLabel::changeEvent(QEvent* e)
{
    TLabel::changeEvent(e);
    // A bolder or larger font needs a larger label.
    if (e->type() == QEvent::FontChange)
        FitToCaption();
}

}  // namespace vbm
