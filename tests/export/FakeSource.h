#pragma once
// The main window as the save dialog sees it, for the export tests: one
// preview of each look in one window and the page controls the save
// consults; CaptureLook over it is what "Save" does.

#include "export/CaptureSource.h"
#include "platform/Buttons.h"
#include "platform/JvCheckBox.h"
#include "platform/JvRadioButton.h"
#include "widgets/GradBtn.h"
#include "widgets/JvXPButton.h"
#include "widgets/XiButton.h"

#include <QWidget>

namespace vbm::test {

class FakeSource : public TCaptureSource {
public:
    FakeSource()
    {
        Gradient = new TGradBtn(&Window);
        Gradient->SetBounds(5, 5, 80, 40);
        Gradient->SetCaption(QStringLiteral("Button"));
        Gradient->SetBeginColor(clWhite);
        Gradient->SetEndColor(33023);
        Gradient->SetGradientStyle(gsVertical);
        Gradient->SetTabStop(true);
        XP = new TJvXPButton(&Window);
        XP->SetBounds(5, 60, 90, 36);
        XP->SetCaption(QStringLiteral("Button"));
        Glass = new TXiButton(&Window);
    }

    std::optional<TLook> CaptureStyleTag() const override { return StyleTag; }
    TGradBtn& GradientPreview() override { return *Gradient; }
    bool GradientEnabledChecked() const override { return GradientEnabled; }
    int GradientFrameSize() const override { return FrameSize; }
    TJvXPButton& XPPreview() override { return *XP; }
    bool XPEnabledChecked() const override { return XPEnabled; }
    TXiButton& GlassPreview() override { return *Glass; }
    bool GlassEnabledChecked() const override { return Enabled; }
    TGlassEdgeColors GlassUpColors() const override { return GlassUp; }
    TGlassEdgeColors GlassOverColors() const override { return GlassOver; }
    TButton& OfficePreview() override { return *Office; }
    TBitBtn& OfficeGlyphPreview() override { return *OfficeGlyph; }
    bool OfficeEnabledChecked() const override { return Enabled; }
    QWidget& OfficePage() override { return *Page; }
    TJvCheckBox& CheckBoxPreview() override { return *Check; }
    bool CheckBoxEnabledChecked() const override { return Enabled; }
    TJvRadioButton& RadioButtonPreview() override { return *Radio; }
    bool RadioButtonEnabledChecked() const override { return Enabled; }

    QWidget Window;
    TButton* Office = new TButton(&Window);
    TBitBtn* OfficeGlyph = new TBitBtn(&Window);
    TJvCheckBox* Check = new TJvCheckBox(&Window);
    TJvRadioButton* Radio = new TJvRadioButton(&Window);
    TGradBtn* Gradient;
    TJvXPButton* XP;
    TXiButton* Glass;
    std::optional<TLook> StyleTag;
    bool GradientEnabled = true;
    int FrameSize = 1;
    bool XPEnabled = true;
    // The "Button Enabled" box of the glass, office and mark pages, the glass
    // labels' colours and the office page. A test may point any preview at a
    // widget of its own.
    bool Enabled = true;
    TGlassEdgeColors GlassUp, GlassOver;
    QWidget* Page = &Window;
};

}  // namespace vbm::test
