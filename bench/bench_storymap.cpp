// The story map of the generated scenarios of 10 and 100 MB: the graph built
// from the tree (with and without variables), and Graphviz's layout of one
// scene's map (what the window lays out of a large map at a time) and of the
// whole map of 10 MB. Layouts run in a copy of the process: real time.

#include <benchmark/benchmark.h>

#include "benchscenario.h"
#include "gamedata.h"
#include "graphlayout.h"
#include "scenario.h"
#include "scenariotree.h"
#include "storymap.h"

namespace {

struct Loaded {
    Scenario scn;
    ScenarioTree tree;
    bool ok = false;
};

Loaded &Load(int megabytes)
{
    static std::map<int, Loaded> cache;
    Loaded &l = cache[megabytes];
    if (!l.ok) {
        const QByteArray &bytes = BenchScenario(megabytes);
        l.ok = !bytes.isEmpty() && l.scn.LoadFromBytes(bytes);
        if (l.ok)
            l.tree.BuildTree(l.scn);
    }
    return l;
}

// The whole map with its variables, as the window draws it.
StoryGraph MapOf(Loaded &l)
{
    const GameData game;
    StoryMapOptions options;
    options.variables = true;
    return FileStoryMap(game, l.tree, l.scn, options);
}

void BM_StoryMapBuild(benchmark::State &state)
{
    Loaded &l = Load(int(state.range(0)));
    if (!l.ok) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    const GameData game;
    StoryMapOptions options;
    options.variables = state.range(1) != 0;
    size_t edges = 0;
    for (auto _ : state) {
        const StoryGraph g = FileStoryMap(game, l.tree, l.scn, options);
        edges = g.edges.size();
        benchmark::DoNotOptimize(edges);
    }
    state.counters["edges"] = double(edges);
    state.SetBytesProcessed(int64_t(state.iterations()) * BenchScenario(int(state.range(0))).size());
}
BENCHMARK(BM_StoryMapBuild)->Args({10, 0})->Args({10, 1})->Args({100, 0})->Args({100, 1})->Unit(benchmark::kMillisecond);

// Each scene in turn, as a modder stepping through the picker would.
void BM_StoryMapSceneLayout(benchmark::State &state)
{
    Loaded &l = Load(int(state.range(0)));
    if (!l.ok) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    const StoryGraph whole = MapOf(l);
    int scene = 0;
    size_t nodes = 0;
    for (auto _ : state) {
        scene = scene % whole.scenes + 1;
        const QByteArray dot = StoryMapDot(SceneOfStoryMap(whole, scene)).toUtf8();
        const GraphLayout layout = LayoutDot(dot);
        if (!layout.ok) {
            state.SkipWithError(qPrintable(layout.error));
            return;
        }
        nodes += layout.nodes.size();
    }
    state.counters["nodes"] = benchmark::Counter(double(nodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StoryMapSceneLayout)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole map of a file at once, as the window lays out a map of up to a
// few thousand nodes.
void BM_StoryMapWholeLayout(benchmark::State &state)
{
    Loaded &l = Load(int(state.range(0)));
    if (!l.ok) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    const QByteArray dot = StoryMapDot(MapOf(l)).toUtf8();
    for (auto _ : state) {
        const GraphLayout layout = LayoutDot(dot);
        if (!layout.ok) {
            state.SkipWithError(qPrintable(layout.error));
            return;
        }
        benchmark::DoNotOptimize(layout.nodes.size());
    }
}
BENCHMARK(BM_StoryMapWholeLayout)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
