#pragma once
// The real audio output, loaded from a module of its own (a shared library
// beside the program, or in its library folder once installed) on a second
// thread while the windows are built. The sound libraries it carries (Qt
// Multimedia, libopenmpt, the sound server's client and some twenty more) take
// milliseconds of processor time to map and link, which the start then spends
// building the main window instead.

#include "platform/Audio.h"

#include <QStringList>

#include <future>
#include <memory>

namespace vbm {

// The module's one entry: the output, its check of the default output at
// checkFrequency (when positive) already started.
using TCreateModuleAudio = TAudio* (*)(int checkFrequency);
inline constexpr const char* kCreateModuleAudio = "VbmCreateModuleAudio";

class TLoadedAudio : public TAudio {
public:
    // Starts loading the first of the files that exists; no application
    // object is needed yet, so the libraries are mapped while it is made. A
    // module that cannot be loaded is an output that cannot be initialised:
    // Init is false, as with no sound device, and the reason goes to
    // standard error.
    explicit TLoadedAudio(const QStringList& moduleFiles);
    ~TLoadedAudio() override;

    // Once the application object exists: the output is made and its check
    // of the default output at frequency started, as soon as the module is in.
    void CheckOutputAhead(int frequency);

    std::uint32_t GetVersion() override;
    void SetConfig(int option, int value) override;
    bool Init(int device, int frequency, int flags) override;
    bool Start() override;
    std::uint32_t MusicLoad(const QString& fileName) override;
    bool ChannelPlay(std::uint32_t handle, bool restart) override;
    bool Stop() override;
    bool Free() override;
    QString LibrariesText() override;

private:
    // Waits for the module the first time.
    TAudio& Output();

    std::promise<int> FCheckFrequency;
    bool FCheckStarted = false;
    std::future<std::unique_ptr<TAudio>> FLoading;
    std::unique_ptr<TAudio> FOutput;
};

}  // namespace vbm
