// The exit confirmation on a real X server: its window carries no title at
// all, not even the application's, which window managers would show.

#include "tests/app/MainWindowFixture.h"

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace vbm {
namespace {

constexpr char kChildVariable[] = "VBM_EXIT_BOX_CHILD";

// Inside the child on the X server: shows the real box and prints its window's name.
void ReportTheBoxWindowName()
{
    TNullAudio audio;
    QTemporaryDir folder;
    Application()->SetTitle(TForm1::Title());
    TForm1 form(audio, folder.path() + QLatin1Char('/'));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    std::function<void()> answer = [&answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !QTest::qWaitForWindowExposed(box, 100)) {
            QTimer::singleShot(20, answer);
            return;
        }
        QProcess name;
        name.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(box->winId())});
        // An answer that never came reads as an empty name, the very one expected:
        // only a finished, successful run counts.
        const bool answered =
            name.waitForFinished(30000) && name.exitStatus() == QProcess::NormalExit && name.exitCode() == 0;
        if (answered)
            printf("WINDOW-NAME[%s]\n", name.readAllStandardOutput().trimmed().constData());
        else
            printf("NO-ANSWER from xdotool: %s\n", name.readAllStandardError().constData());
        fflush(stdout);
        box->done(QMessageBox::No);
    };
    QTimer::singleShot(0, answer);
    bool canClose = true;
    form.FormCloseQuery(&form, canClose);
    EXPECT_FALSE(canClose);
}

TEST(ExitConfirmation, BoxWindowHasNoNameOnTheXServer)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        ReportTheBoxWindowName();
        return;
    }
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    QProcess server;
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("800x600x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  // No reset when the last client leaves: a client connecting then is refused.
                  QStringLiteral("-noreset")});
    ASSERT_TRUE(server.waitForStarted(5000));
    // The server names its display once it listens; the limit only ends a run that never gets there.
    QByteArray display;
    QDeadlineTimer limit(30000);
    while (!display.contains('\n') && !limit.hasExpired() && server.state() == QProcess::Running) {
        server.waitForReadyRead(int(limit.remainingTime()));
        display += server.readAllStandardOutput();
    }
    ASSERT_FALSE(display.trimmed().isEmpty());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    // A bus address that names no bus: with none set, libdbus starts one through
    // the X server, and that start now and then never answers.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ExitConfirmation.BoxWindowHasNoNameOnTheXServer"),
                 QStringLiteral("-platform"), QStringLiteral("xcb")});
    const bool finished = child.waitForFinished(180000);
    const QByteArray out = child.readAllStandardOutput();
    server.terminate();
    server.waitForFinished(5000);
    ASSERT_TRUE(finished);
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("WINDOW-NAME[]\n")) << out.toStdString();
}

}  // namespace
}  // namespace vbm
