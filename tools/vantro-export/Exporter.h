#pragma once
// The exporter's parts: the options every look takes, and one descriptor per
// look naming its own options and setting its page through the page's own
// handlers. A look's options and its page set-up live in a file of their own
// (LookWindows.cpp, LookXP.cpp, ...); Looks.cpp lists them.

#include "platform/Color.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "render/Looks.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;

namespace vbm {

class TForm1;
class TJvSpinEdit;

// A command line that cannot be run: exit 2 with a usage message.
class TUsageError : public EProgramError {
public:
    using EProgramError::EProgramError;
};

struct TFontSpec {
    QString Family;
    int Pixels = 0;
    TFontStyles Style = 0;
};

// The options every look has.
struct TCommonOptions {
    std::optional<int> Width, Height;
    std::optional<QString> Caption;
    std::optional<TFontSpec> Font;
    bool Disabled = false;
};

struct TLookOption {
    const char* Name;  // without the leading "--"
    bool TakesValue;
};

struct TExportLook {
    // --look takes its LookName; also the StyleTag the save dialog is given.
    TLook Look;
    // Its own options, beside the common ones; one name may serve several looks.
    std::vector<TLookOption> Options;
    // Its section of --help, below a line with its name.
    const char* Help;
    // Shows its page and sets it from the command line. The parser's values
    // are checked here, so a bad value throws TUsageError.
    std::function<void(TForm1&, const TCommonOptions&, const QCommandLineParser&)> SetUpPage;
};

// Every look the exporter can write, in the order --help lists them.
const std::vector<TExportLook>& ExportLooks();

const TExportLook& WindowsLook();
const TExportLook& XPLook();
const TExportLook& GlassLook();
const TExportLook& OfficeLook();
const TExportLook& CheckBoxLook();
const TExportLook& RadioButtonLook();

// Value checks shared by the looks; each names its option in the message.
int ParseInt(const QString& option, const QString& text);
TColor ParseColor(const QString& option, const QString& text);
TFontSpec ParseFont(const QString& text);

// Sets a size or frame spin edit as typing the number would, within its range;
// reached() reads back what the preview took.
void SetSpinEdit(TJvSpinEdit* edit, const char* option, int value, const std::function<int()>& reached);

// The common options on a page: caption edit, font button, size edits and
// enable box, through the page's own controls and handlers.
struct TCommonControls {
    std::function<void(const QString&)> SetCaption;
    // What the font "Set" does with the dialog's answer, and the font it presets the dialog to.
    std::function<void(const TFont&)> ApplyFont;
    std::function<TFont()> PreviewFont;
    TJvSpinEdit* HeightEdit;
    std::function<int()> PreviewHeight;
    TJvSpinEdit* WidthEdit;
    std::function<int()> PreviewWidth;
    QAbstractButton* EnabledBox;
};
// Caption, font and size, in that order (sizes before anything that must fit).
void ApplyCaptionFontAndSize(const TCommonControls& c, const TCommonOptions& o);
// --font-color, for the looks whose caption is drawn in the font's colour:
// picked in the font dialog after any --font.
void ApplyFontColor(const TCommonControls& c, const QCommandLineParser& p);
// "Button Enabled" cleared last, as the user would before saving.
void ApplyDisabled(const TCommonControls& c, const TCommonOptions& o);

// One line of a --captions list.
struct TBatchButton {
    int Line = 0;
    QString Name;
    QString Caption;
};

// The base name a bare caption gets: its letters and digits, each run of
// anything else one "-", none at either end ("&" dropped: "Save &as..." is "Save-as").
QString BaseNameOf(const QString& caption);
// The text as a message shows it: control characters (a NUL among them) as
// "\xHH", so that none cuts the message short or garbles the terminal.
QString Escaped(const QString& text);

// Reads a UTF-8 list, one button a line ("NAME=CAPTION" or a bare caption;
// blank lines skipped), and checks every name against DIR: a name used twice,
// a name that leaves DIR, files that exist unless overwrite. Every problem is
// listed in one EPlatformError.
std::vector<TBatchButton> ReadCaptionList(const QString& listFile, const QString& dir, bool overwrite);

}  // namespace vbm
