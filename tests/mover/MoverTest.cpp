// The mover on plain controls in a window of their own, driven by real mouse
// events routed through the window, so that capture and hit testing are Qt's.

#include "mover/mover.h"
#include "platform/Buttons.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace vbm {
namespace {

// Counts every call of the four slots the mover takes over.
struct HandlerCounts {
    int Click = 0, Down = 0, Move = 0, Up = 0;
    int Total() const { return Click + Down + Move + Up; }
    // The handlers keep a pointer to this object, so it must stay where it is while the control
    // can still call them.
    void Install(TMouseEventSlots* c)
    {
        c->OnClick = [this](TObject*) { ++Click; };
        c->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { ++Down; };
        c->OnMouseMove = [this](TObject*, TShiftState, int, int) { ++Move; };
        c->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { ++Up; };
    }
};

// Three 65 x 33 controls in a row, each with its own counters installed, and a mover that is
// attached to none of them yet. A test attaches and activates, then drives Press, Move and Release
// with points in a widget's own coordinates; these are mapped to the host and sent to its window,
// so the receiver is whatever Qt finds there or the widget holding the mouse, not necessarily the
// one named.
class MoverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(400, 300);
        for (int i = 0; i < 3; ++i) {
            controls[i] = new TCustomControl(&host);
            // Left edges at 5, 105 and 205 leave gaps of 35 pixels, so the nodes round one control
            // stay clear of the next.
            controls[i]->SetBounds(5 + 100 * i, 5, 65, 33);
            // Installed before any activation, so these are the handlers the mover finds and has
            // to give back.
            own[i].Install(controls[i]);
        }
        host.show();
        // The mouse helpers send to host.windowHandle(), which exists only once the window has
        // been created.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        mover = std::make_unique<TMover>(&host);
    }
    void TearDown() override
    {
        // The mover goes while the host and controls still exist. Override cursors form a stack
        // shared by the whole application, so a test that stopped in mid-drag would pass its
        // cursor on to the next; the loop empties the stack however deep it is.
        mover.reset();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // For example, (10, 10) in controls[1] becomes (115, 15). The host itself may be given too,
    // and its points then stay as they are.
    QPoint InHost(QWidget* w, QPoint p) const { return w->mapTo(&host, p); }
    void Press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(host.windowHandle(), b, {}, InHost(w, p));
    }
    // The position is in w's coordinates, which may lie outside w.
    void Move(QWidget* w, QPoint p, Qt::KeyboardModifiers mods = {})
    {
        // No button is named because none changes in a move; QTest remembers the one held since
        // Press.
        QTest::mouseEvent(QTest::MouseMove, host.windowHandle(), Qt::NoButton, mods, InHost(w, p));
    }
    void Release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(host.windowHandle(), b, {}, InHost(w, p));
    }
    // Attaches the first count controls, at most three, and only then activates: adding to a mover
    // that is already active takes no handlers over.
    void Activate(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            mover->Add(controls[i]);
        mover->SetActive(true);
    }

    QWidget host;
    TCustomControl* controls[3] = {};
    HandlerCounts own[3];
    std::unique_ptr<TMover> mover;
};

TEST_F(MoverTest, EightBlackNodesHiddenWithoutParentAndWithTheirCursors)
{
    // Nodes run clockwise from the top left corner: 3 is the middle of the right edge, 4 the
    // bottom right corner, 5 the middle of the bottom edge. Opposite nodes, i and i + 4, therefore
    // share a cursor.
    const TCursor cursors[] = {TCursor::crSizeNWSE, TCursor::crSizeNS, TCursor::crSizeNESW, TCursor::crSizeWE,
                               TCursor::crSizeNWSE, TCursor::crSizeNS, TCursor::crSizeNESW, TCursor::crSizeWE};
    for (int i = 0; i < TMover::NodeCount; ++i) {
        TCustomControl* node = mover->Node(i);
        EXPECT_EQ(node->objectName(), QStringLiteral("Node%1").arg(i));
        EXPECT_EQ(node->Color(), clBlack);
        EXPECT_FALSE(node->ParentColor());
        EXPECT_EQ(node->Cursor(), cursors[i]) << i;
        EXPECT_EQ(node->parentWidget(), nullptr);
        EXPECT_TRUE(node->isHidden());
    }
}

