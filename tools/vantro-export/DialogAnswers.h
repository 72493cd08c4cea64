#pragma once
// Answers the program's common dialogs without showing them: a page's button
// is pressed while the dialog's seam stands in for the user pressing OK. The
// exporter and its tests share these, so both reach a setting the same way.

#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "platform/Font.h"

#include <QScopeGuard>
#include <QString>

namespace vbm {

// Runs press() while every Execute of dialog type D fills the dialog through
// answer(d) and reports OK. The seam is cleared however press() ends.
template <class D, class Answer, class Press>
void WithDialogAnswer(Answer answer, Press press)
{
    D::ExecuteHook = [&answer](D& d) {
        answer(d);
        return true;
    };
    const auto reset = qScopeGuard([] { D::ExecuteHook = nullptr; });
    press();
}

// The font dialog answered with a family, a character height in pixels and a
// style; what the dialog was preset to (colour, script) stays.
template <class Press>
void ChooseFont(const QString& family, int pixels, TFontStyles style, Press press)
{
    WithDialogAnswer<TFontDialog>(
        [&](TFontDialog& d) {
            d.Font.SetName(family);
            d.Font.SetHeight(-pixels);
            d.Font.SetStyle(style);
        },
        press);
}

// The font dialog answered with a caption colour picked in its colour list;
// everything else stays as the dialog was preset.
template <class Press>
void ChooseFontColor(TColor color, Press press)
{
    WithDialogAnswer<TFontDialog>([color](TFontDialog& d) { d.Font.SetColor(color); }, press);
}

// The colour dialog answered with a colour. The dialog gives plain RGB
// colours, so a system colour arrives resolved.
template <class Press>
void ChooseColor(TColor color, Press press)
{
    WithDialogAnswer<TColorDialog>([color](TColorDialog& d) { d.Color = ColorToRGB(color); }, press);
}

// The open dialog answered with a file name.
template <class Press>
void ChooseFile(const QString& fileName, Press press)
{
    WithDialogAnswer<TOpenDialog>([&fileName](TOpenDialog& d) { d.FileName = fileName; }, press);
}

}  // namespace vbm
