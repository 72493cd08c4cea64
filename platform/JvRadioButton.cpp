#include "platform/JvRadioButton.h"

#include <QEvent>

namespace vbm {

TJvRadioButton::TJvRadioButton(QWidget* parent) : QRadioButton(parent), FMark(this, true, true)
{
    // The preview stands alone: the export clears and sets it whatever its neighbours are.
    setAutoExclusive(false);
}

QSize TJvRadioButton::sizeHint() const
{
    const TSize s = MarkControlSize(text(), FMark.Font());
    return {s.cx, s.cy};
}

bool TJvRadioButton::event(QEvent* e)
{
    FMark.Track(e);
    return QRadioButton::event(e);
}

}  // namespace vbm
