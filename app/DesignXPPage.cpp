// The XP page in a design file: its settings as its controls hold them, set
// back through its own handlers. The glyph is kept as the file it was loaded from.

#include "app/Design.h"
#include "app/Unit1.h"
#include "platform/ControlInput.h"

namespace vbm {

namespace {

TPageBasics Basics(TForm1& f)
{
    const auto& ui = f.Controls();
    return {ui.Edit3,
            [&f](const TFont& font) { f.ApplyXPFont(font); },
            [&f] { return f.Controls().dxButton1->Font(); },
            ui.JvSpinEdit4,
            [&f] { return f.Controls().dxButton1->Height(); },
            ui.JvSpinEdit5,
            [&f] { return f.Controls().dxButton1->Width(); }};
}

QJsonObject Write(TForm1& f, const QDir& folder)
{
    QJsonObject page{
        {"glyph", FileNameValue(folder, f.XPGlyphFileName)},
        {"wordWrap", f.Controls().CheckBox2->isChecked()},
        {"enabled", f.Controls().CheckBox3->isChecked()},
    };
    WriteBasics(page, Basics(f));
    return page;
}

void Read(TDesignReader& in, TForm1& f, TDesignSteps& steps)
{
    ReadBasics(in, steps, Basics(f));
    const auto& ui = f.Controls();
    ReadGlyph(
        in, "glyph", steps, [&f](const QString& file) { f.ApplyXPGlyphFile(file); }, ui.Button18,
        [&f] { f.Button18Click(); });
    ReadCheck(in, "wordWrap", steps, ui.CheckBox2);
    ReadCheck(in, "enabled", steps, ui.CheckBox3);
}

}  // namespace

const TDesignPage& DesignXPPage()
{
    static const TDesignPage page{LookName(TLook::XP), Write, Read, [](TForm1& f) { return f.Controls().Edit3; },
                                  [](TForm1& f) { return f.Controls().TabSheet3; }};
    return page;
}

}  // namespace vbm
