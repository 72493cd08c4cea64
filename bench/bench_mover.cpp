// One step of a node drag in the main window: the move reaches the bottom-right
// node, the preview takes its new size, and the whole window is repainted,
// as each mouse move of a drag does. The preview alternates between two sizes
// one pixel apart, so every step really resizes.

#include "app/Unit1.h"
#include "platform/Audio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace {

using namespace vbm;

void SendMouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, w->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A page's index, its preview and its height and width spin edits.
struct Page {
    int Index;
    QWidget* (*Preview)(TForm1&);
    TJvSpinEdit* (*HeightEdit)(TForm1&);
    TJvSpinEdit* (*WidthEdit)(TForm1&);
};
const Page kGradient{0, [](TForm1& f) -> QWidget* { return f.Controls().Button10; },
                     [](TForm1& f) { return f.Controls().JvSpinEdit1; },
                     [](TForm1& f) { return f.Controls().JvSpinEdit2; }};
const Page kXP{1, [](TForm1& f) -> QWidget* { return f.Controls().dxButton1; },
               [](TForm1& f) { return f.Controls().JvSpinEdit4; }, [](TForm1& f) { return f.Controls().JvSpinEdit5; }};
const Page kGlass{2, [](TForm1& f) -> QWidget* { return f.Controls().XiButton1; },
                  [](TForm1& f) { return f.Controls().JvSpinEdit6; },
                  [](TForm1& f) { return f.Controls().JvSpinEdit7; }};
const Page kOffice{3, [](TForm1& f) -> QWidget* { return f.Controls().OfficeButton; },
                   [](TForm1& f) { return f.Controls().JvSpinEdit8; },
                   [](TForm1& f) { return f.Controls().JvSpinEdit9; }};

void BM_NodeDrag(benchmark::State& state, const Page& page)
{
    QTemporaryDir folder;
    TNullAudio audio;
    TForm1 form(audio, folder.path() + QLatin1Char('/'));
    form.Controls().PageControl1->setCurrentIndex(page.Index);
    const int w = int(state.range(0)), h = int(state.range(1));
    page.HeightEdit(form)->SetValue(h);
    page.WidthEdit(form)->SetValue(w);
    form.show();
    QApplication::processEvents();
    form.EnableVisualResizing1Click();
    QWidget* target = page.Preview(form);
    TCustomControl* node = form.Mover->Node(4);
    QWidget* box = target->parentWidget();
    // The pointer positions that make the preview w x h and one pixel smaller each way.
    const QPoint full = box->mapToGlobal(target->pos() + QPoint(w, h));
    const QPoint smaller = full - QPoint(1, 1);
    SendMouse(node, QEvent::MouseButtonPress, node->mapToGlobal(QPoint(2, 2)), Qt::LeftButton, Qt::LeftButton);
    bool shrink = true;
    for (auto _ : state) {
        SendMouse(node, QEvent::MouseMove, shrink ? smaller : full, Qt::NoButton, Qt::LeftButton);
        form.repaint();
        shrink = !shrink;
    }
    SendMouse(node, QEvent::MouseMove, full, Qt::NoButton, Qt::LeftButton);
    SendMouse(node, QEvent::MouseButtonRelease, full, Qt::LeftButton, Qt::NoButton);
    if (target->size() != QSize(w, h))
        state.SkipWithError("the drag did not size the preview");
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Args({65, 33})
        ->Args({999, 999})
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(9)
        ->MeasureProcessCPUTime()  // Qt fills large areas on worker threads too
        ->DisplayAggregatesOnly(true);
}

BENCHMARK_CAPTURE(BM_NodeDrag, Gradient, kGradient)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_NodeDrag, XP, kXP)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_NodeDrag, Glass, kGlass)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_NodeDrag, Office, kOffice)->Apply(Sizes);

}  // namespace
