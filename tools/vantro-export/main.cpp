// vantro-export: writes a button's three pictures without a screen or a
// window. The options and the design are read into the looks' settings
// values, shown on previews never put on a screen (TLookPreviews), and
// written by what the save dialog's "Save" runs (SaveLook). It draws nothing
// and writes nothing itself: every byte comes from the same code the program
// runs. The run itself is RunCommandLine; here is only
// what belongs to the process.

#include "tools/vantro-export/CommandLine.h"

#include "platform/Application.h"
#include "platform/Files.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace vbm;

// Qt's own chatter (offscreen platform notes and the like) would mix with the
// error message on standard error; only its critical messages get through.
void QuietMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fputs(message.toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QByteArrayList args;
    for (int i = 1; i < argc; ++i)
        args << QByteArray(argv[i]);
    std::unique_ptr<TApplication> app;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    return RunCommandLine(args, [&] {
        // No display is needed: the offscreen platform, chosen before the
        // application object exists. Qt sees no arguments of ours.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        qInstallMessageHandler(QuietMessageHandler);
        app = std::make_unique<TApplication>(qtArgc, qtArgv);
        InterruptWritesOnSignals();
    });
}
