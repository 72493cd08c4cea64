// The "RadioButton" page: caption, font, background colour, enable box and
// save of the radio button preview JvRadioButton1.

#include "tests/app/MarkPageChecks.h"

namespace vbm {
namespace {

class RadioButtonPage : public PageSaveTest {
protected:
    MarkPage<TJvRadioButton> Page() const
    {
        return {form->Controls().Edit5,          form->Controls().Label6,      form->Controls().JvXPButton9,
                form->Controls().JvXPButton8,    form->Controls().CheckBox12,  form->Controls().JvXPButton10,
                form->Controls().JvRadioButton1, form->Controls().ScrollBox7,  form->Controls().ScrollBox6,
                QStringLiteral("RadioButton"),   QStringLiteral("RadioButton")};
    }
};

TEST_F(RadioButtonPage, StartsSizedByItsCaptionAndClearingShrinksItToTheMark) { CheckStartCaptionAndClear(Page()); }

TEST_F(RadioButtonPage, ALargerFontMakesItLargerInPlace) { CheckFontGrowsThePreview(Page()); }

TEST_F(RadioButtonPage, BackColorPaintsThisPageOnly) { CheckBackgroundColour(Page()); }

TEST_F(RadioButtonPage, SaveWritesUnselectedHoverSelectedAndKeepsTheSelection)
{
    CheckSaveWritesThreeImagesAndRestoresTheState(*this, *form, Page(), [this](const QString& name) {
        Save([this] { form->Controls().JvXPButton10->OnClick(form->Controls().JvXPButton10); }, name);
    });
}

TEST_F(RadioButtonPage, ClickingSelectsAndClickingAgainKeepsItSelected)
{
    Show();
    form->Controls().PageControl1->setCurrentWidget(form->Controls().TabSheet6);
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(form->Controls().JvRadioButton1, Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
        EXPECT_TRUE(form->Controls().JvRadioButton1->Checked());
    }
}

}  // namespace
}  // namespace vbm
