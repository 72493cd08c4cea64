#include "platform/WindowSystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTimer>
#include <QTransform>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>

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

namespace {

// The painter's device pixels per logical pixel, or none when its transform is
// more than a plain scale and move (a rotated or sheared painter).
std::optional<qreal> PlainRatio(const QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != device.m22() || device.m11() <= 0)
        return std::nullopt;
    return device.m11();
}

}  // namespace

int TextScale(qreal devicePixelRatio)
{
    return devicePixelRatio >= 2 - kRatioSlack && WholeRatio(devicePixelRatio) ? PicturePixelSide(devicePixelRatio) : 1;
}

int TextScale(const QPainter& painter)
{
    const std::optional<qreal> ratio = PlainRatio(painter);
    return ratio ? TextScale(*ratio) : 1;
}

TScaledText::TScaledText(const QPainter& painter)
{
    if (TextScale(painter) > 1)
        FText.emplace();
}

void DrawPicture(QPainter& painter, const QImage& picture, const std::vector<TTextRun>* text)
{
    if (picture.isNull())
        return;
    // Only a plain scale and move is laid onto the device pixel grid; anything
    // else is drawn as Qt draws it.
    const std::optional<qreal> plain = PlainRatio(painter);
    if (!plain) {
        painter.drawImage(0, 0, picture);
        return;
    }
    const qreal ratio = *plain;
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
    const QPointF whole(std::ceil(origin.x() - kRatioSlack), std::ceil(origin.y() - kRatioSlack));
    // At a fractional ratio the picture fills the whole device pixels inside its place.
    const int width = int(std::floor(origin.x() + picture.width() * ratio + kRatioSlack) - whole.x());
    const int height = int(std::floor(origin.y() + picture.height() * ratio + kRatioSlack) - whole.y());
    QImage shown = Enlarged(picture, ratio, width, height);
    if (text && !text->empty()) {
        if (shown.constBits() == picture.constBits())
            shown = picture.copy();
        TCanvas(&shown).DrawTextRuns(*text, TextScale(ratio));
    }
    shown.setDevicePixelRatio(ratio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage((whole - origin) / ratio, shown);
    painter.restore();
}

QPixmap PicturePixmap(const QImage& picture, qreal devicePixelRatio, int pictureScale)
{
    const qreal ratio = devicePixelRatio / std::max(pictureScale, 1);
    const qreal logicalWidth = qreal(picture.width()) / std::max(pictureScale, 1);
    const qreal logicalHeight = qreal(picture.height()) / std::max(pictureScale, 1);
    QPixmap p =
        QPixmap::fromImage(Enlarged(picture, ratio, int(std::floor(logicalWidth * devicePixelRatio + kRatioSlack)),
                                    int(std::floor(logicalHeight * devicePixelRatio + kRatioSlack))));
    p.setDevicePixelRatio(devicePixelRatio);
    return p;
}

bool WindowSystemPlacesWindows() { return OnWayland(); }

QMargins FrameMargins(const QWidget& window)
{
    const QRect f = window.frameGeometry(), g = window.geometry();
    const QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    // Before it is framed, Qt may report a frame of one pixel at the client's corner.
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0)
        return {};
    return m;
}

QPoint CentredClientPosition(const QRect& area, QSize client, QMargins frame)
{
    const QSize framed = client.grownBy(frame);
    // Centred to the pixel as area.center() rounds: an odd spare pixel goes right and below.
    const QPoint frameTopLeft(area.left() + (area.width() - framed.width()) / 2,
                              area.top() + (area.height() - framed.height()) / 2);
    return frameTopLeft + QPoint(frame.left(), frame.top());
}

