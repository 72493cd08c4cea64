/*
 * Keeps a preview button's style, font and size, and its hover and focus flags. The button passes
 * its events to Track, which updates the flags and asks for a repaint; Paint then has Look gather
 * them with the button's live state and draws the result through PaintTo.
 */
#include "platform/JvCheckBox.h"

#include "platform/Bitmap.h"
#include "platform/WindowSystem.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

namespace vbm {

TMarkControl::TMarkControl(QAbstractButton* self, bool radio, bool captionLeft)
    : FSelf(self), FRadio(radio), FCaptionLeft(captionLeft)
{
    self->setStyle(PreviewStyle());
    // A mouse move with no button held must reach the control: it starts the hover look.
    self->setMouseTracking(true);
    // Qt then erases nothing before a paint, so the picture must cover the whole control,
    // background included.
    self->setAttribute(Qt::WA_OpaquePaintEvent);
    SetFont(FFont);
}

void TMarkControl::SetFont(const TFont& v)
{
    FFont = v;
    FSelf->setFont(v.ToQFont());
    AdjustSize();
    FSelf->update();
}

void TMarkControl::SetCaption(const QString& v)
{
    FSelf->setText(v);
    AdjustSize();
    FSelf->update();
}

void TMarkControl::AdjustSize()
{
    const TSize s = MarkControlSize(FSelf->text(), FFont);
    FSelf->resize(s.cx, s.cy);
}

TMarkControlLook TMarkControl::Look() const
{
    TMarkControlLook l;
    l.Width = FSelf->width();
    l.Height = FSelf->height();
    l.Caption = FSelf->text();
    l.Font = FFont;
    const QWidget* parent = FSelf->parentWidget();
    // A control without a parent takes the colour from its own palette.
    l.Background = PixelToColor((parent ? parent : FSelf)->palette().color(QPalette::Window).rgb());
    l.Radio = FRadio;
    l.CaptionLeft = FCaptionLeft;
    l.Enabled = FSelf->isEnabled();
    l.Checked = FSelf->isChecked();
    l.Hot = FHot;
    l.Down = FSelf->isDown();
    l.FocusShown = FKeyboardFocus && FSelf->hasFocus();
    return l;
}

void TMarkControl::PaintTo(TCanvas& target) const { PaintMarkControl(target, Look()); }

void TMarkControl::Paint()
{
    TBitmap picture(FSelf->width(), FSelf->height());
    QPainter p(FSelf);
    const TScaledText text(p);
    PaintTo(picture.Canvas());
    DrawPicture(p, picture.Image(), text.Runs());
}

void TMarkControl::Track(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove: FHot = true; break;
    case QEvent::Leave: FHot = false; break;
    case QEvent::FocusIn: {
        // The focus mark shows only after the keyboard moved the focus.
        const Qt::FocusReason r = static_cast<const QFocusEvent*>(e)->reason();
        // A mouse click brings another reason and so clears the flag, as does focus that returns
        // with window activation.
        FKeyboardFocus = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
        break;
    }
    case QEvent::FocusOut: FKeyboardFocus = false; break;
    // Paint events pass through Track too: an update for them would schedule repaints without end.
    default: return;
    }
    FSelf->update();
}

}  // namespace vbm
