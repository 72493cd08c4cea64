// The save dialog by keyboard: Enter saves from the name field and from the
// folder list, Escape cancels from any control, and the controls a screen
// reader meets carry names.

#include "export/Unit2.h"
#include "tests/export/FakeSource.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace vbm {
namespace {

// Sends simulated key clicks to one shown and active TForm2 and judges the outcome by the files in
// a temporary folder and by whether the dialog is still visible. SetUp chooses the look and the
// folder before showing; since saving and cancelling both close the dialog, a test that goes on
// must show it again. The last test walks the child widgets through Qt's accessibility interfaces
// instead.
class SaveDialogKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source.StyleTag = TLook::Windows;
        folder = QDir(dir.path()).canonicalPath();
        dialog.SetDirectory(folder);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // True only when all three files are there: for "k0_" these are k0_1.bmp, k0_2.bmp and
    // k0_3.bmp.
    bool Saved(const QString& name) const
    {
        for (int n = 1; n <= 3; ++n)
            if (!QFile::exists(folder + QStringLiteral("/%1%2.bmp").arg(name).arg(n)))
                return false;
        return true;
    }
    test::FakeSource source;
    TForm2 dialog{source};
    QTemporaryDir dir;
    QString folder;
};

TEST_F(SaveDialogKeysTest, EnterSavesFromTheNameFieldAndTheFolderList)
{
    struct Case {
        const char* Name;
        QWidget* Focus;
        Qt::Key Key;
    };
    const Case cases[] = {
        {"name field, Return", dialog.Edit1, Qt::Key_Return},
        {"name field, keypad Enter", dialog.Edit1, Qt::Key_Enter},
        {"folder list, Return", dialog.DirectoryListBox1, Qt::Key_Return},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A name per case, k0_ to k2_, so that files written by an earlier case cannot make a
        // later one pass.
        const QString name = QStringLiteral("k%1_").arg(i++);
        dialog.Edit1->setText(name);
        // The first case still has the window SetUp opened; later ones find it closed by the save
        // before.
        if (!dialog.isVisible()) {
            dialog.show();
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        }
        c.Focus->setFocus();
        ASSERT_TRUE(c.Focus->hasFocus());
        QTest::keyClick(c.Focus, c.Key);
        EXPECT_TRUE(Saved(name));
        EXPECT_FALSE(dialog.isVisible()) << "saving closes the dialog";
    }
    // Keys that are not Enter in the list write nothing.
    dialog.show();
    dialog.Edit1->setText(QStringLiteral("none"));
    dialog.DirectoryListBox1->setFocus();
    QTest::keyClick(dialog.DirectoryListBox1, Qt::Key_Down);
    QTest::keyClick(dialog.DirectoryListBox1, Qt::Key_Return, Qt::ControlModifier);
    // No case above saves under this name, so the file could only come from these two keys.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/none1.bmp")));
}

TEST_F(SaveDialogKeysTest, EscapeCancelsFromTheButtonsAsWell)
{
    for (QWidget* w : {static_cast<QWidget*>(dialog.Button1), static_cast<QWidget*>(dialog.Edit1)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(Saved(QStringLiteral("BTN")));
    }
}

TEST_F(SaveDialogKeysTest, EveryControlHasANameAndEachFormatAnExplanation)
{
    QStringList names;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Keeps the visible direct children that Tab can reach; the parent check leaves out
        // widgets nested inside a compound control.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || w->parentWidget() != &dialog)
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QString name = a->text(QAccessible::Name);
        // A combo box's name is its choice; what it chooses is its label's.
        if (a->role() == QAccessible::ComboBox) {
            const auto labels = a->relations(QAccessible::Label);
            ASSERT_FALSE(labels.isEmpty()) << w->objectName().toStdString() << " has no label";
            // Label and choice join without a space, so "Format:" and "BMP, three files" give the
            // string looked up below.
            name = labels.first().first->text(QAccessible::Name) + name;
        }
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names << name;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Save")));
    EXPECT_TRUE(names.contains(QStringLiteral("File name")));
    EXPECT_TRUE(names.contains(QStringLiteral("Format:BMP, three files")));
    QStringList tips;
    for (int i = 0; i < dialog.ComboBox1->count(); ++i)
        tips << dialog.ComboBox1->itemData(i, Qt::ToolTipRole).toString();
    // An item without a tooltip yields an empty string here, and a repeated tooltip makes the set
    // below smaller than the list.
    EXPECT_FALSE(tips.contains(QString()));
    EXPECT_EQ(QSet<QString>(tips.begin(), tips.end()).size(), tips.size()) << "each choice explained apart";
}

}  // namespace
}  // namespace vbm
