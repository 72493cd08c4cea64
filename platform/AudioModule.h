#pragma once
// The real audio output: modules decoded with libopenmpt, played through Qt
// Multimedia on the system's default output. A library of its own (vbm_audio),
// linked by the program and the tests of its sound and credits only.

#include "platform/Audio.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace vbm {

// Plays through the system's default audio output.
class TModuleAudio : public TAudio {
public:
    TModuleAudio();
    ~TModuleAudio() override;

    // Starts Init's check of the default output on a thread of its own: the
    // sound server takes tens of milliseconds to answer, which the program's
    // start spends building its window instead. Init with the same frequency
    // then waits for that answer and takes it as its own.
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
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Whether the data is a module that can be played: libopenmpt takes a module
// cut short after its patterns and plays it as silence, so one without orders
// or samples is refused too.
bool IsPlayableModule(const QByteArray& data);

// Renders the start of a module as 16-bit stereo frames, interleaved, at
// 44100 Hz, looping as the player does. Empty when the data is not a module.
std::vector<std::int16_t> RenderModulePcm(const QByteArray& module, int frames);

}  // namespace vbm
