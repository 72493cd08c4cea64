// Painting the gradient button in each style, beside a plain fill of the same
// bitmap as the yardstick: a style should cost a few plain fills at most.

#include "platform/Bitmap.h"
#include "widgets/GradBtn.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vbm;

constexpr TGradientStyle kStyles[] = {gsHorizontal, gsVertical, gsElliptic, gsRectangle, gsVertCenter, gsHorizCenter};

// The whole paint as the export takes it: fill, frame, caption, copy.
void BM_PaintTo(benchmark::State& state)
{
    TGradBtn btn;
    btn.SetBounds(0, 0, int(state.range(0)), int(state.range(1)));
    btn.SetCaption(QStringLiteral("&Button"));
    btn.SetGradientStyle(kStyles[state.range(2)]);
    TBitmap bmp(btn.Width(), btn.Height());
    for (auto _ : state) {
        btn.PaintTo(bmp.Canvas());
        benchmark::DoNotOptimize(bmp.ScanLine(0));
    }
}

// The fill alone, fast and plain.
void BM_Fill(benchmark::State& state)
{
    TBitmap bmp(int(state.range(0)), int(state.range(1)));
    const auto style = kStyles[state.range(2)];
    for (auto _ : state) {
        PaintGradient(bmp, style, clNavy, clAqua);
        benchmark::DoNotOptimize(bmp.ScanLine(0));
    }
}

void BM_FillNaive(benchmark::State& state)
{
    TBitmap bmp(int(state.range(0)), int(state.range(1)));
    const auto style = kStyles[state.range(2)];
    for (auto _ : state) {
        PaintGradientNaive(bmp, style, clNavy, clAqua);
        benchmark::DoNotOptimize(bmp.ScanLine(0));
    }
}

void SizesAndStyles(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"w", "h", "style"});
    for (int s = 0; s < 6; ++s) {
        b->Args({65, 33, s});
        b->Args({999, 999, s});
    }
}

BENCHMARK(BM_PaintTo)->Apply(SizesAndStyles);
BENCHMARK(BM_Fill)->Apply(SizesAndStyles);
BENCHMARK(BM_FillNaive)->Apply(SizesAndStyles);

}  // namespace
