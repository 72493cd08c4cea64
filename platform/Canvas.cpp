/*
 * Paints on the QImage that FTarget points at: shapes and copies write its 32-bit pixels directly,
 * text goes through QPainter. Filled spans and single pen pixels are the base; one row-by-row
 * routine builds rectangles, rounded rectangles and ellipses from them. Text is broken into lines
 * at scale 1 and then drawn. While a recorder is alive on the thread, DrawText stores the text
 * with its font and brush instead, and DrawTextRuns can paint it later at a larger scale. Font,
 * Brush, Pen and PenPos are the state these calls share.
 */
#include "platform/Canvas.h"

#include "platform/Bitmap.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vbm {

int TCanvas::Width() const { return FTarget ? FTarget->width() : 0; }
int TCanvas::Height() const { return FTarget ? FTarget->height() : 0; }

// Neither the target nor the row is checked here, so the caller must have both. Asking for a
// writable row also gives the image its own pixels if it was sharing them.
std::uint32_t* TCanvas::ScanLine(int y) { return reinterpret_cast<std::uint32_t*>(FTarget->scanLine(y)); }

// Fills columns x0 up to but not including x1, clipped to the picture: on a target 10 wide, -3 to
// 4 fills columns 0 to 3.
void TCanvas::FillSpan(int y, int x0, int x1, std::uint32_t pixel)
{
    if (!FTarget || y < 0 || y >= FTarget->height())
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, FTarget->width());
    if (x0 >= x1)
        return;
    auto* row = reinterpret_cast<std::uint32_t*>(FTarget->scanLine(y));
    std::fill(row + x0, row + x1, pixel);
}

void TCanvas::FillRect(const TRect& r)
{
    if (!FTarget || Brush.Style == TBrushStyle::bsClear)
        return;
    int l = r.Left, rr = r.Right, t = r.Top, b = r.Bottom;
    // A reversed rectangle covers the mirrored span: right+1 .. left inclusive.
    if (rr < l) {
        // Left 5 and Right 2 become 3 and 6 here, so columns 3, 4 and 5 are filled. Equal edges
        // skip this branch and fill nothing.
        std::swap(l, rr);
        ++l;
        ++rr;
    }
    if (b < t) {
        std::swap(t, b);
        ++t;
        ++b;
    }
    // Rows are cut to the picture before the loop, so a huge rectangle costs only its visible
    // rows; FillSpan cuts the columns.
    t = std::max(t, 0);
    b = std::min(b, FTarget->height());
    const std::uint32_t px = ColorToPixel(Brush.Color);
    for (int y = t; y < b; ++y)
        FillSpan(y, l, rr, px);
}

void TCanvas::PlotPen(int x, int y)
{
    if (!FTarget || x < 0 || y < 0 || x >= FTarget->width() || y >= FTarget->height())
        return;
    auto* p = reinterpret_cast<std::uint32_t*>(FTarget->scanLine(y)) + x;
    // Inverting ignores the pen's colour, and a second pass over the pixel restores it. The
    // complement flips the alpha byte too, so it is set again: 0xFF102030 becomes 0xFFEFDFCF.
    if (Pen.Mode == TPenMode::pmNot)
        *p = 0xFF000000u | ~*p;
    else
        *p = ColorToPixel(Pen.Color);
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = PenPos;
    // The pen moves even when it draws nothing, so a following LineTo starts from the right place.
    PenPos = {x, y};
    if (Pen.Style == TPenStyle::psClear)
        return;
    // Bresenham walk; the end point itself is not drawn.
    int x0 = from.X, y0 = from.Y;
    // dy is kept negative so that one error term serves both axes. From (0,0) to (3,1), dx is 3,
    // dy is -1 and err starts at 2; the pixels drawn are (0,0), (1,0) and (2,1).
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    // A line whose ends coincide draws nothing.
    while (!(x0 == x && y0 == y)) {
        PlotPen(x0, y0);
        const int e2 = 2 * err;
        // Both tests use the error from before the step, so one pass may move along both axes,
        // which gives a diagonal step.
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Each segment leaves out its end and the next one starts there, so a joint is plotted once; with
// an inverting pen a second plot would undo the first. The last point stays undrawn, and a single
// point only moves the pen.
void TCanvas::Polyline(const std::vector<TPoint>& points)
{
    if (points.empty())
        return;
    MoveTo(points[0].X, points[0].Y);
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].X, points[i].Y);
}