TEST_F(MoverTest, NodesSitCentredOnTheOutlineAndOnlyTheResizingThreeShow)
{
    // Odd sizes: the middle nodes use the truncated halves.
    controls[0]->SetBounds(7, 9, 65, 33);
    mover->PlaceNodes(controls[0]);
    // Each node starts 2 pixels left of and above its point on the outline. Across: 7 - 2 = 5, 7 +
    // 32 - 2 = 37 and 7 + 65 - 2 = 70; down: 9 - 2 = 7, 9 + 16 - 2 = 23 and 9 + 33 - 2 = 40.
    const QPoint corners[] = {{5, 7}, {37, 7}, {70, 7}, {70, 23}, {70, 40}, {37, 40}, {5, 40}, {5, 23}};
    for (int i = 0; i < TMover::NodeCount; ++i) {
        TCustomControl* node = mover->Node(i);
        EXPECT_EQ(node->pos(), corners[i]) << i;
        EXPECT_EQ(node->parentWidget(), &host);
        // These three move the right and bottom edges only, so resizing leaves the control's top
        // left corner in place.
        EXPECT_EQ(node->isVisible(), i >= 3 && i <= 5) << i;
    }
    EXPECT_EQ(mover->Target(), controls[0]);
    // Above the preview: a press on a node's pixels reaches the node.
    EXPECT_EQ(host.childAt(InHost(mover->Node(4), QPoint(2, 2))), mover->Node(4));

    mover->ShowNodes(false);
    for (int i = 0; i < TMover::NodeCount; ++i)
        EXPECT_FALSE(mover->Node(i)->isVisible()) << i;
    mover->ShowNodes(true);
    // Placing them again elsewhere keeps 3 to 5 shown.
    mover->PlaceNodes(controls[1]);
    EXPECT_TRUE(mover->Node(3)->isVisible());
    EXPECT_EQ(mover->Node(4)->pos(), QPoint(105 + 65 - 2, 5 + 33 - 2));
}

TEST_F(MoverTest, ActiveMoverRunsNoneOfTheControlsOwnHandlersAndGivesThemBack)
{
    Activate(2);
    // The click slot is left empty while the mover is active, not filled with a handler of the
    // mover's.
    EXPECT_FALSE(controls[0]->OnClick);
    for (int i = 0; i < 2; ++i) {
        Press(controls[i], {10, 10});
        Move(controls[i], {12, 12});
        Release(controls[i], {12, 12});
        EXPECT_EQ(own[i].Total(), 0) << i;
    }
    // The third control was never attached: its own handlers run throughout.
    Press(controls[2], {10, 10});
    Release(controls[2], {10, 10});
    EXPECT_EQ(own[2].Down, 1);

    mover->SetActive(false);
    for (int i = 0; i < 2; ++i) {
        Press(controls[i], {10, 10});
        Move(controls[i], {12, 12});
        Release(controls[i], {12, 12});
        EXPECT_EQ(own[i].Click, 1) << i;
        EXPECT_EQ(own[i].Down, 1) << i;
        // At least one rather than exactly one, since Qt may add a move of its own when the
        // pointer jumps to a new place.
        EXPECT_GE(own[i].Move, 1) << i;
        EXPECT_EQ(own[i].Up, 1) << i;
    }
}

