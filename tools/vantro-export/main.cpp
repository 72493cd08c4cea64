// vantro-export: writes a button's three pictures without a screen. It builds
// the main window offscreen (never shown), sets the look's page through the
// page's own handlers as a user would, and runs the save dialog's "Save".
// It draws nothing and writes nothing itself: every byte comes from the
// same code the program runs.

#include "tools/vantro-export/Exporter.h"

#include "app/Design.h"
#include "app/Unit1.h"
#include "export/Unit2.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <unistd.h>

namespace {

using namespace vbm;

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

const char* const kSynopsis = "vantro-export --look LOOK --out DIR [--name BASE] [options]";
const char* const kSynopsisDesign =
    "       vantro-export --design FILE [--captions LIST] [--out DIR] [--save-design FILE] [options]";

const char* const kHelpHead =
    "Writes the three pictures of a button (BASE1.bmp normal, BASE2.bmp over,\n"
    "BASE3.bmp down) into DIR exactly as the program's \"Save as BMP\" does.\n"
    "Needs no display. Settings not given keep the program's start-up values.\n"
    "\n"
    "  --look LOOK            one of the looks below (Windows is the gradient button)\n"
    "  --out DIR              the folder to write into (it must exist)\n"
    "  --name BASE            base name of the files (default BTN; may be empty)\n"
    "  --format bmp|png       the file type (default bmp); the pixels are the same\n"
    "  --strip                one picture BASE.bmp (or BASE.png) of the states stacked\n"
    "                         top to bottom, and BASE.css with its :hover and :active rule\n"
    "  --help                 this text\n"
    "\n"
    "Design files:\n"
    "  --design FILE          a design saved by the program (\"Save Design...\"),\n"
    "                         applied before every other option; without --look the\n"
    "                         page it shows is the look\n"
    "  --save-design FILE     writes the design the options result in (then --out\n"
    "                         may be left out)\n"
    "  --captions LIST        one button per line of the UTF-8 file LIST, into DIR:\n"
    "                         \"NAME=CAPTION\", or a caption whose letters and digits\n"
    "                         (other characters as \"-\") make the name; blank lines\n"
    "                         are skipped. Every name is checked first: a name used\n"
    "                         twice, a name leaving DIR or an existing NAME1.bmp to\n"
    "                         NAME3.bmp stops the run with exit status 1 and a list\n"
    "                         of every problem, and nothing is written\n"
    "  --overwrite            with --captions: replace existing files\n"
    "\n"
    "Every look:\n"
    "  --width N, --height N  size in pixels, 10 to 999\n"
    "  --caption TEXT         the caption (\"&\" marks an accelerator)\n"
    "  --font FONT            FAMILY:PIXELS[:bold][:italic][:underline][:strikeout]\n"
    "  --disabled             \"Button Enabled\" cleared: only BASE1.bmp, disabled look\n";

const char* const kHelpTail =
    "Exit status: 0 when the files are written; 1 on a failure (its message on\n"
    "standard error); 2 for a bad command line.\n";

const TLookOption kGeneralOptions[] = {{"look", true},       {"out", true},         {"name", true},
                                       {"design", true},     {"save-design", true}, {"captions", true},
                                       {"overwrite", false}, {"format", true},      {"strip", false}};
const TLookOption kCommonOptions[] = {
    {"width", true}, {"height", true}, {"caption", true}, {"font", true}, {"disabled", false},
};

QString HelpText()
{
    QString text = QLatin1String(kHelpHead);
    for (const TExportLook& look : ExportLooks())
        text += QLatin1Char('\n') + QLatin1String(look.Help);
    return text + QLatin1Char('\n') + QLatin1String(kHelpTail);
}

struct TCommandLine {
    bool Help = false;
    QString Out;
    QString Name = QStringLiteral("BTN");
    const TExportLook* Look = nullptr;
    QString Design, SaveDesign, Captions;
    bool Overwrite = false;
    // Unset options keep what the design (or the dialog's start) chose.
    std::optional<TImageFormat> Format;
    bool Strip = false;
    TCommonOptions Common;
    // Kept for the look's own options, read when its page is set.
    std::shared_ptr<QCommandLineParser> Parser;
};

bool Offers(const TExportLook& look, const QString& name)
{
    for (const TLookOption& o : look.Options)
        if (name == QLatin1String(o.Name))
            return true;
    return false;
}

template <std::size_t N>
bool Lists(const TLookOption (&options)[N], const QString& name)
{
    for (const TLookOption& o : options)
        if (name == QLatin1String(o.Name))
            return true;
    return false;
}

// The option as the user wrote it, for messages.
QString Dashed(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// Qt's parser reports its errors in sentences of its own; ours keep the
// exporter's wording.
QString ParserError(const QCommandLineParser& p)
{
    if (!p.unknownOptionNames().isEmpty())
        return QStringLiteral("unknown option \"%1\"").arg(Dashed(p.unknownOptionNames().first()));
    static const QRegularExpression kQuoted(QStringLiteral("'([^']*)'"));
    const QString text = p.errorText();
    const QString option = kQuoted.match(text).captured(1);
    if (text.startsWith(QLatin1String("Missing value")))
        return QStringLiteral("%1 needs a value").arg(option);
    if (text.startsWith(QLatin1String("Unexpected value")))
        return QStringLiteral("%1 takes no value").arg(option);
    return text;
}

// One name may serve several looks: it is registered once.
void AddOption(QCommandLineParser& p, QSet<QString>& added, const TLookOption& o)
{
    const QString name = QLatin1String(o.Name);
    if (added.contains(name))
        return;
    added.insert(name);
    p.addOption(o.TakesValue ? QCommandLineOption(name, QString(), QStringLiteral("value")) : QCommandLineOption(name));
}

// The file name as the file system has it: bytes that are not UTF-8 cannot be
// carried through to a file name unchanged, so they are refused, never replaced.
void CheckFileNameBytes(const QString& option, const QString& value, bool lossy)
{
    if (lossy && value.contains(QChar::ReplacementCharacter))
        throw TUsageError{
            QStringLiteral("%1 holds bytes that are not UTF-8, which a file name here cannot keep").arg(option)};
}

// The look of the name, and every option given fits it.
const TExportLook& ChooseLook(const QCommandLineParser& p, const QString& lookName)
{
    const TExportLook* chosen = nullptr;
    QStringList available;
    for (const TExportLook& look : ExportLooks()) {
        available << QLatin1String(look.Name);
        if (lookName == QLatin1String(look.Name))
            chosen = &look;
    }
    if (!chosen)
        throw TUsageError{
            QStringLiteral("unknown look \"%1\"; available: %2").arg(lookName, available.join(QStringLiteral(", ")))};
    for (const QString& name : p.optionNames())
        if (!Lists(kGeneralOptions, name) && !Lists(kCommonOptions, name) && !Offers(*chosen, name))
            throw TUsageError{QStringLiteral("%1 does not apply to the look \"%2\"").arg(Dashed(name), lookName)};
    return *chosen;
}

TCommandLine ParseCommandLine(const QStringList& args, bool lossy)
{
    TCommandLine c;
    c.Parser = std::make_shared<QCommandLineParser>();
    QCommandLineParser& p = *c.Parser;
    p.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    // Options are registered on every parse, whatever the look: the look may
    // come last, and an option of another look earns its own message.
    QSet<QString> added;
    for (const TLookOption& o : kGeneralOptions)
        AddOption(p, added, o);
    for (const TLookOption& o : kCommonOptions)
        AddOption(p, added, o);
    for (const TExportLook& look : ExportLooks())
        for (const TLookOption& o : look.Options)
            AddOption(p, added, o);

    if (!p.parse(QStringList{QStringLiteral("vantro-export")} + args))
        throw TUsageError{ParserError(p)};
    if (p.isSet(QStringLiteral("help"))) {
        c.Help = true;
        return c;
    }
    if (!p.positionalArguments().isEmpty())
        throw TUsageError{QStringLiteral("unknown option \"%1\"").arg(p.positionalArguments().first())};

    c.Out = p.value(QStringLiteral("out"));
    if (p.isSet(QStringLiteral("name")))
        c.Name = p.value(QStringLiteral("name"));
    c.Design = p.value(QStringLiteral("design"));
    c.SaveDesign = p.value(QStringLiteral("save-design"));
    c.Captions = p.value(QStringLiteral("captions"));
    c.Overwrite = p.isSet(QStringLiteral("overwrite"));
    if (p.isSet(QStringLiteral("format"))) {
        const QString format = p.value(QStringLiteral("format"));
        if (format == QLatin1String("bmp"))
            c.Format = TImageFormat::Bmp;
        else if (format == QLatin1String("png"))
            c.Format = TImageFormat::Png;
        else
            throw TUsageError{QStringLiteral("--format must be bmp or png, not \"%1\"").arg(format)};
    }
    c.Strip = p.isSet(QStringLiteral("strip"));
    if (!p.isSet(QStringLiteral("look")) && c.Design.isEmpty())
        throw TUsageError{QStringLiteral("--look is required")};
    if (c.Out.isEmpty() && (c.SaveDesign.isEmpty() || !c.Captions.isEmpty()))
        throw TUsageError{QStringLiteral("--out is required")};
    if (!c.Captions.isEmpty()) {
        for (const char* single : {"caption", "name"})
            if (p.isSet(QLatin1String(single)))
                throw TUsageError{QStringLiteral("--%1 cannot go with --captions").arg(QLatin1String(single))};
    } else if (c.Overwrite) {
        throw TUsageError{QStringLiteral("--overwrite goes with --captions")};
    }
    for (const char* file : {"out", "name", "design", "save-design", "captions"})
        CheckFileNameBytes(QStringLiteral("--") + QLatin1String(file), p.value(QLatin1String(file)), lossy);
    // Without --look the design names the look, known once it is read.
    if (p.isSet(QStringLiteral("look")))
        c.Look = &ChooseLook(p, p.value(QStringLiteral("look")));

    TCommonOptions& o = c.Common;
    if (p.isSet(QStringLiteral("width")))
        o.Width = ParseInt(QStringLiteral("--width"), p.value(QStringLiteral("width")));
    if (p.isSet(QStringLiteral("height")))
        o.Height = ParseInt(QStringLiteral("--height"), p.value(QStringLiteral("height")));
    if (p.isSet(QStringLiteral("caption")))
        o.Caption = p.value(QStringLiteral("caption"));
    if (p.isSet(QStringLiteral("font")))
        o.Font = ParseFont(p.value(QStringLiteral("font")));
    o.Disabled = p.isSet(QStringLiteral("disabled"));
    return c;
}

void PrintLine(std::FILE* to, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

int UsageFailure(const QString& message)
{
    PrintLine(stderr, QStringLiteral("vantro-export: ") + message);
    PrintLine(stderr, QStringLiteral("usage: ") + QLatin1String(kSynopsis));
    PrintLine(stderr, QLatin1String(kSynopsisDesign));
    PrintLine(stderr, QStringLiteral("Try \"vantro-export --help\" for every option."));
    return kExitUsage;
}

// Qt's own chatter (offscreen platform notes and the like) would mix with the
// error message on standard error; only its critical messages get through.
void QuietMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        PrintLine(stderr, message);
}

int PrintHelp()
{
    PrintLine(stdout, QStringLiteral("usage: ") + QLatin1String(kSynopsis));
    PrintLine(stdout, QLatin1String(kSynopsisDesign) + QLatin1Char('\n'));
    std::fputs(HelpText().toLocal8Bit().constData(), stdout);
    // A help text that never arrived (a full disk, a closed pipe) is a failure.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        PrintLine(stderr, QStringLiteral("vantro-export: cannot write the help text: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return kExitFailed;
    }
    return kExitOk;
}

int Run(int argc, char** argv)
{
    QStringList args;
    bool lossy = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        args << QFile::decodeName(raw);
        lossy = lossy || QFile::encodeName(args.last()) != raw;
    }

