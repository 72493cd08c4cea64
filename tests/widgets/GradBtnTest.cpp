/*
 * Checks a gradient push button by reading back the pixels it paints and by feeding it mouse and
 * keyboard events. The paint tests set properties on a button without a window, take its picture
 * through Shot, and compare colours or ink boxes, often after masking the caption with CaptionBox.
 * One fill test runs a fast and a plain routine over equal speckled bitmaps and demands equal
 * images. The input tests use a fixture with a real window, whose handlers write to one log, so
 * that the order of reports can be compared along with the button's state.
 */
#include "widgets/GradBtn.h"

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "tests/common/TestSupport.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vbm {
namespace {

using test::BoxOfColor;
using test::InkBox;

// Red and lime cannot come from the default fill: from navy to aqua it has no red and at least 128
// of blue. A pixel in either colour therefore belongs to the frame.
constexpr TColor kHilite = clRed;
constexpr TColor kShadow = clLime;
constexpr TColor kGrey = 0x00C8C8C8;

// PaintTo needs no shown window, so the paint tests can work on a plain local button. The bitmap
// takes the size the button has at the moment of the call.
TBitmap Shot(TGradBtn& b)
{
    TBitmap bmp(b.Width(), b.Height());
    b.PaintTo(bmp.Canvas());
    return bmp;
}

// The pixels the caption changes: the button painted with and without it.
TRect CaptionBox(TGradBtn& b)
{
    // The caption is put back before the return, so the button ends as it was found. The box holds
    // for the present state only: a press moves the caption, so the box has to be taken again
    // after one.
    const QString caption = b.Caption();
    const TBitmap with = Shot(b);
    b.SetCaption(QString());
    const TBitmap without = Shot(b);
    b.SetCaption(caption);
    return test::DifferenceBox(with, without);
}

// Every pixel of row y outside the box, as one colour; 0xFFFFFFFF when the row is not uniform.
TColor RowColor(const TBitmap& bmp, int y, const TRect& box, int x0 = 0, int x1 = -1)
{
    // x1 is exclusive, and a negative value stands for the full width. The pressed-look test
    // passes 1 and 74 to keep the frame columns 0 and 74 out of the comparison.
    if (x1 < 0)
        x1 = bmp.Width();
    // The marker also means that no pixel has been seen yet, so a row lying wholly inside the box
    // returns it too. A caller that expects a real colour then fails instead of passing on a row
    // it could not look at.
    TColor seen = 0xFFFFFFFFu;
    for (int x = x0; x < x1; ++x) {
        if (box.Contains(x, y))
            continue;
        const TColor c = bmp.Pixel(x, y);
        if (seen == 0xFFFFFFFFu)
            seen = c;
        else if (c != seen)
            return 0xFFFFFFFFu;
    }
    return seen;
}

// The rectangle is passed by value, so the caller's own stays put and can be compared again after
// the button is released.
TRect Shifted(TRect r, int d)
{
    r.Offset(d, d);
    return r;
}

// A button with a flat face, so that anything else on it is caption or frame.
void MakeFlat(TGradBtn& b, const QString& caption)
{
    // With equal ends the gradient has one colour, and swapping the two on a press changes
    // nothing. InkBox can therefore take kGrey as the background of the released and the pressed
    // button alike.
    b.SetBeginColor(kGrey);
    b.SetEndColor(kGrey);
    b.SetBtnFrameSize(0);
    b.SetCaption(caption);
}

// ---- Pixels ------------------------------------------------------------

TEST(GradBtnPaint, DefaultButtonRunsNavyToAquaAndBackFromTheMiddle)
{
    TGradBtn b;
    // The numbers below hold only for this size and style: 25 rows give 12 bands from each side,
    // with band 0 on row 0 alone.
    ASSERT_EQ(b.Width(), 75);
    ASSERT_EQ(b.Height(), 25);
    ASSERT_EQ(b.GradientStyle(), gsVertCenter);
    b.SetBtnFrameSize(0);
    b.SetCaption(QStringLiteral("Save"));
    const TRect box = CaptionBox(b);
    ASSERT_GT(box.Width(), 0);
    const TBitmap bmp = Shot(b);

    EXPECT_EQ(RowColor(bmp, 0, box), 0x00800000u);
    EXPECT_EQ(RowColor(bmp, 12, box), 0x00FFFF00u);
    EXPECT_EQ(RowColor(bmp, 13, box), 0x00FFFF00u);
    // Row 24 shows band 1 of 12. Green is 255 / 12 = 21.25, cut to 21, and blue is 128 plus 127 /
    // 12 = 10.58, cut to 10, which makes 138.
    EXPECT_EQ(RowColor(bmp, 24, box), RGB(0, 21, 138));
    // Rows 13 to 24 repeat bands 12 down to 1.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(RowColor(bmp, i, box), RowColor(bmp, 25 - i, box)) << "band " << i;
    // The loop above would also accept two rows that are both mixed, since RowColor gives the same
    // marker for each. This one rules that out.
    for (int y = 0; y < 25; ++y)
        EXPECT_NE(RowColor(bmp, y, box), 0xFFFFFFFFu) << "row " << y << " is not one colour";
}

TEST(GradBtnPaint, PreviewVerticalStartsOffWhiteAndEndsExactlyOnEndColor)
{
    TGradBtn b;
    b.SetBounds(0, 0, 65, 33);
    b.SetGradientStyle(gsVertical);
    b.SetBeginColor(clWhite);
    b.SetEndColor(0x000080FF);
    b.SetBtnFrameSize(0);
    b.SetCaption(QStringLiteral("Button"));
    const TRect box = CaptionBox(b);
    const TBitmap bmp = Shot(b);
    // Row 0 already shows step 1 of 33. Green falls by 127 / 33 = 3.85, cut to 3, from 255 to 252,
    // and blue by 255 / 33 = 7.73, cut to 7, to 248. Row 32 is step 33 of 33, so it lands on the
    // end colour with no rounding left.
    EXPECT_EQ(RowColor(bmp, 0, box), RGB(255, 252, 248));
    EXPECT_EQ(RowColor(bmp, 32, box), 0x000080FFu);
}

TEST(GradBtnPaint, SystemColorAsBeginColorIsPaintedFromItsRawBytes)
{
    TGradBtn b;
    b.SetGradientStyle(gsVertical);
    b.SetBeginColor(clBtnFace);
    b.SetEndColor(clBtnFace);
    b.SetBtnFrameSize(0);
    b.SetCaption(QStringLiteral("Go"));
    const TRect box = CaptionBox(b);
    const TBitmap bmp = Shot(b);
    // A system colour keeps its index in the low byte, which is the red part of a TColor. The fill
    // is expected to use that index as a red value and not to look up the real button face colour,
    // so both ends give a nearly black red.
    for (int y = 0; y < b.Height(); ++y)
        ASSERT_EQ(RowColor(bmp, y, box), RGB(COLOR_BTNFACE, 0, 0)) << "row " << y;
}

// 'H' top colour, 'S' bottom colour, '.' the fill.
struct FrameCase {
    // W and H are the size at painting time, while Rings is the frame size assigned before the
    // button is shrunk to it. Zero and negative values are accepted and paint no ring.
    int W, H, Rings;
    // One string for each pixel row, with one letter for each column. The test indexes it as
    // Rows[y][x] without a check, so there must be H strings of W letters.
    std::vector<std::string> Rows;
};

class GradBtnFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(GradBtnFrame, RingsGiveTheTopLeftCornerTheTopColourAndTheRestTheBottomColour)
{
    const FrameCase& fc = GetParam();
    TGradBtn b;
    b.SetBtnHiliteClr(kHilite);
    b.SetBtnShadowClr(kShadow);
    // The setter compares the value with the current size and a later resize does not repeat that
    // check. Shrinking first could get the value refused and leave the default of 1.
    b.SetBtnFrameSize(fc.Rings);  // set at 75 x 25, where it fits
    ASSERT_EQ(b.BtnFrameSize(), fc.Rings);
    b.SetBounds(0, 0, fc.W, fc.H);
    const TBitmap bmp = Shot(b);
    for (int y = 0; y < fc.H; ++y)
        for (int x = 0; x < fc.W; ++x) {
            const TColor c = bmp.Pixel(x, y);
            // A dot stands for whatever is neither frame colour, so the gradient's own shades do
            // not matter here.
            const char got = c == kHilite ? 'H' : c == kShadow ? 'S' : '.';
            EXPECT_EQ(got, fc.Rows[y][x]) << "pixel (" << x << ", " << y << ")";
        }
}

// The cases show which colour wins where edges meet. In a 3 x 3 button the top right and bottom
// left corners go to the bottom colour. With two rings the inner ring is the single centre pixel,
// which turns out S just as the 1 x 1 button does. A button one row high is bottom edge
// throughout.
INSTANTIATE_TEST_SUITE_P(SmallSizes, GradBtnFrame,
                         testing::Values(FrameCase{1, 1, 1, {"S"}},                  //
                                         FrameCase{2, 2, 1, {"HS", "SS"}},           //
                                         FrameCase{3, 3, 1, {"HHS", "H.S", "SSS"}},  //
                                         FrameCase{3, 3, 2, {"HHS", "HSS", "SSS"}},  //
                                         FrameCase{2, 3, 1, {"HS", "HS", "SS"}},     //
                                         FrameCase{3, 1, 1, {"SSS"}},                //
                                         FrameCase{3, 3, 0, {"...", "...", "..."}},  //
                                         FrameCase{3, 3, -3, {"...", "...", "..."}}));

TEST(GradBtnPaint, ThreeRingsNestOnTheDefaultButton)
{
    TGradBtn b;
    b.SetBtnHiliteClr(kHilite);
    b.SetBtnShadowClr(kShadow);
    b.SetBtnFrameSize(3);
    b.SetCaption(QStringLiteral("OK"));
    const TBitmap bmp = Shot(b);
    // Last column and last row of the 75 x 25 button. Ring k lies k pixels in from each side, so
    // its corners are at k, 74 - k and 24 - k.
    const int r = 74, bt = 24;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(bmp.Pixel(k, k), kHilite);
        EXPECT_EQ(bmp.Pixel(r - k, k), kShadow);
        EXPECT_EQ(bmp.Pixel(k, bt - k), kShadow);
        EXPECT_EQ(bmp.Pixel(r - k, bt - k), kShadow);
        EXPECT_EQ(bmp.Pixel(37, k), kHilite);
        EXPECT_EQ(bmp.Pixel(k, 12), kHilite);
        EXPECT_EQ(bmp.Pixel(37, bt - k), kShadow);
        EXPECT_EQ(bmp.Pixel(r - k, 12), kShadow);
    }
    // Three twelfths of the way, green is 63.75 cut to 63, and blue is 128 plus 31.75 cut to 31,
    // which makes 159.
    EXPECT_EQ(bmp.Pixel(3, 3), RGB(0, 63, 159)) << "inside the rings the fill shows (band 3 of 12)";
}

