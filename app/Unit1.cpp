#include "app/Unit1.h"

#include "about/Unit4.h"
#include "app/MenuPictures.h"
#include "app/Unit1Pages.h"
#include "export/Unit2.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Connect.h"
#include "platform/DataFolders.h"
#include "platform/WindowSystem.h"
#include "presets/PresetsDatabase.h"
#include "presets/Unit7.h"

#include <QCloseEvent>
#include <QColor>
#include <QFile>
#include <QScreen>
#include <QSignalBlocker>

namespace vbm {

QString TForm1::Title() { return QStringLiteral("Vantro Tool :: Vantro Button Maker :: Created by Korvel"); }

TForm1::TForm1(TAudio& audio, const QString& musicFolder, QWidget* parent)
    : QMainWindow(parent), FAudio(audio), FMusicFolder(musicFolder),
      FPresetsDatabase(DatabasePath(DatabaseFolder(ProgramFolder())))
{
    FUi.setupUi(this);
    SetUpWindow();
    SetUpGradientPage();
    SetUpXPPage();
    SetUpGlassPage();
    SetUpOfficePage();
    SetUpCheckBoxPage();
    SetUpRadioButtonPage();
    SetUpDesignMenu();
    SetUpViewMenu();
    SetUpKeyboard();
    SetUpAccessibility();
    // Laid out at scale 1; a scaled screen's text needs a few pixels more.
    FitTextToControls(this);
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

    FUi.Exit1->setIcon(ExitPicture());
    FUi.EnableVisualResizing1->setIcon(VisualResizingPicture());
    FUi.About1->setIcon(AboutPicture());
    Connect(FUi.Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
    Connect(FUi.About1, &QAction::triggered, this, [this] { About1Click(); });
    // The handler sets the check mark itself: Qt's own toggle is undone first.
    Connect(FUi.EnableVisualResizing1, &QAction::triggered, this, [this](bool checked) {
        FUi.EnableVisualResizing1->setChecked(!checked);
        EnableVisualResizing1Click();
    });
    Connect(FUi.PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    FUi.PageControl1->setDocumentMode(true);
    FUi.PageControl1->tabBar()->setCursor(Qt::PointingHandCursor);
    FUi.PageControl1->tabBar()->setDrawBase(false);
    // The tabs take the system colours the rest of the window is drawn in. The
    // sheet sits on the tab bar alone: on the tab widget it would put every
    // control of every page under the style-sheet style, a sixth of start-up.
    const auto css = [](TColor c) { return ToQColor(c).name(); };
    FUi.PageControl1->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { border: 1px solid transparent; padding: 3px 8px; margin: 2px 1px; }"
                       "QTabBar::tab:selected { border: 1px solid %1; background: %2; }"
                       "QTabBar::tab:hover:!selected { border: 1px solid %3; background: %4; }")
            .arg(css(clBtnShadow), css(clWindow), css(clHighlight), css(clInactiveBorder)));

    FontDialog1.Font = WindowFont();
    FontDialog2.Font = TFont(QStringLiteral("Tahoma"), -11, 0, clBlack);
    ColorDialog1.Color = clBtnFace;
    OpenDialog1.Filter = QStringLiteral("BMP Files (*.bmp)|*.bmp");
    OpenDialog1.DefaultExt = QStringLiteral("*.bmp");

    // The shared "Clear" look: blue, hand pointer, bold under the mouse.
    for (TLabel* link : {FUi.Label12, FUi.Label22}) {
        link->SetFontColor(clBlue);
        link->setCursor(Qt::PointingHandCursor);
        link->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Label12MouseMove(s, sh, x, y); };
        link->OnMouseLeave = [this](TObject* s) { Label12MouseLeave(s); };
    }
}

void TForm1::FormCreate()
{
    // The gradient page first, whichever page Unit1.ui leaves current.
    FUi.PageControl1->setCurrentIndex(0);
    // The gradient preview's size into its spin edits.
    FUi.JvSpinEdit1->SetValue(FUi.Button10->Height());
    FUi.JvSpinEdit2->SetValue(FUi.Button10->Width());
    // Its colours into the swatches.
    FUi.Panel2->SetColor(FUi.Button10->BeginColor());
    FUi.Panel3->SetColor(FUi.Button10->EndColor());
    // "Vertical" selected; no handler runs.
    {
        const QSignalBlocker block(FUi.ListBox1);
        FUi.ListBox1->setCurrentRow(4);
    }
    // "Inset", through its change handler.
    {
        const QSignalBlocker block(FUi.ComboBox4);
        FUi.ComboBox4->setCurrentIndex(2);
    }
    ComboBox4Change();
    // The glass page's scheme, as if "NeoSky" had been picked.
    FUi.ComboBox2->setCurrentIndex(FUi.ComboBox2->findText(QStringLiteral("NeoSky")));
    ComboBox2Select();
    // The presets link and list (Unit1.ui has the list disabled).
    FUi.Label23->setEnabled(true);
    FUi.ComboBox3->setEnabled(true);
    // The preset names, the first shown and none applied. A database that
    // cannot be read (a FIFO, a device, a huge file) is reported and the list
    // stays empty: the window still opens.
    CallGuarded([this] { LoadPresetNames(*this, PresetsDatabasePath()); });

    // The audio layer must be the version the program was built with.
    if ((FAudio.GetVersion() >> 16) != TAudio::RequiredVersion()) {
        TMessageBoxRequest r;
        r.Text = QStringLiteral("An incorrect version of BASS.DLL was loaded");
        r.Icon = TMsgIcon::Error;
        Application()->MessageBox(r);
        FStartupFailed = true;
        return;
    }
    // Its result is not used.
    FAudio.SetConfig(9, 1);
    // The default output device, 44100 Hz.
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
    CallGuarded([&] { FormCloseQuery(this, canClose); });
    if (canClose)
        e->accept();
    else
        e->ignore();
}

void TForm1::showEvent(QShowEvent* e)
{
    // Centred on the screen when first shown, where the program places its windows.
    if (!FCentred && screen() && !WindowSystemPlacesWindows()) {
        FCentred = true;
        move(screen()->availableGeometry().center() -
             QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    QMainWindow::showEvent(e);
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose)
{
    TMessageBoxRequest r;
    r.Text = QStringLiteral("Do you want really exit?");
    r.EmptyTitle = true;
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
    if (!DeletesMusicFile)
        return;
    // One name for writing, playing and deleting: file names here are case-sensitive.
    // A file that cannot be deleted simply stays and is used at the next start.
    QFile::remove(FMusicFolder + MusicFileName());
}

void TForm1::Exit1Click() { close(); }

void TForm1::About1Click()
{
    if (!Form4)
        return;
    Form4->SetMusicFile(FMusicFolder + MusicFileName());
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

void TForm1::ShowSaveDialog(TLook styleTag)
{
    StyleTag = styleTag;
    if (Form2)
        Form2->exec();
}

}  // namespace vbm
