// Painting the XP-look button against a plain fill of the same bitmap, and
// the gradient rebuild that a size change costs.

#include "platform/Bitmap.h"
#include "widgets/JvXPButton.h"

#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vbm;

struct Preview {
    explicit Preview(int w, int h, bool ring)
    {
        Host = std::make_unique<QWidget>();
        Button = new TJvXPButton(Host.get());
        Button->SetBounds(0, 0, w, h);
        Button->SetCaption(QStringLiteral("Button"));
        Button->SetFont(TFont(QStringLiteral("MS Sans Serif"), -11, 0, clBlack));
        // An eligible default button wears the focus ring around an inset face.
        if (ring)
            Button->SetDefault(true);
    }
    std::unique_ptr<QWidget> Host;
    TJvXPButton* Button;
};

void PaintBench(benchmark::State& state, bool ring)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    Preview p(w, h, ring);
    if (p.Button->SpecialState(false) != ring)
        state.SkipWithError("the preview is not in the wanted state");
    TBitmap bmp(w, h);
    for (auto _ : state) {
        p.Button->PaintTo(bmp.Canvas());
        benchmark::DoNotOptimize(bmp.ScanLine(0));
    }
}

void BM_PaintPlain(benchmark::State& state) { PaintBench(state, false); }
void BM_PaintRing(benchmark::State& state) { PaintBench(state, true); }

void BM_GradientRebuild(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    Preview p(w, h, false);
    bool grow = true;
    for (auto _ : state) {
        // Every size change rebuilds all four gradients.
        p.Button->SetBounds(0, 0, w, grow ? h + 1 : h);
        grow = !grow;
        benchmark::DoNotOptimize(p.Button->BackgroundGradient().Height());
    }
}

void Sizes(benchmark::internal::Benchmark* b) { b->Args({65, 33})->Args({999, 999}); }

BENCHMARK(BM_PaintPlain)->Apply(Sizes);
BENCHMARK(BM_PaintRing)->Apply(Sizes);
BENCHMARK(BM_GradientRebuild)->Apply(Sizes);

}  // namespace
