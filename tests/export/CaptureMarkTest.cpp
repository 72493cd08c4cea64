// The check box and radio button sequences: unchecked, unchecked under the
// mouse, checked; the preview's own checked state afterwards.

#include "export/Capture.h"
#include "platform/Bitmap.h"
#include "platform/Errors.h"
#include "platform/JvCheckBox.h"
#include "platform/JvRadioButton.h"
#include "tests/common/CaptureFiles.h"
#include "tests/common/TestSupport.h"
#include "tests/export/FakeSource.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

namespace vbm {
namespace {

using test::LoadBitmap;
using test::SamePixels;

// The cases run once for each control type. Reference pictures are painted by the same live
// preview that gets captured, so the captures are compared with the control's own drawing instead
// of fixed colours.
template <typename T>
class CaptureMarkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        preview = new T(&window);
        preview->move(15, 15);
        preview->SetCaption(QStringLiteral("Caption"));
    }
    void Capture(bool enabledBox, const QString& folder, const QString& name)
    {
        test::FakeSource source;
        source.Enabled = enabledBox;
        TLook look = TLook::RadioButton;
        // Only the branch for the current T is instantiated, so the preview is assigned just to
        // the source pointer of its own kind.
        if constexpr (std::is_same_v<T, TJvCheckBox>)
            source.Check = preview, look = TLook::CheckBox;
        else
            source.Radio = preview;
        test::CaptureToFiles(folder, name, [&](const TPictureSink& sink) { CaptureLook(source, look, sink); });
    }
    // The preview's picture in a given state.
    TBitmap Picture(bool checked, bool hot)
    {
        const bool was = preview->Checked();
        preview->SetChecked(checked);
        // sendEvent delivers at once, so the hover state is settled before PaintTo runs. Sending
        // Leave for the plain case also clears any hover left from before.
        QEvent e(hot ? QEvent::Enter : QEvent::Leave);
        QApplication::sendEvent(preview, &e);
        TBitmap b(preview->Width(), preview->Height());
        preview->PaintTo(b.Canvas());
        // Leave and the saved checked state go back on, so reference pictures can be taken in a
        // row, or after a capture, without changing what later checks see.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(preview, &leave);
        preview->SetChecked(was);
        return b;
    }
    QString Out(const QString& f) const { return dir.path() + QLatin1Char('/') + f; }

    QTemporaryDir dir;
    QWidget window;
    T* preview = nullptr;
};

using Marks = ::testing::Types<TJvCheckBox, TJvRadioButton>;
TYPED_TEST_SUITE(CaptureMarkTest, Marks);

TYPED_TEST(CaptureMarkTest, UncheckedThenHoverThenCheckedAndTheStateComesBack)
{
    const TBitmap plain = this->Picture(false, false), hover = this->Picture(false, true),
                  checked = this->Picture(true, false);
    // If the states looked alike, a capture that wrote one picture three times would pass.
    ASSERT_FALSE(SamePixels(plain, hover));
    ASSERT_FALSE(SamePixels(plain, checked));
    // Starting checked, image 1 is right only if the capture unchecks the preview; starting
    // unchecked, image 3 is right only if it checks it. The second pass overwrites the first
    // pass's files.
    for (bool before : {true, false}) {
        SCOPED_TRACE(before ? "checked before" : "unchecked before");
        this->preview->SetChecked(before);
        this->Capture(true, this->dir.path(), QStringLiteral("M"));
        EXPECT_TRUE(SamePixels(LoadBitmap(this->Out("M1.bmp")), plain));
        EXPECT_TRUE(SamePixels(LoadBitmap(this->Out("M2.bmp")), hover));
        EXPECT_TRUE(SamePixels(LoadBitmap(this->Out("M3.bmp")), checked));
        EXPECT_EQ(this->preview->Checked(), before);
        EXPECT_FALSE(this->preview->Hot());
    }
}

TYPED_TEST(CaptureMarkTest, ClearEnableBoxWritesImage1OnlyInTheDisabledLook)
{
    // Marker text in images 2 and 3 shows whether a capture rewrites or removes them.
    for (int n : {2, 3}) {
        QFile f(this->Out(QStringLiteral("M%1.bmp").arg(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older");
    }
    this->preview->SetEnabled(false);
    // Checked on purpose: image 1 must still come out unchecked, and the check must be back at the
    // end.
    this->preview->SetChecked(true);
    this->Capture(false, this->dir.path(), QStringLiteral("M"));
    const TBitmap one = LoadBitmap(this->Out("M1.bmp"));
    // The reference is painted while the preview is still disabled, so both sides show the
    // disabled look.
    EXPECT_TRUE(SamePixels(one, this->Picture(false, false)));
    EXPECT_NE(test::BoxOfColor(one, clGrayText), TRect{});
    for (int n : {2, 3}) {
        QFile f(this->Out(QStringLiteral("M%1.bmp").arg(n)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("older"));
    }
    EXPECT_TRUE(this->preview->Checked());
}

TYPED_TEST(CaptureMarkTest, AFailedWriteStillGivesTheCheckedStateBack)
{
    this->preview->SetChecked(true);
    // The folder is never created, so opening the output fails. The exception has to reach the
    // caller, and the checked state has to be restored on that path too.
    EXPECT_THROW(this->Capture(true, this->Out("missing-folder"), QStringLiteral("M")), EFCreateError);
    EXPECT_TRUE(this->preview->Checked());
    EXPECT_TRUE(QDir(this->dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace vbm
