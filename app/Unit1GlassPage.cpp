// The "Glass Button" page: its start values and handlers; the preview is XiButton1.
// Each colour label always shows the preview's colour in its slot: the presets
// store the labels and the export reads them back.

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "platform/Bitmap.h"
#include "platform/Connect.h"
#include "presets/PresetsDatabase.h"
#include "presets/Unit7.h"

#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

namespace vbm {

namespace {

// The items of the scheme list in their sorted order, with the scheme each applies.
const struct {
    const char* Name;
    TColorScheme Scheme;
} kSchemeItems[] = {
    {"Custom", csCustom},     {"Desert", csDesert},   {"Grass", csGrass},         {"NeoDesert", csNeoDesert},
    {"NeoGrass", csNeoGrass}, {"NeoRose", csNeoRose}, {"NeoSilver", csNeoSilver}, {"NeoSky", csNeoSky},
    {"NeoSun", csNeoSun},     {"Rose", csRose},       {"Silver", csSilver},       {"Sky", csSky},
    {"Sun", csSun},
};
constexpr int kStartScheme = 7;  // "NeoSky"

constexpr int kColorLabelsMargin = 5;  // below the last colour label, in its scroll box

// Passes the presses and releases of a label to the window's handlers, before
// the label's own handling (which reports the click after the release).
class PressWatcher : public QObject {
public:
    PressWatcher(QWidget* label, std::function<void()> down, std::function<void()> up)
        : QObject(label), FDown(std::move(down)), FUp(std::move(up))
    {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            CallGuarded(FDown);
        else if (e->type() == QEvent::MouseButtonRelease)
            CallGuarded(FUp);
        return false;
    }

private:
    std::function<void()> FDown, FUp;
};

}  // namespace

std::array<TForm1::TGlassColorLabel, 16> TForm1::GlassColorLabels() const
{
    return {{
        {GBUpBorder, TXiButton::ColorBorderIndex},
        {GBUpDark, TXiButton::ColorDarkIndex},
        {GBUpFace, TXiButton::ColorFaceIndex},
        {GBUpFocus, TXiButton::ColorFocusRectIndex},
        {GBUpGradient, TXiButton::ColorGradIndex},
        {GBUpLight, TXiButton::ColorLightIndex},
        {GBMoveBorder, TXiButton::OverColorBorderIndex},
        {GBMoveDark, TXiButton::OverColorDarkIndex},
        {GBMoveFace, TXiButton::OverColorFaceIndex},
        {GBMoveGradient, TXiButton::OverColorGradIndex},
        {GBMoveLight, TXiButton::OverColorLightIndex},
        {GBDownBorder, TXiButton::DownColorBorderIndex},
        {GBDownDark, TXiButton::DownColorDarkIndex},
        {GBDownFace, TXiButton::DownColorFaceIndex},
        {GBDownGradient, TXiButton::DownColorGradIndex},
        {GBDownLight, TXiButton::DownColorLightIndex},
    }};
}

void TForm1::SetUpGlassPage()
{
    // The preview as the window description stores it: the NeoSky colours, read as custom.
    SetUpPreview(XiButton1);
    XiButton1->SetColorScheme(csNeoSky);
    XiButton1->SetColorScheme(csCustom);
    XiButton1->SetCtl3D(true);
    XiButton1->SetLayout(TButtonLayout::blGlyphLeft);
    XiButton1->SetSpacing(4);
    XiButton1->SetTransparentGlyph(true);
    XiButton1->SetGradient(true);
    XiButton1->SetHotTrack(true);
    SetUpPreviewScrollBox(ScrollBox4, XiButton1);

    // The "Clear" link, as on every page.
    Label24->SetFontColor(clBlue);
    Label24->setCursor(Qt::PointingHandCursor);
    Label24->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Label12MouseMove(s, sh, x, y); };
    Label24->OnMouseLeave = [this](TObject* s) { Label12MouseLeave(s); };

