#include "platform/Dialogs.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFontDialog>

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

TEST(Dialogs, ColorDialogStartsAtTheResolvedColourAndReturnsThePlainChoice)
{
    TColorDialog d;
    d.Color = clBtnFace;
    d.CustomColors[0] = clRed;
    d.CustomColors[1] = clHighlight;
    QColor shown, custom0, custom1;
    test::AnswerWhenShown<QColorDialog>([&](QColorDialog& dialog) {
        shown = dialog.currentColor();
        custom0 = QColorDialog::customColor(0);
        custom1 = QColorDialog::customColor(1);
        dialog.setCurrentColor(QColor(1, 2, 3));
        QColorDialog::setCustomColor(2, QColor(4, 5, 6));
        dialog.accept();
    });
    ASSERT_TRUE(d.Execute());
    // System colours are offered as the colour they show.
    EXPECT_EQ(shown, QColor(240, 240, 240));
    EXPECT_EQ(custom0, QColor(255, 0, 0));
    EXPECT_EQ(custom1, QColor(51, 153, 255));
    EXPECT_EQ(d.Color, RGB(1, 2, 3));
    EXPECT_EQ(d.CustomColors[2], RGB(4, 5, 6));
    EXPECT_EQ(d.CustomColors[0], clRed);
    // The custom colours come back as plain colours.
    EXPECT_EQ(d.CustomColors[1], RGB(51, 153, 255));

    test::AnswerWhenShown<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(9, 9, 9));
        dialog.reject();
    });
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(d.Color, RGB(1, 2, 3));
}

TEST(Dialogs, FontDialogKeepsTheColourAndTakesTheChosenFace)
{
    TFontDialog d;
    d.Font = TFont(QStringLiteral("Arial"), -13, fsItalic, clRed);
    QFont shown;
    test::AnswerWhenShown<QFontDialog>([&](QFontDialog& dialog) {
        shown = dialog.currentFont();
        QFont chosen = dialog.currentFont();
        chosen.setBold(true);
        chosen.setItalic(false);
        chosen.setPixelSize(15);
        dialog.setCurrentFont(chosen);
        dialog.accept();
    });
    ASSERT_TRUE(d.Execute());
    EXPECT_TRUE(shown.italic());
    EXPECT_FALSE(shown.bold());
    EXPECT_EQ(d.Font.Color(), clRed);

    const TFont before = d.Font;
    test::AnswerWhenShown<QFontDialog>([](QFontDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(d.Font, before);
}

}  // namespace
}  // namespace vbm
