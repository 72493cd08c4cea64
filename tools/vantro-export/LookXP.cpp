// --look XP: the XP button page.

#include "tools/vantro-export/Exporter.h"

#include "settings/PageTables.h"

namespace vbm {

const TExportLook& XPLook()
{
    static const TExportLook look = MakeExportLook(TLook::XP, XPSettingsTable(), &TForm1::XPSettings,
                                                   &TForm1::ApplyXPSettings, &Ui::TForm1::TabSheet3);
    return look;
}

}  // namespace vbm
