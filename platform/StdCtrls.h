#pragma once
// Small standard controls with the event slots the windows' handlers use:
// a label that reports clicks and mouse movement, and a panel used as a colour swatch.

#include "platform/Color.h"
#include "platform/Control.h"

#include <QFrame>
#include <QLabel>

class QComboBox;

namespace vbm {

// A drop-down list whose items are all the given number of pixels high.
void SetItemHeight(QComboBox* box, int height);

// A label that can stand for a link: given a tab focus policy, it shows a
// focus mark while it has the focus, and Space or Enter click it.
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
    // On (the default), the label takes the size of its text when it is shown
    // and whenever its font changes, keeping its top-left corner: bold text
    // is never cut.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool v);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    // The style's focus frame around the label while it has the focus.
    void PaintFocusMark();
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void AdjustBounds();

    bool FAutoSize = true;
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
