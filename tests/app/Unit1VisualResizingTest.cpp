// "Enable &Visual Resizing" in the main window: the menu item, the nodes on
// each page, drags with real mouse events routed through the window, and the
// previews' own handlers after the mode ends.

#include "tests/app/MainWindowFixture.h"
#include "tests/common/AnswerDialogs.h"

#include <QGuiApplication>

namespace vbm {
namespace {

class VisualResizing : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Show();
    }
    void TearDown() override
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        MainWindowTest::TearDown();
    }
    QWindow* Window() const { return form->windowHandle(); }
    QPoint InWindow(QWidget* w, QPoint p) const { return w->mapTo(form.get(), p); }
    void Press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(Window(), b, {}, InWindow(w, p));
    }
    // p is in w's coordinates and may lie outside w.
    void Move(QWidget* w, QPoint p, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseEvent(QTest::MouseMove, Window(), Qt::NoButton, mods, InWindow(w, p));
    }
    void Release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(Window(), b, {}, InWindow(w, p));
    }
    void Click(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        Press(w, p, b);
        Move(w, p + QPoint(1, 1));
        Release(w, p + QPoint(1, 1), b);
    }
    void Toggle() { form->Controls().EnableVisualResizing1->trigger(); }
    TCustomControl* Node(int i) const { return form->Mover->Node(i); }
    // Drags a node to a point given in the coordinates of the preview's parent.
    void DragNode(int i, QWidget* preview, QPoint to)
    {
        QWidget* box = preview->parentWidget();
        Press(Node(i), {2, 2});
        Move(box, to);
        Release(box, to);
    }
    // The nodes that show, and where node 4 sits relative to the preview's bottom-right corner.
    void ExpectNodesAround(QWidget* preview)
    {
        ASSERT_TRUE(form->Mover);
        EXPECT_EQ(form->Mover->Target(), preview);
        for (int i = 0; i < TMover::NodeCount; ++i)
            EXPECT_EQ(Node(i)->isVisible(), i >= 3 && i <= 5) << i;
        EXPECT_EQ(Node(4)->parentWidget(), preview->parentWidget());
        EXPECT_EQ(Node(4)->geometry().center(), preview->geometry().bottomRight() + QPoint(1, 1));
    }
};

struct PageCase {
    const char* Name;
    int Page;
    QWidget* (*Preview)(TForm1&);
    TJvSpinEdit* (*HeightEdit)(TForm1&);
    TJvSpinEdit* (*WidthEdit)(TForm1&);
};
const PageCase kPages[] = {
    {"Gradient", 0, [](TForm1& f) -> QWidget* { return f.Controls().Button10; },
     [](TForm1& f) { return f.Controls().JvSpinEdit1; }, [](TForm1& f) { return f.Controls().JvSpinEdit2; }},
    {"XP", 1, [](TForm1& f) -> QWidget* { return f.Controls().dxButton1; },
     [](TForm1& f) { return f.Controls().JvSpinEdit4; }, [](TForm1& f) { return f.Controls().JvSpinEdit5; }},
    {"Glass", 2, [](TForm1& f) -> QWidget* { return f.Controls().XiButton1; },
     [](TForm1& f) { return f.Controls().JvSpinEdit6; }, [](TForm1& f) { return f.Controls().JvSpinEdit7; }},
    // The plain office button, shown while no glyph is set.
    {"Office", 3, [](TForm1& f) -> QWidget* { return f.Controls().OfficeButton; },
     [](TForm1& f) { return f.Controls().JvSpinEdit8; }, [](TForm1& f) { return f.Controls().JvSpinEdit9; }},
};

