// The text form of generated scenarios of 10 and 100 MB: ToText of a loaded
// scenario, and FromText of that text with the save to bytes after it. The
// goal: each within twice the text export's time (bench_export).

#include <benchmark/benchmark.h>

#include "benchscenario.h"
#include "scenario.h"
#include "scenariotree.h"
#include "scenariowriter.h"
#include "textform.h"

namespace {

void BM_ToText(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    CScenario scn;
    ScenarioTree tree;
    if (bytes.isEmpty() || !scn.LoadFromBytes(bytes)) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    tree.BuildTree(scn);
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray text = ToText(tree, scn);
        size = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["text_MB"] = double(size) / 1e6;
}
BENCHMARK(BM_ToText)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_FromTextAndSave(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    CScenario loaded;
    ScenarioTree loadedTree;
    if (bytes.isEmpty() || !loaded.LoadFromBytes(bytes)) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    loadedTree.BuildTree(loaded);
    const QByteArray text = ToText(loadedTree, loaded);
    for (auto _ : state) {
        CScenario scn;
        ScenarioTree tree;
        TextFormError error;
        if (!FromText(text, scn, tree, error)) {
            state.SkipWithError(qPrintable(error.ToString()));
            return;
        }
        QByteArray image;
        if (!SaveScenarioToBytes(tree, scn, image).ok) {
            state.SkipWithError("the save refused the scenario");
            return;
        }
        benchmark::DoNotOptimize(image.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_FromTextAndSave)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
