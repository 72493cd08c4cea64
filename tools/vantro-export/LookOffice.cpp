// --look Office: the office button page; a glyph shows the bit button.

#include "platform/ControlInput.h"
#include "tools/vantro-export/Exporter.h"

#include "app/Unit1.h"

namespace vbm {

namespace {

void SetUpOfficePage(TForm1& f, const TCommonOptions& o, const QCommandLineParser& p)
{
    const auto& ui = f.Controls();
    const TCommonControls common{[&f](const QString& t) { f.Controls().OfficeEdit->setText(t); },
                                 [&f](const TFont& font) { f.ApplyOfficeFont(font); },
                                 [&f] { return f.Controls().OfficeButton->Font(); },
                                 ui.JvSpinEdit8,
                                 [&f] { return f.ShownOfficePreview()->Height(); },
                                 ui.JvSpinEdit9,
                                 [&f] { return f.ShownOfficePreview()->Width(); },
                                 ui.CheckBox9};
    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    ApplyCaptionFontAndSize(common, o);
    if (p.isSet(QStringLiteral("glyph")))
        f.ApplyOfficeGlyphFile(p.value(QStringLiteral("glyph")));
    ApplyDisabled(common, o);
}

}  // namespace

const TExportLook& OfficeLook()
{
    static const TExportLook look{TLook::Office,
                                  {{"glyph", true}},
                                  "  --glyph FILE           a BMP picture left of the caption (the bit button)\n",
                                  SetUpOfficePage};
    return look;
}

}  // namespace vbm
