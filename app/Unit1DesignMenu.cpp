// The design-file entries of the "File" menu: "Open Design...", "Save
// Design..." and the recent designs, before "Exit" behind a separator.

#include "app/Design.h"
#include "app/Unit1.h"
#include "platform/Application.h"
#include "platform/Connect.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vbm {

namespace {

constexpr int kRecentDesignsKept = 8;

QSettings RecentSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vantro"),
                     QStringLiteral("vantro-button-maker"));
}

const QString kRecentKey = QStringLiteral("RecentDesigns");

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

QStringList TForm1::RecentDesigns() { return RecentSettings().value(kRecentKey).toStringList(); }

void TForm1::RememberDesign(const QString& fileName)
{
    QStringList list = RecentDesigns();
    const QString file = QFileInfo(fileName).absoluteFilePath();
    list.removeAll(file);
    list.prepend(file);
    while (list.size() > kRecentDesignsKept)
        list.removeLast();
    QSettings s = RecentSettings();
    s.setValue(kRecentKey, list);
}

void TForm1::ForgetDesign(const QString& fileName)
{
    QStringList list = RecentDesigns();
    if (list.removeAll(QFileInfo(fileName).absoluteFilePath()) == 0)
        return;
    QSettings s = RecentSettings();
    s.setValue(kRecentKey, list);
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
