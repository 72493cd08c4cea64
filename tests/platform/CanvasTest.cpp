/*
 * Draws on small in-memory bitmaps and checks the resulting pixels. In the shape tests Blank
 * supplies a white bitmap with a red pen and brush, one drawing call runs, and Painted gathers the
 * coordinates that are no longer white, to be compared with a hand-written set or one from Block.
 * Ink in the background colour would therefore go unnoticed. Text measurements are compared with
 * TextWidth, TextHeight or limits instead of fixed sizes, because glyph metrics depend on the
 * fonts installed.
 */
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <set>

namespace vbm {
namespace {

constexpr TColor kBack = clWhite;
constexpr TColor kInk = clRed;

// The set of pixels (x, y) that differ from the background after a drawing step.
std::set<std::pair<int, int>> Painted(const TBitmap& b)
{
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != kBack)
                s.insert({x, y});
    return s;
}

// The background fill has to come before the switch to ink, since both use the same brush. Callers
// rely on the returned bitmap's canvas still holding the ink pen and brush, and set just what they
// vary.
TBitmap Blank(int w = 12, int h = 10)
{
    TBitmap b(w, h);
    b.Canvas().Brush.Color = kBack;
    b.Canvas().FillRect(Rect(0, 0, w, h));
    b.Canvas().Brush.Color = kInk;
    b.Canvas().Pen.Color = kInk;
    return b;
}

// Half-open like Rect: Block(2, 3, 5, 6) gives columns 2 to 4 and rows 3 to 5, nine pixels. An x1
// not above x0 gives an empty set.
std::set<std::pair<int, int>> Block(int x0, int y0, int x1, int y1)
{
    std::set<std::pair<int, int>> s;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            s.insert({x, y});
    return s;
}

struct FillCase {
    const char* Name;
    TRect R;
    std::set<std::pair<int, int>> Expected;
};

TEST(Canvas, FillRectFollowsExclusiveAndMirroredRules)
{
    // A reversed side shifts the covered range by one. Rect(6, 2, 3, 4) runs from 6 down to 3, so
    // it fills columns 4 to 6, which Block writes as 4 to 7 exclusive. Rect(0, 7, 12, 6) fills the
    // single row 7.
    const FillCase cases[] = {
        {"right and bottom exclusive", Rect(2, 3, 5, 6), Block(2, 3, 5, 6)},
        {"equal left and right fills nothing", Rect(4, 1, 4, 8), {}},
        {"equal top and bottom fills nothing", Rect(1, 4, 8, 4), {}},
        // Reversed: columns right+1..left and rows bottom+1..top, inclusive.
        {"right-to-left", Rect(6, 2, 3, 4), Block(4, 2, 7, 4)},
        {"bottom-to-top one row", Rect(0, 7, 12, 6), Block(0, 7, 12, 8)},
        {"both reversed", Rect(5, 5, 2, 1), Block(3, 2, 6, 6)},
        {"clipped to the bitmap", Rect(-3, -3, 2, 2), Block(0, 0, 2, 2)},
    };
    for (const FillCase& c : cases) {
        // A new bitmap for each case keeps the pixels of the previous one out of the comparison.
        TBitmap b = Blank();
        b.Canvas().FillRect(c.R);
        EXPECT_EQ(Painted(b), c.Expected) << c.Name;
    }
}

TEST(Canvas, FillRectResolvesSystemColours)
{
    TBitmap b = Blank(2, 2);
    b.Canvas().Brush.Color = clBtnFace;
    b.Canvas().FillRect(Rect(0, 0, 2, 2));
    // The bitmap stores plain RGB, so the system colour has to be resolved before the pixels are
    // written.
    EXPECT_EQ(b.Pixel(1, 1), RGB(240, 240, 240));
}

struct LineCase {
    const char* Name;
    TPoint From, To;
    std::set<std::pair<int, int>> Expected;
};

TEST(Canvas, LinesExcludeTheirEndPoint)
{
    // The start point is painted and the end point is not, so direction matters: from 1 to 5
    // covers columns 1 to 4, while from 5 to 1 covers 5 down to 2.
    const LineCase cases[] = {
        {"horizontal", {1, 2}, {5, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {"horizontal leftwards", {5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
        {"vertical", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
        {"diagonal", {0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"anti-diagonal", {6, 0}, {3, 3}, {{6, 0}, {5, 1}, {4, 2}}},
        {"zero length", {2, 2}, {2, 2}, {}},
    };
    for (const LineCase& c : cases) {
        TBitmap b = Blank();
        b.Canvas().MoveTo(c.From.X, c.From.Y);
        b.Canvas().LineTo(c.To.X, c.To.Y);
        EXPECT_EQ(Painted(b), c.Expected) << c.Name;
        // The pen still moves to the unpainted end point, which lets a following LineTo start
        // there without a gap.
        EXPECT_EQ(b.Canvas().PenPos, c.To) << c.Name;
    }
}

TEST(Canvas, PolylineJoinsSegmentsWithoutTheLastPoint)
{
    TBitmap b = Blank();
    b.Canvas().Polyline({{1, 1}, {4, 1}, {4, 4}});
    // The corner (4, 1) is left out as the end of the first segment but painted as the start of
    // the second. The final point (4, 4) starts nothing and stays white.
    EXPECT_EQ(Painted(b), (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
}

TEST(Canvas, ClearPenDrawsNoLine)
{
    TBitmap b = Blank();
    b.Canvas().Pen.Style = TPenStyle::psClear;
    b.Canvas().MoveTo(0, 0);
    b.Canvas().LineTo(5, 0);
    EXPECT_TRUE(Painted(b).empty());
    // A clear pen suppresses the ink but not the movement, so a later visible line would start
    // from the right place.
    EXPECT_EQ(b.Canvas().PenPos, (TPoint{5, 0}));
}

TEST(Canvas, RectangleOutlineUsesPenAndInteriorUsesBrush)
{
    TBitmap b = Blank();
    b.Canvas().Pen.Color = clBlue;
    b.Canvas().Brush.Color = clLime;
    // Right and bottom are exclusive here too: the box covers columns 1 to 5 and rows 1 to 4,
    // which puts its far corner at (5, 4).
    b.Canvas().Rectangle(1, 1, 6, 5);
    EXPECT_EQ(b.Pixel(1, 1), clBlue);
    EXPECT_EQ(b.Pixel(5, 4), clBlue);  // last column and row of the box are the outline
    EXPECT_EQ(b.Pixel(6, 4), kBack);
    EXPECT_EQ(b.Pixel(3, 2), clLime);
    // With a clear brush the interior keeps its pixels.
    TBitmap c = Blank();
    c.Canvas().Brush.Style = TBrushStyle::bsClear;
    c.Canvas().Rectangle(1, 1, 6, 5);
    EXPECT_EQ(c.Pixel(3, 2), kBack);
    EXPECT_EQ(c.Pixel(1, 3), kInk);
}

TEST(Canvas, RoundedOutlineStaysInsideItsBoxAndCutsTheCorners)
{
    // Odd and even corner sizes are both tried, as halving them rounds differently. The box spans
    // columns 2 to 15 and rows 3 to 14.
    for (int size : {5, 6, 9}) {
        TBitmap b = Blank(20, 20);
        b.Canvas().Brush.Style = TBrushStyle::bsClear;
        b.Canvas().RoundRect(2, 3, 2 + 14, 3 + 12, size, size);
        const auto px = Painted(b);
        ASSERT_FALSE(px.empty());
        for (auto [x, y] : px) {
            EXPECT_GE(x, 2);
            EXPECT_LT(x, 16);
            EXPECT_GE(y, 3);
            EXPECT_LT(y, 15);
        }
        EXPECT_EQ(b.Pixel(2, 3), kBack) << size;    // corner pixel cut
        EXPECT_EQ(b.Pixel(15, 14), kBack) << size;  // opposite corner too
        EXPECT_EQ(b.Pixel(9, 3), kInk) << size;     // middle of the top edge
        EXPECT_EQ(b.Pixel(2, 9), kInk) << size;     // middle of the left edge
        EXPECT_EQ(b.Pixel(9, 9), kBack) << size;    // not filled
    }
}

TEST(Canvas, EllipseWithClearPenFillsTheInscribedShape)
{
    TBitmap b = Blank(12, 12);
    b.Canvas().Pen.Style = TPenStyle::psClear;
    // With a clear pen the last column and row of the box drop out, so the filled shape is
    // inscribed in 10 by 10 pixels, not 11 by 11. That is why the mirror below uses 9 - x and 9 -
    // y, and why EllipseSpan is asked about a box ending at 10.
    b.Canvas().Ellipse(0, 0, 11, 11);
    EXPECT_EQ(b.Pixel(5, 5), kInk);
    EXPECT_EQ(b.Pixel(0, 0), kBack);
    EXPECT_EQ(b.Pixel(9, 9), kBack);
    // Symmetric about the centre of its box.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(b.Pixel(x, y), b.Pixel(9 - x, 9 - y)) << x << "," << y;
    // The span helper names exactly the filled pixels of each row.
    for (int y = 0; y < 12; ++y) {
        TSpan s;
        // The result says whether the row holds any pixels, and the span is half-open from X0 to
        // X1. It is read below only when the result is true; rows 10 and 11 lie outside the box
        // and must give no pixels.
        const bool any = TCanvas::EllipseSpan(0, 0, 10, 10, y, s);
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(b.Pixel(x, y) == kInk, any && x >= s.X0 && x < s.X1) << x << "," << y;
    }
}

TEST(Canvas, FocusRectangleTwiceRestoresEveryPixel)
{
    TBitmap b(16, 12);
    // Varied colours show that the inversion restores whatever was underneath. The largest
    // components are 195, 187 and 130, so none overflows its byte.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            b.Canvas().SetPixel(x, y, RGB(x * 13, y * 17, (x + y) * 5));
    // A deep copy, so that drawing on the bitmap cannot change the reference picture.
    const QImage before = b.Image().copy();
    b.Canvas().DrawFocusRect(Rect(2, 2, 14, 10));
    EXPECT_NE(b.Image(), before);
    // Only the outline changes, and only by inversion.
    int changed = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const TColor now = b.Pixel(x, y), was = PixelToColor(before.pixel(x, y));
            if (now == was)
                continue;
            ++changed;
            // The mask flips the three colour bytes and leaves the top byte alone. Applying it a
            // second time gives the old value back, which is what lets the second call erase the
            // first.
            EXPECT_EQ(now, was ^ 0x00FFFFFFu);
            // Columns 2 and 13 and rows 2 and 9 are the edges of the half-open Rect(2, 2, 14, 10).
            EXPECT_TRUE(x == 2 || x == 13 || y == 2 || y == 9) << x << "," << y;
        }
    EXPECT_GT(changed, 10);
    b.Canvas().DrawFocusRect(Rect(2, 2, 14, 10));
    EXPECT_EQ(b.Image(), before);
}

TEST(Canvas, TransparentDrawLeavesKeyColouredPixelsUntouched)
{
    TBitmap glyph(3, 2);
    glyph.Canvas().SetPixel(0, 0, clFuchsia);
    glyph.Canvas().SetPixel(1, 0, clBlue);
    glyph.Canvas().SetPixel(2, 0, clFuchsia);
    glyph.Canvas().SetPixel(0, 1, clGreen);
    glyph.Canvas().SetPixel(1, 1, clFuchsia);
    glyph.Canvas().SetPixel(2, 1, clBlack);
    TBitmap b = Blank(6, 4);
    // Glyph columns 0 to 2 map to 4 to 6, and column 6 is beyond the six-pixel-wide target. Glyph
    // pixel (1, 0) lands on (5, 2) as blue, while the key-coloured (1, 1) leaves (5, 3) white.
    b.Canvas().DrawTransparent(4, 2, glyph, clFuchsia);  // partly outside: clipped
    EXPECT_EQ(b.Pixel(4, 2), kBack);
    EXPECT_EQ(b.Pixel(5, 2), clBlue);
    EXPECT_EQ(b.Pixel(4, 3), clGreen);
    EXPECT_EQ(b.Pixel(5, 3), kBack);
    // The plain copy takes every pixel.
    TBitmap c = Blank(6, 4);
    c.Canvas().Draw(0, 0, glyph);
    EXPECT_EQ(c.Pixel(0, 0), clFuchsia);
    EXPECT_EQ(c.Pixel(3, 0), kBack);
}

TEST(Canvas, DrawTextMeasuresWithoutDrawing)
{
    TBitmap b = Blank(80, 30);
    b.Canvas().Font = TFont(QStringLiteral("MS Sans Serif"), -11);
    // The box starts with right and bottom at zero, so the measured size must come from the text,
    // not from the space given.
    TRect r = Rect(5, 4, 0, 0);
    const int h = b.Canvas().DrawText(QStringLiteral("&Save"), r, DT_CALCRECT | DT_CENTER);
    EXPECT_TRUE(Painted(b).empty());
    EXPECT_EQ(r.Left, 5);
    EXPECT_EQ(r.Top, 4);
    // The ampersand is a mark, not a character, so it adds no width. Centring must not shift Left
    // either while measuring.
    EXPECT_EQ(r.Right - r.Left, b.Canvas().TextWidth(QStringLiteral("Save")));
    EXPECT_EQ(r.Bottom - r.Top, b.Canvas().TextHeight(QStringLiteral("Save")));
    EXPECT_EQ(h, r.Bottom - r.Top);
    // Two lines measure twice the height; an empty text measures nothing.
    TRect two = Rect(0, 0, 0, 0);
    b.Canvas().DrawText(QStringLiteral("a\nb"), two, DT_CALCRECT);
    EXPECT_EQ(two.Bottom, 2 * h);
    TRect none = Rect(3, 3, 50, 50);
    EXPECT_EQ(b.Canvas().DrawText(QString(), none, DT_CALCRECT), 0);
    // The bottom edge is pulled up from 50 to the top at 3, leaving a box of no height.
    EXPECT_EQ(none.Bottom, 3);
}

TEST(Canvas, DrawTextAlignsInkInItsBox)
{
    // Returns the first and last inked columns. The brush is clear so that no text background is
    // painted and taken for ink.
    auto inkSpan = [](unsigned flags) {
        TBitmap b = Blank(100, 20);
        b.Canvas().Font = TFont(QStringLiteral("MS Sans Serif"), -11, 0, clBlack);
        b.Canvas().Brush.Style = TBrushStyle::bsClear;
        TRect r = Rect(10, 2, 90, 18);
        b.Canvas().DrawText(QStringLiteral("Wide"), r, flags);
        // Start values outside the possible range, so the first inked pixel replaces both.
        int x0 = 100, x1 = -1;
        for (auto [x, y] : Painted(b)) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            EXPECT_EQ(b.Pixel(x, y), clBlack);  // no smoothing: text is the font colour only
        }
        return std::pair{x0, x1};
    };
    // The box covers columns 10 to 89 with its middle at 50. A few pixels of slack allow for the
    // blank margins that glyphs carry at their sides.
    const auto left = inkSpan(DT_LEFT), centre = inkSpan(DT_CENTER), right = inkSpan(DT_RIGHT);
    EXPECT_GE(left.first, 10);
    EXPECT_LT(left.first, 14);
    EXPECT_LE(right.second, 89);
    EXPECT_GT(right.second, 84);
    EXPECT_NEAR((centre.first + centre.second) / 2.0, 50.0, 3.0);
}

TEST(Canvas, DrawTextAcceleratorMarks)
{
    TBitmap b = Blank(80, 20);
    TCanvas& cv = b.Canvas();
    cv.Font = TFont(QStringLiteral("MS Sans Serif"), -11, 0, clBlack);
    // Each call starts from an empty box, so no measurement leaks into the next.
    auto measure = [&cv](const QString& s, unsigned flags) {
        TRect r = Rect(0, 0, 0, 0);
        cv.DrawText(s, r, flags | DT_CALCRECT);
        return r.Right;
    };
    // A doubled ampersand stands for one visible ampersand; with DT_NOPREFIX the mark loses its
    // meaning and counts as an ordinary character.
    EXPECT_EQ(measure(QStringLiteral("A&&B"), 0), cv.TextWidth(QStringLiteral("A&B")));
    EXPECT_EQ(measure(QStringLiteral("&Save"), 0), cv.TextWidth(QStringLiteral("Save")));
    EXPECT_EQ(measure(QStringLiteral("&Save"), DT_NOPREFIX), cv.TextWidth(QStringLiteral("&Save")));
    // The underline of the accelerator adds ink below the baseline of "S".
    TBitmap plain = Blank(80, 20), marked = Blank(80, 20);
    for (TBitmap* t : {&plain, &marked}) {
        t->Canvas().Font = cv.Font;
        t->Canvas().Brush.Style = TBrushStyle::bsClear;
    }
    TRect r1 = Rect(0, 0, 80, 20), r2 = r1;
    plain.Canvas().DrawText(QStringLiteral("Save"), r1, 0);
    marked.Canvas().DrawText(QStringLiteral("&Save"), r2, 0);
    const auto p = Painted(plain), m = Painted(marked);
    // The marked text has to contain all of the plain text's ink and more, which proves that the
    // mark adds an underline without moving the letters.
    EXPECT_GT(m.size(), p.size());
    for (auto px : p)
        EXPECT_TRUE(m.count(px));
}

TEST(Canvas, WordBreakAndEndEllipsis)
{
    TBitmap b = Blank(60, 60);
    TCanvas& cv = b.Canvas();
    cv.Font = TFont(QStringLiteral("MS Sans Serif"), -11, 0, clBlack);
    const int line = cv.TextHeight(QStringLiteral("x"));
    TRect wrapped = Rect(0, 0, 40, 0);
    cv.DrawText(QStringLiteral("one two three"), wrapped, DT_CALCRECT | DT_WORDBREAK);
    // Forty pixels are too narrow for the three words, so measuring grows the box downwards to at
    // least two lines.
    EXPECT_GE(wrapped.Bottom, 2 * line);
    EXPECT_LE(wrapped.Right, 40);
    TRect elided = Rect(0, 0, 40, 0);
    cv.DrawText(QStringLiteral("Extraordinarily"), elided, DT_CALCRECT | DT_END_ELLIPSIS);
    EXPECT_EQ(elided.Bottom, line);
    // The width reported is that of the shortened text with its ellipsis, not of the full word.
    EXPECT_LE(elided.Right, 40);
    TRect single = Rect(0, 0, 40, 0);
    cv.DrawText(QStringLiteral("one two three"), single, DT_CALCRECT | DT_WORDBREAK | DT_SINGLELINE);
    // DT_SINGLELINE overrides DT_WORDBREAK: the text that wrapped above now keeps the height of
    // one line.
    EXPECT_EQ(single.Bottom, line);
}

}  // namespace
}  // namespace vbm
