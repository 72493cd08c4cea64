// The "View" menu: the three-states window beside the main window.

#include "app/ThreeStatesWindow.h"
#include "app/Unit1.h"
#include "platform/Connect.h"

#include <QMenuBar>

namespace vbm {

void TForm1::SetUpViewMenu()
{
    // After "Help", so that the other menus keep their places.
    View1 = new QMenu(QStringLiteral("&View"), FUi.MainMenu1);
    View1->setObjectName(QStringLiteral("View1"));
    FUi.MainMenu1->addMenu(View1);
    ThreeStates1 = View1->addAction(QStringLiteral("&Three States"));
    ThreeStates1->setObjectName(QStringLiteral("ThreeStates1"));
    ThreeStates1->setCheckable(true);
    // The handler sets the check mark itself, from the window's visibility.
    Connect(ThreeStates1, &QAction::triggered, this, [this] { ThreeStates1Click(); });
}

void TForm1::ThreeStates1Click()
{
    if (!ThreeStatesWindow)
        ThreeStatesWindow = new TThreeStatesWindow(*this);
    const bool show = !ThreeStatesWindow->isVisible();
    if (show) {
        // Placed before it is shown, so that the window manager maps it there;
        // again once shown, as its frame may be known by then.
        ThreeStatesWindow->PlaceBesideMainWindow();
        ThreeStatesWindow->show();
        ThreeStatesWindow->PlaceBesideMainWindow();
        ThreeStatesWindow->Refresh();
    } else {
        ThreeStatesWindow->hide();
    }
    ThreeStates1->setChecked(show);
}

}  // namespace vbm
