// Captions far longer than any box: the end-ellipsis keeps the longest
// prefix that fits, however long the line (the search for it must not cost
// a measure per dropped character: 100,000 characters ran for minutes).

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace vbm {
namespace {

TEST(LongCaption, EllipsisKeepsTheLongestPrefixThatFits)
{
    struct Case {
        const char* Name;
        QString Piece;
        unsigned Flags;
    };
    const Case cases[] = {
        {"one word", QStringLiteral("Wide"), DT_SINGLELINE},
        {"words, wrapped", QStringLiteral("Save all "), DT_WORDBREAK},
        {"accelerators", QStringLiteral("S&ave&&"), DT_SINGLELINE},
        // Drawn by the program's fonts (DejaVu Sans), and one none of them has: a box.
        {"astral characters", QString::fromUcs4(U"a\U0001F600"), DT_SINGLELINE},
        {"astral characters without a glyph", QString::fromUcs4(U"a\U0001D400"), DT_SINGLELINE},
    };
    TBitmap bmp(200, 40);
    TCanvas& c = bmp.Canvas();
    const QFontMetrics fm(c.Font.ToQFont());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        // Wrapped text is laid out line by line whatever its length: a shorter one shows the same.
        const int length = (k.Flags & DT_WORDBREAK) ? 10000 : 100000;
        QString caption;
        while (caption.size() < length)
            caption += k.Piece;
        for (const int width : {1, 30, 137}) {
            SCOPED_TRACE(width);
            TRect box = Rect(0, 0, width, 40);
            c.DrawText(caption, box, k.Flags | DT_END_ELLIPSIS | DT_CALCRECT | DT_NOPREFIX);
            // The shortened first line: the longest prefix p for which p + "..." fits.
            // Whole characters only: half of one is measured as a character of its own, wider than a box.
            int n = 0;
            while (n < caption.size()) {
                const int next = n + (caption[n].isHighSurrogate() ? 2 : 1);
                if (fm.horizontalAdvance(caption.left(next) + QStringLiteral("...")) > width)
                    break;
                n = next;
            }
            const int expected = fm.horizontalAdvance(caption.left(n) + QStringLiteral("..."));
            if (k.Flags & DT_WORDBREAK)
                EXPECT_LE(box.Right - box.Left, std::max(width, expected));
            else
                EXPECT_EQ(box.Right - box.Left, expected) << "kept " << n << " characters";
            // Drawn, the text stays inside its box.
            bmp.Canvas().Brush.Color = clWhite;
            bmp.Canvas().FillRect(Rect(0, 0, 200, 40));
            TRect draw = Rect(0, 0, width, 40);
            c.DrawText(caption, draw, k.Flags | DT_END_ELLIPSIS);
            for (int y = 0; y < 40; ++y)
                for (int x = width; x < 200; ++x)
                    ASSERT_EQ(bmp.Pixel(x, y), clWhite) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace vbm
