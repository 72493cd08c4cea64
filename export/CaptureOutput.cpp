/*
 * Turns captured pictures into output files: numbered images, or one stacked strip with the CSS
 * rule that shows it. Pictures enter through the callback that Sink() returns; single files are
 * encoded and written to the group at once, while strip pictures wait in FPictures until Finish()
 * stacks them per scale and builds the rule from their sizes. File names are joined by
 * CaptureFileName() and PictureTail(), so FileNames() can predict them without a picture. Finish()
 * must come after the last picture, because it commits the writer's own group.
 */
#include "export/CaptureOutput.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "settings/DesignFile.h"

#include <QBuffer>
#include <QUrl>

#include <algorithm>
#include <iterator>

namespace vbm {

// Only the name is tested for a slash; folder and tail are joined as given. The path is built
// before the test so that the error can show it.
QString CaptureFileName(const QString& folder, const QString& name, const QString& tail)
{
    QString path = folder + QLatin1Char('/') + name + tail;
    if (name.contains(QLatin1Char('/')))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(FullFileName(path), QStringLiteral("A file name cannot contain \"/\".")));
    return path;
}

// The enumerator's value is the index into kExportScaleKeys, here and in ScalesOfKey(), so the
// table must keep the order of TScales.
QString ScalesKey(TScales scales) { return QLatin1String(kExportScaleKeys[int(scales)]); }

// The match is exact, case included; a key outside the table gives nullopt, leaving the choice of
// a default to the caller.
std::optional<TScales> ScalesOfKey(const QString& key)
{
    for (int i = 0; i < int(std::size(kExportScaleKeys)); ++i)
        if (key == QLatin1String(kExportScaleKeys[i]))
            return TScales(i);
    return std::nullopt;
}

QString ImageSuffix(TImageFormat format)
{
    return format == TImageFormat::Png ? QStringLiteral(".png") : QStringLiteral(".bmp");
}

// The strip is as wide as the widest picture and as high as their sum: three pictures of 75 x 25
// give 75 x 75, drawn at tops 0, 25 and 50.
TBitmap StackPictures(const std::vector<TBitmap>& pictures)
{
    int width = 0, height = 0;
    for (const TBitmap& p : pictures) {
        width = std::max(width, p.Width());
        height += p.Height();
    }
    TBitmap strip(width, height);
    int top = 0;
    for (const TBitmap& p : pictures) {
        // Set on each pass, so the strip ends with the density of the last picture.
        strip.SetDensity(p.Density());
        strip.Canvas().Draw(0, top, p);
        top += p.Height();
    }
    return strip;
}

