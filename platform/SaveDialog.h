#pragma once
// The file-save dialog, with the same filter form as the open dialog.

#include "platform/Dialogs.h"

namespace vbm {

// Shares the open dialog's fields and filter conversion; only the way it asks differs.
class TSaveDialog : public TOpenDialog {
public:
    // On OK FileName becomes the chosen file; replacing an existing file is
    // confirmed first. The caller adds an extension the name lacks.
    bool Execute(QWidget* owner = nullptr);
};

}  // namespace vbm
