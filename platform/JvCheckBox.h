#pragma once
// The check box preview: the platform's check box in the preview style, sized
// by its caption and font, on its parent's colour. TMarkControl holds what it
// shares with the radio button preview.

#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/PreviewStyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QString>

class QEvent;

namespace vbm {

class TMarkControl {
public:
    TMarkControl(QAbstractButton* self, bool radio, bool captionLeft);

    const TFont& Font() const { return FFont; }
    // Caption and font changes resize the control, keeping its top-left corner.
    void SetFont(const TFont& v);
    void SetCaption(const QString& v);
    void AdjustSize();
    // Under the mouse: entered, or a mouse move arrived; left ends it.
    bool Hot() const { return FHot; }

    TMarkControlLook Look() const;
    void PaintTo(TCanvas& target) const;
    // The body of the control's paint event.
    void Paint();
    // Follows the mouse and the focus; called for every event of the control.
    void Track(const QEvent* e);

private:
    QAbstractButton* FSelf;
    bool FRadio;
    bool FCaptionLeft;
    TFont FFont;
    bool FHot = false;
    bool FKeyboardFocus = false;
};

// The preview control over one of the platform's two mark buttons.
template <class TBase>
class TMarkButton : public TBase {
public:
    TMarkButton(QWidget* parent, bool radio, bool captionLeft) : TBase(parent), FMark(this, radio, captionLeft) {}

    QString Caption() const { return this->text(); }
    void SetCaption(const QString& v) { FMark.SetCaption(v); }
    const TFont& Font() const { return FMark.Font(); }
    void SetFont(const TFont& v) { FMark.SetFont(v); }
    bool Checked() const { return this->isChecked(); }
    void SetChecked(bool v) { this->setChecked(v); }
    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool v) { this->setEnabled(v); }
    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    bool Hot() const { return FMark.Hot(); }
    // What the next paint draws: the style option's settings and the caption.
    TMarkControlLook Look() const { return FMark.Look(); }
    // The control's own picture, painted onto target at (0, 0).
    void PaintTo(TCanvas& target) const { FMark.PaintTo(target); }
    QSize sizeHint() const override
    {
        const TSize s = MarkControlSize(this->text(), FMark.Font());
        return {s.cx, s.cy};
    }

protected:
    bool event(QEvent* e) override
    {
        FMark.Track(e);
        return TBase::event(e);
    }
    void paintEvent(QPaintEvent*) override { FMark.Paint(); }
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

private:
    TMarkControl FMark;
};

class TJvCheckBox : public TMarkButton<QCheckBox> {
    Q_OBJECT
public:
    explicit TJvCheckBox(QWidget* parent = nullptr) : TMarkButton(parent, false, false) {}
};

}  // namespace vbm
