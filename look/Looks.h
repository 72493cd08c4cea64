#pragma once
// The six looks a button is made in, and the one name each goes by: the save
// dialog's StyleTag, a design file's page keys and the exporter's --look all
// spell a look from this table, so a new look is one row here.

#include <QString>

#include <array>
#include <optional>

namespace vbm {

enum class TLook { Windows, XP, Glass, Office, CheckBox, RadioButton };

// Every look, in the order of the main window's pages.
inline constexpr std::array<TLook, 6> kLooks{TLook::Windows, TLook::XP,       TLook::Glass,
                                             TLook::Office,  TLook::CheckBox, TLook::RadioButton};

// "Windows", "XP", "Glass", "Office", "CheckBox", "RadioButton".
const char* LookName(TLook look);
// The look of an exact name (case counts, as in a design file); none for any other text.
std::optional<TLook> LookOfName(const QString& name);
// The names, in page order.
QStringList LookNames();
// What a name that is no look is told: it lists the names there are.
QString UnknownLookMessage(const QString& name);

}  // namespace vbm
