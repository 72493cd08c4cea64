// The "Gradient Button" page: its start values and handlers; the preview is Button10.

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "platform/Connect.h"
#include "platform/ControlInput.h"

#include <QSignalBlocker>
#include <algorithm>

namespace vbm {

// The start values are set before the handlers are connected. Here that matters for ComboBox4 too,
// whose currentIndexChanged signal is also emitted when code selects an item.
void TForm1::SetUpGradientPage()
{
    SetUpGradientPreview(*FUi.Button10);
    SetUpPreviewScrollBox(FUi.ScrollBox2, FUi.Button10);

    FUi.Button11->SetCaption(QStringLiteral("Set"));
    FUi.Button14->SetCaption(QStringLiteral("Begin color"));
    FUi.Button13->SetCaption(QStringLiteral("End color"));
    FUi.dxButton9->SetCaption(QStringLiteral("Reverse button colors"));
    SetUpSaveButton(FUi.Button12);
    SetUpSizeEdit(FUi.JvSpinEdit1, 33);
    SetUpSizeEdit(FUi.JvSpinEdit2, 65);
    // The range is set before the value, so the start value of 1 is entered under the limits that
    // will apply to the user's input.
    FUi.JvSpinEdit3->SetRange(kMinFrameSize, kMaxFrameSize);
    FUi.JvSpinEdit3->SetCheckWhileTyping(true);
    FUi.JvSpinEdit3->SetValue(1);
    for (const TGradientStyleItem& item : GradientStyleItems())
        FUi.ListBox1->addItem(QLatin1String(item.Text));
    for (int i = 0; i < FUi.ListBox1->count(); ++i)
        FUi.ListBox1->item(i)->setSizeHint(QSize(0, 13));
    for (const TTextStyleItem& item : TextStyleItems())
        FUi.ComboBox4->addItem(QLatin1String(item.Text));
    FUi.ComboBox4->setCurrentIndex(0);
    SetItemHeight(FUi.ComboBox4, 16);
    // This style sets the group's title above its frame: bring the closed box
    // (and "Heavy" beside it) down inside the frame, their places kept relative
    // to each other.
    const QRect inside = FUi.GroupBox8->contentsRect();
    // The distance from the box's place to the vertical middle of the frame. With an inside top of
    // 18 and height of 40, a box 22 high at y 12 moves 18 + 9 - 12 = 15 down. At y 30 the sum is
    // -3, and the limit of 0 keeps the box from moving up.
    const int down = std::max(0, inside.top() + (inside.height() - FUi.ComboBox4->height()) / 2 - FUi.ComboBox4->y());
    FUi.ComboBox4->move(FUi.ComboBox4->x(), FUi.ComboBox4->y() + down);
    FUi.CheckBox7->move(FUi.CheckBox7->x(), FUi.CheckBox7->y() + down);

    Connect(FUi.Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    FUi.Label12->OnClick = [this](TObject*) { Label12Click(); };
    FUi.Button11->OnClick = [this](TObject*) { Button11Click(); };
    FUi.JvSpinEdit1->OnChange = [this](TObject*) { JvSpinEdit1Change(); };
    FUi.JvSpinEdit2->OnChange = [this](TObject*) { JvSpinEdit2Change(); };
    FUi.Button14->OnClick = [this](TObject*) { Button14Click(); };
    FUi.Button13->OnClick = [this](TObject*) { Button13Click(); };
    FUi.dxButton9->OnClick = [this](TObject*) { dxButton9Click(); };
    Connect(FUi.ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    // A change from one radio button to another toggles both. Only the one switched on may act, or
    // the one switched off would apply its own justification as well.
    Connect(FUi.RadioButton4, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton4Click();
    });
    Connect(FUi.RadioButton5, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton5Click();
    });
    Connect(FUi.RadioButton6, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton6Click();
    });
    FUi.JvSpinEdit3->OnChange = [this](TObject*) { JvSpinEdit3Change(); };
    Connect(FUi.CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    Connect(FUi.CheckBox6, &QCheckBox::toggled, this, [this] { CheckBox6Click(); });
    // Unlike the combo boxes of the glass page, this one also reports selections made by code, and
    // ApplyGradientSettings() relies on that to pass the text style to the preview.
    Connect(FUi.ComboBox4, &QComboBox::currentIndexChanged, this, [this] { ComboBox4Change(); });
    Connect(FUi.CheckBox7, &QCheckBox::toggled, this, [this] { CheckBox7Click(); });
    FUi.Button12->OnClick = [this](TObject*) { Button12Click(); };
    FUi.Button10->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Button10MouseDown(s, b, sh, x, y);
    };
}

