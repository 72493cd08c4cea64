#pragma once
// Gaps inside words: what text drawn at a screen's scale shows between its letters.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace vbm::test {

// The widest run of blank columns between the first and the last inked
// column of text drawn with font on a device of the given pixel ratio.
inline int WidestGap(const QFont& font, const QString& text, qreal ratio)
{
    const QFontMetrics m(font);
    QImage device(int(std::ceil((m.horizontalAdvance(text) + 8) * ratio)), int(std::ceil((m.height() + 4) * ratio)),
                  QImage::Format_RGB32);
    device.fill(Qt::white);
    device.setDevicePixelRatio(ratio);
    {
        QPainter p(&device);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(2, 2 + m.ascent()), text);
    }
    int first = -1, last = -1, widest = 0, run = 0;
    for (int x = 0; x < device.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < device.height() && !ink; ++y)
            ink = qGray(device.pixel(x, y)) < 128;
        if (ink) {
            if (first >= 0)
                widest = std::max(widest, run);
            first = first < 0 ? x : first;
            last = x;
            run = 0;
        } else {
            ++run;
        }
    }
    return last < 0 ? -1 : widest;
}

}  // namespace vbm::test
