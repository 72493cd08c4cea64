#include "look/JvXPButtonLook.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vbm {
namespace {

// Colours of the look.
constexpr TColor kFaceTop = 0x00FFFFFF;
constexpr TColor kFaceBottom = 0x00E7EBEF;
constexpr TColor kPressedTop = 0x00C6CFD6;
constexpr TColor kPressedBottom = 0x00EBF3F7;
constexpr TColor kFocusTop = 0x00FFE7CE;
constexpr TColor kFocusBottom = 0x00EF846D;
constexpr TColor kHotTop = 0x00CEF3FF;
constexpr TColor kHotBottom = 0x000096E7;
constexpr TColor kBorderEnabled = 0x00733800;
constexpr TColor kBorderDisabled = 0x00BDC7CE;
constexpr TColor kCornerEnabled = 0x00AD9E7B;
constexpr TColor kCornerDisabled = kBorderDisabled;

constexpr int kGradientColors = 64;
constexpr int kDitherStrip = 16;

// One channel of colour i of the table: c0 plus the nearest integer to
// i (c1 - c0) / 63. The divisor is odd, so no value lies half-way.
int TableChannel(int c0, int c1, int i)
{
    const int n = i * (c1 - c0);
    const int q = n >= 0 ? (2 * n + (kGradientColors - 1)) / (2 * (kGradientColors - 1))
                         : -((-2 * n + (kGradientColors - 1)) / (2 * (kGradientColors - 1)));
    return c0 + q;
}

// Deterministic, so that a rebuild of the same size gives the same picture.
class TDitherRandom {
public:
    // An integer from 0 to range - 1; 0 for ranges below 2.
    int Next(int range)
    {
        if (range < 2)
            return 0;
        FSeed = FSeed * 134775813u + 1u;
        return int((std::uint64_t(FSeed) * std::uint64_t(range)) >> 32);
    }

private:
    std::uint32_t FSeed = 0x5EED1234u;
};

// The overlap of two rectangles; an empty rectangle when they do not meet.
TRect Intersect(const TRect& a, const TRect& b)
{
    const TRect r = Rect(std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                         std::min(a.Bottom, b.Bottom));
    return (r.Right > r.Left && r.Bottom > r.Top) ? r : TRect{};
}

// Calls visit for up to four rectangles that together make outer minus inner.
template <typename Visit>
void ForEachBandOutside(const TRect& outer, const TRect& inner, Visit visit)
{
    if (outer.Width() <= 0 || outer.Height() <= 0)
        return;
    const TRect in = Intersect(outer, inner);
    if (in.Width() <= 0) {
        visit(outer);
        return;
    }
    if (in.Top > outer.Top)
        visit(Rect(outer.Left, outer.Top, outer.Right, in.Top));
    if (in.Bottom < outer.Bottom)
        visit(Rect(outer.Left, in.Bottom, outer.Right, outer.Bottom));
    if (in.Left > outer.Left)
        visit(Rect(outer.Left, in.Top, in.Left, in.Bottom));
    if (in.Right < outer.Right)
        visit(Rect(in.Right, in.Top, outer.Right, in.Bottom));
}

}  // namespace

bool JvXPSpecialState(const TJvXPButtonLook& look, bool ignoreDefault)
{
    const TJvXPDrawMarks m = look.DrawMarks;
    bool r;
    if (m.Contains(TJvXPDrawMark::Pressed))
        r = !m.Contains(TJvXPDrawMark::Hot);
    else
        r = m.Contains(TJvXPDrawMark::Hot) || m.Contains(TJvXPDrawMark::Focused);
    return r || (!ignoreDefault && look.DefaultEligible);
}

void JvXPBuildGradientBitmap(TBitmap& bitmap, int Width, int Height, TColor StartColor, TColor EndColor)
{
    if (Width < 1 || Height < 1)
        return;

    const TColor c0 = ColorToRGB(StartColor);
    const TColor c1 = ColorToRGB(EndColor);
    std::array<std::uint32_t, kGradientColors> table;
    for (int i = 0; i < kGradientColors; ++i)
        table[i] = ColorToPixel(RGB(TableChannel(GetRValue(c0), GetRValue(c1), i),
                                    TableChannel(GetGValue(c0), GetGValue(c1), i),
                                    TableChannel(GetBValue(c0), GetBValue(c1), i)));

    // The band fills span whole rows and the dither covers the whole 16-pixel
    // strip that is then tiled across, so each row ends in a single colour:
    // the strip is computed as one colour per row.
    std::vector<std::uint32_t> rows(std::size_t(Height), ColorToPixel(c0));
    TDitherRandom random;
    for (int i = 0; i < kGradientColors; ++i) {
        const int y0 = (i * Height + kGradientColors / 2) / kGradientColors;
        const int y1 = ((i + 1) * Height + kGradientColors / 2) / kGradientColors;
        // The band is y1 rows tall, not y1 - y0: it overshoots and later bands paint over it.
        const int end = std::min(Height, y0 + y1);
        if (y0 < end)
            std::fill(rows.begin() + y0, rows.begin() + end, table[i]);
        if (i == 0)
            continue;
        for (int k = 0; k <= Height / (kGradientColors - 1); ++k) {
            const int row = y0 + random.Next(k);
            if (row >= 0 && row < Height)
                rows[std::size_t(row)] = table[i - 1];
        }
    }
    // Every pixel is written here, so a new picture needs no clearing first.
    if (bitmap.Width() != Width || bitmap.Height() != Height)
        bitmap.Allocate(Width, Height);
    for (int y = 0; y < Height; ++y) {
        std::uint32_t* line = bitmap.ScanLine(y);
        std::fill(line, line + Width, rows[std::size_t(y)]);
    }
}

