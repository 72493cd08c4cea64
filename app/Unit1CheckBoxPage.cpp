// The "CheckBox" page: its start values and handlers; the preview is CheckBox10,
// which sizes itself and takes ScrollBox6's colour as its background.

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "platform/Connect.h"

namespace vbm {

void TForm1::SetUpCheckBoxPage()
{
    CheckBox10->SetFont(WindowFont());
    CheckBox10->SetCaption(QStringLiteral("CheckBox"));
    SetUpPreviewScrollBox(ScrollBox6, CheckBox10);

    SetUpClearLink(Label5);
    JvXPButton5->SetCaption(QStringLiteral("Set"));
    JvXPButton7->SetCaption(QStringLiteral("Set"));
    SetUpSaveButton(JvXPButton6);

    Connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    Label5->OnClick = [this](TObject*) { Label5Click(); };
    JvXPButton5->OnClick = [this](TObject*) { JvXPButton5Click(); };
    JvXPButton7->OnClick = [this](TObject*) { JvXPButton7Click(); };
    Connect(CheckBox11, &QCheckBox::toggled, this, [this] { CheckBox11Click(); });
    JvXPButton6->OnClick = [this](TObject*) { JvXPButton6Click(); };
}

void TForm1::ChooseBoxColor(TScrollBox* box)
{
    ColorDialog1.Color = box->Color();
    if (ColorDialog1.Execute(this))
        box->SetColor(ColorDialog1.Color);
}

void TForm1::Edit1Change() { CheckBox10->SetCaption(Edit1->text()); }

void TForm1::Label5Click() { Edit1->clear(); }

void TForm1::JvXPButton5Click()
{
    FontDialog1.Font = CheckBox10->Font();
    if (FontDialog1.Execute(this))
        CheckBox10->SetFont(FontDialog1.Font);
}

void TForm1::JvXPButton7Click() { ChooseBoxColor(ScrollBox6); }

void TForm1::CheckBox11Click() { CheckBox10->SetEnabled(CheckBox11->isChecked()); }

void TForm1::JvXPButton6Click() { ShowSaveDialog(QStringLiteral("CheckBox")); }

}  // namespace vbm
