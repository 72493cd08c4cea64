#pragma once
// The common dialogs the pages share: font, colour and file-open. Each has a
// seam that the program's own tests answer instead of a visible dialog.

#include "platform/Color.h"
#include "platform/Font.h"

#include <QString>
#include <array>
#include <functional>

class QWidget;

namespace vbm {

class TFontDialog {
public:
    TFont Font;
    // Shows the dialog preset to Font; on OK Font becomes the chosen font
    // (its colour is kept: the dialog offers no colour of its own).
    bool Execute(QWidget* owner = nullptr);
    static inline std::function<bool(TFontDialog&)> ExecuteHook;
};

class TColorDialog {
public:
    TColor Color = clBtnFace;
    bool FullOpen = true;
    std::array<TColor, 16> CustomColors;
    TColorDialog() { CustomColors.fill(clWhite); }
    // On OK Color becomes the chosen (plain RGB) colour.
    bool Execute(QWidget* owner = nullptr);
    static inline std::function<bool(TColorDialog&)> ExecuteHook;
};

class TOpenDialog {
public:
    // "Description|pattern|Description|pattern", as the window descriptions write it.
    QString Filter;
    QString DefaultExt;
    QString FileName;
    bool Execute(QWidget* owner = nullptr);
    // The filter in Qt's "Description (patterns);;..." form.
    QString QtFilter() const;
    static inline std::function<bool(TOpenDialog&)> ExecuteHook;
};

}  // namespace vbm
