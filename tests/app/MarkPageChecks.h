#pragma once
// What the "CheckBox" and "RadioButton" pages share, checked alike on each:
// the controls of one page and the checks that run over them.

#include "platform/Errors.h"
#include "platform/JvCheckBox.h"
#include "platform/JvRadioButton.h"
#include "platform/ScrollBox.h"
#include "tests/app/PageSaveFixture.h"
#include "tests/common/AnswerDialogs.h"
#include "tests/common/TestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>

namespace vbm {

template <typename TPreview>
struct MarkPage {
    QLineEdit* Edit;
    TLabel* Clear;
    TJvXPButton* FontButton;
    TJvXPButton* ColorButton;
    QCheckBox* Enable;
    TJvXPButton* SaveButton;
    TPreview* Preview;
    TScrollBox* Box;
    TScrollBox* OtherBox;
    QString StartCaption;
    QString Tag;
};

template <typename TPreview>
void CheckStartCaptionAndClear(const MarkPage<TPreview>& p)
{
    EXPECT_EQ(p.Edit->text(), p.StartCaption);
    EXPECT_EQ(p.Preview->Caption(), p.StartCaption);
    EXPECT_EQ((TSize{p.Preview->Width(), p.Preview->Height()}), MarkControlSize(p.StartCaption, p.Preview->Font()));
    const QPoint corner(p.Preview->Left(), p.Preview->Top());
    EXPECT_FALSE(p.Preview->Checked());
    EXPECT_TRUE(p.Preview->Enabled());
    EXPECT_TRUE(p.Enable->isChecked());
    EXPECT_EQ(p.Preview->Font().Name(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(p.Preview->Font().Height(), -11);

    p.Edit->setText(QStringLiteral("Go"));
    EXPECT_EQ(p.Preview->Caption(), QStringLiteral("Go"));
    // "Clear" empties the edit and, through it, the caption: the mark alone remains.
    p.Clear->OnClick(p.Clear);
    EXPECT_TRUE(p.Edit->text().isEmpty());
    EXPECT_TRUE(p.Preview->Caption().isEmpty());
    EXPECT_EQ(QRect(p.Preview->Left(), p.Preview->Top(), p.Preview->Width(), p.Preview->Height()),
              QRect(corner, QSize(kMarkWidth, kMarkHeight + 4)));
}

template <typename TPreview>
void CheckFontGrowsThePreview(const MarkPage<TPreview>& p)
{
    const QSize before(p.Preview->Width(), p.Preview->Height());
    const QPoint corner(p.Preview->Left(), p.Preview->Top());
    const auto press = [&p] { p.FontButton->OnClick(p.FontButton); };
    test::AnswerFont([](TFontDialogForm&) {}, press, nullptr, false);
    EXPECT_EQ(QSize(p.Preview->Width(), p.Preview->Height()), before);

    TFont chosen;
    test::AnswerFont(
        [](TFontDialogForm& d) {
            // The preview's font is preselected.
            EXPECT_EQ(d.ChosenFont().Height(), -11);
            QFont f = d.currentFont();
            f.setPointSize(18);
            f.setBold(true);
            d.setCurrentFont(f);
        },
        press, &chosen);
    EXPECT_EQ(chosen.Height(), -24);
    EXPECT_EQ(p.Preview->Font(), chosen);
    EXPECT_GT(p.Preview->Width(), before.width());
    EXPECT_GT(p.Preview->Height(), before.height());
    EXPECT_EQ(QPoint(p.Preview->Left(), p.Preview->Top()), corner);
}

// The picture sizes itself, and used to grow without end (a 5,000-pixel font
// gave three 140 MB files): a caption or font that would make it larger than
// 999 x 999 is refused with a message naming that setting, and the preview,
// the edit and the font stay as they were. So is a font over 999 pixels.
template <typename TPreview>
void CheckPictureIsLimitedTo999(const MarkPage<TPreview>& p)
{
    const auto shown = [&p] {
        return QRect(p.Preview->Left(), p.Preview->Top(), p.Preview->Width(), p.Preview->Height());
    };
    const QRect before = shown();
    const TFont font = p.Preview->Font();
    const struct {
        const char* What;
        int Points;  // 743 is 990 pixels
        QString Said;
    } fonts[] = {
        {"too tall", 743, QStringLiteral("This font would make the picture ")},
        {"over the font limit", 3750,
         QStringLiteral("A font of 5000 pixels cannot be used; the size must be from 1 to 999 pixels.")},
    };
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.What);
        QString said;
        try {
            test::AnswerFont(
                [&f](TFontDialogForm& d) {
                    QFont chosen = d.currentFont();
                    chosen.setPointSize(f.Points);
                    d.setCurrentFont(chosen);
                },
                [&p] { p.FontButton->OnClick(p.FontButton); });
        } catch (const EPlatformError& e) {
            said = e.Message();
        }
        EXPECT_TRUE(said.startsWith(f.Said)) << said.toStdString();
        EXPECT_EQ(p.Preview->Font(), font);
        EXPECT_EQ(shown(), before);
    }

    // A caption as wide as the picture may be is taken, one character more is refused.
    QString fits;
    while (MarkControlSize(fits + QLatin1Char('m'), font).cx <= 999)
        fits += QLatin1Char('m');
    p.Edit->setText(fits);
    EXPECT_EQ(p.Preview->Caption(), fits);
    EXPECT_LE(p.Preview->Width(), 999);
    const QRect wide = shown();
    test::MessageBoxRecorder boxes;
    p.Edit->setText(fits + QStringLiteral("m"));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_TRUE(boxes.Shown[0].Text.startsWith(QStringLiteral("This caption would make the picture %1 x ")
                                                   .arg(MarkControlSize(fits + QLatin1Char('m'), font).cx)))
        << boxes.Shown[0].Text.toStdString();
    EXPECT_TRUE(boxes.Shown[0].Text.endsWith(QStringLiteral("it can be at most 999 x 999 pixels.")));
    EXPECT_EQ(p.Edit->text(), fits);
    EXPECT_EQ(p.Preview->Caption(), fits);
    EXPECT_EQ(shown(), wide);
}

template <typename TPreview>
void CheckBackgroundColour(const MarkPage<TPreview>& p)
{
    const auto press = [&p] { p.ColorButton->OnClick(p.ColorButton); };
    test::CancelColor(press);
    EXPECT_EQ(p.Box->Color(), clBtnFace);

    TColor offered = 0;
    const auto answer = [&offered](QColorDialog& d) {
        offered = FromQColor(d.currentColor());
        d.setCurrentColor(QColor(255, 255, 0));
    };
    test::AnswerDialog<QColorDialog>(answer, true, press);
    // The box's colour, shown as the colour it is.
    EXPECT_EQ(offered, ColorToRGB(clBtnFace));
    EXPECT_EQ(p.Box->Color(), RGB(255, 255, 0));
    EXPECT_EQ(p.OtherBox->Color(), clBtnFace);
    TBitmap shot(p.Preview->Width(), p.Preview->Height());
    p.Preview->PaintTo(shot.Canvas());
    EXPECT_EQ(shot.Pixel(shot.Width() - 1, 0), RGB(255, 255, 0));
    // The box's whole area shows it, around the preview too.
    EXPECT_EQ(p.Box->widget()->palette().color(QPalette::Window), QColor(255, 255, 0));
    // Offered again next time.
    test::AnswerDialog<QColorDialog>(answer, true, press);
    EXPECT_EQ(offered, RGB(255, 255, 0));
}

template <typename TPreview>
void CheckSaveWritesThreeImagesAndRestoresTheState(PageSaveTest& t, TForm1& form, const MarkPage<TPreview>& p,
                                                   const std::function<void(const QString&)>& save)
{
    p.Preview->SetChecked(true);
    save(QStringLiteral("A"));
    EXPECT_EQ(form.StyleTag, LookOfName(p.Tag));
    EXPECT_TRUE(p.Preview->Checked());
    const TBitmap one = t.Saved(QStringLiteral("A1.bmp"));
    EXPECT_EQ(one.Width(), p.Preview->Width());
    EXPECT_EQ(one.Height(), p.Preview->Height());
    EXPECT_FALSE(SamePixels(one, t.Saved(QStringLiteral("A2.bmp"))));
    EXPECT_FALSE(SamePixels(one, t.Saved(QStringLiteral("A3.bmp"))));

    // The enable box clear: the disabled preview, image 1 only.
    p.Enable->click();
    EXPECT_FALSE(p.Preview->Enabled());
    save(QStringLiteral("B"));
    EXPECT_EQ(t.SavedFiles(), (QStringList{"A1.bmp", "A2.bmp", "A3.bmp", "B1.bmp"}));
    EXPECT_FALSE(SamePixels(one, t.Saved(QStringLiteral("B1.bmp"))));
}

}  // namespace vbm