namespace {

void PlaceCentred(QWidget* window, QScreen* screen, QMargins frame)
{
    const QRect at(CentredClientPosition(screen->availableGeometry(), window->size(), frame), window->size());
    // setGeometry, not move: move on a window not yet made would have Qt hand
    // the window manager this client position as the frame's, and the window
    // would come out lower by its title bar.
    if (window->geometry() != at)
        window->setGeometry(at);
}

constexpr const char* kCentringOnceFramed = "vbmCentringOnceFramed";

// Centres a window placed with a stand-in frame again once the window manager
// has framed it, then goes: a window manager's frame may differ from the
// owner's by a few pixels, the owner's may not be known yet either, and a
// request made while the manager maps the window may be lost. Qt learns a
// frame from the manager's extents without any event to the widget, so the
// window is looked at a few times a second, for as long as a slow machine may
// take, until it has stood centred in its own frame for a moment or is moved
// away from there.
class TCentreOnceFramed : public QObject {
public:
    TCentreOnceFramed(QWidget* window, QScreen* screen) : QObject(window), FWindow(window), FScreen(screen)
    {
        window->installEventFilter(this);
        connect(&FLook, &QTimer::timeout, this, &TCentreOnceFramed::Look);
        FLook.start(kLookMs);
        FSince.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == FWindow && e->type() == QEvent::Hide)
            Go();
        return false;
    }

private:
    static constexpr int kLookMs = 25;
    static constexpr int kStandMs = 150;
    static constexpr int kGiveUpMs = 10000;

    void Look()
    {
        const QMargins frame = FrameMargins(*FWindow);
        if (!FScreen || FSince.elapsed() > kGiveUpMs) {
            Go();
        } else if (!FWindow->isVisible() || frame.isNull()) {
            return;
        } else if (FWindow->geometry().topLeft() !=
                   CentredClientPosition(FScreen->availableGeometry(), FWindow->size(), frame)) {
            // Moved away in the frame it stood centred in: the user's move, kept.
            // A frame that changed (Qt may read one before the manager's extents) is centred in again.
            if (FCentred.isValid() && frame == FCentredIn) {
                Go();
            } else {
                FCentred.invalidate();
                PlaceCentred(FWindow, FScreen, frame);
            }
        } else if (!FCentred.isValid()) {
            FCentred.start();
            FCentredIn = frame;
        } else if (FCentred.elapsed() >= kStandMs) {
            Go();
        }
    }

    void Go()
    {
        FLook.stop();
        FWindow->removeEventFilter(this);
        FWindow->setProperty(kCentringOnceFramed, false);
        deleteLater();
    }

    QWidget* FWindow;
    QPointer<QScreen> FScreen;
    QTimer FLook;
    QElapsedTimer FSince;
    QElapsedTimer FCentred;
    QMargins FCentredIn;
};

}  // namespace

void CentreOnOwnersScreen(QWidget* window, const QWidget* owner)
{
    if (!window || WindowSystemPlacesWindows())
        return;
    QScreen* screen = owner ? owner->screen() : window->screen();
    if (!screen)
        return;
    QMargins frame = FrameMargins(*window);
    if (frame.isNull() && owner && owner->window()) {
        frame = FrameMargins(*owner->window());
        // One at a time: a showing before the first frame came needs no second.
        if (!window->property(kCentringOnceFramed).toBool()) {
            window->setProperty(kCentringOnceFramed, true);
            new TCentreOnceFramed(window, screen);
        }
    }
    PlaceCentred(window, screen, frame);
}

namespace {

class TMinimiseRefusal : public QObject {
public:
    explicit TMinimiseRefusal(QWidget* window) : QObject(window), Window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == Window && e->type() == QEvent::WindowStateChange && Window->isMinimized())
            // Once the state change has been taken in: asked for inside it, the
            // request would be read against the old state.
            QTimer::singleShot(0, this, [this] { Restore(); });
        return false;
    }

private:
    static void Unminimise(QWidget* w)
    {
        if (w && w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }

    void Restore()
    {
        // The owner first, so the window comes back above it.
        if (QWidget* owner = Window->parentWidget())
            Unminimise(owner->window());
        Unminimise(Window);
    }

    QWidget* Window;
};

}  // namespace

void RefuseMinimising(QWidget* window)
{
    if (window)
        new TMinimiseRefusal(window);
}

