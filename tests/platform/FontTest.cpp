#include "platform/Font.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace vbm {
namespace {

TEST(Font, EightPointsAreElevenPixels)
{
    TFont f;
    f.SetSize(8);
    EXPECT_EQ(f.Height(), -11);
    EXPECT_EQ(f.Size(), 8);
    f.SetSize(10);
    EXPECT_EQ(f.Height(), -13);
    EXPECT_EQ(f.ToQFont().pixelSize(), 13);
}

TEST(Font, WindowsFamiliesMapOntoInstalledProportionalFonts)
{
    struct Row {
        const char* Asked;
        const char* Drawn;
    } rows[] = {
        {"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
        {"Courier", "Liberation Mono"},       {"Tahoma", "DejaVu Sans"},    {"Verdana", "DejaVu Sans"},
    };
    for (const Row& r : rows) {
        const TFont f(QString::fromLatin1(r.Asked), -11);
        EXPECT_EQ(QFontInfo(f.ToQFont()).family(), QString::fromLatin1(r.Drawn)) << r.Asked;
        EXPECT_EQ(f.Name(), QString::fromLatin1(r.Asked));  // the user's choice is what is kept
    }
    EXPECT_FALSE(QFontInfo(TFont(QStringLiteral("MS Sans Serif"), -11).ToQFont()).fixedPitch());
}

TEST(Font, StyleAndSizeSurviveTheQtRoundTrip)
{
    const TFont f(QStringLiteral("Tahoma"), -15, fsBold | fsItalic | fsUnderline, clNavy);
    const TFont back = TFont::FromQFont(f.ToQFont(), clNavy);
    EXPECT_EQ(back.Height(), -15);
    EXPECT_EQ(back.Style(), fsBold | fsItalic | fsUnderline);
    EXPECT_EQ(back.Color(), clNavy);
}

TEST(Font, EveryStyleSetRoundTripsThroughQtAndLeavesTheRestOfTheFont)
{
    for (TFontStyles styles = 0; styles < 16; ++styles) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(17);
        f.setBold(true);
        f.setItalic(true);
        f.setUnderline(true);
        f.setStrikeOut(true);
        ApplyFontStyles(f, styles);
        EXPECT_EQ(FontStylesOf(f), styles);
        EXPECT_EQ(f.bold(), (styles & fsBold) != 0);
        EXPECT_EQ(f.strikeOut(), (styles & fsStrikeOut) != 0);
        EXPECT_EQ(f.pixelSize(), 17);
        EXPECT_EQ(f.family(), QStringLiteral("Arial"));
        EXPECT_EQ(TFont(QStringLiteral("Arial"), -17, styles).ToQFont().bold(), (styles & fsBold) != 0);
    }
}

}  // namespace
}  // namespace vbm
