// vantro-export: writes a button's three pictures without a screen. It builds
// the main window offscreen (never shown), sets the look's page through the
// page's own handlers as a user would, and runs the save dialog's "Save".
// It draws nothing and writes nothing itself: every byte comes from the
// same code the program runs.

#include "app/Unit1.h"
#include "export/Unit2.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "platform/SpinEdit.h"
#include "render/GradBtn.h"
#include "render/JvXPButton.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace vbm;

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

const char* const kSynopsis = "vantro-export --look LOOK --out DIR [--name BASE] [options]";

const char* const kHelp =
    "Writes the three pictures of a button (BASE1.bmp normal, BASE2.bmp over,\n"
    "BASE3.bmp down) into DIR exactly as the program's \"Save as BMP\" does.\n"
    "Needs no display. Settings not given keep the program's start-up values.\n"
    "\n"
    "  --look LOOK            Windows (the gradient button) or XP\n"
    "  --out DIR              the folder to write into (it must exist)\n"
    "  --name BASE            base name of the files (default BTN; may be empty)\n"
    "  --help                 this text\n"
    "\n"
    "Every look:\n"
    "  --width N, --height N  size in pixels, 10 to 999\n"
    "  --caption TEXT         the caption (\"&\" marks an accelerator)\n"
    "  --font FONT            FAMILY:PIXELS[:bold][:italic][:underline][:strikeout]\n"
    "  --disabled             \"Button Enabled\" cleared: only BASE1.bmp, disabled look\n"
    "\n"
    "Windows:\n"
    "  --begin-color C, --end-color C\n"
    "                         a colour name (clNavy), $00BBGGRR or a decimal number\n"
    "  --gradient-style TEXT  Elliptic, Horizontal, \"Horizontal Center\", Rectangle,\n"
    "                         Vertical or \"Vertical Center\"\n"
    "  --text-style STYLE     Normal, Raised or Inset\n"
    "  --heavy                heavy text shading\n"
    "  --justify WHERE        Left, Center or Right\n"
    "  --frame N              button frame size, 0 to 999\n"
    "  --no-swap              \"Swap colors on click\" cleared\n"
    "\n"
    "XP:\n"
    "  --glyph FILE           a BMP picture beside the caption\n"
    "  --no-wordwrap          \"WordWrap\" cleared\n"
    "\n"
    "Exit status: 0 when the files are written; 1 on a failure (its message on\n"
    "standard error); 2 for a bad command line.\n";

// A command line that cannot be run: exit 2 with a usage message.
struct TUsageError {
    QString Message;
};

struct TFontSpec {
    QString Family;
    int Pixels = 0;
    TFontStyles Style = 0;
};

struct TOptions {
    QString Look;
    QString Out;
    QString Name = QStringLiteral("BTN");
    std::optional<int> Width, Height;
    std::optional<QString> Caption;
    std::optional<TFontSpec> Font;
    bool Disabled = false;
    // Windows.
    std::optional<TColor> BeginColor, EndColor;
    std::optional<QString> GradientStyle, TextStyle, Justify;
    std::optional<int> Frame;
    bool Heavy = false;
    bool NoSwap = false;
    // XP.
    std::optional<QString> Glyph;
    bool NoWordWrap = false;
};

enum class TScope { Common, Windows, XP };

struct TOptionInfo {
    const char* Name;
    bool TakesValue;
    TScope Scope;
};

const TOptionInfo kOptions[] = {
    {"--look", true, TScope::Common},          {"--out", true, TScope::Common},
    {"--name", true, TScope::Common},          {"--width", true, TScope::Common},
    {"--height", true, TScope::Common},        {"--caption", true, TScope::Common},
    {"--font", true, TScope::Common},          {"--disabled", false, TScope::Common},
    {"--begin-color", true, TScope::Windows},  {"--end-color", true, TScope::Windows},
    {"--gradient-style", true, TScope::Windows}, {"--text-style", true, TScope::Windows},
    {"--heavy", false, TScope::Windows},       {"--justify", true, TScope::Windows},
    {"--frame", true, TScope::Windows},        {"--no-swap", false, TScope::Windows},
    {"--glyph", true, TScope::XP},             {"--no-wordwrap", false, TScope::XP},
};

