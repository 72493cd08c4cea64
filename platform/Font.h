#pragma once
// A font as the looks keep it: family, height in pixels, style, colour,
// character set. A negative height is the character height (8 pt = -11 at 96 dpi).

#include "platform/Color.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

namespace vbm {

using TFontStyles = unsigned;
enum : unsigned {
    fsBold = 1u << 0,
    fsItalic = 1u << 1,
    fsUnderline = 1u << 2,
    fsStrikeOut = 1u << 3,
};

// The one conversion between font styles and Qt's font flags: bold, italic,
// underline and strike-out are set or cleared; the rest of the font is kept.
void ApplyFontStyles(QFont& font, TFontStyles styles);
TFontStyles FontStylesOf(const QFont& font);

inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int ScreenPixelsPerInch = 96;

class TFont {
public:
    TFont() = default;
    TFont(const QString& name, int height, TFontStyles style = 0, TColor color = clWindowText)
        : FName(name), FHeight(height), FStyle(style), FColor(color)
    {}

    const QString& Name() const { return FName; }
    void SetName(const QString& v) { FName = v; }
    int Height() const { return FHeight; }
    void SetHeight(int v) { FHeight = v; }
    // Size in points, from the height at 96 dpi.
    int Size() const;
    void SetSize(int points);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles v) { FStyle = v; }
    TColor Color() const { return FColor; }
    void SetColor(TColor v) { FColor = v; }
    int Charset() const { return FCharset; }
    void SetCharset(int v) { FCharset = v; }

    // The Qt font that draws it: pixel-sized, no kerning, no smoothing, so
    // text lands on the same pixels on every run.
    // At scale s the pixel size is s times the one at scale 1.
    QFont ToQFont(int scale = 1) const;
    // The family shown to the user and kept by the program is the chosen one;
    // only the drawing goes through the substitutions.
    static TFont FromQFont(const QFont& f, TColor color = clWindowText);

    friend bool operator==(const TFont&, const TFont&) = default;

private:
    QString FName = QStringLiteral("MS Sans Serif");
    int FHeight = -11;
    TFontStyles FStyle = 0;
    TColor FColor = clWindowText;
    int FCharset = DEFAULT_CHARSET;
};

// The fonts the program draws with: each family is loaded from its own file,
// never from whatever the machine's font set holds under that name.
struct TProgramFontFile {
    const char* Family;
    const char* Path;
};
std::span<const TProgramFontFile> ProgramFontFiles();

// The Windows family names that designs carry, and the family that draws each.
struct TFontMapping {
    const char* Asked;
    const char* DrawnBy;
};
std::span<const TFontMapping> FontMappings();

// Captions in scripts the drawing family lacks take their glyphs from these,
// in this order.
QStringList FallbackFamilies();

// Before the application object exists: the process reads the program's own
// font configuration, not the user's, so no rule of the user's (autohinter,
// hinting, another default family) reaches a caption, and no font but the
// program's files: neither the machine's others nor the user's own.
void UseProgramFontConfiguration();

// The font of the window's own controls on a screen of the given depth and
// pixel ratio: the captions' unsmoothed font, so every text fits its control
// as laid out, but smoothed below 24 bits, where Qt draws unsmoothed text
// garbled, and hinted only vertically on a scaled screen.
QFont WidgetFont(int screenDepth, qreal devicePixelRatio = 1);

// After it exists: loads the program's font files and maps the Windows names.
void RegisterFontSubstitutions();

// The installed family that draws a family name: the table's family for a
// Windows name, the name itself when it is one of the program's (no other
// font is installed for the process), else the program's default family
// (the substitute is reported once per name).
QString InstalledFamily(const QString& name);

// "" when the name draws as itself or through the table; else the sentence
// that names its substitute.
QString SubstituteNote(const QString& name);

// Where the one report of each substitute goes (nowhere until set).
void SetSubstituteReporter(std::function<void(const QString& note)> report);

}  // namespace vbm
