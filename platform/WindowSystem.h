#pragma once
// What the screen and the window system allow: pictures shown crisp at any
// display scale, and the window features some compositors keep to themselves.

#include "platform/Canvas.h"

#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QRect>

#include <optional>
#include <vector>

class QObject;
class QPainter;
class QWidget;

namespace vbm {

// Device pixels per side that one picture pixel takes on a device of a
// whole pixel ratio: that ratio. At a fractional ratio picture pixels take
// its whole part or one more, so the picture keeps its size and every line.
int PicturePixelSide(qreal devicePixelRatio);

// The picture with its top-left at the painter's logical (0, 0), moved onto
// the next whole device pixel, never smoothed: each picture pixel a square of
// PicturePixelSide device pixels at a whole ratio; at a fractional one the
// picture fills the whole device pixels of its place, none of its rows or
// columns dropped.
// Given the text kept while the picture was painted (TTextRecorder), a whole
// ratio of 2 or more draws it from the font at that scale over the squares.
void DrawPicture(QPainter& painter, const QImage& picture, const std::vector<TTextRun>* text = nullptr);

// The scale at which text is drawn on the painter's device: a whole ratio of 2
// or more, where a picture's text is drawn from the font at that size rather
// than enlarged; otherwise 1, and the picture is shown with its own text.
int TextScale(const QPainter& painter);
int TextScale(qreal devicePixelRatio);

// While it lives, a painter's device with a TextScale above 1 keeps the text
// painted on this thread for DrawPicture to draw at that scale.
class TScaledText {
public:
    explicit TScaledText(const QPainter& painter);
    // None at a TextScale of 1: the picture holds its text.
    const std::vector<TTextRun>* Runs() const { return FText ? &FText->Runs : nullptr; }

private:
    std::optional<TTextRecorder> FText;
};

// The picture as a pixmap for a device of the given ratio, drawn alike; a
// picture painted at pictureScale already (a whole scale) is that much larger.
QPixmap PicturePixmap(const QImage& picture, qreal devicePixelRatio, int pictureScale = 1);

// Wayland compositors place top-level windows themselves, give no window
// opacity and no explicit pointer grab: the program leaves those out there.
bool WindowSystemPlacesWindows();
bool CanSetWindowOpacity();
bool CanGrabPointer();

// The space the window manager's frame takes around a window's client area;
// none while the window has no frame yet.
QMargins FrameMargins(const QWidget& window);

// The client top-left that puts a window of this client size, framed by
// frame, with its frame centred in area.
QPoint CentredClientPosition(const QRect& area, QSize client, QMargins frame);

// Centres the window's frame in the available area of the owner's screen (of
// its own screen without an owner), the same at every showing. Until the
// window manager has framed the window, the owner's frame stands in for its
// own. Placed by its client area, which is the one position Qt hands to the
// window manager unchanged whether the frame is known or not. Where the
// window system places windows itself it does nothing.
void CentreOnOwnersScreen(QWidget* window, const QWidget* owner);

// A dialog with no minimise box can still be minimised by the window
// manager: openbox keeps its minimise button on every dialog and tool window
// whatever the hints say, and minimising a window that is transient for
// another minimises that one too. From this call on, the window takes any
// minimise back at once, bringing back its owner (parent window) if that went with it.
void RefuseMinimising(QWidget* window);

// The frame rectangle of the given size beside anchor (a frame rectangle too,
// tops level): touching its right edge, or its left edge where the right side
// has no room for it; then moved, where it still overlaps an edge of area, to
// lie inside area (its top-left inside when it is larger than area).
QRect BesideWithin(const QRect& anchor, QSize frameSize, const QRect& area);

// On Wayland, Qt's own window decoration shows a maximise box on every window,
// fixed-size or not, a compositor's keys maximise any window without asking
// it, and a compositor that maximises a fixed-size window disconnects the
// program when its size stays. From this call on, a window of fixed size
// keeps it in the widget only, so that it takes whatever size a compositor
// configures; asked to maximise (or fill the screen), by the program or by
// the compositor, it takes the compositor's size for a moment, asks at once
// for its normal state and ends at its fixed size, unmaximised, its contents
// as they were. Elsewhere it does nothing.
void KeepFixedSizeWindowsUnmaximised(QObject* application);

// On a scaled screen the window's text is drawn unhinted across, and below 24
// bits it is smoothed: either way it comes out a little wider than the window
// was laid out for: the tabs of each tab
// bar drawn through a style sheet get narrower padding until they all fit
// without scroll arrows, and a
// label, check box or radio button whose text would run past its edge grows
// by the few pixels it needs. At scale 1 with unsmoothed text nothing changes.
void FitTextToControls(QWidget* window);

}  // namespace vbm
