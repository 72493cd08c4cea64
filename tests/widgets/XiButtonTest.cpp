/*
 * Checks a themed button from its colour slots through its painting to its reaction to real input.
 * The control's properties and state are gathered into a look, and PaintXiButton turns that look
 * into pixels, so most painting tests fill in a look by hand and probe a bitmap without any
 * window. One test ties the two halves together by requiring the control's own picture to equal
 * the picture of its look. The state tests first call the handlers directly, then send mouse and
 * key events through a shown window, where a subclass records the state at each paint.
 */
#include "widgets/XiButton.h"

#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace vbm {
namespace {

using test::BoxOfColor;

// ---- Colour schemes --------------------------------------------------------

// Marks a slot that a scheme leaves as it was.
constexpr std::int64_t Kept = -1;

// One scheme's expected result. The slot number is set * 6 + position, so index 13 is 2 * 6 + 1,
// the down set's Grad, and index 24 is the focus rectangle. The entries are 64 bits wide and
// signed so that Kept, which is -1, cannot be mistaken for a colour.
struct SchemeRow {
    TColorScheme Scheme;
    const char* Name;
    bool Gradient;
    // In index order: Face, Grad, Dark, Light, Border, Text for the normal,
    // over, down and disabled sets, then the focus rectangle.
    std::array<std::int64_t, 25> Colors;
};

// Typed by hand from the published scheme tables, never taken from the code; one line per colour set.
// clang-format off
const SchemeRow SchemeRows[] = {
    {csNeoDesert, "NeoDesert", true,
     {0x00C6ECFF, 0x0037BEFF, 0x00009CE8, 0x00B9E7FF, 0x00005680, 0x00000000,
      0x00B3E7FF, 0x0000A3F0, 0x00008ED2, 0x0095DAFF, 0x00005680, 0x00000000,
      0x002BBAFF, 0x0077D2FF, 0x008AD9FF, 0x000077B7, 0x000070A6, 0x00000000,
      0x00EEEEEE, 0x00FFFFFF, 0x00D2D2D2, 0x00FFFFFF, 0x00808080, 0x00808080,
      0x004080FF}},
    {csNeoSky, "NeoSky", true,
     {0x00FFEEDD, 0x00FFB66C, 0x00FFA851, 0x00FFECD9, 0x00B35900, 0x00000000,
      0x00FFEBD7, 0x00FFA346, 0x00FF9E3E, 0x00FFE4CA, 0x00B35900, 0x00000000,
      0x00FFB366, 0x00FFCE9D, 0x00FFD3A8, 0x00FF9E3E, 0x00B35900, 0x00000000,
      0x00EEEEEE, 0x00FFFFFF, 0x00D2D2D2, 0x00FFFFFF, 0x00808080, 0x00808080,
      0x00FFA953}},
    {csNeoGrass, "NeoGrass", true,
     {0x00DDF9E8, 0x005EDF8E, 0x0024B95C, 0x00CBF5DB, 0x00156F37, 0x00000000,
      0x00BFF2D2, 0x003DD877, 0x0023B459, 0x00B5F0CB, 0x0017793D, 0x00000000,
      0x004EDC83, 0x0080E6A6, 0x0089E7AC, 0x00177D3E, 0x00167439, 0x00000000,
      0x00EEEEEE, 0x00FFFFFF, 0x00D2D2D2, 0x00FFFFFF, 0x00808080, 0x00808080,
      0x0024B95C}},
    {csNeoSilver, "NeoSilver", true,
     {0x00F3F3F3, 0x00BCBCBC, 0x00A7A7A7, 0x00F7F7F7, 0x00626262, 0x00000000,
      0x00F0F0F0, 0x00A6A6A6, 0x00A2A2A2, 0x00EEEEEE, 0x00757575, 0x00000000,
      0x00CACACA, 0x00DADADA, 0x00E9E9E9, 0x007C7C7C, 0x004E4E4E, 0x00000000,
      0x00EEEEEE, 0x00FFFFFF, 0x00D2D2D2, 0x00FFFFFF, 0x00808080, 0x00808080,
      0x00ADADAD}},
    {csNeoRose, "NeoRose", true,
     {0x00E8E8FF, 0x009595FF, 0x008282FF, 0x00DDDDFF, 0x0000009D, 0x00000000,
      0x00DFDFFF, 0x007777FF, 0x006A6AFF, 0x00D7D7FF, 0x0000009D, 0x00000000,
      0x00A6A6FF, 0x00B9B9FF, 0x00CECEFF, 0x005E5EFF, 0x0000009D, 0x00000000,
      0x00EEEEEE, 0x00FFFFFF, 0x00D2D2D2, 0x00FFFFFF, 0x00808080, 0x00808080,
      0x005E5EFF}},
    {csNeoSun, "NeoSun", true,
     {0x00F0FFFF, 0x0020D8F9, 0x0000BBBB, 0x00F2FFFF, 0x00006464, 0x00000000,
      0x00D5FCFF, 0x0005BCDC, 0x0000A6A6, 0x00CCFFFF, 0x00006464, 0x00000000,
      0x0005D1F5, 0x0066F0FB, 0x0066F3FF, 0x00008484, 0x00006464, 0x00000000,
      0x00EEEEEE, 0x00FFFFFF, 0x00D2D2D2, 0x00FFFFFF, 0x00808080, 0x00808080,
      0x0000BBBB}},
    {csDesert, "Desert", false,
     {0x0095DDFF, Kept, 0x00009CE8, 0x00B9E7FF, 0x00005680, 0x00000000,
      0x006FD0FF, Kept, 0x00008ED2, 0x0095DAFF, 0x00005680, 0x00000000,
      0x006FD0FF, Kept, 0x008AD9FF, 0x000077B7, 0x000070A6, 0x00000000,
      0x00E2E2E2, Kept, 0x00D8D8D8, 0x00EAEAEA, 0x00C4C4C4, 0x00808080,
      0x004080FF}},
    {csGrass, "Grass", false,
     {0x0098EBB7, Kept, 0x0024B95C, 0x00CBF5DB, 0x00156F37, 0x00000000,
      0x0068E196, Kept, 0x0023B459, 0x00B5F0CB, 0x0017793D, 0x00000000,
      0x004EDC83, Kept, 0x0089E7AC, 0x00177D3E, 0x00167439, 0x00000000,
      0x00E2E2E2, Kept, 0x00D8D8D8, 0x00EAEAEA, 0x00C4C4C4, 0x00808080,
      0x0000A421}},
    {csSky, "Sky", false,
     {0x00FFE0C1, Kept, 0x00FFA953, 0x00FFECD9, 0x00B35900, 0x00000000,
      0x00FFCD9B, Kept, 0x00FFB164, 0x00FFE4CA, 0x00B35900, 0x00000000,
      0x00FFC082, Kept, 0x00FFD3A8, 0x00FF9122, 0x00B35900, 0x00000000,
      0x00E2E2E2, Kept, 0x00D8D8D8, 0x00EAEAEA, 0x00C4C4C4, 0x00808080,
      0x00DC9B14}},
    {csSun, "Sun", false,
     {0x00A8FFFF, Kept, 0x0000BBBB, 0x00F2FFFF, 0x00006464, 0x00000000,
      0x0066F3FF, Kept, 0x0000A6A6, 0x00CCFFFF, 0x00006464, 0x00000000,
      0x0022EEFF, Kept, 0x0066F3FF, 0x00008484, 0x00006464, 0x00000000,
      0x00E2E2E2, Kept, 0x00D8D8D8, 0x00EAEAEA, 0x00C4C4C4, 0x00808080,
      0x00008CF4}},
    {csRose, "Rose", false,
     {0x00C6C6FF, Kept, 0x008282FF, 0x00DDDDFF, 0x0000009D, 0x00000000,
      0x00B0B0FF, Kept, 0x006A6AFF, 0x00D7D7FF, 0x0000009D, 0x00000000,
      0x009F9FFF, Kept, 0x008888FF, 0x005E5EFF, 0x0000009D, 0x00000000,
      0x00E2E2E2, Kept, 0x00D8D8D8, 0x00EAEAEA, 0x00C4C4C4, 0x00808080,
      0x005E5EFF}},
    {csSilver, "Silver", false,
     {0x00E0E0E0, Kept, 0x00AEAEAE, 0x00F7F7F7, 0x00626262, 0x00000000,
      0x00CFCFCF, Kept, 0x00797979, 0x00EEEEEE, 0x00757575, 0x00000000,
      0x00D3D3D3, Kept, 0x00E9E9E9, 0x007C7C7C, 0x004E4E4E, 0x00000000,
      0x00E2E2E2, Kept, 0x00D8D8D8, 0x00EAEAEA, 0x00C4C4C4, 0x00808080,
      0x008A8A8A}},
};
// clang-format on

const SchemeRow& RowOf(TColorScheme s)
{
    // The reference points into the static table, so callers may hold it for as long as they like.
    for (const SchemeRow& r : SchemeRows)
        if (r.Scheme == s)
            return r;
    // Asking for a scheme without a row, such as csCustom, ends the calling test with an exception
    // instead of returning a wrong row.
    throw std::logic_error("no such scheme row");
}

// A colour no scheme uses, different for every slot.
TColor Sentinel(int index) { return 0x00123400u + TColor(index); }

class XiButtonScheme : public testing::TestWithParam<SchemeRow> {};

// Runs once per table row. The slots and the gradient flag are first filled with values the scheme
// must replace, so a write that is left out shows up. The scheme has to be set last, because any
// later colour write would turn it into csCustom.
TEST_P(XiButtonScheme, WritesItsColoursAndGradientAndReadsBack)
{
    const SchemeRow& row = GetParam();
    TXiButton b;
    for (int i = 0; i < TXiButton::ColorCount; ++i)
        b.SetIndexedColor(i, Sentinel(i));
    // The flag starts as the opposite of the expected one. A fresh button already has it on, which
    // would otherwise hide a gradient scheme that forgets to set it.
    b.SetGradient(!row.Gradient);

    b.SetColorScheme(row.Scheme);

    EXPECT_EQ(b.ColorScheme(), row.Scheme);
    EXPECT_EQ(b.Gradient(), row.Gradient);
    for (int i = 0; i < TXiButton::ColorCount; ++i) {
        // For csDesert, slot 0 must read 0x0095DDFF from the row, while slot 1 is Kept and must
        // still read its sentinel, 0x00123401.
        const TColor want = row.Colors[i] == Kept ? Sentinel(i) : TColor(row.Colors[i]);
        EXPECT_EQ(b.IndexedColor(i), want) << "index " << i;
    }
}

// The row's name becomes the last part of the test's name, so names must be unique and hold only
// characters gtest accepts there, which rules out spaces.
INSTANTIATE_TEST_SUITE_P(AllSchemes, XiButtonScheme, testing::ValuesIn(SchemeRows),
                         [](const testing::TestParamInfo<SchemeRow>& info) { return std::string(info.param.Name); });

TEST(XiButtonSchemes, NamedGettersReadTheirIndex)
{
    // Every named property must read the slot of its index.
    TXiButton b;
    for (int i = 0; i < TXiButton::ColorCount; ++i)
        b.SetIndexedColor(i, Sentinel(i));
    // The getters stand in index order, six per set and the focus rectangle last. Since each slot
    // holds a different sentinel, two getters that read each other's slot fail at both positions.
    const std::array<TColor, 25> named = {
        b.ColorFace(),         b.ColorGrad(),          b.ColorDark(),           b.ColorLight(),
        b.ColorBorder(),       b.ColorText(),          b.OverColorFace(),       b.OverColorGrad(),
        b.OverColorDark(),     b.OverColorLight(),     b.OverColorBorder(),     b.OverColorText(),
        b.DownColorFace(),     b.DownColorGrad(),      b.DownColorDark(),       b.DownColorLight(),
        b.DownColorBorder(),   b.DownColorText(),      b.DisabledColorFace(),   b.DisabledColorGrad(),
        b.DisabledColorDark(), b.DisabledColorLight(), b.DisabledColorBorder(), b.DisabledColorText(),
        b.ColorFocusRect(),
    };
    for (int i = 0; i < TXiButton::ColorCount; ++i)
        EXPECT_EQ(named[i], Sentinel(i)) << "index " << i;
}

TEST(XiButtonSchemes, AnyColourWriteSwitchesToCustomAndLeavesTheRest)
{
    TXiButton b;
    b.SetColorScheme(csNeoSky);
    // This writes slot 0 alone, so the loop below starts at 1 and expects the other 24 slots to
    // keep NeoSky's colours.
    b.SetColorFace(0x00010203);
    EXPECT_EQ(b.ColorScheme(), csCustom);
    EXPECT_EQ(b.ColorFace(), 0x00010203u);
    const SchemeRow& sky = RowOf(csNeoSky);
    for (int i = 1; i < TXiButton::ColorCount; ++i)
        EXPECT_EQ(b.IndexedColor(i), TColor(sky.Colors[i])) << "index " << i;
    EXPECT_TRUE(b.Gradient());

    // No equality test, and an index out of range still marks the scheme custom.
    for (int index : {int(TXiButton::ColorBorderIndex), -1, 25}) {
        // The scheme is set again on each pass, so the csCustom seen afterwards comes from this
        // pass's write.
        b.SetColorScheme(csNeoSky);
        // The border slot is given the colour it already holds, and the change to csCustom must
        // happen all the same. Indexes -1 and 25 lie just outside 0 to 24; the red sent there must
        // not land in any slot.
        b.SetIndexedColor(index, index == TXiButton::ColorBorderIndex ? b.ColorBorder() : clRed);
        EXPECT_EQ(b.ColorScheme(), csCustom) << "index " << index;
        for (int i = 0; i < TXiButton::ColorCount; ++i)
            EXPECT_EQ(b.IndexedColor(i), TColor(sky.Colors[i])) << "index " << index << " slot " << i;
    }
}

// Flat schemes have no Grad entries of their own, so slots 1, 7, 13 and 19 carry over from the
// scheme set before. The picture then depends on history once the gradient is switched on by hand.
TEST(XiButtonSchemes, FlatSchemeAfterNeoKeepsTheGradColours)
{
    TXiButton b;
    b.SetColorScheme(csNeoSky);
    b.SetColorScheme(csDesert);
    EXPECT_FALSE(b.Gradient());
    EXPECT_EQ(b.ColorScheme(), csDesert);
    EXPECT_EQ(b.ColorGrad(), 0x00FFB66Cu);
    EXPECT_EQ(b.OverColorGrad(), 0x00FFA346u);
    EXPECT_EQ(b.DownColorGrad(), 0x00FFCE9Du);
    EXPECT_EQ(b.DisabledColorGrad(), 0x00FFFFFFu);
    // The face is Desert's own colour, which shows that the second scheme was really applied and
    // only the Grad slots were passed over.
    EXPECT_EQ(b.ColorFace(), 0x0095DDFFu);
}

TEST(XiButtonSchemes, CustomWritesNothingAndLeavesGradient)
{
    for (bool gradient : {false, true}) {
        TXiButton b;
        b.SetColorScheme(csGrass);
        // The flag is set after the scheme because a scheme writes it too. Grass turns it off, so
        // the pass with true shows that csCustom neither clears nor sets it.
        b.SetGradient(gradient);
        std::array<TColor, 25> before;
        for (int i = 0; i < 25; ++i)
            before[i] = b.IndexedColor(i);
        b.SetColorScheme(csCustom);
        EXPECT_EQ(b.ColorScheme(), csCustom);
        EXPECT_EQ(b.Gradient(), gradient);
        for (int i = 0; i < 25; ++i)
            EXPECT_EQ(b.IndexedColor(i), before[i]) << "index " << i;
    }
}

// A new button names NeoDesert as its scheme but does not hold quite the same colours as one on
// which that scheme was set. Code that compares a fresh control with the scheme table has to allow
// for this.
TEST(XiButtonSchemes, FreshControlReadsNeoDesertButHoldsWhiteGrads)
{
    TXiButton b;
    EXPECT_EQ(b.ColorScheme(), csNeoDesert);
    EXPECT_TRUE(b.Gradient());
    const SchemeRow& desert = RowOf(csNeoDesert);
    for (int i = 0; i < TXiButton::ColorCount; ++i) {
        // The disabled Grad is white in the table as well, so the real differences are the over
        // slot, 0x0000A3F0 in the table, and the down slot, 0x0077D2FF there. The normal Grad
        // already has its scheme colour.
        const bool white = i == TXiButton::OverColorGradIndex || i == TXiButton::DownColorGradIndex ||
                           i == TXiButton::DisabledColorGradIndex;
        EXPECT_EQ(b.IndexedColor(i), white ? clWhite : TColor(desert.Colors[i])) << "index " << i;
    }
    EXPECT_EQ(b.Width(), 75);
    EXPECT_EQ(b.Height(), 25);
    EXPECT_TRUE(b.Ctl3D());
    EXPECT_TRUE(b.TabStop());
    EXPECT_TRUE(b.TransparentGlyph());
    EXPECT_TRUE(b.HotTrack());
    EXPECT_EQ(b.Spacing(), 4);
    EXPECT_EQ(b.Layout(), TButtonLayout::blGlyphLeft);
    EXPECT_FALSE(b.Cancel());
    EXPECT_FALSE(b.Default());
    EXPECT_EQ(b.ModalResult(), 0);
    EXPECT_EQ(b.DrawState(), TXiButton::StateNormal);
    EXPECT_FALSE(b.HasFocus());
    EXPECT_TRUE(b.Glyph().Empty());
}

TEST(XiButtonSchemes, GlyphIsCopiedAndEmptiedByAnEmptyPicture)
{
    TXiButton b;
    TBitmap g(3, 2);
    g.Canvas().SetPixel(0, 0, clRed);
    b.SetGlyph(g);
    // The source bitmap changes after the call. The button's glyph must stay red, so a caller may
    // reuse or drop its bitmap.
    g.Canvas().SetPixel(0, 0, clBlue);
    ASSERT_EQ(b.Glyph().Width(), 3);
    EXPECT_EQ(b.Glyph().Pixel(0, 0), clRed);
    b.SetGlyph(TBitmap());
    EXPECT_TRUE(b.Glyph().Empty());
}

// ---- Painting ----------------------------------------------------------------

// The picture of a look, painted on a bitmap of its size.
TBitmap PaintOf(const TXiButtonLook& look)
{
    TBitmap bmp(look.Width, look.Height);
    PaintXiButton(look, bmp.Canvas());
    return bmp;
}

// The channel of row y of a gradient over h rows, rounded to nearest; with
// h = 33 no row falls on a half, so plain integer rounding is exact.
int ChannelAt(int face, int grad, int y, int h)
{
    // Working with the value times h keeps everything in integers. For red 221 to 108 at row 32 of
    // 33 this is 221 * 33 - 113 * 32 = 3677, and (2 * 3677 + 33) / 66 gives 111. An exact half
    // would need 2 * num to be an odd multiple of h, which cannot happen while h is odd.
    const int num = face * h + (grad - face) * y;  // value times h
    return num >= 0 ? (2 * num + h) / (2 * h) : -((-2 * num + h) / (2 * h));
}

// The step is the colour difference divided by the height, not by the height less one. Row 0 is
// therefore exactly the face colour, and the last row stops one step before the other colour.
TEST(XiButtonPaint, GradientRowsAtHeight33)
{
    const TColor face = 0x00FFEEDD, grad = 0x00FFB66C;  // NeoSky's normal pair
    TBitmap bmp(5, 33);
    XiPaintGradient(bmp.Canvas(), face, grad, 5, 33);
    EXPECT_EQ(bmp.Pixel(0, 0), face);
    for (int y = 0; y < 33; ++y) {
        const TColor want =
            RGB(ChannelAt(GetRValue(face), GetRValue(grad), y, 33), ChannelAt(GetGValue(face), GetGValue(grad), y, 33),
                ChannelAt(GetBValue(face), GetBValue(grad), y, 33));
        EXPECT_EQ(bmp.Pixel(0, y), want) << "row " << y;
        // Column 4 is the last of the five, so checking it beside column 0 shows that each row is
        // filled across the whole width.
        EXPECT_EQ(bmp.Pixel(4, y), want) << "row " << y;
    }
    // One step short of the bottom colour: red 221 -> 108 ends at 111.4, green 238 -> 182 at 183.7.
    EXPECT_EQ(bmp.Pixel(2, 32), RGB(111, 184, 255));
}

TEST(XiButtonPaint, GradientRoundsSummedStepsHalfToEven)
{
    // Red 16 -> 18 over 4 rows steps by exactly 0.5: 16, 16.5, 17, 17.5.
    // Green 16 -> 17 over 6 rows: three summed sixths come to just above 16.5.
    TBitmap four(2, 4);
    XiPaintGradient(four.Canvas(), RGB(16, 0, 0), RGB(18, 0, 0), 2, 4);
    // 16.5 goes to the even neighbour 16, while 17.5 in row 3 goes to 18. Rounding halves up would
    // give 17 here, so this row tells the two rules apart.
    EXPECT_EQ(GetRValue(four.Pixel(1, 1)), 16);
    EXPECT_EQ(GetRValue(four.Pixel(1, 2)), 17);
    EXPECT_EQ(GetRValue(four.Pixel(1, 3)), 18);
    TBitmap six(2, 6);
    XiPaintGradient(six.Canvas(), RGB(0, 16, 0), RGB(0, 17, 0), 2, 6);
    // Row 3 pins the adding up of steps. Computed directly as 16 + 3 / 6 it would be exactly 16.5
    // and round to 16, but the summed sixths end slightly higher and give 17.
    const int want[6] = {16, 16, 16, 17, 17, 17};
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(GetGValue(six.Pixel(0, y)), want[y]) << "row " << y;
    // Falling channels round the same way: 33 -> 31 gives 33, 32 (32.5), 32, 32 (31.5).
    TBitmap down(1, 4);
    XiPaintGradient(down.Canvas(), RGB(0, 0, 33), RGB(0, 0, 31), 1, 4);
    const int wantDown[4] = {33, 32, 32, 32};
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(GetBValue(down.Pixel(0, y)), wantDown[y]) << "row " << y;
}

// The bitmap is filled with lime first, so anything painted would show up as ink on that
// background; an empty ink box means nothing was touched.
TEST(XiButtonPaint, ZeroSizesPaintNothing)
{
    TBitmap bmp(4, 4);
    bmp.Canvas().Brush.Color = clLime;
    bmp.Canvas().FillRect(Rect(0, 0, 4, 4));
    // A height of 0 leaves no rows to fill and no height to divide the colour difference by, so
    // the call has to end without drawing.
    XiPaintGradient(bmp.Canvas(), clRed, clBlue, 4, 0);
    EXPECT_EQ(test::InkBox(bmp, clLime), TRect{});

    // The button is a temporary that is gone after this statement, so the look must hold its own
    // values and not refer back to the control.
    TXiButtonLook look = TXiButton().Look();
    look.Caption = QStringLiteral("Button");
    // Either side being zero is enough to stop the painting, and a negative width counts the same.
    // The bitmap stays 4 x 4, so stray drawing would have somewhere to land.
    for (auto [w, h] : {std::pair{0, 33}, std::pair{65, 0}, std::pair{0, 0}, std::pair{-3, 10}}) {
        look.Width = w;
        look.Height = h;
        PaintXiButton(look, bmp.Canvas());
        EXPECT_EQ(test::InkBox(bmp, clLime), TRect{}) << w << " x " << h;
    }
}

// A 65 x 33 button, the glass page's preview size, in colours no other part uses.
class XiButtonPixels : public testing::Test {
protected:
    static constexpr int W = 65, H = 33;
    // The colours all differ, so the colour of one pixel tells which part painted it, and the
    // caption can be found by searching for its colour.
    static constexpr TColor Face = 0x00102030, Border = 0x00405060, Light = 0x00708090, Dark = 0x00A0B0C0,
                            Text = 0x00050607, Focus = 0x00C0D0E0;
    void SetUp() override
    {
        look.Width = W;
        look.Height = H;
        look.Gradient = false;
        // The order is Face, Grad, Dark, Light, Border, Text. Grad can be 0 because the gradient
        // is off and the fill uses Face alone.
        look.Sets[0] = {Face, 0, Dark, Light, Border, Text};
        // The down set gets the same text colour, so a pressed caption can be found by the same
        // search. Tests that look at other down colours must set them first.
        look.Sets[2].Text = Text;
        look.ColorFocusRect = Focus;
    }
    // A look with the scheme colours of a fresh control, at the preview size.
    static TXiButtonLook SchemeLook(TColorScheme scheme)
    {
        // The button has its default 75 x 25 size, so the look's size is replaced afterwards. Only
        // the copied look changes, and the caller gets it by value.
        TXiButton b;
        b.SetColorScheme(scheme);
        TXiButtonLook l = b.Look();
        l.Width = W;
        l.Height = H;
        return l;
    }
    TXiButtonLook look;
};

TEST_F(XiButtonPixels, FlatFillBorderAndInnerEdge)
{
    look.Caption = QStringLiteral("Button");
    const TBitmap bmp = PaintOf(look);
    struct Probe {
        int X, Y;
        TColor Want;
    };
    // With 65 x 33 the outline lies on columns 0 and 64 and the inner edge on columns 1 and 63.
    // Light runs along the top as far as (62, 1), and (63, 1) is already Dark. Along the bottom
    // Dark starts at (2, 31), while (1, 31) stays Light. Swapping the order or the lengths of
    // these lines changes just these corner pixels.
    const Probe probes[] = {
        // The outline, corners included.
        {0, 0, Border},
        {W - 1, 0, Border},
        {0, H - 1, Border},
        {W - 1, H - 1, Border},
        {30, 0, Border},
        {30, H - 1, Border},
        {0, 15, Border},
        {W - 1, 15, Border},
        // Light left and top, Dark right and bottom; Dark is drawn last.
        {1, 1, Light},
        {W - 3, 1, Light},
        {1, H - 2, Light},
        {1, 15, Light},
        {30, 1, Light},
        {W - 2, 1, Dark},
        {W - 2, H - 2, Dark},
        {2, H - 2, Dark},
        {W - 2, 15, Dark},
        {30, H - 2, Dark},
        // The fill, away from the caption.
        {2, 2, Face},
        {W - 3, H - 3, Face},
        {5, 15, Face},
        {W - 6, 15, Face},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(bmp.Pixel(p.X, p.Y), p.Want) << p.X << "," << p.Y;

    // The caption sits inside the fill, well away from the edges.
    const TRect text = BoxOfColor(bmp, Text);
    // The bounds are loose because the width of the text depends on the font the platform
    // supplies.
    EXPECT_GT(text.Left, 5);
    EXPECT_LT(text.Right, W - 5);
}

// Without the inner edge the fill reaches right up to the outline, so the places where Light and
// Dark would be show Face.
TEST_F(XiButtonPixels, WithoutCtl3DTheInnerEdgeIsFace)
{
    look.Ctl3D = false;
    const TBitmap bmp = PaintOf(look);
    for (auto [x, y] : {std::pair{1, 1}, {W - 2, 1}, {1, H - 2}, {W - 2, H - 2}, {30, 1}, {30, H - 2}})
        EXPECT_EQ(bmp.Pixel(x, y), Face) << x << "," << y;
    EXPECT_EQ(bmp.Pixel(0, 0), Border);
}

TEST_F(XiButtonPixels, GradientUnderTheEdges)
{
    // NeoSky colours are the starting look of the glass page.
    look = SchemeLook(csNeoSky);
    ASSERT_TRUE(look.Gradient);
    // The inner edge would cover columns 1 and 63, the very ones probed below, so it is switched
    // off.
    look.Ctl3D = false;
    const TBitmap bmp = PaintOf(look);
    const TXiColorSet& n = look.Sets[0];
    const TColor face = n.Face, grad = n.Grad;
    // Rows are counted from the outer top and the gradient spans all 33 rows, so row 1 already
    // shows one step. Rows 0 and 32 are skipped because the outline is painted over them.
    for (int y = 1; y < H - 1; ++y) {
        const TColor want =
            RGB(ChannelAt(GetRValue(face), GetRValue(grad), y, H), ChannelAt(GetGValue(face), GetGValue(grad), y, H),
                ChannelAt(GetBValue(face), GetBValue(grad), y, H));
        EXPECT_EQ(bmp.Pixel(1, y), want) << "row " << y;
        EXPECT_EQ(bmp.Pixel(W - 2, y), want) << "row " << y;
    }
    EXPECT_EQ(bmp.Pixel(10, 0), n.Border);
    EXPECT_EQ(bmp.Pixel(10, H - 1), n.Border);

    // The over look paints its own pair.
    look.DrawState = TXiButton::StateOver;
    const TXiColorSet& o = look.Sets[1];
    const TBitmap over = PaintOf(look);
    EXPECT_EQ(over.Pixel(1, 1), RGB(ChannelAt(GetRValue(o.Face), GetRValue(o.Grad), 1, H),
                                    ChannelAt(GetGValue(o.Face), GetGValue(o.Grad), 1, H),
                                    ChannelAt(GetBValue(o.Face), GetBValue(o.Grad), 1, H)));
    EXPECT_EQ(over.Pixel(0, 0), o.Border);
}

TEST_F(XiButtonPixels, FocusRectangleOnlyWithTheFocusMark)
{
    look.Focused = true;
    const TBitmap focused = PaintOf(look);
    // The rectangle lies three pixels in, on columns 3 and 61 and rows 3 and 29. The eight points
    // are its corners and a point on each side.
    for (auto [x, y] :
         {std::pair{3, 3}, {W - 4, 3}, {3, H - 4}, {W - 4, H - 4}, {30, 3}, {30, H - 4}, {3, 15}, {W - 4, 15}})
        EXPECT_EQ(focused.Pixel(x, y), Focus) << x << "," << y;
    // These points lie just outside or just inside the rectangle, so a line that is too thick or
    // one pixel off is caught. With no caption set, nothing else covers the fill here.
    for (auto [x, y] : {std::pair{2, 2}, {4, 4}, {W - 3, 3}, {W - 5, H - 5}, {3, H - 3}})
        EXPECT_EQ(focused.Pixel(x, y), Face) << x << "," << y;

    look.Focused = false;
    EXPECT_EQ(PaintOf(look).Pixel(3, 3), Face);
}

TEST_F(XiButtonPixels, DisabledSetWinsEvenWhileDownAndTheCaptionStillShifts)
{
    // A real scheme is needed because the fixture fills in only the normal set. Silver's disabled
    // face, 0x00E2E2E2, differs from its down face, 0x00D3D3D3, so the last check can tell them
    // apart.
    look = SchemeLook(csSilver);
    look.Caption = QStringLiteral("Button");
    look.Enabled = false;
    const TBitmap normal = PaintOf(look);
    look.DrawState = TXiButton::StateDown;
    const TBitmap down = PaintOf(look);

    // Fill, border and edges keep their places and take the disabled colours.
    const TXiColorSet& d = look.Sets[3];
    EXPECT_EQ(down.Pixel(0, 0), d.Border);
    EXPECT_EQ(down.Pixel(1, 1), d.Light);
    EXPECT_EQ(down.Pixel(W - 2, H - 2), d.Dark);
    EXPECT_EQ(down.Pixel(2, 2), d.Face);
    EXPECT_EQ(down.Pixel(W - 3, H - 3), d.Face);

    // The disabled text colour, 0x00808080, is used by no other part of that set, so its box is
    // the caption's. Being disabled changes the colours but does not cancel the one pixel shift of
    // the down state.
    const TRect before = BoxOfColor(normal, d.Text);
    const TRect after = BoxOfColor(down, d.Text);
    ASSERT_GT(before.Width(), 0);
    TRect shifted = before;
    shifted.Offset(1, 1);
    EXPECT_EQ(after, shifted);
    // None of the down set shows.
    EXPECT_EQ(BoxOfColor(down, look.Sets[2].Face), TRect{});
}

TEST_F(XiButtonPixels, DownShiftsCaptionButNotTheFrame)
{
    // With the down set equal to the normal one only the caption may move.
    look.Sets[2] = look.Sets[0];
    look.Caption = QStringLiteral("Button");
    look.Focused = true;
    const TBitmap normal = PaintOf(look);
    look.DrawState = TXiButton::StateDown;
    const TBitmap down = PaintOf(look);

    TRect text = BoxOfColor(normal, Text);
    ASSERT_GT(text.Width(), 0);
    TRect shifted = text;
    shifted.Offset(1, 1);
    EXPECT_EQ(BoxOfColor(down, Text), shifted);
    // Outside both caption boxes every pixel is the same.
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // The caption uncovers pixels in its old box and covers others in its new one, so both
            // boxes are left out. ASSERT ends the test at the first difference instead of
            // reporting up to 2145 of them.
            if (!text.Contains(x, y) && !shifted.Contains(x, y)) {
                ASSERT_EQ(down.Pixel(x, y), normal.Pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_F(XiButtonPixels, AcceleratorMarkIsHiddenAndUnderlinesItsLetter)
{
    look.Caption = QStringLiteral("OK");
    const TRect plain = BoxOfColor(PaintOf(look), Text);
    look.Caption = QStringLiteral("&OK");
    const TRect marked = BoxOfColor(PaintOf(look), Text);
    // Two empty boxes would also be equal, so the comparison means something only once ink has
    // been found.
    ASSERT_GT(plain.Width(), 0);
    // No "&" is drawn: the ink is as wide as "OK" alone; the underline adds rows below it.
    EXPECT_EQ(marked.Width(), plain.Width());
    EXPECT_EQ(marked.Top, plain.Top);
    EXPECT_GT(marked.Bottom, plain.Bottom);
}

// ---- Glyph placement -----------------------------------------------------------

enum class From { Control, TextStart, TextEnd };

// One placement case. The caption moves by half the glyph plus half the spacing, both cut down,
// and the glyph gets the larger half of an odd spacing. A 15 wide glyph on the left with spacing 4
// moves the caption 7 + 2 = 9 right and starts 7 + 2 = 9 left of the old text origin. A 14 wide
// one with spacing 5 also moves the caption 7 + 2 = 9, but starts 7 + 3 = 10 left.
struct GlyphRow {
    const char* Name;
    TButtonLayout Layout;
    const char* Caption;
    int Gw, Gh, Sp;
    bool Down;
    // Expected glyph origin: an offset from 0, from the text origin before the
    // glyph moved it (tx0, ty0), or from its far end (tx0 + tw, ty0 + th).
    From XFrom;
    int X;
    From YFrom;
    int Y;
    // How far the caption moves because of the glyph.
    int TextDx, TextDy;
};

// Worked out by hand for a 65 x 33 button: (65 - 15) div 2 = 25, (33 - 9) div 2 = 12.
// clang-format off
const GlyphRow GlyphRows[] = {
    {"LeftSpacing4", TButtonLayout::blGlyphLeft, "Button", 15, 9, 4, false, From::TextStart, -9, From::Control, 12, 9, 0},
    // Odd width, no spacing: the glyph's last column is the caption's first.
    {"LeftSpacing0", TButtonLayout::blGlyphLeft, "Button", 15, 9, 0, false, From::TextStart, -7, From::Control, 12, 7, 0},
    {"LeftEvenOddSpacing", TButtonLayout::blGlyphLeft, "Button", 14, 10, 5, false, From::TextStart, -10, From::Control, 11, 9, 0},
    {"LeftNoCaption", TButtonLayout::blGlyphLeft, "", 15, 9, 4, false, From::Control, 25, From::Control, 12, 0, 0},
    {"RightSpacing4", TButtonLayout::blGlyphRight, "Button", 15, 9, 4, false, From::TextEnd, -5, From::Control, 12, -9, 0},
    // No spacing: the glyph starts right after the caption's box.
    {"RightSpacing0", TButtonLayout::blGlyphRight, "Button", 15, 9, 0, false, From::TextEnd, -7, From::Control, 12, -7, 0},
    {"RightOddSpacing", TButtonLayout::blGlyphRight, "Button", 15, 9, 5, false, From::TextEnd, -4, From::Control, 12, -9, 0},
    {"RightNoCaption", TButtonLayout::blGlyphRight, "", 15, 9, 4, false, From::Control, 25, From::Control, 12, 0, 0},
    {"TopSpacing4", TButtonLayout::blGlyphTop, "Button", 15, 9, 4, false, From::Control, 25, From::TextStart, -7, 0, 6},
    {"TopSpacing0", TButtonLayout::blGlyphTop, "Button", 15, 9, 0, false, From::Control, 25, From::TextStart, -5, 0, 4},
    {"TopEvenOddSpacing", TButtonLayout::blGlyphTop, "Button", 14, 10, 3, false, From::Control, 25, From::TextStart, -7, 0, 6},
    {"TopNoCaption", TButtonLayout::blGlyphTop, "", 15, 9, 4, false, From::Control, 25, From::TextStart, -5, 0, 0},
    {"BottomSpacing4", TButtonLayout::blGlyphBottom, "Button", 15, 9, 4, false, From::Control, 25, From::TextEnd, -2, 0, -6},
    {"BottomEvenOddSpacing", TButtonLayout::blGlyphBottom, "Button", 14, 10, 3, false, From::Control, 25, From::TextEnd, -3, 0, -6},
    {"BottomNoCaption", TButtonLayout::blGlyphBottom, "", 15, 9, 4, false, From::Control, 25, From::TextEnd, -4, 0, 0},
    // Pressed: the glyph moves one pixel right and down like the caption.
    {"LeftDown", TButtonLayout::blGlyphLeft, "Button", 15, 9, 4, true, From::TextStart, -8, From::Control, 13, 9, 0},
    {"BottomDown", TButtonLayout::blGlyphBottom, "Button", 15, 9, 4, true, From::Control, 26, From::TextEnd, -1, 0, -6},
};
// clang-format on

class XiButtonGlyph : public XiButtonPixels, public testing::WithParamInterface<GlyphRow> {};

// Paints the same look without and with a glyph, then compares both boxes with the table. Above
// the caption, a 9 high glyph with spacing 4 moves the text 4 + 2 = 6 down and starts 5 + 2 = 7
// above the old origin, which leaves a gap of 4. Without a caption the spacing drops out, so the
// glyph starts 5 above the text origin.
TEST_P(XiButtonGlyph, Placement)
{
    const GlyphRow& row = GetParam();
    const TColor ink = 0x000000FF;
    look.Caption = QString::fromLatin1(row.Caption);
    look.Layout = row.Layout;
    look.Spacing = row.Sp;
    // The glyph is one solid colour. With transparency on, its top left pixel would make the whole
    // picture the key colour and nothing would be drawn.
    look.TransparentGlyph = false;
    if (row.Down)
        look.DrawState = TXiButton::StateDown;
    // The caption is measured after the state is set, so a pressed row already includes the one
    // pixel shift, and TextDx and TextDy hold the glyph's part alone.
    const TRect textAlone = BoxOfColor(PaintOf(look), Text);

    TBitmap glyph(row.Gw, row.Gh);
    glyph.Canvas().Brush.Color = ink;
    glyph.Canvas().FillRect(Rect(0, 0, row.Gw, row.Gh));
    look.Glyph = glyph;
    const TBitmap bmp = PaintOf(look);

    // The text extent is measured here with the look's own font, because the box found by colour
    // covers only the inked pixels and cannot give the origin from which the text is laid out.
    TCanvas measure;
    measure.Font = look.Font;
    const TSize ext = measure.TextExtent(look.Caption);
    const int tx0 = (W - ext.cx) / 2, ty0 = (H - ext.cy) / 2;
    auto origin = [](From from, int offset, int start, int extent) {
        switch (from) {
        case From::Control: return offset;
        case From::TextStart: return start + offset;
        case From::TextEnd: return start + extent + offset;
        }
        // Control never gets here with a valid enum value; the return covers the path the compiler
        // still sees after the switch.
        return offset;
    };
    const int gx = origin(row.XFrom, row.X, tx0, ext.cx);
    const int gy = origin(row.YFrom, row.Y, ty0, ext.cy);
    EXPECT_EQ(BoxOfColor(bmp, ink), Rect(gx, gy, gx + row.Gw, gy + row.Gh));

    // With an empty caption there is no ink whose movement could be compared, so only the glyph is
    // checked.
    if (row.Caption[0] != '\0') {
        TRect moved = textAlone;
        moved.Offset(row.TextDx, row.TextDy);
        EXPECT_EQ(BoxOfColor(bmp, Text), moved);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, XiButtonGlyph, testing::ValuesIn(GlyphRows),
                         [](const testing::TestParamInfo<GlyphRow>& info) { return std::string(info.param.Name); });

TEST_F(XiButtonPixels, GlyphTopLeftColourIsTransparentOnlyWhenAsked)
{
    // A white 9 x 9 picture with a red cross; its white corner is the key.
    TBitmap glyph(9, 9);
    glyph.Canvas().Brush.Color = clWhite;
    glyph.Canvas().FillRect(Rect(0, 0, 9, 9));
    glyph.Canvas().Brush.Color = clRed;
    // The two bars meet in the middle and reach all four sides, so the red box equals the whole 9
    // x 9 picture even when the white is left out.
    glyph.Canvas().FillRect(Rect(4, 0, 5, 9));
    glyph.Canvas().FillRect(Rect(0, 4, 9, 5));
    look.Glyph = glyph;

    const TBitmap keyed = PaintOf(look);
    // With no caption the glyph is centred: (65 - 9) / 2 = 28 and (33 - 9) / 2 = 12, and adding 9
    // to each gives 37 and 21.
    EXPECT_EQ(BoxOfColor(keyed, clRed), Rect(28, 12, 37, 21));
    EXPECT_EQ(BoxOfColor(keyed, clWhite), TRect{});
    EXPECT_EQ(keyed.Pixel(28, 12), Face);

    look.TransparentGlyph = false;
    const TBitmap opaque = PaintOf(look);
    EXPECT_EQ(BoxOfColor(opaque, clWhite), Rect(28, 12, 37, 21));
}

TEST(XiButtonLook, CarriesTheControlsPropertiesAndStateAndIsWhatItPaints)
{
    TXiButton b;
    b.SetBounds(0, 0, 65, 33);
    b.SetCaption(QStringLiteral("&OK"));
    b.SetColorScheme(csSky);
    b.SetSpacing(7);
    b.SetLayout(TButtonLayout::blGlyphBottom);
    TBitmap glyph(5, 4);
    glyph.Canvas().SetPixel(1, 1, clRed);
    b.SetGlyph(glyph);
    // The steps build on each other on one button, and entry i of the two tables below is what
    // must hold after step i. The order matters: disabling comes while the button is down and
    // focused, and must leave both as they are, while losing the focus then returns the state to
    // normal.
    const std::function<void()> steps[] = {
        [] {},
        [&] { b.CMMouseEnter(); },
        [&] { b.WMSetFocus(); },
        [&] { b.MouseDown(TMouseButton::mbLeft, ssLeft, 10, 10); },
        [&] { b.SetEnabled(false); },
        [&] { b.WMKillFocus(); },
    };
    const std::uint8_t states[] = {TXiButton::StateNormal, TXiButton::StateOver, TXiButton::StateOver,
                                   TXiButton::StateDown,   TXiButton::StateDown, TXiButton::StateNormal};
    const bool focus[] = {false, false, true, true, true, false};
    for (int i = 0; i < int(std::size(steps)); ++i) {
        steps[i]();
        const TXiButtonLook look = b.Look();
        EXPECT_EQ(look.DrawState, states[i]) << "step " << i;
        EXPECT_EQ(look.Focused, focus[i]) << "step " << i;
        EXPECT_EQ(look.Enabled, i < 4) << "step " << i;
        EXPECT_EQ(look.Width, 65);
        EXPECT_EQ(look.Height, 33);
        EXPECT_EQ(look.Caption, QStringLiteral("&OK"));
        EXPECT_EQ(look.Spacing, 7);
        EXPECT_EQ(look.Layout, TButtonLayout::blGlyphBottom);
        EXPECT_EQ(look.Glyph.Image(), glyph.Image());
        EXPECT_FALSE(look.Gradient);
        // The focus rectangle, the last index, belongs to no set and is checked separately. Index
        // 15, for example, is Sets[2] at position 3, the down set's Light.
        for (int c = 0; c < TXiButton::ColorCount - 1; ++c) {
            const TXiColorSet& set = look.Sets[c / 6];
            const TColor inSet[6] = {set.Face, set.Grad, set.Dark, set.Light, set.Border, set.Text};
            EXPECT_EQ(inSet[c % 6], b.IndexedColor(c)) << "index " << c;
        }
        EXPECT_EQ(look.ColorFocusRect, b.ColorFocusRect());
        TBitmap painted(65, 33);
        b.PaintTo(painted.Canvas());
        // This equality is what lets the other painting tests work on a look alone: whatever they
        // prove for the look also holds for the control in that state.
        EXPECT_EQ(painted.Image(), PaintOf(look).Image()) << "step " << i;
    }
}

// ---- State logic -----------------------------------------------------------------

TEST(XiButtonState, ReleaseOnOrPastTheEdgeLeavesTheState)
{
    struct Case {
        int X, Y;
        bool HotTrack;
        std::uint8_t Want;
    };
    // The button is 75 x 25, and a release counts as inside only strictly between the edges.
    // Positions 0, 75 and 25 therefore leave the down state alone, while 1 and 74 x 24 count.
    // Inside, the next state is over with hot tracking and normal without it. The press itself is
    // cleared in each case.
    const Case cases[] = {
        {0, 10, true, TXiButton::StateDown},  {10, 0, true, TXiButton::StateDown},
        {75, 10, true, TXiButton::StateDown}, {10, 25, true, TXiButton::StateDown},
        {-4, 30, true, TXiButton::StateDown}, {1, 1, true, TXiButton::StateOver},
        {74, 24, true, TXiButton::StateOver}, {1, 1, false, TXiButton::StateNormal},
    };
    for (const Case& c : cases) {
        TXiButton b;  // 75 x 25
        b.SetHotTrack(c.HotTrack);
        b.MouseDown(TMouseButton::mbLeft, ssLeft, 10, 10);
        ASSERT_TRUE(b.MousePressed());
        b.MouseUp(TMouseButton::mbLeft, 0, c.X, c.Y);
        EXPECT_FALSE(b.MousePressed());
        EXPECT_EQ(b.DrawState(), c.Want) << c.X << "," << c.Y << " hot " << c.HotTrack;
    }
}

TEST(XiButtonState, RightButtonDoesNotPressButItsReleaseClearsThePress)
{
    TXiButton b;
    std::vector<int> downs;
    b.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { downs.push_back(b.DrawState()); };
    // A right press still reaches OnMouseDown, which is why two entries are expected below, but it
    // changes neither the state nor the press mark.
    b.MouseDown(TMouseButton::mbRight, ssRight, 10, 10);
    EXPECT_EQ(b.DrawState(), TXiButton::StateNormal);
    EXPECT_FALSE(b.MousePressed());
    b.MouseDown(TMouseButton::mbLeft, ssLeft, 10, 10);
    // OnMouseDown runs before the control's own step.
    EXPECT_EQ(downs, (std::vector<int>{TXiButton::StateNormal, TXiButton::StateNormal}));
    // A release clears the press whichever button it names. The point (90, 90) lies outside the 75
    // x 25 button, so the state stays down.
    b.MouseUp(TMouseButton::mbRight, 0, 90, 90);
    EXPECT_FALSE(b.MousePressed());
    EXPECT_EQ(b.DrawState(), TXiButton::StateDown);
}

TEST(XiButtonState, DialogKeys)
{
    struct Case {
        const char* Name;
        Word Key;
        TShiftState Shift;
        bool Focus, Cancel, Default;
        bool Clicks;
    };
    // Enter clicks a focused button only without shift keys, but a default button takes it without
    // focus and even with Alt held. Escape needs the cancel mark and no shift keys; neither focus
    // nor the default mark stands in for it.
    const Case cases[] = {
        {"enter with focus", VK_RETURN, 0, true, false, false, true},
        {"shift enter with focus", VK_RETURN, ssShift, true, false, false, false},
        {"enter without focus", VK_RETURN, 0, false, false, false, false},
        {"escape with cancel", VK_ESCAPE, 0, false, true, false, true},
        {"ctrl escape with cancel", VK_ESCAPE, ssCtrl, false, true, false, false},
        {"escape without cancel", VK_ESCAPE, 0, true, false, true, false},
        {"enter on the default button", VK_RETURN, 0, false, false, true, true},
        {"alt enter on the default button", VK_RETURN, ssAlt, false, false, true, true},
    };
    for (const Case& c : cases) {
        QWidget form;
        auto* b = new TXiButton(&form);
        int clicks = 0;
        b->OnClick = [&clicks](TObject*) { ++clicks; };
        b->SetCancel(c.Cancel);
        b->SetDefault(c.Default);
        if (c.Focus)
            b->WMSetFocus();
        // The return value says whether the key was used, and it must agree with the click, so a
        // key that was refused is left for others to handle.
        EXPECT_EQ(b->CMDialogKey(c.Key, c.Shift), c.Clicks) << c.Name;
        EXPECT_EQ(clicks, c.Clicks ? 1 : 0) << c.Name;
    }
}

TEST(XiButtonState, ClickSetsTheFormsModalResultThenFiresOnClick)
{
    QWidget form;
    auto* b = new TXiButton(&form);
    b->SetModalResult(mrOk);
    // The button starts in the over state, so the normal state seen inside OnClick must have been
    // set by Click itself.
    b->CMMouseEnter();
    ASSERT_EQ(b->DrawState(), TXiButton::StateOver);
    QVariant seen;
    // No state has the value -1, so the last check also fails if OnClick never runs.
    int stateSeen = -1;
    b->OnClick = [&](TObject*) {
        // The result is read while OnClick runs, not after Click returns, because the order is the
        // point: a handler must already find it on the form.
        seen = form.property("ModalResult");
        stateSeen = b->DrawState();
    };
    b->Click();
    EXPECT_EQ(seen.toInt(), int(mrOk));
    EXPECT_EQ(stateSeen, TXiButton::StateNormal);
}

// Records the state each paint showed.
class ProbeButton : public TXiButton {
public:
    using TXiButton::TXiButton;
    void Paint() override
    {
        // The state is noted before the drawing starts, so each entry is the state that this paint
        // shows.
        Painted.push_back(DrawState());
        TXiButton::Paint();
    }
    std::vector<int> Painted;
};

// A shown window with the button at (40, 40); input arrives through the window
// as it does from the window system, so enter, leave and the mouse grab are real.
class XiButtonInput : public testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(400, 300, 200, 120);
        b = new ProbeButton(&window);
        b->SetBounds(40, 40, 65, 33);
        b->SetCaption(QStringLiteral("Button"));
        b->OnClick = [this](TObject*) {
            // The state shown when OnClick ran; -1 when the last paint lags behind the state.
            const bool shown = !b->Painted.empty() && b->Painted.back() == b->DrawState();
            clicks.push_back(shown ? b->DrawState() : -1);
        };
        window.show();
        // Painting needs an exposed window and focus needs an active one, so both are waited for.
        // A failed ASSERT in SetUp makes gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The window learns that the pointer is inside it only from the
        // platform cursor; the moves that follow then reach the button.
        QCursor::setPos(window.mapToGlobal(QPoint(5, 5)));
        QApplication::processEvents();
        QTest::mouseMove(Win(), QPoint(5, 5));
        // The pointer rests at (5, 5), outside the button that begins at (40, 40), so each test
        // starts from the normal state and its first move over the button is a real enter.
        ASSERT_EQ(b->DrawState(), TXiButton::StateNormal);
        // The paints made while the window appeared are dropped, or they could satisfy a later
        // check by accident.
        b->Painted.clear();
    }
    // The events go to the native window, so Qt itself picks the widget, sends enter and leave,
    // and holds the grab. The handle exists only once the window has been created by show().
    QWindow* Win() { return window.windowHandle(); }
    // Takes button coordinates and may point outside it: At(-20, 10) is (20, 50) and At(100, 10)
    // is (140, 50), both still inside the 200 x 120 window.
    QPoint At(int x, int y) { return b->mapTo(&window, QPoint(x, y)); }
    // The state is the one the control last painted: it painted at once.
    void ExpectShown(int state)
    {
        EXPECT_EQ(b->DrawState(), state);
        // The list is checked first because back() on an empty vector is undefined.
        ASSERT_FALSE(b->Painted.empty());
        EXPECT_EQ(b->Painted.back(), state);
    }
    QWidget window;
    ProbeButton* b = nullptr;
    std::vector<int> clicks;
};

TEST_F(XiButtonInput, EveryHandlerPaintsAtOnce)
{
    // Called directly, with no event processing between: only an immediate paint shows.
    Word space = VK_SPACE;
    // Each step is meant to change what is shown, so the order must stay. Entering again brings
    // back the down look because the press is still held, and the release then finds something to
    // end.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"enter", [&] { b->CMMouseEnter(); }},
        {"press", [&] { b->MouseDown(TMouseButton::mbLeft, ssLeft, 10, 10); }},
        {"leave", [&] { b->CMMouseLeave(); }},
        {"enter again", [&] { b->CMMouseEnter(); }},
        {"release", [&] { b->MouseUp(TMouseButton::mbLeft, 0, 10, 10); }},
        {"focus", [&] { b->WMSetFocus(); }},
        {"space down", [&] { b->KeyDown(space, 0); }},
        {"space up", [&] { b->KeyUp(space, 0); }},
        {"space down again", [&] { b->KeyDown(space, 0); }},
        {"focus lost", [&] { b->WMKillFocus(); }},
    };
    for (const auto& [name, step] : steps) {
        const std::size_t before = b->Painted.size();
        step();
        // Comparing the count before and after catches a step that changes the state and leaves
        // the painting to the event loop, which does not run here.
        EXPECT_GT(b->Painted.size(), before) << name;
        ASSERT_FALSE(b->Painted.empty()) << name;
        EXPECT_EQ(b->Painted.back(), b->DrawState()) << name;
    }
    // The single click comes from releasing the space key. MouseUp called directly only ends the
    // press, so it adds no entry.
    EXPECT_EQ(clicks, std::vector<int>{TXiButton::StateNormal});
}

TEST_F(XiButtonInput, ClickWithHotTrack)
{
    QTest::mouseMove(Win(), At(10, 10));
    ExpectShown(TXiButton::StateOver);
    QTest::mousePress(Win(), Qt::LeftButton, {}, At(10, 10));
    ExpectShown(TXiButton::StateDown);
    EXPECT_TRUE(b->HasFocus());
    QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(10, 10));
    ExpectShown(TXiButton::StateOver);
    // OnClick ran while the button was in the normal state and already painted that way; the over
    // look came back only after the handler had returned.
    EXPECT_EQ(clicks, std::vector<int>{TXiButton::StateNormal});
    QTest::mouseMove(Win(), At(100, 10));
    ExpectShown(TXiButton::StateNormal);
}

TEST_F(XiButtonInput, ClickWithoutHotTrack)
{
    b->SetHotTrack(false);
    // Already focused, so the press itself must paint the down look.
    b->SetFocus();
    ASSERT_TRUE(b->HasFocus());
    b->Painted.clear();
    QTest::mouseMove(Win(), At(10, 10));
    EXPECT_EQ(b->DrawState(), TXiButton::StateNormal);
    // Without hot tracking, moving over the button changes nothing that is shown, so it must not
    // cost a paint either.
    EXPECT_TRUE(b->Painted.empty());
    QTest::mousePress(Win(), Qt::LeftButton, {}, At(10, 10));
    ExpectShown(TXiButton::StateDown);
    QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(10, 10));
    ExpectShown(TXiButton::StateNormal);
    EXPECT_EQ(clicks, std::vector<int>{TXiButton::StateNormal});
}

TEST_F(XiButtonInput, ReleaseOnTheLeftEdgeClicksButStaysNormal)
{
    QTest::mousePress(Win(), Qt::LeftButton, {}, At(10, 10));
    QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(0, 10));
    // Column 0 is inside for the click but outside for the over look.
    EXPECT_EQ(clicks.size(), 1u);
    // The click puts the button in the normal state, and the release at column 0 then leaves that
    // state alone because it lies on the edge. Without the click the button would have stayed
    // down.
    ExpectShown(TXiButton::StateNormal);
}

