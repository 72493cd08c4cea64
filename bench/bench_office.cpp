// Painting the office look, plain and with a glyph, beside a plain fill of the
// same bitmap: the corners, outline, edge and caption should cost little more
// than one fill.

#include "look/OfficeLook.h"
#include "platform/Bitmap.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vbm;

TOfficeButtonLook Look(int w, int h, bool hot)
{
    TOfficeButtonLook l;
    l.Width = w;
    l.Height = h;
    l.Caption = QStringLiteral("&Button");
    l.IsHot = hot;
    return l;
}

void BM_PaintPushButton(benchmark::State& state)
{
    const TOfficeButtonLook look = Look(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    const TOfficeColors colours = OfficeColors(32);
    TBitmap bmp(look.Width, look.Height);
    for (auto _ : state) {
        PaintPushButton(bmp.Canvas(), look, colours);
        benchmark::DoNotOptimize(bmp.ScanLine(0));
        benchmark::ClobberMemory();
    }
}

// A 16 x 16 glyph, dimmed at rest or shadowed when hot: the per-pixel helpers.
void BM_PaintBitButton(benchmark::State& state)
{
    TOfficeButtonLook look = Look(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    look.Glyph.SetSize(16, 16);
    look.Glyph.Canvas().Brush.Color = clRed;
    look.Glyph.Canvas().FillRect(Rect(2, 2, 14, 14));
    const TOfficeColors colours = OfficeColors(32);
    TBitmap bmp(look.Width, look.Height);
    for (auto _ : state) {
        PaintBitButton(bmp.Canvas(), look, colours);
        benchmark::DoNotOptimize(bmp.ScanLine(0));
        benchmark::ClobberMemory();
    }
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"w", "h", "hot"});
    for (int hot : {0, 1}) {
        b->Args({65, 33, hot});
        b->Args({999, 999, hot});
    }
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_PaintPushButton)->Apply(Sizes);
BENCHMARK(BM_PaintBitButton)->Apply(Sizes);

}  // namespace
