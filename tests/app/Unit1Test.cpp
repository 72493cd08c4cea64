/*
 * Follows the main window from its creation to its destruction: the start values, the audio
 * failures that end the start, the question on closing and the file removed at the end. The
 * fixture supplies the form together with an audio layer and message boxes that record what was
 * asked of them. An answer or an audio result therefore has to be set before the action that uses
 * it. Tests that need another start or an early end destroy the form themselves.
 */
#include "tests/app/MainWindowFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace vbm {
namespace {

TEST_F(MainWindowTest, WindowAndStartValues)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vantro Tool :: Vantro Button Maker :: Created by Korvel"));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form->StyleTag, std::nullopt);

    QStringList tabs;
    const auto& ui = form->Controls();
    for (int i = 0; i < ui.PageControl1->count(); ++i)
        tabs << ui.PageControl1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Gradient Button", "XP Button", "Glass Button", "Office Button", "CheckBox",
                                 "RadioButton"}));
    // The sheets' names do not follow the order of the tabs: TabSheet1 is the fourth page, "Office
    // Button".
    EXPECT_EQ(ui.PageControl1->widget(3), ui.TabSheet1);
    EXPECT_EQ(ui.PageControl1->currentIndex(), 0);
    EXPECT_EQ(ui.Exit1->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(ui.About1->text(), QStringLiteral("&About"));
    EXPECT_EQ(ui.EnableVisualResizing1->text(), QStringLiteral("Enable &Visual Resizing"));
    // An icon without any picture yields an invalid size here instead of reading past the end of
    // an empty list, so a missing icon fails the check plainly.
    for (QAction* a : {ui.Exit1, ui.EnableVisualResizing1, ui.About1})
        EXPECT_EQ(a->icon().availableSizes().value(0), QSize(16, 16));

    // The shared dialogs.
    EXPECT_EQ(form->FontDialog1.Font.Name(), QStringLiteral("MS Sans Serif"));
    // This is 8 points at 96 dots per inch: 8 * 96 / 72 = 10.67, rounded to 11 and negative for
    // character height.
    EXPECT_EQ(form->FontDialog1.Font.Height(), -11);
    EXPECT_EQ(form->FontDialog2.Font.Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(form->ColorDialog1.Color, clBtnFace);
    for (TColor c : form->ColorDialog1.CustomColors)
        EXPECT_EQ(c, clWhite);
    EXPECT_EQ(form->OpenDialog1.Filter, QStringLiteral("BMP Files (*.bmp)|*.bmp"));

    // Gradient page after the creation step.
    EXPECT_EQ(ui.ComboBox4->currentText(), QStringLiteral("Inset"));
    EXPECT_EQ(ui.Button10->TextStyle(), tsInset);
    EXPECT_EQ(ui.ListBox1->currentItem()->text(), QStringLiteral("Vertical"));
    EXPECT_EQ(ui.JvSpinEdit1->Value(), 33);
    EXPECT_EQ(ui.JvSpinEdit2->Value(), 65);
    EXPECT_EQ(ui.Button10->Width(), 65);
    EXPECT_EQ(ui.Button10->Height(), 33);
    EXPECT_EQ(ui.Panel2->Color(), clWhite);
    EXPECT_EQ(ui.Panel3->Color(), TColor(0x000080FF));
    EXPECT_EQ(ui.Button10->GradientStyle(), gsVertical);
    EXPECT_EQ(ui.Button10->Caption(), QStringLiteral("Button"));
    EXPECT_EQ(ui.JvSpinEdit3->Value(), 1);

    // XP page: the width edit shows 73 while the preview is 65.
    EXPECT_EQ(ui.JvSpinEdit5->Value(), 73);
    EXPECT_EQ(ui.dxButton1->Width(), 65);
    EXPECT_EQ(ui.JvSpinEdit4->Value(), 33);
    EXPECT_FALSE(ui.Button18->Enabled());
    EXPECT_TRUE(ui.dxButton1->WordWrap());

    // The audio layer was checked and opened in order.
    EXPECT_EQ(audio.Calls, (std::vector<QString>{"GetVersion", "SetConfig", "Init"}));
    EXPECT_FALSE(form->StartupFailed());
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(MainWindowTest, AudioFailuresAtStartEndTheStartWithTheirMessage)
{
    struct Case {
        const char* Name;
        bool WrongVersion;
        bool InitFails;
        const char* Text;
        TMsgIcon Icon;
    } cases[] = {
        {"wrong version", true, false, "An incorrect version of BASS.DLL was loaded", TMsgIcon::Error},
        {"no device", false, true, "Can't initialize device", TMsgIcon::None},
    };
    for (const Case& c : cases) {
        // The fixture has already built a form with working audio. It is destroyed before the
        // audio object is replaced, so that its own shutdown still meets the state it was started
        // with.
        form.reset();
        boxes.Shown.clear();
        // A fresh object keeps the wrong version of the first case from reaching the second, which
        // must fail at Init alone.
        audio = TNullAudio();
        // Flipping one bit gives a version different from the accepted one, whatever that value
        // is.
        if (c.WrongVersion)
            audio.Version ^= 0x00010000u;
        audio.InitResult = !c.InitFails;
        Create();
        EXPECT_TRUE(form->StartupFailed()) << c.Name;
        // This check ends the test when it fails, because the lines below read the first element.
        ASSERT_EQ(boxes.Shown.size(), 1u) << c.Name;
        EXPECT_EQ(boxes.Shown[0].Text, QString::fromLatin1(c.Text));
        EXPECT_EQ(boxes.Shown[0].Caption, QString()) << c.Name;
        EXPECT_EQ(boxes.Shown[0].Icon, c.Icon) << c.Name;
        EXPECT_EQ(boxes.Shown[0].Owner, nullptr) << c.Name;
        EXPECT_FALSE(form->isVisible());
    }
}

TEST_F(MainWindowTest, ClosingAsksAndNoKeepsEverything)
{
    Show();
    const auto& ui = form->Controls();
    ui.Edit2->setText(QStringLiteral("Keep me"));
    // The recorded box returns this answer at once, so it must be in place before Exit is
    // triggered.
    boxes.Answer = mrNo;
    ui.Exit1->trigger();
    ASSERT_EQ(boxes.Shown.size(), 1u);
    // A copy is kept because the second question is added to the same vector, which may move its
    // elements and leave a reference dangling.
    const TMessageBoxRequest q = boxes.Shown[0];
    EXPECT_EQ(q.Text, QStringLiteral("Do you want really exit?"));
    EXPECT_EQ(q.Caption, QString());
    EXPECT_EQ(q.Icon, TMsgIcon::Warning);
    EXPECT_EQ(q.Buttons, TMsgButtons::YesNo);
    EXPECT_EQ(q.DefaultButton, mrYes);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ui.Button10->Caption(), QStringLiteral("Keep me"));

    // The close box asks the same question; Yes lets the window close.
    boxes.Answer = mrYes;
    // close reports whether the window accepted the request, so true means that the answer Yes let
    // it through.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[1].Text, q.Text);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindowTest, DestroyStepDeletesTheMusicFileOnly)
{
    // The two names differ only in the case of one letter, so the test relies on a file system
    // that treats them as separate files.
    const QString music = folder.filePath(QStringLiteral("music.xm"));
    const QString other = folder.filePath(QStringLiteral("Music.xm"));
    for (const QString& f : {music, other}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // Destroying the form runs its destroy step, while the folder belongs to the fixture and
    // remains for the checks.
    form.reset();
    EXPECT_FALSE(QFile::exists(music));
    EXPECT_TRUE(QFile::exists(other));
}

}  // namespace
}  // namespace vbm
