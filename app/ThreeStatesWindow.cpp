#include "app/ThreeStatesWindow.h"

#include "app/Design.h"
#include "app/Unit1.h"
#include "export/ThreeStates.h"
#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/ColorLabel.h"
#include "platform/Connect.h"
#include "platform/FocusFrame.h"
#include "platform/WindowSystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace vbm {

namespace {

const char* const kStateCaptions[] = {"1 Normal", "2 Over", "3 Down"};
// What a screen reader calls each picture: its caption's state word.
const char* const kStateNames[] = {"Normal", "Over", "Down"};

}  // namespace

TThreeStatesWindow::TThreeStatesWindow(TForm1& form) : QWidget(&form, Qt::Tool), FForm(form)
{
    setObjectName(QStringLiteral("ThreeStatesWindow"));
    setWindowTitle(QStringLiteral("Three States"));
    // A view beside the work: the keys stay with the main window when it opens.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A window of its own to a screen reader, not a piece of the main one.
    SetAccessibleRole(this, QAccessible::Window);
    setFont(form.font());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // A one-pixel frame in the window's own colour, so the box looks frameless
    // until it has the focus and the frame shows the focus mark.
    scroll->setFrameShape(QFrame::Box);
    scroll->setFrameShadow(QFrame::Plain);
    scroll->setLineWidth(1);
    const QPalette textPalette = scroll->palette();
    QPalette framePalette = textPalette;
    framePalette.setColor(QPalette::WindowText, framePalette.color(QPalette::Window));
    scroll->setPalette(framePalette);
    ShowFocusOnFrame(scroll);
    scroll->setAccessibleName(QStringLiteral("Three states pictures"));
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    // The captions keep the window's text colour: set as their own, not inherited from the box.
    QPalette captionPalette;
    captionPalette.setColor(QPalette::WindowText, textPalette.color(QPalette::WindowText));
    content->setPalette(captionPalette);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    FTitle = new QLabel(content);
    column->addWidget(FTitle);
    for (int i = 0; i < 3; ++i) {
        FCaptions[i] = new QLabel(QLatin1String(kStateCaptions[i]), content);
        FImages[i] = new QLabel(content);
        FImages[i]->setAccessibleName(QLatin1String(kStateNames[i]));
        // Real size: the picture is never scaled.
        FImages[i]->setScaledContents(false);
        FImages[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        column->addWidget(FCaptions[i]);
        column->addWidget(FImages[i]);
    }
    column->addStretch(1);
    scroll->setWidget(content);
    resize(220, FForm.height());
    Connect(FForm.Controls().PageControl1, &QTabWidget::currentChanged, this, [this] { ScheduleRefresh(); });
    WatchSettings();
}

TThreeStatesWindow::~TThreeStatesWindow() { FForm.removeEventFilter(this); }

void TThreeStatesWindow::WatchSettings()
{
    const auto& ui = FForm.Controls();
    QWidget* pages = ui.PageControl1;
    const auto changed = [this] { ScheduleRefresh(); };
    // The pages' fields (the spin edits' and combo boxes' fields among
    // them), boxes and lists: each change of one is a setting's.
    for (QLineEdit* e : pages->findChildren<QLineEdit*>())
        Connect(e, &QLineEdit::textChanged, this, changed);
    for (QAbstractButton* b : pages->findChildren<QAbstractButton*>())
        Connect(b, &QAbstractButton::toggled, this, changed);
    for (QComboBox* c : pages->findChildren<QComboBox*>())
        Connect(c, &QComboBox::currentIndexChanged, this, changed);
    // A colour, font or glyph chosen in a dialog has no field: it shows on the
    // preview or on the page's colour labels, which repaint when it changes,
    // and so does a preview whose state (hot, focused) changes.
    QList<QWidget*> shown = {ui.Button10,          ui.dxButton1,  ui.XiButton1,     ui.OfficeButton,
                             ui.OfficeButtonGlyph, ui.CheckBox10, ui.JvRadioButton1};
    for (TColorLabel* label : pages->findChildren<TColorLabel*>())
        shown << label;
    for (QWidget* w : shown)
        w->installEventFilter(this);
}

void TThreeStatesWindow::PlaceBesideMainWindow()
{
    // A compositor that places windows itself keeps this one near its parent.
    if (WindowSystemPlacesWindows()) {
        if (height() != FForm.height())
            resize(width(), FForm.height());
        return;
    }
    FFollowing = true;
    // The frames touch, their tops level, on the main window's right or, with
    // no room there, its left; never past the screen's available area. Until
    // the window manager has framed this window its frame is not known: the
    // main window's stands in for it.
    const QRect main = FForm.frameGeometry();
    const QMargins own = FrameMargins(*this);
    FFrame = own;
    const QMargins frame = own.isNull() ? FrameMargins(FForm) : own;
    const QSize client(width(), FForm.height());
    QRect framed(QPoint(main.right() + 1, main.top()), client.grownBy(frame));
    if (const QScreen* screen = FForm.screen())
        framed = BesideWithin(main, framed.size(), screen->availableGeometry());
    const QPoint at = framed.topLeft() + QPoint(frame.left(), frame.top());
    if (FPlacements.isEmpty() || FPlacements.last() != at)
        FPlacements << at;
    // Placed by its client area, which is known whatever the frame turns out to be.
    if (geometry() != QRect(at, client))
        setGeometry(QRect(at, client));
}

void TThreeStatesWindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (!FFollowing)
        return;
    // One of its own placements arriving (the last stays: it is where the window is).
    if (const qsizetype i = FPlacements.indexOf(geometry().topLeft()); i >= 0) {
        FPlacements.remove(0, i);
        return;
    }
    // The window manager framed the window after it was placed: place it
    // again, by its frame. Any other move is the user's.
    if (FrameMargins(*this) != FFrame) {
        PlaceBesideMainWindow();
        return;
    }
    FFollowing = false;
    FPlacements.clear();
}

