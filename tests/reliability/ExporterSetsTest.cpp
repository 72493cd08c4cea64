// The exporter's sets of files under pressure: many runs writing one set at
// once, long batches with few descriptors, and batches stopped by signals or
// killed outright. Every set on disk comes from one run, and nothing
// half-written or temporary stays behind.

#include "platform/Bitmap.h"
#include "platform/Errors.h"
#include "platform/FileLock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace vbm {
namespace {

// VBM_EXPORTER in the environment runs another build of it (an older one, to
// see a fault come back).
const QString kExporter = qEnvironmentVariable("VBM_EXPORTER", QStringLiteral(VBM_EXPORTER));

// The exporter started as a script would, with at most `descriptors` open
// files when given.
std::unique_ptr<QProcess> StartExporter(const QStringList& args, int descriptors = 0)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    p->setProcessEnvironment(env);
    if (descriptors > 0)
        p->start(QStringLiteral("/bin/sh"),
                 QStringList{QStringLiteral("-c"),
                             QStringLiteral("ulimit -n %1 && exec \"$0\" \"$@\"").arg(descriptors), kExporter} +
                     args);
    else
        p->start(kExporter, args);
    return p;
}

// A caption list of `count` buttons named B1, B2, ...
QString WriteCaptionList(const QString& folder, int count)
{
    const QString path = folder + QStringLiteral("/list.txt");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 1; i <= count; ++i)
        f.write(QStringLiteral("B%1=Button %1\n").arg(i).toUtf8());
    return path;
}

// The width a BMP file's header gives; -1 when it is no BMP.
int BmpWidth(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(26);
    if (head.size() < 26 || !head.startsWith("BM"))
        return -1;
    return qFromLittleEndian<qint32>(head.constData() + 18);
}

// Names that are neither a final name nor the list: what a run left behind.
QStringList Leftovers(const QString& folder)
{
    static const QRegularExpression final(QStringLiteral("^(B\\d+[123]\\.bmp|BTN[123]?\\.(bmp|css)|list\\.txt)$"));
    QStringList rest;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden))
        if (!final.match(name).hasMatch())
            rest << name;
    return rest;
}

TEST(ExporterSets, OneSetWrittenByManyRunsAtOnceComesFromOneRun)
{
    // Each run writes its own width: a set of mixed widths is a mixed set.
    const struct {
        const char* Case;
        QStringList Options;
    } outputs[] = {{"three pictures", {}}, {"strip and CSS", {QStringLiteral("--strip")}}};
    constexpr int kRounds = 4;
    constexpr int kWriters = 20;
    for (const auto& output : outputs) {
        SCOPED_TRACE(output.Case);
        QTemporaryDir dir;
        for (int round = 0; round < kRounds && !::testing::Test::HasFailure(); ++round) {
            std::vector<std::unique_ptr<QProcess>> runs;
            for (int i = 0; i < kWriters; ++i)
                runs.push_back(
                    StartExporter(QStringList{QStringLiteral("--look"), QStringLiteral("XP"), QStringLiteral("--out"),
                                              dir.path(), QStringLiteral("--name"), QStringLiteral("BTN"),
                                              QStringLiteral("--width"), QString::number(40 + i)} +
                                  output.Options));
            for (auto& run : runs) {
                ASSERT_TRUE(run->waitForFinished(120000));
                EXPECT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
            }
            if (output.Options.isEmpty()) {
                const int width = BmpWidth(dir.filePath(QStringLiteral("BTN1.bmp")));
                EXPECT_GE(width, 40);
                for (int n = 2; n <= 3; ++n)
                    EXPECT_EQ(BmpWidth(dir.filePath(QStringLiteral("BTN%1.bmp").arg(n))), width)
                        << "round " << round << ": picture " << n << " comes from another run";
            } else {
                const int width = BmpWidth(dir.filePath(QStringLiteral("BTN.bmp")));
                QFile css(dir.filePath(QStringLiteral("BTN.css")));
                ASSERT_TRUE(css.open(QIODevice::ReadOnly));
                EXPECT_TRUE(css.readAll().contains(QStringLiteral("width: %1px;").arg(width).toUtf8()))
                    << "round " << round << ": the CSS comes from another run than the strip";
            }
            // The lock is no file of the set, and goes with the last run.
            EXPECT_EQ(Leftovers(dir.path()), QStringList());
        }
    }
}

