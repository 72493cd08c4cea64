// Errors thrown by the program's handlers stop where Qt called in: they reach
// the application's handler there and never unwind through Qt's frames.

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Errors.h"
#include "platform/SpinEdit.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>

namespace vbm {
namespace {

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
        boxes.Shown.clear();
        QObject& target = c;
        EXPECT_NO_THROW(target.event(k.Event));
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
    EXPECT_NO_THROW(edit.findChild<QLineEdit*>()->setText(QStringLiteral("7")));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("'7' is not a valid integer value"));
}

TEST(GuardedCalls, CallGuardedReportsEveryKindOfError)
{
    test::MessageBoxRecorder boxes;
    EXPECT_TRUE(CallGuarded([] {}));
    EXPECT_FALSE(CallGuarded([] { throw std::runtime_error("plain"); }));
    EXPECT_FALSE(CallGuarded([] { throw 42; }));
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("plain"));
    EXPECT_EQ(boxes.Shown[1].Text, QStringLiteral("Unknown error"));
    EXPECT_EQ(Application()->LastErrorMessage(), QStringLiteral("Unknown error"));
}

}  // namespace
}  // namespace vbm
