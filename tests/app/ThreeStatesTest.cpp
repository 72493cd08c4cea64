// "View" -> "Three States": after settings change on a page, the window's
// pictures are the files "Save" writes, and taking them changes nothing on
// any page or preview.

#include "app/ThreeStatesWindow.h"
#include "platform/ControlInput.h"
#include "tests/app/PageSaveFixture.h"
#include "tests/common/AnswerDialogs.h"
#include "tests/common/PendingEvents.h"

#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <functional>
#include <vector>

namespace vbm {
namespace {

using namespace test;

// What the user sees and what the export reads, of every page and preview.
struct Snapshot {
    QImage Window;
    std::vector<QImage> Previews;
    const QWidget* Focus = nullptr;
    QString Texts;
    bool operator==(const Snapshot&) const = default;
};

template <typename Control>
QImage Painted(Control& c)
{
    TBitmap b(c.Width(), c.Height());
    c.PaintTo(b.Canvas());
    return b.Image();
}

Snapshot Take(TForm1& f)
{
    Snapshot s;
    s.Window = f.grab().toImage();
    const auto& ui = f.Controls();
    s.Previews = {Painted(*ui.Button10),
                  Painted(*ui.dxButton1),
                  Painted(*ui.XiButton1),
                  Painted(*ui.CheckBox10),
                  Painted(*ui.JvRadioButton1),
                  ui.OfficeButton->grab().toImage(),
                  ui.OfficeButtonGlyph->grab().toImage()};
    s.Focus = f.focusWidget();
    // Settings the pictures might not show: field texts, boxes, spin values, colours.
    for (const QLineEdit* e : f.findChildren<QLineEdit*>())
        s.Texts += e->text() + QLatin1Char('|');
    for (const QAbstractButton* b : f.findChildren<QAbstractButton*>())
        s.Texts += QLatin1String(b->isChecked() ? "1" : "0");
    for (const TJvSpinEdit* e : f.findChildren<TJvSpinEdit*>())
        s.Texts += QString::number(e->Value()) + QLatin1Char(',');
    const TXiButton& g = *ui.XiButton1;
    for (TColor c : {g.ColorFace(), g.ColorGrad(), g.ColorDark(), g.ColorLight(), g.ColorBorder(), g.ColorText(),
                     g.OverColorFace(), g.OverColorText()})
        s.Texts += QString::number(c) + QLatin1Char(',');
    s.Texts += QString::number(int(ui.dxButton1->DrawMarks() == TJvXPDrawMarks{}));
    s.Texts += QString::number(int(ui.XiButton1->ColorScheme()));
    return s;
}

class ThreeStatesTest : public PageSaveTest {
protected:
    // The view's pictures, checked to change nothing; then "Save" through
    // the page's own button, and the files compared with the pictures.
    void ExpectViewEqualsSave(const std::function<void()>& pressSaveAsBmp, const char* tag)
    {
        SCOPED_TRACE(tag);
        form->ThreeStates1Click();
        TThreeStatesWindow& view = *form->ThreeStatesWindow;
        const Snapshot before = Take(*form);
        view.Refresh();
        view.Refresh();  // a second time from the same settings: nothing carried over
        EXPECT_TRUE(before == Take(*form)) << "the view changed a page or a preview";
        EXPECT_EQ(view.StyleTag(), LookOfName(QLatin1String(tag)));
        const std::vector<TBitmap> pictures = view.Pictures();
        form->ThreeStates1Click();
        EXPECT_FALSE(view.isVisible());

        QDir(out.path()).removeRecursively();
        QDir().mkpath(out.path());
        Save(pressSaveAsBmp, QStringLiteral("BTN"));
        const QStringList files = SavedFiles();
        ASSERT_EQ(int(files.size()), int(pictures.size()));
        for (int n = 0; n < int(files.size()); ++n)
            EXPECT_TRUE(SamePixels(Saved(files[n]), pictures[n])) << "image " << n + 1;
    }
};

TEST_F(ThreeStatesTest, MenuViewComesAfterTheOtherMenusAndTogglesTheWindow)
{
    const QList<QAction*> menus = form->Controls().MainMenu1->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(menus[3]->text(), QStringLiteral("&View"));
    EXPECT_EQ(form->View1->actions().first()->text(), QStringLiteral("&Three States"));
    form->ThreeStates1->trigger();
    ASSERT_TRUE(form->ThreeStatesWindow && form->ThreeStatesWindow->isVisible());
    EXPECT_TRUE(form->ThreeStates1->isChecked());
    EXPECT_TRUE(form->ThreeStatesWindow->windowFlags() & Qt::Tool);
    EXPECT_TRUE(form->ThreeStatesWindow->testAttribute(Qt::WA_ShowWithoutActivating));
    form->ThreeStatesWindow->close();
    EXPECT_FALSE(form->ThreeStates1->isChecked());
    // Escape closes it when it holds the keys; other keys leave it open.
    form->ThreeStates1->trigger();
    QTest::keyClick(form->ThreeStatesWindow, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(form->ThreeStatesWindow->isVisible());
    QTest::keyClick(form->ThreeStatesWindow, Qt::Key_Escape);
    EXPECT_FALSE(form->ThreeStatesWindow->isVisible());
    EXPECT_FALSE(form->ThreeStates1->isChecked());
}

// Tabbed to, the pictures' box shows the focus on its frame; otherwise the
// frame is the window's colour, and the captions keep their text colour.
TEST_F(ThreeStatesTest, PicturesBoxMarksTheFocusOnlyOnItsFrame)
{
    form->ThreeStates1->trigger();
    ASSERT_TRUE(form->ThreeStatesWindow && form->ThreeStatesWindow->isVisible());
    auto* box = form->ThreeStatesWindow->findChild<QScrollArea*>();
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->focusPolicy() & Qt::TabFocus);
    const QColor window = box->palette().color(QPalette::Window);
    const QColor highlight = ToQColor(clHighlight);
    // The pictures come with the first refresh after the showing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->ThreeStatesWindow->Pictures().empty(); }, 20000));
    ASSERT_TRUE(HandlePendingEvents());
    box->clearFocus();
    QApplication::processEvents();
    const QImage plain = box->grab().toImage();
    box->setFocus();
    QApplication::processEvents();
    const QImage marked = box->grab().toImage();
    for (const QPoint p :
         {QPoint(0, 0), QPoint(plain.width() - 1, plain.height() / 2), QPoint(plain.width() / 2, plain.height() - 1)}) {
        EXPECT_EQ(plain.pixelColor(p).rgb(), window.rgb()) << p.x() << "," << p.y();
        EXPECT_EQ(marked.pixelColor(p).rgb(), highlight.rgb()) << p.x() << "," << p.y();
    }
    const QRect inside = box->rect().adjusted(1, 1, -1, -1);
    EXPECT_EQ(marked.copy(inside), plain.copy(inside)) << "inside the frame nothing changes";
    for (const QLabel* caption : box->widget()->findChildren<QLabel*>())
        EXPECT_NE(caption->palette().color(QPalette::WindowText).rgb(), window.rgb()) << caption->text().toStdString();
    form->ThreeStatesWindow->close();
}

// One look's page: settings changed on it, then the view compared with
// "Save" once, and again after each further change.
struct AfterChanges {
    const char* Look;
    std::function<void(TForm1&)> Change;
    // Before each later comparison; an empty step compares again unchanged.
    std::vector<std::function<void(TForm1&)>> Then;
    // Checked at the end.
    std::function<void(TForm1&)> Finally;
};

const AfterChanges kAfterChanges[] = {
    {"Windows",
     [](TForm1& f) {
         const auto& ui = f.Controls();
         ui.Edit2->setText(QStringLiteral("&Go"));
         ChooseColor(clRed, [&f] { f.Button14Click(); });
         TypeSpinValue(ui.JvSpinEdit3, 3, [&f] { return f.Controls().Button10->BtnFrameSize(); });
         ui.ComboBox4->setCurrentIndex(1);
     },
     // After a save the button holds the focus and the next pictures follow it.
     {[](TForm1& f) { SetCheck(f.Controls().CheckBox1, false); },
      [](TForm1& f) { SetCheck(f.Controls().CheckBox6, false); }},
     [](TForm1& f) { EXPECT_EQ(f.ThreeStatesWindow->Pictures().size(), 1u); }},
    {"XP",
     [](TForm1& f) {
         f.Controls().Edit3->setText(QStringLiteral("Next"));
         TypeSpinValue(f.Controls().JvSpinEdit5, 90, [&f] { return f.Controls().dxButton1->Width(); });
     },
     // The save left the button focused: the next save and the view both set it aside for image 1.
     {[](TForm1&) {}, [](TForm1& f) { SetCheck(f.Controls().CheckBox3, false); }},
     nullptr},
    {"Glass",
     [](TForm1& f) {
         const auto& ui = f.Controls();
         ui.Edit4->setText(QStringLiteral("Glass"));
         ui.ComboBox2->setCurrentIndex(ui.ComboBox2->findText(QStringLiteral("Rose")));
         f.ComboBox2Select();
         // Over colours that differ from the button's: the save puts them in for image 2 only.
         ChooseColor(clLime, [&f] { f.GBMoveFaceClick(); });
         ChooseColor(clNavy, [&f] { f.GBUpBorderClick(); });
     },
     {[](TForm1&) {}},
     nullptr},
    {"Office",
     [](TForm1& f) {
         f.Controls().OfficeEdit->setText(QStringLiteral("Office"));
         TypeSpinValue(f.Controls().JvSpinEdit9, 100, [&f] { return f.ShownOfficePreview()->Width(); });
     },
     {[](TForm1& f) { SetCheck(f.Controls().CheckBox9, false); }},
     nullptr},
    {"CheckBox",
     [](TForm1& f) {
         f.Controls().Edit1->setText(QStringLiteral("Remember me"));
         ChooseColor(clYellow, [&f] { f.JvXPButton7Click(); });
         // Checked on the page: the pictures are unchecked, unchecked, checked all the same.
         f.Controls().CheckBox10->SetChecked(true);
     },
     {},
     [](TForm1& f) { EXPECT_TRUE(f.Controls().CheckBox10->Checked()); }},
    {"RadioButton",
     [](TForm1& f) {
         f.Controls().Edit5->setText(QStringLiteral("Option"));
         ChooseColor(clAqua, [&f] { f.JvXPButton8Click(); });
     },
     {[](TForm1& f) { SetCheck(f.Controls().CheckBox12, false); }},
     nullptr},
};

class ThreeStatesAfterChangesTest : public ThreeStatesTest, public ::testing::WithParamInterface<AfterChanges> {};

TEST_P(ThreeStatesAfterChangesTest, EqualsTheSavedFilesAndChangesNothing)
{
    const AfterChanges& c = GetParam();
    const TSaveLook* look = nullptr;
    for (const TSaveLook& l : kSaveLooks)
        if (QLatin1String(l.Name) == QLatin1String(c.Look))
            look = &l;
    ASSERT_TRUE(look);
    TForm1& f = *form;
    f.Controls().PageControl1->setCurrentWidget(f.Controls().*look->Sheet);
    c.Change(f);
    const auto saveAsBmp = [&f, look] { (f.*look->SaveAsBmp)(); };
    ExpectViewEqualsSave(saveAsBmp, c.Look);
    for (const auto& step : c.Then) {
        step(f);
        ExpectViewEqualsSave(saveAsBmp, c.Look);
    }
    if (c.Finally)
        c.Finally(f);
}

INSTANTIATE_TEST_SUITE_P(EachLook, ThreeStatesAfterChangesTest, ::testing::ValuesIn(kAfterChanges),
                         [](const ::testing::TestParamInfo<AfterChanges>& info) { return info.param.Look; });

TEST_F(ThreeStatesTest, OfficePreviewHoldingTheFocusShowsWhatSaveWrites)
{
    Show();
    TForm1& f = *form;
    const auto& ui = f.Controls();
    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    f.ThreeStates1Click();
    TThreeStatesWindow& view = *f.ThreeStatesWindow;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The user goes back to the main window and tabs to the preview: it
    // lights up, as the office look does for the focus.
    ASSERT_TRUE(HandlePendingEvents());
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ui.OfficeButton->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&ui] { return ui.OfficeButton->hasFocus(); }, 20000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    view.Refresh();
    const std::vector<TBitmap> pictures = view.Pictures();
    ASSERT_EQ(pictures.size(), 3u);
    // "Save as BMP" clicked with the mouse takes the focus, then "Save" writes.
    Save([&ui] { QTest::mouseClick(ui.JvXPButton2, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); },
         QStringLiteral("BTN"));
    const QStringList files = SavedFiles();
    ASSERT_EQ(files.size(), 3);
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(SamePixels(Saved(files[n]), pictures[n])) << "image " << n + 1;
}

// A setting that no preview shows until the save (the gradient's colour swap
// on a press) refreshes the pictures; a repaint of anything else does not.
TEST_F(ThreeStatesTest, RefreshesWhenASettingChangesNotWhenTheWindowRepaints)
{
    Show();
    TForm1& f = *form;
    const auto& ui = f.Controls();
    ui.PageControl1->setCurrentWidget(ui.TabSheet2);
    f.ThreeStates1Click();
    TThreeStatesWindow& view = *f.ThreeStatesWindow;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitFor([&view] { return view.Pictures().size() == 3u; }, 20000));
    ASSERT_TRUE(HandlePendingEvents());
    const TBitmap down = view.Pictures()[2];
    const uchar* const taken = down.Image().constBits();

