// Caption text drawing with any flags, box and font: the first bytes choose
// them, the rest is the text (UTF-16, so that lone surrogates arrive too).
// A measured box is never negative; drawing never writes outside the bitmap.

#include "fuzz/common/FuzzSupport.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <cstdlib>
#include <cstring>

using namespace vbm;

namespace {

constexpr unsigned kFlags[] = {DT_CENTER,     DT_RIGHT,  DT_VCENTER,  DT_WORDBREAK,   DT_SINGLELINE,
                               DT_EXPANDTABS, DT_NOCLIP, DT_NOPREFIX, DT_END_ELLIPSIS};
const char* const kFamilies[] = {"MS Sans Serif", "Arial", "Times New Roman", "Courier", "Tahoma", "Verdana"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::EnsureApplication();
    if (size < 6)
        return 0;
    unsigned flags = 0;
    const unsigned bits = data[0] | (unsigned(data[1]) << 8);
    for (std::size_t i = 0; i < std::size(kFlags); ++i)
        if (bits & (1u << i))
            flags |= kFlags[i];
    const int left = int(std::int8_t(data[2])), width = int(std::int8_t(data[3])) * 2;
    const int height = int(data[4] % 64) - 8;
    const int pixels = -(int(data[5] % 40) + 1);
    const TFontStyles style = TFontStyles(data[5] >> 6);
    data += 6;
    size -= 6;
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, (size / 2) * 2);

    TBitmap bmp(96, 48);
    TCanvas& c = bmp.Canvas();
    c.Font = TFont(QString::fromLatin1(kFamilies[(bits >> 12) % std::size(kFamilies)]), pixels, style, clBlack);
    c.Brush.Style = (bits & 0x8000) ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
    TRect measured = Rect(left, 4, left + width, 4 + height);
    c.DrawText(text, measured, flags | DT_CALCRECT);
    if (measured.Right < measured.Left || measured.Bottom < measured.Top)
        std::abort();
    TRect box = Rect(left, 4, left + width, 4 + height);
    c.DrawText(text, box, flags);
    return 0;
}
