// The "Glass Button" page: its start values and handlers; the preview is XiButton1.
// Each colour label always shows the preview's colour in its slot: the presets
// store the labels and the export reads them back.

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "platform/Bitmap.h"
#include "platform/Connect.h"
#include "platform/ControlInput.h"
#include "presets/PresetsDatabase.h"
#include "presets/Unit7.h"

#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

namespace vbm {

namespace {

// An index into ComboBox2, whose items follow the order of SchemeItems(): a new scheme put in
// before this one would silently change the start choice.
constexpr int kStartScheme = 7;  // "NeoSky"

constexpr int kColorLabelsMargin = 5;  // below the last colour label, in its scroll box

// Passes the presses and releases of a label to the window's handlers, before
// the label's own handling (which reports the click after the release).
class PressWatcher : public QObject {
public:
    // The label becomes the watcher's QObject parent and deletes it along with itself, so the
    // caller may create one with new and keep no pointer to it.
    PressWatcher(QWidget* label, std::function<void()> down, std::function<void()> up)
        : QObject(label), FDown(std::move(down)), FUp(std::move(up))
    {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Qt sends a double-click event in place of the second press of a quick pair. Without it,
        // that press would go unnoticed while its release was still reported.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            CallGuarded(FDown);
        else if (e->type() == QEvent::MouseButtonRelease)
            CallGuarded(FUp);
        // False lets the event travel on to the label; true would swallow it, and the label would
        // then never report its click.
        return false;
    }

private:
    std::function<void()> FDown, FUp;
};

}  // namespace

// Pairs each label with its colour slot by position. The same positions are used by
// GlassColorSlot(), GlassColorNames() and the fixed numbers in the click handlers, so a label
// moved here must move in all of them. The list must also keep exactly 16 entries, as the loop
// runs to the size of the result and not to that of the list.
std::array<TForm1::TGlassColorLabel, 16> TForm1::GlassColorLabels() const
{
    TColorLabel* const labels[] = {
        FUi.GBUpBorder,   FUi.GBUpDark,   FUi.GBUpFace,       FUi.GBUpFocus,      FUi.GBUpGradient, FUi.GBUpLight,
        FUi.GBMoveBorder, FUi.GBMoveDark, FUi.GBMoveFace,     FUi.GBMoveGradient, FUi.GBMoveLight,  FUi.GBDownBorder,
        FUi.GBDownDark,   FUi.GBDownFace, FUi.GBDownGradient, FUi.GBDownLight,
    };
    std::array<TGlassColorLabel, 16> result;
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = {labels[i], GlassColorSlot(i)};
    return result;
}

// Start values come first and handlers last, so filling in the sizes, captions and lists here does
// not run the handlers connected further down.
void TForm1::SetUpGlassPage()
{
    SetUpGlassPreview(*FUi.XiButton1);
    SetUpPreviewScrollBox(FUi.ScrollBox4, FUi.XiButton1);

    // The "Clear" link, as on every page.
    FUi.Label24->SetFontColor(clBlue);
    FUi.Label24->setCursor(Qt::PointingHandCursor);
    FUi.Label24->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Label12MouseMove(s, sh, x, y); };
    FUi.Label24->OnMouseLeave = [this](TObject* s) { Label12MouseLeave(s); };

    FUi.dxButton2->SetCaption(QStringLiteral("Set"));
    FUi.dxButton3->SetCaption(QStringLiteral("Set"));
    FUi.dxButton5->SetCaption(QStringLiteral("Set"));
    FUi.dxButton4->SetCaption(QStringLiteral("Set"));
    FUi.dxButton7->SetCaption(QStringLiteral("Set"));
    FUi.dxButton8->SetCaption(QStringLiteral("Remove"));
    // There is no glyph to remove yet. ApplyGlassGlyphFile() enables this button once a glyph is
    // loaded, and dxButton8Click() disables it again.
    FUi.dxButton8->SetEnabled(false);
    SetUpSaveButton(FUi.dxButton6);
    for (TPanel* p : {FUi.Panel4, FUi.Panel5, FUi.Panel6})
        p->SetColor(clBlack);
    SetUpSizeEdit(FUi.JvSpinEdit6, 33);
    SetUpSizeEdit(FUi.JvSpinEdit7, 65);