    dxButton2->SetCaption(QStringLiteral("Set"));
    dxButton3->SetCaption(QStringLiteral("Set"));
    dxButton5->SetCaption(QStringLiteral("Set"));
    dxButton4->SetCaption(QStringLiteral("Set"));
    dxButton7->SetCaption(QStringLiteral("Set"));
    dxButton8->SetCaption(QStringLiteral("Remove"));
    dxButton8->SetEnabled(false);
    SetUpSaveButton(dxButton6);
    for (TPanel* p : {Panel4, Panel5, Panel6})
        p->SetColor(clBlack);
    SetUpSizeEdit(JvSpinEdit6, 33);
    SetUpSizeEdit(JvSpinEdit7, 65);

    // The colour labels and their headings; the swatches are set at start-up.
    for (TColorLabel* heading : {Label18, Label19, Label20}) {
        heading->SetSwatchVisible(false);
        heading->SetFontStyle(fsBold | fsUnderline);
    }
    int bottom = 0;
    for (QObject* child : ScrollBox5->widget()->children())
        if (auto* l = qobject_cast<TColorLabel*>(child)) {
            l->FitToCaption();
            bottom = std::max(bottom, l->y() + l->height());
        }
    ScrollBox5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox5->widget()->resize(
        ScrollBox5->maximumViewportSize().width() - ScrollBox5->verticalScrollBar()->sizeHint().width(),
        bottom + kColorLabelsMargin);

    {
        QFont bold = Label21->font();
        bold.setBold(true);
        Label21->setFont(bold);
    }
    for (const auto& item : kSchemeItems)
        ComboBox2->addItem(QString::fromLatin1(item.Name));
    ComboBox2->setCurrentIndex(kStartScheme);
    Label23->SetFontStyle(fsBold | fsUnderline);
    Label23->SetFontColor(clBlack);
    Label23->setCursor(Qt::PointingHandCursor);
    ComboBox3->setEnabled(false);

    Connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    Label24->OnClick = [this](TObject*) { Label24Click(); };
    dxButton2->OnClick = [this](TObject*) { dxButton2Click(); };
    dxButton3->OnClick = [this](TObject*) { dxButton3Click(); };
    dxButton5->OnClick = [this](TObject*) { dxButton5Click(); };
    dxButton4->OnClick = [this](TObject*) { dxButton4Click(); };
    JvSpinEdit6->OnChange = [this](TObject*) { JvSpinEdit6Change(); };
    JvSpinEdit7->OnChange = [this](TObject*) { JvSpinEdit7Change(); };
    dxButton7->OnClick = [this](TObject*) { dxButton7Click(); };
    dxButton8->OnClick = [this](TObject*) { dxButton8Click(); };
    GBUpBorder->OnClick = [this](TObject*) { GBUpBorderClick(); };
    GBUpDark->OnClick = [this](TObject*) { GBUpDarkClick(); };
    GBUpFace->OnClick = [this](TObject*) { GBUpFaceClick(); };
    GBUpFocus->OnClick = [this](TObject*) { GBUpFocusClick(); };
    GBUpGradient->OnClick = [this](TObject*) { GBUpGradientClick(); };
    GBUpLight->OnClick = [this](TObject*) { GBUpLightClick(); };
    GBMoveBorder->OnClick = [this](TObject*) { GBMoveBorderClick(); };
    GBMoveDark->OnClick = [this](TObject*) { GBMoveDarkClick(); };
    GBMoveFace->OnClick = [this](TObject*) { GBMoveFaceClick(); };
    GBMoveGradient->OnClick = [this](TObject*) { GBMoveGradientClick(); };
    GBMoveLight->OnClick = [this](TObject*) { GBMoveLightClick(); };
    GBDownBorder->OnClick = [this](TObject*) { GBDownBorderClick(); };
    GBDownDark->OnClick = [this](TObject*) { GBDownDarkClick(); };
    GBDownFace->OnClick = [this](TObject*) { GBDownFaceClick(); };
    GBDownGradient->OnClick = [this](TObject*) { GBDownGradientClick(); };
    GBDownLight->OnClick = [this](TObject*) { GBDownLightClick(); };
    // A choice of the user's only: a selection made by code runs no handler.
    Connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Select(); });
    Connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    new PressWatcher(
        Label23, [this] { Label23MouseDown(); }, [this] { Label23MouseUp(); });
    Label23->OnMouseMove = [this](TObject*, TShiftState, int, int) { Label23MouseMove(); };
    Label23->OnMouseLeave = [this](TObject*) { Label23MouseLeave(); };
    Label23->OnClick = [this](TObject*) { Label23Click(); };
    // Also when code changes the state: the scheme and preset selections rely on it.
    Connect(CheckBox4, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
    Connect(CheckBox5, &QCheckBox::toggled, this, [this] { CheckBox5Click(); });
    Connect(CheckBox8, &QCheckBox::toggled, this, [this] { CheckBox8Click(); });
    dxButton6->OnClick = [this](TObject*) { dxButton6Click(); };
}

