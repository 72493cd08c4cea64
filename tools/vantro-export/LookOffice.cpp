// --look Office: the office button page; a glyph shows the bit button.

#include "tools/vantro-export/Exporter.h"

#include "settings/PageTables.h"

namespace vbm {

const TExportLook& OfficeLook()
{
    static const TExportLook look =
        MakeExportLook(TLook::Office, OfficeSettingsTable(), &TLookPreviews::Office, &TLookPreviews::ShowOffice);
    return look;
}

}  // namespace vbm
