// The main window without a mouse: the menus' shortcuts, F10 for the menu
// bar, and Ctrl+Tab / Ctrl+Shift+Tab for the pages from whichever control
// holds the focus (a custom-drawn control keeps the keys it is given, so the
// tab widget would never see them).

#include "app/Unit1.h"
#include "platform/Connect.h"

#include <QApplication>
#include <QShortcut>

namespace vbm {

namespace {

void FocusFirstControl(QWidget* page)
{
    QWidget* w = page->nextInFocusChain();
    for (int i = 0; i < 1000 && w != page; ++i, w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

}  // namespace

void TForm1::SetUpKeyboard()
{
    OpenDesign1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveDesign1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    FUi.Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    FUi.About1->setShortcut(QKeySequence(Qt::Key_F1));

    auto* menuBarKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    Connect(menuBarKey, &QShortcut::activated, this,
            [this] { FUi.MainMenu1->setActiveAction(FUi.File1->menuAction()); });

    const auto turnPage = [this](int step) {
        QTabWidget* pages = FUi.PageControl1;
        QWidget* focus = QApplication::focusWidget();
        const bool onPage = focus && pages->currentWidget()->isAncestorOf(focus);
        pages->setCurrentIndex((pages->currentIndex() + step + pages->count()) % pages->count());
        // The focus left with the page: it goes to the new page's first control, not
        // wherever the hidden one's next control happened to be.
        if (onPage)
            FocusFirstControl(pages->currentWidget());
    };
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    Connect(next, &QShortcut::activated, this, [turnPage] { turnPage(1); });
    // Shift turns Tab into Backtab; both spellings reach the same step.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)}) {
        auto* previous = new QShortcut(keys, this);
        Connect(previous, &QShortcut::activated, this, [turnPage] { turnPage(-1); });
    }
}

}  // namespace vbm
