/*
 * Turns colour values into what other code needs: resolved RGB, QColor, opaque pixels, text and a
 * Qt palette. Conversions to a QColor or pixel go through ColorToRGB, which looks system colours
 * up in one constant table and strips the top byte from the rest. Text works on the unresolved
 * value, so a system colour written by ColorToString and read by StringToColor stays a system
 * colour. The tables are constants and the functions keep no state, so calls may come in any
 * order.
 */
#include "platform/Color.h"

#include "platform/Errors.h"

#include <QColor>
#include <QPalette>
#include <array>

namespace vbm {

namespace {

// The system's colours, indexed by system colour number.
constexpr std::array<TColor, 31> kSysColors = {
    RGB(200, 200, 200),  // 0 scroll bar
    RGB(0, 0, 0),        // 1 background
    RGB(153, 180, 209),  // 2 active caption
    RGB(191, 205, 219),  // 3 inactive caption
    RGB(240, 240, 240),  // 4 menu
    RGB(255, 255, 255),  // 5 window
    RGB(100, 100, 100),  // 6 window frame
    RGB(0, 0, 0),        // 7 menu text
    RGB(0, 0, 0),        // 8 window text
    RGB(0, 0, 0),        // 9 caption text
    RGB(180, 180, 180),  // 10 active border
    RGB(244, 247, 252),  // 11 inactive border
    RGB(171, 171, 171),  // 12 application workspace
    RGB(51, 153, 255),   // 13 highlight
    RGB(255, 255, 255),  // 14 highlight text
    RGB(240, 240, 240),  // 15 button face
    RGB(160, 160, 160),  // 16 button shadow
    RGB(109, 109, 109),  // 17 grey text
    RGB(0, 0, 0),        // 18 button text
    RGB(67, 78, 84),     // 19 inactive caption text
    RGB(255, 255, 255),  // 20 button highlight
    RGB(105, 105, 105),  // 21 3-D dark shadow
    RGB(227, 227, 227),  // 22 3-D light
    RGB(0, 0, 0),        // 23 info text
    RGB(255, 255, 225),  // 24 info background
    RGB(0, 0, 0),        // 25 unused
    RGB(0, 102, 204),    // 26 hot light
    RGB(185, 209, 234),  // 27 gradient active caption
    RGB(215, 228, 242),  // 28 gradient inactive caption
    RGB(51, 153, 255),   // 29 menu highlight
    RGB(240, 240, 240),  // 30 menu bar
};

// Both text directions search this table from the top and stop at the first match. The values are
// distinct, so a name read and written again comes back in the spelling used here.
constexpr TColorName kColorNames[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen},
    {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},
    {"clMedGray", clMedGray},
    {"clActiveBorder", clActiveBorder},
    {"clActiveCaption", clActiveCaption},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clBackground", clBackground},
    {"clBtnFace", clBtnFace},
    {"clBtnHighlight", clBtnHighlight},
    {"clBtnShadow", clBtnShadow},
    {"clBtnText", clBtnText},
    {"clCaptionText", clCaptionText},
    {"clDefault", clDefault},
    {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption},
    {"clGrayText", clGrayText},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clHotLight", clHotLight},
    {"clInactiveBorder", clInactiveBorder},
    {"clInactiveCaption", clInactiveCaption},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clInfoBk", clInfoBk},
    {"clInfoText", clInfoText},
    {"clMenu", clMenu},
    {"clMenuBar", clMenuBar},
    {"clMenuHighlight", clMenuHighlight},
    {"clMenuText", clMenuText},
    {"clNone", clNone},
    {"clScrollBar", clScrollBar},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clWindowText", clWindowText},
};

}  // namespace

QColor ToQColor(TColor c)
{
    // Resolution must come first: the low byte of a system colour is its index, so clBtnFace
    // (0xFF00000F) would otherwise give red 15 instead of 240, 240, 240.
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

TColor GetSysColor(int index)
{
    // The 0 returned here equals black, so a caller cannot tell an unknown index from a black
    // entry.
    if (index < 0 || index >= int(kSysColors.size()))
        return 0;
    return kSysColors[std::size_t(index)];
}

TColor ColorToRGB(TColor color)
{
    // The low byte alone picks the entry. clNone and clDefault have other top bytes, so they take
    // the path below and become white and black.
    if (IsSystemColor(color))
        return GetSysColor(int(color & 0xFF));
    return color & 0x00FFFFFFu;
}

std::uint32_t ColorToPixel(TColor color)
{
    const TColor c = ColorToRGB(color);
    // Red and blue change places between the two layouts: clSkyBlue, 0x00F0CAA6, becomes
    // 0xFFA6CAF0.
    return 0xFF000000u | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) |
           std::uint32_t(GetBValue(c));
}