// The parameter is the SwapColors setting. The frame colours change places on a press in both
// runs, while the fill does so only when it is true.
class GradBtnPressedLook : public testing::TestWithParam<bool> {};

TEST_P(GradBtnPressedLook, SwapsFrameAndFillOnlyWithSwapColors)
{
    const bool swap = GetParam();
    TGradBtn b;
    b.SetSwapColors(swap);
    b.SetBtnHiliteClr(kHilite);
    b.SetBtnShadowClr(kShadow);
    b.SetCaption(QStringLiteral("Go"));
    const TBitmap released = Shot(b);

    b.MouseDown(TMouseButton::mbLeft, ssLeft, 1, 1);
    ASSERT_FALSE(b.ButtonUp());
    // Taken while the button is down, because the caption has moved and the box of the released
    // button would miss part of its ink.
    const TRect box = CaptionBox(b);
    const TBitmap pressed = Shot(b);
    // The frame is now reversed: the top and left edges carry the shadow colour, and the right and
    // bottom edges the highlight. The top right corner belongs to the second group, as it did
    // before the press.
    EXPECT_EQ(pressed.Pixel(0, 0), kShadow);
    EXPECT_EQ(pressed.Pixel(37, 0), kShadow);
    EXPECT_EQ(pressed.Pixel(0, 12), kShadow);
    EXPECT_EQ(pressed.Pixel(37, 24), kHilite);
    EXPECT_EQ(pressed.Pixel(74, 12), kHilite);
    EXPECT_EQ(pressed.Pixel(74, 0), kHilite);
    // Band 12 is the end colour: the former begin colour once swapped.
    EXPECT_EQ(RowColor(pressed, 12, box, 1, 74), swap ? clNavy : clAqua);

    b.MouseUp(TMouseButton::mbLeft, ssLeft, 1, 1);
    EXPECT_TRUE(b.ButtonUp());
    EXPECT_EQ(b.BeginColor(), clNavy);
    EXPECT_EQ(b.EndColor(), clAqua);
    // Comparing whole pictures catches state that the colour getters do not show, such as a
    // caption left one pixel off.
    EXPECT_EQ(Shot(b).Image(), released.Image()) << "press and release leave the picture as it was";
}

