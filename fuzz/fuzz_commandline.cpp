// The exporter's command line on any bytes, one argument per NUL-separated
// part, decoded as the exporter decodes its arguments. It is only parsed:
// nothing is drawn or written. A command line is refused with a message or
// accepted whole, and what is accepted is complete.

#include "platform/Errors.h"
#include "tools/vantro-export/CommandLine.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <cstdint>
#include <cstdlib>

using namespace vbm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList args;
    bool lossy = false;
    if (!bytes.isEmpty())
        for (const QByteArray& raw : bytes.split('\0')) {
            args << QFile::decodeName(raw);
            lossy = lossy || QFile::encodeName(args.last()) != raw;
        }
    TCommandLine c;
    try {
        c = ParseCommandLine(args, lossy);
    } catch (const TUsageError& e) {
        if (e.Message().isEmpty())
            std::abort();
        return 0;
    }
    if (c.Help)
        return 0;
    // A look, or a design to name it; somewhere to write; the parser kept for
    // the look's own options.
    if ((!c.Look && c.Design.isEmpty()) || (c.Out.isEmpty() && c.SaveDesign.isEmpty()) || !c.Parser)
        std::abort();
    if (c.Common.Font && (c.Common.Font->Pixels < 1 || c.Common.Font->Pixels > 999))
        std::abort();
    // A name the file system could not keep is never accepted.
    if (lossy && (c.Out + c.Name + c.Design + c.SaveDesign + c.Captions).contains(QChar::ReplacementCharacter))
        std::abort();
    return 0;
}
