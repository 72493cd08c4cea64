// The "Office Button" page: its start values and handlers. The preview is a
// pair, a plain button and a bit button in the same place; exactly one is shown
// and every setting is written into both.

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "platform/Bitmap.h"
#include "platform/Connect.h"

#include <QFileInfo>

namespace vbm {

// Start values are set before the handlers are attached, so they do not pass through them. Both
// previews must get the same start look here, because later changes are written to the two side by
// side and nothing compares them.
void TForm1::SetUpOfficePage()
{
    // The cast gives both entries the type TButton*; a braced list in a range-for needs one common
    // type.
    for (TButton* b : {FUi.OfficeButton, static_cast<TButton*>(FUi.OfficeButtonGlyph)}) {
        SetUpOfficePreview(*b);
        SetUpPreviewScrollBox(FUi.ScrollBox1, b);
    }
    FUi.OfficeButtonGlyph->SetVisible(false);
    // The loop last fitted the box to the bit button, so it is fitted again to the plain one,
    // which is shown first.
    Fit(FUi.ScrollBox1, FUi.OfficeButton);

    SetUpClearLink(FUi.Label25);
    FUi.JvXPButton3->SetCaption(QStringLiteral("Set"));
    FUi.JvXPButton1->SetCaption(QStringLiteral("Set"));
    FUi.JvXPButton4->SetCaption(QStringLiteral("Remove"));
    // Remove is enabled while a glyph is loaded: ApplyOfficeGlyphFile switches it on and
    // JvXPButton4Click off again.
    FUi.JvXPButton4->SetEnabled(false);
    SetUpSaveButton(FUi.JvXPButton2);
    SetUpSizeEdit(FUi.JvSpinEdit8, 33);
    SetUpSizeEdit(FUi.JvSpinEdit9, 73);
    // Must exist before the page-change handler below is connected, since that handler uses it
    // without a null test.
    XPMenu1 = new TXPMenu(this);

    Connect(FUi.OfficeEdit, &QLineEdit::textChanged, this, [this] { OfficeEditChange(); });
    FUi.Label25->OnClick = [this](TObject*) { Label25Click(); };
    FUi.JvXPButton3->OnClick = [this](TObject*) { JvXPButton3Click(); };
    FUi.JvSpinEdit8->OnChange = [this](TObject*) { JvSpinEdit8Change(); };
    FUi.JvSpinEdit9->OnChange = [this](TObject*) { JvSpinEdit9Change(); };
    Connect(FUi.CheckBox9, &QCheckBox::toggled, this, [this] { CheckBox9Click(); });
    FUi.JvXPButton1->OnClick = [this](TObject*) { JvXPButton1Click(); };
    FUi.JvXPButton4->OnClick = [this](TObject*) { JvXPButton4Click(); };
    FUi.JvXPButton2->OnClick = [this](TObject*) { JvXPButton2Click(); };
    FUi.OfficeButtonGlyph->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        OfficeButtonGlyphMouseUp(s, b, sh, x, y);
    };
    // The page's show and hide: it is shown while it is the current page,
    // which also holds for a window that is never put on the screen.
    Connect(FUi.PageControl1, &QTabWidget::currentChanged, this, [this] {
        // Testing Active as well makes each switch happen once. Moving between two other pages
        // finds the menu already inactive and does nothing.
        const bool shown = FUi.PageControl1->currentWidget() == FUi.TabSheet1;
        if (shown && !XPMenu1->Active())
            TabSheet1Show(FUi.TabSheet1);
        else if (!shown && XPMenu1->Active())
            TabSheet1Hide(FUi.TabSheet1);
    });
}

void TForm1::SetUpClearLink(TLabel* link)
{
    link->SetFontColor(clBlue);
    link->setCursor(Qt::PointingHandCursor);
    link->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Label12MouseMove(s, sh, x, y); };
    link->OnMouseLeave = [this](TObject* s) { Label12MouseLeave(s); };
}

// Relies on exactly one of the pair being visible, so the plain button's state alone decides. Code
// that shows or hides one must do the opposite to the other.
TButton* TForm1::ShownOfficePreview() const
{
    return FUi.OfficeButton->Visible() ? FUi.OfficeButton : FUi.OfficeButtonGlyph;
}

void TForm1::TabSheet1Show(TObject*) { XPMenu1->SetActive(true); }

void TForm1::TabSheet1Hide(TObject*) { XPMenu1->SetActive(false); }

void TForm1::OfficeEditChange()
{
    FUi.OfficeButton->SetCaption(FUi.OfficeEdit->text());
    FUi.OfficeButtonGlyph->SetCaption(FUi.OfficeEdit->text());
}

void TForm1::Label25Click() { FUi.OfficeEdit->clear(); }

void TForm1::JvXPButton3Click()
{
    // Either button could supply the font, as ApplyOfficeFont sets both.
    FontDialog1.Font = FUi.OfficeButton->Font();
    if (FontDialog1.Execute(this))
        ApplyOfficeFont(FontDialog1.Font);
}

void TForm1::ApplyOfficeFont(const TFont& font)
{
    TFontDialog::CheckHeight(font);
    FUi.OfficeButton->SetFont(font);
    FUi.OfficeButtonGlyph->SetFont(font);
}

