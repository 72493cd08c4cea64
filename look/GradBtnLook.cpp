#include "look/GradBtnLook.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vbm {
int MulDivTrunc(int x, int y, int z) { return int(std::int64_t(x) * std::int64_t(y) / std::int64_t(z)); }

QString MakeDisplayCaption(const QString& caption)
{
    const qsizetype n = caption.size();
    if (n == 0)
        return {};
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (caption[i] == QLatin1Char('&') && caption[i + 1] != QLatin1Char('&'))
            continue;
        out += caption[i];
    }
    out += caption[n - 1];
    return out;
}

// ---- Gradient fills ------------------------------------------------------

namespace {

// Colour of step i of n from begin to end, channel by channel on the raw
// bytes. A divisor of 0 (a centre fill one pixel across) gives begin.
TColor BandColor(TColor begin, TColor end, int i, int n)
{
    const int r0 = GetRValue(begin), g0 = GetGValue(begin), b0 = GetBValue(begin);
    if (n == 0)
        return RGB(r0, g0, b0);
    return RGB(r0 + MulDivTrunc(i, GetRValue(end) - r0, n), g0 + MulDivTrunc(i, GetGValue(end) - g0, n),
               b0 + MulDivTrunc(i, GetBValue(end) - b0, n));
}

std::uint32_t BandPixel(TColor begin, TColor end, int i, int n) { return ColorToPixel(BandColor(begin, end, i, n)); }

// A half-open span [A, B); empty when B <= A.
struct TInterval {
    int A = 0;
    int B = 0;
    bool Empty() const { return B <= A; }
    bool Within(const TInterval& o) const { return Empty() || (!o.Empty() && A >= o.A && B <= o.B); }
};

// One axis of a rectangle as FillRect reads it: reversed coordinates cover the
// mirrored span, and the result is clipped to [0, size).
TInterval AxisSpan(int from, int to, int size)
{
    if (to < from) {
        std::swap(from, to);
        ++from;
        ++to;
    }
    return {std::max(from, 0), std::min(to, size)};
}

// Four pixels per store where the processor allows: the fills write every
// pixel once, so the store rate is what they cost.
void FillPixels(std::uint32_t* row, int x0, int x1, std::uint32_t px)
{
    std::uint32_t* p = row + x0;
    std::uint32_t* const e = row + x1;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(int(px));
    for (; e - p >= 4; p += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
#endif
    for (; p < e; ++p)
        *p = px;
}

void CopyPixels(std::uint32_t* row, const std::uint32_t* from, int x0, int x1)
{
    if (x1 > x0)
        std::memcpy(row + x0, from + x0, std::size_t(x1 - x0) * sizeof(std::uint32_t));
}

// The accumulated rectangles of gsRectangle, exactly as the plain loop truncates them.
std::vector<TRect> RectangleSteps(int w, int h)
{
    std::vector<TRect> out(256);
    double x0 = 0, y0 = 0, x1 = w + 2, y1 = h + 2;
    const double sx = double(w) / 2 / 255, sy = double(h) / 2 / 255;
    for (int i = 0; i <= 255; ++i) {
        x0 += sx;
        x1 -= sx;
        y0 += sy;
        y1 -= sy;
        out[i] = Rect(int(x0), int(y0), int(x1), int(y1));
    }
    return out;
}

// The boxes of gsElliptic (before the clear-pen rule).
TRect EllipseStep(int w, int h, int i)
{
    const int w3 = w / 3, h3 = h / 3;
    const int sx = w + 2 * w3, sy = h + 2 * h3;
    const int dx = (sx * i) / 100, dy = (sy * i) / 100;
    return Rect(-w3 + dx, -h3 + dy, w + w3 - dx, h + h3 - dy);
}

// For nested spans s[0] ⊇ s[1] ⊇ ... ⊇ s[last], the index of the innermost
// span holding each position (-1 where none does). Each position is written once.
std::vector<int> NestedLevels(const std::vector<TInterval>& s, int last, int size)
{
    std::vector<int> level(static_cast<std::size_t>(size), -1);
    auto mark = [&level](int a, int b, int v) {
        for (int p = a; p < b; ++p)
            level[std::size_t(p)] = v;
    };
    for (int i = 0; i <= last && !s[i].Empty(); ++i) {
        if (i == last || s[i + 1].Empty()) {
            mark(s[i].A, s[i].B, i);
            break;
        }
        mark(s[i].A, s[i + 1].A, i);
        mark(s[i + 1].B, s[i].B, i);
    }
    return level;
}

// The top-left width x height pixels of a canvas's target, which must be at least that big.
struct TPixels {
    TCanvas& Canvas;
    int W = 0;
    int H = 0;
    int Width() const { return W; }
    int Height() const { return H; }
    std::uint32_t* ScanLine(int y) { return Canvas.ScanLine(y); }
};

// Every row of the bitmap from one row of pixels.
void RepeatRow(TPixels& bmp, const std::vector<std::uint32_t>& row)
{
    for (int y = 0; y < bmp.Height(); ++y)
        std::memcpy(bmp.ScanLine(y), row.data(), row.size() * sizeof(std::uint32_t));
}

void FastHorizontal(TPixels& bmp, TColor begin, TColor end)
{
    const int w = bmp.Width();
    std::vector<std::uint32_t> row(static_cast<std::size_t>(w));
    for (int i = 0; i <= 255; ++i)
        FillPixels(row.data(), MulDivTrunc(i, w, 256), MulDivTrunc(i + 1, w, 256), BandPixel(begin, end, i, 255));
    RepeatRow(bmp, row);
}

void FastVertical(TPixels& bmp, TColor begin, TColor end)
{
    const int w = bmp.Width(), h = bmp.Height();
    for (int i = 0; i <= 255; ++i) {
        const std::uint32_t px = BandPixel(begin, end, i, 255);
        for (int y = MulDivTrunc(i, h, 256); y < MulDivTrunc(i + 1, h, 256); ++y)
            FillPixels(bmp.ScanLine(y), 0, w, px);
    }
}

void FastVertCenter(TPixels& bmp, TColor begin, TColor end)
{
    const int w = bmp.Width(), h = bmp.Height(), half = h / 2;
    for (int i = 0; i <= half; ++i) {
        const std::uint32_t px = BandPixel(begin, end, i, half);
        FillPixels(bmp.ScanLine(i), 0, w, px);
        if (h - i < h)
            FillPixels(bmp.ScanLine(h - i), 0, w, px);
    }
}

void FastHorizCenter(TPixels& bmp, TColor begin, TColor end)
{
    const int w = bmp.Width(), half = w / 2;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(w));
    for (int i = 0; i <= half; ++i) {
        const std::uint32_t px = BandPixel(begin, end, i, half);
        row[std::size_t(i)] = px;
        if (w - i < w)
            row[std::size_t(w - i)] = px;
    }
    RepeatRow(bmp, row);
}

// Each pixel takes the innermost ellipse that holds it, so each row is painted
// from the centre outwards and a ring is written only where the inner
// ellipses left the row open. Pixels no ellipse reaches are left alone.
// Returns false if a row ever breaks the nesting this relies on.
bool FastElliptic(TPixels& bmp, TColor begin, TColor end)
{
    const int w = bmp.Width(), h = bmp.Height();
    struct Step {
        TRect Box;
        std::uint32_t Pixel;
    };
    std::vector<Step> steps(51);
    for (int i = 0; i <= 50; ++i) {
        TRect b = EllipseStep(w, h, i);
        if (b.Right < b.Left)
            std::swap(b.Left, b.Right);
        if (b.Bottom < b.Top)
            std::swap(b.Top, b.Bottom);
        // Drawn without an outline, the shape's box is one pixel smaller.
        --b.Right;
        --b.Bottom;
        steps[std::size_t(i)] = {b, BandPixel(begin, end, i, 50)};
    }
    // A row is composed in a line buffer, then copied to the bitmap over the
    // part the ellipses reach.
    std::vector<std::uint32_t> line(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        // Every box has top + bottom = h - 1, so rows y and h - 2 - y lie at the
        // same distance from the centre and get the same spans: the upper row
        // of each such pair is worked out once and copied to both.
        const int twin = h - 2 - y;
        if (twin >= 0 && twin < y)
            continue;
        int a = 0, b = 0;
        for (int i = 50; i >= 0 && !(a <= 0 && b >= w); --i) {
            const Step& s = steps[std::size_t(i)];
            if (y < s.Box.Top || y >= s.Box.Bottom)
                continue;
            TSpan span;
            if (!TCanvas::EllipseSpan(s.Box.Left, s.Box.Top, s.Box.Right, s.Box.Bottom, y, span))
                continue;
            const int x0 = std::max(span.X0, 0), x1 = std::min(span.X1, w);
            if (x1 <= x0)
                continue;
            if (b <= a) {
                FillPixels(line.data(), x0, x1, s.Pixel);
                a = x0;
                b = x1;
                continue;
            }
            if (x1 < a || x0 > b)
                return false;
            FillPixels(line.data(), x0, a, s.Pixel);
            FillPixels(line.data(), b, x1, s.Pixel);
            a = std::min(a, x0);
            b = std::max(b, x1);
        }
        CopyPixels(bmp.ScanLine(y), line.data(), a, b);
        if (twin > y)
            CopyPixels(bmp.ScanLine(twin), line.data(), a, b);
    }
    return true;
}

// The rectangles shrink one inside the other, so the band of a pixel is the
// smaller of its column's and its row's innermost band: each row is the
// column pattern with its middle filled in one colour. Only the last few
// rectangles of large buttons, whose coordinates cross over, break the
// nesting; they are filled over the result as they come.
void FastRectangle(TPixels& bmp, TColor begin, TColor end)
{
    const int w = bmp.Width(), h = bmp.Height();
    const std::vector<TRect> rects = RectangleSteps(w, h);
    std::vector<TInterval> xs(256), ys(256);
    for (int i = 0; i <= 255; ++i) {
        xs[std::size_t(i)] = AxisSpan(rects[i].Left, rects[i].Right, w);
        ys[std::size_t(i)] = AxisSpan(rects[i].Top, rects[i].Bottom, h);
    }
    int last = 0;
    while (last < 255 && xs[last + 1].Within(xs[last]) && ys[last + 1].Within(ys[last]))
        ++last;

    std::vector<std::uint32_t> pixels(256);
    for (int i = 0; i <= 255; ++i)
        pixels[std::size_t(i)] = BandPixel(begin, end, i, 255);
    const std::vector<int> colLevel = NestedLevels(xs, last, w);
    const std::vector<int> rowLevel = NestedLevels(ys, last, h);
    std::vector<std::uint32_t> pattern(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        if (colLevel[x] >= 0)
            pattern[x] = pixels[colLevel[x]];

    const TInterval outer = xs[0];
    for (int y = 0; y < h; ++y) {
        const int m = rowLevel[y];
        if (m < 0)
            continue;
        std::uint32_t* row = bmp.ScanLine(y);
        const TInterval inner = xs[m];
        if (inner.Empty()) {
            CopyPixels(row, pattern.data(), outer.A, outer.B);
            continue;
        }
        CopyPixels(row, pattern.data(), outer.A, inner.A);
        FillPixels(row, inner.A, inner.B, pixels[m]);
        CopyPixels(row, pattern.data(), inner.B, outer.B);
    }

    TCanvas& c = bmp.Canvas;
    c.Brush.Style = TBrushStyle::bsSolid;
    for (int i = last + 1; i <= 255; ++i) {
        c.Brush.Color = BandColor(begin, end, i, 255);
        c.FillRect(rects[i]);
    }
}

void PaintNaive(TPixels& bmp, TGradientStyle style, TColor begin, TColor end)
{
    const int w = bmp.Width(), h = bmp.Height();
    if (w <= 0 || h <= 0)
        return;
    TCanvas& c = bmp.Canvas;
    c.Brush.Style = TBrushStyle::bsSolid;
    auto band = [&](int i, int n) { c.Brush.Color = BandColor(begin, end, i, n); };
    switch (style) {
    case gsHorizontal:
        for (int i = 0; i <= 255; ++i) {
            band(i, 255);
            c.FillRect(Rect(MulDivTrunc(i, w, 256), 0, MulDivTrunc(i + 1, w, 256), h));
        }
        break;
    case gsVertical:
        for (int i = 0; i <= 255; ++i) {
            band(i, 255);
            c.FillRect(Rect(0, MulDivTrunc(i, h, 256), w, MulDivTrunc(i + 1, h, 256)));
        }
        break;
    case gsElliptic:
        c.Pen.Style = TPenStyle::psClear;
        for (int i = 0; i <= 50; ++i) {
            band(i, 50);
            c.Ellipse(EllipseStep(w, h, i));
        }
        c.Pen.Style = TPenStyle::psSolid;
        break;
    case gsRectangle: {
        c.Pen.Style = TPenStyle::psClear;
        const std::vector<TRect> rects = RectangleSteps(w, h);
        for (int i = 0; i <= 255; ++i) {
            band(i, 255);
            c.FillRect(rects[i]);
        }
        c.Pen.Style = TPenStyle::psSolid;
        break;
    }
    case gsVertCenter: {
        const int half = h / 2;
        for (int i = 0; i <= half; ++i) {
            band(i, half);
            c.FillRect(Rect(0, i, w, i + 1));
            c.FillRect(Rect(0, h - i, w, h - i - 1));
        }
        break;
    }
    case gsHorizCenter: {
        const int half = w / 2;
        for (int i = 0; i <= half; ++i) {
            band(i, half);
            c.FillRect(Rect(i, 0, i + 1, h));
            c.FillRect(Rect(w - i, 0, w - i - 1, h));
        }
        break;
    }
    }
}

void PaintFast(TPixels& bmp, TGradientStyle style, TColor begin, TColor end)
{
    if (bmp.Width() <= 0 || bmp.Height() <= 0)
        return;
    switch (style) {
    case gsHorizontal: FastHorizontal(bmp, begin, end); break;
    case gsVertical: FastVertical(bmp, begin, end); break;
    case gsElliptic:
        // The rings only ever cover pixels the plain form covers, so redrawing
        // the plain way mends whatever a broken nesting left.
        if (!FastElliptic(bmp, begin, end))
            PaintNaive(bmp, style, begin, end);
        break;
    case gsRectangle: FastRectangle(bmp, begin, end); break;
    case gsVertCenter: FastVertCenter(bmp, begin, end); break;
    case gsHorizCenter: FastHorizCenter(bmp, begin, end); break;
    }
}

}  // namespace

void PaintGradientNaive(TBitmap& bitmap, TGradientStyle style, TColor begin, TColor end)
{
    TPixels pixels{bitmap.Canvas(), bitmap.Width(), bitmap.Height()};
    PaintNaive(pixels, style, begin, end);
}

void PaintGradient(TBitmap& bitmap, TGradientStyle style, TColor begin, TColor end)
{
    TPixels pixels{bitmap.Canvas(), bitmap.Width(), bitmap.Height()};
    PaintFast(pixels, style, begin, end);
}

// ---- The whole picture ---------------------------------------------------

namespace {

// Ring k spans (k, k) to (W-1-k, H-1-k) inclusive; the top-left corner takes
// the top colour, the other three the bottom colour.
void DrawFrame(TCanvas& c, int w, int h, int rings, TColor top, TColor bottom)
{
    for (int k = 0; k < rings; ++k) {
        const int l = k, t = k, r = w - 1 - k, b = h - 1 - k;
        c.Pen.Color = top;
        c.Polyline({{l, b - 1}, {l, t}, {r, t}});
        c.Pen.Color = bottom;
        c.Polyline({{r, t}, {r, b}, {l - 1, b}});
    }
}

void DrawLayer(TCanvas& c, const TGradBtnLook& look, int x, int y, TColor color, unsigned align)
{
    c.Font.SetColor(color);
    TRect box = Rect(x, y, 0, 0);
    c.DrawText(look.DisplayCaption, box, align | DT_CALCRECT);
    c.DrawText(look.Caption, box, align);
}

void DrawCaption(TCanvas& c, const TGradBtnLook& look)
{
    const int a = look.ButtonUp ? 0 : 1;
    const int th = c.TextHeight(look.Caption);
    const int tw = c.TextWidth(look.DisplayCaption);
    int x = 0;
    unsigned align = DT_LEFT;
    switch (look.Justification) {
    case jLeft:
        x = 2 + a;
        align = DT_LEFT;
        break;
    case jCenter:
        x = (look.Width - tw) / 2 + a;
        align = DT_CENTER;
        break;
    case jRight:
        x = look.Width - tw - 2 + a;
        align = DT_RIGHT;
        break;
    }
    const int y = (look.Height - th) / 2 + a;
    const TColor face = look.Font.Color();
    const bool heavy = look.TextShadeType == stHeavy;

    const TTextStyle style = look.Enabled ? look.TextStyle : tsInset;
    switch (style) {
    case tsNormal: DrawLayer(c, look, x, y, face, align); break;
    case tsRaised:
        DrawLayer(c, look, x - 1, y - 1, look.TxtHiliteClr, align);
        if (heavy)
            DrawLayer(c, look, x + 1, y + 1, look.TxtShadowClr, align);
        DrawLayer(c, look, x, y, face, align);
        break;
    case tsInset:
        if (heavy)
            DrawLayer(c, look, x - 1, y - 1, look.TxtShadowClr, align);
        DrawLayer(c, look, x + 1, y + 1, look.TxtHiliteClr, align);
        DrawLayer(c, look, x, y, look.Enabled ? face : look.DisabledColor, align);
        break;
    }
    c.Brush.Style = TBrushStyle::bsSolid;
}

}  // namespace

void PaintGradBtn(const TGradBtnLook& look, TCanvas& c)
{
    const int w = look.Width, h = look.Height;
    if (w <= 0 || h <= 0)
        return;
    if (c.Width() < w || c.Height() < h) {
        // The gradient is computed for the look's whole size: compose it
        // apart and show what fits.
        TBitmap whole(w, h);
        PaintGradBtn(look, whole.Canvas());
        c.Draw(0, 0, whole);
        return;
    }
    c.Pen = TPen{};
    c.Font = look.Font;

    TPixels pixels{c, w, h};
    PaintFast(pixels, look.GradientStyle, look.BeginColor, look.EndColor);

    c.Brush.Style = TBrushStyle::bsClear;
    if (look.ButtonUp)
        DrawFrame(c, w, h, look.BtnFrameSize, look.BtnHiliteClr, look.BtnShadowClr);
    else
        DrawFrame(c, w, h, look.BtnFrameSize, look.BtnShadowClr, look.BtnHiliteClr);

    DrawCaption(c, look);

    if (look.ShowFocus && look.Focused)
        c.DrawFocusRect(Rect(2, 2, w - 2, h - 2));
}

// ---- Presets ---------------------------------------------------------------

const TGradBtnPreset& GradBtnPreset(TPreset preset)
{
    // clang-format off
    static const TGradBtnPreset kPresets[] = {
        {"None", 0x00808080, 0x00800000, 0x00FFFF00, 8, "MS Sans Serif", 0x00000000, 0, gsVertCenter, stLight,
         tsRaised, clBtnHighlight, clBtnShadow, clBtnHighlight, clBtnShadow, true},
        {"GoldCoast", 0x0000BBBB, 0x0000FFFF, 0x00008080, 10, "Arial", 0x0000BBBB, fsBold, gsVertical, stHeavy,
         tsRaised, 0x00BFFFFF, 0x00007171, 0x00B3FFFF, 0x00616161, true},
        {"LimeBox", 0x00008080, 0x00000000, 0x0000FF00, 8, "Courier", 0x00008000, 0, gsRectangle, stLight,
         tsRaised, 0x00ACFFAC, 0x00004000, clBtnHighlight, clBtnShadow, true},
        {"Aluminum", 0x00808080, 0x00CECECE, 0x005F5F5F, 10, "Times New Roman", 0x00000000, fsBold, gsVertical,
         stHeavy, tsInset, clBtnHighlight, clBtnShadow, 0x00FFFFFF, 0x00000000, true},
        {"SunRise", 0x00808080, 0x0000FFFF, 0x000000FF, 8, "MS Sans Serif", 0x00000040, fsBold, gsHorizontal,
         stHeavy, tsRaised, 0x00CFE7E6, 0x000058B0, clBtnHighlight, clBtnShadow, true},
        {"BrassedOff", 0x00008080, 0x00CEFFFF, 0x0092C2C2, 9, "Verdana", 0x00000080, 0, gsElliptic, stLight,
         tsNormal, 0x00EFFFFF, 0x0092C2C2, 0x00EFFFFF, 0x0092C2C2, false},
    };
    // clang-format on
    static_assert(std::size(kPresets) == std::size_t(TPreset::BrassedOff) + 1);
    return kPresets[std::size_t(preset)];
}

}  // namespace vbm
