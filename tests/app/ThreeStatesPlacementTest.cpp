// "Three States" stays on the screen: beside the main window where there is
// room, on its other side where there is none, never past the available area,
// however it got there (opened, or following the main window).

#include "app/ThreeStatesWindow.h"
#include "tests/app/MainWindowFixture.h"

#include <QScreen>
#include <QTest>

namespace vbm {
namespace {

using namespace test;

class ThreeStatesPlacementTest : public MainWindowTest {
protected:
    QRect Area() const { return form->screen()->availableGeometry(); }
    TThreeStatesWindow& Open()
    {
        form->ThreeStates1Click();
        TThreeStatesWindow& view = *form->ThreeStatesWindow;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        return view;
    }
    // Frames touching, tops level, on the side given.
    bool Beside(const TThreeStatesWindow& view, bool right) const
    {
        const QRect main = form->frameGeometry(), own = view.frameGeometry();
        return own.top() == main.top() && (right ? own.left() == main.right() + 1 : own.right() == main.left() - 1);
    }
};

TEST_F(ThreeStatesPlacementTest, GoesToTheOtherSideWhereTheScreenHasNoRoomAndStaysOnIt)
{
    Show();
    TForm1& f = *form;
    const QRect area = Area();
    // Main window against the right edge: no room for the view on its right.
    f.move(area.right() - f.frameGeometry().width() + 1, area.top() + 20);
    TThreeStatesWindow& view = Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Beside(view, false); }, 2000))
        << "view " << view.frameGeometry().x() << " main " << f.frameGeometry().x();
    EXPECT_TRUE(area.contains(view.frameGeometry()));
    // Dragged back to the left, the main window has room on its right again, and the view follows it there.
    f.move(area.left() + 10, area.top() + 20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Beside(view, true); }, 2000));
    // Dragged along to the right edge, step by step, the view never leaves the screen.
    for (int x = area.left() + 10; x + f.frameGeometry().width() <= area.right() + 1; x += 97) {
        f.move(x, area.top() + 20);
        EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(view.frameGeometry()); }, 2000)) << "at " << x;
    }
    // Closed and opened again there, it opens on the screen too.
    f.ThreeStates1Click();
    f.move(area.right() - f.frameGeometry().width() + 1, area.top() + 20);
    Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Beside(view, false); }, 2000));
}

TEST_F(ThreeStatesPlacementTest, MainWindowLowOnTheScreenKeepsTheViewsBottomOnIt)
{
    Show();
    TForm1& f = *form;
    const QRect area = Area();
    // Part of the main window below the screen's edge: the view's top rises to keep all of it on the screen.
    f.move(area.left() + 10, area.bottom() - f.frameGeometry().height() / 2);
    TThreeStatesWindow& view = Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.frameGeometry().bottom() == area.bottom(); }, 2000))
        << view.frameGeometry().bottom() << " " << area.bottom();
    EXPECT_EQ(view.frameGeometry().left(), f.frameGeometry().right() + 1);
}

}  // namespace
}  // namespace vbm
