// The font buttons of the gradient and XP pages with the real font dialog:
// OK without a change keeps the preview's font to the byte, Cancel changes
// nothing, and a colour picked in the dialog is the caption's colour.

#include "export/Capture.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/common/CaptureFiles.h"

#include <QComboBox>
#include <QTimer>

namespace vbm {
namespace {

using FontButtons = MainWindowTest;

// Answers the next modal font dialog once it is up.
void WhenFontDialogShown(const std::function<void(TFontDialogForm&)>& answer)
{
    QTimer::singleShot(0, [answer] {
        auto* d = dynamic_cast<TFontDialogForm*>(QApplication::activeModalWidget());
        if (!d) {
            WhenFontDialogShown(answer);
            return;
        }
        answer(*d);
    });
}

struct FontButton {
    const char* Name;
    std::function<TCustomControl*(TForm1&)> Preview;
    std::function<void(TForm1&)> Click;
    // Writes the preview's pictures as "Save" does.
    std::function<void(TForm1&, const QString& folder)> Save;
};

const FontButton kButtons[] = {
    {"Button11", [](TForm1& f) -> TCustomControl* { return f.Controls().Button10; },
     [](TForm1& f) { f.Button11Click(); },
     [](TForm1& f, const QString& folder) {
         test::CaptureToFiles(folder, QStringLiteral("BTN"),
                              [&](const TPictureSink& sink) { CaptureLook(f, TLook::Windows, sink); });
     }},
    {"Button5", [](TForm1& f) -> TCustomControl* { return f.Controls().dxButton1; },
     [](TForm1& f) { f.Button5Click(); },
     [](TForm1& f, const QString& folder) {
         test::CaptureToFiles(folder, QStringLiteral("BTN"),
                              [&](const TPictureSink& sink) { CaptureLook(f, TLook::XP, sink); });
     }},
};

TEST_F(FontButtons, OkWithoutChangeAndCancelKeepTheFontAndThePicture)
{
    Show();
    for (const FontButton& b : kButtons) {
        SCOPED_TRACE(b.Name);
        TCustomControl* preview = b.Preview(*form);
        // A font the user chose earlier, with a colour outside the basic sixteen.
        TFont chosen(QStringLiteral("Times New Roman"), -14, fsBold | fsItalic, 0x00336699);
        chosen.SetCharset(238);
        for (const TFont& font : {preview->Font(), chosen}) {
            preview->SetFont(font);
            TBitmap before(preview->Width(), preview->Height());
            preview->PaintTo(before.Canvas());
            QString shownFamily;
            WhenFontDialogShown([&shownFamily](TFontDialogForm& d) {
                shownFamily = d.currentFont().family();
                d.accept();
            });
            b.Click(*form);
            EXPECT_EQ(shownFamily, InstalledFamily(font.Name()));
            EXPECT_EQ(preview->Font(), font);
            TBitmap after(preview->Width(), preview->Height());
            preview->PaintTo(after.Canvas());
            EXPECT_EQ(after.Image(), before.Image());

            WhenFontDialogShown([](TFontDialogForm& d) {
                d.ColorBox()->setCurrentIndex(d.ColorBox()->findText(QStringLiteral("Red")));
                d.reject();
            });
            b.Click(*form);
            EXPECT_EQ(preview->Font(), font);
        }
    }
}

TEST_F(FontButtons, APickedColourBecomesTheCaptionColour)
{
    Show();
    for (const FontButton& b : kButtons) {
        SCOPED_TRACE(b.Name);
        TCustomControl* preview = b.Preview(*form);
        const TFont start = preview->Font();
        WhenFontDialogShown([](TFontDialogForm& d) {
            d.ColorBox()->setCurrentIndex(d.ColorBox()->findText(QStringLiteral("Lime")));
            d.accept();
        });
        b.Click(*form);
        TFont expected = start;
        expected.SetColor(clLime);
        EXPECT_EQ(preview->Font(), expected);
        // The caption is drawn in it, on screen and in every exported picture:
        // lime pixels in the middle of the button, none at its edges.
        b.Save(*form, folder.path());
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            TBitmap picture;
            picture.LoadFromFile(CaptureFileName(folder.path(), QStringLiteral("BTN"), n));
            const TRect lime = test::BoxOfColor(picture, clLime);
            EXPECT_GT(lime.Right - lime.Left, 10);
            EXPECT_GT(lime.Left, 3);
            EXPECT_LT(lime.Right, preview->Width() - 3);
        }
    }
}

}  // namespace
}  // namespace vbm
