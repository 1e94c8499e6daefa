// Replace all of a text that occurs in every tenth code of the generated
// scenarios of 10 and 100 MB, as quillmark-cli replace does it: the replace
// planned over every code, then put in as one step (undone between runs,
// untimed); beside it the text export of the same scenario, the yardstick
// (the replace is meant to cost no more than twice the export).

#include <benchmark/benchmark.h>

#include <map>

#include <QTemporaryDir>

#include "benchmemory.h"
#include "benchexport.h"
#include "benchscenario.h"
#include "gamedata.h"
#include "scenariodocument.h"
#include "scenarioreplace.h"
#include "textexport.h"

namespace {

const QByteArray &Planted(int megabytes)
{
    static std::map<int, QByteArray> cache;
    QByteArray &bytes = cache[megabytes];
    if (bytes.isEmpty())
        bytes = qmtest::WithTextInEveryTenthCode(BenchScenario(megabytes), "needle ");
    return bytes;
}

void BM_ReplaceAllText(benchmark::State &state)
{
    const QByteArray &bytes = Planted(int(state.range(0)));
    ScenarioDocument doc;
    if (bytes.isEmpty() || !doc.GetScenario().LoadFromBytes(bytes)) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    doc.Tree().BuildTree(doc.GetScenario());
    const GameData game;   // the built-in configuration and names
    const ReplaceQuery query{{QStringLiteral("needle"), SearchScope::Text, true, false}, QStringLiteral("thread")};
    std::vector<TreeItem> items;
    size_t replaced = 0;
    for (auto _ : state) {
        items.clear();
        doc.Tree().ForEachInTreeOrder([&items](TreeItem it) { items.push_back(it); });
        const ReplacePlan plan = PlanReplace(game, doc.Tree(), doc.GetScenario(), query, items, false);
        ApplyReplace(doc, plan);
        replaced = plan.edits.size();
        state.PauseTiming();
        doc.History().Undo();
        state.ResumeTiming();
    }
    if (replaced == 0)
        state.SkipWithError("nothing was replaced");
    state.counters["codes_replaced"] = double(replaced);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_ExportTextOfTheSame(benchmark::State &state)
{
    ExportOfTheSame(state, Planted(int(state.range(0))));
}

BENCHMARK(BM_ReplaceAllText)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTextOfTheSame)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