int ParseInt(const QString& option, const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (!ok)
        throw TUsageError{QStringLiteral("%1 needs a whole number, not \"%2\"").arg(option, text)};
    return v;
}

TColor ParseColor(const QString& option, const QString& text)
{
    try {
        return StringToColor(text);
    } catch (const EPlatformError& e) {
        throw TUsageError{QStringLiteral("%1: %2").arg(option, e.Message())};
    }
}

TFontSpec ParseFont(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts[0].trimmed().isEmpty())
        throw TUsageError{QStringLiteral("--font needs FAMILY:PIXELS[:bold][:italic][:underline][:strikeout], not \"%1\"")
                              .arg(text)};
    TFontSpec wanted;
    wanted.Family = parts[0];
    wanted.Pixels = ParseInt(QStringLiteral("--font"), parts[1]);
    if (wanted.Pixels < 1)
        throw TUsageError{QStringLiteral("--font needs a character height of at least 1 pixel")};
    static const struct {
        const char* Name;
        TFontStyles Style;
    } kStyles[] = {{"bold", fsBold}, {"italic", fsItalic}, {"underline", fsUnderline}, {"strikeout", fsStrikeOut}};
    for (int i = 2; i < parts.size(); ++i) {
        bool known = false;
        for (const auto& s : kStyles)
            if (parts[i].compare(QLatin1String(s.Name), Qt::CaseInsensitive) == 0) {
                wanted.Style |= s.Style;
                known = true;
            }
        if (!known)
            throw TUsageError{QStringLiteral("--font: unknown style \"%1\"").arg(parts[i])};
    }
    return wanted;
}

TOptions ParseCommandLine(const QStringList& args, bool& help)
{
    TOptions o;
    std::optional<TScope> scopeUsed[2];  // the first Windows and XP options seen, for the message
    QString scopeName[2];
    help = false;
    for (int i = 0; i < args.size(); ++i) {
        QString name = args[i];
        std::optional<QString> value;
        if (const int eq = name.indexOf(QLatin1Char('=')); name.startsWith(QLatin1String("--")) && eq > 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
        }
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            help = true;
            return o;
        }
        const TOptionInfo* info = nullptr;
        for (const TOptionInfo& k : kOptions)
            if (name == QLatin1String(k.Name))
                info = &k;
        if (!info)
            throw TUsageError{QStringLiteral("unknown option \"%1\"").arg(args[i])};
        if (info->TakesValue && !value) {
            if (i + 1 >= args.size())
                throw TUsageError{QStringLiteral("%1 needs a value").arg(name)};
            value = args[++i];
        } else if (!info->TakesValue && value) {
            throw TUsageError{QStringLiteral("%1 takes no value").arg(name)};
        }
        if (info->Scope != TScope::Common) {
            const int s = info->Scope == TScope::Windows ? 0 : 1;
            if (!scopeUsed[s]) {
                scopeUsed[s] = info->Scope;
                scopeName[s] = name;
            }
        }
        const QString v = value.value_or(QString());
        if (name == QLatin1String("--look")) o.Look = v;
        else if (name == QLatin1String("--out")) o.Out = v;
        else if (name == QLatin1String("--name")) o.Name = v;
        else if (name == QLatin1String("--width")) o.Width = ParseInt(name, v);
        else if (name == QLatin1String("--height")) o.Height = ParseInt(name, v);
        else if (name == QLatin1String("--caption")) o.Caption = v;
        else if (name == QLatin1String("--font")) o.Font = ParseFont(v);
        else if (name == QLatin1String("--disabled")) o.Disabled = true;
        else if (name == QLatin1String("--begin-color")) o.BeginColor = ParseColor(name, v);
        else if (name == QLatin1String("--end-color")) o.EndColor = ParseColor(name, v);
        else if (name == QLatin1String("--gradient-style")) o.GradientStyle = v;
        else if (name == QLatin1String("--text-style")) o.TextStyle = v;
        else if (name == QLatin1String("--heavy")) o.Heavy = true;
        else if (name == QLatin1String("--justify")) o.Justify = v;
        else if (name == QLatin1String("--frame")) o.Frame = ParseInt(name, v);
        else if (name == QLatin1String("--no-swap")) o.NoSwap = true;
        else if (name == QLatin1String("--glyph")) o.Glyph = v;
        else if (name == QLatin1String("--no-wordwrap")) o.NoWordWrap = true;
    }

    if (o.Look.isEmpty())
        throw TUsageError{QStringLiteral("--look is required")};
    if (o.Out.isEmpty())
        throw TUsageError{QStringLiteral("--out is required")};
    static const char* const kLater[] = {"Glass", "Office", "CheckBox", "RadioButton"};
    for (const char* later : kLater)
        if (o.Look == QLatin1String(later))
            throw TUsageError{QStringLiteral("the look \"%1\" is not available yet; available: Windows, XP").arg(o.Look)};
    if (o.Look != QLatin1String("Windows") && o.Look != QLatin1String("XP"))
        throw TUsageError{QStringLiteral("unknown look \"%1\"; available: Windows, XP").arg(o.Look)};
    const int other = o.Look == QLatin1String("Windows") ? 1 : 0;
    if (scopeUsed[other])
        throw TUsageError{QStringLiteral("%1 does not apply to the look \"%2\"").arg(scopeName[other], o.Look)};
    return o;
}