    // The caption field with its blinking cursor, a list, a label of the page.
    ui.Edit2->setFocus();
    for (QWidget* w :
         {static_cast<QWidget*>(ui.Edit2), static_cast<QWidget*>(ui.ComboBox4), static_cast<QWidget*>(ui.Label5)})
        w->repaint();
    ASSERT_TRUE(HandlePendingEvents());
    EXPECT_EQ(view.Pictures()[2].Image().constBits(), taken) << "taken again with no setting changed";

    SetCheck(ui.CheckBox1, !ui.CheckBox1->isChecked());
    ASSERT_TRUE(HandlePendingEvents());
    ASSERT_EQ(view.Pictures().size(), 3u);
    EXPECT_FALSE(SamePixels(view.Pictures()[2], down));
    f.ThreeStates1Click();
}

TEST_F(ThreeStatesTest, FollowsTheMainWindowUntilTheUserMovesItAway)
{
    Show();
    // Room on the main window's right, where Three States opens.
    form->move(form->screen()->availableGeometry().topLeft());
    TForm1& f = *form;
    f.ThreeStates1Click();
    TThreeStatesWindow& view = *f.ThreeStatesWindow;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Frames touching, tops level.
    const auto beside = [&f, &view] {
        return view.frameGeometry().topLeft() == QPoint(f.frameGeometry().right() + 1, f.frameGeometry().top());
    };
    EXPECT_TRUE(QTest::qWaitFor(beside, 20000));
    for (const QPoint by : {QPoint(40, 25), QPoint(-60, 10), QPoint(0, -30)}) {
        f.move(f.pos() + by);
        EXPECT_TRUE(QTest::qWaitFor(beside, 20000)) << by.x() << "," << by.y();
    }
    // The user puts it somewhere else: it stays there.
    view.move(view.pos() + QPoint(10, 120));
    ASSERT_TRUE(HandlePendingEvents());
    const QPoint put = view.pos();
    f.move(f.pos() + QPoint(30, 0));
    ASSERT_TRUE(HandlePendingEvents());
    EXPECT_EQ(view.pos(), put);
    EXPECT_FALSE(view.FollowsMainWindow());
    // Opened again, it comes back beside the main window and follows it again.
    f.ThreeStates1Click();
    f.ThreeStates1Click();
    EXPECT_TRUE(QTest::qWaitFor(beside, 20000));
    f.move(f.pos() + QPoint(-20, 15));
    EXPECT_TRUE(QTest::qWaitFor(beside, 20000));
}

TEST_F(ThreeStatesTest, ShownWindowFollowsSettingsAndPages)
{
    Show();
    // Room on the main window's right, where Three States opens.
    form->move(form->screen()->availableGeometry().topLeft());
    TForm1& f = *form;
    const auto& ui = f.Controls();
    f.ThreeStates1Click();
    TThreeStatesWindow& view = *f.ThreeStatesWindow;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(HandlePendingEvents());
    EXPECT_GE(view.x(), f.frameGeometry().right());
    const TBitmap before = view.Pictures().at(0);
    ui.Edit2->setText(QStringLiteral("A much longer caption"));
    ASSERT_TRUE(HandlePendingEvents());
    ASSERT_EQ(view.Pictures().size(), 3u);
    EXPECT_FALSE(SamePixels(before, view.Pictures()[0]));
    ui.PageControl1->setCurrentWidget(ui.TabSheet3);
    ASSERT_TRUE(HandlePendingEvents());
    EXPECT_EQ(view.StyleTag(), TLook::XP);
    EXPECT_EQ(view.Pictures().at(0).Width(), ui.dxButton1->Width());
}

}  // namespace
}  // namespace vbm
