// The glass look's capture: image 1 normal, image 2 the normal state in the
// over labels' colours, image 3 pressed; checked pixel by pixel outside the
// caption against the glass rules for every colour scheme and two sizes.

#include "export/Capture.h"
#include "export/CaptureSource.h"
#include "export/Unit2.h"
#include "platform/Bitmap.h"
#include "tests/common/CaptureFiles.h"
#include "tests/common/TestSupport.h"
#include "tests/export/FakeSource.h"
#include "widgets/XiButton.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cmath>
#include <memory>

namespace vbm {
namespace {

// One state's colours as the scheme tables give them.
struct StateSet {
    TColor Face, Grad, Dark, Light, Border;
};

// Grad is 0 for the flat schemes: they never write it, and it is not painted.
const struct SchemeCase {
    const char* Name;
    TColorScheme Scheme;
    bool Gradient;
    StateSet Up, Over, Down;
} kSchemes[] = {
    {"NeoDesert",
     csNeoDesert,
     true,
     {0x00C6ECFF, 0x0037BEFF, 0x00009CE8, 0x00B9E7FF, 0x00005680},
     {0x00B3E7FF, 0x0000A3F0, 0x00008ED2, 0x0095DAFF, 0x00005680},
     {0x002BBAFF, 0x0077D2FF, 0x008AD9FF, 0x000077B7, 0x000070A6}},
    {"NeoSky",
     csNeoSky,
     true,
     {0x00FFEEDD, 0x00FFB66C, 0x00FFA851, 0x00FFECD9, 0x00B35900},
     {0x00FFEBD7, 0x00FFA346, 0x00FF9E3E, 0x00FFE4CA, 0x00B35900},
     {0x00FFB366, 0x00FFCE9D, 0x00FFD3A8, 0x00FF9E3E, 0x00B35900}},
    {"NeoGrass",
     csNeoGrass,
     true,
     {0x00DDF9E8, 0x005EDF8E, 0x0024B95C, 0x00CBF5DB, 0x00156F37},
     {0x00BFF2D2, 0x003DD877, 0x0023B459, 0x00B5F0CB, 0x0017793D},
     {0x004EDC83, 0x0080E6A6, 0x0089E7AC, 0x00177D3E, 0x00167439}},
    {"NeoSilver",
     csNeoSilver,
     true,
     {0x00F3F3F3, 0x00BCBCBC, 0x00A7A7A7, 0x00F7F7F7, 0x00626262},
     {0x00F0F0F0, 0x00A6A6A6, 0x00A2A2A2, 0x00EEEEEE, 0x00757575},
     {0x00CACACA, 0x00DADADA, 0x00E9E9E9, 0x007C7C7C, 0x004E4E4E}},
    {"NeoRose",
     csNeoRose,
     true,
     {0x00E8E8FF, 0x009595FF, 0x008282FF, 0x00DDDDFF, 0x0000009D},
     {0x00DFDFFF, 0x007777FF, 0x006A6AFF, 0x00D7D7FF, 0x0000009D},
     {0x00A6A6FF, 0x00B9B9FF, 0x00CECEFF, 0x005E5EFF, 0x0000009D}},
    {"NeoSun",
     csNeoSun,
     true,
     {0x00F0FFFF, 0x0020D8F9, 0x0000BBBB, 0x00F2FFFF, 0x00006464},
     {0x00D5FCFF, 0x0005BCDC, 0x0000A6A6, 0x00CCFFFF, 0x00006464},
     {0x0005D1F5, 0x0066F0FB, 0x0066F3FF, 0x00008484, 0x00006464}},
    {"Desert",
     csDesert,
     false,
     {0x0095DDFF, 0, 0x00009CE8, 0x00B9E7FF, 0x00005680},
     {0x006FD0FF, 0, 0x00008ED2, 0x0095DAFF, 0x00005680},
     {0x006FD0FF, 0, 0x008AD9FF, 0x000077B7, 0x000070A6}},
    {"Sky",
     csSky,
     false,
     {0x00FFE0C1, 0, 0x00FFA953, 0x00FFECD9, 0x00B35900},
     {0x00FFCD9B, 0, 0x00FFB164, 0x00FFE4CA, 0x00B35900},
     {0x00FFC082, 0, 0x00FFD3A8, 0x00FF9122, 0x00B35900}},
    {"Grass",
     csGrass,
     false,
     {0x0098EBB7, 0, 0x0024B95C, 0x00CBF5DB, 0x00156F37},
     {0x0068E196, 0, 0x0023B459, 0x00B5F0CB, 0x0017793D},
     {0x004EDC83, 0, 0x0089E7AC, 0x00177D3E, 0x00167439}},
    {"Silver",
     csSilver,
     false,
     {0x00E0E0E0, 0, 0x00AEAEAE, 0x00F7F7F7, 0x00626262},
     {0x00CFCFCF, 0, 0x00797979, 0x00EEEEEE, 0x00757575},
     {0x00D3D3D3, 0, 0x00E9E9E9, 0x007C7C7C, 0x004E4E4E}},
    {"Rose",
     csRose,
     false,
     {0x00C6C6FF, 0, 0x008282FF, 0x00DDDDFF, 0x0000009D},
     {0x00B0B0FF, 0, 0x006A6AFF, 0x00D7D7FF, 0x0000009D},
     {0x009F9FFF, 0, 0x008888FF, 0x005E5EFF, 0x0000009D}},
    {"Sun",
     csSun,
     false,
     {0x00A8FFFF, 0, 0x0000BBBB, 0x00F2FFFF, 0x00006464},
     {0x0066F3FF, 0, 0x0000A6A6, 0x00CCFFFF, 0x00006464},
     {0x0022EEFF, 0, 0x0066F3FF, 0x00008484, 0x00006464}},
};

// The fill of row y: Face, or the vertical gradient with per-channel steps
// summed row by row and rounded half to even.
TColor RowColor(const StateSet& s, bool gradient, int y, int h)
{
    if (!gradient)
        return s.Face;
    const int face[3] = {GetRValue(s.Face), GetGValue(s.Face), GetBValue(s.Face)};
    const int grad[3] = {GetRValue(s.Grad), GetGValue(s.Grad), GetBValue(s.Grad)};
    int out[3];
    for (int c = 0; c < 3; ++c) {
        const double step = double(grad[c] - face[c]) / h;
        double v = face[c];
        for (int i = 0; i < y; ++i)
            v += step;
        out[c] = int(std::nearbyint(v));
    }
    return RGB(out[0], out[1], out[2]);
}

// The frame and the fill beside the caption follow the state's colours.
void ExpectGlassPicture(const TBitmap& img, const StateSet& s, bool gradient, const char* which)
{
    SCOPED_TRACE(which);
    const int W = img.Width(), H = img.Height();
    for (TPoint p : {TPoint{0, 0}, TPoint{W - 1, 0}, TPoint{0, H - 1}, TPoint{W - 1, H - 1}, TPoint{W / 2, 0},
                     TPoint{W / 2, H - 1}, TPoint{0, H / 2}, TPoint{W - 1, H / 2}})
        EXPECT_EQ(img.Pixel(p.X, p.Y), s.Border) << p.X << "," << p.Y;
    // Light owns the left and top inner edge but the top-right corner, Dark the rest.
    for (TPoint p : {TPoint{1, 1}, TPoint{1, H / 2}, TPoint{1, H - 2}, TPoint{W / 2, 1}, TPoint{W - 3, 1}})
        EXPECT_EQ(img.Pixel(p.X, p.Y), s.Light) << p.X << "," << p.Y;
    for (TPoint p :
         {TPoint{W - 2, 1}, TPoint{W - 2, H / 2}, TPoint{W - 2, H - 2}, TPoint{2, H - 2}, TPoint{W / 2, H - 2}})
        EXPECT_EQ(img.Pixel(p.X, p.Y), s.Dark) << p.X << "," << p.Y;
    // Columns 2 to 4 lie left of any caption of these sizes.
    for (int y = 2; y < H - 2; ++y)
        for (int x = 2; x <= 4; ++x)
            ASSERT_EQ(img.Pixel(x, y), RowColor(s, gradient, y, H)) << x << "," << y;
}

TBitmap Load(const QString& path)
{
    TBitmap b;
    b.LoadFromFile(path);
    return b;
}

class GlassCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        button = new TXiButton(&window);
        button->SetCaption(QStringLiteral("Button"));
        button->SetFont(TFont(QStringLiteral("MS Sans Serif"), -11));
    }
    QString Out(int n) const { return dir.path() + QStringLiteral("/BTN%1.bmp").arg(n); }
    // What the page's labels show: the button's own colours of a state.
    TGlassEdgeColors Labels(int faceIndex) const
    {
        return {button->IndexedColor(faceIndex + 4), button->IndexedColor(faceIndex + 2),
                button->IndexedColor(faceIndex), button->IndexedColor(faceIndex + 1),
                button->IndexedColor(faceIndex + 3)};
    }
    void Capture(bool enabled = true)
    {
        CaptureGlass(enabled, Labels(TXiButton::ColorFaceIndex), Labels(TXiButton::OverColorFaceIndex));
    }

