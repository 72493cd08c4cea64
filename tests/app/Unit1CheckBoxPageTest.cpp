// The "CheckBox" page: caption, font, background colour, enable box and save
// of the check box preview CheckBox10.

#include "tests/app/MarkPageChecks.h"

namespace vbm {
namespace {

class CheckBoxPage : public PageSaveTest {
protected:
    MarkPage<TJvCheckBox> Page() const
    {
        return {form->Controls().Edit1,       form->Controls().Label5,     form->Controls().JvXPButton5,
                form->Controls().JvXPButton7, form->Controls().CheckBox11, form->Controls().JvXPButton6,
                form->Controls().CheckBox10,  form->Controls().ScrollBox6, form->Controls().ScrollBox7,
                QStringLiteral("CheckBox"),   QStringLiteral("CheckBox")};
    }
};

TEST_F(CheckBoxPage, StartsAt70By17AndClearingShrinksItToTheMark)
{
    EXPECT_EQ(QRect(form->Controls().CheckBox10->Left(), form->Controls().CheckBox10->Top(),
                    form->Controls().CheckBox10->Width(), form->Controls().CheckBox10->Height()),
              QRect(15, 15, 70, 17));
    CheckStartCaptionAndClear(Page());
}

TEST_F(CheckBoxPage, ALargerFontMakesItLargerInPlace) { CheckFontGrowsThePreview(Page()); }

TEST_F(CheckBoxPage, BackColorPaintsThisPageOnly) { CheckBackgroundColour(Page()); }

TEST_F(CheckBoxPage, SaveWritesUncheckedHoverCheckedAndKeepsTheCheck)
{
    CheckSaveWritesThreeImagesAndRestoresTheState(*this, *form, Page(), [this](const QString& name) {
        Save([this] { form->Controls().JvXPButton6->OnClick(form->Controls().JvXPButton6); }, name);
    });
}

}  // namespace
}  // namespace vbm
