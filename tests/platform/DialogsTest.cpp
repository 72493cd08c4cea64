/*
 * Runs the application's dialogs and checks what they show and what they hand back. Execute and
 * MessageBox block until the dialog closes, so a test schedules its answer first; the answer then
 * runs inside the dialog's own event loop and ends it with accept or reject. Values seen in there
 * are mostly stored in captured locals and compared after the call returns. The tests of
 * TFontDialogForm skip the blocking call: they build the form, change its controls and read
 * ChosenFont. The fonts in kFonts serve both kinds of test.
 */
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

namespace vbm {

// GoogleTest finds this by argument-dependent lookup, which does not search an unnamed namespace
// nested in vbm, so it has to stay outside the one below. The colour is printed in hex, and
// std::dec switches back so that the charset comes out in decimal.
void PrintTo(const TFont& f, std::ostream* os)
{
    *os << f.Name().toStdString() << ' ' << f.Height() << "px style " << f.Style() << " colour " << std::hex
        << f.Color() << std::dec << " charset " << f.Charset();
}

namespace {

TEST(Dialogs, OpenDialogFilterBecomesQtsForm)
{
    TOpenDialog d;
    // The description already ends in its pattern, so the pattern must not be appended a second
    // time.
    d.Filter = QStringLiteral("BMP Files (*.bmp)|*.bmp");
    EXPECT_EQ(d.QtFilter(), QStringLiteral("BMP Files (*.bmp)"));
    // Here the descriptions carry no pattern, so each gets its own in brackets: "*.ini;*.txt"
    // turns into "*.ini *.txt", and the two pairs are joined by ";;".
    d.Filter = QStringLiteral("Presets|*.ini;*.txt|All|*");
    EXPECT_EQ(d.QtFilter(), QStringLiteral("Presets (*.ini *.txt);;All (*)"));
}

TEST(Dialogs, ColorDialogStartsAtTheResolvedColourAndReturnsThePlainChoice)
{
    TColorDialog d;
    d.Color = clBtnFace;
    // One plain colour and one system colour, because they come back differently: clRed is
    // unchanged, while clHighlight returns as the RGB value it resolved to.
    d.CustomColors[0] = clRed;
    d.CustomColors[1] = clHighlight;
    QColor shown, custom0, custom1;
    // The lambda writes to locals by reference, which works because it runs during Execute, while
    // they are still alive.
    test::AnswerWhenShown<QColorDialog>([&](QColorDialog& dialog) {
        shown = dialog.currentColor();
        custom0 = QColorDialog::customColor(0);
        custom1 = QColorDialog::customColor(1);
        dialog.setCurrentColor(QColor(1, 2, 3));
        // Custom colours belong to QColorDialog as a whole and not to one dialog, hence the static
        // call. Slot 2 is changed here to show that Execute copies the slots back into
        // CustomColors.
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

    // Cancelling after a new colour was selected must leave the colour accepted in the first run,
    // RGB(1, 2, 3), and not 9, 9, 9.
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
        // Starting from the dialog's current font keeps the family and changes only weight, slant
        // and size.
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
    // A QFont has no colour, so the red has to be carried past the dialog separately.
    EXPECT_EQ(d.Font.Color(), clRed);

    // Taken after the accepted run, so the cancelled one is compared with the font chosen there
    // and not with the Arial the test began with.
    const TFont before = d.Font;
    test::AnswerWhenShown<QFontDialog>([](QFontDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(d.Font, before);
}

// The fonts the pages start with and some a user may have chosen.
const TFont kFonts[] = {
    TFont(QStringLiteral("MS Sans Serif"), -11, 0, clBlack),
    TFont(QStringLiteral("Tahoma"), -11, 0, clBlack),
    TFont(QStringLiteral("Times New Roman"), -14, fsBold | fsItalic, clNavy),
    TFont(QStringLiteral("Liberation Sans"), -13, fsUnderline | fsStrikeOut, clWindowText),
    TFont(QStringLiteral("Courier New"), -16, fsBold, 0x00123456),
};

TEST(FontDialogForm, OpensAtTheFontAsTheUserKnowsItAndOkWithoutChangeKeepsItExactly)
{
    // A copy, since the charset is changed for each round and kFonts is constant.
    for (TFont font : kFonts) {
        // A QFont has no charset, so this value cannot travel through the font the dialog
        // displays.
        font.SetCharset(238);
        SCOPED_TRACE(font.Name().toStdString());
        TFontDialogForm d(font);
        const QFont shown = d.currentFont();
        // A Windows name shows as the family that draws it.
        EXPECT_EQ(shown.family(), InstalledFamily(font.Name()));
        EXPECT_NE(shown.family(), QStringLiteral("MS Sans Serif"));
        // The dialog speaks in points while TFont stores a height in pixels: a height of -11 is 11
        // * 72 / 96 = 8.25, shown as 8 points.
        EXPECT_EQ(shown.pointSize(), font.Size());
        EXPECT_EQ(shown.bold(), bool(font.Style() & fsBold));
        EXPECT_EQ(shown.italic(), bool(font.Style() & fsItalic));
        EXPECT_EQ(shown.underline(), bool(font.Style() & fsUnderline));
        EXPECT_EQ(shown.strikeOut(), bool(font.Style() & fsStrikeOut));
        EXPECT_EQ(d.ColorBox()->currentText(), TFontDialogForm::ColorCaption(font.Color()));
        // The item's data holds the TColor as it was given. For the font with clWindowText this
        // means the system colour itself, not the plain colour it resolves to.
        EXPECT_EQ(d.ColorBox()->currentData().value<TColor>(), font.Color());
        EXPECT_EQ(d.ChosenFont(), font);
    }
    EXPECT_EQ(InstalledFamily(QStringLiteral("MS Sans Serif")), QStringLiteral("Liberation Sans"));
}

TEST(FontDialogForm, NamesTheSubstituteOfAFamilyThatIsNotInstalledAndOnlyThen)
{
    {
        TFontDialogForm d(TFont(QStringLiteral("Qwzx Dialog Missing"), -11, 0, clBlack));
        // The note is looked up by object name, so renaming the label in the form breaks this test
        // and would let the nullptr check further down pass for nothing.
        const auto* note = d.findChild<QLabel*>(QStringLiteral("SubstituteNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->text().contains(QStringLiteral("\"Qwzx Dialog Missing\""))) << note->text().toStdString();
        EXPECT_TRUE(note->text().contains(QStringLiteral("\"Liberation Sans\""))) << note->text().toStdString();
        // The font the user had stays theirs when OK is pressed unchanged.
        EXPECT_EQ(d.ChosenFont().Name(), QStringLiteral("Qwzx Dialog Missing"));
    }
    // Being drawn by another family is not enough for a note: "MS Sans Serif" is drawn by
    // Liberation Sans, yet it is a known Windows name and gets none.
    for (const TFont& font : kFonts) {
        TFontDialogForm d(font);
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("SubstituteNote")), nullptr) << font.Name().toStdString();
    }
}

TEST(FontDialogForm, ListsTheSixteenBasicColoursByNameAndKeepsAnotherAsCustom)
{
    // Black is one of the sixteen, so no extra entry appears and the whole list can be compared in
    // order.
    TFontDialogForm basic(kFonts[0]);
    QStringList names;
    for (int i = 0; i < basic.ColorBox()->count(); ++i)
        names << basic.ColorBox()->itemText(i);
    EXPECT_EQ(names, QStringList({"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver",
                                  "Red", "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White"}));
    // 0x00123456 is none of the basic colours, so one entry is added for it, 16 + 1 = 17, and
    // selected.
    TFontDialogForm custom(kFonts[4]);
    EXPECT_EQ(custom.ColorBox()->count(), 17);
    EXPECT_EQ(custom.ColorBox()->currentText(), QStringLiteral("Custom"));
}

TEST(FontDialogForm, WhatTheUserChangesReachesTheFontAndNothingElse)
{
    const TFont start = kFonts[2];
    TFontDialogForm d(start);
    d.ColorBox()->setCurrentIndex(d.ColorBox()->findText(QStringLiteral("Red")));
    // The expected font gathers the changes step by step. Each step alters the form in one respect
    // and compares the whole font, so a side effect on any other compared property shows up at
    // once.
    TFont expected = start;
    expected.SetColor(clRed);
    EXPECT_EQ(d.ChosenFont(), expected);

    QFont bigger = d.currentFont();
    bigger.setPointSize(12);
    d.setCurrentFont(bigger);
    // 12 * 96 / 72 = 16 pixels, negative like the other heights here.
    expected.SetHeight(-16);  // 12 points
    EXPECT_EQ(d.ChosenFont(), expected);

    QFont plain = d.currentFont();
    // A style name left on the font takes precedence over weight and slant when a face is matched,
    // so it is cleared before bold and italic are switched off.
    plain.setStyleName(QString());
    plain.setBold(false);
    plain.setItalic(false);
    plain.setUnderline(true);
    d.setCurrentFont(plain);
    expected.SetStyle(fsUnderline);
    EXPECT_EQ(d.ChosenFont(), expected);

    // This font is built from nothing, so the 12 points and the underline of the previous step are
    // set again and only the family differs.
    QFont other(QStringLiteral("DejaVu Sans"));
    other.setStyleName(QStringLiteral("Book"));
    other.setPointSize(12);
    other.setUnderline(true);
    d.setCurrentFont(other);
    expected.SetName(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(d.ChosenFont(), expected);
}

// Answers the next modal dialog once it is up.
template <typename F>
void WhenShown(F answer)
{
    // The timer fires only once an event loop runs, normally that of the dialog opened after this
    // call. The answer is captured by copy because the caller's temporary is gone by then.
    QTimer::singleShot(0, [answer] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            // No modal dialog is up yet, so it tries again on the next turn of the loop.
            WhenShown(answer);
            return;
        }
        answer(w);
    });
}

TEST(FontDialog, TheRealDialogKeepsTheFontOnOkAndCancelAndTakesAPickedColour)
{
    TFontDialog d;
    d.Font = kFonts[0];
    WhenShown([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    EXPECT_TRUE(d.Execute());
    EXPECT_EQ(d.Font, kFonts[0]);

    // The colour is changed before the cancel, so the test would notice a pick that reaches the
    // font without OK.
    WhenShown([](QWidget* w) {
        auto* form = dynamic_cast<TFontDialogForm*>(w);
        ASSERT_NE(form, nullptr);
        form->ColorBox()->setCurrentIndex(form->ColorBox()->findText(QStringLiteral("Navy")));
        form->reject();
    });
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(d.Font, kFonts[0]);

    WhenShown([](QWidget* w) {
        auto* form = dynamic_cast<TFontDialogForm*>(w);
        ASSERT_NE(form, nullptr);
        // The colour sits with underline and strike-out.
        EXPECT_EQ(form->ColorBox()->parentWidget(), form->findChildren<QCheckBox*>().value(0)->parentWidget());
        form->ColorBox()->setCurrentIndex(form->ColorBox()->findText(QStringLiteral("Navy")));
        form->accept();
    });
    EXPECT_TRUE(d.Execute());
    TFont navy = kFonts[0];
    navy.SetColor(clNavy);
    EXPECT_EQ(d.Font, navy);
}

// A desktop style that puts icons on dialog buttons, as some do.
class IconButtonsStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the base style it is given.
    IconButtonsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override
    {
        // Only this one hint is forced; the others go on to Fusion.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(hint, o, w, r);
    }
};

TEST(Dialogs, ButtonsOfDialogsAndMessageBoxesCarryNoIcons)
{
    QApplication::setStyle(new IconButtonsStyle);
    // Collects captions instead of a count, so that a failure names the buttons.
    QStringList withIcons;
    auto collect = [&withIcons](QWidget* w) {
        for (QDialogButtonBox* box : w->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons())
                if (!b->icon().isNull())
                    withIcons << b->text();
    };
    // The style does put icons there on its own.
    QDialogButtonBox plain(QDialogButtonBox::Ok);
    // Without this check an empty list at the end could just mean that the style adds no icons.
    EXPECT_FALSE(plain.buttons().first()->icon().isNull());

    TFontDialog fonts;
    WhenShown([&](QWidget* w) {
        collect(w);
        static_cast<QDialog*>(w)->reject();
    });
    fonts.Execute();
    TMessageBoxRequest r;
    r.Text = QStringLiteral("Do you want really exit?");
    r.Buttons = TMsgButtons::YesNo;
    WhenShown([&](QWidget* w) {
        collect(w);
        static_cast<QDialog*>(w)->reject();
    });
    // Closing a Yes/No box by reject counts as No.
    EXPECT_EQ(Application()->MessageBox(r), mrNo);
    // The style applies to the whole application and would otherwise stay for the tests that
    // follow.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_TRUE(withIcons.isEmpty()) << withIcons.join(QLatin1Char(',')).toStdString();
}

}  // namespace
}  // namespace vbm
