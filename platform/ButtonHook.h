#pragma once
// A hook over one push button or bit button: it follows the mouse, the focus
// and the space key in its flags, has the control repainted on each change,
// and draws over each of the control's own paints. What it draws is the
// look's business (PaintOver).

#include "platform/Buttons.h"

#include <QObject>
#include <QPointer>

namespace vbm {

class TButtonHook : public QObject {
    Q_OBJECT
public:
    TButtonHook(TButton* control, QObject* parent);
    ~TButtonHook() override;

    // Exactly the two button classes take a hook, not classes derived from them.
    static bool Qualifies(const QObject* o);

    TButton* Control() const { return FControl; }
    // The control counts as hot: the mouse is over it, or it received the focus.
    bool IsHot = false;
    // The left button went down on the control and has not come up.
    bool IsMouseDown = false;
    // The space key is held on the control.
    bool IsSpaceDown = false;
    // A space key-down was already painted: auto-repeat does not repaint.
    bool SpaceRepeat = false;

protected:
    // Draws over the control right after its own paint.
    virtual void PaintOver() = 0;
    bool eventFilter(QObject* watched, QEvent* e) override;

    QPointer<TButton> FControl;
};

}  // namespace vbm
