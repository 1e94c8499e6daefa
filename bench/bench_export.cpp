// The text export of generated scenarios of 1, 10 and 100 MB: records brought
// into tree order, one line per record, encoded and written to a file.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "benchmemory.h"
#include "benchscenario.h"
#include "gamedata.h"
#include "scenariotree.h"
#include "textexport.h"

namespace {

void BM_ExportText(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    QTemporaryDir dir;
    Scenario scn;
    ScenarioTree tree;
    if (bytes.isEmpty() || !dir.isValid() || !scn.LoadFromBytes(bytes)) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    tree.BuildTree(scn);
    const GameData game;   // the built-in configuration and names
    const QString path = dir.filePath(QStringLiteral("listing.txt"));
    for (auto _ : state) {
        const ExportOutcome out = ExportText(game, tree, scn, path, QStringLiteral("UTF-8"));
        if (!out.ok) {
            state.SkipWithError(qPrintable(out.message));
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    benchmem::CountPeak(state, double(bytes.size()),
                        [&] { ExportText(game, tree, scn, path, QStringLiteral("UTF-8")); });
    state.counters["listing_MB"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_ExportText)->Arg(1)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
