#include "export/Unit2.h"

#include "export/Capture.h"
#include "platform/Application.h"
#include "platform/Connect.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QResizeEvent>
#include <QStorageInfo>
#include <QUrl>
#include <algorithm>

namespace vbm {

namespace {

constexpr int kClientWidth = 386;
constexpr int kClientHeight = 210;
constexpr int kStatusHeight = 22;

}  // namespace

TForm2::TForm2(TCaptureSource& source, QWidget* parent) : QDialog(parent), FSource(source)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Save as..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(TFont(QStringLiteral("MS Sans Serif"), -11).ToQFont());
    resize(kClientWidth, kClientHeight);
    // The smallest outer size is 394 x 244 with the frame; the client part of it:
    setMinimumSize(kClientWidth, kClientHeight);

    FModel = new QFileSystemModel(this);
    FModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    FModel->setRootPath(QString());
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setModel(FModel);
    for (int c = 1; c < FModel->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    DirectoryListBox1->setGeometry(8, 8, 209, 174);
    Connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) {
                if (now.isValid() && FModel->filePath(now) != FDirectory) {
                    FDirectory = FModel->filePath(now);
                    DirectoryListBox1Change();
                }
            });

    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(232, 8, 145, 19);
    DriveComboBox1->addItems(Drives());
    Connect(DriveComboBox1, &QComboBox::activated, this, [this] { DriveComboBox1Change(); });

    Button1 = new TJvXPButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->SetBounds(232, 32, 65, 33);
    Button1->SetCaption(QStringLiteral("Save"));
    Button1->OnClick = [this](TObject*) { Button1Click(); };
    Button2 = new TJvXPButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->SetBounds(312, 32, 65, 33);
    Button2->SetCaption(QStringLiteral("Cancel"));
    Button2->OnClick = [this](TObject*) { Button2Click(); };

    Label2 = new QLabel(QStringLiteral("File name:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(232, 80);
    Label2->adjustSize();
    Edit1 = new QLineEdit(QStringLiteral("BTN"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(232, 104, 97, 21);
    Label1 = new QLabel(QStringLiteral("Image's format: BMP. This program generate 3-images."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A little wider than the classic 131 pixels: the substitute face is wider
    // than the classic bitmap font and the sentence must stay on two lines.
    Label1->setGeometry(232, 136, 150, 28);
    CheckBox1 = new QCheckBox(QStringLiteral("Open directory on save"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(233, 168, 145, 15);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);

    FormCreate();
}

QStringList TForm2::Drives()
{
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !roots.contains(v.rootPath()))
            roots << v.rootPath();
    std::sort(roots.begin(), roots.end());
    return roots;
}

void TForm2::FormCreate()
{
    // Linux has no drive letters: the dialog opens in the process's current
    // directory, as a process started on drive C finds its folder there.
    SetDirectory(QDir::currentPath());
    DirectoryListBox1Change();
}

QString TForm2::Directory() const { return FDirectory; }

void TForm2::SetDirectory(const QString& path)
{
    const QString dir = QDir(path).absolutePath();
    if (dir == FDirectory)
        return;
    FDirectory = dir;
    const QModelIndex index = FModel->index(dir);
    DirectoryListBox1->setCurrentIndex(index);
    DirectoryListBox1->scrollTo(index);
    DirectoryListBox1->expand(index);
    const QString root = QStorageInfo(dir).rootPath();
    const int driveIndex = DriveComboBox1->findText(root);
    if (driveIndex >= 0)
        DriveComboBox1->setCurrentIndex(driveIndex);
    DirectoryListBox1Change();
}

void TForm2::DirectoryListBox1Change() { StatusBar1->showMessage(FDirectory); }

void TForm2::DriveComboBox1Change()
{
    const QString root = DriveComboBox1->currentText();
    if (!root.isEmpty() && QStorageInfo(FDirectory).rootPath() != root)
        SetDirectory(root);
}

void TForm2::Button1Click()
{
    const QString tag = FSource.CaptureStyleTag();
    const QString folder = Directory();
    const QString name = Edit1->text();
    bool saved = false;
    if (tag == QLatin1String("Windows")) {
        CaptureGradient(FSource.GradientPreview(), FSource.GradientEnabledChecked(), FSource.GradientFrameSize(),
                        folder, name);
        saved = true;
    }
    if (tag == QLatin1String("XP")) {
        CaptureXP(FSource.XPPreview(), FSource.XPEnabledChecked(), folder, name);
        saved = true;
    }
    if (tag == QLatin1String("CheckBox")) {
        CaptureCheckBox(FSource.CheckBoxPreview(), FSource.CheckBoxEnabledChecked(), folder, name);
        saved = true;
    }
    if (tag == QLatin1String("RadioButton")) {
        CaptureRadioButton(FSource.RadioButtonPreview(), FSource.RadioButtonEnabledChecked(), folder, name);
        saved = true;
    }
    if (tag == QLatin1String("Office")) {
        CaptureOffice(FSource.OfficePreview(), FSource.OfficeGlyphPreview(), FSource.OfficePage(),
                      FSource.OfficeEnabledChecked(), folder, name);
        saved = true;
    }
    if (tag == QLatin1String("Glass")) {
        CaptureGlass(FSource.GlassPreview(), FSource.GlassEnabledChecked(), FSource.GlassUpColors(),
                     FSource.GlassOverColors(), folder, name);
        saved = true;
    }
    if (saved) {
        TApplication::Beep();
        accept();
    }
    if (CheckBox1->isChecked()) {
        // Through the desktop's URL handler, never a shell command line.
        if (OpenFolderHook)
            OpenFolderHook(folder);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    }
}

void TForm2::Button2Click() { reject(); }

void TForm2::resizeEvent(QResizeEvent* e)
{
    // Anchors: the folder list follows all four edges, the right column the
    // right edge, the status bar the bottom.
    const int dx = e->size().width() - kClientWidth;
    const int dy = e->size().height() - kClientHeight;
    DirectoryListBox1->setGeometry(8, 8, 209 + dx, 174 + dy);
    DriveComboBox1->move(232 + dx, 8);
    Button1->move(232 + dx, 32);
    Button2->move(312 + dx, 32);
    Label2->move(232 + dx, 80);
    Edit1->move(232 + dx, 104);
    Label1->move(232 + dx, 136);
    CheckBox1->move(233 + dx, 168);
    StatusBar1->setGeometry(0, e->size().height() - kStatusHeight, e->size().width(), kStatusHeight);
    QDialog::resizeEvent(e);
}

}  // namespace vbm
