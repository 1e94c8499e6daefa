// The problems list on the 10 and 100 MB generated scenarios: the first check
// of everything, without and with the warnings about parameter values
// (compare with bench_save's open-and-save round trip of the same size), and the re-check after one edit (Delete, Paste of a sub-event,
// Move down), timed alone: the edit itself and its undo are not counted.

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "benchscenario.h"
#include "codeclipboard.h"
#include "codetable.h"
#include "gamedata.h"
#include "paramwarnings.h"
#include "problemchecker.h"
#include "scenariodocument.h"
#include "treecommands.h"

namespace {

bool Open(benchmark::State &state, ScenarioDocument &doc)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    if (bytes.isEmpty() || !doc.GetScenario().LoadFromBytes(bytes)) {
        state.SkipWithError("generated scenario did not load");
        return false;
    }
    doc.Tree().BuildTree(doc.GetScenario());
    return true;
}

// withWarnings: the parameter values too, as the editor checks them (on
// every core: the window's rule allows it).
void FirstCheck(benchmark::State &state, bool withWarnings)
{
    ScenarioDocument doc;
    if (!Open(state, doc))
        return;
    int errors = 0, warnings = 0;
    for (auto _ : state) {
        ProblemChecker checker(doc.Tree(), doc.GetScenario());
        if (withWarnings)
            checker.SetWarningRule(MakeParamWarningRule(GameData()), ProblemChecker::RuleThreads::Any);
        errors = checker.ErrorCount();
        warnings = checker.WarningCount();
    }
    if (errors != 0)
        state.SkipWithError("the generated scenario has errors");
    state.counters["warnings"] = warnings;
    state.SetBytesProcessed(int64_t(state.iterations()) * BenchScenario(int(state.range(0))).size());
}

void BM_ProblemsFirstCheck(benchmark::State &state) { FirstCheck(state, false); }
void BM_ProblemsFirstCheckWithWarnings(benchmark::State &state) { FirstCheck(state, true); }

enum class Edit { Delete, PasteSubEvent, MoveDown };

// Each iteration: one edit at a random code, the re-check (timed), the undo
// and its re-check (not timed).
void RunEdit(benchmark::State &state, Edit edit)
{
    ScenarioDocument doc;
    if (!Open(state, doc))
        return;
    ProblemChecker checker(doc.Tree(), doc.GetScenario());
    checker.Update();
    TreeCommands cmd(doc);
    const std::vector<TreeItem> items = doc.Tree().PreOrder();
    std::mt19937 rng(5);
    // A sub-event on the clipboard: a code 1 and what follows it.
    if (edit == Edit::PasteSubEvent)
        for (TreeItem it : items)
            if (doc.Tree().GetRecordIndex(it) >= 0 && doc.GetScenario().GetCode(doc.Tree().GetRecordIndex(it)) == CODE_SUBEVENT) {
                cmd.Copy(it);
                break;
            }
    for (auto _ : state) {
        TreeItem it = NO_ITEM;
        CommandResult r = CommandResult::Refuse(u"");
        for (int tries = 0; tries < 100 && r.Refused(); ++tries) {
            it = items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng)];
            if (doc.Tree().Level(it) < 3)
                continue;
            r = edit == Edit::Delete ? cmd.DeleteItem(it)
                : edit == Edit::PasteSubEvent ? cmd.PasteSubtree(it)
                                              : cmd.MoveItem(it, true);
        }
        const auto start = std::chrono::steady_clock::now();
        checker.Update();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!r.Refused())
            doc.History().Undo();
        checker.Update();
    }
    state.counters["errors"] = checker.ErrorCount();
}

void BM_RecheckAfterDelete(benchmark::State &state) { RunEdit(state, Edit::Delete); }
void BM_RecheckAfterPasteSubEvent(benchmark::State &state) { RunEdit(state, Edit::PasteSubEvent); }
void BM_RecheckAfterMoveDown(benchmark::State &state) { RunEdit(state, Edit::MoveDown); }

BENCHMARK(BM_ProblemsFirstCheck)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProblemsFirstCheckWithWarnings)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecheckAfterDelete)->Arg(100)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecheckAfterPasteSubEvent)->Arg(100)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecheckAfterMoveDown)->Arg(100)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
