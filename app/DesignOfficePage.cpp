// The office page in a design file: caption, font, size, glyph and switch,
// set back through the page's own handlers, which write both previews alike
// and show the bit button exactly while a glyph is set. The glyph is kept as
// the file it was loaded from.

#include "app/Design.h"
#include "app/Unit1.h"

namespace vbm {

namespace {

TPageBasics Basics(TForm1& f)
{
    const auto& ui = f.Controls();
    return {ui.OfficeEdit,
            [&f](const TFont& font) { f.ApplyOfficeFont(font); },
            [&f] { return f.Controls().OfficeButton->Font(); },
            ui.JvSpinEdit8,
            [&f] { return f.ShownOfficePreview()->Height(); },
            ui.JvSpinEdit9,
            [&f] { return f.ShownOfficePreview()->Width(); }};
}

QJsonObject Write(TForm1& f, const QDir& folder)
{
    QJsonObject page{
        {"glyph", FileNameValue(folder, f.OfficeGlyphFileName)},
        {"enabled", f.Controls().CheckBox9->isChecked()},
    };
    WriteBasics(page, Basics(f));
    return page;
}

void Read(TDesignReader& in, TForm1& f, TDesignSteps& steps)
{
    ReadBasics(in, steps, Basics(f));
    ReadGlyph(
        in, "glyph", steps, [&f](const QString& file) { f.ApplyOfficeGlyphFile(file); }, f.Controls().JvXPButton4,
        [&f] { f.JvXPButton4Click(); });
    ReadCheck(in, "enabled", steps, f.Controls().CheckBox9);
}

}  // namespace

const TDesignPage& DesignOfficePage()
{
    static const TDesignPage page{LookName(TLook::Office), Write, Read,
                                  [](TForm1& f) { return f.Controls().OfficeEdit; },
                                  [](TForm1& f) { return f.Controls().TabSheet1; }};
    return page;
}

}  // namespace vbm