INSTANTIATE_TEST_SUITE_P(SwapColors, GradBtnPressedLook, testing::Bool());

struct LayerCase {
    // Becomes the suffix of the test's name, where GoogleTest allows no spaces or punctuation.
    const char* Name;
    bool Enabled;
    TTextStyle Style;
    TShadeType Shade;
    int HiliteShift;  // -1 up-left, +1 down-right
    int ShadowShift;  // 0: no shadow layer
};

class GradBtnCaptionLayers : public testing::TestWithParam<LayerCase> {};

TEST_P(GradBtnCaptionLayers, LayersSitAroundTheFace)
{
    const LayerCase& lc = GetParam();
    TGradBtn b;
    MakeFlat(b, QStringLiteral("Wide Caption"));
    b.SetBounds(0, 0, 120, 30);
    b.SetTextStyle(lc.Style);
    b.SetTextShadeType(lc.Shade);
    const TColor disabled = RGB(10, 20, 30);
    // A colour of the test's own gives the disabled face an exact pixel value to search for, in
    // place of the system colour used by default.
    b.SetDisabledColor(disabled);
    b.SetEnabled(lc.Enabled);
    const TBitmap bmp = Shot(b);

    const TColor faceColor = lc.Enabled ? clBlack : disabled;
    const TRect face = BoxOfColor(bmp, faceColor);
    // The later comparisons are made against this box, so it has to hold real caption ink first.
    ASSERT_GT(face.Width(), 20);
    EXPECT_EQ(BoxOfColor(bmp, lc.Enabled ? disabled : clBlack), TRect{}) << "only one face colour";

    // The face is painted over the other layers, so just the edge on the side of the shift can be
    // checked. A layer moved up-left sticks out at the left and top, and one moved down-right at
    // the right and bottom.
    auto expectShift = [&](TColor color, int shift, const char* what) {
        const TRect r = BoxOfColor(bmp, color);
        if (shift == 0) {
            EXPECT_EQ(r, TRect{}) << what << " layer should be absent";
            return;
        }
        // The edge of a shifted layer that the face cannot cover.
        if (shift < 0) {
            EXPECT_EQ(r.Left, face.Left - 1) << what;
            EXPECT_EQ(r.Top, face.Top - 1) << what;
        } else {
            EXPECT_EQ(r.Right, face.Right + 1) << what;
            EXPECT_EQ(r.Bottom, face.Bottom + 1) << what;
        }
    };
    // The layer colours are system colours, and must be turned into real red, green and blue
    // values before they can be searched for among pixels.
    expectShift(ColorToRGB(clBtnHighlight), lc.HiliteShift, "highlight");
    expectShift(ColorToRGB(clBtnShadow), lc.ShadowShift, "shadow");
}