TEST_F(XiButtonInput, DragOutAndBackIn)
{
    QTest::mouseMove(Win(), At(10, 10));
    QTest::mousePress(Win(), Qt::LeftButton, {}, At(10, 10));
    ExpectShown(TXiButton::StateDown);
    // The press holds the mouse grab, so the button still hears about moves outside it. Leaving
    // shows the normal look but keeps the press in mind, which is why coming back shows down
    // again.
    QTest::mouseMove(Win(), At(-20, 10));
    ExpectShown(TXiButton::StateNormal);
    QTest::mouseMove(Win(), At(10, 10));
    ExpectShown(TXiButton::StateDown);
    QTest::mouseMove(Win(), At(80, 10));
    ExpectShown(TXiButton::StateNormal);
    QTest::mouseRelease(Win(), Qt::LeftButton, {}, At(80, 10));
    ExpectShown(TXiButton::StateNormal);
    EXPECT_FALSE(b->MousePressed());
    // The release came at x = 80, beyond the width of 65. It ends the press without a click, which
    // lets the user back out of a press by dragging away.
    EXPECT_TRUE(clicks.empty());
}

TEST_F(XiButtonInput, SpacePressAndReleaseClickOnce)
{
    int keyEvents = 0;
    b->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++keyEvents; };
    b->OnKeyUp = [&](TObject*, Word&, TShiftState) { ++keyEvents; };
    QTest::keyPress(b, Qt::Key_Space);
    ExpectShown(TXiButton::StateDown);
    QTest::keyRelease(b, Qt::Key_Space);
    ExpectShown(TXiButton::StateNormal);
    EXPECT_EQ(clicks, std::vector<int>{TXiButton::StateNormal});
    // The button keeps the space key for itself: neither key event is fired, so code that wants to
    // react to it has to use OnClick.
    EXPECT_EQ(keyEvents, 0);
}

TEST_F(XiButtonInput, EnterClicksTheFocusedButton)
{
    // The button is not marked as default here, so the focus alone is what lets the enter key
    // click it.
    b->SetFocus();
    ASSERT_TRUE(b->HasFocus());
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(clicks, std::vector<int>{TXiButton::StateNormal});
}

TEST_F(XiButtonInput, AcceleratorClicksTheEnabledButton)
{
    b->SetCaption(QStringLiteral("&OK"));
    // The key goes to the window, not the button, as it would while another control has the focus.
    // The mark in "&OK" stands before the O, so Alt+K must do nothing.
    QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(clicks.empty());
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clicks.size(), 1u);
    b->SetEnabled(false);
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    // The count stays at 1 from the earlier click, so the disabled button ignored its accelerator.
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace vbm
