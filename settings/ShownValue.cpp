#include "settings/ShownValue.h"

namespace vbm {

namespace {

// A cut between the halves of a surrogate pair would leave half a character,
// which the terminal shows as garbage.
qsizetype HeadEnd(const QString& s, qsizetype n) { return n > 0 && s[n - 1].isHighSurrogate() ? n - 1 : n; }
qsizetype TailStart(const QString& s, qsizetype i) { return i < s.size() && s[i].isLowSurrogate() ? i + 1 : i; }

}  // namespace

QString ShownValue(const QString& value)
{
    if (value.size() <= kShownValueLength)
        return value;
    constexpr qsizetype kTail = 19;
    constexpr qsizetype kHead = kShownValueLength - 1 - kTail;
    return value.left(HeadEnd(value, kHead)) + QChar(0x2026) + value.mid(TailStart(value, value.size() - kTail));
}

QString WithValueShown(const QString& message, const QString& value)
{
    if (value.size() <= kShownValueLength)
        return message;
    QString shown = message;
    return shown.replace(value, ShownValue(value));
}

}  // namespace vbm