QRect BesideWithin(const QRect& anchor, QSize frameSize, const QRect& area)
{
    QRect r(QPoint(anchor.right() + 1, anchor.top()), frameSize);
    if (r.right() > area.right() && anchor.left() - frameSize.width() >= area.left())
        r.moveRight(anchor.left() - 1);
    if (r.right() > area.right())
        r.moveRight(area.right());
    if (r.bottom() > area.bottom())
        r.moveBottom(area.bottom());
    if (r.left() < area.left())
        r.moveLeft(area.left());
    if (r.top() < area.top())
        r.moveTop(area.top());
    return r;
}

bool CanSetWindowOpacity() { return !OnWayland(); }

bool CanGrabPointer() { return !OnWayland(); }

namespace {

bool FixedSize(const QWindow& w) { return w.minimumSize() == w.maximumSize(); }

// A window's size with no limit, as Qt spells it.
constexpr int kNoSizeLimit = (1 << 24) - 1;

constexpr Qt::WindowStates kFillingStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// How long a compositor may take to answer a maximise request before the
// window counts it as refused and is fixed in size again.
constexpr int kAnswerWaitMs = 3000;

// Keeps a fixed-size window within the protocol whoever asks it to fill the
// screen. A compositor's own keys (weston's Super+Shift+M, Super+Shift+F)
// maximise it without a word to the window, which then learns of it only
// from a configure of the compositor's size; a window that commits any other
// size then is disconnected (weston reads no size limits before it
// maximises), and Qt clamps every configured size to the window's limits. So
// the window carries no size limits for Qt to clamp to, the widget keeping
// its fixed size: a configured size is taken as it comes, the contents kept
// in their places, the space around them filled with the window's colour.
// Once taken, the window asks for its normal state and is brought back home
// to its fixed size; a normal-state resize (a compositor's drag) is undone.
class TFixedSizeHold : public QObject {
public:
    explicit TFixedSizeHold(QWindow* window) : QObject(window), Window(window)
    {
        window->installEventFilter(this);
        Answer.setSingleShot(true);
        Answer.setInterval(kAnswerWaitMs);
        connect(&Answer, &QTimer::timeout, this, [this] {
            // No size came: the request counts as refused.
            Phase = EPhase::Idle;
            Window->setWindowStates(Window->windowStates() & ~kFillingStates);
        });
        for (auto changed : {&QWindow::minimumWidthChanged, &QWindow::minimumHeightChanged,
                             &QWindow::maximumWidthChanged, &QWindow::maximumHeightChanged})
            connect(window, changed, this, &TFixedSizeHold::LiftLimits);
        // Directly: a request of the program's own is in hand before its answer.
        connect(window, &QWindow::windowStateChanged, this, &TFixedSizeHold::OnState, Qt::DirectConnection);
        LiftLimits();
    }

    bool Holds() const { return Fixed.isValid(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != Window || !Holds())
            return false;
        if (e->type() == QEvent::WindowStateChange)
            OnState();
        else if (e->type() == QEvent::Resize)
            OnResize();
        return false;
    }

private:
    enum class EPhase { Idle, Asked, Returning };

    bool Filling() const { return Window->windowStates() & kFillingStates; }

    // The widget's fixed size, set on the window as equal limits, is kept
    // here and the window's own limits lifted.
    void LiftLimits()
    {
        if (Lifting)
            return;
        if (!FixedSize(*Window)) {
            // Limits of another kind: the window is no longer of fixed size.
            if (Window->minimumSize() != QSize(0, 0) || Window->maximumSize() != QSize(kNoSizeLimit, kNoSizeLimit))
                Fixed = QSize();
            return;
        }
        Fixed = Window->minimumSize();
        Lifting = true;
        Window->setMinimumSize(QSize(0, 0));
        Window->setMaximumSize(QSize(kNoSizeLimit, kNoSizeLimit));
        Lifting = false;
    }