// Sets a size or frame spin edit as typing the number would, within its range.
void SetSpinEdit(TJvSpinEdit* edit, const char* option, int value, const std::function<int()>& reached)
{
    if (value < edit->MinValue() || value > edit->MaxValue())
        throw TUsageError{QStringLiteral("%1 must be from %2 to %3")
                              .arg(QLatin1String(option))
                              .arg(edit->MinValue())
                              .arg(edit->MaxValue())};
    edit->SetValue(value);
    // A change is reported only when the number differs from the one last
    // reported, and a field may already show the number while the preview
    // differs (the XP page starts at 73 over a 65-pixel preview): step off the
    // number and back, as a user would, so the preview takes it.
    if (reached() != value) {
        edit->SetValue(value < edit->MaxValue() ? value + 1 : value - 1);
        edit->SetValue(value);
    }
}

// Answers the font dialog with the requested font, then presses the page's "Set".
void ChooseFont(const TFontSpec& wanted, const std::function<void()>& pressSet)
{
    TFontDialog::ExecuteHook = [&wanted](TFontDialog& d) {
        d.Font.SetName(wanted.Family);
        d.Font.SetHeight(-wanted.Pixels);
        d.Font.SetStyle(wanted.Style);
        return true;
    };
    try {
        pressSet();
    } catch (...) {
        TFontDialog::ExecuteHook = nullptr;
        throw;
    }
    TFontDialog::ExecuteHook = nullptr;
}

// Answers the colour dialog with a colour, then presses the colour button. The
// dialog gives plain RGB colours, so a system colour arrives resolved.
void ChooseColor(TColor color, const std::function<void()>& pressButton)
{
    TColorDialog::ExecuteHook = [color](TColorDialog& d) {
        d.Color = ColorToRGB(color);
        return true;
    };
    try {
        pressButton();
    } catch (...) {
        TColorDialog::ExecuteHook = nullptr;
        throw;
    }
    TColorDialog::ExecuteHook = nullptr;
}

void SetCheck(QAbstractButton* box, bool checked)
{
    if (box->isChecked() != checked)
        box->click();
}

