// The save dialog's folder list and drive box, which are filled when the
// dialog first shows: the folder chosen before or after that is the one
// selected, and picking a folder in the list is the folder saved to.

#include "export/Unit2.h"
#include "tests/common/TestSupport.h"
#include "tests/export/FakeSource.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QScrollBar>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace vbm {
namespace {

// Shows a real TForm2 over a FakeSource, sets or picks a folder in a fresh temporary directory,
// and compares the list, Directory() and the status bar against that one path. The list is read
// back through its QFileSystemModel, so a test sees what the user would see selected; any other
// model yields an empty string. Paths are made canonical first, as a temporary directory reached
// through a symbolic link would otherwise compare unequal.
QString SelectedFolder(const TForm2& dialog)
{
    const auto* model = qobject_cast<const QFileSystemModel*>(dialog.DirectoryListBox1->model());
    return model ? model->filePath(dialog.DirectoryListBox1->currentIndex()) : QString();
}

QFileSystemModel* FolderModel(const TForm2& dialog)
{
    return qobject_cast<QFileSystemModel*>(dialog.DirectoryListBox1->model());
}

// The list reads the disk from a thread of its own: shows the dialog and
// waits until every folder from the root down to folder's parent has been
// listed, then runs what the listing posted (the sort), so that the rows
// above and beside the folder stand as the user sees them once the disk has
// answered.
void ShowListed(TForm2& dialog, const QString& folder)
{
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QFileSystemModel* model = FolderModel(dialog);
    ASSERT_NE(nullptr, model);
    QSet<QString> waiting;
    for (QDir d(folder); d.cdUp();)
        waiting << d.absolutePath();
    QSet<QString> listed;
    // Connected for this wait only: the model goes on listing after it, and
    // listed is gone then.
    QObject listening;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &listening,
                     [&listed](const QString& p) { listed << p; });
    // A folder listed before the connection is known by its rows.
    for (const QString& p : waiting)
        if (!model->canFetchMore(model->index(p)) && model->rowCount(model->index(p)) > 0)
            listed << p;
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed.contains(waiting); }, 30000))
        << "not listed: " << QStringList(waiting.subtract(listed).values()).join(QLatin1Char(' ')).toStdString();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The selected row lies inside the list's viewport, from top to bottom and
// from the start of its icon to the end of its name.
bool SelectedRowInView(const TForm2& dialog)
{
    const QTreeView& list = *dialog.DirectoryListBox1;
    const QRect row = list.visualRect(list.currentIndex());
    const QRect view = list.viewport()->rect();
    const int name = list.sizeHintForIndex(list.currentIndex()).width();
    return row.isValid() && row.top() >= view.top() && row.bottom() <= view.bottom() && row.left() >= view.left() &&
           row.left() + name <= view.right() + 1;
}

// Where the selected row is, for a failure's message.
std::string RowPlace(const TForm2& dialog)
{
    const QTreeView& list = *dialog.DirectoryListBox1;
    const QRect row = list.visualRect(list.currentIndex());
    return QStringLiteral("row at %1,%2 in a viewport of %3x%4")
        .arg(row.x())
        .arg(row.y())
        .arg(list.viewport()->width())
        .arg(list.viewport()->height())
        .toStdString();
}

// Every file under a folder, at any depth.
QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    return files;
}

TEST(SaveDialogFolderTest, TheFolderChosenBeforeOrAfterTheFirstShowingIsSelected)
{
    struct Case {
        const char* Name;
        bool ChooseBeforeShowing;
    };
    for (const Case& c : {Case{"chosen before the first showing", true}, Case{"chosen while shown", false}}) {
        SCOPED_TRACE(c.Name);
        test::FakeSource source;
        TForm2 dialog(source);
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).canonicalPath();
        if (c.ChooseBeforeShowing)
            dialog.SetDirectory(folder);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        if (!c.ChooseBeforeShowing)
            dialog.SetDirectory(folder);
        EXPECT_EQ(folder, SelectedFolder(dialog));
        EXPECT_EQ(folder, dialog.Directory());
        // The expected drive comes from the folder itself, so the check holds wherever the system
        // keeps its temporary files.
        EXPECT_EQ(QStorageInfo(folder).rootPath(), dialog.DriveComboBox1->currentText());
        EXPECT_EQ(folder, dialog.StatusBar1->currentMessage());
    }
}

TEST(SaveDialogFolderTest, PickingAFolderInTheListIsTheFolderSavedTo)
{
    test::FakeSource source;
    TForm2 dialog(source);
    QTemporaryDir dir;
    const QString parent = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(QDir(parent).mkdir(QStringLiteral("pictures")));
    dialog.SetDirectory(parent);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto* model = qobject_cast<const QFileSystemModel*>(dialog.DirectoryListBox1->model());
    ASSERT_NE(nullptr, model);
    // No click is sent: a change of the current index alone has to move Directory() and the status
    // bar to the subfolder.
    dialog.DirectoryListBox1->setCurrentIndex(model->index(parent + QStringLiteral("/pictures")));
    EXPECT_EQ(parent + QStringLiteral("/pictures"), dialog.Directory());
    EXPECT_EQ(parent + QStringLiteral("/pictures"), dialog.StatusBar1->currentMessage());
}

