/*
 * Checks the bitmap's storage: the exact bytes of a saved BMP, the way through a file and back,
 * the errors for paths and contents that cannot be used, resizing, and the sharing of pixels
 * between copies. Pattern supplies pictures whose colours depend on the position, and Encode turns
 * them into BMP bytes in memory. Those bytes serve both for the check of the layout and as raw
 * material for the damaged files.
 */
#include "platform/Bitmap.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace vbm {
namespace {

// BMP numbers are little-endian, so they are converted explicitly and do not depend on the byte
// order of the machine. The caller must keep the whole number inside the array.
quint16 U16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 U32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// Red follows the column, green the row and blue both, so mirrored rows or swapped channels show
// up: pixel (2, 1) gets 81, 32 and 63. Red stays within a byte up to x = 6 (241) and passes it at
// x = 7 (281), so keep pictures whose pixels are compared at most 7 wide.
TBitmap Pattern(int w, int h)
{
    TBitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Canvas().SetPixel(x, y, RGB(x * 40 + 1, y * 30 + 2, (x ^ y) * 20 + 3));
    return b;
}

QByteArray Encode(const TBitmap& b)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    b.SaveToStream(buf);
    return bytes;
}

TEST(Bitmap, WritesA24BitBottomUpBmpWithPaddedRows)
{
    // These widths cover every possible padding: their rows need 1, 2, 3, 0 and 1 extra bytes.
    for (int w : {1, 2, 3, 4, 5}) {
        const int h = 3;
        const TBitmap b = Pattern(w, h);
        const QByteArray f = Encode(b);
        // Rows are rounded up to a multiple of 4 bytes. For w = 3 the 9 bytes of pixels become (9
        // + 3) / 4 * 4 = 12, and the file has 54 + 12 * 3 = 90 bytes.
        const int row = ((w * 3) + 3) / 4 * 4;
        ASSERT_EQ(f.size(), 54 + row * h) << w;
        EXPECT_EQ(f.left(2), QByteArray("BM"));
        EXPECT_EQ(U32(f, 2), quint32(f.size()));
        EXPECT_EQ(U32(f, 10), 54u);  // pixels follow the two headers, no palette
        EXPECT_EQ(U32(f, 14), 40u);  // info header size
        EXPECT_EQ(qint32(U32(f, 18)), w);
        EXPECT_EQ(qint32(U32(f, 22)), h);  // positive: bottom-up
        EXPECT_EQ(U16(f, 26), 1);
        EXPECT_EQ(U16(f, 28), 24);
        EXPECT_EQ(U32(f, 30), 0u);  // uncompressed
        EXPECT_EQ(U32(f, 34), quint32(row * h));
        for (int y = 0; y < h; ++y) {
            // The last row of the picture comes first in the file. With w = 3 and h = 3, row 0
            // starts at 54 + 2 * 12 = 78 and row 2 at 54.
            const int at = 54 + (h - 1 - y) * row;
            for (int x = 0; x < w; ++x) {
                const TColor c = b.Pixel(x, y);
                // The file stores each pixel as blue, green, red, hence the reversed order of the
                // three checks.
                EXPECT_EQ(quint8(f[at + 3 * x]), GetBValue(c));
                EXPECT_EQ(quint8(f[at + 3 * x + 1]), GetGValue(c));
                EXPECT_EQ(quint8(f[at + 3 * x + 2]), GetRValue(c));
            }
            for (int p = w * 3; p < row; ++p)
                EXPECT_EQ(f[at + p], '\0') << "padding";
        }
    }
}

