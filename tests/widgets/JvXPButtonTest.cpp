/*
 * Checks an XP-style button by computing the colours its rules call for and comparing them with
 * painted pixels. The gradient tests rebuild the 64-colour table and its band rule independently.
 * The look tests fill an XPLook, paint it through PaintOf without a control, and check ring, face,
 * border, glyph and caption. The window tests drive real buttons with pointer, focus and key
 * events, then read their marks, clicks and ring colour. The gradients are sized to the button, so
 * a look must carry ones built for its own Width and Height.
 */
#include "widgets/JvXPButton.h"

#include "tests/common/TestSupport.h"

#include <QCursor>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace vbm {
namespace {

// ---- Expected colours, computed from the look's rules ---------------------

struct Rgb {
    // Plain int parts let TableColor take differences, which are negative where a channel falls.
    int R, G, B;
};

// Gradient end colours and line colours of the look, as red, green, blue.
constexpr Rgb kFaceTop{255, 255, 255}, kFaceBottom{239, 235, 231};
constexpr Rgb kPressedTop{214, 207, 198}, kPressedBottom{247, 243, 235};
constexpr Rgb kFocusTop{206, 231, 255}, kFocusBottom{109, 132, 239};
constexpr Rgb kHotTop{255, 243, 206}, kHotBottom{231, 150, 0};
// Line colours are compared with pixels as they stand, so they are held as TColor, while the
// gradient ends stay split for the interpolation.
constexpr TColor kBorderEnabled = RGB(0, 56, 115);
constexpr TColor kBorderDisabled = RGB(206, 199, 189);
constexpr TColor kCornerEnabled = RGB(123, 158, 173);

TColor ToColor(Rgb c) { return RGB(c.R, c.G, c.B); }

// Colour i of the 64-colour table between two colours.
TColor TableColor(Rgb a, Rgb b, int i)
{
    // Entry 0 is the first colour and entry 63 the second. Entry 61 of the face table has red 255
    // - 61 * 16 / 63 = 239.51, rounded to 240, green 235.63 to 236 and blue 231.76 to 232.
    // Dividing by 63.0 keeps the fraction that the rounding needs.
    auto ch = [i](int c0, int c1) { return int(std::lround(c0 + i * (c1 - c0) / 63.0)); };
    return RGB(ch(a.R, b.R), ch(a.G, b.G), ch(a.B, b.B));
}

// Table index shown by row r of a gradient of height h below 126: a row at
// which bands start shows the band before the last one starting there,
// other rows the last band started above them.
int ExpectedIndex(int h, int r)
{
    // For height 31 and row 1, entries 2 and 3 start there (1.47 and 1.95 after adding 0.5 and
    // before the floor), so the row shows entry 2. For height 125 no entry starts on row 1, so it
    // shows entry 0, the last one started above. A height of 1 shows entry 30, as entries 0 to 31
    // start on its row.
    int lastStart = -1, lastAbove = 0;
    for (int i = 0; i < 64; ++i) {
        const int y0 = int(std::floor(i * h / 64.0 + 0.5));
        if (y0 == r)
            lastStart = i;
        else if (y0 < r)
            lastAbove = i;
    }
    // The lower limit matters on row 0 of gradients where entry 0 alone starts there; one entry
    // back would be -1.
    return lastStart >= 0 ? std::max(lastStart - 1, 0) : lastAbove;
}

// Expects h below 126, as ExpectedIndex does. Rows count from the top of the gradient, so callers
// first take off the border or the inset.
TColor GradientRow(Rgb a, Rgb b, int h, int r) { return TableColor(a, b, ExpectedIndex(h, r)); }

// The painted captions and the measured ones share this font, otherwise ink offsets from
// MeasureInk would not fit. Its black appears in none of the gradients or border colours, so a
// caption can be found by colour.
TFont PreviewFont() { return TFont(QStringLiteral("MS Sans Serif"), -11, 0, clBlack); }

// The picture of a look, painted on a bitmap of its size.
TBitmap PaintOf(const TJvXPButtonLook& look)
{
    TBitmap bmp(look.Width, look.Height);
    PaintJvXPButton(look, bmp.Canvas());
    return bmp;
}

// What a control shows: the picture of its look.
TBitmap PaintOf(const TJvXPButton& b) { return PaintOf(b.Look()); }

// A look as a fresh control has it, at a size, with the gradients built for that size.
struct XPLook {
    // The last argument of BuildJvXPGradients says that no ring is shown, which gives the larger
    // face of W - 2 by H - 2.
    XPLook(int w, int h, const QString& caption = {})
    {
        BuildJvXPGradients(Gradients, w, h, false);
        Look.Width = w;
        Look.Height = h;
        Look.Font = PreviewFont();
        Look.Caption = caption;
        // Points into this same object, so the look can be used only as long as the XPLook lives.
        Look.Gradients = &Gradients;
    }
    // A copy's Look would still point to the gradients of the object it was copied from, so
    // copying is ruled out.
    XPLook(const XPLook&) = delete;
    XPLook& operator=(const XPLook&) = delete;

    TJvXPGradients Gradients;
    TJvXPButtonLook Look;
};

TJvXPDrawMarks Marks(std::initializer_list<TJvXPDrawMark> marks)
{
    TJvXPDrawMarks m;
    for (TJvXPDrawMark one : marks)
        m.Include(one);
    return m;
}

// Ink of a text drawn with its origin at (0, 0), and its advance box.
struct TextInk {
    // Ink is the box of coloured pixels and Extent the space the text claims in a layout. Letters
    // seldom start right at the origin, so the layout tests need both to get from ink back to the
    // text's place.
    TRect Ink;
    TSize Extent;
};

TextInk MeasureInk(const QString& text, const TFont& font)
{
    TBitmap bmp(400, 80);
    TCanvas& c = bmp.Canvas();
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, 400, 80));
    // The clear brush keeps the text from painting a background of its own over the white coat.
    c.Brush.Style = TBrushStyle::bsClear;
    c.Font = font;
    TRect r = Rect(0, 0, 400, 80);
    // Without DT_NOPREFIX an ampersand would be taken as an accelerator mark. The tests measure
    // "&" and "& " as ordinary characters.
    c.DrawText(text, r, DT_NOPREFIX);
    return {test::BoxOfColor(bmp, font.Color()), c.TextExtent(text)};
}

TBitmap RedGlyph(int w, int h)
{
    TBitmap g(w, h);
    g.Canvas().Brush.Color = clRed;
    g.Canvas().FillRect(Rect(0, 0, w, h));
    // The bottom-left pixel names the transparent colour.
    g.Canvas().SetPixel(0, h - 1, clFuchsia);
    // Losing one corner pixel does not shrink the red box as long as the glyph is at least 2 x 2:
    // the remaining pixels still reach all four sides. The tests can therefore compare that box
    // with the full glyph size.
    return g;
}

// ---- BuildGradientBitmap -------------------------------------------------

