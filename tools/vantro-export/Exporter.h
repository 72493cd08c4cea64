#pragma once
// The exporter's parts: the options every look takes, and one descriptor per
// look: its page's settings table and what the look adds to it (LookWindows.cpp,
// LookXP.cpp, ...); Looks.cpp lists them. The options are read into the look's
// settings value and shown on its preview (export/LookPreviews.h): no window
// is built.

#include "look/Looks.h"
#include "platform/Color.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "settings/OptionValues.h"
#include "settings/SettingsTable.h"

#include "export/LookPreviews.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vbm {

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
    QString Help;
    // Sets its preview from the command line. The parser's values are
    // checked here, so a bad value throws TUsageError.
    std::function<void(TLookPreviews&, const QCommandLineParser&)> SetUpPage;
    // Sets its preview's caption, as its caption field would.
    std::function<void(TLookPreviews&, const QString&)> ShowCaption;
};

// Every look the exporter can write, in the order --help lists them.
const std::vector<TExportLook>& ExportLooks();

const TExportLook& WindowsLook();
const TExportLook& XPLook();
const TExportLook& GlassLook();
const TExportLook& OfficeLook();
const TExportLook& CheckBoxLook();
const TExportLook& RadioButtonLook();

template <class S>
struct TLookExtras {
    // Options beyond the table's, and their help lines after the table's.
    std::vector<TLookOption> Options;
    const char* Help = "";
    // Before the table's options are read: checks, and values they override.
    std::function<void(const QCommandLineParser&, S&, TGiven&)> Before;
    // After they are read, before the preview changes.
    std::function<void(const QCommandLineParser&, S&, TGiven&)> After;
    // Once the preview is set.
    std::function<void(const TLookPreviews&, const QCommandLineParser&)> Done;
};

// A look whose options are its page's settings table: they are read, checked,
// into the page's settings value before the preview changes; then the preview
// shows the settings given, as a design sets them.
template <class S>
TExportLook MakeExportLook(TLook look, const TSettingsTable<S>& table, const S& (TLookPreviews::*settings)() const,
                           void (TLookPreviews::*show)(const S&, const TGiven&), TLookExtras<S> extras = {})
{
    std::vector<TLookOption> options;
    QString help;
    for (const TSettingRow<S>& row : table) {
        if (row.Option)
            options.push_back({row.Option, row.TakesValue});
        help += QLatin1String(row.Help);
    }
    options.insert(options.end(), extras.Options.begin(), extras.Options.end());
    help += QLatin1String(extras.Help);
    return {look, options, help,
            [&table, settings, show, extras](TLookPreviews& previews, const QCommandLineParser& p) {
                S s = (previews.*settings)();
                TGiven given;
                if (extras.Before)
                    extras.Before(p, s, given);
                ReadOptions(p, table, s, given);
                if (extras.After)
                    extras.After(p, s, given);
                (previews.*show)(s, given);
                if (extras.Done)
                    extras.Done(previews, p);
            },
            [settings, show](TLookPreviews& previews, const QString& caption) {
                S s = (previews.*settings)();
                s.Common.Caption = caption;
                (previews.*show)(s, {field::Caption});
            }};
}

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
// "\xHH", line and paragraph separators as "\u2028" and "\u2029", so that
// none cuts the message short or garbles the terminal.
QString Escaped(const QString& text);

// Reads a UTF-8 list, one button a line ("NAME=CAPTION" or a bare caption;
// blank lines skipped), and checks every name against DIR: a name used twice,
// a name that leaves DIR, files that exist unless overwrite; and that it is a
// name one can type: not only blanks, no blank at either end, no tab, control
// character or line or paragraph separator. Every problem is listed in one
// EPlatformError.
std::vector<TBatchButton> ReadCaptionList(const QString& listFile, const QString& dir, bool overwrite);

}  // namespace vbm
