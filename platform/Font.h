#pragma once
// A font as the looks keep it: family, height in pixels, style, colour,
// character set. A negative height is the character height (8 pt = -11 at 96 dpi).

#include "platform/Color.h"

#include <QFont>
#include <QString>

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
    QFont ToQFont() const;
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

// Maps the Windows family names the looks use onto installed fonts.
void RegisterFontSubstitutions();

// The installed family that draws a family name: the name itself when it is
// installed, else the substitute registered for it, else the system's match.
QString InstalledFamily(const QString& name);

}  // namespace vbm
