#include "mover/mover.h"

#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <algorithm>
#include <utility>

namespace vbm {

namespace {

// Where each node sits on its target's outline, column and row (0 start,
// 1 middle, 2 end), and its cursor.
struct NodeSpot {
    int Column;
    int Row;
    TCursor Cursor;
};
constexpr NodeSpot kSpots[TMover::NodeCount] = {
    {0, 0, TCursor::crSizeNWSE}, {1, 0, TCursor::crSizeNS}, {2, 0, TCursor::crSizeNESW}, {2, 1, TCursor::crSizeWE},
    {2, 2, TCursor::crSizeNWSE}, {1, 2, TCursor::crSizeNS}, {0, 2, TCursor::crSizeNESW}, {0, 1, TCursor::crSizeWE},
};
// Only the right, bottom-right and bottom nodes resize.
constexpr int kFirstShown = 3;
constexpr int kLastShown = 5;
// A Shift-drag never makes the preview this small or smaller.
constexpr int kShiftDragMinimum = 20;

// The node's left (or top) so that it is centred on that column (or row).
int Offset(int place, int start, int length)
{
    const int half = TMover::NodeSize / 2;
    switch (place) {
    case 0: return start - half;
    case 1: return start + length / 2 - half;
    default: return start + length - half;
    }
}

}  // namespace

TMover::TMover(QObject* Owner) : QObject(Owner) { CreateNodes(); }

TMover::~TMover()
{
    // No control may keep a handler that points here.
    SetActive(false);
    ResetScreenCursor();
    ReleaseCapture();
    // A node placed in a window that has gone already went with it.
    for (const auto& node : FNodes)
        delete node.data();
}

void TMover::CreateNodes()
{
    for (int i = 0; i < NodeCount; ++i) {
        auto* node = new TCustomControl(nullptr);
        node->setObjectName(QStringLiteral("Node%1").arg(i));
        node->SetBounds(0, 0, NodeSize, NodeSize);
        node->SetColor(clBlack);
        node->SetCursor(kSpots[i].Cursor);
        node->hide();
        node->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
            NodeMouseDown(s, b, sh, x, y);
        };
        node->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { NodeMouseMove(s, sh, x, y); };
        node->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
            NodeMouseUp(s, b, sh, x, y);
        };
        FNodes.emplace_back(node);
    }
}

void TMover::Add(QWidget* control) { FControls.append(control); }

