#include "platform/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QStringList>

namespace vbm {

bool TFontDialog::Execute(QWidget* owner)
{
    if (ExecuteHook)
        return ExecuteHook(*this);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, Font.ToQFont(), owner);
    if (ok)
        Font = TFont::FromQFont(chosen, Font.Color());
    return ok;
}

bool TColorDialog::Execute(QWidget* owner)
{
    if (ExecuteHook)
        return ExecuteHook(*this);
    for (int i = 0; i < int(CustomColors.size()); ++i) {
        QColorDialog::setCustomColor(i, ToQColor(CustomColors[std::size_t(i)]));
    }
    QColorDialog dlg(ToQColor(Color), owner);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    Color = FromQColor(dlg.selectedColor());
    for (int i = 0; i < int(CustomColors.size()); ++i) {
        CustomColors[std::size_t(i)] = FromQColor(QColorDialog::customColor(i));
    }
    return true;
}

QString TOpenDialog::QtFilter() const
{
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i], patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        out << (desc.contains(QLatin1Char('(')) ? desc : QStringLiteral("%1 (%2)").arg(desc, patterns));
    }
    return out.join(QStringLiteral(";;"));
}

bool TOpenDialog::Execute(QWidget* owner)
{
    if (ExecuteHook)
        return ExecuteHook(*this);
    QFileDialog dlg(owner);
    dlg.setFileMode(QFileDialog::ExistingFile);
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
