#include "platform/AudioModule.h"
#include "platform/AudioVersion.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <set>

namespace vbm {
namespace {

// The committed module lives in the source tree, which the build does not
// tell the tests. VBM_SOURCE_DIR names it when set; otherwise walk up from the
// test binary: a folder holding resources/music.xm is the source tree, and a
// build folder's CMakeCache.txt names the source tree it was configured from.
QString SourceDir()
{
    QString fromEnv = qEnvironmentVariable("VBM_SOURCE_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        if (dir.exists(QStringLiteral("resources/music.xm")))
            return dir.absolutePath();
        QFile cache(dir.filePath(QStringLiteral("CMakeCache.txt")));
        if (cache.open(QIODevice::ReadOnly | QIODevice::Text)) {
            while (!cache.atEnd()) {
                const QString line = QString::fromUtf8(cache.readLine()).trimmed();
                if (line.startsWith(QLatin1String("CMAKE_HOME_DIRECTORY:")))
                    return line.section(QLatin1Char('='), 1);
            }
        }
    } while (dir.cdUp());
    return {};
}

QString MusicPath() { return SourceDir() + QStringLiteral("/resources/music.xm"); }

TEST(AudioMusicModule, IsAnXmModuleThatSoundsFromTheFirstSecond)
{
    const QByteArray module = test::ReadFile(MusicPath());
    ASSERT_FALSE(module.isEmpty()) << "cannot read " << MusicPath().toStdString();
    EXPECT_TRUE(module.startsWith("Extended Module: "));
    ASSERT_GT(module.size(), 60);
    EXPECT_EQ(static_cast<char>(0x1A), module[37]);

    // A module with broken header sizes still loads but renders silence, so
    // look at what comes out: loud enough and a real waveform, on both sides.
    const int frames = 44100;
    const std::vector<std::int16_t> pcm = RenderModulePcm(module, frames);
    ASSERT_EQ(static_cast<std::size_t>(frames) * 2, pcm.size());
    for (int side = 0; side < 2; ++side) {
        double energy = 0;
        std::set<std::int16_t> values;
        for (int i = side; i < frames * 2; i += 2) {
            energy += static_cast<double>(pcm[i]) * pcm[i];
            values.insert(pcm[i]);
        }
        const double rms = std::sqrt(energy / frames);
        EXPECT_GT(rms, 500.0) << "side " << side;
        EXPECT_GT(values.size(), 1000u) << "side " << side;
    }
}

TEST(AudioMusicModule, RenderingRefusesDataThatIsNotAModule)
{
    EXPECT_TRUE(RenderModulePcm(QByteArray("just some text\n"), 100).empty());
    EXPECT_TRUE(RenderModulePcm(QByteArray(), 100).empty());
}

// Both implementations load the same way; only the output differs.
struct AudioKind {
    const char* Name;
    std::function<std::unique_ptr<TAudio>()> Make;
};

class AudioLoad : public testing::TestWithParam<AudioKind> {};

TEST_P(AudioLoad, RefusesFilesThatAreNotPlayableModules)
{
    const QByteArray module = test::ReadFile(MusicPath());
    ASSERT_FALSE(module.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    struct Case {
        const char* Name;
        QByteArray Content;
    };
    const Case cases[] = {
        {"cut inside the header", module.left(100)},
        {"cut inside the patterns", module.left(400)},  // libopenmpt alone would play it as silence
        {"text", QByteArray("This is not music.\nJust a text file.\n")},
        {"empty", QByteArray()},
    };
    auto audio = GetParam().Make();
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.Name) + QStringLiteral(".xm"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Content);
        file.close();
        EXPECT_EQ(0u, audio->MusicLoad(path)) << c.Name;
    }
    EXPECT_EQ(0u, audio->MusicLoad(dir.filePath(QStringLiteral("missing.xm"))));