// Raised puts the highlight up-left and inset puts it down-right. The heavy shade adds a shadow on
// the opposite side. A disabled button is painted inset whatever its style, even with tsNormal.
INSTANTIATE_TEST_SUITE_P(Styles, GradBtnCaptionLayers,
                         testing::Values(LayerCase{"Normal", true, tsNormal, stHeavy, 0, 0},
                                         LayerCase{"RaisedLight", true, tsRaised, stLight, -1, 0},
                                         LayerCase{"RaisedHeavy", true, tsRaised, stHeavy, -1, +1},
                                         LayerCase{"InsetLight", true, tsInset, stLight, +1, 0},
                                         LayerCase{"InsetHeavy", true, tsInset, stHeavy, +1, -1},
                                         LayerCase{"DisabledRaisedPaintsInset", false, tsRaised, stLight, +1, 0},
                                         LayerCase{"DisabledNormalPaintsInset", false, tsNormal, stHeavy, +1, -1}),
                         [](const testing::TestParamInfo<LayerCase>& i) { return std::string(i.param.Name); });

TEST(GradBtnPaint, CaptionFollowsJustificationAndMovesOnePixelWhenPressed)
{
    TGradBtn b;
    MakeFlat(b, QStringLiteral("&Save"));
    b.SetBounds(0, 0, 150, 30);
    b.SetTextStyle(tsNormal);
    TCanvas measure;
    measure.Font = b.Font();
    // The width is measured without the mark, since a single ampersand is not displayed and must
    // not push the caption sideways.
    const int tw = measure.TextWidth(QStringLiteral("Save"));
    const int th = measure.TextHeight(QStringLiteral("&Save"));

    struct Row {
        TJustification J;
        int X;
    };
    // Expected left edge of the text box: 2 pixels in from the left, centred, or 2 pixels in from
    // the right of the 150 pixel width.
    const Row rows[] = {{jLeft, 2}, {jCenter, (150 - tw) / 2}, {jRight, 150 - tw - 2}};
    // Stands for not measured yet. The first row sets the gap between the text box and its ink,
    // and the other two must show the same gap.
    int bearing = -1000;
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.J));
        b.SetJustification(r.J);
        const TRect ink = InkBox(Shot(b), kGrey);
        ASSERT_GT(ink.Width(), 0);
        // The same text at another x: its ink keeps the same place inside the text box.
        if (bearing == -1000)
            bearing = ink.Left - r.X;
        EXPECT_EQ(ink.Left - r.X, bearing);
        EXPECT_GE(ink.Left, r.X);
        // Ink may reach one pixel past the measured width before it counts as misplaced.
        EXPECT_LE(ink.Right, r.X + tw + 1);
        EXPECT_GE(ink.Top, (30 - th) / 2);
        EXPECT_LE(ink.Bottom, (30 - th) / 2 + th);

        b.MouseDown(TMouseButton::mbLeft, ssLeft, 1, 1);
        // The press moves the ink by one pixel both right and down, and the release below must
        // bring it back exactly.
        EXPECT_EQ(InkBox(Shot(b), kGrey), Shifted(ink, 1));
        b.MouseUp(TMouseButton::mbLeft, ssLeft, 1, 1);
        EXPECT_EQ(InkBox(Shot(b), kGrey), ink);
    }
}

