// The check box and radio button previews: their automatic size, their
// background taken from the parent, and a hover look that differs from rest.

#include "platform/Bitmap.h"
#include "platform/JvCheckBox.h"
#include "platform/JvRadioButton.h"
#include "platform/ScrollBox.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace vbm {
namespace {

// The literal sizes in these tests, such as 70 by 17 for "CheckBox", hold for this face and
// height; another font here shifts them.
TFont WindowFont() { return TFont(QStringLiteral("MS Sans Serif"), -11, 0, clBlack); }

// DT_CALCRECT makes DrawText fit the empty rectangle to the text instead of drawing it.
// DT_NOPREFIX measures ampersands as ordinary characters, so callers pass the caption as it
// appears on screen: "Go" for "&Go", "a&b" for "a&&b".
int CaptionWidth(const QString& caption, const TFont& font)
{
    TCanvas c;
    c.Font = font;
    TRect r;
    c.DrawText(caption, r, DT_CALCRECT | DT_NOPREFIX);
    return r.Width();
}

// The rule is text width plus 21, and a height of 17 unless the text is taller. "CheckBox" at 70
// therefore stands for 49 pixels of text. An empty caption gives 13, not 21, because the gap
// beside the mark goes away with the text.
TEST(MarkControlSize, RuleOfTheWrapper)
{
    const TFont font = WindowFont();
    const struct {
        const char* Caption;
        TSize Want;
    } cases[] = {
        {"CheckBox", {70, 17}},
        {"", {13, 17}},
        // The accelerator mark takes no room.
        {"&Go", {CaptionWidth(QStringLiteral("Go"), font) + 21, 17}},
        {"a&&b", {CaptionWidth(QStringLiteral("a&b"), font) + 21, 17}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkControlSize(QString::fromLatin1(c.Caption), font), c.Want) << c.Caption;

    // A font taller than the mark: as high as its text.
    TFont big = font;
    big.SetHeight(-30);
    TCanvas m;
    m.Font = big;
    const TSize tall = MarkControlSize(QStringLiteral("Tall"), big);
    // The inner parentheses keep the commas of the braced TSize from splitting the macro's
    // arguments.
    EXPECT_EQ(tall, (TSize{m.TextWidth(QStringLiteral("Tall")) + 21, m.TextHeight(QStringLiteral("Tall"))}));
    // Guards the case itself: with text of 17 pixels or less, the equality above would not show
    // that the text decides the height.
    EXPECT_GT(tall.cy, 17);
}

// Both previews behave alike; each test runs over both.
template <typename T>
class MarkPreview : public ::testing::Test {
protected:
    // The contents widget lies between box and preview, so the preview is a grandchild of the box
    // whose colour it must show. The geometry set here is what the size test starts from: corner
    // at (15, 15), caption "CheckBox", window font.
    void SetUp() override
    {
        box.setGeometry(0, 0, 297, 185);
        auto* contents = new QWidget;
        contents->resize(295, 183);
        box.setWidget(contents);
        preview = new T(contents);
        preview->move(15, 15);
        preview->SetFont(WindowFont());
        preview->SetCaption(QStringLiteral("CheckBox"));
    }
    // Paints into a bitmap of the preview's present size, with no need for a visible window. Two
    // shots can be compared pixel by pixel only if caption and font stay the same between them.
    TBitmap Shot()
    {
        TBitmap b(preview->Width(), preview->Height());
        preview->PaintTo(b.Canvas());
        return b;
    }
    TScrollBox box;
    // Owned by its parent widget, so the fixture doesn't delete it.
    T* preview = nullptr;
};

using Previews = ::testing::Types<TJvCheckBox, TJvRadioButton>;
TYPED_TEST_SUITE(MarkPreview, Previews);

// Runs through shrinking (an empty caption leaves 13 by 17) and growing (height -24). The grown
// size is only compared with the old one, since exact numbers depend on the installed font. The
// size hint must match the actual size, or a layout would give the control another one.
TYPED_TEST(MarkPreview, SizesItselfOnCaptionAndFontKeepingItsCorner)
{
    // In a typed test the fixture is a dependent base class, so its members are reached through
    // this->.
    auto* p = this->preview;
    EXPECT_EQ(QRect(p->Left(), p->Top(), p->Width(), p->Height()), QRect(15, 15, 70, 17));
    p->SetCaption(QString());
    EXPECT_EQ(QRect(p->Left(), p->Top(), p->Width(), p->Height()), QRect(15, 15, 13, 17));
    p->SetCaption(QStringLiteral("CheckBox"));
    TFont big = WindowFont();
    big.SetHeight(-24);
    p->SetFont(big);
    EXPECT_EQ(p->Left(), 15);
    EXPECT_EQ(p->Top(), 15);
    EXPECT_GT(p->Width(), 70);
    EXPECT_GT(p->Height(), 17);
    EXPECT_EQ(p->sizeHint(), QSize(p->Width(), p->Height()));
}

// The colour is set on the box alone and the preview is not told, so the second shot shows that it
// picks up the change by itself.
TYPED_TEST(MarkPreview, TakesTheScrollBoxColourAsBackground)
{
    const TBitmap before = this->Shot();
    EXPECT_EQ(before.Pixel(0, 0), RGB(240, 240, 240));
    this->box.SetColor(RGB(0, 128, 255));
    EXPECT_EQ(this->box.Color(), RGB(0, 128, 255));
    const TBitmap after = this->Shot();
    // The corners lie outside both mark and caption.
    for (const TPoint pt : {TPoint{0, 0}, TPoint{after.Width() - 1, 0}, TPoint{0, after.Height() - 1}})
        EXPECT_EQ(after.Pixel(pt.X, pt.Y), RGB(0, 128, 255)) << pt.X << "," << pt.Y;
}

// The rest shot is the reference for the whole test: the hot shot must differ from it, and the
// shot after leaving must equal it exactly, so no trace of the hover look may remain.
TYPED_TEST(MarkPreview, HoverFollowsTheMouseAndLooksDifferent)
{
    auto* p = this->preview;
    const TBitmap rest = this->Shot();
    EXPECT_FALSE(p->Hot());
    // A mouse move with no button held starts the hover look, as the export sends it.
    QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), QPointF(0, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so Hot() can be read on the next line. It also leaves ownership
    // with the caller, which lets the same event object be sent again to the disabled control.
    QApplication::sendEvent(p, &move);
    EXPECT_TRUE(p->Hot());
    const TBitmap hot = this->Shot();
    // Without this, a hot shot that came out blank would pass as merely different.
    EXPECT_NE(test::InkBox(hot, RGB(240, 240, 240)), TRect{});
    // One differing pixel is enough here, so the result is gathered over the whole picture,
    // whereas the later loops demand equality and stop at the first mismatch.
    bool differs = false;
    for (int y = 0; y < rest.Height(); ++y)
        for (int x = 0; x < rest.Width(); ++x)
            differs = differs || rest.Pixel(x, y) != hot.Pixel(x, y);
    EXPECT_TRUE(differs);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(p, &leave);
    EXPECT_FALSE(p->Hot());
    const TBitmap again = this->Shot();
    for (int y = 0; y < rest.Height(); ++y)
        for (int x = 0; x < rest.Width(); ++x)
            ASSERT_EQ(rest.Pixel(x, y), again.Pixel(x, y));

    // Disabled: no hover look, grey caption.
    p->SetEnabled(false);
    QApplication::sendEvent(p, &move);
    // Taken while the pointer counts as inside, the next one after it has left; equal pictures
    // mean that the disabled control ignored the move.
    const TBitmap disabledHot = this->Shot();
    QApplication::sendEvent(p, &leave);
    const TBitmap disabled = this->Shot();
    for (int y = 0; y < rest.Height(); ++y)
        for (int x = 0; x < rest.Width(); ++x)
            ASSERT_EQ(disabled.Pixel(x, y), disabledHot.Pixel(x, y));
    // The caption must have changed colour: some grey is present and no black is left. An empty
    // rectangle means the colour occurs nowhere.
    EXPECT_NE(test::BoxOfColor(disabled, clGrayText), TRect{});
    EXPECT_EQ(test::BoxOfColor(disabled, clBlack), TRect{});
}

TYPED_TEST(MarkPreview, ClickedToCheckItShowsItsMarkUnderTheMouse)
{
    auto* p = this->preview;
    this->box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&this->box));
    // The mark's dark pixels (tick or dot) inside the mark's cell.
    const int markLeft = qobject_cast<TJvRadioButton*>(p) ? p->Width() - kMarkWidth : 0;
    // Two columns on either side of the cell are left out to keep clear of the mark's outline; the
    // rows are not trimmed.
    const auto darkInMark = [&](const TBitmap& b) {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = markLeft + 2; x < markLeft + kMarkWidth - 2; ++x) {
                const TColor c = b.Pixel(x, y);
                // The sum is compared before it is added, so each pixel adds 0 or 1. Dark means a
                // channel average below 128: the background 240, 240, 240 sums to 720 and is not
                // counted, while black sums to 0 and is.
                n += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128;
            }
        return n;
    };
    // The move comes first so that the hover look is already there when the unchecked mark is
    // counted. As that count is 0, dark pixels after the click can come only from the tick or dot,
    // not from hovering.
    const QPoint onMark(markLeft + kMarkWidth / 2, p->Height() / 2);
    QTest::mouseMove(p, onMark);
    ASSERT_TRUE(p->Hot());
    ASSERT_FALSE(p->Checked());
    EXPECT_EQ(darkInMark(this->Shot()), 0);
    QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, onMark);
    ASSERT_TRUE(p->Checked());
    ASSERT_TRUE(p->Hot());
    EXPECT_GT(darkInMark(this->Shot()), 3);
}

