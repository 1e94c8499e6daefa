// The edit history on the 10 MB benchmark scenario: 1,000 deletes at random
// items and their undos, the memory the history takes for them, and undoing
// them after a save has renumbered every record.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "benchmemory.h"
#include "benchscenario.h"
#include "scenariodocument.h"
#include "scenariowriter.h"
#include "treecommands.h"

namespace {

constexpr int DELETES = 1000;

// Opens the scenario in doc and picks DELETES items that Delete accepts, one
// after another, then undoes them all and clears the history; empty (and the
// benchmark marked as failed) when the scenario did not load.
std::vector<TreeItem> Prepare(benchmark::State &state, ScenarioDocument &doc)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    if (bytes.isEmpty() || !doc.GetScenario().LoadFromBytes(bytes)) {
        state.SkipWithError("generated scenario did not load");
        return {};
    }
    doc.Tree().BuildTree(doc.GetScenario());
    std::mt19937 rng(77);
    TreeCommands cmd(doc);
    std::vector<TreeItem> picked;
    while (int(picked.size()) < DELETES) {
        const std::vector<TreeItem> items = doc.Tree().PreOrder();
        const TreeItem it = items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng)];
        // Codes only: a scene or section would take most of the file with it.
        if (doc.Tree().Level(it) < 3 || cmd.DeleteItem(it).Refused())
            continue;
        picked.push_back(it);
    }
    while (doc.History().CanUndo())
        doc.History().Undo();
    doc.History().Clear();
    return picked;
}

void BM_DeleteThenUndo1000(benchmark::State &state)
{
    ScenarioDocument doc;
    const std::vector<TreeItem> picked = Prepare(state, doc);
    if (picked.empty())
        return;
    TreeCommands cmd(doc);
    EditHistory &h = doc.History();
    size_t historyBytes = 0, heapBytes = 0, itemCount = 0;
    for (auto _ : state) {
        const size_t heapBefore = benchmem::HeapInUse();
        for (TreeItem it : picked)
            cmd.DeleteItem(it);
        state.PauseTiming();
        historyBytes = h.MemoryBytes();
        heapBytes = benchmem::HeapInUse() - heapBefore;
        itemCount = size_t(doc.Tree().ItemCount());
        state.ResumeTiming();
        while (h.CanUndo())
            h.Undo();
        // Freed untimed, so that the next round's heap count sees new steps.
        state.PauseTiming();
        h.Clear();
        state.ResumeTiming();
    }
    state.counters["steps"] = DELETES;
    state.counters["items_left"] = double(itemCount);
    state.counters["history_B"] = double(historyBytes);
    state.counters["history_B_per_step"] = double(historyBytes) / DELETES;
    state.counters["heap_B_per_step"] = double(heapBytes) / DELETES;
    state.counters["records"] = doc.GetScenario().GetCount();
}
BENCHMARK(BM_DeleteThenUndo1000)->Arg(10)->Unit(benchmark::kMillisecond);

// The deletes, the renumbering of a save or export (every record moves, the
// deleted ones are kept after the shown ones), then the undos; only the undos
// are timed.
void BM_UndoAfterSave1000(benchmark::State &state)
{
    ScenarioDocument doc;
    const std::vector<TreeItem> picked = Prepare(state, doc);
    if (picked.empty())
        return;
    TreeCommands cmd(doc);
    EditHistory &h = doc.History();
    bool reordered = true;
    for (auto _ : state) {
        state.PauseTiming();
        for (TreeItem it : picked)
            cmd.DeleteItem(it);
        reordered = reordered && ReorderToTree(doc.Tree(), doc.GetScenario());
        state.ResumeTiming();
        while (h.CanUndo())
            h.Undo();
    }
    if (!reordered)
        state.SkipWithError("the records could not be reordered");
    state.counters["undos"] = DELETES;
    state.counters["records"] = doc.GetScenario().GetCount();
}
BENCHMARK(BM_UndoAfterSave1000)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