TEST(ExporterSets, ATenThousandButtonBatchNeedsFewDescriptors)
{
    QTemporaryDir dir;
    const QString list = WriteCaptionList(dir.path(), 10000);
    QElapsedTimer clock;
    clock.start();
    auto run = StartExporter({QStringLiteral("--look"), QStringLiteral("XP"), QStringLiteral("--width"),
                              QStringLiteral("20"), QStringLiteral("--height"), QStringLiteral("12"),
                              QStringLiteral("--captions"), list, QStringLiteral("--out"), dir.path()},
                             256);
    ASSERT_TRUE(run->waitForFinished(1100000));
    std::cout << "10000 buttons under ulimit -n 256: " << clock.elapsed() << " ms\n";
    ASSERT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("B*.bmp")}, QDir::Files).size(), 30000);
    EXPECT_EQ(BmpWidth(dir.filePath(QStringLiteral("B10000"
                                                   "3.bmp"))),
              20);
    EXPECT_EQ(Leftovers(dir.path()), QStringList());
}

// True once the run has a file of its own open or named in the folder (the
// test's own lock file `ours` aside).
bool Writing(const QProcess& run, const QString& folder, const QString& ours)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(run.processId()));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        if (QFileInfo(fds.filePath(fd)).symLinkTarget().startsWith(folder + QLatin1Char('/')) &&
            !QFileInfo(fds.filePath(fd)).symLinkTarget().endsWith(QStringLiteral("list.txt")))
            return true;
    QStringList named = Leftovers(folder);
    named.removeAll(ours);
    return !named.isEmpty();
}

