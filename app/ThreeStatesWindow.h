#pragma once
// "Three States": a tool window beside the main window showing the normal,
// over and down pictures of the page shown, as "Save" would write them, at
// their real size and kept up to date as the settings change. The pictures
// are made from the snapshot of the page's preview, as "Save" makes them: the
// pages and previews never change for it.

#include "look/Looks.h"
#include "platform/Bitmap.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;
class QScrollArea;

namespace vbm {

class TForm1;

class TThreeStatesWindow : public QWidget {
    Q_OBJECT
public:
    explicit TThreeStatesWindow(TForm1& form);
    ~TThreeStatesWindow() override;

    // Takes the pictures of the page shown again now.
    void Refresh();
    // Asks for a refresh once the events of this turn are handled; many asks make one refresh.
    void ScheduleRefresh();
    // The look shown and its pictures, image 1 first; only image 1 when the
    // page's enable box is clear.
    std::optional<TLook> StyleTag() const { return FStyleTag; }
    const std::vector<TBitmap>& Pictures() const { return FPictures; }
    // The scale the pictures are painted at: 1, or the screen's whole scale of 2 or more.
    int PictureScale() const { return FScale; }
    // Beside the main window's right edge (its left edge when the screen has
    // no room on the right), tops level, on the screen; from then on it
    // follows the main window's moves until the user moves it elsewhere.
    void PlaceBesideMainWindow();
    bool FollowsMainWindow() const { return FFollowing; }

protected:
    // The main window's moves, and the repaints of the previews and colour labels.
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    // A refresh is asked for when a setting of a page changes.
    void WatchSettings();

    TForm1& FForm;
    std::optional<TLook> FStyleTag;
    std::vector<TBitmap> FPictures;
    int FScale = 1;
    bool FWatchingScreen = false;
    QLabel* FTitle;
    QLabel* FImages[3];
    QLabel* FCaptions[3];
    bool FScheduled = false;
    bool FFollowing = false;
    // Where this window put its frame and has not seen itself arrive yet.
    QList<QPoint> FPlacements;
    QMargins FFrame;
};

}  // namespace vbm
