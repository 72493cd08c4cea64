#pragma once
// Small helpers shared by the test programs.

#include "platform/Application.h"
#include "platform/Bitmap.h"

#include <QString>
#include <ostream>
#include <vector>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vbm::test {

// Records message boxes instead of showing them, for as long as it lives.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(TModalResult answer = mrOk);
    ~MessageBoxRecorder();
    std::vector<TMessageBoxRequest> Shown;
    TModalResult Answer;
};

// The bounding box of the pixels of a bitmap that differ from a background colour
// (Right/Bottom exclusive; empty rectangle when none differ).
TRect InkBox(const TBitmap& bmp, TColor background);
// Same, for pixels equal to a given colour.
TRect BoxOfColor(const TBitmap& bmp, TColor color);

// Two pictures of one size with the same colour at every pixel.
bool SamePixels(const TBitmap& a, const TBitmap& b);
// A BMP file as the program reads it.
TBitmap LoadBitmap(const QString& path);

}  // namespace vbm::test
