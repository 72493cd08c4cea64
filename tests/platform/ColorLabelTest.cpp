// The colour label: a swatch of its fill colour before the caption, fitted to the caption.

#include "platform/ColorLabel.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>

namespace vbm {
namespace {

TColor At(const QImage& img, QPoint p)
{
    const QRgb c = img.pixel(p);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

class ColorLabelTest : public ::testing::Test {
protected:
    ColorLabelTest()
    {
        window.resize(200, 100);
        window.setStyleSheet(QStringLiteral("QWidget { background: white; }"));
        label = new TColorLabel(&window);
        label->move(10, 10);
        label->SetCaption(QStringLiteral("Border"));
    }
    QWidget window;
    TColorLabel* label;
};

TEST_F(ColorLabelTest, SwatchShowsTheFillColourAndTheCaptionFollowsIt)
{
    for (TColor c : {TColor(0x00B35900), TColor(0x0000FF00), clBtnFace}) {
        label->SetColor(c);
        EXPECT_EQ(label->Color(), c);
        const QImage img = label->grab().toImage();
        const QRect s = label->SwatchRect();
        ASSERT_GT(s.width(), 4);
        EXPECT_EQ(At(img, s.center()), ColorToRGB(c));
        // Nothing of the caption inside the swatch; the caption's ink lies to its right.
        int firstInkColumn = -1;
        for (int x = s.right() + 1; x < img.width() && firstInkColumn < 0; ++x)
            for (int y = 0; y < img.height(); ++y)
                if (qGray(img.pixel(x, y)) < 128) {
                    firstInkColumn = x;
                    break;
                }
        EXPECT_GT(firstInkColumn, s.right() + 1);
    }
}

TEST_F(ColorLabelTest, SizedToItsCaptionAndFontWithAHandPointer)
{
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    const QSize shortSize = label->size();
    const int textWidth = label->fontMetrics().horizontalAdvance(QStringLiteral("Border"));
    EXPECT_GE(shortSize.width(), label->SwatchRect().width() + textWidth);
    EXPECT_LE(shortSize.width(), label->SwatchRect().width() + textWidth + 8);
    label->SetCaption(QStringLiteral("Focus Rect."));
    EXPECT_GT(label->width(), shortSize.width());
    // Bold and underlined, as the headings are: the label grows with the font.
    const int regular = label->width();
    label->SetFontStyle(fsBold | fsUnderline);
    EXPECT_EQ(label->FontStyle(), fsBold | fsUnderline);
    EXPECT_GT(label->width(), regular);
    // A heading without its swatch is only as wide as its caption.
    const int withSwatch = label->width();
    label->SetSwatchVisible(false);
    EXPECT_TRUE(label->SwatchRect().isEmpty());
    EXPECT_LT(label->width(), withSwatch);
}

TEST_F(ColorLabelTest, ALeftClickInsideReportsOnce)
{
    int clicks = 0;
    label->OnClick = [&clicks](TObject*) { ++clicks; };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(label, Qt::LeftButton, {}, label->SwatchRect().center());
    QTest::mouseClick(label, Qt::RightButton, {}, label->SwatchRect().center());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vbm
