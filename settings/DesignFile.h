#pragma once
// Design files (.vbmdesign) as plain values: every page's settings, the page
// shown and the save dialog's "Format" choice, to and from JSON with a format
// name and version. A page's fields are the rows of its settings table
// (PageTables.h). Nothing here needs a window: the main window fills the
// values from its pages and sets its pages from what a design gave.

#include "look/Looks.h"
#include "settings/DesignValues.h"
#include "settings/PageTables.h"
#include "settings/Settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <type_traits>

namespace vbm {

class TWriteGroup;

inline constexpr const char* kDesignFormat = "Vantro Button Maker design";
inline constexpr int kDesignVersion = 1;
inline constexpr const char* kDesignSuffix = "vbmdesign";
// A design is refused beyond this size: a full design is a few kilobytes.
inline constexpr qint64 kDesignFileLimit = 1024 * 1024;

// The save dialog's "Scale" choices as a design keeps them: pictures at
// scale 1, at scale 2, or both.
inline constexpr const char* kExportScaleKeys[] = {"1", "2", "both"};

// Every page's settings, the page shown and the save dialog's "Format" and
// "Scale" choices.
struct TDesignSettings {
    TGradientSettings Gradient;
    TXPSettings XP;
    TGlassSettings Glass;
    TOfficeSettings Office;
    TMarkSettings CheckBox;
    TMarkSettings RadioButton;
    // The page shown; none while no page is current.
    std::optional<TLook> Page;
    // A key of the format list (e.g. "bmp"); empty: the file keeps none.
    QString ExportFormat;
    // One of kExportScaleKeys; empty: the file keeps none.
    QString ExportScale;
};

// What a design gave: per look the fields (a look absent from the file: an
// empty set), whether it named the page shown and the format.
struct TDesignGiven {
    std::map<TLook, TGiven> Pages;
    bool Page = false;
    bool ExportFormat = false;
    bool ExportScale = false;
};

// Calls f(look, settings, table) for every look, in page order; D is
// TDesignSettings or const TDesignSettings, and settings follows it.
template <class D, class F>
requires std::is_same_v<std::remove_const_t<D>, TDesignSettings>
void ForEachPage(D& s, F&& f)
{
    f(TLook::Windows, s.Gradient, GradientSettingsTable());
    f(TLook::XP, s.XP, XPSettingsTable());
    f(TLook::Glass, s.Glass, GlassSettingsTable());
    f(TLook::Office, s.Office, OfficeSettingsTable());
    f(TLook::CheckBox, s.CheckBox, MarkSettingsTable());
    f(TLook::RadioButton, s.RadioButton, MarkSettingsTable());
}

// Calls f(settings, table) for one look's page.
template <class D, class F>
requires std::is_same_v<std::remove_const_t<D>, TDesignSettings>
void VisitPage(D& s, TLook look, F&& f)
{
    ForEachPage(s, [&](TLook l, auto& settings, const auto& table) {
        if (l == look)
            f(settings, table);
    });
}

// The design's JSON; picture names are written relative to designFile's folder.
QByteArray DesignJson(const TDesignSettings& s, const QString& designFile);

// Reads and checks the whole design over s, which holds the start values
// (what the pages hold now): a field the design lacks keeps its value. Throws
// EDesignError naming designFile, and then s is unchanged. exportFormatKeys
// are the keys the format list accepts. Picture names are looked up in
// designFile's folder.
TDesignGiven ReadDesignJson(const QByteArray& bytes, const QString& designFile, const QStringList& exportFormatKeys,
                            TDesignSettings& s);

// The file read whole; a FIFO or a device is refused at once, a file beyond
// kDesignFileLimit after the limit. Throws EDesignError.
QByteArray ReadDesignFile(const QString& designFile);

// Writes through a temporary file: a failed write leaves an existing file as
// it was. Given a group, the design joins it and is put in place with the
// group's other files. Throws EDesignError.
void WriteDesignFile(const QString& designFile, const QByteArray& json, TWriteGroup* group = nullptr);

}  // namespace vbm