void TForm1::Edit2Change() { FUi.Button10->SetCaption(FUi.Edit2->text()); }

void TForm1::Label12Click() { FUi.Edit2->clear(); }

void TForm1::Button11Click()
{
    FontDialog1.Font = FUi.Button10->Font();
    if (FontDialog1.Execute(this))
        ApplyGradientFont(FontDialog1.Font);
}

void TForm1::ApplyGradientFont(const TFont& font)
{
    // Checked before the button is touched; a refusal can only be an exception, as the result is
    // not used.
    TFontDialog::CheckHeight(font);
    FUi.Button10->SetFont(font);
}

void TForm1::JvSpinEdit1Change()
{
    FUi.Button10->SetHeight(FUi.JvSpinEdit1->Value());
    Fit(FUi.ScrollBox2, FUi.Button10);
}

void TForm1::JvSpinEdit2Change()
{
    FUi.Button10->SetWidth(FUi.JvSpinEdit2->Value());
    Fit(FUi.ScrollBox2, FUi.Button10);
}

void TForm1::Button14Click()
{
    // Starts from the swatch and not the button, whose two colours may stand exchanged after a
    // press in Button10MouseDown().
    ColorDialog1.Color = FUi.Panel2->Color();
    if (ColorDialog1.Execute(this))
        ApplyBeginColor(ColorDialog1.Color);
}

void TForm1::ApplyBeginColor(TColor color)
{
    FUi.Panel2->SetColor(color);
    // The colour is read back from the swatch, so the button gets exactly what the swatch holds.
    // ApplyEndColor() does the same for the other end.
    FUi.Button10->SetBeginColor(FUi.Panel2->Color());
}

void TForm1::Button13Click()
{
    ColorDialog1.Color = FUi.Panel3->Color();
    if (ColorDialog1.Execute(this))
        ApplyEndColor(ColorDialog1.Color);
}

void TForm1::ApplyEndColor(TColor color)
{
    FUi.Panel3->SetColor(color);
    FUi.Button10->SetEndColor(FUi.Panel3->Color());
}

void TForm1::dxButton9Click()
{
    // The button's colours are read, not the swatches': the button wins a disagreement.
    FUi.Panel2->SetColor(FUi.Button10->EndColor());
    FUi.Panel3->SetColor(FUi.Button10->BeginColor());
    // The button is written only after both its colours are in the swatches, which serve as the
    // temporary store. With red to blue, Panel2 is now blue and Panel3 red, and the button becomes
    // blue to red. Writing its begin colour any earlier would lose the red.
    FUi.Button10->SetBeginColor(FUi.Panel2->Color());
    FUi.Button10->SetEndColor(FUi.Panel3->Color());
}

void TForm1::ListBox1Click()
{
    const QListWidgetItem* item = FUi.ListBox1->currentItem();
    // With no current item, or a text that names no style, the button keeps the style it has.
    if (const auto style = item ? GradientStyleOf(item->text()) : std::nullopt)
        FUi.Button10->SetGradientStyle(*style);
}

void TForm1::RadioButton4Click() { FUi.Button10->SetJustification(jLeft); }
void TForm1::RadioButton5Click() { FUi.Button10->SetJustification(jCenter); }
void TForm1::RadioButton6Click() { FUi.Button10->SetJustification(jRight); }

void TForm1::JvSpinEdit3Change() { FUi.Button10->SetBtnFrameSize(FUi.JvSpinEdit3->Value()); }

void TForm1::CheckBox1Click() { FUi.Button10->SetSwapColors(FUi.CheckBox1->isChecked()); }

void TForm1::CheckBox6Click() { FUi.Button10->SetEnabled(FUi.CheckBox6->isChecked()); }

void TForm1::ComboBox4Change()
{
    if (const auto style = TextStyleOf(FUi.ComboBox4->currentText()))
        FUi.Button10->SetTextStyle(*style);
}

void TForm1::CheckBox7Click() { FUi.Button10->SetTextShadeType(FUi.CheckBox7->isChecked() ? stHeavy : stLight); }

void TForm1::Button12Click() { ShowSaveDialog(TLook::Windows); }