// Finds the columns the shape covers in row y, as a half-open span, and returns false when it
// covers none. ew and eh are the full width and height of the corner ellipse, not its radii.
bool TCanvas::RoundRectSpan(int l, int t, int r, int b, int ew, int eh, int y, TSpan& span)
{
    if (r < l)
        std::swap(l, r);
    if (b < t)
        std::swap(t, b);
    if (r == l || b == t || y < t || y >= b)
        return false;
    // A corner ellipse larger than the box is cut to it, which turns the whole shape into an
    // ellipse. Below 2 in either direction the corners stay square.
    ew = std::min(std::abs(ew), r - l);
    eh = std::min(std::abs(eh), b - t);
    span = {l, r};
    if (ew < 2 || eh < 2)
        return true;
    // Corners are quarters of the ellipse of ew x eh; a pixel belongs to the
    // shape when its centre lies inside.
    const double rx = ew / 2.0, ry = eh / 2.0;
    const double py = y + 0.5;
    // How far the row's centre reaches into the top or bottom corner band; it stays 0 for the rows
    // between them, which get the full width.
    double dy = 0.0;
    if (py < t + ry)
        dy = t + ry - py;
    else if (py > b - ry)
        dy = py - (b - ry);
    if (dy <= 0.0)
        return true;
    // From the ellipse equation: the half width at height dy is rx times the root of q.
    const double q = 1.0 - (dy / ry) * (dy / ry);
    if (q < 0.0)
        return false;
    const double xoff = rx * std::sqrt(q);
    const double xl = l + rx - xoff, xr = r - rx + xoff;
    // The first and last pixels whose centres lie inside; the tiny margin keeps a centre exactly
    // on the edge from being lost to rounding. For a circle 10 wide at 0, row 0 has dy 4.5 and
    // xoff about 2.18, so the edges 2.82 and 7.18 give the span 3 to 7.
    const int x0 = int(std::ceil(xl - 0.5 - 1e-9));
    const int x1 = int(std::floor(xr - 0.5 + 1e-9)) + 1;
    if (x1 <= x0)
        return false;
    span = {x0, x1};
    return true;
}

void TCanvas::Shape(int l, int t, int r, int b, int ew, int eh)
{
    if (!FTarget)
        return;
    if (r < l)
        std::swap(l, r);
    if (b < t)
        std::swap(t, b);
    const bool outline = Pen.Style != TPenStyle::psClear;
    // Without an outline the shape is one pixel smaller in each direction.
    if (!outline) {
        // ew and eh need no change here: RoundRectSpan cuts them to the smaller box, so an ellipse
        // stays one.
        --r;
        --b;
    }
    const bool fill = Brush.Style != TBrushStyle::bsClear;
    const std::uint32_t brushPx = ColorToPixel(Brush.Color);
    // Only the rows are clipped here; FillSpan and PlotPen clip the columns.
    const int y0 = std::max(t, 0), y1 = std::min(b, FTarget->height());
    for (int y = y0; y < y1; ++y) {
        TSpan s;
        if (!RoundRectSpan(l, t, r, b, ew, eh, y, s))
            continue;
        if (!outline) {
            if (fill)
                FillSpan(y, s.X0, s.X1, brushPx);
            continue;
        }
        // Interior: pixels whose four neighbours all belong to the shape.
        TSpan up, down;
        // The left and right neighbours are settled by taking one pixel off each end, the upper
        // and lower ones by intersecting with the spans of the rows next to this one. In the
        // circle 10 wide, row 1 spans 1 to 9 and row 0 spans 3 to 7, so columns 3 to 6 are
        // interior and 1, 2, 7 and 8 are outline.
        int i0 = s.X0 + 1, i1 = s.X1 - 1;
        if (RoundRectSpan(l, t, r, b, ew, eh, y - 1, up) && RoundRectSpan(l, t, r, b, ew, eh, y + 1, down)) {
            i0 = std::max({i0, up.X0, down.X0});
            i1 = std::min({i1, up.X1, down.X1});
        } else {
            // The first or last row of the shape lacks a neighbour, so all of it is outline.
            i1 = i0;
        }
        if (i1 <= i0) {
            for (int x = s.X0; x < s.X1; ++x)
                PlotPen(x, y);
            continue;
        }
        // Left outline, interior and right outline never overlap, so an inverting pen touches each
        // outline pixel once.
        for (int x = s.X0; x < i0; ++x)
            PlotPen(x, y);
        if (fill)
            FillSpan(y, i0, i1, brushPx);
        for (int x = i1; x < s.X1; ++x)
            PlotPen(x, y);
    }
}

