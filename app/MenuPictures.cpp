/*
 * Paints the menu icons in code, so no image files are loaded. Each picture starts as a
 * key-coloured square from Blank, takes its shapes in order, later ones covering earlier ones, and
 * leaves through ToIcon, which clears the key colour.
 */
#include "app/MenuPictures.h"

#include "platform/Bitmap.h"

#include <QPixmap>

namespace vbm {

namespace {

// A shape drawn in exactly this colour would become a hole in the icon.
constexpr TColor kKey = clFuchsia;  // the picture's background, shown transparent

QIcon ToIcon(const TBitmap& b)
{
    // The row cast below needs 32-bit pixels, and the zero written there needs an alpha channel.
    QImage img = b.Image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (PixelToColor(row[x]) == kKey)
                row[x] = 0;
    }
    return QIcon(QPixmap::fromImage(img));
}

TBitmap Blank()
{
    TBitmap b(16, 16);
    b.Canvas().Brush.Color = kKey;
    b.Canvas().FillRect(Rect(0, 0, 16, 16));
    return b;
}

}  // namespace

QIcon ExitPicture()
{
    // An open door with an arrow leaving through it.
    TBitmap b = Blank();
    TCanvas& c = b.Canvas();
    c.Pen.Color = RGB(90, 60, 30);
    c.Brush.Color = RGB(176, 120, 64);
    c.Rectangle(2, 1, 9, 15);
    c.SetPixel(7, 8, RGB(250, 220, 80));
    c.Pen.Color = RGB(200, 30, 30);
    c.Brush.Color = RGB(200, 30, 30);
    c.FillRect(Rect(8, 7, 13, 9));
    // Upright strokes shorten to the right as the arrow head: x = 9 spans y 4 to 12, x = 12 only 7
    // to 9.
    for (int i = 0; i < 4; ++i) {
        c.MoveTo(12 + i - 3, 4 + i);
        c.LineTo(12 + i - 3, 12 - i);
    }
    return ToIcon(b);
}

QIcon VisualResizingPicture()
{
    // A button outline with its eight sizing handles.
    TBitmap b = Blank();
    TCanvas& c = b.Canvas();
    c.Pen.Color = RGB(0, 56, 115);
    c.Brush.Color = RGB(220, 232, 250);
    c.Rectangle(2, 3, 14, 13);
    c.Brush.Color = clBlack;
    // A 3 x 3 grid without its centre.
    for (int x : {1, 7, 13})
        for (int y : {2, 7, 12})
            if (!(x == 7 && y == 7))
                c.FillRect(Rect(x, y, x + 2, y + 2));
    return ToIcon(b);
}

QIcon AboutPicture()
{
    // A blue disc with a white "i".
    TBitmap b = Blank();
    TCanvas& c = b.Canvas();
    c.Pen.Color = RGB(20, 70, 160);
    c.Brush.Color = RGB(40, 110, 210);
    c.Ellipse(0, 0, 16, 16);
    c.Brush.Color = clWhite;
    c.FillRect(Rect(7, 3, 9, 5));
    c.FillRect(Rect(7, 6, 9, 13));
    // Serifs: one pixel left of the stem's top, then a wider foot.
    c.FillRect(Rect(6, 6, 7, 7));
    c.FillRect(Rect(6, 12, 10, 13));
    return ToIcon(b);
}

}  // namespace vbm
