// A caption of 100,000 characters in every look, at the preview size and
// the largest one. Target: each paint well under half a second, whatever the
// caption's length (the text drawing shortens an overlong line by searching
// for the prefix that fits, not one character at a time).

#include "platform/Bitmap.h"
#include "widgets/GradBtn.h"
#include "widgets/JvXPButton.h"
#include "widgets/XiButton.h"

#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vbm;

// Words of a few letters with an accelerator mark now and then, or one endless word.
QString LongCaption(int length, bool words)
{
    const QString piece = words ? QStringLiteral("Save &all the pictures now ") : QStringLiteral("Wide&Caption");
    QString s;
    s.reserve(length + piece.size());
    while (s.size() < length)
        s += piece;
    s.truncate(length);
    return s;
}

template <class Look>
void PaintLongCaption(benchmark::State& state)
{
    const int length = int(state.range(0)), w = int(state.range(1)), h = int(state.range(2));
    const bool words = state.range(3) != 0;
    QWidget host;
    auto* button = new Look(&host);
    button->SetBounds(0, 0, w, h);
    button->SetCaption(LongCaption(length, words));
    TBitmap bmp(w, h);
    for (auto _ : state) {
        button->PaintTo(bmp.Canvas());
        benchmark::DoNotOptimize(bmp.ScanLine(0));
        benchmark::ClobberMemory();
    }
}

void BM_LongCaptionGradient(benchmark::State& state) { PaintLongCaption<TGradBtn>(state); }
void BM_LongCaptionXP(benchmark::State& state) { PaintLongCaption<TJvXPButton>(state); }
void BM_LongCaptionGlass(benchmark::State& state) { PaintLongCaption<TXiButton>(state); }

void Captions(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"chars", "w", "h", "words"})->Unit(benchmark::kMillisecond)->Iterations(3);
    for (const int words : {0, 1}) {
        b->Args({1250, 65, 33, words});
        b->Args({100000, 65, 33, words});
        b->Args({100000, 999, 999, words});
    }
}

BENCHMARK(BM_LongCaptionGradient)->Apply(Captions);
BENCHMARK(BM_LongCaptionXP)->Apply(Captions);
BENCHMARK(BM_LongCaptionGlass)->Apply(Captions);

}  // namespace
