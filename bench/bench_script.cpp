// A script over the generated 10 MB scenario: every parameter of every code
// read, and the first number of every hundredth code that has one written
// back (the same value, so each run starts from the same document).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include "benchscenario.h"
#include "gamedata.h"
#include "scenariodocument.h"
#include "scriptrunner.h"

namespace {

const char *const SCRIPT = R"(
var all = scenario.codes(), n = 0, seen = 0;
all.forEach(function (c) {
    var p = c.params;
    n += p.length;
    if (p.length > 0 && typeof p[0] === 'number' && c.number !== 118 && c.number !== 5 && seen++ % 100 === 0) {
        try { c.setParam(0, p[0]); } catch (e) {}
    }
});
print(n);
)";

void BM_ScriptReadsEveryParameter(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "bench_script";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    const QString path = BenchScenarioFile(int(state.range(0)));
    ScenarioDocument doc;
    if (path.isEmpty() || !doc.OnOpenDocument(path).opened) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    const GameData game;
    QString printed;
    for (auto _ : state) {
        ScriptRunner runner(doc, game);
        runner.SetPrint([&printed](const QString &line) { printed = line; });
        const ScriptRunner::Outcome ran = runner.Run(QString::fromUtf8(SCRIPT), QStringLiteral("bench.js"), QStringLiteral("bench.js"));
        if (!ran.ok) {
            state.SkipWithError(qPrintable(ran.error));
            return;
        }
    }
    state.counters["parameters"] = printed.toDouble();
}
BENCHMARK(BM_ScriptReadsEveryParameter)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
