// Links and boxes by keyboard: a link label that takes the focus shows a mark
// and is clicked by Space and Enter; a framed box marks its frame and
// nothing inside it; a caption's name for screen readers drops its accelerator marks.

#include "platform/Accessibility.h"
#include "platform/ColorLabel.h"
#include "platform/FocusFrame.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

namespace vbm {
namespace {

// Pixels of a picture in one colour, anywhere.
int CountOf(const QImage& img, TColor c)
{
    // Compares only the lower 24 bits, since the alpha byte can differ between image formats while
    // the colour is the same. Each comparison adds 0 or 1.
    int n = 0;
    const QRgb want = ToQColor(c).rgb();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
    return n;
}

// Gives each test a window whose first child is a line edit. The edit serves as the place where
// the focus rests while a widget is unmarked, and as the start for Tab.
class FocusMarksTest : public ::testing::Test {
protected:
    FocusMarksTest()
    {
        window.resize(240, 160);
        before = new QLineEdit(&window);
        before->setGeometry(0, 0, 60, 20);
    }
    // Called after a test has made its widgets, because children added to a window already visible
    // stay hidden until shown. Waiting for activation matters since widgets get the keyboard focus
    // only in the active window. ASSERT needs a function returning void, so this could not be done
    // in the constructor.
    void ShowAndActivate()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    // Owned by the window as its child.
    QLineEdit* before;
};

TEST_F(FocusMarksTest, LinksAreTabbedToMarkedAndClickedBySpaceAndEnter)
{
    auto* link = new TLabel(&window);
    link->setText(QStringLiteral("Clear"));
    link->move(10, 40);
    auto* swatch = new TColorLabel(&window);
    swatch->SetCaption(QStringLiteral("Face"));
    swatch->SetColor(clWhite);
    swatch->move(10, 80);
    // The focus policy is what turns a label into a link; the last part of the test takes it away
    // again.
    for (TLabel* l : {static_cast<TLabel*>(link), static_cast<TLabel*>(swatch)})
        l->setFocusPolicy(Qt::TabFocus);
    int clicks = 0;
    link->OnClick = swatch->OnClick = [&clicks](TObject*) { ++clicks; };
    ShowAndActivate();
    before->setFocus();

    QList<QImage> plains;
    for (TLabel* l : {static_cast<TLabel*>(link), static_cast<TLabel*>(swatch)}) {
        SCOPED_TRACE(l->text().toStdString());
        // Grabbed before Tab is pressed, while the focus is still on the widget before this one.
        const QImage plain = l->grab().toImage();
        // Sent to whatever has the focus, so the first round goes from the line edit to the link
        // and the second from the link to the swatch.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(l->hasFocus()) << "Tab reaches the label";
        const QImage marked = l->grab().toImage();
        EXPECT_EQ(marked.size(), plain.size()) << "the mark takes no room";
        EXPECT_NE(marked, plain) << "the focused label shows a mark";
        plains << plain;

        // Both labels share one counter, so it starts again for each; three keys then make exactly
        // three clicks.
        clicks = 0;
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(l, k);
        EXPECT_EQ(clicks, 3);
        // Other keys are not clicks; with a modifier neither.
        QTest::keyClick(l, Qt::Key_A);
        QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(clicks, 3);
    }
    // The mark goes with the focus.
    before->setFocus();
    // The pictures were stored in loop order: 0 is the link, 1 the swatch.
    EXPECT_EQ(link->grab().toImage(), plains[0]);
    EXPECT_EQ(swatch->grab().toImage(), plains[1]);
    // Not a link: the focus passes it by.
    link->setFocusPolicy(Qt::NoFocus);
    // Tab from the line edit now has to skip the link, although it comes first, and land on the
    // swatch.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(swatch->hasFocus());
}

TEST_F(FocusMarksTest, BoxMarksItsFrameAndNothingItShows)
{
    auto* box = new QScrollArea(&window);
    box->setGeometry(0, 30, 200, 120);
    box->setFrameShape(QFrame::StyledPanel);
    // Made without a parent because setWidget hands it to the scroll area, which then owns it.
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    // Larger than the box of 200 by 120, so it fills the visible part and has something to scroll.
    content->resize(400, 400);
    box->setWidget(content);
    ShowAndActivate();
    ShowFocusOnFrame(box);
    before->setFocus();
    QApplication::processEvents();
    const QImage plain = box->grab().toImage();
    box->setFocus();
    QApplication::processEvents();
    const QImage marked = box->grab().toImage();
    ASSERT_EQ(marked.size(), plain.size());
    const int frame = box->frameWidth();
    // With a frame width of 0 there would be no frame to mark and the points below would lie on
    // the content.
    ASSERT_GT(frame, 0);
    // The unfocused box has no pixel in the highlight colour, so those found afterwards come from
    // the mark.
    EXPECT_EQ(CountOf(plain, clHighlight), 0);
    for (const QPoint p : {QPoint(0, 0), QPoint(marked.width() - 1, marked.height() / 2),
                           QPoint(marked.width() / 2, marked.height() - 1)})
        EXPECT_EQ(marked.pixel(p) & 0xFFFFFF, ToQColor(clHighlight).rgb() & 0xFFFFFF) << p.x() << "," << p.y();
    // A frame width of 2, for example, leaves 196 by 116 pixels, which must be identical with and
    // without focus.
    const QRect inside = box->rect().adjusted(frame, frame, -frame, -frame);
    EXPECT_EQ(marked.copy(inside), plain.copy(inside)) << "inside the frame nothing changes";
}

TEST(AccessibleCaption, DropsAcceleratorMarksAndReadsDoubledOnesAsOne)
{
    // Marks are read from left to right: in "A&&&B" the first two give one "&" and the third is
    // dropped, which leaves "A&B". A single mark at the end has no letter to mark and is dropped
    // too.
    const struct {
        const char* Caption;
        const char* Name;
    } cases[] = {
        {"&Exit", "Exit"},
        {"Save as BMP", "Save as BMP"},
        {"Fish && Chips", "Fish & Chips"},
        {"A&&&B", "A&B"},
        {"end&", "end"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessibleCaption(QString::fromUtf8(c.Caption)), QString::fromUtf8(c.Name)) << c.Caption;
}

TEST(AccessibleControls, LinkRoleFollowsTheFocusPolicyAndItsPressActionClicks)
{
    QWidget window;
    auto* label = new TLabel(&window);
    label->setText(QStringLiteral("Show &Manager"));
    int clicks = 0;
    label->OnClick = [&clicks](TObject*) { ++clicks; };
    // The same interface is kept while the policy changes, so the role has to be worked out on
    // each request and not stored when the interface is made.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    label->setFocusPolicy(Qt::TabFocus);
    EXPECT_EQ(a->role(), QAccessible::Link);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Show Manager"));
    ASSERT_NE(a->actionInterface(), nullptr);
    ASSERT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    // A name set explicitly takes precedence over the one derived from the caption.
    label->setAccessibleName(QStringLiteral("Presets manager"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Presets manager"));
}

}  // namespace
}  // namespace vbm
