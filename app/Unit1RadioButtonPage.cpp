// The "RadioButton" page: its start values and handlers; the preview is
// JvRadioButton1, caption left of the circle, on ScrollBox7's colour.

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "platform/Connect.h"

namespace vbm {

void TForm1::SetUpRadioButtonPage()
{
    JvRadioButton1->SetFont(WindowFont());
    JvRadioButton1->SetCaption(QStringLiteral("RadioButton"));
    SetUpPreviewScrollBox(ScrollBox7, JvRadioButton1);

    SetUpClearLink(Label6);
    JvXPButton9->SetCaption(QStringLiteral("Set"));
    JvXPButton8->SetCaption(QStringLiteral("Set"));
    SetUpSaveButton(JvXPButton10);

    Connect(Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    Label6->OnClick = [this](TObject*) { Label6Click(); };
    JvXPButton9->OnClick = [this](TObject*) { JvXPButton9Click(); };
    JvXPButton8->OnClick = [this](TObject*) { JvXPButton8Click(); };
    Connect(CheckBox12, &QCheckBox::toggled, this, [this] { CheckBox12Click(); });
    JvXPButton10->OnClick = [this](TObject*) { JvXPButton10Click(); };
}

void TForm1::Edit5Change() { JvRadioButton1->SetCaption(Edit5->text()); }

void TForm1::Label6Click() { Edit5->clear(); }

void TForm1::JvXPButton9Click()
{
    FontDialog1.Font = JvRadioButton1->Font();
    if (FontDialog1.Execute(this))
        JvRadioButton1->SetFont(FontDialog1.Font);
}

void TForm1::JvXPButton8Click() { ChooseBoxColor(ScrollBox7); }

void TForm1::CheckBox12Click() { JvRadioButton1->SetEnabled(CheckBox12->isChecked()); }

void TForm1::JvXPButton10Click() { ShowSaveDialog(QStringLiteral("RadioButton")); }

}  // namespace vbm
