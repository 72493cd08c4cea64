// The glass page: after every handler each colour label shows its slot's
// colour and each check box equals the preview's switch.

#include "tests/app/MainWindowFixture.h"
#include "tests/common/AnswerDialogs.h"

#include <QApplication>

namespace vbm {
namespace {

// The colours a scheme is known by, written out here as the scheme tables give
// them: Face, Grad (0 for the flat schemes, which leave it alone), over Face,
// down Light, focus rectangle.
const struct SchemeRow {
    // Looked up in ComboBox2 with findText, which by default wants the whole text in the same
    // case.
    const char* Item;
    TColorScheme Scheme;
    // Expected state of CheckBox4 after the pick; it also decides whether Grad is compared at all.
    bool Gradient;
    // Colours are in TColor order, 0x00BBGGRR: Sky's Face 0x00FFE0C1 has red C1, green E0 and blue
    // FF.
    TColor Face, Grad, OverFace, DownLight, FocusRect;
} kSchemes[] = {
    {"Desert", csDesert, false, 0x0095DDFF, 0, 0x006FD0FF, 0x000077B7, 0x004080FF},
    {"Grass", csGrass, false, 0x0098EBB7, 0, 0x0068E196, 0x00177D3E, 0x0000A421},
    {"NeoDesert", csNeoDesert, true, 0x00C6ECFF, 0x0037BEFF, 0x00B3E7FF, 0x000077B7, 0x004080FF},
    {"NeoGrass", csNeoGrass, true, 0x00DDF9E8, 0x005EDF8E, 0x00BFF2D2, 0x00177D3E, 0x0024B95C},
    {"NeoRose", csNeoRose, true, 0x00E8E8FF, 0x009595FF, 0x00DFDFFF, 0x005E5EFF, 0x005E5EFF},
    {"NeoSilver", csNeoSilver, true, 0x00F3F3F3, 0x00BCBCBC, 0x00F0F0F0, 0x007C7C7C, 0x00ADADAD},
    {"NeoSky", csNeoSky, true, 0x00FFEEDD, 0x00FFB66C, 0x00FFEBD7, 0x00FF9E3E, 0x00FFA953},
    {"NeoSun", csNeoSun, true, 0x00F0FFFF, 0x0020D8F9, 0x00D5FCFF, 0x00008484, 0x0000BBBB},
    {"Rose", csRose, false, 0x00C6C6FF, 0, 0x00B0B0FF, 0x005E5EFF, 0x005E5EFF},
    {"Silver", csSilver, false, 0x00E0E0E0, 0, 0x00CFCFCF, 0x007C7C7C, 0x008A8A8A},
    {"Sky", csSky, false, 0x00FFE0C1, 0, 0x00FFCD9B, 0x00FF9122, 0x00DC9B14},
    {"Sun", csSun, false, 0x00A8FFFF, 0, 0x0066F3FF, 0x00008484, 0x00008CF4},
};

// Fixture for driving the glass page through its handlers and controls. A test picks a scheme,
// answers a colour dialog or flips a box, then compares the preview XiButton1 with the labels,
// panels and check boxes that mirror it. The dialog answer is held in the fixture, so it has to be
// set before the handler that opens the dialog is called.
class GlassPage : public MainWindowTest {
protected:
    // The page's rules, checked after every handler.
    void ExpectInvariants(const char* after)
    {
        // The same checks run after many steps, so the step's name is attached to each failure
        // below.
        SCOPED_TRACE(after);
        const auto& ui = form->Controls();
        // EXPECT rather than ASSERT keeps the loop going, so one run reports each label that is
        // out of step.
        for (const auto& l : form->GlassColorLabels())
            EXPECT_EQ(l.Label->Color(), ui.XiButton1->IndexedColor(l.Slot)) << l.Label->objectName().toStdString();
        EXPECT_EQ(ui.CheckBox4->isChecked(), ui.XiButton1->Gradient());
        EXPECT_EQ(ui.CheckBox5->isChecked(), ui.XiButton1->TransparentGlyph());
        EXPECT_EQ(ui.CheckBox8->isChecked(), ui.XiButton1->Enabled());
    }
    // A choice of the user's in the scheme list.
    void PickScheme(const QString& item)
    {
        const auto& ui = form->Controls();
        // findText gives -1 for an unknown entry. The ASSERT then leaves this helper only; the
        // calling test goes on.
        const int index = ui.ComboBox2->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        // Setting the index from code does not make Qt send activated, which is kept for choices
        // by the user, so the signal is emitted by hand afterwards. The index comes first so that
        // a handler reading the box finds the new entry.
        ui.ComboBox2->setCurrentIndex(index);
        emit ui.ComboBox2->activated(index);
    }
    // The colour dialog answers with a colour (or is cancelled) and records what it was offered.
    void AnswerColorDialog(TColor answer, bool ok = true)
    {
        // The answerer has to outlive this call, because the dialog opens later; hence the member,
        // and hence answer and ok captured by value. A second call replaces the first answer.
        colors = std::make_unique<test::AnswerEvery<QColorDialog>>([this, answer, ok](QColorDialog& d) {
            // Read before the next line overwrites the dialog's colour.
            offered = FromQColor(d.currentColor());
            // Set for a cancelled dialog too, so a handler that took the colour despite the cancel
            // would be noticed.
            d.setCurrentColor(ToQColor(answer));
            return ok;
        });
    }
    // Panel4 goes with the text colour set by dxButton3Click and Panel5 with the over text colour
    // set by dxButton5Click. Returned together so that one comparison covers all three.
    std::vector<TColor> Panels() const
    {
        const auto& ui = form->Controls();
        return {ui.Panel4->Color(), ui.Panel5->Color(), ui.Panel6->Color()};
    }
    // Keeps the value from the last dialog that opened; a handler that opens none leaves it
    // unchanged.
    TColor offered = 0;
    std::unique_ptr<test::AnswerEvery<QColorDialog>> colors;
};

TEST_F(GlassPage, StartsWithNeoSkyLabelsBlackPanelsAndTheListsEnabled)
{
    ExpectInvariants("start-up");
    const auto& ui = form->Controls();
    EXPECT_EQ(ui.XiButton1->ColorScheme(), csNeoSky);
    EXPECT_EQ(ui.GBUpFace->Color(), TColor(0x00FFEEDD));
    // The labels, their slots and their order (the order presets store them in).
    QStringList names;
    // Names and slots are gathered in one loop, so equal positions describe the same label: the
    // fourth is GBUpFocus with slot 24.
    std::vector<int> indices;
    for (const auto& l : form->GlassColorLabels()) {
        names << l.Label->objectName();
        indices.push_back(l.Slot);
    }
    EXPECT_EQ(names, (QStringList{"GBUpBorder", "GBUpDark", "GBUpFace", "GBUpFocus", "GBUpGradient", "GBUpLight",
                                  "GBMoveBorder", "GBMoveDark", "GBMoveFace", "GBMoveGradient", "GBMoveLight",
                                  "GBDownBorder", "GBDownDark", "GBDownFace", "GBDownGradient", "GBDownLight"}));
    // The three button states use the same offsets from 0, 6 and 12: face +0, gradient +1, dark
    // +2, light +3, border +4. GBMoveDark is therefore 6 + 2 = 8 and GBDownBorder 12 + 4 = 16. The
    // focus colour stands apart at 24.
    EXPECT_EQ(indices, (std::vector<int>{4, 2, 0, 24, 1, 3, 10, 8, 6, 7, 9, 16, 14, 12, 13, 15}));
    EXPECT_EQ(ui.GBDownLight->Color(), TColor(0x00FF9E3E));
    EXPECT_EQ(Panels(), std::vector<TColor>(3, clBlack));
    EXPECT_TRUE(ui.CheckBox4->isChecked());
    EXPECT_TRUE(ui.CheckBox5->isChecked());
    EXPECT_TRUE(ui.CheckBox8->isChecked());

    QStringList items;
    for (int i = 0; i < ui.ComboBox2->count(); ++i)
        items << ui.ComboBox2->itemText(i);
    EXPECT_EQ(items, (QStringList{"Custom", "Desert", "Grass", "NeoDesert", "NeoGrass", "NeoRose", "NeoSilver",
                                  "NeoSky", "NeoSun", "Rose", "Silver", "Sky", "Sun"}));
    // Custom is entry 0, which puts NeoSky at 7.
    EXPECT_EQ(ui.ComboBox2->currentIndex(), 7);
    EXPECT_TRUE(ui.ComboBox3->isEnabled());
    EXPECT_EQ(ui.ComboBox3->count(), 0);
    EXPECT_TRUE(ui.Label23->isEnabled());
    EXPECT_FALSE(ui.dxButton8->Enabled());

    EXPECT_EQ(ui.XiButton1->Caption(), QStringLiteral("Button"));
    EXPECT_EQ(ui.XiButton1->Cursor(), TCursor::crHandPoint);
    EXPECT_EQ(ui.JvSpinEdit6->Value(), 33);
    EXPECT_EQ(ui.JvSpinEdit7->Value(), 65);
    // QSize takes the width first: JvSpinEdit7 holds the width, 65, and JvSpinEdit6 the height,
    // 33.
    EXPECT_EQ(ui.XiButton1->size(), QSize(ui.JvSpinEdit7->Value(), ui.JvSpinEdit6->Value()));
    EXPECT_EQ(ui.Label19->FontStyle(), fsBold | fsUnderline);
    EXPECT_EQ(ui.Label23->FontStyle(), fsBold | fsUnderline);
    EXPECT_EQ(ui.Label23->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(GlassPage, EverySchemeRefreshesAllLabelsBlackensThePanelsAndSetsGradient)
{
    // Start from a state in which the panels and the labels' grad colours tell something.
    AnswerColorDialog(clRed);
    // The panels are black from the start, so without a red one the check for blackened panels
    // would prove nothing.
    form->dxButton5Click();
    const auto& ui = form->Controls();
    ASSERT_EQ(ui.Panel5->Color(), clRed);
    for (const SchemeRow& r : kSchemes) {
        SCOPED_TRACE(r.Item);
        // Taken before the pick, because the 0 in a flat row is no expected colour. Rose follows
        // NeoSun in the table, so it must still show NeoSun's 0x0020D8F9, and so must Silver, Sky
        // and Sun after it.
        const TColor gradBefore = ui.XiButton1->ColorGrad();
        PickScheme(QString::fromLatin1(r.Item));
        ExpectInvariants(r.Item);
        EXPECT_EQ(ui.XiButton1->ColorScheme(), r.Scheme);
        EXPECT_EQ(ui.CheckBox4->isChecked(), r.Gradient);
        EXPECT_EQ(ui.GBUpFace->Color(), r.Face);
        EXPECT_EQ(ui.GBMoveFace->Color(), r.OverFace);
        EXPECT_EQ(ui.GBDownLight->Color(), r.DownLight);
        EXPECT_EQ(ui.GBUpFocus->Color(), r.FocusRect);
        // A flat scheme leaves the grad colours as they were.
        EXPECT_EQ(ui.GBUpGradient->Color(), r.Gradient ? r.Grad : gradBefore);
        // Only the first row starts with a red panel and a red over text colour; the later rows
        // check that both stay black.
        EXPECT_EQ(Panels(), std::vector<TColor>(3, clBlack));
        EXPECT_EQ(ui.XiButton1->OverColorText(), clBlack);
    }
}

TEST_F(GlassPage, DesertAfterStartKeepsTheNeoSkyGradLabelsAndClearsGradient)
{
    PickScheme(QStringLiteral("Desert"));
    const auto& ui = form->Controls();
    EXPECT_FALSE(ui.XiButton1->Gradient());
    EXPECT_FALSE(ui.CheckBox4->isChecked());
    // Desert is flat, so the three gradient labels must still hold the colours NeoSky gave them at
    // start-up, although the gradient itself is now off.
    EXPECT_EQ(ui.GBUpGradient->Color(), TColor(0x00FFB66C));
    EXPECT_EQ(ui.GBMoveGradient->Color(), TColor(0x00FFA346));
    EXPECT_EQ(ui.GBDownGradient->Color(), TColor(0x00FFCE9D));
    ExpectInvariants("Desert");
}

TEST_F(GlassPage, CustomChangesNoColourButBlackensThePanels)
{
    AnswerColorDialog(clLime);
    // Lime goes to the text colour and the down text colour. dxButton5 is left alone, so the over
    // text colour stays black, which the cancelled dialog at the end relies on.
    form->dxButton3Click();
    form->dxButton4Click();
    const auto& ui = form->Controls();
    // NeoSky starts with the gradient on; turning it off shows whether Custom would switch it
    // back.
    ui.CheckBox4->setChecked(false);
    std::vector<TColor> before;
    before.reserve(TXiButton::ColorCount);
    // Runs over all slots of the button, including those that have no label on the page.
    for (int i = 0; i < TXiButton::ColorCount; ++i)
        before.push_back(ui.XiButton1->IndexedColor(i));

    PickScheme(QStringLiteral("Custom"));
    std::vector<TColor> after;
    after.reserve(TXiButton::ColorCount);
    for (int i = 0; i < TXiButton::ColorCount; ++i)
        after.push_back(ui.XiButton1->IndexedColor(i));
    // Comparing whole vectors covers each slot at once, the lime text colours among them.
    EXPECT_EQ(after, before);
    EXPECT_EQ(ui.XiButton1->ColorScheme(), csCustom);
    EXPECT_EQ(Panels(), std::vector<TColor>(3, clBlack));
    EXPECT_EQ(ui.XiButton1->ColorText(), clLime);
    EXPECT_FALSE(ui.CheckBox4->isChecked());
    ExpectInvariants("Custom");

    // The text colour dialog starts from the preview, not from the black panel.
    AnswerColorDialog(clNavy);
    form->dxButton3Click();
    // Panel4 is black here while the button's text colour is still lime, so the offered colour
    // tells which of the two the dialog was started from.
    EXPECT_EQ(offered, clLime);
    EXPECT_EQ(ui.Panel4->Color(), clNavy);
    EXPECT_EQ(ui.XiButton1->ColorText(), clNavy);
    form->dxButton4Click();
    EXPECT_EQ(offered, clLime);
    EXPECT_EQ(ui.XiButton1->DownColorText(), clNavy);
    // Red is entered but the dialog is cancelled, so neither the panel nor the over text colour
    // may turn red.
    AnswerColorDialog(clRed, false);
    form->dxButton5Click();
    EXPECT_EQ(offered, clBlack);
    EXPECT_EQ(ui.Panel5->Color(), clBlack);
    EXPECT_EQ(ui.XiButton1->OverColorText(), clBlack);
}

TEST_F(GlassPage, EachLabelPicksItsOwnSlotAndTheListKeepsItsScheme)
{
    PickScheme(QStringLiteral("Rose"));
    // Grows by 0x00010101 per label, giving the 16 labels distinct answers from 0x00010203 to
    // 0x00101112. A label that wrote to another's slot could not pass by chance, and no byte
    // overflows into the next.
    TColor answer = 0x00010203;
    const auto& ui = form->Controls();
    for (const auto& l : form->GlassColorLabels()) {
        SCOPED_TRACE(l.Label->objectName().toStdString());
        // Kept from before the click, since the label takes on the answer afterwards.
        const TColor shown = l.Label->Color();
        std::vector<TColor> others;
        // Skipping the label's own slot leaves a list that must be identical before and after the
        // click.
        for (int i = 0; i < TXiButton::ColorCount; ++i)
            if (i != l.Slot)
                others.push_back(ui.XiButton1->IndexedColor(i));
        AnswerColorDialog(answer);
        l.Label->OnClick(l.Label);
        EXPECT_EQ(offered, shown);
        EXPECT_EQ(l.Label->Color(), answer);
        EXPECT_EQ(ui.XiButton1->IndexedColor(l.Slot), answer);
        std::vector<TColor> othersAfter;
        for (int i = 0; i < TXiButton::ColorCount; ++i)
            if (i != l.Slot)
                othersAfter.push_back(ui.XiButton1->IndexedColor(i));
        EXPECT_EQ(othersAfter, others);
        // The two part on purpose here: the button's scheme becomes csCustom with the first
        // changed colour, while the list goes on showing the entry last picked.
        EXPECT_EQ(ui.XiButton1->ColorScheme(), csCustom);
        EXPECT_EQ(ui.ComboBox2->currentText(), QStringLiteral("Rose"));
        ExpectInvariants("a label's colour");
        answer += 0x00010101;
    }
}

TEST_F(GlassPage, CancellingALabelsDialogChangesNothingNotEvenTheScheme)
{
    PickScheme(QStringLiteral("NeoGrass"));
    AnswerColorDialog(clRed, false);
    form->GBMoveFaceClick();
    // This is NeoGrass's over face from the table above. It also proves that the dialog did open,
    // so the unchanged colours below are the result of the cancel and not of a click that did
    // nothing.
    EXPECT_EQ(offered, TColor(0x00BFF2D2));
    const auto& ui = form->Controls();
    EXPECT_EQ(ui.GBMoveFace->Color(), TColor(0x00BFF2D2));
    EXPECT_EQ(ui.XiButton1->OverColorFace(), TColor(0x00BFF2D2));
    EXPECT_EQ(ui.XiButton1->ColorScheme(), csNeoGrass);
}

TEST_F(GlassPage, ARealClickOnALabelOpensItsDialog)
{
    Show();
    const auto& ui = form->Controls();
    // The label has to be on the current page and scrolled into the visible part of its box before
    // a mouse click can land on it.
    ui.PageControl1->setCurrentWidget(ui.TabSheet4);
    ui.ScrollBox5->ensureWidgetVisible(ui.GBDownBorder);
    AnswerColorDialog(clYellow);
    QTest::mouseClick(ui.GBDownBorder, Qt::LeftButton, {}, QPoint(3, ui.GBDownBorder->height() / 2));
    // No scheme was picked, so the colour offered is the down border of the start scheme NeoSky.
    EXPECT_EQ(offered, TColor(0x00B35900));
    EXPECT_EQ(ui.XiButton1->DownColorBorder(), clYellow);
    EXPECT_EQ(ui.GBDownBorder->Color(), clYellow);
}

TEST_F(GlassPage, CheckBoxesRunTheirHandlersAlsoWhenCodeChangesThem)
{
    const auto& ui = form->Controls();
    // All three boxes start checked and setChecked signals only a real change, so the sequence
    // begins with false; each of the four steps then flips the box and runs its handler.
    for (QCheckBox* box : {ui.CheckBox4, ui.CheckBox5, ui.CheckBox8})
        for (bool state : {false, true, false, true}) {
            box->setChecked(state);
            // The temporary byte array lives until the end of the full expression, so the pointer
            // stays valid throughout the call.
            ExpectInvariants(box->text().toLatin1().constData());
        }
    // Through the flat and gradient schemes the gradient box follows the preview.
    PickScheme(QStringLiteral("Sun"));
    ExpectInvariants("Sun");
    // Sun is flat and has cleared the box. Checking it by hand sets up a gradient that belongs to
    // no flat scheme, and picking Custom must then leave it on.
    ui.CheckBox4->setChecked(true);
    EXPECT_TRUE(ui.XiButton1->Gradient());
    PickScheme(QStringLiteral("Custom"));
    EXPECT_TRUE(ui.CheckBox4->isChecked());
    ExpectInvariants("Custom after Sun");
}

TEST_F(GlassPage, UncheckingEnabledPaintsTheDisabledColours)
{
    const auto& ui = form->Controls();
    ui.CheckBox8->setChecked(false);
    EXPECT_FALSE(ui.XiButton1->Enabled());
    // The bitmap has the button's own size, so pixel coordinates can be read as positions on the
    // button.
    TBitmap b(ui.XiButton1->Width(), ui.XiButton1->Height());
    ui.XiButton1->PaintTo(b.Canvas());
    // At the start width of 65, W - 2 is column 63, just inside the right border, as column 1 is
    // just inside the left one.
    const int W = b.Width();
    EXPECT_EQ(b.Pixel(0, 0), TColor(0x00808080));      // the Neo schemes' disabled border
    EXPECT_EQ(b.Pixel(W - 2, 5), TColor(0x00D2D2D2));  // disabled dark edge
    EXPECT_EQ(b.Pixel(1, 5), TColor(0x00FFFFFF));      // disabled light edge
    // No control of the page reaches the disabled colours.
    AnswerColorDialog(clRed);
    // Every label and all three text colour buttons are answered with red, so a disabled slot
    // reached by one of them would turn red and be caught by the loop below.
    for (const auto& l : form->GlassColorLabels())
        l.Label->OnClick(l.Label);
    form->dxButton3Click();
    form->dxButton5Click();
    form->dxButton4Click();
    for (int i = TXiButton::DisabledColorFaceIndex; i <= TXiButton::DisabledColorTextIndex; ++i)
        EXPECT_NE(ui.XiButton1->IndexedColor(i), clRed) << i;
    ExpectInvariants("disabled");
}

TEST_F(GlassPage, CaptionClearFontAndSize)
{
    const auto& ui = form->Controls();
    ui.Edit4->setText(QStringLiteral("Go"));
    EXPECT_EQ(ui.XiButton1->Caption(), QStringLiteral("Go"));
    form->Label24Click();
    EXPECT_TRUE(ui.Edit4->text().isEmpty());
    EXPECT_TRUE(ui.XiButton1->Caption().isEmpty());
    EXPECT_EQ(ui.Label24->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The handlers are called directly with the label as sender, so no window has to be shown:
    // bold while the mouse is over it, no style bits once it has left.
    ui.Label24->OnMouseMove(ui.Label24, 0, 1, 1);
    EXPECT_EQ(ui.Label24->FontStyle(), fsBold);
    ui.Label24->OnMouseLeave(ui.Label24);
    EXPECT_EQ(ui.Label24->FontStyle(), 0u);

    // This local offered is a TFont and hides the fixture's colour of the same name.
    TFont offered, chosen;
    const TFont before = ui.XiButton1->Font();
    test::AnswerFont(
        [&](TFontDialogForm& d) {
            offered = d.ChosenFont();
            QFont f = d.currentFont();
            f.setPointSize(11);
            // A style named by the weight and slant, as picking it in the list does.
            f.setStyleName(QString());
            f.setBold(true);
            d.setCurrentFont(f);
            // A QFont carries no colour, so navy is chosen in the dialog's own colour box, found
            // by its data rather than by its text.
            d.ColorBox()->setCurrentIndex(d.ColorBox()->findData(QVariant::fromValue(clNavy)));
        },
        [this] { form->dxButton2Click(); }, &chosen);
    EXPECT_EQ(offered, before);
    // 11 points at 96 dots per inch are 11 * 96 / 72 = 14.67 pixels, rounded to 15. The minus sign
    // marks a character height, not a cell height.
    EXPECT_EQ(chosen.Height(), -15);
    EXPECT_EQ(chosen.Style(), fsBold);
    EXPECT_EQ(chosen.Color(), clNavy);
    EXPECT_EQ(ui.XiButton1->Font(), chosen);
    EXPECT_EQ(form->FontDialog2.Font, chosen);

    ui.JvSpinEdit6->SetValue(60);
    ui.JvSpinEdit7->SetValue(400);
    EXPECT_EQ(ui.XiButton1->Height(), 60);
    EXPECT_EQ(ui.XiButton1->Width(), 400);
    // The content grows with the button instead of cutting it off: 400 plus 5 and 4 makes 409.
    EXPECT_EQ(ui.ScrollBox4->widget()->width(), 5 + 400 + 4);
    ExpectInvariants("caption, font, size");
}

TEST_F(GlassPage, GlyphSetRemoveAndUnreadableFile)
{
    // The shared check gets callables, not values, so it can read the state anew after each step.
    // The glyph lambda spells out its reference return type, because a deduced one would return a
    // copy of the bitmap.
    ExpectGlyphButtons([this] { form->dxButton7Click(); }, [this] { form->dxButton8Click(); },
                       [this]() -> const TBitmap& { return form->Controls().XiButton1->Glyph(); },
                       [this] { return form->Controls().dxButton8->Enabled(); });
    ExpectInvariants("glyph");
}

TEST_F(GlassPage, ShowManagerLinkIsBlackBlueRedAndBlackAgain)
{
    Show();
    const auto& ui = form->Controls();
    ui.PageControl1->setCurrentWidget(ui.TabSheet4);
    TLabel* link = ui.Label23;
    // Reads the palette at each call, so the same lambda serves for every stage of the link.
    auto colour = [link] { return link->palette().color(QPalette::WindowText); };
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(link, QPoint(3, 3));
    EXPECT_EQ(colour(), QColor(0, 0, 255));
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(colour(), QColor(255, 0, 0));
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(3, 3));
    // Releasing turns the link black although the mouse is still over it; only the next move makes
    // it blue again.
    EXPECT_EQ(colour(), QColor(0, 0, 0));
    // Goes to a different point than before, so that it counts as a movement.
    QTest::mouseMove(link, QPoint(4, 4));
    EXPECT_EQ(colour(), QColor(0, 0, 255));
    QEvent leave(QEvent::Leave);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the colour can be read on the next line.
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(colour(), QColor(0, 0, 0));
}

TEST_F(GlassPage, SaveButtonRecordsGlassAndIsThePagesDefault)
{
    form->dxButton6Click();
    // The office page's save puts TLook::Office into this same field, so the value tells which
    // page was saved last.
    EXPECT_EQ(form->StyleTag, TLook::Glass);
    const auto& ui = form->Controls();
    EXPECT_EQ(ui.dxButton6->Caption(), QStringLiteral("Save as BMP"));
    EXPECT_TRUE(ui.dxButton6->Default());
    EXPECT_EQ(ui.dxButton6->Font().Style(), fsBold);
}

}  // namespace
}  // namespace vbm
