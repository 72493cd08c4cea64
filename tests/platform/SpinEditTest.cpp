/*
 * Tests a number field with a range, driven by real key presses and focus changes. The fixture
 * starts at 33 in the range 10 to 999 and collects every value that OnChange reports, so the tests
 * can check the intermediate numbers as well as the final one. By default the range is enforced on
 * leaving the field; a switch enforces it while typing.
 */
#include "platform/SpinEdit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <memory>

namespace vbm {
namespace {

class SpinEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        edit = new TJvSpinEdit(window.get());
        other = new QLineEdit(window.get());
        other->move(0, 40);
        edit->SetRange(10, 999);
        edit->SetValue(33);
        // Attached after the starting value is set, so 33 is not in the list.
        edit->OnChange = [this](TObject*) { reported.push_back(edit->Value()); };
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        edit->setFocus();
        // With the text selected, the first key typed replaces 33 instead of adding to it.
        edit->Editor()->selectAll();
    }
    void Type(const QString& s) { QTest::keyClicks(edit->Editor(), s); }
    std::unique_ptr<QWidget> window;
    TJvSpinEdit* edit = nullptr;
    QLineEdit* other = nullptr;
    std::vector<int> reported;
};

TEST_F(SpinEditTest, TypingReportsEachNewNumberAlsoOutsideTheRange)
{
    Type(QStringLiteral("5"));
    Type(QStringLiteral("0"));
    EXPECT_EQ(reported, (std::vector<int>{5, 50}));
    EXPECT_EQ(edit->Value(), 50);
    // At most three characters.
    Type(QStringLiteral("07"));
    EXPECT_EQ(edit->Editor()->text(), QStringLiteral("500"));
    // Letters are not taken.
    Type(QStringLiteral("x"));
    EXPECT_EQ(edit->Editor()->text(), QStringLiteral("500"));
}

// 5 is reported as typed; moving the focus then raises it to 10, which is reported as well.
TEST_F(SpinEditTest, LeavingTheFieldReplacesAnOutOfRangeValueByTheNearerLimit)
{
    Type(QStringLiteral("5"));
    other->setFocus();
    EXPECT_EQ(edit->Value(), 10);
    EXPECT_EQ(edit->Editor()->text(), QStringLiteral("10"));
    EXPECT_EQ(reported, (std::vector<int>{5, 10}));
}

TEST_F(SpinEditTest, SameValueAgainReportsNothing)
{
    edit->SetValue(33);
    EXPECT_TRUE(reported.empty());
    // A number typed over itself: only the intermediate number is new.
    edit->Editor()->selectAll();
    Type(QStringLiteral("33"));
    EXPECT_EQ(reported, (std::vector<int>{3, 33}));
    reported.clear();
    edit->stepBy(1);
    // From 34 this would reach 1034, so it stops at the upper limit.
    edit->stepBy(1000);
    EXPECT_EQ(reported, (std::vector<int>{34, 999}));
}

TEST_F(SpinEditTest, CheckWhileTypingCorrectsAtOnce)
{
    edit->SetRange(0, 20);
    edit->SetCheckWhileTyping(true);
    // 2 is within 0 to 20 and stands; the 5 makes it 25, which becomes 20 at once without being
    // reported.
    Type(QStringLiteral("25"));
    EXPECT_EQ(edit->Value(), 20);
    EXPECT_EQ(reported, (std::vector<int>{2, 20}));
    edit->Editor()->selectAll();
    Type(QStringLiteral("0"));
    EXPECT_EQ(edit->Value(), 0);
}

}  // namespace
}  // namespace vbm
