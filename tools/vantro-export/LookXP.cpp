// --look XP: the XP button page.

#include "platform/ControlInput.h"
#include "tools/vantro-export/Exporter.h"

#include "app/Unit1.h"

namespace vbm {

namespace {

void SetUpXPPage(TForm1& f, const TCommonOptions& o, const QCommandLineParser& p)
{
    const auto& ui = f.Controls();
    const TCommonControls common{[&f](const QString& t) { f.Controls().Edit3->setText(t); },
                                 [&f](const TFont& font) { f.ApplyXPFont(font); },
                                 [&f] { return f.Controls().dxButton1->Font(); },
                                 ui.JvSpinEdit4,
                                 [&f] { return f.Controls().dxButton1->Height(); },
                                 ui.JvSpinEdit5,
                                 [&f] { return f.Controls().dxButton1->Width(); },
                                 ui.CheckBox3};
    ui.PageControl1->setCurrentWidget(ui.TabSheet3);
    ApplyCaptionFontAndSize(common, o);
    ApplyFontColor(common, p);
    if (p.isSet(QStringLiteral("glyph")))
        f.ApplyXPGlyphFile(p.value(QStringLiteral("glyph")));
    if (p.isSet(QStringLiteral("no-wordwrap")))
        SetCheck(ui.CheckBox2, false);
    ApplyDisabled(common, o);
}

}  // namespace

const TExportLook& XPLook()
{
    static const TExportLook look{TLook::XP,
                                  {{"font-color", true}, {"glyph", true}, {"no-wordwrap", false}},
                                  "  --font-color C         the caption's colour: a colour name (clNavy),\n"
                                  "                         $00BBGGRR or a decimal number\n"
                                  "  --glyph FILE           a BMP picture beside the caption\n"
                                  "  --no-wordwrap          \"WordWrap\" cleared\n",
                                  SetUpXPPage};
    return look;
}

}  // namespace vbm
