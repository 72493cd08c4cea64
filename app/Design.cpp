/*
 * Carries settings between the main window and a design value. Saving gathers the pages and the
 * export choices into that value and writes it as JSON; opening starts from the same gathered
 * value, lets the reader fill in what the file gives, then applies the result page by page. A
 * single page table links each look to its caption field and sheet, and serves to find the shown
 * page as well as to show one.
 */
#include "app/Design.h"

#include "app/Unit1.h"
#include "export/Unit2.h"

#include <utility>

namespace vbm {

namespace {

// Member pointers are resolved against the form passed at each call, so the static table holds no
// widget of a particular window.
TDesignPage MakeDesignPage(TLook look, QLineEdit* Ui::TForm1::*caption, QWidget* Ui::TForm1::*sheet)
{
    return {LookName(look), [caption](TForm1& f) { return f.Controls().*caption; },
            [sheet](TForm1& f) { return f.Controls().*sheet; }};
}

// Each page through its own settings apply, which sets only the fields given.
void ApplyPage(TForm1& f, TLook, const TGradientSettings& s, const TGiven& g) { f.ApplyGradientSettings(s, g); }
void ApplyPage(TForm1& f, TLook, const TXPSettings& s, const TGiven& g) { f.ApplyXPSettings(s, g); }
void ApplyPage(TForm1& f, TLook, const TGlassSettings& s, const TGiven& g) { f.ApplyGlassSettings(s, g); }
void ApplyPage(TForm1& f, TLook, const TOfficeSettings& s, const TGiven& g) { f.ApplyOfficeSettings(s, g); }
// Both mark pages share one settings type, so the overload alone cannot tell them apart and the
// look decides.
void ApplyPage(TForm1& f, TLook look, const TMarkSettings& s, const TGiven& g)
{
    if (look == TLook::CheckBox)
        f.ApplyCheckBoxSettings(s, g);
    else
        f.ApplyRadioButtonSettings(s, g);
}

}  // namespace

const std::vector<TDesignPage>& DesignPages()
{
    static const std::vector<TDesignPage> pages{
        MakeDesignPage(TLook::Windows, &Ui::TForm1::Edit2, &Ui::TForm1::TabSheet2),
        MakeDesignPage(TLook::XP, &Ui::TForm1::Edit3, &Ui::TForm1::TabSheet3),
        MakeDesignPage(TLook::Glass, &Ui::TForm1::Edit4, &Ui::TForm1::TabSheet4),
        MakeDesignPage(TLook::Office, &Ui::TForm1::OfficeEdit, &Ui::TForm1::TabSheet1),
        MakeDesignPage(TLook::CheckBox, &Ui::TForm1::Edit1, &Ui::TForm1::TabSheet5),
        MakeDesignPage(TLook::RadioButton, &Ui::TForm1::Edit5, &Ui::TForm1::TabSheet6),
    };
    return pages;
}

// Compares widgets, not tab indexes, so the answer does not depend on the order of the tabs.
std::optional<TLook> ShownLook(TForm1& f)
{
    for (const TDesignPage& p : DesignPages())
        if (f.Controls().PageControl1->currentWidget() == p.Sheet(f))
            return LookOfName(QLatin1String(p.Key));
    return std::nullopt;
}

TDesignSettings DesignSettings(TForm1& f)
{
    TDesignSettings s{
        f.GradientSettings(),    f.XPSettings(), f.GlassSettings(), f.OfficeSettings(), f.CheckBoxSettings(),
        f.RadioButtonSettings(), ShownLook(f),   QString(),         QString()};
    // Without the save dialog both export fields stay empty strings.
    if (f.Form2) {
        s.ExportFormat = f.Form2->ExportFormatKey();
        s.ExportScale = ScalesKey(f.Form2->ExportScales());
    }
    return s;
}

QByteArray DesignToJson(TForm1& f, const QString& designFile) { return DesignJson(DesignSettings(f), designFile); }

void SaveDesign(TForm1& f, const QString& designFile, TWriteGroup* group)
{
    WriteDesignFile(designFile, DesignToJson(f, designFile), group);
}

void OpenDesign(TForm1& f, const QString& designFile) { OpenDesignBytes(f, ReadDesignFile(designFile), designFile); }

void OpenDesignBytes(TForm1& f, const QByteArray& bytes, const QString& designFile)
{
    // Seeded with the current settings, so s holds values even for fields the file omits; only the
    // given record tells which ones came from the file.
    TDesignSettings s = DesignSettings(f);
    const TDesignGiven given = ReadDesignJson(bytes, designFile, TForm2::ExportFormatKeys(), s);
    // The whole design has passed: the format and scale, each page in page order, then the page shown.
    if (given.ExportFormat && f.Form2)
        f.Form2->SetExportFormatKey(s.ExportFormat);
    if (given.ExportScale && f.Form2)
        f.Form2->SetExportScales(ScalesOfKey(s.ExportScale).value_or(TScales::One));
    ForEachPage(std::as_const(s), [&](TLook look, const auto& settings, const auto&) {
        ApplyPage(f, look, settings, given.Pages.at(look));
    });
    // s.Page was seeded with the page now shown, so given.Page must confirm that the file named
    // one; otherwise the current page stays.
    if (given.Page && s.Page)
        for (const TDesignPage& p : DesignPages())
            if (LookOfName(QLatin1String(p.Key)) == *s.Page)
                f.Controls().PageControl1->setCurrentWidget(p.Sheet(f));
}

}  // namespace vbm
