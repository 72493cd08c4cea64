// Design files from the main window: saved through "Save Design...", opened
// through "Open Design..." into a fresh window, every page comes back exactly;
// a design that is refused changes nothing.

#include "app/Design.h"
#include "app/Unit1.h"
#include "platform/Bitmap.h"
#include "platform/ControlInput.h"
#include "platform/DataFolders.h"
#include "platform/Errors.h"
#include "settings/ShownValue.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/common/AnswerDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vbm {
namespace {

using namespace test;

// Colours go into the state lists as hexadecimal text without padding, so 0x00336699 reads
// "336699". A failed comparison then prints a readable colour instead of a decimal number.
QString Hex(TColor c) { return QString::number(c, 16); }

// Joins the whole font into one list entry, so a font that differs shows up as a single mismatch.
// Each arg() fills the lowest numbered marker still left, which makes the order of the calls the
// order in the text.
QString FontText(const TFont& f)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(f.Name())
        .arg(f.Height())
        .arg(f.Style())
        .arg(Hex(f.Color()))
        .arg(f.Charset());
}

// Everything the gradient page shows and paints with, read from its controls and its preview.
QStringList GradientState(TForm1& f)
{
    const auto& ui = f.Controls();
    const TGradBtn& b = *ui.Button10;
    // Many settings are read twice, once from the control and once from the preview button, such
    // as Edit2 beside Caption() or JvSpinEdit1 beside Height(). A load that updates one side and
    // forgets the other therefore still fails the comparison. Lists are compared entry by entry,
    // so the order must stay the same for every call.
    return {ui.Edit2->text(),
            b.Caption(),
            FontText(b.Font()),
            QString::number(ui.JvSpinEdit1->Value()),
            QString::number(ui.JvSpinEdit2->Value()),
            QString::number(b.Height()),
            QString::number(b.Width()),
            Hex(ui.Panel2->Color()),
            Hex(ui.Panel3->Color()),
            Hex(b.BeginColor()),
            Hex(b.EndColor()),
            QString::number(ui.ListBox1->currentRow()),
            QString::number(int(b.GradientStyle())),
            QString::number(ui.ComboBox4->currentIndex()),
            QString::number(int(b.TextStyle())),
            QString::number(ui.CheckBox7->isChecked()),
            QString::number(int(b.TextShadeType())),
            QString::number(ui.RadioButton4->isChecked()),
            QString::number(ui.RadioButton5->isChecked()),
            QString::number(ui.RadioButton6->isChecked()),
            QString::number(int(b.Justification())),
            QString::number(ui.JvSpinEdit3->Value()),
            QString::number(b.BtnFrameSize()),
            QString::number(ui.CheckBox1->isChecked()),
            QString::number(b.SwapColors()),
            QString::number(ui.CheckBox6->isChecked()),
            QString::number(b.Enabled())};
}

QStringList XPState(TForm1& f)
{
    const auto& ui = f.Controls();
    const TJvXPButton& b = *ui.dxButton1;
    // The picture is compared by content: its two sizes first, then its pixels row by row. The 12
    // by 10 picture from WriteGlyph adds 2 + 120 entries, and a picture without pixels adds just
    // the sizes.
    QStringList glyph{QString::number(b.Glyph().Width()), QString::number(b.Glyph().Height())};
    for (int y = 0; y < b.Glyph().Height(); ++y)
        for (int x = 0; x < b.Glyph().Width(); ++x)
            glyph << Hex(b.Glyph().Pixel(x, y));
    return QStringList{ui.Edit3->text(),
                       b.Caption(),
                       FontText(b.Font()),
                       QString::number(ui.JvSpinEdit4->Value()),
                       QString::number(ui.JvSpinEdit5->Value()),
                       QString::number(b.Height()),
                       QString::number(b.Width()),
                       QString::number(ui.Button18->Enabled()),
                       QString::number(ui.CheckBox2->isChecked()),
                       QString::number(b.WordWrap()),
                       QString::number(ui.CheckBox3->isChecked()),
                       QString::number(b.Enabled())} +
           glyph;
}

