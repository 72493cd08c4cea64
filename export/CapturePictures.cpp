#include "export/CapturePictures.h"

#include "platform/Buttons.h"
#include "platform/JvCheckBox.h"
#include "platform/JvRadioButton.h"
#include "widgets/XPMenu.h"

#include <QWidget>

#include <utility>

namespace vbm {

namespace {

// The pictures are handed on as the one bitmap reaches each state: a paint
// that leaves a pixel alone keeps what the state before left there, as the
// bitmap a save paints over and over does. At a larger scale the states are
// painted at one pixel per pixel without their text, each picture is
// enlarged, and the text is drawn on it from the font at the larger size.
class TStates {
public:
    TStates(int width, int height, int scale) : FBitmap(width, height), FScale(scale)
    {
        if (scale > 1)
            FText.emplace();
    }
    TCanvas& Canvas() { return FBitmap.Canvas(); }
    // For a paint of the whole look: the text the paint before drew is gone.
    TCanvas& Repainted()
    {
        if (FText)
            FText->Runs.clear();
        return FBitmap.Canvas();
    }
    void Take() { FPictures.push_back(FText ? ScaledPicture(FBitmap, FScale, FText->Runs) : FBitmap); }
    std::vector<TBitmap> Pictures() && { return std::move(FPictures); }

private:
    TBitmap FBitmap;
    int FScale;
    std::optional<TTextRecorder> FText;
    std::vector<TBitmap> FPictures;
};

// The menu whose hook draws the office look over a control, null when none does.
const TXPMenu* OfficeMenuOf(const QWidget& control)
{
    for (const TXPMenu* menu : control.window()->findChildren<TXPMenu*>())
        if (menu->SubClassOf(&control))
            return menu;
    return nullptr;
}

}  // namespace

std::optional<TOfficeShot> OfficeShotOf(const TButton& shown)
{
    const TXPMenu* menu = OfficeMenuOf(shown);
    if (!menu)
        return std::nullopt;
    return TOfficeShot{menu->SubClassOf(&shown)->Look(), menu->Colors(),
                       qobject_cast<const TBitBtn*>(&shown) != nullptr};
}

TGradientShot GradientShot(const TGradBtn& button, int frameSize)
{
    // A press sets the focus, which a window that is not the active one keeps
    // for later: the button shows no focus then.
    return {button.Look(), button.SwapColors(), button.CanFocus() && button.isActiveWindow(), frameSize};
}

std::vector<TBitmap> GradientPictures(const TGradientShot& shot, bool enabledBoxChecked, int scale)
{
    const TGradBtnLook& look = shot.Look;
    TStates states(look.Width, look.Height, scale);
    PaintGradBtn(look, states.Repainted());
    states.Take();
    if (!enabledBoxChecked)
        return std::move(states).Pictures();
    const int f = shot.FrameSize;
    const TRect r = Rect(f + 1, f + 1, look.Width - f - 1, look.Height - f - 1);
    states.Canvas().DrawFocusRect(r);
    states.Take();
    // A button already down stays as it is under a second press.
    TGradBtnLook pressed = look;
    if (pressed.ButtonUp) {
        pressed.ButtonUp = false;
        if (shot.SwapColors)
            std::swap(pressed.BeginColor, pressed.EndColor);
        pressed.Focused = pressed.Focused || shot.PressTakesFocus;
    }
    PaintGradBtn(pressed, states.Repainted());
    states.Canvas().DrawFocusRect(r);
    states.Take();
    return std::move(states).Pictures();
}

TXPShot XPShot(const TJvXPButton& button)
{
    // The bitmaps share their pixels with the button's: a copy costs no pixel.
    TJvXPGradients gradients{button.BackgroundGradient(), button.PressedGradient(), button.FocusRingGradient(),
                             button.HotRingGradient()};
    TJvXPButtonLook look = button.Look();
    look.Gradients = nullptr;
    return {look, gradients, button.Default(), button.IsActiveControl(), button.CanFocus(), button.PointerInside()};
}

std::vector<TBitmap> XPPictures(const TXPShot& shot, bool enabledBoxChecked, int scale)
{
    TJvXPButtonLook look = shot.Look;
    look.Gradients = &shot.Gradients;
    TStates states(look.Width, look.Height, scale);
    {
        TJvXPButtonLook rest = look;
        if (shot.Focused) {
            // Without the focus nothing is pressed, and no XP-look control holds
            // the focus: a default button may take the ring.
            rest.DrawMarks.Exclude(TJvXPDrawMark::Focused);
            rest.DrawMarks.Exclude(TJvXPDrawMark::Pressed);
            rest.DefaultEligible = shot.Default && shot.CanFocus;
        }
        PaintJvXPButton(rest, states.Repainted());
        states.Take();
    }
    if (!enabledBoxChecked)
        return std::move(states).Pictures();
    if (shot.Focused)
        look.DrawMarks.Exclude(TJvXPDrawMark::Pressed);
    const bool focused = shot.Focused || shot.CanFocus;
    const auto press = [&look, focused] {
        look.DrawMarks.Include(TJvXPDrawMark::Hot);
        if (focused) {
            look.DrawMarks.Include(TJvXPDrawMark::Focused);
            // The focus is with an XP-look control now: no default button is eligible.
            look.DefaultEligible = false;
        }
        look.DrawMarks.Include(TJvXPDrawMark::Pressed);
    };
    press();
    if (!shot.PointerInside)
        look.DrawMarks.Exclude(TJvXPDrawMark::Hot);
    look.DrawMarks.Exclude(TJvXPDrawMark::Pressed);
    PaintJvXPButton(look, states.Repainted());
    states.Take();
    press();
    PaintJvXPButton(look, states.Repainted());
    states.Take();
    return std::move(states).Pictures();
}

std::vector<TBitmap> GlassPictures(const TGlassShot& shot, bool enabledBoxChecked, int scale)
{
    TXiButtonLook look = shot.Look;
    TStates states(look.Width, look.Height, scale);
    PaintXiButton(look, states.Repainted());
    states.Take();
    if (!enabledBoxChecked)
        return std::move(states).Pictures();
    const auto setNormal = [&look](const TGlassEdgeColors& c) {
        TXiColorSet& normal = look.Sets[0];
        normal.Border = c.Border;
        normal.Dark = c.Dark;
        normal.Face = c.Face;
        normal.Grad = c.Grad;
        normal.Light = c.Light;
    };
    const TColor text = look.Sets[0].Text;
    setNormal(shot.Over);
    look.Sets[0].Text = look.Sets[1].Text;
    PaintXiButton(look, states.Repainted());
    states.Take();
    setNormal(shot.Up);
    look.Sets[0].Text = text;
    look.DrawState = TXiButton::StateDown;
    PaintXiButton(look, states.Repainted());
    states.Take();
    return std::move(states).Pictures();
}

std::vector<TBitmap> OfficePictures(const TOfficeShot& shot, bool enabledBoxChecked, int scale)
{
    TOfficeButtonLook look = shot.Look;
    TStates states(look.Width, look.Height, scale);
    const auto paint = [&shot, &look, &states] {
        if (look.Width <= 0 || look.Height <= 0)
            return;
        TCanvas& target = states.Repainted();
        TBitmap picture(look.Width, look.Height);
        if (shot.BitButton)
            PaintBitButton(picture.Canvas(), look, shot.Colors);
        else
            PaintPushButton(picture.Canvas(), look, shot.Colors);
        target.Draw(0, 0, picture);
    };
    paint();
    states.Take();
    if (!enabledBoxChecked)
        return std::move(states).Pictures();
    look.IsSpaceDown = false;
    paint();
    states.Take();
    look.IsSpaceDown = true;
    paint();
    states.Take();
    return std::move(states).Pictures();
}

std::vector<TBitmap> MarkPictures(const TMarkControlLook& shot, bool enabledBoxChecked, int scale)
{
    TMarkControlLook look = shot;
    TStates states(look.Width, look.Height, scale);
    look.Checked = false;
    PaintMarkControl(states.Repainted(), look);
    states.Take();
    if (!enabledBoxChecked)
        return std::move(states).Pictures();
    // A mouse move with no button held is the themed control's hover state.
    look.Hot = true;
    PaintMarkControl(states.Repainted(), look);
    states.Take();
    look.Hot = false;
    look.Checked = true;
    PaintMarkControl(states.Repainted(), look);
    states.Take();
    return std::move(states).Pictures();
}

TLookShot TakeShot(TCaptureSource& source, TLook look)
{
    TLookShot shot;
    shot.Look = look;
    switch (look) {
    case TLook::Windows:
        shot.EnabledBoxChecked = source.GradientEnabledChecked();
        shot.Gradient = GradientShot(source.GradientPreview(), source.GradientFrameSize());
        break;
    case TLook::XP:
        shot.EnabledBoxChecked = source.XPEnabledChecked();
        shot.XP = XPShot(source.XPPreview());
        break;
    case TLook::Glass:
        shot.EnabledBoxChecked = source.GlassEnabledChecked();
        shot.Glass = TGlassShot{source.GlassPreview().Look(), source.GlassUpColors(), source.GlassOverColors()};
        break;
    case TLook::Office:
        shot.EnabledBoxChecked = source.OfficeEnabledChecked();
        shot.Office = OfficeShotOf(source.OfficePreview());
        break;
    case TLook::CheckBox:
        shot.EnabledBoxChecked = source.CheckBoxEnabledChecked();
        shot.Mark = source.CheckBoxPreview().Look();
        break;
    case TLook::RadioButton:
        shot.EnabledBoxChecked = source.RadioButtonEnabledChecked();
        shot.Mark = source.RadioButtonPreview().Look();
        break;
    }
    return shot;
}

TLookShot AsNextSaveSees(TLookShot shot)
{
    if (shot.Gradient) {
        shot.Gradient->Look.Focused = false;
        shot.Gradient->PressTakesFocus = false;
    }
    // The pointer is over the dialog's "Save".
    if (shot.XP)
        shot.XP->PointerInside = false;
    if (shot.Office) {
        TOfficeButtonLook& l = shot.Office->Look;
        l.IsHot = l.IsHot && !l.Focused;
        l.Focused = false;
    }
    if (shot.Mark) {
        shot.Mark->FocusShown = false;
        shot.Mark->Down = false;
    }
    return shot;
}

std::vector<TBitmap> ShotPictures(const TLookShot& shot, int scale)
{
    const bool enabled = shot.EnabledBoxChecked;
    if (shot.Gradient)
        return GradientPictures(*shot.Gradient, enabled, scale);
    if (shot.XP)
        return XPPictures(*shot.XP, enabled, scale);
    if (shot.Glass)
        return GlassPictures(*shot.Glass, enabled, scale);
    if (shot.Office)
        return OfficePictures(*shot.Office, enabled, scale);
    if (shot.Mark)
        return MarkPictures(*shot.Mark, enabled, scale);
    return {};
}

}  // namespace vbm
