/*
 * Drives the presets window with simulated mouse clicks and judges it by four results: the bytes
 * of the database file, the message boxes recorded, the calls logged by the fake page, and whether
 * the window is still open. The modal dialogs are answered by two objects that read `typed` and
 * `chosen`, so a test sets those before it clicks. Actions that go through refresh the page's list
 * and close the window, while cancelled or failed ones leave both alone. The last two tests use
 * the window without the fixture, under a main window of their own, to check its placement and its
 * return from being minimised.
 */
#include "presets/Unit7.h"
#include "tests/common/AnswerDialogs.h"

#include "platform/IniFile.h"
#include "tests/common/FileBytes.h"
#include "tests/common/FileSizeLimit.h"
#include "tests/common/TestSupport.h"
#include "tests/presets/FakePresetsPage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QInputDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

namespace vbm {

namespace {

using test::ReadAll;
using test::WriteAll;

class PresetsManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        page.Database = database;
        // Every label starts out the same colour, so a test that changes one label can see that
        // change alone in the stored line.
        page.Labels.fill(clNavy);
        form.SetPage(&page);
        // The request is recorded before the answer is chosen, so cancelled input boxes count in
        // `inputs` too.
        names = std::make_unique<test::AnswerEvery<QInputDialog>>([this](QInputDialog& d) {
            inputs.push_back({d.windowTitle(), d.labelText(), d.textValue()});
            if (!typed)
                return false;
            // An engaged but empty `typed` gets here: the box is accepted with no text, which is a
            // different case from cancelling it.
            d.setTextValue(*typed);
            return true;
        });
        opens = std::make_unique<test::AnswerEvery<QFileDialog>>([this](QFileDialog& d) {
            openFilters << d.nameFilters().join(QStringLiteral(";;"));
            if (chosen.isEmpty())
                return false;
            d.selectFile(chosen);
            return true;
        });
        form.show();
        // A fatal failure in SetUp keeps the test body from running, so no test clicks in a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override
    {
        // Both answerers use members of this fixture, and `chosen` is declared after `opens`, so
        // it would be destroyed first. Dropping them here means neither outlives what it reads.
        names.reset();
        opens.reset();
    }
    // The point is relative to the button's own corner and lies inside the smallest one, which is
    // 57 by 25.
    void Click(TJvXPButton* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }
    // The list as the glass page shows it after start-up.
    void LoadList()
    {
        LoadPresetNames(page, database);
        // Forgets the calls made by loading, so a later comparison with the log sees just what the
        // click caused.
        page.Log.clear();
    }
    // The index counts from zero over the boxes recorded since the last clear. A failed ASSERT
    // here leaves this helper alone, and the calling test carries on.
    void ExpectBox(std::size_t i, const char* text, const char* caption, TMsgIcon icon)
    {
        ASSERT_GT(boxes.Shown.size(), i);
        EXPECT_EQ(boxes.Shown[i].Text, QString::fromLatin1(text));
        EXPECT_EQ(boxes.Shown[i].Caption, QString::fromLatin1(caption));
        // An empty caption is no caption at all, not the program's name.
        EXPECT_EQ(boxes.Shown[i].EmptyTitle, *caption == '\0');
        EXPECT_EQ(boxes.Shown[i].Icon, icon);
        EXPECT_EQ(boxes.Shown[i].Buttons, TMsgButtons::OK);
    }

    QTemporaryDir dir;
    // Initialised from `dir`, so it must stay declared after it. The file itself does not exist
    // until a test or the window writes it.
    QString database = dir.filePath(QStringLiteral("Database.ini"));
    test::FakePresetsPage page;
    test::MessageBoxRecorder boxes;
    std::vector<TInputBoxRequest> inputs;
    std::optional<QString> typed;  // nullopt: the input box is cancelled
    // Answers the name input box while the test runs.
    std::unique_ptr<test::AnswerEvery<QInputDialog>> names;
    QStringList openFilters;
    // Answers the open dialog while the test runs.
    std::unique_ptr<test::AnswerEvery<QFileDialog>> opens;
    QString chosen;  // empty: the open dialog is cancelled
    // Declared after `page`, whose address it is given, so that it is destroyed while the page
    // still exists.
    TForm7 form;
};

}  // namespace

