#pragma once
// Drawing on an image with the rules of the Windows graphics interface:
// rectangles exclude their right and bottom edge, lines exclude their end
// point, the focus rectangle inverts pixels. Geometry is written to the
// pixels directly; only text goes through QPainter.

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Types.h"

#include <QString>
#include <cstdint>
#include <vector>

class QImage;

namespace vbm {

class TBitmap;

enum class TPenStyle { psSolid, psClear };
enum class TPenMode { pmCopy, pmNot };
enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
    TPenMode Mode = TPenMode::pmCopy;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// Text format flags, with the values of the platform's formatted text output.
enum : unsigned {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_END_ELLIPSIS = 0x8000,
};

// A DrawText onto a picture, kept to be drawn again at another scale.
struct TTextRun {
    QString Text;
    TRect Rect;
    unsigned Flags = 0;
    TFont Font;
    TBrush Brush;
};

// While one lives on a thread, text drawn there onto a picture is kept in
// Runs instead of drawn (measuring is unchanged): a picture painted at one
// pixel per pixel and enlarged then gets its text drawn at the larger scale,
// from the font, rather than enlarged.
class TTextRecorder {
public:
    TTextRecorder();
    ~TTextRecorder();
    TTextRecorder(const TTextRecorder&) = delete;
    TTextRecorder& operator=(const TTextRecorder&) = delete;
    std::vector<TTextRun> Runs;

private:
    TTextRecorder* FOuter;
};

// Horizontal pixel span [X0, X1) of one row of a shape.
struct TSpan {
    int X0 = 0;
    int X1 = 0;
};

class TCanvas {
public:
    TCanvas() = default;
    explicit TCanvas(QImage* target) : FTarget(target) {}

    QImage* Target() const { return FTarget; }
    void SetTarget(QImage* target) { FTarget = target; }
    int Width() const;
    int Height() const;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TPoint PenPos;

    // Solid fill with the brush colour; a rectangle given right-to-left or
    // bottom-to-top fills columns right+1..left and rows bottom+1..top.
    void FillRect(const TRect& r);
    // Outline with the pen, interior with the brush.
    void Rectangle(int l, int t, int r, int b);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int l, int t, int r, int b, int ellipseW, int ellipseH);
    // The ellipse inscribed in the box: filled with the brush, outlined with the pen.
    void Ellipse(int l, int t, int r, int b);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }

    void MoveTo(int x, int y) { PenPos = {x, y}; }
    // One-pixel line from the pen position up to, not including, (x, y).
    void LineTo(int x, int y);
    void Polyline(const std::vector<TPoint>& points);

    // Row y of the target in 0xAARRGGBB form, for code that writes whole rows itself.
    std::uint32_t* ScanLine(int y);

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);

    // Dotted outline drawn by inverting every other pixel: drawing it twice restores the picture.
    void DrawFocusRect(const TRect& r);

    // Plain copy of a whole bitmap to (x, y), clipped to this canvas.
    void Draw(int x, int y, const TBitmap& source);
    // Copy that leaves destination pixels alone where the source has the key colour.
    void DrawTransparent(int x, int y, const TBitmap& source, TColor key);
    // Copy of a part of a bitmap (no stretching): the source rectangle to (x, y).
    void CopyRect(int x, int y, const TBitmap& source, const TRect& sourceRect);

    TSize TextExtent(const QString& text) const;
    int TextWidth(const QString& text) const { return TextExtent(text).cx; }
    int TextHeight(const QString& text) const { return TextExtent(text).cy; }
    // Formatted text in a box with the DT_ flags; with DT_CALCRECT only
    // measures and sets the box's right and bottom. Returns the text height.
    int DrawText(const QString& text, TRect& rect, unsigned flags);
    // The runs onto this canvas's target at scale times their size: the
    // lines fall as at scale 1, each drawn from the font at scale times its
    // pixel size.
    void DrawTextRuns(const std::vector<TTextRun>& runs, int scale);

    // Rows of the shapes Ellipse and RoundRect fill, for code that paints only parts of them.
    static bool RoundRectSpan(int l, int t, int r, int b, int ellipseW, int ellipseH, int y, TSpan& span);
    static bool EllipseSpan(int l, int t, int r, int b, int y, TSpan& span)
    {
        return RoundRectSpan(l, t, r, b, r - l, b - t, y, span);
    }

private:
    void FillSpan(int y, int x0, int x1, std::uint32_t pixel);
    int DrawScaledText(const QString& text, const TRect& rect, unsigned flags, int scale);
    void PlotPen(int x, int y);
    void Shape(int l, int t, int r, int b, int ew, int eh);

    QImage* FTarget = nullptr;
};

}  // namespace vbm