    // As "Save" on the glass page with these labels' colours.
    void CaptureGlass(bool enabled, const TGlassEdgeColors& up, const TGlassEdgeColors& over)
    {
        test::FakeSource source;
        source.Glass = button;
        source.Enabled = enabled;
        source.GlassUp = up;
        source.GlassOver = over;
        test::CaptureToFiles(dir.path(), QStringLiteral("BTN"),
                             [&](const TPictureSink& sink) { CaptureLook(source, TLook::Glass, sink); });
    }

    QTemporaryDir dir;
    QWidget window;
    TXiButton* button = nullptr;
};

// The caption's ink in one picture: pixels of the text colour away from the frame.
TRect CaptionBox(const TBitmap& img, TColor text)
{
    TBitmap inner(img.Width() - 6, img.Height() - 6);
    for (int y = 0; y < inner.Height(); ++y)
        for (int x = 0; x < inner.Width(); ++x)
            inner.Canvas().SetPixel(x, y, img.Pixel(x + 3, y + 3));
    return test::BoxOfColor(inner, text);
}

TEST_F(GlassCapture, EverySchemeAtThePreviewSizeAndALargerOneFollowsTheGlassRules)
{
    for (const QSize size : {QSize(65, 33), QSize(180, 71)})
        for (const SchemeCase& c : kSchemes) {
            SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            button->SetBounds(5, 5, size.width(), size.height());
            button->SetColorScheme(c.Scheme);
            const TColor textBefore = button->ColorText();
            Capture();
            const TBitmap i1 = Load(Out(1)), i2 = Load(Out(2)), i3 = Load(Out(3));
            ASSERT_EQ(i1.Width(), size.width());
            ASSERT_EQ(i3.Height(), size.height());
            // The flat schemes leave the grad slots alone and do not paint them.
            ExpectGlassPicture(i1, c.Up, c.Gradient, "image 1");
            ExpectGlassPicture(i2, c.Over, c.Gradient, "image 2");
            ExpectGlassPicture(i3, c.Down, c.Gradient, "image 3");
            // The pressed caption sits one pixel right and down of the normal one.
            const TRect t1 = CaptionBox(i1, clBlack), t3 = CaptionBox(i3, clBlack);
            ASSERT_GT(t1.Right - t1.Left, 10);
            EXPECT_EQ(t3.Left, t1.Left + 1);
            EXPECT_EQ(t3.Top, t1.Top + 1);
            EXPECT_EQ(CaptionBox(i2, clBlack).Left, t1.Left);
            // Left in the normal state with the up colours, as custom colours.
            EXPECT_EQ(button->ColorScheme(), csCustom);
            EXPECT_EQ(button->DrawState(), TXiButton::StateNormal);
            EXPECT_EQ(button->ColorFace(), c.Up.Face);
            EXPECT_EQ(button->ColorText(), textBefore);
        }
}

