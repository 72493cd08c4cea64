#pragma once
// What the pages of the main window share: the window font, the preview's
// scroll box, and the controls every page sets up alike.

#include "export/LookPreviews.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "settings/PageTables.h"
#include "settings/Settings.h"
#include "widgets/GradBtn.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>

#include <functional>
#include <span>

class QScrollArea;
class QWidget;

namespace vbm {

class TCustomControl;
class TJvSpinEdit;
class TJvXPButton;

// The scroll range of a preview's box: just large enough for the preview and its margin.
void Fit(QScrollArea* box, QWidget* preview);
// Frames the box and keeps its range fitted whenever the preview moves or changes size.
void SetUpPreviewScrollBox(QScrollArea* box, QWidget* preview);

// A page's "Save as BMP" button: bold caption, the page's default button.
void SetUpSaveButton(TJvXPButton* b);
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

// What every page has: caption field, font "Set" and the font it presets the
// dialog to, size fields and what the preview took of them, "Button Enabled".
struct TPageControls {
    QLineEdit* Caption;
    // What the font "Set" does with the dialog's answer.
    std::function<void(const TFont&)> ApplyFont;
    std::function<TFont()> PreviewFont;
    // Null for a preview that sizes itself by its caption.
    TJvSpinEdit* Height;
    std::function<int()> PreviewHeight;
    TJvSpinEdit* Width;
    std::function<int()> PreviewWidth;
    QAbstractButton* Enabled;
};
TCommonSettings CommonSettings(const TPageControls& c);
// Font (the colour picked in the dialog where it differs), caption, then
// sizes: sizes come before anything that must fit them. A self-sizing
// preview refuses a caption too wide for the font it has: with both given,
// the caption is emptied while the font changes, so that only the pair
// given is checked.
void ApplyCommonSettings(const TPageControls& c, const TCommonSettings& s, const TGiven& given);
// "Button Enabled", set last, as a user would before saving.
void ApplyEnabledSetting(const TPageControls& c, const TCommonSettings& s, const TGiven& given);
// A glyph given: its file applied as the page's "Set" does with the chosen
// file or, for none, "Remove" pressed when it is enabled (a glyph is there).
void ApplyGlyphSetting(const QString& file, const TCustomControl* removeButton,
                       const std::function<void()>& pressRemove, const std::function<void(const QString&)>& applyFile);

// The check box and radio button pages: the common settings and the colour behind the preview.
TMarkSettings MarkSettings(const TPageControls& c, TColor background);
// The background as the colour dialog gives it, plain RGB, where it differs.
void ApplyMarkSettings(const TPageControls& c, TColor background, const std::function<void(TColor)>& applyBackground,
                       const TMarkSettings& s, const TGiven& given);

}  // namespace vbm
