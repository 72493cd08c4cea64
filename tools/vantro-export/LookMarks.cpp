// --look CheckBox and --look RadioButton: the check box and radio button
// pages. Their previews size themselves, so they take no size options.

#include "tools/vantro-export/Exporter.h"

#include "settings/PageTables.h"

namespace vbm {

namespace {

// Both mark looks share these extras and differ only in the name the refusal shows. The look is
// captured by value because the lambda is kept in a static descriptor and runs long after this
// call has returned.
TLookExtras<TMarkSettings> MarkExtras(TLook look)
{
    TLookExtras<TMarkSettings> extras;
    extras.Help = "  (no --width or --height: it sizes itself by its caption and font)\n";
    // Runs before the table's options are read and before the preview is shown the new settings,
    // so a given size stops the export with the preview unchanged. With both sizes given, the
    // message names --width, the first one tested.
    extras.Before = [look](const QCommandLineParser& p, TMarkSettings&, TGiven&) {
        for (const char* size : {"width", "height"})
            if (p.isSet(QLatin1String(size)))
                throw TUsageError{
                    QStringLiteral("--%1 does not apply to the look \"%2\": it sizes itself by its caption")
                        .arg(QLatin1String(size), QLatin1String(LookName(look)))};
    };
    return extras;
}

}  // namespace

const TExportLook& CheckBoxLook()
{
    static const TExportLook look = MakeExportLook(TLook::CheckBox, MarkSettingsTable(), &TLookPreviews::CheckBox,
                                                   &TLookPreviews::ShowCheckBox, MarkExtras(TLook::CheckBox));
    return look;
}

const TExportLook& RadioButtonLook()
{
    static const TExportLook look = MakeExportLook(TLook::RadioButton, MarkSettingsTable(), &TLookPreviews::RadioButton,
                                                   &TLookPreviews::ShowRadioButton, MarkExtras(TLook::RadioButton));
    return look;
}

}  // namespace vbm
