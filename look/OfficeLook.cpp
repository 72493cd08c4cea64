#include "look/OfficeLook.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vbm {

namespace {

// v + (255 - v) * (p / 100), both steps rounded to nearest in the 80-bit
// format; nearbyintl follows the default rounding mode, which sends halves to
// the even neighbour.
int LightenChannel(int v, int p)
{
    const long double fraction = static_cast<long double>(p) / 100.0L;
    const long double added = static_cast<long double>(255 - v) * fraction;
    return v + static_cast<int>(std::nearbyintl(added));
}

// One channel lightened by p, for every channel value: a pixel loop then
// costs a look-up instead of two extended multiplications.
std::array<std::uint8_t, 256> LightenTable(int p)
{
    std::array<std::uint8_t, 256> t{};
    for (int v = 0; v < 256; ++v)
        t[v] = std::uint8_t(LightenChannel(v, p));
    return t;
}

int Clamp255(int v) { return std::clamp(v, 0, 255); }

// Text width and height as the text output measures the caption (0 x 0 when empty).
TSize MeasureCaption(TCanvas& canvas, const TOfficeButtonLook& look)
{
    if (look.Caption.isEmpty())
        return {};
    canvas.Font = look.Font;
    TRect r;
    canvas.DrawText(look.Caption, r, DT_CALCRECT | DT_CENTER | DT_EXPANDTABS);
    return {r.Width(), r.Height()};
}

TColor HotBase(const TOfficeColors& colors) { return LightenColor(colors.Highlight, 60); }

// Steps shared by both buttons: the parent's colour in the corners, the
// rounded outline with the face inside, and the dark edge while enabled.
void PaintFrame(TCanvas& canvas, const TOfficeButtonLook& look, const TOfficeColors& colors, bool lightFace)
{
    const int w = look.Width, h = look.Height;
    const TColor face = lightFace ? LightenColor(clBtnFace, 40) : colors.RestFaceColor;
    TColor base = lightFace ? HotBase(colors) : clBtnShadow;
    if (!look.IsHot && look.Focused)
        base = HotBase(colors);

    // The parent's colour goes only where the rounded rectangle leaves the
    // client area uncovered: the same pixels as a full fill beneath it, written once.
    const std::uint32_t parent = ColorToPixel(look.ParentColor);
    QImage* target = canvas.Target();
    const int rows = std::min(h, canvas.Height()), cols = std::min(w, canvas.Width());
    for (int y = 0; target && y < rows; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(target->scanLine(y));
        TSpan s;
        if (!TCanvas::RoundRectSpan(0, 0, w, h, 4, 4, y, s))
            s = {0, 0};
        std::fill(row, row + std::clamp(s.X0, 0, cols), parent);
        std::fill(row + std::clamp(s.X1, 0, cols), row + cols, parent);
    }

    canvas.Pen = TPen{};
    canvas.Pen.Color = LightenColor(base, 30);
    canvas.Brush = TBrush{};
    canvas.Brush.Color = face;
    canvas.RoundRect(0, 0, w, h, 4, 4);

    if (!look.Enabled)
        return;
    canvas.Pen.Color = DarkenColor(base, 50);
    const bool pressed = look.IsSpaceDown || (look.IsMouseDown && look.IsHot);
    if (pressed)
        canvas.Polyline({{0, h - 2}, {0, 1}, {1, 0}, {w - 1, 0}});
    else
        canvas.Polyline({{w - 1, 1}, {w - 1, h - 2}, {w - 2, h - 1}, {0, h - 1}});
}

bool BlankCaption(const QString& caption)
{
    return std::all_of(caption.begin(), caption.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

}  // namespace

TColor LightenColor(TColor c, int p)
{
    p = std::min(p, 100);
    const TColor rgb = ColorToRGB(c);
    return RGB(LightenChannel(GetRValue(rgb), p), LightenChannel(GetGValue(rgb), p), LightenChannel(GetBValue(rgb), p));
}

TColor DarkenColor(TColor c, int n)
{
    const TColor rgb = ColorToRGB(c);
    return RGB(Clamp255(GetRValue(rgb) - n), Clamp255(GetGValue(rgb) - n + 2), Clamp255(GetBValue(rgb) - n));
}

void GrayBitmap(TBitmap& b, int level)
{
    for (int y = 0; y < b.Height(); ++y) {
        std::uint32_t* row = b.ScanLine(y);
        for (int x = 0; x < b.Width(); ++x) {
            const TColor c = PixelToColor(row[x]);
            const int g = std::min(240, level + (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3);
            row[x] = ColorToPixel(RGB(g, g, g));
        }
    }
}

void DimBitmap(TBitmap& b, int level)
{
    const auto t = LightenTable(std::min(level, 100));
    for (int y = 0; y < b.Height(); ++y) {
        std::uint32_t* row = b.ScanLine(y);
        for (int x = 0; x < b.Width(); ++x) {
            const TColor c = PixelToColor(row[x]);
            row[x] = ColorToPixel(RGB(t[GetRValue(c)], t[GetGValue(c)], t[GetBValue(c)]));
        }
    }
}

void DrawBitmapShadow(const TBitmap& b, TCanvas& canvas, int x0, int y0, TColor colour)
{
    if (b.Empty())
        return;
    const TColor key = b.Pixel(0, b.Height() - 1);
    for (int i = 0; i < b.Height(); ++i)
        for (int j = 0; j < b.Width(); ++j)
            if (b.Pixel(j, i) != key)
                canvas.SetPixel(x0 + j, y0 + i, colour);
}

TOfficeColors OfficeColors(int bitsPerPixel)
{
    TOfficeColors c;
    c.DeepScreen = bitsPerPixel > 15;
    c.Highlight = clHighlight;
    c.RestFaceColor = c.DeepScreen ? LightenColor(clBtnFace, 16) : clBtnFace;
    c.DisabledTextColor = c.DeepScreen ? LightenColor(clBtnShadow, 10) : clBtnShadow;
    c.GlyphShadowBase = c.DeepScreen ? LightenColor(clHighlight, 68) : clWhite;
    return c;
}

void DrawButtonText(TCanvas& canvas, const TOfficeButtonLook& look, const TOfficeColors& colors, const TRect& r)
{
    canvas.Font = look.Font;
    if (!look.Enabled)
        canvas.Font.SetColor(colors.DisabledTextColor);
    canvas.Brush.Style = TBrushStyle::bsClear;
    TRect box = r;
    canvas.DrawText(look.Caption, box, DT_CENTER | DT_EXPANDTABS);
}

void DrawButtonGlyph(TCanvas& canvas, TBitmap& bitmap, const TRect& r, bool hot, bool focused, bool enabled,
                     const TOfficeColors& colors)
{
    if (bitmap.Empty())
        return;
    int x = r.Left, y = r.Top + 1;
    if (hot && enabled && !focused) {
        --x;
        --y;
    }
    if (!hot && enabled && colors.DeepScreen)
        DimBitmap(bitmap, colors.DimLevel);
    if (!enabled) {
        GrayBitmap(bitmap, colors.GrayLevel);
        DimBitmap(bitmap, 40);
    }
    if (hot && enabled)
        DrawBitmapShadow(bitmap, canvas, x + 2, y + 2, DarkenColor(colors.GlyphShadowBase, 50));
    canvas.DrawTransparent(x, y, bitmap, bitmap.Pixel(0, bitmap.Height() - 1));
}

void PaintPushButton(TCanvas& canvas, const TOfficeButtonLook& look, const TOfficeColors& colors)
{
    PaintFrame(canvas, look, colors, look.IsHot);
    const TSize t = MeasureCaption(canvas, look);
    const int left = (look.Width - t.cx) / 2, top = (look.Height - t.cy) / 2;
    DrawButtonText(canvas, look, colors, Rect(left, top, left + t.cx, top + t.cy));
}

void PaintBitButton(TCanvas& canvas, const TOfficeButtonLook& look, const TOfficeColors& colors)
{
    // Held down with the space key, the bit button takes the hot face and border.
    PaintFrame(canvas, look, colors, look.IsHot || look.IsSpaceDown);

    // A copy of the first image, so the greying and dimming never reach the control's own glyph.
    const int gw = look.Glyph.Empty() ? 0 : look.Glyph.Width() / std::max(look.NumGlyphs, 1);
    const int gh = gw > 0 ? look.Glyph.Height() : 0;
    TBitmap glyph;
    if (gw > 0) {
        glyph.SetSize(gw, gh);
        glyph.Canvas().CopyRect(0, 0, look.Glyph, Rect(0, 0, gw, gh));
    }
    const int s = BlankCaption(look.Caption) ? 0 : look.Spacing;
    const TSize t = MeasureCaption(canvas, look);

    TRect g;
    g.Left = (look.Width - (s + gw + t.cx)) / 2;
    g.Right = g.Left + gw;
    g.Top = (look.Height - gh) / 2;
    g.Bottom = g.Top + gh;
    TRect text;
    text.Left = g.Right + s;
    text.Right = text.Left + t.cx;
    text.Top = (look.Height - t.cy) / 2;
    text.Bottom = text.Top + t.cy;

    DrawButtonGlyph(canvas, glyph, g, look.IsHot, look.Focused, look.Enabled, colors);
    DrawButtonText(canvas, look, colors, text);
}

}  // namespace vbm
