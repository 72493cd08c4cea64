#include "platform/Font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <cmath>

namespace vbm {

void ApplyFontStyles(QFont& f, TFontStyles styles)
{
    f.setBold(styles & fsBold);
    f.setItalic(styles & fsItalic);
    f.setUnderline(styles & fsUnderline);
    f.setStrikeOut(styles & fsStrikeOut);
}

TFontStyles FontStylesOf(const QFont& f)
{
    TFontStyles s = 0;
    if (f.bold())
        s |= fsBold;
    if (f.italic())
        s |= fsItalic;
    if (f.underline())
        s |= fsUnderline;
    if (f.strikeOut())
        s |= fsStrikeOut;
    return s;
}

int TFont::Size() const
{
    // The platform rounds -height * 72 / 96 to the nearest point.
    return int(std::lround(double(-FHeight) * 72.0 / ScreenPixelsPerInch));
}

void TFont::SetSize(int points) { FHeight = -int(std::lround(double(points) * ScreenPixelsPerInch / 72.0)); }

QFont TFont::ToQFont() const
{
    QFont f(FName);
    // A positive height is the cell height; its character part is about 80 %.
    int px = FHeight < 0 ? -FHeight : int(std::lround(FHeight * 0.8));
    f.setPixelSize(px > 0 ? px : 11);
    ApplyFontStyles(f, FStyle);
    f.setKerning(false);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

TFont TFont::FromQFont(const QFont& f, TColor color)
{
    TFont r;
    r.FName = f.family();
    if (f.pixelSize() > 0)
        r.FHeight = -f.pixelSize();
    else
        r.SetSize(int(std::lround(f.pointSizeF())));
    r.FStyle = FontStylesOf(f);
    r.FColor = color;
    return r;
}

void RegisterFontSubstitutions()
{
    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    const QString mono = QStringLiteral("Liberation Mono");
    const QString dejavu = QStringLiteral("DejaVu Sans");
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
    QFont::insertSubstitution(QStringLiteral("Courier"), mono);
    QFont::insertSubstitution(QStringLiteral("Courier New"), mono);
    QFont::insertSubstitution(QStringLiteral("Tahoma"), dejavu);
    QFont::insertSubstitution(QStringLiteral("Verdana"), dejavu);
}

QString InstalledFamily(const QString& name)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : installed)
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    for (const QString& s : QFont::substitutes(name))
        if (installed.contains(s))
            return s;
    return QFontInfo(QFont(name)).family();
}

}  // namespace vbm