    void OnState()
    {
        if (Filling() && Phase == EPhase::Idle) {
            Phase = EPhase::Asked;
            Answer.start();
            // The compositor's size may have come with the state.
            OnResize();
        } else if (!Filling() && Phase == EPhase::Asked) {
            // The compositor kept the window as it was.
            Phase = EPhase::Idle;
            Answer.stop();
        }
    }

    void OnResize()
    {
        if (Phase == EPhase::Asked && Window->size() != Fixed) {
            // The compositor's size has been taken and acknowledged; asking
            // for the normal state now is what the compositor sees next.
            Phase = EPhase::Returning;
            Answer.stop();
            QTimer::singleShot(0, this, [this] { Window->setWindowStates(Window->windowStates() & ~kFillingStates); });
        } else if (Phase == EPhase::Returning && !Filling()) {
            Phase = EPhase::Idle;
            if (Window->size() != Fixed)
                Window->resize(Fixed);
        } else if (Phase == EPhase::Idle && !Filling() && Window->isExposed() && Window->size() != Fixed) {
            Window->resize(Fixed);
        }
    }

    QWindow* Window;
    QSize Fixed;
    EPhase Phase = EPhase::Idle;
    bool Lifting = false;
    QTimer Answer;
};

// Gives every native window its hold as the window is made.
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
        // A window made again (its surface destroyed and created) keeps its first hold.
        if (!window || window->property(kHeld).toBool())
            return false;
        window->setProperty(kHeld, true);
        new TFixedSizeHold(window);
        return false;
    }

private:
    static constexpr const char* kHeld = "vbmFixedSizeHold";
};

}  // namespace

void KeepFixedSizeWindowsUnmaximised(QObject* application)
{
    if (OnWayland() && application)
        application->installEventFilter(new TFixedSizeKeeper(application));
}

namespace {

// A tab bar drawn through its own style sheet: each tab's side padding is
// set, from wide to narrow, to the widest that lets every tab fit (2 pixels
// at the least, so the tabs still read as tabs).
void FitTabs(QTabBar* bar)
{
    const QWidget* holder = bar->parentWidget();
    const QString sheet = bar->styleSheet();
    if (!holder || sheet.isEmpty() || bar->sizeHint().width() <= holder->width())
        return;
    for (int side = 16; side >= 2; --side) {
        bar->setStyleSheet(sheet +
                           QStringLiteral(" QTabBar::tab { padding-left: %1px; padding-right: %1px; }").arg(side));
        if (bar->sizeHint().width() <= holder->width())
            return;
    }
}

// How far past its room a control's text runs, in whole window pixels.
int Overrun(const QFont& font, QString text, int room)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    return std::max(0, int(std::ceil(width - room - kRatioSlack)));
}

void Grow(QWidget* w, int by, Qt::Alignment alignment)
{
    if (by <= 0)
        return;
    // Right-aligned text grows leftwards, centred text both ways.
    const int left = alignment & Qt::AlignRight ? by : alignment & Qt::AlignHCenter ? by / 2 : 0;
    w->setGeometry(w->x() - left, w->y(), w->width() + by, w->height());
}

}  // namespace

void FitTextToControls(QWidget* window)
{
    // Smoothed text (the window's text below 24 bits) is wider too.
    const bool smoothed = !(QApplication::font().styleStrategy() & QFont::NoAntialias);
    if (!window || (std::abs(window->devicePixelRatioF() - 1) < kRatioSlack && !smoothed))
        return;
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        FitTabs(bar);
    for (QAbstractButton* box : window->findChildren<QAbstractButton*>()) {
        const bool radio = qobject_cast<QRadioButton*>(box);
        if ((!radio && !qobject_cast<QCheckBox*>(box)) || box->text().isEmpty())
            continue;
        QStyleOptionButton o;
        o.initFrom(box);
        const QRect contents =
            box->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, box);
        Grow(box, Overrun(box->font(), box->text(), box->width() - contents.left()), Qt::AlignLeft);
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        const int margins = 2 * label->margin() + std::max(0, label->indent());
        Grow(label, Overrun(label->font(), label->text(), label->contentsRect().width() - margins), label->alignment());
    }
}

}  // namespace vbm
