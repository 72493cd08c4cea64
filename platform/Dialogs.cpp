/*
 * Presets Qt's font, colour and file choosers from an object's fields, runs them modally and
 * writes the answer back on OK; a cancel leaves the fields as they were. The font window does most
 * of the work: it shows a translated version of the given font, remembers the chooser's starting
 * state, and later compares the two states to change just what moved. The text colour lives in a
 * separate list added to the chooser. Execute does not apply the size limit; CheckHeight is a
 * separate call.
 */
#include "platform/Dialogs.h"

#include "platform/Application.h"
#include "platform/Connect.h"
#include "platform/Errors.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <cstdlib>
#include <limits>

namespace vbm {

namespace {

QIcon Swatch(TColor c)
{
    QPixmap pm(24, 12);
    pm.fill(ToQColor(c));
    QPainter p(&pm);
    p.setPen(Qt::black);
    // drawRect paints one pixel beyond the width and height it is given, so 23 by 11 keeps the
    // outline inside the 24 by 12 picture.
    p.drawRect(0, 0, pm.width() - 1, pm.height() - 1);
    return QIcon(pm);
}

// The chooser falls back to the first style it lists, which may be an
// oblique one, for a style name it does not know: name the listed style of
// the wanted weight and slant, the plainest (shortest name) among equals.
QString ListedStyle(const QString& family, bool bold, bool italic)
{
    const int wanted = bold ? QFont::Bold : QFont::Normal;
    QString best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont face = QFontDatabase::font(family, style, 10);
        if (face.italic() != italic)
            continue;
        // For a bold request (700), faces of weight 600 and 900 lie 100 and 200 away, so the 600
        // one wins.
        const int distance = std::abs(face.weight() - wanted);
        if (distance < bestDistance || (distance == bestDistance && style.size() < best.size())) {
            bestDistance = distance;
            best = style;
        }
    }
    // Empty when no listed style has the wanted slant; the bold and italic flags then decide the
    // face.
    return best;
}

}  // namespace

std::span<const TColorName> TFontDialogForm::BasicColors()
{
    // The platform's name table starts with them, Black to White.
    return ColorNames().first(16);
}

QString TFontDialogForm::ColorCaption(TColor c)
{
    // The first two characters of the table name are its "cl" prefix, so "clNavy" shows as "Navy".
    for (const TColorName& n : BasicColors())
        if (n.Value == c)
            return QString::fromLatin1(n.Name).mid(2);
    return QStringLiteral("Custom");
}

TFontDialogForm::TFontDialogForm(const TFont& font, QWidget* owner) : QFontDialog(owner), FFont(font)
{
    setOption(QFontDialog::DontUseNativeDialog);
    setWindowTitle(QStringLiteral("Font"));

    // The chooser lists installed families and sizes in points: show the
    // font under the family that draws it, at the size the user knows.
    QFont shown(InstalledFamily(font.Name()));
    // Qt accepts only point sizes above zero.
    shown.setPointSize(std::max(font.Size(), 1));
    shown.setBold(font.Style() & fsBold);
    shown.setItalic(font.Style() & fsItalic);
    shown.setUnderline(font.Style() & fsUnderline);
    shown.setStrikeOut(font.Style() & fsStrikeOut);
    shown.setStyleName(ListedStyle(shown.family(), shown.bold(), shown.italic()));
    setCurrentFont(shown);
    // Read back from the chooser instead of copied from shown: whatever the chooser adjusted on
    // its own must not look like a change by the user in ChosenFont.
    FShown = currentFont();

    FColorBox = new QComboBox(this);
    FColorBox->setObjectName(QStringLiteral("ColorBox"));
    for (const TColorName& n : BasicColors())
        FColorBox->addItem(Swatch(n.Value), ColorCaption(n.Value), QVariant::fromValue(n.Value));
    // The colour itself is stored as item data, so lookups and the final answer never depend on
    // the caption; several colours may share "Custom".
    int current = FColorBox->findData(QVariant::fromValue(font.Color()));
    if (current < 0) {
        // A colour outside the list (a system colour among them) is offered as it is.
        FColorBox->addItem(Swatch(font.Color()), ColorCaption(font.Color()), QVariant::fromValue(font.Color()));
        current = FColorBox->count() - 1;
    }
    FColorBox->setCurrentIndex(current);
    Connect(FColorBox, &QComboBox::currentIndexChanged, this, [this] { ShowColorInSample(); });
    Connect(this, &QFontDialog::currentFontChanged, this, [this] { ShowColorInSample(); });
    for (QGroupBox* g : findChildren<QGroupBox*>()) {
        if (g->title() != QLatin1String("Effects") || !g->layout())
            continue;
        auto* label = new QLabel(QStringLiteral("&Color:"), g);
        label->setBuddy(FColorBox);
        g->layout()->addWidget(label);
        g->layout()->addWidget(FColorBox);
    }
    // The connections above react only to later changes, so the preset colour has to be painted
    // once here.
    ShowColorInSample();
    // A family that is not installed is drawn with another: say which.
    if (const QString note = SubstituteNote(font.Name()); !note.isEmpty()) {
        auto* label = new QLabel(note, this);
        label->setObjectName(QStringLiteral("SubstituteNote"));
        label->setWordWrap(true);
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
        else if (layout())
            layout()->addWidget(label);
    }
    RemoveButtonIcons(this);
}

