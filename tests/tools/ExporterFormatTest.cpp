// The exporter's --format and --strip against the save dialog's "Format", and
// the choice kept in a design file.

#include "app/Design.h"
#include "app/Unit1.h"
#include "export/Unit2.h"
#include "platform/Audio.h"
#include "tests/common/TestSupport.h"
#include "tests/tools/ExporterRun.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace vbm {
namespace {

// The program's window and dialog; "Save" pressed inside the modal dialog
// that the gradient page's "Save as BMP" opens.
struct Program {
    // The order matters: Form2 takes a reference to Form1, so Form1 is made first, and Form1 gets
    // its plain pointer back to Form2 only once Form2 exists. That pointer does not own the
    // dialog; the unique_ptr does.
    Program()
    {
        Form1 = std::make_unique<TForm1>(Audio, Folder.path() + QLatin1Char('/'));
        Form2 = std::make_unique<TForm2>(*Form1, Form1.get());
        Form1->Form2 = Form2.get();
    }
    // Takes the links down in the reverse order. The pointer is cleared first so that Form1 never
    // holds the address of a destroyed dialog, and Form2 goes before the form it refers to.
    ~Program()
    {
        Form1->Form2 = nullptr;
        Form2.reset();
        Form1.reset();
    }
    // Button12Click does not return until the modal dialog is closed, so both the click on its
    // button and the way out of a hang have to be arranged before that call.
    void SaveGradient(const QString& folder)
    {
        Form2->SetDirectory(folder);
        // A zero delay only queues the click. It runs when events are next handled, which is
        // inside the dialog's own loop, once the dialog is open.
        QTimer::singleShot(0, Form2.get(), [this] {
            QTest::mouseClick(Form2->Button1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        });
        // If the click does not close the dialog, this rejects it after 20 seconds. The result is
        // then not Accepted and the test fails instead of waiting for ever. Being a local object,
        // the timer stops when the function returns.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, Form2.get(), [this] { Form2->reject(); });
        guard.start(20000);
        Form1->Button12Click();
        EXPECT_EQ(Form2->result(), QDialog::Accepted);
    }
    // Folder and Audio are declared before the forms, because the constructor hands them to Form1
    // and members are destroyed in reverse order; both therefore outlast the forms.
    QTemporaryDir Folder;
    TNullAudio Audio;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
};

// The expected names must be in name order, as Files returns them sorted: BTN.bmp comes before
// BTN.css, and BTN.css before BTN.png. Whole lists are compared, so a file too many fails as well
// as a missing one.
void ExpectSameFiles(const QString& a, const QString& b, const QStringList& expected)
{
    EXPECT_EQ(Files(a), expected);
    EXPECT_EQ(Files(b), expected);
    for (const QString& f : expected)
        EXPECT_EQ(test::ReadFile(a + QLatin1Char('/') + f), test::ReadFile(b + QLatin1Char('/') + f))
            << f.toStdString() << " differs";
}

TEST(ExporterFormatTest, FormatAndStripWriteWhatTheDialogsFormatChoiceWrites)
{
    // Each row states one choice twice, as exporter arguments and as the dialog's value (format,
    // then strip), with the files both must write. A strip is one picture and a style sheet in
    // place of three numbered pictures.
    const struct {
        QStringList Args;
        TCaptureOutput Output;
        QStringList Files;
    } cases[] = {
        {{"--format", "png"}, {TImageFormat::Png, false}, {"BTN1.png", "BTN2.png", "BTN3.png"}},
        {{"--format", "bmp"}, {TImageFormat::Bmp, false}, {"BTN1.bmp", "BTN2.bmp", "BTN3.bmp"}},
        {{"--strip"}, {TImageFormat::Bmp, true}, {"BTN.bmp", "BTN.css"}},
        {{"--format", "png", "--strip"}, {TImageFormat::Png, true}, {"BTN.css", "BTN.png"}},
    };
    // Lives across all the cases, so the check after the loop covers message boxes from each of
    // them.
    test::MessageBoxRecorder boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        QTemporaryDir gui, tool;
        {
            Program p;
            // Only the caption and the output choice are set here, and the exporter is told only
            // the same two things. The comparison therefore also holds the gradient page's
            // defaults against those of the Windows look.
            p.Form1->Controls().Edit2->setText(QStringLiteral("Go"));
            p.Form2->SetExportFormat(c.Output);
            p.SaveGradient(gui.path());
        }
        const RunResult r =
            RunExporter(QStringList{"--look", "Windows", "--caption", "Go", "--out", tool.path()} + c.Args);
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        ExpectSameFiles(gui.path(), tool.path(), c.Files);
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST(ExporterFormatTest, StripNameWithSpacesExitsWith1AndWritesNothing)
{
    // The empty list leaves the format at its default, so the name is refused with or without
    // --format.
    for (const QStringList& format : {QStringList{}, QStringList{"--format", "png"}}) {
        SCOPED_TRACE(format.join(' ').toStdString());
        QTemporaryDir out;
        const RunResult r =
            RunExporter(QStringList{"--look", "Windows", "--out", out.path(), "--name", "my btn", "--strip"} + format);
        // Exit code 1 is for a request that is well formed but cannot be carried out; a bad value
        // for --scale, tested below, gives 2.
        EXPECT_EQ(r.ExitCode, 1) << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains(QStringLiteral("A strip's name cannot contain spaces."))) << r.Err.toStdString();
        EXPECT_TRUE(Files(out.path()).isEmpty());
    }
}

TEST(ExporterFormatTest, HelpNamesTheNewOptions)
{
    const RunResult r = RunExporter({"--help"});
    EXPECT_EQ(r.ExitCode, 0);
    // The leading spaces and the one after the values match the option's own entry in the list,
    // not a mention of it elsewhere in the text.
    EXPECT_TRUE(r.Out.contains(QStringLiteral("  --format bmp|png ")));
    EXPECT_TRUE(r.Out.contains(QStringLiteral("  --strip ")));
}

TEST(ExporterFormatTest, ScaleWritesTheDoubledPicturesAndLeavesTheOthersAsTheyAre)
{
    // One folder for each choice: no --scale, "both" and "2". The folder for "both" is then
    // checked against the other two.
    QTemporaryDir one, both, two;
    const QStringList common{"--look", "Glass", "--caption", "Play", "--format", "png"};
    // These runs must succeed before anything else is checked, since all the later comparisons
    // read their files.
    ASSERT_EQ(RunExporter(common + QStringList{"--out", one.path()}).ExitCode, 0);
    ASSERT_EQ(RunExporter(common + QStringList{"--out", both.path(), "--scale", "both"}).ExitCode, 0);
    ASSERT_EQ(RunExporter(common + QStringList{"--out", two.path(), "--scale", "2"}).ExitCode, 0);
    // Name order puts the plain picture first, because the dot sorts before the @ sign.
    EXPECT_EQ(Files(both.path()),
              (QStringList{"BTN1.png", "BTN1@2x.png", "BTN2.png", "BTN2@2x.png", "BTN3.png", "BTN3@2x.png"}));
    EXPECT_EQ(Files(two.path()), (QStringList{"BTN1@2x.png", "BTN2@2x.png", "BTN3@2x.png"}));
    for (int n = 1; n <= 3; ++n) {
        const QString single = QStringLiteral("BTN%1.png").arg(n), doubled = QStringLiteral("BTN%1@2x.png").arg(n);
        // Asking for the doubled pictures must not alter the plain ones by a byte, and below, the
        // doubled ones must be the same whether they are written alone or beside the others.
        EXPECT_EQ(test::ReadFile(QDir(both.path()).filePath(single)),
                  test::ReadFile(QDir(one.path()).filePath(single)));
        EXPECT_EQ(test::ReadFile(QDir(both.path()).filePath(doubled)),
                  test::ReadFile(QDir(two.path()).filePath(doubled)));
        EXPECT_EQ(QImage(QDir(two.path()).filePath(doubled)).size(),
                  QImage(QDir(one.path()).filePath(single)).size() * 2);
    }
    // The value has to match exactly: "Both" is refused although "both" is accepted, and "1x"
    // although "1" is. A refused value ends the run before any picture is written.
    for (const char* bad : {"3", "", "1x", "Both"}) {
        QTemporaryDir out;
        const RunResult r = RunExporter(common + QStringList{"--out", out.path(), "--scale", bad});
        EXPECT_EQ(r.ExitCode, 2) << bad;
        EXPECT_TRUE(r.Err.contains(QStringLiteral("--scale must be 1, 2 or both"))) << r.Err.toStdString();
        EXPECT_TRUE(Files(out.path()).isEmpty());
    }
    EXPECT_TRUE(RunExporter({"--help"}).Out.contains(QStringLiteral("  --scale 1|2|both ")));
}

TEST(ExporterFormatTest, DesignKeepsTheScaleChoiceBothWays)
{
    test::MessageBoxRecorder boxes;
    QTemporaryDir dir, out;
    const QString design = dir.filePath(QStringLiteral("b.vbmdesign"));
    {
        // The window is closed again before the exporter reads the design, so the choice can
        // travel only through the file.
        Program p;
        p.Form2->SetExportScales(TScales::Both);
        SaveDesign(*p.Form1, design);
    }
    EXPECT_TRUE(test::ReadFile(design).contains("\"exportScale\": \"both\""));
    RunResult r = RunExporter({"--design", design, "--out", out.path()});
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    // No --scale is given, so the doubled pictures can come only from the stored choice. The
    // filter counts those three and leaves out the plain ones.
    EXPECT_EQ(Files(out.path()).filter(QStringLiteral("@2x")).size(), 3);
    // The exporter's "2", which the dialog does not list, comes back as it went.
    const QString alone = dir.filePath(QStringLiteral("two.vbmdesign"));
    // The design still says "both"; the option on the command line wins over it, and the saved
    // copy must carry "2".
    r = RunExporter({"--design", design, "--scale", "2", "--save-design", alone});
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    EXPECT_TRUE(test::ReadFile(alone).contains("\"exportScale\": \"2\""));
    {
        Program p;
        OpenDesign(*p.Form1, alone);
        EXPECT_EQ(p.Form2->ExportScales(), TScales::Two);
        EXPECT_EQ(p.Form2->ComboBox2->currentText(), QStringLiteral("2×"));
        // Saving once more without touching the dialog closes the circle: exporter to file, file
        // to dialog, and dialog back to file with the same value.
        const QString again = dir.filePath(QStringLiteral("again.vbmdesign"));
        SaveDesign(*p.Form1, again);
        EXPECT_TRUE(test::ReadFile(again).contains("\"exportScale\": \"2\""));
    }
}

TEST(ExporterFormatTest, DesignKeepsTheFormatChoiceAndTheExporterFollowsIt)
{
    test::MessageBoxRecorder boxes;
    QTemporaryDir dir, out;
    const QString design = dir.filePath(QStringLiteral("b.vbmdesign"));
    {
        Program p;
        // One key holds both choices, the format and whether to write a strip.
        p.Form2->SetExportFormatKey(QStringLiteral("png strip"));
        SaveDesign(*p.Form1, design);
    }
    {
        Program p;
        // A new window starts at "bmp", which shows that the value found after OpenDesign was read
        // from the file and not left over from the window before.
        EXPECT_EQ(p.Form2->ExportFormatKey(), QStringLiteral("bmp"));
        OpenDesign(*p.Form1, design);
        EXPECT_EQ(p.Form2->ExportFormatKey(), QStringLiteral("png strip"));
    }
    RunResult r = RunExporter({"--design", design, "--out", out.path()});
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    EXPECT_EQ(Files(out.path()), (QStringList{"BTN.css", "BTN.png"}));
    // A value the dialog does not offer refuses the design.
    QFile f(design);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll();
    f.close();
    // The new value is six characters shorter than the old one, so the file is emptied when it is
    // reopened; a leftover tail would spoil the design for a different reason than the one tested.
    text.replace("\"png strip\"", "\"gif\"");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    // A fresh folder, since the first one already holds the strip from the successful run and
    // could not show that nothing was written.
    QTemporaryDir out2;
    r = RunExporter({"--design", design, "--out", out2.path()});
    EXPECT_EQ(r.ExitCode, 1);
    // The message must name the key at fault, so that the user can find it in the design.
    EXPECT_TRUE(r.Err.contains(QStringLiteral("exportFormat"))) << r.Err.toStdString();
    EXPECT_TRUE(Files(out2.path()).isEmpty());
}

}  // namespace
}  // namespace vbm
