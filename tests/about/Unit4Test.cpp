#include "about/Unit4.h"

#include "about/AboutImage.h"
#include "about/Credits.h"
#include "platform/AudioVersion.h"
#include "platform/OsVersion.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <libopenmpt/libopenmpt.hpp>

#include <cstdlib>
#include <memory>
#include <optional>

namespace vbm {
namespace {

// The offscreen platform keeps the opacity without applying it, and says so
// at every fade step: that notice alone is dropped.
QtMessageHandler gPreviousHandler = nullptr;
// Passes on whatever does not match to the handler that was installed before, so other Qt messages
// still reach the test output. SetUpTestSuite stores that handler and TearDownTestSuite puts it
// back.
void DropOpacityNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support setting window opacity")))
        gPreviousHandler(type, context, message);
}

// Each test gets its own form, audio and folder; only the message handler is shared by the suite.
class AboutWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gPreviousHandler = qInstallMessageHandler(DropOpacityNotice); }
    static void TearDownTestSuite() { qInstallMessageHandler(gPreviousHandler); }
    void SetUp() override
    {
        form = std::make_unique<TForm4>(audio);
        // Nothing creates this file in the new temporary folder, so each showing meets a missing
        // music file. EveryShowingRestartsTheMusicAndTheCredits relies on that when it expects no
        // message box.
        form->SetMusicFile(folder.filePath(QStringLiteral("music.xm")));
        // The unseen fade-in of creation has run its course by the first showing.
        while (form->fadetimer->isActive())
            form->fadetimerTimer();
        // Creation has left calls in the log; without this the exact call lists and the "Stop"
        // counts would include them.
        audio.Calls.clear();
    }
    // Shown without running the event loop, so the fade moves only by the ticks a test gives.
    void Show()
    {
        form->show();
        // A failed ASSERT here leaves only this helper; the calling test still goes on.
        ASSERT_TRUE(form->isVisible());
    }
    // Calls the timer's handler directly, so n steps happen at once, whether or not the timer is
    // active.
    void Tick(int n)
    {
        for (int i = 0; i < n; ++i)
            form->fadetimerTimer();
    }
    void SendMouse(QEvent::Type type)
    {
        TScrollingCredits* c = form->ScrollingCredits1;
        const QPointF local(40, 40);
        // Qt's buttons() holds the state after the event: a release no longer lists the button
        // that caused it, while a press or double click does.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, local, c->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
        // Delivered before sendEvent returns, so a test can check the credits on its next line.
        QApplication::sendEvent(c, &e);
    }
    int CountCalls(const char* name) const
    {
        // Counts exact names since the log was last cleared.
        return int(std::count(audio.Calls.begin(), audio.Calls.end(), QString::fromLatin1(name)));
    }

    test::MessageBoxRecorder boxes;
    QTemporaryDir folder;
    // Declared before form and so destroyed after it: the form still calls "Free" on the audio as
    // it goes.
    TNullAudio audio;
    std::unique_ptr<TForm4> form;
};

