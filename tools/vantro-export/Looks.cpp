// The looks the exporter writes, in the order --help lists them.

#include "tools/vantro-export/Exporter.h"

namespace vbm {

const std::vector<TExportLook>& ExportLooks()
{
    static const std::vector<TExportLook> looks{WindowsLook(), XPLook(), GlassLook()};
    return looks;
}

}  // namespace vbm
