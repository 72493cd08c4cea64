#pragma once
// The common dialogs the pages share: font, colour and file-open. A page's
// handler asks through one of them, then hands the answer to its apply
// function; whoever has the value already calls the apply function.

#include "platform/Color.h"
#include "platform/Font.h"

#include <QFont>
#include <QFontDialog>
#include <QString>
#include <array>
#include <span>

class QComboBox;
class QWidget;

namespace vbm {

// The font dialog's window: Qt's font chooser preset to a font as the user
// knows it, with a colour list beside underline and strike-out.
class TFontDialogForm : public QFontDialog {
public:
    explicit TFontDialogForm(const TFont& font, QWidget* owner = nullptr);
    // The chosen font. Whatever the user left alone keeps the given font's
    // exact value: the chooser works in points and installed families, so a
    // round trip through it would move pixel heights and Windows names.
    TFont ChosenFont() const;
    QComboBox* ColorBox() const { return FColorBox; }
    // The sixteen basic colours a desktop font dialog lists, in its order.
    static std::span<const TColorName> BasicColors();
    // The name the list shows for a colour ("Navy"), or "Custom" for another one.
    static QString ColorCaption(TColor c);

private:
    void ShowColorInSample();

    TFont FFont;
    QFont FShown;
    QComboBox* FColorBox = nullptr;
};

class TFontDialog {
public:
    TFont Font;
    // The largest character height a chosen font may have, in pixels.
    static constexpr int MaxFontPixels = 999;
    // Shows the dialog preset to Font; on OK Font becomes the chosen font,
    // colour included.
    bool Execute(QWidget* owner = nullptr);
    // Raises EPlatformError for a font over MaxFontPixels. Every page's font
    // apply calls it, so a font is held to the limit whether it comes from
    // the dialog, a design file or the exporter.
    static void CheckHeight(const TFont& font);
};

// The font the dialog, preset to shown, gives when the user picks face's
// family, height and style and leaves the rest (colour, script) as it was.
TFont FontWithFace(TFont shown, const TFont& face);

class TColorDialog {
public:
    TColor Color = clBtnFace;
    bool FullOpen = true;
    std::array<TColor, 16> CustomColors;
    TColorDialog() { CustomColors.fill(clWhite); }
    // On OK Color becomes the chosen (plain RGB) colour.
    bool Execute(QWidget* owner = nullptr);
};

class TOpenDialog {
public:
    // "Description|pattern|Description|pattern": each choice's text, then its patterns.
    QString Filter;
    QString DefaultExt;
    QString FileName;
    bool Execute(QWidget* owner = nullptr);
    // The filter in Qt's "Description (patterns);;..." form.
    QString QtFilter() const;
};

}  // namespace vbm
