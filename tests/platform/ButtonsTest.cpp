// The push button and the bit button: mouse events reach the event slots after
// the button's own handling, and the glyph is kept as given.

#include "platform/Buttons.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <memory>

namespace vbm {
namespace {

// Clicks a TBitBtn in a shown window and records what its mouse slots receive, then checks on a
// second button that values given to the setters read back, the glyph and its icon included. In
// both tests the button is a child of a QWidget on the stack, so the window is declared first: the
// button is then destroyed first and leaves its parent before the window goes.
TEST(Buttons, MouseSlotsFireForEveryButtonWithThePosition)
{
    QWidget window;
    window.resize(200, 100);
    TBitBtn button(&window);
    button.SetBounds(5, 5, 73, 33);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList seen;
    button.OnMouseDown = [&](TObject* s, TMouseButton b, TShiftState, int x, int y) {
        EXPECT_EQ(s, &button);
        seen << QStringLiteral("down %1 %2,%3").arg(int(b)).arg(x).arg(y);
    };
    button.OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        seen << QStringLiteral("up %1 %2,%3").arg(int(b)).arg(x).arg(y);
    };
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, QPoint(3, 4));
    // Positions are relative to the button, not the window: its offset of 5,5 does not show in
    // 10,12.
    EXPECT_EQ(seen, (QStringList{"down 0 10,12", "up 0 10,12", "down 1 3,4", "up 1 3,4"}));
    // The right click reached both slots above, yet Qt emits clicked for the left button alone.
    EXPECT_EQ(clicks, 1);
}

TEST(Buttons, PropertiesAndGlyph)
{
    QWidget window;
    TBitBtn b(&window);
    b.SetCaption(QStringLiteral("&Button"));
    TFont f(QStringLiteral("Arial"), -15, fsBold, clRed);
    b.SetFont(f);
    b.SetBounds(5, 6, 73, 33);
    b.SetCursor(TCursor::crHandPoint);
    EXPECT_EQ(b.Caption(), QStringLiteral("&Button"));
    EXPECT_EQ(b.Font(), f);
    EXPECT_EQ(QRect(b.Left(), b.Top(), b.Width(), b.Height()), QRect(5, 6, 73, 33));
    EXPECT_EQ(b.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(b.NumGlyphs(), 1);
    EXPECT_EQ(b.Spacing(), 4);

    TBitmap glyph(4, 3);
    glyph.Canvas().SetPixel(1, 1, clBlue);
    b.SetGlyph(glyph);
    EXPECT_EQ(b.Glyph().Width(), 4);
    EXPECT_EQ(b.Glyph().Pixel(1, 1), clBlue);
    EXPECT_FALSE(b.icon().isNull());
    b.SetGlyph(TBitmap());
    EXPECT_TRUE(b.Glyph().Empty());
    EXPECT_TRUE(b.icon().isNull());

    // The own flag, not the parent's.
    window.setEnabled(false);
    // QWidget's isEnabled() is false for a child of a disabled window, so Enabled() cannot simply
    // forward to it.
    EXPECT_TRUE(b.Enabled());
    b.SetEnabled(false);
    EXPECT_FALSE(b.Enabled());
}

// A focused button acts on Enter's press, in a dialog or a main window alike,
// and once: its release (where a platform theme counts Enter among the keys
// that press a button and click it on release) clicks nothing more; Space
// keeps the convention of acting on release.
TEST(Buttons, FocusedButtonActsOnEntersPressAndSpacesRelease)
{
    struct Case {
        const char* name;
        bool dialog;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int onPress, onRelease;
    };
    const Case cases[] = {
        {"Return in a window", false, Qt::Key_Return, Qt::NoModifier, 1, 1},
        {"keypad Enter in a window", false, Qt::Key_Enter, Qt::KeypadModifier, 1, 1},
        {"Return in a dialog", true, Qt::Key_Return, Qt::NoModifier, 1, 1},
        {"Space in a window", false, Qt::Key_Space, Qt::NoModifier, 0, 1},
        {"Space in a dialog", true, Qt::Key_Space, Qt::NoModifier, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window(c.dialog ? static_cast<QWidget*>(new QDialog) : new QWidget);
        window->resize(200, 100);
        TButton button(window.get());
        button.SetBounds(5, 5, 73, 33);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        button.setFocus();
        int clicks = 0;
        button.OnClick = [&](TObject*) { ++clicks; };
        QTest::keyPress(&button, c.key, c.modifiers);
        EXPECT_EQ(clicks, c.onPress);
        QTest::keyRelease(&button, c.key, c.modifiers);
        EXPECT_EQ(clicks, c.onRelease);
        // Held down, Enter repeats its press: the button acts once.
        if (c.key != Qt::Key_Space) {
            QKeyEvent repeat(QEvent::KeyPress, c.key, c.modifiers, QString(), true);
            QApplication::sendEvent(&button, &repeat);
            EXPECT_EQ(clicks, c.onRelease);
        }
    }
}

}  // namespace
}  // namespace vbm
