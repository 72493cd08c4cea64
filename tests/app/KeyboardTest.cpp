// The main window without a mouse: every menu opens by its access letter and
// by F10, the shortcuts reach their entries, and Ctrl+Tab turns the pages
// from any control, all through real key events on an active window.

#include "platform/SaveDialog.h"
#include "tests/app/MainWindowFixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace vbm {
namespace {

class KeyboardTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        TSaveDialog::ExecuteHook = nullptr;
        MainWindowTest::TearDown();
    }
    // Keys go where a user's keys go: to the focused control, else the window.
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    // The popup menu that is open, if any.
    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    static void CloseMenus()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
};

// Each menu's caption has one access letter, none shared with another menu,
// and within a menu no two entries share one.
QChar AccessLetter(const QString& text)
{
    const qsizetype i = text.indexOf(QLatin1Char('&'));
    return i >= 0 && i + 1 < text.size() ? text[i + 1].toUpper() : QChar();
}

TEST_F(KeyboardTest, EveryMenuOpensByItsAccessLetterAndItsEntriesHaveTheirOwn)
{
    form->UpdateRecentDesignsMenu();
    const QList<QAction*> menus = form->Controls().MainMenu1->actions();
    ASSERT_EQ(menus.size(), 4);
    QList<QChar> letters;
    for (QAction* m : menus) {
        SCOPED_TRACE(m->text().toStdString());
        const QChar letter = AccessLetter(m->text());
        ASSERT_FALSE(letter.isNull());
        EXPECT_FALSE(letters.contains(letter));
        letters << letter;

        Press(Qt::Key_A + (letter.unicode() - 'A'), Qt::AltModifier);
        QTRY_VERIFY(OpenMenu() == m->menu());
        QList<QChar> entryLetters;
        for (QAction* e : m->menu()->actions()) {
            if (e->isSeparator())
                continue;
            const QChar l = AccessLetter(e->text());
            EXPECT_FALSE(l.isNull()) << e->text().toStdString();
            EXPECT_FALSE(entryLetters.contains(l)) << e->text().toStdString();
            entryLetters << l;
        }
        CloseMenus();
    }
}

TEST_F(KeyboardTest, F10OpensTheFileMenuAndArrowsMoveToTheNext)
{
    Press(Qt::Key_F10);
    QTRY_VERIFY(OpenMenu() == form->Controls().File1);
    QTest::keyClick(OpenMenu(), Qt::Key_Right);
    QTRY_VERIFY(OpenMenu() == form->Controls().Options1);
    CloseMenus();
}

TEST_F(KeyboardTest, ShortcutsReachTheirEntries)
{
    int opened = 0, saved = 0;
    TOpenDialog::ExecuteHook = [&opened](TOpenDialog&) {
        ++opened;
        return false;
    };
    TSaveDialog::ExecuteHook = [&saved](TSaveDialog&) {
        ++saved;
        return false;
    };
    int about = 0;
    QObject::connect(form->Controls().About1, &QAction::triggered, [&about] { ++about; });

    // From a text field as well: no control keeps these keys for itself.
    form->Controls().Edit2->setFocus();
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved, 1);
    Press(Qt::Key_F1);
    EXPECT_EQ(about, 1);
    EXPECT_TRUE(boxes.Shown.empty());

    // Exit asks first; No keeps the window.
    boxes.Answer = mrNo;
    Press(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("Do you want really exit?"));
    EXPECT_TRUE(form->isVisible());
    boxes.Answer = mrYes;
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(boxes.Shown.size(), 2u);
    EXPECT_FALSE(form->isVisible());
}

// Ctrl+Tab and Ctrl+Shift+Tab from controls that take every key they are
// given (the custom-drawn buttons) as well as from standard ones, wrapping at the ends.
TEST_F(KeyboardTest, CtrlTabTurnsThePagesFromAnyControl)
{
    const auto& ui = form->Controls();
    struct Case {
        const char* Name;
        int Page;
        QWidget* Focus;
        bool Back;
        int Expected;
    };
    const Case cases[] = {
        {"gradient preview", 0, ui.Button10, false, 1},         {"XP 'Save as BMP'", 1, ui.Button16, false, 2},
        {"glass preview, back", 2, ui.XiButton1, true, 1},      {"size spin edit", 0, ui.JvSpinEdit1, true, 5},
        {"radio page's check box", 5, ui.CheckBox12, false, 0}, {"gradient style list", 0, ui.ListBox1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ui.PageControl1->setCurrentIndex(c.Page);
        c.Focus->setFocus();
        ASSERT_TRUE(c.Focus->hasFocus());
        Press(Qt::Key_Tab, c.Back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        EXPECT_EQ(ui.PageControl1->currentIndex(), c.Expected);
        // The focus goes along to a control of the page shown.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(ui.PageControl1->currentWidget()->isAncestorOf(QApplication::focusWidget()))
            << QApplication::focusWidget()->objectName().toStdString();
    }
}

}  // namespace
}  // namespace vbm