void TThreeStatesWindow::Refresh()
{
    FScheduled = false;
    FStyleTag = ShownLook(FForm);
    // On a screen of scale 2 or more, the pictures of that scale: what the
    // "@2x" files hold, not the pictures of scale 1 enlarged.
    FScale = TextScale(devicePixelRatioF());
    FPictures = NextSavePictures(FForm, FStyleTag, FScale);
    FTitle->setText(FForm.Controls().PageControl1->tabText(FForm.Controls().PageControl1->currentIndex()));
    for (int i = 0; i < 3; ++i) {
        const bool shown = i < int(FPictures.size());
        FCaptions[i]->setVisible(shown);
        FImages[i]->setVisible(shown);
        if (shown)
            FImages[i]->setPixmap(PicturePixmap(FPictures[i].Image(), devicePixelRatioF(), FScale));
    }
}

void TThreeStatesWindow::ScheduleRefresh()
{
    if (FScheduled || !isVisible())
        return;
    FScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // A failure to take the pictures is shown like any other; the window stays.
        CallGuarded([this] { Refresh(); });
    });
}

bool TThreeStatesWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == &FForm && (e->type() == QEvent::Move || e->type() == QEvent::Resize) && FFollowing)
        PlaceBesideMainWindow();
    if (e->type() == QEvent::Paint && watched != &FForm)
        ScheduleRefresh();
    return false;
}

void TThreeStatesWindow::showEvent(QShowEvent* e)
{
    FForm.installEventFilter(this);
    QWidget::showEvent(e);
    // Moved to a screen of another scale, the pictures are made at that scale.
    if (QWindow* w = windowHandle(); w && !FWatchingScreen) {
        FWatchingScreen = true;
        Connect(w, &QWindow::screenChanged, this, [this] { ScheduleRefresh(); });
    }
    ScheduleRefresh();
}

void TThreeStatesWindow::keyPressEvent(QKeyEvent* e)
{
    // A compositor may give the window the keys anyway; Escape then closes
    // it, as a keyboard user has no other way back on some desktops.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TThreeStatesWindow::hideEvent(QHideEvent* e)
{
    FForm.removeEventFilter(this);
    // Closed by its own close box too: the menu's check mark follows.
    if (FForm.ThreeStates1)
        FForm.ThreeStates1->setChecked(false);
    QWidget::hideEvent(e);
}

}  // namespace vbm