TEST_F(MoverTest, ControlsRemovedOrAddedMeanwhileStillGetTheirOwnHandlersBack)
{
    // One control exchanged for another while active, one attached twice.
    mover->Add(controls[0]);
    mover->Add(controls[1]);
    mover->Add(controls[1]);
    mover->SetActive(true);
    // Taken out of the list behind the mover's back. Handing back handlers by walking this list
    // would miss the control, so what was taken over has to be remembered apart from it.
    mover->Controls().removeOne(controls[0]);
    mover->Add(controls[2]);
    // Adding takes nothing over: the new one's own handler still runs.
    Press(controls[2], {3, 3});
    Release(controls[2], {3, 3});
    EXPECT_EQ(own[2].Down, 1);
    // A second activation is no activation: the saved handlers stay the controls' own.
    mover->SetActive(true);
    mover->SetActive(false);
    // The mover is gone before the presses below, so no control may still have a handler that
    // leads into it.
    mover.reset();
    for (int i = 0; i < 3; ++i) {
        // Compared with the count so far, because the third control has already had a press of its
        // own above.
        const int before = own[i].Down;
        Press(controls[i], {3, 3});
        Release(controls[i], {3, 3});
        EXPECT_EQ(own[i].Down, before + 1) << i;
    }
}

TEST_F(MoverTest, APushButtonIsTakenOverAndResizedLikeACustomControl)
{
    auto* button = new TButton(&host);
    button->SetBounds(5, 100, 73, 33);
    // A child added to a window that is already shown stays hidden until it is shown itself.
    button->show();
    HandlerCounts pushOwn;
    pushOwn.Install(button);
    // A widget without the event slots is attached but left alone.
    auto* plain = new QWidget(&host);
    plain->setGeometry(200, 200, 20, 20);
    mover->Add(plain);
    mover->Add(button);
    int released = 0;
    mover->OnNodeRelease = [&released] { ++released; };
    mover->SetActive(true);

    Press(button, {10, 10});
    EXPECT_TRUE(mover->Dragging());
    EXPECT_EQ(mover->Target(), button);
    // With Shift, the pointer's place in the button's own coordinates becomes its size, here 130 x
    // 90.
    Move(button, {130, 90}, Qt::ShiftModifier);
    Release(button, {130, 90});
    EXPECT_FALSE(mover->Dragging());
    EXPECT_EQ(button->geometry(), QRect(5, 100, 130, 90));

    Press(mover->Node(4), {2, 2});
    // A node drag measures from the button's top left corner in the host: 60 - 5 = 55 wide and 120
    // - 100 = 20 high. A height of 20 is taken here, though a Shift drag would refuse it.
    Move(&host, {60, 120});
    Release(&host, {60, 120});
    EXPECT_EQ(button->geometry(), QRect(5, 100, 55, 20));
    // The Shift drag before it ended without a report; only the node's release counts.
    EXPECT_EQ(released, 1);
    EXPECT_EQ(pushOwn.Total(), 0);

    mover->SetActive(false);
    Move(button, {5, 5});  // no button held: still reported
    Press(button, {10, 10});
    Release(button, {10, 10});
    EXPECT_EQ(pushOwn.Click, 1);
    EXPECT_EQ(pushOwn.Down, 1);
    EXPECT_GE(pushOwn.Move, 1);
    EXPECT_EQ(pushOwn.Up, 1);
    EXPECT_EQ(button->size(), QSize(55, 20));
}

TEST_F(MoverTest, DraggingAPreviewWithoutShiftOnlyPlacesTheNodes)
{
    Activate();
    Press(controls[0], {10, 10});
    EXPECT_TRUE(mover->Dragging());
    EXPECT_EQ(mover->Target(), controls[0]);
    EXPECT_TRUE(mover->Node(4)->isVisible());
    // With Shift held, this same move would make the control 200 x 150.
    Move(controls[0], {200, 150});
    EXPECT_EQ(controls[0]->size(), QSize(65, 33));
    Release(controls[0], {200, 150});
    EXPECT_FALSE(mover->Dragging());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(MoverTest, ShiftDragSetsEachDimensionOnItsOwnAndNeverTo20OrLess)
{
    // Each row starts from the size the row before left. A dimension changes only when the
    // pointer's is above 20: {20, 70} keeps the width of 120 and sets the height to 70, {21, 21}
    // is the smallest size accepted, and {-40, -40} changes nothing.
    const struct {
        QPoint To;
        QSize Expected;
    } rows[] = {
        {{120, 60}, {120, 60}}, {{20, 70}, {120, 70}},  {{90, 20}, {90, 70}},
        {{21, 21}, {21, 21}},   {{-40, -40}, {21, 21}}, {{300, 250}, {300, 250}},
    };
    Activate();
    int released = 0;
    mover->OnNodeRelease = [&] { ++released; };
    Press(controls[0], {10, 10});
    for (const auto& r : rows) {
        Move(controls[0], r.To, Qt::ShiftModifier);
        EXPECT_EQ(controls[0]->size(), r.Expected) << r.To.x() << "," << r.To.y();
        EXPECT_EQ(controls[0]->pos(), QPoint(5, 5));
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeFDiagCursor);
        // The nodes follow the new outline.
        EXPECT_EQ(mover->Node(4)->pos(), QPoint(5, 5) + QPoint(r.Expected.width(), r.Expected.height()) - QPoint(2, 2));
    }
    Release(controls[0], {300, 250});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(released, 0);  // only a node's release reports a new size
}