    // Each load of a good file gets its own handle, and only those play.
    const std::uint32_t first = audio->MusicLoad(MusicPath());
    const std::uint32_t second = audio->MusicLoad(MusicPath());
    EXPECT_NE(0u, first);
    EXPECT_NE(0u, second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(audio->ChannelPlay(second, true));
    EXPECT_FALSE(audio->ChannelPlay(0, true));
    EXPECT_FALSE(audio->ChannelPlay(second + 100, true));
    audio->Stop();
    audio->Free();
    EXPECT_FALSE(audio->ChannelPlay(second, true)) << "handles are released by Free";
    audio->Free();
}

INSTANTIATE_TEST_SUITE_P(Both, AudioLoad,
                         testing::Values(AudioKind{"Null",
                                                   [] {
                                                       auto audio = std::make_unique<TNullAudio>();
                                                       audio->Playable = IsPlayableModule;
                                                       return std::unique_ptr<TAudio>(std::move(audio));
                                                   }},
                                         AudioKind{"Module", [] { return std::unique_ptr<TAudio>(new TModuleAudio); }}),
                         [](const testing::TestParamInfo<AudioKind>& info) { return std::string(info.param.Name); });

TEST(AudioNull, RecordsTheCallsAndReportsWhatTheTestSets)
{
    TNullAudio audio;
    EXPECT_EQ(static_cast<std::uint32_t>(TAudio::RequiredVersion()) << 16, audio.GetVersion());
    audio.Version = 0x02030000;
    EXPECT_EQ(0x02030000u, audio.GetVersion());

    audio.SetConfig(9, 1);
    EXPECT_EQ(9, audio.ConfigOption);
    EXPECT_EQ(1, audio.ConfigValue);
    EXPECT_TRUE(audio.Init(-1, 44100, 0));
    audio.InitResult = false;
    EXPECT_FALSE(audio.Init(-1, 44100, 0));
    EXPECT_EQ(-1, audio.InitArgs.Device);
    EXPECT_EQ(44100, audio.InitArgs.Frequency);
    EXPECT_EQ(0, audio.InitArgs.Flags);

    audio.Start();
    const std::uint32_t handle = audio.MusicLoad(MusicPath());
    EXPECT_EQ(MusicPath(), audio.LoadedFile);
    EXPECT_TRUE(audio.ChannelPlay(handle, true));
    EXPECT_EQ(handle, audio.PlayedHandle);
    EXPECT_TRUE(audio.PlayedRestart);
    audio.Stop();
    audio.Free();

    const std::vector<QString> expected = {"GetVersion", "GetVersion", "SetConfig",   "Init", "Init",
                                           "Start",      "MusicLoad",  "ChannelPlay", "Stop", "Free"};
    EXPECT_EQ(expected, audio.Calls);
    EXPECT_EQ(audio.LibrariesText(), audio.Libraries);
}

TEST(AudioNull, WithoutAModuleCheckTakesEveryFileThatHoldsSomething)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("text.xm")), empty = dir.filePath(QStringLiteral("empty.xm"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("not music") > 0);
    f.close();
    QFile e(empty);
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    e.close();
    TNullAudio audio;
    EXPECT_NE(0u, audio.MusicLoad(text));
    EXPECT_EQ(0u, audio.MusicLoad(empty));
    EXPECT_EQ(0u, audio.MusicLoad(dir.filePath(QStringLiteral("missing.xm"))));
    audio.Playable = IsPlayableModule;
    EXPECT_EQ(0u, audio.MusicLoad(text));
}

TEST(AudioModule, NamesTheDecoderAndTheOutputInTheCredits)
{
    TModuleAudio audio;
    EXPECT_EQ(audio.LibrariesText(), AudioLibrariesText());
    EXPECT_TRUE(audio.LibrariesText().startsWith(QStringLiteral("libopenmpt ")));
}

TEST(AudioVersion, BuiltAgainstTheRuntimeLibrary)
{
    TModuleAudio audio;
    EXPECT_EQ(TAudio::RequiredVersion(), audio.GetVersion() >> 16);
}

// The program checks the output on a second thread while its window is built:
// Init then answers as its own check would, with or without a sound server.
TEST(AudioModule, ACheckMadeAheadAnswersInitAsItsOwnCheck)
{
    TModuleAudio alone;
    const bool reachable = alone.Init(-1, 44100, 0);
    TModuleAudio ahead;
    ahead.CheckOutputAhead(44100);
    EXPECT_EQ(reachable, ahead.Init(-1, 44100, 0));
    EXPECT_EQ(reachable, ahead.Start()) << "the output is started only by an Init that found it";
    // A check for another frequency is not taken for this one, and one never
    // answered ends with the audio.
    TModuleAudio other;
    other.CheckOutputAhead(22050);
    EXPECT_EQ(reachable, other.Init(-1, 0, 0));
    TModuleAudio unused;
    unused.CheckOutputAhead(44100);
}

TEST(AudioModule, InitFailsQuietlyWithoutAnOutputDevice)
{
    if (!QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "an audio output is reachable on this machine";
    TModuleAudio audio;
    EXPECT_FALSE(audio.Init(-1, 44100, 0));
    EXPECT_FALSE(audio.Start());
    audio.Stop();
    audio.Free();
    audio.Free();
}

}  // namespace
}  // namespace vbm
