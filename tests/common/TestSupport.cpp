#include "tests/common/TestSupport.h"

#include <algorithm>

namespace vbm::test {

MessageBoxRecorder::MessageBoxRecorder(TModalResult answer) : Answer(answer)
{
    Application()->MessageBoxHook = [this](const TMessageBoxRequest& r) {
        Shown.push_back(r);
        return Answer;
    };
}

MessageBoxRecorder::~MessageBoxRecorder() { Application()->MessageBoxHook = nullptr; }

namespace {
template <typename Pred>
TRect BoxWhere(const TBitmap& bmp, Pred pred)
{
    TRect r{bmp.Width(), bmp.Height(), 0, 0};
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x)
            if (pred(bmp.Pixel(x, y))) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    if (r.Right <= r.Left)
        return TRect{};
    return r;
}
}  // namespace

TRect InkBox(const TBitmap& bmp, TColor background)
{
    const TColor bg = ColorToRGB(background);
    return BoxWhere(bmp, [bg](TColor c) { return c != bg; });
}

TRect BoxOfColor(const TBitmap& bmp, TColor color)
{
    const TColor want = ColorToRGB(color);
    return BoxWhere(bmp, [want](TColor c) { return c == want; });
}

bool SamePixels(const TBitmap& a, const TBitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

TBitmap LoadBitmap(const QString& path)
{
    TBitmap b;
    b.LoadFromFile(path);
    return b;
}

}  // namespace vbm::test
