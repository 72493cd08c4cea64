#pragma once
// What the save dialog reads of the main window: the look to export, its
// preview and the page controls the capture sequences consult. The main
// window implements it; the export layer never includes the window itself.

#include "look/Looks.h"
#include "platform/Color.h"

#include <QString>

class QWidget;

namespace vbm {

class TBitBtn;
class TButton;
class TGradBtn;
class TJvCheckBox;
class TJvRadioButton;
class TJvXPButton;
class TXiButton;

// The five edge and fill colours of one state of the glass button, as the
// glass page's colour labels of that state show them.
struct TGlassEdgeColors {
    TColor Border = 0;
    TColor Dark = 0;
    TColor Face = 0;
    TColor Grad = 0;
    TColor Light = 0;
};

class TCaptureSource {
public:
    virtual ~TCaptureSource() = default;
    // The main window's StyleTag: none until a page's "Save as BMP" chose a look.
    virtual std::optional<TLook> CaptureStyleTag() const = 0;

    // Gradient page: Button10, its "Button Enabled" box, the frame-size spin edit.
    virtual TGradBtn& GradientPreview() = 0;
    virtual bool GradientEnabledChecked() const = 0;
    virtual int GradientFrameSize() const = 0;

    // XP page: dxButton1 and its "Button Enabled" box.
    virtual TJvXPButton& XPPreview() = 0;
    virtual bool XPEnabledChecked() const = 0;

    // Glass page: XiButton1, its "Button Enabled" box, and the colours of its
    // "OnMouseUp" and "OnMouseMove" labels.
    virtual TXiButton& GlassPreview() = 0;
    virtual bool GlassEnabledChecked() const = 0;
    virtual TGlassEdgeColors GlassUpColors() const = 0;
    virtual TGlassEdgeColors GlassOverColors() const = 0;
    // Office page: the shown preview, the bit button, the "Button Enabled" box, the page itself.
    virtual TButton& OfficePreview() = 0;
    virtual TBitBtn& OfficeGlyphPreview() = 0;
    virtual bool OfficeEnabledChecked() const = 0;
    virtual QWidget& OfficePage() = 0;

    // CheckBox page: CheckBox10 and its "Button Enabled" box.
    virtual TJvCheckBox& CheckBoxPreview() = 0;
    virtual bool CheckBoxEnabledChecked() const = 0;

    // RadioButton page: JvRadioButton1 and its "Button Enabled" box.
    virtual TJvRadioButton& RadioButtonPreview() = 0;
    virtual bool RadioButtonEnabledChecked() const = 0;
};

}  // namespace vbm
