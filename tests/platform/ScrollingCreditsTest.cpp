/*
 * Tests a control that scrolls lines of text upwards, from the markup of a single line to timer
 * and mouse. ParseCreditLine turns a raw line into text, style and optional colour, and the
 * control lays out and paints the result at its current position. That position is the top of the
 * first line: Rewind sets it to the control's height, each Step lowers it by one pixel, and it
 * starts over once the last line has gone. Most tests call Step themselves to get exact positions;
 * only the timer test depends on real time.
 */
#include "platform/ScrollingCredits.h"

#include "platform/Bitmap.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace vbm {
namespace {

// A raw line and what parsing must make of it. Color counts only where HasColor is true; elsewhere
// it is a filler and is not compared.
struct MarkupCase {
    const char* Line;
    const char* Text;
    TFontStyles Style;
    bool HasColor;
    TColor Color;
};

// Valid codes vanish from the text and add up, in whatever order and place they stand, even
// mid-line. Ampersands are read from the left, a pair first: "&&&b" is one literal ampersand
// followed by the bold code. Colour parts are limited to 0 to 255, so 300,-5,7 becomes 255,0,7.
const MarkupCase kMarkup[] = {
    {"Plain text", "Plain text", 0, false, clBlack},
    {"", "", 0, false, clBlack},
    {"&bBold", "Bold", fsBold, false, clBlack},
    {"&uUnder", "Under", fsUnderline, false, clBlack},
    {"&iItalic", "Italic", fsItalic, false, clBlack},
    {"&b&uHeading", "Heading", fsBold | fsUnderline, false, clBlack},
    {"&i&b&uAll three", "All three", fsBold | fsUnderline | fsItalic, false, clBlack},
    {"&c255,0,0;Red", "Red", 0, true, RGB(255, 0, 0)},
    {"&c0, 128 ,255;&bBlue bold", "Blue bold", fsBold, true, RGB(0, 128, 255)},
    {"&b&c10,20,30;Both orders", "Both orders", fsBold, true, RGB(10, 20, 30)},
    {"&c300,-5,7;Clamped", "Clamped", 0, true, RGB(255, 0, 7)},
    {"Tom && Jerry", "Tom & Jerry", 0, false, clBlack},
    {"&&b is no code", "&b is no code", 0, false, clBlack},
    {"&&&b", "&", fsBold, false, clBlack},
    {"A code inside &ba line", "A code inside a line", fsBold, false, clBlack},
    // Malformed or unknown codes stay as written.
    {"&c1,2;x", "&c1,2;x", 0, false, clBlack},
    {"&c1,2,3 no end", "&c1,2,3 no end", 0, false, clBlack},
    {"&ca,b,c;x", "&ca,b,c;x", 0, false, clBlack},
    {"A &x B", "A &x B", 0, false, clBlack},
    {"Ends in &", "Ends in &", 0, false, clBlack},
};

TEST(ScrollingCreditsMarkup, CodesStyleTheWholeLine)
{
    for (const MarkupCase& c : kMarkup) {
        const TCreditLine got = ParseCreditLine(QString::fromUtf8(c.Line));
        EXPECT_EQ(got.Text, QString::fromUtf8(c.Text)) << c.Line;
        EXPECT_EQ(got.Style, c.Style) << c.Line;
        EXPECT_EQ(got.HasColor, c.HasColor) << c.Line;
        if (c.HasColor) {
            EXPECT_EQ(got.Color, c.Color) << c.Line;
        }
    }
}

// A control showing the given lines with their first line at the top.
TBitmap PaintAtTop(const QStringList& lines, int width, int height, bool border)
{
    TScrollingCredits credits;
    credits.SetBounds(0, 0, width, height);
    // Blue marks the lines without a colour code of their own, which lets a test find them by
    // colour.
    credits.SetCreditsFont(TFont(QStringLiteral("Tahoma"), -11, 0, clBlue));
    credits.SetShowBorder(border);
    credits.SetCredits(lines);
    // Rewinding puts the first line just below the box, at position height, so exactly height
    // single-pixel steps bring it to 0. Animation is never switched on here, so no timer adds
    // steps of its own.
    credits.Rewind();
    for (int i = 0; i < height; ++i)
        credits.Step();
    EXPECT_EQ(credits.Position(), 0);
    TBitmap b(width, height);
    credits.PaintTo(b.Canvas());
    return b;
}

// Straight after a rewind no text is in view, so border and background can be checked alone.
TEST(ScrollingCreditsPaint, RewindStartsBelowTheBoxInsideItsBorder)
{
    TScrollingCredits credits;
    credits.SetBounds(0, 0, 120, 60);
    credits.SetCredits({QStringLiteral("&bLine one"), QStringLiteral("Line two")});
    credits.SetBackgroundColor(clWhite);
    credits.SetBorderColor(clNavy);
    credits.Rewind();
    EXPECT_EQ(credits.Position(), 60);
    TBitmap b(120, 60);
    credits.PaintTo(b.Canvas());
    // Only the border: its four edges in the border colour, white within.
    EXPECT_EQ(test::BoxOfColor(b, clNavy), Rect(0, 0, 120, 60));
    EXPECT_EQ(test::InkBox(b, clWhite), Rect(0, 0, 120, 60));
    // The box of navy pixels only shows how far the colour reaches; these samples and the loop
    // below pin the border to one pixel, with pure white inside.
    for (int x : {0, 60, 119}) {
        EXPECT_EQ(b.Pixel(x, 0), clNavy);
        EXPECT_EQ(b.Pixel(x, 59), clNavy);
    }
    for (int y = 1; y < 59; ++y)
        for (int x = 1; x < 119; ++x)
            ASSERT_EQ(b.Pixel(x, y), clWhite) << x << "," << y;
}

// With line height h, the first line must stay within rows 0 to h and the second within h to 2h.
// Each line is found by its colour: red from its code, blue from the control's font.
TEST(ScrollingCreditsPaint, LinesAreCentredInTheirColourAndRows)
{
    TScrollingCredits probe;
    const int h = probe.LineHeight(ParseCreditLine(QStringLiteral("x")));
    const TBitmap b = PaintAtTop({QStringLiteral("&c255,0,0;Red"), QStringLiteral("Blue")}, 120, 2 * h + 4, false);
    const TRect red = test::BoxOfColor(b, clRed);
    ASSERT_GT(red.Width(), 0);
    EXPECT_GE(red.Top, 0);
    EXPECT_LE(red.Bottom, h);
    // Compares the free space on both sides. One pixel of difference is allowed because an odd
    // remainder can't be halved: text 21 wide in 120 leaves 99, split into 49 and 50.
    EXPECT_LE(std::abs(red.Left - (120 - red.Right)), 1) << "centred";
    const TRect blue = test::BoxOfColor(b, clBlue);
    ASSERT_GT(blue.Width(), 0);
    EXPECT_GE(blue.Top, h);
    EXPECT_LE(blue.Bottom, 2 * h);
    EXPECT_LE(std::abs(blue.Left - (120 - blue.Right)), 1) << "centred";
}

TEST(ScrollingCreditsPaint, StylesChangeTheDrawnLine)
{
    const QString word = QStringLiteral("Credits");
    const TRect plain = test::InkBox(PaintAtTop({word}, 160, 20, false), clWhite);
    const TRect bold = test::InkBox(PaintAtTop({QStringLiteral("&b") + word}, 160, 20, false), clWhite);
    const TRect under = test::InkBox(PaintAtTop({QStringLiteral("&u") + word}, 160, 20, false), clWhite);
    const TBitmap italic = PaintAtTop({QStringLiteral("&i") + word}, 160, 20, false);
    ASSERT_GT(plain.Width(), 0);
    EXPECT_GT(bold.Width(), plain.Width());
    EXPECT_GT(under.Bottom, plain.Bottom) << "the underline lies below the letters";
    EXPECT_GE(under.Width(), plain.Width());
    // Slanting need not change the size of the inked box, so italic is compared as a whole
    // picture.
    EXPECT_NE(italic.Image(), PaintAtTop({word}, 160, 20, false).Image());
    // "&&" shows one ampersand, as a lone one does.
    EXPECT_EQ(PaintAtTop({QStringLiteral("A && B")}, 160, 20, false).Image(),
              PaintAtTop({QStringLiteral("A & B")}, 160, 20, false).Image());
}

// The full run is the control's height plus the content height. After 40 + content - 1 steps the
// position is 1 - content, which leaves one row of the last line in view, and the next step goes
// back to 40 instead of on to -content.
TEST(ScrollingCreditsScroll, StepsUpAndStartsOverAfterTheLastLine)
{
    TScrollingCredits credits;
    credits.SetBounds(0, 0, 100, 40);
    credits.SetCredits({QStringLiteral("one"), QString(), QStringLiteral("&bthree")});
    const int content = credits.ContentHeight();
    // The empty second line must take up room too, so three lines are counted at no less than 10
    // pixels each.
    EXPECT_GE(content, 3 * 10);
    credits.Rewind();
    for (int i = 1; i < 40 + content; ++i) {
        credits.Step();
        ASSERT_EQ(credits.Position(), 40 - i);
    }
    // The last line's bottom row is at the top; one step more and it is gone.
    EXPECT_EQ(credits.Position() + content, 1);
    credits.Step();
    EXPECT_EQ(credits.Position(), 40);
    // Rewinding mid-way goes back to the same start.
    credits.Step();
    credits.Rewind();
    EXPECT_EQ(credits.Position(), 40);
}

// Scrolling needs both switches, Animate on and an interval above 0. Each is turned off while the
// other stays on, to show that neither is enough alone.
TEST(ScrollingCreditsScroll, TimerRunsOnlyWhileAnimatedWithAnInterval)
{
    TScrollingCredits credits;
    credits.SetBounds(0, 0, 100, 40);
    credits.SetCredits({QStringLiteral("line")});
    credits.Rewind();
    EXPECT_FALSE(credits.Scrolling());
    credits.SetInterval(1);
    EXPECT_FALSE(credits.Scrolling()) << "not animated";
    credits.SetAnimate(true);
    EXPECT_TRUE(credits.Scrolling());
    // Waits for any first step rather than a set number, so a slow machine doesn't fail the test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return credits.Position() < 40; }, 5000)) << "the timer steps the lines";
    credits.SetInterval(0);
    EXPECT_FALSE(credits.Scrolling()) << "an interval of 0 halts";
    const int halted = credits.Position();
    // At the earlier interval of 1 ms, a timer still running would move the lines well within this
    // wait.
    QTest::qWait(20);
    EXPECT_EQ(credits.Position(), halted);
    credits.SetInterval(50);
    EXPECT_TRUE(credits.Scrolling());
    credits.SetAnimate(false);
    EXPECT_FALSE(credits.Scrolling());
}

// Records the control's click handlers in Log, in the order they run. A handler called with
// another sender logs its word with a question mark, so a wrong sender fails the same comparison
// as a wrong order.
class ScrollingCreditsMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        credits = new TScrollingCredits(window.get());
        credits->SetBounds(10, 10, 100, 60);
        credits->OnClick = [this](TObject* s) { Log << (s == credits ? "click" : "click?"); };
        credits->OnDblClick = [this](TObject* s) { Log << (s == credits ? "dblclick" : "dblclick?"); };
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Delivers a left-button event directly to the control, so no system double-click time plays a
    // part. The held buttons are those after the event, hence none on release. The point (20, 20)
    // lies inside the 100 by 60 control.
    void Send(QEvent::Type type)
    {
        const QPointF local(20, 20);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, local, credits->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(credits, &e);
    }
    std::unique_ptr<QWidget> window;
    // A child of window, deleted along with it.
    TScrollingCredits* credits = nullptr;
    QStringList Log;
};

TEST_F(ScrollingCreditsMouse, ClickThenDoubleClickAsTheSystemReportsThem)
{
    Send(QEvent::MouseButtonPress);
    Send(QEvent::MouseButtonRelease);
    EXPECT_EQ(Log, QStringList{"click"});
    // The second press of a double-click arrives as the double-click; its
    // release is no further click.
    Send(QEvent::MouseButtonDblClick);
    Send(QEvent::MouseButtonRelease);
    EXPECT_EQ(Log, (QStringList{"click", "dblclick"}));
    // Only the release that belongs to the double-click is swallowed; the next press and release
    // count as a click again.
    Send(QEvent::MouseButtonPress);
    Send(QEvent::MouseButtonRelease);
    EXPECT_EQ(Log, (QStringList{"click", "dblclick", "click"}));
}

}  // namespace
}  // namespace vbm
