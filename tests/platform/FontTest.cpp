#include "platform/Font.h"
#include "tests/common/TextGaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <fontconfig/fontconfig.h>

namespace vbm {
namespace {

TEST(Font, EightPointsAreElevenPixels)
{
    TFont f;
    f.SetSize(8);
    EXPECT_EQ(f.Height(), -11);
    EXPECT_EQ(f.Size(), 8);
    f.SetSize(10);
    EXPECT_EQ(f.Height(), -13);
    EXPECT_EQ(f.ToQFont().pixelSize(), 13);
}

TEST(Font, WindowsFamiliesMapOntoInstalledProportionalFonts)
{
    struct Row {
        const char* Asked;
        const char* Drawn;
    } rows[] = {
        {"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
        {"Courier", "Liberation Mono"},       {"Tahoma", "DejaVu Sans"},    {"Verdana", "DejaVu Sans"},
    };
    for (const Row& r : rows) {
        const TFont f(QString::fromLatin1(r.Asked), -11);
        EXPECT_EQ(QFontInfo(f.ToQFont()).family(), QString::fromLatin1(r.Drawn)) << r.Asked;
        EXPECT_EQ(f.Name(), QString::fromLatin1(r.Asked));  // the user's choice is what is kept
    }
    EXPECT_FALSE(QFontInfo(TFont(QStringLiteral("MS Sans Serif"), -11).ToQFont()).fixedPitch());
}

TEST(Font, StyleAndSizeSurviveTheQtRoundTrip)
{
    const TFont f(QStringLiteral("Tahoma"), -15, fsBold | fsItalic | fsUnderline, clNavy);
    const TFont back = TFont::FromQFont(f.ToQFont(), clNavy);
    EXPECT_EQ(back.Height(), -15);
    EXPECT_EQ(back.Style(), fsBold | fsItalic | fsUnderline);
    EXPECT_EQ(back.Color(), clNavy);
}

TEST(Font, EveryStyleSetRoundTripsThroughQtAndLeavesTheRestOfTheFont)
{
    for (TFontStyles styles = 0; styles < 16; ++styles) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(17);
        f.setBold(true);
        f.setItalic(true);
        f.setUnderline(true);
        f.setStrikeOut(true);
        ApplyFontStyles(f, styles);
        EXPECT_EQ(FontStylesOf(f), styles);
        EXPECT_EQ(f.bold(), (styles & fsBold) != 0);
        EXPECT_EQ(f.strikeOut(), (styles & fsStrikeOut) != 0);
        EXPECT_EQ(f.pixelSize(), 17);
        EXPECT_EQ(f.family(), QStringLiteral("Arial"));
        EXPECT_EQ(TFont(QStringLiteral("Arial"), -17, styles).ToQFont().bold(), (styles & fsBold) != 0);
    }
}

// One character drawn as the canvas draws captions: unsmoothed, black on white.
QImage Drawn(const QFont& font, const QString& text)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(8, 40), text);
    return image;
}

TEST(Font, CaptionsInOtherScriptsHaveGlyphsNotBoxes)
{
    struct Row {
        const char* Script;
        const char* Text;
    } rows[] = {
        {"Arabic", "مرحبا"},     {"Hebrew", "שלום"},   {"Greek", "Καλημέρα"}, {"Cyrillic", "Привет"},
        {"Chinese", "你好世界"}, {"Japanese", "こカ"}, {"Korean", "안녕"},
    };
    for (const char* family : {"MS Sans Serif", "Times New Roman", "Courier New", "Tahoma", "Qwzx Missing Face"}) {
        for (TFontStyles style : {TFontStyles(0), TFontStyles(fsBold | fsItalic)}) {
            const QFont f = TFont(QString::fromLatin1(family), -20, style).ToQFont();
            for (const Row& r : rows) {
                const QString text = QString::fromUtf8(r.Text);
                // A character no font has shows the box every missing one would.
                const QImage box =
                    Drawn(TFont(QString::fromLatin1(family), -20, style).ToQFont(), QString::fromUcs4(U"\U0010FFFD"));
                const QImage blank = Drawn(f, QString());
                ASSERT_NE(box, blank);
                for (const QChar c : text) {
                    SCOPED_TRACE(std::string(family) + " " + r.Script + " U+" +
                                 QString::number(c.unicode(), 16).toStdString());
                    const QImage drawn = Drawn(f, QString(c));
                    EXPECT_NE(drawn, box);
                    EXPECT_NE(drawn, blank);
                }
            }
        }
    }
}

