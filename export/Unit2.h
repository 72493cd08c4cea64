#pragma once
// The save dialog "Save as...": a folder, a base name and "Open directory on
// save". It lives from start-up to exit and keeps its values within a run.

#include "export/CaptureOutput.h"
#include "export/CaptureSource.h"
#include "platform/StdCtrls.h"
#include "widgets/JvXPButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTreeView>
#include <functional>

class QFileSystemModel;

namespace vbm {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(TCaptureSource& source, QWidget* parent = nullptr);

    QTreeView* DirectoryListBox1;
    QComboBox* DriveComboBox1;
    TJvXPButton* Button1;
    TJvXPButton* Button2;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label1;
    QCheckBox* CheckBox1;
    QStatusBar* StatusBar1;
    // "Format": single BMP or PNG files, or a strip of the states with its CSS.
    QLabel* Label3;
    QComboBox* ComboBox1;
    // "Scale": the pictures as they are, or also at twice the size.
    QLabel* Label4;
    QComboBox* ComboBox2;

    // Both boxes: the format and the scale.
    TCaptureOutput ExportFormat() const;
    void SetExportFormat(const TCaptureOutput& output);
    TScales ExportScales() const;
    // Scales the list does not offer ("2×" alone, from a design) join it.
    void SetExportScales(TScales scales);
    // The choices as a design file keeps them ("bmp", "png", "bmp strip", "png strip"), in list order.
    static QStringList ExportFormatKeys();
    QString ExportFormatKey() const;
    // False for a key that names no choice.
    bool SetExportFormatKey(const QString& key);
    // The choice of a key (none for a key no choice has; the scale is left at
    // 1), and the key of a choice's format.
    static std::optional<TCaptureOutput> ExportFormatOfKey(const QString& key);
    static QString ExportFormatKeyOf(const TCaptureOutput& output);

    // The folder list's current directory, a full path.
    QString Directory() const;
    void SetDirectory(const QString& path);

    void FormCreate();
    void DirectoryListBox1Change();
    void DriveComboBox1Change();
    void Button1Click();
    void Button2Click();
    // What "Save" does with the folder and base name the dialog shows: writes
    // the pictures in the chosen format, then closes the dialog (accepted)
    // and opens the folder when that is ticked.
    void SaveAs(const QString& folder, const QString& name);

    // Opens a folder in the desktop's file manager; a test answers it instead.
    static inline std::function<void(const QString&)> OpenFolderHook;
    // Where "Save" puts its files when set: its owner puts them in place with
    // the rest of a longer run. Unset, each "Save" puts its own set in place.
    TWriteGroup* SharedWrites = nullptr;

    // The roots the drive selector offers: the mounted volumes' root folders.
    static QStringList Drives();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void FillFolderList();
    // Selects FDirectory in the folder list and its drive, once the list is
    // filled, and keeps it in view while the list is read from the disk.
    void ShowDirectory();
    // Scrolls the folder list to its selected folder, unless the user has
    // scrolled the list since it was shown.
    void KeepDirectoryInView();
    // After rows went from the list: the selection back on FDirectory, or on
    // nothing when FDirectory went with them.
    void SelectDirectoryAgain();
    void CentreOnScreen();

    TCaptureSource& FSource;
    QFileSystemModel* FModel = nullptr;
    QString FDirectory;
    // Inside the model's removal of rows, when the list moves its selection by itself.
    int FRowsGoing = 0;
    bool FKeepInView = true;
    // What the Format box needs beyond kFormatWidth in this style and font.
    int FExtraWidth = 0;
    bool FCentred = false;
    // Shown for the first time, and the window's frame not known yet.
    bool FAwaitingFrame = false;
    QSize FCentredFrame;
};

}  // namespace vbm
