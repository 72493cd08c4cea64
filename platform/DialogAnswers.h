#pragma once
// Answers the program's common dialogs without showing them: a page's button
// is pressed while the dialog's seam stands in for the user pressing OK. The
// design files, the exporter and their tests share these, so every one of them
// reaches a setting the same way a user does.

#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "platform/Font.h"
#include "platform/SaveDialog.h"
#include "platform/ControlInput.h"

#include <QScopeGuard>
#include <QString>
#include <functional>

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

// The font dialog answered with a family, a height and a style; what the
// dialog was preset to (colour, script) stays.
template <class Press>
void ChooseFont(const TFont& font, Press press)
{
    WithDialogAnswer<TFontDialog>(
        [&](TFontDialog& d) {
            d.Font.SetName(font.Name());
            d.Font.SetHeight(font.Height());
            d.Font.SetStyle(font.Style());
        },
        press);
}

// A page's font "Set" pressed with the dialog answering the whole font.
template <class Press>
std::function<void(const TFont&)> PressFontSetWith(Press press)
{
    return [press](const TFont& font) {
        WithDialogAnswer<TFontDialog>([&font](TFontDialog& d) { d.Font = font; }, press);
    };
}

// The same with a character height in pixels.
template <class Press>
void ChooseFont(const QString& family, int pixels, TFontStyles style, Press press)
{
    ChooseFont(TFont(family, -pixels, style), press);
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

// The save dialog answered with a file name.
template <class Press>
void ChooseSaveFile(const QString& fileName, Press press)
{
    WithDialogAnswer<TSaveDialog>([&fileName](TSaveDialog& d) { d.FileName = fileName; }, press);
}

}  // namespace vbm
