// Colour text as the pages and the exporter read it: names, "$" hex and
// decimal. Whatever is accepted reads back the same from its own text.

#include "fuzz/common/FuzzSupport.h"
#include "platform/Color.h"
#include "platform/Errors.h"

#include <cstdlib>

using namespace vbm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TColor color = 0;
    try {
        color = StringToColor(text);
    } catch (const EConvertError& e) {
        if (!e.Message().contains(QLatin1String("is not a valid integer value")))
            std::abort();
        return 0;
    }
    if (StringToColor(ColorToString(color)) != color)
        std::abort();
    return 0;
}
