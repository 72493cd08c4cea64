#pragma once
// The settings tables of the six pages, and the lists of values their
// choices allow, in the order the pages show them.

#include "render/GradBtn.h"
#include "render/XiButton.h"
#include "settings/SettingsTable.h"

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

// The glass page's scheme list in its sorted order, with the scheme each applies.
struct TSchemeItem {
    const char* Name;
    TColorScheme Scheme;
};
std::span<const TSchemeItem> SchemeItems();
// The glass page's colour labels, in the order of TGlassSettings::Colors,
// and its three caption colours, in the order of TGlassSettings::TextColors.
std::span<const TNamedColor> GlassColorNames();
std::span<const TNamedColor> GlassTextColorNames();

const TSettingsTable<TGradientSettings>& GradientSettingsTable();
const TSettingsTable<TXPSettings>& XPSettingsTable();
const TSettingsTable<TGlassSettings>& GlassSettingsTable();
const TSettingsTable<TOfficeSettings>& OfficeSettingsTable();
// The check box and radio button pages.
const TSettingsTable<TMarkSettings>& MarkSettingsTable();

}  // namespace vbm
