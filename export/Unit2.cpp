#include "export/Unit2.h"

#include "export/Capture.h"
#include "platform/Application.h"
#include "platform/Connect.h"
#include "platform/Errors.h"
#include "platform/WindowSystem.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStorageInfo>
#include <QUrl>
#include <algorithm>
#include <iterator>

namespace vbm {

namespace {

constexpr int kClientWidth = 386;
// Room for the "Format" and "Scale" rows below the others.
constexpr int kClientHeight = 264;
constexpr int kListHeight = 228;
constexpr int kScaleTop = 213;
constexpr int kStatusHeight = 22;

// The "Format" choices, in list order, with the key a design file keeps.
// The line above them says what "Save" writes, in the dialog's own words.
const struct {
    const char* Caption;
    const char* Key;
    TCaptureOutput Output;
    const char* Description;
    // What the choice writes, for its tooltip.
    const char* Tip;
} kFormats[] = {
    {"BMP, three files",
     "bmp",
     {TImageFormat::Bmp, false},
     "Image's format: BMP. This program generate 3-images.",
     "Three BMP pictures: normal, over and down (name1.bmp, name2.bmp, name3.bmp)"},
    {"PNG, three files",
     "png",
     {TImageFormat::Png, false},
     "Image's format: PNG. This program generate 3-images.",
     "Three PNG pictures: normal, over and down (name1.png, name2.png, name3.png)"},
    {"BMP strip and CSS",
     "bmp strip",
     {TImageFormat::Bmp, true},
     "Image's format: BMP strip and CSS.",
     "One BMP picture with the three states side by side, and a CSS file that shows them"},
    {"PNG strip and CSS",
     "png strip",
     {TImageFormat::Png, true},
     "Image's format: PNG strip and CSS.",
     "One PNG picture with the three states side by side, and a CSS file that shows them"},
};

// The "Scale" choices; "2×" alone is not offered, but a design may ask for it.
const struct {
    const char* Caption;
    TScales Scales;
} kScaleChoices[] = {{"1×", TScales::One}, {"1× and 2×", TScales::Both}};
constexpr const char* kDoubleOnlyCaption = "2×";

// Enter on the folder list saves, as on the name field: the list itself
// would only report the folder as activated.
class EnterSaves : public QObject {
public:
    EnterSaves(QWidget* target, std::function<void()> save) : QObject(target), FSave(std::move(save))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->modifiers() & ~Qt::KeypadModifier)
            return false;
        CallGuarded(FSave);
        return true;
    }

private:
    std::function<void()> FSave;
};
constexpr int kFormatLeft = 272;
constexpr int kFormatWidth = 105;

}  // namespace

