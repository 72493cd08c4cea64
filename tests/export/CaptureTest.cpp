// The save dialog's "Save" and the capture sequences of the gradient and XP
// looks, run in-process against real previews held by a small stand-in for
// the main window.

#include "export/Capture.h"
#include "export/CaptureSource.h"
#include "export/Unit2.h"
#include "platform/Bitmap.h"
#include "platform/Buttons.h"
#include "platform/Errors.h"
#include "platform/JvCheckBox.h"
#include "platform/JvRadioButton.h"
#include "tests/common/PendingEvents.h"
#include "tests/common/TestSupport.h"
#include "tests/export/FakeSource.h"
#include "widgets/GradBtn.h"
#include "widgets/JvXPButton.h"
#include "widgets/XiButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

namespace vbm {
namespace {

using test::FakeSource;

// Paints the control as it stands at the moment of the call, into a bitmap of its own size. The
// tests use this as their reference, so it has to be taken before the save whenever the save
// changes the control's focus or state.
TBitmap Paint(TCustomControl& c)
{
    TBitmap b(c.Width(), c.Height());
    c.PaintTo(b.Canvas());
    return b;
}

using test::LoadBitmap;
using test::SamePixels;

// Where two pictures of one size differ, and whether every difference is a
// pure inversion lying on the outline of r (the dotted focus rectangle).
struct Difference {
    // Right and Bottom lie one past the last differing pixel, as in TRect r. A single difference
    // at (4, 7) gives {4, 7, 5, 8}, and equal pictures give all zeros.
    TRect Box{};
    // Stays true for two equal pictures as well, so it proves a rectangle was drawn only when Box
    // is checked beside it.
    bool OnlyInvertedOnOutlineOf = true;
};

// Walks the pixels of a and reads b at the same places, so b must be at least as large. The
// rectangle r influences the flag alone; Box covers differences anywhere in the picture.
Difference Compare(const TBitmap& a, const TBitmap& b, const TRect& r)
{
    Difference d;
    // Starts inside out, with Left and Top at the far edges and Right and Bottom at zero, so the
    // first difference found sets all four sides through min and max.
    d.Box = TRect{a.Width(), a.Height(), 0, 0};
    bool any = false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const TColor pa = a.Pixel(x, y), pb = b.Pixel(x, y);
            if (pa == pb)
                continue;
            any = true;
            d.Box.Left = std::min(d.Box.Left, x);
            d.Box.Top = std::min(d.Box.Top, y);
            d.Box.Right = std::max(d.Box.Right, x + 1);
            d.Box.Bottom = std::max(d.Box.Bottom, y + 1);
            // The right and bottom edges of r are exclusive. For r = {2, 2, 78, 38} the outline is
            // columns 2 and 77 and rows 2 and 37.
            const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
            const bool outline = inside && (x == r.Left || x == r.Right - 1 || y == r.Top || y == r.Bottom - 1);
            // The exclusive or equals 0x00FFFFFF when every bit of the three colour bytes is
            // flipped and the top byte is the same: 0x00123456 against 0x00EDCBA9 passes. One
            // pixel off the outline, or changed in another way, clears the flag for good.
            if (!outline || (pa ^ pb) != 0x00FFFFFFu)
                d.OnlyInvertedOnOutlineOf = false;
        }
    // Without a difference the box would still be inside out, which would match no sensible
    // expectation.
    if (!any)
        d.Box = TRect{};
    return d;
}

// The stored form: a 24-bit BMP of the given size.
void ExpectBmp24(const QString& path, int width, int height)
{
    QFile f(path);
    // A failed ASSERT leaves this helper but not the test that called it, so the caller's later
    // checks still run.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    // A BMP starts with a 14-byte file header and a 40-byte info header, 54 bytes together. The
    // offsets below count from the start of the file.
    const QByteArray h = f.read(54);
    ASSERT_EQ(h.size(), 54);
    // BMP numbers are little-endian. The cast to quint8 keeps bytes of 0x80 and above from turning
    // negative: bytes 0x36, 0x01 give 54 + 256 = 310.
    auto u16 = [&h](int at) { return int(quint8(h[at])) | int(quint8(h[at + 1])) << 8; };
    auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    EXPECT_EQ(h.left(2), QByteArray("BM"));
    EXPECT_EQ(u16(28), 24) << "bits per pixel";
    EXPECT_EQ(u32(18), width);
    // A positive height means the rows are stored bottom-up; a top-down file holds a negative
    // height and would fail here.
    EXPECT_EQ(u32(22), height);
    // The size noted in the header must match the real file, which catches one cut short or with
    // bytes left over.
    EXPECT_EQ(u32(2), f.size());
}

// Folders are listed beside files, so a stray folder shows up too. QDir sorts by name by default,
// which lets the result be compared with a list in name order; a folder that does not exist gives
// an empty list.
QStringList Files(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

void WriteText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is closed when f goes out of scope, so the text is on disk once this returns.
    f.write(text);
}

// Gives each test its own temporary folder, preview source, dialog and message recorder. The
// dialog is declared after the source it is built on, so it is destroyed first.
class SaveDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        form = std::make_unique<TForm2>(source);
        form->SetDirectory(dir.path());
        // The hook is static and captures this fixture. TearDown has to clear it, or a dialog in a
        // later test could call into a fixture that is gone.
        TForm2::OpenFolderHook = [this](const QString& folder) { opened << folder; };
    }
    void TearDown() override { TForm2::OpenFolderHook = nullptr; }

    QString Out(const QString& file) const { return dir.path() + QLatin1Char('/') + file; }

    QTemporaryDir dir;
    FakeSource source;
    std::unique_ptr<TForm2> form;
    QStringList opened;
    // Messages pile up in Shown, so a test that counts the boxes of one step clears it just before
    // that step.
    test::MessageBoxRecorder boxes;
};

