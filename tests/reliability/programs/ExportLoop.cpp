// Exports the gradient look's three pictures again and again through the
// capture sequence the save dialog runs, for the tests that kill it, run many
// of it at once, or watch its memory over a long run.
//
//   vbm_export_loop FOLDER NAME COUNT        COUNT exports (0: until killed);
//                                           "exporting" on standard output
//                                           once the first set is written
//   vbm_export_loop --soak FOLDER COUNT      COUNT exports; fails when the
//                                           resident memory after the last is
//                                           more than 5 % above that after
//                                           the 1000th
//   vbm_export_loop --batch FOLDER COUNT NOFILE STOP
//                                           COUNT files F<n>.bmp (BatchBytes)
//                                           written in one group with at most
//                                           NOFILE descriptors; STOP "wait":
//                                           "written" on standard output, then
//                                           waits to be killed before the
//                                           commit; a number: kills itself once
//                                           that many are in place; "fail" and
//                                           a number: once that many are in
//                                           place makes the next immutable, so
//                                           that the commit fails and rolls
//                                           back; "none": commits them all

#include "export/Capture.h"
#include "export/CapturePictures.h"
#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "widgets/GradBtn.h"

#include <QFile>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace vbm;

namespace {

long ResidentKiB()
{
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

struct Preview {
    Preview()
    {
        Button = new TGradBtn(&Window);
        Button->SetBounds(0, 0, 65, 33);
        Button->SetCaption(QStringLiteral("&Button"));
        Button->SetBeginColor(clWhite);
        Button->SetEndColor(33023);
        Button->SetGradientStyle(gsVertical);
    }
    void Export(const QString& folder, const QString& name)
    {
        TCaptureWriter writer(folder, name, TCaptureOutput{});
        const std::vector<TBitmap> pictures = GradientPictures(GradientShot(*Button, 1), true);
        for (std::size_t i = 0; i < pictures.size(); ++i)
            writer.Sink()(int(i) + 1, pictures[i]);
        writer.Finish();
    }
    QWidget Window;
    TGradBtn* Button;
};

int Soak(const QString& folder, long count)
{
    Preview p;
    long atThousand = 0;
    for (long i = 1; i <= count; ++i) {
        p.Export(folder, QStringLiteral("SOAK"));
        if (i == 1000)
            atThousand = ResidentKiB();
    }
    const long atEnd = ResidentKiB();
    std::printf("resident memory: %ld KiB after export 1000, %ld KiB after export %ld (%+.2f %%)\n", atThousand, atEnd,
                count, atThousand ? 100.0 * double(atEnd - atThousand) / double(atThousand) : 0.0);
    if (count < 1000 || atEnd * 100 > atThousand * 105) {
        std::printf("FAILED: more than 5 %% growth\n");
        return 1;
    }
    return 0;
}

std::size_t gKillAt = 0;
std::size_t gFailAfter = 0;
QString gFolder;

void KillWhenPlaced(std::size_t placed)
{
    if (placed == gKillAt)
        ::raise(SIGKILL);
}

void BlockNextWhenPlaced(std::size_t placed)
{
    if (placed != gFailAfter)
        return;
    const QByteArray next = QFile::encodeName(gFolder + QStringLiteral("/F%1.bmp").arg(placed + 1));
    const int fd = ::open(next.constData(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    if (fd < 0 || ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0 ||
        (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)) {
        std::perror("no immutable files here");
        std::_Exit(3);
    }
    ::close(fd);
}

// The content of file n of a batch; the tests compute the same.
QByteArray BatchBytes(long n) { return QByteArray::number(n).rightJustified(8, '0').repeated(64); }

int Batch(const QString& folder, long count, long nofile, const char* stop)
{
    const struct rlimit limit {
        rlim_t(nofile), rlim_t(nofile)
    };
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        std::perror("setrlimit");
        return 2;
    }
    TWriteGroup group;
    for (long n = 1; n <= count; ++n)
        group.Write(folder + QStringLiteral("/F%1.bmp").arg(n), BatchBytes(n));
    if (std::strcmp(stop, "wait") == 0) {
        std::printf("written\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    if (std::strncmp(stop, "fail", 4) == 0) {
        gFolder = folder;
        gFailAfter = std::size_t(std::atol(stop + 4));
        SetCommitPlacedHook(BlockNextWhenPlaced);
    } else if (std::strcmp(stop, "none") != 0) {
        gKillAt = std::size_t(std::atol(stop));
        SetCommitPlacedHook(KillWhenPlaced);
    }
    group.Commit();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    TApplication app(qtArgc, argv);
    try {
        if (argc == 4 && std::strcmp(argv[1], "--soak") == 0)
            return Soak(QString::fromLocal8Bit(argv[2]), std::atol(argv[3]));
        if (argc == 6 && std::strcmp(argv[1], "--batch") == 0)
            return Batch(QString::fromLocal8Bit(argv[2]), std::atol(argv[3]), std::atol(argv[4]), argv[5]);
        if (argc != 4) {
            std::fprintf(stderr,
                         "usage: vbm_export_loop FOLDER NAME COUNT | --soak FOLDER COUNT"
                         " | --batch FOLDER COUNT NOFILE STOP\n");
            return 2;
        }
        const QString folder = QString::fromLocal8Bit(argv[1]), name = QString::fromLocal8Bit(argv[2]);
        const long count = std::atol(argv[3]);
        Preview p;
        for (long i = 0; count == 0 || i < count; ++i) {
            p.Export(folder, name);
            if (i == 0) {
                std::printf("exporting\n");
                std::fflush(stdout);
            }
        }
    } catch (const EPlatformError& e) {
        std::fprintf(stderr, "%s\n", e.Message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