// Like the gradient button: leaving it with the left button down releases it.
class ReleasedOnLeave : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    // Calls MouseUp while the button is in fact still down. An active mover has to keep its drag
    // going through this and end it only at the real release.
    void CMMouseLeave() override
    {
        if (LeftButtonHeld())
            MouseUp(TMouseButton::mbLeft, ssLeft, 0, 0);
        TCustomControl::CMMouseLeave();
    }
};

TEST_F(MoverTest, ShiftDragGoesOnPastAControlThatReleasesItselfOnLeaving)
{
    auto* preview = new ReleasedOnLeave(&host);
    preview->SetBounds(5, 150, 65, 33);
    preview->show();
    mover->Add(preview);
    mover->SetActive(true);
    Press(preview, {10, 10});
    // The point lies outside the 65 x 33 preview, so the pointer leaves it in mid-drag; the second
    // move shows that sizing still goes on.
    Move(preview, {150, 60}, Qt::ShiftModifier);
    EXPECT_TRUE(mover->Dragging());
    Move(preview, {200, 80}, Qt::ShiftModifier);
    EXPECT_EQ(preview->size(), QSize(200, 80));
    Release(preview, {200, 80});
    EXPECT_FALSE(mover->Dragging());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MoverTest, EachNodeMovesOnlyItsEdgesAndReportsItsRelease)
{
    // The pointer ends 140 - 5 = 135 across and 100 - 5 = 95 down from the preview's corner. Node
    // 3 takes only the width and keeps 33, node 5 only the height and keeps 65, node 4 takes both.
    const struct {
        int Node;
        QSize Expected;
    } rows[] = {{3, {135, 33}}, {4, {135, 95}}, {5, {65, 95}}};
    for (const auto& r : rows) {
        controls[0]->SetBounds(5, 5, 65, 33);
        Activate();
        int released = 0;
        // Set anew in each pass, because the handler refers to that pass's own counter. Its checks
        // require that the drag is over and the mouse let go before the report is made.
        mover->OnNodeRelease = [&] {
            ++released;
            EXPECT_FALSE(mover->Sizing());
            EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        };
        mover->PlaceNodes(controls[0]);
        // The pointer goes to (140, 100) in the host; the preview starts at (5, 5).
        Press(mover->Node(r.Node), {2, 2});
        EXPECT_TRUE(mover->Sizing());
        Move(&host, {140, 100});
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeFDiagCursor);
        Release(&host, {140, 100});
        EXPECT_EQ(controls[0]->geometry(), QRect(QPoint(5, 5), r.Expected)) << r.Node;
        EXPECT_EQ(released, 1);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The dragged node sits on the new outline again.
        EXPECT_EQ(mover->Node(4)->pos(), QPoint(5, 5) + QPoint(r.Expected.width(), r.Expected.height()) - QPoint(2, 2));
        // Handlers are given back and the list emptied, so the next pass attaches the control once
        // and really activates; activating an active mover does nothing.
        mover->SetActive(false);
        mover->Controls().clear();
    }
}

