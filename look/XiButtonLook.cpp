#include "look/XiButtonLook.h"

#include <cmath>

namespace vbm {
namespace {

// The colours in which the schemes differ. The flat schemes leave the Grad
// slots alone, so their Grad values here are never used.
struct SchemeColors {
    TColor Face, Grad, Dark, Light, Border;
    TColor OverFace, OverGrad, OverDark, OverLight, OverBorder;
    TColor DownFace, DownGrad, DownDark, DownLight, DownBorder;
    TColor FocusRect;
};

// Indexed by TColorScheme up to csSilver; one line per colour set.
// clang-format off
constexpr SchemeColors Schemes[] = {
    // csNeoDesert
    {0x00C6ECFF, 0x0037BEFF, 0x00009CE8, 0x00B9E7FF, 0x00005680,
     0x00B3E7FF, 0x0000A3F0, 0x00008ED2, 0x0095DAFF, 0x00005680,
     0x002BBAFF, 0x0077D2FF, 0x008AD9FF, 0x000077B7, 0x000070A6,
     0x004080FF},
    // csNeoSky
    {0x00FFEEDD, 0x00FFB66C, 0x00FFA851, 0x00FFECD9, 0x00B35900,
     0x00FFEBD7, 0x00FFA346, 0x00FF9E3E, 0x00FFE4CA, 0x00B35900,
     0x00FFB366, 0x00FFCE9D, 0x00FFD3A8, 0x00FF9E3E, 0x00B35900,
     0x00FFA953},
    // csNeoGrass
    {0x00DDF9E8, 0x005EDF8E, 0x0024B95C, 0x00CBF5DB, 0x00156F37,
     0x00BFF2D2, 0x003DD877, 0x0023B459, 0x00B5F0CB, 0x0017793D,
     0x004EDC83, 0x0080E6A6, 0x0089E7AC, 0x00177D3E, 0x00167439,
     0x0024B95C},
    // csNeoSilver
    {0x00F3F3F3, 0x00BCBCBC, 0x00A7A7A7, 0x00F7F7F7, 0x00626262,
     0x00F0F0F0, 0x00A6A6A6, 0x00A2A2A2, 0x00EEEEEE, 0x00757575,
     0x00CACACA, 0x00DADADA, 0x00E9E9E9, 0x007C7C7C, 0x004E4E4E,
     0x00ADADAD},
    // csNeoRose
    {0x00E8E8FF, 0x009595FF, 0x008282FF, 0x00DDDDFF, 0x0000009D,
     0x00DFDFFF, 0x007777FF, 0x006A6AFF, 0x00D7D7FF, 0x0000009D,
     0x00A6A6FF, 0x00B9B9FF, 0x00CECEFF, 0x005E5EFF, 0x0000009D,
     0x005E5EFF},
    // csNeoSun
    {0x00F0FFFF, 0x0020D8F9, 0x0000BBBB, 0x00F2FFFF, 0x00006464,
     0x00D5FCFF, 0x0005BCDC, 0x0000A6A6, 0x00CCFFFF, 0x00006464,
     0x0005D1F5, 0x0066F0FB, 0x0066F3FF, 0x00008484, 0x00006464,
     0x0000BBBB},
    // csDesert
    {0x0095DDFF, 0, 0x00009CE8, 0x00B9E7FF, 0x00005680,
     0x006FD0FF, 0, 0x00008ED2, 0x0095DAFF, 0x00005680,
     0x006FD0FF, 0, 0x008AD9FF, 0x000077B7, 0x000070A6,
     0x004080FF},
    // csGrass
    {0x0098EBB7, 0, 0x0024B95C, 0x00CBF5DB, 0x00156F37,
     0x0068E196, 0, 0x0023B459, 0x00B5F0CB, 0x0017793D,
     0x004EDC83, 0, 0x0089E7AC, 0x00177D3E, 0x00167439,
     0x0000A421},
    // csSky
    {0x00FFE0C1, 0, 0x00FFA953, 0x00FFECD9, 0x00B35900,
     0x00FFCD9B, 0, 0x00FFB164, 0x00FFE4CA, 0x00B35900,
     0x00FFC082, 0, 0x00FFD3A8, 0x00FF9122, 0x00B35900,
     0x00DC9B14},
    // csSun
    {0x00A8FFFF, 0, 0x0000BBBB, 0x00F2FFFF, 0x00006464,
     0x0066F3FF, 0, 0x0000A6A6, 0x00CCFFFF, 0x00006464,
     0x0022EEFF, 0, 0x0066F3FF, 0x00008484, 0x00006464,
     0x00008CF4},
    // csRose
    {0x00C6C6FF, 0, 0x008282FF, 0x00DDDDFF, 0x0000009D,
     0x00B0B0FF, 0, 0x006A6AFF, 0x00D7D7FF, 0x0000009D,
     0x009F9FFF, 0, 0x008888FF, 0x005E5EFF, 0x0000009D,
     0x005E5EFF},
    // csSilver
    {0x00E0E0E0, 0, 0x00AEAEAE, 0x00F7F7F7, 0x00626262,
     0x00CFCFCF, 0, 0x00797979, 0x00EEEEEE, 0x00757575,
     0x00D3D3D3, 0, 0x00E9E9E9, 0x007C7C7C, 0x004E4E4E,
     0x008A8A8A},
};
// clang-format on
static_assert(std::size(Schemes) == csCustom);

bool IsNeoScheme(TColorScheme s) { return s <= csNeoSun; }

// The members of a colour set in index order.
constexpr TColor TXiColorSet::*kSetSlots[] = {&TXiColorSet::Face,  &TXiColorSet::Grad,   &TXiColorSet::Dark,
                                              &TXiColorSet::Light, &TXiColorSet::Border, &TXiColorSet::Text};
constexpr int kSetSize = int(std::size(kSetSlots));

template <typename Look>
auto& ColorSlot(Look& look, int index)
{
    if (index == ColorFocusRectIndex)
        return look.ColorFocusRect;
    return look.Sets[index / kSetSize].*kSetSlots[index % kSetSize];
}

// Pen lines with their end point included; an empty range draws nothing.
void HorzLine(TCanvas& c, int y, int x0, int x1)
{
    if (x1 < x0)
        return;
    c.MoveTo(x0, y);
    c.LineTo(x1 + 1, y);
}

void VertLine(TCanvas& c, int x, int y0, int y1)
{
    if (y1 < y0)
        return;
    c.MoveTo(x, y0);
    c.LineTo(x, y1 + 1);
}

}  // namespace

TColor& XiColorSlot(TXiButtonLook& look, int index) { return ColorSlot(look, index); }

TColor XiColorSlot(const TXiButtonLook& look, int index) { return ColorSlot(look, index); }

bool XiIsNeoScheme(TColorScheme s) { return IsNeoScheme(s); }

void XiSchemeColors(TColorScheme S, TXiButtonLook& look)
{
    if (S >= csCustom)
        return;
    const SchemeColors& s = Schemes[S];
    const bool neo = IsNeoScheme(S);
    const struct {
        TColor Face, Grad, Dark, Light, Border;
    } states[3] = {{s.Face, s.Grad, s.Dark, s.Light, s.Border},
                   {s.OverFace, s.OverGrad, s.OverDark, s.OverLight, s.OverBorder},
                   {s.DownFace, s.DownGrad, s.DownDark, s.DownLight, s.DownBorder}};
    for (int i = 0; i < 3; ++i) {
        TXiColorSet& set = look.Sets[i];
        set.Face = states[i].Face;
        if (neo)
            set.Grad = states[i].Grad;
        set.Dark = states[i].Dark;
        set.Light = states[i].Light;
        set.Border = states[i].Border;
        set.Text = clBlack;
    }
    // The disabled set is one per family of schemes.
    TXiColorSet& disabled = look.Sets[3];
    if (neo) {
        disabled.Face = 0x00EEEEEE;
        disabled.Grad = 0x00FFFFFF;
        disabled.Dark = 0x00D2D2D2;
        disabled.Light = 0x00FFFFFF;
        disabled.Border = 0x00808080;
    } else {
        disabled.Face = 0x00E2E2E2;
        disabled.Dark = 0x00D8D8D8;
        disabled.Light = 0x00EAEAEA;
        disabled.Border = 0x00C4C4C4;
    }
    disabled.Text = 0x00808080;
    look.ColorFocusRect = s.FocusRect;
}

void XiPaintGradient(TCanvas& canvas, TColor Face, TColor Grad, int w, int h)
{
    // A zero height would make the step a division by zero; there is no row to draw anyway.
    if (w <= 0 || h <= 0)
        return;
    const int face[3] = {GetRValue(Face), GetGValue(Face), GetBValue(Face)};
    const int grad[3] = {GetRValue(Grad), GetGValue(Grad), GetBValue(Grad)};
    double step[3], v[3];
    for (int c = 0; c < 3; ++c) {
        step[c] = double(grad[c] - face[c]) / h;
        v[c] = face[c];
    }
    canvas.Brush.Style = TBrushStyle::bsSolid;
    // h + 1 rows: the last one lies below the picture and is clipped.
    for (int y = 0; y <= h; ++y) {
        // nearbyint under the default rounding mode rounds halves to even.
        canvas.Brush.Color = RGB(int(std::nearbyint(v[0])), int(std::nearbyint(v[1])), int(std::nearbyint(v[2])));
        canvas.FillRect(Rect(0, y, w, y + 1));
        // Summed, not multiplied: the rounding of the sum is what shows.
        for (int c = 0; c < 3; ++c)
            v[c] += step[c];
    }
}

namespace {

// The gradient covers every pixel, so the flat fill would only be painted over.
void DrawFace(TCanvas& cv, const TXiButtonLook& look, const TXiColorSet& sc)
{
    if (look.Gradient) {
        XiPaintGradient(cv, sc.Face, sc.Grad, look.Width, look.Height);
        return;
    }
    cv.Brush.Color = sc.Face;
    cv.Brush.Style = TBrushStyle::bsSolid;
    cv.FillRect(Rect(0, 0, look.Width, look.Height));
}

// Where the glyph and the caption's box go; a down button shows both one
// pixel down and right.
struct TXiPlaces {
    TPoint Glyph;
    TRect Caption;
};

TXiPlaces PlaceGlyphAndCaption(TCanvas& cv, const TXiButtonLook& look)
{
    const int W = look.Width, H = look.Height;
    const QString& caption = look.Caption;
    // Measured with the accelerator marks included: the centring counts them.
    const TSize ext = cv.TextExtent(caption);
    const int tw = ext.cx, th = ext.cy;
    int tx = (W - tw) / 2;
    int ty = (H - th) / 2;
    int gx = 0, gy = 0;
    const TBitmap& glyph = look.Glyph;
    if (!glyph.Empty()) {
        const int gw = glyph.Width(), gh = glyph.Height();
        const int sp = look.Spacing;
        const bool spaced = !caption.isEmpty();
        // The odd pixel of the spacing goes to the glyph's side.
        switch (look.Layout) {
        case TButtonLayout::blGlyphLeft:
            gx = tx - gw / 2;
            gy = (H - gh) / 2;
            tx += gw / 2;
            if (spaced) {
                gx -= sp / 2 + sp % 2;
                tx += sp / 2;
            }
            break;
        case TButtonLayout::blGlyphRight:
            gx = tx + tw - gw / 2;
            gy = (H - gh) / 2;
            tx -= gw / 2;
            if (spaced) {
                gx += sp / 2 + sp % 2;
                tx -= sp / 2;
            }
            break;
        case TButtonLayout::blGlyphTop:
            gx = (W - gw) / 2;
            gy = ty - gh / 2 - gh % 2;
            ty += gh / 2;
            if (spaced) {
                gy -= sp / 2 + sp % 2;
                ty += sp / 2;
            }
            break;
        case TButtonLayout::blGlyphBottom:
            gx = (W - gw) / 2;
            gy = ty + th - gh / 2;
            ty -= gh / 2;
            if (spaced) {
                gy += sp / 2 + sp % 2;
                ty -= sp / 2;
            }
            break;
        }
    }
    const int d = look.DrawState == kXiStateDown ? 1 : 0;
    return {TPoint{gx + d, gy + d}, Rect(tx + d, ty + d, tx + d + tw, ty + d + th)};
}

void DrawGlyph(TCanvas& cv, const TXiButtonLook& look, TPoint at)
{
    const TBitmap& glyph = look.Glyph;
    if (glyph.Empty())
        return;
    if (look.TransparentGlyph)
        cv.DrawTransparent(at.X, at.Y, glyph, glyph.Pixel(0, 0));
    else
        cv.Draw(at.X, at.Y, glyph);
}

void DrawCaption(TCanvas& cv, const TXiButtonLook& look, TRect box)
{
    if (look.Caption.isEmpty())
        return;
    cv.Brush.Style = TBrushStyle::bsClear;
    cv.DrawText(look.Caption, box, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP);
}

// The border, and the 3-D inner edge when it is on.
void DrawFrame(TCanvas& cv, const TXiButtonLook& look, const TXiColorSet& sc)
{
    const int W = look.Width, H = look.Height;
    cv.Pen = TPen{sc.Border, 1, TPenStyle::psSolid, TPenMode::pmCopy};
    cv.Brush.Style = TBrushStyle::bsClear;
    cv.Rectangle(0, 0, W, H);
    if (!look.Ctl3D)
        return;
    // Dark goes second: it owns the top-right corner of the inner edge.
    cv.Pen.Color = sc.Light;
    VertLine(cv, 1, 1, H - 2);
    HorzLine(cv, 1, 1, W - 2);
    cv.Pen.Color = sc.Dark;
    VertLine(cv, W - 2, 1, H - 2);
    HorzLine(cv, H - 2, 2, W - 2);
}

void DrawFocus(TCanvas& cv, const TXiButtonLook& look)
{
    if (!look.Focused)
        return;
    cv.Pen.Color = look.ColorFocusRect;
    cv.Brush.Style = TBrushStyle::bsClear;
    cv.Rectangle(3, 3, look.Width - 3, look.Height - 3);
}

}  // namespace

void PaintXiButton(const TXiButtonLook& look, TCanvas& cv)
{
    // A control of no area has nothing to show.
    if (look.Width <= 0 || look.Height <= 0)
        return;
    // Every pixel of the look's size is written: nothing beneath needs clearing.
    const TXiColorSet& sc = XiStateColors(look);
    DrawFace(cv, look, sc);
    cv.Font = look.Font;
    cv.Font.SetColor(sc.Text);
    const TXiPlaces places = PlaceGlyphAndCaption(cv, look);
    DrawGlyph(cv, look, places.Glyph);
    DrawCaption(cv, look, places.Caption);
    DrawFrame(cv, look, sc);
    DrawFocus(cv, look);
}

}  // namespace vbm
