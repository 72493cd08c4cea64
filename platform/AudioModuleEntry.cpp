// The sound module's entry (AudioLoader.h): the program finds it by this name.

#include "platform/AudioLoader.h"
#include "platform/AudioModule.h"

extern "C" __attribute__((visibility("default"))) vbm::TAudio* VbmCreateModuleAudio(int checkFrequency)
{
    auto* audio = new vbm::TModuleAudio;
    if (checkFrequency > 0)
        audio->CheckOutputAhead(checkFrequency);
    return audio;
}
