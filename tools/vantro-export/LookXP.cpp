// --look XP: the XP button page.

#include "tools/vantro-export/Exporter.h"

#include "settings/PageTables.h"

namespace vbm {

const TExportLook& XPLook()
{
    static const TExportLook look =
        MakeExportLook(TLook::XP, XPSettingsTable(), &TLookPreviews::XP, &TLookPreviews::ShowXP);
    return look;
}

}  // namespace vbm
