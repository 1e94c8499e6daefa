// Saving: the tree build, the save (checks, renumbering, writing the file) and
// the whole round trip (load, tree, save) of generated scenarios of 1, 10 and
// 100 MB. Time per byte should stay the same at every size.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "benchmemory.h"
#include "benchscenario.h"
#include "scenario.h"
#include "scenariotree.h"
#include "scenariowriter.h"

namespace {

QString OutPath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("bench.eex"));
}

// Loads the generated scenario and builds its tree; false (and the
// benchmark marked as failed) when it does not load.
bool LoadWithTree(benchmark::State &state, const QByteArray &bytes, Scenario &scn, ScenarioTree &tree)
{
    if (!scn.LoadFromBytes(bytes)) {
        state.SkipWithError("generated scenario did not load");
        return false;
    }
    tree.BuildTree(scn);
    return true;
}

void BM_BuildTree(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    Scenario scn;
    if (!scn.LoadFromBytes(bytes)) {
        state.SkipWithError("generated scenario did not load");
        return;
    }
    ScenarioTree tree;
    for (auto _ : state) {
        tree.BuildTree(scn);
        benchmark::DoNotOptimize(tree.ItemCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["records"] = scn.GetCount();
    benchmem::CountPeak(state, double(bytes.size()), [&] {
        ScenarioTree fresh;
        fresh.BuildTree(scn);
    });
}

// Everything a Save does once the document is loaded: jump and structure
// checks, renumbering and reordering, writing the image and the file.
void BM_Save(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    Scenario scn;
    ScenarioTree tree;
    if (!LoadWithTree(state, bytes, scn, tree))
        return;
    for (auto _ : state) {
        const SaveOutcome out = SaveScenario(tree, scn, OutPath());
        if (!out.ok) {
            state.SkipWithError(qPrintable(out.message));
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    benchmem::CountPeak(state, double(bytes.size()), [&] { SaveScenario(tree, scn, OutPath()); });
}

// Renumbering and writing the image alone, without checks and file.
void BM_RenumberAndWrite(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    Scenario scn;
    ScenarioTree tree;
    if (!LoadWithTree(state, bytes, scn, tree))
        return;
    for (auto _ : state) {
        ReorderToTree(tree, scn);
        const QByteArray image = ScenarioWriter(tree, scn).Write();
        benchmark::DoNotOptimize(image.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

// Open and save as the editor does: read the file, load, build the tree, save.
void BM_RoundTrip(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    const QString in = QDir(QFileInfo(OutPath()).path()).filePath(QStringLiteral("in%1.eex").arg(state.range(0)));
    {
        QFile f(in);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the input file");
            return;
        }
    }
    const auto roundTrip = [&in] {
        Scenario scn;
        ScenarioTree tree;
        if (!scn.Load(in))
            return false;
        tree.BuildTree(scn);
        return SaveScenario(tree, scn, OutPath()).ok;
    };
    for (auto _ : state) {
        if (!roundTrip()) {
            state.SkipWithError("load or save failed");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    benchmem::CountPeak(state, double(bytes.size()), roundTrip);
    // The generated file is in canonical form: it must come back byte for byte.
    QFile out(OutPath());
    if (!out.open(QIODevice::ReadOnly) || out.readAll() != bytes)
        state.SkipWithError("the round trip changed the file");
}

} // namespace

BENCHMARK(BM_BuildTree)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenumberAndWrite)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundTrip)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