TForm2::TForm2(TCaptureSource& source, QWidget* parent) : QDialog(parent), FSource(source)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Save as..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(TFont(QStringLiteral("MS Sans Serif"), -11).ToQFont());

    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->header()->hide();
    // As wide as the names it shows, so that a deep folder scrolls into view
    // sideways rather than being cut off at the list's edge.
    DirectoryListBox1->header()->setStretchLastSection(false);
    DirectoryListBox1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (QScrollBar* bar : {DirectoryListBox1->verticalScrollBar(), DirectoryListBox1->horizontalScrollBar()}) {
        Connect(bar, &QScrollBar::actionTriggered, this, [this] { FKeepInView = false; });
        // The column widens to the rows read after the scroll, and the range with it.
        Connect(bar, &QScrollBar::rangeChanged, this, [this] { KeepDirectoryInView(); });
    }
    DirectoryListBox1->setGeometry(8, 8, 209, kListHeight);

    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(232, 8, 145, 19);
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
    // Wide enough for the sentence to stay on two lines in the caption font.
    Label1->setGeometry(232, 136, 150, 28);
    CheckBox1 = new QCheckBox(QStringLiteral("Open directory on save"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(233, 168, 145, 15);
    Label3 = new QLabel(QStringLiteral("Format:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->move(232, 193);
    Label3->adjustSize();
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const auto& f : kFormats) {
        ComboBox1->addItem(QLatin1String(f.Caption));
        ComboBox1->setItemData(ComboBox1->count() - 1, QLatin1String(f.Tip), Qt::ToolTipRole);
    }
    ComboBox1->setToolTip(QStringLiteral("What \"Save\" writes: three pictures, or one strip with its CSS"));
    // As wide as its longest choice needs; the dialog widens by what that adds.
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FExtraWidth = std::max(0, ComboBox1->sizeHint().width() - kFormatWidth);
    ComboBox1->setGeometry(kFormatLeft, 189, kFormatWidth + FExtraWidth, 21);
    Label3->setBuddy(ComboBox1);
    Label4 = new QLabel(QStringLiteral("Scale:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(232, kScaleTop + 4);
    Label4->adjustSize();
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (const auto& c : kScaleChoices)
        ComboBox2->addItem(QString::fromUtf8(c.Caption), int(c.Scales));
    ComboBox2->setToolTip(
        QStringLiteral("\"1× and 2×\" also writes each picture at twice the size for high-density screens "
                       "(name1@2x.bmp…, or name@2x.png with the strip)"));
    ComboBox2->setGeometry(kFormatLeft, kScaleTop, kFormatWidth + FExtraWidth, 21);
    Label4->setBuddy(ComboBox2);
    Connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int i) { Label1->setText(QLatin1String(kFormats[std::max(0, i)].Description)); });
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight);
    // Enter saves from the name field and the folder list; every control is named for screen readers.
    Connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button1Click(); });
    new EnterSaves(DirectoryListBox1, [this] { Button1Click(); });
    DirectoryListBox1->setAccessibleName(QStringLiteral("Folders"));
    // A combo box is read by its label: the drive box has none on screen, so one for screen readers alone.
    auto* driveLabel = new QLabel(QStringLiteral("Drive:"), this);
    driveLabel->setBuddy(DriveComboBox1);
    driveLabel->hide();
    Edit1->setAccessibleName(QStringLiteral("File name"));
    ComboBox1->setAccessibleName(QStringLiteral("Format"));
    ComboBox2->setAccessibleName(QStringLiteral("Scale"));
    resize(kClientWidth + FExtraWidth, kClientHeight);
    // The smallest outer size is the client size with the frame:
    setMinimumSize(kClientWidth + FExtraWidth, kClientHeight);

    FormCreate();
}

void TForm2::FillFolderList()
{
    // The folder model watches the disk from a thread of its own and the
    // drive list reads every mount: built when first needed, not at start-up.
    if (FModel)
        return;
    FModel = new QFileSystemModel(this);
    FModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    FModel->setRootPath(QString());
    // A folder deleted or renamed on disk leaves the list, which then selects
    // a neighbour by itself: that is not the user's choice, so it never
    // becomes the folder saved to. Connected before the list hears of the
    // removal, so the flag is up when it moves its selection.
    Connect(FModel, &QFileSystemModel::rowsAboutToBeRemoved, this, [this] { ++FRowsGoing; });
    Connect(FModel, &QFileSystemModel::rowsRemoved, this, [this] {
        --FRowsGoing;
        // Once the list has finished with the removal.
        QMetaObject::invokeMethod(
            this, [this] { CallGuarded([this] { SelectDirectoryAgain(); }); }, Qt::QueuedConnection);
    });
    DirectoryListBox1->setModel(FModel);
    for (int c = 1; c < FModel->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    Connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) {
                if (FRowsGoing == 0 && now.isValid() && FModel->filePath(now) != FDirectory) {
                    FDirectory = FModel->filePath(now);
                    DirectoryListBox1Change();
                }
            });
    // The folders are read from the disk after the list is shown: each batch
    // that arrives, and the sort after it, moves the rows under the selection.
    Connect(FModel, &QFileSystemModel::rowsInserted, this, [this] { KeepDirectoryInView(); });
    Connect(FModel, &QFileSystemModel::layoutChanged, this, [this] { KeepDirectoryInView(); });
    Connect(FModel, &QFileSystemModel::directoryLoaded, this, [this] { KeepDirectoryInView(); });
    DriveComboBox1->addItems(Drives());
    ShowDirectory();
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

