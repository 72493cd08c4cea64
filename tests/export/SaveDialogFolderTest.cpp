// The save dialog's folder list and drive box, which are filled when the
// dialog first shows: the folder chosen before or after that is the one
// selected, and picking a folder in the list is the folder saved to.

#include "export/Unit2.h"
#include "tests/export/FakeSource.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileSystemModel>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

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

}  // namespace
}  // namespace vbm
