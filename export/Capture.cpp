#include "export/Capture.h"

#include "export/CaptureOutput.h"

#include "platform/Buttons.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/JvCheckBox.h"
#include "platform/JvRadioButton.h"
#include "render/GradBtn.h"
#include "render/JvXPButton.h"
#include "render/XPMenu.h"
#include "render/XiButton.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>

namespace vbm {

namespace {

// The picture the control paints of itself, at once, whatever the screen shows.
void SelfPaint(TCustomControl& control, TBitmap& bitmap) { control.PaintTo(bitmap.Canvas()); }

// A synchronous key message to the preview, handled before the next step:
// a key down or up only, with no typed character and no window-level processing.
void SendKey(QWidget* target, QEvent::Type type)
{
    QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// The control's picture at one pixel per pixel, at (0, 0) of the bitmap: the
// office look painted from its hook's flags, or without the look the control
// painted into a picture of its own size, never copied from the screen,
// whose scale would change the bytes.
void LookCopy(QWidget& control, TBitmap& bitmap)
{
    if (const TControlSubClass* hook = TXPMenu::HookOf(control)) {
        bitmap.Canvas().Draw(0, 0, hook->Picture());
        return;
    }
    // As QWidget::grab() does at scale 1, without the screen's pixel ratio.
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    image.fill(Qt::transparent);
    control.render(&image, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    TBitmap shot;
    shot.SetImage(image);
    bitmap.Canvas().Draw(0, 0, shot);
}

// Restores a preview's checked state when the sequence ends, however it ends.
template <typename TMark>
class CheckedRestorer {
public:
    explicit CheckedRestorer(TMark& mark) : FMark(mark), FChecked(mark.Checked()) {}
    ~CheckedRestorer() { FMark.SetChecked(FChecked); }
    CheckedRestorer(const CheckedRestorer&) = delete;
    CheckedRestorer& operator=(const CheckedRestorer&) = delete;

private:
    TMark& FMark;
    bool FChecked;
};

template <typename TMark>
void CaptureMark(TMark& mark, bool enabledBoxChecked, const TPictureSink& Write)
{
    const CheckedRestorer<TMark> restore(mark);
    mark.SetChecked(false);
    TBitmap bitmap(mark.Width(), mark.Height());
    mark.PaintTo(bitmap.Canvas());
    Write(1, bitmap);
    if (!enabledBoxChecked)
        return;
    // The pointer at (0, 0) with no button held: the themed control's hover state.
    QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), mark.mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&mark, &move);
    mark.PaintTo(bitmap.Canvas());
    Write(2, bitmap);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&mark, &leave);
    mark.SetChecked(true);
    mark.PaintTo(bitmap.Canvas());
    Write(3, bitmap);
}

}  // namespace

QString CaptureFileName(const QString& folder, const QString& name, int n)
{
    return CaptureFileName(folder, name, QString::number(n) + QStringLiteral(".bmp"));
}

void CaptureGradient(TGradBtn& button, bool enabledBoxChecked, int frameSize, const TPictureSink& Write)
{
    TBitmap bitmap(button.Width(), button.Height());
    SelfPaint(button, bitmap);
    Write(1, bitmap);
    if (!enabledBoxChecked)
        return;
    const int f = frameSize;
    const TRect r = Rect(f + 1, f + 1, button.Width() - f - 1, button.Height() - f - 1);
    bitmap.Canvas().DrawFocusRect(r);
    Write(2, bitmap);
    button.MouseDown(TMouseButton::mbLeft, 0, 1, 1);
    SelfPaint(button, bitmap);
    bitmap.Canvas().DrawFocusRect(r);
    button.MouseUp(TMouseButton::mbLeft, 0, 1, 1);
    Write(3, bitmap);
}

