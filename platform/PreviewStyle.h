#pragma once
// How the check box and radio button previews look and size themselves: the
// platform's themed mark (Fusion, with a hover look of its own: Fusion draws
// none) and the caption beside it, sized by the wrapper's rule.

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Types.h"

#include <QProxyStyle>
#include <QString>

namespace vbm {

class TPreviewStyle : public QProxyStyle {
    Q_OBJECT
public:
    TPreviewStyle();
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// The one preview style of the program, owned by the application object.
QStyle* PreviewStyle();

// One cell of the system's check mark picture.
inline constexpr int kMarkWidth = 13;
inline constexpr int kMarkHeight = 13;

// The automatic size: the caption measured as the text output does
// (accelerator marks processed, no wrapping); caption width + mark width + 8
// wide, at least the mark; as high as the text, at least the mark + 4. An
// empty caption gives the mark's width and the mark's height + 4.
TSize MarkControlSize(const QString& caption, const TFont& font);

// Everything a check box or radio button preview paints from.
struct TMarkControlLook {
    int Width = 0;
    int Height = 0;
    QString Caption;
    TFont Font;
    // The parent's colour: the control has none of its own.
    TColor Background = clBtnFace;
    bool Radio = false;
    // The caption left of the mark instead of right of it.
    bool CaptionLeft = false;
    bool Enabled = true;
    bool Checked = false;
    bool Hot = false;
    bool Down = false;
    bool FocusShown = false;
};

// The whole control at (0,0) of the canvas.
void PaintMarkControl(TCanvas& canvas, const TMarkControlLook& look);

}  // namespace vbm