// For a press of any button but the left, gives the preview the two swatch colours in reverse: red
// in Panel2 and blue in Panel3 make it begin blue and end red. The swatches themselves stay
// unchanged.
void TForm1::Button10MouseDown(TObject*, TMouseButton Button, TShiftState, int, int)
{
    if (Button == TMouseButton::mbLeft)
        return;
    // Runs before the button's own exchange, which then restores the swatch order when swapping is on.
    FUi.Button10->SetBeginColor(FUi.Panel3->Color());
    FUi.Button10->SetEndColor(FUi.Panel2->Color());
}

namespace {

// The counterpart of GlassControls(), matched by position in the same way. The functions hold a
// reference to the form, so the result is meant for use within one call.
TPageControls GradientControls(TForm1& f)
{
    const auto& ui = f.Controls();
    return {ui.Edit2,
            [&f](const TFont& font) { f.ApplyGradientFont(font); },
            [&f] { return f.Controls().Button10->Font(); },
            ui.JvSpinEdit1,
            [&f] { return f.Controls().Button10->Height(); },
            ui.JvSpinEdit2,
            [&f] { return f.Controls().Button10->Width(); },
            ui.CheckBox6};
}

}  // namespace

TGradientSettings TForm1::GradientSettings()
{
    TGradientSettings s;
    s.Common = CommonSettings(GradientControls(*this));
    // Both colours come from the swatches, as a press can leave the preview's own pair in reverse
    // order.
    s.BeginColor = FUi.Panel2->Color();
    s.EndColor = FUi.Panel3->Color();
    const QListWidgetItem* style = FUi.ListBox1->currentItem();
    if (const auto gradient = style ? GradientStyleOf(style->text()) : std::nullopt)
        s.GradientStyle = *gradient;
    if (const auto text = TextStyleOf(FUi.ComboBox4->currentText()))
        s.TextStyle = *text;
    s.Heavy = FUi.CheckBox7->isChecked();
    // The captions of the radio buttons are the keys here, so each must be a text that
    // JustificationOf() knows. A checked button with any other caption is passed over, and the
    // justification stays at its initial value.
    for (QRadioButton* r : {FUi.RadioButton4, FUi.RadioButton5, FUi.RadioButton6})
        if (const auto justification = JustificationOf(r->text()); r->isChecked() && justification)
            s.Justify = *justification;
    s.Frame = FUi.JvSpinEdit3->Value();
    s.SwapColors = FUi.CheckBox1->isChecked();
    return s;
}

void TForm1::ApplyGradientSettings(const TGradientSettings& s, const TGiven& given)
{
    const TPageControls controls = GradientControls(*this);
    // Sizes before the frame: the button takes only a frame that fits.
    ApplyCommonSettings(controls, s.Common, given);
    // The colours as the colour dialog gives them, plain RGB.
    if (Given(given, field::BeginColor))
        ApplyBeginColor(ColorToRGB(s.BeginColor));
    if (Given(given, field::EndColor))
        ApplyEndColor(ColorToRGB(s.EndColor));
    // The lists' items as a click picks them.
    if (Given(given, field::GradientStyle)) {
        const auto items =
            FUi.ListBox1->findItems(GradientStyleText(s.GradientStyle), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A style text that is not in the list leaves the selection as it was; first() on an empty
        // list would not be valid.
        if (!items.isEmpty())
            FUi.ListBox1->setCurrentItem(items.first());
    }
    if (Given(given, field::TextStyle))
        FUi.ComboBox4->setCurrentIndex(
            FUi.ComboBox4->findText(TextStyleText(s.TextStyle), Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (Given(given, field::Heavy))
        SetCheck(FUi.CheckBox7, s.Heavy);
    if (Given(given, field::Justify))
        for (QRadioButton* r : {FUi.RadioButton4, FUi.RadioButton5, FUi.RadioButton6})
            if (r->text() == JustifyText(s.Justify))
                SetCheck(r, true);
    if (Given(given, field::Frame))
        FUi.JvSpinEdit3->SetValue(s.Frame);
    if (Given(given, field::SwapColors))
        SetCheck(FUi.CheckBox1, s.SwapColors);
    // Kept apart from the other common settings and applied last, after all the other given fields
    // of the page are in place.
    ApplyEnabledSetting(controls, s.Common, given);
}

}  // namespace vbm
