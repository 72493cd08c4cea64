// The "CheckBox" page: caption, font, background colour, enable box and save
// of the check box preview CheckBox10.

#include "tests/app/MarkPageChecks.h"

namespace vbm {
namespace {

class CheckBoxPage : public PageSaveTest {
protected:
    // MarkPage is filled by position, so the order here binds each control to its role; two
    // swapped controls of the same type would still compile and would only show as failing checks.
    MarkPage<TJvCheckBox> Page() const
    {
        const auto& ui = form->Controls();
        return {ui.Edit1,
                ui.Label5,
                ui.JvXPButton5,
                ui.JvXPButton7,
                ui.CheckBox11,
                ui.JvXPButton6,
                ui.CheckBox10,
                ui.ScrollBox6,
                ui.ScrollBox7,
                QStringLiteral("CheckBox"),
                QStringLiteral("CheckBox")};
    }
};

TEST_F(CheckBoxPage, StartsSizedByItsCaptionAndClearingShrinksItToTheMark) { CheckStartCaptionAndClear(Page()); }

TEST_F(CheckBoxPage, ALargerFontMakesItLargerInPlace) { CheckFontGrowsThePreview(Page()); }

TEST_F(CheckBoxPage, ACaptionOrFontThatWouldMakeThePictureOver999IsRefused) { CheckPictureIsLimitedTo999(Page()); }

TEST_F(CheckBoxPage, BackColorPaintsThisPageOnly) { CheckBackgroundColour(Page()); }

TEST_F(CheckBoxPage, SaveWritesUncheckedHoverCheckedAndKeepsTheCheck)
{
    // The save goes in as a callable that takes the file name, so the shared check decides when it
    // runs and under which name. The inner lambda presses the page's button by calling its OnClick
    // with the button itself as sender.
    CheckSaveWritesThreeImagesAndRestoresTheState(*this, *form, Page(), [this](const QString& name) {
        Save([this] { form->Controls().JvXPButton6->OnClick(form->Controls().JvXPButton6); }, name);
    });
}

}  // namespace
}  // namespace vbm