// Tells when a process opens a file of a folder (inotify): the moment a
// program reaches a step, with no timing.
class TOpenWatch {
public:
    explicit TOpenWatch(const QString& folder) : FFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (FFd >= 0 && ::inotify_add_watch(FFd, QFile::encodeName(folder).constData(), IN_OPEN) < 0) {
            ::close(FFd);
            FFd = -1;
        }
    }
    ~TOpenWatch()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    bool Valid() const { return FFd >= 0; }
    // True once `name` has been opened; false when the run ended first.
    bool WaitForOpen(const QByteArray& name, const QProcess& run)
    {
        QElapsedTimer clock;
        clock.start();
        while (run.state() == QProcess::Running && clock.elapsed() < 60000) {
            pollfd ready{FFd, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = ::read(FFd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name == event->name)
                    return true;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    int FFd;
};

TEST(ExporterSets, ASignalStopsABatchAndRemovesItsTemporaryFiles)
{
    const struct {
        int Signal;
        int Status;
    } stops[] = {{SIGINT, 130}, {SIGTERM, 143}};
    // While it writes its files, and once they are all written and it waits
    // for the first set's lock.
    enum TMoment { kFirstFile, kWaitingForTheLock };
    // Plenty of descriptors (unnamed files), and too few to keep any open (named ones).
    for (const int descriptors : {0, 64})
        for (const TMoment moment : {kFirstFile, kWaitingForTheLock})
            for (const auto& s : stops) {
                SCOPED_TRACE(::testing::Message() << "signal " << s.Signal << ", descriptors " << descriptors
                                                  << (moment == kFirstFile ? ", at the first file" : ", in the lock"));
                QTemporaryDir dir;
                const QString list = WriteCaptionList(dir.path(), 400);
                // An old picture of the list stays as it was.
                QFile old(dir.filePath(QStringLiteral("B11.bmp")));
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old");
                old.close();
                std::unique_ptr<QProcess> run;
                {
                    // The test holds the first set's lock: however fast the run,
                    // it cannot put anything in place before the signal.
                    const TFileLock firstSet(dir.filePath(QStringLiteral("B1")));
                    ASSERT_TRUE(firstSet.Held());
                    TOpenWatch opens(dir.path());
                    ASSERT_TRUE(opens.Valid());
                    run = StartExporter({QStringLiteral("--look"), QStringLiteral("XP"), QStringLiteral("--captions"),
                                         list, QStringLiteral("--out"), dir.path(), QStringLiteral("--overwrite")},
                                        descriptors);
                    ASSERT_TRUE(run->waitForStarted(10000));
                    if (moment == kFirstFile) {
                        // Its first file means its signal handlers are in place.
                        QElapsedTimer clock;
                        clock.start();
                        while (!Writing(*run, dir.path(), QStringLiteral("B1.lock")) &&
                               run->state() == QProcess::Running && clock.elapsed() < 60000)
                            std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    } else {
                        // It reads the lock only when it finds it held.
                        EXPECT_TRUE(opens.WaitForOpen("B1.lock", *run)) << "the run never looked at the lock";
                    }
                    ASSERT_EQ(run->state(), QProcess::Running) << run->readAllStandardError().toStdString();
                    ::kill(pid_t(run->processId()), s.Signal);
                    ASSERT_TRUE(run->waitForFinished(60000));
                }
                EXPECT_EQ(run->exitStatus(), QProcess::NormalExit);
                const QString message = QString::fromUtf8(run->readAllStandardError());
                EXPECT_EQ(run->exitCode(), s.Status) << message.toStdString();
                EXPECT_TRUE(message.contains(QStringLiteral("Stopped by %1; the files not yet in place were removed.")
                                                 .arg(QLatin1String(s.Signal == SIGINT ? "SIGINT" : "SIGTERM"))))
                    << message.toStdString();
                EXPECT_EQ(Leftovers(dir.path()), QStringList());
                QFile kept(dir.filePath(QStringLiteral("B11.bmp")));
                ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
                EXPECT_EQ(kept.readAll(), QByteArray("old"));
            }
}

TEST(ExporterSets, KilledBatchesLeaveNoPartialPictureAndAtMostOneTemporaryFile)
{
    // tmpfs has unnamed temporary files; /dev/shm is one where it exists.
    QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                          ? QStringLiteral("/dev/shm/vbm-kill-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/vbm-kill-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    constexpr int kButtons = 30;
    const QString list = WriteCaptionList(dir.path(), kButtons);
    const QStringList args = {
        QStringLiteral("--look"),   QStringLiteral("XP"), QStringLiteral("--width"),    QStringLiteral("65"),
        QStringLiteral("--height"), QStringLiteral("33"), QStringLiteral("--captions"), list,
        QStringLiteral("--out"),    dir.path(),           QStringLiteral("--overwrite")};
    // Whole runs first: the folder holds a whole set, and the longest run
    // spreads the kills over its length.
    int runMs = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer clock;
        clock.start();
        auto whole = StartExporter(args);
        ASSERT_TRUE(whole->waitForFinished(120000));
        ASSERT_EQ(whole->exitCode(), 0) << whole->readAllStandardError().toStdString();
        runMs = std::max(runMs, int(clock.elapsed()));
    }
    TBitmap reference;
    reference.LoadFromFile(dir.filePath(QStringLiteral("B11.bmp")));
    const qint64 pictureBytes = QFileInfo(dir.filePath(QStringLiteral("B11.bmp"))).size();

    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> delay(0, runMs);
    std::uniform_int_distribution<int> button(1, kButtons);
    constexpr int kKills = 200;
    int killedWhileRunning = 0, temporaryFiles = 0, lockFiles = 0, worst = 0;
    for (int i = 0; i < kKills && !::testing::Test::HasFailure(); ++i) {
        // Every other run meets a set whose lock the test holds: it is still
        // running at its kill however fast the machine, somewhere before or in
        // its wait for that set. The others are killed wherever the delay falls.
        std::unique_ptr<TFileLock> held;
        const int heldButton = button(random);
        if (i % 2 == 0) {
            held = std::make_unique<TFileLock>(dir.filePath(QStringLiteral("B%1").arg(heldButton)));
            ASSERT_TRUE(held->Held());
        }
        auto run = StartExporter(args);
        ASSERT_TRUE(run->waitForStarted(10000));
        // A held run waits up to the exporter's 10 s for its lock.
        const int ms = delay(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(held ? std::min(ms, 5000) : ms));
        if (run->state() == QProcess::Running)
            ++killedWhileRunning;
        else if (held)
            ADD_FAILURE() << "kill " << i << ": the run ended though the test held the lock of B" << heldButton << ": "
                          << run->readAllStandardError().toStdString();
        run->kill();
        ASSERT_TRUE(run->waitForFinished(30000));
        held.reset();
        if (run->exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(run->exitCode(), 0) << "kill " << i << ": " << run->readAllStandardError().toStdString();
        }
        for (int b = 1; b <= kButtons; ++b)
            for (int n = 1; n <= 3; ++n) {
                const QString path = dir.filePath(QStringLiteral("B%1%2.bmp").arg(b).arg(n));
                ASSERT_EQ(QFileInfo(path).size(), pictureBytes) << "kill " << i << ": " << path.toStdString();
            }
        // A lock held at the kill stays until the next writer of its set takes
        // it over (checked at the end); it holds nothing of a picture.
        QStringList rest = Leftovers(dir.path());
        const QStringList locks = rest.filter(QRegularExpression(QStringLiteral("\\.lock$")));
        for (const QString& lock : locks)
            rest.removeAll(lock);
        temporaryFiles += int(rest.size());
        lockFiles += int(locks.size());
        worst = std::max(worst, int(rest.size()));
        EXPECT_LE(rest.size(), 1) << "kill " << i << " left " << rest.join(QLatin1Char(' ')).toStdString();
        for (const QString& name : rest)
            QFile::remove(dir.filePath(name));
    }
    std::cout << kKills << " kills (" << killedWhileRunning << " while running, run " << runMs
              << " ms): " << temporaryFiles << " temporary files left in all, at most " << worst << " at once; "
              << lockFiles << " lock files of killed runs seen\n";
    // The next whole run takes over every lock the killed ones left, and removes it.
    auto last = StartExporter(args);
    ASSERT_TRUE(last->waitForFinished(120000));
    EXPECT_EQ(last->exitCode(), 0) << last->readAllStandardError().toStdString();
    EXPECT_EQ(Leftovers(dir.path()), QStringList());
}

}  // namespace
}  // namespace vbm