    TCommandLine command;
    try {
        command = ParseCommandLine(args, lossy);
        if (command.Help)
            return PrintHelp();
    } catch (const TUsageError& e) {
        return UsageFailure(e.Message);
    }

    // No display is needed: the offscreen platform, chosen before the
    // application object exists. Qt sees no arguments of ours.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietMessageHandler);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    TApplication app(qtArgc, qtArgv);

    // The default error handler and the program's own boxes would show a
    // window: their messages go to standard error instead, and count as failure.
    QStringList shown;
    app.MessageBoxHook = [&shown](const TMessageBoxRequest& r) {
        PrintLine(stderr, r.Text);
        shown << r.Text;
        return r.DefaultButton;
    };

    TNullAudio audio;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    // The window lives beside the program's own files; the music file there
    // belongs to the program, which may be running, so it is left alone.
    const auto createWindows = [&] {
        form2.reset();
        form1 = std::make_unique<TForm1>(audio, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        form1->DeletesMusicFile = false;
        form2 = std::make_unique<TForm2>(*form1, form1.get());
        form1->Form2 = form2.get();
        return !form1->StartupFailed();
    };
    // The design, then the look's options over it.
    const auto setUpPage = [&] {
        if (!command.Design.isEmpty())
            OpenDesign(*form1, command.Design);
        if (!command.Look)
            command.Look = &ChooseLook(*command.Parser, ShownPageKey(*form1));
        command.Look->SetUpPage(*form1, command.Common, *command.Parser);
        form1->StyleTag = QLatin1String(command.Look->Name);
        form2->SetDirectory(command.Out);
        TCaptureOutput output = form2->ExportFormat();
        if (command.Format)
            output.Format = *command.Format;
        output.Strip = output.Strip || command.Strip;
        form2->SetExportFormat(output);
    };
    // "Save" in the dialog; what it showed is a failure, and so is a dialog left open.
    const auto save = [&](const QString& name) {
        form2->Edit1->setText(name);
        form2->setResult(0);
        form2->Button1Click();
        if (!shown.isEmpty())
            return false;
        if (form2->result() != QDialog::Accepted) {
            PrintLine(stderr, QStringLiteral("Nothing was saved."));
            return false;
        }
        return true;
    };

    int code = kExitOk;
    // The pictures are put in place together once all are taken: one flush to
    // the disk for all of them, and a failed run replaces no file.
    TWriteGroup writes;
    try {
        if (!createWindows())
            return kExitFailed;
        setUpPage();
        if (!command.SaveDesign.isEmpty())
            SaveDesign(*form1, command.SaveDesign);
        if (!command.Captions.isEmpty()) {
            const TDesignPage* designPage = nullptr;
            for (const TDesignPage& page : DesignPages())
                if (QLatin1String(page.Key) == QLatin1String(command.Look->Name))
                    designPage = &page;
            if (!designPage)
                throw TUsageError{QStringLiteral("--captions does not take the look \"%1\" yet")
                                      .arg(QLatin1String(command.Look->Name))};
            const std::vector<TBatchButton> buttons = ReadCaptionList(command.Captions, command.Out, command.Overwrite);
            // The list checks the BMP names; PNG files and strips are checked here, before anything is written.
            if (!command.Overwrite && !(form2->ExportFormat() == TCaptureOutput{})) {
                QStringList existing;
                for (const TBatchButton& b : buttons)
                    for (const QString& file : TCaptureWriter(command.Out, b.Name, form2->ExportFormat()).FileNames(3))
                        if (QFileInfo::exists(file) || QFileInfo(file).isSymLink())
                            existing << QStringLiteral("\"%1\" exists (--overwrite replaces it)").arg(file);
                if (!existing.isEmpty())
                    throw EPlatformError(
                        QStringLiteral("Nothing was written; %1").arg(existing.join(QStringLiteral("; "))));
            }
            const bool progress = isatty(STDERR_FILENO);
            // One window for the whole list: a save leaves the page as it found
            // it, so each button comes out as a single export of it would.
            for (std::size_t i = 0; i < buttons.size() && code == kExitOk; ++i) {
                designPage->CaptionEdit(*form1)->setText(buttons[i].Caption);
                if (progress)
                    PrintLine(stderr, QStringLiteral("[%1/%2] %3").arg(i + 1).arg(buttons.size()).arg(buttons[i].Name));
                if (!save(buttons[i].Name))
                    code = kExitFailed;
            }
        } else if (!command.Out.isEmpty()) {
            if (!save(command.Name))
                code = kExitFailed;
        }
        if (code == kExitOk)
            writes.Commit();
    } catch (const TUsageError& e) {
        code = UsageFailure(e.Message);
    } catch (const EPlatformError& e) {
        PrintLine(stderr, e.Message());
        code = kExitFailed;
    } catch (const EDesignError& e) {
        PrintLine(stderr, e.Message());
        code = kExitFailed;
    } catch (const std::exception& e) {
        PrintLine(stderr, QString::fromUtf8(e.what()));
        code = kExitFailed;
    }

    app.MessageBoxHook = nullptr;
    form2.reset();
    form1.reset();
    return code;
}

}  // namespace

int main(int argc, char** argv) { return Run(argc, argv); }
