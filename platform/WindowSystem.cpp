#include "platform/WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPlatformSurfaceEvent>
#include <QTransform>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace vbm {

namespace {

// A ratio such as 1.9999999 from a scale computed by Qt counts as 2.
constexpr qreal kRatioSlack = 1e-6;

bool WholeRatio(qreal ratio) { return std::abs(ratio - PicturePixelSide(ratio)) < kRatioSlack; }

// The picture at the device's pixels: at a whole ratio each pixel a square
// of that side; at a fractional one, width x height device pixels in all,
// each picture pixel as wide as its share rounds to (so no line is lost).
QImage Enlarged(const QImage& picture, qreal ratio, int width, int height)
{
    if (WholeRatio(ratio)) {
        const int side = PicturePixelSide(ratio);
        if (side == 1)
            return picture;
        width = picture.width() * side;
        height = picture.height() * side;
    }
    return picture.scaled(std::max(width, 1), std::max(height, 1), Qt::IgnoreAspectRatio, Qt::FastTransformation);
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
    const QPointF origin = device.map(QPointF(0, 0));
    const QPointF whole(std::ceil(origin.x() - kRatioSlack), std::ceil(origin.y() - kRatioSlack));
    // At a fractional ratio the picture fills the whole device pixels inside its place.
    const int width = int(std::floor(origin.x() + picture.width() * ratio + kRatioSlack) - whole.x());
    const int height = int(std::floor(origin.y() + picture.height() * ratio + kRatioSlack) - whole.y());
    QImage shown = Enlarged(picture, ratio, width, height);
    shown.setDevicePixelRatio(ratio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage((whole - origin) / ratio, shown);
    painter.restore();
}

QPixmap PicturePixmap(const QImage& picture, qreal devicePixelRatio)
{
    QPixmap p = QPixmap::fromImage(Enlarged(picture, devicePixelRatio,
                                            int(std::floor(picture.width() * devicePixelRatio + kRatioSlack)),
                                            int(std::floor(picture.height() * devicePixelRatio + kRatioSlack))));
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
