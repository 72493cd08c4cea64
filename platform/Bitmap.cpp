#include "platform/Bitmap.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace vbm {

namespace {

// Windows BMP layout: a 14-byte file header, then the 40-byte BITMAPINFOHEADER.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPixelDataOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr quint16 kBitsPerPixel = 24;  // the depth authoring hosts read back everywhere
constexpr quint32 kBiRgb = 0;          // no compression
constexpr quint32 kBiBitfields = 3;
constexpr qint32 kPixelsPerMetre = 3780;  // 96 dots per inch

int RowBytes(int width, int bitsPerPixel)
{
    // Every row is padded to a multiple of four bytes.
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

void Put16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void Put32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

quint16 Get16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 Get32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

}  // namespace

TBitmap::TBitmap() : FCanvas(&FImage) {}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

// The pixels stay shared until either side writes: every write goes through
// QImage's writing accessors, which take a copy of their own first.
TBitmap::TBitmap(const TBitmap& other) : FImage(other.FImage), FCanvas(&FImage), FDensity(other.FDensity)
{
    FCanvas.Pen = other.FCanvas.Pen;
    FCanvas.Brush = other.FCanvas.Brush;
    FCanvas.Font = other.FCanvas.Font;
}

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    if (this != &other) {
        FImage = other.FImage;
        FDensity = other.FDensity;
        FCanvas.Pen = other.FCanvas.Pen;
        FCanvas.Brush = other.FCanvas.Brush;
        FCanvas.Font = other.FCanvas.Font;
    }
    return *this;
}

void TBitmap::Allocate(int width, int height)
{
    FImage = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height() && !FImage.isNull())
        return;
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(0xFFFFFFFFu);
    const int w = std::min(width, Width()), h = std::min(height, Height());
    for (int y = 0; y < h; ++y)
        std::memcpy(next.scanLine(y), FImage.constScanLine(y), std::size_t(w) * 4);
    FImage = std::move(next);
}

void TBitmap::Clear() { FImage = QImage(); }

std::uint32_t* TBitmap::ScanLine(int y) { return reinterpret_cast<std::uint32_t*>(FImage.scanLine(y)); }

const std::uint32_t* TBitmap::ScanLine(int y) const
{
    return reinterpret_cast<const std::uint32_t*>(FImage.constScanLine(y));
}

void TBitmap::SetImage(const QImage& image) { FImage = image.convertToFormat(QImage::Format_RGB32); }

TBitmap ScaledPicture(const TBitmap& picture, int scale, const std::vector<TTextRun>& text)
{
    if (scale <= 1 || picture.Empty())
        return picture;
    TBitmap scaled;
    scaled.SetImage(picture.Image().scaled(picture.Width() * scale, picture.Height() * scale, Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation));
    scaled.Canvas().DrawTextRuns(text, scale);
    scaled.SetDensity(picture.Density() * scale);
    return scaled;
}

void TBitmap::SaveToStream(QIODevice& device) const
{
    const int w = Width(), h = Height();
    const int rowBytes = RowBytes(w, kBitsPerPixel);
    const quint32 imageBytes = quint32(rowBytes) * quint32(h);

    QByteArray out;
    out.reserve(int(kPixelDataOffset + imageBytes));
    out.append("BM", 2);
    Put32(out, kPixelDataOffset + imageBytes);  // file size
    Put32(out, 0);                              // two reserved words
    Put32(out, kPixelDataOffset);
    Put32(out, kInfoHeaderSize);
    Put32(out, quint32(w));
    Put32(out, quint32(h));  // positive height: rows stored bottom-up
    Put16(out, 1);           // planes
    Put16(out, kBitsPerPixel);
    Put32(out, kBiRgb);
    Put32(out, imageBytes);
    Put32(out, quint32(kPixelsPerMetre * FDensity));
    Put32(out, quint32(kPixelsPerMetre * FDensity));
    Put32(out, 0);  // colours used: none, no palette at 24 bits
    Put32(out, 0);  // important colours

    QByteArray row(rowBytes, '\0');
    for (int y = h - 1; y >= 0; --y) {
        const std::uint32_t* s = ScanLine(y);
        for (int x = 0; x < w; ++x) {
            row[3 * x + 0] = char(s[x] & 0xFF);          // blue
            row[3 * x + 1] = char((s[x] >> 8) & 0xFF);   // green
            row[3 * x + 2] = char((s[x] >> 16) & 0xFF);  // red
        }
        out.append(row);
    }
    if (device.write(out) != out.size())
        throw EPlatformError(device.errorString());
}

void TBitmap::SaveToPngStream(QIODevice& device) const
{
    // Alpha is dropped first: the picture is opaque, and a file with an alpha
    // channel would decode to other values where a viewer blends it.
    QImage rgb = FImage.convertToFormat(QImage::Format_RGB888);
    // Set here, not taken from the picture: a new QImage's resolution follows the screen's.
    rgb.setDotsPerMeterX(kPixelsPerMetre * FDensity);
    rgb.setDotsPerMeterY(kPixelsPerMetre * FDensity);
    QImageWriter writer(&device, "PNG");
    if (!writer.write(rgb))
        throw EPlatformError(writer.errorString());
}

