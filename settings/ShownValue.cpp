#include "settings/ShownValue.h"

namespace vbm {

namespace {

// A cut between the halves of a surrogate pair would leave half a character,
// which the terminal shows as garbage.
qsizetype HeadEnd(const QString& s, qsizetype n) { return n > 0 && s[n - 1].isHighSurrogate() ? n - 1 : n; }
qsizetype TailStart(const QString& s, qsizetype i) { return i < s.size() && s[i].isLowSurrogate() ? i + 1 : i; }

}  // namespace

QString ShownValue(const QString& value, int longest)
{
    if (value.size() <= longest)
        return value;
    // About a third for the end: a file's own name, a line's last words.
    const qsizetype tail = (longest - 1) / 3;
    const qsizetype head = longest - 1 - tail;
    return value.left(HeadEnd(value, head)) + QChar(0x2026) + value.mid(TailStart(value, value.size() - tail));
}

QString WithValueShown(const QString& message, const QString& value, int longest)
{
    if (value.size() <= longest)
        return message;
    QString shown = message;
    return shown.replace(value, ShownValue(value, longest));
}

}  // namespace vbm
