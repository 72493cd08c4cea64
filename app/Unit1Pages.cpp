#include "app/Unit1Pages.h"

#include "platform/Control.h"
#include "platform/ControlInput.h"
#include "platform/SpinEdit.h"
#include "widgets/JvXPButton.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <algorithm>

namespace vbm {

namespace {

constexpr int kScrollMargin = 4;  // the scroll range reaches this far beyond the preview

// Refits the scroll box whenever its preview moves or changes size on screen.
class ScrollBoxFit : public QObject {
public:
    // The box is the parent and deletes this object, so the caller keeps no pointer to it.
    ScrollBoxFit(QScrollArea* box, QWidget* preview) : QObject(box), FBox(box), FPreview(preview)
    {
        preview->installEventFilter(this);
        Fit(box, preview);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move)
            Fit(FBox, FPreview);
        // Only watches: false lets the preview handle the event itself.
        return false;
    }

private:
    QScrollArea* FBox;
    QWidget* FPreview;
};

// The box's frame drawn again over the style's as four strips one pixel
// wide: at a fractional scale the style's lines along the top and bottom
// rounded to a row outside the box and were lost. A strip covers at least one
// whole row of device pixels at any scale, and at scale 1 the same pixels in
// the same colour as the style's line.
class PreviewBoxFrame : public QObject {
public:
    explicit PreviewBoxFrame(QScrollArea* box) : QObject(box), FBox(box) { box->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != FBox || e->type() != QEvent::Paint)
            return false;
        // The box paints itself first, as it would without this.
        FBox->removeEventFilter(this);
        static_cast<QObject*>(FBox)->event(e);
        FBox->installEventFilter(this);
        const QColor line = FrameColour();
        QPainter p(FBox);
        const qreal w = FBox->width(), h = FBox->height();
        p.fillRect(QRectF(0, 0, w, 1), line);
        p.fillRect(QRectF(0, h - 1, w, 1), line);
        p.fillRect(QRectF(0, 0, 1, h), line);
        p.fillRect(QRectF(w - 1, 0, 1, h), line);
        return true;
    }

private:
    // The colour of the style's own frame line, as it draws it at scale 1.
    QColor FrameColour() const
    {
        QImage probe(4, 4, QImage::Format_RGB32);
        probe.fill(Qt::white);
        QStyleOptionFrame option;
        option.initFrom(FBox);
        option.rect = probe.rect();
        option.lineWidth = FBox->lineWidth();
        option.frameShape = FBox->frameShape();
        QPainter p(&probe);
        FBox->style()->drawPrimitive(QStyle::PE_Frame, &option, &p, FBox);
        p.end();
        return probe.pixelColor(0, 0);
    }

    QScrollArea* FBox;
};

}  // namespace

void Fit(QScrollArea* box, QWidget* preview)
{
    const QSize view = box->maximumViewportSize();
    // The content fills the view until the preview outgrows it. In a view 200 wide, a preview at x
    // 8 and 65 wide needs 77, so 198 wins and nothing scrolls; at 300 wide it needs 312.
    // maximumViewportSize ignores scroll bars now showing, so they do not affect the result.
    box->widget()->resize(std::max(view.width() - 2, preview->x() + preview->width() + kScrollMargin),
                          std::max(view.height() - 2, preview->y() + preview->height() + kScrollMargin));
}

void SetUpPreviewScrollBox(QScrollArea* box, QWidget* preview)
{
    box->setFrameShape(QFrame::StyledPanel);
    // At a fractional scale the first and last rows of device pixels of the
    // viewport and of the area it shows can be the frame's: filling their own
    // background they painted over its top and bottom lines. The window's
    // colour beneath them is the same.
    box->viewport()->setAutoFillBackground(false);
    if (box->widget())
        box->widget()->setAutoFillBackground(false);
    new PreviewBoxFrame(box);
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
    // When both are replaced, the old caption goes first, so the new font is never applied to a
    // text about to vanish. With only a font given, the caption stays.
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

// An empty name means no glyph. Remove is pressed only if enabled, that is, when there is
// something to remove.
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
    // Compared before conversion to RGB, so an unchanged background is not reapplied and keeps the
    // form it has.
    if (Given(given, field::Background) && background != s.Background)
        applyBackground(ColorToRGB(s.Background));
    ApplyEnabledSetting(c, s.Common, given);
}

}  // namespace vbm
