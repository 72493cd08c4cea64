#pragma once
// The six looks' previews as their settings make them, on a page never
// shown: what the exporter saves from without building the main window. The
// window's pages set their previews up with the same functions, so a preview
// here starts as the window's does, and a setting shown here reaches the
// preview as the page's control would pass it on.

#include "export/CaptureSource.h"
#include "platform/Font.h"
#include "settings/DesignFile.h"
#include "settings/Settings.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

class QWidget;

namespace vbm {

class TCustomControl;
class TScrollBox;
class TXPMenu;

// The font of the window and of every preview at start: MS Sans Serif, 11 pixels.
TFont WindowFont();
// A preview's start values: caption "Button", hand cursor, the window font.
void SetUpPreview(TCustomControl* preview);
// The start values of each preview beyond its place and size on its page.
void SetUpGradientPreview(TGradBtn& b);
void SetUpXPPreview(TJvXPButton& b);
void SetUpGlassPreview(TXiButton& b);
void SetUpOfficePreview(TButton& b);
void SetUpCheckBoxPreview(TJvCheckBox& b);
void SetUpRadioButtonPreview(TJvRadioButton& b);

// A check box or radio button picture sizes itself by its caption and font,
// and is kept to 999 x 999 like every other picture: raises EPlatformError
// naming setting ("caption", "font") when the pair would make it larger.
void CheckMarkPictureSize(const QString& caption, const TFont& font, const QString& setting);

// The font a design or a command line gives, as the font dialog gives it over
// the preview's: the face picked, colour and script as the preview had them,
// then the colour picked.
TFont GivenFont(const TFont& previewFont, const TFont& given);

class TLookPreviews : public TCaptureSource {
public:
    // Every preview as the window has it at start-up, on the gradient page.
    TLookPreviews();
    ~TLookPreviews() override;
    TLookPreviews(const TLookPreviews&) = delete;
    TLookPreviews& operator=(const TLookPreviews&) = delete;

    // What each page's controls would hold now.
    const TGradientSettings& Gradient() const { return FGradient; }
    const TXPSettings& XP() const { return FXP; }
    const TGlassSettings& Glass() const { return FGlass; }
    const TOfficeSettings& Office() const { return FOffice; }
    const TMarkSettings& CheckBox() const { return FCheckBox; }
    const TMarkSettings& RadioButton() const { return FRadioButton; }

    // Sets the settings given, in the page's order, as its controls pass
    // them on to the preview; the others stay. A glyph that cannot be read,
    // a font too large or a check box too large raise EPlatformError, and what
    // was set before stays set, as on the page.
    void ShowGradient(const TGradientSettings& s, const TGiven& given);
    void ShowXP(const TXPSettings& s, const TGiven& given);
    void ShowGlass(const TGlassSettings& s, const TGiven& given);
    void ShowOffice(const TOfficeSettings& s, const TGiven& given);
    void ShowCheckBox(const TMarkSettings& s, const TGiven& given);
    void ShowRadioButton(const TMarkSettings& s, const TGiven& given);

    // Every page's settings as a design keeps them, with the page and format given.
    TDesignSettings DesignSettings(std::optional<TLook> page, const QString& exportFormat) const;
    // Each page's settings a design gave, in page order.
    void ShowDesign(const TDesignSettings& d, const TDesignGiven& given);

    // The look a save takes: the page's "Save as BMP" sets it.
    void SetStyleTag(std::optional<TLook> look);

    std::optional<TLook> CaptureStyleTag() const override { return FStyleTag; }
    TGradBtn& GradientPreview() override { return *FGradBtn; }
    bool GradientEnabledChecked() const override { return FGradient.Common.Enabled; }
    int GradientFrameSize() const override { return FGradient.Frame; }
    TJvXPButton& XPPreview() override { return *FXPButton; }
    bool XPEnabledChecked() const override { return FXP.Common.Enabled; }
    TXiButton& GlassPreview() override { return *FXiButton; }
    bool GlassEnabledChecked() const override { return FGlass.Common.Enabled; }
    TGlassEdgeColors GlassUpColors() const override;
    TGlassEdgeColors GlassOverColors() const override;
    TButton& OfficePreview() override;
    TBitBtn& OfficeGlyphPreview() override { return *FOfficeGlyph; }
    bool OfficeEnabledChecked() const override { return FOffice.Common.Enabled; }
    QWidget& OfficePage() override { return *FPage; }
    TJvCheckBox& CheckBoxPreview() override { return *FCheckBoxMark; }
    bool CheckBoxEnabledChecked() const override { return FCheckBox.Common.Enabled; }
    TJvRadioButton& RadioButtonPreview() override { return *FRadioButtonMark; }
    bool RadioButtonEnabledChecked() const override { return FRadioButton.Common.Enabled; }

private:
    std::unique_ptr<QWidget> FPage;
    TGradBtn* FGradBtn;
    TJvXPButton* FXPButton;
    TXiButton* FXiButton;
    TButton* FOfficeButton;
    TBitBtn* FOfficeGlyph;
    TXPMenu* FOfficeMenu;
    TScrollBox* FCheckBoxBox;
    TJvCheckBox* FCheckBoxMark;
    TScrollBox* FRadioButtonBox;
    TJvRadioButton* FRadioButtonMark;
    std::optional<TLook> FStyleTag;
    // The glass page's caption colour panels, which may differ from the preview after "Custom".
    std::array<TColor, 3> FGlassTextPanels{clBlack, clBlack, clBlack};

    TGradientSettings FGradient;
    TXPSettings FXP;
    TGlassSettings FGlass;
    TOfficeSettings FOffice;
    TMarkSettings FCheckBox;
    TMarkSettings FRadioButton;
};

}  // namespace vbm
