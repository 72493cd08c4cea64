// The XP page in a design file: its settings as its controls hold them, set
// back through its own handlers. The glyph is kept as the file it was loaded from.

#include "app/Design.h"
#include "app/Unit1.h"
#include "platform/DialogAnswers.h"

namespace vbm {

namespace {

TPageBasics Basics(TForm1& f)
{
    return {f.Edit3, [&f] { f.Button5Click(); }, f.JvSpinEdit4, f.JvSpinEdit5, f.dxButton1};
}

QJsonObject Write(TForm1& f, const QDir& folder)
{
    QJsonObject page{
        {"glyph", FileNameValue(folder, f.XPGlyphFileName)},
        {"wordWrap", f.CheckBox2->isChecked()},
        {"enabled", f.CheckBox3->isChecked()},
    };
    WriteBasics(page, Basics(f));
    return page;
}

void Read(TDesignReader& in, TForm1& f, TDesignSteps& steps)
{
    ReadBasics(in, steps, Basics(f));
    if (in.Has("glyph"))
        ReadGlyph(
            in, "glyph", steps, [&f] { f.Button15Click(); },
            [&f] {
                if (f.Button18->Enabled())
                    f.Button18Click();
            });
    if (in.Has("wordWrap"))
        steps.push_back([&f, on = in.Bool("wordWrap")] { SetCheck(f.CheckBox2, on); });
    if (in.Has("enabled"))
        steps.push_back([&f, on = in.Bool("enabled")] { SetCheck(f.CheckBox3, on); });
}

}  // namespace

const TDesignPage& DesignXPPage()
{
    static const TDesignPage page{"XP", Write, Read, [](TForm1& f) { return f.Edit3; }};
    return page;
}

}  // namespace vbm
