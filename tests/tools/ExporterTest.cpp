// The headless exporter against the program's own save: each run of the
// vantro-export binary must write, byte for byte, the files that the main
// window and its save dialog write in-process for the same settings.

#include "app/Design.h"
#include "app/Unit1.h"
#include "export/Unit2.h"
#include "platform/Audio.h"
#include "platform/Bitmap.h"
#include "platform/ControlInput.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "presets/PresetsDatabase.h"
#include "tests/app/PageSaveFixture.h"
#include "tests/common/AnswerDialogs.h"
#include "tests/common/TestSupport.h"
#include "tests/tools/ExporterRun.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace vbm {
namespace {

using namespace test;

// Gives empty bytes for a file that cannot be opened, so a missing file and an empty one look the
// same to a caller; ExpectSameFiles therefore checks the folder listings before it compares
// contents.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same files with the same bytes in both folders.
void ExpectSameFiles(const QString& gui, const QString& tool, const QStringList& expected)
{
    // Both listings must equal the expected names exactly, order included, so a picture too many
    // fails as surely as one too few. Without these two checks a file missing from both folders
    // would pass the loop below as two equal empty arrays.
    EXPECT_EQ(Files(gui), expected);
    EXPECT_EQ(Files(tool), expected);
    // The bytes are compared inside EXPECT_TRUE so that a mismatch prints the file name and not
    // two whole bitmaps. A failure is recorded and the loop goes on to the remaining files.
    for (const QString& f : expected)
        EXPECT_TRUE(ReadAll(gui + QLatin1Char('/') + f) == ReadAll(tool + QLatin1Char('/') + f))
            << f.toStdString() << " differs";
}

// The program as a user drives it: the main window with the null audio output
// and the save dialog, "Save as BMP" opening the dialog modally and "Save"
// clicked inside it.
class Gui {
public:
    // The two forms refer to each other: Form2 is built from Form1, so it has to come second, and
    // Form1 gets its plain pointer to Form2 only once that exists. Ownership stays with the
    // unique_ptr members here.
    Gui()
    {
        Form1 = std::make_unique<TForm1>(Audio, ExecutableFolder.path() + QLatin1Char('/'));
        Form2 = std::make_unique<TForm2>(*Form1, Form1.get());
        Form1->Form2 = Form2.get();
    }
    // Takes the links apart in reverse: first Form1's plain pointer is cleared so that it cannot
    // dangle, then Form2 goes while the Form1 it was built on is still alive, and Form1 goes last.
    ~Gui()
    {
        Form1->Form2 = nullptr;
        Form2.reset();
        Form1.reset();
    }

    // Button15Click runs as the action handed to ChooseFile, with the given file as the answer. An
    // EPlatformError thrown for an unreadable picture passes through to the caller, which the
    // failure test uses to catch the program's message.
    void ChooseGlyph(const QString& file)
    {
        ChooseFile(file, [this] { Form1->Button15Click(); });
    }

    // Presses the page's "Save as BMP"; inside the modal dialog, "Save".
    void Save(const QString& folder, const QString& name, bool xp)
    {
        // Only the button pressed differs between the two pages: Button16Click for XP,
        // Button12Click for the gradient page. Pages with another button pass their own press to
        // the overload below.
        if (xp)
            Save(folder, name, [this] { Form1->Button16Click(); });
        else
            Save(folder, name, [this] { Form1->Button12Click(); });
    }
    // Does the work for every page. Folder and name are filled in first, because pressSaveAsBmp
    // blocks in the modal dialog until that closes; whatever must happen inside the dialog is
    // queued on timers beforehand.
    void Save(const QString& folder, const QString& name, const std::function<void()>& pressSaveAsBmp)
    {
        Form2->SetDirectory(folder);
        Form2->Edit1->setText(name);
        bool clicked = false;
        // A zero timer fires only when an event loop runs, and the next one to run is the modal
        // dialog's, so the click lands while the dialog is open. The flag is captured by reference
        // and is read after the press returns, to prove that the dialog really was reached.
        QTimer::singleShot(0, Form2.get(), [this, &clicked] {
            clicked = true;
            QTest::mouseClick(Form2->Button1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        });
        // A dialog that does not close must not hang the test.
        QTimer guard;
        // Single-shot matters for the check below: such a timer turns inactive once it has fired,
        // so isActive() after the press tells a dialog that closed by itself from one that the
        // guard rejected after 20 seconds.
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, Form2.get(), [this] { Form2->reject(); });
        guard.start(20000);
        pressSaveAsBmp();
        EXPECT_TRUE(clicked);
        EXPECT_TRUE(guard.isActive()) << "the dialog did not close";
        // Tells a completed save from a dialog that was closed some other way, which would
        // otherwise surface only as missing files in the later comparison.
        EXPECT_EQ(Form2->result(), QDialog::Accepted);
    }

    // Declared before the forms because members are destroyed in reverse order: the folder and the
    // audio output that Form1 was built with then outlast both forms.
    QTemporaryDir ExecutableFolder;
    TNullAudio Audio;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
};

// GoogleTest builds a new fixture for each test, so both folders start empty and the recorder
// starts with nothing shown. Within one test they are shared, which is why loops that need a clean
// listing in each round make folders of their own.
class ExporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a binary that was not
        // built gives one clear message and not a series of failed comparisons.
        ASSERT_TRUE(QFileInfo(ExporterPath()).isExecutable())
            << ExporterPath().toStdString() << " is missing: build the vantro-export target";
        ASSERT_TRUE(guiDir.isValid() && toolDir.isValid());
    }

    // For runs that must succeed quietly: exit code 0 and not a word on standard error. It appends
    // --out with toolDir to its own copy of the arguments, so callers leave --out away and their
    // list stays unchanged. Runs without --out, or into another folder, call RunExporter directly.
    void RunOk(QStringList args)
    {
        args << QStringLiteral("--out") << toolDir.path();
        const RunResult r = RunExporter(args);
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        EXPECT_EQ(r.Err, QString());
    }

    QTemporaryDir guiDir, toolDir;
    test::MessageBoxRecorder boxes;
};