// Both buttons take the height, so a later swap between them keeps the size. The scroll box is
// fitted to the one on show.
void TForm1::JvSpinEdit8Change()
{
    FUi.OfficeButton->SetHeight(FUi.JvSpinEdit8->Value());
    FUi.OfficeButtonGlyph->SetHeight(FUi.JvSpinEdit8->Value());
    Fit(FUi.ScrollBox1, ShownOfficePreview());
}

void TForm1::JvSpinEdit9Change()
{
    FUi.OfficeButton->SetWidth(FUi.JvSpinEdit9->Value());
    FUi.OfficeButtonGlyph->SetWidth(FUi.JvSpinEdit9->Value());
    Fit(FUi.ScrollBox1, ShownOfficePreview());
}

void TForm1::CheckBox9Click()
{
    FUi.OfficeButton->SetEnabled(FUi.CheckBox9->isChecked());
    FUi.OfficeButtonGlyph->SetEnabled(FUi.CheckBox9->isChecked());
}

void TForm1::JvXPButton1Click()
{
    if (OpenDialog1.Execute(this))
        ApplyOfficeGlyphFile(OpenDialog1.FileName);
}

void TForm1::ApplyOfficeGlyphFile(const QString& fileName)
{
    // Loaded aside first: a file that cannot be read leaves the page as it was.
    TBitmap glyph;
    glyph.LoadFromFile(fileName);
    // Read before the visibility changes below. It is true only when the plain button was showing,
    // so replacing one glyph with another does not report an exchange.
    const bool exchange = FUi.OfficeButton->Visible();
    FUi.OfficeButton->SetVisible(false);
    FUi.OfficeButtonGlyph->SetVisible(true);
    FUi.OfficeButtonGlyph->SetGlyph(glyph);
    // Kept as an absolute path, so a stored setting does not depend on the current directory. It
    // is set only after the file has loaded.
    OfficeGlyphFileName = QFileInfo(fileName).absoluteFilePath();
    FUi.OfficeButtonGlyph->Repaint();
    FUi.JvXPButton4->SetEnabled(true);
    Fit(FUi.ScrollBox1, FUi.OfficeButtonGlyph);
    // Called last, with the button that went first and the one that came second, when both already
    // have their final state.
    if (exchange && FUi.EnableVisualResizing1->isChecked() && OfficePreviewExchange)
        OfficePreviewExchange(FUi.OfficeButton, FUi.OfficeButtonGlyph);
}

// Undoes ApplyOfficeGlyphFile step by step. It needs no test for which button was showing, because
// Remove is enabled only while the bit button is.
void TForm1::JvXPButton4Click()
{
    FUi.OfficeButton->SetVisible(true);
    FUi.OfficeButtonGlyph->SetVisible(false);
    FUi.OfficeButtonGlyph->SetGlyph(TBitmap());
    OfficeGlyphFileName.clear();
    FUi.OfficeButtonGlyph->Repaint();
    FUi.JvXPButton4->SetEnabled(false);
    Fit(FUi.ScrollBox1, FUi.OfficeButton);
    if (FUi.EnableVisualResizing1->isChecked() && OfficePreviewExchange)
        OfficePreviewExchange(FUi.OfficeButtonGlyph, FUi.OfficeButton);
}

// Brings a size changed on the bit button itself back to the page. If the pair was 33 by 73 and
// the bit button is now 40 high, JvSpinEdit8 goes to 40 and its handler sets the plain button to
// 40 too, while JvSpinEdit9 stays silent.
void TForm1::OfficeButtonGlyphMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    FUi.OfficeButtonGlyph->SetCursor(TCursor::crHandPoint);
    FUi.ScrollBox1->setCursor(Qt::ArrowCursor);
    // Each spin edit reports only a value it did not show: the pair is then in step again.
    FUi.JvSpinEdit8->SetValue(FUi.OfficeButtonGlyph->Height());
    FUi.JvSpinEdit9->SetValue(FUi.OfficeButtonGlyph->Width());
}

void TForm1::JvXPButton2Click() { ShowSaveDialog(TLook::Office); }

namespace {

// Sizes are read from whichever preview is shown, the font from the plain button. The callbacks
// ask the form at each call, so they stay right when a glyph swaps the pair.
TPageControls OfficeControls(TForm1& f)
{
    const auto& ui = f.Controls();
    return {ui.OfficeEdit,
            [&f](const TFont& font) { f.ApplyOfficeFont(font); },
            [&f] { return f.Controls().OfficeButton->Font(); },
            ui.JvSpinEdit8,
            [&f] { return f.ShownOfficePreview()->Height(); },
            ui.JvSpinEdit9,
            [&f] { return f.ShownOfficePreview()->Width(); },
            ui.CheckBox9};
}

}  // namespace

// The glyph name is empty when none is loaded, which ApplyGlyphSetting takes as a request to
// remove one.
TOfficeSettings TForm1::OfficeSettings() { return {CommonSettings(OfficeControls(*this)), OfficeGlyphFileName}; }

// The sizes come before the glyph, so a bit button that appears already has them. The enabled
// state goes last.
void TForm1::ApplyOfficeSettings(const TOfficeSettings& s, const TGiven& given)
{
    const TPageControls controls = OfficeControls(*this);
    ApplyCommonSettings(controls, s.Common, given);
    if (Given(given, field::Glyph))
        ApplyGlyphSetting(
            s.Glyph, FUi.JvXPButton4, [this] { JvXPButton4Click(); },
            [this](const QString& f) { ApplyOfficeGlyphFile(f); });
    ApplyEnabledSetting(controls, s.Common, given);
}

}  // namespace vbm
