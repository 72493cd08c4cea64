// Errors thrown by the program's handlers stop where Qt called in: they reach
// the application's handler there and never unwind through Qt's frames.

#include "platform/Application.h"
#include "platform/Buttons.h"
#include "platform/Connect.h"
#include "platform/Control.h"
#include "platform/Errors.h"
#include "platform/SpinEdit.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStringListModel>
#include <QTest>

namespace vbm {
namespace {

// Drives handlers that throw and checks that each error ends up as a recorded message box instead
// of coming back out of the call that set it off. The throwing code is reached in four ways:
// virtual handlers overridden by a control, On... handlers assigned to a control, slots attached
// with Connect, and callables passed to CallGuarded. In each test a MessageBoxRecorder collects
// the boxes, and the test then compares their number and text with what was thrown. Messages carry
// the name of the handler where several are tried, so a box can be traced to its source.
class Throwing : public TCustomControl {
public:
    void MouseDown(TMouseButton, TShiftState, int, int) override { Fail("MouseDown"); }
    void MouseUp(TMouseButton, TShiftState, int, int) override { Fail("MouseUp"); }
    void MouseMove(TShiftState, int, int) override { Fail("MouseMove"); }
    void KeyDown(Word&, TShiftState) override { Fail("KeyDown"); }
    void KeyUp(Word&, TShiftState) override { Fail("KeyUp"); }
    void WMSetFocus() override { Fail("WMSetFocus"); }
    void Paint() override { Fail("Paint"); }

private:
    static void Fail(const char* where)
    {
        // The handler's name ends the message, so a KeyUp event that landed in KeyDown would show
        // the wrong text and fail the comparison.
        throw EFCreateError(QStringLiteral("Cannot create file \"/x/BTN1.bmp\". %1").arg(QLatin1String(where)));
    }
};

// Each event is handed to the control's own event(), the function Qt's
// delivery calls: nothing may come back out of it.
TEST(GuardedCalls, ControlHandlersHandTheirErrorsToTheApplication)
{
    test::MessageBoxRecorder boxes;
    Throwing c;
    c.resize(20, 20);
    const QPointF at(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QKeyEvent keyDown(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent keyUp(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QFocusEvent focusIn(QEvent::FocusIn);
    QPaintEvent paint(QRect(0, 0, 20, 20));
    struct Case {
        const char* Where;
        QEvent* Event;
    };
    const Case cases[] = {{"MouseDown", &press}, {"MouseUp", &release},    {"MouseMove", &move}, {"KeyDown", &keyDown},
                          {"KeyUp", &keyUp},     {"WMSetFocus", &focusIn}, {"Paint", &paint}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Where);
        // Emptied for each event so that the count below stays at one; otherwise MouseUp would
        // find two boxes, its own and the one from MouseDown.
        boxes.Shown.clear();
        // QWidget declares event() protected while QObject has it public, so the call goes through
        // a QObject reference. It is virtual and still reaches the control's own version.
        QObject& target = c;
        EXPECT_NO_THROW(target.event(k.Event));
        // This stops the test when no box came, because the next checks read Shown[0].
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown[0].Text,
                  QStringLiteral("Cannot create file \"/x/BTN1.bmp\". %1").arg(QLatin1String(k.Where)));
        EXPECT_EQ(boxes.Shown[0].Icon, TMsgIcon::Error);
    }
}

TEST(GuardedCalls, ASpinEditsChangeHandlerDoesNotThrowThroughTheSignal)
{
    test::MessageBoxRecorder boxes;
    TJvSpinEdit edit;
    edit.SetRange(0, 100);
    edit.OnChange = [](TObject*) { throw EConvertError(QStringLiteral("'7' is not a valid integer value")); };
    // The text goes into the line edit inside the spin edit, so OnChange runs while setText is
    // still on the stack and an unguarded error would leave through it.
    EXPECT_NO_THROW(edit.findChild<QLineEdit*>()->setText(QStringLiteral("7")));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("'7' is not a valid integer value"));
}

// Real clicks and signals, delivered by Qt, into the program's slots and
// handlers that throw: each error is shown once and the delivery carries on
// (the sanitizer run also checks that no event leaks on the way).
TEST(GuardedCalls, SlotsAndMouseHandlersShowTheirErrorsWhereQtCallsThem)
{
    test::MessageBoxRecorder boxes;
    const auto fail = [](const char* where) { throw EFCreateError(QStringLiteral("Cannot save: %1").arg(where)); };

    QCheckBox box;
    box.resize(80, 20);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    bool toggledTo = false;
    // The value is stored before the throw, so toggledTo proves that the slot ran and received the
    // signal's argument.
    Connect(&box, &QCheckBox::toggled, &box, [&](bool on) {
        toggledTo = on;
        fail("toggled");
    });
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(toggledTo);

    // A slot taking the first of a signal's two arguments gets that one.
    QStringListModel model(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    QItemSelectionModel selection(&model);
    int currentRow = -1;
    Connect(&selection, &QItemSelectionModel::currentChanged, &selection, [&](const QModelIndex& now) {
        currentRow = now.row();
        fail("currentChanged");
    });
    // NoUpdate moves the current index without selecting anything, which is enough to emit
    // currentChanged with row 1.
    selection.setCurrentIndex(model.index(1, 0), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(currentRow, 1);

    QComboBox combo;
    combo.addItems({QStringLiteral("x"), QStringLiteral("y")});
    // Connected after the items are added: filling an empty combo box already makes index 0
    // current, and that change would add a box. The slot takes no argument although the signal
    // carries the index.
    Connect(&combo, &QComboBox::currentIndexChanged, &combo, [&] { fail("currentIndexChanged"); });
    combo.setCurrentIndex(1);

    TButton button;
    button.resize(40, 20);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    button.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { fail("OnMouseDown"); };
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Ends the press so that Qt no longer holds the button as the mouse target. Only OnMouseDown
    // is set to throw, so the release adds no box.
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    TCustomControl control;
    control.resize(20, 20);
    control.OnMouseEnter = [&](TObject*) { fail("OnMouseEnter"); };
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(&control, &enter);

    std::vector<QString> texts;
    for (const TMessageBoxRequest& r : boxes.Shown)
        texts.push_back(r.Text);
    // Comparing the whole list checks the order and the count together: five throwing calls, five
    // boxes, none repeated.
    EXPECT_EQ(texts, (std::vector<QString>{
                         QStringLiteral("Cannot save: toggled"), QStringLiteral("Cannot save: currentChanged"),
                         QStringLiteral("Cannot save: currentIndexChanged"), QStringLiteral("Cannot save: OnMouseDown"),
                         QStringLiteral("Cannot save: OnMouseEnter")}));
}

TEST(GuardedCalls, CallGuardedReportsEveryKindOfError)
{
    test::MessageBoxRecorder boxes;
    // The result tells whether the callable finished: true without a box, false once its error has
    // been shown.
    EXPECT_TRUE(CallGuarded([] {}));
    EXPECT_FALSE(CallGuarded([] { throw std::runtime_error("plain"); }));
    // An int carries no message, so the fixed text "Unknown error" has to stand in for it.
    EXPECT_FALSE(CallGuarded([] { throw 42; }));
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("plain"));
    EXPECT_EQ(boxes.Shown[1].Text, QStringLiteral("Unknown error"));
    EXPECT_EQ(Application()->LastErrorMessage(), QStringLiteral("Unknown error"));
}

}  // namespace
}  // namespace vbm