TCaptureOutput TForm2::ExportFormat() const
{
    TCaptureOutput output = kFormats[std::max(0, ComboBox1->currentIndex())].Output;
    output.Scales = ExportScales();
    return output;
}

void TForm2::SetExportFormat(const TCaptureOutput& output)
{
    for (int i = 0; i < int(std::size(kFormats)); ++i)
        if (kFormats[i].Output.Format == output.Format && kFormats[i].Output.Strip == output.Strip)
            ComboBox1->setCurrentIndex(i);
    SetExportScales(output.Scales);
}

TScales TForm2::ExportScales() const
{
    return ComboBox2->currentIndex() < 0 ? TScales::One : TScales(ComboBox2->currentData().toInt());
}

void TForm2::SetExportScales(TScales scales)
{
    int i = ComboBox2->findData(int(scales));
    if (i < 0) {
        ComboBox2->addItem(QString::fromUtf8(kDoubleOnlyCaption), int(scales));
        i = ComboBox2->count() - 1;
    }
    ComboBox2->setCurrentIndex(i);
}

QStringList TForm2::ExportFormatKeys()
{
    QStringList keys;
    for (const auto& f : kFormats)
        keys << QLatin1String(f.Key);
    return keys;
}

QString TForm2::ExportFormatKey() const { return ExportFormatKeys().value(std::max(0, ComboBox1->currentIndex())); }

std::optional<TCaptureOutput> TForm2::ExportFormatOfKey(const QString& key)
{
    const qsizetype i = ExportFormatKeys().indexOf(key);
    return i < 0 ? std::nullopt : std::optional(kFormats[i].Output);
}

QString TForm2::ExportFormatKeyOf(const TCaptureOutput& output)
{
    for (const auto& f : kFormats)
        if (f.Output.Format == output.Format && f.Output.Strip == output.Strip)
            return QLatin1String(f.Key);
    return QString();
}

bool TForm2::SetExportFormatKey(const QString& key)
{
    const int i = int(ExportFormatKeys().indexOf(key));
    if (i < 0)
        return false;
    ComboBox1->setCurrentIndex(i);
    return true;
}

void TForm2::SetDirectory(const QString& path)
{
    const QString dir = QDir(path).absolutePath();
    if (dir == FDirectory)
        return;
    FDirectory = dir;
    ShowDirectory();
    DirectoryListBox1Change();
}

void TForm2::ShowDirectory()
{
    if (!FModel)
        return;
    const QModelIndex index = FModel->index(FDirectory);
    DirectoryListBox1->setCurrentIndex(index);
    DirectoryListBox1->expand(index);
    FKeepInView = true;
    KeepDirectoryInView();
    const QString root = QStorageInfo(FDirectory).rootPath();
    const int driveIndex = DriveComboBox1->findText(root);
    if (driveIndex >= 0)
        DriveComboBox1->setCurrentIndex(driveIndex);
}

void TForm2::KeepDirectoryInView()
{
    QTreeView& list = *DirectoryListBox1;
    const QModelIndex current = list.currentIndex();
    if (!FKeepInView || !current.isValid())
        return;
    list.scrollTo(current);
    // The view scrolls a column, not a row, into view: a deep row's indent
    // can still leave its name beyond the right edge.
    const QRect row = list.visualRect(current);
    const int width = list.viewport()->width();
    const int needed = std::min(list.sizeHintForIndex(current).width(), width);
    if (row.isValid() && (row.left() < 0 || row.left() + needed > width)) {
        QScrollBar* bar = list.horizontalScrollBar();
        bar->setValue(bar->value() + std::min(row.left(), row.left() + needed - width));
    }
}