void TForm1::Edit4Change() { XiButton1->SetCaption(Edit4->text()); }

void TForm1::Label24Click() { Edit4->clear(); }

void TForm1::dxButton2Click()
{
    FontDialog2.Font = XiButton1->Font();
    if (FontDialog2.Execute(this))
        XiButton1->SetFont(FontDialog2.Font);
}

void TForm1::PickGlassTextColor(TPanel* panel, int slot)
{
    // From the preview, not the panel: after "Custom" the two may differ.
    ColorDialog1.Color = XiButton1->IndexedColor(slot);
    if (!ColorDialog1.Execute(this))
        return;
    XiButton1->SetIndexedColor(slot, ColorDialog1.Color);
    panel->SetColor(ColorDialog1.Color);
}

void TForm1::dxButton3Click() { PickGlassTextColor(Panel4, TXiButton::ColorTextIndex); }
void TForm1::dxButton5Click() { PickGlassTextColor(Panel5, TXiButton::OverColorTextIndex); }
void TForm1::dxButton4Click() { PickGlassTextColor(Panel6, TXiButton::DownColorTextIndex); }

void TForm1::JvSpinEdit6Change()
{
    XiButton1->SetHeight(JvSpinEdit6->Value());
    Fit(ScrollBox4, XiButton1);
}

void TForm1::JvSpinEdit7Change()
{
    XiButton1->SetWidth(JvSpinEdit7->Value());
    Fit(ScrollBox4, XiButton1);
}

void TForm1::dxButton7Click()
{
    if (!OpenDialog1.Execute(this))
        return;
    // Loaded aside first: a file that cannot be read leaves the glyph as it was.
    TBitmap glyph;
    glyph.LoadFromFile(OpenDialog1.FileName);
    XiButton1->SetGlyph(glyph);
    GlassGlyphFileName = QFileInfo(OpenDialog1.FileName).absoluteFilePath();
    XiButton1->Repaint();
    dxButton8->SetEnabled(true);
}

void TForm1::dxButton8Click()
{
    XiButton1->SetGlyph(TBitmap());
    GlassGlyphFileName.clear();
    XiButton1->Repaint();
    dxButton8->SetEnabled(false);
}

void TForm1::PickGlassColor(TColorLabel* label, int slot)
{
    ColorDialog1.Color = label->Color();
    if (!ColorDialog1.Execute(this))
        return;
    label->SetColor(ColorDialog1.Color);
    XiButton1->SetIndexedColor(slot, ColorDialog1.Color);
}

void TForm1::GBUpBorderClick() { PickGlassColor(GBUpBorder, TXiButton::ColorBorderIndex); }
void TForm1::GBUpDarkClick() { PickGlassColor(GBUpDark, TXiButton::ColorDarkIndex); }
void TForm1::GBUpFaceClick() { PickGlassColor(GBUpFace, TXiButton::ColorFaceIndex); }
void TForm1::GBUpFocusClick() { PickGlassColor(GBUpFocus, TXiButton::ColorFocusRectIndex); }
void TForm1::GBUpGradientClick() { PickGlassColor(GBUpGradient, TXiButton::ColorGradIndex); }
void TForm1::GBUpLightClick() { PickGlassColor(GBUpLight, TXiButton::ColorLightIndex); }
void TForm1::GBMoveBorderClick() { PickGlassColor(GBMoveBorder, TXiButton::OverColorBorderIndex); }
void TForm1::GBMoveDarkClick() { PickGlassColor(GBMoveDark, TXiButton::OverColorDarkIndex); }
void TForm1::GBMoveFaceClick() { PickGlassColor(GBMoveFace, TXiButton::OverColorFaceIndex); }
void TForm1::GBMoveGradientClick() { PickGlassColor(GBMoveGradient, TXiButton::OverColorGradIndex); }
void TForm1::GBMoveLightClick() { PickGlassColor(GBMoveLight, TXiButton::OverColorLightIndex); }
void TForm1::GBDownBorderClick() { PickGlassColor(GBDownBorder, TXiButton::DownColorBorderIndex); }
void TForm1::GBDownDarkClick() { PickGlassColor(GBDownDark, TXiButton::DownColorDarkIndex); }
void TForm1::GBDownFaceClick() { PickGlassColor(GBDownFace, TXiButton::DownColorFaceIndex); }
void TForm1::GBDownGradientClick() { PickGlassColor(GBDownGradient, TXiButton::DownColorGradIndex); }
void TForm1::GBDownLightClick() { PickGlassColor(GBDownLight, TXiButton::DownColorLightIndex); }