void TCanvas::Rectangle(int l, int t, int r, int b) { Shape(l, t, r, b, 0, 0); }

void TCanvas::RoundRect(int l, int t, int r, int b, int ew, int eh) { Shape(l, t, r, b, ew, eh); }

// Corners as large as the box meet in the middle and leave no straight edge.
void TCanvas::Ellipse(int l, int t, int r, int b) { Shape(l, t, r, b, std::abs(r - l), std::abs(b - t)); }

TColor TCanvas::Pixel(int x, int y) const
{
    // Outside the picture, or without a target, the answer is this fixed value, so callers need
    // not check the range first.
    if (!FTarget || x < 0 || y < 0 || x >= FTarget->width() || y >= FTarget->height())
        return 0xFFFFFFFFu;
    return PixelToColor(reinterpret_cast<const std::uint32_t*>(FTarget->constScanLine(y))[x]);
}

void TCanvas::SetPixel(int x, int y, TColor c)
{
    if (!FTarget || x < 0 || y < 0 || x >= FTarget->width() || y >= FTarget->height())
        return;
    reinterpret_cast<std::uint32_t*>(FTarget->scanLine(y))[x] = ColorToPixel(c);
}

// Since it inverts, drawing the same rectangle a second time removes it, provided the pixels did
// not change in between.
void TCanvas::DrawFocusRect(const TRect& rc)
{
    if (!FTarget)
        return;
    int l = std::min(rc.Left, rc.Right), r = std::max(rc.Left, rc.Right);
    int t = std::min(rc.Top, rc.Bottom), b = std::max(rc.Top, rc.Bottom);
    if (r <= l || b <= t)
        return;
    // A checkerboard pattern inverted onto the outline; each pixel at most once.
    auto invert = [this](int x, int y) {
        // The pattern follows the picture's coordinates, not the rectangle's corner, so pixels
        // with an odd x + y are skipped wherever the rectangle lies.
        if (((x + y) & 1) != 0 || x < 0 || y < 0 || x >= FTarget->width() || y >= FTarget->height())
            return;
        auto* p = reinterpret_cast<std::uint32_t*>(FTarget->scanLine(y)) + x;
        *p ^= 0x00FFFFFFu;
    };
    for (int x = l; x < r; ++x) {
        invert(x, t);
        // In a rectangle one pixel high the two edges are the same row, and a second inversion
        // would erase the first. The sides below have the same guard for a width of one.
        if (b - 1 != t)
            invert(x, b - 1);
    }
    // The corners were done with the top and bottom edges, so the sides leave them out.
    for (int y = t + 1; y < b - 1; ++y) {
        invert(l, y);
        if (r - 1 != l)
            invert(r - 1, y);
    }
}

void TCanvas::CopyRect(int x, int y, const TBitmap& source, const TRect& sr)
{
    if (!FTarget || source.Empty())
        return;
    const QImage& src = source.Image();
    const int sl = std::max(sr.Left, 0), st = std::max(sr.Top, 0);
    const int sw = std::min(sr.Right, src.width()) - sl, sh = std::min(sr.Bottom, src.height()) - st;
    // What was cut off the source at the left and top moves the destination by as much: with Left
    // at -2, x goes from 10 to 12 and the remaining pixels land where they would have.
    x += sl - sr.Left;
    y += st - sr.Top;
    for (int j = 0; j < sh; ++j) {
        const int dy = y + j;
        if (dy < 0 || dy >= FTarget->height())
            continue;
        const auto* s = reinterpret_cast<const std::uint32_t*>(src.constScanLine(st + j)) + sl;
        auto* d = reinterpret_cast<std::uint32_t*>(FTarget->scanLine(dy));
        // The part of the row that lands inside the target. With x at -3, 10 source columns and a
        // target 5 wide, columns 3 to 7 are copied to 0 to 4.
        const int i0 = std::max(0, -x), i1 = std::min(sw, FTarget->width() - x);
        if (i1 > i0)
            std::copy(s + i0, s + i1, d + x + i0);
    }
}

void TCanvas::Draw(int x, int y, const TBitmap& source)
{
    CopyRect(x, y, source, Rect(0, 0, source.Width(), source.Height()));
}

