#include "platform/AudioModule.h"
#include "platform/AudioVersion.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>

#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <future>
#include <mutex>
#include <ostream>

namespace vbm {

namespace {

constexpr int DefaultFrequency = 44100;
constexpr int OutputChannels = 2;
constexpr qint64 BytesPerFrame = OutputChannels * sizeof(std::int16_t);

// The decoder for a module, or null when the data is not something that can
// be played. libopenmpt accepts a module cut short after its patterns and
// plays it as silence, so a module without orders or samples is refused too.
std::unique_ptr<openmpt::module> OpenModule(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    std::ostream quiet(nullptr);  // the decoder's log goes nowhere
    try {
        auto module = std::make_unique<openmpt::module>(data.constData(), static_cast<std::size_t>(data.size()), quiet);
        if (module->get_num_orders() <= 0 || module->get_num_samples() <= 0)
            return {};
        module->set_repeat_count(-1);  // the music loops until it is stopped
        return module;
    } catch (const std::exception&) {
        return {};
    }
}

std::unique_ptr<openmpt::module> OpenModuleFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return OpenModule(file.readAll());
}

int OutputFrequency(int frequency) { return frequency > 0 ? frequency : DefaultFrequency; }

// The default output and the format it is asked for; Ok when it takes it.
struct TOutputCheck {
    QAudioDevice Output;
    QAudioFormat Format;
    bool Ok = false;
};

TOutputCheck CheckOutput(int frequency)
{
    TOutputCheck check;
    check.Output = QMediaDevices::defaultAudioOutput();
    check.Format.setSampleRate(OutputFrequency(frequency));
    check.Format.setChannelCount(OutputChannels);
    check.Format.setSampleFormat(QAudioFormat::Int16);
    check.Ok = !check.Output.isNull() && check.Output.isFormatSupported(check.Format);
    return check;
}

struct TChannel {
    std::uint32_t Handle = 0;
    std::unique_ptr<openmpt::module> Module;
    bool Playing = false;
};

// Everything the output plays, shared between the calls and the device that
// the sink pulls from.
struct TMixer {
    std::mutex Lock;
    std::vector<TChannel> Channels;
    std::uint32_t NextHandle = 1;
    int Frequency = DefaultFrequency;

    TChannel* Find(std::uint32_t handle)
    {
        auto it =
            std::find_if(Channels.begin(), Channels.end(), [handle](const TChannel& c) { return c.Handle == handle; });
        return it == Channels.end() ? nullptr : &*it;
    }
};

// An endless stream that renders the playing modules when the sink asks for
// more, so nothing is decoded ahead of time.
class TMixDevice : public QIODevice {
public:
    explicit TMixDevice(TMixer& mixer) : FMixer(mixer) {}

    bool isSequential() const override { return true; }
    // Never at its end: the sink keeps pulling, silence while nothing plays.
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + (1 << 16); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const std::size_t frames = static_cast<std::size_t>(maxSize / BytesPerFrame);
        if (frames == 0)
            return 0;
        std::lock_guard<std::mutex> guard(FMixer.Lock);
        FSum.assign(frames * OutputChannels, 0);
        FPart.resize(frames * OutputChannels);
        for (TChannel& channel : FMixer.Channels) {
            if (!channel.Playing)
                continue;
            const std::size_t got = channel.Module->read_interleaved_stereo(FMixer.Frequency, frames, FPart.data());
            for (std::size_t i = 0; i < got * OutputChannels; ++i)
                FSum[i] += FPart[i];
        }
        auto* out = reinterpret_cast<std::int16_t*>(data);
        for (std::size_t i = 0; i < FSum.size(); ++i)
            out[i] = static_cast<std::int16_t>(std::clamp(FSum[i], -32768, 32767));
        return static_cast<qint64>(frames) * BytesPerFrame;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    TMixer& FMixer;
    std::vector<int> FSum;
    std::vector<std::int16_t> FPart;
};

}  // namespace

// ---------------------------------------------------------------------------
// TModuleAudio

// The stream on the sound server exists only while something is heard: the
// output is started (Init, or Start after Stop) and a module is playing. An
// open stream keeps the device awake and shows as playing in the desktop's
// sound settings even while it carries silence.
struct TModuleAudio::Impl {
    TMixer Mixer;
    // The output Init found and the format it takes; Ready once checked.
    QAudioDevice Output;
    QAudioFormat Format;
    bool Ready = false;
    bool Started = false;
    std::unique_ptr<TMixDevice> Device;
    std::unique_ptr<QAudioSink> Sink;
    // The check started by CheckOutputAhead, and for which frequency. Its
    // thread runs until the module goes: the sound layer's objects made there
    // (its server connection among them) need a thread that still takes
    // events, or a restarted sound server is never reconnected.
    std::future<TOutputCheck> AheadCheck;
    int AheadFrequency = 0;
    std::unique_ptr<QThread> CheckThread;
    std::unique_ptr<QObject> CheckContext;

    bool AnyPlaying()
    {
        std::lock_guard<std::mutex> guard(Mixer.Lock);
        return std::any_of(Mixer.Channels.begin(), Mixer.Channels.end(), [](const TChannel& c) { return c.Playing; });
    }

    void CloseStream()
    {
        if (Sink) {
            // Stopping drops what is buffered, so the music ends at once.
            Sink->stop();
            Sink.reset();
        }
        Device.reset();
    }