TEST_F(AboutWindowTest, WindowAndControls)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral(" About - Vantro Button Maker"));
    // Equal limits leave the user no other size to drag the window to.
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "fixed size";

    TScrollingCredits* c = form->ScrollingCredits1;
    EXPECT_EQ(c->CreditsFont(), TFont(QStringLiteral("Tahoma"), -11, 0, clBlue));
    EXPECT_EQ(c->BackgroundColor(), clWhite);
    EXPECT_EQ(c->BorderColor(), clNavy);
    EXPECT_TRUE(c->ShowBorder());
    EXPECT_FALSE(c->Animate()) << "not until shown";
    EXPECT_EQ(c->Interval(), 50);
    EXPECT_EQ(c->Credits(), CreditLines(audio.LibrariesText())) << "the audio names its libraries";

    EXPECT_TRUE(form->Label1->wordWrap());
    EXPECT_EQ(form->Label1->text(), SystemLine());
    EXPECT_EQ(form->Label1->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(form->Label1->font().pixelSize(), 9);

    EXPECT_EQ(form->dxButton1->Caption(), QStringLiteral("OK"));
    // In milliseconds: the 86 ticks of a fade-in take at least about 258 ms, the 52 of a fade-out
    // about 156 ms.
    EXPECT_EQ(form->fadetimer->interval(), 3);

    // Each control lies whole inside the window and apart from the others;
    // the system line shows all of its words.
    const QWidget* controls[] = {c, form->Label1, form->Image1, form->dxButton1};
    // Compares every control with every other one; w == other skips a control's overlap with
    // itself.
    for (const QWidget* w : controls) {
        EXPECT_TRUE(form->rect().contains(w->geometry())) << w->objectName().toStdString();
        for (const QWidget* other : controls)
            EXPECT_TRUE(w == other || !w->geometry().intersects(other->geometry()))
                << w->objectName().toStdString() << " over " << other->objectName().toStdString();
    }
    // boundingRect wraps the text to the label's width and grows past the bottom when the lines
    // need more height, so text that would be cut off fails the check.
    const QRect lineRoom = form->Label1->contentsRect();
    EXPECT_TRUE(lineRoom.contains(
        QFontMetrics(form->Label1->font()).boundingRect(lineRoom, Qt::TextWordWrap, form->Label1->text())))
        << form->Label1->text().toStdString();

    // The picture is drawn when the window first shows, and stays for later showings.
    Show();
    // Both sides are brought to one pixel format, since the comparison is about the pixels and not
    // how they are stored.
    EXPECT_EQ(form->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              AboutImage().Image().convertToFormat(QImage::Format_RGB32));
    form->hide();
    form->show();
    EXPECT_EQ(form->Image1->pixmap().size(), QSize(70, 100));
    // The picture's rectangle is placed at 0,0, so a frame or margin on the label that moved its
    // contents inwards would fail here, as would a label that is too small.
    EXPECT_TRUE(form->Image1->contentsRect().contains(QRect(QPoint(0, 0), form->Image1->pixmap().size())));
}

TEST_F(AboutWindowTest, CreationStartsAnUnseenFadeIn)
{
    // A form of its own, because SetUp has already run the fixture's form past this state.
    TForm4 fresh(audio);
    EXPECT_FALSE(fresh.isVisible());
    EXPECT_TRUE(fresh.fadetimer->isActive());
    EXPECT_TRUE(fresh.AlphaBlend());
    EXPECT_EQ(fresh.AlphaBlendValue(), 0);
    EXPECT_FALSE(fresh.FadingOut());
}

TEST(AboutCredits, FortyFiveLinesWithTheGivenTexts)
{
    const QStringList lines = CreditLines(AudioLibrariesText());
    ASSERT_EQ(lines.size(), 45);
    // Numbered from 1, hence the number - 1 below. The gaps (5, 7, 17, 19, 39 and 43) are the
    // lines checked one by one after the loop.
    const std::pair<int, const char*> given[] = {
        {1, "&b&uVantro Button Maker"},
        {2, ""},
        {3, ""},
        {4, "Program for generating image buttons"},
        {6, ""},
        {8, ""},
        {9, "&bButtons:"},
        {10, "TGradBtn (Gradient Button)"},
        {11, "Design eXperience (Style XP Button)"},
        {12, "XiButton (Glass Button)"},
        {13, "XPMenu (Office Button)"},
        {14, "&bOther:"},
        {15, "TScrollingCredits"},
        {16, "JCL, JVCL"},
        {18, ""},
        {20, ""},
        {21, "&b&uWhat is new (v1.5)?"},
        {22, "> Remaked Visual resizing"},
        {23, "> Added feature \"Clear\" for button text"},
        {24, "> Added new CheckBox, RadioButton"},
        {25, "> Improved menu"},
        {26, ""},
        {27, "&b&uTips/Info:"},
        {28, ""},
        {29, "XP Button: If is in Vantro dark backg.,"},
        {30, "then is in button fall a radiant pixels. To remove"},
        {31, "this pixels, you must set the default"},
        {32, "transparent color"},
        {33, "Additional information:"},
        {34, "Press Mouse Double Click on credits"},
        {35, "to stop and mouse click to play"},
        {36, ""},
        {37, "&b&uContact:"},
        {38, ""},
        {40, ""},
        {41, ""},
        {42, ""},
        {44, ""},
        {45, "Thanks to all for using this program!"},
    };
    for (const auto& [number, text] : given)
        EXPECT_EQ(lines[number - 1], QString::fromUtf8(text)) << "line " << number;

    // The lines written for this program.
    EXPECT_EQ(ParseCreditLine(lines[6]).Style, fsBold | fsUnderline) << "line 7 is a heading";
    // The parsed text is tested because the raw line would be non-empty through its style marks
    // alone.
    EXPECT_FALSE(ParseCreditLine(lines[6]).Text.isEmpty());
    // The decoder's release as the library spells it, without packaging suffixes.
    const QString release =
        QString::fromStdString(openmpt::string::get("library_version")).section(QLatin1Char('+'), 0, 0);
    EXPECT_TRUE(lines[16].contains(QStringLiteral("libopenmpt ") + release)) << lines[16].toStdString();
    // QT_VERSION_STR is joined to the literal when the test is compiled, so this is the version of
    // the Qt headers, not of the library loaded at run time.
    EXPECT_TRUE(lines[16].contains(QStringLiteral("Qt Multimedia " QT_VERSION_STR))) << lines[16].toStdString();
    // The lines written here fit between the credits' borders.
    const QFontMetrics tahoma(TFont(QStringLiteral("Tahoma"), -11).ToQFont());
    for (int i : {4, 16, 18, 38})
        EXPECT_LE(tahoma.horizontalAdvance(ParseCreditLine(lines[i]).Text), 273 - 2) << "line " << i + 1;
    // Each line is measured in the style it is drawn in, as bold or italic text can have another
    // width than plain text.
    const QFontMetrics tahomaBold(TFont(QStringLiteral("Tahoma"), -11, fsBold | fsUnderline).ToQFont());
    EXPECT_LE(tahomaBold.horizontalAdvance(ParseCreditLine(lines[6]).Text), 273 - 2) << "line 7";
    const QFontMetrics tahomaItalic(TFont(QStringLiteral("Tahoma"), -11, fsItalic).ToQFont());
    EXPECT_LE(tahomaItalic.horizontalAdvance(ParseCreditLine(lines[42]).Text), 273 - 2) << "line 43";
    EXPECT_EQ(lines[18], QStringLiteral("Music: \"Button Maker Loop\""));
    EXPECT_EQ(ParseCreditLine(lines[42]).Style, fsItalic) << "line 43 is in italics";
    for (int i : {4, 38})
        EXPECT_FALSE(lines[i].isEmpty()) << "line " << i + 1;
    // Goes over all 45 lines, so no line, from the table or not, may carry a mail or web address.
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QLatin1Char('@'))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("www."))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("://"))) << line.toStdString();
    }
}

