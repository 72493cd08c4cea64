#include "platform/ButtonHook.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vbm {

TButtonHook::TButtonHook(TButton* control, QObject* parent) : QObject(parent), FControl(control)
{
    control->installEventFilter(this);
}

TButtonHook::~TButtonHook()
{
    if (FControl)
        FControl->removeEventFilter(this);
}

bool TButtonHook::Qualifies(const QObject* o)
{
    return o->metaObject() == &TButton::staticMetaObject || o->metaObject() == &TBitBtn::staticMetaObject;
}

bool TButtonHook::eventFilter(QObject* watched, QEvent* e)
{
    // A control being destroyed still sends events, but is a button no more:
    // it is let alone (and never cast to one).
    if (!Qualifies(watched) || watched != FControl)
        return false;
    bool paint = true;
    switch (e->type()) {
    case QEvent::Paint:
        // The control's own paint first, then the look over it.
        static_cast<QObject*>(FControl.data())->event(e);
        PaintOver();
        return true;
    case QEvent::FocusIn: IsHot = true; break;
    case QEvent::FocusOut: IsHot = false; break;
    case QEvent::Enter:
    case QEvent::Leave:
        paint = FControl->isEnabled();
        if (paint)
            IsHot = e->type() == QEvent::Enter;
        break;
    case QEvent::EnabledChange: IsHot = false; break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        paint = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        if (paint)
            IsMouseDown = true;
        break;
    case QEvent::MouseButtonRelease:
        paint = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        if (paint)
            IsMouseDown = false;
        break;
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(e);
        paint = k->key() == Qt::Key_Space && !SpaceRepeat;
        if (k->key() == Qt::Key_Space) {
            IsSpaceDown = true;
            SpaceRepeat = true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        // A held key repeats as release-press pairs marked auto-repeat: only the real release counts.
        const auto* k = static_cast<QKeyEvent*>(e);
        paint = k->key() == Qt::Key_Space && !k->isAutoRepeat();
        if (paint) {
            IsSpaceDown = false;
            SpaceRepeat = false;
        }
        break;
    }
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::ParentChange: break;
    default: paint = false; break;
    }
    if (paint)
        FControl->update();
    return false;
}

}  // namespace vbm