TEST_F(VisualResizing, MenuItemCaptionCheckAndAFreshMoverEachTime)
{
    QAction* item = form->Controls().EnableVisualResizing1;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(item->text(), QStringLiteral("Enable &Visual Resizing"));
        EXPECT_FALSE(item->isChecked());
        EXPECT_FALSE(form->Mover);
        Toggle();
        EXPECT_EQ(item->text(), QStringLiteral("Disable &Visual Resizing"));
        EXPECT_TRUE(item->isChecked());
        ASSERT_TRUE(form->Mover);
        EXPECT_TRUE(form->Mover->Active());
        EXPECT_EQ(form->Mover->parent(), form.get());
        QPointer<TMover> mover = form->Mover.data();
        QPointer<TCustomControl> node = Node(4);
        EXPECT_TRUE(node->isVisible());
        Toggle();
        // The mover went, and its nodes with it.
        EXPECT_TRUE(mover.isNull());
        EXPECT_TRUE(node.isNull());
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(VisualResizing, StartingOnTheGradientPagePressesAndReleasesThePreviewOnce)
{
    const auto& ui = form->Controls();
    ui.CheckBox1->setChecked(true);  // colours exchanged while pressed, and back
    const TColor begin = ui.Button10->BeginColor(), end = ui.Button10->EndColor();
    ui.Edit2->setFocus();
    Toggle();
    ExpectNodesAround(ui.Button10);
    EXPECT_TRUE(ui.Button10->ButtonUp());
    EXPECT_EQ(ui.Button10->BeginColor(), begin);
    EXPECT_EQ(ui.Button10->EndColor(), end);
    // The press asked for the focus.
    EXPECT_EQ(form->focusWidget(), ui.Button10);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(form->Mover->Dragging());
}

TEST_F(VisualResizing, NodeDragsResizeThePreviewAndFillItsSpinEditsOnRelease)
{
    const struct {
        int Node;
        QPoint To;  // in the preview's parent
        QSize Expected;
    } drags[] = {{3, {150, 40}, {145, 33}}, {5, {0, 120}, {145, 115}}, {4, {100, 60}, {95, 55}}};
    for (const PageCase& page : kPages) {
        form->Controls().PageControl1->setCurrentIndex(page.Page);
        Toggle();
        QWidget* preview = page.Preview(*form);
        ExpectNodesAround(preview);
        for (const auto& d : drags) {
            DragNode(d.Node, preview, d.To);
            EXPECT_EQ(preview->geometry(), QRect(QPoint(5, 5), d.Expected)) << page.Name << " node " << d.Node;
            EXPECT_EQ(page.HeightEdit(*form)->Value(), d.Expected.height()) << page.Name;
            EXPECT_EQ(page.WidthEdit(*form)->Value(), d.Expected.width()) << page.Name;
            ExpectNodesAround(preview);
            EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }
        Toggle();
    }
}

TEST_F(VisualResizing, NodeDraggedPastAnEdgeOrTheLimitEndsWithPreviewAndEditsInRange)
{
    // Each row starts from the edge value, so the spin edit shows no change of its own.
    const struct {
        const char* Name;
        int Start;
        QPoint To;
        int Expected;
    } rows[] = {
        {"past the left and top edges", 10, {-40, -40}, 10},
        {"onto the left and top edges", 10, {5, 5}, 10},
        {"beyond the largest size", 999, {1300, 1300}, 999},
    };
    for (const PageCase& page : kPages) {
        form->Controls().PageControl1->setCurrentIndex(page.Page);
        QWidget* preview = page.Preview(*form);
        for (const auto& r : rows) {
            page.HeightEdit(*form)->SetValue(r.Start);
            page.WidthEdit(*form)->SetValue(r.Start);
            Toggle();
            QWidget* box = preview->parentWidget();
            Press(Node(4), {2, 2});
            Move(box, r.To);
            form->repaint();
            if (r.Expected == 10) {
                EXPECT_TRUE(preview->size().isEmpty()) << r.Name;
            }
            Release(box, r.To);
            EXPECT_EQ(preview->size(), QSize(r.Expected, r.Expected)) << page.Name << ": " << r.Name;
            EXPECT_EQ(page.HeightEdit(*form)->Value(), r.Expected) << page.Name << ": " << r.Name;
            EXPECT_EQ(page.WidthEdit(*form)->Value(), r.Expected) << page.Name << ": " << r.Name;
            ExpectNodesAround(preview);
            Toggle();
        }
    }
}

TEST_F(VisualResizing, ShiftDragOfThePreviewResizesItButLeavesTheSpinEditsAlone)
{
    for (const PageCase& page : kPages) {
        form->Controls().PageControl1->setCurrentIndex(page.Page);
        Toggle();
        QWidget* preview = page.Preview(*form);
        const int height = page.HeightEdit(*form)->Value(), width = page.WidthEdit(*form)->Value();
        Press(preview, {10, 10});
        Move(preview, {130, 15}, Qt::ShiftModifier);
        EXPECT_EQ(preview->size(), QSize(130, height)) << page.Name;
        Move(preview, {10, 90}, Qt::ShiftModifier);
        EXPECT_EQ(preview->size(), QSize(130, 90)) << page.Name;
        // Without Shift nothing moves.
        Move(preview, {200, 150});
        EXPECT_EQ(preview->size(), QSize(130, 90)) << page.Name;
        ExpectNodesAround(preview);
        Release(preview, {200, 150});
        EXPECT_EQ(page.HeightEdit(*form)->Value(), height);
        EXPECT_EQ(page.WidthEdit(*form)->Value(), width);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        Toggle();
        // The spin edits put the preview back where they say.
        page.HeightEdit(*form)->SetValue(height + 1);
        page.WidthEdit(*form)->SetValue(width + 1);
        EXPECT_EQ(preview->size(), QSize(width + 1, height + 1));
    }
}

TEST_F(VisualResizing, PreviewsRunNoneOfTheirOwnHandlersWhileOnAndAllOfThemAfter)
{
    const auto& ui = form->Controls();
    // The gradient preview's own mouse-down handler acts on the right button:
    // it sets the colours from the swatches the other way round.
    ui.CheckBox1->setChecked(false);
    const TColor panel2 = ui.Panel2->Color(), panel3 = ui.Panel3->Color();
    ASSERT_NE(panel2, panel3);
    int gradientClicks = 0, gradientMoves = 0, gradientUps = 0, xpCalls = 0;
    ui.Button10->OnClick = [&](TObject*) { ++gradientClicks; };
    ui.Button10->OnMouseMove = [&](TObject*, TShiftState, int, int) { ++gradientMoves; };
    ui.Button10->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++gradientUps; };
    ui.dxButton1->OnClick = [&](TObject*) { ++xpCalls; };
    ui.dxButton1->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++xpCalls; };
    ui.dxButton1->OnMouseMove = [&](TObject*, TShiftState, int, int) { ++xpCalls; };
    ui.dxButton1->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++xpCalls; };

    Toggle();
    gradientClicks = gradientMoves = gradientUps = 0;  // the start's own press went through the mover
    Click(ui.Button10, {10, 10}, Qt::RightButton);
    Click(ui.Button10, {10, 10});
    EXPECT_EQ(ui.Button10->BeginColor(), panel2);
    EXPECT_EQ(gradientClicks + gradientMoves + gradientUps, 0);
    ui.PageControl1->setCurrentIndex(1);
    Click(ui.dxButton1, {10, 10});
    EXPECT_EQ(xpCalls, 0);
    Toggle();

    Click(ui.dxButton1, {10, 10});
    EXPECT_GE(xpCalls, 4);  // click, down, move(s), up
    ui.PageControl1->setCurrentIndex(0);
    Click(ui.Button10, {10, 10});
    EXPECT_EQ(gradientClicks, 1);
    EXPECT_GE(gradientMoves, 1);
    EXPECT_EQ(gradientUps, 1);
    Click(ui.Button10, {10, 10}, Qt::RightButton);
    EXPECT_EQ(ui.Button10->BeginColor(), panel3);
    EXPECT_EQ(ui.Button10->EndColor(), panel2);
}

