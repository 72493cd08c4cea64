#pragma once
// Small helpers shared by the test programs.

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vbm::test {

// The message of the platform error a call raises (empty when none).
template <typename F>
QString ErrorOf(F&& f)
{
    try {
        f();
    } catch (const EPlatformError& e) {
        return e.Message();
    }
    return {};
}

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
// Same, looking only inside a part of the bitmap.
TRect BoxOfColor(const TBitmap& bmp, TColor color, const TRect& part);
// The bounding box of the pixels in which two pictures of one size differ.
TRect DifferenceBox(const TBitmap& a, const TBitmap& b);

// Runs answer on the modal dialog the next call opens, once it is up (a
// failure when no dialog of that type is up).
template <typename Dialog>
void AnswerWhenShown(std::function<void(Dialog&)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no such dialog is up";
            return;
        }
        answer(*dialog);
    });
}

// Shows the program's message boxes for real, for as long as it lives, and
// closes each with Enter as a user does: the press in the box, and the
// release, which comes after the box has gone, in the window behind it.
class EnterClosesBoxes : public QObject {
public:
    explicit EnterClosesBoxes(QWidget* behind);
    ~EnterClosesBoxes() override;
    QStringList Texts;  // of every box shown, in order

private:
    void timerEvent(QTimerEvent*) override;
    QWidget* FBehind;
};

// The whole content of a file; empty when it cannot be read.
QByteArray ReadFile(const QString& path);

// Two pictures of one size with the same colour at every pixel.
bool SamePixels(const TBitmap& a, const TBitmap& b);
// A BMP file as the program reads it.
TBitmap LoadBitmap(const QString& path);

}  // namespace vbm::test
