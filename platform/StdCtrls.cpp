/*
 * Extends Qt's label, frame and combo box items through event overrides and a delegate. The
 * label's mouse, leave and key events end in the handler slots, called through CallGuarded and
 * only when a slot is set. Its size follows the font through event and AdjustBounds, and its focus
 * mark is painted over the text. The panel fills itself with its colour before Qt draws the frame.
 */
#include "platform/StdCtrls.h"

#include "platform/Application.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace vbm {

namespace {

// Replaces only the height of the size hint; the width still follows the item's content.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), FHeight(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), FHeight);
    }

private:
    int FHeight;
};

}  // namespace

// The view does not own its delegate, so the box is made its parent and deletes it.
void SetItemHeight(QComboBox* box, int height) { box->setItemDelegate(new FixedHeightDelegate(height, box)); }

// Without tracking, Qt sends mouse moves only while a button is held, and OnMouseMove would miss
// plain hovering.
TLabel::TLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

void TLabel::SetFontStyle(TFontStyles style)
{
    QFont f = font();
    ApplyFontStyles(f, style);
    setFont(f);
}

TFontStyles TLabel::FontStyle() const { return FontStylesOf(font()); }

void TLabel::SetFontColor(TColor c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    setPalette(p);
}

void TLabel::SetAutoSize(bool v)
{
    FAutoSize = v;
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    // resize leaves the top-left corner in place, so the label grows to the right and downward.
    if (FAutoSize)
        resize(sizeHint());
}

bool TLabel::event(QEvent* e)
{
    // QLabel handles the event first, so that the size hint already reflects the new font.
    const bool handled = QLabel::event(e);
    // Window code may set the font before the text: the size is also taken on showing.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::Show)
        AdjustBounds();
    return handled;
}

void TLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    PaintFocusMark();
}

void TLabel::PaintFocusMark()
{
    if (!hasFocus())
        return;
    QStylePainter p(this);
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.backgroundColor = palette().color(QPalette::Window);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, o);
}

void TLabel::keyPressEvent(QKeyEvent* e)
{
    const int k = e->key();
    // With a modifier held, or with no OnClick set, the key goes on to QLabel.
    if ((k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier &&
        OnClick) {
        CallGuarded([&] { OnClick(this); });
        return;
    }
    QLabel::keyPressEvent(e);
}

void TLabel::focusInEvent(QFocusEvent* e)
{
    QLabel::focusInEvent(e);
    // In a scroll box, the label scrolls into view whichever way the focus came.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* box = qobject_cast<QScrollArea*>(w)) {
            box->ensureWidgetVisible(this, 0, 0);
            // Only the nearest enclosing scroll area is moved.
            break;
        }
}

void TLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // Letting go outside the label does not count as a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        CallGuarded([&] { OnClick(this); });
}

void TLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    const QPoint p = e->position().toPoint();
    if (OnMouseMove)
        CallGuarded(
            [&] { OnMouseMove(this, TCustomControl::ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y()); });
}

void TLabel::leaveEvent(QEvent* e)
{
    QLabel::leaveEvent(e);
    if (OnMouseLeave)
        CallGuarded([&] { OnMouseLeave(this); });
}

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TPanel::SetColor(TColor c)
{
    // Setting the same colour again costs no repaint.
    if (c == FColor)
        return;
    FColor = c;
    update();
}

void TPanel::paintEvent(QPaintEvent* e)
{
    {
        // The inner block ends this painter before QFrame opens its own, since a widget takes only
        // one active painter at a time.
        QPainter p(this);
        p.fillRect(rect(), ToQColor(FColor));
    }
    QFrame::paintEvent(e);
}

}  // namespace vbm