TEST_F(VisualResizing, PageChangesWhileOnMoveTheNodesToTheShownPreview)
{
    const auto& ui = form->Controls();
    // Started on the check box page: nothing anywhere visible.
    ui.PageControl1->setCurrentIndex(4);
    Toggle();
    for (int i = 0; i < TMover::NodeCount; ++i)
        EXPECT_FALSE(Node(i)->isVisible()) << i;
    EXPECT_EQ(form->Mover->Target(), nullptr);

    ui.PageControl1->setCurrentIndex(1);
    ExpectNodesAround(ui.dxButton1);
    ui.PageControl1->setCurrentIndex(0);
    ExpectNodesAround(ui.Button10);
    // The radio button page: the nodes stay where they were, hidden with their page.
    ui.PageControl1->setCurrentIndex(5);
    EXPECT_EQ(form->Mover->Target(), ui.Button10);
    EXPECT_FALSE(Node(4)->isVisible());
    EXPECT_TRUE(Node(4)->isVisibleTo(ui.Button10->parentWidget()));
    ui.PageControl1->setCurrentIndex(1);
    ExpectNodesAround(ui.dxButton1);
    // A drag then writes the XP page's spin edits, not the gradient page's.
    const int gradientWidth = ui.JvSpinEdit2->Value();
    DragNode(3, ui.dxButton1, {160, 10});
    EXPECT_EQ(ui.JvSpinEdit5->Value(), 155);
    EXPECT_EQ(ui.JvSpinEdit2->Value(), gradientWidth);
    Toggle();
    // Off: page changes place nothing.
    ui.PageControl1->setCurrentIndex(0);
    EXPECT_FALSE(form->Mover);
}