// A glyph file in a folder: a w x h picture in one colour with a rectangle in another.
QString WriteGlyph(const QTemporaryDir& dir, int w, int h, TColor background, const TRect& inner, TColor colour)
{
    // The name is fixed, so a second call with the same folder replaces the first picture. Callers
    // use a folder apart from guiDir and toolDir, since a glyph file lying there would spoil the
    // exact listings.
    const QString path = dir.path() + QStringLiteral("/glyph.bmp");
    TBitmap b(w, h);
    b.Canvas().Brush.Color = background;
    // The background has to be painted first: it covers the whole picture and would wipe out the
    // inner rectangle if it came second.
    b.Canvas().FillRect(Rect(0, 0, w, h));
    b.Canvas().Brush.Color = colour;
    b.Canvas().FillRect(inner);
    b.SaveToFile(path);
    return path;
}

// The pictures of a run with the base name BTN, which is what the exporter falls back to without
// --name. They are in the order in which they are compared with a folder listing.
const QStringList kThree{"BTN1.bmp", "BTN2.bmp", "BTN3.bmp"};

// The window gets the name BTN typed into its dialog while the exporter gets no --name, so besides
// the start-up settings this also pins the exporter's default base name.
TEST_F(ExporterTest, WithoutOptionsWritesWhatTheProgramSavesAfterStartUp)
{
    for (const char* look : {"Windows", "XP"}) {
        SCOPED_TRACE(look);
        QTemporaryDir gui, tool;
        {
            // The inner block destroys the window and its dialog before the exporter starts, so
            // the pictures in the gui folder are finished by then.
            Gui g;
            if (QLatin1String(look) == QLatin1String("XP"))
                g.Form1->Controls().PageControl1->setCurrentWidget(g.Form1->Controls().TabSheet3);
            g.Save(gui.path(), QStringLiteral("BTN"), QLatin1String(look) == QLatin1String("XP"));
        }
        const RunResult r = RunExporter({"--look", look, "--out", tool.path()});
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        ExpectSameFiles(gui.path(), tool.path(), kThree);
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

// Each change made to a control here has its counterpart in the option list below. A new setting
// has to be added on both sides, or the bytes differ.
TEST_F(ExporterTest, WindowsOptionsMatchTheGradientPage)
{
    {
        Gui g;
        TForm1& f = *g.Form1;
        const auto& ui = f.Controls();
        ui.Edit2->setText(QStringLiteral("&Go on"));
        // Face starts from the button's present font and sets name, size and style; the option
        // spells the same as "Times New Roman:15:bold:italic".
        f.ApplyGradientFont(
            test::Face(f.Controls().Button10->Font(), QStringLiteral("Times New Roman"), 15, fsBold | fsItalic));
        ui.JvSpinEdit1->SetValue(48);
        ui.JvSpinEdit2->SetValue(110);
        ChooseColor(clNavy, [&f] { f.Button14Click(); });
        // A system colour comes back from the dialog as its plain RGB value.
        ChooseColor(clBtnFace, [&f] { f.Button13Click(); });
        ui.ListBox1->setCurrentRow(2);     // "Horizontal Center"
        ui.ComboBox4->setCurrentIndex(1);  // "Raised"
        ui.CheckBox7->click();             // Heavy
        ui.RadioButton6->click();          // Right
        ui.JvSpinEdit3->SetValue(4);
        ui.CheckBox1->click();  // no swapping
        // Checks that the row chosen and the frame width reached the button. The byte comparison
        // alone would still pass if the window and the exporter both ignored a setting in the same
        // way.
        ASSERT_EQ(ui.Button10->GradientStyle(), gsHorizCenter);
        ASSERT_EQ(ui.Button10->BtnFrameSize(), 4);
        g.Save(guiDir.path(), QStringLiteral("grad"), false);
    }
    // The caption keeps its "&" on both sides, and clBtnFace is given by name although the
    // window's dialog returned a plain RGB value, so equal files also show that the name resolves
    // to that same colour.
    RunOk({"--look",
           "Windows",
           "--name",
           "grad",
           "--caption",
           "&Go on",
           "--font",
           "Times New Roman:15:bold:italic",
           "--height",
           "48",
           "--width",
           "110",
           "--begin-color",
           "clNavy",
           "--end-color",
           "clBtnFace",
           "--gradient-style",
           "Horizontal Center",
           "--text-style",
           "Raised",
           "--heavy",
           "--justify",
           "Right",
           "--frame",
           "4",
           "--no-swap"});
    ExpectSameFiles(guiDir.path(), toolDir.path(), {"grad1.bmp", "grad2.bmp", "grad3.bmp"});
    EXPECT_TRUE(boxes.Shown.empty());
}

// Reads the result from a saved design and not from pictures, so a wrong value is reported by the
// property it belongs to and not merely as differing bytes.
TEST_F(ExporterTest, GradientPresetSetsThePagesControlsAndLaterOptionsOverrideIt)
{
    for (TPreset preset :
         {TPreset::GoldCoast, TPreset::LimeBox, TPreset::Aluminum, TPreset::SunRise, TPreset::BrassedOff}) {
        // The expected values come from the same preset table that the program uses. The test
        // therefore checks that each field arrives at its control, not that the table holds
        // particular colours.
        const TGradBtnPreset& r = GradBtnPreset(preset);
        SCOPED_TRACE(r.Name);
        // Through a saved design: what lands on the page's controls is what a later session gets.
        QTemporaryDir dir;
        const QString design = dir.path() + QStringLiteral("/preset.vbmdesign");
        // There is no --out here: with --save-design the run may write just the design, and so
        // RunOk, which adds --out, does not fit.
        const RunResult run = RunExporter({"--look", "Windows", "--gradient-preset", r.Name, "--save-design", design});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
        Gui g;
        // The design is opened in a new window, so values left from the preset of the round before
        // cannot satisfy the checks.
        OpenDesign(*g.Form1, design);
        const TGradBtn& b = *g.Form1->Controls().Button10;
        EXPECT_EQ(b.BeginColor(), r.BeginColor);
        EXPECT_EQ(b.EndColor(), r.EndColor);
        EXPECT_EQ(b.GradientStyle(), r.GradientStyle);
        EXPECT_EQ(b.TextStyle(), r.TextStyle);
        EXPECT_EQ(b.TextShadeType(), r.TextShadeType);
        // The flag is compared as it stands with the button's swapping: a preset whose
        // KeepsSwapColors is false must end with swapping off.
        EXPECT_EQ(b.SwapColors(), r.KeepsSwapColors);
        EXPECT_EQ(b.Font().Name(), QLatin1String(r.FontName));
        EXPECT_EQ(b.Font().Size(), r.FontSize);
        EXPECT_EQ(b.Font().Color(), r.FontColor);
        EXPECT_EQ(b.Font().Style(), r.FontStyle);
    }
    // Every other option is applied after the preset.
    QTemporaryDir dir;
    const QString design = dir.path() + QStringLiteral("/override.vbmdesign");
    // --begin-color stands before --gradient-preset and --text-style after it, and both must win.
    // Place on the command line does not decide this; the exporter applies the preset first in
    // either case.
    const RunResult run = RunExporter({"--look", "Windows", "--begin-color", "clRed", "--gradient-preset", "GoldCoast",
                                       "--text-style", "Inset", "--save-design", design});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    Gui g;
    OpenDesign(*g.Form1, design);
    const TGradBtn& b = *g.Form1->Controls().Button10;
    // clRed and tsInset come from the options, while the end colour, which no option names, still
    // comes from GoldCoast. Together they show that the preset was applied and then overridden in
    // part, not skipped.
    EXPECT_EQ(b.BeginColor(), clRed);
    EXPECT_EQ(b.EndColor(), GradBtnPreset(TPreset::GoldCoast).EndColor);
    EXPECT_EQ(b.TextStyle(), tsInset);
}

// The caption is long on purpose: with word wrap switched off on a 120-pixel button, the pictures
// depend on --no-wordwrap as well as on the text.
TEST_F(ExporterTest, XPOptionsMatchTheXPPage)
{
    QTemporaryDir glyphDir;
    // A lime block on a red ground, off centre and not square, so that a glyph that was shifted,
    // flipped or left out changes the bytes.
    const QString glyph = WriteGlyph(glyphDir, 12, 10, clRed, Rect(3, 2, 9, 8), clLime);
    {
        Gui g;
        TForm1& f = *g.Form1;
        const auto& ui = f.Controls();
        ui.PageControl1->setCurrentWidget(ui.TabSheet3);
        ui.Edit3->setText(QStringLiteral("A caption too long for one line"));
        f.ApplyXPFont(test::Face(f.Controls().dxButton1->Font(), QStringLiteral("Arial"), 13, fsUnderline));
        ui.JvSpinEdit4->SetValue(44);
        ui.JvSpinEdit5->SetValue(120);
        g.ChooseGlyph(glyph);
        ui.CheckBox2->click();  // no word wrap
        // Without this a glyph that failed to load in the window would show up only as an
        // unexplained difference in the pictures.
        ASSERT_FALSE(ui.dxButton1->Glyph().Empty());
        // The base name holds a space, which must reach the file names unchanged: "xp pic" gives
        // "xp pic1.bmp" and so on.
        g.Save(guiDir.path(), QStringLiteral("xp pic"), true);
    }
    RunOk({"--look", "XP", "--name", "xp pic", "--caption", "A caption too long for one line", "--font",
           "Arial:13:underline", "--height", "44", "--width", "120", "--glyph", glyph, "--no-wordwrap"});
    ExpectSameFiles(guiDir.path(), toolDir.path(), {"xp pic1.bmp", "xp pic2.bmp", "xp pic3.bmp"});
    EXPECT_TRUE(boxes.Shown.empty());
}

// Both rounds use the same two folders and the base name fc, so the XP pictures replace the
// Windows ones and the listing stays at three files. That relies on a single export replacing
// existing files without asking, on both sides.
TEST_F(ExporterTest, FontColorMatchesTheColourPickedInTheFontDialog)
{
    for (const bool xp : {false, true}) {
        SCOPED_TRACE(xp ? "XP" : "Windows");
        {
            Gui g;
            TForm1& f = *g.Form1;
            const auto& ui = f.Controls();
            if (xp)
                ui.PageControl1->setCurrentWidget(ui.TabSheet3);
            // Face sets no colour, so the font is applied first and the colour is then picked in
            // the font dialog. The exporter gets the same two steps as --font and --font-color.
            const TFont face =
                Face(xp ? ui.dxButton1->Font() : ui.Button10->Font(), QStringLiteral("Arial"), 13, fsBold);
            xp ? f.ApplyXPFont(face) : f.ApplyGradientFont(face);
            ChooseFontColor(clMaroon, [&f, xp] { xp ? f.Button5Click() : f.Button11Click(); });
            // Confirms that the picked colour reached the font of the page under test before it is
            // saved; the save itself does not depend on the pick having worked.
            ASSERT_EQ((xp ? ui.dxButton1->Font() : ui.Button10->Font()).Color(), clMaroon);
            g.Save(guiDir.path(), QStringLiteral("fc"), xp);
        }
        RunOk({"--look", xp ? "XP" : "Windows", "--name", "fc", "--font", "Arial:13:bold", "--font-color", "clMaroon"});
        ExpectSameFiles(guiDir.path(), toolDir.path(), {"fc1.bmp", "fc2.bmp", "fc3.bmp"});
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

// A disabled button has one picture and not three. Because the listings must match exactly, a
// leftover BTN2.bmp or BTN3.bmp from either side fails the test.
TEST_F(ExporterTest, DisabledWritesImage1OnlyAsThePageDoes)
{
    for (const char* look : {"Windows", "XP"}) {
        SCOPED_TRACE(look);
        const bool xp = QLatin1String(look) == QLatin1String("XP");
        QTemporaryDir gui, tool;
        {
            Gui g;
            TForm1& f = *g.Form1;
            const auto& ui = f.Controls();
            if (xp) {
                ui.PageControl1->setCurrentWidget(ui.TabSheet3);
                ui.CheckBox3->click();
                // The check box must really have disabled the button; otherwise the window would
                // save three pictures and the cause would be harder to see.
                ASSERT_FALSE(ui.dxButton1->Enabled());
            } else {
                ui.CheckBox6->click();
                ASSERT_FALSE(ui.Button10->Enabled());
            }
            g.Save(gui.path(), QStringLiteral("BTN"), xp);
        }
        const RunResult r = RunExporter({"--look", look, "--disabled", "--out", tool.path()});
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        ExpectSameFiles(gui.path(), tool.path(), {"BTN1.bmp"});
    }
}

TEST_F(ExporterTest, XPWidthEqualToTheFieldsStartValueStillSizesThePreview)
{
    // The XP width field starts at 73 over a 65-pixel preview.
    {
        Gui g;
        TForm1& f = *g.Form1;
        const auto& ui = f.Controls();
        ui.PageControl1->setCurrentWidget(ui.TabSheet3);
        // The field already shows 73, so setting 73 at once would be no change and the preview
        // would stay at 65 pixels. Going to 74 and back makes the change happen and ends at a
        // preview of 73.
        ui.JvSpinEdit5->SetValue(74);
        ui.JvSpinEdit5->SetValue(73);
        ASSERT_EQ(ui.dxButton1->Width(), 73);
        g.Save(guiDir.path(), QStringLiteral("BTN"), true);
    }
    // The exporter must size the preview although the value asked for equals the field's start
    // value; a plain set of the field would leave the picture 65 pixels wide.
    RunOk({"--look", "XP", "--width", "73"});
    ExpectSameFiles(guiDir.path(), toolDir.path(), kThree);
    // Reads the width back from the file, because equal bytes on both sides would also be found if
    // both had stayed at 65.
    TBitmap b;
    b.LoadFromFile(toolDir.path() + QStringLiteral("/BTN1.bmp"));
    EXPECT_EQ(b.Width(), 73);
}

// Every bad command line is checked in-process (ExporterCommandLineTest.cpp);
// here the program itself, given raw bytes by a shell as a script would.
TEST_F(ExporterTest, ABadCommandLineExitsWith2WithItsMessageAndTheUsageAndWritesNothing)
{
    QProcess p;
    // QProcess arguments are QStrings and cannot carry broken UTF-8, so printf in the shell makes
    // the bytes 0xFF 0xFE, neither of which can occur in UTF-8. With "sh -c" the arguments after
    // the script start at $0: the exporter is $0 and the folder $1. The raw string needs its own
    // delimiter x because the script itself contains a parenthesis followed by a quote.
    p.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral(R"x("$0" --look XP --out "$1" --name "$(printf '\377\376')")x"),
             ExporterPath(), toolDir.path()});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    // 2 stands for a command line that cannot be used, while 1 is the code for a run that was
    // understood but failed; scripts can tell the two apart.
    EXPECT_EQ(p.exitCode(), 2);
    // The whole text is compared, so a change to the usage lines has to be made here too.
    EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardError()),
              QStringLiteral(
                  "vantro-export: --name holds bytes that are not UTF-8, which a file name here cannot keep\n"
                  "usage: vantro-export --look LOOK --out DIR [--name BASE] [options]\n"
                  "       vantro-export --design FILE [--captions LIST] [--out DIR] [--save-design FILE] [options]\n"
                  "Try \"vantro-export --help\" for every option.\n"));
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(Files(toolDir.path()).isEmpty());
}

