/*
 * Does the work behind the settings rows: it turns option texts and design fields into fonts,
 * glyph file names and named colours. Bad option text is reported as TUsageError, a bad design
 * field through the reader's Fail. Both font functions lay the new face over the font shown by way
 * of FontWithFace.
 */
#include "settings/SettingsTable.h"

#include "platform/Bitmap.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "settings/ShownValue.h"

namespace vbm::rows {

namespace {
const char* const kColorForms = "a colour name (clNavy), $00BBGGRR or a decimal number";
}

void OptionRangeError(const char* option, int min, int max)
{
    throw TUsageError{QStringLiteral("--%1 must be from %2 to %3").arg(QLatin1String(option)).arg(min).arg(max)};
}

TFont FontFromOption(const TFont& shown, const QString& text)
{
    const TFontSpec wanted = ParseFont(text);
    // The minus sign makes the size a character height: "Arial:12" asks for height -12.
    return FontWithFace(shown, TFont(wanted.Family, -wanted.Pixels, wanted.Style));
}

TFont FontFromDesign(TDesignReader& in, const char* field, const TFont& shown)
{
    bool hasColor = false;
    const TFont font = in.Font(field, hasColor);
    // As the font dialog gives it: the face picked, colour and script as
    // shown; then the colour, where the design holds one.
    TFont result = FontWithFace(shown, font);
    if (hasColor)
        result.SetColor(font.Color());
    return result;
}

QString GlyphFromDesign(TDesignReader& in, const char* field)
{
    const QString file = in.FileName(field);
    // Loaded now, so that a file that cannot be read refuses the design.
    if (!file.isEmpty())
        try {
            // The bitmap is a temporary and is dropped at once; only the file name is kept.
            TBitmap().LoadFromFile(file);
        } catch (const EPlatformError& e) {
            in.Fail(field, WithPathShown(e.Message(), FullFileName(file)));
        }
    return file;
}

std::pair<std::size_t, TColor> NamedColorFromOption(const char* option, const QString& text,
                                                    std::span<const TNamedColor> names)
{
    const QString dashed = QStringLiteral("--") + QLatin1String(option);
    QStringList all;
    for (const TNamedColor& n : names)
        all << QLatin1String(n.Name);
    // For "up.face=clNavy" among the glass colours, eq is 7, what is "up.face" and which is 2.
    // Without "=" eq is -1, and with nothing before it 0; both leave which at -1 and are refused,
    // like an unknown name.
    const int eq = int(text.indexOf(QLatin1Char('=')));
    const QString what = text.left(eq);
    const int which = eq > 0 ? int(all.indexOf(what)) : -1;
    if (which < 0)
        throw TUsageError{QStringLiteral("%1 needs WHAT=COLOUR with WHAT one of %2, not \"%3\"")
                              .arg(dashed, all.join(QStringLiteral(", ")), ShownValue(text))};
    const QString colour = text.mid(eq + 1);
    try {
        return {std::size_t(which), StringToColor(colour)};
    } catch (const EPlatformError&) {
        throw TUsageError{QStringLiteral("%1 %2: \"%3\" is not a colour; give %4")
                              .arg(dashed, what, ShownValue(colour), QLatin1String(kColorForms))};
    }
}

}  // namespace vbm::rows