TEST_F(VisualResizing, ExchangedPreviewsEachGetTheirOwnHandlersBack)
{
    // The shape of the office pair: the preview handed over to was attached
    // from the start and is added a second time; the one handed from is removed.
    int xpDowns = 0;
    const auto& ui = form->Controls();
    ui.dxButton1->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++xpDowns; };
    form->ExchangeResizingPreview(ui.dxButton1, ui.Button10);  // off: nothing
    ui.PageControl1->setCurrentIndex(1);
    Toggle();
    const int before = form->Mover->Controls().size();
    form->ExchangeResizingPreview(ui.dxButton1, ui.Button10);
    EXPECT_EQ(form->Mover->Controls().size(), before);
    EXPECT_FALSE(form->Mover->Controls().contains(ui.dxButton1));
    EXPECT_EQ(form->Mover->Controls().count(ui.Button10), 2);
    Click(ui.dxButton1, {5, 5});
    EXPECT_EQ(xpDowns, 0);
    Toggle();

    Click(ui.dxButton1, {5, 5});
    EXPECT_EQ(xpDowns, 1);
    ui.PageControl1->setCurrentIndex(0);
    ui.CheckBox1->setChecked(false);
    Click(ui.Button10, {5, 5}, Qt::RightButton);
    EXPECT_EQ(ui.Button10->BeginColor(), ui.Panel3->Color());
}

// The office page's glyph "Set" and "Remove" pressed with the mouse, the open
// dialog answering with a small picture.
class OfficeResizing : public VisualResizing {
protected:
    void SetUp() override
    {
        VisualResizing::SetUp();
        glyph = folder.filePath(QStringLiteral("glyph.bmp"));
        TBitmap g(8, 6);
        g.SaveToFile(glyph);
        opens = std::make_unique<test::AnswerEvery<QFileDialog>>([this](QFileDialog& d) {
            d.selectFile(glyph);
            return true;
        });
        form->Controls().PageControl1->setCurrentIndex(3);
    }
    void PressSet() { Click(form->Controls().JvXPButton1, {10, 10}); }
    void PressRemove() { Click(form->Controls().JvXPButton4, {10, 10}); }
    int EditsHeight() const { return form->Controls().JvSpinEdit8->Value(); }
    int EditsWidth() const { return form->Controls().JvSpinEdit9->Value(); }
    QString glyph;
    // Answers the glyph's open dialog with the file.
    std::unique_ptr<test::AnswerEvery<QFileDialog>> opens;
};

