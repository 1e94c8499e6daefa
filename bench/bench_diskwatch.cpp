// What watching the file on disk costs a document: opening and saving with
// and without the watch (its stamp hashes the bytes), and a check of the
// file when nothing changed (a stat) or only its time did (a hash).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include "benchscenario.h"
#include "scenariodocument.h"

namespace {

// Opens path into doc, watching its file or not; false (the benchmark marked
// as skipped) when it does not open.
bool Open(benchmark::State &state, ScenarioDocument &doc, const QString &path, bool watch)
{
    doc.SetWatchDiskFile(watch);
    if (doc.OnOpenDocument(path).opened)
        return true;
    state.SkipWithError("the scenario did not open");
    return false;
}

void BM_Open(benchmark::State &state)
{
    const QString path = BenchScenarioFile(int(state.range(0)));
    const bool watch = state.range(1) != 0;
    for (auto _ : state) {
        ScenarioDocument doc;
        if (!Open(state, doc, path, watch))
            return;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(path).size());
}
BENCHMARK(BM_Open)->ArgsProduct({{1, 10}, {0, 1}})->ArgNames({"MB", "watch"})->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State &state)
{
    const QString path = BenchScenarioFile(int(state.range(0)));
    const QString out = path + QStringLiteral(".saved");
    ScenarioDocument doc;
    if (!Open(state, doc, path, state.range(1) != 0))
        return;
    for (auto _ : state)
        if (!doc.OnSaveDocument(out).ok) {
            state.SkipWithError("the save failed");
            return;
        }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(out).size());
}
BENCHMARK(BM_Save)->ArgsProduct({{1, 10}, {0, 1}})->ArgNames({"MB", "watch"})->Unit(benchmark::kMillisecond);

// touched = 0: the file as opened (size and times match); 1: its time moved,
// so the bytes are hashed to find they are the same.
void BM_Check(benchmark::State &state)
{
    const QString path = BenchScenarioFile(int(state.range(0)));
    ScenarioDocument doc;
    if (!Open(state, doc, path, true))
        return;
    const bool touched = state.range(1) != 0;
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    QDateTime t = QFileInfo(path).lastModified();
    for (auto _ : state) {
        if (touched) {
            state.PauseTiming();
            t = t.addSecs(1);
            file.setFileTime(t, QFileDevice::FileModificationTime);
            state.ResumeTiming();
        }
        if (doc.CheckDiskFile() != DiskFileWatch::Unchanged) {
            state.SkipWithError("the file counted as changed");
            return;
        }
    }
}
BENCHMARK(BM_Check)->ArgsProduct({{1, 10}, {0, 1}})->ArgNames({"MB", "touched"})->Unit(benchmark::kMicrosecond);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // the watch needs an event loop's thread
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