TEST_F(MoverTest, NodeDraggedPastTheLeftAndTopEdgesLeavesAControlWithoutArea)
{
    Activate();
    mover->PlaceNodes(controls[0]);
    TCustomControl* node = mover->Node(4);
    Press(node, {2, 2});
    // The first two points lie left of and above the control's corner at (5, 5), so both
    // dimensions stop at 0 instead of going negative. The last gives 55 x 15, as a node drag has
    // no lower limit of 20.
    for (QPoint to : {QPoint(2, 1), QPoint(-30, -30), QPoint(60, 20)}) {
        Move(&host, to);
        // Paints at once, so the control without area goes through a real paint before the next
        // move.
        host.repaint();
        const QRect g = controls[0]->geometry();
        EXPECT_EQ(g.topLeft(), QPoint(5, 5));
        EXPECT_EQ(g.width(), std::max(to.x() - 5, 0));
        EXPECT_EQ(g.height(), std::max(to.y() - 5, 0));
        // With no area left, the node sits at (3, 3), still within reach to pull the control open
        // again.
        EXPECT_EQ(node->pos(), QPoint(5 + g.width() - 2, 5 + g.height() - 2));
    }
    Release(&host, {60, 20});
    EXPECT_EQ(controls[0]->size(), QSize(55, 15));
}

TEST_F(MoverTest, PressesMadeByTheProgramCaptureTheMouseUntilTheRelease)
{
    Activate();
    // Called directly, so Qt has seen no press and captures nothing by itself; the grab checked
    // next must come from the mover.
    mover->ControlMouseDown(controls[0], TMouseButton::mbLeft, 0, 0, 0);
    EXPECT_EQ(QWidget::mouseGrabber(), controls[0]);
    // Moves far outside still reach the captured control.
    Move(&host, {390, 290}, Qt::ShiftModifier);
    EXPECT_EQ(controls[0]->size(), QSize(390 - 5, 290 - 5));
    mover->ControlMouseUp(controls[0], TMouseButton::mbLeft, 0, 0, 0);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(mover->Dragging());
}

TEST_F(MoverTest, AnInactiveMoverIgnoresPressesAndNonWidgetSenders)
{
    mover->Add(controls[0]);
    mover->ControlMouseDown(controls[0], TMouseButton::mbLeft, 0, 0, 0);
    mover->NodeMouseDown(mover->Node(3), TMouseButton::mbLeft, 0, 0, 0);
    EXPECT_FALSE(mover->Dragging());
    EXPECT_FALSE(mover->Sizing());
    mover->SetActive(true);
    // A sender that is no widget has to be turned away before any drag state is set or the mouse
    // is grabbed, even with the mover active.
    QObject notAWidget;
    mover->ControlMouseDown(&notAWidget, TMouseButton::mbLeft, 0, 0, 0);
    mover->NodeMouseDown(&notAWidget, TMouseButton::mbLeft, 0, 0, 0);
    EXPECT_FALSE(mover->Dragging());
    EXPECT_FALSE(mover->Sizing());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(MoverTest, FreedWhileActiveItLeavesNoHandlerOrNodeBehind)
{
    Activate(2);
    mover->PlaceNodes(controls[0]);
    // Placing made the node a child of the host, which lives on through the reset; a null pointer
    // afterwards therefore means the mover deleted the node itself.
    QPointer<TCustomControl> node = mover->Node(3);
    mover.reset();
    EXPECT_TRUE(node.isNull());
    Press(controls[0], {3, 3});
    Release(controls[0], {3, 3});
    EXPECT_EQ(own[0].Down, 1);

    // And the other way round: the window with the nodes goes first.
    auto window = std::make_unique<QWidget>();
    auto* preview = new TCustomControl(window.get());
    TMover late;
    late.Add(preview);
    late.SetActive(true);
    late.PlaceNodes(preview);
    // Deletes the preview and the nodes placed in the window, while the mover is still active.
    // Deactivating it, and then its destructor at the end of the scope, must cope with controls
    // and nodes that no longer exist.
    window.reset();
    late.SetActive(false);
}

}  // namespace
}  // namespace vbm
