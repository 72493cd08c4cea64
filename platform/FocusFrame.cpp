#include "platform/FocusFrame.h"

#include "platform/Color.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>

namespace vbm {

namespace {

// Paints after the box's own painting: the box keeps its frame and look, the
// mark is laid over the frame's pixels only.
class FocusFramePainter : public QObject {
public:
    explicit FocusFramePainter(QFrame* box) : QObject(box), FBox(box) { box->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != FBox)
            return false;
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            FBox->update();
        if (e->type() != QEvent::Paint || !FBox->hasFocus())
            return false;
        static_cast<QObject*>(FBox)->event(e);
        QPainter p(FBox);
        p.setPen(ToQColor(clHighlight));
        const int width = std::max(1, FBox->frameWidth());
        for (int i = 0; i < width; ++i)
            p.drawRect(FBox->rect().adjusted(i, i, -1 - i, -1 - i));
        return true;
    }

private:
    QFrame* FBox;
};

}  // namespace

void ShowFocusOnFrame(QFrame* box) { new FocusFramePainter(box); }

}  // namespace vbm
