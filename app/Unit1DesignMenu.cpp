// The design-file entries of the "File" menu: "Open Design...", "Save
// Design..." and the recent designs, before "Exit" behind a separator.

#include "app/Design.h"
#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/Connect.h"
#include "platform/DataFolders.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

namespace vbm {

namespace {

constexpr int kRecentDesignsKept = 8;
// A list of eight names is well under a kilobyte: a larger file is not one.
constexpr qint64 kRecentFileLimit = 256 * 1024;

const QString kRecentKey = QStringLiteral("RecentDesigns");

// Beside an installed copy's Database.ini, under the program's one settings
// folder name; written as Database.ini is, under its lock and in one step.
QString RecentDesignsFile() { return ConfigFolder() + QStringLiteral("RecentDesigns.ini"); }

// Where earlier versions kept the list (a QSettings file of the organisation
// "vantro"). Read while the new file is missing, so no one loses the list;
// never written, so an earlier version still finds its own.
QStringList OldRecentDesigns()
{
    const QString old = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/vantro/vantro-button-maker.ini");
    if (!QFileInfo::exists(old))
        return {};
    // Read as any input is (no wait on a FIFO, a size limit); QSettings then
    // parses its own format from a private copy.
    const QByteArray bytes = ReadWholeFile(old, kRecentFileLimit);
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        throw EFCreateError(CreateErrorMessage(FullFileName(copy.fileName()), copy.errorString()), copy.errorString());
    return QSettings(copy.fileName(), QSettings::IniFormat).value(kRecentKey).toStringList();
}

// The list in the file: each name a file URL, so blanks at either end and
// line breaks survive the INI format.
QStringList RecentDesignsIn(const TIniDocument& d, const QString& fileName)
{
    const QStringList keys = d.ReadSection(kRecentKey);
    if (keys.isEmpty() && !QFileInfo::exists(fileName) && !QFileInfo(fileName).isSymLink())
        return OldRecentDesigns();
    QStringList list;
    for (const QString& key : keys) {
        const QString file = QUrl::fromEncoded(d.ReadString(kRecentKey, key, QString()).toUtf8()).toLocalFile();
        if (!file.isEmpty())
            list << file;
    }
    return list;
}

// Reads, changes and writes the list under the file's lock, so two windows
// remembering at once both keep their designs.
void ChangeRecentDesigns(const std::function<bool(QStringList&)>& change)
{
    TIniFile ini(RecentDesignsFile(), kRecentFileLimit);
    ini.Update([&](TIniDocument& d) {
        QStringList list = RecentDesignsIn(d, ini.FileName());
        if (!change(list))
            return false;
        for (const QString& key : d.ReadSection(kRecentKey))
            d.DeleteKey(kRecentKey, key);
        for (int i = 0; i < list.size(); ++i)
            d.WriteString(kRecentKey, QString::number(i + 1),
                          QString::fromLatin1(QUrl::fromLocalFile(list[i]).toEncoded()));
        return true;
    });
}

void ShowRefusal(QWidget* owner, const QString& message)
{
    TMessageBoxRequest r;
    r.Text = message;
    r.Icon = TMsgIcon::Error;
    r.Owner = owner;
    Application()->MessageBox(r);
}

}  // namespace

void TForm1::SetUpDesignMenu()
{
    const QString filter = QStringLiteral("Button designs (*.vbmdesign)|*.vbmdesign");
    for (TOpenDialog* d :
         {static_cast<TOpenDialog*>(&DesignOpenDialog), static_cast<TOpenDialog*>(&DesignSaveDialog)}) {
        d->Filter = filter;
        d->DefaultExt = QStringLiteral("*.vbmdesign");
    }
    OpenDesign1 = new QAction(QStringLiteral("&Open Design..."), this);
    OpenDesign1->setObjectName(QStringLiteral("OpenDesign1"));
    SaveDesign1 = new QAction(QStringLiteral("&Save Design..."), this);
    SaveDesign1->setObjectName(QStringLiteral("SaveDesign1"));
    FUi.File1->insertAction(FUi.Exit1, OpenDesign1);
    FUi.File1->insertAction(FUi.Exit1, SaveDesign1);
    FUi.File1->insertSeparator(FUi.Exit1);
    Connect(OpenDesign1, &QAction::triggered, this, [this] { OpenDesign1Click(); });
    Connect(SaveDesign1, &QAction::triggered, this, [this] { SaveDesign1Click(); });
    // Read when the menu opens, not at start: a program that only borrows the
    // window never touches the list.
    Connect(FUi.File1, &QMenu::aboutToShow, this, [this] { UpdateRecentDesignsMenu(); });
}

QStringList TForm1::RecentDesigns()
{
    const TIniFile ini(RecentDesignsFile(), kRecentFileLimit);
    return RecentDesignsIn(ini.Document(), ini.FileName());
}

void TForm1::RememberDesign(const QString& fileName)
{
    const QString file = QFileInfo(fileName).absoluteFilePath();
    ChangeRecentDesigns([&file](QStringList& list) {
        list.removeAll(file);
        list.prepend(file);
        while (list.size() > kRecentDesignsKept)
            list.removeLast();
        return true;
    });
}

void TForm1::ForgetDesign(const QString& fileName)
{
    const QString file = QFileInfo(fileName).absoluteFilePath();
    ChangeRecentDesigns([&file](QStringList& list) { return list.removeAll(file) > 0; });
}

void TForm1::UpdateRecentDesignsMenu()
{
    qDeleteAll(FRecentDesignActions);
    FRecentDesignActions.clear();
    const QStringList list = RecentDesigns();
    if (list.isEmpty())
        return;
    // Between "Save Design..." and the separator above "Exit", behind a separator of their own.
    QAction* before = FUi.File1->actions().at(FUi.File1->actions().indexOf(FUi.Exit1) - 1);
    FRecentDesignActions << FUi.File1->insertSeparator(before);
    FUi.File1->setToolTipsVisible(true);
    for (int i = 0; i < list.size(); ++i) {
        const QString& file = list[i];
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(file).fileName()), FUi.File1);
        // Two designs of one name in different folders: the folder tells them apart.
        const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
        a->setToolTip(folder);
        a->setStatusTip(folder);
        Connect(a, &QAction::triggered, this, [this, file] { OpenDesignFile(file); });
        FUi.File1->insertAction(before, a);
        FRecentDesignActions << a;
    }
}

bool TForm1::OpenDesignFile(const QString& fileName)
{
    try {
        OpenDesign(*this, fileName);
    } catch (const EDesignError& e) {
        // Gone, moved or broken: its entry would only fail again.
        ForgetDesign(fileName);
        ShowRefusal(this, e.Message());
        return false;
    }
    RememberDesign(fileName);
    return true;
}

void TForm1::OpenDesign1Click()
{
    if (DesignOpenDialog.Execute(this))
        OpenDesignFile(DesignOpenDialog.FileName);
}

void TForm1::SaveDesign1Click()
{
    if (!DesignSaveDialog.Execute(this))
        return;
    QString file = DesignSaveDialog.FileName;
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + QLatin1String(kDesignSuffix);
    try {
        SaveDesign(*this, file);
    } catch (const EDesignError& e) {
        ShowRefusal(this, e.Message());
        return;
    }
    RememberDesign(file);
}

}  // namespace vbm
