#include "platform/Bitmap.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

TBitmap::TBitmap(const TBitmap& other) : FImage(other.FImage), FCanvas(&FImage)
{
    FImage.detach();
    FCanvas.Pen = other.FCanvas.Pen;
    FCanvas.Brush = other.FCanvas.Brush;
    FCanvas.Font = other.FCanvas.Font;
}

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    if (this != &other) {
        FImage = other.FImage;
        FImage.detach();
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
    Put32(out, quint32(kPixelsPerMetre));
    Put32(out, quint32(kPixelsPerMetre));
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

void TBitmap::SaveToFile(const QString& fileName) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SaveToStream(buffer);
    SaveBytesToFile(fileName, bytes);
}

void TBitmap::LoadFromStream(QIODevice& device, const QString& name)
{
    auto invalid = [&name](const QString& why) {
        return EInvalidGraphic(QStringLiteral("Cannot load the picture \"%1\": %2").arg(name, why));
    };
    const QByteArray head = device.peek(kFileHeaderSize + 16);
    if (head.size() < kFileHeaderSize + 16 || !head.startsWith("BM"))
        throw invalid(QStringLiteral("it is not a BMP picture."));
    const quint32 offBits = Get32(head, 10);
    const quint32 infoSize = Get32(head, 14);
    qint64 width = 0, height = 0;
    int bpp = 0;
    quint32 compression = kBiRgb;
    if (infoSize == 12) {
        width = Get16(head, 18);
        height = Get16(head, 20);
        bpp = Get16(head, 24 + 0);
    } else if (infoSize >= 40) {
        const QByteArray info = device.peek(kFileHeaderSize + 40);
        if (info.size() < kFileHeaderSize + 40)
            throw invalid(QStringLiteral("the file is truncated."));
        width = qint32(Get32(info, 18));
        height = qint32(Get32(info, 22));
        bpp = Get16(info, 28);
        compression = Get32(info, 30);
    } else {
        throw invalid(QStringLiteral("it is not a BMP picture."));
    }
    height = height < 0 ? -height : height;
    if (width <= 0 || height <= 0)
        throw invalid(QStringLiteral("it has no pixels."));
    if (width > MaxLoadDimension || height > MaxLoadDimension)
        throw invalid(QStringLiteral("it is %1 x %2 pixels; pictures larger than %3 x %3 pixels are not loaded.")
                          .arg(width)
                          .arg(height)
                          .arg(MaxLoadDimension));
    const QByteArray data = device.readAll();
    if ((compression == kBiRgb || compression == kBiBitfields) && bpp > 0) {
        const qint64 need = qint64(offBits) + qint64(RowBytes(int(width), bpp)) * height;
        if (data.size() < need)
            throw invalid(QStringLiteral("the file is truncated."));
    }
    QImage image;
    if (!image.loadFromData(data, "BMP") || image.isNull())
        throw invalid(QStringLiteral("it is not a readable BMP picture."));
    SetImage(image);
}

void TBitmap::LoadFromFile(const QString& fileName)
{
    const QString path = FullFileName(fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    LoadFromStream(file, path);
}

}  // namespace vbm
