#include "platform/ScrollBox.h"


namespace vbm {

TScrollBox::TScrollBox(QWidget* parent) : QScrollArea(parent) {}

void TScrollBox::SetColor(TColor v)
{
    FColor = v;
    const TColor rgb = ColorToRGB(FColor);
    const QColor c(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    for (QWidget* w : {viewport(), widget()}) {
        if (!w)
            continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
        w->setAutoFillBackground(true);
        w->update();
    }
}

}  // namespace vbm
