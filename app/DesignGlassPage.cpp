// The glass page in a design file: caption, font, size, the colour scheme, the
// 16 colour labels, the three text colours, gradient, glyph and switches, set
// back through the page's own handlers. The scheme goes first, as it rewrites
// the labels; a label or text colour is then clicked only where it differs, so
// colours the scheme gave stay exactly as the scheme gave them.

#include "app/Design.h"
#include "app/Unit1.h"
#include "platform/ControlInput.h"

namespace vbm {

namespace {

// The names of the colour labels, in the order of GlassColorLabels().
const char* const kLabelNames[16] = {
    "up.border",   "up.dark",   "up.face",       "up.focus",      "up.gradient", "up.light",
    "over.border", "over.dark", "over.face",     "over.gradient", "over.light",  "down.border",
    "down.dark",   "down.face", "down.gradient", "down.light",
};

// The text colour "Set" buttons: the preview's slot each sets, and its panel.
struct TTextColor {
    const char* Name;
    int Slot;
    TPanel* Ui::TForm1::*Panel;
};
const TTextColor kTextColors[] = {
    {"normal", TXiButton::ColorTextIndex, &Ui::TForm1::Panel4},
    {"over", TXiButton::OverColorTextIndex, &Ui::TForm1::Panel5},
    {"down", TXiButton::DownColorTextIndex, &Ui::TForm1::Panel6},
};

TPageBasics Basics(TForm1& f)
{
    const auto& ui = f.Controls();
    return {ui.Edit4,
            [&f](const TFont& font) { f.ApplyGlassFont(font); },
            [&f] { return f.Controls().XiButton1->Font(); },
            ui.JvSpinEdit6,
            [&f] { return f.Controls().XiButton1->Height(); },
            ui.JvSpinEdit7,
            [&f] { return f.Controls().XiButton1->Width(); }};
}

QJsonObject Write(TForm1& f, const QDir& folder)
{
    QJsonObject labels, text;
    const auto glass = f.GlassColorLabels();
    for (std::size_t i = 0; i < glass.size(); ++i)
        labels.insert(QLatin1String(kLabelNames[i]), ColorValue(glass[i].Label->Color()));
    const auto& ui = f.Controls();
    // What the preview paints with; the panel shows the same after any "Set".
    for (const TTextColor& t : kTextColors)
        text.insert(QLatin1String(t.Name), ColorValue(ui.XiButton1->IndexedColor(t.Slot)));
    QJsonObject page{
        {"scheme", ui.ComboBox2->currentText()},
        {"colors", labels},
        {"textColors", text},
        {"gradient", ui.CheckBox4->isChecked()},
        {"glyph", FileNameValue(folder, f.GlassGlyphFileName)},
        {"transparentGlyph", ui.CheckBox5->isChecked()},
        {"enabled", ui.CheckBox8->isChecked()},
    };
    WriteBasics(page, Basics(f));
    return page;
}

void Read(TDesignReader& in, TForm1& f, TDesignSteps& steps)
{
    ReadBasics(in, steps, Basics(f));
    const auto& ui = f.Controls();
    if (in.Has("scheme")) {
        QStringList schemes;
        for (int i = 0; i < ui.ComboBox2->count(); ++i)
            schemes << ui.ComboBox2->itemText(i);
        steps.push_back([&f, i = int(schemes.indexOf(in.Choice("scheme", schemes)))] {
            f.Controls().ComboBox2->setCurrentIndex(i);
            f.ComboBox2Select();
        });
    }
    if (in.Has("colors")) {
        TDesignReader labels = in.Object("colors");
        for (std::size_t i = 0; i < std::size(kLabelNames); ++i)
            if (labels.Has(kLabelNames[i]))
                steps.push_back([&f, i, c = labels.Color(kLabelNames[i])] {
                    if (f.GlassColorLabels()[i].Label->Color() != c)
                        f.ApplyGlassColor(int(i), ColorToRGB(c));
                });
        labels.CheckAllRead();
    }
    if (in.Has("textColors")) {
        TDesignReader text = in.Object("textColors");
        for (const TTextColor& t : kTextColors)
            if (text.Has(t.Name))
                steps.push_back([&f, &t, c = text.Color(t.Name)] {
                    if (f.Controls().XiButton1->IndexedColor(t.Slot) != c || (f.Controls().*t.Panel)->Color() != c)
                        f.ApplyGlassTextColor(t.Slot, ColorToRGB(c));
                });
        text.CheckAllRead();
    }
    ReadCheck(in, "gradient", steps, ui.CheckBox4);
    ReadGlyph(
        in, "glyph", steps, [&f](const QString& file) { f.ApplyGlassGlyphFile(file); }, ui.dxButton8,
        [&f] { f.dxButton8Click(); });
    ReadCheck(in, "transparentGlyph", steps, ui.CheckBox5);
    ReadCheck(in, "enabled", steps, ui.CheckBox8);
}

}  // namespace

const TDesignPage& DesignGlassPage()
{
    static const TDesignPage page{LookName(TLook::Glass), Write, Read, [](TForm1& f) { return f.Controls().Edit4; },
                                  [](TForm1& f) { return f.Controls().TabSheet4; }};
    return page;
}

}  // namespace vbm
