#pragma once
// Where the pictures of a capture go: single numbered files (BMP or PNG), or
// one strip of the states stacked top to bottom with a CSS rule beside it.

#include "platform/Bitmap.h"
#include "platform/Files.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace vbm {

// Receives image n (1 normal, 2 over, 3 down) as soon as it is taken.
using TPictureSink = std::function<void(int n, const TBitmap& picture)>;

// The sizes a save writes: its pictures as they are, at twice the size for
// high-density screens ("@2x" before the suffix), or both.
enum class TScales { One, Two, Both };

// "1", "2", "both", as design files and the exporter name them.
QString ScalesKey(TScales scales);
std::optional<TScales> ScalesOfKey(const QString& key);

struct TCaptureOutput {
    TImageFormat Format = TImageFormat::Bmp;
    bool Strip = false;
    TScales Scales = TScales::One;
    bool HasScale(int scale) const
    {
        return scale == 1 ? Scales != TScales::Two : scale == 2 && Scales != TScales::One;
    }
    friend bool operator==(const TCaptureOutput&, const TCaptureOutput&) = default;
};

// folder + "/" + name + tail ("3.png", ".css"). A name holding "/" would
// write outside the folder: it raises the file-creation error instead.
QString CaptureFileName(const QString& folder, const QString& name, const QString& tail);

// The file suffix of a format, with its dot: ".bmp", ".png".
QString ImageSuffix(TImageFormat format);

// The pictures stacked top to bottom in the order given, each at the left edge.
TBitmap StackPictures(const std::vector<TBitmap>& pictures);

// A CSS identifier naming the base name exactly: characters that cannot
// stand in an identifier are escaped the way CSS.escape() does.
QString CssClassName(const QString& baseName);
// The rule for a strip of count pictures of width x height each: the strip as
// the background of the class, :hover and :active showing pictures 2 and 3.
// Given a strip at twice the size too, a browser on a high-density screen
// takes that one (image-set(), the strip at scale 1 the fallback); given only
// that one (no stripFileName), it is shown at the size of scale 1.
QByteArray StripCss(const QString& baseName, const QString& stripFileName, int width, int height, int count,
                    const QString& doubledStripFileName = QString());

// Writes the pictures of one capture to folder + "/" + name as one set: single
// files as each picture arrives, or, for a strip, the strip and its CSS file
// when the capture is finished; none replaces its target before Finish() puts
// them all in place. A failure raises EFCreateError and replaces no file.
// Given a group, the files go into it and its owner commits them with the
// rest of its files.
class TCaptureWriter {
public:
    TCaptureWriter(const QString& folder, const QString& name, const TCaptureOutput& output,
                   TWriteGroup* group = nullptr);
    // Takes the pictures at scale (1, or 2 for the "@2x" files).
    TPictureSink Sink(int scale = 1);
    // Writes the strip and its CSS, then puts the set in place (unless a
    // group was given).
    void Finish();
    // The files a capture of count pictures writes, in writing order.
    QStringList FileNames(int count) const;

private:
    QString FFolder;
    QString FName;
    TCaptureOutput FOutput;
    // The strip's pictures at scale 1 and 2.
    std::vector<TBitmap> FPictures[2];
    TWriteGroup FOwnGroup;
    TWriteGroup& FGroup;

    void Write(const QString& fileName, const QByteArray& data);
    QString PictureTail(int scale, int n) const;
};

}  // namespace vbm
