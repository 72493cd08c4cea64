// The gradient and XP pages: each handler writes its value into the preview at once.

#include "tests/app/MainWindowFixture.h"
#include "tests/common/AnswerDialogs.h"

#include <functional>

namespace vbm {
namespace {

using GradientPage = MainWindowTest;
using XPPage = MainWindowTest;

TEST_F(GradientPage, CaptionFollowsEveryKeystrokeAndClearEmptiesIt)
{
    // The window is shown first because the key presses and the mouse click below are delivered to
    // its widgets as events.
    Show();
    const auto& ui = form->Controls();
    // The preview starts with the caption "Button", so the edit is emptied to make the recorded
    // captions hold nothing but the typed text.
    ui.Edit2->clear();
    QStringList seen;
    ui.Edit2->setFocus();
    for (QChar c : QStringLiteral("Go!")) {
        QTest::keyClick(ui.Edit2, c.toLatin1());
        // Reading the caption after each key proves the update per keystroke. A handler that ran
        // only on leaving the edit would record the same stale text three times and still end
        // correctly later.
        seen << ui.Button10->Caption();
    }
    EXPECT_EQ(seen, (QStringList{"G", "Go", "Go!"}));
    QTest::mouseClick(ui.Label12, Qt::LeftButton);
    EXPECT_TRUE(ui.Edit2->text().isEmpty());
    EXPECT_TRUE(ui.Button10->Caption().isEmpty());
}

TEST_F(GradientPage, ClearLinksTurnBoldUnderTheMouseAndBack)
{
    Show();
    for (TLabel* link : {form->Controls().Label12, form->Controls().Label22}) {
        EXPECT_EQ(link->FontStyle(), 0u);
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        // The handlers are called directly with a fixed position, so the result does not depend on
        // where the real pointer is. The font style is a set of flags, and 0 means that none is
        // set.
        link->OnMouseMove(link, 0, 2, 2);
        EXPECT_EQ(link->FontStyle(), fsBold);
        link->OnMouseLeave(link);
        EXPECT_EQ(link->FontStyle(), 0u);
    }
}

TEST_F(GradientPage, StyleListMapsExactTexts)
{
    // Each row differs from the one selected before it, beginning with row 0 while the list starts
    // on "Vertical" in row 4. That matters because selecting the row that is already current
    // signals no change, and the handler would not run.
    const struct {
        int Row;
        const char* Text;
        TGradientStyle Style;
    } rows[] = {
        {0, "Elliptic", gsElliptic},   {1, "Horizontal", gsHorizontal},      {2, "Horizontal Center", gsHorizCenter},
        {3, "Rectangle", gsRectangle}, {5, "Vertical Center", gsVertCenter}, {4, "Vertical", gsVertical},
    };
    const auto& ui = form->Controls();
    for (const auto& r : rows) {
        ui.ListBox1->setCurrentRow(r.Row);
        EXPECT_EQ(ui.ListBox1->currentItem()->text(), QString::fromLatin1(r.Text));
        EXPECT_EQ(ui.Button10->GradientStyle(), r.Style) << r.Text;
    }
}

TEST_F(GradientPage, TextStyleAlignmentHeavyFrameSwapAndEnable)
{
    const auto& ui = form->Controls();
    // The list starts on "Inset", so index 1 and then index 0 are both real changes that reach the
    // handler.
    ui.ComboBox4->setCurrentIndex(1);
    EXPECT_EQ(ui.Button10->TextStyle(), tsRaised);
    ui.ComboBox4->setCurrentIndex(0);
    EXPECT_EQ(ui.Button10->TextStyle(), tsNormal);
    ui.RadioButton4->setChecked(true);
    EXPECT_EQ(ui.Button10->Justification(), jLeft);
    ui.RadioButton6->setChecked(true);
    EXPECT_EQ(ui.Button10->Justification(), jRight);
    ui.CheckBox7->setChecked(true);
    EXPECT_EQ(ui.Button10->TextShadeType(), stHeavy);
    ui.JvSpinEdit3->SetValue(0);
    EXPECT_EQ(ui.Button10->BtnFrameSize(), 0);  // no frame is allowed
    ui.JvSpinEdit3->SetValue(11);
    EXPECT_EQ(ui.Button10->BtnFrameSize(), 11);
    ui.CheckBox1->setChecked(false);
    EXPECT_FALSE(ui.Button10->SwapColors());
    // The preview stays disabled for the rest of the test, so the size checks below also show that
    // the edits still act on a disabled preview.
    ui.CheckBox6->setChecked(false);
    EXPECT_FALSE(ui.Button10->Enabled());
    ui.JvSpinEdit1->SetValue(40);
    ui.JvSpinEdit2->SetValue(120);
    EXPECT_EQ(ui.Button10->Height(), 40);
    EXPECT_EQ(ui.Button10->Width(), 120);
    // The scroll range reaches 4 pixels beyond a preview larger than the box.
    ui.JvSpinEdit2->SetValue(500);
    // The preview sits 5 pixels from the left of the box, so a width of 500 gives 5 + 500 + 4 =
    // 509.
    EXPECT_EQ(ui.ScrollBox2->widget()->width(), 5 + 500 + 4);
}

TEST_F(GradientPage, ColourButtonsAndReverse)
{
    TColor offered = 0;
    // The callback runs while the dialog is open. It first records the colour the dialog was
    // preset with, then picks lime, and the dialog is accepted.
    test::AnswerDialog<QColorDialog>(
        [&offered](QColorDialog& d) {
            offered = FromQColor(d.currentColor());
            d.setCurrentColor(ToQColor(clLime));
        },
        true, [this] { form->Button14Click(); });
    EXPECT_EQ(offered, clWhite);
    const auto& ui = form->Controls();
    EXPECT_EQ(ui.Panel2->Color(), clLime);
    EXPECT_EQ(ui.Button10->BeginColor(), clLime);
    // A cancelled dialog must leave both the swatch and the preview's end colour at their start
    // value.
    test::CancelColor([this] { form->Button13Click(); });
    EXPECT_EQ(ui.Panel3->Color(), TColor(0x000080FF));
    EXPECT_EQ(ui.Button10->EndColor(), TColor(0x000080FF));

    // Reverse has to exchange the preview's colours and the swatches together, so all four are
    // checked. The begin colour goes from lime to 0x000080FF and the end colour the other way; a
    // second call restores the first state.
    form->dxButton9Click();
    EXPECT_EQ(ui.Button10->BeginColor(), TColor(0x000080FF));
    EXPECT_EQ(ui.Button10->EndColor(), clLime);
    EXPECT_EQ(ui.Panel2->Color(), TColor(0x000080FF));
    EXPECT_EQ(ui.Panel3->Color(), clLime);
    form->dxButton9Click();
    EXPECT_EQ(ui.Button10->BeginColor(), clLime);
    EXPECT_EQ(ui.Panel2->Color(), clLime);
    EXPECT_EQ(ui.Panel3->Color(), TColor(0x000080FF));
}

TEST_F(GradientPage, RightPressTakesTheSwatchColoursWhenSwapping)
{
    Show();
    const auto& ui = form->Controls();
    // The expected colours come from the swatches and are read once, before any press, so a press
    // that altered a swatch could not hide itself.
    const TColor begin = ui.Panel2->Color(), end = ui.Panel3->Color();
    // With swapping on, the preview exchanges its colours while it is held and back on release, so
    // each press and release has to end with the colours of the swatches.
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(ui.Button10, b, {}, QPoint(5, 5));
        QTest::mouseRelease(ui.Button10, b, {}, QPoint(5, 5));
        EXPECT_EQ(ui.Button10->BeginColor(), begin);
        EXPECT_EQ(ui.Button10->EndColor(), end);
        EXPECT_TRUE(ui.Button10->ButtonUp());
    }
    // Without swapping the preview keeps the exchanged colours; Reverse brings the swatches in line.
    ui.CheckBox1->setChecked(false);
    // With swapping off, nothing exchanges the colours back on release. Starting from white and
    // 0x000080FF, the preview ends as 0x000080FF and white while Panel2 still shows white.
    QTest::mousePress(ui.Button10, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(ui.Button10, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(ui.Button10->BeginColor(), end);
    EXPECT_EQ(ui.Button10->EndColor(), begin);
    EXPECT_EQ(ui.Panel2->Color(), begin);
    // Reverse turns the preview's colours round and the swatches end up matching them. Had the
    // swatches been exchanged on their own, Panel2 would now show the end colour.
    form->dxButton9Click();
    EXPECT_EQ(ui.Button10->BeginColor(), begin);
    EXPECT_EQ(ui.Panel2->Color(), begin);
    EXPECT_EQ(ui.Panel3->Color(), end);
}

TEST_F(GradientPage, FontButtonPresetsTheDialogAndCancelChangesNothing)
{
    TFont offered;
    const auto& ui = form->Controls();
    const TFont before = ui.Button10->Font();
    const auto press = [this] { form->Button11Click(); };
    // The first run is cancelled after the size was changed to 20, so a font that leaked out of
    // the dialog would differ from the one before. The recorded font shows that the dialog opened
    // with the preview's own.
    test::AnswerFont(
        [&offered](TFontDialogForm& d) {
            offered = d.ChosenFont();
            QFont f = d.currentFont();
            f.setPointSize(20);
            d.setCurrentFont(f);
        },
        press, nullptr, false);
    EXPECT_EQ(offered, before);
    EXPECT_EQ(ui.Button10->Font(), before);
    TFont chosen;
    test::AnswerFont(
        [](TFontDialogForm& d) {
            QFont f = d.currentFont();
            // At 96 dots per inch, 11 points are 11 * 96 / 72 = 14.67 pixels, rounded to 15. The
            // height is negative because it measures the characters without the internal leading,
            // hence the -15 expected below.
            f.setPointSize(11);
            // A style named by the weight and slant, as picking it in the list does.
            f.setStyleName(QString());
            f.setItalic(true);
            d.setCurrentFont(f);
            d.ColorBox()->setCurrentIndex(d.ColorBox()->findData(QVariant::fromValue(clNavy)));
        },
        press, &chosen);
    EXPECT_EQ(chosen.Height(), -15);
    EXPECT_EQ(chosen.Style(), fsItalic);
    EXPECT_EQ(chosen.Color(), clNavy);
    // Comparing the whole font covers the name and the remaining fields, which the three checks
    // above leave out.
    EXPECT_EQ(ui.Button10->Font(), chosen);
}

// What a font dialog refuses, the pages' apply functions refuse alike, with the
// same message, whoever calls them: the page stays as it was.
TEST_F(GradientPage, EveryFontApplyRefusesAFontOverTheLimit)
{
    const auto& ui = form->Controls();
    // Each row pairs the function that applies a font with one that reads the font shown, so a
    // single loop holds all six pages to the same limit and message. Shown is called anew for
    // every check and never returns a stored copy.
    const struct {
        const char* Page;
        std::function<void(const TFont&)> Apply;
        std::function<TFont()> Shown;
        // The mark pages' pictures size themselves: a 999-pixel font makes one too large.
        bool TakesTheLargest;
    } pages[] = {
        {"gradient", [this](const TFont& f) { form->ApplyGradientFont(f); }, [&ui] { return ui.Button10->Font(); },
         true},
        {"XP", [this](const TFont& f) { form->ApplyXPFont(f); }, [&ui] { return ui.dxButton1->Font(); }, true},
        {"glass", [this](const TFont& f) { form->ApplyGlassFont(f); }, [&ui] { return ui.XiButton1->Font(); }, true},
        {"office", [this](const TFont& f) { form->ApplyOfficeFont(f); }, [&ui] { return ui.OfficeButtonGlyph->Font(); },
         true},
        {"check box", [this](const TFont& f) { form->ApplyCheckBoxFont(f); }, [&ui] { return ui.CheckBox10->Font(); },
         false},
        {"radio button", [this](const TFont& f) { form->ApplyRadioButtonFont(f); },
         [&ui] { return ui.JvRadioButton1->Font(); }, false},
    };
    for (const auto& p : pages) {
        // The page's name is added to any failure inside the loop, which would otherwise not tell
        // which row failed.
        SCOPED_TRACE(p.Page);
        const TFont before = p.Shown();
        TFont huge = before;
        // 1000 is the first size over the limit. The sign is only the convention for character
        // height, and the message names the size without it.
        huge.SetHeight(-1000);
        EXPECT_EQ(test::ErrorOf([&] { p.Apply(huge); }),
                  QStringLiteral("A font of 1000 pixels cannot be used; the size must be from 1 to 999 pixels."));
        EXPECT_EQ(p.Shown(), before);
        TFont largest = before;
        largest.SetHeight(-TFontDialog::MaxFontPixels);
        // The limit itself is allowed: 999 must be accepted where 1000 was refused. The two mark
        // pages skip this step, since their picture would outgrow its own limit with such a font.
        if (p.TakesTheLargest) {
            p.Apply(largest);
            EXPECT_EQ(p.Shown(), largest);
        }
    }
}

TEST_F(GradientPage, SizeEditsCorrectOnLeavingAndTheCorrectionResizesThePreview)
{
    Show();
    const auto& ui = form->Controls();
    ui.JvSpinEdit1->setFocus();
    // Selecting the text first makes the typed 5 replace the 33 shown; otherwise the digit would
    // be added to it.
    ui.JvSpinEdit1->Editor()->selectAll();
    QTest::keyClick(ui.JvSpinEdit1->Editor(), '5');
    EXPECT_EQ(ui.Button10->Height(), 5);  // reaches the preview while typing
    // Moving the focus away is what triggers the correction from 5 to 10. The preview has to
    // follow that second change too, or the edit would show 10 beside a preview 5 pixels high.
    ui.Edit2->setFocus();
    EXPECT_EQ(ui.JvSpinEdit1->Value(), 10);
    EXPECT_EQ(ui.Button10->Height(), 10);
}

TEST_F(XPPage, CaptionSizeWordWrapEnable)
{
    const auto& ui = form->Controls();
    ui.Edit3->setText(QStringLiteral("Press"));
    EXPECT_EQ(ui.dxButton1->Caption(), QStringLiteral("Press"));
    form->Label22Click();
    EXPECT_TRUE(ui.dxButton1->Caption().isEmpty());
    // The edit starts at 73 while the preview is 65 wide, so 74 is used as a value that changes
    // both.
    ui.JvSpinEdit5->SetValue(74);
    EXPECT_EQ(ui.dxButton1->Width(), 74);
    ui.JvSpinEdit4->SetValue(40);
    EXPECT_EQ(ui.dxButton1->Height(), 40);
    ui.CheckBox2->setChecked(false);
    EXPECT_FALSE(ui.dxButton1->WordWrap());
    ui.CheckBox3->setChecked(false);
    EXPECT_FALSE(ui.dxButton1->Enabled());
}

TEST_F(XPPage, GlyphSetRemoveAndUnreadableFile)
{
    // The shared check gets functions instead of values, so it can read the glyph and the state of
    // the remove button as they are after each press.
    ExpectGlyphButtons([this] { form->Button15Click(); }, [this] { form->Button18Click(); },
                       [this]() -> const TBitmap& { return form->Controls().dxButton1->Glyph(); },
                       [this] { return form->Controls().Button18->Enabled(); });
}

TEST_F(XPPage, SaveButtonsRecordTheLookAndAreTheirPagesDefault)
{
    form->Button12Click();
    EXPECT_EQ(form->StyleTag, TLook::Windows);
    form->Button16Click();
    EXPECT_EQ(form->StyleTag, TLook::XP);
    // Both pages have a button marked as default, so the mark alone cannot decide which one Enter
    // activates; the next test covers that choice.
    for (TJvXPButton* b : {form->Controls().Button12, form->Controls().Button16}) {
        EXPECT_EQ(b->Caption(), QStringLiteral("Save as BMP"));
        EXPECT_TRUE(b->Default());
        EXPECT_EQ(b->Font().Style(), fsBold);
    }
}

TEST_F(XPPage, EnterOnAPageActivatesItsSaveButton)
{
    Show();
    const auto& ui = form->Controls();
    ui.Edit2->setFocus();
    QTest::keyClick(ui.Edit2, Qt::Key_Return);
    EXPECT_EQ(form->StyleTag, TLook::Windows);
    // The page is switched before Edit3 gets the focus, because a widget on a hidden page cannot
    // receive it.
    ui.PageControl1->setCurrentIndex(1);
    ui.Edit3->setFocus();
    QTest::keyClick(ui.Edit3, Qt::Key_Return);
    EXPECT_EQ(form->StyleTag, TLook::XP);
}

}  // namespace
}  // namespace vbm