// The expected messages are not written out but caught from the window doing the same thing, so
// the system's own wording of an error may vary without breaking the test.
TEST_F(ExporterTest, FailuresExitWith1AndTheProgramsOwnMessage)
{
    // The messages the program itself shows for the same failures.
    QString noFolderMessage, slashMessage, glyphMessage;
    const QString missingGlyph = guiDir.path() + QStringLiteral("/missing.bmp");
    {
        Gui g;
        // Button1Click is called directly, without the page's "Save as BMP" that would open the
        // dialog, so the look to save is set by hand.
        g.Form1->StyleTag = TLook::Windows;
        // The folder /sys exists, but ordinary files cannot be created in it, not even by root, so
        // the save fails at its first file whoever runs the test.
        g.Form2->SetDirectory(QStringLiteral("/sys"));
        try {
            g.Form2->Button1Click();
        } catch (const EPlatformError& e) {
            noFolderMessage = e.Message();
        }
        g.Form2->SetDirectory(guiDir.path());
        // With "a/b" the slash makes the name point into a subfolder that does not exist. The
        // message is taken with guiDir as the folder, because the path may be part of it and the
        // exporter run below uses that folder too.
        g.Form2->Edit1->setText(QStringLiteral("a/b"));
        try {
            g.Form2->Button1Click();
        } catch (const EPlatformError& e) {
            slashMessage = e.Message();
        }
        try {
            g.ChooseGlyph(missingGlyph);
        } catch (const EPlatformError& e) {
            glyphMessage = e.Message();
        }
    }
    // If the window threw nothing, its message is still empty; the test stops here and does not go
    // on to compare the exporter with an empty expectation.
    ASSERT_TRUE(noFolderMessage.startsWith(QStringLiteral("Cannot create file \"/sys/BTN1.bmp\". ")));
    ASSERT_FALSE(slashMessage.isEmpty());
    ASSERT_FALSE(glyphMessage.isEmpty());

    const struct {
        QStringList Args;
        QString Message;
    } cases[] = {
        {{"--look", "Windows", "--out", "/sys"}, noFolderMessage},
        {{"--look", "XP", "--out", "/sys"}, noFolderMessage},
        {{"--look", "Windows", "--out", guiDir.path(), "--name", "a/b"}, slashMessage},
        {{"--look", "XP", "--out", toolDir.path(), "--glyph", missingGlyph}, glyphMessage},
    };
    // The message must be the whole of standard error apart from outer white space, so these
    // failures carry neither the program's name in front nor the usage text that a bad command
    // line gets.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        const RunResult r = RunExporter(c.Args);
        EXPECT_EQ(r.ExitCode, 1);
        EXPECT_EQ(r.Err.trimmed(), c.Message);
    }
    // guiDir is checked as well because the "a/b" case uses it as its output folder.
    EXPECT_TRUE(Files(guiDir.path()).isEmpty());
    EXPECT_TRUE(Files(toolDir.path()).isEmpty());
}

