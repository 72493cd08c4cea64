// Value checks and the common options, shared by every look's page set-up.

#include "platform/ControlInput.h"
#include "tools/vantro-export/Exporter.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/SpinEdit.h"

#include <QAbstractButton>

namespace vbm {

// The whole text must be a decimal number that fits an int: "010" reads as 10, while "0x10",
// "12px", an empty text and an overflowing number all throw. Range checks are left to the callers.
int ParseInt(const QString& option, const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (!ok)
        throw TUsageError{QStringLiteral("%1 needs a whole number, not \"%2\"").arg(option, text)};
    return v;
}

// The platform's error is rethrown as TUsageError with the option's name in front, so a bad colour
// is reported like other command-line mistakes.
TColor ParseColor(const QString& option, const QString& text)
{
    try {
        return StringToColor(text);
    } catch (const EPlatformError& e) {
        throw TUsageError{QStringLiteral("%1: %2").arg(option, e.Message())};
    }
}

// Splits at each colon, so a family name cannot contain one. "Arial:16:bold:Italic" gives the
// family Arial, 16 pixels and both styles; "Arial" alone or ":16" throws.
TFontSpec ParseFont(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts[0].trimmed().isEmpty())
        throw TUsageError{
            QStringLiteral("--font needs FAMILY:PIXELS[:bold][:italic][:underline][:strikeout], not \"%1\"").arg(text)};
    TFontSpec wanted;
    wanted.Family = parts[0];
    wanted.Pixels = ParseInt(QStringLiteral("--font"), parts[1]);
    // Must be positive here, because ApplyCaptionFontAndSize negates it to make the font's height.
    if (wanted.Pixels < 1 || wanted.Pixels > TFontDialog::MaxFontPixels)
        throw TUsageError{QStringLiteral("--font needs a character height from 1 to %1 pixels, not %2")
                              .arg(TFontDialog::MaxFontPixels)
                              .arg(wanted.Pixels)};
    static const struct {
        const char* Name;
        TFontStyles Style;
    } kStyles[] = {{"bold", fsBold}, {"italic", fsItalic}, {"underline", fsUnderline}, {"strikeout", fsStrikeOut}};
    // Styles may come in either letter case and in whatever order, and a repeated one changes
    // nothing. A trailing colon, as in "Arial:16:", leaves an empty part that matches no style and
    // is refused.
    for (int i = 2; i < parts.size(); ++i) {
        bool known = false;
        for (const auto& s : kStyles)
            if (parts[i].compare(QLatin1String(s.Name), Qt::CaseInsensitive) == 0) {
                wanted.Style |= s.Style;
                known = true;
            }
        if (!known)
            throw TUsageError{QStringLiteral("--font: unknown style \"%1\"").arg(parts[i])};
    }
    return wanted;
}

// The limits are the control's own, both ends included, and are checked before the value is typed,
// so a refused value leaves the edit as it was.
void SetSpinEdit(TJvSpinEdit* edit, const char* option, int value, const std::function<int()>& reached)
{
    if (value < edit->MinValue() || value > edit->MaxValue())
        throw TUsageError{QStringLiteral("%1 must be from %2 to %3")
                              .arg(QLatin1String(option))
                              .arg(edit->MinValue())
                              .arg(edit->MaxValue())};
    TypeSpinValue(edit, value, reached);
}

// Options not given leave their controls alone. A caption given as empty text still counts as
// given and clears the preview's caption.
void ApplyCaptionFontAndSize(const TCommonControls& c, const TCommonOptions& o)
{
    // A self-sizing preview refuses a caption too wide for its font: with
    // both given, the caption is emptied while the font changes, so that only
    // the pair asked for is checked.
    if (o.Caption && o.Font)
        c.SetCaption(QString());
    // Built on the preview's current font; 16 pixels are passed as height -16, the sign that
    // ChooseFont also uses for a character height.
    if (o.Font)
        c.ApplyFont(FontWithFace(c.PreviewFont(), TFont(o.Font->Family, -o.Font->Pixels, o.Font->Style)));
    if (o.Caption)
        c.SetCaption(*o.Caption);
    if (o.Height)
        SetSpinEdit(c.HeightEdit, "--height", *o.Height, c.PreviewHeight);
    if (o.Width)
        SetSpinEdit(c.WidthEdit, "--width", *o.Width, c.PreviewWidth);
}

void ApplyFontColor(const TCommonControls& c, const QCommandLineParser& p)
{
    if (p.isSet(QStringLiteral("font-color"))) {
        // As picked in the font dialog's colour list: the rest of the font stays.
        TFont font = c.PreviewFont();
        // The colour is parsed before the font is applied, so a bad one throws with the preview's
        // font unchanged.
        font.SetColor(ParseColor(QStringLiteral("--font-color"), p.value(QStringLiteral("font-color"))));
        c.ApplyFont(font);
    }
}

// Only ever clears the box: when Disabled is false, its present state stays and it is not ticked.
void ApplyDisabled(const TCommonControls& c, const TCommonOptions& o)
{
    if (o.Disabled)
        SetCheck(c.EnabledBox, false);
}

}  // namespace vbm
