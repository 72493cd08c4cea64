#include "app/Unit1.h"

#include "about/Unit4.h"
#include "app/MenuPictures.h"
#include "export/Unit2.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "presets/Unit7.h"

#include <QCloseEvent>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace vbm {

namespace {

constexpr int kScrollMargin = 4;  // the scroll range reaches this far beyond the preview

// The scroll range: just large enough for the preview and its margin.
void Fit(QScrollArea* box, QWidget* preview)
{
    const QSize view = box->maximumViewportSize();
    box->widget()->resize(std::max(view.width() - 2, preview->x() + preview->width() + kScrollMargin),
                          std::max(view.height() - 2, preview->y() + preview->height() + kScrollMargin));
}

// Refits the scroll box whenever its preview moves or changes size on screen.
class ScrollBoxFit : public QObject {
public:
    ScrollBoxFit(QScrollArea* box, QWidget* preview) : QObject(box), FBox(box), FPreview(preview)
    {
        preview->installEventFilter(this);
        Fit(box, preview);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move)
            Fit(FBox, FPreview);
        return false;
    }

private:
    QScrollArea* FBox;
    QWidget* FPreview;
};

TFont WindowFont() { return TFont(QStringLiteral("MS Sans Serif"), -11, 0, clBlack); }

void SetUpPreviewScrollBox(QScrollArea* box, QWidget* preview)
{
    box->setFrameShape(QFrame::StyledPanel);
    // The content follows the thumb while it is dragged.
    box->horizontalScrollBar()->setTracking(true);
    box->verticalScrollBar()->setTracking(true);
    new ScrollBoxFit(box, preview);
}

}  // namespace

QString TForm1::Title() { return QStringLiteral("Vantro Tool :: Vantro Button Maker :: Created by Korvel"); }

TForm1::TForm1(TAudio& audio, const QString& executableFolder, QWidget* parent)
    : QMainWindow(parent), FAudio(audio), FExecutableFolder(executableFolder)
{
    setupUi(this);
    SetUpWindow();
    SetUpGradientPage();
    SetUpXPPage();
    FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::SetUpWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Title());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Client area 485 x 491 below the menu, not resizable.
    centralWidget()->setFixedSize(485, 491);
    setFixedSize(485, 491 + menuBar()->sizeHint().height());

    Exit1->setIcon(ExitPicture());
    EnableVisualResizing1->setIcon(VisualResizingPicture());
    About1->setIcon(AboutPicture());
    connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
    connect(About1, &QAction::triggered, this, [this] { About1Click(); });

    PageControl1->setDocumentMode(true);
    PageControl1->tabBar()->setCursor(Qt::PointingHandCursor);
    PageControl1->tabBar()->setDrawBase(false);
    PageControl1->setStyleSheet(QStringLiteral(
        "QTabBar::tab { border: 1px solid transparent; padding: 3px 8px; margin: 2px 1px; }"
        "QTabBar::tab:selected { border: 1px solid #a0a0a0; background: #ffffff; }"
        "QTabBar::tab:hover:!selected { border: 1px solid #3399ff; background: #e5f1fb; }"));

    FontDialog1.Font = WindowFont();
    FontDialog2.Font = TFont(QStringLiteral("Tahoma"), -11, 0, clBlack);
    ColorDialog1.Color = clBtnFace;
    OpenDialog1.Filter = QStringLiteral("BMP Files (*.bmp)|*.bmp");
    OpenDialog1.DefaultExt = QStringLiteral("*.bmp");

    // The shared "Clear" look: blue, hand pointer, bold under the mouse.
    for (TLabel* link : {Label12, Label22}) {
        link->SetFontColor(clBlue);
        link->setCursor(Qt::PointingHandCursor);
        link->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Label12MouseMove(s, sh, x, y); };
        link->OnMouseLeave = [this](TObject* s) { Label12MouseLeave(s); };
    }
}

namespace {

void SetUpSaveButton(TJvXPButton* b)
{
    b->SetCaption(QStringLiteral("Save as BMP"));
    TFont f = WindowFont();
    f.SetStyle(fsBold);
    b->SetFont(f);
    b->SetDefault(true);  // Enter on the page activates it
}

void SetUpSizeEdit(TJvSpinEdit* e, int value)
{
    e->SetRange(10, 999);
    e->SetValue(value);
}

void SetUpPreview(TCustomControl* preview)
{
    preview->SetCaption(QStringLiteral("Button"));
    preview->SetCursor(TCursor::crHandPoint);
    preview->SetFont(WindowFont());
    preview->CheckSize();
}

}  // namespace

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
    ListBox1->addItems({QStringLiteral("Elliptic"), QStringLiteral("Horizontal"), QStringLiteral("Horizontal Center"),
                        QStringLiteral("Rectangle"), QStringLiteral("Vertical"), QStringLiteral("Vertical Center")});
    for (int i = 0; i < ListBox1->count(); ++i)
        ListBox1->item(i)->setSizeHint(QSize(0, 13));
    ComboBox4->addItems({QStringLiteral("Normal"), QStringLiteral("Raised"), QStringLiteral("Inset")});
    ComboBox4->setCurrentIndex(0);

    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    Label12->OnClick = [this](TObject*) { Label12Click(); };
    Button11->OnClick = [this](TObject*) { Button11Click(); };
    JvSpinEdit1->OnChange = [this](TObject*) { JvSpinEdit1Change(); };
    JvSpinEdit2->OnChange = [this](TObject*) { JvSpinEdit2Change(); };
    Button14->OnClick = [this](TObject*) { Button14Click(); };
    Button13->OnClick = [this](TObject*) { Button13Click(); };
    dxButton9->OnClick = [this](TObject*) { dxButton9Click(); };
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton4Click(); });
    connect(RadioButton5, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton5Click(); });
    connect(RadioButton6, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton6Click(); });
    JvSpinEdit3->OnChange = [this](TObject*) { JvSpinEdit3Change(); };
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox6, &QCheckBox::toggled, this, [this] { CheckBox6Click(); });
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, [this] { ComboBox4Change(); });
    connect(CheckBox7, &QCheckBox::toggled, this, [this] { CheckBox7Click(); });
    Button12->OnClick = [this](TObject*) { Button12Click(); };
    Button10->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Button10MouseDown(s, b, sh, x, y);
    };
}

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

    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    Label22->OnClick = [this](TObject*) { Label22Click(); };
    Button5->OnClick = [this](TObject*) { Button5Click(); };
    JvSpinEdit4->OnChange = [this](TObject*) { JvSpinEdit4Change(); };
    JvSpinEdit5->OnChange = [this](TObject*) { JvSpinEdit5Change(); };
    Button15->OnClick = [this](TObject*) { Button15Click(); };
    Button18->OnClick = [this](TObject*) { Button18Click(); };
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
    Button16->OnClick = [this](TObject*) { Button16Click(); };
}

