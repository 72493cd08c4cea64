/*
 * Lets tests answer message boxes and compare drawn pictures. Boxes are either caught by the
 * application's MessageBoxHook, which records the request and returns a preset answer, or shown
 * for real and closed by a polling timer that sends key events. Both ways set that one shared
 * hook, so the object created last decides which is in force. The picture helpers scan pixel by
 * pixel and reduce the hits to one rectangle.
 */
#include "tests/common/TestSupport.h"

#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <algorithm>

namespace vbm::test {

MessageBoxRecorder::MessageBoxRecorder(TModalResult answer) : Answer(answer)
{
    // Answer is read at each box, so a test may change it between boxes.
    Application()->MessageBoxHook = [this](const TMessageBoxRequest& r) {
        Shown.push_back(r);
        return Answer;
    };
}

MessageBoxRecorder::~MessageBoxRecorder() { Application()->MessageBoxHook = nullptr; }

EnterClosesBoxes::EnterClosesBoxes(QWidget* behind) : FBehind(behind)
{
    Application()->MessageBoxHook = nullptr;
    startTimer(10);
}

EnterClosesBoxes::~EnterClosesBoxes() = default;

void EnterClosesBoxes::timerEvent(QTimerEvent*)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The keys go to the box's native window, so a box without one waits for a later tick. The
    // property keeps a box still closing from being taken twice.
    if (!box || !box->isVisible() || !box->windowHandle() || box->property("vbmClosing").toBool())
        return;
    box->setProperty("vbmClosing", true);
    Texts << box->text();
    // From a timer of its own: a box the keys bring up is then closed in turn
    // (this timer does not fire again while its own event is running).
    QTimer::singleShot(0, this, [this, shown = QPointer<QMessageBox>(box)] {
        if (!shown)
            return;
        if (Texts.size() > 5) {
            shown->reject();  // a loop of boxes: the test has failed already
            return;
        }
        QTest::keyPress(shown->windowHandle(), Qt::Key_Return);
        // The key press may destroy the box; the QPointer is then null.
        if (shown && shown->isVisible()) {
            ADD_FAILURE() << "Enter did not close the box";
            shown->reject();
            return;
        }
        QTest::keyRelease(FBehind->windowHandle(), Qt::Key_Return);
    });
}

namespace {
// The box of the positions of part where pred(x, y) holds.
template <typename Pred>
TRect BoxWhere(const TRect& part, Pred pred)
{
    // Starts inside out, so the first hit sets all four sides: in a 10x10 part, a lone hit at (3,
    // 4) turns {10, 10, 0, 0} into {3, 4, 4, 5}.
    TRect r{part.Right, part.Bottom, part.Left, part.Top};
    for (int y = part.Top; y < part.Bottom; ++y)
        for (int x = part.Left; x < part.Right; ++x)
            if (pred(x, y)) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    // Without a hit the sides are still inside out.
    if (r.Right <= r.Left)
        return TRect{};
    return r;
}

TRect Whole(const TBitmap& bmp) { return Rect(0, 0, bmp.Width(), bmp.Height()); }

}  // namespace

TRect InkBox(const TBitmap& bmp, TColor background)
{
    const TColor bg = ColorToRGB(background);
    return BoxWhere(Whole(bmp), [&](int x, int y) { return bmp.Pixel(x, y) != bg; });
}

TRect BoxOfColor(const TBitmap& bmp, TColor color) { return BoxOfColor(bmp, color, Whole(bmp)); }

TRect BoxOfColor(const TBitmap& bmp, TColor color, const TRect& part)
{
    const TColor want = ColorToRGB(color);
    return BoxWhere(part, [&](int x, int y) { return bmp.Pixel(x, y) == want; });
}

TRect DifferenceBox(const TBitmap& a, const TBitmap& b)
{
    // Only a's size is scanned, so b must have the same size.
    return BoxWhere(Whole(a), [&](int x, int y) { return a.Pixel(x, y) != b.Pixel(x, y); });
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool SamePixels(const TBitmap& a, const TBitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

TBitmap LoadBitmap(const QString& path)
{
    TBitmap b;
    b.LoadFromFile(path);
    return b;
}

}  // namespace vbm::test