TEST(AboutImage, SeventyByAHundredAndNotBlank)
{
    const TBitmap b = AboutImage();
    ASSERT_EQ(b.Width(), 70);
    ASSERT_EQ(b.Height(), 100);
    QSet<QRgb> colours;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            colours.insert(b.Image().pixel(x, y));
    // A flat fill would give 1 colour among the 7,000 pixels.
    EXPECT_GT(colours.size(), 20) << "a picture, not a flat fill";
}

// 255 / 3 = 85 steps reach full opacity. The tick after them changes no value but stops the timer
// and turns blending off, so a fade-in needs Tick(86) to be over.
TEST_F(AboutWindowTest, FadeInTakesEightyFiveStepsOfThree)
{
    Show();
    EXPECT_TRUE(form->AlphaBlend());
    EXPECT_EQ(form->AlphaBlendValue(), 0);
    EXPECT_DOUBLE_EQ(form->windowOpacity(), 0.0);
    EXPECT_TRUE(form->fadetimer->isActive());
    for (int i = 1; i <= 85; ++i) {
        Tick(1);
        ASSERT_EQ(form->AlphaBlendValue(), 3 * i);
        ASSERT_TRUE(form->AlphaBlend());
        ASSERT_TRUE(form->fadetimer->isActive()) << "tick " << i;
        // One step is 3 / 255, about 0.012, so the tolerance allows for rounding but not for an
        // opacity that is a step behind.
        ASSERT_NEAR(form->windowOpacity(), 3 * i / 255.0, 0.005);
    }
    Tick(1);
    EXPECT_FALSE(form->fadetimer->isActive()) << "the 86th tick ends the fade-in";
    EXPECT_FALSE(form->AlphaBlend());
    EXPECT_DOUBLE_EQ(form->windowOpacity(), 1.0);
    EXPECT_TRUE(form->isVisible());
}

