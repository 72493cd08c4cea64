// The glyph picture loader: any bytes as a BMP file. A picture it accepts is
// within the size limit and survives a save and a load unchanged.

#include "fuzz/common/FuzzSupport.h"
#include "platform/Bitmap.h"
#include "platform/Errors.h"

#include <QBuffer>
#include <cstdlib>

using namespace vbm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::EnsureApplication();
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TBitmap glyph;
    try {
        glyph.LoadFromStream(in, QStringLiteral("fuzz.bmp"));
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    if (glyph.Empty() || glyph.Width() > TBitmap::MaxLoadDimension || glyph.Height() > TBitmap::MaxLoadDimension)
        std::abort();
    QByteArray saved;
    QBuffer out(&saved);
    out.open(QIODevice::WriteOnly);
    glyph.SaveToStream(out);
    out.close();
    out.open(QIODevice::ReadOnly);
    TBitmap again;
    again.LoadFromStream(out, QStringLiteral("again.bmp"));
    if (again.Width() != glyph.Width() || again.Height() != glyph.Height())
        std::abort();
    for (int y = 0; y < glyph.Height(); ++y)
        for (int x = 0; x < glyph.Width(); ++x)
            if ((glyph.ScanLine(y)[x] & 0xFFFFFF) != (again.ScanLine(y)[x] & 0xFFFFFF))
                std::abort();
    return 0;
}
