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
        const TColor c = ColorToRGB(CustomColors[std::size_t(i)]);
        QColorDialog::setCustomColor(i, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
    const TColor start = ColorToRGB(Color);
    QColorDialog dlg(QColor(GetRValue(start), GetGValue(start), GetBValue(start)), owner);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const QColor c = dlg.selectedColor();
    Color = RGB(c.red(), c.green(), c.blue());
    for (int i = 0; i < int(CustomColors.size()); ++i) {
        const QColor k = QColorDialog::customColor(i);
        CustomColors[std::size_t(i)] = RGB(k.red(), k.green(), k.blue());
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