void CaptureXP(TJvXPButton& button, bool enabledBoxChecked, const TPictureSink& Write)
{
    TBitmap bitmap(button.Width(), button.Height());
    {
        // Image 1 is the button at rest. One that still holds its window's
        // focus (an earlier save leaves it so) would show its focus ring there,
        // and a second save would differ from the first: the focus is set aside
        // for the picture and given back.
        const bool focused = button.IsActiveControl();
        if (focused) {
            button.clearFocus();
            TCustomControl::BroadcastFocusChanged(button.window());
        }
        const auto giveBack = qScopeGuard([&button, focused] {
            if (focused)
                button.SetFocus();
        });
        SelfPaint(button, bitmap);
        Write(1, bitmap);
    }
    // The window behind the modal dialog needs no re-enabling here: Qt blocks
    // its input without disabling it, and the preview takes the keys below all the same.
    if (!enabledBoxChecked)
        return;
    SendKey(&button, QEvent::KeyPress);
    SendKey(&button, QEvent::KeyRelease);
    SelfPaint(button, bitmap);
    Write(2, bitmap);
    SendKey(&button, QEvent::KeyPress);
    SelfPaint(button, bitmap);
    SendKey(&button, QEvent::KeyRelease);
    Write(3, bitmap);
}

namespace {

// The normal colour properties, in the order the glass sequence writes them.
void SetGlassNormalColors(TXiButton& button, const TGlassEdgeColors& c)
{
    button.SetColorBorder(c.Border);
    button.SetColorDark(c.Dark);
    button.SetColorFace(c.Face);
    button.SetColorGrad(c.Grad);
    button.SetColorLight(c.Light);
}

}  // namespace

void CaptureGlass(TXiButton& button, bool enabledBoxChecked, const TGlassEdgeColors& up, const TGlassEdgeColors& over,
                  const TPictureSink& Write)
{
    TBitmap bitmap(button.Width(), button.Height());
    SelfPaint(button, bitmap);
    Write(1, bitmap);
    if (!enabledBoxChecked)
        return;
    // The over look is the normal state drawn in the over colours.
    const TColor text = button.ColorText();
    SetGlassNormalColors(button, over);
    button.SetColorText(button.OverColorText());
    SelfPaint(button, bitmap);
    Write(2, bitmap);
    SetGlassNormalColors(button, up);
    button.SetColorText(text);
    SendKey(&button, QEvent::KeyPress);
    SelfPaint(button, bitmap);
    Write(3, bitmap);
    SendKey(&button, QEvent::KeyRelease);
}

void CaptureCheckBox(TJvCheckBox& box, bool enabledBoxChecked, const TPictureSink& sink)
{
    CaptureMark(box, enabledBoxChecked, sink);
}

void CaptureRadioButton(TJvRadioButton& button, bool enabledBoxChecked, const TPictureSink& sink)
{
    CaptureMark(button, enabledBoxChecked, sink);
}

void CaptureOffice(TButton& shown, TBitBtn& glyphButton, QWidget& page, bool enabledBoxChecked,
                   const TPictureSink& Write)
{
    TBitmap bitmap(shown.Width(), shown.Height());
    LookCopy(shown, bitmap);
    Write(1, bitmap);
    if (enabledBoxChecked) {
        SendKey(&shown, QEvent::KeyPress);
        SendKey(&shown, QEvent::KeyRelease);
        LookCopy(shown, bitmap);
        Write(2, bitmap);
        SendKey(&shown, QEvent::KeyPress);
        LookCopy(shown, bitmap);
        SendKey(&shown, QEvent::KeyRelease);
        Write(3, bitmap);
    }
    glyphButton.Repaint();
    page.setFocus();
}

bool CaptureLook(TCaptureSource& source, std::optional<TLook> tag, const TPictureSink& sink)
{
    if (!tag)
        return false;
    switch (*tag) {
    case TLook::Windows:
        CaptureGradient(source.GradientPreview(), source.GradientEnabledChecked(), source.GradientFrameSize(), sink);
        break;
    case TLook::XP: CaptureXP(source.XPPreview(), source.XPEnabledChecked(), sink); break;
    case TLook::CheckBox: CaptureCheckBox(source.CheckBoxPreview(), source.CheckBoxEnabledChecked(), sink); break;
    case TLook::RadioButton:
        CaptureRadioButton(source.RadioButtonPreview(), source.RadioButtonEnabledChecked(), sink);
        break;
    case TLook::Office:
        CaptureOffice(source.OfficePreview(), source.OfficeGlyphPreview(), source.OfficePage(),
                      source.OfficeEnabledChecked(), sink);
        break;
    case TLook::Glass:
        CaptureGlass(source.GlassPreview(), source.GlassEnabledChecked(), source.GlassUpColors(),
                     source.GlassOverColors(), sink);
        break;
    }
    return true;
}

}  // namespace vbm
