// The "Gradient Button" page: its start values and handlers; the preview is Button10.

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "platform/Connect.h"

#include <QSignalBlocker>
#include <algorithm>

namespace vbm {

void TForm1::SetUpGradientPage()
{
    // The preview's own values in the window description.
    SetUpPreview(Button10);
    Button10->SetBtnHiliteClr(clWhite);
    Button10->SetBeginColor(clWhite);
    Button10->SetEndColor(33023);
    Button10->SetGradientStyle(gsVertical);
    Button10->SetTextStyle(tsNormal);
    Button10->SetTabStop(true);
    SetUpPreviewScrollBox(ScrollBox2, Button10);

    Button11->SetCaption(QStringLiteral("Set"));
    Button14->SetCaption(QStringLiteral("Begin color"));
    Button13->SetCaption(QStringLiteral("End color"));
    dxButton9->SetCaption(QStringLiteral("Reverse button colors"));
    SetUpSaveButton(Button12);
    SetUpSizeEdit(JvSpinEdit1, 33);
    SetUpSizeEdit(JvSpinEdit2, 65);
    JvSpinEdit3->SetRange(0, 999);
    JvSpinEdit3->SetCheckWhileTyping(true);
    JvSpinEdit3->SetValue(1);
    for (const TGradientStyleItem& item : GradientStyleItems())
        ListBox1->addItem(QLatin1String(item.Text));
    for (int i = 0; i < ListBox1->count(); ++i)
        ListBox1->item(i)->setSizeHint(QSize(0, 13));
    for (const TTextStyleItem& item : TextStyleItems())
        ComboBox4->addItem(QLatin1String(item.Text));
    ComboBox4->setCurrentIndex(0);
    SetItemHeight(ComboBox4, 16);
    // This style sets the group's title above its frame: bring the closed box
    // (and "Heavy" beside it) down inside the frame, their places kept relative
    // to each other.
    const QRect inside = GroupBox8->contentsRect();
    const int down = std::max(0, inside.top() + (inside.height() - ComboBox4->height()) / 2 - ComboBox4->y());
    ComboBox4->move(ComboBox4->x(), ComboBox4->y() + down);
    CheckBox7->move(CheckBox7->x(), CheckBox7->y() + down);

    Connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    Label12->OnClick = [this](TObject*) { Label12Click(); };
    Button11->OnClick = [this](TObject*) { Button11Click(); };
    JvSpinEdit1->OnChange = [this](TObject*) { JvSpinEdit1Change(); };
    JvSpinEdit2->OnChange = [this](TObject*) { JvSpinEdit2Change(); };
    Button14->OnClick = [this](TObject*) { Button14Click(); };
    Button13->OnClick = [this](TObject*) { Button13Click(); };
    dxButton9->OnClick = [this](TObject*) { dxButton9Click(); };
    Connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    Connect(RadioButton4, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton4Click();
    });
    Connect(RadioButton5, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton5Click();
    });
    Connect(RadioButton6, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton6Click();
    });
    JvSpinEdit3->OnChange = [this](TObject*) { JvSpinEdit3Change(); };
    Connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    Connect(CheckBox6, &QCheckBox::toggled, this, [this] { CheckBox6Click(); });
    Connect(ComboBox4, &QComboBox::currentIndexChanged, this, [this] { ComboBox4Change(); });
    Connect(CheckBox7, &QCheckBox::toggled, this, [this] { CheckBox7Click(); });
    Button12->OnClick = [this](TObject*) { Button12Click(); };
    Button10->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Button10MouseDown(s, b, sh, x, y);
    };
}

void TForm1::Edit2Change() { Button10->SetCaption(Edit2->text()); }

void TForm1::Label12Click() { Edit2->clear(); }

void TForm1::Button11Click()
{
    FontDialog1.Font = Button10->Font();
    if (FontDialog1.Execute(this))
        Button10->SetFont(FontDialog1.Font);
}

void TForm1::JvSpinEdit1Change()
{
    Button10->SetHeight(JvSpinEdit1->Value());
    Fit(ScrollBox2, Button10);
}

void TForm1::JvSpinEdit2Change()
{
    Button10->SetWidth(JvSpinEdit2->Value());
    Fit(ScrollBox2, Button10);
}

void TForm1::Button14Click()
{
    ColorDialog1.Color = Panel2->Color();
    if (!ColorDialog1.Execute(this))
        return;
    Panel2->SetColor(ColorDialog1.Color);
    Button10->SetBeginColor(Panel2->Color());
}

void TForm1::Button13Click()
{
    ColorDialog1.Color = Panel3->Color();
    if (!ColorDialog1.Execute(this))
        return;
    Panel3->SetColor(ColorDialog1.Color);
    Button10->SetEndColor(Panel3->Color());
}

void TForm1::dxButton9Click()
{
    // The button's colours are read, not the swatches': the button wins a disagreement.
    Panel2->SetColor(Button10->EndColor());
    Panel3->SetColor(Button10->BeginColor());
    Button10->SetBeginColor(Panel2->Color());
    Button10->SetEndColor(Panel3->Color());
}

void TForm1::ListBox1Click()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item)
        return;
    for (const TGradientStyleItem& s : GradientStyleItems())
        if (item->text() == QLatin1String(s.Text))
            Button10->SetGradientStyle(s.Style);
}

void TForm1::RadioButton4Click() { Button10->SetJustification(jLeft); }
void TForm1::RadioButton5Click() { Button10->SetJustification(jCenter); }
void TForm1::RadioButton6Click() { Button10->SetJustification(jRight); }

void TForm1::JvSpinEdit3Change() { Button10->SetBtnFrameSize(JvSpinEdit3->Value()); }

void TForm1::CheckBox1Click() { Button10->SetSwapColors(CheckBox1->isChecked()); }

void TForm1::CheckBox6Click() { Button10->SetEnabled(CheckBox6->isChecked()); }

void TForm1::ComboBox4Change()
{
    const int index = ComboBox4->currentIndex();
    if (index >= 0 && index < int(TextStyleItems().size()))
        Button10->SetTextStyle(TextStyleItems()[index].Style);
}

void TForm1::CheckBox7Click() { Button10->SetTextShadeType(CheckBox7->isChecked() ? stHeavy : stLight); }

void TForm1::Button12Click() { ShowSaveDialog(QStringLiteral("Windows")); }

void TForm1::Button10MouseDown(TObject*, TMouseButton Button, TShiftState, int, int)
{
    if (Button == TMouseButton::mbLeft)
        return;
    // Runs before the button's own exchange, which then restores the swatch order when swapping is on.
    Button10->SetBeginColor(Panel3->Color());
    Button10->SetEndColor(Panel2->Color());
}

}  // namespace vbm
