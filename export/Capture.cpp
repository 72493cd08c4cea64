#include "export/Capture.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "render/GradBtn.h"
#include "render/JvXPButton.h"
#include "render/XiButton.h"

#include <QApplication>
#include <QKeyEvent>

namespace vbm {

namespace {

// The picture the control paints of itself, at once, whatever the screen shows.
void SelfPaint(TCustomControl& control, TBitmap& bitmap) { control.PaintTo(bitmap.Canvas()); }

void Write(const TBitmap& bitmap, const QString& folder, const QString& name, int n)
{
    bitmap.SaveToFile(CaptureFileName(folder, name, n));
}

// A synchronous key message to the preview, handled before the next step:
// a key down or up only, with no typed character and no window-level processing.
void SendKey(QWidget* target, QEvent::Type type)
{
    QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

}  // namespace

QString CaptureFileName(const QString& folder, const QString& name, int n)
{
    const QString path = folder + QLatin1Char('/') + name + QString::number(n) + QStringLiteral(".bmp");
    if (name.contains(QLatin1Char('/')))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(FullFileName(path), QStringLiteral("A file name cannot contain \"/\".")));
    return path;
}

void CaptureGradient(TGradBtn& button, bool enabledBoxChecked, int frameSize, const QString& folder,
                     const QString& name)
{
    TBitmap bitmap(button.Width(), button.Height());
    SelfPaint(button, bitmap);
    Write(bitmap, folder, name, 1);
    if (!enabledBoxChecked)
        return;
    const int f = frameSize;
    const TRect r = Rect(f + 1, f + 1, button.Width() - f - 1, button.Height() - f - 1);
    bitmap.Canvas().DrawFocusRect(r);
    Write(bitmap, folder, name, 2);
    button.MouseDown(TMouseButton::mbLeft, 0, 1, 1);
    SelfPaint(button, bitmap);
    bitmap.Canvas().DrawFocusRect(r);
    button.MouseUp(TMouseButton::mbLeft, 0, 1, 1);
    Write(bitmap, folder, name, 3);
}

void CaptureXP(TJvXPButton& button, bool enabledBoxChecked, const QString& folder, const QString& name)
{
    TBitmap bitmap(button.Width(), button.Height());
    SelfPaint(button, bitmap);
    Write(bitmap, folder, name, 1);
    // The window behind the modal dialog needs no re-enabling here: Qt blocks
    // its input without disabling it, and the preview takes the keys below all the same.
    if (!enabledBoxChecked)
        return;
    SendKey(&button, QEvent::KeyPress);
    SendKey(&button, QEvent::KeyRelease);
    SelfPaint(button, bitmap);
    Write(bitmap, folder, name, 2);
    SendKey(&button, QEvent::KeyPress);
    SelfPaint(button, bitmap);
    SendKey(&button, QEvent::KeyRelease);
    Write(bitmap, folder, name, 3);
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

void CaptureGlass(TXiButton& button, bool enabledBoxChecked, const TGlassEdgeColors& up,
                  const TGlassEdgeColors& over, const QString& folder, const QString& name)
{
    TBitmap bitmap(button.Width(), button.Height());
    SelfPaint(button, bitmap);
    Write(bitmap, folder, name, 1);
    if (!enabledBoxChecked)
        return;
    // The over look is the normal state drawn in the over colours.
    const TColor text = button.ColorText();
    SetGlassNormalColors(button, over);
    button.SetColorText(button.OverColorText());
    SelfPaint(button, bitmap);
    Write(bitmap, folder, name, 2);
    SetGlassNormalColors(button, up);
    button.SetColorText(text);
    SendKey(&button, QEvent::KeyPress);
    SelfPaint(button, bitmap);
    Write(bitmap, folder, name, 3);
    SendKey(&button, QEvent::KeyRelease);
}

}  // namespace vbm