TEST(Bitmap, FileRoundTripKeepsEveryPixel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.bmp"));
    const TBitmap b = Pattern(7, 5);
    b.SaveToFile(path);
    TBitmap back;
    back.LoadFromFile(path);
    ASSERT_EQ(back.Width(), 7);
    ASSERT_EQ(back.Height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(back.Pixel(x, y), b.Pixel(x, y));
    // The folder may hold nothing but the saved file, so a helper file left behind by the save
    // would fail here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("round.bmp")});
}

TEST(Bitmap, ImageMagickReadsItAsA24BitBmp3)
{
    if (!QFile::exists(QStringLiteral("/usr/bin/identify")))
        GTEST_SKIP() << "ImageMagick is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("im.bmp"));
    Pattern(9, 4).SaveToFile(path);
    QProcess p;
    // The last field, %z, is the depth of one channel, so a 24-bit picture reports 8.
    p.start(QStringLiteral("/usr/bin/identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h %z"), path});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QStringLiteral("BMP3 9 4 8"));
}

TEST(Bitmap, UnwritableFolderGivesTheCreateMessageAndLeavesNothing)
{
    // Root writes into read-only folders; sysfs refuses new files even to root.
    QTemporaryDir dir;
    const bool root = geteuid() == 0;
    const QString folder = root ? QStringLiteral("/sys") : dir.path();
    if (!root) {
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    }
    // Listed before the attempt and with hidden files, so that the comparison at the end also
    // finds a partial or temporary file left by the failed save.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const QString path = folder + QStringLiteral("/BTN1.bmp");
    try {
        Pattern(3, 3).SaveToFile(path);
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot create file \"%1\". Permission denied").arg(path));
    }
    // The folder gets its write permission back before QTemporaryDir removes it at the end of the
    // test.
    if (!root)
        chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
}

TEST(Bitmap, MissingFolderGivesTheCreateMessageWithTheFullPath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no/such/folder/BTN1.bmp"));
    try {
        Pattern(3, 3).SaveToFile(path);
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& e) {
        // Only the part up to the full path is compared; the reason that follows is left open.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(path)));
    }
    EXPECT_FALSE(QFile::exists(path));
}

// Gives a 54-byte header that claims w x h pixels but has none behind it. Only the width at offset
// 18 and the height at 22 are overwritten; the other fields still describe the 1 x 1 picture. A
// negative height means top-down rows, so -4097 claims 4097 of them.
QByteArray HeaderOnly(qint32 w, qint32 h)
{
    QByteArray f = Encode(Pattern(1, 1)).left(54);
    qToLittleEndian(w, f.data() + 18);
    qToLittleEndian(h, f.data() + 22);
    return f;
}

TEST(Bitmap, RefusesPicturesItCannotOrShouldNotLoad)
{
    struct Case {
        const char* Name;
        QByteArray Bytes;
        // A part of the expected message, which tells the refusals apart, so that an over-large
        // header is not accepted as merely truncated.
        const char* Says;
    };
    // Six pixels take 18 bytes, padded to 20, so the file has 54 + 6 * 20 = 174 bytes. Cutting 10
    // off leaves the headers whole and the last stored row half there.
    const QByteArray good = Encode(Pattern(6, 6));
    const Case cases[] = {
        {"over-large", HeaderOnly(5000, 10), "larger than 4096 x 4096"},
        {"over-large top-down", HeaderOnly(10, -4097), "larger than 4096 x 4096"},
        {"truncated", good.left(good.size() - 10), "truncated"},
        {"not a BMP", QByteArray("GIF89a........................................"), "not a BMP"},
        {"empty", QByteArray(), "not a BMP"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.Name) + QStringLiteral(".bmp"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.Bytes);
        f.close();
        TBitmap b(2, 2);
        try {
            b.LoadFromFile(path);
            ADD_FAILURE() << c.Name << ": loaded";
        } catch (const EInvalidGraphic& e) {
            EXPECT_TRUE(e.Message().contains(path)) << c.Name;
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Says))) << c.Name << ": " << e.Message().toStdString();
        }
        EXPECT_EQ(b.Width(), 2) << c.Name << ": the old picture stays";
    }
}

TEST(Bitmap, MissingFileGivesAnOpenError)
{
    TBitmap b;
    EXPECT_THROW(b.LoadFromFile(QStringLiteral("/nonexistent/glyph.bmp")), EFOpenError);
}

