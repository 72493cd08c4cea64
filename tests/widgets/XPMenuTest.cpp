// The office look's hook: which controls it takes, how its flags follow the
// mouse, focus and space key, and that what the control shows is the painter's
// picture of those flags.

#include "widgets/XPMenu.h"

#include "platform/Bitmap.h"
#include "platform/Buttons.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace vbm {
namespace {

using test::SamePixels;

// One window holds a page with three controls: a TButton, a TBitBtn and a plain QPushButton. The
// page and controls are freed with their parent, so the test never deletes them. The window starts
// hidden, and only the focus part of the tests has to show it.
class XPMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        page = new QWidget(&window);
        page->setGeometry(0, 0, 300, 200);
        plain = new TButton(page);
        plain->SetBounds(5, 5, 73, 33);
        plain->SetCaption(QStringLiteral("Button"));
        glyph = new TBitBtn(page);
        glyph->SetBounds(5, 50, 73, 33);
        glyph->SetCaption(QStringLiteral("Button"));
        // The 8 x 8 picture has a red 4 x 4 square in its middle, because Rect(2, 2, 6, 6)
        // excludes its right and bottom. Its width of 8 is what the hook's look must report later.
        TBitmap g(8, 8);
        g.Canvas().Brush.Color = clRed;
        g.Canvas().FillRect(Rect(2, 2, 6, 6));
        glyph->SetGlyph(g);
        other = new QPushButton(page);
        menu = new TXPMenu(&window);
    }

    // sendEvent delivers at once, so the flags can be checked on the next line and the event may
    // live on the stack.
    void Send(QWidget* w, QEvent::Type type)
    {
        QEvent e(type);
        QApplication::sendEvent(w, &e);
    }
    void Key(QWidget* w, QEvent::Type type, bool autoRepeat = false)
    {
        QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(w, &e);
    }
    void Mouse(QWidget* w, QEvent::Type type, Qt::MouseButton b)
    {
        // The last button argument is the state after the event, so a release reports no button
        // held while a press includes its own.
        QMouseEvent e(type, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), b,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : b, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    QWidget window;
    QWidget* page = nullptr;
    TButton* plain = nullptr;
    TBitBtn* glyph = nullptr;
    QPushButton* other = nullptr;
    TXPMenu* menu = nullptr;
};

TEST_F(XPMenuTest, HooksThePushButtonAndBitButtonWhileActive)
{
    EXPECT_FALSE(menu->Active());
    EXPECT_EQ(menu->SubClassOf(plain), nullptr);
    menu->SetActive(true);
    EXPECT_NE(menu->SubClassOf(plain), nullptr);
    EXPECT_NE(menu->SubClassOf(glyph), nullptr);
    // The QPushButton sits on the same page as the others, so it is left out by its kind and not
    // by its place.
    EXPECT_EQ(menu->SubClassOf(other), nullptr);

    // Setting the same value again keeps the hooks and their flags.
    menu->SubClassOf(plain)->IsHot = true;
    menu->SetActive(true);
    EXPECT_TRUE(menu->SubClassOf(plain)->IsHot);

    menu->SetActive(false);
    EXPECT_EQ(menu->SubClassOf(plain), nullptr);
    // Back on, a new hook starts with clear flags.
    menu->SetActive(true);
    EXPECT_FALSE(menu->SubClassOf(plain)->IsHot);
    EXPECT_EQ(menu->Colors().DimLevel, 30);
    EXPECT_EQ(menu->Colors().GrayLevel, 10);
}

