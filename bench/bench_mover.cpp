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

void NodeDragStep(benchmark::State& state, int page, TCustomControl* (*preview)(TForm1&),
                  void (*setSize)(TForm1&, int, int))
{
    QTemporaryDir folder;
    TNullAudio audio;
    TForm1 form(audio, folder.path() + QLatin1Char('/'));
    form.PageControl1->setCurrentIndex(page);
    const int w = int(state.range(0)), h = int(state.range(1));
    setSize(form, w, h);
    form.show();
    QApplication::processEvents();
    form.EnableVisualResizing1Click();
    TCustomControl* target = preview(form);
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
    if (target->size() != QSize(std::min(w, 999), std::min(h, 999)))
        state.SkipWithError("the drag did not size the preview");
}

void BM_NodeDragGradient(benchmark::State& state)
{
    NodeDragStep(
        state, 0, [](TForm1& f) -> TCustomControl* { return f.Button10; },
        [](TForm1& f, int w, int h) {
            f.JvSpinEdit1->SetValue(h);
            f.JvSpinEdit2->SetValue(w);
        });
}

void BM_NodeDragXP(benchmark::State& state)
{
    NodeDragStep(
        state, 1, [](TForm1& f) -> TCustomControl* { return f.dxButton1; },
        [](TForm1& f, int w, int h) {
            f.JvSpinEdit4->SetValue(h);
            f.JvSpinEdit5->SetValue(w);
        });
}

BENCHMARK(BM_NodeDragGradient)
    ->Args({65, 33})
    ->Args({999, 999})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->MeasureProcessCPUTime()  // Qt fills large areas on worker threads too
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_NodeDragXP)
    ->Args({65, 33})
    ->Args({999, 999})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->MeasureProcessCPUTime()  // Qt fills large areas on worker threads too
    ->DisplayAggregatesOnly(true);

}  // namespace
