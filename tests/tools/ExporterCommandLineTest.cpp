// The exporter run in-process through the very function its main calls: bad
// command lines each give exit status 2, their own message with the usage
// lines on standard error, and write nothing; a huge value is shown cut; a
// signal says what it stopped, or that it came too late to stop anything.

#include "platform/Application.h"
#include "platform/Files.h"
#include "settings/ShownValue.h"
#include "tests/common/TestSupport.h"
#include "tests/tools/ExporterRun.h"
#include "tools/vantro-export/CommandLine.h"

#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace vbm {
namespace {

// Standard error read back from a file that stands in for it meanwhile: the
// exporter writes there with stdio, not through Qt.
class CapturedStandardError {
public:
    // Points descriptor 2 at the temporary file, in a fixed order: open the file, flush, save the
    // old descriptor, redirect. The checks are EXPECT because ASSERT returns from its function and
    // cannot be used in a constructor.
    CapturedStandardError()
    {
        EXPECT_TRUE(FFile.open());
        // Text still buffered from before belongs to the real standard error and must go there
        // first.
        std::fflush(stderr);
        // dup2 closes what descriptor 2 stood for, so a duplicate has to be taken beforehand or
        // there would be nothing to go back to.
        FSaved = ::dup(STDERR_FILENO);
        ::dup2(FFile.handle(), STDERR_FILENO);
    }
    // Covers a test that leaves before calling Text(); after Text() it does nothing.
    ~CapturedStandardError() { Restore(); }
    // Ends the capture as well as reading it: whatever is written to standard error after the
    // first call goes to the real one.
    QString Text()
    {
        Restore();
        // The redirected descriptor shares its position with the file's own handle, so after the
        // writes it stands at the end.
        FFile.seek(0);
        return QString::fromLocal8Bit(FFile.readAll());
    }

private:
    void Restore()
    {
        // Makes a second call harmless: the saved descriptor is closed by then and must not be
        // used again.
        if (FSaved < 0)
            return;
        // Flushed while descriptor 2 still leads to the file; later, buffered text would land on
        // the real standard error and be lacking from Text().
        std::fflush(stderr);
        ::dup2(FSaved, STDERR_FILENO);
        ::close(FSaved);
        FSaved = -1;
    }
    // Members are destroyed after the destructor's body has run, so the file is still open while
    // Restore() puts the descriptor back.
    QTemporaryFile FFile;
    // Negative while there is nothing to put back.
    int FSaved = -1;
};

// The test program's application object serves the run.
int RunInProcess(const QByteArrayList& args)
{
    // The empty function is the run's first step. RunWithSignal uses the same place to install the
    // signal handling, which runs in this process do without.
    return RunCommandLine(args, [] {});
}

// Compared character for character with what the exporter writes, so a change to its usage text
// has to be made here too.
const QString kUsageLines = QStringLiteral(
    "usage: vantro-export --look LOOK --out DIR [--name BASE] [options]\n"
    "       vantro-export --design FILE [--captions LIST] [--out DIR] [--save-design FILE] [options]\n"
    "Try \"vantro-export --help\" for every option.\n");

// One table row is one run. The output folder is shared by all rows and checked after each, so the
// first row that leaves a file behind is the one that fails first.
TEST(ExporterCommandLine, EveryBadCommandLineExitsWith2AndItsMessageAndWritesNothing)
{
    QTemporaryDir out, designFolder;
    ASSERT_TRUE(out.isValid() && designFolder.isValid());
    // A design that shows the glass page: without --look it names the look,
    // which is known only once the design is read.
    const QString design = designFolder.filePath(QStringLiteral("glass.vbmdesign"));
    // The design is made by the exporter itself. A run that only saves a design needs no --out,
    // unlike the first case below.
    ASSERT_EQ(RunInProcess({"--look", "Glass", "--save-design", QFile::encodeName(design)}), 0);
    ASSERT_TRUE(QFileInfo::exists(design));

    // Only "up" has a focus colour, which is why over.focus is refused further down although
    // up.focus exists.
    const QString glassColors = QStringLiteral(
        "up.border, up.dark, up.face, up.focus, up.gradient, up.light, over.border, over.dark, "
        "over.face, over.gradient, over.light, down.border, down.dark, down.face, down.gradient, "
        "down.light");
    const QString colourForms = QStringLiteral("give a colour name (clNavy), $00BBGGRR or a decimal number");
    const QString presets = QStringLiteral("(GoldCoast, LimeBox, Aluminum, SunRise or BrassedOff)");
    // OUT stands for the output folder (and begins a name inside it), DESIGN for the glass design.
    const struct {
        // Bytes, not QString, because some cases hold bytes such as 0xFF that are not UTF-8 and
        // would not survive the conversion.
        QByteArrayList Args;
        QString Message;
    } cases[] = {
        // What is required, and what goes together.
        {{"--look", "Windows"}, QStringLiteral("--out is required")},
        {{"--out", "OUT"}, QStringLiteral("--look is required")},
        {{"--out", "OUT", "--save-design", "d.vbmdesign"}, QStringLiteral("--look is required")},
        {{"--look", "Windows", "--captions", "list.txt"}, QStringLiteral("--out is required")},
        {{"--look", "Windows", "--out", "OUT", "--overwrite"}, QStringLiteral("--overwrite goes with --captions")},
        {{"--look", "Windows", "--out", "OUT", "--captions", "list.txt", "--caption", "A"},
         QStringLiteral("--caption cannot go with --captions")},
        {{"--look", "Windows", "--out", "OUT", "--captions", "list.txt", "--name", "A"},
         QStringLiteral("--name cannot go with --captions")},
        // Options the parser does not know, or that miss or have a value.
        {{"--look", "Windows", "--out", "OUT", "--bogus"}, QStringLiteral("unknown option \"--bogus\"")},
        {{"--look", "Windows", "--out", "OUT", "-x"}, QStringLiteral("unknown option \"-x\"")},
        {{"--look", "Windows", "--out", "OUT", "extra"}, QStringLiteral("unknown option \"extra\"")},
        {{"--look", "XP", "--out", "OUT", "--caption"}, QStringLiteral("--caption needs a value")},
        {{"--look", "Windows", "--save-design"}, QStringLiteral("--save-design needs a value")},
        {{"--look", "Windows", "--out", "OUT", "--format"}, QStringLiteral("--format needs a value")},
        {{"--look", "Windows", "--out", "OUT", "--strip=yes"}, QStringLiteral("--strip takes no value")},
        {{"--look", "Windows", "--out", "OUT", "--format", "gif"},
         QStringLiteral("--format must be bmp or png, not \"gif\"")},
        {{"--look", "Windows", "--out", "OUT", "--format", "PNG"},
         QStringLiteral("--format must be bmp or png, not \"PNG\"")},
        // File names whose bytes a file name here cannot keep.
        {{"--look", "XP", "--out", "OUT", "--name", "\xff\xfe"},
         QStringLiteral("--name holds bytes that are not UTF-8, which a file name here cannot keep")},
        {{"--look", "XP", "--out", "OUT/\xff"},
         QStringLiteral("--out holds bytes that are not UTF-8, which a file name here cannot keep")},
        // Looks, and options that belong to other looks.
        {{"--look", "windows", "--out", "OUT"},
         QStringLiteral("unknown look \"windows\"; available: Windows, XP, Glass, Office, CheckBox, RadioButton")},
        {{"--look", "Windows", "--out", "OUT", "--glyph", "x.bmp"},
         QStringLiteral("--glyph does not apply to the look \"Windows\"")},
        {{"--look", "XP", "--out", "OUT", "--heavy"}, QStringLiteral("--heavy does not apply to the look \"XP\"")},
        {{"--look", "XP", "--out", "OUT", "--gradient-preset", "GoldCoast"},
         QStringLiteral("--gradient-preset does not apply to the look \"XP\"")},
        {{"--look", "XP", "--out", "OUT", "--opaque-glyph"},
         QStringLiteral("--opaque-glyph does not apply to the look \"XP\"")},
        {{"--look", "Glass", "--out", "OUT", "--font-color", "clRed"},
         QStringLiteral("--font-color does not apply to the look \"Glass\"")},
        {{"--look", "Windows", "--out", "OUT", "--scheme", "Sky"},
         QStringLiteral("--scheme does not apply to the look \"Windows\"")},
        {{"--look", "Office", "--out", "OUT", "--background", "clRed"},
         QStringLiteral("--background does not apply to the look \"Office\"")},
        {{"--look", "CheckBox", "--out", "OUT", "--glyph", "x.bmp"},
         QStringLiteral("--glyph does not apply to the look \"CheckBox\"")},
        {{"--look", "CheckBox", "--out", "OUT", "--width", "40"},
         QStringLiteral("--width does not apply to the look \"CheckBox\": it sizes itself by its caption")},
        {{"--look", "RadioButton", "--out", "OUT", "--height", "40"},
         QStringLiteral("--height does not apply to the look \"RadioButton\": it sizes itself by its caption")},
        {{"--design", "DESIGN", "--out", "OUT", "--heavy"},
         QStringLiteral("--heavy does not apply to the look \"Glass\"")},
        {{"--design", "DESIGN", "--out", "OUT", "--look", "Nope"},
         QStringLiteral("unknown look \"Nope\"; available: Windows, XP, Glass, Office, CheckBox, RadioButton")},
        // Values every look takes.
        {{"--look", "Windows", "--out", "OUT", "--width", "5"}, QStringLiteral("--width must be from 10 to 999")},
        {{"--look", "Windows", "--out", "OUT", "--height", "1000"}, QStringLiteral("--height must be from 10 to 999")},
        {{"--design", "DESIGN", "--out", "OUT", "--width", "5"}, QStringLiteral("--width must be from 10 to 999")},
        {{"--look", "Windows", "--out", "OUT", "--width", "wide"},
         QStringLiteral("--width needs a whole number, not \"wide\"")},
        {{"--look", "XP", "--out", "OUT", "--font", "Arial"},
         QStringLiteral("--font needs FAMILY:PIXELS[:bold][:italic][:underline][:strikeout], not \"Arial\"")},
        {{"--look", "XP", "--out", "OUT", "--font", "Arial:12:wavy"}, QStringLiteral("--font: unknown style \"wavy\"")},
        {{"--look", "CheckBox", "--out", "OUT", "--font", "Arial:5000"},
         QStringLiteral("--font needs a character height from 1 to 999 pixels, not 5000")},
        {{"--look", "Windows", "--out", "OUT", "--font", "Arial:100000"},
         QStringLiteral("--font needs a character height from 1 to 999 pixels, not 100000")},
        // Values of one look's options.
        {{"--look", "Windows", "--out", "OUT", "--begin-color", "clNothing"},
         QStringLiteral("--begin-color: 'clNothing' is not a valid integer value")},
        {{"--look", "XP", "--out", "OUT", "--font-color", "clNothing"},
         QStringLiteral("--font-color: 'clNothing' is not a valid integer value")},
        {{"--look", "Windows", "--out", "OUT", "--font-color", ""},
         QStringLiteral("--font-color: '' is not a valid integer value")},
        {{"--look", "RadioButton", "--out", "OUT", "--background", "notacolour"},
         QStringLiteral("--background: 'notacolour' is not a valid integer value")},
        {{"--look", "Windows", "--out", "OUT", "--frame", "-1"}, QStringLiteral("--frame must be from 0 to 999")},
        {{"--look", "Windows", "--out", "OUT", "--gradient-style", "horizontal center"},
         QStringLiteral("--gradient-style: no style \"horizontal center\"")},
        {{"--look", "Windows", "--out", "OUT", "--text-style", "Bold"},
         QStringLiteral("--text-style: no style \"Bold\"")},
        {{"--look", "Windows", "--out", "OUT", "--justify", "Middle"},
         QStringLiteral("--justify: \"Middle\" is not Left, Center or Right")},
        {{"--look", "Windows", "--out", "OUT", "--gradient-preset", "goldcoast"},
         QStringLiteral("--gradient-preset: no preset \"goldcoast\" ") + presets},
        {{"--look", "Windows", "--out", "OUT", "--gradient-preset", "None"},
         QStringLiteral("--gradient-preset: no preset \"None\" ") + presets},
        {{"--look", "Glass", "--out", "OUT", "--scheme", "neosky"},
         QStringLiteral("--scheme: no scheme \"neosky\"; the schemes are Custom, Desert, Grass, NeoDesert, "
                        "NeoGrass, NeoRose, NeoSilver, NeoSky, NeoSun, Rose, Silver, Sky, Sun")},
        {{"--look", "Glass", "--out", "OUT", "--color"}, QStringLiteral("--color needs a value")},
        {{"--look", "Glass", "--out", "OUT", "--color", "up.shadow=clRed"},
         QStringLiteral("--color needs WHAT=COLOUR with WHAT one of %1, not \"up.shadow=clRed\"").arg(glassColors)},
        {{"--look", "Glass", "--out", "OUT", "--color", "over.focus=clRed"},
         QStringLiteral("--color needs WHAT=COLOUR with WHAT one of %1, not \"over.focus=clRed\"").arg(glassColors)},
        {{"--look", "Glass", "--out", "OUT", "--color", "up.face"},
         QStringLiteral("--color needs WHAT=COLOUR with WHAT one of %1, not \"up.face\"").arg(glassColors)},
        {{"--look", "Glass", "--out", "OUT", "--color", "up.face=clNothing"},
         QStringLiteral("--color up.face: \"clNothing\" is not a colour; ") + colourForms},
        {{"--look", "Glass", "--out", "OUT", "--text-color", "bold=clRed"},
         QStringLiteral("--text-color needs WHAT=COLOUR with WHAT one of normal, over, down, not \"bold=clRed\"")},
        {{"--look", "Glass", "--out", "OUT", "--text-color", "down=#ff0000"},
         QStringLiteral("--text-color down: \"#ff0000\" is not a colour; ") + colourForms},
    };
    for (const auto& c : cases) {
        QByteArrayList args;
        // "OUT" counts at the beginning of an argument and the rest is kept, so "OUT/\xff" becomes
        // the folder's path followed by "/\xff". "DESIGN" must be the whole argument.
        for (const QByteArray& a : c.Args)
            args << (a.startsWith("OUT")         ? QFile::encodeName(out.path()) + a.mid(3)
                     : a == QByteArray("DESIGN") ? QFile::encodeName(design)
                                                 : a);
        SCOPED_TRACE(QString::fromLocal8Bit(args.join(' ')).toStdString());
        // A new capture for each case, so that one case's text cannot turn up in the next.
        CapturedStandardError err;
        const int code = RunInProcess(args);
        EXPECT_EQ(code, 2);
        // The whole text is compared, so one additional line on standard error, such as a warning
        // from Qt, fails the case as well.
        EXPECT_EQ(err.Text(), QStringLiteral("vantro-export: ") + c.Message + QLatin1Char('\n') + kUsageLines);
        EXPECT_TRUE(Files(out.path()).isEmpty()) << Files(out.path()).join(' ').toStdString();
    }
    // The cases that read the design must not have written anything beside it.
    EXPECT_EQ(Files(designFolder.path()), QStringList{"glass.vbmdesign"});
}

// Runs each place where a user's value can reach a message with a value of 100000 characters. The
// message must still say what was wrong, and its length shows whether the value was cut.
TEST(ExporterCommandLine, AHugeValueIsShownCutAndTheMessageStillNamesItsOption)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // 5 + 99992 + 3 bytes, 100000 in all. The message fragments below stop at BEGIN, since what
    // follows depends on where the value is cut.
    const QByteArray huge = "BEGIN" + QByteArray(100000 - 8, 'x') + "END";
    // HUGE stands for the value, OUT for the output folder.
    const struct {
        QByteArrayList Args;
        // 2 where the command line itself is refused, 1 where it reads well but the file or preset
        // it names cannot be opened, made or found.
        int Code;
        const char* Names;
    } cases[] = {
        {{"--look", "HUGE", "--out", "OUT"}, 2, "unknown look \"BEGIN"},
        {{"--look", "Windows", "--out", "OUT", "--HUGE"}, 2, "unknown option \"--BEGIN"},
        {{"--look", "Windows", "--out", "OUT", "HUGE"}, 2, "unknown option \"BEGIN"},
        {{"--look", "Windows", "--out", "OUT", "--format", "HUGE"}, 2, "--format must be bmp or png, not \"BEGIN"},
        {{"--look", "Windows", "--out", "OUT", "--scale", "HUGE"}, 2, "--scale must be 1, 2 or both, not \"BEGIN"},
        {{"--look", "Windows", "--out", "OUT", "--width", "HUGE"}, 2, "--width needs a whole number, not \"BEGIN"},
        {{"--look", "Windows", "--out", "OUT", "--font", "HUGE"}, 2, "--font needs FAMILY:PIXELS"},
        {{"--look", "Windows", "--out", "OUT", "--font", "Arial:HUGE"}, 2, "--font needs a whole number"},
        {{"--look", "Windows", "--out", "OUT", "--font", "Arial:12:HUGE"}, 2, "--font: unknown style \"BEGIN"},
        {{"--look", "Windows", "--out", "OUT", "--begin-color", "HUGE"}, 2, "--begin-color: 'BEGIN"},
        {{"--look", "Windows", "--out", "OUT", "--gradient-style", "HUGE"}, 2, "--gradient-style: no style \"BEGIN"},
        {{"--look", "Windows", "--out", "OUT", "--justify", "HUGE"}, 2, "--justify: \"BEGIN"},
        {{"--look", "Windows", "--out", "OUT", "--gradient-preset", "HUGE"}, 2, "--gradient-preset: no preset"},
        {{"--look", "Glass", "--out", "OUT", "--scheme", "HUGE"}, 2, "--scheme: no scheme \"BEGIN"},
        {{"--look", "Glass", "--out", "OUT", "--color", "HUGE"}, 2, "--color needs WHAT=COLOUR"},
        {{"--look", "Glass", "--out", "OUT", "--color", "up.face=HUGE"}, 2, "--color up.face: \"BEGIN"},
        {{"--look", "Glass", "--out", "OUT", "--preset", "HUGE"}, 1, "There is no preset named \"BEGIN"},
        {{"--look", "Glass", "--out", "OUT", "--database", "OUT/HUGE", "--preset", "x"}, 1, "holds no presets"},
        {{"--look", "XP", "--out", "OUT", "--glyph", "OUT/HUGE"}, 1, "Cannot open file"},
        {{"--look", "Windows", "--out", "OUT/HUGE"}, 1, "Cannot create file"},
        {{"--look", "Windows", "--out", "OUT", "--name", "HUGE"}, 1, "Cannot create file"},
        {{"--design", "OUT/HUGE", "--out", "OUT"}, 1, "Cannot open the design"},
        {{"--look", "Windows", "--out", "OUT", "--captions", "OUT/HUGE"}, 1, "Cannot open file"},
        {{"--look", "Windows", "--save-design", "OUT/HUGE"}, 1, "Cannot save the design"},
    };
    for (const auto& c : cases) {
        QByteArrayList args;
        for (const QByteArray& a : c.Args)
            args << QByteArray(a).replace("OUT", QFile::encodeName(out.path())).replace("HUGE", huge);
        SCOPED_TRACE(QString::fromLocal8Bit(c.Args.join(' ')).toStdString());
        CapturedStandardError err;
        EXPECT_EQ(RunInProcess(args), c.Code);
        const QString text = err.Text();
        EXPECT_TRUE(text.contains(QLatin1String(c.Names))) << text.left(300).toStdString();
        // The usage lines, when there are any, and the message with a value cut short: a
        // file name to its own longer limit, quoted at most twice.
        const bool fileName = c.Args.join(' ').contains("OUT/HUGE") || c.Args.contains("--name");
        // The 1000 leaves room for the message and the usage lines. One uncut copy of the value
        // would be 100000 characters.
        EXPECT_LT(text.size(), fileName ? 1000 + 2 * kShownPathLength : 1000) << text.left(300).toStdString();
        EXPECT_TRUE(Files(out.path()).isEmpty()) << Files(out.path()).join(' ').toStdString();
    }
}

