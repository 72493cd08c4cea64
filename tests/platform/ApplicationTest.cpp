/*
 * Drives the application object's message and input boxes and its handling of exceptions that
 * escape from event handlers. Error tests put a MessageBoxRecorder in place and read the recorded
 * requests. Tests of real boxes arm AnswerWhenShown first, because the call that opens the box
 * returns only once it is answered. The layout test also runs in child processes that are given
 * small screens, with an environment variable telling the child which size to expect.
 */
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Errors.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace vbm {
namespace {

TEST(Application, AnErrorEndsOnlyItsHandlerAndIsShownWithItsOwnMessage)
{
    test::MessageBoxRecorder boxes;
    Application()->SetTitle(QStringLiteral("Probe title"));
    QWidget window;
    auto* c = new TCustomControl(&window);
    c->SetBounds(0, 0, 40, 20);
    int clicks = 0;
    c->OnClick = [&clicks](TObject*) {
        ++clicks;
        // The exception leaves the handler while Qt is delivering a mouse event, so it has to be
        // caught before it reaches Qt's own code. The second click shows that delivery still works
        // afterwards.
        throw EFCreateError(QStringLiteral("Cannot create file \"/x/BTN1.bmp\". Permission denied"));
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 2);  // the program went on handling events
    // An ASSERT rather than an EXPECT, since the lines below index into the list.
    ASSERT_EQ(boxes.Shown.size(), 2u);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("Cannot create file \"/x/BTN1.bmp\". Permission denied"));
    EXPECT_EQ(boxes.Shown[0].Caption, QStringLiteral("Probe title"));
    EXPECT_EQ(boxes.Shown[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(boxes.Shown[0].Buttons, TMsgButtons::OK);
}

TEST(Application, AnErrorBoxBelongsToTheActiveWindowOrElseToTheShownMainWindow)
{
    // A compositor may leave every window inactive: the box then belongs to
    // the main window, so that it is placed over it, not wherever.
    test::MessageBoxRecorder boxes;
    QMainWindow main;
    QWidget other;
    main.show();
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const auto raise = [] { CallGuarded([] { throw EFCreateError(QStringLiteral("no")); }); };
    // Showing the windows may have activated one of them, so the active window is cleared to reach
    // the fallback to the main window.
    QApplication::setActiveWindow(nullptr);
    raise();
    QApplication::setActiveWindow(&other);
    raise();
    // With the main window hidden and nothing active there is no window left to own the box, so
    // the third owner is null, although the other window is still shown.
    main.hide();
    QApplication::setActiveWindow(nullptr);
    raise();
    ASSERT_EQ(boxes.Shown.size(), 3u);
    EXPECT_EQ(boxes.Shown[0].Owner, &main);
    EXPECT_EQ(boxes.Shown[1].Owner, &other);
    EXPECT_EQ(boxes.Shown[2].Owner, nullptr);
}

TEST(Application, TheEventLoopSurvivesAnErrorFromATimer)
{
    test::MessageBoxRecorder boxes;
    QEventLoop loop;
    bool later = false;
    // A plain std::runtime_error, not one of the platform's error classes: its what() text has to
    // reach the box too.
    QTimer::singleShot(0, [] { throw std::runtime_error("timer failed"); });
    // This later timer is the only thing that quits the loop. Had the error ended the loop early,
    // the flag would still be false.
    QTimer::singleShot(20, [&] {
        later = true;
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(later);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, QStringLiteral("timer failed"));
    EXPECT_EQ(Application()->LastErrorMessage(), QStringLiteral("timer failed"));
}

TEST(Application, MessageBoxShowsTheRequestAndAnswersWithThePressedButton)
{
    TMessageBoxRequest r;
    r.Text = QStringLiteral("Do you want really exit?");
    r.Caption = QStringLiteral("Probe");
    r.Buttons = TMsgButtons::YesNo;
    r.Icon = TMsgIcon::Warning;
    r.DefaultButton = mrNo;
    struct Seen {
        QString Title, Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        // Both pointers are taken while the box is up and afterwards only compared as addresses,
        // never followed.
        QAbstractButton* Default = nullptr;
        QAbstractButton* No = nullptr;
    } seen;
    test::AnswerWhenShown<QMessageBox>([&seen](QMessageBox& box) {
        seen.Title = box.windowTitle();
        seen.Text = box.text();
        seen.Icon = box.icon();
        seen.Default = box.defaultButton();
        seen.No = box.button(QMessageBox::No);
        // Yes is pressed while No is the default, so the answer mrYes can't come from the default
        // button.
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(Application()->MessageBox(r), mrYes);
    EXPECT_EQ(seen.Title, r.Caption);
    EXPECT_EQ(seen.Text, r.Text);
    EXPECT_EQ(seen.Icon, QMessageBox::Warning);
    // Without this check two null pointers would pass the comparison below.
    EXPECT_NE(seen.Default, nullptr);
    EXPECT_EQ(seen.Default, seen.No);

    // Closed without a button, the box answers as its last button.
    test::AnswerWhenShown<QMessageBox>([](QMessageBox& box) { box.reject(); });
    EXPECT_EQ(Application()->MessageBox(r), mrNo);
    // The request still names mrNo as its default, which is not among these buttons; closing the
    // box must answer mrCancel all the same.
    r.Buttons = TMsgButtons::OKCancel;
    test::AnswerWhenShown<QMessageBox>([](QMessageBox& box) { box.reject(); });
    EXPECT_EQ(Application()->MessageBox(r), mrCancel);
}

// What a shown box looked like, taken while it was up.
struct TShownBox {
    QRect Frame, Screen;
    // The first is the box's own text property, the second what its visible label displays, which
    // may be shortened.
    QString BoxText, ShownText;
    bool TextFits = false;  // no line wider than the label, no line below it
    int Lines = 0;
};

TShownBox ShowBox(const QString& text)
{
    TShownBox seen;
    test::AnswerWhenShown<QMessageBox>([&seen](QMessageBox& box) {
        seen.Frame = box.frameGeometry();
        seen.Screen = box.screen()->availableGeometry();
        seen.BoxText = box.text();
        // The label the user reads, whichever it is: the one shown.
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            // Skips hidden labels, empty ones and the one that carries the icon as a pixmap.
            if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            seen.ShownText = label->text();
            // Zero-width spaces only offer places to break a long word and can't be seen, so they
            // are taken out before comparing with the message.
            seen.ShownText.remove(QChar(0x200B));
            seen.TextFits = label->minimumSizeHint().width() <= label->width() &&
                            label->heightForWidth(label->width()) <= label->height() &&
                            box.rect().contains(label->geometry());
            // Whole-number division: a label 40 high with a line spacing of 17 counts as 2 lines,
            // so slack of less than a line does not add one.
            seen.Lines = label->height() / label->fontMetrics().lineSpacing();
        }
        // Pressing OK ends the wait in MessageBox, so everything has to be measured before this.
        box.button(QMessageBox::Ok)->click();
    });
    TMessageBoxRequest r;
    r.Text = text;
    r.Caption = QStringLiteral("Probe");
    r.Icon = TMsgIcon::Error;
    EXPECT_EQ(mrOk, Application()->MessageBox(r));
    return seen;
}

// Run again in a process of its own by the small-screen test, told the size
// of the screen it was given.
const char* const kScreenSizeVariable = "VBM_TEST_SCREEN_SIZE";

TEST(Application, AMessageBoxNeverGrowsPastTheScreenAndItsTextStaysReadable)
{
    // In the child process, makes sure that the screen really has the requested size; otherwise
    // the run could pass on some other screen and prove nothing.
    if (const QByteArray size = qgetenv(kScreenSizeVariable); !size.isEmpty()) {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        ASSERT_EQ(size.toStdString(), QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
    }
    QString deep;
    // Each part is numbered with the length so far: /folder0, /folder8, /folder16 and so on. The
    // last part adds at most 11 characters, so the path ends between 4,000 and 4,010 long.
    while (deep.size() < 4000)
        deep += QStringLiteral("/folder%1").arg(deep.size());
    const QString tooLongName = QStringLiteral("Cannot create file \"/home/user/Pictures/%1.bmp\". File name too long")
                                    .arg(QString(300, QLatin1Char('n')));
    struct Case {
        const char* Name;
        QString Text;
    };
    const Case cases[] = {
        {"a short question", QStringLiteral("Do you want really exit?")},
        {"a name too long", tooLongName},
        {"a path of 4,000 characters",
         QStringLiteral("Cannot create file \"%1/BTN1.bmp\". No such file or directory").arg(deep)},
        {"a word of 4,000 characters", QStringLiteral("Unable to write to %1").arg(QString(4000, QLatin1Char('w')))},
        {"many words", QStringLiteral("one two three four five six seven eight nine ten ").repeated(60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TShownBox seen = ShowBox(c.Text);
        EXPECT_EQ(c.Text, seen.BoxText) << "the box's own text is the message as given";
        // Inside the screen with room to spare at every edge.
        EXPECT_TRUE(seen.Screen.adjusted(16, 16, -16, -16).contains(seen.Frame))
            << seen.Frame.x() << "," << seen.Frame.y() << " " << seen.Frame.width() << "x" << seen.Frame.height()
            << " on " << seen.Screen.width() << "x" << seen.Screen.height();
        EXPECT_TRUE(seen.TextFits) << "text cut off";
        if (seen.ShownText != c.Text) {
            // Shortened in the middle: the start and the end are still read.
            const qsizetype cut = seen.ShownText.indexOf(QChar(0x2026));
            // With no ellipsis in the text indexOf gives -1, which fails here and stops the test
            // before left() and mid() use it.
            ASSERT_GT(cut, 20) << seen.ShownText.toStdString();
            EXPECT_TRUE(c.Text.startsWith(seen.ShownText.left(cut)));
            EXPECT_TRUE(c.Text.endsWith(seen.ShownText.mid(cut + 1)));
            EXPECT_GT(seen.ShownText.size() - cut - 1, 20);
        }
        // Only the short question is under 100 characters; the other texts run to hundreds or
        // thousands.
        if (c.Text.size() < 100) {
            EXPECT_EQ(1, seen.Lines) << "a short text stays on one line";
        }
    }
    // Where a few lines of it fit the screen, the message is shown whole, wrapped.
    if (QGuiApplication::primaryScreen()->availableGeometry().width() >= 640) {
        EXPECT_EQ(tooLongName, ShowBox(tooLongName).ShownText);
    }
}

TEST(Application, AMessageBoxFitsASmallScreenToo)
{
    // Keeps a process that was itself started for a small screen from starting more of them.
    if (qEnvironmentVariableIsSet(kScreenSizeVariable))
        GTEST_SKIP() << "the run on a small screen itself";
    for (const QSize size : {QSize(640, 480), QSize(320, 240)}) {
        // Also the value handed to the child, which builds the same width-x-height text from its
        // screen, so the two formats must stay alike.
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir dir;
        QFile config(dir.filePath(QStringLiteral("screen.json")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("{\"screens\": [{\"name\": \"small\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                    "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                         .arg(size.width())
                         .arg(size.height())
                         .toUtf8());
        // Closing writes out the buffered text, which the child needs to find on disk when it
        // starts.
        config.close();
        QProcess run;
        // Setting a process environment replaces the inherited one, so the variable is added to a
        // copy of the current environment.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kScreenSizeVariable), name);
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        // The command line's platform wins over the one the test main sets.
        run.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=Application.AMessageBoxNeverGrowsPastTheScreenAndItsTextStaysReadable"),
             QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + config.fileName()});
        // Waits up to two minutes, and is false as well when the program could not be started.
        ASSERT_TRUE(run.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(run.readAll());
        EXPECT_EQ(0, run.exitCode()) << output.toStdString();
        // The exit code alone is not enough: a filter that matches no test can also end with 0.
        // Renaming the layout test means changing the filter above too.
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
    }
}

TEST(Application, InputBoxReturnsTheTypedTextOnlyOnOk)
{
    QString prompt;
    test::AnswerWhenShown<QInputDialog>([&prompt](QInputDialog& box) {
        prompt = box.labelText();
        EXPECT_EQ(box.textValue(), QStringLiteral("x"));
        box.setTextValue(QStringLiteral("typed"));
        box.accept();
    });
    // Differs from both the initial text and the typed one, so the result shows that OK wrote to
    // it.
    QString value = QStringLiteral("before");
    EXPECT_TRUE(Application()->InputBox({QStringLiteral("Add"), QStringLiteral("Name"), QStringLiteral("x")}, value));
    EXPECT_EQ(prompt, QStringLiteral("Name"));
    EXPECT_EQ(value, QStringLiteral("typed"));

    test::AnswerWhenShown<QInputDialog>([](QInputDialog& box) {
        box.setTextValue(QStringLiteral("dropped"));
        box.reject();
    });
    EXPECT_FALSE(Application()->InputBox({QStringLiteral("Add"), QStringLiteral("Name"), QStringLiteral("x")}, value));
    // The text kept from the first call has to survive: neither the dropped text nor the initial
    // "x" may replace it on Cancel.
    EXPECT_EQ(value, QStringLiteral("typed"));
}

}  // namespace
}  // namespace vbm
