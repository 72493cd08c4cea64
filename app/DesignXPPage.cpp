// The XP page in a design file: its settings as its controls hold them, set
// back through its own handlers. The glyph is kept as the file it was loaded from.

#include "app/Design.h"
#include "app/Unit1.h"
#include "platform/DialogAnswers.h"

namespace vbm {

namespace {

QJsonObject Write(TForm1& f, const QDir& folder)
{
    return QJsonObject{
        {"caption", f.Edit3->text()},
        {"font", FontValue(f.dxButton1->Font())},
        {"height", f.JvSpinEdit4->Value()},
        {"width", f.JvSpinEdit5->Value()},
        {"glyph", FileNameValue(folder, f.XPGlyphFileName)},
        {"wordWrap", f.CheckBox2->isChecked()},
        {"enabled", f.CheckBox3->isChecked()},
    };
}

void Read(TDesignReader& in, TForm1& f, TDesignSteps& steps)
{
    if (in.Has("caption"))
        steps.push_back([&f, t = in.Text("caption")] { f.Edit3->setText(t); });
    if (in.Has("font"))
        steps.push_back([&f, font = in.Font("font")] { ChooseFont(font, [&f] { f.Button5Click(); }); });
    if (in.Has("height"))
        steps.push_back([&f, v = in.Int("height", f.JvSpinEdit4->MinValue(), f.JvSpinEdit4->MaxValue())] {
            TypeSpinValue(f.JvSpinEdit4, v, [&f] { return f.dxButton1->Height(); });
        });
    if (in.Has("width"))
        steps.push_back([&f, v = in.Int("width", f.JvSpinEdit5->MinValue(), f.JvSpinEdit5->MaxValue())] {
            TypeSpinValue(f.JvSpinEdit5, v, [&f] { return f.dxButton1->Width(); });
        });
    if (in.Has("glyph"))
        ReadGlyph(in, "glyph", steps, [&f] { f.Button15Click(); }, [&f] {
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