TEST(SaveDialogFolderTest, TheListOpensOnTheFolderSavedIntoWithItInViewAtEverySize)
{
    // Deep below the root and last of many siblings, so that rows listed
    // after the dialog opened push it down and right, out of a small list.
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    QString folder = root;
    for (const char* level : {"one", "two", "three", "four", "five", "six"})
        folder += QLatin1Char('/') + QLatin1String(level);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0'))));
    folder += QStringLiteral("/z-last");
    ASSERT_TRUE(QDir().mkdir(folder));

    struct Case {
        const char* Name;
        QSize Before;  // the dialog's size as it opens (empty: its own)
        QSize After;   // then resized while shown (empty: not)
    };
    const Case cases[] = {
        {"its own size", {}, {}},
        {"large", {900, 700}, {}},
        {"shrunk while shown", {}, {394, 250}},
        {"grown while shown", {}, {700, 600}},
        {"narrow and tall", {394, 700}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::FakeSource source;
        TForm2 dialog(source);
        dialog.SetDirectory(folder);
        if (!c.Before.isEmpty())
            dialog.resize(c.Before);
        ShowListed(dialog, folder);
        EXPECT_EQ(folder, SelectedFolder(dialog));
        EXPECT_TRUE(dialog.DirectoryListBox1->selectionModel()->isSelected(dialog.DirectoryListBox1->currentIndex()));
        EXPECT_TRUE(SelectedRowInView(dialog)) << "as it opens, " << RowPlace(dialog);
        if (!c.After.isEmpty()) {
            dialog.resize(c.After);
            QCoreApplication::processEvents();
            EXPECT_TRUE(SelectedRowInView(dialog)) << "resized, " << RowPlace(dialog);
        }
        EXPECT_EQ(folder, dialog.Directory());
    }

    // Scrolled away by the user, the list stays where the user put it; the
    // next opening shows the folder saved to again.
    test::FakeSource source;
    TForm2 dialog(source);
    dialog.SetDirectory(folder);
    ShowListed(dialog, folder);
    // Out of reach at the top only once the folder's 60 siblings are listed
    // and the list has scrolled down to it: listed folders come in and are
    // sorted a moment after the folder above them is loaded.
    QScrollBar* bar = dialog.DirectoryListBox1->verticalScrollBar();
    const QModelIndex siblings = FolderModel(dialog)->index(QFileInfo(folder).path());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return FolderModel(dialog)->rowCount(siblings) == 61 && bar->value() > 0 && SelectedRowInView(dialog); },
        30000))
        << RowPlace(dialog);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    dialog.resize(dialog.size() + QSize(0, 1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(SelectedRowInView(dialog)) << "the user's scrolling undone";
    dialog.Button2Click();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(SelectedRowInView(dialog)) << "opened again, " << RowPlace(dialog);
    EXPECT_EQ(folder, SelectedFolder(dialog));
}

TEST(SaveDialogFolderTest, AFolderThatGoesWhileShownIsKeptAndSavingThereFailsWritingNothing)
{
    // The list must not wander to a neighbour behind the user's back: the
    // folder stays the one shown, and "Save" reports that it cannot write.
    struct Case {
        const char* Name;
        std::function<bool(const QString& root)> Change;
        const char* Appears;  // a folder that the change makes (empty: none)
    };
    const Case cases[] = {
        {"the folder deleted",
         [](const QString& root) { return QDir(root + QStringLiteral("/parent/pictures")).removeRecursively(); }, ""},
        {"the folder renamed",
         [](const QString& root) {
             return QDir(root).rename(QStringLiteral("parent/pictures"), QStringLiteral("parent/renamed"));
         },
         "parent/renamed"},
        {"its parent deleted",
         [](const QString& root) { return QDir(root + QStringLiteral("/parent")).removeRecursively(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const QString root = QDir(dir.path()).canonicalPath();
        for (const char* d : {"before", "parent/a-before", "parent/pictures", "parent/z-after", "z-after"})
            ASSERT_TRUE(QDir().mkpath(root + QLatin1Char('/') + QLatin1String(d)));
        const QString folder = root + QStringLiteral("/parent/pictures");
        test::FakeSource source;
        source.StyleTag = TLook::Windows;
        TForm2 dialog(source);
        dialog.SetDirectory(folder);
        ShowListed(dialog, folder);
        ASSERT_EQ(folder, SelectedFolder(dialog));

        ASSERT_TRUE(c.Change(root));
        QFileSystemModel* model = FolderModel(dialog);
        const QString appears = *c.Appears ? root + QLatin1Char('/') + QLatin1String(c.Appears) : QString();
        // The list hears of the change from the disk's watcher, in its own time.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !model->index(folder).isValid() && (appears.isEmpty() || model->index(appears).isValid()); },
            30000));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(folder, dialog.Directory());
        EXPECT_EQ(folder, dialog.StatusBar1->currentMessage());
        const QString selected = SelectedFolder(dialog);
        EXPECT_TRUE(selected.isEmpty() || selected == folder) << "selection moved to " << selected.toStdString();

        test::MessageBoxRecorder boxes;
        QTest::mouseClick(dialog.Button1, Qt::LeftButton, {}, dialog.Button1->rect().center());
        const QString cannotCreate =
            QStringLiteral("Cannot create file \"%1/BTN1.bmp\". No such file or directory").arg(folder);
        EXPECT_EQ(QStringList{cannotCreate}, [&boxes] {
            QStringList texts;
            for (const TMessageBoxRequest& r : boxes.Shown)
                texts << r.Text;
            return texts;
        }());
        EXPECT_TRUE(dialog.isVisible()) << "a failed save leaves the dialog open";
        EXPECT_EQ(QStringList(), FilesUnder(root));
    }
}

}  // namespace
}  // namespace vbm
