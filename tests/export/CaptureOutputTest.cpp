// The save dialog's "Format": PNG files with the BMP files' pixels, and the
// strip of the states with its CSS rule.

#include "export/Capture.h"
#include "export/CaptureOutput.h"
#include "export/Unit2.h"
#include "platform/Errors.h"
#include "tests/common/TestSupport.h"
#include "tests/export/FakeSource.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

namespace vbm {
namespace {

using test::FakeSource;

// Saves pictures through the dialog into temporary folders and compares what different settings
// write. Save does one whole save in its constructor, Files lists the folder and Decode brings BMP
// and PNG to one pixel format. Strips and doubled pictures are measured against a plain save of
// the same look, so these tests show that the outputs agree, not that a look is drawn correctly.
// The style sheet is checked both as a saved file and by calling StripCss and CssClassName with
// literal expected text.
const char* const kLooks[] = {"Windows", "XP", "Glass", "Office", "CheckBox", "RadioButton"};

// The list comes back sorted by name, so expected lists have to be in the same order.
QStringList Files(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name); }

// The picture a file decodes to, whatever its kind.
QImage Decode(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

// One save through the dialog with a fresh stand-in for the main window: the
// sequences change their previews, so every save starts from the same state.
struct Save {
    // The save is finished when the constructor returns, so the tests can use a Save as a
    // temporary and look only at the folder afterwards.
    Save(const char* look, const TCaptureOutput& output, const QString& folder, const QString& name = "BTN",
         bool enabled = true)
    {
        source.StyleTag = LookOfName(QLatin1String(look));
        source.GradientEnabled = enabled;
        source.Check->SetCaption(QStringLiteral("Check"));
        source.Radio->SetCaption(QStringLiteral("Radio"));
        source.Office->SetBounds(5, 100, 75, 25);
        source.Office->SetCaption(QStringLiteral("Office"));
        source.Glass->SetBounds(5, 130, 70, 30);
        dialog = std::make_unique<TForm2>(source);
        dialog->SetDirectory(folder);
        dialog->Edit1->setText(name);
        dialog->SetExportFormat(output);
        dialog->Button1Click();
    }
    // Declared before the dialog that is built on it, so the dialog is destroyed first.
    FakeSource source;
    std::unique_ptr<TForm2> dialog;
};

TEST(CaptureOutputTest, PngFilesOfEveryLookDecodeToTheBmpFilesPixels)
{
    for (const char* look : kLooks) {
        SCOPED_TRACE(look);
        QTemporaryDir bmp, png;
        Save(look, {TImageFormat::Bmp, false}, bmp.path());
        Save(look, {TImageFormat::Png, false}, png.path());
        ASSERT_EQ(Files(bmp.path()), (QStringList{"BTN1.bmp", "BTN2.bmp", "BTN3.bmp"}));
        ASSERT_EQ(Files(png.path()), (QStringList{"BTN1.png", "BTN2.png", "BTN3.png"}));
        for (int n = 1; n <= 3; ++n) {
            const QImage a = Decode(bmp.filePath(QStringLiteral("BTN%1.bmp").arg(n)));
            const QImage b = Decode(png.filePath(QStringLiteral("BTN%1.png").arg(n)));
            // Two pictures that both failed to load would compare equal, so a null one has to stop
            // the test here.
            ASSERT_FALSE(a.isNull());
            // Both sides were converted to RGB32, so only the colours count. That conversion also
            // drops alpha, which is why the next check loads the PNG again without Decode.
            EXPECT_EQ(a, b) << "image " << n;
            // Opaque: nothing a viewer would blend with its own background.
            EXPECT_FALSE(QImage(png.filePath(QStringLiteral("BTN%1.png").arg(n))).hasAlphaChannel());
        }
    }
}

TEST(CaptureOutputTest, StripIsTheThreeSingleFilesStackedWithItsCss)
{
    for (const char* look : kLooks)
        for (const TImageFormat format : {TImageFormat::Bmp, TImageFormat::Png}) {
            const QString suffix = ImageSuffix(format);
            SCOPED_TRACE(std::string(look) + suffix.toStdString());
            QTemporaryDir singles, strip;
            Save(look, {format, false}, singles.path());
            Save(look, {format, true}, strip.path());
            QStringList expected{"BTN.css", "BTN" + suffix};
            // The order depends on the format: BTN.bmp sorts before BTN.css, but BTN.png after it.
            expected.sort();
            ASSERT_EQ(Files(strip.path()), expected);
            const QImage all = Decode(strip.filePath("BTN" + suffix));
            const QImage first = Decode(singles.filePath("BTN1" + suffix));
            // The pictures are stacked downwards without gaps. The glass preview of 70 by 30 gives
            // a strip of 70 by 90, with picture 2 starting at row 30 and picture 3 at row 60.
            ASSERT_EQ(all.size(), QSize(first.width(), 3 * first.height()));
            for (int n = 1; n <= 3; ++n)
                EXPECT_EQ(all.copy(0, (n - 1) * first.height(), first.width(), first.height()),
                          Decode(singles.filePath(QStringLiteral("BTN%1").arg(n) + suffix)))
                    << "picture " << n;
            // The rule is given the size of one picture, not of the strip, because the element
            // shows one state at a time.
            EXPECT_EQ(test::ReadFile(strip.filePath("BTN.css")),
                      StripCss("BTN", "BTN" + suffix, first.width(), first.height(), 3));
        }
}

TEST(CaptureOutputTest, StripOfAClearEnableBoxHoldsTheOneDisabledPicture)
{
    QTemporaryDir single, strip;
    Save("Windows", {TImageFormat::Png, false}, single.path(), "BTN", false);
    Save("Windows", {TImageFormat::Png, true}, strip.path(), "BTN", false);
    EXPECT_EQ(Files(single.path()), QStringList{"BTN1.png"});
    // With one picture the strip has the size of that picture; no room is kept for the two missing
    // states.
    EXPECT_EQ(Decode(strip.filePath("BTN.png")), Decode(single.filePath("BTN1.png")));
    const QByteArray css = test::ReadFile(strip.filePath("BTN.css"));
    // There is no second or third picture to move to, so a hover or active rule would shift the
    // background out of the box.
    EXPECT_FALSE(css.contains(":hover"));
    EXPECT_FALSE(css.contains(":active"));
    EXPECT_TRUE(css.contains("background: url(\"BTN.png\") no-repeat 0 0;"));
}

TEST(CaptureOutputTest, CssRuleShowsPictures2And3OnHoverAndActive)
{
    // Picture n is shown by moving the strip up by n - 1 heights: 33 for picture 2, 66 for picture
    // 3. The active rule has to follow the hover rule: both apply while the mouse presses the
    // element, they are equally specific, and the later one wins.
    EXPECT_EQ(StripCss("BTN", "BTN.png", 65, 33, 3), QByteArray("@charset \"UTF-8\";\n"
                                                                ".BTN {\n"
                                                                "  display: inline-block;\n"
                                                                "  width: 65px;\n"
                                                                "  height: 33px;\n"
                                                                "  background: url(\"BTN.png\") no-repeat 0 0;\n"
                                                                "}\n"
                                                                ".BTN:hover {\n"
                                                                "  background-position: 0 -33px;\n"
                                                                "}\n"
                                                                ".BTN:active {\n"
                                                                "  background-position: 0 -66px;\n"
                                                                "}\n"));
    // The file name is a relative URL: what would end or redirect it (quotes,
    // backslashes, "#", "?", spaces, non-ASCII) is percent-encoded.
    EXPECT_TRUE(StripCss("a\"b", "a\"b\\.bmp", 1, 1, 1).contains("url(\"a%22b%5C.bmp\")"));
    // Encoding works on the UTF-8 bytes, so the single character é becomes the two groups %C3%A9.
    EXPECT_TRUE(StripCss("x", "Next #1?é.png", 1, 1, 1).contains("url(\"Next%20%231%3F%C3%A9.png\")"));
}

TEST(CaptureOutputTest, OneAndTwoTimesWritesTheDoubledPicturesBesideTheSameFiles)
{
    for (const char* look : kLooks)
        for (const bool strip : {false, true}) {
            SCOPED_TRACE(std::string(look) + (strip ? " strip" : " singles"));
            QTemporaryDir one, both, two;
            Save(look, {TImageFormat::Png, strip, TScales::One}, one.path());
            Save(look, {TImageFormat::Png, strip, TScales::Both}, both.path());
            Save(look, {TImageFormat::Png, strip, TScales::Two}, two.path());
            const QStringList doubled =
                strip ? QStringList{"BTN@2x.png"} : QStringList{"BTN1@2x.png", "BTN2@2x.png", "BTN3@2x.png"};
            QStringList expected = Files(one.path()) + doubled;
            expected.sort();
            ASSERT_EQ(Files(both.path()), expected);
            // The files of scale 1 are what they are without the doubled ones.
            for (const QString& file : Files(one.path())) {
                // The style sheet is the one shared name whose content differs, since with both
                // scales it also names the doubled strip; it is compared further down.
                if (file != QLatin1String("BTN.css")) {
                    // Compared byte by byte, which is stricter than equal pixels: asking for the
                    // doubled files must not alter the plain ones at all.
                    EXPECT_EQ(test::ReadFile(both.filePath(file)), test::ReadFile(one.filePath(file)))
                        << file.toStdString();
                }
            }
            // Scale 2 alone leaves out the plain pictures, but a strip still comes with its style
            // sheet.
            QStringList alone = doubled;
            if (strip)
                alone << "BTN.css";
            alone.sort();
            EXPECT_EQ(Files(two.path()), alone);
            for (const QString& file : doubled) {
                const QImage a = Decode(both.filePath(file));
                const QImage b = Decode(two.filePath(file));
                EXPECT_EQ(a, b) << file.toStdString();
                const QImage single = Decode(one.filePath(QString(file).remove(QStringLiteral("@2x"))));
                // Only the size is compared with the plain picture: twice as wide and twice as
                // high, for a strip as for a single picture.
                EXPECT_EQ(a.size(), single.size() * 2) << file.toStdString();
            }
            if (strip) {
                // The strip holds three pictures, so a third of its height is the height of the
                // box. It is read from the plain save, because the rule gives sizes at scale 1
                // even when only the doubled strip is written.
                const QImage first = Decode(one.filePath("BTN.png"));
                EXPECT_EQ(test::ReadFile(both.filePath("BTN.css")),
                          StripCss("BTN", "BTN.png", first.width(), first.height() / 3, 3, "BTN@2x.png"));
                // The empty first file name tells StripCss that there is no plain strip.
                EXPECT_EQ(test::ReadFile(two.filePath("BTN.css")),
                          StripCss("BTN", QString(), first.width(), first.height() / 3, 3, "BTN@2x.png"));
            }
        }
}

// A host places a picture by its declared resolution: the doubled one must
// declare twice the dots per inch, or it lands at twice the size.
TEST(CaptureOutputTest, DoubledPicturesDeclareTwiceTheResolution)
{
    // The info header follows the 14-byte file header and has the two fields at its bytes 24 and
    // 28, hence 38 and 42 in the file. BMP stores them in little-endian order whatever the
    // machine.
    const auto bmpDotsPerMetre = [](const QByteArray& file) {
        // XPelsPerMeter and YPelsPerMeter of the 40-byte info header.
        return std::pair<quint32, quint32>(qFromLittleEndian<quint32>(file.constData() + 38),
                                           qFromLittleEndian<quint32>(file.constData() + 42));
    };
    for (const TImageFormat format : {TImageFormat::Bmp, TImageFormat::Png})
        for (const bool strip : {false, true}) {
            // Three combinations remain: BMP single files, PNG single files and the PNG strip.
            if (strip && format == TImageFormat::Bmp)
                continue;
            SCOPED_TRACE(std::string(format == TImageFormat::Png ? "png" : "bmp") + (strip ? " strip" : " singles"));
            QTemporaryDir dir;
            Save("Glass", {format, strip, TScales::Both}, dir.path());
            for (const QString& file : Files(dir.path())) {
                if (file.endsWith(QLatin1String(".css")))
                    continue;
                SCOPED_TRACE(file.toStdString());
                // In dots per metre: 3780 times 0.0254 is about 96 dots per inch, and 7560 is
                // about 192.
                const quint32 expected = file.contains(QLatin1String("@2x")) ? 7560 : 3780;
                if (format == TImageFormat::Bmp) {
                    EXPECT_EQ(bmpDotsPerMetre(test::ReadFile(dir.filePath(file))), std::make_pair(expected, expected));
                } else {
                    const QImage image(dir.filePath(file));
                    EXPECT_EQ(image.dotsPerMeterX(), int(expected));
                    EXPECT_EQ(image.dotsPerMeterY(), int(expected));
                }
            }
        }
}

TEST(CaptureOutputTest, CssOfBothStripsLetsTheBrowserPickTheDoubledOneInTheSameBox)
{
    // The order of the background lines matters. The shorthand resets image and size, so it comes
    // first and also serves browsers that drop the image-set lines as unknown. The size is that of
    // the whole strip at scale 1, 3 times 33 being 99, so the doubled strip is shrunk to it and
    // the offsets of 33 and 66 fit both files.
    EXPECT_EQ(StripCss("BTN", "BTN.png", 65, 33, 3, "BTN@2x.png"),
              QByteArray("@charset \"UTF-8\";\n"
                         ".BTN {\n"
                         "  display: inline-block;\n"
                         "  width: 65px;\n"
                         "  height: 33px;\n"
                         "  background: url(\"BTN.png\") no-repeat 0 0;\n"
                         "  background-image: -webkit-image-set(url(\"BTN.png\") 1x, url(\"BTN@2x.png\") 2x);\n"
                         "  background-image: image-set(url(\"BTN.png\") 1x, url(\"BTN@2x.png\") 2x);\n"
                         "  background-size: 65px 99px;\n"
                         "}\n"
                         ".BTN:hover {\n"
                         "  background-position: 0 -33px;\n"
                         "}\n"
                         ".BTN:active {\n"
                         "  background-position: 0 -66px;\n"
                         "}\n"));
    // The doubled strip alone is shown in the box of scale 1.
    const QByteArray alone = StripCss("BTN", QString(), 65, 33, 1, "BTN@2x.png");
    // With a count of 1 the background size is a single picture, 65 by 33, although the file has
    // twice as many pixels each way.
    EXPECT_TRUE(alone.contains("  background: url(\"BTN@2x.png\") no-repeat 0 0;\n  background-size: 65px 33px;\n"));
    // With only one file there is nothing for the browser to choose from.
    EXPECT_FALSE(alone.contains("image-set"));
}

TEST(CaptureOutputTest, NamesThatLookLikePlacesOfAFormatStringStayData)
{
    // A percent sign with a digit is a place marker to QString::arg, so a name put in by one call
    // could be filled in by the next. In the class the sign is escaped with a backslash; in the
    // URL it becomes %25, so x%251.png is read back as x%1.png.
    const struct {
        const char* Name;
        const char* Class;
        const char* Url;
    } cases[] = {
        {"x%1", "x\\%1", "x%251.png"},
        {"%2", "\\%2", "%252.png"},
        {"a%%b", "a\\%\\%b", "a%25%25b.png"},
        {"%4%3", "\\%4\\%3", "%254%253.png"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.Name);
        const QString cls = QLatin1Char('.') + QLatin1String(c.Class);
        // The expected text is joined with plus signs and not with arg, which would replace the
        // markers in these names as well.
        const QString expected = QStringLiteral("@charset \"UTF-8\";\n") + cls +
                                 QStringLiteral(
                                     " {\n  display: inline-block;\n  width: 65px;\n  height: 33px;\n"
                                     "  background: url(\"") +
                                 QLatin1String(c.Url) + QStringLiteral("\") no-repeat 0 0;\n}\n") + cls +
                                 QStringLiteral(":hover {\n  background-position: 0 -33px;\n}\n") + cls +
                                 QStringLiteral(":active {\n  background-position: 0 -66px;\n}\n");
        EXPECT_EQ(QString::fromUtf8(StripCss(name, name + QStringLiteral(".png"), 65, 33, 3)), expected) << c.Name;
    }
}

TEST(CaptureOutputTest, CssDeclaresItsEncodingFirst)
{
    // A page in another encoding links it: without the declaration the name reads as other characters.
    const QByteArray css = StripCss(QStringLiteral("Knöpfeé"), QStringLiteral("Knöpfeé.png"), 10, 10, 3);
    // Browsers honour this rule only as the very first bytes of the sheet, so nothing may be
    // written before it.
    EXPECT_TRUE(css.startsWith("@charset \"UTF-8\";\n"));
    // Spelled as bytes to pin the encoding: ö is C3 B6 and é is C3 A9 in UTF-8. Such letters stand
    // in a class name without an escape.
    EXPECT_TRUE(css.contains(".Kn\xC3\xB6pfe\xC3\xA9 {"));
}

TEST(CaptureOutputTest, BaseNamesBecomeCssClassesThatSelectExactlyThem)
{
    // A class cannot start with a digit, nor with a hyphen and a digit, so that digit is written
    // as its hexadecimal code: 2 is 32. The space after it ends the escape and is not part of the
    // name, which is why "-2" ends in one. A digit further on, as in save-as_2, stays as it is,
    // and a hyphen is escaped only when it is the whole name.
    const struct {
        const char* Name;
        const char* Class;
    } cases[] = {
        {"BTN", "BTN"},
        {"save-as_2", "save-as_2"},
        {"2x", "\\32 x"},
        {"-2", "-\\32 "},
        {"-", "\\-"},
        {"my button", "my\\ button"},
        {"a.b#c", "a\\.b\\#c"},
        {"Grüße", "Grüße"},
        {"pic.bmp", "pic\\.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CssClassName(QString::fromUtf8(c.Name)), QString::fromUtf8(c.Class)) << c.Name;
}

// Names with a space only at the start or end are among the cases: they have to be refused too,
// not trimmed into a valid name. Both formats are tried, since the rule belongs to the strip and
// not to the kind of image.
TEST(CaptureOutputTest, StripNamesNoElementCouldCarryAreRefusedAndWriteNothing)
{
    // A class attribute splits at whitespace: such a class could never be given.
    const struct {
        const char* Name;
        const char* Message;
    } cases[] = {
        {"", "A strip needs a file name."},
        {"my btn", "A strip's name cannot contain spaces."},
        {" BTN", "A strip's name cannot contain spaces."},
        {"BTN ", "A strip's name cannot contain spaces."},
        {"a\tb", "A strip's name cannot contain spaces."},
        {"a\nb", "A strip's name cannot contain spaces."},
    };
    for (const TImageFormat format : {TImageFormat::Bmp, TImageFormat::Png})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Name);
            QTemporaryDir dir;
            FakeSource source;
            source.StyleTag = TLook::Windows;
            TForm2 dialog(source);
            dialog.SetDirectory(dir.path());
            dialog.Edit1->setText(QString::fromLatin1(c.Name));
            dialog.SetExportFormat({format, true});
            try {
                dialog.Button1Click();
                // This records the failure but lets the test go on, so the dialog's result and the
                // folder are still checked for this name.
                ADD_FAILURE() << "no error";
            } catch (const EPlatformError& e) {
                // Only the end of the message is fixed; text in front of it is allowed.
                EXPECT_TRUE(e.Message().endsWith(QLatin1String(c.Message))) << e.Message().toStdString();
            }
            // A refused name must leave the dialog unaccepted.
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            // The name has to be refused before anything is written, so neither a picture nor a
            // style sheet may be left behind.
            EXPECT_TRUE(Files(dir.path()).isEmpty());
        }
    // Single files take any name the folder takes.
    QTemporaryDir dir;
    FakeSource source;
    source.StyleTag = TLook::Windows;
    // No format is set on this dialog, so the expected names also pin its default: single BMP
    // files at scale 1.
    TForm2 dialog(source);
    dialog.SetDirectory(dir.path());
    dialog.Edit1->setText(QStringLiteral("my btn"));
    dialog.Button1Click();
    EXPECT_EQ(Files(dir.path()), (QStringList{"my btn1.bmp", "my btn2.bmp", "my btn3.bmp"}));
}

TEST(CaptureOutputTest, PngThatCannotBeWrittenRaisesTheFileCreationErrorAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing");
    FakeSource source;
    // The writer is built outside the try block, so a missing folder must not raise an error yet;
    // it is expected once the capture hands over a picture.
    TCaptureWriter writer(missing, "BTN", {TImageFormat::Png, false});
    try {
        CaptureLook(source, TLook::Windows, writer.Sink());
        // Unlike ADD_FAILURE this leaves the test at once.
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        // The name in the message shows that the very first picture stopped the capture. Only the
        // start is compared, because the text after it may vary.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot create file \"%1/BTN1.png\".").arg(missing)))
            << e.Message().toStdString();
    }
    EXPECT_TRUE(Files(dir.path()).isEmpty());
}

}  // namespace
}  // namespace vbm
