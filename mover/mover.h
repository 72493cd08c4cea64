#pragma once
// Visual resizing: takes over the mouse of a set of preview controls, lets the
// user drag the right and bottom edges by small black nodes (or the whole
// bottom-right corner with Shift held), and gives every control its own
// handlers back when deactivated. Works on any control with replaceable mouse
// event slots (custom-drawn or not). Knows no window of the program: what the
// program does when a node is released is a callback.

#include "platform/Control.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <vector>

namespace vbm {

// The saved handlers of one event slot, by the control's position in the list.
template <typename TEvent>
using TMethodArray = std::vector<TEvent>;

using TControlList = QList<QPointer<QWidget>>;

class TMover : public QObject {
    Q_OBJECT
public:
    static constexpr int NodeCount = 8;
    static constexpr int NodeSize = 5;

    explicit TMover(QObject* Owner = nullptr);
    ~TMover() override;

    // The attached controls, in the order they were added. Callers may remove
    // from it; adding or removing takes over or gives back nothing. A control
    // without mouse event slots (see MouseEventSlots) is left alone.
    TControlList& Controls() { return FControls; }
    void Add(QWidget* control);

    bool Active() const { return FActive; }
    void SetActive(bool value);

    // Installed as the attached controls' handlers while active.
    void ControlMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ControlMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void ControlMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // The nodes' handlers.
    void NodeMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void NodeMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void NodeMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // Puts the nodes around a control, in its parent, and shows the three that resize.
    void PlaceNodes(QWidget* control);
    void ShowNodes(bool visible);

    // Runs after a node drag has ended, the capture released.
    std::function<void()> OnNodeRelease;

    // For the program's tests and the benchmark.
    TCustomControl* Node(int index) const { return FNodes[size_t(index)]; }
    QWidget* Target() const { return FTarget; }
    bool Dragging() const { return FDragging; }
    bool Sizing() const { return FSizing; }

private:
    void CreateNodes();
    // Both drags start only while active and on a window control, and end alike.
    QWidget* StartDrag(TObject* Sender, int X, int Y, bool& flag);
    void EndDrag(bool& flag);
    void SetScreenCursor(TCursor cursor);
    void ResetScreenCursor();
    void Capture(QWidget* w);
    void ReleaseCapture();

    bool FDragging = false;
    bool FSizing = false;
    QPoint FLastPos;
    std::vector<QPointer<TCustomControl>> FNodes;
    QPointer<QWidget> FTarget;
    TMethodArray<TNotifyEvent> FSavedOnClick;
    TMethodArray<TMouseEvent> FSavedOnMouseDown;
    TMethodArray<TMouseMoveEvent> FSavedOnMouseMove;
    TMethodArray<TMouseEvent> FSavedOnMouseUp;
    TControlList FControls;
    bool FActive = false;
    // The controls whose events SetActive(true) took, by position: they get
    // them back whatever happened to the list meanwhile (empty where a control
    // appeared twice, so it is taken over and given back once).
    TControlList FTakenOver;
    bool FScreenCursorSet = false;
    QPointer<QWidget> FCaptured;
};

}  // namespace vbm