TEST_F(XPMenuTest, FlagsFollowMouseFocusAndSpaceKey)
{
    menu->SetActive(true);
    // The pointer is kept for the whole test, which works because the menu stays active; after
    // SetActive(false) SubClassOf returns null.
    TControlSubClass* h = menu->SubClassOf(plain);
    Send(plain, QEvent::Enter);
    EXPECT_TRUE(h->IsHot);
    Mouse(plain, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_FALSE(h->IsMouseDown);
    Mouse(plain, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_TRUE(h->IsMouseDown);
    Mouse(plain, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_FALSE(h->IsMouseDown);
    // Qt sends the second press of a double click as this type instead of a press, so ignoring it
    // would lose that press.
    Mouse(plain, QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_TRUE(h->IsMouseDown);
    Mouse(plain, QEvent::MouseButtonRelease, Qt::LeftButton);
    Send(plain, QEvent::Leave);
    EXPECT_FALSE(h->IsHot);

    Key(plain, QEvent::KeyPress);
    EXPECT_TRUE(h->IsSpaceDown);
    EXPECT_TRUE(h->SpaceRepeat);
    // The key's repetition comes as release-press pairs marked auto-repeat.
    Key(plain, QEvent::KeyRelease, true);
    EXPECT_TRUE(h->IsSpaceDown);
    Key(plain, QEvent::KeyPress, true);
    EXPECT_TRUE(h->IsSpaceDown);
    Key(plain, QEvent::KeyRelease);
    EXPECT_FALSE(h->IsSpaceDown);
    EXPECT_FALSE(h->SpaceRepeat);

    // A disabled control ignores the mouse entering; a change of the enabled state clears hot.
    Send(plain, QEvent::Enter);
    // Hot must be on first, or the check after disabling would pass without anything having been
    // cleared.
    ASSERT_TRUE(h->IsHot);
    plain->SetEnabled(false);
    EXPECT_FALSE(h->IsHot);
    Send(plain, QEvent::Enter);
    EXPECT_FALSE(h->IsHot);
    plain->SetEnabled(true);

    // Focus received makes it hot; focus lost clears it.
    window.show();
    // Focus events reach a widget only in the active window, so the test stops here if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    plain->setFocus();
    EXPECT_TRUE(h->IsHot);
    EXPECT_TRUE(h->Look().Focused);
    page->setFocus();
    EXPECT_FALSE(h->IsHot);
}

// grab() renders the widget through its own paint code and works while the window is hidden.
TBitmap Grab(QWidget* w)
{
    TBitmap b;
    b.SetImage(w->grab().toImage());
    return b;
}

TEST_F(XPMenuTest, TheControlShowsThePaintersPictureOnlyWhileActive)
{
    menu->SetActive(true);
    // The cast gives both list entries the same type, which the braced list needs.
    for (TButton* b : {plain, static_cast<TButton*>(glyph)}) {
        TControlSubClass* h = menu->SubClassOf(b);
        Send(b, QEvent::Enter);
        Key(b, QEvent::KeyPress);
        const TOfficeButtonLook look = h->Look();
        EXPECT_TRUE(look.IsHot);
        EXPECT_TRUE(look.IsSpaceDown);
        TBitmap want(b->Width(), b->Height());
        if (b == plain) {
            PaintPushButton(want.Canvas(), look, menu->Colors());
        } else {
            EXPECT_EQ(look.Glyph.Width(), 8);
            PaintBitButton(want.Canvas(), look, menu->Colors());
        }
        EXPECT_TRUE(SamePixels(Grab(b), want)) << b->metaObject()->className();
        Key(b, QEvent::KeyRelease);
    }
    EXPECT_EQ(menu->SubClassOf(plain)->Look().ParentColor, RGB(240, 240, 240));
    // Off, the control shows the platform's own look again, not the office one.
    TOfficeButtonLook idle = menu->SubClassOf(plain)->Look();
    // The loop never sent Leave, so the button is still hot here. Clearing the flags gives the
    // idle office picture to compare with.
    idle.IsHot = idle.IsMouseDown = idle.IsSpaceDown = false;
    TBitmap office(plain->Width(), plain->Height());
    PaintPushButton(office.Canvas(), idle, menu->Colors());
    menu->SetActive(false);
    const TBitmap after = Grab(plain);
    EXPECT_FALSE(SamePixels(after, office));
    // One differing pixel would satisfy the check above, so this also probes a fixed point:
    // halfway down the last column, (72, 16) for a 73 x 33 button.
    EXPECT_NE(after.Pixel(plain->Width() - 1, plain->Height() / 2), DarkenColor(clBtnShadow, 50));
}

}  // namespace
}  // namespace vbm
