#pragma once
// The settings tables of the six pages, and the lists of values their
// choices allow, in the order the pages show them.

#include "look/GradBtnLook.h"
#include "look/XiButtonLook.h"
#include "settings/SettingsTable.h"

#include <optional>
#include <span>

namespace vbm {

// The gradient page's style lists: the text a user picks and what it gives the preview.
struct TGradientStyleItem {
    const char* Text;
    TGradientStyle Style;
};
std::span<const TGradientStyleItem> GradientStyleItems();
struct TTextStyleItem {
    const char* Text;
    TTextStyle Style;
};
std::span<const TTextStyleItem> TextStyleItems();
// The caption's justification, as its three radio buttons name it.
QStringList JustifyNames();
// What a choice of those lists gives the preview; none for a text no item has.
std::optional<TGradientStyle> GradientStyleOf(const QString& text);
std::optional<TTextStyle> TextStyleOf(const QString& text);
std::optional<TJustification> JustificationOf(const QString& name);
// The text that names each value in those lists.
QString GradientStyleText(TGradientStyle style);
QString TextStyleText(TTextStyle style);
QString JustifyText(TJustification justification);

// The glass page's scheme list in its sorted order, with the scheme each applies.
struct TSchemeItem {
    const char* Name;
    TColorScheme Scheme;
};
std::span<const TSchemeItem> SchemeItems();
QStringList SchemeNames();
std::optional<TColorScheme> SchemeOf(const QString& name);
QString SchemeText(TColorScheme scheme);
// The glass page's colour labels, in the order of TGlassSettings::Colors,
// and its three caption colours, in the order of TGlassSettings::TextColors.
std::span<const TNamedColor> GlassColorNames();
std::span<const TNamedColor> GlassTextColorNames();
// The preview's colour slot each of them sets.
int GlassColorSlot(std::size_t label);
int GlassTextColorSlot(std::size_t text);

const TSettingsTable<TGradientSettings>& GradientSettingsTable();
const TSettingsTable<TXPSettings>& XPSettingsTable();
const TSettingsTable<TGlassSettings>& GlassSettingsTable();
const TSettingsTable<TOfficeSettings>& OfficeSettingsTable();
// The check box and radio button pages.
const TSettingsTable<TMarkSettings>& MarkSettingsTable();

}  // namespace vbm
