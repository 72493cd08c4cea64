#include "app/ThreeStatesWindow.h"

#include "app/Design.h"
#include "app/Unit1.h"
#include "export/ThreeStates.h"
#include "platform/Application.h"
#include "platform/Connect.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace vbm {

namespace {

const char* const kStateCaptions[] = {"1 Normal", "2 Over", "3 Down"};

}  // namespace

TThreeStatesWindow::TThreeStatesWindow(TForm1& form) : QWidget(&form, Qt::Tool), FForm(form)
{
    setObjectName(QStringLiteral("ThreeStatesWindow"));
    setWindowTitle(QStringLiteral("Three States"));
    setFont(form.font());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    FTitle = new QLabel(content);
    column->addWidget(FTitle);
    for (int i = 0; i < 3; ++i) {
        FCaptions[i] = new QLabel(QLatin1String(kStateCaptions[i]), content);
        FImages[i] = new QLabel(content);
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
}

TThreeStatesWindow::~TThreeStatesWindow() { qApp->removeEventFilter(this); }

void TThreeStatesWindow::PlaceBesideMainWindow()
{
    const QRect main = FForm.frameGeometry();
    move(main.right() + 1 + (frameGeometry().width() - width()) / 2, main.top());
    resize(width(), FForm.height());
}

void TThreeStatesWindow::Refresh()
{
    FScheduled = false;
    FStyleTag = ShownPageKey(FForm);
    FPictures = CaptureStatesOfCopies(FForm, FStyleTag);
    FTitle->setText(FForm.Controls().PageControl1->tabText(FForm.Controls().PageControl1->currentIndex()));
    for (int i = 0; i < 3; ++i) {
        const bool shown = i < int(FPictures.size());
        FCaptions[i]->setVisible(shown);
        FImages[i]->setVisible(shown);
        if (shown)
            FImages[i]->setPixmap(QPixmap::fromImage(FPictures[i].Image()));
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
    // Every setting repaints a control of the main window when it changes:
    // its field, its swatch or label, or the preview itself.
    if (e->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &FForm)
        ScheduleRefresh();
    return false;
}

void TThreeStatesWindow::showEvent(QShowEvent* e)
{
    qApp->installEventFilter(this);
    QWidget::showEvent(e);
    ScheduleRefresh();
}

void TThreeStatesWindow::hideEvent(QHideEvent* e)
{
    qApp->removeEventFilter(this);
    // Closed by its own close box too: the menu's check mark follows.
    if (FForm.ThreeStates1)
        FForm.ThreeStates1->setChecked(false);
    QWidget::hideEvent(e);
}

}  // namespace vbm
