#pragma once
// The audio library the program calls: a version query, a configuration call,
// opening the default output, and starting, loading, playing, stopping and
// releasing a music module read from a file. The calls keep the library's
// shape. The null implementation here records the calls and plays nothing; the
// real one (AudioModule.h, a library of its own, vbm_audio) decodes with
// libopenmpt and plays through Qt Multimedia. Only the program links it: the
// exporter and the tests that need no sound carry neither library.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace vbm {

class TAudio {
public:
    // Inline: the sound module (AudioLoader.h) carries no copy of this layer.
    virtual ~TAudio() = default;

    // Runtime version: the high 16 bits hold major << 8 | minor.
    virtual std::uint32_t GetVersion() = 0;
    // The major.minor the program was built against, encoded as the high 16
    // bits of GetVersion().
    static std::uint16_t RequiredVersion();

    // Callers ignore the outcome; kept for the shape of the start-up sequence.
    virtual void SetConfig(int option, int value) = 0;
    // Checks the default output device for stereo at the given frequency
    // (44100 when not positive) and starts the output. False when there is no
    // output that takes it. The real output opens its stream on the sound
    // server only while the output is started and a module plays.
    virtual bool Init(int device, int frequency, int flags) = 0;
    // Resumes the output after Stop().
    virtual bool Start() = 0;
    // A handle to the module read from the file; 0 when the file cannot be
    // read or is not a playable module.
    virtual std::uint32_t MusicLoad(const QString& fileName) = 0;
    // Plays a loaded module, looping forever; restart plays it from the top.
    virtual bool ChannelPlay(std::uint32_t handle, bool restart) = 0;
    // Stops the output and every module playing on it, closing the stream;
    // loaded modules stay.
    virtual bool Stop() = 0;
    // Releases the output and every loaded module; safe to call twice.
    virtual bool Free() = 0;
    // The libraries it plays through, with their versions, for the credits.
    virtual QString LibrariesText() = 0;
};

// Plays nothing. Tests set what it reports and read the calls made.
class TNullAudio : public TAudio {
public:
    TNullAudio();

    std::uint32_t GetVersion() override;
    void SetConfig(int option, int value) override;
    bool Init(int device, int frequency, int flags) override;
    bool Start() override;
    std::uint32_t MusicLoad(const QString& fileName) override;
    bool ChannelPlay(std::uint32_t handle, bool restart) override;
    bool Stop() override;
    bool Free() override;
    QString LibrariesText() override;

    // What GetVersion() reports; starts as the required version (patch 0).
    std::uint32_t Version;
    // What Init() returns.
    bool InitResult = true;
    // What LibrariesText() reports.
    QString Libraries = QStringLiteral("no audio output");
    // Whether data read from a file is a module it takes. Unset, every file
    // that can be read and is not empty is taken; the real audio's check
    // (IsPlayableModule) makes it load as that one does.
    std::function<bool(const QByteArray&)> Playable;

    // The names of the calls made, in order ("GetVersion", "SetConfig", "Init",
    // "Start", "MusicLoad", "ChannelPlay", "Stop", "Free").
    std::vector<QString> Calls;

    // The arguments of the latest calls, for checks on the start-up sequence.
    struct TInitArgs {
        int Device = 0;
        int Frequency = 0;
        int Flags = 0;
    };
    int ConfigOption = 0;
    int ConfigValue = 0;
    TInitArgs InitArgs;
    QString LoadedFile;
    std::uint32_t PlayedHandle = 0;
    bool PlayedRestart = false;

private:
    std::vector<std::uint32_t> FHandles;
    std::uint32_t FNextHandle = 1;
};

}  // namespace vbm