void TCanvas::DrawTransparent(int x, int y, const TBitmap& source, TColor key)
{
    if (!FTarget || source.Empty())
        return;
    const QImage& src = source.Image();
    // The key is compared as a pixel value. Source pixels get a full alpha byte both for that
    // comparison and when written, so what their top byte held does not matter.
    const std::uint32_t keyPx = ColorToPixel(key);
    for (int j = 0; j < src.height(); ++j) {
        const int dy = y + j;
        if (dy < 0 || dy >= FTarget->height())
            continue;
        const auto* s = reinterpret_cast<const std::uint32_t*>(src.constScanLine(j));
        auto* d = reinterpret_cast<std::uint32_t*>(FTarget->scanLine(dy));
        const int i0 = std::max(0, -x), i1 = std::min(src.width(), FTarget->width() - x);
        for (int i = i0; i < i1; ++i)
            if ((s[i] | 0xFF000000u) != keyPx)
                d[x + i] = s[i] | 0xFF000000u;
    }
}

// ---- Text ----------------------------------------------------------------

namespace {

struct TextLine {
    QString Text;
    int Underline = -1;  // index of the character to underline, or -1
};

// Removes accelerator marks: "&x" hides the mark and underlines x, "&&" is "&".
QString StripPrefix(const QString& text, std::vector<int>& underlined)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            } else if (i + 1 < text.size()) {
                // The position is counted in the text without marks, where the next character will
                // land: "A&bc" gives "Abc" and position 1.
                underlined.push_back(int(out.size()));
            }
            // A single mark at the very end is dropped and underlines nothing.
            continue;
        }
        out += text[i];
    }
    return out;
}

// Tab stops lie every 8 characters, counted in characters and not in pixels: "ab" and a tab give 6
// spaces, and a tab at a stop gives 8.
QString ExpandTabs(const QString& s)
{
    QString out;
    for (QChar c : s) {
        if (c == QLatin1Char('\t'))
            out += QString(8 - out.size() % 8, QLatin1Char(' '));
        else
            out += c;
    }
    return out;
}

// The length of the longest prefix of text that, followed by suffix, is at
// most maxWidth wide. Widths grow with the prefix, so a doubling search and
// then a halving one find it while measuring only prefixes about as long as
// the answer: a caption of any length costs what a fitting one costs.
int LongestFittingPrefix(const QString& text, const QString& suffix, int maxWidth, const QFontMetrics& fm)
{
    const int size = int(text.size());
    auto fits = [&](int n) { return fm.horizontalAdvance(text.left(n) + suffix) <= maxWidth; };
    int lo = 0;  // fits, or is zero
    int hi = 8;  // the first length known not to fit, once found
    while (true) {
        // Once doubling reaches the end, the whole text is measured; if it is too wide, its length
        // becomes the upper bound.
        if (hi >= size) {
            if (fits(size))
                return size;
            hi = size;
            break;
        }
        if (!fits(hi))
            break;
        lo = hi;
        hi *= 2;
    }
    // lo fits or is zero and hi does not fit, until they are neighbours. If 21 of 100 characters
    // fit, the doubling stops at 16 and 32, then 24, 20, 22 and 21 are tried. The result is 0 when
    // not even one character fits.
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    // Never end between the two halves of a character outside the basic plane.
    if (lo > 0 && lo < size && text[lo - 1].isHighSurrogate())
        --lo;
    return lo;
}

