// The check box and radio button pages in a design file: caption, font,
// background colour and switch, set back through each page's own handlers.
// Their previews size themselves, so the pages hold no size.

#include "app/Design.h"
#include "app/Unit1.h"

namespace vbm {

namespace {

// What differs between the two pages.
struct TMarkPage {
    const char* Key;
    QLineEdit* Ui::TForm1::*Caption;
    // Called on the window given, as in (f.*m.ApplyFont)(font).
    void (TForm1::*ApplyFont)(const TFont&);
    // A function rather than a member pointer, so the two preview widgets need not share a type.
    std::function<TFont(TForm1&)> PreviewFont;
    TScrollBox* Ui::TForm1::*Background;
    void (TForm1::*ApplyBackground)(TColor);
    QCheckBox* Ui::TForm1::*Enabled;
    QWidget* Ui::TForm1::*Sheet;
};

// The lambdas keep m by reference, so it must outlive them. The four nulls take the places where
// the gradient page gives its height and width boxes and their getters.
TPageBasics Basics(TForm1& f, const TMarkPage& m)
{
    return {f.Controls().*m.Caption,
            [&f, &m](const TFont& font) { (f.*m.ApplyFont)(font); },
            [&f, &m] { return m.PreviewFont(f); },
            nullptr,
            nullptr,
            nullptr,
            nullptr};
}

QJsonObject Write(TForm1& f, const TMarkPage& m)
{
    QJsonObject page{
        {"background", ColorValue((f.Controls().*m.Background)->Color())},
        {"enabled", (f.Controls().*m.Enabled)->isChecked()},
    };
    WriteBasics(page, Basics(f, m));
    return page;
}

// Follows the same pattern for both pages; only the members named in m decide which widgets and
// handlers are used.
void Read(TDesignReader& in, TForm1& f, TDesignSteps& steps, const TMarkPage& m)
{
    ReadBasics(in, steps, Basics(f, m));
    ReadDialogColor(
        in, "background", steps, [&f, &m] { return (f.Controls().*m.Background)->Color(); },
        [&f, &m](TColor c) { (f.*m.ApplyBackground)(c); });
    ReadCheck(in, "enabled", steps, f.Controls().*m.Enabled);
}

// Pass only a TMarkPage that lives as long as the page: the lambdas refer to m, and a temporary
// would leave them dangling.
TDesignPage MakePage(const TMarkPage& m)
{
    return {m.Key, [&m](TForm1& f, const QDir&) { return Write(f, m); },
            [&m](TDesignReader& in, TForm1& f, TDesignSteps& steps) { Read(in, f, steps, m); },
            [&m](TForm1& f) { return f.Controls().*m.Caption; }, [&m](TForm1& f) { return f.Controls().*m.Sheet; }};
}

// Values go by position, in the member order of TMarkPage.
const TMarkPage kCheckBox{LookName(TLook::CheckBox),  &Ui::TForm1::Edit1,
                          &TForm1::ApplyCheckBoxFont, [](TForm1& f) { return f.Controls().CheckBox10->Font(); },
                          &Ui::TForm1::ScrollBox6,    &TForm1::ApplyCheckBoxBackground,
                          &Ui::TForm1::CheckBox11,    &Ui::TForm1::TabSheet5};
const TMarkPage kRadioButton{
    LookName(TLook::RadioButton),  &Ui::TForm1::Edit5,
    &TForm1::ApplyRadioButtonFont, [](TForm1& f) { return f.Controls().JvRadioButton1->Font(); },
    &Ui::TForm1::ScrollBox7,       &TForm1::ApplyRadioButtonBackground,
    &Ui::TForm1::CheckBox12,       &Ui::TForm1::TabSheet6};

}  // namespace

// Built at the first call, which must come after kCheckBox is initialised, so not from another
// file's static initialiser.
const TDesignPage& DesignCheckBoxPage()
{
    static const TDesignPage page = MakePage(kCheckBox);
    return page;
}

const TDesignPage& DesignRadioButtonPage()
{
    static const TDesignPage page = MakePage(kRadioButton);
    return page;
}

}  // namespace vbm