TEST_F(GlassCapture, ImageTwoTakesTheOverLabelsAndTextAndTheUpLabelsStayOnTheButton)
{
    button->SetBounds(0, 0, 90, 40);
    button->SetColorScheme(csSky);  // flat: the fill is the face colour on every row
    button->SetOverColorText(clRed);
    button->SetColorText(clBlue);
    const TGlassEdgeColors over{clLime, clNavy, clYellow, clWhite, clFuchsia};
    const TGlassEdgeColors up{clMaroon, clOlive, clSilver, clWhite, clTeal};
    CaptureGlass(true, up, over);
    const TBitmap i2 = Load(Out(2)), i3 = Load(Out(3));
    ExpectGlassPicture(i2, {clYellow, clWhite, clNavy, clFuchsia, clLime}, false, "image 2");
    EXPECT_GT(CaptionBox(i2, clRed).Right, 0);
    EXPECT_EQ(CaptionBox(i2, clBlue).Right, 0);
    // The labels, not the button's earlier colours, are what the button keeps.
    EXPECT_EQ(button->ColorBorder(), clMaroon);
    EXPECT_EQ(button->ColorDark(), clOlive);
    EXPECT_EQ(button->ColorFace(), clSilver);
    EXPECT_EQ(button->ColorLight(), clTeal);
    EXPECT_EQ(button->ColorText(), clBlue);
    EXPECT_EQ(button->ColorScheme(), csCustom);
    // Image 3 is the down set, untouched by the labels.
    ExpectGlassPicture(i3, kSchemes[7].Down, false, "image 3");
}

