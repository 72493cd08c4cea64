/*
 * One switch maps looks to names; the reverse search, the list and the message all derive from it
 * by walking kLooks.
 */
#include "look/Looks.h"

#include <QStringList>

namespace vbm {

const char* LookName(TLook look)
{
    switch (look) {
    case TLook::Windows: return "Windows";
    case TLook::XP: return "XP";
    case TLook::Glass: return "Glass";
    case TLook::Office: return "Office";
    case TLook::CheckBox: return "CheckBox";
    case TLook::RadioButton: return "RadioButton";
    }
    // A look in kLooks without a case would end here, and LookOfName would then find it for empty
    // text.
    return "";
}

std::optional<TLook> LookOfName(const QString& name)
{
    for (TLook look : kLooks)
        if (name == QLatin1String(LookName(look)))
            return look;
    return std::nullopt;
}

QStringList LookNames()
{
    QStringList names;
    for (TLook look : kLooks)
        names << QLatin1String(LookName(look));
    return names;
}

QString UnknownLookMessage(const QString& name)
{
    // The two-argument arg fills both places in one pass, so a name containing "%2" stays as
    // typed.
    return QStringLiteral("unknown look \"%1\"; available: %2").arg(name, LookNames().join(QStringLiteral(", ")));
}

}  // namespace vbm
