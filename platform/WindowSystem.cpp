#include "platform/WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPlatformSurfaceEvent>
#include <QTransform>
#include <QWindow>

#include <cmath>

namespace vbm {

namespace {

// A ratio such as 1.9999999 from a scale computed by Qt counts as 2.
constexpr qreal kRatioSlack = 1e-6;

QImage Enlarged(const QImage& picture, int side)
{
    if (side == 1)
        return picture;
    return picture.scaled(picture.width() * side, picture.height() * side, Qt::IgnoreAspectRatio,
                          Qt::FastTransformation);
}

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

int PicturePixelSide(qreal devicePixelRatio) { return std::max(1, int(std::floor(devicePixelRatio + kRatioSlack))); }

void DrawPicture(QPainter& painter, const QImage& picture)
{
    if (picture.isNull())
        return;
    const QTransform device = painter.deviceTransform();
    // Only a plain scale and move is laid onto the device pixel grid; anything
    // else (a rotated or sheared painter) is drawn as Qt draws it.
    if (device.type() > QTransform::TxScale || device.m11() != device.m22() || device.m11() <= 0) {
        painter.drawImage(0, 0, picture);
        return;
    }
    const qreal ratio = device.m11();
    QImage shown = Enlarged(picture, PicturePixelSide(ratio));
    shown.setDevicePixelRatio(ratio);
    const QPointF origin = device.map(QPointF(0, 0));
    const QPointF whole(std::ceil(origin.x() - kRatioSlack), std::ceil(origin.y() - kRatioSlack));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage((whole - origin) / ratio, shown);
    painter.restore();
}

QPixmap PicturePixmap(const QImage& picture, qreal devicePixelRatio)
{
    QPixmap p = QPixmap::fromImage(Enlarged(picture, PicturePixelSide(devicePixelRatio)));
    p.setDevicePixelRatio(devicePixelRatio);
    return p;
}

bool WindowSystemPlacesWindows() { return OnWayland(); }

bool CanSetWindowOpacity() { return !OnWayland(); }

bool CanGrabPointer() { return !OnWayland(); }

namespace {

bool FixedSize(const QWindow& w) { return w.minimumSize() == w.maximumSize(); }

// Watches every native window as it is made.
class TFixedSizeKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::PlatformSurface ||
            static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() != QPlatformSurfaceEvent::SurfaceCreated)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window)
            return false;
        // Connected directly: the state is taken back in the same call that
        // asked for it, so both requests reach the compositor together and it
        // never configures the window maximised.
        connect(window, &QWindow::windowStateChanged, window, [window](Qt::WindowState state) {
            if ((state == Qt::WindowMaximized || state == Qt::WindowFullScreen) && FixedSize(*window))
                window->setWindowStates(window->windowStates() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        });
        return false;
    }
};

}  // namespace

void KeepFixedSizeWindowsUnmaximised(QObject* application)
{
    if (OnWayland() && application)
        application->installEventFilter(new TFixedSizeKeeper(application));
}

}  // namespace vbm
