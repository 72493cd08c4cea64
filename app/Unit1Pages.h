#pragma once
// What the pages of the main window share: the window font, the preview's
// scroll box, and the controls every page sets up alike.

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "render/GradBtn.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <span>

class QScrollArea;
class QWidget;

namespace vbm {

class TCustomControl;
class TJvSpinEdit;
class TJvXPButton;

// The font of the window and of every preview at start: MS Sans Serif, 11 pixels.
TFont WindowFont();

// The scroll range of a preview's box: just large enough for the preview and its margin.
void Fit(QScrollArea* box, QWidget* preview);
// Frames the box and keeps its range fitted whenever the preview moves or changes size.
void SetUpPreviewScrollBox(QScrollArea* box, QWidget* preview);

// A page's "Save as BMP" button: bold caption, the page's default button.
void SetUpSaveButton(TJvXPButton* b);
// A check box or radio button picture sizes itself by its caption and font,
// and is kept to 999 x 999 like every other picture: raises EPlatformError
// naming setting ("caption", "font") when the pair would make it larger.
void CheckMarkPictureSize(const QString& caption, const TFont& font, const QString& setting);
// A caption typed for a check box or radio button preview: refused by
// CheckMarkPictureSize, the edit then showing again what the preview shows.
template <typename TMark>
void ApplyMarkCaption(QLineEdit* edit, TMark* mark)
{
    try {
        CheckMarkPictureSize(edit->text(), mark->Font(), QStringLiteral("caption"));
    } catch (const EPlatformError&) {
        const QSignalBlocker block(edit);
        edit->setText(mark->Caption());
        throw;
    }
    mark->SetCaption(edit->text());
}
// A font for a check box or radio button preview, refused above the font
// dialog's limit or when it would make the picture larger than 999 x 999.
template <typename TMark>
void ApplyMarkFont(TMark* mark, const TFont& font)
{
    TFontDialog::CheckHeight(font);
    CheckMarkPictureSize(mark->Caption(), font, QStringLiteral("font"));
    mark->SetFont(font);
}

// A size spin edit: 10 to 999, starting at value.
void SetUpSizeEdit(TJvSpinEdit* e, int value);
// A preview's start values: caption "Button", hand cursor, the window font.
void SetUpPreview(TCustomControl* preview);

// The gradient page's style lists, in the order shown: the text a user picks
// and what it gives the preview.
struct TGradientStyleItem {
    const char* Text;
    TGradientStyle Style;
};
std::span<const TGradientStyleItem> GradientStyleItems();
struct TTextStyleItem {
    const char* Text;
    TTextStyle Style;
};
std::span<const TTextStyleItem> TextStyleItems();

}  // namespace vbm
