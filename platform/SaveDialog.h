#pragma once
// The file-save dialog, with the same filter form and seam as the open dialog.

#include "platform/Dialogs.h"

#include <functional>

namespace vbm {

// Shares the open dialog's fields and filter conversion; only the way it asks differs.
class TSaveDialog : public TOpenDialog {
public:
    // On OK FileName becomes the chosen file; the default extension is added
    // when the name has none. Replacing an existing file is confirmed first.
    bool Execute(QWidget* owner = nullptr);
    static inline std::function<bool(TSaveDialog&)> ExecuteHook;
};

}  // namespace vbm
