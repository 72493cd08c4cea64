// Drives the program's windows on whatever display it is started on (an X
// server, a Wayland compositor, at any scale) with real input events, from
// inside, where no outside tool can reach a Wayland window:
//   vbm_window_saves looks REFERENCE OUT   every look saved through its page's
//       "Save as BMP" and the dialog's "Save" with "1× and 2×", into
//       OUT/<look>/, compared byte for byte with REFERENCE/<look>/ (the
//       exporter's files with --scale both), and Three States' pictures with
//       the files of the screen's scale (the "@2x" ones at a whole scale of 2
//       or more);
//   vbm_window_saves session REFERENCE OUT  start with the music file beside
//       the program, one save, maximise and full-screen requests, a visual
//       resizing drag, then File > Exit answered Yes: the window keeps its
//       size and contents, the program lives on until the exit,
//       and the music file is gone.
// Prints one PASS or FAIL line per check; exits 0 only when all pass.

#include "app/ThreeStatesWindow.h"
#include "app/Unit1.h"
#include "export/Unit2.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Bitmap.h"
#include "platform/Errors.h"
#include "platform/WindowSystem.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <link.h>
#include <memory>
#include <string>
#include <vector>

namespace vbm {
namespace {

int gFailures = 0;

void Check(bool ok, const QString& what)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", qPrintable(what));
    std::fflush(stdout);
    if (!ok)
        ++gFailures;
}

// Every look: the page's tab text is found through its sheet, and the page's "Save as BMP".
struct TLookPage {
    const char* Look;
    const char* Sheet;
    const char* SaveButton;
    const char* PreviewBox;
};
const TLookPage kPages[] = {
    {"Windows", "TabSheet2", "Button12", "ScrollBox2"},     {"XP", "TabSheet3", "Button16", "ScrollBox3"},
    {"Glass", "TabSheet4", "dxButton6", "ScrollBox4"},      {"Office", "TabSheet1", "JvXPButton2", "ScrollBox1"},
    {"CheckBox", "TabSheet5", "JvXPButton6", "ScrollBox6"}, {"RadioButton", "TabSheet6", "JvXPButton10", "ScrollBox7"},
};

// Runs step after the current event (a modal loop may start in between) and
// waits until done says so, at most ms milliseconds.
bool WaitFor(const std::function<bool()>& done, int ms = 10000) { return QTest::qWaitFor(done, ms); }

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TDriver {
public:
    TDriver(const QString& programFolder) : FForm(std::make_unique<TForm1>(FAudio, programFolder))
    {
        FDialog = std::make_unique<TForm2>(*FForm, FForm.get());
        FForm->Form2 = FDialog.get();
    }
    ~TDriver()
    {
        if (FForm)
            FForm->Form2 = nullptr;
        FDialog.reset();
        FForm.reset();
    }

    TForm1* Form() { return FForm.get(); }

    bool Show()
    {
        FForm->show();
        return QTest::qWaitForWindowExposed(FForm.get(), 20000);
    }

    // The page's tab clicked, then its "Save as BMP"; in the dialog the
    // folder set, the name typed, the scale chosen, "Save" clicked.
    // The page's tab clicked.
    bool ShowPage(const TLookPage& page)
    {
        auto* tabs = FForm->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        auto* sheet = FForm->findChild<QWidget*>(QLatin1String(page.Sheet));
        auto* save = FForm->findChild<QWidget*>(QLatin1String(page.SaveButton));
        if (!tabs || !sheet || !save)
            return false;
        const int index = tabs->indexOf(sheet);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(index).center());
        return WaitFor([&] { return tabs->currentWidget() == sheet && save->isVisible(); });
    }

    bool SaveThroughWindow(const TLookPage& page, const QString& folder, TScales scales = TScales::One)
    {
        auto* save = FForm->findChild<QWidget*>(QLatin1String(page.SaveButton));
        if (!save || !ShowPage(page))
            return false;
        QDir().mkpath(folder);
        bool answered = false;
        QTimer::singleShot(0, FDialog.get(), [&] {
            if (!WaitFor([&] { return FDialog->isVisible(); }))
                return;
            FDialog->SetDirectory(folder);
            // Set, not typed: with no keyboard on the compositor's seat (a
            // headless one has none) Qt's Wayland text input crashes on a key.
            FDialog->Edit1->setText(QLatin1String(page.Look));
            FDialog->SetExportScales(scales);
            Click(FDialog->Button1);
            answered = true;
        });
        // A dialog that never closes is rejected so that the run goes on.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, FDialog.get(), [this] { FDialog->reject(); });
        guard.start(30000);
        Click(save);
        return answered && guard.isActive() && FDialog->result() == QDialog::Accepted;
    }

