// The "CheckBox" page: its start values and handlers; the preview is CheckBox10,
// which sizes itself and takes ScrollBox6's colour as its background.

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "platform/Connect.h"
#include "platform/Errors.h"
#include "platform/PreviewStyle.h"

#include <QSignalBlocker>

namespace vbm {

// Wires the controls of the check box page to the preview and turns the page into a settings
// record and back. A click on a "Set" button fills a dialog from the preview's present state, and
// only an accepted dialog reaches an Apply method. Stored settings go through the same Apply
// methods, so both ways change the preview alike. The background has no field of its own:
// ScrollBox6's colour is the value that is shown, read and saved.
void TForm1::SetUpCheckBoxPage()
{
    SetUpCheckBoxPreview(*FUi.CheckBox10);
    SetUpPreviewScrollBox(FUi.ScrollBox6, FUi.CheckBox10);

    SetUpClearLink(FUi.Label5);
    FUi.JvXPButton5->SetCaption(QStringLiteral("Set"));
    FUi.JvXPButton7->SetCaption(QStringLiteral("Set"));
    SetUpSaveButton(FUi.JvXPButton6);

    Connect(FUi.Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    FUi.Label5->OnClick = [this](TObject*) { Label5Click(); };
    FUi.JvXPButton5->OnClick = [this](TObject*) { JvXPButton5Click(); };
    FUi.JvXPButton7->OnClick = [this](TObject*) { JvXPButton7Click(); };
    Connect(FUi.CheckBox11, &QCheckBox::toggled, this, [this] { CheckBox11Click(); });
    FUi.JvXPButton6->OnClick = [this](TObject*) { JvXPButton6Click(); };
}

bool TForm1::ChooseBoxColor(const TScrollBox* box)
{
    // ColorDialog1 also serves the glass page, so its colour is set afresh before each run. The
    // choice stays in ColorDialog1.Color, to be read only after true.
    ColorDialog1.Color = box->Color();
    return ColorDialog1.Execute(this);
}

void TForm1::Edit1Change() { ApplyMarkCaption(FUi.Edit1, FUi.CheckBox10); }

void TForm1::Label5Click() { FUi.Edit1->clear(); }

void TForm1::JvXPButton5Click()
{
    FontDialog1.Font = FUi.CheckBox10->Font();
    if (FontDialog1.Execute(this))
        ApplyCheckBoxFont(FontDialog1.Font);
}

void TForm1::ApplyCheckBoxFont(const TFont& font) { ApplyMarkFont(FUi.CheckBox10, font); }

void TForm1::JvXPButton7Click()
{
    if (ChooseBoxColor(FUi.ScrollBox6))
        ApplyCheckBoxBackground(ColorDialog1.Color);
}

void TForm1::ApplyCheckBoxBackground(TColor color) { FUi.ScrollBox6->SetColor(color); }

void TForm1::CheckBox11Click() { FUi.CheckBox10->SetEnabled(FUi.CheckBox11->isChecked()); }

void TForm1::JvXPButton6Click() { ShowSaveDialog(TLook::CheckBox); }

namespace {

TPageControls CheckBoxControls(TForm1& f)
{
    // The four nulls stand where GlassControls gives the height edit, the height reader, the width
    // edit and the width reader: this page offers no size to set.
    return {f.Controls().Edit1,
            [&f](const TFont& font) { f.ApplyCheckBoxFont(font); },
            [&f] { return f.Controls().CheckBox10->Font(); },
            nullptr,
            nullptr,
            nullptr,
            nullptr,
            f.Controls().CheckBox11};
}

}  // namespace

TMarkSettings TForm1::CheckBoxSettings() { return MarkSettings(CheckBoxControls(*this), FUi.ScrollBox6->Color()); }

void TForm1::ApplyCheckBoxSettings(const TMarkSettings& s, const TGiven& given)
{
    ApplyMarkSettings(
        CheckBoxControls(*this), FUi.ScrollBox6->Color(), [this](TColor c) { ApplyCheckBoxBackground(c); }, s, given);
}

}  // namespace vbm