QStringList GlassState(TForm1& f)
{
    const auto& ui = f.Controls();
    const TXiButton& b = *ui.XiButton1;
    QStringList s{ui.Edit4->text(),
                  b.Caption(),
                  FontText(b.Font()),
                  QString::number(ui.JvSpinEdit6->Value()),
                  QString::number(ui.JvSpinEdit7->Value()),
                  QString::number(b.Height()),
                  QString::number(b.Width()),
                  ui.ComboBox2->currentText(),
                  QString::number(ui.CheckBox4->isChecked()),
                  QString::number(b.Gradient()),
                  QString::number(ui.CheckBox5->isChecked()),
                  QString::number(b.TransparentGlyph()),
                  QString::number(ui.CheckBox8->isChecked()),
                  QString::number(b.Enabled()),
                  QString::number(ui.dxButton8->Enabled()),
                  Hex(ui.Panel4->Color()),
                  Hex(ui.Panel5->Color()),
                  Hex(ui.Panel6->Color())};
    // Every colour slot the preview paints with, and every label.
    for (int slot = 0; slot < 24; ++slot)
        s << Hex(b.IndexedColor(slot));
    // The labels keep a colour of their own, apart from the slots of the button, so they are read
    // separately to show that a load refreshes them as well.
    for (const auto& l : f.GlassColorLabels())
        s << Hex(l.Label->Color());
    s << QString::number(b.Glyph().Width()) << QString::number(b.Glyph().Height());
    for (int y = 0; y < b.Glyph().Height(); ++y)
        for (int x = 0; x < b.Glyph().Width(); ++x)
            s << Hex(b.Glyph().Pixel(x, y));
    return s;
}

// The sizes come first so that two pictures with the same number of pixels still differ: 12 by 10
// and 10 by 12 both give 120 colours.
QStringList Pixels(const TBitmap& b)
{
    QStringList s{QString::number(b.Width()), QString::number(b.Height())};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            s << Hex(b.Pixel(x, y));
    return s;
}

QStringList OfficeState(TForm1& f)
{
    const auto& ui = f.Controls();
    // OfficeGlyphFileName is part of the state, so after a reload the path of the picture must
    // match as well as its pixels.
    QStringList s{ui.OfficeEdit->text(),
                  QString::number(ui.JvSpinEdit8->Value()),
                  QString::number(ui.JvSpinEdit9->Value()),
                  QString::number(ui.CheckBox9->isChecked()),
                  QString::number(ui.JvXPButton4->Enabled()),
                  f.OfficeGlyphFileName};
    // Both previews: the page keeps them alike, and shows exactly one.
    for (TButton* b : {ui.OfficeButton, static_cast<TButton*>(ui.OfficeButtonGlyph)})
        s << b->Caption() << FontText(b->Font()) << QString::number(b->Height()) << QString::number(b->Width())
          << QString::number(b->Enabled()) << QString::number(b->Visible());
    return s + Pixels(ui.OfficeButtonGlyph->Glyph());
}

// A template because the check box and the radio button are different classes that share the few
// calls needed here. Width and height are read from the mark itself, as these pages have no size
// controls: they follow from caption and font, and a design that gives a width for the check box
// is refused.
template <class TMark>
QStringList MarkState(QLineEdit* edit, const TMark& mark, const TScrollBox& background, const QCheckBox& enabled)
{
    return {edit->text(),
            mark.Caption(),
            FontText(mark.Font()),
            QString::number(mark.width()),
            QString::number(mark.height()),
            Hex(background.Color()),
            QString::number(enabled.isChecked()),
            QString::number(mark.isEnabled())};
}

QStringList CheckBoxState(TForm1& f)
{
    const auto& ui = f.Controls();
    return MarkState(ui.Edit1, *ui.CheckBox10, *ui.ScrollBox6, *ui.CheckBox11);
}

QStringList RadioButtonState(TForm1& f)
{
    const auto& ui = f.Controls();
    return MarkState(ui.Edit5, *ui.JvRadioButton1, *ui.ScrollBox7, *ui.CheckBox12);
}

// Starts with the index of the shown page, so a refused design that merely switched the page would
// be noticed too.
QStringList AllState(TForm1& f)
{
    return QStringList{QString::number(f.Controls().PageControl1->currentIndex())} + GradientState(f) + XPState(f) +
           GlassState(f) + OfficeState(f) + CheckBoxState(f) + RadioButtonState(f);
}

// Writes a 12 by 10 picture filled with the outer colour around an inner block. Right and bottom
// edges are exclusive, so Rect(3, 2, 9, 8) covers 6 by 6 pixels and the corner pixel (0, 0) keeps
// the outer colour, which is what the tests look at.
void WriteGlyph(const QString& file, TColor outer, TColor inner)
{
    TBitmap b(12, 10);
    b.Canvas().Brush.Color = outer;
    b.Canvas().FillRect(Rect(0, 0, 12, 10));
    b.Canvas().Brush.Color = inner;
    b.Canvas().FillRect(Rect(3, 2, 9, 8));
    b.SaveToFile(file);
}

// Sets one field of one page inside a whole design. toObject() returns copies, so the changed page
// has to be put back into the pages and the pages back into the design; without those last two
// assignments the caller's object would stay as it was. A field that is not there yet is added,
// which the "unknown field" case relies on.
void Set(QJsonObject& o, const char* page, const char* field, const QJsonValue& v)
{
    QJsonObject pages = o["pages"].toObject();
    QJsonObject p = pages[QLatin1String(page)].toObject();
    p[QLatin1String(field)] = v;
    pages[QLatin1String(page)] = p;
    o["pages"] = pages;
}