TColor PixelToColor(std::uint32_t pixel)
{
    return RGB(int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF));
}

std::span<const TColorName> ColorNames() { return kColorNames; }

QString ColorToString(TColor color)
{
    // Compares the exact value: clBtnFace gives its name, while RGB(240, 240, 240) gives
    // "$00F0F0F0" although both look the same.
    for (const TColorName& n : kColorNames)
        if (n.Value == color)
            return QString::fromLatin1(n.Name);
    return QStringLiteral("$%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

namespace {

// Returns false on malformed or out-of-range text and then leaves out unchanged. The sign comes
// before the "$": "-$10" gives -16, "$-10" fails.
bool ParseInt32(const QString& text, std::int32_t& out)
{
    QStringView s(text);
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s.front() == QLatin1Char('-');
        s = s.mid(1);
    }
    const bool hex = s.startsWith(QLatin1Char('$'));
    if (hex)
        s = s.mid(1);
    // Leading zeros count towards the limit. Eight hex digits always fit 32 bits, so hex needs no
    // range check later; ten decimal digits can exceed them and are checked below.
    if (s.isEmpty() || s.size() > (hex ? 8 : 10))
        return false;
    // isDigit also accepts digits of other scripts, hence the limit to ASCII.
    for (QChar c : s)
        if (!(c.isDigit() || (hex && QStringLiteral("abcdefABCDEF").contains(c))) || c.unicode() > 127)
            return false;
    bool ok = false;
    const quint64 u = s.toULongLong(&ok, hex ? 16 : 10);
    if (!ok)
        return false;
    if (hex) {
        // Hex text is a 32-bit pattern: $FF000000 reads as a negative value.
        const std::uint32_t bits = std::uint32_t(u);
        // Unsigned negation wraps, so "-$1" becomes 0xFFFFFFFF, which is -1.
        out = std::int32_t(negative ? 0u - bits : bits);
        return true;
    }
    // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
    if (u > (negative ? 2147483648ull : 2147483647ull))
        return false;
    out = std::int32_t(negative ? -qint64(u) : qint64(u));
    return true;
}

}  // namespace

std::int32_t StrToInt(const QString& text)
{
    std::int32_t v = 0;
    if (!ParseInt32(text, v))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

TColor StringToColor(const QString& text)
{
    for (const TColorName& n : kColorNames)
        if (text.compare(QLatin1String(n.Name), Qt::CaseInsensitive) == 0)
            return n.Value;
    // The cast restores the bit pattern: "$FF00000F" is read as -16777201 and becomes clBtnFace
    // again.
    return TColor(std::uint32_t(StrToInt(text)));
}

QPalette SystemPalette()
{
    QPalette p;
    auto set = [&p](QPalette::ColorRole role, TColor c) { p.setColor(role, ToQColor(c)); };
    set(QPalette::Window, clBtnFace);
    set(QPalette::WindowText, clWindowText);
    set(QPalette::Base, clWindow);
    set(QPalette::AlternateBase, clBtnFace);
    set(QPalette::ToolTipBase, clInfoBk);
    set(QPalette::ToolTipText, clInfoText);
    set(QPalette::Text, clWindowText);
    set(QPalette::Button, clBtnFace);
    set(QPalette::ButtonText, clBtnText);
    set(QPalette::Light, clBtnHighlight);
    set(QPalette::Midlight, cl3DLight);
    set(QPalette::Mid, clBtnShadow);
    set(QPalette::Dark, clBtnShadow);
    set(QPalette::Shadow, cl3DDkShadow);
    set(QPalette::Highlight, clHighlight);
    set(QPalette::HighlightedText, clHighlightText);
    set(QPalette::Link, clHotLight);
    // The calls above set their role for all colour groups, Disabled included, so these grey
    // overrides must follow them.
    p.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGrayText));
    p.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clGrayText));
    return p;
}

}  // namespace vbm
