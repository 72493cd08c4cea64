#pragma once
// Small standard controls with the event slots the windows' handlers use:
// a label that reports clicks and mouse movement, and a panel used as a colour swatch.

#include "platform/Color.h"
#include "platform/Control.h"

#include <QFrame>
#include <QLabel>

namespace vbm {

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    TNotifyEvent OnClick;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseLeave;
    // Font style set on the label's own font (bold, italic, underline, strike-out).
    void SetFontStyle(TFontStyles style);
    TFontStyles FontStyle() const;
    void SetFontColor(TColor c);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
    TColor Color() const { return FColor; }
    void SetColor(TColor c);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TColor FColor = clBtnFace;
};

}  // namespace vbm