    // Opens or closes the stream to match what should be heard. Each opening
    // is a new sink and a new source: a sink stopped and started again on the
    // same source fell silent after a few showings.
    bool UpdateStream()
    {
        if (!(Ready && Started && AnyPlaying())) {
            CloseStream();
            return true;
        }
        if (Sink)
            return Sink->error() == QAudio::NoError;
        Device = std::make_unique<TMixDevice>(Mixer);
        Device->open(QIODevice::ReadOnly);
        Sink = std::make_unique<QAudioSink>(Output, Format);
        Sink->start(Device.get());
        if (Sink->error() != QAudio::NoError) {
            CloseStream();
            return false;
        }
        return true;
    }
};

TModuleAudio::TModuleAudio() : d(std::make_unique<Impl>()) {}

TModuleAudio::~TModuleAudio()
{
    Free();
    // A check still running ends before the output it reports on goes.
    if (d->AheadCheck.valid())
        d->AheadCheck.wait();
    if (d->CheckThread) {
        d->CheckThread->quit();
        d->CheckThread->wait();
    }
}

void TModuleAudio::CheckOutputAhead(int frequency)
{
    if (d->Ready || d->AheadCheck.valid())
        return;
    d->AheadFrequency = OutputFrequency(frequency);
    auto answer = std::make_shared<std::promise<TOutputCheck>>();
    d->AheadCheck = answer->get_future();
    d->CheckThread = std::make_unique<QThread>();
    d->CheckContext = std::make_unique<QObject>();
    d->CheckContext->moveToThread(d->CheckThread.get());
    d->CheckThread->start();
    QMetaObject::invokeMethod(
        d->CheckContext.get(), [answer, frequency = d->AheadFrequency] { answer->set_value(CheckOutput(frequency)); },
        Qt::QueuedConnection);
}

std::uint32_t TModuleAudio::GetVersion()
{
    // libopenmpt encodes major << 24 | minor << 16 | patch: the layout callers expect.
    return openmpt::get_library_version();
}

void TModuleAudio::SetConfig(int, int)
{
    // Nothing to configure: the sink chooses its own buffering.
}

bool TModuleAudio::Init(int, int frequency, int)
{
    if (d->Ready)
        return true;
    // The device is checked here, or was while the window was built; the
    // stream opens when music plays. A check made ahead answers once.
    const bool ahead = d->AheadCheck.valid() && d->AheadFrequency == OutputFrequency(frequency);
    const TOutputCheck check = ahead ? d->AheadCheck.get() : CheckOutput(frequency);
    if (!check.Ok)
        return false;
    d->Output = check.Output;
    d->Format = check.Format;
    d->Mixer.Frequency = check.Format.sampleRate();
    d->Ready = true;
    d->Started = true;
    return true;
}

bool TModuleAudio::Start()
{
    if (!d->Ready)
        return false;
    d->Started = true;
    return d->UpdateStream();
}

std::uint32_t TModuleAudio::MusicLoad(const QString& fileName)
{
    std::unique_ptr<openmpt::module> module = OpenModuleFile(fileName);
    if (!module)
        return 0;
    std::lock_guard<std::mutex> guard(d->Mixer.Lock);
    TChannel channel;
    channel.Handle = d->Mixer.NextHandle++;
    channel.Module = std::move(module);
    d->Mixer.Channels.push_back(std::move(channel));
    return d->Mixer.Channels.back().Handle;
}

bool TModuleAudio::ChannelPlay(std::uint32_t handle, bool restart)
{
    {
        std::lock_guard<std::mutex> guard(d->Mixer.Lock);
        TChannel* channel = d->Mixer.Find(handle);
        if (!channel)
            return false;
        if (restart)
            channel->Module->set_position_order_row(0, 0);
        channel->Playing = true;
    }
    return d->UpdateStream();
}

bool TModuleAudio::Stop()
{
    {
        std::lock_guard<std::mutex> guard(d->Mixer.Lock);
        for (TChannel& channel : d->Mixer.Channels)
            channel.Playing = false;
    }
    if (!d->Ready)
        return false;
    d->Started = false;
    d->CloseStream();
    return true;
}

bool TModuleAudio::Free()
{
    d->CloseStream();
    d->Ready = false;
    d->Started = false;
    std::lock_guard<std::mutex> guard(d->Mixer.Lock);
    d->Mixer.Channels.clear();
    return true;
}

QString TModuleAudio::LibrariesText() { return AudioLibrariesText(); }

bool IsPlayableModule(const QByteArray& data) { return OpenModule(data) != nullptr; }

// ---------------------------------------------------------------------------

std::vector<std::int16_t> RenderModulePcm(const QByteArray& module, int frames)
{
    std::unique_ptr<openmpt::module> decoder = OpenModule(module);
    if (!decoder || frames <= 0)
        return {};
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames) * OutputChannels, 0);
    std::size_t done = 0;
    while (done < static_cast<std::size_t>(frames)) {
        const std::size_t got = decoder->read_interleaved_stereo(
            DefaultFrequency, static_cast<std::size_t>(frames) - done, pcm.data() + done * OutputChannels);
        if (got == 0)
            break;
        done += got;
    }
    return pcm;
}

}  // namespace vbm
