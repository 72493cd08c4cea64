#include "platform/SaveDialog.h"

#include <QFileDialog>

namespace vbm {

bool TSaveDialog::Execute(QWidget* owner)
{
    // Qt's own save dialog asks before it replaces a file.
    const QString chosen = QFileDialog::getSaveFileName(owner, QString(), FileName, QtFilter());
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    return true;
}

}  // namespace vbm
