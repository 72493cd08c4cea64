// The "XP Button" page: its start values and handlers; the preview is dxButton1.

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "platform/Bitmap.h"
#include "platform/Connect.h"

#include <QFileInfo>

namespace vbm {

void TForm1::SetUpXPPage()
{
    SetUpPreview(dxButton1);
    dxButton1->SetWordWrap(true);
    SetUpPreviewScrollBox(ScrollBox3, dxButton1);

    Button5->SetCaption(QStringLiteral("Set"));
    Button15->SetCaption(QStringLiteral("Set"));
    Button18->SetCaption(QStringLiteral("Remove"));
    Button18->SetEnabled(false);
    SetUpSaveButton(Button16);
    SetUpSizeEdit(JvSpinEdit4, 33);
    SetUpSizeEdit(JvSpinEdit5, 73);

    Connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    Label22->OnClick = [this](TObject*) { Label22Click(); };
    Button5->OnClick = [this](TObject*) { Button5Click(); };
    JvSpinEdit4->OnChange = [this](TObject*) { JvSpinEdit4Change(); };
    JvSpinEdit5->OnChange = [this](TObject*) { JvSpinEdit5Change(); };
    Button15->OnClick = [this](TObject*) { Button15Click(); };
    Button18->OnClick = [this](TObject*) { Button18Click(); };
    Connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    Connect(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
    Button16->OnClick = [this](TObject*) { Button16Click(); };
}

void TForm1::Edit3Change() { dxButton1->SetCaption(Edit3->text()); }

void TForm1::Label22Click() { Edit3->clear(); }

void TForm1::Button5Click()
{
    FontDialog1.Font = dxButton1->Font();
    if (FontDialog1.Execute(this))
        dxButton1->SetFont(FontDialog1.Font);
}

void TForm1::JvSpinEdit4Change()
{
    dxButton1->SetHeight(JvSpinEdit4->Value());
    Fit(ScrollBox3, dxButton1);
}

void TForm1::JvSpinEdit5Change()
{
    dxButton1->SetWidth(JvSpinEdit5->Value());
    Fit(ScrollBox3, dxButton1);
}

void TForm1::Button15Click()
{
    if (!OpenDialog1.Execute(this))
        return;
    // Loaded aside first: a file that cannot be read leaves the glyph as it was.
    TBitmap glyph;
    glyph.LoadFromFile(OpenDialog1.FileName);
    dxButton1->SetGlyph(glyph);
    XPGlyphFileName = QFileInfo(OpenDialog1.FileName).absoluteFilePath();
    dxButton1->Repaint();
    Button18->SetEnabled(true);
}

void TForm1::Button18Click()
{
    dxButton1->SetGlyph(TBitmap());
    XPGlyphFileName.clear();
    dxButton1->Repaint();
    Button18->SetEnabled(false);
}

void TForm1::CheckBox2Click()
{
    dxButton1->SetWordWrap(CheckBox2->isChecked());
    dxButton1->Repaint();
}

void TForm1::CheckBox3Click() { dxButton1->SetEnabled(CheckBox3->isChecked()); }

void TForm1::Button16Click() { ShowSaveDialog(QStringLiteral("XP")); }

}  // namespace vbm
