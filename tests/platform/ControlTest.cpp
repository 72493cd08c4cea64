/*
 * Sends real Qt events to a control and checks which of its virtual methods and event slots run,
 * and in what order. Probe writes a line to Log from each slot and override, and the fixture
 * places one in a shown window before each test. Most tests compare that log with an expected
 * list; others check painted pixels or whether a neighbouring edit received the key. The last test
 * needs no window, as it covers just the parsing of accelerator marks.
 */
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Control.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <memory>

namespace vbm {
namespace {

// Records the order in which the base steps and the overrides run.
class Probe : public TCustomControl {
public:
    // Slots log with an On prefix and overrides without it, so the log shows which of the two ran
    // first.
    explicit Probe(QWidget* parent) : TCustomControl(parent)
    {
        OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { Log << "OnMouseDown"; };
        OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { Log << "OnMouseUp"; };
        OnClick = [this](TObject*) { Log << "OnClick"; };
        OnKeyDown = [this](TObject*, Word& k, TShiftState) { Log << QStringLiteral("OnKeyDown %1").arg(k); };
    }
    // The base call comes first because it fires the slot and sets the held mark; logging before
    // it would miss both.
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override
    {
        TCustomControl::MouseDown(b, s, x, y);
        Log << QStringLiteral("MouseDown %1,%2%3").arg(x).arg(y).arg(LeftButtonHeld() ? " held" : "");
    }
    // By the time the base call returns the mark should be cleared, so " held" in this line would
    // reveal a stale one.
    void MouseUp(TMouseButton b, TShiftState s, int x, int y) override
    {
        TCustomControl::MouseUp(b, s, x, y);
        Log << QStringLiteral("MouseUp%1").arg(LeftButtonHeld() ? " held" : "");
    }
    // Logged before the base call, unlike the mouse methods, so "Click" precedes the "OnClick"
    // that the base fires.
    void Click() override
    {
        Log << "Click";
        TCustomControl::Click();
    }
    void CMMouseEnter() override { Log << "Enter"; }
    void CMMouseLeave() override { Log << "Leave"; }
    // Returning true claims the key and keeps it from the focused widget.
    bool CMDialogKey(Word k, TShiftState) override
    {
        Log << QStringLiteral("DialogKey %1").arg(k);
        return TakeKeys;
    }
    bool CMDialogChar(QChar c, TShiftState s) override
    {
        Log << QStringLiteral("DialogChar %1%2").arg(c).arg((s & ssAlt) ? " alt" : "");
        return IsAccel(c, Caption());
    }
    void WMSize() override { Log << QStringLiteral("Size %1x%2").arg(Width()).arg(Height()); }
    // One red corner on a lime field lets a test detect a shifted picture as well as a missing
    // one.
    void Paint() override
    {
        Canvas().Brush.Color = clLime;
        Canvas().FillRect(Rect(0, 0, Width(), Height()));
        Canvas().SetPixel(0, 0, clRed);
    }
    QStringList Log;
    bool TakeKeys = false;
};

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        // The window owns the probe as its Qt parent and deletes it, so the fixture keeps a plain
        // pointer.
        probe = new Probe(window.get());
        probe->SetBounds(10, 10, 60, 30);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Creating, sizing and showing the control may already have logged lines, which would
        // upset the exact lists below.
        probe->Log.clear();
    }
    std::unique_ptr<QWidget> window;
    Probe* probe = nullptr;
};

