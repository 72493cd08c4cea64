// The pictures at twice the size against those at scale 1: every look's
// frames, gradients, corners, focus rectangles and marks are the same pixels
// doubled, its caption is drawn anew from a font twice the size, and a
// preview on a screen of scale 2 shows what the "@2x" file holds.

#include "export/CapturePictures.h"
#include "export/LookPreviews.h"
#include "platform/Buttons.h"
#include "platform/JvCheckBox.h"
#include "platform/JvRadioButton.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>

namespace vbm {
namespace {

// The shot with no caption anywhere: what is left is the look without text.
TLookShot Captionless(TLookShot shot)
{
    if (shot.Gradient)
        shot.Gradient->Look.Caption = shot.Gradient->Look.DisplayCaption = QString();
    if (shot.XP)
        shot.XP->Look.Caption = QString();
    if (shot.Glass)
        shot.Glass->Look.Caption = QString();
    if (shot.Office)
        shot.Office->Look.Caption = QString();
    if (shot.Mark)
        shot.Mark->Caption = QString();
    return shot;
}

// The box of the pixels where two pictures of one size differ.
QRect Differing(const TBitmap& a, const TBitmap& b)
{
    QRect box;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether a whole-pixel 2 x 2 square inside the box holds more than one colour:
// text drawn at the larger size, not pixels enlarged.
bool HasMixedSquare(const TBitmap& picture, const QRect& box)
{
    for (int y = box.top() & ~1; y + 1 <= box.bottom(); y += 2)
        for (int x = box.left() & ~1; x + 1 <= box.right(); x += 2) {
            const TColor c = picture.Pixel(x, y);
            if (picture.Pixel(x + 1, y) != c || picture.Pixel(x, y + 1) != c || picture.Pixel(x + 1, y + 1) != c)
                return true;
        }
    return false;
}

class ScaledPictures : public testing::Test {
protected:
    void SetUp() override
    {
        // A caption with letters of every height, on every look.
        const QString caption = QStringLiteral("Play Bgq");
        TGradientSettings g = previews.Gradient();
        g.Common.Caption = caption;
        previews.ShowGradient(g, {field::Caption});
        TXPSettings xp = previews.XP();
        xp.Common.Caption = caption;
        previews.ShowXP(xp, {field::Caption});
        TGlassSettings glass = previews.Glass();
        glass.Common.Caption = caption;
        previews.ShowGlass(glass, {field::Caption});
        TOfficeSettings office = previews.Office();
        office.Common.Caption = caption;
        previews.ShowOffice(office, {field::Caption});
        TMarkSettings check = previews.CheckBox();
        check.Common.Caption = caption;
        previews.ShowCheckBox(check, {field::Caption});
        TMarkSettings radio = previews.RadioButton();
        radio.Common.Caption = caption;
        previews.ShowRadioButton(radio, {field::Caption});
    }

    TLookPreviews previews;
};

TEST_F(ScaledPictures, EveryLookAndStateIsTheSamePicturesDoubledWithItsCaptionDrawnAtTwiceTheSize)
{
    for (TLook look : kLooks) {
        SCOPED_TRACE(LookName(look));
        const TLookShot shot = AsNextSaveSees(TakeShot(previews, look));
        const std::vector<TBitmap> one = ShotPictures(shot);
        const std::vector<TBitmap> two = ShotPictures(shot, 2);
        const std::vector<TBitmap> bareOne = ShotPictures(Captionless(shot));
        const std::vector<TBitmap> bareTwo = ShotPictures(Captionless(shot), 2);
        ASSERT_EQ(one.size(), 3u);
        ASSERT_EQ(two.size(), one.size());
        for (std::size_t i = 0; i < one.size(); ++i) {
            SCOPED_TRACE("image " + std::to_string(i + 1));
            ASSERT_EQ(two[i].Width(), 2 * one[i].Width());
            ASSERT_EQ(two[i].Height(), 2 * one[i].Height());
            // Without a caption the picture at scale 2 is the one at scale 1
            // with every pixel a 2 x 2 square: frames, gradients, corners,
            // focus rectangles and marks.
            const TBitmap enlargedBare = ScaledPicture(bareOne[i], 2, {});
            EXPECT_TRUE(test::SamePixels(bareTwo[i], enlargedBare));

            const QRect text1 = Differing(one[i], bareOne[i]);
            const QRect text2 = Differing(two[i], bareTwo[i]);
            ASSERT_FALSE(text1.isEmpty());
            ASSERT_FALSE(text2.isEmpty());
            // Outside the caption the pictures are equal doubled: the caption
            // of scale 1 doubled (and a pixel round it for its shading), and
            // the caption drawn, which a font twice the size makes a little
            // wider or narrower than twice.
            const QRect around = QRect(2 * (text1.left() - 1), 2 * (text1.top() - 1), 2 * (text1.width() + 2),
                                       2 * (text1.height() + 2)) |
                                 text2;
            const TBitmap enlarged = ScaledPicture(one[i], 2, {});
            for (int y = 0; y < two[i].Height(); ++y)
                for (int x = 0; x < two[i].Width(); ++x)
                    if (!around.contains(x, y) && two[i].Pixel(x, y) != enlarged.Pixel(x, y)) {
                        ADD_FAILURE() << "pixel (" << x << ", " << y << ") outside the caption differs";
                        y = two[i].Height();
                        break;
                    }
            // The caption is about twice as wide and high, near where the
            // doubled one was, and drawn from the font: not enlarged pixels.
            EXPECT_NEAR(double(text2.width()) / text1.width(), 2.0, 0.35) << text1.width() << " -> " << text2.width();
            EXPECT_NEAR(double(text2.height()) / text1.height(), 2.0, 0.5)
                << text1.height() << " -> " << text2.height();
            EXPECT_LE(std::abs(text2.center().x() - 2 * text1.center().x()), 4);
            EXPECT_LE(std::abs(text2.center().y() - 2 * text1.center().y()), 4);
            EXPECT_TRUE(HasMixedSquare(two[i], text2));
            EXPECT_FALSE(HasMixedSquare(enlarged, text2)) << "the check tells enlarged pixels apart";
        }
    }
}

TEST_F(ScaledPictures, ADisabledLookGivesOnePictureAtEachScale)
{
    TGlassSettings glass = previews.Glass();
    glass.Common.Enabled = false;
    previews.ShowGlass(glass, {field::Enabled});
    const TLookShot shot = AsNextSaveSees(TakeShot(previews, TLook::Glass));
    const std::vector<TBitmap> two = ShotPictures(shot, 2);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].Width(), 2 * ShotPictures(shot)[0].Width());
}

// The preview as a screen of scale 2 shows it: rendered into a picture of
// that ratio, as the window's backing store is.
TEST_F(ScaledPictures, APreviewAtScale2ShowsWhatTheDoubledFileHolds)
{
    struct Case {
        TLook Look;
        QWidget* Preview;
    };
    const Case cases[] = {
        {TLook::Windows, &previews.GradientPreview()},  {TLook::XP, &previews.XPPreview()},
        {TLook::Glass, &previews.GlassPreview()},       {TLook::Office, &previews.OfficePreview()},
        {TLook::CheckBox, &previews.CheckBoxPreview()}, {TLook::RadioButton, &previews.RadioButtonPreview()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LookName(c.Look));
        const TLookShot shot = TakeShot(previews, c.Look);
        // Image 1 is the look at rest, unchecked; a checked mark at rest is image 3.
        const std::size_t index = shot.Mark && shot.Mark->Checked ? 2 : 0;
        const std::vector<TBitmap> two = ShotPictures(shot, 2);
        ASSERT_GT(two.size(), index);
        QImage device(c.Preview->size() * 2, QImage::Format_RGB32);
        device.fill(Qt::black);
        device.setDevicePixelRatio(2);
        c.Preview->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        device.setDevicePixelRatio(1);
        TBitmap shown;
        shown.SetImage(device);
        EXPECT_TRUE(test::SamePixels(shown, two[index]));
        // At scale 1 it is the picture of scale 1.
        QImage single(c.Preview->size(), QImage::Format_RGB32);
        single.fill(Qt::black);
        c.Preview->render(&single, QPoint(), QRegion(), QWidget::DrawChildren);
        TBitmap shownSingle;
        shownSingle.SetImage(single);
        EXPECT_TRUE(test::SamePixels(shownSingle, ShotPictures(shot)[index]));
    }
}

}  // namespace
}  // namespace vbm