// The text as a POSIX regular expression matching the end of what was written,
// whole lines (Qt's own notes of the process's start may come before).
std::string EndsWithLines(const QString& text)
{
    // In a POSIX expression "^" matches only the very start of the text, so a line starting
    // further on is matched by the newline before it.
    std::string re = "(^|\n)";
    for (const char c : text.toStdString()) {
        // Characters with a meaning in an expression are escaped: "BTN1.bmp" becomes "BTN1\.bmp",
        // whose dot matches nothing but a dot.
        if (std::strchr(".[]()*+?{}|^$\\", c))
            re += '\\';
        re += c;
    }
    // Together with the caller's closing newline this ties the match to the very end, so anything
    // written after the file list fails it.
    return re + "$";
}

// The whole run with a signal raised as its first step (before anything is
// written) or once every file is in place; then the files there are on
// standard error, and the run's status is the process's. A signal once
// recorded stays recorded for the process, so each run is a process of its own.
[[noreturn]] void RunWithSignal(QByteArrayList args, int signal, bool late)
{
    QTemporaryDir out, lists;
    QFile list(lists.filePath(QStringLiteral("list.txt")));
    // This runs in the child process, where a failed check would not reach the test's result. 99
    // is a status no case expects, so the parent reports the failure.
    if (!list.open(QIODevice::WriteOnly) || list.write("A=One\nB=Two\n") < 0)
        std::_Exit(99);
    // Closed before the run, so that the exporter finds the whole list on disk.
    list.close();
    for (QByteArray& a : args)
        a = a == "OUT" ? QFile::encodeName(out.path()) : a == "LIST" ? QFile::encodeName(list.fileName()) : a;
    // The first function is called before anything is written, the second once every file is in
    // place; late decides which of them raises the signal.
    const int code = RunCommandLine(
        args,
        [&] {
            // Must come before raise(): with the default handling SIGINT or SIGTERM would end the
            // process at once, without a message or a status of its own.
            InterruptWritesOnSignals();
            if (!late)
                ::raise(signal);
        },
        [&] {
            if (late)
                ::raise(signal);
        });
    // Standard error is the one stream the death test matches, so the list of files goes there
    // after the exporter's own message.
    std::fprintf(stderr, "files: %s\n", Files(out.path()).join(' ').toLocal8Bit().constData());
    // _Exit does not promise to flush stdio's buffers, so this is done by hand.
    std::fflush(stderr);
    // _Exit runs no destructors, so the temporary folders would stay behind if they were not
    // removed here.
    out.remove();
    lists.remove();
    std::_Exit(code);
}