// Fixture for tests that change a page through the window's own controls and handlers, save, and
// open again. The Set...Page helpers leave their page in a state that differs from a new window,
// and the State functions above read it back for comparison.
class DesignTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The recent list lives in a folder of this test's own.
        FHadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        // An unset variable and an empty one both read as empty here, which is why FHadConfig is
        // recorded separately.
        FConfig = qgetenv("XDG_CONFIG_HOME");
        // Must come before the base SetUp(), so that whatever that prepares already sees the
        // test's own folder and not the settings of the user running the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        // The base is taken down while the variable still points at the test's folder; only then
        // does the environment get back its earlier value, or its earlier lack of one.
        MainWindowTest::TearDown();
        if (FHadConfig)
            qputenv("XDG_CONFIG_HOME", FConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    // Runs the menu handler with the file dialog answered by the given name. Going through the
    // handler matters: a failure ends in a message box and a success enters the recent list, and
    // the tests check both.
    void SaveThroughMenu(const QString& file)
    {
        ChooseSaveFile(file, [this] { form->SaveDesign1Click(); });
    }
    void OpenThroughMenu(const QString& file)
    {
        ChooseFile(file, [this] { form->OpenDesign1Click(); });
    }

    // Every gradient setting away from its start value.
    void SetGradientPage()
    {
        TForm1& f = *form;
        const auto& ui = f.Controls();
        ui.Edit2->setText(QStringLiteral("&Go on"));
        f.ApplyGradientFont(
            test::Face(f.Controls().Button10->Font(), QStringLiteral("Times New Roman"), 15, fsBold | fsItalic));
        // The colour is picked through its own handler after the face has been applied, so the
        // saved font carries name, height and style from one step and its colour from another.
        ChooseFontColor(clMaroon, [&f] { f.Button11Click(); });
        ui.JvSpinEdit1->SetValue(48);
        ui.JvSpinEdit2->SetValue(110);
        ChooseColor(clNavy, [&f] { f.Button14Click(); });
        ChooseColor(RGB(1, 2, 3), [&f] { f.Button13Click(); });
        ui.ListBox1->setCurrentRow(2);
        ui.ComboBox4->setCurrentIndex(1);
        // click() is used instead of setChecked() because it also emits clicked(), as a user's
        // click does. It toggles the check boxes, so this helper expects a fresh window: a second
        // run would switch them back.
        ui.CheckBox7->click();
        ui.RadioButton6->click();
        ui.JvSpinEdit3->SetValue(4);
        ui.CheckBox1->click();
        ui.CheckBox6->click();
    }
    void SetXPPage(const QString& glyph)
    {
        TForm1& f = *form;
        const auto& ui = f.Controls();
        ui.PageControl1->setCurrentWidget(ui.TabSheet3);
        // Long enough to need more than one line at the width of 120 set below, so that the word
        // wrap switched further down has something to act on.
        ui.Edit3->setText(QStringLiteral("A caption too long for one line"));
        f.ApplyXPFont(
            test::Face(f.Controls().dxButton1->Font(), QStringLiteral("Arial"), 13, fsUnderline | fsStrikeOut));
        ChooseFontColor(clTeal, [&f] { f.Button5Click(); });
        ui.JvSpinEdit4->SetValue(44);
        ui.JvSpinEdit5->SetValue(120);
        // The picture is chosen through the file dialog and not put into the button directly,
        // because the design stores the name of the picture file and the handler is what learns
        // it.
        ChooseFile(glyph, [&f] { f.Button15Click(); });
        ui.CheckBox2->click();
        ui.CheckBox3->click();
    }

    void SetGlassPage(const QString& glyph)
    {
        TForm1& f = *form;
        const auto& ui = f.Controls();
        ui.PageControl1->setCurrentWidget(ui.TabSheet4);
        ui.Edit4->setText(QStringLiteral("Glass &pane"));
        f.ApplyGlassFont(test::Face(f.Controls().XiButton1->Font(), QStringLiteral("Verdana"), 12, fsBold));
        ui.JvSpinEdit6->SetValue(40);
        ui.JvSpinEdit7->SetValue(140);
        // Setting the index from code does not emit the signal Qt sends when a user picks an
        // entry, so the handler is called by hand on the next statement to apply the scheme.
        ui.ComboBox2->setCurrentIndex(ui.ComboBox2->findText(QStringLiteral("Silver")));
        f.ComboBox2Select();
        // The single colours are picked after the scheme, on top of it. The design then has to
        // bring back both the scheme's name in the combo box and the slots that were changed one
        // by one.
        ChooseColor(RGB(10, 20, 30), [&f] { f.GBMoveFaceClick(); });
        ChooseColor(RGB(200, 0, 0), [&f] { f.GBUpFocusClick(); });
        ChooseColor(RGB(0, 90, 0), [&f] { f.dxButton5Click(); });
        ui.CheckBox4->click();
        ChooseFile(glyph, [&f] { f.dxButton7Click(); });
        ui.CheckBox5->click();
        ui.CheckBox8->click();
    }

    void SetOfficePage(const QString& glyph)
    {
        TForm1& f = *form;
        const auto& ui = f.Controls();
        ui.PageControl1->setCurrentWidget(ui.TabSheet1);
        ui.OfficeEdit->setText(QStringLiteral("&Office"));
        f.ApplyOfficeFont(test::Face(f.Controls().OfficeButton->Font(), QStringLiteral("Arial"), 13, fsBold));
        ChooseFontColor(clMaroon, [&f] { f.JvXPButton3Click(); });
        ui.JvSpinEdit8->SetValue(40);
        ui.JvSpinEdit9->SetValue(110);
        ChooseFile(glyph, [&f] { f.JvXPButton1Click(); });
        ui.CheckBox9->click();
    }
    void SetCheckBoxPage()
    {
        TForm1& f = *form;
        const auto& ui = f.Controls();
        ui.PageControl1->setCurrentWidget(ui.TabSheet5);
        ui.Edit1->setText(QStringLiteral("I &agree"));
        f.ApplyCheckBoxFont(test::Face(f.Controls().CheckBox10->Font(), QStringLiteral("Tahoma"), 16, fsItalic));
        ChooseFontColor(clNavy, [&f] { f.JvXPButton5Click(); });
        ChooseColor(clYellow, [&f] { f.JvXPButton7Click(); });
        ui.CheckBox11->click();
    }
    void SetRadioButtonPage()
    {
        TForm1& f = *form;
        const auto& ui = f.Controls();
        ui.PageControl1->setCurrentWidget(ui.TabSheet6);
        // An empty caption is a case of its own: it must come back empty and not be taken for a
        // missing one that leaves the start caption in place.
        ui.Edit5->clear();
        f.ApplyRadioButtonFont(
            test::Face(f.Controls().JvRadioButton1->Font(), QStringLiteral("Courier New"), 14, fsUnderline));
        ChooseColor(0x00336699, [&f] { f.JvXPButton8Click(); });
        ui.CheckBox12->click();
    }

    // Two separate folders: "settings" takes the place of the user's configuration folder, "files"
    // holds designs and pictures. Both are deleted along with the fixture.
    QTemporaryDir settings, files;

private:
    bool FHadConfig = false;
    QByteArray FConfig;
};

