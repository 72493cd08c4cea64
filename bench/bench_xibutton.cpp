// Paint cost of the glass button against a plain fill of the same bitmap.
// Target: at 999 x 999 a paint costs at most two plain fills.

#include "platform/Bitmap.h"
#include "widgets/XiButton.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vbm;

void BM_XiPaint(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    const bool gradient = state.range(2) != 0;
    TXiButton button;
    button.SetBounds(0, 0, w, h);
    button.SetColorScheme(csNeoSky);
    button.SetGradient(gradient);
    button.SetCaption(QStringLiteral("Button"));
    TBitmap bmp(w, h);
    for (auto _ : state) {
        button.PaintTo(bmp.Canvas());
        benchmark::DoNotOptimize(bmp.ScanLine(0));
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_XiPaint)
    ->ArgNames({"w", "h", "gradient"})
    ->Args({65, 33, 0})
    ->Args({65, 33, 1})
    ->Args({999, 999, 0})
    ->Args({999, 999, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