    void CompareWithReference(const TLookPage& page, const QString& saved, const QString& reference)
    {
        const QStringList names = QDir(reference).entryList(QDir::Files, QDir::Name);
        const QStringList got = QDir(saved).entryList(QDir::Files, QDir::Name);
        Check(!names.isEmpty() && got == names,
              QStringLiteral("%1: files %2 (expected %3)").arg(page.Look, got.join(' '), names.join(' ')));
        for (const QString& n : names) {
            const QByteArray a = Bytes(QDir(saved).filePath(n)), b = Bytes(QDir(reference).filePath(n));
            Check(!b.isEmpty() && a == b, QStringLiteral("%1: %2 same bytes as the exporter's").arg(page.Look, n));
        }
    }

    // Three States, open beside the window, shows the pictures of the files
    // of the screen's scale.
    void CompareThreeStates(const TLookPage& page, const QString& reference)
    {
        if (!FForm->ThreeStatesWindow || !FForm->ThreeStatesWindow->isVisible())
            FForm->ThreeStates1Click();
        TThreeStatesWindow* view = FForm->ThreeStatesWindow;
        const int scale = TextScale(view->devicePixelRatioF());
        const QString tail = scale == 2 ? QStringLiteral("@2x.bmp") : QStringLiteral(".bmp");
        std::vector<QImage> expected;
        for (int n = 1; n <= 3; ++n) {
            TBitmap b;
            try {
                b.LoadFromFile(QDir(reference).filePath(QLatin1String(page.Look) + QString::number(n) + tail));
            } catch (const EPlatformError& e) {
                Check(false, e.Message());
                return;
            }
            expected.push_back(b.Image());
        }
        const auto same = [&] {
            const std::vector<TBitmap>& shown = view->Pictures();
            if (shown.size() != expected.size())
                return false;
            for (std::size_t i = 0; i < shown.size(); ++i)
                if (shown[i].Image() != expected[i])
                    return false;
            return true;
        };
        Check(view->PictureScale() == scale && WaitFor(same, 5000),
              QStringLiteral("%1: Three States at scale %2 shows the pictures of %3%4")
                  .arg(page.Look)
                  .arg(view->devicePixelRatioF())
                  .arg(QLatin1String(page.Look), QStringLiteral("1") + tail));
    }

    // File > Exit from the menu, the question answered Yes.
    bool ExitThroughMenu()
    {
        QMenu* file = nullptr;
        for (QAction* a : FForm->menuBar()->actions())
            if (a->menu() && !file)
                file = a->menu();
        if (!file)
            return false;
        QAction* exit = file->actions().isEmpty() ? nullptr : file->actions().constLast();
        if (!exit)
            return false;
        bool answered = false;
        QTimer::singleShot(0, FForm.get(), [&] {
            QMessageBox* box = nullptr;
            WaitFor([&] {
                box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return box && box->isVisible();
            });
            if (!box)
                return;
            Check(box->parentWidget() == FForm.get() && box->windowHandle() &&
                      box->windowHandle()->transientParent() == FForm->windowHandle(),
                  QStringLiteral("the exit question is held by the main window"));
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                Click(yes);
                answered = true;
            }
        });
        exit->trigger();
        return answered;
    }

private:
    TNullAudio FAudio;
    std::unique_ptr<TForm1> FForm;
    std::unique_ptr<TForm2> FDialog;
};

