#include "app/Unit1Pages.h"

#include "platform/Control.h"
#include "platform/ControlInput.h"
#include "platform/SpinEdit.h"
#include "render/JvXPButton.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace vbm {

namespace {

constexpr int kScrollMargin = 4;  // the scroll range reaches this far beyond the preview

// Refits the scroll box whenever its preview moves or changes size on screen.
class ScrollBoxFit : public QObject {
public:
    ScrollBoxFit(QScrollArea* box, QWidget* preview) : QObject(box), FBox(box), FPreview(preview)
    {
        preview->installEventFilter(this);
        Fit(box, preview);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move)
            Fit(FBox, FPreview);
        return false;
    }

private:
    QScrollArea* FBox;
    QWidget* FPreview;
};

}  // namespace

void Fit(QScrollArea* box, QWidget* preview)
{
    const QSize view = box->maximumViewportSize();
    box->widget()->resize(std::max(view.width() - 2, preview->x() + preview->width() + kScrollMargin),
                          std::max(view.height() - 2, preview->y() + preview->height() + kScrollMargin));
}

void SetUpPreviewScrollBox(QScrollArea* box, QWidget* preview)
{
    box->setFrameShape(QFrame::StyledPanel);
    // The content follows the thumb while it is dragged.
    box->horizontalScrollBar()->setTracking(true);
    box->verticalScrollBar()->setTracking(true);
    new ScrollBoxFit(box, preview);
}

void SetUpSaveButton(TJvXPButton* b)
{
    b->SetCaption(QStringLiteral("Save as BMP"));
    TFont f = WindowFont();
    f.SetStyle(fsBold);
    b->SetFont(f);
    b->SetDefault(true);  // Enter on the page activates it
    // A default button shows its ring with or without the focus: the dotted
    // rectangle tells the focused one apart.
    b->SetShowFocusRect(true);
}

void SetUpSizeEdit(TJvSpinEdit* e, int value)
{
    e->SetRange(kMinButtonSize, kMaxButtonSize);
    e->SetValue(value);
}

TCommonSettings CommonSettings(const TPageControls& c)
{
    TCommonSettings s;
    s.Caption = c.Caption->text();
    s.Font = c.PreviewFont();
    // The preview's size, which the pictures have: a field may show another
    // (the XP page starts at 73 over a 65-pixel preview).
    s.Height = c.Height ? c.PreviewHeight() : 0;
    s.Width = c.Width ? c.PreviewWidth() : 0;
    s.Enabled = c.Enabled->isChecked();
    return s;
}

void ApplyCommonSettings(const TPageControls& c, const TCommonSettings& s, const TGiven& given)
{
    if (Given(given, field::Caption) && Given(given, field::Font))
        c.Caption->clear();
    if (Given(given, field::Font)) {
        c.ApplyFont(GivenFont(c.PreviewFont(), s.Font));
    }
    if (Given(given, field::Caption))
        c.Caption->setText(s.Caption);
    if (c.Height && Given(given, field::Height))
        TypeSpinValue(c.Height, s.Height, c.PreviewHeight);
    if (c.Width && Given(given, field::Width))
        TypeSpinValue(c.Width, s.Width, c.PreviewWidth);
}

void ApplyEnabledSetting(const TPageControls& c, const TCommonSettings& s, const TGiven& given)
{
    if (Given(given, field::Enabled))
        SetCheck(c.Enabled, s.Enabled);
}

void ApplyGlyphSetting(const QString& file, const TCustomControl* removeButton,
                       const std::function<void()>& pressRemove, const std::function<void(const QString&)>& applyFile)
{
    if (!file.isEmpty())
        applyFile(file);
    else if (removeButton->Enabled())
        pressRemove();
}

TMarkSettings MarkSettings(const TPageControls& c, TColor background) { return {CommonSettings(c), background}; }

void ApplyMarkSettings(const TPageControls& c, TColor background, const std::function<void(TColor)>& applyBackground,
                       const TMarkSettings& s, const TGiven& given)
{
    ApplyCommonSettings(c, s.Common, given);
    if (Given(given, field::Background) && background != s.Background)
        applyBackground(ColorToRGB(s.Background));
    ApplyEnabledSetting(c, s.Common, given);
}

}  // namespace vbm