void TMover::SetActive(bool value)
{
    if (value == FActive)
        return;
    if (value) {
        const auto n = size_t(FControls.size());
        FSavedOnClick.assign(n, nullptr);
        FSavedOnMouseDown.assign(n, nullptr);
        FSavedOnMouseMove.assign(n, nullptr);
        FSavedOnMouseUp.assign(n, nullptr);
        FTakenOver.clear();
        for (size_t i = 0; i < n; ++i) {
            QWidget* c = FControls[qsizetype(i)];
            TMouseEventSlots* events = MouseEventSlots(c);
            // Taken twice, the second save would be the mover's own handler.
            if (!events || FTakenOver.contains(c)) {
                FTakenOver.append(nullptr);
                continue;
            }
            FTakenOver.append(c);
            FSavedOnClick[i] = std::exchange(events->OnClick, nullptr);
            FSavedOnMouseDown[i] = std::exchange(
                events->OnMouseDown,
                [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { ControlMouseDown(s, b, sh, x, y); });
            FSavedOnMouseMove[i] = std::exchange(events->OnMouseMove, [this](TObject* s, TShiftState sh, int x, int y) {
                ControlMouseMove(s, sh, x, y);
            });
            FSavedOnMouseUp[i] = std::exchange(
                events->OnMouseUp,
                [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { ControlMouseUp(s, b, sh, x, y); });
        }
    } else {
        for (qsizetype i = 0; i < FTakenOver.size(); ++i) {
            TMouseEventSlots* events = MouseEventSlots(FTakenOver[i]);
            if (!events)
                continue;
            events->OnClick = FSavedOnClick[size_t(i)];
            events->OnMouseDown = FSavedOnMouseDown[size_t(i)];
            events->OnMouseMove = FSavedOnMouseMove[size_t(i)];
            events->OnMouseUp = FSavedOnMouseUp[size_t(i)];
        }
        FTakenOver.clear();
    }
    FActive = value;
}

void TMover::PlaceNodes(QWidget* control)
{
    FTarget = nullptr;
    if (!control)
        return;
    QWidget* parent = control->parentWidget();
    const QRect r = control->geometry();
    for (int i = 0; i < NodeCount; ++i) {
        TCustomControl* node = FNodes[size_t(i)];
        if (!node)
            continue;
        // A new parent hides a widget: only a change of parent is made.
        if (node->parentWidget() != parent)
            node->setParent(parent);
        node->SetBounds(Offset(kSpots[i].Column, r.x(), r.width()), Offset(kSpots[i].Row, r.y(), r.height()), NodeSize,
                        NodeSize);
        node->raise();
    }
    FTarget = control;
    ShowNodes(true);
}

void TMover::ShowNodes(bool visible)
{
    for (int i = kFirstShown; i <= kLastShown; ++i)
        if (TCustomControl* node = FNodes[size_t(i)])
            node->setVisible(visible);
}

QWidget* TMover::StartDrag(TObject* Sender, int X, int Y, bool& flag)
{
    auto* w = qobject_cast<QWidget*>(Sender);
    if (!FActive || !w)
        return nullptr;
    flag = true;
    Capture(w);
    FLastPos = w->mapToGlobal(QPoint(X, Y));
    return w;
}

void TMover::EndDrag(bool& flag)
{
    ResetScreenCursor();
    ReleaseCapture();
    flag = false;
}

void TMover::ControlMouseDown(TObject* Sender, TMouseButton, TShiftState, int X, int Y)
{
    if (QWidget* w = StartDrag(Sender, X, Y, FDragging))
        PlaceNodes(w);
}

void TMover::ControlMouseMove(TObject* Sender, TShiftState Shift, int X, int Y)
{
    auto* c = qobject_cast<QWidget*>(Sender);
    if (!c)
        return;
    if (FDragging) {
        if (Shift & ssShift) {
            SetScreenCursor(TCursor::crSizeNWSE);
            // Each dimension on its own: a pointer left of x = 21 still sizes the height.
            QSize size = c->size();
            if (X > kShiftDragMinimum)
                size.setWidth(X);
            if (Y > kShiftDragMinimum)
                size.setHeight(Y);
            c->resize(size);
        }
        PlaceNodes(c);
    }
    if (QWidget* window = c->window(); window->isVisible())
        window->repaint();
}

void TMover::ControlMouseUp(TObject* Sender, TMouseButton, TShiftState, int, int)
{
    if (!FDragging)
        return;
    // A control may raise its own mouse-up when the pointer leaves it with the
    // button still down (the gradient button does): that is not the drag's end,
    // or a Shift-drag could never make the preview larger.
    if (auto* c = qobject_cast<TCustomControl*>(Sender); c && c->LeftButtonHeld())
        return;
    EndDrag(FDragging);
}

void TMover::NodeMouseDown(TObject* Sender, TMouseButton, TShiftState, int X, int Y)
{
    StartDrag(Sender, X, Y, FSizing);
}

void TMover::NodeMouseMove(TObject* Sender, TShiftState, int X, int Y)
{
    auto* node = qobject_cast<TCustomControl*>(Sender);
    if (!FSizing || !node || !FTarget)
        return;
    const QPoint p = node->mapToGlobal(QPoint(X, Y));
    SetScreenCursor(TCursor::crSizeNWSE);
    QWidget* target = FTarget;
    const QPoint q = target->parentWidget() ? target->parentWidget()->mapFromGlobal(p) : p;
    // Right and bottom exclusive, as the target's bounds are kept.
    int left = target->x(), top = target->y();
    int right = left + target->width(), bottom = top + target->height();
    const auto it = std::find(FNodes.begin(), FNodes.end(), node);
    switch (it - FNodes.begin()) {
    case 3: right = q.x(); break;
    case 4:
        right = q.x();
        bottom = q.y();
        break;
    case 5: bottom = q.y(); break;
    default: break;
    }
    // No lower limit: past the opposite edge the target is shown without area.
    target->setGeometry(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
    node->move(node->pos() + (p - FLastPos));
    FLastPos = p;
    PlaceNodes(target);
}

void TMover::NodeMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    if (!FSizing)
        return;
    EndDrag(FSizing);
    if (OnNodeRelease)
        OnNodeRelease();
}

void TMover::SetScreenCursor(TCursor cursor)
{
    if (FScreenCursorSet) {
        QGuiApplication::changeOverrideCursor(ToQtCursor(cursor));
        return;
    }
    QGuiApplication::setOverrideCursor(ToQtCursor(cursor));
    FScreenCursorSet = true;
}

void TMover::ResetScreenCursor()
{
    if (!FScreenCursorSet)
        return;
    QGuiApplication::restoreOverrideCursor();
    FScreenCursorSet = false;
}

void TMover::Capture(QWidget* w)
{
    ReleaseCapture();
    // A press already routes the moves here; the explicit grab also covers a
    // press made by the program rather than the pointer. Qt grabs for a shown widget only.
    // Without an explicit grab (Wayland gives none) the press's implicit one carries the drag.
    if (w->isVisible() && CanGrabPointer()) {
        w->grabMouse();
        FCaptured = w;
    }
}

void TMover::ReleaseCapture()
{
    if (FCaptured && QWidget::mouseGrabber() == FCaptured)
        FCaptured->releaseMouse();
    FCaptured = nullptr;
}

}  // namespace vbm