TEST(Bitmap, ResizingKeepsTheTopLeftAndWhitensTheRest)
{
    TBitmap b = Pattern(3, 3);
    const TColor kept = b.Pixel(2, 2);
    b.SetSize(5, 4);
    // Pixel (2, 2) is the last corner of the old 3 x 3 picture, while (4, 3) below lies outside it
    // in both directions.
    EXPECT_EQ(b.Pixel(2, 2), kept);
    EXPECT_EQ(b.Pixel(4, 3), clWhite);
    b.SetSize(0, 0);
    EXPECT_TRUE(b.Empty());
}

TEST(Bitmap, CopiesShareThePixelsUntilWrittenAndDrawOnThemselves)
{
    TBitmap source = Pattern(4, 3);
    // Pen, brush and font get distinctive values, so that a copy which merely started with a fresh
    // canvas would be noticed.
    source.Canvas().Pen = TPen{clRed, 1, TPenStyle::psSolid, TPenMode::pmNot};
    source.Canvas().Brush = TBrush{clLime, TBrushStyle::bsClear};
    source.Canvas().Font = TFont(QStringLiteral("Arial"), -15, fsBold, clBlue);

    const TBitmap constructed(source);
    // Starts with another size, so the assignment has to replace an existing picture and not just
    // fill an empty one.
    TBitmap assigned(9, 9);
    assigned = source;
    // A copy shares the pixels until one of them is written: a look's
    // snapshot of its glyph costs no pixel copy.
    EXPECT_EQ(constructed.Image().constBits(), source.Image().constBits());
    EXPECT_EQ(assigned.Image().constBits(), source.Image().constBits());
    for (const TBitmap* copy : {static_cast<const TBitmap*>(&constructed), static_cast<const TBitmap*>(&assigned)}) {
        const bool isAssigned = copy == &assigned;
        ASSERT_EQ(copy->Image(), source.Image()) << isAssigned;
        EXPECT_EQ(copy->Width(), 4) << isAssigned;
        TCanvas& c = const_cast<TBitmap*>(copy)->Canvas();
        EXPECT_EQ(c.Pen.Color, clRed) << isAssigned;
        EXPECT_EQ(c.Pen.Mode, TPenMode::pmNot) << isAssigned;
        EXPECT_EQ(c.Brush.Color, clLime) << isAssigned;
        EXPECT_EQ(c.Brush.Style, TBrushStyle::bsClear) << isAssigned;
        EXPECT_EQ(c.Font, source.Canvas().Font) << isAssigned;
        // The copy's canvas draws on the copy, and only there.
        EXPECT_EQ(c.Target(), &copy->Image()) << isAssigned;
        // This first write must separate the copy from the shared pixels. Pattern gives (0, 0) the
        // colour RGB(1, 2, 3), so yellow in the source could only have come through the copy.
        c.SetPixel(0, 0, clYellow);
        EXPECT_EQ(copy->Pixel(0, 0), clYellow) << isAssigned;
        EXPECT_NE(source.Pixel(0, 0), clYellow) << isAssigned;
    }
    // Pixels written into the original later stay out of both copies.
    *source.ScanLine(2) = 0xFF123456u;
    // Both copies still hold the pattern's RGB(1, 62, 43) at the start of row 2, as the loop above
    // wrote only to pixel (0, 0).
    EXPECT_NE(*constructed.ScanLine(2), 0xFF123456u);
    EXPECT_NE(*assigned.ScanLine(2), 0xFF123456u);

    // Assigning a bitmap to itself changes nothing.
    const QImage before = assigned.Image().copy();
    TBitmap& self = assigned;
    assigned = self;
    // The reference picture was made with copy() and has pixels of its own, so damage to the
    // assigned bitmap could not change both sides alike and go unnoticed.
    EXPECT_EQ(assigned.Image(), before);
    EXPECT_EQ(assigned.Canvas().Target(), &assigned.Image());
}

}  // namespace
}  // namespace vbm
