// Search of generated scenarios of 10 and 100 MB for what is not there (the
// worst case: every line made and tested), by line text, by text and by
// number and by variable; compare with bench_export's listing and bench_load's load of the
// same sizes.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "benchexport.h"
#include "benchscenario.h"
#include "gamedata.h"
#include "piecesinorder.h"
#include "scenario.h"
#include "scenariosearch.h"
#include "scenariotree.h"
#include "textexport.h"

namespace {

void RunSearch(benchmark::State &state, SearchScope scope, const QString &pattern)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    Scenario scn;
    ScenarioTree tree;
    if (bytes.isEmpty() || !scn.LoadFromBytes(bytes)) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    tree.BuildTree(scn);
    const SearchQuery query{pattern, scope, false, false};
    size_t found = 0;
    const GameData game;   // the built-in configuration and names
    for (auto _ : state) {
        found = SearchScenario(game, tree, scn, query).size();
        benchmark::DoNotOptimize(found);
    }
    if (found != 0)
        state.SkipWithError("the pattern was found; the case is meant to find nothing");
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_SearchLine(benchmark::State &state) { RunSearch(state, SearchScope::Line, QStringLiteral("zq\u00e6nowhere")); }
void BM_SearchText(benchmark::State &state) { RunSearch(state, SearchScope::Text, QStringLiteral("zq\u00e6nowhere")); }
void BM_SearchNumber(benchmark::State &state) { RunSearch(state, SearchScope::Number, QStringLiteral("-123456789")); }

void BM_SearchVariable(benchmark::State &state) { RunSearch(state, SearchScope::Variable, QStringLiteral("3998")); }

// As the window's search pane runs it: the lines in the words the window
// shows, in its steps (2,048 items for each core); and the export of the same
// scenario, the yardstick, in the same run.
void BM_SearchLineAsTheWindowDoes(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    Scenario scn;
    ScenarioTree tree;
    if (bytes.isEmpty() || !scn.LoadFromBytes(bytes)) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    tree.BuildTree(scn);
    SearchQuery query{QStringLiteral("zq\u00e6nowhere"), SearchScope::Line, false, false};
    query.wording = Wording::Shown;
    const GameData game;
    size_t found = 0;
    for (auto _ : state) {
        IncrementalSearch search(game, tree, scn, query);
        std::vector<SearchMatch> out;
        while (search.Continue(tree, scn, 2048 * size_t(ThreadsFor(0)), out)) {
        }
        found = out.size();
    }
    if (found != 0)
        state.SkipWithError("the pattern was found; the case is meant to find nothing");
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

void BM_ExportForTheSearch(benchmark::State &state)
{
    ExportOfTheSame(state, BenchScenario(int(state.range(0))));
}

BENCHMARK(BM_SearchLine)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchLineAsTheWindowDoes)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportForTheSearch)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchText)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchNumber)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchVariable)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