TEST_F(OfficeResizing, SetAndRemoveHandResizingToTheShownButtonOfThePair)
{
    Toggle();
    const auto& ui = form->Controls();
    ExpectNodesAround(ui.OfficeButton);
    PressSet();
    ASSERT_TRUE(ui.OfficeButtonGlyph->isVisible());
    ExpectNodesAround(ui.OfficeButtonGlyph);
    EXPECT_FALSE(form->Mover->Controls().contains(ui.OfficeButton));
    EXPECT_TRUE(form->Mover->Controls().contains(ui.OfficeButtonGlyph));

    // A node drag sizes the bit button; on release both of the pair follow the edits.
    DragNode(4, ui.OfficeButtonGlyph, {100, 60});
    EXPECT_EQ(ui.OfficeButtonGlyph->geometry(), QRect(5, 5, 95, 55));
    EXPECT_EQ(EditsHeight(), 55);
    EXPECT_EQ(EditsWidth(), 95);
    EXPECT_EQ(ui.OfficeButton->size(), QSize(95, 55));

    // A second picture keeps the bit button shown and resized.
    PressSet();
    ExpectNodesAround(ui.OfficeButtonGlyph);
    DragNode(5, ui.OfficeButtonGlyph, {0, 45});
    EXPECT_EQ(ui.OfficeButtonGlyph->size(), QSize(95, 40));

    PressRemove();
    ASSERT_TRUE(ui.OfficeButton->isVisible());
    ExpectNodesAround(ui.OfficeButton);
    EXPECT_TRUE(form->Mover->Controls().contains(ui.OfficeButton));
    DragNode(3, ui.OfficeButton, {60, 20});
    EXPECT_EQ(ui.OfficeButton->geometry(), QRect(5, 5, 55, 40));
    EXPECT_EQ(EditsWidth(), 55);
    EXPECT_EQ(ui.OfficeButtonGlyph->size(), QSize(55, 40));
    Toggle();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(OfficeResizing, ShiftDragOfABitButtonRunsNoneOfItsOwnHandlersUntilTheModeEnds)
{
    // Its own mouse-up would put its size into the spin edits.
    Toggle();
    PressSet();
    const auto& ui = form->Controls();
    Press(ui.OfficeButtonGlyph, {10, 10});
    Move(ui.OfficeButtonGlyph, {130, 90}, Qt::ShiftModifier);
    Release(ui.OfficeButtonGlyph, {130, 90});
    EXPECT_EQ(ui.OfficeButtonGlyph->size(), QSize(130, 90));
    EXPECT_EQ(EditsHeight(), 33);
    EXPECT_EQ(EditsWidth(), 73);
    Click(ui.OfficeButtonGlyph, {10, 10});
    EXPECT_EQ(EditsWidth(), 73);

    // Handed back to the plain button and then switched off: the bit button,
    // taken out of the set meanwhile, still gets its own handler back.
    PressRemove();
    Toggle();
    PressSet();
    ASSERT_EQ(ui.OfficeButtonGlyph->size(), QSize(130, 90));
    Click(ui.OfficeButtonGlyph, {10, 10});
    EXPECT_EQ(EditsHeight(), 90);
    EXPECT_EQ(EditsWidth(), 130);
    EXPECT_EQ(ui.OfficeButton->size(), QSize(130, 90));
    // Nothing of the freed mover is left on the plain button.
    PressRemove();
    EXPECT_FALSE(ui.OfficeButton->OnMouseDown);
    EXPECT_FALSE(ui.OfficeButton->OnMouseMove);
    EXPECT_FALSE(ui.OfficeButton->OnClick);
    Click(ui.OfficeButton, {10, 10});
    EXPECT_EQ(ui.OfficeButton->size(), QSize(130, 90));
}

TEST_F(OfficeResizing, PageChangesFindTheShownButtonOfThePair)
{
    const auto& ui = form->Controls();
    ui.PageControl1->setCurrentIndex(0);
    Toggle();
    ui.PageControl1->setCurrentIndex(3);
    ExpectNodesAround(ui.OfficeButton);
    PressSet();
    ui.PageControl1->setCurrentIndex(4);
    EXPECT_FALSE(Node(4)->isVisible());
    ui.PageControl1->setCurrentIndex(3);
    ExpectNodesAround(ui.OfficeButtonGlyph);
    ui.PageControl1->setCurrentIndex(2);
    ExpectNodesAround(ui.XiButton1);
    // A drag on the glass page leaves the office edits alone.
    DragNode(3, ui.XiButton1, {120, 10});
    EXPECT_EQ(EditsWidth(), 73);
    ui.PageControl1->setCurrentIndex(3);
    ExpectNodesAround(ui.OfficeButtonGlyph);
    // Switched off on the office page, with the bit button shown.
    Toggle();
    EXPECT_FALSE(form->Mover);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(ui.OfficeButtonGlyph->OnMouseUp);
}

}  // namespace
}  // namespace vbm
