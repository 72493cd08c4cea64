// The exporter's office, check box and radio button looks against the
// program's own save: the same choices give the same bytes.

#include "platform/ControlInput.h"
#include "tests/app/PageSaveFixture.h"
#include "tests/common/AnswerDialogs.h"
#include "tests/tools/ExporterRun.h"

#include <QCoreApplication>
#include <QProcess>

namespace vbm {
namespace {

using namespace test;

// The base fixture drives the program's pages and collects their saves in its own folder; the
// exporter writes into a second one here. Each test makes the same choices on both sides and then
// compares the two folders once.
class ExporterOfficeMarks : public PageSaveTest {
protected:
    // Runs the exporter into its own folder; returns its exit code and standard error.
    std::pair<int, QString> Run(QStringList args)
    {
        // The arguments are taken by value, so adding the output folder does not touch the
        // caller's list.
        args << QStringLiteral("--out") << tool.path();
        const RunResult r = RunExporter(args);
        return {r.ExitCode, r.Err};
    }
    // Names must be given in name order, as the exporter's folder is listed sorted. A file that
    // cannot be opened ends only this helper, not the test that called it.
    void ExpectSameFiles(const QStringList& names)
    {
        EXPECT_EQ(SavedFiles(), names);
        EXPECT_EQ(QDir(tool.path()).entryList(QDir::Files, QDir::Name), names);
        for (const QString& n : names) {
            QFile a(out.filePath(n)), b(tool.filePath(n));
            ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << n.toStdString();
            EXPECT_TRUE(a.readAll() == b.readAll()) << n.toStdString() << " differs";
        }
    }
    QTemporaryDir tool;
};

TEST_F(ExporterOfficeMarks, OfficeWithGlyphFontSizeAndCaptionMatchesThePage)
{
    // Page and exporter read the same glyph file, so any difference in the output comes from how
    // it is drawn.
    const QString glyph = folder.filePath(QStringLiteral("glyph.bmp"));
    TBitmap g(12, 10);
    g.Canvas().Brush.Color = clLime;
    g.Canvas().FillRect(Rect(3, 2, 9, 8));
    g.SaveToFile(glyph);

    const auto& ui = form->Controls();
    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    ui.OfficeEdit->setText(QStringLiteral("&Office"));
    // The same face as "Arial:13:bold" in the exporter's arguments below; the two have to be
    // changed together.
    form->ApplyOfficeFont(test::Face(form->Controls().OfficeButton->Font(), QStringLiteral("Arial"), 13, fsBold));
    // The height, followed by the width: they correspond to --height 40 and --width 110.
    ui.JvSpinEdit8->SetValue(40);
    ui.JvSpinEdit9->SetValue(110);
    ChooseFile(glyph, [this] { form->JvXPButton1Click(); });
    Save([this] { form->JvXPButton2Click(); }, QStringLiteral("office"));

    const auto [code, err] = Run({"--look", "Office", "--name", "office", "--caption", "&Office", "--font",
                                  "Arial:13:bold", "--height", "40", "--width", "110", "--glyph", glyph});
    EXPECT_EQ(code, 0) << err.toStdString();
    ExpectSameFiles({"office1.bmp", "office2.bmp", "office3.bmp"});
}

TEST_F(ExporterOfficeMarks, OfficeDisabledWritesImage1Only)
{
    const auto& ui = form->Controls();
    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    // Stands for --disabled on the exporter's side. One state is left to draw, so only the picture
    // numbered 1 is written.
    ui.CheckBox9->click();
    // The exporter is given no --name below, so this has to be its default name.
    Save([this] { form->JvXPButton2Click(); }, QStringLiteral("BTN"));
    const auto [code, err] = Run({"--look", "Office", "--disabled"});
    EXPECT_EQ(code, 0) << err.toStdString();
    ExpectSameFiles({"BTN1.bmp"});
}

// Both pages save into one folder and both exporter runs into the other. The names "check" and
// "radio" keep them apart, and a single comparison at the end covers all the files.
TEST_F(ExporterOfficeMarks, CheckBoxAndRadioButtonWithBackgroundMatchTheirPages)
{
    const auto& ui = form->Controls();
    ui.PageControl1->setCurrentWidget(ui.TabSheet5);
    ui.Edit1->setText(QStringLiteral("Agree"));
    ChooseColor(clYellow, [this] { form->JvXPButton7Click(); });
    Save([this] { form->JvXPButton6Click(); }, QStringLiteral("check"));

    ui.PageControl1->setCurrentWidget(ui.TabSheet6);
    // No caption is set for the radio button on either side, so its default text is compared as
    // well.
    form->ApplyRadioButtonFont(
        test::Face(form->Controls().JvRadioButton1->Font(), QStringLiteral("Tahoma"), 16, fsItalic));
    // The same number the exporter gets as $00336699, in Pascal's notation for hexadecimal.
    ChooseColor(0x00336699, [this] { form->JvXPButton8Click(); });
    ui.CheckBox12->click();
    Save([this] { form->JvXPButton10Click(); }, QStringLiteral("radio"));

    // Not const, unlike in the tests above, because std::tie assigns the second run's results to
    // the same two names.
    auto [code, err] = Run({"--look", "CheckBox", "--name", "check", "--caption", "Agree", "--background", "clYellow"});
    EXPECT_EQ(code, 0) << err.toStdString();
    std::tie(code, err) = Run({"--look", "RadioButton", "--name", "radio", "--font", "Tahoma:16:italic", "--background",
                               "$00336699", "--disabled"});
    EXPECT_EQ(code, 0) << err.toStdString();
    // Three pictures for the enabled check box but one for the radio button, which was disabled
    // before it was saved.
    ExpectSameFiles({"check1.bmp", "check2.bmp", "check3.bmp", "radio1.bmp"});
}

TEST_F(ExporterOfficeMarks, HelpNamesTheLooksWithTheirOwnOptions)
{
    QProcess help;
    // Started directly and not through Run, which would add --out; the process gets the test's
    // environment as it stands.
    help.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vantro-export"), {"--help"});
    ASSERT_TRUE(help.waitForFinished(60000));
    const QString text = QString::fromLocal8Bit(help.readAllStandardOutput());
    for (const char* s : {"Office:", "CheckBox:", "RadioButton:", "--glyph FILE", "--background C"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s;
}

}  // namespace
}  // namespace vbm
