#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Errors.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QEventLoop>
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

TEST(Application, TheEventLoopSurvivesAnErrorFromATimer)
{
    test::MessageBoxRecorder boxes;
    QEventLoop loop;
    bool later = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("timer failed"); });
    QTimer::singleShot(20, [&] {
        later = true;
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(later);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("timer failed"));
    EXPECT_EQ(Application()->LastErrorMessage(), QStringLiteral("timer failed"));
}

TEST(Application, MessageAndInputBoxesGoThroughTheirSeams)
{
    test::MessageBoxRecorder boxes(mrNo);
    TMessageBoxRequest r;
    r.Text = QStringLiteral("Do you want really exit?");
    r.Buttons = TMsgButtons::YesNo;
    r.Icon = TMsgIcon::Warning;
    r.DefaultButton = mrYes;
    EXPECT_EQ(Application()->MessageBox(r), mrNo);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].DefaultButton, mrYes);

    Application()->InputBoxHook = [](const TInputBoxRequest& q, QString& v) {
        v = q.Default + QStringLiteral("!");
        return true;
    };
    QString value;
    EXPECT_TRUE(Application()->InputBox({QStringLiteral("Add"), QStringLiteral("Name"), QStringLiteral("x")}, value));
    EXPECT_EQ(value, QStringLiteral("x!"));
    Application()->InputBoxHook = nullptr;
}

}  // namespace
}  // namespace vbm