void TFontDialogForm::ShowColorInSample()
{
    // Found by the object name Qt gives its sample field. Without that field only the preview
    // colour is lost, because ChosenFont reads the list.
    if (auto* sample = findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
        QPalette p = sample->palette();
        p.setColor(QPalette::Text, ToQColor(FColorBox->currentData().value<TColor>()));
        sample->setPalette(p);
    }
}

TFont TFontDialogForm::ChosenFont() const
{
    // Starts from the exact font given and overwrites only what differs from FShown. A 13-pixel
    // font shown as 10 points, for example, keeps its 13 pixels while 10 stays selected.
    TFont r = FFont;
    const QFont now = currentFont();
    if (now.family() != FShown.family())
        r.SetName(now.family());
    if (now.pointSize() != FShown.pointSize())
        r.SetSize(now.pointSize());
    // Underline and strike-out are cleared here and always taken from the chooser below; bold and
    // italic survive unless the face changed.
    TFontStyles style = r.Style() & ~(fsUnderline | fsStrikeOut);
    // The style names are compared too, since two faces such as Light and Regular can agree on
    // both flags.
    if (now.bold() != FShown.bold() || now.italic() != FShown.italic() ||
        QFontDatabase::styleString(now) != QFontDatabase::styleString(FShown)) {
        style &= ~(fsBold | fsItalic);
        style |= (now.bold() ? fsBold : 0u) | (now.italic() ? fsItalic : 0u);
    }
    style |= (now.underline() ? fsUnderline : 0u) | (now.strikeOut() ? fsStrikeOut : 0u);
    r.SetStyle(style);
    r.SetColor(FColorBox->currentData().value<TColor>());
    return r;
}

bool TFontDialog::Execute(QWidget* owner)
{
    TFontDialogForm dlg(Font, owner);
    const bool chosen = dlg.exec() == QDialog::Accepted;
    if (chosen)
        Font = dlg.ChosenFont();
    return chosen;
}

// The sign of a height is ignored and the limit is inclusive: -999 passes, -1000 raises the error.
void TFontDialog::CheckHeight(const TFont& font)
{
    // Beyond this a caption draws for minutes into pictures of hundreds of megabytes.
    if (std::abs(font.Height()) > MaxFontPixels)
        throw EPlatformError(QStringLiteral("A font of %1 pixels cannot be used; the size must be from 1 to %2 pixels.")
                                 .arg(std::abs(font.Height()))
                                 .arg(MaxFontPixels));
}

TFont FontWithFace(TFont shown, const TFont& face)
{
    shown.SetName(face.Name());
    shown.SetHeight(face.Height());
    shown.SetStyle(face.Style());
    return shown;
}

bool TColorDialog::Execute(QWidget* owner)
{
    // Qt keeps one set of custom colours for the whole process, so this object's sixteen are
    // loaded before the dialog runs and read back after OK.
    for (int i = 0; i < int(CustomColors.size()); ++i) {
        QColorDialog::setCustomColor(i, ToQColor(CustomColors[std::size_t(i)]));
    }
    QColorDialog dlg(ToQColor(Color), owner);
    RemoveButtonIcons(&dlg);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    Color = FromQColor(dlg.selectedColor());
    for (int i = 0; i < int(CustomColors.size()); ++i) {
        CustomColors[std::size_t(i)] = FromQColor(QColorDialog::customColor(i));
    }
    return true;
}

// Turns "Bitmaps|*.bmp;*.dib" into "Bitmaps (*.bmp *.dib)", stepping through the parts in pairs; a
// last description without a pattern is dropped.
QString TOpenDialog::QtFilter() const
{
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& desc = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt takes the patterns from the parentheses, so a description that already has some goes
        // through unchanged and its own list counts.
        out << (desc.contains(QLatin1Char('(')) ? desc : QStringLiteral("%1 (%2)").arg(desc, patterns));
    }
    return out.join(QStringLiteral(";;"));
}

bool TOpenDialog::Execute(QWidget* owner)
{
    QFileDialog dlg(owner);
    RemoveButtonIcons(&dlg);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setNameFilter(QtFilter());
    QString ext = DefaultExt;
    // Qt wants the bare suffix, so "*.bmp" becomes "bmp"; remove edits in place, hence the copy
    // that leaves DefaultExt alone.
    dlg.setDefaultSuffix(ext.remove(QStringLiteral("*.")));
    if (!FileName.isEmpty())
        dlg.selectFile(FileName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    FileName = dlg.selectedFiles().first();
    return true;
}

}  // namespace vbm
