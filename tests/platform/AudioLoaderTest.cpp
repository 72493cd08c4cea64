/*
 * Checks how TLoadedAudio picks a sound module from a list of paths and what it does when none can
 * be used. A missing path is passed over in favour of the next one. With only unusable files the
 * object still exists and answers calls, but Init fails and LibrariesText gives the reason.
 */
#include "platform/AudioLoader.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

namespace vbm {
namespace {

QString BuiltModule() { return QCoreApplication::applicationDirPath() + QStringLiteral("/libvbm-audio.so"); }

TEST(AudioLoader, TheFirstModuleThatExistsIsTheRealOutput)
{
    TLoadedAudio audio({QStringLiteral("/nonexistent/libvbm-audio.so"), BuiltModule()});
    audio.CheckOutputAhead(44100);
    // The required version is compared with the upper 16 bits only: 0x02030000 >> 16 gives 0x0203.
    EXPECT_EQ(audio.GetVersion() >> 16, TAudio::RequiredVersion());
    EXPECT_TRUE(audio.LibrariesText().startsWith(QStringLiteral("libopenmpt "))) << audio.LibrariesText().toStdString();
    // A file that is no module plays nothing, whatever the output.
    EXPECT_EQ(audio.MusicLoad(QStringLiteral("/nonexistent/music.xm")), 0u);
    EXPECT_TRUE(audio.Free());
}

// What cannot be loaded is an output that cannot start, as with no sound
// device: the window's start then says "Can't initialize device".
TEST(AudioLoader, WithoutAUsableModuleTheOutputCannotStart)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("libvbm-audio.so"));
    {
        // The inner scope ends the life of the QFile, which closes it, so the text is on disk
        // before the loader tries the path.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a library");
    }
    const struct {
        const char* Name;
        QStringList Files;
        const char* Reason;
    } cases[] = {
        {"none of the files", {dir.filePath(QStringLiteral("a.so")), dir.filePath(QStringLiteral("b.so"))}, "missing"},
        {"a file that is no library", {text}, "libvbm-audio.so"},
        {"a library without the entry",
         {QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6")},
         "not the program's sound module"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLoadedAudio audio(c.Files);
        // The version matches even without a module, so the failure appears at Init and not as a
        // wrong version.
        EXPECT_EQ(audio.GetVersion() >> 16, TAudio::RequiredVersion());
        EXPECT_FALSE(audio.Init(-1, 44100, 0));
        EXPECT_TRUE(audio.LibrariesText().startsWith(QStringLiteral("no audio output (")));
        EXPECT_TRUE(audio.LibrariesText().contains(QLatin1String(c.Reason))) << audio.LibrariesText().toStdString();
    }
}

}  // namespace
}  // namespace vbm
