// --look CheckBox and --look RadioButton: the check box and radio button
// pages. Their previews size themselves, so they take no size options.

#include "platform/ControlInput.h"
#include "tools/vantro-export/Exporter.h"

#include "app/Unit1.h"

#include <functional>

namespace vbm {

namespace {

// What differs between the two pages.
struct TMarkPage {
    TLook Look;
    QLineEdit* Edit;
    std::function<void(const TFont&)> ApplyFont;
    std::function<TFont()> PreviewFont;
    std::function<void(TColor)> ApplyBackground;
    QAbstractButton* EnabledBox;
    QWidget* Sheet;
};

void SetUpMarkPage(TForm1& f, const TMarkPage& page, const TCommonOptions& o, const QCommandLineParser& p)
{
    if (o.Width || o.Height)
        throw TUsageError{QStringLiteral("%1 does not apply to the look \"%2\": it sizes itself by its caption")
                              .arg(o.Width ? QStringLiteral("--width") : QStringLiteral("--height"),
                                   QLatin1String(LookName(page.Look)))};
    const TCommonControls common{[&page](const QString& t) { page.Edit->setText(t); },
                                 page.ApplyFont,
                                 page.PreviewFont,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 page.EnabledBox};
    f.Controls().PageControl1->setCurrentWidget(page.Sheet);
    ApplyCaptionFontAndSize(common, o);
    if (p.isSet(QStringLiteral("background")))
        page.ApplyBackground(
            ColorToRGB(ParseColor(QStringLiteral("--background"), p.value(QStringLiteral("background")))));
    ApplyDisabled(common, o);
}

const char* const kBackgroundHelp =
    "  --background C         the colour behind it: a colour name (clNavy),\n"
    "                         $00BBGGRR or a decimal number\n"
    "  (no --width or --height: it sizes itself by its caption and font)\n";

}  // namespace

const TExportLook& CheckBoxLook()
{
    static const TExportLook look{
        TLook::CheckBox,
        {{"background", true}},
        kBackgroundHelp,
        [](TForm1& f, const TCommonOptions& o, const QCommandLineParser& p) {
            SetUpMarkPage(
                f,
                {TLook::CheckBox, f.Controls().Edit1, [&f](const TFont& font) { f.ApplyCheckBoxFont(font); },
                 [&f] { return f.Controls().CheckBox10->Font(); }, [&f](TColor c) { f.ApplyCheckBoxBackground(c); },
                 f.Controls().CheckBox11, f.Controls().TabSheet5},
                o, p);
        }};
    return look;
}

const TExportLook& RadioButtonLook()
{
    static const TExportLook look{
        TLook::RadioButton,
        {{"background", true}},
        kBackgroundHelp,
        [](TForm1& f, const TCommonOptions& o, const QCommandLineParser& p) {
            SetUpMarkPage(
                f,
                {TLook::RadioButton, f.Controls().Edit5, [&f](const TFont& font) { f.ApplyRadioButtonFont(font); },
                 [&f] { return f.Controls().JvRadioButton1->Font(); },
                 [&f](TColor c) { f.ApplyRadioButtonBackground(c); }, f.Controls().CheckBox12, f.Controls().TabSheet6},
                o, p);
        }};
    return look;
}

}  // namespace vbm
