#pragma once
// An off-screen picture with a canvas, saved and loaded as Windows BMP.

#include "platform/Canvas.h"
#include "platform/Color.h"

#include <QImage>
#include <QString>
#include <cstdint>

class QIODevice;

namespace vbm {

// The file kinds a picture is written as; both hold exactly the same pixels.
enum class TImageFormat { Bmp, Png };

class TBitmap {
public:
    TBitmap();
    TBitmap(int width, int height);
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    bool Empty() const { return FImage.isNull() || Width() == 0 || Height() == 0; }
    // Resizing keeps the top-left part of the picture; new pixels are white.
    void SetSize(int width, int height);
    void SetWidth(int w) { SetSize(w, Height()); }
    void SetHeight(int h) { SetSize(Width(), h); }
    // Back to no picture at all.
    void Clear();
    // A new picture of the given size whose pixels are left unset, for code
    // that writes every pixel itself; the old picture is dropped.
    void Allocate(int width, int height);

    TCanvas& Canvas() { return FCanvas; }

    // Pixel rows in 0xAARRGGBB form.
    std::uint32_t* ScanLine(int y);
    const std::uint32_t* ScanLine(int y) const;
    TColor Pixel(int x, int y) const { return FCanvas.Pixel(x, y); }

    const QImage& Image() const { return FImage; }
    // Pixels per 96-dpi pixel (2 for an @2x picture): the files declare
    // 96 dpi times this, so a host places either at the same size.
    int Density() const { return FDensity; }
    void SetDensity(int density) { FDensity = density < 1 ? 1 : density; }
    // Takes over a picture (converted to 32-bit RGB).
    void SetImage(const QImage& image);

    // 24 bits per pixel, 40-byte info header, rows bottom-up and padded to 4 bytes.
    void SaveToStream(QIODevice& device) const;
    // The same pixels as the BMP, 8-bit RGB without alpha.
    void SaveToPngStream(QIODevice& device) const;
    void SaveToStream(QIODevice& device, TImageFormat format) const;
    // Written to a temporary file and renamed into place, so a failure never
    // leaves a partial file; failure raises EFCreateError
    // "Cannot create file "<full path>". <reason>".
    void SaveToFile(const QString& fileName, TImageFormat format = TImageFormat::Bmp) const;

    // Reads an uncompressed or RLE Windows BMP, only as many bytes as its
    // headers declare; anything else raises EInvalidGraphic.
    void LoadFromStream(QIODevice& device, const QString& nameForMessages);
    // A file that cannot be opened, or that is not a regular file (a folder,
    // a FIFO, a device: refused without blocking), raises EFOpenError; a bad
    // picture EInvalidGraphic.
    void LoadFromFile(const QString& fileName);

    // Larger pictures are refused before any pixel memory is taken.
    static constexpr int MaxLoadDimension = 4096;

private:
    QImage FImage;
    TCanvas FCanvas;
    int FDensity = 1;
};

// The picture at scale times its size: each pixel a square of scale by scale
// pixels, then the text kept while it was painted drawn at that scale.
TBitmap ScaledPicture(const TBitmap& picture, int scale, const std::vector<TTextRun>& text);

}  // namespace vbm