// Whether a line of device pixels of one colour, not the window's, runs along
// each side of the widget as the screen shows it: a frame line rounded off
// the widget at a fractional scale is missing there. X11 only (the screen's
// pixels are read back from the server).
bool FrameOnScreen(const QWidget& box)
{
    QScreen* screen = box.screen();
    const qreal ratio = box.devicePixelRatioF();
    const QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect global(box.mapToGlobal(QPoint(0, 0)), box.size());
    const QRgb window = box.palette().color(QPalette::Window).rgb();
    const int left = int(global.left() * ratio), top = int(global.top() * ratio);
    const int right = int(std::ceil((global.left() + global.width()) * ratio)) - 1;
    const int bottom = int(std::ceil((global.top() + global.height()) * ratio)) - 1;
    // A row (or column) near the side, one colour all along its middle.
    const auto line = [&](bool across, int from, int to) {
        for (int at = from; at <= to; ++at) {
            // Along the side, as far as the screen shows it.
            const int a = std::max(across ? left + 4 : top + 4, 0);
            const int b = std::min(across ? right - 4 : bottom - 4, (across ? shot.width() : shot.height()) - 1);
            if (at < 0 || at >= (across ? shot.height() : shot.width()) || a >= b)
                continue;
            const QRgb first = across ? shot.pixel(a, at) : shot.pixel(at, a);
            bool same = first != window;
            for (int i = a; same && i <= b; ++i)
                same = (across ? shot.pixel(i, at) : shot.pixel(at, i)) == first;
            if (same)
                return true;
        }
        return false;
    };
    // A window larger than the screen (scale 2 on a small one) shows only some sides.
    const bool topShown = top >= 1, leftShown = left >= 1;
    const bool bottomShown = bottom + 1 < shot.height(), rightShown = right + 1 < shot.width();
    return (!topShown || line(true, top - 1, top + 2)) && (!bottomShown || line(true, bottom - 2, bottom + 1)) &&
           (!leftShown || line(false, left - 1, left + 2)) && (!rightShown || line(false, right - 2, right + 1));
}

int RunLooks(const QString& reference, const QString& out)
{
    QTemporaryDir programFolder;
    TDriver d(programFolder.path() + QLatin1Char('/'));
    Check(d.Show(), QStringLiteral("the main window is shown"));
    // Every page's preview box as the screen shows it, before any other window covers it.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        for (const TLookPage& page : kPages) {
            const auto* box = d.Form()->findChild<QWidget*>(QLatin1String(page.PreviewBox));
            Check(box && d.ShowPage(page) && WaitFor([box] { return FrameOnScreen(*box); }, 5000),
                  QStringLiteral("%1: the preview box shows its frame on every side at ratio %2")
                      .arg(page.Look)
                      .arg(d.Form()->devicePixelRatioF()));
        }
    for (const TLookPage& page : kPages) {
        const QString folder = QDir(out).filePath(QLatin1String(page.Look));
        Check(d.SaveThroughWindow(page, folder, TScales::Both),
              QStringLiteral("%1: saved through the window").arg(page.Look));
        // Pictures of the window as drawn at this scale, to look at.
        if (const QString shots = qEnvironmentVariable("VBM_SHOTS"); !shots.isEmpty())
            d.Form()->grab().save(QDir(shots).filePath(QStringLiteral("%1.png").arg(page.Look)));
        d.CompareWithReference(page, folder, QDir(reference).filePath(QLatin1String(page.Look)));
        d.CompareThreeStates(page, QDir(reference).filePath(QLatin1String(page.Look)));
    }
    return gFailures == 0 ? 0 : 1;
}

// A picture of the whole output through weston's screenshooter (a weston
// started with --debug and a renderer that keeps pixels), when VBM_SHOTS
// names a folder for it.
void Shoot(const char* name)
{
    const QString shots = qEnvironmentVariable("VBM_SHOTS");
    if (shots.isEmpty())
        return;
    QProcess p;
    p.setWorkingDirectory(shots);
    p.start(QStringLiteral("weston-screenshooter"), {});
    // The window keeps answering while the compositor draws the output.
    WaitFor([&] { return p.state() == QProcess::NotRunning; });
    const QString to = QDir(shots).filePath(QLatin1String(name) + QStringLiteral(".png"));
    for (const QString& n : QDir(shots).entryList({QStringLiteral("wayland-screenshot*.png")}))
        QFile::rename(QDir(shots).filePath(n), to);
    // Nothing of the output is left black: neither the window's controls nor
    // a full-screen backdrop around a window that kept its size.
    const QImage shot(to);
    int black = 0;
    constexpr int kBlock = 16;
    for (int y = 0; y + kBlock <= shot.height(); y += kBlock)
        for (int x = 0; x + kBlock <= shot.width(); x += kBlock) {
            bool all = true;
            for (int j = 0; j < kBlock && all; ++j)
                for (int i = 0; i < kBlock && all; ++i)
                    all = (shot.pixel(x + i, y + j) & 0xFFFFFF) == 0;
            black += all;
        }
    Check(!shot.isNull() && black == 0, QStringLiteral("after %1 the output shows no black block (%2 of %3x%3)")
                                            .arg(QLatin1String(name))
                                            .arg(black)
                                            .arg(kBlock));
}

