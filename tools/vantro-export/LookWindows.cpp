// --look Windows: the gradient button page, and its named presets.

#include "tools/vantro-export/Exporter.h"

#include "platform/Dialogs.h"
#include "settings/PageTables.h"
#include "settings/ShownValue.h"
#include "widgets/GradBtn.h"

namespace vbm {

namespace {

// A named set of the button's values, as the page's controls would take them:
// what the page has no control for (the frame's and the shading's colours)
// stays as the page has it, so a saved design or a later session gives the
// same button. The other options override it.
void GradientPreset(const QString& name, TGradientSettings& s, TGiven& given)
{
    const TGradBtnPreset* preset = nullptr;
    for (TPreset p : {TPreset::GoldCoast, TPreset::LimeBox, TPreset::Aluminum, TPreset::SunRise, TPreset::BrassedOff})
        if (name == QLatin1String(GradBtnPreset(p).Name))
            preset = &GradBtnPreset(p);
    if (!preset)
        throw TUsageError{QStringLiteral("--gradient-preset: no preset \"%1\" (GoldCoast, LimeBox, Aluminum, "
                                         "SunRise or BrassedOff)")
                              .arg(ShownValue(name))};
    TFont font(QLatin1String(preset->FontName), 0, preset->FontStyle);
    font.SetSize(preset->FontSize);
    // As the dialogs give them: the face, then the colour picked in the font
    // dialog; the swatches' colours as plain RGB.
    s.Common.Font = FontWithFace(s.Common.Font, font);
    s.Common.Font.SetColor(preset->FontColor);
    s.BeginColor = ColorToRGB(preset->BeginColor);
    s.EndColor = ColorToRGB(preset->EndColor);
    s.GradientStyle = preset->GradientStyle;
    s.TextStyle = preset->TextStyle;
    s.Heavy = preset->TextShadeType == stHeavy;
    given.insert(
        {field::Font, field::BeginColor, field::EndColor, field::GradientStyle, field::TextStyle, field::Heavy});
    if (!preset->KeepsSwapColors) {
        s.SwapColors = false;
        given.insert(field::SwapColors);
    }
}

}  // namespace

const TExportLook& WindowsLook()
{
    static const TExportLook look = [] {
        TLookExtras<TGradientSettings> extras;
        extras.Options = {{"gradient-preset", true}};
        extras.Help =
            "  --gradient-preset NAME GoldCoast, LimeBox, Aluminum, SunRise or BrassedOff: their\n"
            "                         colours, font, gradient, text style and shading, set\n"
            "                         before the other options\n";
        extras.Before = [](const QCommandLineParser& p, TGradientSettings& s, TGiven& given) {
            if (p.isSet(QStringLiteral("gradient-preset")))
                GradientPreset(p.value(QStringLiteral("gradient-preset")), s, given);
        };
        return MakeExportLook(TLook::Windows, GradientSettingsTable(), &TLookPreviews::Gradient,
                              &TLookPreviews::ShowGradient, extras);
    }();
    return look;
}

}  // namespace vbm
