#include "platform/SaveDialog.h"

#include <QFileDialog>

namespace vbm {

bool TSaveDialog::Execute(QWidget* owner)
{
    if (ExecuteHook)
        return ExecuteHook(*this);
    QFileDialog dlg(owner);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilter(QtFilter());
    QString ext = DefaultExt;
    dlg.setDefaultSuffix(ext.remove(QStringLiteral("*.")));
    if (!FileName.isEmpty())
        dlg.selectFile(FileName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    FileName = dlg.selectedFiles().first();
    return true;
}

}  // namespace vbm
