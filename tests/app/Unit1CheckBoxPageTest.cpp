// The "CheckBox" page: caption, font, background colour, enable box and save
// of the check box preview CheckBox10.

#include "tests/app/MarkPageChecks.h"

namespace vbm {
namespace {

class CheckBoxPage : public PageSaveTest {
protected:
    MarkPage<TJvCheckBox> Page() const
    {
        return {form->Edit1,
                form->Label5,
                form->JvXPButton5,
                form->JvXPButton7,
                form->CheckBox11,
                form->JvXPButton6,
                form->CheckBox10,
                form->ScrollBox6,
                form->ScrollBox7,
                QStringLiteral("CheckBox"),
                QStringLiteral("CheckBox")};
    }
};

TEST_F(CheckBoxPage, StartsAt70By17AndClearingShrinksItToTheMark)
{
    EXPECT_EQ(
        QRect(form->CheckBox10->Left(), form->CheckBox10->Top(), form->CheckBox10->Width(), form->CheckBox10->Height()),
        QRect(15, 15, 70, 17));
    CheckStartCaptionAndClear(Page());
}

TEST_F(CheckBoxPage, ALargerFontMakesItLargerInPlace) { CheckFontGrowsThePreview(Page()); }

TEST_F(CheckBoxPage, BackColorPaintsThisPageOnly) { CheckBackgroundColour(Page()); }

TEST_F(CheckBoxPage, SaveWritesUncheckedHoverCheckedAndKeepsTheCheck)
{
    CheckSaveWritesThreeImagesAndRestoresTheState(*this, *form, Page(), [this](const QString& name) {
        Save([this] { form->JvXPButton6->OnClick(form->JvXPButton6); }, name);
    });
}

}  // namespace
}  // namespace vbm