// For each page: change it, save it, destroy the window, open the file in a new one and compare.
// Every page gets its own window, so no setting can come back merely because an earlier round left
// it there.
TEST_F(DesignTest, EveryPageComesBackExactlyInAFreshWindow)
{
    // The picture lies one folder below the design, so the stored name has to lead through a
    // subfolder; the next test covers a picture right beside the design.
    const QString glyph = files.path() + QStringLiteral("/pictures/glyph.bmp");
    ASSERT_TRUE(QDir().mkpath(files.path() + QStringLiteral("/pictures")));
    WriteGlyph(glyph, clRed, clLime);
    // Page serves as trace text, as file name and as the name given to LookOfName(), so it must be
    // spelled as the design format spells its pages.
    const struct {
        const char* Page;
        std::function<void()> Set;
        std::function<QStringList(TForm1&)> State;
    } pages[] = {
        {"Windows", [this] { SetGradientPage(); }, GradientState},
        {"XP", [&] { SetXPPage(glyph); }, XPState},
        {"Glass", [&] { SetGlassPage(glyph); }, GlassState},
        {"Office", [&] { SetOfficePage(glyph); }, OfficeState},
        {"CheckBox", [this] { SetCheckBoxPage(); }, CheckBoxState},
        {"RadioButton", [this] { SetRadioButtonPage(); }, RadioButtonState},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.Page);
        form.reset();
        Create();
        const QStringList start = p.State(*form);
        p.Set();
        const QStringList changed = p.State(*form);
        // Guards the test itself: if the helper changed nothing, the later comparison would pass
        // without proving anything. The check against "start" in the new window does the same for
        // the other side, so that the changed state can only come from the file.
        ASSERT_NE(changed, start);
        const QString file = files.path() + QStringLiteral("/") + QLatin1String(p.Page) + QStringLiteral(".vbmdesign");
        SaveThroughMenu(file);
        form.reset();
        Create();
        ASSERT_EQ(p.State(*form), start);
        OpenThroughMenu(file);
        EXPECT_EQ(p.State(*form), changed);
        // The design also carries the page that was shown. SetGradientPage() does not switch
        // pages, so its row relies on a new window starting on that page.
        EXPECT_EQ(ShownLook(*form), LookOfName(QLatin1String(p.Page)));
        EXPECT_TRUE(boxes.Shown.empty());
        // Opened again over itself, nothing moves.
        OpenThroughMenu(file);
        EXPECT_EQ(p.State(*form), changed);
    }
}