TEST(XPButtonGradient, RowsFollowTheBandRuleForHeightsBelow126)
{
    const Rgb pairs[][2] = {{kFaceTop, kFaceBottom}, {kHotTop, kHotBottom}};
    // The widths lie below, on and just above 16, so a fill that works in blocks has to get its
    // last, partial block right. Every pixel of a row is compared, not just the first.
    const int widths[] = {1, 7, 15, 16, 17, 40};
    for (const auto& pair : pairs) {
        for (int h = 1; h <= 125; ++h) {
            for (int w : widths) {
                TBitmap bmp;
                JvXPBuildGradientBitmap(bmp, w, h, ToColor(pair[0]), ToColor(pair[1]));
                ASSERT_EQ(bmp.Width(), w);
                ASSERT_EQ(bmp.Height(), h);
                for (int y = 0; y < h; ++y) {
                    const TColor want = GradientRow(pair[0], pair[1], h, y);
                    for (int x = 0; x < w; ++x)
                        ASSERT_EQ(bmp.Pixel(x, y), want) << "w " << w << " h " << h << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(XPButtonGradient, Height31ShowsEvenThenOddEntriesAndNeverTheEndColour)
{
    TBitmap bmp;
    JvXPBuildGradientBitmap(bmp, 20, 31, ToColor(kFaceTop), ToColor(kFaceBottom));
    // Two entries start on most rows of this height, since 64 / 31 is a little over 2, and the
    // rule shows the one before the last.
    for (int r = 0; r <= 15; ++r)
        EXPECT_EQ(bmp.Pixel(5, r), TableColor(kFaceTop, kFaceBottom, 2 * r)) << r;
    // The sequence jumps from entry 30 to 33. Entry 32 starts at 32 * 31 / 64 = 15.5, which rounds
    // to row 16, so that row has entries 32, 33 and 34 and shows 33.
    for (int r = 16; r <= 30; ++r)
        EXPECT_EQ(bmp.Pixel(5, r), TableColor(kFaceTop, kFaceBottom, 2 * r + 1)) << r;
    EXPECT_EQ(bmp.Pixel(19, 30), RGB(240, 236, 232));  // T[61]
    EXPECT_EQ(test::BoxOfColor(bmp, ToColor(kFaceBottom)), TRect{});
}

TEST(XPButtonGradient, TallGradientsAreTiledDeterministicAndStayInTheTable)
{
    for (int h : {126, 300, 999}) {
        TBitmap a, b;
        // The focus colours suit the search below: red falls by 97 over 63 steps, so no two
        // entries are equal and an index found is the right one.
        JvXPBuildGradientBitmap(a, 53, h, ToColor(kFocusTop), ToColor(kFocusBottom));
        JvXPBuildGradientBitmap(b, 53, h, ToColor(kFocusTop), ToColor(kFocusBottom));
        // The heights from 126 on are dithered, yet two builds with the same arguments must agree
        // pixel for pixel.
        EXPECT_EQ(a.Image(), b.Image()) << h;
        int previous = 0;
        for (int y = 0; y < h; ++y) {
            int index = -1;
            for (int i = 0; i < 64 && index < 0; ++i)
                if (a.Pixel(0, y) == TableColor(kFocusTop, kFocusBottom, i))
                    index = i;
            ASSERT_GE(index, 0) << "row " << y << " of " << h;
            // Dithering only ever reaches back one band.
            ASSERT_GE(index, previous - 1) << "row " << y << " of " << h;
            // Keeps the highest entry seen so far. Comparing with the row above alone would let
            // the gradient drift back one band at a time.
            previous = std::max(previous, index);
            for (int x = 1; x < 53; ++x)
                ASSERT_EQ(a.Pixel(x, y), a.Pixel(0, y)) << x << "," << y;
        }
    }
}

TEST(XPButtonGradient, SizesBelowOneLeaveTheBitmapAlone)
{
    TBitmap bmp;
    JvXPBuildGradientBitmap(bmp, 9, 4, ToColor(kHotTop), ToColor(kHotBottom));
    // A deep copy, so later painting on the bitmap cannot change it. The two calls that follow use
    // black, which would stand out against the hot colours.
    const QImage before = bmp.Image().copy();
    JvXPBuildGradientBitmap(bmp, 0, 10, clBlack, clBlack);
    JvXPBuildGradientBitmap(bmp, 10, -1, clBlack, clBlack);
    EXPECT_EQ(bmp.Image(), before);
}

// ---- The look table on the 65 x 33 preview -------------------------------

enum class Ring { None, Focus, Hot };
// FromOne is a face that starts right inside the border, Inset one that starts at pixel 3 and
// leaves room for a ring, and Pressed the pressed gradient over the whole inside.
enum class Face { FromOne, Inset, Pressed };

// With the border taken off, the gradients measure 63 x 31, so the rows follow the rule that the
// height 31 test spells out.
constexpr int PW = 65, PH = 33;

// The caption's box, widened by the one-pixel shift and emboss.
TRect CaptionZone()
{
    TCanvas c;
    c.Font = PreviewFont();
    const TSize ext = c.TextExtent(QStringLiteral("Button"));
    const int l = (PW - ext.cx) / 2, t = (PH - ext.cy) / 2;
    // The right and bottom bounds are exclusive, and both the pressed shift and the emboss move
    // ink down-right, so two pixels are added there and one at the left and top.
    return Rect(l - 1, t - 1, l + ext.cx + 2, t + ext.cy + 2);
}

struct LookCase {
    // Name is used in failure messages only. RingKind has no effect when FaceKind is Pressed or
    // FromOne, as ExpectedInterior returns before looking at it.
    const char* Name;
    TJvXPDrawMarks DrawMarks;
    bool DefaultEligible;
    bool Enabled;
    Ring RingKind;
    Face FaceKind;
};

TColor ExpectedInterior(const LookCase& lc, int x, int y)
{
    // The gradient begins at row 1, below the border line, so row y shows gradient row y - 1. No
    // ring is visible in this state.
    if (lc.FaceKind == Face::Pressed)
        return GradientRow(kPressedTop, kPressedBottom, PH - 2, y - 1);
    if (lc.FaceKind == Face::FromOne)
        return GradientRow(kFaceTop, kFaceBottom, PH - 2, y - 1);
    // The face, sized (W - 2) x (H - 2) in the plain state, shows only its top-left part.
    if (x >= 3 && x < PW - 3 && y >= 3 && y < PH - 3)
        return GradientRow(kFaceTop, kFaceBottom, PH - 2, y - 3);
    // What is left is a band two pixels wide between the border and the inset face. It comes from
    // a gradient that spans the whole inside, so its colour still depends on y alone.
    return lc.RingKind == Ring::Hot ? GradientRow(kHotTop, kHotBottom, PH - 2, y - 1)
                                    : GradientRow(kFocusTop, kFocusBottom, PH - 2, y - 1);
}

TEST(XPButtonLook, EachRowOfTheLookTablePaintsItsRingFaceAndBorder)
{
    using M = TJvXPDrawMark;
    // The rows state an order of precedence. Hot and pressed together give the pressed face, then
    // hot wins over focus. Focus, an eligible default or pressed without hot give the focus ring.
    // Being disabled changes the border but not the choice of ring.
    const LookCase cases[] = {
        {"plain", {}, false, true, Ring::None, Face::FromOne},
        {"hot", Marks({M::Hot}), false, true, Ring::Hot, Face::Inset},
        {"hot and focused", Marks({M::Hot, M::Focused}), false, true, Ring::Hot, Face::Inset},
        {"focused", Marks({M::Focused}), false, true, Ring::Focus, Face::Inset},
        {"eligible default", {}, true, true, Ring::Focus, Face::Inset},
        {"hot and pressed", Marks({M::Hot, M::Pressed, M::Focused}), false, true, Ring::None, Face::Pressed},
        {"hot and pressed default", Marks({M::Hot, M::Pressed}), true, true, Ring::None, Face::Pressed},
        {"pressed without hot", Marks({M::Pressed}), false, true, Ring::Focus, Face::Inset},
        {"disabled", {}, false, false, Ring::None, Face::FromOne},
        {"disabled focused", Marks({M::Focused}), false, false, Ring::Focus, Face::Inset},
    };
    const TRect caption = CaptionZone();
    for (const LookCase& lc : cases) {
        XPLook x(PW, PH, QStringLiteral("Button"));
        x.Look.DrawMarks = lc.DrawMarks;
        x.Look.DefaultEligible = lc.DefaultEligible;
        x.Look.Enabled = lc.Enabled;
        const TBitmap bmp = PaintOf(x.Look);
        const TColor border = lc.Enabled ? kBorderEnabled : kBorderDisabled;
        int wrong = 0;
        for (int y = 0; y < PH; ++y) {
            // From here x is the column and hides the look of the same name, which has been
            // painted by now.
            for (int x = 0; x < PW; ++x) {
                // The 3 x 3 corner areas hold the rounding and the smoothing lines and have a test
                // of their own.
                const bool corner = (x < 3 || x >= PW - 3) && (y < 3 || y >= PH - 3);
                if (corner || caption.Contains(x, y))
                    continue;
                const bool edge = x == 0 || y == 0 || x == PW - 1 || y == PH - 1;
                const TColor want = edge ? border : ExpectedInterior(lc, x, y);
                // The count goes up for each wrong pixel, but only the first three are printed, so
                // one wrong gradient does not flood the log with hundreds of lines.
                if (bmp.Pixel(x, y) != want && wrong++ < 3)
                    ADD_FAILURE() << lc.Name << ": pixel " << x << "," << y << " is " << std::hex << bmp.Pixel(x, y)
                                  << ", expected " << want;
            }
        }
        EXPECT_EQ(wrong, 0) << lc.Name;
    }
}

TEST(XPButtonLook, PlainFaceRunsFromWhiteToJustShortOfTheBottomColour)
{
    XPLook x(PW, PH, QStringLiteral("Button"));
    const TBitmap bmp = PaintOf(x.Look);
    EXPECT_EQ(bmp.Pixel(5, 1), clWhite);
    // Pixel row y is gradient row y - 1. Row 31 is therefore gradient row 30 and shows entry 61 of
    // 63, two short of the end colour. In the same way row 2 shows entry 2 and row 17 entry 33.
    EXPECT_EQ(bmp.Pixel(5, 31), RGB(240, 236, 232));
    EXPECT_EQ(bmp.Pixel(5, 2), TableColor(kFaceTop, kFaceBottom, 2));
    EXPECT_EQ(bmp.Pixel(5, 17), TableColor(kFaceTop, kFaceBottom, 33));
}

TEST(XPButtonLook, SmoothEdgesTouchOnlyTheCornersInTheCornerColour)
{
    XPLook x(PW, PH, QStringLiteral("Button"));
    // Three pictures are compared: without smoothing, with it, and disabled with it. Where the
    // first two differ is where the corner lines were drawn.
    x.Look.SmoothEdges = false;
    const TBitmap sharp = PaintOf(x.Look);
    x.Look.SmoothEdges = true;
    const TBitmap smooth = PaintOf(x.Look);
    x.Look.Enabled = false;
    const TBitmap disabled = PaintOf(x.Look);
    int changedCorners[4] = {0, 0, 0, 0};
    for (int y = 0; y < PH; ++y) {
        for (int x = 0; x < PW; ++x) {
            if (sharp.Pixel(x, y) == smooth.Pixel(x, y))
                continue;
            const bool left = x < 3, top = y < 3;
            // 62 and 30 are the first column and row of the last three, from 65 - 3 and 33 - 3.
            ASSERT_TRUE((left || x >= 62) && (top || y >= 30)) << x << "," << y;
            EXPECT_EQ(smooth.Pixel(x, y), kCornerEnabled) << x << "," << y;
            // Disabled, the corner lines take the border's colour.
            EXPECT_EQ(disabled.Pixel(x, y), kBorderDisabled) << x << "," << y;
            // Numbers the corners 0 to 3, adding 1 for the right side and 2 for the bottom. The
            // check after the loop makes sure that none of the four was left out.
            ++changedCorners[(left ? 0 : 1) + (top ? 0 : 2)];
        }
    }
    for (int n : changedCorners)
        EXPECT_GT(n, 0);
}

TEST(XPButtonLook, FocusRectangleOnlyWithShowFocusRectAndTheFocusMark)
{
    XPLook x(PW, PH, QStringLiteral("Button"));
    x.Look.DrawMarks = Marks({TJvXPDrawMark::Focused});
    const TBitmap without = PaintOf(x.Look);
    x.Look.ShowFocusRect = true;
    const TBitmap with = PaintOf(x.Look);
    int changed = 0;
    for (int y = 0; y < PH; ++y)
        for (int x = 0; x < PW; ++x) {
            if (with.Pixel(x, y) == without.Pixel(x, y))
                continue;
            ++changed;
            // Only the outline of the box (3, 3) to (W - 3, H - 3) is touched.
            const bool onOutline = (x == 3 || x == 61 || y == 3 || y == 29) && x >= 3 && x <= 61 && y >= 3 && y <= 29;
            EXPECT_TRUE(onOutline) << x << "," << y;
        }
    // The box is 59 wide and 27 high, so its outline has 168 pixels. A dotted line changes part of
    // them, and more than 50 shows that it runs round the box and is not a stray dash.
    EXPECT_GT(changed, 50);
    // Without the focus mark the setting shows nothing, even with the ring of an eligible default.
    for (bool eligible : {false, true}) {
        x.Look.DrawMarks = {};
        x.Look.DefaultEligible = eligible;
        x.Look.ShowFocusRect = false;
        const QImage plain = PaintOf(x.Look).Image();
        x.Look.ShowFocusRect = true;
        EXPECT_EQ(PaintOf(x.Look).Image(), plain) << eligible;
    }
}

TEST(XPButtonLook, DisabledCaptionIsEmbossedAndEnabledOneIsInTheFontColour)
{
    const TRect zone = CaptionZone();
    XPLook x(PW, PH, QStringLiteral("Button"));
    const TBitmap enabled = PaintOf(x.Look);
    // The search is kept to the caption's zone, because white also occurs at the top of the face
    // and would spoil the box of the highlight copy.
    EXPECT_NE(test::BoxOfColor(enabled, clBlack, zone), TRect{});

    x.Look.Enabled = false;
    const TBitmap bmp = PaintOf(x.Look);
    EXPECT_EQ(test::BoxOfColor(bmp, clBlack, zone), TRect{});
    const TRect shadow = test::BoxOfColor(bmp, RGB(160, 160, 160), zone);
    const TRect light = test::BoxOfColor(bmp, RGB(255, 255, 255), zone);
    ASSERT_NE(shadow, TRect{});
    // The highlight copy lies one pixel down-right, mostly hidden under the shadow copy.
    EXPECT_EQ(light.Right, shadow.Right + 1);
    // Only the right and bottom edges are compared, since the copy on top hides the highlight's
    // other sides.
    EXPECT_EQ(light.Bottom, shadow.Bottom + 1);
    // The shadow copy sits where the enabled caption's ink was.
    EXPECT_EQ(shadow, test::BoxOfColor(enabled, clBlack, zone));
}

TEST(XPButtonLook, FillColourShowsAroundTheFrameAndWhereNoGradientIs)
{
    XPLook x(PW, PH);
    x.Look.Color = clLime;
    const TBitmap bmp = PaintOf(x.Look);
    // The rounded corner leaves the fill outside it.
    EXPECT_EQ(bmp.Pixel(0, 0), clLime);
    EXPECT_EQ(bmp.Pixel(PW - 1, PH - 1), clLime);
    // Pixel row 5 lies on gradient row 4, so inside the frame the face covers the fill.
    EXPECT_EQ(bmp.Pixel(5, 5), GradientRow(kFaceTop, kFaceBottom, PH - 2, 4));
    // Without gradients the inside is the fill colour, framed as ever.
    x.Look.Gradients = nullptr;
    // A look without gradients is valid. It is painted with its border, and the missing pictures
    // are skipped.
    const TBitmap bare = PaintOf(x.Look);
    EXPECT_EQ(bare.Pixel(5, 5), clLime);
    EXPECT_EQ(bare.Pixel(30, 0), kBorderEnabled);
}

TEST(XPButtonGradient, RingShownAtASizeChangeMakesTheFaceSmaller)
{
    TJvXPGradients plain, ring;
    BuildJvXPGradients(plain, 65, 34, false);
    BuildJvXPGradients(ring, 65, 34, true);
    EXPECT_EQ(plain.Background.Width(), 63);
    EXPECT_EQ(plain.Background.Height(), 32);
    // Another two pixels go on each side to make room for the ring: 63 - 4 = 59 and 32 - 4 = 28.
    // The pressed and ring gradients keep the larger size, as the checks below show.
    EXPECT_EQ(ring.Background.Width(), 59);
    EXPECT_EQ(ring.Background.Height(), 28);
    for (const TJvXPGradients* g : {&plain, &ring}) {
        EXPECT_EQ(g->Pressed.Width(), 63);
        EXPECT_EQ(g->HotRing.Height(), 32);
        EXPECT_EQ(g->FocusRing.Width(), 63);
    }
    EXPECT_EQ(ring.Pressed.Image(), plain.Pressed.Image());
    // Too small for the rings: they keep their previous pictures.
    const QImage pressed = ring.Pressed.Image().copy();
    // 2 - 2 leaves a size of 0, and the builder does not touch a bitmap when asked for less than
    // one pixel. The face keeps its width of 59 for the same reason.
    BuildJvXPGradients(ring, 2, 2, false);
    EXPECT_EQ(ring.Pressed.Image(), pressed);
    EXPECT_EQ(ring.Background.Width(), 59);
}

class XPButtonPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host is not shown, so the tests on this fixture send enter, leave and press by
        // calling the control's methods. The host owns the button and deletes it.
        Host = std::make_unique<QWidget>();
        Host->resize(200, 100);
        Button = new TJvXPButton(Host.get());
        Button->SetBounds(8, 8, PW, PH);
        Button->SetCaption(QStringLiteral("Button"));
        Button->SetFont(PreviewFont());
    }

    std::unique_ptr<QWidget> Host;
    TJvXPButton* Button = nullptr;
};

TEST_F(XPButtonPreview, LookCarriesTheControlsPropertiesAndState)
{
    Button->SetColor(clLime);
    Button->SetEnabled(false);
    Button->SetSmoothEdges(false);
    Button->SetSpacing(7);
    Button->SetLayout(blGlyphBottom);
    // A disabled control still takes the hot mark, and the look reports it unchanged.
    Button->CMMouseEnter();
    const TJvXPButtonLook look = Button->Look();
    EXPECT_EQ(look.Width, PW);
    EXPECT_EQ(look.Height, PH);
    EXPECT_EQ(look.Color, clLime);
    EXPECT_EQ(look.Font, PreviewFont());
    EXPECT_EQ(look.Caption, QStringLiteral("Button"));
    EXPECT_FALSE(look.Enabled);
    EXPECT_FALSE(look.SmoothEdges);
    EXPECT_EQ(look.Spacing, 7);
    EXPECT_EQ(look.Layout, blGlyphBottom);
    EXPECT_EQ(look.DrawMarks, Marks({TJvXPDrawMark::Hot}));
    ASSERT_NE(look.Gradients, nullptr);
    // Comparing addresses shows that the look refers to the control's own gradients and holds no
    // copy. A look taken from a button must not be used after the button is gone.
    EXPECT_EQ(&look.Gradients->Background, &Button->BackgroundGradient());
}

TEST_F(XPButtonPreview, PaintShowsThePictureOfTheLook)
{
    Button->SetGlyph(RedGlyph(12, 10));
    // The steps build on each other: untouched, hot, hot and pressed, and last the same button
    // disabled.
    const std::function<void(TJvXPButton&)> steps[] = {
        [](TJvXPButton&) {},
        [](TJvXPButton& b) { b.CMMouseEnter(); },
        [](TJvXPButton& b) { b.MouseDown(TMouseButton::mbLeft, ssLeft, 3, 3); },
        [](TJvXPButton& b) { b.SetEnabled(false); },
    };
    for (const auto& step : steps) {
        step(*Button);
        TBitmap painted(PW, PH);
        Button->PaintTo(painted.Canvas());
        // Both ways of painting have to agree, otherwise the tests that paint just a look would
        // say nothing about the control.
        EXPECT_EQ(painted.Image(), PaintOf(Button->Look()).Image());
    }
}

TEST_F(XPButtonPreview, GradientsAreRebuiltOnSizeChangesOnly)
{
    EXPECT_EQ(Button->BackgroundGradient().Width(), 63);
    EXPECT_EQ(Button->BackgroundGradient().Height(), 31);
    // Copied before the marks change. Enter, press and release repaint the button but must leave
    // this picture as it is.
    const QImage face = Button->BackgroundGradient().Image().copy();
    Button->CMMouseEnter();
    Button->MouseDown(TMouseButton::mbLeft, ssLeft, 3, 3);
    Button->MouseUp(TMouseButton::mbLeft, 0, 3, 3);
    EXPECT_EQ(Button->BackgroundGradient().Image(), face);

    // Sized in a ring state, the face is made smaller and stays so.
    Button->SetBounds(8, 8, 65, 34);
    // The button is still hot from the enter above, so the face is built for a ring: 65 - 6 = 59
    // and 34 - 6 = 28.
    EXPECT_EQ(Button->BackgroundGradient().Width(), 59);
    EXPECT_EQ(Button->BackgroundGradient().Height(), 28);
    EXPECT_EQ(Button->HotRingGradient().Height(), 32);
    Button->CMMouseLeave();
    Button->SetFocus();
    Host->setFocus();
    // The host window is hidden, so the button is told of the focus change by hand. The next line
    // makes sure that no mark is left, which the plain look needs.
    Button->CMFocusChanged(Host.get());
    ASSERT_TRUE(Button->DrawMarks().Empty());
    EXPECT_EQ(Button->BackgroundGradient().Width(), 59);
    // In the plain look the smaller face leaves the fill colour showing.
    const TBitmap bmp = PaintOf(*Button);
    // The face covers columns 1 to 59 and rows 1 to 28. Column 61 and row 30 lie between it and
    // the border, where nothing is painted over the fill.
    EXPECT_EQ(bmp.Pixel(59, 20), GradientRow(kFaceTop, kFaceBottom, 28, 19));
    EXPECT_EQ(bmp.Pixel(61, 20), RGB(240, 240, 240));
    EXPECT_EQ(bmp.Pixel(40, 30), RGB(240, 240, 240));
}

// ---- Caption and glyph layout --------------------------------------------

class XPButtonLayout : public ::testing::Test {
protected:
    // Also called in the middle of a test to get a look without the marks, caption and glyph of
    // the round before.
    void SetUp() override { X = std::make_unique<XPLook>(W, H); }

    // Where the text origin of a painted caption lies, from its ink.
    TPoint TextOrigin(const TBitmap& bmp, const QString& text) const
    {
        // The same text is drawn at (0, 0) to learn how far its ink lies from the origin. Taking
        // that offset away from the painted ink gives the origin. It works only while nothing else
        // in the picture is black.
        const TextInk ink = MeasureInk(text, PreviewFont());
        const TRect painted = test::BoxOfColor(bmp, clBlack);
        return {painted.Left - ink.Ink.Left, painted.Top - ink.Ink.Top};
    }

    // Roomy enough that glyph, spacing and caption fit in all four layouts without wrapping.
    static constexpr int W = 140, H = 70, Gw = 12, Gh = 10;
    std::unique_ptr<XPLook> X;
};

TEST_F(XPButtonLayout, GlyphAndCaptionAreCentredAsOneGroupWithSpacingBetween)
{
    const QString text = QStringLiteral("Button");
    const TSize ext = MeasureInk(text, PreviewFont()).Extent;
    X->Look.Caption = text;
    X->Look.Glyph = RedGlyph(Gw, Gh);
    for (TJvXPLayout layout : {blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom}) {
        for (int spacing : {0, 3, 10}) {
            X->Look.Layout = layout;
            // The look stores the spacing in 8 bits, so the test values have to stay below 256.
            X->Look.Spacing = std::uint8_t(spacing);
            const TBitmap bmp = PaintOf(X->Look);
            const TRect glyph = test::BoxOfColor(bmp, clRed);
            const TPoint origin = TextOrigin(bmp, text);
            // The layout centres the measured extent and not the ink, so the box is built from the
            // origin and the extent.
            const TRect textBox = Rect(origin.X, origin.Y, origin.X + ext.cx, origin.Y + ext.cy);
            SCOPED_TRACE(testing::Message() << "layout " << layout << " spacing " << spacing);
            ASSERT_EQ(glyph.Width(), Gw);
            ASSERT_EQ(glyph.Height(), Gh);
            switch (layout) {
            case blGlyphLeft:
            case blGlyphRight: {
                const bool left = layout == blGlyphLeft;
                EXPECT_EQ(left ? textBox.Left - glyph.Right : glyph.Left - textBox.Right, spacing);
                const int groupLeft = left ? glyph.Left : textBox.Left;
                const int groupRight = left ? textBox.Right : glyph.Right;
                EXPECT_EQ(groupRight - groupLeft, Gw + spacing + ext.cx);
                // The space right of the group may exceed the space left of it by one pixel, never
                // the reverse. With 5 pixels to share, 2 go left and 3 go right.
                EXPECT_GE((W - groupRight) - groupLeft, 0);
                EXPECT_LE((W - groupRight) - groupLeft, 1);
                // Across the layout's direction glyph and caption are centred each on their own,
                // so a tall caption does not move the glyph.
                EXPECT_EQ(glyph.Top, (H - Gh) / 2);
                EXPECT_EQ(textBox.Top, (H - ext.cy) / 2);
                break;
            }
            case blGlyphTop:
            case blGlyphBottom: {
                const bool top = layout == blGlyphTop;
                EXPECT_EQ(top ? textBox.Top - glyph.Bottom : glyph.Top - textBox.Bottom, spacing);
                const int groupTop = top ? glyph.Top : textBox.Top;
                const int groupBottom = top ? textBox.Bottom : glyph.Bottom;
                // The same rule as for the horizontal layouts: an odd pixel goes below the group.
                EXPECT_GE((H - groupBottom) - groupTop, 0);
                EXPECT_LE((H - groupBottom) - groupTop, 1);
                EXPECT_EQ(glyph.Left, (W - Gw) / 2);
                EXPECT_EQ(textBox.Left, (W - ext.cx) / 2);
                break;
            }
            }
        }
    }
}

TEST_F(XPButtonLayout, GlyphOrCaptionAloneIsCentred)
{
    const QString text = QStringLiteral("Button");
    const TSize ext = MeasureInk(text, PreviewFont()).Extent;
    X->Look.Glyph = RedGlyph(Gw, Gh);
    for (TJvXPLayout layout : {blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom}) {
        X->Look.Layout = layout;
        const TRect glyph = test::BoxOfColor(PaintOf(X->Look), clRed);
        // With no caption the spacing and the layout must have no effect: the glyph is at (64, 30)
        // to (76, 40) for all four values.
        EXPECT_EQ(glyph, Rect((W - Gw) / 2, (H - Gh) / 2, (W - Gw) / 2 + Gw, (H - Gh) / 2 + Gh)) << layout;
    }
    // An empty bitmap stands for no glyph, so the spacing must drop out here as well.
    X->Look.Glyph = TBitmap();
    X->Look.Caption = text;
    const TPoint origin = TextOrigin(PaintOf(X->Look), text);
    EXPECT_EQ(origin, (TPoint{(W - ext.cx) / 2, (H - ext.cy) / 2}));
}

TEST_F(XPButtonLayout, HotAndPressedMovesGlyphAndCaptionByOnePixel)
{
    const QString text = QStringLiteral("Button");
    for (TJvXPLayout layout : {blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom}) {
        for (bool withCaption : {true, false}) {
            SetUp();
            X->Look.Glyph = RedGlyph(Gw, Gh);
            X->Look.Layout = layout;
            if (withCaption)
                X->Look.Caption = text;
            const TBitmap plain = PaintOf(X->Look);
            // Pressed alone is the state of a button held down with the pointer outside. Nothing
            // may move until the hot mark is added below.
            X->Look.DrawMarks = Marks({TJvXPDrawMark::Pressed});
            const TBitmap pressedOnly = PaintOf(X->Look);
            X->Look.DrawMarks.Include(TJvXPDrawMark::Hot);
            const TBitmap down = PaintOf(X->Look);
            SCOPED_TRACE(testing::Message() << "layout " << layout << " caption " << withCaption);
            TRect g = test::BoxOfColor(plain, clRed);
            EXPECT_EQ(test::BoxOfColor(pressedOnly, clRed), g);
            // From here g is the expected place, one pixel right and one down, and no longer the
            // measured one.
            g.Offset(1, 1);
            EXPECT_EQ(test::BoxOfColor(down, clRed), g);
            if (withCaption) {
                TRect t = test::BoxOfColor(plain, clBlack);
                EXPECT_EQ(test::BoxOfColor(pressedOnly, clBlack), t);
                t.Offset(1, 1);
                EXPECT_EQ(test::BoxOfColor(down, clBlack), t);
            }
        }
    }
}

TEST_F(XPButtonLayout, GlyphRightRightAlignsTheCaptionLines)
{
    const QString first = QStringLiteral("Wide line"), second = QStringLiteral("OK");
    X->Look.Caption = first + QLatin1Char('\n') + second;
    X->Look.Glyph = RedGlyph(Gw, Gh);
    const TextInk a = MeasureInk(first, PreviewFont()), b = MeasureInk(second, PreviewFont());
    // The test relies on the first line being the wider one: it fills the text box, so its place
    // gives the box's left and right edges.
    ASSERT_GT(a.Extent.cx, b.Extent.cx);
    for (TJvXPLayout layout : {blGlyphLeft, blGlyphRight}) {
        X->Look.Layout = layout;
        const TBitmap bmp = PaintOf(X->Look);
        const int lineHeight = a.Extent.cy;
        // Both lines are centred as one block, and the block's top is needed to search each line
        // in a strip of its own.
        const int top = (H - 2 * lineHeight) / 2;
        const TRect line1 = test::BoxOfColor(bmp, clBlack, Rect(0, top, W, top + lineHeight));
        const TRect line2 = test::BoxOfColor(bmp, clBlack, Rect(0, top + lineHeight, W, top + 2 * lineHeight));
        const int boxLeft = line1.Left - a.Ink.Left, boxRight = boxLeft + a.Extent.cx;
        // With the glyph at the right, the short line is pushed to the right edge of the box,
        // beside the glyph. In the other layout it starts at the left edge like the first line.
        const int line2Left = layout == blGlyphRight ? boxRight - b.Extent.cx : boxLeft;
        EXPECT_EQ(line2.Left, line2Left + b.Ink.Left) << layout;
        const TRect glyph = test::BoxOfColor(bmp, clRed);
        if (layout == blGlyphRight)
            EXPECT_EQ(glyph.Left, boxRight + 3);
        else
            EXPECT_EQ(glyph.Right, boxLeft - 3);
    }
}

TEST_F(XPButtonLayout, LongCaptionWrapsOrEndsInAnEllipsis)
{
    const QString text = QStringLiteral("Save the pictures");
    const TextInk whole = MeasureInk(text, PreviewFont());
    // A button 73 wide is too narrow for the text on one line, which the next check confirms, and
    // 60 high leaves room for more than one line.
    X = std::make_unique<XPLook>(73, 60);
    ASSERT_GT(whole.Extent.cx, 73);
    X->Look.Caption = text;

    const TRect wrapped = test::BoxOfColor(PaintOf(X->Look), clBlack);
    // Ink taller than one line can only come from a second line.
    EXPECT_GT(wrapped.Height(), whole.Extent.cy);
    EXPECT_GE(wrapped.Left, 0);
    EXPECT_LE(wrapped.Right, 73);

    X->Look.WordWrap = false;
    const TRect line = test::BoxOfColor(PaintOf(X->Look), clBlack);
    EXPECT_LE(line.Height(), whole.Extent.cy);
    EXPECT_GE(line.Left, 0);
    EXPECT_LE(line.Right, 73);
    // Narrower ink shows that the end of the text was cut. Fitting into the button alone would not
    // prove it.
    EXPECT_LT(line.Width(), whole.Ink.Width());
    // The shortened line is centred like any other caption.
    EXPECT_LE(std::abs(line.Left - (73 - line.Right)), 2);

    // A single word wider than the button is cut with an ellipsis too.
    X->Look.WordWrap = true;
    // There is no space to break at, so wrapping cannot help and the caption has to stay on one
    // line.
    X->Look.Caption = QStringLiteral("Uncharacteristically");
    const TRect word = test::BoxOfColor(PaintOf(X->Look), clBlack);
    EXPECT_LE(word.Right, 73);
    EXPECT_LE(word.Height(), whole.Extent.cy);
}

TEST(XPButtonCaption, MeasuringAnEmptyOrLoneAmpersandCaptionKeepsOneLine)
{
    TBitmap bmp(100, 40);
    const TFont font = PreviewFont();
    const int line = MeasureInk(QStringLiteral("X"), font).Extent.cy;
    struct Case {
        const char* Caption;
        bool ShowAccelChar;
        bool WidthIsBlank;
    };
    const int blank = MeasureInk(QStringLiteral(" "), font).Extent.cx;
    const int amp = MeasureInk(QStringLiteral("&"), font).Extent.cx;
    const int ampBlank = MeasureInk(QStringLiteral("& "), font).Extent.cx;
    for (const Case& c :
         {Case{"", true, true}, Case{"", false, true}, Case{"&", true, true}, Case{"&", false, false}}) {
        for (bool enabled : {true, false}) {
            // DT_CALCRECT only measures: the left and top stay where they are, and the right and
            // bottom are moved to fit the text. Starting at (5, 7) shows that the origin is kept.
            TRect box = Rect(5, 7, 95, 37);
            JvXPRenderCaption(bmp.Canvas(), QString::fromLatin1(c.Caption), DT_CALCRECT | DT_END_ELLIPSIS, box,
                              c.ShowAccelChar, enabled, font);
            SCOPED_TRACE(testing::Message() << "\"" << c.Caption << "\" accel " << c.ShowAccelChar);
            EXPECT_EQ(box.Left, 5);
            EXPECT_EQ(box.Top, 7);
            // An empty caption still measures one full line, so a layout built on the result does
            // not collapse to a height of zero.
            EXPECT_EQ(box.Bottom, 7 + line);
            // A lone "&" shown literally is not padded.
            EXPECT_EQ(box.Width(), c.WidthIsBlank ? blank : amp);
            // Rules out a blank being added to an ampersand that is shown as itself, which would
            // make the box too wide.
            EXPECT_NE(box.Width(), ampBlank);
        }
    }
}

TEST(XPButtonCaption, AmpersandMarksTheAcceleratorOnlyWithShowAccelChar)
{
    const TFont font = PreviewFont();
    // Returns the whole ink box, not just its width, since one comparison below needs the height.
    // The flags are 0, so this call draws instead of measuring.
    auto inkWidth = [&](const QString& caption, bool accel) {
        TBitmap bmp(200, 40);
        bmp.Canvas().Brush.Color = clWhite;
        bmp.Canvas().FillRect(Rect(0, 0, 200, 40));
        bmp.Canvas().Brush.Style = TBrushStyle::bsClear;
        TRect box = Rect(0, 0, 200, 40);
        JvXPRenderCaption(bmp.Canvas(), caption, 0, box, accel, true, font);
        return test::BoxOfColor(bmp, clBlack);
    };
    const TRect plain = inkWidth(QStringLiteral("Save"), true);
    const TRect marked = inkWidth(QStringLiteral("&Save"), true);
    EXPECT_EQ(marked.Width(), plain.Width());
    EXPECT_GT(marked.Height(), plain.Height());  // the underline
    // With the setting off the ampersand is printed and takes up room of its own.
    EXPECT_GT(inkWidth(QStringLiteral("&Save"), false).Width(), plain.Width());
    // A doubled mark under the setting gives one printed ampersand, the same text as a single one
    // without it.
    EXPECT_EQ(inkWidth(QStringLiteral("&&Save"), true).Width(), inkWidth(QStringLiteral("&Save"), false).Width());
}

TEST(XPButtonGlyph, GrayGlyphAveragesAndLightens)
{
    // Grey is the whole-number average of the three parts plus 100, held at 255. Red gives 85 +
    // 100 = 185, and (1, 1, 0) averages to 0 and gives 100. (154, 154, 155) gives 254, one below
    // the limit, while white would reach 355 and is cut.
    struct Case {
        TColor In;
        int Grey;
    };
    const Case cases[] = {
        {RGB(0, 0, 0), 100},       {RGB(255, 0, 0), 185},     {RGB(30, 60, 90), 160},    {RGB(1, 1, 0), 100},
        {RGB(154, 154, 155), 254}, {RGB(155, 155, 155), 255}, {RGB(255, 255, 255), 255}, {RGB(0, 128, 64), 164},
    };
    TBitmap glyph(int(std::size(cases)), 1);
    for (int i = 0; i < int(std::size(cases)); ++i)
        glyph.Canvas().SetPixel(i, 0, cases[i].In);
    const TBitmap grey = JvXPGrayGlyph(glyph);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(grey.Pixel(i, 0), RGB(cases[i].Grey, cases[i].Grey, cases[i].Grey)) << i;
    EXPECT_EQ(glyph.Pixel(1, 0), RGB(255, 0, 0));  // the original is untouched
}

TEST_F(XPButtonLayout, DisabledButtonGreysItsGlyphOnlyWithAutoGray)
{
    X->Look.Glyph = RedGlyph(Gw, Gh);
    X->Look.Enabled = false;
    const TBitmap grey = PaintOf(X->Look);
    EXPECT_EQ(test::BoxOfColor(grey, clRed), TRect{});
    // The red of the glyph averages to 85 and is lightened to 185. The full width shows that the
    // whole glyph was converted.
    EXPECT_EQ(test::BoxOfColor(grey, RGB(185, 185, 185)).Width(), Gw);
    X->Look.AutoGray = false;
    EXPECT_EQ(test::BoxOfColor(PaintOf(X->Look), clRed).Width(), Gw);
}

// ---- The state table, driven through a shown window ----------------------

class XPButtonWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pointer outlives the windows: park it outside all of them first.
        ParkCursor();
        Window = std::make_unique<QWidget>();
        // The tests work with places in this window: A covers x 10 to 75, B x 100 to 165, and the
        // edit field lies below them from y = 80.
        Window->setGeometry(50, 50, 300, 120);
        Edit = new QLineEdit(Window.get());
        Edit->setGeometry(10, 80, 100, 22);
        A = new TJvXPButton(Window.get());
        A->SetBounds(10, 10, 65, 33);
        A->SetCaption(QStringLiteral("&Save"));
        B = new TJvXPButton(Window.get());
        B->SetBounds(100, 10, 65, 33);
        B->SetCaption(QStringLiteral("Other"));
        A->OnClick = [this](TObject*) { ++ClicksA; };
        B->OnClick = [this](TObject*) { ++ClicksB; };
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        // A free spot in the window's lower right corner, so each test starts with the pointer
        // over none of the three controls.
        MoveCursor(QPoint(290, 110));
    }

    // Runs while the window still exists, so the pointer leaves the buttons before they are
    // deleted.
    void TearDown() override { ParkCursor(); }

    static void ParkCursor()
    {
        QCursor::setPos(QPoint(5000, 5000));
        // The move reaches the widgets as events, so they have to be handled before a test reads
        // the marks.
        QApplication::processEvents();
    }

    void MoveCursor(QPoint inWindow)
    {
        QCursor::setPos(Window->mapToGlobal(inWindow));
        QApplication::processEvents();
    }

    // geometry() is relative to the parent, so the result suits MoveCursor for direct children of
    // the window.
    static QPoint Centre(QWidget* w) { return w->geometry().center(); }

    static bool Has(const TJvXPButton* b, TJvXPDrawMark m) { return b->DrawMarks().Contains(m); }

    // The colour at the left edge of the ring, at mid-height.
    static TColor RingPixel(TJvXPButton* b) { return PaintOf(*b).Pixel(1, 16); }

    // Deletes the edit field and both buttons with it, so the pointers below are valid only while
    // it lives.
    std::unique_ptr<QWidget> Window;
    QLineEdit* Edit = nullptr;
    TJvXPButton* A = nullptr;
    TJvXPButton* B = nullptr;
    int ClicksA = 0;
    int ClicksB = 0;
};

// Pixel row 16 is row 15 of a 31-row gradient and shows entry 30. At x = 1 the pixel belongs to
// the ring if there is one and to the plain face if not, so one pixel tells the three states
// apart.
const TColor kFocusRingMid = GradientRow(kFocusTop, kFocusBottom, 31, 15);
const TColor kHotRingMid = GradientRow(kHotTop, kHotBottom, 31, 15);
const TColor kPlainFaceMid = GradientRow(kFaceTop, kFaceBottom, 31, 15);

TEST_F(XPButtonWindow, AnyKeyReleasedWhilePressedReleasesAndClicks)
{
    A->SetFocus();
    ASSERT_TRUE(Has(A, TJvXPDrawMark::Focused));

    QTest::keyPress(A, Qt::Key_Space);
    EXPECT_TRUE(Has(A, TJvXPDrawMark::Hot));
    EXPECT_TRUE(Has(A, TJvXPDrawMark::Pressed));
    EXPECT_EQ(ClicksA, 0);
    // The space key pressed the button, but a different key ends the press. The click comes with
    // the release, not with the key going down.
    QTest::keyRelease(A, Qt::Key_X);
    EXPECT_EQ(ClicksA, 1);
    EXPECT_FALSE(Has(A, TJvXPDrawMark::Pressed));
    // The pointer is elsewhere, so the key press's hot mark goes.
    EXPECT_FALSE(Has(A, TJvXPDrawMark::Hot));
    EXPECT_TRUE(Has(A, TJvXPDrawMark::Focused));

    // A key released while nothing is pressed does nothing; space with a modifier presses nothing.
    QTest::keyRelease(A, Qt::Key_X);
    QTest::keyPress(A, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_FALSE(Has(A, TJvXPDrawMark::Pressed));
    QTest::keyRelease(A, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(ClicksA, 1);

    // With the pointer over the button, the hot mark stays after the release.
    MoveCursor(Centre(A));
    // Press and release in one call, this time with the real pointer inside, so the hot mark does
    // not depend on the key.
    QTest::keyClick(A, Qt::Key_Space);
    EXPECT_EQ(ClicksA, 2);
    EXPECT_TRUE(Has(A, TJvXPDrawMark::Hot));
    EXPECT_FALSE(Has(A, TJvXPDrawMark::Pressed));
}

TEST_F(XPButtonWindow, ExportKeySequenceShowsFocusRingThenPressedFace)
{
    // The export's drive: space down and up, paint; space down, paint; up.
    A->SetFocus();
    QTest::keyClick(A, Qt::Key_Space);
    // After the release the key's hot mark is gone and the focus ring shows again, which is why
    // the first picture has the ring and the second the pressed face.
    EXPECT_EQ(RingPixel(A), kFocusRingMid);
    QTest::keyPress(A, Qt::Key_Space);
    const TBitmap down = PaintOf(*A);
    EXPECT_EQ(down.Pixel(1, 16), GradientRow(kPressedTop, kPressedBottom, 31, 15));
    QTest::keyRelease(A, Qt::Key_Space);
    EXPECT_EQ(ClicksA, 2);
}

TEST_F(XPButtonWindow, MouseClickTakesTheFocusAndClicksOnce)
{
    std::vector<std::string> events;
    B->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        // Records whether the control had already noted the press when the owner's handler ran.
        // The expected answer is no.
        events.push_back(B->MouseDownSeen() ? "down after" : "down before");
    };
    B->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("up"); };
    B->OnClick = [&](TObject*) {
        // This handler replaces the one from SetUp, so it has to do the counting itself.
        ++ClicksB;
        events.push_back(Has(B, TJvXPDrawMark::Pressed) ? "click pressed" : "click");
    };
    A->SetFocus();
    QTest::mousePress(B, Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_TRUE(B->MouseDownSeen());
    EXPECT_TRUE(B->IsActiveControl());
    EXPECT_TRUE(Has(B, TJvXPDrawMark::Focused));
    EXPECT_FALSE(Has(A, TJvXPDrawMark::Focused));
    QTest::mouseRelease(B, Qt::LeftButton, {}, QPoint(20, 15));
    EXPECT_FALSE(B->MouseDownSeen());
    EXPECT_FALSE(Has(B, TJvXPDrawMark::Pressed));
    EXPECT_EQ(ClicksB, 1);
    EXPECT_EQ(ClicksA, 0);
    // The click comes before the mouse-up report and while the pressed mark is still set, so an
    // owner's click handler sees the button down.
    EXPECT_EQ(events, (std::vector<std::string>{"down before", "click pressed", "up"}));

    // A right press neither presses nor clicks.
    QTest::mouseClick(B, Qt::RightButton, {}, QPoint(20, 15));
    EXPECT_EQ(ClicksB, 1);
    EXPECT_FALSE(B->MouseDownSeen());
}

TEST_F(XPButtonWindow, FocusRingGivesWayToHotRingWhileTheMouseIsOver)
{
    A->SetFocus();
    EXPECT_EQ(RingPixel(A), kFocusRingMid);
    MoveCursor(Centre(A));
    ASSERT_TRUE(Has(A, TJvXPDrawMark::Hot));
    EXPECT_EQ(RingPixel(A), kHotRingMid);
    // The unfocused button under no pointer shows no ring.
    EXPECT_EQ(RingPixel(B), kPlainFaceMid);
    // A keeps the focus throughout. Once the pointer moves on, its focus ring returns without a
    // new focus event.
    MoveCursor(Centre(B));
    EXPECT_EQ(RingPixel(A), kFocusRingMid);
    EXPECT_EQ(RingPixel(B), kHotRingMid);
    MoveCursor(QPoint(290, 110));
    EXPECT_EQ(RingPixel(B), kPlainFaceMid);
}

TEST_F(XPButtonWindow, DefaultButtonIsEligibleOnlyWhileNoXPControlHasTheFocus)
{
    // The edit field is not an XP control, so the default button may show the ring and receive
    // Return on its behalf.
    Edit->setFocus();
    A->SetDefault(true);
    EXPECT_FALSE(A->ActiveIsXP());
    EXPECT_TRUE(A->SpecialState(false));
    EXPECT_EQ(RingPixel(A), kFocusRingMid);
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(ClicksA, 1);

    // With an XP button focused, Return belongs to that button. The default one gives up its ring
    // so that two buttons do not look ready to take the key.
    B->SetFocus();
    EXPECT_TRUE(A->ActiveIsXP());
    EXPECT_FALSE(A->SpecialState(false));
    EXPECT_EQ(RingPixel(A), kPlainFaceMid);
    QTest::keyClick(B, Qt::Key_Return);
    EXPECT_EQ(ClicksA, 1);
    EXPECT_EQ(ClicksB, 1);

    Edit->setFocus();
    EXPECT_EQ(RingPixel(A), kFocusRingMid);
    // Clearing Default tells the window at once.
    A->SetDefault(false);
    EXPECT_EQ(RingPixel(A), kPlainFaceMid);
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(ClicksA, 1);

    // A disabled default button takes nothing.
    A->SetDefault(true);
    // Checked with Default set again, so the missing click is due to the disabled state and not to
    // the property.
    A->SetEnabled(false);
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(ClicksA, 1);
}

TEST_F(XPButtonWindow, EscapeClicksTheCancelButtonWithoutModifiers)
{
    B->SetCancel(true);
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(ClicksB, 0);
    QTest::keyClick(Edit, Qt::Key_Escape);
    EXPECT_EQ(ClicksB, 1);
    // Escape still goes to the cancel button when another XP button has the focus, unlike Return,
    // which the focused button keeps.
    A->SetFocus();
    QTest::keyClick(A, Qt::Key_Escape);
    EXPECT_EQ(ClicksB, 2);
    EXPECT_EQ(ClicksA, 0);
}

TEST_F(XPButtonWindow, AcceleratorClicksWithAltOrWhileFocused)
{
    B->SetFocus();
    // Without Alt the letter goes to B, which has the focus and marks no letter, so A hears
    // nothing.
    QTest::keyClick(B, Qt::Key_S);
    EXPECT_EQ(ClicksA, 0);
    QTest::keyClick(Edit, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(ClicksA, 1);
    A->SetFocus();
    QTest::keyClick(A, Qt::Key_S);
    EXPECT_EQ(ClicksA, 2);
    // Alt with a letter that no caption marks clicks neither button, even though A has the focus.
    QTest::keyClick(A, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(ClicksA, 2);
    EXPECT_EQ(ClicksB, 0);
}

TEST_F(XPButtonWindow, ReleaseOverAnotherXPButtonLightsItUp)
{
    // While A holds the mouse, B has had no enter of its own: the release must light it.
    MoveCursor(Centre(B));
    // Moving the pointer there has just made B hot. This call takes the mark away again, so that
    // its return below can come only from the release.
    B->CMMouseLeave();
    A->MouseDown(TMouseButton::mbLeft, ssLeft, 20, 15);
    ASSERT_TRUE(Has(A, TJvXPDrawMark::Pressed));
    ASSERT_FALSE(Has(B, TJvXPDrawMark::Hot));
    // The point is relative to A, which sits at (10, 10). So (110, 15) is (120, 25) in the window,
    // inside B.
    A->MouseUp(TMouseButton::mbLeft, 0, 110, 15);
    EXPECT_FALSE(Has(A, TJvXPDrawMark::Pressed));
    EXPECT_TRUE(Has(B, TJvXPDrawMark::Hot));

    // Released over something that is not an XP-look button: nothing lights up.
    B->CMMouseLeave();
    MoveCursor(Edit->geometry().center());
    A->MouseDown(TMouseButton::mbLeft, ssLeft, 20, 15);
    // Here (20, 80) is (30, 90) in the window, which falls on the edit field.
    A->MouseUp(TMouseButton::mbLeft, 0, 20, 80);
    EXPECT_FALSE(Has(B, TJvXPDrawMark::Hot));
    EXPECT_FALSE(Has(A, TJvXPDrawMark::Hot));
}

TEST_F(XPButtonWindow, LosingTheFocusClearsPressed)
{
    A->SetFocus();
    QTest::keyPress(A, Qt::Key_Space);
    ASSERT_TRUE(Has(A, TJvXPDrawMark::Pressed));
    // Once the focus moves away the key's release goes to the edit field, so the press would stay
    // on the button for good if losing the focus did not end it.
    Edit->setFocus();
    EXPECT_FALSE(Has(A, TJvXPDrawMark::Pressed));
    EXPECT_FALSE(Has(A, TJvXPDrawMark::Focused));
    EXPECT_FALSE(A->ActiveIsXP());
    QTest::keyRelease(Edit, Qt::Key_Space);
    EXPECT_EQ(ClicksA, 0);
}

TEST(XPButtonClick, SetsTheWindowsModalResultBeforeOnClick)
{
    QDialog dialog;
    auto* ok = new TJvXPButton(&dialog);
    ok->SetModalResult(mrOk);
    QVariant seen;
    // Reads the dialog's property from inside the handler. A value written after OnClick would be
    // missing here, though it would be there once Click has returned.
    ok->OnClick = [&](TObject*) { seen = dialog.property("ModalResult"); };
    ok->Click();
    EXPECT_EQ(seen.toInt(), int(mrOk));
}

TEST(XPButtonDefaults, ConstructorValues)
{
    // Built without a parent or a window, so the values come from the constructor alone. The
    // spacing of 3 is the gap that the caption alignment test counts on.
    TJvXPButton b;
    EXPECT_EQ(b.Width(), 73);
    EXPECT_EQ(b.Height(), 21);
    EXPECT_TRUE(b.AutoGray());
    EXPECT_FALSE(b.Cancel());
    EXPECT_FALSE(b.Default());
    EXPECT_TRUE(b.Glyph().Empty());
    EXPECT_EQ(b.Layout(), blGlyphLeft);
    EXPECT_EQ(b.ModalResult(), int(mrNone));
    EXPECT_TRUE(b.ShowAccelChar());
    EXPECT_FALSE(b.ShowFocusRect());
    EXPECT_TRUE(b.SmoothEdges());
    EXPECT_EQ(b.Spacing(), 3);
    EXPECT_TRUE(b.WordWrap());
    EXPECT_TRUE(b.TabStop());
    EXPECT_TRUE(b.DrawMarks().Empty());
    // The gradients exist from the start, for the first size.
    EXPECT_EQ(b.BackgroundGradient().Width(), 71);
    // The first size of 73 x 21 less the border gives 71 x 19.
    EXPECT_EQ(b.HotRingGradient().Height(), 19);
}

}  // namespace
}  // namespace vbm