int RunSession(const QString& reference, const QString& out)
{
    QTemporaryDir programFolder;
    const QString music = programFolder.filePath(TForm1::MusicFileName());
    {
        // What the program writes beside itself before its window exists.
        QFile f(music);
        Check(f.open(QIODevice::WriteOnly) && f.write("music") == 5, QStringLiteral("the music file is written"));
    }
    {
        TDriver d(programFolder.path() + QLatin1Char('/'));
        Check(d.Show(), QStringLiteral("the main window is shown"));
        TForm1* form = d.Form();
        const QSize size = form->size();
        Check(!(form->windowFlags() & Qt::WindowMaximizeButtonHint),
              QStringLiteral("the main window offers no maximise"));

        const TLookPage& page = kPages[0];
        const QString folder = QDir(out).filePath(QLatin1String(page.Look));
        Check(d.SaveThroughWindow(page, folder), QStringLiteral("one save through the window"));
        d.CompareWithReference(page, folder, QDir(reference).filePath(QLatin1String(page.Look)));

        // What a decoration's maximise box asks of the window (and a
        // full-screen request alike), then the compositor's answer: a
        // fixed-size window that commits its own size against a maximised
        // configure is disconnected here. Whether that happens depends on
        // when the answer arrives, so the request is made several times.
        const QImage before = form->grab().toImage();
        const QRect central = form->centralWidget()->geometry();
        const Qt::WindowState requests[] = {Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowMaximized,
                                            Qt::WindowMaximized};
        for (Qt::WindowState request : requests) {
            QWindow* window = form->windowHandle();
            QSize largest = window->size();
            const QMetaObject::Connection seen =
                QObject::connect(window, &QWindow::widthChanged, [&] { largest = largest.expandedTo(window->size()); });
            window->setWindowStates(request);
            const bool back = WaitFor([&] {
                return largest != size && form->size() == size && !(window->windowStates() & ~Qt::WindowActive);
            });
            QObject::disconnect(seen);
            // Time for a late answer of the compositor to arrive.
            QTest::qWait(300);
            const QString what =
                request == Qt::WindowMaximized ? QStringLiteral("maximise") : QStringLiteral("full-screen");
            Check(largest.width() > size.width(),
                  QStringLiteral("a %1 request: the window took the compositor's size for a moment (%2x%3)")
                      .arg(what)
                      .arg(largest.width())
                      .arg(largest.height()));
            Check(back && form->isVisible() && form->size() == size && form->windowState() == Qt::WindowNoState,
                  QStringLiteral("a %1 request: the window ends unmaximised at its own size (%2x%3)")
                      .arg(what)
                      .arg(form->width())
                      .arg(form->height()));
        }
        // The compositor's own keys (weston's Super+Shift+M and Super+Shift+F):
        // the request reaches the compositor without the window being told,
        // which learns of the state only from the compositor's configure.
        for (Qt::WindowState request : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            QWindow* window = form->windowHandle();
            QSize largest = window->size();
            const QMetaObject::Connection seen =
                QObject::connect(window, &QWindow::widthChanged, [&] { largest = largest.expandedTo(window->size()); });
            {
                const QSignalBlocker untold(window);
                window->setWindowStates(request);
            }
            const bool back = WaitFor([&] {
                return largest != size && form->size() == size && !(window->windowStates() & ~Qt::WindowActive);
            });
            QObject::disconnect(seen);
            QTest::qWait(300);
            const QString what = request == Qt::WindowMaximized ? QStringLiteral("the compositor's maximise")
                                                                : QStringLiteral("the compositor's full-screen");
            Check(back && form->isVisible() && form->size() == size && form->windowState() == Qt::WindowNoState,
                  QStringLiteral("%1: the window ends unmaximised at its own size (%2x%3, took %4x%5)")
                      .arg(what)
                      .arg(form->width())
                      .arg(form->height())
                      .arg(largest.width())
                      .arg(largest.height()));
            Shoot(request == Qt::WindowMaximized ? "maximise" : "fullscreen");
        }
        Check(form->minimumSize() == form->maximumSize() && form->minimumSize() == size &&
                  form->windowHandle()->size() == size,
              QStringLiteral("the window keeps its fixed size"));
        Check(form->centralWidget()->geometry() == central && form->grab().toImage() == before,
              QStringLiteral("the window's contents are as before the requests"));

        // Visual resizing: the preview's bottom-right node dragged with mouse
        // events through the window. The compositor gives no explicit pointer
        // grab, so the drag lives on the implicit one, and nothing may be
        // printed about a grab.
        {
            const Ui::TForm1& ui = form->Controls();
            ui.PageControl1->setCurrentIndex(0);
            ui.EnableVisualResizing1->trigger();
            QWidget* preview = ui.Button10;
            QWidget* box = preview->parentWidget();
            TCustomControl* node = form->Mover ? form->Mover->Node(4) : nullptr;
            const bool shown = node && node->isVisible();
            if (shown) {
                QWindow* window = form->windowHandle();
                const QPoint to = box->mapTo(form, QPoint(100, 60));
                QTest::mousePress(window, Qt::LeftButton, {}, node->mapTo(form, QPoint(2, 2)));
                QTest::mouseEvent(QTest::MouseMove, window, Qt::NoButton, {}, to);
                QTest::mouseRelease(window, Qt::LeftButton, {}, to);
            }
            Check(shown && preview->size() == QSize(95, 55) && ui.JvSpinEdit2->Value() == 95 &&
                      ui.JvSpinEdit1->Value() == 55,
                  QStringLiteral("a drag of the preview's corner node resizes it to 95x55 (%1x%2, edits %3x%4)")
                      .arg(preview->width())
                      .arg(preview->height())
                      .arg(ui.JvSpinEdit2->Value())
                      .arg(ui.JvSpinEdit1->Value()));
            ui.EnableVisualResizing1->trigger();
            Check(!form->Mover && !QWidget::mouseGrabber(), QStringLiteral("visual resizing ends with no grab left"));
        }

        Check(d.ExitThroughMenu(), QStringLiteral("File > Exit asks and Yes is clicked"));
        Check(WaitFor([&] { return !form->isVisible(); }), QStringLiteral("the window closes"));
        Check(QFile::exists(music), QStringLiteral("the music file stays while the window exists"));
    }
    // The window's destroy step, as at the program's end.
    Check(!QFile::exists(music), QStringLiteral("the music file is gone"));
    return gFailures == 0 ? 0 : 1;
}

// Every shared object loaded by now stays mapped until the process ends.
// Under Wayland the first window makes Qt's EGL integration load the graphics
// driver (Mesa's swrast_dri.so here), which keeps a block for the life of the
// process; eglTerminate unloads the driver as the application ends, before
// the sanitizer's leak check at exit, and the block then shows as a leak of
// an "<unknown module>" that no suppression can name. Kept mapped, the
// driver's own globals still hold it and every frame keeps its module's name.
void KeepLoadedModulesMapped()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    // Opened again outside the walk, which holds the loader's lock.
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace
}  // namespace vbm

int main(int argc, char** argv)
{
    vbm::TApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4 || (args[1] != QLatin1String("looks") && args[1] != QLatin1String("session"))) {
        std::fprintf(stderr, "usage: vbm_window_saves looks|session REFERENCE OUT\n");
        return 2;
    }
    std::printf("platform %s, device pixel ratio %.2f\n", qPrintable(QGuiApplication::platformName()),
                app.devicePixelRatio());
    const int rc =
        args[1] == QLatin1String("looks") ? vbm::RunLooks(args[2], args[3]) : vbm::RunSession(args[2], args[3]);
    vbm::KeepLoadedModulesMapped();
    return rc;
}
