// Glyph files as a hostile user hands them over: things that are not files,
// headers that declare more than they hold, and files far longer than their
// header says.

#include "platform/Bitmap.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace vbm {
namespace {

// Feeds damaged, oversized and non-regular glyph sources to TBitmap and checks how much is read,
// which error is raised and that the load returns. The good bytes come from saving a real 16 x 16
// bitmap with a red left half, which the tests use whole or with one header field overwritten.
// CountingStream serves those bytes followed by a long run of zeros and counts what the loader
// takes. The file test loads real paths on a second thread, so a load that hangs becomes a failure
// with a time limit.
QByteArray Glyph16()
{
    TBitmap b(16, 16);
    b.Canvas().Brush.Color = clRed;
    b.Canvas().FillRect(Rect(0, 0, 8, 16));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    b.SaveToStream(buf);
    return bytes;
}

// A stream of a header followed by as many zero bytes as asked, counting
// every byte handed out, without holding them.
class CountingStream : public QIODevice {
public:
    // The size is taken from FHead, not from head, which has been moved from by then. This relies
    // on FHead being declared before FSize, since members are initialised in that order.
    CountingStream(QByteArray head, qint64 tail) : FHead(std::move(head)), FSize(FHead.size() + tail)
    {
        // Without Unbuffered, QIODevice would read ahead into its own buffer and HandedOut() would
        // count bytes the loader never asked for.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A sequential device cannot seek, so the loader has to take the bytes in order and FPos is a
    // true count of them.
    bool isSequential() const override { return true; }
    qint64 HandedOut() const { return FPos; }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = std::min(max, FSize - FPos);
        for (qint64 i = 0; i < n; ++i)
            data[i] = FPos + i < FHead.size() ? FHead[int(FPos + i)] : '\0';
        FPos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray FHead;
    qint64 FSize;
    qint64 FPos = 0;
};

TEST(HostileGlyph, OnlyTheBytesTheHeaderDeclaresAreRead)
{
    const QByteArray glyph = Glyph16();
    CountingStream stream(glyph, qint64(64) << 20);  // 64 MiB after a 16 x 16 picture
    TBitmap b;
    b.LoadFromStream(stream, QStringLiteral("long.bmp"));
    EXPECT_EQ(b.Width(), 16);
    EXPECT_EQ(b.Pixel(2, 2), clRed);
    EXPECT_EQ(stream.HandedOut(), glyph.size());
}

TEST(HostileGlyph, ASizeBeyondTheLimitIsRefusedFromTheHeaderAlone)
{
    struct Case {
        const char* Name;
        int At;  // byte to overwrite in a good 16 x 16 file
        quint32 Value;
        int Width;  // 2 or 4 bytes
        const char* Says;
    };
    // The value quint32(-5000) has the bit pattern of the signed height -5000, which marks a
    // top-down picture; its 5000 rows exceed 4096 just as a positive height would.
    const Case cases[] = {
        {"width", 18, 100000, 4, "larger than 4096 x 4096"},
        {"height", 22, 0x7FFFFFFF, 4, "larger than 4096 x 4096"},
        {"top-down height", 22, quint32(-5000), 4, "larger than 4096 x 4096"},
        {"depth", 28, 0xFFFF, 2, "header is damaged"},
        {"pixel offset", 10, 0xFFFFFFF0u, 4, "header is damaged"},
        {"compression", 30, 4, 4, "compression is not supported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QByteArray head = Glyph16();
        // The depth field is two bytes wide. Writing four bytes at 28 would also overwrite the
        // compression field at 30 and blur which field was refused.
        if (c.Width == 2)
            qToLittleEndian(quint16(c.Value), head.data() + c.At);
        else
            qToLittleEndian(c.Value, head.data() + c.At);
        // 54 bytes are the 14-byte file header plus the 40-byte info header. Whatever is read
        // after them comes from the zeros, so a count above 54 means the loader went on past a bad
        // header.
        head.truncate(54);
        CountingStream stream(head, qint64(64) << 20);
        // Starts at 3 x 3 so that the width check below can show that a refused load leaves the
        // bitmap as it was.
        TBitmap b(3, 3);
        try {
            b.LoadFromStream(stream, QStringLiteral("bomb.bmp"));
            ADD_FAILURE() << "loaded";
        } catch (const EInvalidGraphic& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Says))) << e.Message().toStdString();
        }
        EXPECT_LE(stream.HandedOut(), 54) << "read beyond the headers";
        EXPECT_EQ(b.Width(), 3);
    }
}

TEST(HostileGlyph, ThingsThatAreNotFilesAreRefusedWithoutBlocking)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("glyph.bmp"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    struct Case {
        QString Path;
        const char* Says;
    };
    const Case cases[] = {
        {fifo, "It is not a regular file."},
        {QStringLiteral("/dev/null"), "It is not a regular file."},
        {dir.path(), "Is a directory"},
        {dir.filePath(QStringLiteral("absent.bmp")), "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        // Opening a FIFO for reading waits until a writer appears, so the load runs on its own
        // thread. Errors come back as text, and one of another type gets a prefix that makes the
        // comparison fail.
        auto load = std::async(std::launch::async, [&c]() -> QString {
            TBitmap b;
            try {
                b.LoadFromFile(c.Path);
            } catch (const EFOpenError& e) {
                return e.Message();
            } catch (const EPlatformError& e) {
                return QStringLiteral("wrong kind: ") + e.Message();
            }
            return QStringLiteral("loaded");
        });
        if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the load blocked";
            // Release a reader stuck on the FIFO so that the test can end.
            const int fd = ::open(fifo.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
            // The non-blocking open fails when no reader is waiting, and then there is nothing to
            // close. Otherwise the open frees the reader and the close gives it end of file.
            if (fd >= 0)
                ::close(fd);
        }
        // get() waits for the thread without a limit, so a stuck reader has to be released before
        // this point.
        const QString message = load.get();
        EXPECT_EQ(message, QStringLiteral("Cannot open file \"%1\". %2").arg(c.Path, QLatin1String(c.Says)));
    }
}

}  // namespace
}  // namespace vbm
