#include "export/Capture.h"

#include "export/CaptureOutput.h"
#include "export/CapturePictures.h"

#include "platform/Buttons.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/JvCheckBox.h"
#include "platform/JvRadioButton.h"
#include "widgets/GradBtn.h"
#include "widgets/JvXPButton.h"
#include "widgets/XPMenu.h"
#include "widgets/XiButton.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace vbm {

namespace {

// A synchronous key message to the preview, handled before the next step:
// a key down or up only, with no typed character and no window-level processing.
void SendKey(QWidget* target, QEvent::Type type)
{
    QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void SendSpace(QWidget* target)
{
    SendKey(target, QEvent::KeyPress);
    SendKey(target, QEvent::KeyRelease);
}

// The control's picture at scale pixels per pixel, at (0, 0) of the bitmap,
// painted into a picture of its own size, never copied from the screen,
// whose scale would change the bytes. Only for a push button without the
// office look over it: its style paints it at the larger scale itself.
void LookCopy(QWidget& control, TBitmap& bitmap, int scale = 1)
{
    // As QWidget::grab() does at the scale, without the screen's pixel ratio.
    QImage image(control.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    control.render(&image, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    TBitmap shot;
    shot.SetImage(image);
    bitmap.Canvas().Draw(0, 0, shot);
}

void Hand(const std::vector<TBitmap>& pictures, const TPictureSink& sink)
{
    if (!sink)
        return;
    for (size_t i = 0; i < pictures.size(); ++i)
        sink(int(i) + 1, pictures[i]);
}

// HTML splits a class attribute at these: a strip's class could never be given.
bool HasHtmlSpace(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\f') ||
               c == QLatin1Char('\r');
    });
}

// ---- What a save does to the live preview ------------------------------------

// Pressed and released with the mouse at (1, 1): it takes the focus.
void PressGradient(TGradBtn& button, bool enabledBoxChecked)
{
    if (!enabledBoxChecked)
        return;
    button.MouseDown(TMouseButton::mbLeft, 0, 1, 1);
    button.MouseUp(TMouseButton::mbLeft, 0, 1, 1);
}

// Its focus set aside and given back (which ends a press), then pressed and
// released twice with the space key: it keeps the focus.
void PressXP(TJvXPButton& button, bool enabledBoxChecked)
{
    if (button.IsActiveControl()) {
        button.clearFocus();
        TCustomControl::BroadcastFocusChanged(button.window());
        button.SetFocus();
    }
    // The window behind the modal dialog needs no re-enabling here: Qt blocks
    // its input without disabling it, and the preview takes the keys all the same.
    if (!enabledBoxChecked)
        return;
    SendSpace(&button);
    SendSpace(&button);
}

// Pressed and released with the space key, and left custom-coloured: the
// normal colours those of the up labels, the text colour as it was.
void PressGlass(TXiButton& button, bool enabledBoxChecked, const TGlassEdgeColors& up)
{
    if (!enabledBoxChecked)
        return;
    button.SetColorBorder(up.Border);
    button.SetColorDark(up.Dark);
    button.SetColorFace(up.Face);
    button.SetColorGrad(up.Grad);
    button.SetColorLight(up.Light);
    button.SetColorText(button.ColorText());
    SendSpace(&button);
}

// The pointer at (0, 0) with no button held, then leaving: it ends not hot.
// Its checked state is not touched.
template <typename TMark>
void HoverMark(TMark& mark, bool enabledBoxChecked)
{
    if (!enabledBoxChecked)
        return;
    QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), mark.mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&mark, &move);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&mark, &leave);
}

// Pressed and released twice with the space key; the bit button repainted,
// the page given the focus.
void PressOffice(TButton& shown, TBitBtn& glyphButton, QWidget& page, bool enabledBoxChecked)
{
    if (enabledBoxChecked) {
        SendSpace(&shown);
        SendSpace(&shown);
    }
    glyphButton.Repaint();
    page.setFocus();
}

// A push button without the office look: its own picture, taken as the keys
// reach it, at each scale a sink is given for.
void CaptureOfficeWithoutLook(TButton& shown, TBitBtn& glyphButton, QWidget& page, bool enabledBoxChecked,
                              const TPictureSink& Write, const TPictureSink& WriteDoubled)
{
    TBitmap bitmap(shown.Width(), shown.Height());
    TBitmap doubled(shown.Width() * 2, shown.Height() * 2);
    const auto copy = [&] {
        if (Write)
            LookCopy(shown, bitmap);
        if (WriteDoubled)
            LookCopy(shown, doubled, 2);
    };
    const auto write = [&](int n) {
        if (Write)
            Write(n, bitmap);
        if (WriteDoubled)
            WriteDoubled(n, doubled);
    };
    copy();
    write(1);
    if (enabledBoxChecked) {
        SendSpace(&shown);
        copy();
        write(2);
        SendKey(&shown, QEvent::KeyPress);
        copy();
        SendKey(&shown, QEvent::KeyRelease);
        write(3);
    }
    glyphButton.Repaint();
    page.setFocus();
}

}  // namespace

QString CaptureFileName(const QString& folder, const QString& name, int n)
{
    return CaptureFileName(folder, name, QString::number(n) + QStringLiteral(".bmp"));
}

void SaveStepOnPreview(TCaptureSource& source, TLook look)
{
    switch (look) {
    case TLook::Windows: PressGradient(source.GradientPreview(), source.GradientEnabledChecked()); break;
    case TLook::XP: PressXP(source.XPPreview(), source.XPEnabledChecked()); break;
    case TLook::Glass: PressGlass(source.GlassPreview(), source.GlassEnabledChecked(), source.GlassUpColors()); break;
    case TLook::Office:
        PressOffice(source.OfficePreview(), source.OfficeGlyphPreview(), source.OfficePage(),
                    source.OfficeEnabledChecked());
        break;
    case TLook::CheckBox: HoverMark(source.CheckBoxPreview(), source.CheckBoxEnabledChecked()); break;
    case TLook::RadioButton: HoverMark(source.RadioButtonPreview(), source.RadioButtonEnabledChecked()); break;
    }
}

bool SaveLook(TCaptureSource& source, const QString& folder, const QString& name, const TCaptureOutput& output,
              TWriteGroup* group)
{
    if (output.Strip && HasHtmlSpace(name))
        throw EPlatformError(QStringLiteral("A strip's name cannot contain spaces."));
    TCaptureWriter writer(folder, name, output, group);
    if (!CaptureLook(source, source.CaptureStyleTag(), output.HasScale(1) ? writer.Sink(1) : TPictureSink(),
                     output.HasScale(2) ? writer.Sink(2) : TPictureSink()))
        return false;
    writer.Finish();
    return true;
}

bool CaptureLook(TCaptureSource& source, std::optional<TLook> tag, const TPictureSink& sink,
                 const TPictureSink& doubledSink)
{
    if (!tag)
        return false;
    const TLookShot shot = TakeShot(source, *tag);
    if (*tag == TLook::Office && !shot.Office) {
        CaptureOfficeWithoutLook(source.OfficePreview(), source.OfficeGlyphPreview(), source.OfficePage(),
                                 shot.EnabledBoxChecked, sink, doubledSink);
        return true;
    }
    const std::vector<TBitmap> pictures = sink ? ShotPictures(shot) : std::vector<TBitmap>();
    const std::vector<TBitmap> doubled = doubledSink ? ShotPictures(shot, 2) : std::vector<TBitmap>();
    SaveStepOnPreview(source, *tag);
    Hand(pictures, sink);
    Hand(doubled, doubledSink);
    return true;
}

}  // namespace vbm
