#pragma once
// A label with a colour swatch before its caption: the swatch shows the
// label's fill colour, which is what the label stands for. It keeps itself
// exactly as large as swatch and caption need and shows the hand pointer.

#include "platform/StdCtrls.h"

namespace vbm {

class TColorLabel : public TLabel {
    Q_OBJECT
public:
    explicit TColorLabel(QWidget* parent = nullptr);

    // The fill colour the swatch shows.
    TColor Color() const { return FColor; }
    void SetColor(TColor c);

    // Sets the caption and fits the label to it.
    void SetCaption(const QString& text);
    // Fits the label to its caption and font (after the caption was set through setText).
    void FitToCaption();

    // A heading stands for no colour: it may hide its swatch and keep only the caption.
    bool SwatchVisible() const { return FSwatchVisible; }
    void SetSwatchVisible(bool v);

    // Where the swatch lies, in the label's own pixels (empty when hidden).
    QRect SwatchRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int SwatchSide() const;
    void UpdateIndent();

    TColor FColor = clWhite;
    bool FSwatchVisible = true;
};

}  // namespace vbm
