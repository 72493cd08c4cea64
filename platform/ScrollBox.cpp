/*
 * Puts one colour into the palettes of the viewport and the content widget, whose Window role Qt
 * uses to fill the background.
 */
#include "platform/ScrollBox.h"

namespace vbm {

TScrollBox::TScrollBox(QWidget* parent) : QScrollArea(parent) {}

void TScrollBox::SetColor(TColor v)
{
    FColor = v;
    const QColor c = ToQColor(FColor);
    for (QWidget* w : {viewport(), widget()}) {
        // widget() is null until a content widget is set.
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
