// The program's entry: the music file, the application title, the four
// windows in their order, the message loop, and the end in reverse order.

#include "about/Unit4.h"
#include "app/MusicFile.h"
#include "app/Unit1.h"
#include "export/Unit2.h"
#include "platform/Application.h"
#include "platform/AudioModule.h"
#include "platform/DataFolders.h"
#include "platform/Errors.h"
#include "presets/Unit7.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <memory>

namespace {

// The icon every window shows, in the sizes built into the program.
QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1/org.vantro.ButtonMaker.png").arg(size), QSize(size, size));
    return icon;
}

QByteArray EmbeddedMusic()
{
    QFile resource(QStringLiteral(":/MUSIC"));
    if (!resource.open(QIODevice::ReadOnly))
        throw vbm::EFOpenError(QStringLiteral("The embedded music module is missing."));
    return resource.readAll();
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace vbm;
    TApplication app(argc, argv);
    // Shells match the windows to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantro.ButtonMaker"));
    QApplication::setWindowIcon(ProgramIcon());
    // Beside the program, or in the user's runtime folder for an installed copy.
    const QString musicFolder = MusicFolder(ProgramFolder());

    try {
        WriteMusicFile(musicFolder + TForm1::MusicFileName(), EmbeddedMusic());
    } catch (const std::exception& e) {
        // An error before any window exists ends the program after the message.
        app.HandleException(e);
        return 1;
    }
    app.SetTitle(TForm1::Title());

    TModuleAudio audio;
    auto form1 = std::make_unique<TForm1>(audio, musicFolder);
    if (form1->StartupFailed()) {
        // Only the main window exists; its destroy step removes the music file.
        // A failed start is reported to the caller as a failure.
        form1.reset();
        return 1;
    }
    auto form2 = std::make_unique<TForm2>(*form1, form1.get());
    auto form4 = std::make_unique<TForm4>(audio, form1.get());
    auto form7 = std::make_unique<TForm7>(form1.get());
    form1->Form2 = form2.get();
    form1->Form4 = form4.get();
    form1->Form7 = form7.get();
    form7->SetPage(form1.get());

    form1->show();
    const int code = app.exec();

    form7.reset();
    form4.reset();
    form2.reset();
    form1.reset();
    return code;
}
