// The looks the exporter writes, in the order --help lists them.

#include "tools/vantro-export/Exporter.h"

namespace vbm {

const std::vector<TExportLook>& ExportLooks()
{
    static const std::vector<TExportLook> looks{WindowsLook(), XPLook(),       GlassLook(),
                                                OfficeLook(),  CheckBoxLook(), RadioButtonLook()};
    return looks;
}

}  // namespace vbm
