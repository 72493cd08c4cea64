// The "Office Button" page: the preview pair kept in step, the glyph's Set and
// Remove, the office look while the page is shown, and its save.

#include "platform/Errors.h"
#include "tests/app/PageSaveFixture.h"

#include <QFile>
#include <QSignalBlocker>

namespace vbm {
namespace {

class OfficePage : public PageSaveTest {
protected:
    void SetUp() override
    {
        PageSaveTest::SetUp();
        good = folder.filePath(QStringLiteral("glyph.bmp"));
        TBitmap g(8, 6);
        g.Canvas().Brush.Color = clRed;
        g.Canvas().FillRect(Rect(1, 1, 7, 5));
        g.SaveToFile(good);
        bad = folder.filePath(QStringLiteral("bad.bmp"));
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    // Presses the glyph "Set" with the file chosen in the open dialog (none: cancelled).
    void SetGlyph(const QString& file)
    {
        TOpenDialog::ExecuteHook = [&file](TOpenDialog& d) {
            d.FileName = file;
            return !file.isEmpty();
        };
        form->JvXPButton1Click();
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
        EXPECT_NE(a->Visible(), b->Visible());
    }
    QString good, bad;
};

TEST_F(OfficePage, StartValues)
{
    for (TButton* b : {form->Controls().OfficeButton, static_cast<TButton*>(form->Controls().OfficeButtonGlyph)}) {
        EXPECT_EQ(QRect(b->Left(), b->Top(), b->Width(), b->Height()), QRect(5, 5, 73, 33));
        EXPECT_EQ(b->Caption(), QStringLiteral("Button"));
        EXPECT_EQ(b->Cursor(), TCursor::crHandPoint);
        EXPECT_EQ(b->Font().Name(), QStringLiteral("MS Sans Serif"));
    }
    EXPECT_TRUE(form->Controls().OfficeButton->Visible());
    EXPECT_FALSE(form->Controls().OfficeButtonGlyph->Visible());
    EXPECT_EQ(form->ShownOfficePreview(), form->Controls().OfficeButton);
    EXPECT_TRUE(form->Controls().OfficeButtonGlyph->Glyph().Empty());
    EXPECT_FALSE(form->Controls().JvXPButton4->Enabled());
    EXPECT_EQ(form->Controls().JvXPButton4->Caption(), QStringLiteral("Remove"));
    EXPECT_EQ(form->Controls().OfficeEdit->text(), QStringLiteral("Button"));
    EXPECT_EQ(form->Controls().JvSpinEdit8->Value(), 33);
    EXPECT_EQ(form->Controls().JvSpinEdit9->Value(), 73);
    EXPECT_TRUE(form->Controls().CheckBox9->isChecked());
    EXPECT_FALSE(form->XPMenu1->Active());
    ExpectPairInStep();
}

TEST_F(OfficePage, SettingsMadeOnThePlainButtonAreOnTheBitButtonWhenAGlyphIsSet)
{
    form->Controls().OfficeEdit->setText(QStringLiteral("&Go"));
    TFontDialog::ExecuteHook = [](TFontDialog& d) {
        d.Font.SetHeight(-15);
        d.Font.SetStyle(fsItalic);
        return true;
    };
    form->JvXPButton3Click();
    form->Controls().JvSpinEdit8->SetValue(40);
    form->Controls().JvSpinEdit9->SetValue(120);
    form->Controls().CheckBox9->click();
    ExpectPairInStep();
    SetGlyph(good);
    ExpectPairInStep();
    TBitBtn* b = form->Controls().OfficeButtonGlyph;
    EXPECT_TRUE(b->Visible());
    EXPECT_EQ(b->Caption(), QStringLiteral("&Go"));
    EXPECT_EQ(b->Font().Height(), -15);
    EXPECT_EQ(QSize(b->Width(), b->Height()), QSize(120, 40));
    EXPECT_FALSE(b->Enabled());
    // Typing now reaches the hidden plain button as well.
    form->Controls().Label25->OnClick(form->Controls().Label25);
    EXPECT_TRUE(form->Controls().OfficeButton->Caption().isEmpty());
    ExpectPairInStep();
}

TEST_F(OfficePage, SetRemoveAndSetAgain)
{
    SetGlyph(QString());  // cancelled
    EXPECT_TRUE(form->Controls().OfficeButton->Visible());
    EXPECT_FALSE(form->Controls().JvXPButton4->Enabled());

    SetGlyph(good);
    EXPECT_EQ(form->ShownOfficePreview(), form->Controls().OfficeButtonGlyph);
    EXPECT_EQ(form->Controls().OfficeButtonGlyph->Glyph().Pixel(2, 2), clRed);
    EXPECT_TRUE(form->Controls().JvXPButton4->Enabled());

    form->JvXPButton4Click();
    EXPECT_EQ(form->ShownOfficePreview(), form->Controls().OfficeButton);
    EXPECT_TRUE(form->Controls().OfficeButtonGlyph->Glyph().Empty());
    EXPECT_FALSE(form->Controls().JvXPButton4->Enabled());

    SetGlyph(good);
    EXPECT_EQ(form->Controls().OfficeButtonGlyph->Glyph().Width(), 8);
    ExpectPairInStep();
}

TEST_F(OfficePage, AGlyphThatCannotBeLoadedLeavesThePageAsItWas)
{
    // From the plain state: still plain, "Remove" still disabled.
    EXPECT_THROW(SetGlyph(bad), EInvalidGraphic);
    EXPECT_TRUE(form->Controls().OfficeButton->Visible());
    EXPECT_FALSE(form->Controls().OfficeButtonGlyph->Visible());
    EXPECT_FALSE(form->Controls().JvXPButton4->Enabled());
    EXPECT_THROW(SetGlyph(folder.filePath(QStringLiteral("missing.bmp"))), EFOpenError);
    EXPECT_TRUE(form->Controls().OfficeButton->Visible());

    // From the glyph state: the earlier glyph stays.
    SetGlyph(good);
    EXPECT_THROW(SetGlyph(bad), EInvalidGraphic);
    EXPECT_TRUE(form->Controls().OfficeButtonGlyph->Visible());
    EXPECT_EQ(form->Controls().OfficeButtonGlyph->Glyph().Width(), 8);
    EXPECT_TRUE(form->Controls().JvXPButton4->Enabled());
}

TEST_F(OfficePage, VisualResizingIsHandedToTheShownPreview)
{
    std::vector<std::pair<QWidget*, QWidget*>> handed;
    form->OfficePreviewExchange = [&handed](QWidget* leaving, QWidget* entering) {
        handed.emplace_back(leaving, entering);
    };
    SetGlyph(good);
    form->JvXPButton4Click();
    EXPECT_TRUE(handed.empty()) << "resizing is off";

    form->Controls().EnableVisualResizing1->setChecked(true);
    EXPECT_THROW(SetGlyph(bad), EInvalidGraphic);
    EXPECT_TRUE(handed.empty()) << "nothing was shown instead";
    SetGlyph(good);
    SetGlyph(good);  // a second glyph: the same preview stays shown
    form->JvXPButton4Click();
    const std::vector<std::pair<QWidget*, QWidget*>> want = {
        {form->Controls().OfficeButton, form->Controls().OfficeButtonGlyph},
        {form->Controls().OfficeButtonGlyph, form->Controls().OfficeButton},
    };
    EXPECT_EQ(handed, want);
}

TEST_F(OfficePage, MouseUpOnTheBitButtonBringsTheSizeEditsAndThePairInStep)
{
    SetGlyph(good);
    form->Controls().OfficeButtonGlyph->SetWidth(150);
    form->Controls().OfficeButtonGlyph->SetHeight(50);
    form->Controls().OfficeButtonGlyph->OnMouseUp(form->Controls().OfficeButtonGlyph, TMouseButton::mbRight, 0, 1, 1);
    EXPECT_EQ(form->Controls().JvSpinEdit8->Value(), 50);
    EXPECT_EQ(form->Controls().JvSpinEdit9->Value(), 150);
    EXPECT_EQ(QSize(form->Controls().OfficeButton->Width(), form->Controls().OfficeButton->Height()), QSize(150, 50));
    EXPECT_EQ(form->Controls().OfficeButtonGlyph->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form->Controls().ScrollBox1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(OfficePage, TheOfficeLookIsOnWhileThePageIsShown)
{
    form->Controls().PageControl1->setCurrentWidget(form->Controls().TabSheet1);
    EXPECT_TRUE(form->XPMenu1->Active());
    EXPECT_NE(form->XPMenu1->SubClassOf(form->Controls().OfficeButton), nullptr);
    EXPECT_NE(form->XPMenu1->SubClassOf(form->Controls().OfficeButtonGlyph), nullptr);
    // The previews of the other pages are not hooked.
    EXPECT_EQ(form->XPMenu1->SubClassOf(form->Controls().Button10), nullptr);
    form->Controls().PageControl1->setCurrentWidget(form->Controls().TabSheet5);
    EXPECT_FALSE(form->XPMenu1->Active());
    EXPECT_EQ(form->XPMenu1->SubClassOf(form->Controls().OfficeButton), nullptr);
    form->Controls().PageControl1->setCurrentWidget(form->Controls().TabSheet1);
    EXPECT_TRUE(form->XPMenu1->Active());
}

TEST_F(OfficePage, SaveCopiesTheShownPreviewAndGivesThePageTheFocus)
{
    Show();
    form->Controls().PageControl1->setCurrentWidget(form->Controls().TabSheet1);
    form->Controls().OfficeButton->setFocus();
    Save([this] { form->Controls().JvXPButton2->OnClick(form->Controls().JvXPButton2); }, QStringLiteral("O"));
    EXPECT_EQ(form->StyleTag, QStringLiteral("Office"));
    EXPECT_EQ(SavedFiles(), (QStringList{"O1.bmp", "O2.bmp", "O3.bmp"}));
    const TBitmap one = Saved(QStringLiteral("O1.bmp"));
    EXPECT_EQ(QSize(one.Width(), one.Height()), QSize(73, 33));
    // Focused when the pictures were taken: the hot face; pressed in image 3.
    EXPECT_EQ(one.Pixel(3, 3), RGB(246, 246, 246));
    EXPECT_FALSE(SamePixels(one, Saved(QStringLiteral("O3.bmp"))));
    // The window's focus goes to the page, where it stays when the window is active again.
    EXPECT_EQ(form->focusWidget(), form->Controls().TabSheet1);

    // With a glyph, the bit button is copied: the glyph is in the picture.
    SetGlyph(good);
    form->Controls().JvSpinEdit9->SetValue(90);
    Save([this] { form->Controls().JvXPButton2->OnClick(form->Controls().JvXPButton2); }, QStringLiteral("G"));
    const TBitmap g1 = Saved(QStringLiteral("G1.bmp"));
    EXPECT_EQ(g1.Width(), 90);
    EXPECT_NE(test::BoxOfColor(g1, LightenColor(clRed, 30)), TRect{});
    EXPECT_EQ(test::BoxOfColor(g1, RGB(246, 246, 246)), TRect{}) << "not hot: the page has the focus";
}

}  // namespace
}  // namespace vbm
