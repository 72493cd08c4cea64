/*
 * Paints a small picture in code. AboutImage fills the background with VerticalGradient, has
 * DrawButton add three buttons from top to bottom, and lays the pointer over the middle one last.
 * The helpers share one canvas with its pen, brush and font, so settings left by one carry over to
 * the next.
 */
#include "about/AboutImage.h"

#include <algorithm>

namespace vbm {

namespace {

constexpr int kWidth = AboutImageWidth;
constexpr int kHeight = AboutImageHeight;

// Whole-number blend with num running from 0 (gives a) to den (gives b); den must not be 0. From
// 36 to 10 at 50 of 99: 36 + (-26 * 50) / 99 = 36 - 13 = 23.
TColor Mix(TColor a, TColor b, int num, int den)
{
    auto lerp = [&](int x, int y) { return x + (y - x) * num / den; };
    return RGB(lerp(GetRValue(a), GetRValue(b)), lerp(GetGValue(a), GetGValue(b)), lerp(GetBValue(a), GetBValue(b)));
}

void VerticalGradient(TCanvas& c, const TRect& r, TColor top, TColor bottom)
{
    for (int y = r.Top; y < r.Bottom; ++y) {
        // Dividing by the height less one makes the last row exactly bottom; the minimum of 1
        // avoids a zero divisor for a one-row rectangle.
        c.Brush.Color = Mix(top, bottom, y - r.Top, std::max(1, r.Height() - 1));
        c.FillRect(Rect(r.Left, y, r.Right, y + 1));
    }
}

enum class TState { Normal, Over, Down };

// One small button with a raised (or, pressed, sunken) edge and its caption.
void DrawButton(TCanvas& c, int top, TState state, const QString& caption)
{
    const TRect box = Rect(8, top, 62, top + 24);
    const bool down = state == TState::Down;
    const TColor faceTop = down ? RGB(170, 180, 200) : state == TState::Over ? RGB(255, 250, 225) : RGB(250, 250, 252);
    const TColor faceBottom = down                    ? RGB(205, 212, 228)
                              : state == TState::Over ? RGB(248, 205, 120)
                                                      : RGB(200, 206, 218);
    VerticalGradient(c, Rect(box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1), faceTop, faceBottom);

    const TColor light = down ? RGB(60, 70, 90) : clWhite;
    const TColor dark = down ? clWhite : RGB(60, 70, 90);
    c.Pen.Color = light;
    c.MoveTo(box.Left, box.Bottom - 1);
    c.LineTo(box.Left, box.Top);
    c.LineTo(box.Right - 1, box.Top);
    c.Pen.Color = dark;
    c.LineTo(box.Right - 1, box.Bottom - 1);
    c.LineTo(box.Left - 1, box.Bottom - 1);

    c.Font = TFont(QStringLiteral("Arial"), -10, fsBold, RGB(20, 30, 60));
    c.Brush.Style = TBrushStyle::bsClear;
    TRect text = box;
    if (down)
        text.Offset(1, 1);
    c.DrawText(caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The brush is shared, and the next button's gradient and the pointer need solid fills.
    c.Brush.Style = TBrushStyle::bsSolid;
}

// A mouse pointer with its tip at (x, y).
void DrawPointer(TCanvas& c, int x, int y)
{
    constexpr int kRows = 11;
    for (int i = 0; i < kRows; ++i) {
        const int w = std::min(i, 7);
        c.Brush.Color = clBlack;
        c.FillRect(Rect(x, y + i, x + w + 1, y + i + 1));
        // Rows 0 and 1 have no inside and the last row closes the outline; row 5 is six pixels
        // wide, four of them white.
        if (w > 1 && i < kRows - 1) {
            c.Brush.Color = clWhite;
            c.FillRect(Rect(x + 1, y + i, x + w, y + i + 1));
        }
    }
}

}  // namespace

TBitmap AboutImage()
{
    TBitmap b(kWidth, kHeight);
    TCanvas& c = b.Canvas();
    VerticalGradient(c, Rect(0, 0, kWidth, kHeight), RGB(36, 72, 140), RGB(10, 22, 56));
    DrawButton(c, 8, TState::Normal, QStringLiteral("Normal"));
    DrawButton(c, 38, TState::Over, QStringLiteral("Over"));
    DrawButton(c, 68, TState::Down, QStringLiteral("Down"));
    DrawPointer(c, 48, 52);
    return b;
}

}  // namespace vbm
