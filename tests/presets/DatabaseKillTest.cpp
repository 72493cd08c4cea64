/*
 * Kills a process that keeps rewriting the presets database and checks that the file left behind
 * is whole. Each round forks a child that writes through TIniFile without end, waits until its
 * first write is done, sleeps a random time, kills it and reads the file. The rounds share one
 * file, so each child starts from what the last kill left. A pipe carries the ready signal, and an
 * int in shared memory tells whether the kill fell inside an operation.
 */
#include "platform/IniFile.h"
#include "presets/PresetsDatabase.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vbm {

namespace {

constexpr int kPresets = 40;
const QString kShort = QStringLiteral("clRed|0");
// With 162 characters against the 7 of kShort, each swap changes the file's length by 155 bytes,
// so an overwrite in place that was cut short would show as a wrong tail.
const QString kLong = QStringLiteral(
    "$00B35900|$00FFA851|$00FFEEDD|$00FFA953|$00FFB66C|$00FFECD9|$00B35900|$00FF9E3E|$00FFEBD7|$00FFA346|"
    "$00FFE4CA|$00B35900|$00FFD3A8|$00FFB366|$00FFCE9D|$00FF9E3E|-1");

QString Name(int k) { return QStringLiteral("Preset %1").arg(k); }

// The child: rewrites the database for ever, growing, shrinking, adding and
// removing entries; it tells the parent once the first write is complete, and
// marks in memory shared with the parent while an operation is under way.
[[noreturn]] void WriteForEver(const QString& path, int readyFd, volatile int* writing)
{
    TIniFile ini(path);
    // Four steps serve one preset: i = 4 to 7 make Preset 1 long, delete Extra, make Preset 1
    // short and add Extra again. A kill between the first and third leaves the long value for the
    // next round.
    for (unsigned i = 0;; ++i) {
        *writing = 1;
        try {
            switch (i % 4) {
            case 0: ini.WriteString(PresetsSection(), Name(int(i / 4 % kPresets)), kLong); break;
            case 1: ini.DeleteKey(PresetsSection(), QStringLiteral("Extra")); break;
            case 2: ini.WriteString(PresetsSection(), Name(int(i / 4 % kPresets)), kShort); break;
            case 3: ini.WriteString(PresetsSection(), QStringLiteral("Extra"), kLong); break;
            }
        } catch (...) {
            // _exit ends the forked copy without running the test framework's exit code. The
            // parent sees a normal exit instead of SIGKILL and fails the round.
            _exit(2);
        }
        *writing = 0;
        if (i == 0 && write(readyFd, "x", 1) != 1)
            _exit(3);
    }
}

// Every state the child can leave: the comment, then all presets with one of
// the two values, then perhaps Extra.
void ExpectWhole(const QByteArray& bytes, int round)
{
    ASSERT_TRUE(bytes.startsWith("; kept\r\n[1Presets]\r\n")) << "round " << round;
    ASSERT_TRUE(bytes.endsWith("\r\n")) << "round " << round;
    const TIniDocument ini(bytes);
    // Extra is deleted and added again as a new key, so it can only stand last; with 41 names the
    // last one is taken off before the presets are compared in order.
    QStringList names = ini.ReadSection(PresetsSection());
    if (names.size() == kPresets + 1) {
        EXPECT_EQ(names.takeLast(), QStringLiteral("Extra")) << "round " << round;
    }
    ASSERT_EQ(names.size(), kPresets) << "round " << round;
    for (int k = 0; k < kPresets; ++k) {
        EXPECT_EQ(names[k], Name(k));
        const QString value = ini.ReadString(PresetsSection(), Name(k), {});
        EXPECT_TRUE(value == kShort || value == kLong) << "round " << round << ": " << value.toStdString();
    }
}

}  // namespace

TEST(DatabaseKill, AWriterKilledAtAnyMomentNeverLeavesAPartialFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Database.ini"));
    {
        TIniDocument start(QByteArray("; kept\r\n"));
        for (int k = 0; k < kPresets; ++k)
            start.WriteString(PresetsSection(), Name(k), kShort);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(start.Bytes());
    }

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    int killedMidWrite = 0;
    const int rounds = 200;
    // Mapped before fork() so that parent and child see the same int; the value outlives the
    // killed child.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* writing = static_cast<volatile int*>(shared);
    for (int round = 0; round < rounds; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            WriteForEver(path, ready[1], writing);
        }
        // The parent must drop its own write end first. Otherwise a child that dies before
        // signalling would leave read() waiting for ever instead of returning 0.
        close(ready[1]);
        char c = 0;
        const bool started = read(ready[0], &c, 1) == 1;
        close(ready[0]);
        usleep(useconds_t(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting ensures that the child is gone before the file and the flag are read, and leaves
        // no process behind if an assertion below ends the test.
        waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "the writer failed in round " << round;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";

        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "round " << round;
        ExpectWhole(f.readAll(), round);
        // A failed ASSERT in ExpectWhole returns from that function only, so the loop has to stop
        // here itself.
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
        killedMidWrite += *writing;
        // A kill at the wrong moment may leave the writer's temporary file beside it.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            if (name != QStringLiteral("Database.ini"))
                QFile::remove(dir.filePath(name));
    }
    munmap(shared, sizeof(int));
    RecordProperty("KilledMidWrite", killedMidWrite);
    std::printf("%d of %d kills came in the middle of a write\n", killedMidWrite, rounds);
    // If no kill hit an operation under way, the rounds would have shown nothing about interrupted
    // writes.
    EXPECT_GT(killedMidWrite, 0);
}

}  // namespace vbm