TEST_F(PresetsManager, WindowAndControls)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Presets..."));
    EXPECT_EQ(form.size(), QSize(129, 153));
    // Equal minimum and maximum sizes are what stop the user resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    struct Row {
        TJvXPButton* Button;
        QRect Bounds;
        const char* Caption;
    };
    for (const Row& r : {Row{form.dxButton1, {8, 8, 113, 25}, "Add to presets"},
                         Row{form.dxButton2, {8, 40, 113, 25}, "Delete from presets"},
                         Row{form.JvXPButton1, {8, 71, 113, 35}, "Merge/Update Database"},
                         Row{form.dxButton3, {8, 121, 57, 25}, "OK"}}) {
        EXPECT_EQ(r.Button->geometry(), r.Bounds) << r.Caption;
        EXPECT_EQ(r.Button->Caption(), QString::fromLatin1(r.Caption));
    }
    EXPECT_TRUE(form.dxButton3->Font().Style() & fsBold);
    EXPECT_FALSE(form.dxButton1->Font().Style() & fsBold);
    EXPECT_EQ(form.OpenDialog1.FileName, QStringLiteral("*.ini"));
    EXPECT_EQ(form.OpenDialog1.Filter, QStringLiteral("INI File (*.ini)|*.ini"));

    Click(form.dxButton3);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(boxes.Shown.empty());
    // Opening the window and closing it with OK must not create a database as a side effect.
    EXPECT_FALSE(QFile::exists(database));
    EXPECT_TRUE(page.Log.isEmpty());
}

TEST_F(PresetsManager, AddStoresTheLabelsUnderTheTypedNameAndRefreshesTheList)
{
    WriteAll(database, "[1Presets]\r\nFirst=clRed|0\r\n");
    LoadList();
    typed = QStringLiteral("Deep Sea");
    page.Gradient = false;
    Click(form.dxButton1);

    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].Caption, QStringLiteral("Add to presets database"));
    EXPECT_EQ(inputs[0].Prompt, QStringLiteral("Set presets name"));
    EXPECT_EQ(inputs[0].Default, QString());
    // The earlier line keeps its bytes and the new one goes after it. The expected text is built
    // from the page after the click, so the page's settings must not have changed in between.
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nFirst=clRed|0\r\nDeep Sea=" + PresetLine(page).toUtf8() + "\r\n");
    // Listed last, the first shown, nothing applied.
    EXPECT_EQ(page.Log, QStringList{QStringLiteral("items First,Deep Sea")});
    EXPECT_EQ(page.PresetText(), QStringLiteral("First"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(boxes.Shown.empty());

    // The same name in other letters replaces the stored preset.
    form.show();
    typed = QStringLiteral("DEEP SEA");
    page.Labels[0] = clRed;
    Click(form.dxButton1);
    // A replacement keeps both the position and the first spelling of the key: still "Deep Sea",
    // not "DEEP SEA", and no third entry.
    EXPECT_EQ(TIniFile(database).ReadSection(QStringLiteral("1Presets")), (QStringList{"First", "Deep Sea"}));
    // Read back under yet another spelling. Label 0 was turned red after the first add and the
    // others stayed navy, so this start proves that the value was replaced.
    EXPECT_TRUE(TIniFile(database)
                    .ReadString(QStringLiteral("1Presets"), QStringLiteral("deep sea"), {})
                    .startsWith(QStringLiteral("clRed|clNavy|")));
}

TEST_F(PresetsManager, AddWithoutADatabaseCreatesIt)
{
    typed = QStringLiteral("Only");
    Click(form.dxButton1);
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nOnly=" + PresetLine(page).toUtf8() + "\r\n");
    // The list was never loaded in this test, so its one item can come only from the refresh after
    // the add.
    EXPECT_EQ(page.Items, QStringList{QStringLiteral("Only")});
}

TEST_F(PresetsManager, AddCancelledEmptyOrRefusedWritesNothingAndStaysOpen)
{
    Click(form.dxButton1);  // cancelled
    typed = QString();
    Click(form.dxButton1);
    // Two requests, one cancelled and one accepted empty: both end without a warning, unlike the
    // names below.
    EXPECT_EQ(inputs.size(), 2u);
    EXPECT_TRUE(boxes.Shown.empty());
    // "#Sky" and "a:b" read otherwise in other INI readers (a comment, the key "a").
    for (const char* name : {" Sky", "Sky ", "  ", "a=b", "[Sky]", ";Sky", "Sky\nX", "#Sky", "a:b"}) {
        // Cleared on each pass so that exactly one box belongs to each name. The window stays open
        // after a refusal, so the next click needs no new show().
        boxes.Shown.clear();
        typed = QString::fromLatin1(name);
        Click(form.dxButton1);
        ASSERT_EQ(boxes.Shown.size(), 1u) << name;
        EXPECT_EQ(boxes.Shown[0].Text, PresetNameProblem(typed.value()));
        EXPECT_EQ(boxes.Shown[0].Caption, QStringLiteral("Vantro Button Maker"));
        EXPECT_EQ(boxes.Shown[0].Icon, TMsgIcon::Warning);
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(QFile::exists(database));
    EXPECT_TRUE(page.Log.isEmpty());
}

TEST_F(PresetsManager, AddThatCannotBeWrittenShowsTheErrorAndStaysOpen)
{
    // The folder does not exist, so the file cannot be created. The path is changed after the
    // window was given the page, and the error must name this new one.
    page.Database = dir.filePath(QStringLiteral("missing/Database.ini"));
    typed = QStringLiteral("Sky");
    Click(form.dxButton1);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text,
              QStringLiteral("Unable to write to %1: No such file or directory").arg(page.Database));
    EXPECT_EQ(boxes.Shown[0].Icon, TMsgIcon::Error);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(page.Log.isEmpty());
}

TEST_F(PresetsManager, DeleteOffersTheShownNameAndRemovesIt)
{
    WriteAll(database, "[1Presets]\r\nA=1\r\nB=2\r\n");
    // Loading makes A the shown name, which the input box is then expected to offer as its
    // default.
    LoadList();
    typed = QStringLiteral("A");
    Click(form.dxButton2);
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].Caption, QStringLiteral("Delete from presets database"));
    EXPECT_EQ(inputs[0].Prompt, QStringLiteral("Set name of preset to delete"));
    EXPECT_EQ(inputs[0].Default, QStringLiteral("A"));
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nB=2\r\n");
    EXPECT_EQ(page.Log, QStringList{QStringLiteral("items B")});
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(PresetsManager, DeleteOfAMissingNameWarnsThenRefreshesAndCloses)
{
    WriteAll(database, "[1Presets]\r\nA=1\r\nE=Error\r\n");
    LoadList();
    // Z is absent, while e differs from the stored key E in case only, and E holds the word Error.
    // Both get the warning, and E stays in the list and in the file.
    for (const char* name : {"Z", "e"}) {
        // The warning does not keep the window open, so each pass has to show it again.
        form.show();
        boxes.Shown.clear();
        page.Log.clear();
        typed = QString::fromLatin1(name);
        Click(form.dxButton2);
        ExpectBox(0, "This preset was not found in database!", "Vantro Button Maker", TMsgIcon::Warning);
        EXPECT_EQ(page.Log, QStringList{QStringLiteral("items A,E")});
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nA=1\r\nE=Error\r\n");
}

TEST_F(PresetsManager, DeleteCancelledOrThatCannotBeWritten)
{
    WriteAll(database, "[1Presets]\r\nA=1\r\n");
    page.Log.clear();
    Click(form.dxButton2);  // cancelled: the list shows nothing, so the box offered an empty name
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].Default, QString());
    typed = QString();
    Click(form.dxButton2);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(boxes.Shown.empty());

    typed = QStringLiteral("A");
    {
        // The header line alone takes 12 bytes, more than the 4 allowed, so the rewrite fails. The
        // inner block confines the limit to this click.
        test::FileSizeLimit full(4);
        Click(form.dxButton2);
    }
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("Unable to write to %1: File too large").arg(database));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(page.Log.isEmpty());
    // A failed rewrite must leave the old content whole, neither cut short nor emptied.
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nA=1\r\n");
}