TEST(Font, EveryWindowsFamilyOfTheTableDrawsWithItsFileAndOnlyMissingFamiliesAreReported)
{
    QStringList reports;
    SetSubstituteReporter([&](const QString& note) { reports << note; });
    for (const TFontMapping& m : FontMappings()) {
        SCOPED_TRACE(m.Asked);
        for (TFontStyles style :
             {TFontStyles(0), TFontStyles(fsBold), TFontStyles(fsItalic), TFontStyles(fsBold | fsItalic)}) {
            const QFont f = TFont(QString::fromLatin1(m.Asked), -16, style).ToQFont();
            const QFontInfo info(f);
            EXPECT_EQ(info.family(), QString::fromLatin1(m.DrawnBy));
            // Bold and italic as asked.
            EXPECT_EQ(info.bold(), (style & fsBold) != 0);
            EXPECT_EQ(info.italic(), (style & fsItalic) != 0);
            EXPECT_EQ(f.family(), QString::fromLatin1(m.Asked));
        }
        EXPECT_EQ(InstalledFamily(QString::fromLatin1(m.Asked)), QString::fromLatin1(m.DrawnBy));
        EXPECT_EQ(SubstituteNote(QString::fromLatin1(m.Asked)), QString());
    }
    // The table's families are loaded from their own files, which exist.
    for (const TProgramFontFile& file : ProgramFontFiles()) {
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(file.Path))) << file.Path;
        EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(file.Family))) << file.Family;
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char('\n')).toStdString();

    // A family that is neither in the table nor installed: the default sans
    // draws it, and it is named once however often it is drawn.
    const QString missing = QStringLiteral("Qwzx Not Installed Either");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QFontInfo(TFont(missing, -12, i == 1 ? TFontStyles(fsBold) : 0).ToQFont()).family(),
                  QStringLiteral("Liberation Sans"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("\"Qwzx Not Installed Either\""))) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(QStringLiteral("\"Liberation Sans\""))) << reports[0].toStdString();
    EXPECT_EQ(SubstituteNote(missing), reports[0]);
    SetSubstituteReporter(nullptr);
}

TEST(Font, TheFontDatabaseHoldsOnlyTheProgramsFontFiles)
{
    // The machine's other fonts are neither offered (the font dialog lists
    // these families) nor reached for a character the program's fonts lack.
    QStringList own;
    for (const TProgramFontFile& file : ProgramFontFiles())
        own << QString::fromLatin1(file.Family);
    QStringList others;
    for (const QString& family : QFontDatabase::families()) {
        // Qt's generic names draw with one of them; the CJK collection's
        // second face is named after its first.
        const QString drawnBy = QFontInfo(QFont(family)).family();
        const bool ownFace = std::any_of(own.begin(), own.end(), [&](const QString& f) {
            return family == f || family.startsWith(f + QLatin1Char(' '));
        });
        if (!ownFace && !own.contains(drawnBy))
            others << family;
    }
    EXPECT_TRUE(others.isEmpty()) << others.join(QStringLiteral(", ")).toStdString();
    for (const QString& family : own)
        EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();

    // Every file the font configuration of the process offers is one of the table's.
    QStringList ownFiles;
    for (const TProgramFontFile& file : ProgramFontFiles())
        ownFiles << QString::fromLatin1(file.Path);
    FcPattern* all = FcPatternCreate();
    FcObjectSet* fileOnly = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* offered = FcFontList(nullptr, all, fileOnly);
    ASSERT_NE(offered, nullptr);
    QStringList offeredFiles, otherFiles;
    for (int i = 0; i < offered->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(offered->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        const QString path = QString::fromUtf8(reinterpret_cast<const char*>(file));
        offeredFiles << path;
        if (!ownFiles.contains(path))
            otherFiles << path;
    }
    FcFontSetDestroy(offered);
    FcObjectSetDestroy(fileOnly);
    FcPatternDestroy(all);
    EXPECT_TRUE(otherFiles.isEmpty()) << otherFiles.join(QStringLiteral(", ")).toStdString();
    for (const QString& path : ownFiles)
        EXPECT_TRUE(offeredFiles.contains(path)) << path.toStdString();
}

TEST(Font, CaptionsAreUnsmoothedAndTheWindowsOwnTextOnlyBelow24Bits)
{
    // Unsmoothed text in the window's controls is garbled by Qt on a 16-bit
    // display; smoothed text is wider and no longer fits some controls, so it
    // is kept for such displays. The captions keep their exact pixels anywhere.
    const struct {
        int Depth;
        bool Smoothed;
    } cases[] = {{16, true}, {15, true}, {24, false}, {32, false}};
    for (const auto& c : cases) {
        const QFont font = WidgetFont(c.Depth);
        EXPECT_EQ(!(font.styleStrategy() & QFont::NoAntialias), c.Smoothed) << c.Depth;
        EXPECT_EQ(font.pixelSize(), 11);
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    }
    EXPECT_EQ(QApplication::font(), WidgetFont(QGuiApplication::primaryScreen()->depth()));
    EXPECT_TRUE(TFont().ToQFont().styleStrategy() & QFont::NoAntialias);
}

TEST(Font, WindowTextHasNoGapsInsideWordsAtAnyScale)
{
    // Letters laid out with the advances of the font hinted at 96 dpi but
    // drawn at the screen's size drift apart ("Sw ap"): inside a word no
    // blank run may be wider than at scale 1, scaled.
    const QFont font = WidgetFont(24, 1);
    for (const QString& word : {QStringLiteral("Swap"), QStringLiteral("Down"), QStringLiteral("Width")}) {
        const int atOne = test::WidestGap(font, word, 1);
        ASSERT_GE(atOne, 0) << word.toStdString();
        for (const qreal ratio : {1.25, 1.5, 2.0}) {
            const int gap = test::WidestGap(WidgetFont(24, ratio), word, ratio);
            EXPECT_LE(gap, int(std::ceil((atOne + 1) * ratio))) << word.toStdString() << " at " << ratio << ": " << gap
                                                                << " blank device columns, " << atOne << " at scale 1";
        }
    }
}

}  // namespace
}  // namespace vbm
