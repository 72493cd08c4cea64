/*
 * Turns the text of command-line options into checked numbers, colours and fonts. Bad text ends in
 * a TUsageError whose message names the option, and ParseFont hands its size part to ParseInt, so
 * a size that is no number gets the same wording as any other option. Nothing is kept between
 * calls.
 */
#include "settings/OptionValues.h"

#include "platform/Dialogs.h"
#include "settings/ShownValue.h"

#include <QStringList>

namespace vbm {

int ParseInt(const QString& option, const QString& text)
{
    bool ok = false;
    // Base 10 is fixed, so 010 is ten and 0x10 is refused; a number too large for an int also
    // clears ok.
    const int v = text.toInt(&ok, 10);
    if (!ok)
        throw TUsageError{QStringLiteral("%1 needs a whole number, not \"%2\"").arg(option, ShownValue(text))};
    return v;
}

TColor ParseColor(const QString& option, const QString& text)
{
    try {
        return StringToColor(text);
    } catch (const EPlatformError& e) {
        throw TUsageError{QStringLiteral("%1: %2").arg(option, WithValueShown(e.Message(), text))};
    }
}

TFontSpec ParseFont(const QString& text)
{
    // "Arial:12:Bold" gives three parts, and from them Family Arial, Pixels 12 and Style fsBold.
    // "Arial:12:" leaves an empty third part, which matches no style and is refused.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts[0].trimmed().isEmpty())
        throw TUsageError{
            QStringLiteral("--font needs FAMILY:PIXELS[:bold][:italic][:underline][:strikeout], not \"%1\"")
                .arg(ShownValue(text))};
    TFontSpec wanted;
    wanted.Family = parts[0];
    wanted.Pixels = ParseInt(QStringLiteral("--font"), parts[1]);
    if (wanted.Pixels < 1 || wanted.Pixels > TFontDialog::MaxFontPixels)
        throw TUsageError{QStringLiteral("--font needs a character height from 1 to %1 pixels, not %2")
                              .arg(TFontDialog::MaxFontPixels)
                              .arg(wanted.Pixels)};
    static const struct {
        const char* Name;
        TFontStyles Style;
    } kStyles[] = {{"bold", fsBold}, {"italic", fsItalic}, {"underline", fsUnderline}, {"strikeout", fsStrikeOut}};
    for (int i = 2; i < parts.size(); ++i) {
        bool known = false;
        for (const auto& s : kStyles)
            if (parts[i].compare(QLatin1String(s.Name), Qt::CaseInsensitive) == 0) {
                wanted.Style |= s.Style;
                known = true;
            }
        if (!known)
            throw TUsageError{QStringLiteral("--font: unknown style \"%1\"").arg(ShownValue(parts[i]))};
    }
    return wanted;
}

}  // namespace vbm
