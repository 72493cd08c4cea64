#include "widgets/XPMenu.h"

#include "platform/Buttons.h"
#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace vbm {

namespace {

int ScreenDepth(const QWidget* owner)
{
    const QScreen* s = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    return s ? s->depth() : 32;
}

TColor WidgetColor(const QWidget* w) { return PixelToColor(w->palette().color(QPalette::Window).rgb()); }

}  // namespace

TControlSubClass::TControlSubClass(TButton* control, TXPMenu* menu) : TButtonHook(control, menu), FMenu(menu) {}

TOfficeButtonLook TControlSubClass::Look() const
{
    TOfficeButtonLook l;
    l.Width = FControl->width();
    l.Height = FControl->height();
    l.Caption = FControl->Caption();
    l.Font = FControl->Font();
    l.Enabled = FControl->isEnabled();
    l.Focused = FControl->hasFocus();
    l.ParentColor = FControl->parentWidget() ? WidgetColor(FControl->parentWidget()) : ColorToRGB(clBtnFace);
    l.IsHot = IsHot;
    l.IsMouseDown = IsMouseDown;
    l.IsSpaceDown = IsSpaceDown;
    if (const auto* bit = qobject_cast<const TBitBtn*>(FControl.data())) {
        l.Glyph = bit->Glyph();
        l.NumGlyphs = bit->NumGlyphs();
        l.Spacing = bit->Spacing();
    }
    return l;
}

TBitmap TControlSubClass::Picture() const
{
    const TOfficeButtonLook look = Look();
    if (look.Width <= 0 || look.Height <= 0)
        return {};
    TBitmap picture(look.Width, look.Height);
    if (qobject_cast<const TBitBtn*>(FControl.data()))
        PaintBitButton(picture.Canvas(), look, FMenu->Colors());
    else
        PaintPushButton(picture.Canvas(), look, FMenu->Colors());
    return picture;
}

void TControlSubClass::PaintOver()
{
    // Composed off screen, then copied over what the control's own paint left.
    QPainter p(FControl);
    const TScaledText text(p);
    const TBitmap picture = Picture();
    if (picture.Empty())
        return;
    DrawPicture(p, picture.Image(), text.Runs());
}

TXPMenu::TXPMenu(QWidget* owner) : QObject(owner), FOwner(owner), FColors(OfficeColors(ScreenDepth(owner))) {}

TXPMenu::~TXPMenu() = default;

void TXPMenu::SetActive(bool v)
{
    if (v == FActive)
        return;
    FActive = v;
    // A hook holds nothing but its flags: unhooking at once looks the same as
    // unhooking at the control's next message, and a new hook starts with clear flags.
    for (TControlSubClass* h : FHooks)
        delete h;
    FHooks.clear();
    for (QWidget* w : FOwner->findChildren<QWidget*>()) {
        if (!TButtonHook::Qualifies(w) || !w->parentWidget())
            continue;
        if (v)
            FHooks.push_back(new TControlSubClass(static_cast<TButton*>(w), this));
        w->update();
    }
}

TControlSubClass* TXPMenu::SubClassOf(const QWidget* control) const
{
    for (TControlSubClass* h : FHooks)
        if (h->Control() == control)
            return h;
    return nullptr;
}

TControlSubClass* TXPMenu::HookOf(const QWidget& control)
{
    for (const TXPMenu* menu : control.window()->findChildren<TXPMenu*>())
        if (TControlSubClass* h = menu->SubClassOf(&control))
            return h;
    return nullptr;
}

}  // namespace vbm