    // The colour labels and their headings; the swatches are set at start-up.
    for (TColorLabel* heading : {FUi.Label18, FUi.Label19, FUi.Label20}) {
        heading->SetSwatchVisible(false);
        heading->SetFontStyle(fsBold | fsUnderline);
    }
    // Finds the lowest edge of the labels, which sets the height of the scrolled area. Each label
    // is fitted to its caption before it is measured, as fitting may change its height. A last
    // label at y 280 with height 17 gives 297, and the area becomes 302 high with the margin.
    int bottom = 0;
    for (QObject* child : FUi.ScrollBox5->widget()->children())
        if (auto* l = qobject_cast<TColorLabel*>(child)) {
            l->FitToCaption();
            bottom = std::max(bottom, l->y() + l->height());
        }
    FUi.ScrollBox5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FUi.ScrollBox5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FUi.ScrollBox5->widget()->resize(
        FUi.ScrollBox5->maximumViewportSize().width() - FUi.ScrollBox5->verticalScrollBar()->sizeHint().width(),
        bottom + kColorLabelsMargin);

    {
        QFont bold = FUi.Label21->font();
        bold.setBold(true);
        FUi.Label21->setFont(bold);
    }
    // The item text is also the key: ComboBox2Select() and GlassSettings() turn it back into a
    // scheme through SchemeOf(), so a text it does not know would select nothing.
    for (const TSchemeItem& item : SchemeItems())
        FUi.ComboBox2->addItem(QString::fromLatin1(item.Name));
    FUi.ComboBox2->setCurrentIndex(kStartScheme);
    FUi.Label23->SetFontStyle(fsBold | fsUnderline);
    FUi.Label23->SetFontColor(clBlack);
    FUi.Label23->setCursor(Qt::PointingHandCursor);
    FUi.ComboBox3->setEnabled(false);