TEST_F(PresetsManager, MergeAddsNewPresetsReportsAndRefreshes)
{
    WriteAll(database, "[1Presets]\r\nY=ours\r\n");
    LoadList();
    chosen = dir.filePath(QStringLiteral("theirs.ini"));
    WriteAll(chosen, "[1Presets]\r\nX=theirs\r\nY=changed\r\n");
    Click(form.JvXPButton1);
    EXPECT_EQ(openFilters, QStringList{QStringLiteral("INI File (*.ini)")});
    // For a name in both files the database's own value wins: Y stays "ours", and only X is
    // appended.
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nY=ours\r\nX=theirs\r\n");
    ASSERT_EQ(boxes.Shown.size(), 1u);
    ExpectBox(0, "Database Updated!", "", TMsgIcon::Information);
    EXPECT_EQ(page.Log, QStringList{QStringLiteral("items Y,X")});
    EXPECT_FALSE(form.isVisible());

    // With itself: nothing to add, the same report.
    form.show();
    chosen = database;
    Click(form.JvXPButton1);
    // Index 1, because the box from the first merge is still recorded.
    ExpectBox(1, "Database Updated!", "", TMsgIcon::Information);
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nY=ours\r\nX=theirs\r\n");
}

TEST_F(PresetsManager, MergeThatCannotGoAheadLeavesEverythingAndStaysOpen)
{
    Click(form.JvXPButton1);  // cancelled
    EXPECT_TRUE(boxes.Shown.empty());

    // No database yet: the file-open error names it.
    chosen = dir.filePath(QStringLiteral("theirs.ini"));
    WriteAll(chosen, "[1Presets]\r\nX=1\r\n");
    Click(form.JvXPButton1);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(database));
    EXPECT_EQ(boxes.Shown[0].Icon, TMsgIcon::Error);
    // Unlike adding, merging does not create a database that is missing.
    EXPECT_FALSE(QFile::exists(database));

    // A header with a blank before it does not count.
    WriteAll(database, "[1Presets]\r\nY=ours\r\n");
    WriteAll(chosen, " [1Presets]\r\nX=1\r\n");
    Click(form.JvXPButton1);
    ExpectBox(1, "Incorrect file!", "Error", TMsgIcon::Error);
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nY=ours\r\n");

    // A FIFO chosen to merge is refused at once: it no longer holds the open for ever.
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    // Nothing opens this FIFO for writing, so an ordinary blocking open for reading would wait.
    // That the click returns at all is part of the check.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    chosen = fifo;
    Click(form.JvXPButton1);
    ASSERT_EQ(boxes.Shown.size(), 3u);
    EXPECT_EQ(boxes.Shown[2].Text, QStringLiteral("Cannot open file \"%1\". It is not a regular file.").arg(fifo));
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nY=ours\r\n");
    // Takes the FIFO's box off again, so the next failure is once more the third box, at index 2.
    boxes.Shown.pop_back();
    chosen = dir.filePath(QStringLiteral("theirs.ini"));

    // A write that fails stops the merge: no report, no refresh.
    WriteAll(chosen, "[1PRESETS]\r\nX=1\r\nZ=2\r\n");
    {
        // The database is exactly 20 bytes: 12 for the header line and 8 for "Y=ours" with its
        // line end. Adding "X=1" makes it 25, so the write fails as soon as anything is merged in.
        test::FileSizeLimit full(20);
        Click(form.JvXPButton1);
    }
    ASSERT_EQ(boxes.Shown.size(), 3u);
    // Getting as far as the write shows that the header "[1PRESETS]" was accepted: its case does
    // not matter, though a blank before it does.
    EXPECT_EQ(boxes.Shown[2].Text, QStringLiteral("Unable to write to %1: File too large").arg(database));
    EXPECT_EQ(ReadAll(database), "[1Presets]\r\nY=ours\r\n");
    EXPECT_TRUE(form.isVisible());
    // The log is never cleared in this test, so this covers all the merges above.
    EXPECT_TRUE(page.Log.isEmpty());
}

