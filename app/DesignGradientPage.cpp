// The gradient page in a design file: its settings as its controls hold them,
// set back through its own handlers.

#include "app/Design.h"
#include "app/Unit1.h"
#include "platform/ControlInput.h"

namespace vbm {

namespace {

// Keeps row order and blank rows, because Read uses a text's position here as the row number to
// select.
QStringList Texts(const QListWidget* list)
{
    QStringList t;
    for (int i = 0; i < list->count(); ++i)
        t << list->item(i)->text();
    return t;
}

QStringList Texts(const QComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i)
        t << box->itemText(i);
    return t;
}

// The order matters: Read takes an index from the captions of this list and applies it to a fresh
// copy of the list later.
QList<QRadioButton*> Justifications(TForm1& f)
{
    const auto& ui = f.Controls();
    return {ui.RadioButton4, ui.RadioButton5, ui.RadioButton6};
}

TPageBasics Basics(TForm1& f)
{
    const auto& ui = f.Controls();
    // Font, height and width are read from the preview button at call time, not copied now. The
    // lambdas hold f by reference, so the window must outlive them.
    return {ui.Edit2,
            [&f](const TFont& font) { f.ApplyGradientFont(font); },
            [&f] { return f.Controls().Button10->Font(); },
            ui.JvSpinEdit1,
            [&f] { return f.Controls().Button10->Height(); },
            ui.JvSpinEdit2,
            [&f] { return f.Controls().Button10->Width(); }};
}

QJsonObject Write(TForm1& f, const QDir&)
{
    // Stays empty when no button is checked.
    QString justify;
    for (QRadioButton* r : Justifications(f))
        if (r->isChecked())
            justify = r->text();
    const auto& ui = f.Controls();
    // Null when no row is selected; the style is then written as an empty string.
    const QListWidgetItem* style = ui.ListBox1->currentItem();
    QJsonObject page{
        {"beginColor", ColorValue(ui.Panel2->Color())},
        {"endColor", ColorValue(ui.Panel3->Color())},
        {"gradientStyle", style ? style->text() : QString()},
        {"textStyle", ui.ComboBox4->currentText()},
        {"heavy", ui.CheckBox7->isChecked()},
        {"justify", justify},
        {"frame", ui.JvSpinEdit3->Value()},
        {"swapColors", ui.CheckBox1->isChecked()},
        {"enabled", ui.CheckBox6->isChecked()},
    };
    WriteBasics(page, Basics(f));
    return page;
}

// Changes no control by itself. Each value is read as its step is created, since the capture is
// evaluated at once, while the control is set only when the step runs. A key that is absent adds
// no step, which leaves that control alone.
void Read(TDesignReader& in, TForm1& f, TDesignSteps& steps)
{
    // Sizes before the frame: the button takes only a frame that fits.
    ReadBasics(in, steps, Basics(f));
    if (in.Has("beginColor"))
        steps.push_back([&f, c = in.Color("beginColor")] { f.ApplyBeginColor(ColorToRGB(c)); });
    if (in.Has("endColor"))
        steps.push_back([&f, c = in.Color("endColor")] { f.ApplyEndColor(ColorToRGB(c)); });
    const auto& ui = f.Controls();
    // Stored by text, not by number: with rows A, B and C, the text "C" becomes row 2.
    if (in.Has("gradientStyle"))
        steps.push_back([&f, row = int(Texts(ui.ListBox1).indexOf(in.Choice("gradientStyle", Texts(ui.ListBox1))))] {
            f.Controls().ListBox1->setCurrentRow(row);
        });
    if (in.Has("textStyle"))
        steps.push_back([&f, i = int(Texts(ui.ComboBox4).indexOf(in.Choice("textStyle", Texts(ui.ComboBox4))))] {
            f.Controls().ComboBox4->setCurrentIndex(i);
        });
    ReadCheck(in, "heavy", steps, ui.CheckBox7);
    if (in.Has("justify")) {
        QStringList names;
        for (QRadioButton* r : Justifications(f))
            names << r->text();
        steps.push_back(
            [&f, i = int(names.indexOf(in.Choice("justify", names)))] { SetCheck(Justifications(f)[i], true); });
    }
    // The limits are those the spin box has during reading, before the queued steps have run.
    if (in.Has("frame"))
        steps.push_back([&f, v = in.Int("frame", ui.JvSpinEdit3->MinValue(), ui.JvSpinEdit3->MaxValue())] {
            f.Controls().JvSpinEdit3->SetValue(v);
        });
    ReadCheck(in, "swapColors", steps, ui.CheckBox1);
    ReadCheck(in, "enabled", steps, ui.CheckBox6);
}

}  // namespace

// The lambdas capture nothing, so one page object serves whichever window is passed in.
const TDesignPage& DesignGradientPage()
{
    static const TDesignPage page{LookName(TLook::Windows), Write, Read, [](TForm1& f) { return f.Controls().Edit2; },
                                  [](TForm1& f) { return f.Controls().TabSheet2; }};
    return page;
}

}  // namespace vbm