// Strips the marks, cuts the text into paragraphs, wraps these at spaces if asked, and finally
// shortens lines that are too wide. Paragraphs and lines are half-open index ranges into the
// stripped text, which is what the underline positions refer to.
std::vector<TextLine> LayoutLines(const QString& text, unsigned flags, int maxWidth, const QFontMetrics& fm)
{
    std::vector<int> underlined;  // ascending
    QString d = (flags & DT_NOPREFIX) ? text : StripPrefix(text, underlined);
    auto underlineIn = [&underlined](int s, int e) {
        // The search relies on the positions being ascending. Only the first mark within a line is
        // kept, as an index from the line's start.
        const auto u = std::lower_bound(underlined.begin(), underlined.end(), s);
        return u != underlined.end() && *u < e ? *u - s : -1;
    };

    std::vector<std::pair<int, int>> paragraphs;
    if (flags & DT_SINGLELINE) {
        // Each break is replaced by exactly one space, so the underline positions still hold.
        for (QChar& c : d)
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                c = QLatin1Char(' ');
        paragraphs.push_back({0, int(d.size())});
    } else {
        int s = 0;
        // Running one step past the last character closes the last paragraph; a text that ends in
        // a line break therefore gets an empty last line.
        for (int i = 0; i <= d.size(); ++i) {
            if (i == d.size() || d[i] == QLatin1Char('\n') || d[i] == QLatin1Char('\r')) {
                paragraphs.push_back({s, i});
                // A carriage return with a line feed counts as one break.
                if (i + 1 < d.size() && d[i] == QLatin1Char('\r') && d[i + 1] == QLatin1Char('\n'))
                    ++i;
                s = i + 1;
            }
        }
    }

    std::vector<TextLine> lines;
    auto addLine = [&](int s, int e) {
        TextLine l;
        l.Text = d.mid(s, e - s);
        l.Underline = underlineIn(s, e);
        if (flags & DT_EXPANDTABS)
            l.Text = ExpandTabs(l.Text);
        lines.push_back(l);
    };
    const bool wrap = (flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE);
    for (auto [s, e] : paragraphs) {
        if (!wrap || s == e) {
            addLine(s, e);
            continue;
        }
        int i = s;
        while (i < e) {
            const int lineStart = i;
            int fit = -1;
            int j = i;
            while (j < e) {
                // Takes the spaces and the word after them as one step and measures from the
                // line's start. At 10 pixels a character and a width of 50, "aa bb cc" reaches 20,
                // then 50, then 80, so the line ends after "bb".
                int k = j;
                while (k < e && d[k] == QLatin1Char(' '))
                    ++k;
                while (k < e && d[k] != QLatin1Char(' '))
                    ++k;
                const bool fits = fm.horizontalAdvance(d.mid(lineStart, k - lineStart)) <= maxWidth;
                if (!fits && fit >= 0)
                    break;
                fit = k;  // the first word of a line stays on it even when too wide
                j = k;
                if (!fits)
                    break;
            }
            int end = fit;
            while (end > lineStart && d[end - 1] == QLatin1Char(' ') && end != e)
                --end;
            addLine(lineStart, end);
            // The first step is accepted whatever its width, so fit lies beyond the line's start
            // and the loop moves on. Spaces at the break are dropped, and the next line starts
            // with a word.
            i = fit;
            while (i < e && d[i] == QLatin1Char(' '))
                ++i;
        }
    }

    if ((flags & DT_END_ELLIPSIS) && maxWidth > 0) {
        const QString dots = QStringLiteral("...");
        for (TextLine& l : lines) {
            if (LongestFittingPrefix(l.Text, QString(), maxWidth, fm) == l.Text.size())
                continue;
            // Measured again together with the dots, which need room of their own. When nothing
            // fits beside them, n is 0 and the line is the dots alone.
            const int n = LongestFittingPrefix(l.Text, dots, maxWidth, fm);
            l.Text = l.Text.left(n) + dots;
            // From index n on the line holds dots, and an underline there would mark the wrong
            // character.
            if (l.Underline >= n)
                l.Underline = -1;
        }
    }
    return lines;
}

}  // namespace

// The text is measured as a single line: marks and line breaks are not interpreted, and the height
// is one line of the font.
TSize TCanvas::TextExtent(const QString& text) const
{
    const QFontMetrics fm(Font.ToQFont());
    return TSize{fm.horizontalAdvance(text), fm.height()};
}

namespace {

thread_local TTextRecorder* tRecorder = nullptr;

}  // namespace

// Recorders nest: each remembers the one before it and puts it back when destroyed, so they must
// go in the reverse order of their creation, on the same thread.
TTextRecorder::TTextRecorder() : FOuter(tRecorder) { tRecorder = this; }

TTextRecorder::~TTextRecorder() { tRecorder = FOuter; }

// Returns the height of the laid-out text, whether it was measured, recorded or drawn.
int TCanvas::DrawText(const QString& text, TRect& rect, unsigned flags)
{
    if (text.isEmpty()) {
        if (flags & DT_CALCRECT) {
            rect.Right = rect.Left;
            rect.Bottom = rect.Top;
        }
        return 0;
    }
    // Measuring paints and records nothing. The width passed in sets the wrapping, and the
    // rectangle is then shrunk or grown to the text from its top left corner.
    if (flags & DT_CALCRECT) {
        const QFontMetrics fm(Font.ToQFont());
        const std::vector<TextLine> lines = LayoutLines(text, flags, rect.Right - rect.Left, fm);
        int textWidth = 0;
        for (const TextLine& l : lines)
            textWidth = std::max(textWidth, fm.horizontalAdvance(l.Text));
        const int textHeight = fm.height() * int(lines.size());
        rect.Right = rect.Left + textWidth;
        rect.Bottom = rect.Top + textHeight;
        return textHeight;
    }
    if (FTarget && tRecorder) {
        // The font and brush go along with the text because the canvas may have others by the time
        // the run is drawn.
        tRecorder->Runs.push_back({text, rect, flags, Font, Brush});
        const QFontMetrics fm(Font.ToQFont());
        return fm.height() * int(LayoutLines(text, flags, rect.Right - rect.Left, fm).size());
    }
    return DrawScaledText(text, rect, flags, 1);
}