void TBitmap::SaveToStream(QIODevice& device, TImageFormat format) const
{
    if (format == TImageFormat::Png)
        SaveToPngStream(device);
    else
        SaveToStream(device);
}

void TBitmap::SaveToFile(const QString& fileName, TImageFormat format) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SaveToStream(buffer, format);
    SaveBytesToFile(fileName, bytes);
}

namespace {

constexpr quint32 kCoreHeaderSize = 12;  // the oldest form: 16-bit width and height
constexpr quint32 kBiRle8 = 1;
constexpr quint32 kBiRle4 = 2;
constexpr quint32 kBiAlphaBitfields = 6;
// Palette and colour masks sit between the headers and the pixels; more
// than this before the pixels is a damaged header, not a picture.
constexpr quint32 kMaxPixelOffset = 64 * 1024;

struct TBmpHeader {
    quint32 PixelOffset = 0;
    quint32 InfoSize = 0;
    qint64 Width = 0;
    qint64 Height = 0;
    int BitsPerPixel = 0;
    quint32 Compression = kBiRgb;
    quint32 ImageBytes = 0;
};

bool KnownDepth(int bpp) { return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32; }

}  // namespace

void TBitmap::LoadFromStream(QIODevice& device, const QString& name)
{
    auto invalid = [&name](const QString& why) {
        return EInvalidGraphic(QStringLiteral("Cannot load the picture \"%1\": %2").arg(name, why));
    };
    const QByteArray notBmp = QByteArrayLiteral("it is not a BMP picture.");
    // Everything is decided from the headers before any memory is taken for
    // the picture; then exactly the bytes they declare are read, never the
    // rest of the stream.
    const QByteArray head = device.peek(kFileHeaderSize + kInfoHeaderSize);
    if (head.size() < kFileHeaderSize + 4 || !head.startsWith("BM"))
        throw invalid(QString::fromLatin1(notBmp));
    TBmpHeader h;
    h.PixelOffset = Get32(head, 10);
    h.InfoSize = Get32(head, 14);
    if (h.InfoSize == kCoreHeaderSize) {
        if (head.size() < int(kFileHeaderSize + kCoreHeaderSize))
            throw invalid(QStringLiteral("the file is truncated."));
        h.Width = Get16(head, 18);
        h.Height = Get16(head, 20);
        h.BitsPerPixel = Get16(head, 24);
    } else if (h.InfoSize >= kInfoHeaderSize) {
        if (head.size() < kFileHeaderSize + kInfoHeaderSize)
            throw invalid(QStringLiteral("the file is truncated."));
        h.Width = qint32(Get32(head, 18));
        h.Height = qint32(Get32(head, 22));
        h.BitsPerPixel = Get16(head, 28);
        h.Compression = Get32(head, 30);
        h.ImageBytes = Get32(head, 34);
    } else {
        throw invalid(QString::fromLatin1(notBmp));
    }
    h.Height = h.Height < 0 ? -h.Height : h.Height;
    if (h.Width <= 0 || h.Height <= 0)
        throw invalid(QStringLiteral("it has no pixels."));
    if (h.Width > MaxLoadDimension || h.Height > MaxLoadDimension)
        throw invalid(QStringLiteral("it is %1 x %2 pixels; pictures larger than %3 x %3 pixels are not loaded.")
                          .arg(h.Width)
                          .arg(h.Height)
                          .arg(MaxLoadDimension));
    if (h.PixelOffset < kFileHeaderSize + std::min<quint32>(h.InfoSize, kMaxPixelOffset) ||
        h.PixelOffset > kMaxPixelOffset || !KnownDepth(h.BitsPerPixel))
        throw invalid(QStringLiteral("its header is damaged."));

    const qint64 rows = h.Height;
    qint64 need = 0;
    bool exact = true;
    switch (h.Compression) {
    case kBiRgb:
    case kBiBitfields:
    case kBiAlphaBitfields: need = qint64(h.PixelOffset) + qint64(RowBytes(int(h.Width), h.BitsPerPixel)) * rows; break;
    case kBiRle8:
    case kBiRle4: {
        // A run of one pixel takes two bytes, the most any pixel costs, plus
        // an end-of-line mark per row.
        const qint64 most = 2 * (h.Width + 1) * rows + 2;
        need = qint64(h.PixelOffset) + (h.ImageBytes > 0 ? std::min<qint64>(h.ImageBytes, most) : most);
        exact = h.ImageBytes > 0 && h.ImageBytes <= most;
        break;
    }
    default: throw invalid(QStringLiteral("its compression is not supported."));
    }
    const QByteArray data = device.read(need);
    if (exact && data.size() < need)
        throw invalid(QStringLiteral("the file is truncated."));
    QImage image;
    if (!image.loadFromData(data, "BMP") || image.isNull())
        throw invalid(QStringLiteral("it is not a readable BMP picture."));
    SetImage(image);
}

void TBitmap::LoadFromFile(const QString& fileName)
{
    const QString path = FullFileName(fileName);
    QFile file;
    OpenFileForReading(file, path);
    LoadFromStream(file, path);
}

}  // namespace vbm