// Two runs get their signal late and must succeed with all files kept; two get it early and must
// fail with the folder empty, which shows as nothing after "files: ".
TEST(ExporterCommandLine, ASignalAfterEveryFileIsInPlaceStopsNothingAndEveryStopIsExplained)
{
    // Each run re-executes the test program, so the signal stays in its process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // "OUT" and "LIST" are filled in by the child, which makes its own folders; the parent never
    // learns their paths.
    const QByteArrayList single{"--look", "Windows", "--out", "OUT"};
    const QByteArrayList batch{"--look", "XP", "--out", "OUT", "--captions", "LIST"};
    // One button gives three files, and without --name they begin with BTN. The list's two names,
    // A and B, give twice three.
    const QString three = QStringLiteral("BTN1.bmp BTN2.bmp BTN3.bmp");
    const QString six = QStringLiteral("A1.bmp A2.bmp A3.bmp B1.bmp B2.bmp B3.bmp");
    const struct {
        QByteArrayList Args;
        int Signal;
        bool Late;
        // A stopped run ends with 128 plus the signal's number: 128 + 2 = 130 for SIGINT and 128 +
        // 15 = 143 for SIGTERM. A signal that came too late leaves the status at 0.
        int Code;
        QString Err;
    } cases[] = {
        {single, SIGINT, true, 0,
         QStringLiteral("vantro-export: SIGINT came after every file was in place; they stay.\nfiles: ") + three},
        {batch, SIGTERM, true, 0,
         QStringLiteral("vantro-export: SIGTERM came after every file was in place; they stay.\nfiles: ") + six},
        {single, SIGINT, false, 130,
         QStringLiteral("Stopped by SIGINT; the files not yet in place were removed.\nfiles: ")},
        {batch, SIGTERM, false, 143,
         QStringLiteral("Stopped by SIGTERM; the files not yet in place were removed.\nfiles: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromLocal8Bit(c.Args.join(' ')).toStdString() + (c.Late ? " late " : " early ") +
                     std::to_string(c.Signal));
        // ExitedWithCode holds only for a process that exited by itself, so a run killed outright
        // by the signal fails. The newline added to Err is the one that ends the "files:" line.
        EXPECT_EXIT(RunWithSignal(c.Args, c.Signal, c.Late), testing::ExitedWithCode(c.Code),
                    EndsWithLines(c.Err + QLatin1Char('\n')));
    }
}

}  // namespace
}  // namespace vbm
