// Where the files go: beside the program when it can write there, else the
// user's runtime, cache and configuration folders.

#include "platform/DataFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vbm {
namespace {

// Sets environment variables for one test and puts them back afterwards.
class Environment {
public:
    void Set(const char* name, const QByteArray& value)
    {
        FSaved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Environment()
    {
        for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it)
            it->WasSet ? qputenv(it->Name, it->Value) : qunsetenv(it->Name);
    }

private:
    struct Saved {
        const char* Name;
        QByteArray Value;
        bool WasSet;
    };
    std::vector<Saved> FSaved;
};

// /proc takes no new file, not even from root.
const QString kUnwritable = QStringLiteral("/proc/");

TEST(DataFolders, AWritableProgramFolderKeepsEveryFile)
{
    QTemporaryDir program;
    const QString folder = program.path() + QLatin1Char('/');
    EXPECT_TRUE(CanWriteIn(folder));
    EXPECT_EQ(MusicFolder(folder), folder);
    EXPECT_EQ(DatabaseFolder(program.path()), folder);
    // The probe leaves nothing behind.
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(DataFolders, AnInstalledCopyUsesTheUsersFolders)
{
    ASSERT_FALSE(CanWriteIn(kUnwritable));
    QTemporaryDir runtime, config, cache;
    Environment env;
    env.Set("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    env.Set("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    env.Set("XDG_CACHE_HOME", QFile::encodeName(cache.path()));

    const QString music = MusicFolder(kUnwritable);
    EXPECT_EQ(music, runtime.path() + QStringLiteral("/vantro-button-maker/"));
    EXPECT_TRUE(QFileInfo(music).isDir());
    // Private to the user, as a runtime folder must be.
    EXPECT_EQ(QFileInfo(music).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    const QString database = DatabaseFolder(kUnwritable);
    EXPECT_EQ(database, config.path() + QStringLiteral("/vantro-button-maker/"));
    EXPECT_TRUE(QFileInfo(database).isDir());
    EXPECT_EQ(ConfigFolder(), database) << "one settings folder for everything the user keeps";
}

TEST(DataFolders, WithoutARuntimeFolderTheMusicGoesToTheCache)
{
    QTemporaryDir cache;
    for (const QByteArray& runtime : {QByteArray(), QByteArray("relative/path"), QByteArray("/proc")}) {
        SCOPED_TRACE(runtime.toStdString());
        Environment env;
        env.Set("XDG_RUNTIME_DIR", runtime);
        env.Set("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        EXPECT_EQ(MusicFolder(kUnwritable), cache.path() + QStringLiteral("/vantro-button-maker/"));
    }
}

}  // namespace
}  // namespace vbm
