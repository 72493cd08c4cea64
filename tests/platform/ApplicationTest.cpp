/*
 * Checks how the application object turns a thrown error into a message box, and how its own
 * message and input boxes hand back their result. The error tests create a
 * test::MessageBoxRecorder before anything throws, and afterwards compare the boxes it collected.
 * The tests of real dialogs register an answer with AnswerWhenShown before the call that opens the
 * dialog, because that call returns only once the dialog is closed.
 */
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Errors.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QEventLoop>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vbm {
namespace {

TEST(Application, AnErrorEndsOnlyItsHandlerAndIsShownWithItsOwnMessage)
{
    test::MessageBoxRecorder boxes;
    Application()->SetTitle(QStringLiteral("Probe title"));
    QWidget window;
    auto* c = new TCustomControl(&window);
    c->SetBounds(0, 0, 40, 20);
    int clicks = 0;
    // The counter goes up before the throw, so a count of 2 proves that the second click still
    // reached the handler after the first one had failed.
    c->OnClick = [&clicks](TObject*) {
        ++clicks;
        throw EFCreateError(QStringLiteral("Cannot create file \"/x/BTN1.bmp\". Permission denied"));
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 2);  // the program went on handling events
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("Cannot create file \"/x/BTN1.bmp\". Permission denied"));
    EXPECT_EQ(boxes.Shown[0].Caption, QStringLiteral("Probe title"));
    EXPECT_EQ(boxes.Shown[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(boxes.Shown[0].Buttons, TMsgButtons::OK);
}

TEST(Application, AnErrorBoxBelongsToTheActiveWindowOrElseToTheShownMainWindow)
{
    // A compositor may leave every window inactive: the box then belongs to
    // the main window, so that it is placed over it, not wherever.
    test::MessageBoxRecorder boxes;
    QMainWindow main;
    QWidget other;
    main.show();
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // CallGuarded catches the error and has it shown without any event being involved, so each
    // call of raise adds exactly one record to boxes.
    const auto raise = [] { CallGuarded([] { throw EFCreateError(QStringLiteral("no")); }); };
    QApplication::setActiveWindow(nullptr);
    raise();
    QApplication::setActiveWindow(&other);
    raise();
    // With the main window hidden and none active no owner is left, although other is still
    // visible: a shown window that is neither active nor the main one is not chosen.
    main.hide();
    QApplication::setActiveWindow(nullptr);
    raise();
    ASSERT_EQ(boxes.Shown.size(), 3u);
    EXPECT_EQ(boxes.Shown[0].Owner, &main);
    EXPECT_EQ(boxes.Shown[1].Owner, &other);
    EXPECT_EQ(boxes.Shown[2].Owner, nullptr);
}

TEST(Application, TheEventLoopSurvivesAnErrorFromATimer)
{
    test::MessageBoxRecorder boxes;
    QEventLoop loop;
    bool later = false;
    // Both timers fire inside loop.exec(), the throwing one first. Only the second one quits the
    // loop, so the test gets past exec() with later set only if the error left the loop running.
    QTimer::singleShot(0, [] { throw std::runtime_error("timer failed"); });
    QTimer::singleShot(20, [&] {
        later = true;
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(later);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    // A plain std::exception is shown with its what() text, and the same text is kept as the last
    // error message.
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("timer failed"));
    EXPECT_EQ(Application()->LastErrorMessage(), QStringLiteral("timer failed"));
}

TEST(Application, MessageBoxShowsTheRequestAndAnswersWithThePressedButton)
{
    TMessageBoxRequest r;
    r.Text = QStringLiteral("Do you want really exit?");
    r.Caption = QStringLiteral("Probe");
    r.Buttons = TMsgButtons::YesNo;
    r.Icon = TMsgIcon::Warning;
    r.DefaultButton = mrNo;
    struct Seen {
        QString Title, Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QAbstractButton* Default = nullptr;
        QAbstractButton* No = nullptr;
    } seen;
    // The answer runs while MessageBox is still waiting, so it copies what the checks need into
    // seen. The two button pointers are only compared afterwards and must not be dereferenced, as
    // the box may be gone by then.
    test::AnswerWhenShown<QMessageBox>([&seen](QMessageBox& box) {
        seen.Title = box.windowTitle();
        seen.Text = box.text();
        seen.Icon = box.icon();
        seen.Default = box.defaultButton();
        seen.No = box.button(QMessageBox::No);
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(Application()->MessageBox(r), mrYes);
    EXPECT_EQ(seen.Title, r.Caption);
    EXPECT_EQ(seen.Text, r.Text);
    EXPECT_EQ(seen.Icon, QMessageBox::Warning);
    // Without this check two null pointers would compare equal below, and a box without any
    // default button would pass.
    EXPECT_NE(seen.Default, nullptr);
    EXPECT_EQ(seen.Default, seen.No);

    // Closed without a button, the box answers as its last button.
    test::AnswerWhenShown<QMessageBox>([](QMessageBox& box) { box.reject(); });
    EXPECT_EQ(Application()->MessageBox(r), mrNo);
    // DefaultButton is still mrNo, which is not among these buttons, so mrCancel can come only
    // from the button set.
    r.Buttons = TMsgButtons::OKCancel;
    test::AnswerWhenShown<QMessageBox>([](QMessageBox& box) { box.reject(); });
    EXPECT_EQ(Application()->MessageBox(r), mrCancel);
}

TEST(Application, InputBoxReturnsTheTypedTextOnlyOnOk)
{
    QString prompt;
    test::AnswerWhenShown<QInputDialog>([&prompt](QInputDialog& box) {
        prompt = box.labelText();
        EXPECT_EQ(box.textValue(), QStringLiteral("x"));
        box.setTextValue(QStringLiteral("typed"));
        box.accept();
    });
    QString value = QStringLiteral("before");
    // The three texts differ, so the result shows its source: "before" would mean that value was
    // not written, "x" that the initial text came back instead of the edited one.
    EXPECT_TRUE(Application()->InputBox({QStringLiteral("Add"), QStringLiteral("Name"), QStringLiteral("x")}, value));
    EXPECT_EQ(prompt, QStringLiteral("Name"));
    EXPECT_EQ(value, QStringLiteral("typed"));

    test::AnswerWhenShown<QInputDialog>([](QInputDialog& box) {
        box.setTextValue(QStringLiteral("dropped"));
        box.reject();
    });
    EXPECT_FALSE(Application()->InputBox({QStringLiteral("Add"), QStringLiteral("Name"), QStringLiteral("x")}, value));
    // The value still holds the text of the first call: neither the initial "x" nor the rejected
    // "dropped" may reach it.
    EXPECT_EQ(value, QStringLiteral("typed"));
}

}  // namespace
}  // namespace vbm
