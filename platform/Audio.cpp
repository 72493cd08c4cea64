/*
 * Stands in for a real audio output by recording calls and their arguments, and packs the library
 * version the program was built with. Loading reads the file and adds a handle to a list, which
 * playing looks up and releasing empties.
 */
#include "platform/Audio.h"

#include <QFile>

#include <libopenmpt/libopenmpt_version.h>

#include <algorithm>

namespace vbm {

std::uint16_t TAudio::RequiredVersion()
{
    // Major 1, minor 2 would give 0x0102, which the constructor below shifts up to 0x01020000.
    return static_cast<std::uint16_t>((OPENMPT_API_VERSION_MAJOR << 8) | OPENMPT_API_VERSION_MINOR);
}

// ---------------------------------------------------------------------------
// TNullAudio

TNullAudio::TNullAudio() : Version(static_cast<std::uint32_t>(RequiredVersion()) << 16) {}

std::uint32_t TNullAudio::GetVersion()
{
    Calls.push_back(QStringLiteral("GetVersion"));
    return Version;
}

void TNullAudio::SetConfig(int option, int value)
{
    Calls.push_back(QStringLiteral("SetConfig"));
    ConfigOption = option;
    ConfigValue = value;
}

bool TNullAudio::Init(int device, int frequency, int flags)
{
    Calls.push_back(QStringLiteral("Init"));
    InitArgs = {device, frequency, flags};
    return InitResult;
}

bool TNullAudio::Start()
{
    Calls.push_back(QStringLiteral("Start"));
    return true;
}

std::uint32_t TNullAudio::MusicLoad(const QString& fileName)
{
    Calls.push_back(QStringLiteral("MusicLoad"));
    LoadedFile = fileName;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray data = file.readAll();
    if (data.isEmpty() || (Playable && !Playable(data)))
        return 0;
    // Handles count up from 1, leaving 0 to mean failure. Free() does not reset the count, so the
    // next load does not revive a released handle.
    FHandles.push_back(FNextHandle);
    return FNextHandle++;
}

bool TNullAudio::ChannelPlay(std::uint32_t handle, bool restart)
{
    Calls.push_back(QStringLiteral("ChannelPlay"));
    PlayedHandle = handle;
    PlayedRestart = restart;
    // An unknown or released handle fails, though it has been recorded above.
    return std::find(FHandles.begin(), FHandles.end(), handle) != FHandles.end();
}

bool TNullAudio::Stop()
{
    Calls.push_back(QStringLiteral("Stop"));
    return true;
}

bool TNullAudio::Free()
{
    Calls.push_back(QStringLiteral("Free"));
    FHandles.clear();
    return true;
}

QString TNullAudio::LibrariesText() { return Libraries; }

}  // namespace vbm
