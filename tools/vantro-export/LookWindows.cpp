// --look Windows: the gradient button page.

#include "platform/ControlInput.h"
#include "platform/Dialogs.h"
#include "tools/vantro-export/Exporter.h"

#include "app/Unit1.h"
#include "app/Unit1Pages.h"
#include "render/GradBtn.h"

namespace vbm {

namespace {

// Picks a list's item by its text, as a user clicking it would.
void SelectGradientStyle(TForm1& f, const QString& style)
{
    const auto items = f.Controls().ListBox1->findItems(style, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (items.isEmpty())
        throw TUsageError{QStringLiteral("--gradient-style: no style \"%1\"").arg(style)};
    f.Controls().ListBox1->setCurrentItem(items.first());
}

void SelectTextStyle(TForm1& f, const QString& style)
{
    const int index = f.Controls().ComboBox4->findText(style, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        throw TUsageError{QStringLiteral("--text-style: no style \"%1\"").arg(style)};
    f.Controls().ComboBox4->setCurrentIndex(index);
}

// A named set of the button's values, set on the page's own controls: what the
// page has no control for (the frame's and the shading's colours) stays as the
// page has it, so a saved design or a later session gives the same button.
void ApplyGradientPreset(TForm1& f, const QString& name)
{
    const TGradBtnPreset* preset = nullptr;
    for (TPreset p : {TPreset::GoldCoast, TPreset::LimeBox, TPreset::Aluminum, TPreset::SunRise, TPreset::BrassedOff})
        if (name == QLatin1String(GradBtnPreset(p).Name))
            preset = &GradBtnPreset(p);
    if (!preset)
        throw TUsageError{QStringLiteral("--gradient-preset: no preset \"%1\" (GoldCoast, LimeBox, Aluminum, "
                                         "SunRise or BrassedOff)")
                              .arg(name)};
    TFont font(QLatin1String(preset->FontName), 0, preset->FontStyle);
    font.SetSize(preset->FontSize);
    // As the dialogs give them: the face, then the colour picked in the font
    // dialog; the swatches' colours as plain RGB.
    f.ApplyGradientFont(FontWithFace(f.Controls().Button10->Font(), font));
    TFont colored = f.Controls().Button10->Font();
    colored.SetColor(preset->FontColor);
    f.ApplyGradientFont(colored);
    f.ApplyBeginColor(ColorToRGB(preset->BeginColor));
    f.ApplyEndColor(ColorToRGB(preset->EndColor));
    for (const TGradientStyleItem& item : GradientStyleItems())
        if (item.Style == preset->GradientStyle)
            SelectGradientStyle(f, QLatin1String(item.Text));
    for (const TTextStyleItem& item : TextStyleItems())
        if (item.Style == preset->TextStyle)
            SelectTextStyle(f, QLatin1String(item.Text));
    SetCheck(f.Controls().CheckBox7, preset->TextShadeType == stHeavy);
    if (!preset->KeepsSwapColors)
        SetCheck(f.Controls().CheckBox1, false);
}

void SetUpGradientPage(TForm1& f, const TCommonOptions& o, const QCommandLineParser& p)
{
    const auto& ui = f.Controls();
    const TCommonControls common{[&f](const QString& t) { f.Controls().Edit2->setText(t); },
                                 [&f](const TFont& font) { f.ApplyGradientFont(font); },
                                 [&f] { return f.Controls().Button10->Font(); },
                                 ui.JvSpinEdit1,
                                 [&f] { return f.Controls().Button10->Height(); },
                                 ui.JvSpinEdit2,
                                 [&f] { return f.Controls().Button10->Width(); },
                                 ui.CheckBox6};
    ui.PageControl1->setCurrentWidget(ui.TabSheet2);
    // A preset first, so that every other option overrides its values.
    if (p.isSet(QStringLiteral("gradient-preset")))
        ApplyGradientPreset(f, p.value(QStringLiteral("gradient-preset")));
    // Sizes before the frame: the button accepts only a frame that fits.
    ApplyCaptionFontAndSize(common, o);
    ApplyFontColor(common, p);
    if (p.isSet(QStringLiteral("begin-color")))
        f.ApplyBeginColor(
            ColorToRGB(ParseColor(QStringLiteral("--begin-color"), p.value(QStringLiteral("begin-color")))));
    if (p.isSet(QStringLiteral("end-color")))
        f.ApplyEndColor(ColorToRGB(ParseColor(QStringLiteral("--end-color"), p.value(QStringLiteral("end-color")))));
    if (p.isSet(QStringLiteral("gradient-style")))
        SelectGradientStyle(f, p.value(QStringLiteral("gradient-style")));
    if (p.isSet(QStringLiteral("text-style")))
        SelectTextStyle(f, p.value(QStringLiteral("text-style")));
    if (p.isSet(QStringLiteral("heavy")))
        SetCheck(ui.CheckBox7, true);
    if (p.isSet(QStringLiteral("justify"))) {
        const QString where = p.value(QStringLiteral("justify"));
        QRadioButton* choice = nullptr;
        for (QRadioButton* r : {ui.RadioButton4, ui.RadioButton5, ui.RadioButton6})
            if (r->text() == where)
                choice = r;
        if (!choice)
            throw TUsageError{QStringLiteral("--justify: \"%1\" is not Left, Center or Right").arg(where)};
        SetCheck(choice, true);
    }
    if (p.isSet(QStringLiteral("frame")))
        SetSpinEdit(ui.JvSpinEdit3, "--frame", ParseInt(QStringLiteral("--frame"), p.value(QStringLiteral("frame"))),
                    [&f] { return f.Controls().JvSpinEdit3->Value(); });
    if (p.isSet(QStringLiteral("no-swap")))
        SetCheck(ui.CheckBox1, false);
    ApplyDisabled(common, o);
}

}  // namespace

const TExportLook& WindowsLook()
{
    static const TExportLook look{
        TLook::Windows,
        {{"font-color", true},
         {"begin-color", true},
         {"end-color", true},
         {"gradient-style", true},
         {"text-style", true},
         {"heavy", false},
         {"justify", true},
         {"frame", true},
         {"no-swap", false},
         {"gradient-preset", true}},
        "  --font-color C         the caption's colour, as --begin-color takes it\n"
        "  --begin-color C, --end-color C\n"
        "                         a colour name (clNavy), $00BBGGRR or a decimal number\n"
        "  --gradient-style TEXT  Elliptic, Horizontal, \"Horizontal Center\", Rectangle,\n"
        "                         Vertical or \"Vertical Center\"\n"
        "  --text-style STYLE     Normal, Raised or Inset\n"
        "  --heavy                heavy text shading\n"
        "  --justify WHERE        Left, Center or Right\n"
        "  --frame N              button frame size, 0 to 999\n"
        "  --no-swap              \"Swap colors on click\" cleared\n"
        "  --gradient-preset NAME GoldCoast, LimeBox, Aluminum, SunRise or BrassedOff: their\n"
        "                         colours, font, gradient, text style and shading, set\n"
        "                         before the other options\n",
        SetUpGradientPage};
    return look;
}

}  // namespace vbm
