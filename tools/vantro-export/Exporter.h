#pragma once
// The exporter's parts: the options every look takes, and one descriptor per
// look: its page's settings table and what the look adds to it (LookWindows.cpp,
// LookXP.cpp, ...); Looks.cpp lists them.

#include "platform/Color.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "render/Looks.h"
#include "settings/OptionValues.h"
#include "settings/SettingsTable.h"

#include "app/Unit1.h"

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

template <class S>
struct TLookExtras {
    // Options beyond the table's, and their help lines after the table's.
    std::vector<TLookOption> Options;
    const char* Help = "";
    // Before the table's options are read: checks, and values they override.
    std::function<void(TForm1&, const QCommandLineParser&, S&, TGiven&)> Before;
    // After they are read, before the page changes.
    std::function<void(TForm1&, const QCommandLineParser&, S&, TGiven&)> After;
    // Once the page is set.
    std::function<void(TForm1&, const QCommandLineParser&)> Done;
};

// A look whose options are its page's settings table: they are read, checked,
// into the page's settings value before the page changes; then the page is
// shown and set through its settings apply, as a design sets it.
template <class S>
TExportLook MakeExportLook(TLook look, const TSettingsTable<S>& table, S (TForm1::*settings)(),
                           void (TForm1::*apply)(const S&, const TGiven&), QWidget* Ui::TForm1::*sheet,
                           TLookExtras<S> extras = {})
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
            [&table, settings, apply, sheet, extras](TForm1& f, const TCommonOptions&, const QCommandLineParser& p) {
                S s = (f.*settings)();
                TGiven given;
                if (extras.Before)
                    extras.Before(f, p, s, given);
                ReadOptions(p, table, s, given);
                if (extras.After)
                    extras.After(f, p, s, given);
                f.Controls().PageControl1->setCurrentWidget(f.Controls().*sheet);
                (f.*apply)(s, given);
                if (extras.Done)
                    extras.Done(f, p);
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
// "\xHH", so that none cuts the message short or garbles the terminal.
QString Escaped(const QString& text);

// Reads a UTF-8 list, one button a line ("NAME=CAPTION" or a bare caption;
// blank lines skipped), and checks every name against DIR: a name used twice,
// a name that leaves DIR, files that exist unless overwrite. Every problem is
// listed in one EPlatformError.
std::vector<TBatchButton> ReadCaptionList(const QString& listFile, const QString& dir, bool overwrite);

}  // namespace vbm