void SetUpWindowsPage(TForm1& f, const TOptions& o)
{
    f.PageControl1->setCurrentWidget(f.TabSheet2);
    if (o.Caption)
        f.Edit2->setText(*o.Caption);
    if (o.Font)
        ChooseFont(*o.Font, [&f] { f.Button11Click(); });
    // Sizes before the frame: the button accepts only a frame that fits.
    if (o.Height)
        SetSpinEdit(f.JvSpinEdit1, "--height", *o.Height, [&f] { return f.Button10->Height(); });
    if (o.Width)
        SetSpinEdit(f.JvSpinEdit2, "--width", *o.Width, [&f] { return f.Button10->Width(); });
    if (o.BeginColor)
        ChooseColor(*o.BeginColor, [&f] { f.Button14Click(); });
    if (o.EndColor)
        ChooseColor(*o.EndColor, [&f] { f.Button13Click(); });
    if (o.GradientStyle) {
        const auto items = f.ListBox1->findItems(*o.GradientStyle, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (items.isEmpty())
            throw TUsageError{QStringLiteral("--gradient-style: no style \"%1\"").arg(*o.GradientStyle)};
        f.ListBox1->setCurrentItem(items.first());
    }
    if (o.TextStyle) {
        const int index = f.ComboBox4->findText(*o.TextStyle, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            throw TUsageError{QStringLiteral("--text-style: no style \"%1\"").arg(*o.TextStyle)};
        f.ComboBox4->setCurrentIndex(index);
    }
    if (o.Heavy)
        SetCheck(f.CheckBox7, true);
    if (o.Justify) {
        QRadioButton* choice = nullptr;
        for (QRadioButton* r : {f.RadioButton4, f.RadioButton5, f.RadioButton6})
            if (r->text() == *o.Justify)
                choice = r;
        if (!choice)
            throw TUsageError{QStringLiteral("--justify: \"%1\" is not Left, Center or Right").arg(*o.Justify)};
        SetCheck(choice, true);
    }
    if (o.Frame)
        SetSpinEdit(f.JvSpinEdit3, "--frame", *o.Frame, [&f] { return f.JvSpinEdit3->Value(); });
    if (o.NoSwap)
        SetCheck(f.CheckBox1, false);
    if (o.Disabled)
        SetCheck(f.CheckBox6, false);
}

void SetUpXPPage(TForm1& f, const TOptions& o)
{
    f.PageControl1->setCurrentWidget(f.TabSheet3);
    if (o.Caption)
        f.Edit3->setText(*o.Caption);
    if (o.Font)
        ChooseFont(*o.Font, [&f] { f.Button5Click(); });
    if (o.Height)
        SetSpinEdit(f.JvSpinEdit4, "--height", *o.Height, [&f] { return f.dxButton1->Height(); });
    if (o.Width)
        SetSpinEdit(f.JvSpinEdit5, "--width", *o.Width, [&f] { return f.dxButton1->Width(); });
    if (o.Glyph) {
        const QString file = *o.Glyph;
        TOpenDialog::ExecuteHook = [&file](TOpenDialog& d) {
            d.FileName = file;
            return true;
        };
        try {
            f.Button15Click();
        } catch (...) {
            TOpenDialog::ExecuteHook = nullptr;
            throw;
        }
        TOpenDialog::ExecuteHook = nullptr;
    }
    if (o.NoWordWrap)
        SetCheck(f.CheckBox2, false);
    if (o.Disabled)
        SetCheck(f.CheckBox3, false);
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

int Run(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    TOptions options;
    try {
        bool help = false;
        options = ParseCommandLine(args, help);
        if (help) {
            PrintLine(stdout, QStringLiteral("usage: ") + QLatin1String(kSynopsis) + QLatin1Char('\n'));
            std::fputs(kHelp, stdout);
            return kExitOk;
        }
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

    // The main window deletes the music file of its executable folder when it
    // ends; a folder of its own keeps the program's file beside us alive.
    QTemporaryDir executableFolder;
    if (!executableFolder.isValid()) {
        PrintLine(stderr, executableFolder.errorString());
        return kExitFailed;
    }
    TNullAudio audio;
    auto form1 = std::make_unique<TForm1>(audio, executableFolder.path() + QLatin1Char('/'));
    if (form1->StartupFailed())
        return kExitFailed;
    auto form2 = std::make_unique<TForm2>(*form1, form1.get());

    int code = kExitOk;
    try {
        if (options.Look == QLatin1String("Windows"))
            SetUpWindowsPage(*form1, options);
        else
            SetUpXPPage(*form1, options);
        form1->StyleTag = options.Look;
        form2->SetDirectory(options.Out);
        form2->Edit1->setText(options.Name);
        form2->Button1Click();
        if (!shown.isEmpty()) {
            code = kExitFailed;
        } else if (form2->result() != QDialog::Accepted) {
            PrintLine(stderr, QStringLiteral("Nothing was saved."));
            code = kExitFailed;
        }
    } catch (const TUsageError& e) {
        code = UsageFailure(e.Message);
    } catch (const EPlatformError& e) {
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
