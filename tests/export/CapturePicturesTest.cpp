// The pictures as a function of a look's snapshot: taken once, the snapshot
// gives the save's pictures however the preview changes afterwards.

#include "export/Capture.h"
#include "export/CapturePictures.h"
#include "tests/common/TestSupport.h"
#include "tests/export/FakeSource.h"
#include "widgets/XPMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QResizeEvent>

namespace vbm {
namespace {

using test::FakeSource;
using test::SamePixels;

std::vector<TBitmap> Saved(TCaptureSource& source, TLook look)
{
    std::vector<TBitmap> pictures;
    EXPECT_TRUE(CaptureLook(source, look, [&pictures](int n, const TBitmap& p) {
        EXPECT_EQ(n, int(pictures.size()) + 1);
        pictures.push_back(p);
    }));
    return pictures;
}

TEST(CapturePictures, ASnapshotGivesTheSavesPicturesAfterThePreviewChanged)
{
    FakeSource source;
    TXPMenu menu(&source.Window);
    menu.SetActive(true);
    source.Office->SetBounds(5, 100, 73, 33);
    source.Office->SetCaption(QStringLiteral("&Office"));
    source.Check->SetCaption(QStringLiteral("Check"));
    source.Radio->SetCaption(QStringLiteral("Radio"));
    source.Glass->SetBounds(100, 5, 75, 25);
    source.Glass->SetCaption(QStringLiteral("Glass"));
    // Each change gives the preview another size and caption; the XP button
    // builds its gradients anew for the new size when it is next painted.
    const struct {
        TLook Look;
        TCustomControl* Preview;
        QWidget* Widget;
    } cases[] = {
        {TLook::Windows, source.Gradient, source.Gradient}, {TLook::XP, source.XP, source.XP},
        {TLook::Glass, source.Glass, source.Glass},         {TLook::Office, nullptr, source.Office},
        {TLook::CheckBox, nullptr, source.Check},           {TLook::RadioButton, nullptr, source.Radio},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LookName(c.Look));
        const TLookShot shot = TakeShot(source, c.Look);
        const std::vector<TBitmap> saved = Saved(source, c.Look);
        ASSERT_EQ(saved.size(), 3u);
        EXPECT_FALSE(SamePixels(saved[0], saved[2])) << "the down picture shows the press";

        const QSize old = c.Widget->size();
        c.Widget->resize(old + QSize(23, 7));
        // A widget never shown hears of its new size only when told.
        QResizeEvent resized(c.Widget->size(), old);
        QApplication::sendEvent(c.Widget, &resized);
        if (c.Preview) {
            c.Preview->SetCaption(QStringLiteral("Changed"));
            TBitmap painted(c.Preview->Width(), c.Preview->Height());
            c.Preview->PaintTo(painted.Canvas());
        }

        const std::vector<TBitmap> again = ShotPictures(shot);
        ASSERT_EQ(again.size(), saved.size());
        for (size_t n = 0; n < saved.size(); ++n)
            EXPECT_TRUE(SamePixels(again[n], saved[n])) << "image " << n + 1;
    }
}

}  // namespace
}  // namespace vbm
