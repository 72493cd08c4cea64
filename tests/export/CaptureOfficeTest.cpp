// The office sequence: pictures copied from what the shown office preview
// shows, the office look over it; the press held for image 3; the focus given
// to the page afterwards.

#include "export/Capture.h"
#include "platform/Bitmap.h"
#include "platform/Buttons.h"
#include "tests/common/CaptureFiles.h"
#include "tests/common/TestSupport.h"
#include "tests/export/FakeSource.h"
#include "widgets/XPMenu.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace vbm {
namespace {

using test::LoadBitmap;
using test::SamePixels;

// Checks the files of the office capture against pictures painted here by the same painters. SetUp
// puts a push button and a bit button at the same place on a page and lets the menu take them
// over; Office paints the expected picture from a control's current look with chosen flags, and
// CaptureOffice runs the capture with one of the two as the preview. Because Office reads the live
// control, expected pictures must be painted while it is in the state the capture saw.
class CaptureOfficeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        window.resize(300, 200);
        page = new QWidget(&window);
        page->setGeometry(0, 0, 300, 200);
        // The cast gives both list entries the type TButton*, which the braced list needs to
        // deduce its element type.
        for (TButton* b : {plain, static_cast<TButton*>(glyph)}) {
            // The buttons are created without a parent; from here on the page owns them and,
            // through it, the window deletes them.
            b->setParent(page);
            b->SetBounds(5, 5, 73, 33);
            b->SetCaption(QStringLiteral("Button"));
        }
        TBitmap g(8, 8);
        g.Canvas().Brush.Color = clRed;
        g.Canvas().FillRect(Rect(2, 2, 6, 6));
        glyph->SetGlyph(g);
        menu = new TXPMenu(&window);
        menu->SetActive(true);
    }
    // What the painter draws for a control with the given flags.
    TBitmap Office(TButton* b, bool spaceDown, bool hot = false)
    {
        TOfficeButtonLook l = menu->SubClassOf(b)->Look();
        // The flags are set on a copy of the look, so painting an expected picture does not change
        // the control.
        l.IsSpaceDown = spaceDown;
        l.IsHot = hot;
        l.IsMouseDown = false;
        TBitmap out(b->Width(), b->Height());
        if (b == glyph)
            PaintBitButton(out.Canvas(), l, menu->Colors());
        else
            PaintPushButton(out.Canvas(), l, menu->Colors());
        return out;
    }
    QString Out(const QString& f) const { return dir.path() + QLatin1Char('/') + f; }
    // As "Save" on the office page with shown as its preview.
    void CaptureOffice(TButton* shown, bool enabledBox, const TPictureSink& sink)
    {
        test::FakeSource source;
        source.Office = shown;
        source.OfficeGlyph = glyph;
        source.Page = page;
        source.Enabled = enabledBox;
        CaptureLook(source, TLook::Office, sink);
    }

    QTemporaryDir dir;
    QWidget window;
    QWidget* page = nullptr;
    TButton* plain = new TButton;
    TBitBtn* glyph = new TBitBtn;
    TXPMenu* menu = nullptr;
};

// The second pass overwrites the files of the first, so after the loop O3.bmp is the bit button's.
TEST_F(CaptureOfficeTest, RestRestPressedForBothButtonsWithoutTheMouse)
{
    for (TButton* shown : {plain, static_cast<TButton*>(glyph)}) {
        SCOPED_TRACE(shown->metaObject()->className());
        test::CaptureToFiles(dir.path(), QStringLiteral("O"),
                             [&](const TPictureSink& sink) { CaptureOffice(shown, true, sink); });
        const TBitmap one = LoadBitmap(Out("O1.bmp")), two = LoadBitmap(Out("O2.bmp")),
                      three = LoadBitmap(Out("O3.bmp"));
        EXPECT_TRUE(SamePixels(one, Office(shown, false)));
        // Neither hot nor focused: the over picture is the rest picture.
        EXPECT_TRUE(SamePixels(two, one));
        EXPECT_TRUE(SamePixels(three, Office(shown, true)));
        // Without this, a painter that ignored the space flag would pass the comparison above.
        EXPECT_FALSE(SamePixels(three, one));
        // The press held for image 3 must be released again, or the preview would stay pressed.
        const TControlSubClass* h = menu->SubClassOf(shown);
        EXPECT_FALSE(h->IsSpaceDown);
        EXPECT_FALSE(h->SpaceRepeat);
    }
    // The bit button held with the space key takes the light face; the push button keeps the resting one.
    EXPECT_EQ(LoadBitmap(Out("O3.bmp")).Pixel(3, 3), RGB(246, 246, 246));
    test::CaptureToFiles(dir.path(), QStringLiteral("P"),
                         [&](const TPictureSink& sink) { CaptureOffice(plain, true, sink); });
    EXPECT_EQ(LoadBitmap(Out("P3.bmp")).Pixel(3, 3), RGB(242, 242, 242));
}

TEST_F(CaptureOfficeTest, UnderTheMouseImage2IsTheHotLookAndThePageTakesTheFocus)
{
    window.show();
    // A widget reports the focus only in an active window, so the last check depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QEvent enter(QEvent::Enter);
    // The enter event is sent straight to the button, so the result does not depend on where the
    // real pointer is.
    QApplication::sendEvent(plain, &enter);
    test::CaptureToFiles(dir.path(), QStringLiteral("O"),
                         [&](const TPictureSink& sink) { CaptureOffice(plain, true, sink); });
    EXPECT_TRUE(SamePixels(LoadBitmap(Out("O2.bmp")), Office(plain, false, true)));
    EXPECT_TRUE(SamePixels(LoadBitmap(Out("O3.bmp")), Office(plain, true, true)));
    EXPECT_TRUE(page->hasFocus());
}

TEST_F(CaptureOfficeTest, ClearEnableBoxWritesTheDisabledImage1Only)
{
    plain->SetEnabled(false);
    test::CaptureToFiles(dir.path(), QStringLiteral("O"),
                         [&](const TPictureSink& sink) { CaptureOffice(plain, false, sink); });
    const TBitmap one = LoadBitmap(Out("O1.bmp"));
    EXPECT_TRUE(SamePixels(one, Office(plain, false)));
    // The expected picture comes from the same painter, so equality alone would not show that the
    // disabled look was drawn; its grey must be found in the file.
    EXPECT_NE(test::BoxOfColor(one, RGB(170, 170, 170)), TRect{});
    EXPECT_FALSE(QFile::exists(Out("O2.bmp")));
    EXPECT_FALSE(QFile::exists(Out("O3.bmp")));
}

}  // namespace
}  // namespace vbm
