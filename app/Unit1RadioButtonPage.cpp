// The "RadioButton" page: its start values and handlers; the preview is
// JvRadioButton1, caption left of the circle, on ScrollBox7's colour.

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "platform/Connect.h"
#include "platform/Errors.h"

#include <QSignalBlocker>

namespace vbm {

// Ties the page's controls to the preview. A font or background picked in a dialog goes through an
// Apply method, and the settings code is handed the same methods, so both ways meet the same
// checks. The preview and its scroll box hold the values; no second copy is kept here. Start
// values are set before the handlers are attached, so none of these handlers runs for them.
void TForm1::SetUpRadioButtonPage()
{
    SetUpRadioButtonPreview(*FUi.JvRadioButton1);
    SetUpPreviewScrollBox(FUi.ScrollBox7, FUi.JvRadioButton1);

    SetUpClearLink(FUi.Label6);
    FUi.JvXPButton9->SetCaption(QStringLiteral("Set"));
    FUi.JvXPButton8->SetCaption(QStringLiteral("Set"));
    SetUpSaveButton(FUi.JvXPButton10);

    Connect(FUi.Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    FUi.Label6->OnClick = [this](TObject*) { Label6Click(); };
    FUi.JvXPButton9->OnClick = [this](TObject*) { JvXPButton9Click(); };
    FUi.JvXPButton8->OnClick = [this](TObject*) { JvXPButton8Click(); };
    Connect(FUi.CheckBox12, &QCheckBox::toggled, this, [this] { CheckBox12Click(); });
    FUi.JvXPButton10->OnClick = [this](TObject*) { JvXPButton10Click(); };
}

// A refused caption throws out of here with the edit already restored; its signals are blocked
// meanwhile, so the restoring does not call this again.
void TForm1::Edit5Change() { ApplyMarkCaption(FUi.Edit5, FUi.JvRadioButton1); }

// Clearing emits textChanged, so Edit5Change empties the preview's caption.
void TForm1::Label6Click() { FUi.Edit5->clear(); }

void TForm1::JvXPButton9Click()
{
    // The dialog starts from the preview's present font; unless it is accepted, nothing is
    // applied.
    FontDialog1.Font = FUi.JvRadioButton1->Font();
    if (FontDialog1.Execute(this))
        ApplyRadioButtonFont(FontDialog1.Font);
}

void TForm1::ApplyRadioButtonFont(const TFont& font) { ApplyMarkFont(FUi.JvRadioButton1, font); }

void TForm1::JvXPButton8Click()
{
    if (ChooseBoxColor(FUi.ScrollBox7))
        ApplyRadioButtonBackground(ColorDialog1.Color);
}

void TForm1::ApplyRadioButtonBackground(TColor color) { FUi.ScrollBox7->SetColor(color); }

void TForm1::CheckBox12Click() { FUi.JvRadioButton1->SetEnabled(FUi.CheckBox12->isChecked()); }

void TForm1::JvXPButton10Click() { ShowSaveDialog(TLook::RadioButton); }

namespace {

TPageControls RadioButtonControls(TForm1& f)
{
    // The four nulls are the height edit, its getter, the width edit and its getter. The lambdas
    // hold a reference to the form, so the struct must not outlive it.
    return {f.Controls().Edit5,
            [&f](const TFont& font) { f.ApplyRadioButtonFont(font); },
            [&f] { return f.Controls().JvRadioButton1->Font(); },
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            f.Controls().CheckBox12};
}

}  // namespace

TMarkSettings TForm1::RadioButtonSettings()
{
    return MarkSettings(RadioButtonControls(*this), FUi.ScrollBox7->Color());
}

void TForm1::ApplyRadioButtonSettings(const TMarkSettings& s, const TGiven& given)
{
    ApplyMarkSettings(
        RadioButtonControls(*this), FUi.ScrollBox7->Color(), [this](TColor c) { ApplyRadioButtonBackground(c); }, s,
        given);
}

}  // namespace vbm
