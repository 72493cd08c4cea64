#include "tools/vantro-export/CommandLine.h"

#include "export/Capture.h"
#include "export/Unit2.h"
#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "settings/DesignFile.h"
#include "settings/ShownValue.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <unistd.h>

namespace vbm {

namespace {

const TLookOption kGeneralOptions[] = {
    {"look", true},     {"out", true},        {"name", true},   {"design", true}, {"save-design", true},
    {"captions", true}, {"overwrite", false}, {"format", true}, {"strip", false}, {"scale", true}};
const TLookOption kCommonOptions[] = {
    {"width", true}, {"height", true}, {"caption", true}, {"font", true}, {"disabled", false},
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
        return QStringLiteral("unknown option \"%1\"").arg(ShownValue(Dashed(p.unknownOptionNames().first())));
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
    "  --scale 1|2|both       the pictures as they are (default), at twice the size for\n"
    "                         high-density screens (BASE1@2x.bmp..., BASE@2x.png with\n"
    "                         --strip), or both; the CSS then picks the size with image-set()\n"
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
    "standard error); 2 for a bad command line; 130 or 143 when stopped by SIGINT\n"
    "or SIGTERM (its temporary files removed, files already in place kept).\n";

QString HelpText()
{
    QString text = QLatin1String(kHelpHead);
    for (const TExportLook& look : ExportLooks())
        text += QLatin1Char('\n') + QLatin1String(LookName(look.Look)) + QStringLiteral(":\n") + look.Help;
    return text + QLatin1Char('\n') + QLatin1String(kHelpTail);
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

// The design "Save Design..." would write of the previews, the page and the
// save dialog's choices.
TDesignSettings DesignOf(const TLookPreviews& previews, std::optional<TLook> page, const TCaptureOutput& output)
{
    TDesignSettings d = previews.DesignSettings(page, TForm2::ExportFormatKeyOf(output));
    d.ExportScale = ScalesKey(output.Scales);
    return d;
}

// The design's pages over the previews' start, each set through its look's
// settings as the window's pages take a design; then the format and the page
// it names, over the save dialog's and the window's start.
void ShowDesign(const QString& file, TLookPreviews& previews, std::optional<TLook>& page, TCaptureOutput& output)
{
    TDesignSettings d = DesignOf(previews, page, output);
    const TDesignGiven given = ReadDesignJson(ReadDesignFile(file), file, TForm2::ExportFormatKeys(), d);
    if (given.ExportFormat) {
        const TScales scales = output.Scales;
        output = TForm2::ExportFormatOfKey(d.ExportFormat).value_or(output);
        output.Scales = scales;
    }
    if (given.ExportScale)
        output.Scales = ScalesOfKey(d.ExportScale).value_or(output.Scales);
    previews.ShowDesign(d, given);
    if (given.Page)
        page = d.Page;
}

// A message of a lower layer (a file's error) may quote a value of the
// command line whole, a file name most often: it is shown cut as a file name
// is everywhere.
QString WithValuesShown(QString message, const QCommandLineParser& p)
{
    QStringList values;
    for (const QString& name : p.optionNames())
        for (const QString& value : p.values(name))
            if (value.size() > kShownPathLength)
                values << value;
    // The longest first: a shorter one (the folder) may be part of it, and
    // cut first would leave the longer one whole.
    std::sort(values.begin(), values.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& value : values)
        message = WithPathShown(WithPathShown(message, FullFileName(value)), value);
    return message;
}

int Export(TCommandLine& command, TApplication& app, const std::function<void()>& filesInPlace)
{
    // A font that is drawn with another family is named once, as a warning.
    SetSubstituteReporter([](const QString& note) { PrintLine(stderr, QStringLiteral("vantro-export: ") + note); });

    // The default error handler and the program's own boxes would show a
    // window: their messages go to standard error instead, and count as failure.
    QStringList shown;
    const QCommandLineParser& parser = *command.Parser;
    app.MessageBoxHook = [&shown, &parser](const TMessageBoxRequest& r) {
        PrintLine(stderr, WithValuesShown(r.Text, parser));
        shown << r.Text;
        return r.DefaultButton;
    };

    // The pictures are put in place together once all are taken: one flush to
    // the disk for all of them, and a failed or interrupted run replaces no file.
    TWriteGroup writes;
    std::unique_ptr<TLookPreviews> previews;
    // What "Save" writes; a message shown meanwhile is a failure.
    TCaptureOutput output;
    const auto save = [&](const QString& name) {
        SaveLook(*previews, command.Out, name, output, &writes);
        return shown.isEmpty();
    };

    int code = kExitOk;
    try {
        previews = std::make_unique<TLookPreviews>();
        // The window starts on the gradient page.
        std::optional<TLook> page = TLook::Windows;
        if (!command.Design.isEmpty())
            ShowDesign(command.Design, *previews, page, output);
        if (!command.Look)
            command.Look = &ChooseLook(*command.Parser, page ? QString::fromLatin1(LookName(*page)) : QString());
        command.Look->SetUpPage(*previews, *command.Parser);
        previews->SetStyleTag(command.Look->Look);
        if (command.Format)
            output.Format = *command.Format;
        output.Strip = output.Strip || command.Strip;
        if (command.Scales)
            output.Scales = *command.Scales;
        // The design the previews, the look and the format make, as "Save Design..." writes it.
        if (!command.SaveDesign.isEmpty())
            WriteDesignFile(command.SaveDesign,
                            DesignJson(DesignOf(*previews, command.Look->Look, output), command.SaveDesign), &writes);
        if (!command.Captions.isEmpty()) {
            const std::vector<TBatchButton> buttons = ReadCaptionList(command.Captions, command.Out, command.Overwrite);
            // The list checks the BMP names; PNG files and strips are checked here, before anything is written.
            if (!command.Overwrite && !(output == TCaptureOutput{})) {
                QStringList existing;
                for (const TBatchButton& b : buttons)
                    for (const QString& file : TCaptureWriter(command.Out, b.Name, output).FileNames(3))
                        if (QFileInfo::exists(file) || QFileInfo(file).isSymLink())
                            existing << QStringLiteral("\"%1\" exists (--overwrite replaces it)").arg(ShownPath(file));
                if (!existing.isEmpty())
                    throw EPlatformError(
                        QStringLiteral("Nothing was written; %1").arg(existing.join(QStringLiteral("; "))));
            }
            const bool progress = isatty(STDERR_FILENO);
            // One preview for the whole list: a save leaves it as it found
            // it, so each button comes out as a single export of it would.
            for (std::size_t i = 0; i < buttons.size() && code == kExitOk; ++i) {
                ThrowIfInterrupted();
                command.Look->ShowCaption(*previews, buttons[i].Caption);
                if (progress)
                    PrintLine(stderr, QStringLiteral("[%1/%2] %3").arg(i + 1).arg(buttons.size()).arg(buttons[i].Name));
                if (!save(buttons[i].Name))
                    code = kExitFailed;
            }
        } else if (!command.Out.isEmpty()) {
            if (!save(command.Name))
                code = kExitFailed;
        }
        // The previews go first: the disk writes the pictures meanwhile, so
        // the flush that follows mostly waits for what is left.
        app.MessageBoxHook = nullptr;
        previews.reset();
        if (code == kExitOk) {
            ThrowIfInterrupted();
            writes.Commit();
            if (filesInPlace)
                filesInPlace();
        }
    } catch (const EInterrupted& e) {
        PrintLine(stderr, e.Message());
        code = 128 + InterruptingSignal();
    } catch (const TUsageError& e) {
        code = UsageFailure(e.Message());
    } catch (const EProgramError& e) {
        // A file or a design that failed: its message says which.
        PrintLine(stderr, WithValuesShown(e.Message(), parser));
        code = kExitFailed;
    } catch (const std::exception& e) {
        PrintLine(stderr, WithValuesShown(QString::fromUtf8(e.what()), parser));
        code = kExitFailed;
    }

    app.MessageBoxHook = nullptr;
    previews.reset();
    // A signal during or after the last renames stopped nothing: the run did
    // all it was asked, and says so rather than claim it was stopped.
    if (code == kExitOk && InterruptingSignal() != 0)
        PrintLine(stderr, QStringLiteral("vantro-export: %1 came after every file was in place; they stay.")
                              .arg(QLatin1String(InterruptingSignal() == SIGINT ? "SIGINT" : "SIGTERM")));
    return code;
}

}  // namespace

// The look of the name, and every option given fits it.
const TExportLook& ChooseLook(const QCommandLineParser& p, const QString& lookName)
{
    const std::optional<TLook> named = LookOfName(lookName);
    const TExportLook* chosen = nullptr;
    for (const TExportLook& look : ExportLooks())
        if (named == look.Look)
            chosen = &look;
    if (!chosen)
        throw TUsageError{UnknownLookMessage(ShownValue(lookName))};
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
        throw TUsageError{QStringLiteral("unknown option \"%1\"").arg(ShownValue(p.positionalArguments().first()))};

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
            throw TUsageError{QStringLiteral("--format must be bmp or png, not \"%1\"").arg(ShownValue(format))};
    }
    c.Strip = p.isSet(QStringLiteral("strip"));
    if (p.isSet(QStringLiteral("scale"))) {
        c.Scales = ScalesOfKey(p.value(QStringLiteral("scale")));
        if (!c.Scales)
            throw TUsageError{QStringLiteral("--scale must be 1, 2 or both, not \"%1\"")
                                  .arg(ShownValue(p.value(QStringLiteral("scale"))))};
    }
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

int RunCommandLine(const QByteArrayList& rawArgs, const std::function<void()>& startApplication,
                   const std::function<void()>& filesInPlace)
{
    QStringList args;
    bool lossy = false;
    for (const QByteArray& raw : rawArgs) {
        args << QFile::decodeName(raw);
        lossy = lossy || QFile::encodeName(args.last()) != raw;
    }

    TCommandLine command;
    try {
        command = ParseCommandLine(args, lossy);
        if (command.Help)
            return PrintHelp();
    } catch (const TUsageError& e) {
        return UsageFailure(e.Message());
    }

    startApplication();
    TApplication& app = *Application();
    // A caller that goes on after the run gets its message route back.
    const auto callersHook = app.MessageBoxHook;
    const int code = Export(command, app, filesInPlace);
    app.MessageBoxHook = callersHook;
    SetSubstituteReporter(nullptr);
    return code;
}

}  // namespace vbm