// Image 1 must equal the released button. Images 2 and 3 are compared with the released and the
// pressed button, and must differ from them by the focus rectangle and nothing else.
TEST_F(SaveDialogTest, GradientImagesAreNormalFocusRectangleAndPressedWithTheRectangleInsetByFramePlusOne)
{
    const struct {
        int Frame;
        bool Swap;
    } cases[] = {{1, true}, {3, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Frame);
        const int frame = c.Frame;
        source.Gradient->SetSwapColors(c.Swap);
        source.Gradient->SetBtnFrameSize(frame);
        // The source carries a frame width of its own beside the button's, so both are set to the
        // same value before the save.
        source.FrameSize = frame;
        source.StyleTag = TLook::Windows;
        const TColor begin = source.Gradient->BeginColor(), end = source.Gradient->EndColor();
        const TBitmap released = Paint(*source.Gradient);
        // The pressed look as the button paints it of itself, nothing drawn over it.
        source.Gradient->MouseDown(TMouseButton::mbLeft, 0, 1, 1);
        const TBitmap pressed = Paint(*source.Gradient);
        source.Gradient->MouseUp(TMouseButton::mbLeft, 0, 1, 1);
        // If pressing changed nothing, the checks on image 3 could not tell a pressed button from
        // a released one.
        ASSERT_FALSE(SamePixels(released, pressed));

        form->Button1Click();

        const int w = 80, h = 40;
        for (int n = 1; n <= 3; ++n)
            ExpectBmp24(Out(QStringLiteral("BTN%1.bmp").arg(n)), w, h);
        const TBitmap i1 = LoadBitmap(Out("BTN1.bmp")), i2 = LoadBitmap(Out("BTN2.bmp")),
                      i3 = LoadBitmap(Out("BTN3.bmp"));
        // For the 80 by 40 preview a frame of 3 gives {4, 4, 76, 36}, and no frame at all still
        // leaves one pixel: {1, 1, 79, 39}.
        const TRect r{frame + 1, frame + 1, w - frame - 1, h - frame - 1};

        EXPECT_TRUE(SamePixels(i1, released));
        const Difference d2 = Compare(i1, i2, r);
        // Equality with r means that differences touch each of its four sides. The gaps between
        // the dots do no harm, since Box only records the extremes.
        EXPECT_EQ(d2.Box, r);
        EXPECT_TRUE(d2.OnlyInvertedOnOutlineOf);
        const Difference d3 = Compare(pressed, i3, r);
        EXPECT_EQ(d3.Box, r);
        EXPECT_TRUE(d3.OnlyInvertedOnOutlineOf);

        // The button is left released, in its colours, holding its window's focus.
        EXPECT_TRUE(source.Gradient->ButtonUp());
        EXPECT_EQ(source.Gradient->BeginColor(), begin);
        EXPECT_EQ(source.Gradient->EndColor(), end);
        EXPECT_TRUE(source.Gradient->IsActiveControl());
        EXPECT_EQ(form->result(), QDialog::Accepted);
    }
    // Checked after the loop, so it covers the saves of all three frames.
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SaveDialogTest, XPImagesAreNormalFocusRingAndPressedFace)
{
    source.StyleTag = TLook::XP;
    TJvXPButton& b = *source.XP;
    // Must be painted before the save, because the save leaves the button focused and it then
    // looks like image 2.
    const TBitmap normal = Paint(b);
    form->Button1Click();

    for (int n = 1; n <= 3; ++n)
        ExpectBmp24(Out(QStringLiteral("BTN%1.bmp").arg(n)), 90, 36);
    const TBitmap i1 = LoadBitmap(Out("BTN1.bmp")), i2 = LoadBitmap(Out("BTN2.bmp")), i3 = LoadBitmap(Out("BTN3.bmp"));
    EXPECT_TRUE(SamePixels(i1, normal));

    // At x = 2 beside the middle row lies the ring of a special button and the
    // face of a pressed one; the gradients hold their colours one pixel in.
    const int y = b.Height() / 2;
    // The button's pixel (2, y) corresponds to (1, y - 1) in a gradient. With a height of 36, y is
    // 18 and the gradient is read at row 17.
    const TColor face = b.BackgroundGradient().Pixel(1, y - 1);
    const TColor focusRing = b.FocusRingGradient().Pixel(1, y - 1);
    const TColor hotRing = b.HotRingGradient().Pixel(1, y - 1);
    const TColor pressedFace = b.PressedGradient().Pixel(1, y - 1);
    // These three make the pixel checks meaningful: if two of the colours were equal, a picture in
    // the wrong state could pass. The hot ring is included so that a hover look cannot stand in
    // for the focus ring.
    ASSERT_NE(focusRing, hotRing);
    ASSERT_NE(focusRing, face);
    ASSERT_NE(pressedFace, focusRing);
    EXPECT_EQ(i1.Pixel(2, y), face);
    EXPECT_EQ(i2.Pixel(2, y), focusRing);
    EXPECT_EQ(i3.Pixel(2, y), pressedFace);

    // Left focused and not pressed: its picture now is image 2.
    EXPECT_TRUE(b.IsActiveControl());
    EXPECT_TRUE(b.DrawMarks().Contains(TJvXPDrawMark::Focused));
    EXPECT_FALSE(b.DrawMarks().Contains(TJvXPDrawMark::Pressed));
    EXPECT_TRUE(SamePixels(Paint(b), i2));
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(SaveDialogTest, XPSpaceKeysReachThePreviewEvenWhenSpaceIsItsAccelerator)
{
    // "& " makes the space the caption's accelerator. The capture's key
    // messages go straight to the preview, so they must not be taken for an
    // accelerator once the preview holds the focus after the first press.
    source.XP->SetCaption(QStringLiteral("Save & Exit"));
    source.StyleTag = TLook::XP;
    form->Button1Click();
    const TJvXPButton& b = *source.XP;
    const int y = b.Height() / 2;
    EXPECT_EQ(LoadBitmap(Out("BTN2.bmp")).Pixel(2, y), b.FocusRingGradient().Pixel(1, y - 1));
    // Image 3 shows the pressed face, so a key press lost on the way to the preview would fail
    // here.
    EXPECT_EQ(LoadBitmap(Out("BTN3.bmp")).Pixel(2, y), b.PressedGradient().Pixel(1, y - 1));
}

TEST_F(SaveDialogTest, ClearEnableBoxWritesTheDisabledImage1OnlyAndLeavesOlderImages2And3)
{
    struct Case {
        const char* Tag;
        // A pointer to member lets one loop clear and restore the flag that belongs to each look.
        bool FakeSource::*Box;
        TCustomControl& Preview;
    };
    const Case cases[] = {{"Windows", &FakeSource::GradientEnabled, *source.Gradient},
                          {"XP", &FakeSource::XPEnabled, *source.XP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tag);
        TCustomControl& preview = c.Preview;
        // Plain text instead of a picture, so any rewrite of these files shows in the comparison
        // below.
        WriteText(Out("BTN2.bmp"), "older two");
        WriteText(Out("BTN3.bmp"), "older three");
        source.*c.Box = false;
        preview.SetEnabled(false);
        source.StyleTag = LookOfName(QLatin1String(c.Tag));
        // Painted after disabling, so image 1 is compared with the disabled look.
        const TBitmap disabled = Paint(preview);

        form->Button1Click();

        EXPECT_TRUE(SamePixels(LoadBitmap(Out("BTN1.bmp")), disabled));
        EXPECT_EQ(test::ReadFile(Out("BTN2.bmp")), QByteArray("older two"));
        EXPECT_EQ(test::ReadFile(Out("BTN3.bmp")), QByteArray("older three"));
        EXPECT_EQ(form->result(), QDialog::Accepted);
        // The source is shared by both passes, so flag and control go back to enabled before the
        // next look.
        source.*c.Box = true;
        preview.SetEnabled(true);
    }
}

TEST_F(SaveDialogTest, FileThatCannotBeCreatedReportsItsFullPathAndWritesNothing)
{
    // /sys refuses new files even to root; a "/" in the name would leave the folder.
    struct Case {
        const char* Folder;
        const char* Name;
        const char* Path;
    };
    const QString tmp = dir.path();
    const Case cases[] = {{"/sys", "BTN", "/sys/BTN1.bmp"}, {nullptr, "sub/BTN", nullptr}};
    for (const char* tag : {"Windows", "XP"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(tag) + " " + c.Name);
            const QString folder = c.Folder ? QString::fromLatin1(c.Folder) : tmp;
            const QString path = c.Path ? QString::fromLatin1(c.Path) : tmp + QStringLiteral("/sub/BTN1.bmp");
            const QString prefix = QStringLiteral("Cannot create file \"%1\". ").arg(path);
            source.StyleTag = LookOfName(QLatin1String(tag));
            form->SetDirectory(folder);
            form->Edit1->setText(QLatin1String(c.Name));
            // With the box ticked, an empty list of opened folders proves that a failed save skips
            // the folder step.
            form->CheckBox1->setChecked(true);
            boxes.Shown.clear();

            // A real click: the default error handler shows the message.
            form->show();
            // Cleared before the click, so the check on the result below speaks of this attempt.
            form->setResult(0);
            QTest::mouseClick(form->Button1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            ASSERT_EQ(boxes.Shown.size(), 1u);
            const QString shown = boxes.Shown[0].Text;
            EXPECT_TRUE(shown.startsWith(prefix)) << shown.toStdString();
            // The prefix ends just before the system's own text, so a longer message shows that a
            // reason follows without tying the test to its wording.
            EXPECT_GT(shown.size(), prefix.size()) << "the system's reason is missing";
            EXPECT_TRUE(form->isVisible());
            EXPECT_NE(form->result(), QDialog::Accepted);
            form->hide();

            // Called directly, the same error is thrown.
            try {
                // No event handler stands between this call and the test, so the exception arrives
                // here instead of becoming a message box.
                form->Button1Click();
                ADD_FAILURE() << "no error";
            } catch (const EFCreateError& e) {
                EXPECT_TRUE(e.Message().startsWith(prefix)) << e.Message().toStdString();
            }

            EXPECT_TRUE(opened.isEmpty());
            EXPECT_TRUE(Files(tmp).isEmpty()) << Files(tmp).join(' ').toStdString();
            // The preview was not left pressed.
            EXPECT_TRUE(source.Gradient->ButtonUp());
            EXPECT_FALSE(source.XP->DrawMarks().Contains(TJvXPDrawMark::Pressed));
        }
}

TEST_F(SaveDialogTest, WriteFailingAtImage2Or3ChangesNoPictureAndLeavesThePreviewReleased)
{
    // A folder where image n should go, old pictures under the other names:
    // the set goes in place whole or not at all, so the old ones stay.
    for (const char* tag : {"Windows", "XP"}) {
        // Image 1 is left out because the test above makes the first file fail. Here at least one
        // picture comes before the failing one, so a save that replaced files one by one would be
        // caught.
        for (int failing : {2, 3}) {
            SCOPED_TRACE(testing::Message() << tag << " failing at image " << failing);
            QTemporaryDir out;
            ASSERT_TRUE(out.isValid());
            QStringList expected;
            for (int n = 1; n <= 3; ++n) {
                const QString file = QStringLiteral("BTN%1.bmp").arg(n);
                // The blocked name is expected too: a folder will stand there, and Files lists
                // folders as well.
                expected << file;
                if (n == failing)
                    continue;
                QFile old(out.filePath(file));
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old " + file.toUtf8());
            }

            // A new source and dialog for each pass, so a press or focus left by one pass cannot
            // affect the next.
            FakeSource failingSource;
            failingSource.StyleTag = LookOfName(QLatin1String(tag));
            TForm2 dialog(failingSource);
            dialog.SetDirectory(out.path());
            dialog.CheckBox1->setChecked(true);
            const QString blocked = out.filePath(QStringLiteral("BTN%1.bmp").arg(failing));
            // A file cannot take the place of an existing folder, which makes exactly this image
            // fail.
            ASSERT_TRUE(QDir().mkdir(blocked));
            const QString prefix = QStringLiteral("Cannot create file \"%1\". ").arg(blocked);
            boxes.Shown.clear();

            // A real click: the default error handler shows the message and the dialog stays open.
            dialog.show();
            dialog.setResult(0);
            QTest::mouseClick(dialog.Button1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            ASSERT_EQ(boxes.Shown.size(), 1u);
            EXPECT_TRUE(boxes.Shown[0].Text.startsWith(prefix)) << boxes.Shown[0].Text.toStdString();
            EXPECT_GT(boxes.Shown[0].Text.size(), prefix.size()) << "the system's reason is missing";
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(opened.isEmpty());
            dialog.hide();

            // Every old picture as it was; nothing else is left behind.
            for (const QString& file : expected) {
                if (out.filePath(file) != blocked) {
                    EXPECT_EQ(test::ReadFile(out.filePath(file)), "old " + file.toUtf8()) << file.toStdString();
                }
            }
            // The names were added in the order 1, 2, 3, which is also the sorted order Files
            // returns. An extra file left behind would make the lists differ.
            EXPECT_EQ(Files(out.path()), expected);
            // Nothing may have been put inside the folder that blocks the image either.
            EXPECT_TRUE(Files(blocked).isEmpty());
            // The preview was not left pressed.
            EXPECT_TRUE(failingSource.Gradient->ButtonUp());
            EXPECT_FALSE(failingSource.XP->DrawMarks().Contains(TJvXPDrawMark::Pressed));
        }
    }
}

TEST_F(SaveDialogTest, NameIsUsedVerbatim)
{
    struct Case {
        const char* Name;
        QStringList Expected;
    };
    // The file name is the typed text, then the number, then ".bmp". Nothing is trimmed, an
    // extension already typed is kept, and an empty name leaves just the number.
    const Case cases[] = {
        {"", {"1.bmp", "2.bmp", "3.bmp"}},
        {"pic.bmp", {"pic.bmp1.bmp", "pic.bmp2.bmp", "pic.bmp3.bmp"}},
        {" my button ", {" my button 1.bmp", " my button 2.bmp", " my button 3.bmp"}},
    };
    source.StyleTag = TLook::XP;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir out;
        form->SetDirectory(out.path());
        form->Edit1->setText(QString::fromUtf8(c.Name));
        form->Button1Click();
        QStringList expected = c.Expected;
        expected.sort();
        EXPECT_EQ(Files(out.path()), expected);
    }
}

TEST_F(SaveDialogTest, OpenDirectoryOnSaveOpensTheFolderAfterTheSave)
{
    source.StyleTag = TLook::Windows;
    form->Button1Click();
    EXPECT_TRUE(opened.isEmpty()) << "the box is clear at start";

    form->CheckBox1->setChecked(true);
    // Replaces the fixture's hook so that the check runs at the very moment the folder is opened;
    // TearDown clears this one too.
    TForm2::OpenFolderHook = [this](const QString& folder) {
        opened << folder;
        // The pictures are all on disk by then.
        EXPECT_TRUE(QFile::exists(Out("BTN3.bmp")));
    };
    // The first save already wrote this file. Were it left in place, the check in the hook would
    // pass even if the folder opened too early.
    QFile::remove(Out("BTN3.bmp"));
    form->Button1Click();
    EXPECT_EQ(opened, QStringList{dir.path()});
}

TEST_F(SaveDialogTest, NoLookChosenWritesNothingAndKeepsTheDialogOpen)
{
    // None of these names a look. "windows" shows that case matters, since "Windows" is accepted
    // in the tests above.
    for (const char* tag : {"", "windows", "Gradient"}) {
        SCOPED_TRACE(tag);
        source.StyleTag = LookOfName(QLatin1String(tag));
        form->setResult(0);
        form->Button1Click();
        EXPECT_TRUE(Files(dir.path()).isEmpty());
        EXPECT_NE(form->result(), QDialog::Accepted);
    }
    // The folder step runs whether a picture was taken or not.
    form->CheckBox1->setChecked(true);
    form->Button1Click();
    // One entry, from the last click: the three saves in the loop ran with the box clear.
    EXPECT_EQ(opened, QStringList{dir.path()});
    EXPECT_TRUE(Files(dir.path()).isEmpty());
}

TEST_F(SaveDialogTest, CancelWritesNothingAndDialogKeepsItsValues)
{
    source.StyleTag = TLook::Windows;
    form->Edit1->setText(QStringLiteral("keep"));
    // Ticked so that the empty list below shows that cancelling does not open the folder.
    form->CheckBox1->setChecked(true);
    form->show();
    QTest::mouseClick(form->Button2, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_TRUE(Files(dir.path()).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("keep"));
    EXPECT_EQ(form->Directory(), dir.path());
    EXPECT_TRUE(form->CheckBox1->isChecked());
}

// "Save" and "Cancel" lit under the mouse go dark when the dialog closes or
// a button is disabled, so the next opening shows them plain.
TEST_F(SaveDialogTest, ButtonsHiddenOrDisabledUnderTheMouseDropTheirHoverLook)
{
    auto hot = [](TJvXPButton* b) { return b->DrawMarks().Contains(TJvXPDrawMark::Hot); };
    auto enter = [](TJvXPButton* b) {
        const QPointF inside(10, 10);
        // The event is sent straight to the button and handled before sendEvent returns, so the
        // test does not depend on where the real pointer is.
        QEnterEvent e(inside, inside, b->mapToGlobal(inside));
        QApplication::sendEvent(b, &e);
    };
    for (TJvXPButton* b : {form->Button1, form->Button2}) {
        SCOPED_TRACE(b->Caption().toStdString());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        enter(b);
        ASSERT_TRUE(hot(b));
        // "Cancel" closes through its own handler. For "Save" the dialog is rejected instead,
        // since its handler would write pictures.
        b == form->Button2 ? form->Button2Click() : form->reject();
        EXPECT_FALSE(hot(b)) << "after closing";
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        EXPECT_FALSE(hot(form->Button1));
        EXPECT_FALSE(hot(form->Button2));

        enter(b);
        ASSERT_TRUE(hot(b));
        b->SetEnabled(false);
        EXPECT_FALSE(hot(b)) << "after disabling";
        // Disabling must not just clear the mark once; a disabled button must also not light up
        // when the mouse enters it.
        enter(b);
        EXPECT_FALSE(hot(b)) << "entered while disabled";
        // Enabled again for the second pass, which checks both buttons after reopening.
        b->SetEnabled(true);
        form->hide();
    }
}

}  // namespace
}  // namespace vbm

namespace vbm {
namespace {

TEST(SaveDialogLayout, FormatLineSaysWhatSaveWritesAndEveryChoiceFits)
{
    FakeSource source;
    TForm2 dialog(source);
    dialog.show();
    // Sizes and positions are read below, so the window has to be on screen and laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The line depends on both fields, so each format is tried with and without the strip.
    const struct {
        TCaptureOutput Output;
        const char* Line;
    } cases[] = {
        {{TImageFormat::Png, false}, "Image's format: PNG. This program generate 3-images."},
        {{TImageFormat::Bmp, true}, "Image's format: BMP strip and CSS."},
        {{TImageFormat::Png, true}, "Image's format: PNG strip and CSS."},
        {{TImageFormat::Bmp, false}, "Image's format: BMP. This program generate 3-images."},
    };
    QComboBox* box = dialog.ComboBox1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        dialog.SetExportFormat(c.Output);
        EXPECT_EQ(dialog.Label1->text(), QLatin1String(c.Line));
        // Its lines fit the label's box.
        EXPECT_LE(dialog.Label1->heightForWidth(dialog.Label1->width()), dialog.Label1->height());
        // The choice shown whole in the closed box.
        QStyleOptionComboBox o;
        // Copies the widget's state, rectangle and font into the option; together with the fields
        // below it describes the closed box to the style.
        o.initFrom(box);
        o.editable = false;
        o.frame = true;
        o.currentText = box->currentText();
        // The style's edit field is the space for text without the arrow and frame. It must be at
        // least as wide as the current choice, or the text would be cut.
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, box);
        EXPECT_GE(field.width(), box->fontMetrics().horizontalAdvance(box->currentText())) << field.width();
    }
    // The row stays inside the dialog, the label clear of the box.
    EXPECT_LT(dialog.Label3->geometry().right(), box->geometry().left());
    // QRect::right() is the last column inside the rectangle, so in a dialog 400 wide the box may
    // end at column 392, which leaves 7 free columns.
    EXPECT_LE(box->geometry().right(), dialog.width() - 8);
    EXPECT_LT(dialog.DirectoryListBox1->geometry().right(), dialog.Label3->geometry().left());
    // The "Scale" row below it, clear of it and of the status bar, its two choices.
    QComboBox* scale = dialog.ComboBox2;
    EXPECT_EQ(dialog.Label4->text(), QStringLiteral("Scale:"));
    EXPECT_EQ(scale->count(), 2);
    EXPECT_EQ(scale->itemText(0), QStringLiteral("1×"));
    EXPECT_EQ(scale->itemText(1), QStringLiteral("1× and 2×"));
    EXPECT_EQ(dialog.ExportScales(), TScales::One);
    EXPECT_GT(scale->geometry().top(), box->geometry().bottom());
    EXPECT_LT(scale->geometry().bottom(), dialog.StatusBar1->geometry().top());
    EXPECT_LT(dialog.Label4->geometry().right(), scale->geometry().left());
    EXPECT_EQ(scale->geometry().left(), box->geometry().left());
    // Larger, the right column keeps its distance from the right edge.
    const int fromRight = dialog.width() - box->geometry().right();
    // The distance from the right edge was measured before this, so the checks below show that
    // both boxes moved along with that edge.
    dialog.resize(dialog.width() + 50, dialog.height() + 20);
    EXPECT_EQ(dialog.width() - box->geometry().right(), fromRight);
    EXPECT_EQ(dialog.width() - scale->geometry().right(), fromRight);
    EXPECT_LT(dialog.DirectoryListBox1->geometry().right(), dialog.Label3->geometry().left());
    EXPECT_LT(scale->geometry().bottom(), dialog.StatusBar1->geometry().top());
}

TEST(SaveDialogLayout, FirstShowingIsCentredOnTheScreenLaterOnesStayWhereTheUserPutIt)
{
    // Over a main window far from the centre, as at start-up on a large screen.
    QWidget main;
    // The parent sits in the top left corner, so a dialog centred over its parent would be told
    // apart from one centred on the screen.
    main.setGeometry(0, 0, 300, 200);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    FakeSource source;
    TForm2 dialog(source, &main);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint centre = dialog.screen()->availableGeometry().center();
    // Uses the frame geometry, so title bar and borders count. A total of 2 allows one pixel of
    // rounding on each axis.
    const auto centred = [&] { return (dialog.frameGeometry().center() - centre).manhattanLength() <= 2; };
    // The platform may place the window some time after it is exposed, so the position is polled,
    // for up to 20 seconds, instead of read once.
    EXPECT_TRUE(QTest::qWaitFor(centred, 20000))
        << dialog.frameGeometry().center().x() << "," << dialog.frameGeometry().center().y() << " screen centre "
        << centre.x() << "," << centre.y();
    dialog.move(dialog.pos() + QPoint(-37, 25));
    ASSERT_TRUE(test::HandlePendingEvents());
    // Read back after the pending events instead of computed, so the test compares with the place
    // where the platform really put the window.
    const QPoint put = dialog.pos();
    dialog.hide();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Whatever the showing queued (a placement, the platform's answer) has arrived.
    ASSERT_TRUE(test::HandlePendingEvents());
    EXPECT_EQ(dialog.pos(), put);
}

}  // namespace
}  // namespace vbm
