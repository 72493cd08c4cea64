// A user's value in a message: whole up to its limit, else cut to the limit
// with its beginning and end kept, never half a character.

#include "settings/ShownValue.h"

#include <gtest/gtest.h>

namespace vbm {
namespace {

TEST(ShownValue, ALongValueKeepsItsEndsWithinTheLimit)
{
    const QString sixty(kShownValueLength, QLatin1Char('a'));
    EXPECT_EQ(ShownValue(QString()), QString());
    EXPECT_EQ(ShownValue(QStringLiteral("clNothing")), QStringLiteral("clNothing"));
    EXPECT_EQ(ShownValue(sixty), sixty);

    const QString path =
        QStringLiteral("/home/someone/a/very/long/folder/name/that/goes/on/and/on/buttons/design.vbmdesign");
    const QString shown = ShownValue(path);
    EXPECT_EQ(shown.size(), kShownValueLength);
    EXPECT_EQ(shown, QStringLiteral("/home/someone/a/very/long/folder/name/th\u2026ns/design.vbmdesign"));
    EXPECT_EQ(ShownValue(sixty + QLatin1Char('b')).size(), kShownValueLength);

    // A character beyond the first plane at either cut stays whole or goes whole.
    const QString clef = QStringLiteral("\U0001D11E");
    for (int at = 0; at < 4; ++at) {
        const QString text =
            QString(38 + at, QLatin1Char('h')) + clef.repeated(30) + QString(18 + at, QLatin1Char('t'));
        const QString cut = ShownValue(text);
        SCOPED_TRACE(at);
        EXPECT_LE(cut.size(), kShownValueLength);
        for (qsizetype i = 0; i < cut.size(); ++i) {
            if (cut[i].isHighSurrogate()) {
                EXPECT_TRUE(i + 1 < cut.size() && cut[i + 1].isLowSurrogate()) << i;
            }
            if (cut[i].isLowSurrogate()) {
                EXPECT_TRUE(i > 0 && cut[i - 1].isHighSurrogate()) << i;
            }
        }
    }

    // A lower layer's message quoting the value whole shows it cut, the rest as it was.
    const QString huge = QStringLiteral("BEGIN") + QString(100000, QLatin1Char('x')) + QStringLiteral("END");
    EXPECT_EQ(WithValueShown(QStringLiteral("'%1' is not a valid integer value").arg(huge), huge),
              QStringLiteral("'%1' is not a valid integer value").arg(ShownValue(huge)));
    EXPECT_EQ(WithValueShown(QStringLiteral("'clNothing' is not a valid integer value"), QStringLiteral("clNothing")),
              QStringLiteral("'clNothing' is not a valid integer value"));
}

TEST(ShownValue, AFileNameIsShownWholeUpToItsOwnLongerLimit)
{
    // A user's folders run well past a value's limit: the message must still name the file.
    const QString deep = QStringLiteral("/home/someone") + QStringLiteral("/presentations-of-the-year").repeated(10) +
                         QStringLiteral("/BTN1.bmp");
    ASSERT_GT(deep.size(), kShownValueLength);
    ASSERT_LE(deep.size(), kShownPathLength);
    EXPECT_EQ(ShownPath(deep), deep);
    EXPECT_EQ(WithPathShown(QStringLiteral("Cannot create file \"%1\".").arg(deep), deep),
              QStringLiteral("Cannot create file \"%1\".").arg(deep));
    // A name no system would take is cut to the limit, its own end kept.
    const QString endless = QStringLiteral("/") + QString(100000, QLatin1Char('d')) + QStringLiteral("/BTN1.bmp");
    const QString cut = ShownPath(endless);
    EXPECT_EQ(cut.size(), kShownPathLength);
    EXPECT_TRUE(cut.endsWith(QStringLiteral("/BTN1.bmp"))) << cut.right(20).toStdString();
    EXPECT_EQ(WithPathShown(QStringLiteral("Cannot create file \"%1\".").arg(endless), endless),
              QStringLiteral("Cannot create file \"%1\".").arg(cut));
}

}  // namespace
}  // namespace vbm
