// The program's entry: the music file, the application title, the four
// windows in their order, the message loop, and the end in reverse order.

#include "about/Unit4.h"
#include "app/MusicFile.h"
#include "app/Unit1.h"
#include "export/Unit2.h"
#include "platform/Application.h"
#include "platform/AudioLoader.h"
#include "platform/DataFolders.h"
#include "platform/Errors.h"
#include "presets/Unit7.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <future>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The icon every window shows, in the sizes built into the program. Decoding
// them is a tenth of start-up's work: a second thread does it while the
// windows are built, and the first window made on the screen (the main
// window, or a start-up error's message box) waits for it.
std::shared_future<std::vector<QImage>> DecodeIconPictures()
{
    return std::async(std::launch::async, [] {
        std::vector<QImage> pictures;
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            pictures.emplace_back(QStringLiteral(":/icons/%1/org.vantro.ButtonMaker.png").arg(size), "png");
        return pictures;
    });
}

// The icon made of those pictures once they are needed.
class TProgramIconEngine : public QIconEngine {
public:
    explicit TProgramIconEngine(std::shared_future<std::vector<QImage>> pictures) : FPictures(std::move(pictures)) {}

    QIconEngine* clone() const override { return new TProgramIconEngine(*this); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }

private:
    const QIcon& Icon()
    {
        if (FIcon.isNull())
            for (const QImage& picture : FPictures.get())
                FIcon.addPixmap(QPixmap::fromImage(picture));
        return FIcon;
    }

    std::shared_future<std::vector<QImage>> FPictures;
    QIcon FIcon;
};

QByteArray EmbeddedMusic()
{
    QFile resource(QStringLiteral(":/MUSIC"));
    if (!resource.open(QIODevice::ReadOnly))
        throw vbm::EFOpenError(QStringLiteral("The embedded music module is missing."));
    return resource.readAll();
}

// Qt ends a start without a display in an abort that advises reinstalling
// the program. While the application object is made, its messages wait here:
// a start that fails says in the program's words what it needs instead.
QtMessageHandler gQtMessages = nullptr;
std::vector<std::pair<QtMsgType, QString>> gHeldMessages;

void HoldStartMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        gHeldMessages.emplace_back(type, message);
        return;
    }
    if (message.contains(QLatin1String("platform plugin"))) {
        std::fputs(
            "Vantro Button Maker needs an X11 or Wayland session, and none could be opened here.\n"
            "vantro-export makes the same pictures without one (vantro-export --help).\n",
            stderr);
        ::_exit(1);
    }
    gQtMessages(type, context, message);
}

// The messages a start that succeeded kept back.
void ReleaseStartMessages()
{
    qInstallMessageHandler(gQtMessages);
    for (const auto& [type, message] : std::exchange(gHeldMessages, {}))
        gQtMessages(type, QMessageLogContext(), message);
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace vbm;
    // The sound module is loaded while the application object is made, from
    // beside the program or from its library folder once installed.
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QLatin1Char('/');
    const QString moduleName = QStringLiteral("libvbm-audio.so");
    TLoadedAudio audio(
        {programFolder + moduleName, programFolder + QStringLiteral(VBM_AUDIO_MODULE_DIR "/") + moduleName});
    // The windows' class (WM_CLASS), by which docks find the desktop entry
    // (StartupWMClass), whatever the program's file is called.
    QCoreApplication::setApplicationName(QStringLiteral("vantro-button-maker"));
    gQtMessages = qInstallMessageHandler(HoldStartMessages);
    TApplication app(argc, argv);
    ReleaseStartMessages();
    // The main window's start checks the sound output at 44100 Hz; the sound
    // server's answer comes while the windows are built.
    audio.CheckOutputAhead(44100);
    // Shells match the windows to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantro.ButtonMaker"));
    const QIcon programIcon(new TProgramIconEngine(DecodeIconPictures()));
    QApplication::setWindowIcon(programIcon);
    // Beside the program, or in the user's runtime folder for an installed copy.
    const QString musicFolder = MusicFolder(ProgramFolder());

    // Writing the music file waits for the disk to have it (tens of ms on a
    // busy disk): a second thread writes it while the main window is built.
    auto musicWritten = std::async(
        std::launch::async, [path = musicFolder + TForm1::MusicFileName()] { WriteMusicFile(path, EmbeddedMusic()); });
    const QString untitled = app.Title();
    app.SetTitle(TForm1::Title());

    auto form1 = std::make_unique<TForm1>(audio, musicFolder);
    try {
        musicWritten.get();
    } catch (const std::exception& e) {
        // Ends the program after the message, as an error before any window
        // would: the unseen main window goes first, leaving the folder as it was.
        form1->DeletesMusicFile = false;
        form1.reset();
        app.SetTitle(untitled);
        app.HandleException(e);
        return 1;
    }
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

    // A window made on the screen is given its icon twice, the application's
    // and then the widget's: at all its sizes that is a third of a megabyte,
    // converted and sent to the display each time. The main window shows with
    // its own icon and none from the application, so the first is empty.
    form1->setWindowIcon(programIcon);
    QApplication::setWindowIcon(QIcon());
    form1->show();
    QApplication::setWindowIcon(programIcon);
    const int code = app.exec();

    form7.reset();
    form4.reset();
    form2.reset();
    form1.reset();
    return code;
}