// The list is kept by hand: an option added to the exporter is covered only once it is named here
// too.
TEST_F(ExporterTest, HelpListsEveryOption)
{
    const RunResult r = RunExporter({"--help"});
    EXPECT_EQ(r.ExitCode, 0);
    for (const char* option :
         {"--look",       "--out",     "--name",        "--width",      "--height",         "--caption",
          "--disabled",   "--font",    "--begin-color", "--end-color",  "--gradient-style", "--text-style",
          "--heavy",      "--justify", "--frame",       "--no-swap",    "--glyph",          "--no-wordwrap",
          "--font-color", "--scheme",  "--color",       "--text-color", "--no-gradient",    "--opaque-glyph",
          "--help",       "--design",  "--save-design", "--captions",   "--overwrite"})
        EXPECT_TRUE(r.Out.contains(QLatin1String(option))) << option;
}

TEST_F(ExporterTest, HelpThatCannotBeWrittenIsAFailure)
{
    QProcess p;
    // Every write to /dev/full fails as if the disk were full. Output is usually buffered, so the
    // exporter has to notice the failure when the text is flushed and must not take a buffered
    // print for success.
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(ExporterPath(), {QStringLiteral("--help")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("cannot write the help text"));
}

TEST_F(ExporterTest, LeavesNothingInTheTemporaryFolderAndKeepsTheProgramsMusicFile)
{
    // A copy of the exporter in a folder of its own, beside a music file of
    // the program that may be running there.
    QTemporaryDir appDir, tmpDir;
    // The copy makes appDir the exporter's own folder, so the music file beside it stands where
    // the program's would, and the real build folder is left alone.
    const QString copy = appDir.path() + QStringLiteral("/vantro-export");
    ASSERT_TRUE(QFile::copy(ExporterPath(), copy));
    QFile music(appDir.path() + QStringLiteral("/music.xm"));
    ASSERT_TRUE(music.open(QIODevice::WriteOnly));
    music.write("module");
    // Closed before the run, so the file is complete on disk when the exporter starts.
    music.close();

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Temporary files follow TMPDIR, so whatever the run leaves behind ends up in a folder that
    // was empty before, and other programs using the common one cannot disturb the check.
    env.insert(QStringLiteral("TMPDIR"), tmpDir.path());
    p.setProcessEnvironment(env);
    p.start(copy, {QStringLiteral("--look"), QStringLiteral("Windows"), QStringLiteral("--out"), toolDir.path()});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(Files(toolDir.path()), kThree);
    EXPECT_TRUE(QFileInfo::exists(music.fileName()));
    // Hidden entries and folders count too, but only names beginning with "vantro" are held
    // against the run.
    EXPECT_TRUE(QDir(tmpDir.path()).entryList({QStringLiteral("vantro*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

// The glass page's "Save as BMP" pressed in the program.
void SaveGlass(Gui& g, const QString& folder, const QString& name)
{
    // Goes through the general Save overload because the glass page has its own button, dxButton6.
    g.Save(folder, name, [&g] { g.Form1->dxButton6Click(); });
}

TEST_F(ExporterTest, GlassWithoutOptionsAndWithASchemeWritesWhatThePageSaves)
{
    const struct {
        const char* Scheme;  // none: the start-up scheme
    } cases[] = {{nullptr}, {"Custom"}, {"NeoSun"}, {"Silver"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Scheme ? c.Scheme : "start-up");
        QTemporaryDir gui, tool;
        {
            Gui g;
            TForm1& f = *g.Form1;
            const auto& ui = f.Controls();
            ui.PageControl1->setCurrentWidget(ui.TabSheet4);
            if (c.Scheme) {
                // QComboBox emits activated for a user's choice but not for setCurrentIndex, so
                // the signal is emitted by hand; without it the list would show the scheme while
                // the button kept its old colours.
                ui.ComboBox2->setCurrentIndex(ui.ComboBox2->findText(QLatin1String(c.Scheme)));
                emit ui.ComboBox2->activated(ui.ComboBox2->currentIndex());
            }
            SaveGlass(g, gui.path(), QStringLiteral("BTN"));
        }
        QStringList args{"--look", "Glass", "--out", tool.path()};
        // With no scheme the option is left out altogether, so that round checks that both sides
        // start with the same scheme.
        if (c.Scheme)
            args << "--scheme" << QLatin1String(c.Scheme);
        const RunResult r = RunExporter(args);
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        ExpectSameFiles(gui.path(), tool.path(), kThree);
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

// Covers the colour labels by state and part: the GBUp, GBMove and GBDown labels answer to "up",
// "over" and "down" in --color, and dxButton5 and dxButton3 to "over" and "normal" in
// --text-color.
TEST_F(ExporterTest, GlassOptionsMatchTheGlassPage)
{
    QTemporaryDir glyphDir;
    const QString glyph = WriteGlyph(glyphDir, 9, 11, clWhite, Rect(2, 2, 7, 9), clPurple);
    {
        Gui g;
        TForm1& f = *g.Form1;
        const auto& ui = f.Controls();
        ui.PageControl1->setCurrentWidget(ui.TabSheet4);
        ui.Edit4->setText(QStringLiteral("&Glass"));
        f.ApplyGlassFont(test::Face(f.Controls().XiButton1->Font(), QStringLiteral("Verdana"), 14, fsBold));
        ui.JvSpinEdit6->SetValue(40);
        ui.JvSpinEdit7->SetValue(130);
        ui.ComboBox2->setCurrentIndex(ui.ComboBox2->findText(QStringLiteral("Sky")));
        emit ui.ComboBox2->activated(ui.ComboBox2->currentIndex());
        // Repeated labels: the later colour wins, as a second click would.
        ChooseColor(clRed, [&f] { f.GBMoveFaceClick(); });
        // The same number appears below as "$00112233". Its three bytes all differ, so a mix-up of
        // the colour channels would change the picture.
        ChooseColor(0x00112233, [&f] { f.GBUpBorderClick(); });
        ChooseColor(clLime, [&f] { f.GBMoveFaceClick(); });
        ChooseColor(clNavy, [&f] { f.GBMoveDarkClick(); });
        ChooseColor(clTeal, [&f] { f.GBDownLightClick(); });
        ChooseColor(clMaroon, [&f] { f.dxButton5Click(); });
        ChooseColor(clBlue, [&f] { f.dxButton3Click(); });
        ChooseFile(glyph, [&f] { f.dxButton7Click(); });
        ui.CheckBox5->click();  // opaque glyph
        // clLime and not clRed: the later of the two picks for this label must stand, and the
        // exporter is given the same pair in the same order.
        ASSERT_EQ(ui.XiButton1->OverColorFace(), clLime);
        ASSERT_FALSE(ui.XiButton1->Gradient());  // Sky is flat
        SaveGlass(g, guiDir.path(), QStringLiteral("glass"));
    }
    // One colour is written as "--color=over.dark=clNavy": the first "=" ends the option's name
    // and the second belongs to the value, so both ways of writing an option are covered.
    RunOk({"--look",
           "Glass",
           "--name",
           "glass",
           "--caption",
           "&Glass",
           "--font",
           "Verdana:14:bold",
           "--height",
           "40",
           "--width",
           "130",
           "--scheme",
           "Sky",
           "--color",
           "over.face=clRed",
           "--color",
           "up.border=$00112233",
           "--color",
           "over.face=clLime",
           "--color=over.dark=clNavy",
           "--color",
           "down.light=clTeal",
           "--text-color",
           "over=clMaroon",
           "--text-color",
           "normal=clBlue",
           "--glyph",
           glyph,
           "--opaque-glyph"});
    ExpectSameFiles(guiDir.path(), toolDir.path(), {"glass1.bmp", "glass2.bmp", "glass3.bmp"});
    EXPECT_TRUE(boxes.Shown.empty());
}

// Two switches at once: the gradient changes how the button is drawn, and disabling it cuts the
// output down to picture 1.
TEST_F(ExporterTest, GlassNoGradientAndDisabledMatchThePage)
{
    {
        Gui g;
        TForm1& f = *g.Form1;
        const auto& ui = f.Controls();
        ui.PageControl1->setCurrentWidget(ui.TabSheet4);
        ui.CheckBox4->click();
        ui.CheckBox8->click();
        ASSERT_FALSE(ui.XiButton1->Gradient());
        ASSERT_FALSE(ui.XiButton1->Enabled());
        SaveGlass(g, guiDir.path(), QStringLiteral("BTN"));
    }
    RunOk({"--look", "Glass", "--no-gradient", "--disabled"});
    ExpectSameFiles(guiDir.path(), toolDir.path(), {"BTN1.bmp"});
}

// A design saved from the window with settings of every page away from its
// start value; the page it shows is the look.
QString SaveTestDesign(const QString& folder, const TSaveLook& shown)
{
    // Writes the glyph and the design into the given folder and returns the design's path. The
    // window lives only for the length of this call, so the file is all that passes from it to the
    // tests.
    const QString glyph = folder + QStringLiteral("/glyph.bmp");
    TBitmap b(12, 10);
    b.Canvas().Brush.Color = clRed;
    b.Canvas().FillRect(Rect(0, 0, 12, 10));
    b.SaveToFile(glyph);
    Gui g;
    TForm1& f = *g.Form1;
    const auto& ui = f.Controls();
    ui.Edit2->setText(QStringLiteral("&Go on"));
    f.ApplyGradientFont(test::Face(f.Controls().Button10->Font(), QStringLiteral("Times New Roman"), 15, fsBold));
    ui.JvSpinEdit1->SetValue(48);
    ui.JvSpinEdit2->SetValue(110);
    ChooseColor(clNavy, [&f] { f.Button14Click(); });
    ui.ListBox1->setCurrentRow(0);
    ui.RadioButton4->click();
    ui.JvSpinEdit3->SetValue(3);
    ui.Edit3->setText(QStringLiteral("Glyph and words"));
    ui.JvSpinEdit5->SetValue(130);
    g.ChooseGlyph(glyph);
    ui.CheckBox2->click();
    ui.Edit4->setText(QStringLiteral("Glass"));
    ui.ComboBox2->setCurrentIndex(ui.ComboBox2->findText(QStringLiteral("Rose")));
    // Setting the index does not count as a user's choice, so the handler is called directly. The
    // face and text colours are picked after it and so stand on top of the Rose scheme.
    f.ComboBox2Select();
    ChooseColor(RGB(10, 20, 30), [&f] { f.GBUpFaceClick(); });
    ChooseColor(RGB(0, 90, 0), [&f] { f.dxButton3Click(); });
    ChooseFile(glyph, [&f] { f.dxButton7Click(); });
    ui.OfficeEdit->setText(QStringLiteral("&Office"));
    f.ApplyOfficeFont(test::Face(f.Controls().OfficeButton->Font(), QStringLiteral("Arial"), 13, fsItalic));
    ChooseFontColor(clMaroon, [&f] { f.JvXPButton3Click(); });
    ui.JvSpinEdit8->SetValue(40);
    ui.JvSpinEdit9->SetValue(120);
    ChooseFile(glyph, [&f] { f.JvXPButton1Click(); });
    ui.Edit1->setText(QStringLiteral("I agree"));
    ChooseColor(clYellow, [&f] { f.JvXPButton7Click(); });
    f.ApplyRadioButtonFont(test::Face(f.Controls().JvRadioButton1->Font(), QStringLiteral("Tahoma"), 16, fsBold));
    ChooseColor(0x00336699, [&f] { f.JvXPButton8Click(); });
    // shown.Sheet is a pointer to a member of the controls, so one line can bring up the page of
    // whichever look is asked for. It has to happen before SaveDesign, since the page showing
    // decides the look stored in the design.
    ui.PageControl1->setCurrentWidget(f.Controls().*shown.Sheet);
    const QString file = folder + QStringLiteral("/test.vbmdesign");
    SaveDesign(f, file);
    return file;
}

// For each look, compares the window and the exporter twice: with the design as it is, and with
// the caption changed after opening. The exporter gets no --look, so it must take the look from
// the design.
TEST_F(ExporterTest, DesignWritesWhatSaveAsBmpWritesAfterOpeningIt)
{
    for (const TSaveLook& look : kSaveLooks) {
        SCOPED_TRACE(look.Name);
        QTemporaryDir designDir, gui, tool, guiOverride, toolOverride;
        const QString design = SaveTestDesign(designDir.path(), look);
        {
            Gui g;
            OpenDesign(*g.Form1, design);
            // look.SaveAsBmp is a pointer to the form's handler for that page, so the loop presses
            // the right button without a case for each look.
            g.Save(gui.path(), QStringLiteral("BTN"), [&g, &look] { ((*g.Form1).*look.SaveAsBmp)(); });
        }
        {
            // A later option overrides the design's value.
            Gui g;
            // The design is opened before the caption is changed, since opening it afterwards
            // would put the stored caption back. The page is found by matching its key with the
            // look's name.
            OpenDesign(*g.Form1, design);
            for (const TDesignPage& page : DesignPages())
                if (QLatin1String(page.Key) == QLatin1String(look.Name))
                    page.CaptionEdit(*g.Form1)->setText(QStringLiteral("Other"));
            g.Save(guiOverride.path(), QStringLiteral("o"), [&g, &look] { ((*g.Form1).*look.SaveAsBmp)(); });
        }
        RunResult r = RunExporter({"--design", design, "--out", tool.path()});
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        ExpectSameFiles(gui.path(), tool.path(), kThree);
        r = RunExporter({"--design", design, "--caption", "Other", "--name", "o", "--out", toolOverride.path()});
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        ExpectSameFiles(guiOverride.path(), toolOverride.path(), {"o1.bmp", "o2.bmp", "o3.bmp"});
        // The start values differ, so the design really was applied.
        QTemporaryDir plain;
        RunExporter({"--look", look.Name, "--out", plain.path()});
        EXPECT_NE(ReadAll(plain.path() + QStringLiteral("/BTN1.bmp")),
                  ReadAll(tool.path() + QStringLiteral("/BTN1.bmp")));
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

// Takes the options through a file and back: pictures made straight from the options must equal
// those made from the design that the same options saved.
TEST_F(ExporterTest, SavedDesignOfTheOptionsWritesWhatTheOptionsWrite)
{
    QTemporaryDir designDir, fromDesign;
    const QString design = designDir.path() + QStringLiteral("/opts.vbmdesign");
    const QStringList options{"--look",  "Windows", "--caption", "Saved", "--begin-color", "clTeal",
                              "--frame", "2",       "--justify", "Right", "--font",        "Arial:14:italic"};
    // This first run writes only the design, having no --out. The same list then serves RunOk,
    // which adds its folder to a copy.
    RunResult r = RunExporter(options + QStringList{"--save-design", design});
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    ASSERT_TRUE(QFile::exists(design));
    RunOk(options);
    r = RunExporter({"--design", design, "--out", fromDesign.path()});
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    ExpectSameFiles(toolDir.path(), fromDesign.path(), kThree);
}

// Pictures and design count as one result: either all of them are there after the run or none is.
TEST_F(ExporterTest, SavedDesignJoinsThePicturesAndStaysOutWhenTheyFail)
{
    QTemporaryDir designDir;
    const QString design = designDir.path() + QStringLiteral("/run.vbmdesign");
    // A folder where picture 2 goes: the save fails after picture 1 was taken.
    ASSERT_TRUE(QDir(toolDir.path()).mkdir(QStringLiteral("BTN2.bmp")));
    // BTN2.bmp is a folder, so no file can take that name. The run has to fail, take BTN1.bmp back
    // and leave the design unwritten.
    RunResult r = RunExporter({"--look", "XP", "--out", toolDir.path(), "--save-design", design});
    EXPECT_EQ(r.ExitCode, 1) << r.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(design)) << "a design of a run that wrote nothing";
    EXPECT_FALSE(QFileInfo::exists(toolDir.path() + QStringLiteral("/BTN1.bmp")));

    // Only the obstacle is removed; the same command must then succeed, which shows that the
    // failed run left nothing behind that stands in its way.
    ASSERT_TRUE(QDir(toolDir.path()).rmdir(QStringLiteral("BTN2.bmp")));
    r = RunExporter({"--look", "XP", "--out", toolDir.path(), "--save-design", design});
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    EXPECT_TRUE(QFileInfo(design).isFile());
    EXPECT_TRUE(QFileInfo(toolDir.path() + QStringLiteral("/BTN3.bmp")).isFile());
}

TEST_F(ExporterTest, RefusedDesignExitsWith1NamingFileAndFieldAndWritesNothing)
{
    const QString design = guiDir.path() + QStringLiteral("/bad.vbmdesign");
    QFile f(design);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Everything but the width of 5000 is acceptable, so the refusal has to be about that field,
    // and the message must give its path, pages.XP.width.
    f.write(R"({"format": "Vantro Button Maker design", "version": 1, "pages": {"XP": {"width": 5000}}})");
    // The text may still sit in QFile's buffer until the file is closed, and the exporter is
    // another process that reads it from disk.
    f.close();
    const RunResult r = RunExporter({"--design", design, "--out", toolDir.path()});
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_TRUE(r.Err.contains(design) && r.Err.contains(QStringLiteral("pages.XP.width"))) << r.Err.toStdString();
    EXPECT_TRUE(Files(toolDir.path()).isEmpty());
}

// Opening for writing empties the file, so a second call replaces the list. The file is closed on
// return, before an exporter can read it. A failed ASSERT leaves only this helper; the calling
// test goes on with the failure recorded.
void WriteList(const QString& file, const QByteArray& text)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Each button of a list must come out exactly as a run of its own with --caption and --name would
// make it, for every look.
TEST_F(ExporterTest, CaptionListWritesEachButtonAsASingleExportWould)
{
    for (const TSaveLook& look : kSaveLooks) {
        SCOPED_TRACE(look.Name);
        QTemporaryDir designDir, singles, batch;
        const QString design = SaveTestDesign(designDir.path(), look);
        const QString list = designDir.path() + QStringLiteral("/list.txt");
        // Covers a CR LF end, an empty line that is skipped, a name given before "=", a caption
        // with outer spaces and an ellipsis, and a name beyond ASCII. The last word is split after
        // \x9C because a hex escape takes in all the hex digits that follow it, and the "be" of
        // "ber" would count as such.
        WriteList(list,
                  "Start\r\n\nnext=&Next page\n  Save as\xE2\x80\xA6 \n\xC3\x9C"
                  "ber\n");
        const RunResult r = RunExporter({"--design", design, "--captions", list, "--out", batch.path()});
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        EXPECT_EQ(r.Err, QString()) << "no progress lines when standard error is not a terminal";
        // The name and the caption a line must yield. Without "=" the name is made from the
        // caption: "  Save as" with its ellipsis and outer spaces becomes "Save-as", while the
        // caption keeps them all.
        const struct {
            const char* Name;
            const char* Caption;
        } buttons[] = {{"Start", "Start"},
                       {"next", "&Next page"},
                       {"Save-as", "  Save as\xE2\x80\xA6 "},
                       {"\xC3\x9C"
                        "ber",
                        "\xC3\x9C"
                        "ber"}};
        QStringList all;
        for (const auto& b : buttons) {
            const QString name = QString::fromUtf8(b.Name);
            RunResult one = RunExporter({"--design", design, "--caption", QString::fromUtf8(b.Caption), "--name", name,
                                         "--out", singles.path()});
            EXPECT_EQ(one.ExitCode, 0) << one.Err.toStdString();
            for (int n = 1; n <= 3; ++n)
                all << name + QString::number(n) + QStringLiteral(".bmp");
        }
        // Four buttons with three pictures each give twelve names, gathered in list order; they
        // are sorted because the folder listing they are compared with is.
        all.sort();
        ExpectSameFiles(singles.path(), batch.path(), all);
        // Run again: every file exists, so nothing is written without --overwrite.
        const RunResult again = RunExporter({"--design", design, "--captions", list, "--out", batch.path()});
        EXPECT_EQ(again.ExitCode, 1);
        // The two names belong to different buttons, so the message must go on past the first file
        // in the way.
        EXPECT_TRUE(again.Err.contains(QStringLiteral("Start1.bmp")) &&
                    again.Err.contains(QStringLiteral("next3.bmp")));
        const RunResult overwrite =
            RunExporter({"--design", design, "--captions", list, "--out", batch.path(), "--overwrite"});
        EXPECT_EQ(overwrite.ExitCode, 0) << overwrite.Err.toStdString();
        // Compared again after the overwriting run, which must give the same bytes and add no
        // file.
        ExpectSameFiles(singles.path(), batch.path(), all);
    }
}

// One run reports all problems together, and a single bad line keeps even the good ones from being
// written.
TEST_F(ExporterTest, CaptionListProblemsAreAllListedAndNothingIsWritten)
{
    const QString list = guiDir.path() + QStringLiteral("/list.txt");
    WriteList(list, "Go\nGo\nother=Go\n../up=Up\nsub/x=Down\n!!!\n=Empty\nOld\nFine\n");
    WriteList(toolDir.path() + QStringLiteral("/Old2.bmp"), "keep");
    const RunResult r = RunExporter({"--look", "XP", "--captions", list, "--out", toolDir.path()});
    EXPECT_EQ(r.ExitCode, 1);
    for (const char* problem :
         {"line 2: the name \"Go\" is already used on line 1", "line 4: the name \"../up\" leaves",
          "line 5: the name \"sub/x\" leaves", "line 6: \"!!!\" gives no name",
          "line 7: the name before \"=\" is empty", "Old2.bmp\" exists"})
        EXPECT_TRUE(r.Err.contains(QLatin1String(problem))) << problem << "\n" << r.Err.toStdString();
    EXPECT_FALSE(r.Err.contains(QStringLiteral("line 3"))) << "another name for the same caption is no collision";
    EXPECT_EQ(Files(toolDir.path()), QStringList{"Old2.bmp"});
    EXPECT_EQ(ReadAll(toolDir.path() + QStringLiteral("/Old2.bmp")), QByteArray("keep"));
    EXPECT_TRUE(QDir(guiDir.path()).entryList({"*.bmp"}).isEmpty());

    // The bytes 0xFF and 0xFE cannot occur in UTF-8, so the list is refused as a whole, although
    // "Go" after them would read well.
    WriteList(list, "\xFF\xFEGo\n");
    const RunResult notUtf8 = RunExporter({"--look", "XP", "--captions", list, "--out", toolDir.path()});
    EXPECT_EQ(notUtf8.ExitCode, 1);
    EXPECT_TRUE(notUtf8.Err.contains(QStringLiteral("not UTF-8")));
    EXPECT_EQ(Files(toolDir.path()), QStringList{"Old2.bmp"});
}

TEST_F(ExporterTest, GlassPresetsAreAppliedAndAddedAsThePageDoes)
{
    QTemporaryDir dbDir;
    const QString database = dbDir.path() + QStringLiteral("/Database.ini");
    // "Mine" stored from the page with two labels changed, then applied in a
    // fresh window over another scheme, as a choice in the presets list would.
    {
        Gui g;
        TForm1& f = *g.Form1;
        ChooseColor(clRed, [&f] { f.GBUpFaceClick(); });
        ChooseColor(clYellow, [&f] { f.GBDownBorderClick(); });
        // Stores the page's present colours under the name "Mine": the start-up scheme with a red
        // face and a yellow border for the pressed state.
        WritePreset(f, database, QStringLiteral("Mine"));
    }
    {
        Gui g;
        TForm1& f = *g.Form1;
        const auto& ui = f.Controls();
        ui.PageControl1->setCurrentWidget(ui.TabSheet4);
        f.SetPresetsDatabasePath(database);
        // Rose goes first so that the preset has something to replace. The red face checked below
        // can then come only from "Mine".
        ui.ComboBox2->setCurrentIndex(ui.ComboBox2->findText(QStringLiteral("Rose")));
        emit ui.ComboBox2->activated(ui.ComboBox2->currentIndex());
        LoadPresetNames(f, database);
        // "Mine" is the only preset in the database, so it stands at index 0. The handler is
        // called directly to make the choice take effect.
        ui.ComboBox3->setCurrentIndex(0);
        f.ComboBox3Change();
        ChooseColor(clBlue, [&f] { f.GBMoveFaceClick(); });
        ASSERT_EQ(ui.XiButton1->ColorFace(), clRed);
        SaveGlass(g, guiDir.path(), QStringLiteral("BTN"));
    }
    // Scheme, preset and single colour build on each other in that order, as in the window above.
    // --add-preset then stores the outcome, blue included, while the pictures are made in the same
    // run.
    RunOk({"--look", "Glass", "--database", database, "--scheme", "Rose", "--preset", "Mine", "--color",
           "over.face=clBlue", "--add-preset", "Mine and blue"});
    ExpectSameFiles(guiDir.path(), toolDir.path(), kThree);
    // The added preset stands beside the one it started from.
    EXPECT_EQ(TIniFile(database).ReadSection(PresetsSection()), (QStringList{"Mine", "Mine and blue"}));

    // Failures: the program's own message, exit 1, nothing written.
    QTemporaryDir empty;
    // An unknown preset, a name with a leading space and a database below /proc, where no folder
    // can be made. Each must end with exit code 1 and without a picture, even though the look
    // itself could be drawn.
    const struct {
        QStringList Args;
        const char* Said;
    } failures[] = {
        {{"--database", database, "--preset", "Nobody"}, "There is no preset named \"Nobody\""},
        {{"--database", database, "--add-preset", " padded"}, ""},
        {{"--database", QStringLiteral("/proc/none/Database.ini"), "--add-preset", "X"}, "Unable to write to"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        const RunResult r = RunExporter(QStringList{"--look", "Glass", "--out", empty.path()} + c.Args);
        EXPECT_EQ(r.ExitCode, 1);
        EXPECT_TRUE(r.Err.contains(QLatin1String(c.Said))) << r.Err.toStdString();
        EXPECT_TRUE(Files(empty.path()).isEmpty());
    }
}

}  // namespace
}  // namespace vbm
