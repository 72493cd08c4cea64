#include "platform/Font.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <utility>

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

QFont TFont::ToQFont(int scale) const
{
    // The family asked for stays the font's name; the one that draws it
    // follows (Qt tries them in order), then the fallbacks that give other
    // scripts their glyphs.
    QStringList families{FName};
    for (const QString& family : QStringList{InstalledFamily(FName)} + FallbackFamilies())
        if (!families.contains(family))
            families << family;
    QFont f;
    f.setFamilies(families);
    // A positive height is the cell height; its character part is about 80 %.
    int px = FHeight < 0 ? -FHeight : int(std::lround(FHeight * 0.8));
    f.setPixelSize((px > 0 ? px : 11) * std::max(scale, 1));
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

namespace {

#define VBM_FONT_DIR_LIBERATION "/usr/share/fonts/truetype/liberation/"
#define VBM_FONT_DIR_DEJAVU "/usr/share/fonts/truetype/dejavu/"

// Debian's packages put them here (fonts-liberation, fonts-dejavu-core,
// fonts-wqy-microhei): the program's package depends on them. DejaVu's slanted
// faces lack the Arabic letters, so its italics are slanted by the program
// from the upright faces, which have them (Tahoma has no italic face either).
constexpr TProgramFontFile kFontFiles[] = {
    {"Liberation Sans", VBM_FONT_DIR_LIBERATION "LiberationSans-Regular.ttf"},
    {"Liberation Sans", VBM_FONT_DIR_LIBERATION "LiberationSans-Bold.ttf"},
    {"Liberation Sans", VBM_FONT_DIR_LIBERATION "LiberationSans-Italic.ttf"},
    {"Liberation Sans", VBM_FONT_DIR_LIBERATION "LiberationSans-BoldItalic.ttf"},
    {"Liberation Sans Narrow", VBM_FONT_DIR_LIBERATION "LiberationSansNarrow-Regular.ttf"},
    {"Liberation Sans Narrow", VBM_FONT_DIR_LIBERATION "LiberationSansNarrow-Bold.ttf"},
    {"Liberation Sans Narrow", VBM_FONT_DIR_LIBERATION "LiberationSansNarrow-Italic.ttf"},
    {"Liberation Sans Narrow", VBM_FONT_DIR_LIBERATION "LiberationSansNarrow-BoldItalic.ttf"},
    {"Liberation Serif", VBM_FONT_DIR_LIBERATION "LiberationSerif-Regular.ttf"},
    {"Liberation Serif", VBM_FONT_DIR_LIBERATION "LiberationSerif-Bold.ttf"},
    {"Liberation Serif", VBM_FONT_DIR_LIBERATION "LiberationSerif-Italic.ttf"},
    {"Liberation Serif", VBM_FONT_DIR_LIBERATION "LiberationSerif-BoldItalic.ttf"},
    {"Liberation Mono", VBM_FONT_DIR_LIBERATION "LiberationMono-Regular.ttf"},
    {"Liberation Mono", VBM_FONT_DIR_LIBERATION "LiberationMono-Bold.ttf"},
    {"Liberation Mono", VBM_FONT_DIR_LIBERATION "LiberationMono-Italic.ttf"},
    {"Liberation Mono", VBM_FONT_DIR_LIBERATION "LiberationMono-BoldItalic.ttf"},
    {"DejaVu Sans", VBM_FONT_DIR_DEJAVU "DejaVuSans.ttf"},
    {"DejaVu Sans", VBM_FONT_DIR_DEJAVU "DejaVuSans-Bold.ttf"},
    {"DejaVu Sans Mono", VBM_FONT_DIR_DEJAVU "DejaVuSansMono.ttf"},
    {"DejaVu Sans Mono", VBM_FONT_DIR_DEJAVU "DejaVuSansMono-Bold.ttf"},
    {"DejaVu Serif", VBM_FONT_DIR_DEJAVU "DejaVuSerif.ttf"},
    {"DejaVu Serif", VBM_FONT_DIR_DEJAVU "DejaVuSerif-Bold.ttf"},
    {"WenQuanYi Micro Hei", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
};

// Liberation keeps the widths of the Windows core fonts; Tahoma and Verdana
// have no free twin, DejaVu Sans comes closest in size and shape.
constexpr TFontMapping kMappings[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},
    {"MS Shell Dlg 2", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Lucida Console", "DejaVu Sans Mono"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
};

// What a name that is neither a Windows name of the table nor one of its families is drawn with.
constexpr char kDefaultFamily[] = "Liberation Sans";

// Arabic and Hebrew are in DejaVu Sans, the Han, kana and hangul in WenQuanYi Micro Hei.
constexpr const char* kFallbacks[] = {"DejaVu Sans", "WenQuanYi Micro Hei"};

QString Escaped(const char* text) { return QString::fromUtf8(text).toHtmlEscaped(); }

// The process sees the program's font files and nothing else: no font of the
// machine's or of the user's (~/.fonts, ~/.local/share/fonts) can be chosen
// by name or reached as a fallback for a character the program's fonts lack,
// so a caption draws the same on every machine. Only the files' own folders
// are read, and in them only the files themselves; no rescan later brings in
// a font added while the program runs. Captions are drawn unsmoothed with
// full hinting (the font asks for both), with the font's own hinting
// instructions; the window's text is smoothed, without colour fringes.
QByteArray ConfigurationText()
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n");
    QStringList folders;
    for (const TProgramFontFile& f : kFontFiles) {
        const QString path = QString::fromUtf8(f.Path);
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString& folder : folders)
        xml += QStringLiteral("  <dir>%1</dir>\n").arg(folder.toHtmlEscaped());
    xml += QStringLiteral(
        "  <cachedir>/var/cache/fontconfig</cachedir>\n"
        "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n"
        "  <config><rescan><int>0</int></rescan></config>\n"
        "  <selectfont>\n    <acceptfont>\n");
    for (const TProgramFontFile& f : kFontFiles)
        xml += QStringLiteral("      <glob>%1</glob>\n").arg(Escaped(f.Path));
    xml += QStringLiteral("    </acceptfont>\n    <rejectfont><glob>*</glob></rejectfont>\n  </selectfont>\n");
    const struct {
        const char* Generic;
        const char* First;
    } generics[] = {{"sans-serif", "Liberation Sans"}, {"serif", "Liberation Serif"}, {"monospace", "Liberation Mono"}};
    for (const auto& g : generics) {
        xml += QStringLiteral("  <alias binding=\"same\"><family>%1</family><prefer><family>%2</family>")
                   .arg(Escaped(g.Generic), Escaped(g.First));
        for (const char* f : kFallbacks)
            xml += QStringLiteral("<family>%1</family>").arg(Escaped(f));
        xml += QStringLiteral("</prefer></alias>\n");
    }
    // Every family asked for is followed by the fallbacks, ahead of any
    // font that merely covers the script.
    xml += QStringLiteral("  <match target=\"pattern\"><edit name=\"family\" mode=\"append_last\" binding=\"strong\">");
    for (const char* f : kFallbacks)
        xml += QStringLiteral("<string>%1</string>").arg(Escaped(f));
    xml += QStringLiteral("</edit></match>\n");
    xml += QStringLiteral(
        "  <match target=\"font\">\n"
        "    <edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>\n"
        "    <edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>\n"
        "    <edit name=\"autohint\" mode=\"assign\"><bool>false</bool></edit>\n"
        "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>\n"
        "    <edit name=\"rgba\" mode=\"assign\"><const>none</const></edit>\n"
        "    <edit name=\"lcdfilter\" mode=\"assign\"><const>lcdnone</const></edit>\n"
        "    <edit name=\"embeddedbitmap\" mode=\"assign\"><bool>false</bool></edit>\n"
        "  </match>\n</fontconfig>\n");
    return xml.toUtf8();
}

struct TResolved {
    QString Family;
    QString Note;
};

QHash<QString, TResolved>& ResolvedNames()
{
    static QHash<QString, TResolved> names;
    return names;
}

std::function<void(const QString&)>& Reporter()
{
    static std::function<void(const QString&)> report;
    return report;
}

bool gLoaded = false;
QStringList gLoadedFamilies;

const TFontMapping* MappingOf(const QString& name)
{
    for (const TFontMapping& m : kMappings)
        if (name.compare(QLatin1String(m.Asked), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

// The first of the program's families that loaded, from the wanted one on.
QString FirstLoaded(const QString& wanted)
{
    if (gLoadedFamilies.contains(wanted))
        return wanted;
    for (const char* f : {kDefaultFamily, kFallbacks[0]})
        if (gLoadedFamilies.contains(QLatin1String(f)))
            return QLatin1String(f);
    return {};
}

const TResolved& Resolve(const QString& name)
{
    auto& names = ResolvedNames();
    auto it = names.constFind(name);
    if (it != names.constEnd())
        return *it;
    TResolved r;
    const QStringList installed = QFontDatabase::families();
    QString wanted;
    if (const TFontMapping* m = MappingOf(name)) {
        wanted = QLatin1String(m->DrawnBy);
    } else {
        for (const QString& family : installed)
            if (family.compare(name, Qt::CaseInsensitive) == 0)
                r.Family = family;
        wanted = QLatin1String(kDefaultFamily);
    }
    if (r.Family.isEmpty()) {
        r.Family = FirstLoaded(wanted);
        if (r.Family.isEmpty())
            r.Family = QFontInfo(QFont(wanted)).family();
        if (!MappingOf(name))
            r.Note = QStringLiteral("The font \"%1\" is not installed: it is drawn with \"%2\".").arg(name, r.Family);
        else if (r.Family != wanted)
            r.Note = QStringLiteral("The font \"%1\" is drawn with \"%2\": \"%3\" is not installed.")
                         .arg(name, r.Family, wanted);
    }
    if (!r.Note.isEmpty() && !MappingOf(name) && !r.Family.isEmpty())
        QFont::insertSubstitution(name, r.Family);
    it = names.insert(name, r);
    if (!r.Note.isEmpty() && Reporter())
        Reporter()(r.Note);
    return *it;
}

}  // namespace

std::span<const TProgramFontFile> ProgramFontFiles() { return kFontFiles; }

std::span<const TFontMapping> FontMappings() { return kMappings; }

QStringList FallbackFamilies()
{
    QStringList r;
    for (const char* f : kFallbacks)
        r << QLatin1String(f);
    return r;
}

QFont WidgetFont(int screenDepth, qreal devicePixelRatio)
{
    QFont font = TFont().ToQFont();
    if (screenDepth < 24)
        font.setStyleStrategy(QFont::PreferMatch);
    // Text is laid out at 96 dpi and drawn at the screen's size: advances
    // hinted to whole pixels at 96 dpi no longer match the glyphs drawn at
    // another size, and letters drift apart ("Sw ap"). Only vertical hinting
    // keeps the advances as designed.
    if (std::abs(devicePixelRatio - 1) > 1e-6)
        font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void UseProgramFontConfiguration()
{
    // Fonts are kept in pixels at 96 dpi, and the styles size frames by the
    // logical dpi. A desktop's scale (Xft.dpi, a compositor's output scale)
    // reaches Qt as a device pixel ratio over a logical 96 dpi, so the window
    // grows and the pictures stay; QT_FONT_DPI alone would move the logical
    // dpi itself, and with it every frame of the previews.
    qunsetenv("QT_FONT_DPI");
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    // A system root given in the environment would move every folder above.
    FcConfigSetSysRoot(config, nullptr);
    const QByteArray text = ConfigurationText();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.constData()), FcTrue) ||
        !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return;
    }
    // The current configuration holds its own reference now.
    FcConfigDestroy(config);
}

void RegisterFontSubstitutions()
{
    if (!gLoaded) {
        gLoaded = true;
        for (const TProgramFontFile& f : kFontFiles)
            if (QFile::exists(QString::fromLatin1(f.Path)) && QFontDatabase::hasFamily(QLatin1String(f.Family)) &&
                !gLoadedFamilies.contains(QLatin1String(f.Family)))
                gLoadedFamilies << QLatin1String(f.Family);
    }
    for (const TFontMapping& m : kMappings)
        if (const QString family = FirstLoaded(QLatin1String(m.DrawnBy)); !family.isEmpty())
            QFont::insertSubstitution(QLatin1String(m.Asked), family);
}

QString InstalledFamily(const QString& name) { return Resolve(name).Family; }

QString SubstituteNote(const QString& name) { return Resolve(name).Note; }

void SetSubstituteReporter(std::function<void(const QString&)> report) { Reporter() = std::move(report); }

}  // namespace vbm
