// Pictures on screens of any scale: at a whole scale each picture pixel a
// square of whole device pixels, starting on a whole device pixel; at a
// fractional one the picture keeps its size and every row and column.

#include "platform/Control.h"
#include "platform/JvCheckBox.h"
#include "platform/WindowSystem.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include <cmath>
#include <memory>

namespace vbm {
namespace {

// A picture whose neighbouring pixels all differ, so a pixel drawn twice or
// dropped shows.
QImage Checker(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(40 * x % 256, 60 * y % 256, (x + y) % 2 ? 255 : 0));
    return img;
}

// Where the failure is: "" when every picture pixel fills the side x side
// square of device pixels at origin + its position times side.
std::string SquaresAt(const QImage& device, const QImage& picture, QPoint origin, int side)
{
    for (int y = 0; y < picture.height() * side; ++y)
        for (int x = 0; x < picture.width() * side; ++x) {
            const QPoint at = origin + QPoint(x, y);
            if (!device.rect().contains(at))
                return "device pixel " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " outside";
            if (device.pixel(at) != picture.pixel(x / side, y / side))
                return "picture pixel " + std::to_string(x / side) + "," + std::to_string(y / side) +
                       " wrong at device " + std::to_string(at.x()) + "," + std::to_string(at.y());
        }
    return "";
}

// The same at a fractional ratio: from origin, the device pixels along the
// first row and the first column walk through every picture column and row
// in order, each taking floor(ratio) or one more device pixels, the picture's
// last ones ending at origin + size.
std::string SpansAt(const QImage& device, const QImage& picture, QPoint origin, QSize size, qreal ratio)
{
    const int lo = int(std::floor(ratio)), hi = int(std::ceil(ratio));
    const auto walk = [&](bool columns) -> std::string {
        const int count = columns ? picture.width() : picture.height();
        const int length = columns ? size.width() : size.height();
        int index = 0, run = 0;
        for (int i = 0; i < length; ++i) {
            const QPoint at = origin + (columns ? QPoint(i, 0) : QPoint(0, i));
            if (!device.rect().contains(at))
                return "outside at " + std::to_string(i);
            const QRgb c = device.pixel(at);
            const QRgb same = columns ? picture.pixel(index, 0) : picture.pixel(0, index);
            const QRgb next =
                index + 1 < count ? (columns ? picture.pixel(index + 1, 0) : picture.pixel(0, index + 1)) : same;
            if (c == same) {
                ++run;
            } else if (c == next && index + 1 < count) {
                if (run < lo || run > hi)
                    return "picture " + std::string(columns ? "column " : "row ") + std::to_string(index) + " took " +
                           std::to_string(run);
                ++index;
                run = 1;
            } else {
                return "unexpected pixel at " + std::to_string(i);
            }
        }
        if (index != count - 1 || run < 1 || run > hi)
            return std::string(columns ? "columns" : "rows") + " ended at " + std::to_string(index);
        return "";
    };
    const std::string c = walk(true);
    return c.empty() ? walk(false) : c;
}

struct RatioCase {
    qreal Ratio;
    int Side;
};

const RatioCase kRatios[] = {{1, 1}, {1.25, 1}, {1.5, 1}, {1.75, 1}, {2, 2}, {2.5, 2}, {3, 3}};

TEST(WindowSystem, PicturePixelsAreEvenSquaresOnWholeDevicePixels)
{
    const QImage picture = Checker(9, 5);
    const QRgb background = qRgb(1, 2, 3);
    for (const RatioCase& c : kRatios) {
        EXPECT_EQ(PicturePixelSide(c.Ratio), c.Side) << c.Ratio;
        // Moved by a logical pixel: at a fractional ratio that lands between device pixels.
        for (const int offset : {0, 1, 3}) {
            QImage device(int(std::ceil((picture.width() + 4) * c.Ratio)) + picture.width() * c.Side,
                          int(std::ceil((picture.height() + 4) * c.Ratio)) + picture.height() * c.Side,
                          QImage::Format_RGB32);
            device.fill(background);
            device.setDevicePixelRatio(c.Ratio);
            {
                QPainter p(&device);
                p.translate(offset, offset);
                DrawPicture(p, picture);
            }
            const int origin = int(std::ceil(offset * c.Ratio - 1e-9));
            if (c.Ratio == c.Side) {
                EXPECT_EQ(SquaresAt(device, picture, QPoint(origin, origin), c.Side), "")
                    << "ratio " << c.Ratio << " offset " << offset;
            } else {
                const QSize size(int(std::floor((offset + picture.width()) * c.Ratio)) - origin,
                                 int(std::floor((offset + picture.height()) * c.Ratio)) - origin);
                EXPECT_EQ(SpansAt(device, picture, QPoint(origin, origin), size, c.Ratio), "")
                    << "ratio " << c.Ratio << " offset " << offset;
            }
            // Nothing left of or above the picture.
            if (origin > 0) {
                EXPECT_EQ(device.pixel(origin - 1, origin + 1), background) << c.Ratio << " offset " << offset;
                EXPECT_EQ(device.pixel(origin + 1, origin - 1), background) << c.Ratio << " offset " << offset;
            }
        }
    }
}

TEST(WindowSystem, PixmapForARatioHoldsTheSameSquares)
{
    const QImage picture = Checker(6, 4);
    for (const RatioCase& c : kRatios) {
        const QPixmap pm = PicturePixmap(picture, c.Ratio);
        EXPECT_EQ(pm.devicePixelRatio(), c.Ratio);
        const QImage shown = pm.toImage().convertToFormat(QImage::Format_RGB32);
        if (c.Ratio == c.Side)
            EXPECT_EQ(SquaresAt(shown, picture, QPoint(0, 0), c.Side), "") << c.Ratio;
        else
            EXPECT_EQ(SpansAt(shown, picture, QPoint(0, 0), shown.size(), c.Ratio), "") << c.Ratio;
    }
}

// A control painting a checker of its own size.
class CheckerControl : public TCustomControl {
public:
    explicit CheckerControl(QWidget* parent) : TCustomControl(parent) {}
    void Paint() override
    {
        const QImage c = Checker(Width(), Height());
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                Canvas().SetPixel(x, y, PixelToColor(c.pixel(x, y)));
    }
};

// The window's controls as a screen of each ratio shows them: rendered into
// a picture of that ratio, as the window's backing store is.
TEST(WindowSystem, ControlsShowTheirPictureAsEvenSquares)
{
    QWidget window;
    auto* custom = new CheckerControl(&window);
    custom->setGeometry(3, 3, 11, 7);
    auto* mark = new TJvCheckBox(&window);
    mark->SetCaption(QStringLiteral("Agree"));
    mark->setGeometry(3, 20, 60, 17);
    window.resize(80, 50);
    for (const RatioCase& c : kRatios) {
        for (QWidget* w : {static_cast<QWidget*>(custom), static_cast<QWidget*>(mark)}) {
            // The walk at a fractional ratio needs neighbours that differ: the checker only.
            if (w == mark && c.Ratio != c.Side)
                continue;
            // At a whole ratio of 2 or more a caption is drawn from the font
            // at that size (tests/export/ScaledPicturesTest.cpp): the checker only.
            if (w == mark && c.Side >= 2)
                continue;
            QImage own(w->size(), QImage::Format_RGB32);
            {
                // The picture at one device pixel per pixel.
                QPainter p(&own);
                w->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
            }
            QImage device(int(std::ceil(w->width() * c.Ratio)) + w->width() * c.Side,
                          int(std::ceil(w->height() * c.Ratio)) + w->height() * c.Side, QImage::Format_RGB32);
            device.fill(Qt::black);
            device.setDevicePixelRatio(c.Ratio);
            w->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
            const std::string fault =
                c.Ratio == c.Side
                    ? SquaresAt(device, own, QPoint(0, 0), c.Side)
                    : SpansAt(device, own, QPoint(0, 0),
                              QSize(int(std::floor(w->width() * c.Ratio)), int(std::floor(w->height() * c.Ratio))),
                              c.Ratio);
            EXPECT_EQ(fault, "") << w->metaObject()->className() << " at ratio " << c.Ratio;
        }
    }
}

}  // namespace
}  // namespace vbm
