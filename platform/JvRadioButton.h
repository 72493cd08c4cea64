#pragma once
// The radio button preview: the platform's radio button in the preview style,
// its caption left of the circle, sized and coloured as the check box preview.

#include "platform/JvCheckBox.h"

#include <QRadioButton>

namespace vbm {

class TJvRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TJvRadioButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& v) { FMark.SetCaption(v); }
    const TFont& Font() const { return FMark.Font(); }
    void SetFont(const TFont& v) { FMark.SetFont(v); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool v) { setChecked(v); }
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool v) { setEnabled(v); }
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    bool Hot() const { return FMark.Hot(); }
    void PaintTo(TCanvas& target) const { FMark.PaintTo(target); }
    QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override { FMark.Paint(); }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // A click selects; only the program clears it.
    void nextCheckState() override { setChecked(true); }

private:
    TMarkControl FMark;
};

}  // namespace vbm
