// The shared entry of the benchmark programs and their yardstick: a plain
// fill of a bitmap of the same size as the look being measured.

#include "platform/Application.h"
#include "platform/Bitmap.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace vbm;

void BM_PlainFill(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    TBitmap bmp(w, h);
    bmp.Canvas().Brush.Color = 0x00FFEEDD;
    for (auto _ : state) {
        bmp.Canvas().FillRect(Rect(0, 0, w, h));
        benchmark::DoNotOptimize(bmp.ScanLine(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainFill)->Args({65, 33})->Args({999, 999})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Captions go through the font engine, which needs the application object; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
