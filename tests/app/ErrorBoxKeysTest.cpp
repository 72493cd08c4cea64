// A button clicked with the mouse whose handler fails shows the error in a
// real message box. Enter closes the box on its press; its release then
// reaches the window behind, where the button still holds the focus, and must
// not run the button again.

#include "platform/ControlInput.h"
#include "presets/Unit7.h"
#include "tests/app/PageSaveFixture.h"
#include "tests/common/AnswerDialogs.h"
#include "tests/presets/FakePresetsPage.h"

#include <QInputDialog>

namespace vbm {
namespace {

using namespace test;

void ClickWithMouse(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }

class ErrorBoxKeysTest : public PageSaveTest {};

TEST_F(ErrorBoxKeysTest, FailedSaveShowsCannotCreateFileOnce)
{
    Show();
    form->StyleTag = TLook::Windows;
    dialog->SetDirectory(out.path());
    dialog->Edit1->setText(QStringLiteral("a/b"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    test::EnterClosesBoxes closer(dialog.get());
    ClickWithMouse(dialog->Button1);
    ASSERT_EQ(closer.Texts.size(), 1) << closer.Texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(closer.Texts[0].startsWith(QStringLiteral("Cannot create file")));
    EXPECT_TRUE(dialog->isVisible());
    // The click is over: the button is released, and the next key typed on it does not save again.
    EXPECT_FALSE(dialog->Button1->DrawMarks().Contains(TJvXPDrawMark::Pressed));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(closer.Texts.size(), 1) << closer.Texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(SavedFiles().isEmpty());
}

TEST_F(ErrorBoxKeysTest, UnreadableGlyphDoesNotBringTheOpenDialogBack)
{
    Show();
    const auto& ui = form->Controls();
    const QString bad = folder.filePath(QStringLiteral("bad.bmp"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    // The glyph "Set" of the office and the glass pages.
    for (TJvXPButton* set : {ui.JvXPButton1, ui.dxButton7}) {
        ui.PageControl1->setCurrentWidget(set == ui.JvXPButton1 ? ui.TabSheet1 : ui.TabSheet4);
        int opened = 0;
        const test::AnswerEvery<QFileDialog> answer([&](QFileDialog& d) {
            ++opened;
            d.selectFile(bad);
            return true;
        });
        test::EnterClosesBoxes closer(form.get());
        ClickWithMouse(set);
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        EXPECT_EQ(opened, 1) << set->objectName().toStdString();
        EXPECT_EQ(closer.Texts.size(), 1) << set->objectName().toStdString();
    }
}

TEST_F(ErrorBoxKeysTest, PresetThatCannotBeWrittenDoesNotAskForTheNameAgain)
{
    test::FakePresetsPage page;
    page.Database = folder.filePath(QStringLiteral("missing/Database.ini"));
    TForm7 manager;
    manager.SetPage(&page);
    int asked = 0;
    const test::AnswerEvery<QInputDialog> name([&asked](QInputDialog& d) {
        ++asked;
        d.setTextValue(QStringLiteral("Sky"));
        return true;
    });
    manager.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&manager));
    {
        test::EnterClosesBoxes closer(&manager);
        ClickWithMouse(manager.dxButton1);
        QTest::keyClick(manager.windowHandle(), Qt::Key_Escape);
        EXPECT_EQ(asked, 1);
        ASSERT_EQ(closer.Texts.size(), 1);
        EXPECT_EQ(closer.Texts[0],
                  QStringLiteral("Unable to write to %1: No such file or directory").arg(page.Database));
    }
}

}  // namespace
}  // namespace vbm