TEST_F(DesignTest, GlyphIsFoundBesideTheDesignWhereverTheFolderGoes)
{
    QTemporaryDir first, second;
    // Same name, different colours: the colour of the corner pixel tells which of the two pictures
    // was loaded.
    WriteGlyph(first.path() + QStringLiteral("/g.bmp"), clRed, clLime);
    WriteGlyph(second.path() + QStringLiteral("/g.bmp"), clBlue, clYellow);
    SetXPPage(first.path() + QStringLiteral("/g.bmp"));
    SaveThroughMenu(first.path() + QStringLiteral("/d.vbmdesign"));
    QFile in(first.path() + QStringLiteral("/d.vbmdesign"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray design = in.readAll();
    // A picture beside the design is stored by its bare name, without the folder; this is what
    // lets the pair be moved together.
    EXPECT_EQ(QJsonDocument::fromJson(design)["pages"]["XP"]["glyph"].toString(), QStringLiteral("g.bmp"));
    // The design is copied unchanged while the first folder and its red picture still exist. If a
    // full path had been stored, opening the copy would find red, not blue.
    QFile out(second.path() + QStringLiteral("/d.vbmdesign"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(design) == design.size());
    out.close();

    form.reset();
    Create();
    OpenThroughMenu(second.path() + QStringLiteral("/d.vbmdesign"));
    ASSERT_EQ(form->Controls().dxButton1->Glyph().Width(), 12);
    EXPECT_EQ(form->Controls().dxButton1->Glyph().Pixel(0, 0), clBlue);
    EXPECT_EQ(form->XPGlyphFileName, second.path() + QStringLiteral("/g.bmp"));
    // The glyph removed is stored as none, and opening that removes it.
    form->Button18Click();
    SaveThroughMenu(second.path() + QStringLiteral("/none.vbmdesign"));
    // The window has no glyph after the removal, so one is loaded again first. Otherwise opening
    // the design without a glyph would prove nothing.
    OpenThroughMenu(second.path() + QStringLiteral("/d.vbmdesign"));
    ASSERT_FALSE(form->Controls().dxButton1->Glyph().Empty());
    OpenThroughMenu(second.path() + QStringLiteral("/none.vbmdesign"));
    EXPECT_TRUE(form->Controls().dxButton1->Glyph().Empty());
    EXPECT_FALSE(form->Controls().Button18->Enabled());
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(DesignTest, RefusedDesignsNameFileAndFieldAndChangeNothing)
{
    const QString good = files.path() + QStringLiteral("/good.vbmdesign");
    SaveThroughMenu(good);  // the start values, all fields present
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QJsonObject base = QJsonDocument::fromJson(in.readAll()).object();

    // Each case changes a valid design in one place; the caption set first
    // shows that nothing before the bad field is applied either.
    const struct {
        const char* Name;
        const char* Field;  // expected in the message
        // Receives a copy of the valid design and an empty text. Most cases change the object; a
        // case fills the text instead when an object cannot express the damage, such as broken
        // JSON or a field given twice.
        std::function<void(QJsonObject&, QByteArray&)> Spoil;
    } cases[] = {
        {"not JSON", "not a design file", [](QJsonObject&, QByteArray& raw) { raw = "{ \"format\": "; }},
        {"other format", "format", [](QJsonObject& o, QByteArray&) { o["format"] = "something else"; }},
        {"newer version", "version", [](QJsonObject& o, QByteArray&) { o["version"] = 2; }},
        {"unknown page", "page", [](QJsonObject& o, QByteArray&) { o["page"] = "Metal"; }},
        {"height too small", "pages.Windows.height",
         [](QJsonObject& o, QByteArray&) { Set(o, "Windows", "height", 9); }},
        {"width not whole", "pages.XP.width", [](QJsonObject& o, QByteArray&) { Set(o, "XP", "width", 50.5); }},
        {"bad colour", "pages.Windows.endColor",
         [](QJsonObject& o, QByteArray&) { Set(o, "Windows", "endColor", "clNothing"); }},
        {"unknown style", "pages.Windows.gradientStyle",
         [](QJsonObject& o, QByteArray&) { Set(o, "Windows", "gradientStyle", "vertical"); }},
        {"switch as text", "pages.XP.wordWrap", [](QJsonObject& o, QByteArray&) { Set(o, "XP", "wordWrap", "yes"); }},
        {"font style", "pages.XP.font.style",
         [](QJsonObject& o, QByteArray&) {
             // The font is an object inside the page, so it is copied out, changed and stored
             // whole through Set(). One unknown word in the list is enough to refuse it, and the
             // message names the list, not the position within it.
             QJsonObject font = o["pages"].toObject()["XP"].toObject()["font"].toObject();
             font["style"] = QJsonArray{"bold", "wavy"};
             Set(o, "XP", "font", font);
         }},
        {"unknown field", "pages.XP.colour", [](QJsonObject& o, QByteArray&) { Set(o, "XP", "colour", 1); }},
        {"size of a self-sizing look", "pages.CheckBox.width",
         [](QJsonObject& o, QByteArray&) { Set(o, "CheckBox", "width", 80); }},
        {"bad background", "pages.RadioButton.background",
         [](QJsonObject& o, QByteArray&) { Set(o, "RadioButton", "background", "yellowish"); }},
        {"font colour", "pages.Office.font.color",
         [](QJsonObject& o, QByteArray&) {
             QJsonObject font = o["pages"].toObject()["Office"].toObject()["font"].toObject();
             font["color"] = 12;
             Set(o, "Office", "font", font);
         }},
        {"missing office glyph", "pages.Office.glyph",
         [](QJsonObject& o, QByteArray&) { Set(o, "Office", "glyph", "gone.bmp"); }},
        {"missing glyph", "pages.XP.glyph", [](QJsonObject& o, QByteArray&) { Set(o, "XP", "glyph", "gone.bmp"); }},
        {"glyph not a picture", "pages.XP.glyph",
         [](QJsonObject& o, QByteArray&) { Set(o, "XP", "glyph", "good.vbmdesign"); }},
        {"field given twice", "pages.Windows.frame: is given twice",
         [](QJsonObject& o, QByteArray& raw) {
             // A QJsonObject holds each key once, so the repetition has to be made in the text: a
             // line with "frame": 2 becomes "frame": 1, "frame": 2.
             raw = QJsonDocument(o).toJson().replace("\"frame\": ", "\"frame\": 1, \"frame\": ");
         }},
    };
    // The valid design holds the start values, so the window is moved away from them first. Any
    // part of a refused design that did get applied would then show up against "before".
    SetGradientPage();
    const QStringList before = AllState(*form);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from the untouched valid design, so the damage of one does not carry
        // over into the next.
        QJsonObject o = base;
        Set(o, "Windows", "caption", "changed");
        QByteArray raw;
        c.Spoil(o, raw);
        if (raw.isEmpty())
            raw = QJsonDocument(o).toJson();
        const QString file = files.path() + QStringLiteral("/bad.vbmdesign");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(raw) == raw.size());
        out.close();
        // Emptied for each case, so that the count of one below means exactly one message for this
        // design.
        boxes.Shown.clear();
        OpenThroughMenu(file);
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_TRUE(boxes.Shown[0].Text.contains(ShownPath(file))) << boxes.Shown[0].Text.toStdString();
        EXPECT_TRUE(boxes.Shown[0].Text.contains(QLatin1String(c.Field))) << boxes.Shown[0].Text.toStdString();
        EXPECT_EQ(AllState(*form), before);
    }
    boxes.Shown.clear();
    // A file that is not there takes the same road as a damaged one: one message that names it,
    // and an unchanged window.
    OpenThroughMenu(files.path() + QStringLiteral("/missing.vbmdesign"));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_TRUE(boxes.Shown[0].Text.contains(QStringLiteral("missing.vbmdesign")));
    EXPECT_EQ(AllState(*form), before);
    // The only entry comes from saving the valid design at the start; none of the refused openings
    // added one.
    EXPECT_EQ(TForm1::RecentDesigns(), QStringList{good}) << "a refused design is not a recent one";
}

TEST_F(DesignTest, FileMenuKeepsExitLastAndListsRecentDesignsNewestFirst)
{
    auto texts = [this] {
        QStringList t;
        for (QAction* a : form->Controls().File1->actions())
            t << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return t;
    };
    // The menu is not popped up in this test, so its entries are brought up to date by a direct
    // call. With no recent designs there is no second separator either.
    form->UpdateRecentDesignsMenu();
    EXPECT_EQ(texts(), (QStringList{"&Open Design...", "&Save Design...", "-", "&Exit"}));
    const QString a = files.path() + QStringLiteral("/a.vbmdesign"), b = files.path() + QStringLiteral("/b");
    SaveThroughMenu(a);
    SaveThroughMenu(b);  // the suffix is added
    ASSERT_TRUE(QFile::exists(b + QStringLiteral(".vbmdesign")));
    // After the two saves the list reads b, a. Opening a moves it to the front and does not enter
    // it a second time, which gives a, b.
    OpenThroughMenu(a);
    EXPECT_EQ(TForm1::RecentDesigns(), (QStringList{a, b + QStringLiteral(".vbmdesign")}));
    form->UpdateRecentDesignsMenu();
    EXPECT_EQ(texts(), (QStringList{"&Open Design...", "&Save Design...", "-", "&1 a.vbmdesign", "&2 b.vbmdesign", "-",
                                    "&Exit"}));
    const auto& ui = form->Controls();
    // A recent entry opens its design.
    ui.Edit2->setText(QStringLiteral("changed"));
    // Index 3 is the first recent entry, after Open, Save and the separator. That is a.vbmdesign,
    // saved while the caption was still "Button", so opening it must replace "changed".
    ui.File1->actions()[3]->trigger();
    EXPECT_EQ(ui.Edit2->text(), QStringLiteral("Button"));
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(DesignTest, RecentEntriesShowTheirFolderAndOneThatFailsIsDropped)
{
    QDir(files.path()).mkpath(QStringLiteral("one"));
    QDir(files.path()).mkpath(QStringLiteral("two"));
    const QString one = files.path() + QStringLiteral("/one/a.vbmdesign");
    const QString two = files.path() + QStringLiteral("/two/a.vbmdesign");
    SaveThroughMenu(one);
    SaveThroughMenu(two);
    const auto& ui = form->Controls();
    // Recent entries are recognised by their numbered start, such as "&1 ", which leaves out Open,
    // Save, Exit and the separators.
    const auto recentEntries = [&ui] {
        QList<QAction*> entries;
        for (QAction* a : ui.File1->actions())
            if (QRegularExpression(QStringLiteral("^&\\d ")).match(a->text()).hasMatch())
                entries << a;
        return entries;
    };
    form->UpdateRecentDesignsMenu();
    QList<QAction*> entries = recentEntries();
    ASSERT_EQ(entries.size(), 2);
    // One name twice: the folders tell them apart, in the tooltip and the status bar.
    EXPECT_TRUE(ui.File1->toolTipsVisible());
    // The design saved last comes first, so entry 0 is the one in "two" and entry 1 the one in
    // "one".
    EXPECT_EQ(entries[0]->toolTip(), QDir::toNativeSeparators(files.path() + QStringLiteral("/two")));
    EXPECT_EQ(entries[1]->toolTip(), QDir::toNativeSeparators(files.path() + QStringLiteral("/one")));
    EXPECT_EQ(entries[1]->statusTip(), entries[1]->toolTip());

    // Gone since: its error is shown once, and the entry with it.
    ASSERT_TRUE(QFile::remove(one));
    entries[1]->trigger();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_TRUE(boxes.Shown[0].Text.contains(ShownPath(one))) << boxes.Shown[0].Text.toStdString();
    EXPECT_EQ(TForm1::RecentDesigns(), QStringList{two});
    form->UpdateRecentDesignsMenu();
    // Fetched again after the update, because the earlier pointers may belong to entries the
    // rebuild has removed. The numbers close up: the design that was &2... is gone and the other
    // stays "&1".
    entries = recentEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&1 a.vbmdesign"));

    // Broken in place: dropped the same way.
    QFile broken(two);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An opening brace alone is unfinished JSON, so this time the file exists and can be read but
    // is no design.
    broken.write("{");
    broken.close();
    entries[0]->trigger();
    EXPECT_EQ(boxes.Shown.size(), 2u);
    EXPECT_TRUE(TForm1::RecentDesigns().isEmpty());
}

TEST_F(DesignTest, RecentListOfAnEarlierVersionIsKeptAndMovesBesideTheDatabase)
{
    // As earlier versions wrote it, in a folder of another name.
    const QString oldFile = settings.path() + QStringLiteral("/vantro/vantro-button-maker.ini");
    // The second name contains a comma, which separates list items in an INI file, so it also
    // shows that one name does not come back as two.
    const QString x = files.path() + QStringLiteral("/x.vbmdesign"),
                  y = files.path() + QStringLiteral("/y, z.vbmdesign");
    {
        // The inner block matters: QSettings writes its file at the latest when it is destroyed,
        // and the bytes are read right after it.
        QSettings old(oldFile, QSettings::IniFormat);
        old.setValue(QStringLiteral("RecentDesigns"), QStringList{x, y});
    }
    const QByteArray oldBytes = test::ReadFile(oldFile);
    ASSERT_FALSE(oldBytes.isEmpty());
    EXPECT_EQ(TForm1::RecentDesigns(), (QStringList{x, y}));

    const QString c = files.path() + QStringLiteral("/c.vbmdesign");
    // The first save after that writes the new list with the old entries carried over behind the
    // new one, giving c, x, y.
    SaveThroughMenu(c);
    EXPECT_EQ(TForm1::RecentDesigns(), (QStringList{c, x, y}));
    // One settings folder: where an installed copy keeps Database.ini.
    const QString folder = DatabaseFolder(QStringLiteral("/proc/"));
    EXPECT_EQ(folder, settings.path() + QStringLiteral("/vantro-button-maker/"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("RecentDesigns.ini")).isFile());
    EXPECT_EQ(test::ReadFile(oldFile), oldBytes) << "an earlier version still finds its own list";

    // Emptied (each one gone, so dropped when opened), the new list stays
    // empty: the old one does not come back.
    ASSERT_TRUE(QFile::remove(c));
    // x and y were never created and c has just been removed, so each opening fails, shows one
    // message and drops its entry: three messages in all. An empty new list must therefore be told
    // apart from a missing one, since the old file still holds x and y.
    for (const QString& gone : {c, x, y})
        OpenThroughMenu(gone);
    EXPECT_EQ(TForm1::RecentDesigns(), QStringList());
    EXPECT_EQ(boxes.Shown.size(), 3u);
}

TEST_F(DesignTest, RecentNamesComeBackExactlyWhateverTheyHold)
{
    // Blanks at either end, a line break and "=" would not survive a bare INI value.
    QStringList saved;
    // The last name is split because "b" and "e" are hexadecimal digits: written in one piece,
    // "\x9Cbe" would be read as one longer escape. The names already end in the suffix, so the
    // files keep exactly these names.
    for (const char* name : {" lead and trail .vbmdesign", "line\nbreak.vbmdesign", "a=b;c#d?%20.vbmdesign",
                             "\xC3\x9C"
                             "ber [1].vbmdesign"}) {
        SCOPED_TRACE(name);
        const QString file = files.path() + QLatin1Char('/') + QString::fromUtf8(name);
        SaveThroughMenu(file);
        ASSERT_TRUE(QFileInfo(file).isFile());
        // Mirrors the expected order, newest first. Checking after every save shows that a new
        // name does not disturb the odd ones already listed.
        saved.prepend(file);
        EXPECT_EQ(TForm1::RecentDesigns(), saved);
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(DesignTest, RecentListThatIsNoFileIsRefusedNotWaitedOn)
{
    const QString list = ConfigFolder() + QStringLiteral("RecentDesigns.ini");
    // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody does
    // here, so code that simply opened the list would hang instead of throwing. mkfifo makes no
    // folders, so the folder must exist by now.
    ASSERT_EQ(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
    EXPECT_THROW(TForm1::RecentDesigns(), EFOpenError);
    EXPECT_TRUE(QFileInfo(list).exists() && !QFileInfo(list).isFile()) << "left as it was";
}

TEST_F(DesignTest, DesignThatCannotBeWrittenIsReportedAndNotRemembered)
{
    const QString file = files.path() + QStringLiteral("/keep.vbmdesign");
    SaveThroughMenu(file);
    // Saving does not create missing folders, so this fails. The list checked below still holds
    // just the earlier design, neither losing it nor gaining the failed one.
    SaveThroughMenu(files.path() + QStringLiteral("/no/such/folder/x.vbmdesign"));
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_TRUE(boxes.Shown[0].Text.contains(QStringLiteral("x.vbmdesign")));
    EXPECT_EQ(TForm1::RecentDesigns(), QStringList{file});
}

TEST_F(DesignTest, DesignOntoADeviceOrFolderIsRefusedAndOntoALinkKeepsTheLink)
{
    // A device made inside the test's folder (the same one as /dev/null).
    const QString device = files.path() + QStringLiteral("/device.vbmdesign");
    // Making a device node needs a privilege ordinary users lack. The skip leaves the whole test,
    // so the folder and link checks below do not run then either.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device needs root";
    const QString folder = files.path() + QStringLiteral("/folder.vbmdesign");
    ASSERT_TRUE(QDir().mkdir(folder));
    const struct {
        QString Path;
        const char* Reason;
        bool IsFolder;
    } refused[] = {{device, "It is not a regular file.", false}, {folder, "Is a directory", true}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.Path.toStdString());
        try {
            // Called directly and not through the menu, so that the exception itself and its full
            // message can be compared.
            SaveDesign(*form, r.Path);
            ADD_FAILURE() << "no error";
        } catch (const EDesignError& e) {
            EXPECT_EQ(
                e.Message(),
                QStringLiteral("Cannot save the design \"%1\": %2").arg(ShownPath(r.Path), QLatin1String(r.Reason)));
        }
        // Looked up anew after the attempt. Saving by writing another file and renaming it over
        // the target would succeed on a device and leave a regular file in its place, which these
        // checks would catch.
        const QFileInfo after(r.Path);
        EXPECT_EQ(after.isDir(), r.IsFolder);
        EXPECT_FALSE(after.isFile()) << "replaced by a regular file";
    }

    const QString real = files.path() + QStringLiteral("/real.vbmdesign");
    const QString link = files.path() + QStringLiteral("/link.vbmdesign");
    {
        // A link is followed only to a file that is there.
        QFile existing(real);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    }
    // The first argument is the target and the second the name of the link, so link.vbmdesign
    // points to the empty file just made.
    ASSERT_TRUE(QFile::link(real, link));
    SaveDesign(*form, link);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile written(real);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The link must still be a link, and the design must have arrived in the file it points to;
    // reading "real" instead of "link" proves the second part.
    EXPECT_EQ(written.readAll(), DesignToJson(*form, real));
}

}  // namespace
}  // namespace vbm
