// The "Office Button" page: the preview pair kept in step, the glyph's Set and
// Remove, the office look while the page is shown, and its save.

#include "platform/Errors.h"
#include "tests/app/PageSaveFixture.h"
#include "tests/common/AnswerDialogs.h"

#include <QFile>
#include <QSignalBlocker>

namespace vbm {
namespace {

// Fixture for the page that has two previews, the plain OfficeButton and the OfficeButtonGlyph
// that replaces it while a glyph is set. It prepares one picture that loads and one file that does
// not; the tests feed these to the Set handler and check that exactly one preview is visible and
// that both carry the same settings.
class OfficePage : public PageSaveTest {
protected:
    void SetUp() override
    {
        // An override replaces the base version, so the base set-up has to be called explicitly.
        PageSaveTest::SetUp();
        good = folder.filePath(QStringLiteral("glyph.bmp"));
        TBitmap g(8, 6);
        g.Canvas().Brush.Color = clRed;
        // Right and bottom are exclusive: red covers x 1 to 6 and y 1 to 4 of the 8 by 6 picture
        // and leaves a rim of one pixel. Pixel (2, 2), read back later, lies in the red part.
        g.Canvas().FillRect(Rect(1, 1, 7, 5));
        g.SaveToFile(good);
        bad = folder.filePath(QStringLiteral("bad.bmp"));
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file exists and can be opened, so loading it fails on its content. It is closed when
        // f goes out of scope, before the test body reads it.
        f.write("not a picture");
    }
    // Presses the glyph "Set" with the file chosen in the open dialog (none: cancelled).
    void SetGlyph(const QString& file)
    {
        // The handler runs inside the dialog helper, and an exception from loading the glyph
        // passes out through this method; the tests with bad files depend on that.
        if (file.isEmpty())
            test::CancelFile([this] { form->JvXPButton1Click(); });
        else
            test::ChooseFile(file, [this] { form->JvXPButton1Click(); });
    }
    // Both previews agree on everything the page writes.
    void ExpectPairInStep()
    {
        TButton* a = form->Controls().OfficeButton;
        TBitBtn* b = form->Controls().OfficeButtonGlyph;
        EXPECT_EQ(a->Caption(), b->Caption());
        EXPECT_EQ(a->Font(), b->Font());
        EXPECT_EQ(a->Width(), b->Width());
        EXPECT_EQ(a->Height(), b->Height());
        EXPECT_EQ(a->Enabled(), b->Enabled());
        // Both are bool, so unequal means that exactly one of the two is shown.
        EXPECT_NE(a->Visible(), b->Visible());
    }
    QString good, bad;
};

TEST_F(OfficePage, StartValues)
{
    const auto& ui = form->Controls();
    // The braced list needs a single element type, hence the cast of the bit button to its base.
    for (TButton* b : {ui.OfficeButton, static_cast<TButton*>(ui.OfficeButtonGlyph)}) {
        EXPECT_EQ(QSize(b->Width(), b->Height()), QSize(ui.JvSpinEdit9->Value(), ui.JvSpinEdit8->Value()));
        EXPECT_EQ(b->Caption(), QStringLiteral("Button"));
        EXPECT_EQ(b->Cursor(), TCursor::crHandPoint);
        EXPECT_EQ(b->Font().Name(), QStringLiteral("MS Sans Serif"));
    }
    EXPECT_TRUE(ui.OfficeButton->Visible());
    EXPECT_FALSE(ui.OfficeButtonGlyph->Visible());
    EXPECT_EQ(form->ShownOfficePreview(), ui.OfficeButton);
    EXPECT_TRUE(ui.OfficeButtonGlyph->Glyph().Empty());
    EXPECT_FALSE(ui.JvXPButton4->Enabled());
    EXPECT_EQ(ui.JvXPButton4->Caption(), QStringLiteral("Remove"));
    EXPECT_EQ(ui.OfficeEdit->text(), QStringLiteral("Button"));
    EXPECT_EQ(ui.JvSpinEdit8->Value(), 33);
    EXPECT_EQ(ui.JvSpinEdit9->Value(), 73);
    EXPECT_TRUE(ui.CheckBox9->isChecked());
    EXPECT_FALSE(form->XPMenu1->Active());
    ExpectPairInStep();
}

TEST_F(OfficePage, SettingsMadeOnThePlainButtonAreOnTheBitButtonWhenAGlyphIsSet)
{
    const auto& ui = form->Controls();
    ui.OfficeEdit->setText(QStringLiteral("&Go"));
    TFont chosen;
    test::AnswerFont(
        [](TFontDialogForm& d) {
            QFont f = d.currentFont();
            f.setPointSize(11);
            f.setItalic(true);
            d.setCurrentFont(f);
        },
        [this] { form->JvXPButton3Click(); }, &chosen);
    // 11 points at 96 dots per inch round to 15 pixels. An ASSERT, because the font comparison
    // below means little if the dialog's answer did not arrive.
    ASSERT_EQ(chosen.Height(), -15);
    ui.JvSpinEdit8->SetValue(40);
    ui.JvSpinEdit9->SetValue(120);
    // The box starts checked, so this click disables the previews.
    ui.CheckBox9->click();
    // Checked before a glyph is set: the hidden bit button must take each setting as it is made,
    // not only when it is brought forward.
    ExpectPairInStep();
    SetGlyph(good);
    ExpectPairInStep();
    TBitBtn* b = ui.OfficeButtonGlyph;
    EXPECT_TRUE(b->Visible());
    EXPECT_EQ(b->Caption(), QStringLiteral("&Go"));
    EXPECT_EQ(b->Font().Height(), -15);
    EXPECT_EQ(QSize(b->Width(), b->Height()), QSize(120, 40));
    EXPECT_FALSE(b->Enabled());
    // Typing now reaches the hidden plain button as well.
    ui.Label25->OnClick(ui.Label25);
    // The mirror works in the other direction too: clearing the caption while the bit button is
    // shown also empties the hidden plain one.
    EXPECT_TRUE(ui.OfficeButton->Caption().isEmpty());
    ExpectPairInStep();
}

TEST_F(OfficePage, SetRemoveAndSetAgain)
{
    SetGlyph(QString());  // cancelled
    const auto& ui = form->Controls();
    EXPECT_TRUE(ui.OfficeButton->Visible());
    EXPECT_FALSE(ui.JvXPButton4->Enabled());

    SetGlyph(good);
    EXPECT_EQ(form->ShownOfficePreview(), ui.OfficeButtonGlyph);
    EXPECT_EQ(ui.OfficeButtonGlyph->Glyph().Pixel(2, 2), clRed);
    EXPECT_TRUE(ui.JvXPButton4->Enabled());

    // Remove has to undo all of Set: the plain button returns, the glyph is emptied and the Remove
    // button is disabled again.
    form->JvXPButton4Click();
    EXPECT_EQ(form->ShownOfficePreview(), ui.OfficeButton);
    EXPECT_TRUE(ui.OfficeButtonGlyph->Glyph().Empty());
    EXPECT_FALSE(ui.JvXPButton4->Enabled());

    // A second Set after Remove shows that the emptied glyph can be filled again.
    SetGlyph(good);
    EXPECT_EQ(ui.OfficeButtonGlyph->Glyph().Width(), 8);
    ExpectPairInStep();
}

TEST_F(OfficePage, AGlyphThatCannotBeLoadedLeavesThePageAsItWas)
{
    // From the plain state: still plain, "Remove" still disabled.
    EXPECT_THROW(SetGlyph(bad), EInvalidGraphic);
    const auto& ui = form->Controls();
    EXPECT_TRUE(ui.OfficeButton->Visible());
    EXPECT_FALSE(ui.OfficeButtonGlyph->Visible());
    EXPECT_FALSE(ui.JvXPButton4->Enabled());
    // A missing file fails on opening and raises another exception than a file with unreadable
    // content, but the page has to stay plain in both cases.
    EXPECT_THROW(SetGlyph(folder.filePath(QStringLiteral("missing.bmp"))), EFOpenError);
    EXPECT_TRUE(ui.OfficeButton->Visible());

    // From the glyph state: the earlier glyph stays.
    SetGlyph(good);
    EXPECT_THROW(SetGlyph(bad), EInvalidGraphic);
    EXPECT_TRUE(ui.OfficeButtonGlyph->Visible());
    // The width of 8 belongs to the glyph loaded first, so the failed load did not touch it.
    EXPECT_EQ(ui.OfficeButtonGlyph->Glyph().Width(), 8);
    EXPECT_TRUE(ui.JvXPButton4->Enabled());
}

TEST_F(OfficePage, VisualResizingIsHandedToTheShownPreview)
{
    std::vector<std::pair<QWidget*, QWidget*>> handed;
    // Records each hand-over in order, as the preview that leaves and the one that enters.
    form->OfficePreviewExchange = [&handed](QWidget* leaving, QWidget* entering) {
        handed.emplace_back(leaving, entering);
    };
    SetGlyph(good);
    form->JvXPButton4Click();
    EXPECT_TRUE(handed.empty()) << "resizing is off";

    const auto& ui = form->Controls();
    ui.EnableVisualResizing1->setChecked(true);
    // The load fails before the previews are exchanged, so nothing may be reported.
    EXPECT_THROW(SetGlyph(bad), EInvalidGraphic);
    EXPECT_TRUE(handed.empty()) << "nothing was shown instead";
    SetGlyph(good);
    SetGlyph(good);  // a second glyph: the same preview stays shown
    form->JvXPButton4Click();
    // Three successful actions give only two entries: plain to glyph for the first Set, none for
    // the second, glyph to plain for Remove.
    const std::vector<std::pair<QWidget*, QWidget*>> want = {
        {ui.OfficeButton, ui.OfficeButtonGlyph},
        {ui.OfficeButtonGlyph, ui.OfficeButton},
    };
    EXPECT_EQ(handed, want);
}

TEST_F(OfficePage, MouseUpOnTheBitButtonBringsTheSizeEditsAndThePairInStep)
{
    SetGlyph(good);
    const auto& ui = form->Controls();
    // Changes the bit button alone, as dragging its edge would; the spin edits and the plain
    // button lag behind until the mouse-up handler runs.
    ui.OfficeButtonGlyph->SetWidth(150);
    ui.OfficeButtonGlyph->SetHeight(50);
    // Called with the right button, so the handler may not depend on the left one.
    ui.OfficeButtonGlyph->OnMouseUp(ui.OfficeButtonGlyph, TMouseButton::mbRight, 0, 1, 1);
    EXPECT_EQ(ui.JvSpinEdit8->Value(), 50);
    EXPECT_EQ(ui.JvSpinEdit9->Value(), 150);
    EXPECT_EQ(QSize(ui.OfficeButton->Width(), ui.OfficeButton->Height()), QSize(150, 50));
    EXPECT_EQ(ui.OfficeButtonGlyph->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ui.ScrollBox1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(OfficePage, TheOfficeLookIsOnWhileThePageIsShown)
{
    const auto& ui = form->Controls();
    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    EXPECT_TRUE(form->XPMenu1->Active());
    EXPECT_NE(form->XPMenu1->SubClassOf(ui.OfficeButton), nullptr);
    EXPECT_NE(form->XPMenu1->SubClassOf(ui.OfficeButtonGlyph), nullptr);
    // The previews of the other pages are not hooked.
    EXPECT_EQ(form->XPMenu1->SubClassOf(ui.Button10), nullptr);
    // Leaving the page must release the hooks as well as clear Active, so SubClassOf gives null
    // again.
    ui.PageControl1->setCurrentWidget(ui.TabSheet5);
    EXPECT_FALSE(form->XPMenu1->Active());
    EXPECT_EQ(form->XPMenu1->SubClassOf(ui.OfficeButton), nullptr);
    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    EXPECT_TRUE(form->XPMenu1->Active());
}

TEST_F(OfficePage, SaveCopiesTheShownPreviewAndGivesThePageTheFocus)
{
    Show();
    const auto& ui = form->Controls();
    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    // Focus makes the office look paint the button hot, which the pixel check on the first picture
    // relies on.
    ui.OfficeButton->setFocus();
    Save([this] { form->Controls().JvXPButton2->OnClick(form->Controls().JvXPButton2); }, QStringLiteral("O"));
    EXPECT_EQ(form->StyleTag, TLook::Office);
    EXPECT_EQ(SavedFiles(), (QStringList{"O1.bmp", "O2.bmp", "O3.bmp"}));
    const TBitmap one = Saved(QStringLiteral("O1.bmp"));
    // The start size, 73 wide and 33 high.
    EXPECT_EQ(QSize(one.Width(), one.Height()), QSize(73, 33));
    // Focused when the pictures were taken: the hot face; pressed in image 3.
    EXPECT_EQ(one.Pixel(3, 3), RGB(246, 246, 246));
    EXPECT_FALSE(SamePixels(one, Saved(QStringLiteral("O3.bmp"))));
    // The window's focus goes to the page, where it stays when the window is active again.
    EXPECT_EQ(form->focusWidget(), ui.TabSheet1);

    // With a glyph, the bit button is copied: the glyph is in the picture.
    SetGlyph(good);
    // A new width tells this picture apart from the 73 pixel one and must reach the bit button
    // that is now copied.
    ui.JvSpinEdit9->SetValue(90);
    Save([this] { form->Controls().JvXPButton2->OnClick(form->Controls().JvXPButton2); }, QStringLiteral("G"));
    const TBitmap g1 = Saved(QStringLiteral("G1.bmp"));
    EXPECT_EQ(g1.Width(), 90);
    // The glyph's red is looked for 30 lighter, as the office look draws it here; an empty
    // rectangle would mean that the colour is nowhere in the picture.
    EXPECT_NE(test::BoxOfColor(g1, LightenColor(clRed, 30)), TRect{});
    EXPECT_EQ(test::BoxOfColor(g1, RGB(246, 246, 246)), TRect{}) << "not hot: the page has the focus";
}

}  // namespace
}  // namespace vbm
