#include "platform/PreviewStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <algorithm>

namespace vbm {

namespace {

// The light fill of a mark under the mouse.
constexpr TColor kHoverFill = RGB(229, 241, 251);
// Between the mark and the caption.
constexpr int kGap = 4;

}  // namespace

TPreviewStyle::TPreviewStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TPreviewStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    const bool mark = pe == PE_IndicatorCheckBox || pe == PE_IndicatorRadioButton;
    const bool hover = (option->state & State_MouseOver) && (option->state & State_Enabled);
    if (!mark || !hover) {
        QProxyStyle::drawPrimitive(pe, option, painter, widget);
        return;
    }
    if (pe == PE_IndicatorCheckBox) {
        // The box under the mouse: the parent's colour inside the highlight
        // frame, with Fusion's tick (or dash) when it has one. Fusion's fill
        // is made transparent: only its mark shows.
        if (option->state & (State_On | State_NoChange)) {
            QStyleOptionButton tick;
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
                tick = *button;
            else
                static_cast<QStyleOption&>(tick) = *option;
            tick.palette.setColor(QPalette::Base, Qt::transparent);
            QProxyStyle::drawPrimitive(pe, &tick, painter, widget);
        }
    } else {
        // Fusion's own mark on a light fill.
        QStyleOption lit(*option);
        lit.palette.setColor(QPalette::Base, ToQColor(kHoverFill));
        QProxyStyle::drawPrimitive(pe, &lit, painter, widget);
    }
    // Ringed in the highlight colour.
    painter->save();
    painter->setPen(ToQColor(clHighlight));
    painter->setBrush(Qt::NoBrush);
    if (pe == PE_IndicatorCheckBox) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    } else {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawEllipse(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter->restore();
}

QStyle* PreviewStyle()
{
    static QPointer<TPreviewStyle> style;
    if (!style) {
        style = new TPreviewStyle;
        style->setParent(qApp);
    }
    return style;
}

TSize MarkControlSize(const QString& caption, const TFont& font)
{
    if (caption.isEmpty())
        return {kMarkWidth, kMarkHeight + 4};
    TCanvas measure;
    measure.Font = font;
    TRect r;
    measure.DrawText(caption, r, DT_CALCRECT | DT_LEFT);
    return {std::max(r.Width() + kMarkWidth + 8, kMarkWidth), std::max(r.Height(), kMarkHeight + 4)};
}

void PaintMarkControl(TCanvas& canvas, const TMarkControlLook& look)
{
    canvas.Brush = TBrush{};
    canvas.Brush.Color = look.Background;
    canvas.FillRect(Rect(0, 0, look.Width, look.Height));

    TCanvas measureCanvas;
    measureCanvas.Font = look.Font;
    TRect text;
    if (!look.Caption.isEmpty())
        measureCanvas.DrawText(look.Caption, text, DT_CALCRECT | DT_LEFT);
    const int tw = text.Width(), th = text.Height();

    const int markLeft = look.CaptionLeft ? look.Width - kMarkWidth : 0;
    const int textLeft = look.CaptionLeft ? 2 : kMarkWidth + kGap;
    text = Rect(textLeft, (look.Height - th) / 2, textLeft + tw, (look.Height - th) / 2 + th);

    if (QImage* target = canvas.Target()) {
        QStyleOptionButton o;
        o.rect = QRect(markLeft, (look.Height - kMarkHeight) / 2, kMarkWidth, kMarkHeight);
        o.palette = QApplication::palette();
        // The style sizes its marks by the dpi of the option's font: the
        // picture's 96, not the screen's, which a Wayland output or a scale
        // would change (the tick then drew other pixels).
        o.fontMetrics = QFontMetrics(QApplication::font(), target);
        o.state = look.Checked ? QStyle::State_On : QStyle::State_Off;
        if (look.Enabled)
            o.state |= QStyle::State_Enabled;
        if (look.Hot)
            o.state |= QStyle::State_MouseOver;
        if (look.Down)
            o.state |= QStyle::State_Sunken;
        QPainter p(target);
        PreviewStyle()->drawPrimitive(look.Radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &o,
                                      &p);
    }

    if (!look.Caption.isEmpty()) {
        canvas.Font = look.Font;
        if (!look.Enabled)
            canvas.Font.SetColor(clGrayText);
        canvas.Brush.Style = TBrushStyle::bsClear;
        TRect box = text;
        canvas.DrawText(look.Caption, box, DT_LEFT | DT_NOCLIP);
    }
    if (look.FocusShown && !look.Caption.isEmpty())
        canvas.DrawFocusRect(Rect(text.Left - 1, text.Top, text.Right + 1, text.Bottom));
}

}  // namespace vbm