void TForm1::ComboBox2Select()
{
    const QString item = ComboBox2->currentText();
    for (const auto& s : kSchemeItems)
        if (item == QLatin1String(s.Name))
            XiButton1->SetColorScheme(s.Scheme);
    for (const TGlassColorLabel& l : GlassColorLabels())
        l.Label->SetColor(XiButton1->IndexedColor(l.Slot));
    // Every named scheme writes black text; after "Custom" the panels may differ from the preview.
    for (TPanel* p : {Panel4, Panel5, Panel6})
        p->SetColor(clBlack);
    CheckBox4->setChecked(XiButton1->Gradient());
}

void TForm1::ComboBox3Change() { ApplySelectedPreset(*this, *this, PresetsDatabasePath()); }

TColor TForm1::GlassLabelColor(int i) const { return GlassColorLabels().at(std::size_t(i)).Label->Color(); }

void TForm1::SetGlassLabelColor(int i, TColor color)
{
    // As the label's colour dialog does on OK: the label, then the preview's slot.
    const TGlassColorLabel l = GlassColorLabels().at(std::size_t(i));
    l.Label->SetColor(color);
    XiButton1->SetIndexedColor(l.Slot, color);
}

bool TForm1::GlassGradientChecked() const { return CheckBox4->isChecked(); }
void TForm1::SetGlassGradientChecked(bool checked) { CheckBox4->setChecked(checked); }

QStringList TForm1::PresetItems() const
{
    QStringList items;
    for (int i = 0; i < ComboBox3->count(); ++i)
        items << ComboBox3->itemText(i);
    return items;
}

int TForm1::PresetItemIndex() const { return ComboBox3->currentIndex(); }
QString TForm1::PresetText() const { return ComboBox3->currentText(); }

void TForm1::SetPresetItems(const QStringList& names)
{
    // Shown, not applied: selecting by code runs no handler.
    const QSignalBlocker quiet(ComboBox3);
    ComboBox3->clear();
    ComboBox3->addItems(names);
    ComboBox3->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

void TForm1::Label23MouseDown() { Label23->SetFontColor(clRed); }
void TForm1::Label23MouseMove() { Label23->SetFontColor(clBlue); }
void TForm1::Label23MouseUp() { Label23->SetFontColor(clBlack); }
void TForm1::Label23MouseLeave() { Label23->SetFontColor(clBlack); }

void TForm1::Label23Click()
{
    if (Form7)
        Form7->exec();
}

void TForm1::CheckBox4Click() { XiButton1->SetGradient(CheckBox4->isChecked()); }
void TForm1::CheckBox5Click() { XiButton1->SetTransparentGlyph(CheckBox5->isChecked()); }
void TForm1::CheckBox8Click() { XiButton1->SetEnabled(CheckBox8->isChecked()); }

void TForm1::dxButton6Click() { ShowSaveDialog(QStringLiteral("Glass")); }

TGlassEdgeColors TForm1::GlassUpColors() const
{
    return {GBUpBorder->Color(), GBUpDark->Color(), GBUpFace->Color(), GBUpGradient->Color(), GBUpLight->Color()};
}

TGlassEdgeColors TForm1::GlassOverColors() const
{
    return {GBMoveBorder->Color(), GBMoveDark->Color(), GBMoveFace->Color(), GBMoveGradient->Color(),
            GBMoveLight->Color()};
}

}  // namespace vbm