void TCanvas::DrawTextRuns(const std::vector<TTextRun>& runs, int scale)
{
    const TFont font = Font;
    const TBrush brush = Brush;
    for (const TTextRun& run : runs) {
        Font = run.Font;
        Brush = run.Brush;
        // Going past DrawText keeps a replay from being recorded again when a recorder is active.
        DrawScaledText(run.Text, run.Rect, run.Flags, scale);
    }
    Font = font;
    Brush = brush;
}

int TCanvas::DrawScaledText(const QString& text, const TRect& rect, unsigned flags, int scale)
{
    // The lines are laid out, and placed, at scale 1; at a larger scale each
    // is drawn from the larger font around the same place, so a caption keeps
    // its breaks and its alignment in the box.
    const QFont qf = Font.ToQFont();
    const QFontMetrics fm(qf);
    const std::vector<TextLine> lines = LayoutLines(text, flags, rect.Right - rect.Left, fm);
    const int lineHeight = fm.height();
    const int textHeight = lineHeight * int(lines.size());
    if (!FTarget)
        return textHeight;

    int y = rect.Top;
    // A text 14 high in a box 20 high starts 3 pixels down; one taller than the box starts above
    // it.
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
        y = rect.Top + (rect.Bottom - rect.Top - textHeight) / 2;

    const QFont drawn = scale == 1 ? qf : Font.ToQFont(scale);
    const QFontMetrics dm(drawn);
    QPainter p(FTarget);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(drawn);
    const QRect clip(QPoint(std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom)),
                     QSize(std::abs(rect.Right - rect.Left), std::abs(rect.Bottom - rect.Top)));
    if (!(flags & DT_NOCLIP))
        p.setClipRect(QRect(clip.topLeft() * scale, clip.size() * scale));
    const QColor color = ToQColor(Font.Color());
    p.setPen(color);
    for (const TextLine& l : lines) {
        // Lines wholly outside the clip draw nothing: skip them unmeasured.
        if (!(flags & DT_NOCLIP) && (y + lineHeight <= clip.top() || y > clip.bottom())) {
            // A skipped line still takes up its height, or the lines after it would move up.
            y += lineHeight;
            continue;
        }
        // Measured in the font really drawn, whose width need not be an exact multiple of the one
        // at scale 1. In a box 100 wide at scale 2, a centred line of 150 starts 25 pixels in.
        const int w = dm.horizontalAdvance(l.Text);
        int x = rect.Left * scale;
        if (flags & DT_CENTER)
            x = rect.Left * scale + ((rect.Right - rect.Left) * scale - w) / 2;
        else if (flags & DT_RIGHT)
            x = rect.Right * scale - w;
        // The baseline where the one at scale 1 falls, times the scale.
        const int top = y * scale;
        // With y at 10, an ascent of 12 and a scale of 3 the baseline is at 66, whatever ascent
        // the larger font reports.
        const int baseline = (y + fm.ascent()) * scale;
        if (Brush.Style == TBrushStyle::bsSolid) {
            // The background covers just the line's own width, not the whole box.
            p.fillRect(QRect(x, top, w, lineHeight * scale), ToQColor(Brush.Color));
        }
        p.drawText(QPoint(x, baseline), l.Text);
        if (l.Underline >= 0) {
            const int ux = x + dm.horizontalAdvance(l.Text.left(l.Underline));
            const int uw = dm.horizontalAdvance(l.Text.mid(l.Underline, 1));
            // At least one pixel of the unscaled picture below the baseline, and the bar is at
            // least as thick, so it stays visible at larger scales.
            const int uy = baseline + std::max(scale, dm.underlinePos());
            p.fillRect(QRect(ux, uy, uw, std::max(scale, dm.lineWidth())), color);
        }
        y += lineHeight;
    }
    return textHeight;
}

}  // namespace vbm
