// The push button and the bit button: mouse events reach the event slots after
// the button's own handling, and the glyph is kept as given.

#include "platform/Buttons.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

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

}  // namespace
}  // namespace vbm