TEST_F(GlassCapture, WithEnabledClearOnlyTheDisabledImageOneIsWritten)
{
    button->SetBounds(0, 0, 65, 33);
    button->SetColorScheme(csGrass);
    for (int n : {2, 3}) {
        QFile f(Out(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    button->SetEnabled(false);
    Capture(false);
    ExpectGlassPicture(Load(Out(1)), {0x00E2E2E2, 0, 0x00D8D8D8, 0x00EAEAEA, 0x00C4C4C4}, false, "disabled");
    for (int n : {2, 3}) {
        QFile f(Out(n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("earlier"));
    }
    EXPECT_EQ(button->ColorScheme(), csGrass);
}

// The main window as the save dialog sees it, holding only a glass preview.
// The stand-in window with a NeoRose glass preview, saving the glass look.
class GlassSource : public test::FakeSource {
public:
    GlassSource()
    {
        Glass->SetBounds(5, 5, 65, 33);
        Glass->SetCaption(QStringLiteral("Button"));
        Glass->SetColorScheme(csNeoRose);
        StyleTag = TLook::Glass;
    }
    TGlassEdgeColors GlassUpColors() const override
    {
        return {Glass->ColorBorder(), Glass->ColorDark(), Glass->ColorFace(), Glass->ColorGrad(), Glass->ColorLight()};
    }
    TGlassEdgeColors GlassOverColors() const override
    {
        return {Glass->OverColorBorder(), Glass->OverColorDark(), Glass->OverColorFace(), Glass->OverColorGrad(),
                Glass->OverColorLight()};
    }
};

TEST(GlassSaveDialog, SaveWritesTheThreeGlassImagesAndCloses)
{
    QTemporaryDir dir;
    GlassSource source;
    test::MessageBoxRecorder boxes;
    TForm2 form(source);
    form.SetDirectory(dir.path());
    form.Edit1->setText(QStringLiteral("G"));
    form.Button1Click();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"G1.bmp", "G2.bmp", "G3.bmp"}));
    ExpectGlassPicture(Load(dir.filePath("G2.bmp")), kSchemes[4].Over, true, "image 2");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.Shown.empty());
}

}  // namespace
}  // namespace vbm