TEST_F(ControlTest, LeftClickRunsMouseDownClickMouseUpWithTheSlotsFirst)
{
    QTest::mousePress(probe, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(probe, Qt::LeftButton, {}, QPoint(5, 6));
    // The press itself shows the pointer is inside: the control hears of it first.
    EXPECT_EQ(probe->Log,
              (QStringList{"Enter", "OnMouseDown", "MouseDown 5,6 held", "Click", "OnClick", "OnMouseUp", "MouseUp"}));
}

TEST_F(ControlTest, ReleaseOutsideGetsNoClick)
{
    QTest::mousePress(probe, Qt::LeftButton, {}, QPoint(5, 6));
    // The probe is 60 wide, so x = 100 lies outside it although the button is still down.
    QTest::mouseMove(probe, QPoint(100, 6));
    QTest::mouseRelease(probe, Qt::LeftButton, {}, QPoint(100, 6));
    EXPECT_FALSE(probe->Log.contains("Click"));
    EXPECT_TRUE(probe->Log.contains("MouseUp"));
    // Dragging out of the control while held counts as leaving it.
    EXPECT_LT(probe->Log.indexOf("Leave"), probe->Log.indexOf("MouseUp"));
}

TEST_F(ControlTest, RightPressIsNoClickAndSetsNoHeldMark)
{
    QTest::mousePress(probe, Qt::RightButton, {}, QPoint(5, 6));
    QTest::mouseRelease(probe, Qt::RightButton, {}, QPoint(5, 6));
    EXPECT_EQ(probe->Log, (QStringList{"Enter", "OnMouseDown", "MouseDown 5,6", "OnMouseUp", "MouseUp"}));
}

TEST_F(ControlTest, SizeChangesReachTheControlEvenWhileHidden)
{
    probe->hide();
    probe->SetWidth(44);
    // This moves the control from 10,10 to 0,0 but keeps 44 by 30, so a second Size line would be
    // wrong. Qt holds back resize events for hidden widgets, so WMSize cannot depend on them
    // alone.
    probe->SetBounds(0, 0, 44, 30);  // same size: nothing new
    EXPECT_EQ(probe->Log, QStringList{"Size 44x30"});
}

TEST_F(ControlTest, PaintToDrawsTheScreenPictureIntoABitmap)
{
    TBitmap b(60, 30);
    probe->PaintTo(b.Canvas());
    EXPECT_EQ(b.Pixel(0, 0), clRed);
    EXPECT_EQ(b.Pixel(59, 29), clLime);
    const QImage shown = probe->grab().toImage();
    EXPECT_EQ(PixelToColor(shown.pixel(0, 0)), clRed);
    EXPECT_EQ(PixelToColor(shown.pixel(30, 15)), clLime);
}

TEST_F(ControlTest, EnterAndEscapeAreOfferedToTheWindowsControlsFirst)
{
    auto* edit = new QLineEdit(window.get());
    edit->show();
    edit->setFocus();
    window->activateWindow();
    QTest::keyClick(edit, Qt::Key_Return);
    // The edit has the focus and the key was sent to it, yet the probe is asked. It declines here,
    // as TakeKeys is still false.
    EXPECT_EQ(probe->Log, QStringList{QStringLiteral("DialogKey %1").arg(VK_RETURN)});
    probe->Log.clear();
    // A control that takes the key consumes it; the edit never sees it.
    probe->TakeKeys = true;
    QString typed;
    QObject::connect(edit, &QLineEdit::returnPressed, [&typed] { typed = "returned"; });
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(edit, Qt::Key_Return);
    // One line for Escape and one for Return; returnPressed stays silent because the key was
    // consumed before reaching the edit.
    EXPECT_EQ(probe->Log.size(), 2);
    EXPECT_TRUE(typed.isEmpty());
}

TEST_F(ControlTest, AcceleratorCharactersReachEveryControl)
{
    probe->SetCaption(QStringLiteral("&Save"));
    auto* edit = new QLineEdit(window.get());
    edit->show();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_S, Qt::AltModifier);
    // The probe matches 's' against its "&Save" caption and returns true, so the edit stays empty.
    EXPECT_EQ(probe->Log, QStringList{"DialogChar s alt"});
    EXPECT_TRUE(edit->text().isEmpty());
    // Without Alt, a character typed into an edit is the edit's own.
    QTest::keyClick(edit, Qt::Key_S);
    EXPECT_EQ(edit->text(), QStringLiteral("s"));
    EXPECT_EQ(probe->Log.size(), 1);
}

TEST(ControlAccelerator, FindsTheCharacterAfterASingleAmpersand)
{
    // Pairs are consumed from the left: in "A&&&B" the first two ampersands make a literal one and
    // the third marks B. A trailing ampersand has nothing to mark and gives a null character.
    struct Row {
        const char* Caption;
        QChar Accel;
    } rows[] = {{"&Save", 'S'}, {"A&&B", QChar()}, {"Sa&ve", 'v'}, {"A&&&B", 'B'}, {"End&", QChar()}, {"", QChar()}};
    for (const Row& r : rows)
        EXPECT_EQ(AcceleratorChar(QString::fromLatin1(r.Caption)), r.Accel) << r.Caption;
    // The comparison ignores case, so a lower-case key finds the capital S.
    EXPECT_TRUE(IsAccel('s', QStringLiteral("&Save")));
    EXPECT_FALSE(IsAccel('a', QStringLiteral("&Save")));
}

}  // namespace
}  // namespace vbm
