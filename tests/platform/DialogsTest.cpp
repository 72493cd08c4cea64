#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace vbm {
namespace {

TEST(Dialogs, OpenDialogFilterBecomesQtsForm)
{
    TOpenDialog d;
    d.Filter = QStringLiteral("BMP Files (*.bmp)|*.bmp");
    EXPECT_EQ(d.QtFilter(), QStringLiteral("BMP Files (*.bmp)"));
    d.Filter = QStringLiteral("Presets|*.ini;*.txt|All|*");
    EXPECT_EQ(d.QtFilter(), QStringLiteral("Presets (*.ini *.txt);;All (*)"));
}

TEST(Dialogs, SeamsAnswerInsteadOfAVisibleDialog)
{
    TColorDialog colours;
    for (TColor c : colours.CustomColors)
        EXPECT_EQ(c, clWhite);
    TColorDialog::ExecuteHook = [](TColorDialog& d) {
        d.Color = clTeal;
        return true;
    };
    EXPECT_TRUE(colours.Execute());
    EXPECT_EQ(colours.Color, clTeal);
    TColorDialog::ExecuteHook = nullptr;

    TFontDialog fonts;
    TFontDialog::ExecuteHook = [](TFontDialog&) { return false; };
    const TFont before = fonts.Font;
    EXPECT_FALSE(fonts.Execute());
    EXPECT_EQ(fonts.Font, before);
    TFontDialog::ExecuteHook = nullptr;
}

}  // namespace
}  // namespace vbm
