// --look Office: the office button page; a glyph shows the bit button.

#include "tools/vantro-export/Exporter.h"

#include "settings/PageTables.h"

namespace vbm {

const TExportLook& OfficeLook()
{
    static const TExportLook look = MakeExportLook(TLook::Office, OfficeSettingsTable(), &TForm1::OfficeSettings,
                                                   &TForm1::ApplyOfficeSettings, &Ui::TForm1::TabSheet1);
    return look;
}

}  // namespace vbm
