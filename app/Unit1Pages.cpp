#include "app/Unit1Pages.h"

#include "platform/Control.h"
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

TFont WindowFont() { return TFont(QStringLiteral("MS Sans Serif"), -11, 0, clBlack); }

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
    e->SetRange(10, 999);
    e->SetValue(value);
}

void SetUpPreview(TCustomControl* preview)
{
    preview->SetCaption(QStringLiteral("Button"));
    preview->SetCursor(TCursor::crHandPoint);
    preview->SetFont(WindowFont());
    preview->CheckSize();
}

std::span<const TGradientStyleItem> GradientStyleItems()
{
    static constexpr TGradientStyleItem kItems[] = {
        {"Elliptic", gsElliptic},   {"Horizontal", gsHorizontal}, {"Horizontal Center", gsHorizCenter},
        {"Rectangle", gsRectangle}, {"Vertical", gsVertical},     {"Vertical Center", gsVertCenter},
    };
    return kItems;
}

std::span<const TTextStyleItem> TextStyleItems()
{
    static constexpr TTextStyleItem kItems[] = {{"Normal", tsNormal}, {"Raised", tsRaised}, {"Inset", tsInset}};
    return kItems;
}

}  // namespace vbm