TEST(MarkPreviewLayout, CheckBoxCaptionRightOfTheMarkRadioCaptionLeftOfIt)
{
    QWidget parent;
    TJvCheckBox check(&parent);
    TJvRadioButton radio(&parent);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(&check), static_cast<QAbstractButton*>(&radio)})
        b->setText(QString());  // the size follows SetCaption only
    check.SetCaption(QStringLiteral("Caption"));
    radio.SetCaption(QStringLiteral("Caption"));
    TBitmap c(check.Width(), check.Height()), r(radio.Width(), radio.Height());
    check.PaintTo(c.Canvas());
    radio.PaintTo(r.Canvas());
    const TRect textC = test::BoxOfColor(c, clBlack), textR = test::BoxOfColor(r, clBlack);
    // Right is one past the last column, so both limits let the caption touch the mark's cell but
    // not enter it.
    EXPECT_GE(textC.Left, kMarkWidth);
    EXPECT_LE(textR.Right, radio.Width() - kMarkWidth);
    // The mark's own pixels: left columns of the check box, right columns of the radio button.
    auto inkIn = [](const TBitmap& b, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = x0; x < x1; ++x)
                n += b.Pixel(x, y) != RGB(240, 240, 240);
        return n;
    };
    EXPECT_GT(inkIn(c, 0, kMarkWidth), 20);
    EXPECT_GT(inkIn(r, r.Width() - kMarkWidth, r.Width()), 20);
    // The radio button's caption keeps at least two background columns free at the left edge.
    EXPECT_EQ(inkIn(r, 0, 2), 0);
}

// Two rounds of clicks tell the kinds apart: the check box goes on in round 0 and off in round 1,
// while the radio button is on after both.
TEST(MarkPreviewClick, CheckBoxTogglesRadioButtonStaysSelected)
{
    QWidget parent;
    parent.resize(200, 100);
    TJvCheckBox check(&parent);
    TJvRadioButton radio(&parent);
    check.SetCaption(QStringLiteral("Check"));
    radio.SetCaption(QStringLiteral("Radio"));
    radio.move(0, 40);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    for (int i = 0; i < 2; ++i) {
        // Both clicks land at the end away from the mark, near the right edge of the check box and
        // the left edge of the radio button, so the caption side must react too.
        QTest::mouseClick(&check, Qt::LeftButton, Qt::NoModifier, QPoint(check.Width() - 2, 5));
        QTest::mouseClick(&radio, Qt::LeftButton, Qt::NoModifier, QPoint(2, 5));
        EXPECT_EQ(check.Checked(), i == 0);
        EXPECT_TRUE(radio.Checked());
    }
    // The program can clear it, unlike a radio button of a group.
    radio.SetChecked(false);
    EXPECT_FALSE(radio.Checked());
}

}  // namespace
}  // namespace vbm