// 255 / 5 = 51 steps bring the value to 0 with the window still visible; the tick after them
// closes it. The music plays through the whole fade, and "Stop" comes once, with the closing.
TEST_F(AboutWindowTest, FadeOutTakesFiftyOneStepsAndClosesOnTheNext)
{
    Show();
    Tick(86);
    form->dxButton1Click();
    EXPECT_TRUE(form->isVisible()) << "the first close request is refused";
    EXPECT_TRUE(form->FadingOut());
    EXPECT_EQ(form->AlphaBlendValue(), 255);
    EXPECT_TRUE(form->fadetimer->isActive());
    EXPECT_EQ(CountCalls("Stop"), 0);
    for (int i = 1; i <= 51; ++i) {
        Tick(1);
        ASSERT_EQ(form->AlphaBlendValue(), 255 - 5 * i);
        ASSERT_TRUE(form->isVisible()) << "tick " << i;
        ASSERT_NEAR(form->windowOpacity(), (255 - 5 * i) / 255.0, 0.005);
    }
    EXPECT_EQ(CountCalls("Stop"), 0);
    Tick(1);
    EXPECT_FALSE(form->isVisible()) << "the 52nd tick closes";
    EXPECT_FALSE(form->fadetimer->isActive());
    EXPECT_FALSE(form->AlphaBlend());
    EXPECT_EQ(CountCalls("Stop"), 1);
    EXPECT_FALSE(form->ScrollingCredits1->Animate());
}

// The fade-out does not go on from the 30 reached after ten ticks: the value jumps to 255, so this
// fade-out is as long as one from a fully shown window.
TEST_F(AboutWindowTest, CloseDuringFadeInFadesOutFromFullOpacity)
{
    Show();
    Tick(10);
    EXPECT_EQ(form->AlphaBlendValue(), 30);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->FadingOut());
    EXPECT_EQ(form->AlphaBlendValue(), 255);
    Tick(51);
    EXPECT_EQ(form->AlphaBlendValue(), 0);
    EXPECT_TRUE(form->isVisible());
    Tick(1);
    EXPECT_FALSE(form->isVisible());
}

// Five ticks take the value to 255 - 25 = 230. The second request skips the remaining steps but
// must leave the same end state as a full fade-out: one "Stop", no blending, no scrolling.
TEST_F(AboutWindowTest, SecondCloseRequestWhileFadingOutClosesAtOnce)
{
    Show();
    Tick(86);
    form->close();
    Tick(5);
    EXPECT_EQ(form->AlphaBlendValue(), 230);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(CountCalls("Stop"), 1);
    EXPECT_FALSE(form->AlphaBlend());
    EXPECT_FALSE(form->ScrollingCredits1->Animate());
    EXPECT_FALSE(form->fadetimer->isActive()) << "nothing fades on in a closed window";
}

TEST_F(AboutWindowTest, DialogRejectionIsACloseRequest)
{
    Show();
    Tick(86);
    // Escape reaching the window itself ends up here.
    form->reject();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->FadingOut());
    EXPECT_TRUE(form->fadetimer->isActive());
}

// Escape typed by the user is a close request as "OK" is, also while "OK"
// (a control that takes the keys it is given) has the focus.
TEST_F(AboutWindowTest, EscapeFromAnyControlIsACloseRequest)
{
    Show();
    form->activateWindow();
    // The wait runs the event loop, so the real timer may already have made some steps; 86 ticks
    // are enough from any of them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Tick(86);
    form->dxButton1->setFocus();
    ASSERT_TRUE(form->dxButton1->hasFocus());
    // Makes sure that the key below, and nothing earlier, starts the fade-out.
    ASSERT_FALSE(form->FadingOut());
    QTest::keyClick(form->dxButton1, Qt::Key_Escape);
    EXPECT_TRUE(form->FadingOut());
}

TEST_F(AboutWindowTest, EveryShowingRestartsTheMusicAndTheCredits)
{
    Show();
    // The whole list is compared, so the order counts and an extra call fails too.
    EXPECT_EQ(audio.Calls, (std::vector<QString>{"Start", "MusicLoad", "ChannelPlay"}));
    EXPECT_EQ(audio.LoadedFile, folder.filePath(QStringLiteral("music.xm")));
    EXPECT_EQ(audio.PlayedHandle, form->MusicHandle());
    EXPECT_TRUE(audio.PlayedRestart);
    TScrollingCredits* c = form->ScrollingCredits1;
    EXPECT_TRUE(c->Animate());
    EXPECT_EQ(c->Position(), c->Height()) << "the credits start just below the box";
    // Each step moves the credits up by one, which gives the Height() - 30 expected after the
    // closing.
    for (int i = 0; i < 30; ++i)
        c->Step();

    // The first request starts the fade-out and the second closes at once, so no ticks are needed.
    form->close();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(audio.Calls.back(), QStringLiteral("Stop"));
    EXPECT_FALSE(c->Animate());
    EXPECT_EQ(c->Position(), c->Height() - 30) << "hiding leaves the credits where they were";

    audio.Calls.clear();
    Show();
    EXPECT_EQ(audio.Calls, (std::vector<QString>{"Start", "MusicLoad", "ChannelPlay"}));
    EXPECT_TRUE(audio.PlayedRestart);
    EXPECT_EQ(c->Position(), c->Height());
    EXPECT_TRUE(c->Animate());
    EXPECT_FALSE(form->FadingOut());
    EXPECT_EQ(form->AlphaBlendValue(), 0) << "a new fade-in";
    EXPECT_TRUE(boxes.Shown.empty()) << "a missing music file is silence, not a message";
}