void TForm1::FormCreate()
{
    // 1. The gradient page first, whichever page the description marks.
    PageControl1->setCurrentIndex(0);
    // 2. The gradient preview's size into its spin edits.
    JvSpinEdit1->SetValue(Button10->Height());
    JvSpinEdit2->SetValue(Button10->Width());
    // 3. Its colours into the swatches.
    Panel2->SetColor(Button10->BeginColor());
    Panel3->SetColor(Button10->EndColor());
    // 4. "Vertical" selected; no handler runs.
    {
        const QSignalBlocker block(ListBox1);
        ListBox1->setCurrentRow(4);
    }
    // 5. "Inset", through its change handler.
    {
        const QSignalBlocker block(ComboBox4);
        ComboBox4->setCurrentIndex(2);
    }
    ComboBox4Change();

    // 9. The audio layer must be the version the program was built with.
    if ((FAudio.GetVersion() >> 16) != TAudio::RequiredVersion()) {
        TMessageBoxRequest r;
        r.Text = QStringLiteral("An incorrect version of BASS.DLL was loaded");
        r.Icon = TMsgIcon::Error;
        Application()->MessageBox(r);
        FStartupFailed = true;
        return;
    }
    // 10. Its result is not used.
    FAudio.SetConfig(9, 1);
    // 11. The default output device, 44100 Hz.
    if (!FAudio.Init(-1, 44100, 0)) {
        TMessageBoxRequest r;
        r.Text = QStringLiteral("Can't initialize device");
        r.Icon = TMsgIcon::None;
        Application()->MessageBox(r);
        FStartupFailed = true;
        return;
    }
}

void TForm1::closeEvent(QCloseEvent* e)
{
    bool canClose = true;
    FormCloseQuery(this, canClose);
    if (canClose)
        e->accept();
    else
        e->ignore();
}

void TForm1::showEvent(QShowEvent* e)
{
    // Centred on the screen when first shown.
    if (!FCentred && screen()) {
        FCentred = true;
        move(screen()->availableGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    QMainWindow::showEvent(e);
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose)
{
    TMessageBoxRequest r;
    r.Text = QStringLiteral("Do you want really exit?");
    r.Caption = QString();
    r.Icon = TMsgIcon::Warning;
    r.Buttons = TMsgButtons::YesNo;
    r.DefaultButton = mrYes;
    r.Owner = this;
    CanClose = Application()->MessageBox(r) == mrYes;
}

void TForm1::FormDestroy()
{
    if (FDestroyed)
        return;
    FDestroyed = true;
    // One name for writing, playing and deleting: file names here are case-sensitive.
    // A file that cannot be deleted simply stays and is used at the next start.
    QFile::remove(FExecutableFolder + MusicFileName());
}

void TForm1::Exit1Click() { close(); }

void TForm1::About1Click()
{
    if (Form4)
        Form4->exec();
}

void TForm1::Label12MouseMove(TObject* Sender, TShiftState, int, int)
{
    if (auto* l = qobject_cast<TLabel*>(Sender))
        l->SetFontStyle(fsBold);
}

void TForm1::Label12MouseLeave(TObject* Sender)
{
    if (auto* l = qobject_cast<TLabel*>(Sender))
        l->SetFontStyle(0);
}

void TForm1::ShowSaveDialog(const QString& styleTag)
{
    StyleTag = styleTag;
    if (Form2)
        Form2->exec();
}

// ---- Gradient page --------------------------------------------------------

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
    static const struct {
        const char* Text;
        TGradientStyle Style;
    } kStyles[] = {
        {"Elliptic", gsElliptic},   {"Horizontal", gsHorizontal}, {"Horizontal Center", gsHorizCenter},
        {"Rectangle", gsRectangle}, {"Vertical", gsVertical},     {"Vertical Center", gsVertCenter},
    };
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item)
        return;
    for (const auto& s : kStyles)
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
    switch (ComboBox4->currentIndex()) {
    case 0: Button10->SetTextStyle(tsNormal); break;
    case 1: Button10->SetTextStyle(tsRaised); break;
    case 2: Button10->SetTextStyle(tsInset); break;
    default: break;
    }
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

// ---- XP page -------------------------------------------------------------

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
    dxButton1->Repaint();
    Button18->SetEnabled(true);
}

void TForm1::Button18Click()
{
    dxButton1->SetGlyph(TBitmap());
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
