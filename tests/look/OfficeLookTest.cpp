/*
 * Checks how the office look's colours are worked out and how its push and bit buttons are
 * painted, by reading pixels back from off-screen bitmaps. The first tests pin the colour helpers
 * to literal values; the painting tests then call those helpers for the outline, edge, glyph and
 * shadow colours they look for, so a wrong helper shows up in the first group. Each painting test
 * starts from BaseLook, changes a few fields and paints through PaintPush or PaintBit. Caption
 * places are worked out from text measured in the same font, not from fixed widths.
 */
#include "look/OfficeLook.h"

#include "platform/Bitmap.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace vbm {
namespace {

using test::BoxOfColor;

// ---- Colour helpers ------------------------------------------------------

struct ColourCase {
    const char* Name;
    TColor In;
    int Amount;
    TColor Want;
};

// Each channel moves towards 255 by Amount percent of the distance left, rounded to a whole step:
// 240 by 16 gains 15 x 0.16 = 2.4 and becomes 242. Several cases sit on or beside a half, where
// the rounding decides the last unit. In the exact halves, 0 gains 127.5, rounded to 128, and 2
// gains 126.5, rounded to 126, so both end at 128.
TEST(OfficeLookColour, LightenColorRoundsAsTheExtendedProductDoes)
{
    const ColourCase cases[] = {
        {"resting face", clBtnFace, 16, RGB(242, 242, 242)},
        {"hot face", clBtnFace, 40, RGB(246, 246, 246)},
        // 95 x 0.3 is 28.5 exactly, but the rounded 0.3 makes the product a hair above.
        {"resting outline, 160 by 30", clBtnShadow, 30, RGB(189, 189, 189)},
        {"highlight border base", clHighlight, 60, RGB(173, 214, 255)},
        {"its outline", RGB(173, 214, 255), 30, RGB(198, 226, 255)},
        {"disabled text, 9.5 above the half", clBtnShadow, 10, RGB(170, 170, 170)},
        {"glyph shadow base", clHighlight, 68, RGB(190, 222, 255)},
        // 255 x 0.5 and 253 x 0.5 are exact halves: they go to the even neighbour.
        {"exact halves to even", RGB(0, 2, 255), 50, RGB(128, 128, 255)},
        {"above 100 counts as 100", RGB(0, 100, 200), 150, clWhite},
        {"zero changes nothing", RGB(1, 2, 3), 0, RGB(1, 2, 3)},
    };
    for (const ColourCase& c : cases)
        EXPECT_EQ(LightenColor(c.In, c.Amount), c.Want) << c.Name;
}

// Here the amount is subtracted, not taken as a percentage, and green loses two less than red and
// blue: RGB(173, 214, 255) by 50 gives 173 - 50, 214 - 48 and 255 - 50.
TEST(OfficeLookColour, DarkenColorSparesGreenByTwoAndClamps)
{
    const ColourCase cases[] = {
        {"resting edge", clBtnShadow, 50, RGB(110, 112, 110)},
        {"highlight edge", RGB(173, 214, 255), 50, RGB(123, 166, 205)},
        {"below zero", RGB(10, 1, 40), 50, RGB(0, 0, 0)},
        {"negative amount brightens and clamps", RGB(250, 250, 10), -10, RGB(255, 255, 20)},
    };
    for (const ColourCase& c : cases)
        EXPECT_EQ(DarkenColor(c.In, c.Amount), c.Want) << c.Name;
    // Lightening must come first: it gives 190, 222, 255, from which 50, 48 and 50 are taken. The
    // glyph test builds its shadow colour with the same two calls.
    EXPECT_EQ(DarkenColor(LightenColor(clHighlight, 68), 50), RGB(140, 174, 205)) << "glyph shadow";
}

TEST(OfficeLookColour, WorkingColoursFollowTheScreenDepth)
{
    const TOfficeColors deep = OfficeColors(32);
    EXPECT_TRUE(deep.DeepScreen);
    EXPECT_EQ(ColorToRGB(deep.RestFaceColor), RGB(242, 242, 242));
    EXPECT_EQ(ColorToRGB(deep.DisabledTextColor), RGB(170, 170, 170));
    EXPECT_EQ(ColorToRGB(deep.GlyphShadowBase), RGB(190, 222, 255));
    for (int bpp : {16, 24})
        EXPECT_TRUE(OfficeColors(bpp).DeepScreen) << bpp;

    // The limit lies between 15 and 16 bits per pixel, so both neighbours are tested. Below it the
    // face and the disabled text keep the system colours unlightened, 240 and 160, and the glyph
    // shadow starts from white.
    for (int bpp : {4, 8, 15}) {
        const TOfficeColors flat = OfficeColors(bpp);
        EXPECT_FALSE(flat.DeepScreen) << bpp;
        EXPECT_EQ(ColorToRGB(flat.RestFaceColor), RGB(240, 240, 240)) << bpp;
        EXPECT_EQ(ColorToRGB(flat.DisabledTextColor), RGB(160, 160, 160)) << bpp;
        EXPECT_EQ(ColorToRGB(flat.GlyphShadowBase), clWhite) << bpp;
    }
}

TBitmap Filled(int w, int h, TColor c)
{
    TBitmap b(w, h);
    b.Canvas().Brush.Color = c;
    // The right and bottom of a Rect are exclusive, here and in the boxes compared below, so this
    // covers columns 0 to w - 1 and rows 0 to h - 1.
    b.Canvas().FillRect(Rect(0, 0, w, h));
    return b;
}

TEST(OfficeLookColour, GrayAndDimWorkOnEveryPixel)
{
    TBitmap b = Filled(2, 1, RGB(30, 60, 90));
    b.Canvas().SetPixel(1, 0, clWhite);
    GrayBitmap(b, 10);
    EXPECT_EQ(b.Pixel(0, 0), RGB(70, 70, 70));     // 10 + 180 div 3
    EXPECT_EQ(b.Pixel(1, 0), RGB(240, 240, 240));  // capped at 240

    TBitmap d = Filled(2, 2, RGB(160, 0, 51));
    d.Canvas().SetPixel(1, 1, RGB(0, 2, 255));
    DimBitmap(d, 30);
    // Dimming a bitmap has to round exactly as LightenColor does; 160 by 30 is the case just above
    // a half, which plain truncation would turn into 188.
    EXPECT_EQ(d.Pixel(0, 0), LightenColor(RGB(160, 0, 51), 30));
    EXPECT_EQ(GetRValue(d.Pixel(0, 0)), 189);
    DimBitmap(d, 50);
    // The second dimming works on the pixels the first one left, so the expected colour is
    // lightened twice, by 30 and then by 50, which is not the same as once by 80.
    EXPECT_EQ(d.Pixel(1, 1), LightenColor(LightenColor(RGB(0, 2, 255), 30), 50));
    DimBitmap(d, 250);  // at most 100: white
    EXPECT_EQ(d.Pixel(0, 1), clWhite);
}

TEST(OfficeLookColour, ShadowMarksEveryPixelButTheBottomLeftColour)
{
    // Key colour at the bottom left; a diagonal of two other colours.
    TBitmap b = Filled(3, 3, clFuchsia);
    b.Canvas().SetPixel(0, 0, clRed);
    b.Canvas().SetPixel(1, 1, clBlue);
    TBitmap target = Filled(8, 8, clWhite);
    DrawBitmapShadow(b, target.Canvas(), 4, 2, clGreen);
    // Red and blue both come out green, as only the difference from the key colour counts. Source
    // pixels (0, 0) and (1, 1) land on (4, 2) and (5, 3), which makes the exclusive box end at (6,
    // 4).
    EXPECT_EQ(BoxOfColor(target, clGreen), Rect(4, 2, 6, 4));
    EXPECT_EQ(target.Pixel(4, 2), clGreen);
    EXPECT_EQ(target.Pixel(5, 3), clGreen);
    EXPECT_EQ(target.Pixel(5, 2), clWhite);
    EXPECT_EQ(target.Pixel(4, 3), clWhite);
    // Past the canvas edge nothing is written and nothing breaks.
    DrawBitmapShadow(b, target.Canvas(), 7, 7, clNavy);
    // Only source pixel (0, 0) fits on the 8 x 8 target; the blue one would land on (8, 8), just
    // outside.
    EXPECT_EQ(BoxOfColor(target, clNavy), Rect(7, 7, 8, 8));
}

// ---- The buttons ---------------------------------------------------------

constexpr int kW = 73;
constexpr int kH = 33;
constexpr TColor kParent = RGB(10, 200, 30);
// Neither this nor kParent is among the button colours expected below, so a pixel of one shows the
// parent at a corner, and a pixel of the other a place that was not painted.
constexpr TColor kSentinel = RGB(1, 2, 3);

// The state flags and the glyph keep their defaults, which paint as an enabled button at rest; a
// test sets only what it is about.
TOfficeButtonLook BaseLook(const QString& caption = QStringLiteral("Button"))
{
    TOfficeButtonLook l;
    l.Width = kW;
    l.Height = kH;
    l.Caption = caption;
    l.Font = TFont(QStringLiteral("MS Sans Serif"), -11, 0, clBlack);
    l.ParentColor = kParent;
    return l;
}

// The colours default to those of a 32-bit screen, so the results don't hang on the depth of the
// screen the tests run on.
TBitmap PaintPush(const TOfficeButtonLook& l, const TOfficeColors& c = OfficeColors(32))
{
    TBitmap b = Filled(l.Width, l.Height, kSentinel);
    PaintPushButton(b.Canvas(), l, c);
    return b;
}

TBitmap PaintBit(const TOfficeButtonLook& l, const TOfficeColors& c = OfficeColors(32))
{
    TBitmap b = Filled(l.Width, l.Height, kSentinel);
    PaintBitButton(b.Canvas(), l, c);
    return b;
}

// Which two sides take the dark edge colour; the other two keep the outline colour, and with None
// all four do.
enum class Edge { RaisedRightBottom, SunkenLeftTop, None };

struct StateCase {
    const char* Name;
    bool Hot, MouseDown, SpaceDown, Focused, Enabled;
    bool BitButton;
    TColor Face;
    TColor Base;  // outline is base lightened 30, edge base darkened 50
    Edge EdgeSide;
};

constexpr TColor kRestFace = RGB(242, 242, 242);
constexpr TColor kHotFace = RGB(246, 246, 246);
constexpr TColor kShadowBase = RGB(160, 160, 160);
constexpr TColor kHighBase = RGB(173, 214, 255);

// The rows follow three rules. The frame takes the highlight base when the button is hot or
// focused, the face turns hot only with IsHot, and the sides sink when space is held or when the
// mouse is down while hot. Space held on a bit button also gives it the hot face and the highlight
// base, which it does not do on a push button.
TEST(OfficeLookPaint, StateTableOfBothButtons)
{
    const StateCase cases[] = {
        {"normal", false, false, false, false, true, false, kRestFace, kShadowBase, Edge::RaisedRightBottom},
        {"hot", true, false, false, false, true, false, kHotFace, kHighBase, Edge::RaisedRightBottom},
        {"focused, not hot", false, false, false, true, true, false, kRestFace, kHighBase, Edge::RaisedRightBottom},
        {"hot and focused", true, false, false, true, true, false, kHotFace, kHighBase, Edge::RaisedRightBottom},
        {"clicked", true, true, false, false, true, false, kHotFace, kHighBase, Edge::SunkenLeftTop},
        {"dragged out while held", false, true, false, false, true, false, kRestFace, kShadowBase,
         Edge::RaisedRightBottom},
        {"space held, push button", false, false, true, false, true, false, kRestFace, kShadowBase,
         Edge::SunkenLeftTop},
        {"space held, bit button", false, false, true, false, true, true, kHotFace, kHighBase, Edge::SunkenLeftTop},
        {"space held and focused, bit button", false, false, true, true, true, true, kHotFace, kHighBase,
         Edge::SunkenLeftTop},
        {"disabled", false, false, false, false, false, false, kRestFace, kShadowBase, Edge::None},
        {"disabled bit button", false, false, false, false, false, true, kRestFace, kShadowBase, Edge::None},
        {"hot bit button", true, false, false, false, true, true, kHotFace, kHighBase, Edge::RaisedRightBottom},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOfficeButtonLook l = BaseLook();
        l.IsHot = c.Hot;
        l.IsMouseDown = c.MouseDown;
        l.IsSpaceDown = c.SpaceDown;
        l.Focused = c.Focused;
        l.Enabled = c.Enabled;
        const TBitmap b = c.BitButton ? PaintBit(l) : PaintPush(l);
        // The shadow base 160 gives an outline of 189 and an edge of RGB(110, 112, 110); the
        // highlight base gives RGB(198, 226, 255) and RGB(123, 166, 205).
        const TColor outline = LightenColor(c.Base, 30), edge = DarkenColor(c.Base, 50);

        EXPECT_EQ(b.Pixel(0, 0), kParent) << "corner";
        EXPECT_EQ(b.Pixel(kW - 1, kH - 1), kParent) << "corner";
        EXPECT_EQ(b.Pixel(3, 3), c.Face);
        EXPECT_EQ(b.Pixel(kW - 4, kH - 4), c.Face);
        const TColor leftTop = c.EdgeSide == Edge::SunkenLeftTop ? edge : outline;
        const TColor rightBottom = c.EdgeSide == Edge::RaisedRightBottom ? edge : outline;
        // Two pixels at each end are left out, because the rounding and the edge's steps change
        // them; they are checked on their own. ASSERT ends the test at the first wrong pixel
        // instead of reporting a whole side.
        for (int y = 2; y < kH - 2; ++y) {
            ASSERT_EQ(b.Pixel(0, y), leftTop) << "left, row " << y;
            ASSERT_EQ(b.Pixel(kW - 1, y), rightBottom) << "right, row " << y;
        }
        for (int x = 2; x < kW - 2; ++x) {
            ASSERT_EQ(b.Pixel(x, 0), leftTop) << "top, column " << x;
            ASSERT_EQ(b.Pixel(x, kH - 1), rightBottom) << "bottom, column " << x;
        }
        // The edge's corner steps: (1,0)/(0,1) sunken, (W-1,H-2)/(W-2,H-1) raised.
        if (c.EdgeSide == Edge::SunkenLeftTop) {
            EXPECT_EQ(b.Pixel(0, 1), edge);
            EXPECT_EQ(b.Pixel(1, 0), edge);
        }
        if (c.EdgeSide == Edge::RaisedRightBottom) {
            EXPECT_EQ(b.Pixel(kW - 1, kH - 2), edge);
            EXPECT_EQ(b.Pixel(kW - 2, kH - 1), edge);
        }

        // The caption in its colour, never moved by a press.
        const TColor textColour = c.Enabled ? clBlack : RGB(170, 170, 170);
        // Black and the grey 170 differ from every face, outline and edge colour in the table, so
        // this box holds caption pixels only.
        const TRect ink = BoxOfColor(b, textColour);
        ASSERT_GT(ink.Width(), 0);
        // A bit button is left out because its caption is not centred alone: space for the glyph
        // is reserved before it, as the spacing test below checks.
        if (!c.BitButton) {
            TCanvas measure;
            measure.Font = l.Font;
            const int tw = measure.TextWidth(l.Caption), th = measure.TextHeight(l.Caption);
            // Letters may fill less than their measured cell, so the ink is held within bounds,
            // not to exact places. A caption 33 wide would have to lie between (73 - 33) / 2 = 20
            // and 53.
            EXPECT_GE(ink.Left, (kW - tw) / 2);
            EXPECT_LE(ink.Right, (kW - tw) / 2 + tw);
            EXPECT_GE(ink.Top, (kH - th) / 2);
            EXPECT_LE(ink.Bottom, (kH - th) / 2 + th);
        }
    }
}

TEST(OfficeLookPaint, CoversTheWholeClientAreaAtAnySize)
{
    // The sizes go below what the corner rounding needs, below the caption's width and below its
    // height, and the captions include an empty one, an accelerator and a tab.
    const struct {
        int W, H;
        const char* Caption;
    } sizes[] = {{1, 1, ""}, {2, 2, "&Go"}, {3, 40, "Wide caption"}, {10, 10, "Button"}, {300, 12, "a\tb"}};
    for (const auto& s : sizes) {
        TOfficeButtonLook l = BaseLook(QString::fromLatin1(s.Caption));
        l.Width = s.W;
        l.Height = s.H;
        for (bool bit : {false, true}) {
            const TBitmap b = bit ? PaintBit(l) : PaintPush(l);
            // An empty box means that no sentinel pixel is left, so the painter itself filled
            // everything, the corners included.
            EXPECT_EQ(BoxOfColor(b, kSentinel), TRect{}) << s.W << "x" << s.H << (bit ? " bit" : " push");
        }
    }
    // The corner pixel beyond the 4 x 4 rounding shows the parent; its neighbours the outline.
    const TBitmap b = PaintPush(BaseLook());
    const TColor outline = LightenColor(kShadowBase, 30);
    EXPECT_EQ(b.Pixel(0, 0), kParent);
    EXPECT_EQ(b.Pixel(1, 0), outline);
    EXPECT_EQ(b.Pixel(0, 1), outline);
    EXPECT_EQ(b.Pixel(1, 1), kRestFace);
    EXPECT_EQ(b.Pixel(kW - 1, 0), kParent);
    EXPECT_EQ(b.Pixel(0, kH - 1), kParent);
}

TEST(OfficeLookPaint, AcceleratorMarkIsNotShownAndCaptionWiderThanButtonStartsLeftOfIt)
{
    TCanvas measure;
    measure.Font = BaseLook().Font;
    TOfficeButtonLook l = BaseLook(QStringLiteral("&Save"));
    const TRect withMark = BoxOfColor(PaintPush(l), clBlack);
    l.Caption = QStringLiteral("Save");
    const TRect plain = BoxOfColor(PaintPush(l), clBlack);
    // Same width as the plain word; the underline adds a row below it.
    EXPECT_EQ(withMark.Left, plain.Left);
    EXPECT_EQ(withMark.Right, plain.Right);
    EXPECT_GT(withMark.Bottom, plain.Bottom);

    l.Caption = QStringLiteral("A caption far wider than the button");
    l.Width = 40;
    // The start becomes negative: a text 180 wide would begin at (40 - 180) / 2 = -70.
    const int tw = measure.TextWidth(l.Caption);
    ASSERT_GT(tw, 40);
    const TBitmap b = PaintPush(l);
    // Drawn from (40 - tw) div 2, clipped: the ink reaches both sides of the face.
    const TRect ink = BoxOfColor(b, clBlack);
    // Five pixels at each side allow for the frame and for gaps between letters at the cut.
    EXPECT_LE(ink.Left, 5);
    EXPECT_GE(ink.Right, 35);
}

// An 8 x 6 glyph: fuchsia background (its bottom-left pixel) around a red block.
TBitmap Glyph()
{
    TBitmap g = Filled(8, 6, clFuchsia);
    g.Canvas().Brush.Color = clRed;
    // The block covers columns 1 to 6 and rows 1 to 4, which leaves a border of one pixel in the
    // key colour. That is why the boxes expected below start one pixel in from the glyph's place.
    g.Canvas().FillRect(Rect(1, 1, 7, 5));
    return g;
}

struct GlyphCase {
    const char* Name;
    bool Hot, Focused, Enabled;
    bool DeepScreen;
    int Dx, Dy;  // offset from (left, top + 1)
    TColor Red;  // what the red block becomes
    bool Shadow;
};

TEST(OfficeLookPaint, GlyphFormsAndPlacement)
{
    // This is RGB(140, 174, 205), unlike the hot frame's edge RGB(123, 166, 205), so a search for
    // it finds the glyph's shadow and nothing of the frame.
    const TColor shadow = DarkenColor(LightenColor(clHighlight, 68), 50);
    const GlyphCase cases[] = {
        {"resting: dimmed by 30", false, false, true, true, 0, 0, LightenColor(clRed, 30), false},
        {"resting on a 256-colour screen: full colour", false, false, true, false, 0, 0, clRed, false},
        {"hot: risen, full colour, shadow", true, false, true, true, -1, -1, clRed, true},
        {"hot and focused: not risen", true, true, true, true, 0, 0, clRed, true},
        {"focused, not hot: as at rest", false, true, true, true, 0, 0, LightenColor(clRed, 30), false},
        // Grey 10 + 255 div 3 = 95, then lightened by 40: 95 + 64 = 159.
        {"disabled: grey, lightened by 40", false, false, false, true, 0, 0, RGB(159, 159, 159), false},
    };
    // One bitmap serves all the cases in turn, so the comparison after the loop catches a change
    // made by any of them.
    const TBitmap glyph = Glyph();
    for (const GlyphCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOfficeButtonLook l = BaseLook();
        l.Glyph = glyph;
        l.IsHot = c.Hot;
        l.Focused = c.Focused;
        l.Enabled = c.Enabled;
        TOfficeColors colours = OfficeColors(c.DeepScreen ? 32 : 8);
        const TBitmap b = PaintBit(l, colours);

        TCanvas measure;
        measure.Font = l.Font;
        const int tw = measure.TextWidth(l.Caption), th = measure.TextHeight(l.Caption);
        // Spacing, glyph and caption are centred as one group. With a caption 33 wide, left is (73
        // - 45) / 2 = 14 and top is 27 / 2 = 13, so at rest the glyph stands at (14, 14) and its
        // red block fills Rect(15, 15, 21, 19). Risen, both move up and left by one.
        const int left = (kW - (4 + 8 + tw)) / 2, top = (kH - 6) / 2;
        const int x = left + c.Dx, y = top + 1 + c.Dy;
        EXPECT_EQ(BoxOfColor(b, c.Red), Rect(x + 1, y + 1, x + 7, y + 5));
        // The key colour is never drawn.
        EXPECT_EQ(BoxOfColor(b, clFuchsia), TRect{});
        // The shadow shows along the block's lower right only.
        if (c.Shadow) {
            // The shadow is the block moved two pixels right and down from where the glyph now
            // stands. The glyph covers the rest, but the two columns and two rows that stick out
            // still span the full box.
            EXPECT_EQ(BoxOfColor(b, shadow), Rect(x + 3, y + 3, x + 9, y + 7));
            EXPECT_EQ(b.Pixel(x + 8, y + 6), shadow);
            EXPECT_EQ(b.Pixel(x + 6, y + 4), c.Red);
        } else {
            EXPECT_EQ(BoxOfColor(b, shadow), TRect{});
        }
        // The caption starts 4 pixels right of the glyph's place.
        const TColor textColour = c.Enabled ? clBlack : RGB(170, 170, 170);
        const TRect ink = BoxOfColor(b, textColour);
        // Measured from left and not from x, since the caption stays where it is when the glyph
        // rises.
        EXPECT_GE(ink.Left, left + 8 + 4);
        EXPECT_LE(ink.Right, left + 8 + 4 + tw);
        EXPECT_GE(ink.Top, (kH - th) / 2);
    }
    // The control's own glyph is never changed by the greying and dimming.
    for (int y = 0; y < glyph.Height(); ++y)
        for (int x = 0; x < glyph.Width(); ++x)
            ASSERT_EQ(glyph.Pixel(x, y), Glyph().Pixel(x, y));
}

TEST(OfficeLookPaint, SpaceHeldBitButtonDimsTheGlyphAsAtRest)
{
    TOfficeButtonLook l = BaseLook();
    l.Glyph = Glyph();
    // IsHot stays false. Space alone gives this button the hot face and frame, but the glyph goes
    // on following IsHot and keeps its resting form.
    l.IsSpaceDown = true;
    const TBitmap b = PaintBit(l);
    EXPECT_GT(BoxOfColor(b, LightenColor(clRed, 30)).Width(), 0);
    EXPECT_EQ(BoxOfColor(b, clRed), TRect{});
}

TEST(OfficeLookPaint, BitButtonSpacingAndOnlyTheFirstGlyphImage)
{
    TCanvas measure;
    measure.Font = BaseLook().Font;

    // Blank caption: no spacing; glyph and blanks centred together.
    TOfficeButtonLook blank = BaseLook(QStringLiteral("   "));
    blank.Glyph = Glyph();
    const int bw = measure.TextWidth(blank.Caption);
    const TRect g = BoxOfColor(PaintBit(blank), LightenColor(clRed, 30));
    // The 4 pixels of spacing are missing from the sum: with blanks 9 wide the glyph starts at (73
    // - 17) / 2 = 28 and its red block at 29.
    EXPECT_EQ(g.Left, (kW - (8 + bw)) / 2 + 1);

    // No glyph: the spacing is still reserved before the caption.
    TOfficeButtonLook none = BaseLook();
    const int tw = measure.TextWidth(none.Caption);
    const TRect ink = BoxOfColor(PaintBit(none), clBlack);
    // With a caption 33 wide the group starts at (73 - 37) / 2 = 18 and the text at 22; centred
    // without the spacing it would start at 20.
    EXPECT_GE(ink.Left, (kW - (4 + tw)) / 2 + 4);
    EXPECT_LE(ink.Right, (kW - (4 + tw)) / 2 + 4 + tw);

    // Two images side by side: only the first cell is drawn, and it is centred as 8 wide.
    TOfficeButtonLook two = BaseLook(QString());
    TBitmap strip = Filled(16, 6, clFuchsia);
    strip.Canvas().Brush.Color = clRed;
    strip.Canvas().FillRect(Rect(1, 1, 7, 5));
    strip.Canvas().Brush.Color = clBlue;
    strip.Canvas().FillRect(Rect(9, 1, 15, 5));
    two.Glyph = strip;
    // The strip's width is divided by this count, 16 / 2 = 8 per cell, which puts the blue block
    // wholly in the second cell.
    two.NumGlyphs = 2;
    const TBitmap b = PaintBit(two);
    EXPECT_EQ(BoxOfColor(b, LightenColor(clBlue, 30)), TRect{});
    // The empty caption adds neither width nor spacing, so the red block starts at (73 - 8) / 2 +
    // 1 = 33. Centred by the whole strip it would start at 29.
    EXPECT_EQ(BoxOfColor(b, LightenColor(clRed, 30)).Left, (kW - 8) / 2 + 1);
}

}  // namespace
}  // namespace vbm
