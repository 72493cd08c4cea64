/*
 * Loads the sound module on a second thread and forwards the audio calls to the output it creates.
 * The check frequency goes to that thread through a promise, and the finished output comes back
 * through a future. The first forwarded call waits for it; if loading fails, a silent output takes
 * its place.
 */
#include "platform/AudioLoader.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <dlfcn.h>

namespace vbm {

namespace {

// InitResult is cleared so that Init() reports failure; the reason also shows in LibrariesText().
std::unique_ptr<TAudio> NoOutput(const QString& reason)
{
    std::fprintf(stderr, "vantro-button-maker: no sound output: %s\n", reason.toLocal8Bit().constData());
    auto none = std::make_unique<TNullAudio>();
    none->InitResult = false;
    none->Libraries = QStringLiteral("no audio output (%1)").arg(reason);
    return none;
}

// Only the first existing file is tried: if it fails to load, the later ones are not.
std::unique_ptr<TAudio> LoadModule(const QStringList& files, std::future<int> checkFrequency)
{
    for (const QString& file : files) {
        if (!QFileInfo(file).isFile())
            continue;
        // Never unloaded: its threads and the sound layer's live until exit.
        void* module = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return NoOutput(QString::fromLocal8Bit(dlerror()));
        const auto create = reinterpret_cast<TCreateModuleAudio>(dlsym(module, kCreateModuleAudio));
        if (!create)
            return NoOutput(QStringLiteral("%1 is not the program's sound module").arg(file));
        // Blocks until CheckOutputAhead() supplies the frequency, so the output is not created
        // before then.
        return std::unique_ptr<TAudio>(create(checkFrequency.get()));
    }
    return NoOutput(QStringLiteral("the sound module is missing (%1)").arg(files.join(QStringLiteral(", "))));
}

}  // namespace

TLoadedAudio::TLoadedAudio(const QStringList& moduleFiles)
    : FLoading(std::async(std::launch::async, LoadModule, moduleFiles, FCheckFrequency.get_future()))
{}

TLoadedAudio::~TLoadedAudio()
{
    // A load still under way ends before the output it makes goes.
    if (FLoading.valid()) {
        // LoadModule may be waiting for the frequency; without one the wait below would never end.
        CheckOutputAhead(0);
        FLoading.wait();
    }
}

void TLoadedAudio::CheckOutputAhead(int frequency)
{
    // A promise takes one value and a second set_value would throw, so the first frequency stays.
    if (FCheckStarted)
        return;
    FCheckStarted = true;
    FCheckFrequency.set_value(frequency);
}

TAudio& TLoadedAudio::Output()
{
    if (!FOutput) {
        // Used before any check was asked for: the output makes its own.
        CheckOutputAhead(0);
        // get() leaves the future invalid, so it runs once and the destructor then has nothing to
        // wait for.
        FOutput = FLoading.get();
    }
    return *FOutput;
}

std::uint32_t TLoadedAudio::GetVersion() { return Output().GetVersion(); }
void TLoadedAudio::SetConfig(int option, int value) { Output().SetConfig(option, value); }
bool TLoadedAudio::Init(int device, int frequency, int flags) { return Output().Init(device, frequency, flags); }
bool TLoadedAudio::Start() { return Output().Start(); }
std::uint32_t TLoadedAudio::MusicLoad(const QString& fileName) { return Output().MusicLoad(fileName); }
bool TLoadedAudio::ChannelPlay(std::uint32_t handle, bool restart) { return Output().ChannelPlay(handle, restart); }
bool TLoadedAudio::Stop() { return Output().Stop(); }
bool TLoadedAudio::Free() { return Output().Free(); }
QString TLoadedAudio::LibrariesText() { return Output().LibrariesText(); }

}  // namespace vbm
