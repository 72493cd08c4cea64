// The caption-list reader on any bytes: a list is refused with a message or
// read whole, every button it gives has a name that stays in the folder and
// is used once, and no message carries a control character other than its
// own line breaks.

#include "platform/Errors.h"
#include "tools/vantro-export/Exporter.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace vbm;

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

bool HasControl(const QString& text, bool linesAllowed)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control && !(linesAllowed && c == QLatin1Char('\n')))
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.txt"));
    {
        QFile f(list);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    // Without overwrite the names are also checked against the (empty) folder.
    for (const bool overwrite : {true, false}) {
        std::vector<TBatchButton> buttons;
        try {
            buttons = ReadCaptionList(list, dir.filePath(QStringLiteral("out")), overwrite);
        } catch (const EPlatformError& e) {
            Check(!e.Message().isEmpty());
            Check(!HasControl(e.Message(), true));
            continue;
        }
        Check(!buttons.empty());
        QSet<QString> names;
        int line = 0;
        for (const TBatchButton& b : buttons) {
            Check(!b.Name.isEmpty() && !b.Name.contains(QLatin1Char('/')) && !b.Name.contains(QChar(0)));
            Check(!names.contains(b.Name));
            names.insert(b.Name);
            Check(b.Line > line);
            line = b.Line;
            // A line ends at LF, CR LF or CR: none is left inside a caption.
            Check(!b.Caption.contains(QLatin1Char('\n')) && !b.Caption.contains(QLatin1Char('\r')));
        }
    }
    return 0;
}
