// The "XP Button" page: its start values and handlers; the preview is dxButton1.

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "platform/Bitmap.h"
#include "platform/Connect.h"
#include "platform/ControlInput.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace vbm {

// Wires the page so that each control's event pushes one value into the preview, which itself
// holds the current font, size and caption. Only the glyph's path is kept apart, in
// XPGlyphFileName, and it has to change together with the preview's glyph and Button18's enabled
// state. XPSettings reads the page back from these places, and ApplyXPSettings replays given
// settings through the same handlers and helpers that the user's clicks reach.
void TForm1::SetUpXPPage()
{
    SetUpXPPreview(*FUi.dxButton1);
    SetUpPreviewScrollBox(FUi.ScrollBox3, FUi.dxButton1);

    FUi.Button5->SetCaption(QStringLiteral("Set"));
    FUi.Button15->SetCaption(QStringLiteral("Set"));
    FUi.Button18->SetCaption(QStringLiteral("Remove"));
    FUi.Button18->SetEnabled(false);
    SetUpSaveButton(FUi.Button16);
    // Both edits get their start values before OnChange is assigned below, so these numbers do not
    // resize the preview: the width edit can read 73 over a narrower button until it is next
    // changed.
    SetUpSizeEdit(FUi.JvSpinEdit4, 33);
    SetUpSizeEdit(FUi.JvSpinEdit5, 73);

    Connect(FUi.Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    FUi.Label22->OnClick = [this](TObject*) { Label22Click(); };
    FUi.Button5->OnClick = [this](TObject*) { Button5Click(); };
    FUi.JvSpinEdit4->OnChange = [this](TObject*) { JvSpinEdit4Change(); };
    FUi.JvSpinEdit5->OnChange = [this](TObject*) { JvSpinEdit5Change(); };
    FUi.Button15->OnClick = [this](TObject*) { Button15Click(); };
    FUi.Button18->OnClick = [this](TObject*) { Button18Click(); };
    Connect(FUi.CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    Connect(FUi.CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
    FUi.Button16->OnClick = [this](TObject*) { Button16Click(); };
}

void TForm1::Edit3Change() { FUi.dxButton1->SetCaption(FUi.Edit3->text()); }

void TForm1::Label22Click() { FUi.Edit3->clear(); }

void TForm1::Button5Click()
{
    FontDialog1.Font = FUi.dxButton1->Font();
    if (FontDialog1.Execute(this))
        ApplyXPFont(FontDialog1.Font);
}

void TForm1::ApplyXPFont(const TFont& font)
{
    // Checked before SetFont, so a refused font leaves the preview with the one it had.
    TFontDialog::CheckHeight(font);
    FUi.dxButton1->SetFont(font);
}

void TForm1::JvSpinEdit4Change()
{
    FUi.dxButton1->SetHeight(FUi.JvSpinEdit4->Value());
    // Refits at once: Qt holds back resize events for a hidden widget, so the scroll box's event
    // filter could act only later.
    Fit(FUi.ScrollBox3, FUi.dxButton1);
}

void TForm1::JvSpinEdit5Change()
{
    FUi.dxButton1->SetWidth(FUi.JvSpinEdit5->Value());
    Fit(FUi.ScrollBox3, FUi.dxButton1);
}

void TForm1::Button15Click()
{
    if (OpenDialog1.Execute(this))
        ApplyXPGlyphFile(OpenDialog1.FileName);
}

void TForm1::ApplyXPGlyphFile(const QString& fileName)
{
    // Loaded aside first: a file that cannot be read leaves the glyph as it was.
    TBitmap glyph;
    glyph.LoadFromFile(fileName);
    FUi.dxButton1->SetGlyph(glyph);
    // Recorded only after the load succeeded, and made absolute so that a saved setting does not
    // depend on the working directory.
    XPGlyphFileName = QFileInfo(fileName).absoluteFilePath();
    FUi.dxButton1->Repaint();
    FUi.Button18->SetEnabled(true);
}

void TForm1::Button18Click()
{
    FUi.dxButton1->SetGlyph(TBitmap());
    XPGlyphFileName.clear();
    FUi.dxButton1->Repaint();
    FUi.Button18->SetEnabled(false);
}

void TForm1::CheckBox2Click()
{
    FUi.dxButton1->SetWordWrap(FUi.CheckBox2->isChecked());
    FUi.dxButton1->Repaint();
}

void TForm1::CheckBox3Click() { FUi.dxButton1->SetEnabled(FUi.CheckBox3->isChecked()); }

void TForm1::Button16Click() { ShowSaveDialog(TLook::XP); }

namespace {

// The callbacks query the preview when called, so sizes are those after any earlier step. The
// values fill TPageControls by position, height before width.
TPageControls XPControls(TForm1& f)
{
    const auto& ui = f.Controls();
    return {ui.Edit3,
            [&f](const TFont& font) { f.ApplyXPFont(font); },
            [&f] { return f.Controls().dxButton1->Font(); },
            ui.JvSpinEdit4,
            [&f] { return f.Controls().dxButton1->Height(); },
            ui.JvSpinEdit5,
            [&f] { return f.Controls().dxButton1->Width(); },
            ui.CheckBox3};
}

}  // namespace

TXPSettings TForm1::XPSettings()
{
    TXPSettings s;
    s.Common = CommonSettings(XPControls(*this));
    s.Glyph = XPGlyphFileName;
    s.WordWrap = FUi.CheckBox2->isChecked();
    return s;
}

void TForm1::ApplyXPSettings(const TXPSettings& s, const TGiven& given)
{
    const TPageControls controls = XPControls(*this);
    // As in a fresh window, whatever a save left focused.
    FUi.dxButton1->SetSizesIgnoreRing(true);
    // Runs on every exit, including when a refused font or unreadable glyph throws; settings
    // applied before the throw stay.
    const auto ringAgain = qScopeGuard([this] { FUi.dxButton1->SetSizesIgnoreRing(false); });
    ApplyCommonSettings(controls, s.Common, given);
    if (Given(given, field::Glyph))
        ApplyGlyphSetting(
            s.Glyph, FUi.Button18, [this] { Button18Click(); }, [this](const QString& f) { ApplyXPGlyphFile(f); });
    if (Given(given, field::WordWrap))
        SetCheck(FUi.CheckBox2, s.WordWrap);
    ApplyEnabledSetting(controls, s.Common, given);
}

}  // namespace vbm
