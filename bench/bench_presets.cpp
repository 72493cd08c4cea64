// Merging another presets file into the database (the presets manager's
// "Merge/Update Database"): n presets, half of them new, into a database of
// n/2. Target: 10,000 presets well under a second (one pass with an index of
// the names, one write of the file; it once took 73 s).

#include "presets/PresetsDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace vbm;

const QByteArray kLine =
    "$00B35900|$00FFA851|$00FFEEDD|$00FFA953|$00FFB66C|$00FFECD9|$00B35900|$00FF9E3E|"
    "$00FFEBD7|$00FFA346|$00FFE4CA|$00B35900|$00FFD3A8|$00FFB366|$00FFCE9D|$00FF9E3E|-1";

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
}

void BM_MergePresets(benchmark::State& state)
{
    const int n = int(state.range(0));
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Database.ini"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.ini"));
    QByteArray ours = "[1Presets]\r\n", other = "[1Presets]\r\n";
    for (int i = 0; i < n; ++i) {
        const QByteArray entry = "Preset " + QByteArray::number(i) + "=" + kLine + "\r\n";
        if (i % 2 == 0)
            ours += entry;
        other += entry;
    }
    Write(theirs, other);
    for (auto _ : state) {
        state.PauseTiming();
        Write(database, ours);
        state.ResumeTiming();
        if (MergePresets(database, theirs) != TMergeResult::Merged)
            state.SkipWithError("not merged");
    }
}
BENCHMARK(BM_MergePresets)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
