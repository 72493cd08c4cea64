// The main window without a mouse: every menu opens by its access letter and
// by F10, the shortcuts reach their entries, and Ctrl+Tab turns the pages
// from any control, all through real key events on an active window.

#include "platform/ColorLabel.h"
#include "platform/SaveDialog.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/common/AnswerDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <functional>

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
    void TearDown() override { MainWindowTest::TearDown(); }
    // The window is active again once a dialog is gone, as on a desktop.
    bool BackToTheWindow()
    {
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }
    // Keys go where a user's keys go: to the focused control, else the window.
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    // Runs events until the condition holds; the limit is only there to end a
    // run that would never get there, a slow machine is given all it needs.
    static bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 30000); }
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
        ASSERT_TRUE(WaitFor([m] { return OpenMenu() == m->menu(); }));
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
    ASSERT_TRUE(WaitFor([this] { return OpenMenu() == form->Controls().File1; }));
    QTest::keyClick(OpenMenu(), Qt::Key_Right);
    EXPECT_TRUE(WaitFor([this] { return OpenMenu() == form->Controls().Options1; }));
    CloseMenus();
}

TEST_F(KeyboardTest, ShortcutsReachTheirEntries)
{
    int opened = 0, saved = 0;
    const test::AnswerEvery<QFileDialog> files([&](QFileDialog& d) {
        ++(d.acceptMode() == QFileDialog::AcceptOpen ? opened : saved);
        return false;
    });
    int about = 0;
    QObject::connect(form->Controls().About1, &QAction::triggered, [&about] { ++about; });

    // From a text field as well: no control keeps these keys for itself.
    form->Controls().Edit2->setFocus();
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(BackToTheWindow());
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved, 1);
    ASSERT_TRUE(BackToTheWindow());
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

// Tab reaches every link and colour label; Space and Enter act on them as a
// click does, Enter not reaching the page's default button "Save as BMP".
TEST_F(KeyboardTest, LinksAndColourLabelsAreReachedAndClickedByKeys)
{
    const auto& ui = form->Controls();
    ui.PageControl1->setCurrentIndex(0);
    ui.Edit2->setFocus();
    ASSERT_TRUE(ui.Edit2->hasFocus());
    ui.Edit2->setText(QStringLiteral("caption"));
    // The link follows the field in the tab order.
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ui.Label12);
    Press(Qt::Key_Return);
    EXPECT_EQ(ui.Edit2->text(), QString());
    EXPECT_EQ(form->StyleTag, std::nullopt) << "Enter went to \"Save as BMP\"";

    ui.PageControl1->setCurrentIndex(2);
    int asked = 0;
    TColor offered = clNone;
    const test::AnswerEvery<QColorDialog> colors([&](QColorDialog& d) {
        ++asked;
        offered = FromQColor(d.currentColor());
        d.setCurrentColor(ToQColor(0x00123456));
        return true;
    });
    ui.Label24->setFocus();
    // Every colour label is a stop of its own, in the order shown, and each
    // scrolls into view when reached.
    QList<QWidget*> reached;
    for (int i = 0; i < 40 && reached.size() < 16; ++i) {
        Press(Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        if (auto* l = qobject_cast<TColorLabel*>(f)) {
            reached << l;
            const QRect shown = ui.ScrollBox5->viewport()->rect();
            EXPECT_TRUE(shown.contains(QRect(l->mapTo(ui.ScrollBox5->viewport(), QPoint(0, 0)), l->size())))
                << l->objectName().toStdString() << " is out of view";
        }
    }
    ASSERT_EQ(reached.size(), 16);
    EXPECT_EQ(reached.front(), ui.GBUpBorder);
    EXPECT_EQ(reached.back(), ui.GBDownLight);
    // Space on "OnMouseMove, Face" asks with its colour and sets it.
    ui.GBMoveFace->setFocus();
    const TColor before = ui.GBMoveFace->Color();
    Press(Qt::Key_Space);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(offered, before);
    EXPECT_EQ(ui.GBMoveFace->Color(), TColor(0x00123456));
    ASSERT_TRUE(BackToTheWindow());
    Press(Qt::Key_Enter);
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(BackToTheWindow());
    EXPECT_EQ(form->StyleTag, std::nullopt);

    // "Show Manager" too.
    ui.Label23->setFocus();
    EXPECT_TRUE(ui.Label23->hasFocus());
}

