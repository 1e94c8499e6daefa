// The recovery journal at 10 and 100 MB: one edit with the journal on
// against off (the edit only tells the journal, which writes later), the
// copy of the records and the tree that the write takes on the event loop,
// and the whole write of the journal after one edit (text form, sum and
// atomic write to a file, as the worker thread does it).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "benchmain.h"
#include "benchscenario.h"
#include "leftjournal.h"
#include "scenariodocument.h"
#include "recoveryjournal.h"
#include "scenariobuilder.h"
#include "textform.h"
#include "treecommands.h"

namespace {

// A document of the benchmark's scenario and a code 9 in it, whose
// parameter the edits change.
struct EditedDoc {
    ScenarioDocument doc;
    TreeItem item = NO_ITEM;
    QTemporaryDir dir;
    RecoveryJournals journals{dir.filePath(QStringLiteral("recovery")), 949};
    bool started = false;

    explicit EditedDoc(int megabytes)
    {
        QString why;
        started = dir.isValid() && journals.Start(why);
        if (!doc.GetScenario().LoadFromBytes(BenchScenario(megabytes)))
            return;
        doc.Tree().BuildTree(doc.GetScenario());
        // The first code 9 (a delay) of the scenario.
        for (int r = 0; r < doc.GetScenario().GetCount() && item == NO_ITEM; ++r)
            if (doc.GetScenario().CodeAt(r) == 9 && doc.GetScenario().ParamsAt(r).size() == 6)
                item = doc.Tree().FindItemByRecord(r);
    }
};

void Edits(benchmark::State &state, bool journal)
{
    EditedDoc d(int(state.range(0)));
    if (d.item == NO_ITEM || !d.started) {
        state.SkipWithError("cannot prepare the document");
        return;
    }
    if (journal)
        d.journals.Watch(&d.doc);
    TreeCommands cmd(d.doc);
    int32_t value = 0;
    for (auto _ : state) {
        if (cmd.ReplaceParams(d.item, qmtest::P32(++value)).item == NO_ITEM) {
            state.SkipWithError("the edit was refused");
            return;
        }
    }
}

void BM_EditJournalOff(benchmark::State &state) { Edits(state, false); }
void BM_EditJournalOn(benchmark::State &state) { Edits(state, true); }
BENCHMARK(BM_EditJournalOff)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditJournalOn)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// What a write costs the event loop: the copies it takes with it.
void BM_JournalSnapshot(benchmark::State &state)
{
    EditedDoc d(int(state.range(0)));
    if (d.item == NO_ITEM) {
        state.SkipWithError("cannot prepare the document");
        return;
    }
    for (auto _ : state) {
        ScenarioTree tree = d.doc.Tree();
        Scenario scn = d.doc.GetScenario();
        benchmark::DoNotOptimize(tree.Root());
        benchmark::DoNotOptimize(scn.GetCount());
    }
}
BENCHMARK(BM_JournalSnapshot)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The journal's write after one edit, start to durable file.
void BM_JournalWrite(benchmark::State &state)
{
    EditedDoc d(int(state.range(0)));
    if (d.item == NO_ITEM || !d.started) {
        state.SkipWithError("cannot prepare the document");
        return;
    }
    d.journals.Watch(&d.doc);
    TreeCommands cmd(d.doc);
    int32_t value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cmd.ReplaceParams(d.item, qmtest::P32(++value));
        state.ResumeTiming();
        if (!d.journals.WriteNow(&d.doc)) {
            state.SkipWithError("the journal was not written");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * BenchScenario(int(state.range(0))).size());
}
BENCHMARK(BM_JournalWrite)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// What the start-up's recovery question costs: the list of the journals an
// editor no longer running left (one of the whole scenario after an edit),
// read as far as their heads, and the whole check of the one chosen.
struct LeftJournal {
    QTemporaryDir dir;
    QString folder;
    bool ok = false;

    explicit LeftJournal(int megabytes)
    {
        folder = dir.filePath(QStringLiteral("left"));
        ok = dir.isValid() && qmtest::WriteLeftJournal(BenchScenario(megabytes), folder);
    }
};

void BM_JournalList(benchmark::State &state)
{
    LeftJournal left(int(state.range(0)));
    if (!left.ok) {
        state.SkipWithError("cannot leave a journal");
        return;
    }
    for (auto _ : state) {
        RecoveryJournals journals(left.folder, 949);
        QString why;
        journals.Start(why);
        const std::vector<RecoveryJournals::Found> found = journals.FindOrphans();
        journals.FinishFound();
        if (found.size() != 1 || !found[0].recoverable) {
            state.SkipWithError("the journal was not found");
            return;
        }
    }
}
BENCHMARK(BM_JournalList)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_JournalCheck(benchmark::State &state)
{
    LeftJournal left(int(state.range(0)));
    if (!left.ok) {
        state.SkipWithError("cannot leave a journal");
        return;
    }
    RecoveryJournals journals(left.folder, 949);
    QString why;
    journals.Start(why);
    const std::vector<RecoveryJournals::Found> found = journals.FindOrphans();
    if (found.size() != 1) {
        state.SkipWithError("the journal was not found");
        return;
    }
    for (auto _ : state) {
        RecoveryJournals::Found f = found[0];
        if (!journals.Check(f)) {
            state.SkipWithError("the journal does not read");
            return;
        }
    }
    journals.FinishFound();
}
BENCHMARK(BM_JournalCheck)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

QUILLMARK_BENCHMARK_MAIN_WITH_APP()