void JvXPRenderCaption(TCanvas& canvas, const QString& Caption, unsigned Flags, TRect& Box, bool ShowAccelChar,
                       bool Enabled, const TFont& Font)
{
    QString text = Caption;
    // A measured box keeps one line's height even without visible text.
    if ((Flags & DT_CALCRECT) && (text.isEmpty() || (ShowAccelChar && text == QLatin1String("&"))))
        text += QLatin1Char(' ');
    if (!ShowAccelChar)
        Flags |= DT_NOPREFIX;
    canvas.Font = Font;
    if (Enabled) {
        canvas.DrawText(text, Box, Flags);
        return;
    }
    TRect lower = Box;
    lower.Offset(1, 1);
    canvas.Font.SetColor(clBtnHighlight);
    canvas.DrawText(text, lower, Flags);
    canvas.Font.SetColor(clBtnShadow);
    canvas.DrawText(text, Box, Flags);
}

TBitmap JvXPGrayGlyph(const TBitmap& glyph)
{
    TBitmap out(glyph);
    for (int y = 0; y < out.Height(); ++y) {
        std::uint32_t* line = out.ScanLine(y);
        for (int x = 0; x < out.Width(); ++x) {
            const TColor c = PixelToColor(line[x]);
            const int v = std::min((GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3 + 100, 255);
            line[x] = ColorToPixel(RGB(v, v, v));
        }
    }
    return out;
}

// ---- Size and paint ------------------------------------------------------

const std::array<TJvXPGradientKind, 4>& JvXPGradientKinds()
{
    static constexpr std::array<TJvXPGradientKind, 4> kinds{{
        {&TJvXPGradients::Background, kFaceTop, kFaceBottom, true},
        {&TJvXPGradients::Pressed, kPressedTop, kPressedBottom, false},
        {&TJvXPGradients::FocusRing, kFocusTop, kFocusBottom, false},
        {&TJvXPGradients::HotRing, kHotTop, kHotBottom, false},
    }};
    return kinds;
}

QSize JvXPGradientSize(const TJvXPGradientKind& kind, int W, int H, bool ringShown)
{
    const int off = (kind.IsFace && ringShown) ? 6 : 2;
    return {W - off, H - off};
}

void BuildJvXPGradients(TJvXPGradients& g, int W, int H, bool ringShown)
{
    for (const TJvXPGradientKind& kind : JvXPGradientKinds()) {
        const QSize size = JvXPGradientSize(kind, W, H, ringShown);
        JvXPBuildGradientBitmap(g.*kind.Member, size.width(), size.height(), kind.Top, kind.Bottom);
    }
}

namespace {

// Fill, ring and face are layered, but each pixel is written once: the fill
// skips what the copies cover and the ring skips what the face covers.
void DrawFaceAndRing(TCanvas& c, const TJvXPButtonLook& look)
{
    const int W = look.Width, H = look.Height;
    const bool special = JvXPSpecialState(look, false);
    const bool hot = look.DrawMarks.Contains(TJvXPDrawMark::Hot);
    const bool hotPressed = hot && look.DrawMarks.Contains(TJvXPDrawMark::Pressed);
    static const TJvXPGradients kNoGradients;
    const TJvXPGradients& g = look.Gradients ? *look.Gradients : kNoGradients;

    const TRect client = Rect(0, 0, W, H);
    const TBitmap& ring = hot ? g.HotRing : g.FocusRing;
    const TRect ringArea = special ? Intersect(client, Rect(1, 1, 1 + ring.Width(), 1 + ring.Height())) : TRect{};
    const TBitmap& face = hotPressed ? g.Pressed : g.Background;
    const int s = (special && !hotPressed) ? 1 : 0;
    const int faceAt = 1 + 2 * s;
    const TRect faceArea = Intersect(client, Rect(faceAt, faceAt, faceAt + std::min(face.Width(), W - 6 * s),
                                                  faceAt + std::min(face.Height(), H - 6 * s)));
    const TRect covered = ringArea.Width() > 0 ? ringArea : faceArea;

    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = look.Color;
    ForEachBandOutside(client, covered, [&c](const TRect& band) { c.FillRect(band); });
    if (ringArea.Width() > 0)
        ForEachBandOutside(ringArea, faceArea, [&](const TRect& band) {
            c.CopyRect(band.Left, band.Top, ring, Rect(band.Left - 1, band.Top - 1, band.Right - 1, band.Bottom - 1));
        });
    if (faceArea.Width() > 0)
        c.CopyRect(faceArea.Left, faceArea.Top, face, Rect(0, 0, faceArea.Width(), faceArea.Height()));
}

// The rounded border, and the corner pixels that soften it.
void DrawBorder(TCanvas& c, const TJvXPButtonLook& look)
{
    const int W = look.Width, H = look.Height;
    c.Pen.Style = TPenStyle::psSolid;
    c.Pen.Mode = TPenMode::pmCopy;
    c.Pen.Width = 1;
    c.Pen.Color = look.Enabled ? kBorderEnabled : kBorderDisabled;
    c.Brush.Style = TBrushStyle::bsClear;
    c.RoundRect(0, 0, W, H, 5, 5);
    if (!look.SmoothEdges)
        return;
    c.Pen.Color = look.Enabled ? kCornerEnabled : kCornerDisabled;
    c.MoveTo(0, 1);
    c.LineTo(2, 0);
    c.MoveTo(W - 2, 0);
    c.LineTo(W, 2);
    c.MoveTo(0, H - 2);
    c.LineTo(2, H);
    c.MoveTo(W - 3, H);
    c.LineTo(W, H - 3);
}

bool HotPressed(const TJvXPButtonLook& look)
{
    return look.DrawMarks.Contains(TJvXPDrawMark::Hot) && look.DrawMarks.Contains(TJvXPDrawMark::Pressed);
}

// Where the caption goes and how it is drawn.
struct TCaptionPlace {
    TRect Box;
    unsigned Flags = 0;
};

// Glyph, spacing and caption are centred together as one group; a hot
// pressed button shows them one pixel down and right.
TCaptionPlace PlaceCaption(TCanvas& c, const TJvXPButtonLook& look, const TBitmap& glyph)
{
    const int W = look.Width, H = look.Height;
    TCaptionPlace place;
    place.Flags = DT_END_ELLIPSIS;
    if (look.WordWrap)
        place.Flags |= DT_WORDBREAK;
    TRect& box = place.Box;
    box = Rect(0, 0, W, H);
    const int gw = glyph.Width(), gh = glyph.Height(), sp = look.Spacing;
    if (!glyph.Empty() && !look.Caption.isEmpty()) {
        switch (look.Layout) {
        case blGlyphLeft: box.Left += gw + sp; break;
        case blGlyphRight:
            box.Left -= gw + sp;
            box.Right -= 2 * (gw + sp);
            place.Flags |= DT_RIGHT;
            break;
        case blGlyphTop: box.Top += gh + sp; break;
        case blGlyphBottom: box.Top -= gh + sp; break;
        }
    }
    if (!look.Caption.isEmpty()) {
        JvXPRenderCaption(c, look.Caption, place.Flags | DT_CALCRECT, box, look.ShowAccelChar, look.Enabled, look.Font);
        box.Offset((W - box.Right) / 2, (H - box.Bottom) / 2);
    }
    const int p = HotPressed(look) ? 1 : 0;
    box.Offset(p, p);
    return place;
}

// The glyph beside the placed caption, or centred alone.
void DrawGlyph(TCanvas& c, const TJvXPButtonLook& look, const TBitmap& glyph, const TRect& box)
{
    const int W = look.Width, H = look.Height;
    const int gw = glyph.Width(), gh = glyph.Height(), sp = look.Spacing;
    const int p = HotPressed(look) ? 1 : 0;
    int x = (W - gw) / 2 + p, y = (H - gh) / 2 + p;
    if (!look.Caption.isEmpty()) {
        switch (look.Layout) {
        case blGlyphLeft: x = box.Left - gw - sp; break;
        case blGlyphRight: x = box.Right + sp; break;
        case blGlyphTop: y = box.Top - gh - sp; break;
        case blGlyphBottom:
        default: y = box.Bottom + sp; break;
        }
    }
    c.DrawTransparent(x, y, glyph, glyph.Pixel(0, gh - 1));
}

}  // namespace

void PaintJvXPButton(const TJvXPButtonLook& look, TCanvas& c)
{
    DrawFaceAndRing(c, look);
    DrawBorder(c, look);

    const bool hasGlyph = !look.Glyph.Empty();
    const TBitmap glyph = (hasGlyph && look.AutoGray && !look.Enabled) ? JvXPGrayGlyph(look.Glyph) : look.Glyph;
    c.Font = look.Font;
    const TCaptionPlace place = PlaceCaption(c, look, glyph);
    if (hasGlyph)
        DrawGlyph(c, look, glyph, place.Box);

    if (look.DrawMarks.Contains(TJvXPDrawMark::Focused) && look.ShowFocusRect)
        c.DrawFocusRect(Rect(3, 3, look.Width - 3, look.Height - 3));

    c.Brush.Style = TBrushStyle::bsClear;
    TRect box = place.Box;
    JvXPRenderCaption(c, look.Caption, place.Flags, box, look.ShowAccelChar, look.Enabled, look.Font);
}

}  // namespace vbm
