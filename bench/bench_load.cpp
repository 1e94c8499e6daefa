// Loading speed and memory on generated scenarios of about 1, 10 and 100 MB:
// hundreds of scenes, sections near the 64 KB limit, every code, sub-events,
// test chains and jumps. The time per megabyte should not grow with the size.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "benchmemory.h"
#include "benchscenario.h"
#include "scenario.h"

namespace {

void Counters(benchmark::State &state, const QByteArray &bytes)
{
    // Heap held by a freshly loaded scenario (record array, parameter bytes,
    // allocator overhead), measured by glibc's allocator statistics and the
    // large arrays' own count around construction and load; the file image
    // itself is not counted.
    const size_t before = benchmem::HeapInUse();
    auto *scn = new Scenario;
    scn->LoadFromBytes(bytes);
    const size_t after = benchmem::HeapInUse();
    const double records = scn->GetCount();
    size_t params = 0;
    for (int i = 0; i < scn->GetCount(); ++i)
        params += size_t(scn->ParamsAt(i).size());
    delete scn;
    state.counters["records"] = records;
    state.counters["heap_B_per_record"] = double(after - before) / records;
    state.counters["param_B_per_record"] = double(params) / records;
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
}

void BM_LoadFromBytes(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    if (bytes.isEmpty()) {
        state.SkipWithError("generated scenario did not load");
        return;
    }
    Scenario scn;
    for (auto _ : state) {
        const bool ok = scn.LoadFromBytes(bytes);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    Counters(state, bytes);
    scn = Scenario();
    benchmem::CountPeak(state, double(bytes.size()), [&] { scn.LoadFromBytes(bytes); });
}
BENCHMARK(BM_LoadFromBytes)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// From a file, as the editor and quillmark-cli open one.
void BM_LoadFile(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.eex"));
    QFile f(path);
    if (bytes.isEmpty() || !dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot prepare the scenario file");
        return;
    }
    f.close();
    Scenario scn;
    const auto load = [&] { return scn.Load(path); };
    for (auto _ : state) {
        const bool ok = load();
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    scn = Scenario();
    benchmem::CountPeak(state, double(bytes.size()), load);
}

BENCHMARK(BM_LoadFile)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
