/*
 * Checks how colour values convert to and from RGB, text and QColor. A plain TColor holds red in
 * its lowest byte, then green and blue, while system colours such as clBtnFace carry 0xFF in the
 * top byte and go through a table first. The palette checks need the running QApplication to have
 * that table's colours installed already.
 */
#include "platform/Color.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <set>

namespace vbm {
namespace {

TEST(Color, SystemColoursResolveThroughOneTable)
{
    // The last row shows the byte order: 0x00FFEEDD has red 0xDD, green 0xEE and blue 0xFF.
    struct Row {
        TColor Color;
        int R, G, B;
    } rows[] = {
        {clBtnFace, 240, 240, 240},     {clBtnShadow, 160, 160, 160}, {clBtnHighlight, 255, 255, 255},
        {clGrayText, 109, 109, 109},    {clHighlight, 51, 153, 255},  {clNavy, 0, 0, 128},
        {0x00FFEEDD, 0xDD, 0xEE, 0xFF},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ColorToRGB(r.Color), RGB(r.R, r.G, r.B)) << std::hex << r.Color;
    // The application palette is built from the same table.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(240, 240, 240));
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), QColor(51, 153, 255));
}

TEST(Color, NamesAndTextsConvertBothWays)
{
    // Names ignore case, a dollar sign starts hexadecimal, and decimals are signed 32-bit:
    // -16777201 has the same bits as 0xFF00000F.
    struct Row {
        const char* Text;
        TColor Value;
    } rows[] = {
        {"clRed", 0x000000FF},     {"CLRED", 0x000000FF},        {"$000000FF", 0x000000FF},
        {"255", 0x000000FF},       {"clBtnFace", 0xFF00000F},    {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000}, {"$00FFEEDD", 0x00FFEEDD},    {"-16777201", 0xFF00000F},
        {"$FF000010", 0xFF000010}, {"clMoneyGreen", 0x00C0DCC0}, {"clWindowText", 0xFF000008},
    };
    for (const Row& r : rows)
        EXPECT_EQ(StringToColor(QString::fromLatin1(r.Text)), r.Value) << r.Text;

    // A value with a name is written as that name; others become a dollar sign and eight
    // upper-case digits, zeros included.
    EXPECT_EQ(ColorToString(clWhite), QStringLiteral("clWhite"));
    EXPECT_EQ(ColorToString(0x00FFEEDD), QStringLiteral("$00FFEEDD"));
    EXPECT_EQ(ColorToString(0x00b35900), QStringLiteral("$00B35900"));
    EXPECT_EQ(ColorToString(clBtnFace), QStringLiteral("clBtnFace"));
    // Every name reads back as itself, and no two names share a value.
    std::set<TColor> seen;
    for (const TColorName& n : ColorNames()) {
        EXPECT_TRUE(seen.insert(n.Value).second) << n.Name;
        EXPECT_EQ(ColorToString(n.Value), QString::fromLatin1(n.Name));
        EXPECT_EQ(StringToColor(QString::fromLatin1(n.Name)), n.Value);
    }
    // The count and these positions pin the order of the list, so adding or moving a name fails
    // here.
    EXPECT_EQ(ColorNames().size(), 52u);
    EXPECT_STREQ(ColorNames()[0].Name, "clBlack");
    EXPECT_STREQ(ColorNames()[19].Name, "clMedGray");
    EXPECT_STREQ(ColorNames().back().Name, "clWindowText");
}

TEST(Color, TextThatIsNoColourRaisesTheConversionError)
{
    // Spaces are not trimmed, nine hexadecimal digits exceed 32 bits, and 2147483648 is one above
    // the largest signed value.
    for (const char* bad : {"Error", "", "clRedd", "$", "12 ", " 12", "$123456789", "2147483648", "0x10", "--1"}) {
        try {
            StringToColor(QString::fromLatin1(bad));
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(bad)));
        }
    }
    EXPECT_EQ(StrToInt(QStringLiteral("-2147483648")), INT32_MIN);
    // Hexadecimal may use all 32 bits, so the top half of its range wraps to negative numbers.
    EXPECT_EQ(StrToInt(QStringLiteral("$FFFFFFFF")), -1);
}

TEST(Color, QtConversionResolvesSystemColoursAndComesBackPlain)
{
    EXPECT_EQ(ToQColor(RGB(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_EQ(ToQColor(clHighlight), QColor(51, 153, 255));
    // The top byte of a plain colour is not part of it.
    EXPECT_EQ(ToQColor(0x02030405u), QColor(5, 4, 3));
    // The alpha of 40 is dropped, not blended in.
    EXPECT_EQ(FromQColor(QColor(10, 20, 30, 40)), RGB(10, 20, 30));
    // The round trip is one-way for system colours: the result is plain RGB and no longer follows
    // the table.
    EXPECT_EQ(FromQColor(ToQColor(clBtnFace)), RGB(240, 240, 240));
    for (TColor c : {clBlack, clWhite, clNavy, TColor(0x00123456)})
        EXPECT_EQ(FromQColor(ToQColor(c)), c) << std::hex << c;
}

}  // namespace
}  // namespace vbm