// Every control a page lets the focus reach has a name a listener
// understands, none twice on a page; the preview's name follows its caption.
TEST_F(KeyboardTest, EveryFocusableControlOfEveryPageHasItsOwnName)
{
    const auto& ui = form->Controls();
    for (int page = 0; page < ui.PageControl1->count(); ++page) {
        ui.PageControl1->setCurrentIndex(page);
        SCOPED_TRACE(ui.PageControl1->tabText(page).toStdString());
        // As a screen reader walks it: the accessible tree, not the widget tree
        // (a spin edit's inner text field is part of the spin edit).
        QStringList names;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
            for (int i = 0; i < a->childCount(); ++i) {
                QAccessibleInterface* c = a->child(i);
                if (!c || c->state().invisible)
                    continue;
                const QAccessible::Role role = c->role();
                if (c->state().focusable && role != QAccessible::ListItem && role != QAccessible::Cell) {
                    QString name = c->text(QAccessible::Name);
                    // A combo box's name is its choice; what it chooses is its label's.
                    if (role == QAccessible::ComboBox) {
                        const auto labels = c->relations(QAccessible::Label);
                        EXPECT_FALSE(labels.isEmpty()) << name.toStdString() << " has no label";
                        if (!labels.isEmpty())
                            name = labels.first().first->text(QAccessible::Name) + QStringLiteral(": ") + name;
                    }
                    const QString who = c->object() ? c->object()->objectName().toStdString().c_str() : "";
                    EXPECT_FALSE(name.trimmed().isEmpty()) << who.toStdString();
                    EXPECT_FALSE(names.contains(name)) << name.toStdString();
                    EXPECT_FALSE(name.contains(QLatin1Char('&'))) << name.toStdString();
                    names << name;
                }
                walk(c);
            }
        };
        walk(QAccessible::queryAccessibleInterface(ui.PageControl1->currentWidget()));
        EXPECT_TRUE(names.contains(QStringLiteral("Save as BMP"))) << "the walk reached the page's controls";
    }
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(ui.Button10);
    EXPECT_EQ(preview->text(QAccessible::Name), QStringLiteral("Gradient button preview: Button"));
    EXPECT_EQ(preview->role(), QAccessible::Button);
    ui.Edit2->setText(QStringLiteral("Go && &Stop"));
    EXPECT_EQ(preview->text(QAccessible::Name), QStringLiteral("Gradient button preview: Go & Stop"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.GBMoveFace)->text(QAccessible::Name),
              QStringLiteral("OnMouseMove, Face"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.Button12)->text(QAccessible::Name),
              QStringLiteral("Save as BMP"));
}

// A focused "Save as BMP" looks other than an unfocused one (its default ring
// alone would be the same both ways); the preview beside it paints the same.
TEST_F(KeyboardTest, TheFocusedDefaultButtonShowsItsFocus)
{
    const auto& ui = form->Controls();
    ui.Edit2->setFocus();
    QApplication::processEvents();
    const QImage plain = ui.Button12->grab().toImage();
    const QImage preview = ui.Button10->grab().toImage();
    ui.Button12->setFocus();
    QApplication::processEvents();
    EXPECT_NE(ui.Button12->grab().toImage(), plain);
    ui.Edit2->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ui.Button12->grab().toImage(), plain);
    EXPECT_EQ(ui.Button10->grab().toImage(), preview);
}

}  // namespace
}  // namespace vbm
