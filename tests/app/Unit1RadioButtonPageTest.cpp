// The "RadioButton" page: caption, font, background colour, enable box and
// save of the radio button preview JvRadioButton1.

#include "tests/app/MarkPageChecks.h"

namespace vbm {
namespace {

class RadioButtonPage : public PageSaveTest {
protected:
    // The entries go in by position, so neighbours of the same type, such as the two scroll boxes,
    // could be exchanged without an error from the compiler. The controls are looked up on each
    // call and belong to the current form.
    MarkPage<TJvRadioButton> Page() const
    {
        const auto& ui = form->Controls();
        return {ui.Edit5,
                ui.Label6,
                ui.JvXPButton9,
                ui.JvXPButton8,
                ui.CheckBox12,
                ui.JvXPButton10,
                ui.JvRadioButton1,
                ui.ScrollBox7,
                ui.ScrollBox6,
                QStringLiteral("RadioButton"),
                QStringLiteral("RadioButton")};
    }
};

TEST_F(RadioButtonPage, StartsSizedByItsCaptionAndClearingShrinksItToTheMark) { CheckStartCaptionAndClear(Page()); }

TEST_F(RadioButtonPage, ALargerFontMakesItLargerInPlace) { CheckFontGrowsThePreview(Page()); }

TEST_F(RadioButtonPage, ACaptionOrFontThatWouldMakeThePictureOver999IsRefused) { CheckPictureIsLimitedTo999(Page()); }

TEST_F(RadioButtonPage, BackColorPaintsThisPageOnly) { CheckBackgroundColour(Page()); }

TEST_F(RadioButtonPage, SaveWritesUnselectedHoverSelectedAndKeepsTheSelection)
{
    // The save button's handler is called with the button itself as sender, and the shared check
    // chooses the file name for each save.
    CheckSaveWritesThreeImagesAndRestoresTheState(*this, *form, Page(), [this](const QString& name) {
        Save([this] { form->Controls().JvXPButton10->OnClick(form->Controls().JvXPButton10); }, name);
    });
}

TEST_F(RadioButtonPage, ClickingSelectsAndClickingAgainKeepsItSelected)
{
    Show();
    const auto& ui = form->Controls();
    // The preview lies on this sheet, which has to be the shown one for a real mouse click to
    // reach it.
    ui.PageControl1->setCurrentWidget(ui.TabSheet6);
    // The second click is what tells a radio button from a check box: one that toggled would be
    // unchecked after it.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(ui.JvRadioButton1, Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
        EXPECT_TRUE(ui.JvRadioButton1->Checked());
    }
}

}  // namespace
}  // namespace vbm