TEST(GradBtnPaint, DisplayCaptionDropsSingleAccelMarksButKeepsTheLastCharacter)
{
    // A single mark is dropped wherever it stands and a pair becomes one ampersand. Without its
    // mark, "Tom & Jerry" keeps both spaces. A mark in the last place has no letter after it and
    // stays as it is.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("&Save"), QStringLiteral("Save")},
        {QStringLiteral("A&&B"), QStringLiteral("A&B")},
        {QStringLiteral("Tom & Jerry"), QStringLiteral("Tom  Jerry")},
        {QStringLiteral("Go&"), QStringLiteral("Go&")},
        {QStringLiteral("&"), QStringLiteral("&")},
        {QString(), QString()},
    };
    TGradBtn b;
    for (const auto& [caption, shown] : cases) {
        // Painting another caption first means that a display text which is not refreshed would
        // show up as "stale", notably in the empty case.
        b.SetCaption(QStringLiteral("stale"));
        Shot(b);
        b.SetCaption(caption);
        Shot(b);
        EXPECT_EQ(b.DisplayCaption(), shown) << caption.toStdString();
    }
}

TEST(GradBtnPaint, CentreFillsOnePixelAcrossUseTheBeginColour)
{
    struct Row {
        TGradientStyle Style;
        int W, H;
    };
    for (const Row& r :
         {Row{gsVertCenter, 7, 1}, Row{gsHorizCenter, 1, 7}, Row{gsVertCenter, 1, 1}, Row{gsHorizCenter, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << int(r.Style) << " " << r.W << "x" << r.H);
        TGradBtn b;
        b.SetBtnFrameSize(0);
        b.SetGradientStyle(r.Style);
        b.SetBounds(0, 0, r.W, r.H);
        const TBitmap bmp = Shot(b);
        // With one pixel in the direction of the gradient, half of it rounds down to no band at
        // all. The begin colour must fill the button, so nothing may differ from navy.
        EXPECT_EQ(InkBox(bmp, clNavy), TRect{});
    }
}

TEST(GradBtnPaint, EmptySizePaintsNothing)
{
    for (auto [w, h] : {std::pair{0, 25}, std::pair{75, 0}, std::pair{0, 0}}) {
        TGradBtn b;
        b.SetCaption(QStringLiteral("X"));
        b.SetBounds(0, 0, w, h);
        // A canvas of its own is needed here, because a bitmap of the button's size would have no
        // pixels to look at. The fuchsia coat would show a single stray one.
        TBitmap target(4, 4);
        target.Canvas().Brush.Color = clFuchsia;
        target.Canvas().FillRect(Rect(0, 0, 4, 4));
        b.PaintTo(target.Canvas());
        EXPECT_EQ(InkBox(target, clFuchsia), TRect{}) << w << "x" << h;
    }
}

TEST(GradBtnPaint, SmallerCanvasShowsTheTopLeftOfTheWholePicture)
{
    TGradBtn b;
    b.SetBounds(0, 0, 75, 25);
    b.SetCaption(QStringLiteral("Button"));
    for (TGradientStyle style : {gsElliptic, gsRectangle, gsHorizCenter}) {
        b.SetGradientStyle(style);
        const TBitmap whole = Shot(b);
        TBitmap part(40, 12);
        // The fill is worked out from the size in the look, not from the canvas. If it were fitted
        // to 40 x 12, the bands would be squeezed and differ from the cut-out of the whole
        // picture.
        PaintGradBtn(b.Look(), part.Canvas());
        EXPECT_EQ(part.Image(), whole.Image().copy(0, 0, 40, 12)) << style;
    }
}

// ---- Fast fills against the plain ones ----------------------------------

// Starting pixels that differ everywhere, so pixels a fill leaves alone show.
void Speckle(TBitmap& bmp)
{
    // The fixed seed gives the same speckle on each run, so a failure can be repeated. The
    // multiplication wraps at 32 bits, which is well defined for unsigned values.
    std::uint32_t s = 12345;
    for (int y = 0; y < bmp.Height(); ++y) {
        std::uint32_t* row = bmp.ScanLine(y);
        for (int x = 0; x < bmp.Width(); ++x) {
            s = s * 1103515245u + 12345u;
            // The shift drops the low 8 bits, which vary least in this kind of generator, and the
            // top byte is set to make the pixel opaque.
            row[x] = 0xFF000000u | (s >> 8);
        }
    }
}

TEST(GradBtnFill, FastFillsMatchThePlainOnesPixelForPixel)
{
    // Besides tiny and uneven shapes, the list steps over the bound at 510 pixels with 509, 510
    // and 511, where the rectangle fill begins to leave an edge untouched.
    const std::pair<int, int> sizes[] = {{1, 1},   {1, 2},    {2, 1},     {2, 2},     {3, 3},    {3, 1},
                                         {1, 3},   {4, 4},    {5, 4},     {6, 7},     {8, 9},    {17, 16},
                                         {65, 33}, {75, 25},  {300, 7},   {7, 300},   {509, 40}, {510, 21},
                                         {511, 6}, {40, 520}, {600, 601}, {999, 999}, {1000, 3}};
    const TGradientStyle styles[] = {gsHorizontal, gsVertical, gsElliptic, gsRectangle, gsVertCenter, gsHorizCenter};
    const std::pair<TColor, TColor> colours[] = {{clNavy, clAqua}, {0x000080FF, clBtnFace}};
    for (auto [w, h] : sizes)
        for (TGradientStyle style : styles)
            for (auto [from, to] : colours) {
                TBitmap fast(w, h);
                Speckle(fast);
                // Copied after the speckling, so both start from the same pixels. A pixel that one
                // fill leaves alone and the other paints then shows as a difference.
                TBitmap plain(fast);
                PaintGradient(fast, style, from, to);
                PaintGradientNaive(plain, style, from, to);
                if (fast.Image() == plain.Image())
                    continue;
                // The pixel search runs only for images that differ. It walks row by row, so at =
                // y * w + x, and the message splits it again with % and /.
                int at = -1;
                for (int i = 0; i < w * h && at < 0; ++i)
                    if (fast.Pixel(i % w, i / w) != plain.Pixel(i % w, i / w))
                        at = i;
                ADD_FAILURE() << "style " << int(style) << " at " << w << "x" << h << ": first difference at ("
                              << at % w << ", " << at / w << ")";
            }
}

TEST(GradBtnFill, WideRectangleLeavesTheFirstColumnAndRowAlone)
{
    // From 510 pixels on, the first step already starts a pixel in.
    TBitmap bmp(600, 600);
    Speckle(bmp);
    const TBitmap before(bmp);
    PaintGradient(bmp, gsRectangle, clNavy, clAqua);
    // Samples 17 places on each edge, from 0 to 592. The speckle has to survive there, while the
    // pixel at (1, 1) must already have the begin colour.
    for (int i = 0; i < 600; i += 37) {
        EXPECT_EQ(bmp.Pixel(0, i), before.Pixel(0, i));
        EXPECT_EQ(bmp.Pixel(i, 0), before.Pixel(i, 0));
    }
    EXPECT_EQ(bmp.Pixel(1, 1), clNavy);
}

// ---- Properties --------------------------------------------------------

TEST(GradBtnProps, FrameSizeIsBoundedByTheSizeAtAssignment)
{
    struct Row {
        int W, H, Value;
        bool Accepted;
    };
    // In these rows the largest accepted value grows with the shorter side: 7 at 25, 10 at 30 and
    // 11 at 33. A negative value is accepted, and a refused one leaves the default of 1 in place.
    const Row rows[] = {{75, 25, 8, false},  {75, 25, 7, true},  {75, 25, -3, true}, {65, 33, 11, true},
                        {65, 33, 12, false}, {30, 75, 10, true}, {30, 75, 11, false}};
    for (const Row& r : rows) {
        TGradBtn b;
        b.SetBounds(0, 0, r.W, r.H);
        b.SetBtnFrameSize(r.Value);
        EXPECT_EQ(b.BtnFrameSize(), r.Accepted ? r.Value : 1) << r.W << "x" << r.H << " := " << r.Value;
    }

    TGradBtn b;
    b.SetBtnFrameSize(7);
    b.SetBounds(0, 0, 20, 20);
    EXPECT_EQ(b.BtnFrameSize(), 7) << "a resize does not check it again";
}

TEST(GradBtnProps, ConstructorDefaults)
{
    // The other tests lean on several of these values. AtRest compares with navy and aqua, and the
    // pressed states expect SwapColors to be on.
    TGradBtn b;
    EXPECT_EQ(b.DisabledColor(), clGrayText);
    EXPECT_EQ(b.BtnHiliteClr(), clBtnHighlight);
    EXPECT_EQ(b.BtnShadowClr(), clBtnShadow);
    EXPECT_EQ(b.BtnFrameSize(), 1);
    EXPECT_EQ(b.BeginColor(), clNavy);
    EXPECT_EQ(b.EndColor(), clAqua);
    EXPECT_EQ(b.Font().Color(), clBlack);
    EXPECT_EQ(b.TextStyle(), tsRaised);
    EXPECT_EQ(b.TextShadeType(), stLight);
    EXPECT_EQ(b.Justification(), jCenter);
    EXPECT_TRUE(b.SwapColors());
    EXPECT_TRUE(b.ShowFocus());
    EXPECT_TRUE(b.TabStop());
    EXPECT_TRUE(b.ButtonUp());
    EXPECT_FALSE(b.JustClicked());
}

// ---- Input -------------------------------------------------------------

// A shown button in a window, with every event it reports logged in order.
class GradBtnInput : public testing::Test {
protected:
    void SetUp() override
    {
        host.resize(200, 100);
        // The window is the parent and deletes the button with itself, so btn must not be deleted
        // here.
        btn = new TGradBtn(&host);
        btn->SetBounds(20, 20, 75, 25);
        btn->SetCaption(QStringLiteral("&Save"));
        btn->OnClick = [this](TObject*) { log.push_back("click"); };
        btn->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("down"); };
        btn->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
        btn->OnMouseEnter = [this](TObject*) { log.push_back("enter"); };
        btn->OnMouseLeave = [this](TObject*) { log.push_back("leave"); };
        host.show();
        // Simulated mouse and key events need a window that is really on screen. The test stops
        // here if it does not appear in time.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    int Count(const std::string& what) const { return int(std::count(log.begin(), log.end(), what)); }
    // These two describe a button with default colours and SwapColors on. After a test changes a
    // colour, neither of them holds and the getters have to be compared directly.
    bool AtRest() const { return btn->ButtonUp() && btn->BeginColor() == clNavy && btn->EndColor() == clAqua; }
    bool PressedSwapped() const { return !btn->ButtonUp() && btn->BeginColor() == clAqua && btn->EndColor() == clNavy; }

    // Before the window: closing the window reports the pointer leaving.
    std::vector<std::string> log;
    QWidget host;
    TGradBtn* btn = nullptr;
};

TEST_F(GradBtnInput, LeftClickReportsOnceAndEndsAsItBegan)
{
    QTest::mousePress(btn, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(PressedSwapped());
    QTest::mouseRelease(btn, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(AtRest());
    EXPECT_FALSE(btn->JustClicked());
    // The press tells the control the pointer is inside before anything else.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "click", "up"}));
}

TEST_F(GradBtnInput, ReleaseOutsideReleasesWithoutAClick)
{
    QTest::mousePress(btn, Qt::LeftButton, {}, QPoint(10, 10));
    // The button is 75 wide, so x = 100 lies outside it.
    QTest::mouseRelease(btn, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(Count("click"), 0);
}

TEST_F(GradBtnInput, DraggingOutPopsUpAndBackInPressesAgain)
{
    QTest::mousePress(btn, Qt::LeftButton, {}, QPoint(10, 10));
    // A move inside the button must not release it or swap the colours a second time.
    QTest::mouseMove(btn, QPoint(11, 10));
    EXPECT_TRUE(PressedSwapped());

    log.clear();
    QTest::mouseMove(btn, QPoint(100, 10));
    EXPECT_TRUE(AtRest());
    // Leaving while the button is held gives an "up" but no "click", so dragging off is a way to
    // cancel.
    EXPECT_EQ(log, (std::vector<std::string>{"up", "leave"})) << "the release comes before the leave is reported";

    log.clear();
    QTest::mouseMove(btn, QPoint(12, 10));
    EXPECT_TRUE(PressedSwapped());
    // The way back mirrors this order: the press is reported ahead of the enter.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "enter"}));

    log.clear();
    QTest::mouseRelease(btn, Qt::LeftButton, {}, QPoint(12, 10));
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(log, (std::vector<std::string>{"click", "up"}));
}

TEST_F(GradBtnInput, EnteringAndLeavingWithoutTheButtonHeldOnlyReports)
{
    // Called directly, since the real pointer may be anywhere. With no mouse button held, neither
    // call may press or release the control.
    btn->CMMouseEnter();
    btn->CMMouseLeave();
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(GradBtnInput, RightPressSwapsAfterTheOwnersHandlerAndStaysSwapped)
{
    // The owner's handler writes the colours for a non-left press first.
    btn->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int, int) {
        if (b != TMouseButton::mbLeft)
            btn->SetBeginColor(clRed);
    };
    // The handler turns navy and aqua into red and aqua, and the swap afterwards makes aqua and
    // red. Had the swap come first, red would have ended up as the begin colour. The button itself
    // stays up, so the mouse-up has nothing to swap back.
    btn->MouseDown(TMouseButton::mbRight, ssRight, 5, 5);
    EXPECT_TRUE(btn->ButtonUp());
    EXPECT_EQ(btn->BeginColor(), clAqua);
    EXPECT_EQ(btn->EndColor(), clRed);
    btn->MouseUp(TMouseButton::mbRight, 0, 5, 5);
    EXPECT_EQ(btn->BeginColor(), clAqua);
    EXPECT_EQ(btn->EndColor(), clRed);
}

TEST_F(GradBtnInput, SecondMouseDownOnlyReports)
{
    btn->MouseDown(TMouseButton::mbLeft, ssLeft, 1, 1);
    // Were this press to swap again, the colours would return to navy and aqua with the button
    // still down, and the release would leave them reversed.
    btn->MouseDown(TMouseButton::mbLeft, ssLeft, 1, 1);
    EXPECT_TRUE(PressedSwapped());
    EXPECT_EQ(Count("down"), 2);
    btn->MouseUp(TMouseButton::mbLeft, 0, 1, 1);
    EXPECT_TRUE(AtRest());
}

TEST_F(GradBtnInput, EnterClicksAfterTheKeyHandlerHadItsSay)
{
    struct Row {
        QChar Typed;
        QChar HandlerMakes;
        int Clicks;
    };
    // The handler receives the key by reference, and the value it leaves decides. A typed 'a'
    // turned into 13 clicks, and a typed 13 turned into 'a' does not.
    const Row rows[] = {{QChar(13), QChar(13), 1}, {QChar('a'), QChar(13), 1}, {QChar(13), QChar('a'), 0}};
    for (const Row& r : rows) {
        log.clear();
        btn->OnKeyPress = [&r](TObject*, QChar& k) { k = r.HandlerMakes; };
        QChar key = r.Typed;
        btn->KeyPress(key);
        EXPECT_EQ(Count("click"), r.Clicks);
        EXPECT_TRUE(AtRest());
    }
    // The handler refers to the loop's row, so it has to go before the next key is sent.
    btn->OnKeyPress = nullptr;

    log.clear();
    // The click comes from the keyboard while the mouse button is still held. The mark set by
    // JustClicked tells the later mouse-up that the release has been dealt with.
    btn->MouseDown(TMouseButton::mbLeft, ssLeft, 1, 1);
    QTest::keyClick(btn, Qt::Key_Return);
    EXPECT_EQ(Count("click"), 1);
    EXPECT_TRUE(AtRest()) << "a click releases the pressed button and swaps back";
    EXPECT_TRUE(btn->JustClicked());
    btn->MouseUp(TMouseButton::mbLeft, 0, 1, 1);
    EXPECT_FALSE(btn->JustClicked());
    EXPECT_TRUE(AtRest()) << "the mouse-up after a click only clears the mark";
}

TEST_F(GradBtnInput, AcceleratorClicksOnlyAnEnabledButtonWithThatLetter)
{
    // Either case of the marked letter works. The letter 'a' occurs in the caption too but carries
    // no mark, so it is refused.
    EXPECT_TRUE(btn->CMDialogChar(QChar('s'), ssAlt));
    EXPECT_TRUE(btn->CMDialogChar(QChar('S'), ssAlt));
    EXPECT_FALSE(btn->CMDialogChar(QChar('a'), ssAlt));
    EXPECT_EQ(Count("click"), 2);
    EXPECT_TRUE(AtRest());

    // Sent to the window and not to the button, so the key has to be passed on to the accelerator
    // check.
    QTest::keyClick(&host, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Count("click"), 3);

    btn->SetEnabled(false);
    EXPECT_FALSE(btn->CMDialogChar(QChar('s'), ssAlt));
    EXPECT_EQ(Count("click"), 3);
}

TEST_F(GradBtnInput, FocusRectangleOnlyWithTheFocusAndShowFocus)
{
    host.activateWindow();
    btn->SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    ASSERT_TRUE(btn->Focused());
    const TBitmap focused = Shot(*btn);
    btn->SetShowFocus(false);
    const TBitmap plain = Shot(*btn);

    // The right and bottom bounds are exclusive: 75 - 2 = 73 and 25 - 2 = 23. Turning ShowFocus
    // off is the sole change between the two pictures, so their difference is the outline.
    EXPECT_EQ(test::DifferenceBox(focused, plain), Rect(2, 2, 73, 23))
        << "the dotted outline lies 2 pixels in, whatever the frame";

    // The setting is turned on again first, so that the missing outline can be put down to the
    // lost focus alone.
    btn->SetShowFocus(true);
    btn->clearFocus();
    ASSERT_FALSE(btn->Focused());
    EXPECT_TRUE(Shot(*btn).Image() == plain.Image()) << "no outline without the focus";
}

}  // namespace
}  // namespace vbm