    Connect(FUi.Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    FUi.Label24->OnClick = [this](TObject*) { Label24Click(); };
    FUi.dxButton2->OnClick = [this](TObject*) { dxButton2Click(); };
    FUi.dxButton3->OnClick = [this](TObject*) { dxButton3Click(); };
    FUi.dxButton5->OnClick = [this](TObject*) { dxButton5Click(); };
    FUi.dxButton4->OnClick = [this](TObject*) { dxButton4Click(); };
    FUi.JvSpinEdit6->OnChange = [this](TObject*) { JvSpinEdit6Change(); };
    FUi.JvSpinEdit7->OnChange = [this](TObject*) { JvSpinEdit7Change(); };
    FUi.dxButton7->OnClick = [this](TObject*) { dxButton7Click(); };
    FUi.dxButton8->OnClick = [this](TObject*) { dxButton8Click(); };
    FUi.GBUpBorder->OnClick = [this](TObject*) { GBUpBorderClick(); };
    FUi.GBUpDark->OnClick = [this](TObject*) { GBUpDarkClick(); };
    FUi.GBUpFace->OnClick = [this](TObject*) { GBUpFaceClick(); };
    FUi.GBUpFocus->OnClick = [this](TObject*) { GBUpFocusClick(); };
    FUi.GBUpGradient->OnClick = [this](TObject*) { GBUpGradientClick(); };
    FUi.GBUpLight->OnClick = [this](TObject*) { GBUpLightClick(); };
    FUi.GBMoveBorder->OnClick = [this](TObject*) { GBMoveBorderClick(); };
    FUi.GBMoveDark->OnClick = [this](TObject*) { GBMoveDarkClick(); };
    FUi.GBMoveFace->OnClick = [this](TObject*) { GBMoveFaceClick(); };
    FUi.GBMoveGradient->OnClick = [this](TObject*) { GBMoveGradientClick(); };
    FUi.GBMoveLight->OnClick = [this](TObject*) { GBMoveLightClick(); };
    FUi.GBDownBorder->OnClick = [this](TObject*) { GBDownBorderClick(); };
    FUi.GBDownDark->OnClick = [this](TObject*) { GBDownDarkClick(); };
    FUi.GBDownFace->OnClick = [this](TObject*) { GBDownFaceClick(); };
    FUi.GBDownGradient->OnClick = [this](TObject*) { GBDownGradientClick(); };
    FUi.GBDownLight->OnClick = [this](TObject*) { GBDownLightClick(); };
    // A choice of the user's only: a selection made by code runs no handler.
    Connect(FUi.ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Select(); });
    Connect(FUi.ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    // The watcher is needed beside the label's own OnClick because the link changes colour on the
    // press itself, before any click is complete.
    new PressWatcher(
        FUi.Label23, [this] { Label23MouseDown(); }, [this] { Label23MouseUp(); });
    FUi.Label23->OnMouseMove = [this](TObject*, TShiftState, int, int) { Label23MouseMove(); };
    FUi.Label23->OnMouseLeave = [this](TObject*) { Label23MouseLeave(); };
    FUi.Label23->OnClick = [this](TObject*) { Label23Click(); };
    // Also when code changes the state: the scheme and preset selections rely on it.
    Connect(FUi.CheckBox4, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
    Connect(FUi.CheckBox5, &QCheckBox::toggled, this, [this] { CheckBox5Click(); });
    Connect(FUi.CheckBox8, &QCheckBox::toggled, this, [this] { CheckBox8Click(); });
    FUi.dxButton6->OnClick = [this](TObject*) { dxButton6Click(); };
}

void TForm1::Edit4Change() { FUi.XiButton1->SetCaption(FUi.Edit4->text()); }

// Clearing the edit emits textChanged, so Edit4Change() empties the preview's caption as well. An
// edit that is already empty emits nothing.
void TForm1::Label24Click() { FUi.Edit4->clear(); }

// The dialog starts from the preview's present font, and the preview changes only when the dialog
// is accepted.
void TForm1::dxButton2Click()
{
    FontDialog2.Font = FUi.XiButton1->Font();
    if (FontDialog2.Execute(this))
        ApplyGlassFont(FontDialog2.Font);
}

void TForm1::ApplyGlassFont(const TFont& font)
{
    // The result is not looked at, so only an exception can refuse a font. The check therefore
    // stands before SetFont(), while the preview still has its old font.
    TFontDialog::CheckHeight(font);
    FUi.XiButton1->SetFont(font);
}

void TForm1::PickGlassTextColor(int slot)
{
    // From the preview, not the panel: after "Custom" the two may differ.
    ColorDialog1.Color = FUi.XiButton1->IndexedColor(slot);
    if (ColorDialog1.Execute(this))
        ApplyGlassTextColor(slot, ColorDialog1.Color);
}

// Sets the preview and the panel that shows the same colour together. The panel is looked up
// first, so a slot that is none of the three text slots throws before either has changed.
void TForm1::ApplyGlassTextColor(int slot, TColor color)
{
    TPanel* panel = slot == TXiButton::ColorTextIndex       ? FUi.Panel4
                    : slot == TXiButton::OverColorTextIndex ? FUi.Panel5
                    : slot == TXiButton::DownColorTextIndex ? FUi.Panel6
                                                            : nullptr;
    if (!panel)
        throw EPlatformError(QStringLiteral("No text colour has the slot %1.").arg(slot));
    FUi.XiButton1->SetIndexedColor(slot, color);
    panel->SetColor(color);
}

void TForm1::dxButton3Click() { PickGlassTextColor(TXiButton::ColorTextIndex); }
void TForm1::dxButton5Click() { PickGlassTextColor(TXiButton::OverColorTextIndex); }
void TForm1::dxButton4Click() { PickGlassTextColor(TXiButton::DownColorTextIndex); }

void TForm1::JvSpinEdit6Change()
{
    // The new height is set before Fit() is called, so the scroll box is fitted to the size the
    // preview now has and not to the previous one.
    FUi.XiButton1->SetHeight(FUi.JvSpinEdit6->Value());
    Fit(FUi.ScrollBox4, FUi.XiButton1);
}

void TForm1::JvSpinEdit7Change()
{
    FUi.XiButton1->SetWidth(FUi.JvSpinEdit7->Value());
    Fit(FUi.ScrollBox4, FUi.XiButton1);
}

void TForm1::dxButton7Click()
{
    if (OpenDialog1.Execute(this))
        ApplyGlassGlyphFile(OpenDialog1.FileName);
}

void TForm1::ApplyGlassGlyphFile(const QString& fileName)
{
    // Loaded aside first: a file that cannot be read leaves the glyph as it was.
    TBitmap glyph;
    // A failed load leaves by exception, so the lines below run only for a glyph that was read,
    // and the stored name and the "Remove" button keep matching the preview.
    glyph.LoadFromFile(fileName);
    FUi.XiButton1->SetGlyph(glyph);
    // Kept as an absolute path, so the name still means the same file if the working directory
    // changes before GlassSettings() hands it out.
    GlassGlyphFileName = QFileInfo(fileName).absoluteFilePath();
    FUi.XiButton1->Repaint();
    FUi.dxButton8->SetEnabled(true);
}

// The reverse of ApplyGlassGlyphFile(): an empty bitmap takes the place of the glyph, and the
// cleared name makes GlassSettings() report that there is none. ApplyGlassSettings() uses it too,
// as its way of removing a glyph.
void TForm1::dxButton8Click()
{
    FUi.XiButton1->SetGlyph(TBitmap());
    GlassGlyphFileName.clear();
    FUi.XiButton1->Repaint();
    FUi.dxButton8->SetEnabled(false);
}

void TForm1::PickGlassColor(int label)
{
    // Starts from the label's colour, unlike PickGlassTextColor(), which asks the preview. For
    // these 16 colours the two are kept equal by ApplyGlassColor() and ComboBox2Select().
    ColorDialog1.Color = GlassColorLabels().at(std::size_t(label)).Label->Color();
    if (ColorDialog1.Execute(this))
        ApplyGlassColor(label, ColorDialog1.Color);
}

// The common path for the colour dialog, the presets' setter and stored settings. Setting only one
// of the two would make the export, which reads the labels, differ from what the preview paints.
void TForm1::ApplyGlassColor(int label, TColor color)
{
    // The label, then the preview's slot.
    const TGlassColorLabel l = GlassColorLabels().at(std::size_t(label));
    l.Label->SetColor(color);
    FUi.XiButton1->SetIndexedColor(l.Slot, color);
}

// Each label's place in GlassColorLabels().
void TForm1::GBUpBorderClick() { PickGlassColor(0); }
void TForm1::GBUpDarkClick() { PickGlassColor(1); }
void TForm1::GBUpFaceClick() { PickGlassColor(2); }
void TForm1::GBUpFocusClick() { PickGlassColor(3); }
void TForm1::GBUpGradientClick() { PickGlassColor(4); }
void TForm1::GBUpLightClick() { PickGlassColor(5); }
// The up state has six labels, 0 to 5, because it alone has a focus colour. The move state
// therefore starts at 6 and the down state at 11, with five each.
void TForm1::GBMoveBorderClick() { PickGlassColor(6); }
void TForm1::GBMoveDarkClick() { PickGlassColor(7); }
void TForm1::GBMoveFaceClick() { PickGlassColor(8); }
void TForm1::GBMoveGradientClick() { PickGlassColor(9); }
void TForm1::GBMoveLightClick() { PickGlassColor(10); }
void TForm1::GBDownBorderClick() { PickGlassColor(11); }
void TForm1::GBDownDarkClick() { PickGlassColor(12); }
void TForm1::GBDownFaceClick() { PickGlassColor(13); }
void TForm1::GBDownGradientClick() { PickGlassColor(14); }
void TForm1::GBDownLightClick() { PickGlassColor(15); }

// The preview takes the scheme first and the labels then copy its colours, so the scheme's values
// are defined in one place. For a text SchemeOf() does not know, the preview stays as it is and
// the labels are simply refreshed from it.
void TForm1::ComboBox2Select()
{
    if (const auto scheme = SchemeOf(FUi.ComboBox2->currentText()))
        FUi.XiButton1->SetColorScheme(*scheme);
    for (const TGlassColorLabel& l : GlassColorLabels())
        l.Label->SetColor(FUi.XiButton1->IndexedColor(l.Slot));
    // Every named scheme writes black text; after "Custom" the panels may differ from the preview.
    for (TPanel* p : {FUi.Panel4, FUi.Panel5, FUi.Panel6})
        p->SetColor(clBlack);
    // If this changes the box, its toggled signal runs CheckBox4Click(), which writes back the
    // value the preview already has.
    FUi.CheckBox4->setChecked(FUi.XiButton1->Gradient());
}

void TForm1::ComboBox3Change() { ApplySelectedPreset(*this, *this, PresetsDatabasePath()); }

// An index outside 0 to 15 throws std::out_of_range. So does a negative one, which the cast turns
// into a very large number.
TColor TForm1::GlassLabelColor(int i) const { return GlassColorLabels().at(std::size_t(i)).Label->Color(); }

void TForm1::SetGlassLabelColor(int i, TColor color)
{
    // As the label's colour dialog does on OK.
    ApplyGlassColor(i, color);
}

bool TForm1::GlassGradientChecked() const { return FUi.CheckBox4->isChecked(); }
// Reaches the preview by way of the box's toggled signal and CheckBox4Click(). Setting the state
// the box already has emits nothing.
void TForm1::SetGlassGradientChecked(bool checked) { FUi.CheckBox4->setChecked(checked); }

QStringList TForm1::PresetItems() const
{
    QStringList items;
    for (int i = 0; i < FUi.ComboBox3->count(); ++i)
        items << FUi.ComboBox3->itemText(i);
    return items;
}

// This is -1 while nothing is selected, as after SetPresetItems() with an empty list; callers must
// check it before using it as an index into PresetItems().
int TForm1::PresetItemIndex() const { return FUi.ComboBox3->currentIndex(); }
QString TForm1::PresetText() const { return FUi.ComboBox3->currentText(); }

void TForm1::SetPresetItems(const QStringList& names)
{
    // Shown, not applied: selecting by code runs no handler.
    const QSignalBlocker quiet(FUi.ComboBox3);
    // The blocker holds until the method returns, so neither the clearing, the filling nor the
    // selection below is announced to anyone connected to the box.
    FUi.ComboBox3->clear();
    FUi.ComboBox3->addItems(names);
    // The first name becomes the selected one, whatever was selected before; an empty list leaves
    // no selection.
    FUi.ComboBox3->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

void TForm1::Label23MouseDown() { FUi.Label23->SetFontColor(clRed); }
void TForm1::Label23MouseMove() { FUi.Label23->SetFontColor(clBlue); }
// Runs on the release, ahead of the click, so the link is already black again when Label23Click()
// opens its window.
void TForm1::Label23MouseUp() { FUi.Label23->SetFontColor(clBlack); }
void TForm1::Label23MouseLeave() { FUi.Label23->SetFontColor(clBlack); }

void TForm1::Label23Click()
{
    // The link does nothing while Form7 is null. Otherwise exec() returns only after that window
    // has been closed.
    if (Form7)
        Form7->exec();
}

void TForm1::CheckBox4Click() { FUi.XiButton1->SetGradient(FUi.CheckBox4->isChecked()); }
void TForm1::CheckBox5Click() { FUi.XiButton1->SetTransparentGlyph(FUi.CheckBox5->isChecked()); }
void TForm1::CheckBox8Click() { FUi.XiButton1->SetEnabled(FUi.CheckBox8->isChecked()); }

void TForm1::dxButton6Click() { ShowSaveDialog(TLook::Glass); }

// The values are matched to the fields of TGlassEdgeColors by position: border, dark, face,
// gradient, light. The focus colour has no place in it and is left out, which gives the up state
// the same five as the other two.
TGlassEdgeColors TForm1::GlassUpColors() const
{
    return {FUi.GBUpBorder->Color(), FUi.GBUpDark->Color(), FUi.GBUpFace->Color(), FUi.GBUpGradient->Color(),
            FUi.GBUpLight->Color()};
}

TGlassEdgeColors TForm1::GlassOverColors() const
{
    return {FUi.GBMoveBorder->Color(), FUi.GBMoveDark->Color(), FUi.GBMoveFace->Color(), FUi.GBMoveGradient->Color(),
            FUi.GBMoveLight->Color()};
}

namespace {

// Lets CommonSettings() and ApplyCommonSettings() work on this page without knowing its controls.
// The entries are matched by position, and the functions keep a reference to the form and ask the
// preview when called, so the result must not outlive the form.
TPageControls GlassControls(TForm1& f)
{
    const auto& ui = f.Controls();
    return {ui.Edit4,
            [&f](const TFont& font) { f.ApplyGlassFont(font); },
            [&f] { return f.Controls().XiButton1->Font(); },
            ui.JvSpinEdit6,
            [&f] { return f.Controls().XiButton1->Height(); },
            ui.JvSpinEdit7,
            [&f] { return f.Controls().XiButton1->Width(); },
            ui.CheckBox8};
}

}  // namespace

TGlassSettings TForm1::GlassSettings()
{
    TGlassSettings s;
    s.Common = CommonSettings(GlassControls(*this));
    // A text that is no known scheme leaves the scheme that a new TGlassSettings starts with.
    if (const auto scheme = SchemeOf(FUi.ComboBox2->currentText()))
        s.Scheme = *scheme;
    const auto labels = GlassColorLabels();
    for (std::size_t i = 0; i < labels.size(); ++i)
        s.Colors[i] = labels[i].Label->Color();
    // What the preview paints with; the panel shows the same after any "Set".
    for (std::size_t i = 0; i < s.TextColors.size(); ++i)
        s.TextColors[i] = FUi.XiButton1->IndexedColor(GlassTextColorSlot(i));
    s.Gradient = FUi.CheckBox4->isChecked();
    // Only the path is stored, not the picture; it is empty when the page has no glyph.
    s.Glyph = GlassGlyphFileName;
    s.TransparentGlyph = FUi.CheckBox5->isChecked();
    return s;
}

// Changes only the fields that are marked in given, using the same methods as the dialogs and
// handlers, so labels, panels and preview stay in step. The order matters, because a scheme
// overwrites colours and the gradient box.
void TForm1::ApplyGlassSettings(const TGlassSettings& s, const TGiven& given)
{
    const TPageControls controls = GlassControls(*this);
    ApplyCommonSettings(controls, s.Common, given);
    // The scheme first, as it rewrites the labels; a label or text colour is
    // then set only where it differs, so colours the scheme gave stay exactly
    // as the scheme gave them. Each as its colour dialog gives it, plain RGB.
    if (Given(given, field::Scheme)) {
        FUi.ComboBox2->setCurrentIndex(
            FUi.ComboBox2->findText(SchemeText(s.Scheme), Qt::MatchExactly | Qt::MatchCaseSensitive));
        // Called by hand, since setCurrentIndex() does not emit the activated signal that a user's
        // choice does; without it the box would show a scheme the preview had not taken.
        ComboBox2Select();
    }
    const auto labels = GlassColorLabels();
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (Given(given, GlassColorNames()[i].Given) && labels[i].Label->Color() != s.Colors[i])
            ApplyGlassColor(int(i), ColorToRGB(s.Colors[i]));
    // Listed in the order of GlassTextColorSlot() and GlassTextColorNames(), as the loop uses one
    // index for all three. Both the preview and the panel are compared, because they can differ
    // and either may be the one out of date.
    const TPanel* const panels[] = {FUi.Panel4, FUi.Panel5, FUi.Panel6};
    for (std::size_t i = 0; i < s.TextColors.size(); ++i)
        if (Given(given, GlassTextColorNames()[i].Given) &&
            (FUi.XiButton1->IndexedColor(GlassTextColorSlot(i)) != s.TextColors[i] ||
             panels[i]->Color() != s.TextColors[i]))
            ApplyGlassTextColor(GlassTextColorSlot(i), ColorToRGB(s.TextColors[i]));
    // Must come after the scheme, whose selection sets this box from the preview: a scheme with a
    // gradient would otherwise undo a stored "off".
    if (Given(given, field::Gradient))
        SetCheck(FUi.CheckBox4, s.Gradient);
    if (Given(given, field::Glyph))
        ApplyGlyphSetting(
            s.Glyph, FUi.dxButton8, [this] { dxButton8Click(); }, [this](const QString& f) { ApplyGlassGlyphFile(f); });
    if (Given(given, field::TransparentGlyph))
        SetCheck(FUi.CheckBox5, s.TransparentGlyph);
    ApplyEnabledSetting(controls, s.Common, given);
}

}  // namespace vbm