// Examples: "1a" becomes "\31 a", "-5" becomes "-\35 ", a lone "-" becomes "\-", and "a.b" becomes
// "a\.b".
QString CssClassName(const QString& baseName)
{
    // The CSS Object Model's serialisation of an identifier.
    QString out;
    // Whole code points are walked, so a character outside the 16-bit range is not split into two
    // surrogates.
    const QList<uint> code = baseName.toUcs4();
    // The space ends the escape. Without it, "1a" would give "\31a", which CSS reads as the single
    // code point 31A.
    const auto hex = [](uint c) { return QStringLiteral("\\%1 ").arg(c, 0, 16); };
    for (qsizetype i = 0; i < code.size(); ++i) {
        const uint c = code[i];
        // A digit needs an escape only at the start or right after a leading hyphen, so that test
        // must come before the branch that passes digits through.
        const bool digit = c >= '0' && c <= '9';
        if (c == 0)
            out += QChar(0xFFFD);
        else if ((c >= 0x1 && c <= 0x1F) || c == 0x7F || (digit && i == 0) || (digit && i == 1 && code[0] == '-'))
            out += hex(c);
        else if (i == 0 && c == '-' && code.size() == 1)
            out += QStringLiteral("\\-");
        else if (c >= 0x80 || c == '-' || c == '_' || digit || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        else
            out += QLatin1Char('\\') + QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    }
    return out;
}

namespace {

// A CSS string in double quotes: quotes, backslashes and line breaks escaped.
QString CssString(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

}  // namespace

QByteArray StripCss(const QString& baseName, const QString& stripFileName, int width, int height, int count,
                    const QString& doubledStripFileName)
{
    // Names are data: they are joined in, never run through a format string
    // that would read a "%1" inside them as a place of its own.
    const QString cls = QLatin1Char('.') + CssClassName(baseName);
    const auto px = [](int v) { return QString::number(v) + QStringLiteral("px"); };
    const auto url = [](const QString& file) {
        return QStringLiteral("url(") + CssString(QString::fromLatin1(QUrl::toPercentEncoding(file, "@"))) +
               QLatin1Char(')');
    };
    // Declared first, so that a page in another encoding still reads the name right.
    QString css = QStringLiteral("@charset \"UTF-8\";\n");
    css += cls + QStringLiteral(" {\n");
    css += QStringLiteral("  display: inline-block;\n");
    css += QStringLiteral("  width: ") + px(width) + QStringLiteral(";\n");
    css += QStringLiteral("  height: ") + px(height) + QStringLiteral(";\n");
    css += QStringLiteral("  background: ") + url(stripFileName.isEmpty() ? doubledStripFileName : stripFileName) +
           QStringLiteral(" no-repeat 0 0;\n");
    if (!doubledStripFileName.isEmpty()) {
        if (!stripFileName.isEmpty()) {
            // Browsers without image-set() keep the background above.
            const QString set = QLatin1Char('(') + url(stripFileName) + QStringLiteral(" 1x, ") +
                                url(doubledStripFileName) + QStringLiteral(" 2x);\n");
            css += QStringLiteral("  background-image: -webkit-image-set") + set;
            css += QStringLiteral("  background-image: image-set") + set;
        }
        // Either strip fills the same box.
        css += QStringLiteral("  background-size: ") + px(width) + QLatin1Char(' ') + px(height * count) +
               QStringLiteral(";\n");
    }
    css += QStringLiteral("}\n");
    // Without the over and down pictures (a disabled button) the one picture stays.
    if (count >= 3) {
        css += cls + QStringLiteral(":hover {\n  background-position: 0 -") + px(height) + QStringLiteral(";\n}\n");
        // This rule must follow :hover: both have the same specificity and a pressed button is
        // usually hovered too, so the later one wins. At height 25 the offsets are -25px and
        // -50px.
        css +=
            cls + QStringLiteral(":active {\n  background-position: 0 -") + px(2 * height) + QStringLiteral(";\n}\n");
    }
    return css.toUtf8();
}

// FGroup is bound once, to the caller's group or to FOwnGroup; a caller's group must therefore
// outlive the writer.
TCaptureWriter::TCaptureWriter(const QString& folder, const QString& name, const TCaptureOutput& output,
                               TWriteGroup* group)
    : FFolder(folder), FName(name), FOutput(output), FGroup(group ? *group : FOwnGroup)
{}

void TCaptureWriter::Write(const QString& fileName, const QByteArray& data)
{
    // The files of one base name in one folder are one set: a commit holds its lock.
    FGroup.Write(fileName, data, CaptureFileName(FFolder, FName, QString()));
}

namespace {

QByteArray Encoded(const TBitmap& picture, TImageFormat format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.SaveToStream(buffer, format);
    return bytes;
}

}  // namespace

QString TCaptureWriter::PictureTail(int scale, int n) const
{
    const QString number = FOutput.Strip ? QString() : QString::number(n);
    return number + (scale == 2 ? QStringLiteral("@2x") : QString()) + ImageSuffix(FOutput.Format);
}

QStringList TCaptureWriter::FileNames(int count) const
{
    QStringList names;
    if (!FOutput.Strip) {
        for (int scale : {1, 2})
            if (FOutput.HasScale(scale))
                for (int n = 1; n <= count; ++n)
                    names << CaptureFileName(FFolder, FName, PictureTail(scale, n));
        return names;
    }
    // A strip names a CSS class and a file of its own: it needs a name.
    if (FName.isEmpty())
        throw EFCreateError(CreateErrorMessage(FullFileName(FFolder + QLatin1Char('/') + ImageSuffix(FOutput.Format)),
                                               QStringLiteral("A strip needs a file name.")));
    // The count plays no part for a strip: one image per chosen scale, then the CSS file, the
    // order Finish() writes them in.
    for (int scale : {1, 2})
        if (FOutput.HasScale(scale))
            names << CaptureFileName(FFolder, FName, PictureTail(scale, 1));
    return names << CaptureFileName(FFolder, FName, QStringLiteral(".css"));
}

TPictureSink TCaptureWriter::Sink(int scale)
{
    // The callback holds a pointer to this writer, so it must not be called after the writer is
    // gone.
    return [this, scale](int n, const TBitmap& picture) {
        if (FOutput.Strip) {
            if (FPictures[0].empty() && FPictures[1].empty())
                FileNames(1);  // a name that cannot be written fails before any picture is taken further
            // The number n is not stored: arrival order decides the place in the strip, so
            // pictures must come as 1, 2, 3 for :hover and :active to show the right ones.
            FPictures[scale - 1].push_back(picture);
        } else {
            Write(CaptureFileName(FFolder, FName, PictureTail(scale, n)), Encoded(picture, FOutput.Format));
        }
    };
}

void TCaptureWriter::Finish()
{
    const std::vector<TBitmap>& one = FPictures[0];
    const std::vector<TBitmap>& two = FPictures[1];
    // A strip that received no pictures writes neither image nor CSS, but the commit below still
    // runs for the writer's own group.
    if (FOutput.Strip && !(one.empty() && two.empty())) {
        QString files[2];
        for (int scale : {1, 2}) {
            if (FPictures[scale - 1].empty())
                continue;
            // The bare name without the folder, since the CSS lies beside the strip. A scale
            // without pictures leaves its entry empty, which StripCss() takes as no strip of that
            // size.
            files[scale - 1] = FName + PictureTail(scale, 1);
            Write(CaptureFileName(FFolder, FName, PictureTail(scale, 1)),
                  Encoded(StackPictures(FPictures[scale - 1]), FOutput.Format));
        }
        // The box is the size of a picture at scale 1.
        const int width = one.empty() ? two.front().Width() / 2 : one.front().Width();
        // With doubled pictures only, one of 150 x 50 gives a box of 75 x 25. The first picture
        // stands for the rest, so they must share one size.
        const int height = one.empty() ? two.front().Height() / 2 : one.front().Height();
        const int count = int(one.empty() ? two.size() : one.size());
        Write(CaptureFileName(FFolder, FName, QStringLiteral(".css")),
              StripCss(FName, files[0], width, height, count, files[1]));
        // Emptied so that another Finish() does not write the same strip again.
        FPictures[0].clear();
        FPictures[1].clear();
    }
    // Comparing addresses tells whose group it is: a caller's group is left uncommitted for its
    // owner.
    if (&FGroup == &FOwnGroup)
        FGroup.Commit();
}

}  // namespace vbm