void TForm2::SelectDirectoryAgain()
{
    if (!FModel)
        return;
    const QModelIndex index = FModel->index(FDirectory);
    if (index == DirectoryListBox1->currentIndex())
        return;
    // An invalid index clears the selection: the folder saved to is then shown
    // by the status bar alone, and saving there reports that it is gone.
    DirectoryListBox1->setCurrentIndex(index);
    KeepDirectoryInView();
}

void TForm2::DirectoryListBox1Change() { StatusBar1->showMessage(FDirectory); }

void TForm2::DriveComboBox1Change()
{
    const QString root = DriveComboBox1->currentText();
    if (!root.isEmpty() && QStorageInfo(FDirectory).rootPath() != root)
        SetDirectory(root);
}

void TForm2::Button1Click() { SaveAs(Directory(), Edit1->text()); }

void TForm2::SaveAs(const QString& folder, const QString& name)
{
    if (SaveLook(FSource, folder, name, ExportFormat(), SharedWrites)) {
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

void TForm2::CentreOnScreen()
{
    QScreen* s = screen();
    if (!s)
        return;
    // Until the window manager has framed the dialog its frame is not known:
    // the main window's frame stands in for it.
    QMargins frame = FrameMargins(*this);
    if (frame.isNull() && parentWidget())
        frame = FrameMargins(*parentWidget()->window());
    FCentredFrame = size().grownBy(frame);
    const QPoint corner =
        s->availableGeometry().center() - QPoint(FCentredFrame.width() / 2, FCentredFrame.height() / 2);
    // Placed by its client area, which is known whatever the frame turns out to be.
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
}

void TForm2::showEvent(QShowEvent* e)
{
    const bool filled = FModel != nullptr;
    FillFolderList();
    // Each opening shows the folder saved to, wherever the list was left.
    if (filled && !e->spontaneous())
        ShowDirectory();
    // Centred on the screen at the first showing; afterwards it stays where the user put it.
    if (!FCentred && !e->spontaneous()) {
        FCentred = true;
        FAwaitingFrame = true;
        CentreOnScreen();
    }
    QDialog::showEvent(e);
}

void TForm2::hideEvent(QHideEvent* e)
{
    FAwaitingFrame = false;
    QDialog::hideEvent(e);
}

void TForm2::moveEvent(QMoveEvent* e)
{
    // A window manager frames the window only once it is shown: centred again
    // once, on the frame's real size, as soon as that size is known.
    if (FAwaitingFrame && frameGeometry().size() != FCentredFrame) {
        FAwaitingFrame = false;
        CentreOnScreen();
    }
    QDialog::moveEvent(e);
}

void TForm2::resizeEvent(QResizeEvent* e)
{
    // Anchors: the folder list follows all four edges, the right column the
    // right edge, the status bar the bottom.
    const int dx = e->size().width() - kClientWidth - FExtraWidth;
    const int dy = e->size().height() - kClientHeight;
    DirectoryListBox1->setGeometry(8, 8, 209 + dx, kListHeight + dy);
    KeepDirectoryInView();
    DriveComboBox1->move(232 + dx, 8);
    Button1->move(232 + dx, 32);
    Button2->move(312 + dx, 32);
    Label2->move(232 + dx, 80);
    Edit1->move(232 + dx, 104);
    Label1->move(232 + dx, 136);
    CheckBox1->move(233 + dx, 168);
    Label3->move(232 + dx, 193);
    ComboBox1->move(kFormatLeft + dx, 189);
    Label4->move(232 + dx, kScaleTop + 4);
    ComboBox2->move(kFormatLeft + dx, kScaleTop);
    StatusBar1->setGeometry(0, e->size().height() - kStatusHeight, e->size().width(), kStatusHeight);
    QDialog::resizeEvent(e);
}

}  // namespace vbm
