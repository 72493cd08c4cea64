// The "RadioButton" page: caption, font, background colour, enable box and
// save of the radio button preview JvRadioButton1.

#include "tests/app/MarkPageChecks.h"

namespace vbm {
namespace {

class RadioButtonPage : public PageSaveTest {
protected:
    MarkPage<TJvRadioButton> Page() const
    {
        return {form->Edit5,
                form->Label6,
                form->JvXPButton9,
                form->JvXPButton8,
                form->CheckBox12,
                form->JvXPButton10,
                form->JvRadioButton1,
                form->ScrollBox7,
                form->ScrollBox6,
                QStringLiteral("RadioButton"),
                QStringLiteral("RadioButton")};
    }
};

TEST_F(RadioButtonPage, StartsSizedByItsCaptionAndClearingShrinksItToTheMark) { CheckStartCaptionAndClear(Page()); }

TEST_F(RadioButtonPage, ALargerFontMakesItLargerInPlace) { CheckFontGrowsThePreview(Page()); }

TEST_F(RadioButtonPage, BackColorPaintsThisPageOnly) { CheckBackgroundColour(Page()); }

TEST_F(RadioButtonPage, SaveWritesUnselectedHoverSelectedAndKeepsTheSelection)
{
    CheckSaveWritesThreeImagesAndRestoresTheState(*this, *form, Page(), [this](const QString& name) {
        Save([this] { form->JvXPButton10->OnClick(form->JvXPButton10); }, name);
    });
}

TEST_F(RadioButtonPage, ClickingSelectsAndClickingAgainKeepsItSelected)
{
    Show();
    form->PageControl1->setCurrentWidget(form->TabSheet6);
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(form->JvRadioButton1, Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
        EXPECT_TRUE(form->JvRadioButton1->Checked());
    }
}

}  // namespace
}  // namespace vbm