// The events come in the order Qt sends them for a double click: press, release, double click,
// release. The last release must not count as the click that resumes the scrolling.
TEST_F(AboutWindowTest, DoubleClickHaltsTheCreditsAndAClickResumesThem)
{
    Show();
    TScrollingCredits* c = form->ScrollingCredits1;
    SendMouse(QEvent::MouseButtonPress);
    SendMouse(QEvent::MouseButtonRelease);
    SendMouse(QEvent::MouseButtonDblClick);
    SendMouse(QEvent::MouseButtonRelease);
    EXPECT_EQ(c->Interval(), 0);
    EXPECT_FALSE(c->Scrolling());
    // A new showing does not undo the halt; the next single click does.
    form->close();
    form->close();
    Show();
    EXPECT_EQ(c->Interval(), 0);
    SendMouse(QEvent::MouseButtonPress);
    SendMouse(QEvent::MouseButtonRelease);
    EXPECT_EQ(c->Interval(), 50);
    EXPECT_TRUE(c->Scrolling());
}

TEST_F(AboutWindowTest, ModalShowingEndsAfterTheFadeOut)
{
    // The real timer drives both fades here; only the outcome is checked.
    QTimer::singleShot(0, form.get(), [this] { form->dxButton1Click(); });
    // Keeps a window that never closes from hanging the test run: after 20 seconds exec() ends
    // with 99, a result checked for below.
    QTimer::singleShot(20000, form.get(), [this] { form->done(99); });
    const int result = form->exec();
    EXPECT_NE(result, 99) << "the window never closed";
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(audio.Calls, (std::vector<QString>{"Start", "MusicLoad", "ChannelPlay", "Stop"}));
}

TEST(AboutWindowLifetime, DestroyReleasesTheAudio)
{
    TNullAudio audio;
    {
        // The inner block ends the form's life while the audio still exists, so the log can be
        // read afterwards.
        TForm4 form(audio);
    }
    ASSERT_FALSE(audio.Calls.empty());
    EXPECT_EQ(audio.Calls.back(), QStringLiteral("Free"));
}

}  // namespace
// Minimised by the window manager (openbox minimises the main window with
// it), the about window comes back at once with the main window, and the
// showing and its music go on.
TEST_F(AboutWindowTest, MinimisingIsTakenBackWithTheMainWindow)
{
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // The fixture's form was made without an owner, so this test needs its own. It is declared
    // after owner and destroyed first, which takes it off its parent's list before the parent
    // deletes its children.
    TForm4 about(audio, &owner);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    owner.setWindowState(Qt::WindowMinimized);
    about.setWindowState(Qt::WindowMinimized);
    // Runs the event loop until both windows are back, for two seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !about.isMinimized() && !owner.isMinimized(); }, 2000));
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(CountCalls("Stop"), 0);
}

// Every showing puts the frame in the same place, centred on the screen.
TEST_F(AboutWindowTest, CentredAtEveryShowing)
{
    QWidget owner;
    // Placed off to one side, so that a window centred on its owner would not usually pass for one
    // centred on the screen.
    owner.setGeometry(40, 50, 300, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    TForm4 about(audio, &owner);
    std::optional<QRect> first;
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        const QRect area = about.screen()->availableGeometry(), frame = about.frameGeometry();
        // Compares the gap on the left with the gap on the right. An odd remainder cannot be
        // halved: 499 spare pixels make gaps of 249 and 250, hence the 1 allowed.
        EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1);
        EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1);
        if (!first)
            first = frame;
        // Means something from the second showing on; the first is compared with itself.
        EXPECT_EQ(frame, *first);
        // hide() and not close(), whose first request would only start the fade-out.
        about.hide();
    }
}

}  // namespace vbm