namespace {

// How far the frame sits from centre in the available area of its screen.
QPoint OffCentre(const QWidget& w)
{
    // Each result is the gap on one side minus the gap on the other, so a shift of one pixel
    // changes it by two. With an area from 0 to 99 and a frame from 45 to 54, it is 45 - 45 = 0.
    const QRect area = w.screen()->availableGeometry(), frame = w.frameGeometry();
    return {(frame.left() - area.left()) - (area.right() - frame.right()),
            (frame.top() - area.top()) - (area.bottom() - frame.bottom())};
}

}  // namespace

// Every showing puts the frame in the same place, centred on the main window's
// screen (the window system's frame taken into account once).
TEST(PresetsManagerWindow, CentredAtEveryShowing)
{
    QWidget owner;
    // Placed away from the screen's corner and given a size of its own, so that centring on this
    // window and centring on its screen are different things.
    owner.setGeometry(40, 50, 300, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    TForm7 form(&owner);
    std::optional<QRect> first;
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const QPoint off = OffCentre(form);
        // One pixel is allowed because an odd amount of spare room cannot be split evenly.
        EXPECT_LE(std::abs(off.x()), 1);
        EXPECT_LE(std::abs(off.y()), 1);
        if (!first)
            first = form.frameGeometry();
        // Compared exactly with the first showing: a frame offset added again each time would pass
        // as a small error once but drift here.
        EXPECT_EQ(form.frameGeometry(), *first);
        form.hide();
    }
}

// Minimised by the window manager, with the main window or alone, the
// presets manager comes back at once, and the main window with it.
TEST(PresetsManagerWindow, MinimisingIsTakenBackWithTheMainWindow)
{
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    TForm7 form(&owner);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const bool withOwner : {false, true}) {
        SCOPED_TRACE(withOwner ? "with the main window" : "alone");
        // In the second pass the main window goes down first and the presets window after it; both
        // must come back.
        if (withOwner)
            owner.setWindowState(Qt::WindowMinimized);
        form.setWindowState(Qt::WindowMinimized);
        // Window states change through events, so this keeps processing them for up to two seconds
        // instead of testing at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isMinimized() && !owner.isMinimized(); }, 2000));
        EXPECT_TRUE(form.isVisible());
    }
}

}  // namespace vbm
