// The "Office Button" page: its start values and handlers. The preview is a
// pair, a plain button and a bit button in the same place; exactly one is shown
// and every setting is written into both.

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "platform/Bitmap.h"
#include "platform/Connect.h"

#include <QFileInfo>

namespace vbm {

void TForm1::SetUpOfficePage()
{
    for (TButton* b : {OfficeButton, static_cast<TButton*>(OfficeButtonGlyph)}) {
        b->SetCaption(QStringLiteral("Button"));
        b->SetCursor(TCursor::crHandPoint);
        b->SetFont(WindowFont());
        SetUpPreviewScrollBox(ScrollBox1, b);
    }
    OfficeButtonGlyph->SetVisible(false);
    Fit(ScrollBox1, OfficeButton);

    SetUpClearLink(Label25);
    JvXPButton3->SetCaption(QStringLiteral("Set"));
    JvXPButton1->SetCaption(QStringLiteral("Set"));
    JvXPButton4->SetCaption(QStringLiteral("Remove"));
    JvXPButton4->SetEnabled(false);
    SetUpSaveButton(JvXPButton2);
    SetUpSizeEdit(JvSpinEdit8, 33);
    SetUpSizeEdit(JvSpinEdit9, 73);
    XPMenu1 = new TXPMenu(this);

    Connect(OfficeEdit, &QLineEdit::textChanged, this, [this] { OfficeEditChange(); });
    Label25->OnClick = [this](TObject*) { Label25Click(); };
    JvXPButton3->OnClick = [this](TObject*) { JvXPButton3Click(); };
    JvSpinEdit8->OnChange = [this](TObject*) { JvSpinEdit8Change(); };
    JvSpinEdit9->OnChange = [this](TObject*) { JvSpinEdit9Change(); };
    Connect(CheckBox9, &QCheckBox::toggled, this, [this] { CheckBox9Click(); });
    JvXPButton1->OnClick = [this](TObject*) { JvXPButton1Click(); };
    JvXPButton4->OnClick = [this](TObject*) { JvXPButton4Click(); };
    JvXPButton2->OnClick = [this](TObject*) { JvXPButton2Click(); };
    OfficeButtonGlyph->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        OfficeButtonGlyphMouseUp(s, b, sh, x, y);
    };
    // The page's show and hide: it is shown while it is the current page,
    // which also holds for a window that is never put on the screen.
    Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        const bool shown = PageControl1->currentWidget() == TabSheet1;
        if (shown && !XPMenu1->Active())
            TabSheet1Show(TabSheet1);
        else if (!shown && XPMenu1->Active())
            TabSheet1Hide(TabSheet1);
    });
}

void TForm1::SetUpClearLink(TLabel* link)
{
    link->SetFontColor(clBlue);
    link->setCursor(Qt::PointingHandCursor);
    link->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Label12MouseMove(s, sh, x, y); };
    link->OnMouseLeave = [this](TObject* s) { Label12MouseLeave(s); };
}

TButton* TForm1::ShownOfficePreview() const { return OfficeButton->Visible() ? OfficeButton : OfficeButtonGlyph; }

void TForm1::TabSheet1Show(TObject*) { XPMenu1->SetActive(true); }

void TForm1::TabSheet1Hide(TObject*) { XPMenu1->SetActive(false); }

void TForm1::OfficeEditChange()
{
    OfficeButton->SetCaption(OfficeEdit->text());
    OfficeButtonGlyph->SetCaption(OfficeEdit->text());
}

void TForm1::Label25Click() { OfficeEdit->clear(); }

void TForm1::JvXPButton3Click()
{
    FontDialog1.Font = OfficeButton->Font();
    if (!FontDialog1.Execute(this))
        return;
    OfficeButton->SetFont(FontDialog1.Font);
    OfficeButtonGlyph->SetFont(FontDialog1.Font);
}

void TForm1::JvSpinEdit8Change()
{
    OfficeButton->SetHeight(JvSpinEdit8->Value());
    OfficeButtonGlyph->SetHeight(JvSpinEdit8->Value());
    Fit(ScrollBox1, ShownOfficePreview());
}

void TForm1::JvSpinEdit9Change()
{
    OfficeButton->SetWidth(JvSpinEdit9->Value());
    OfficeButtonGlyph->SetWidth(JvSpinEdit9->Value());
    Fit(ScrollBox1, ShownOfficePreview());
}

void TForm1::CheckBox9Click()
{
    OfficeButton->SetEnabled(CheckBox9->isChecked());
    OfficeButtonGlyph->SetEnabled(CheckBox9->isChecked());
}

void TForm1::JvXPButton1Click()
{
    if (!OpenDialog1.Execute(this))
        return;
    // Loaded aside first: a file that cannot be read leaves the page as it was.
    TBitmap glyph;
    glyph.LoadFromFile(OpenDialog1.FileName);
    const bool exchange = OfficeButton->Visible();
    OfficeButton->SetVisible(false);
    OfficeButtonGlyph->SetVisible(true);
    OfficeButtonGlyph->SetGlyph(glyph);
    OfficeGlyphFileName = QFileInfo(OpenDialog1.FileName).absoluteFilePath();
    OfficeButtonGlyph->Repaint();
    JvXPButton4->SetEnabled(true);
    Fit(ScrollBox1, OfficeButtonGlyph);
    if (exchange && EnableVisualResizing1->isChecked() && OfficePreviewExchange)
        OfficePreviewExchange(OfficeButton, OfficeButtonGlyph);
}

void TForm1::JvXPButton4Click()
{
    OfficeButton->SetVisible(true);
    OfficeButtonGlyph->SetVisible(false);
    OfficeButtonGlyph->SetGlyph(TBitmap());
    OfficeGlyphFileName.clear();
    OfficeButtonGlyph->Repaint();
    JvXPButton4->SetEnabled(false);
    Fit(ScrollBox1, OfficeButton);
    if (EnableVisualResizing1->isChecked() && OfficePreviewExchange)
        OfficePreviewExchange(OfficeButtonGlyph, OfficeButton);
}

void TForm1::OfficeButtonGlyphMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    OfficeButtonGlyph->SetCursor(TCursor::crHandPoint);
    ScrollBox1->setCursor(Qt::ArrowCursor);
    // Each spin edit reports only a value it did not show: the pair is then in step again.
    JvSpinEdit8->SetValue(OfficeButtonGlyph->Height());
    JvSpinEdit9->SetValue(OfficeButtonGlyph->Width());
}

void TForm1::JvXPButton2Click() { ShowSaveDialog(QStringLiteral("Office")); }

}  // namespace vbm
