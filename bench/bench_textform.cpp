// The text form of generated scenarios of 10 and 100 MB: ToText of a loaded
// scenario, and FromText of that text with the save to bytes after it, in
// memory; then file to file as quillmark-cli totext and fromtext do it (the
// text export's benchmark writes its file too), and a text form opened as the
// editor opens one. The goal: each within twice the text export's time
// (bench_export).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "benchmemory.h"
#include "benchmain.h"
#include "benchscenario.h"
#include "scenario.h"
#include "scenariodocument.h"
#include "scenariotree.h"
#include "scenariowriter.h"
#include "textform.h"
#include "textformformat.h"

namespace {

constexpr int CODE_PAGE = 949;

void BM_ToText(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    Scenario scn;
    ScenarioTree tree;
    if (bytes.isEmpty() || !scn.LoadFromBytes(bytes)) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    tree.BuildTree(scn);
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray text = ToText(tree, scn, CODE_PAGE);
        size = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["text_MB"] = double(size) / 1e6;
}
BENCHMARK(BM_ToText)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// What quillmark-cli totext does: the text of a file as read, without a tree.
void BM_ToTextAsRead(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    Scenario scn;
    if (bytes.isEmpty() || !scn.LoadFromBytes(bytes)) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    for (auto _ : state) {
        const QByteArray text = ToTextAsRead(scn, CODE_PAGE);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ToTextAsRead)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_FromTextAndSave(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    Scenario loaded;
    ScenarioTree loadedTree;
    if (bytes.isEmpty() || !loaded.LoadFromBytes(bytes)) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    loadedTree.BuildTree(loaded);
    const QByteArray text = ToText(loadedTree, loaded, CODE_PAGE);
    for (auto _ : state) {
        Scenario scn;
        ScenarioTree tree;
        TextFormError error;
        if (!FromText(text, scn, tree, error, CODE_PAGE)) {
            state.SkipWithError(qPrintable(error.ToString()));
            return;
        }
        QByteArray image;
        if (!SaveScenarioToBytes(tree, scn, image).ok) {
            state.SkipWithError("the save refused the scenario");
            return;
        }
        benchmark::DoNotOptimize(image.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_FromTextAndSave)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// quillmark-cli totext: the file's text written to a file in pieces.
void BM_ToTextFile(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    Scenario scn;
    QTemporaryDir dir;
    if (bytes.isEmpty() || !scn.LoadFromBytes(bytes) || !dir.isValid()) {
        state.SkipWithError("cannot prepare the scenario");
        return;
    }
    const QString path = dir.filePath(QStringLiteral("out.qmt"));
    for (auto _ : state) {
        QString why;
        if (!WriteFileAtomically(path, [&](ByteSink &sink, QString &) { return WriteTextAsRead(scn, sink, CODE_PAGE); }, -1, why)) {
            state.SkipWithError(qPrintable(why));
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ToTextFile)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The benchmark's scenario as a text form in dir; empty, with the benchmark
// skipped, when it cannot be made.
QString WriteTextFile(benchmark::State &state, const QTemporaryDir &dir)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    Scenario loaded;
    if (bytes.isEmpty() || !loaded.LoadFromBytes(bytes) || !dir.isValid()) {
        state.SkipWithError("cannot prepare the scenario");
        return {};
    }
    const QString path = dir.filePath(QStringLiteral("in.qmt"));
    QString why;
    if (!WriteFileAtomically(path, ToTextAsRead(loaded, CODE_PAGE), why)) {
        state.SkipWithError(qPrintable(why));
        return {};
    }
    return path;
}

// quillmark-cli fromtext: a text file read in pieces, saved to a file.
void BM_FromTextFile(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    QTemporaryDir dir;
    const QString textPath = WriteTextFile(state, dir);
    if (textPath.isEmpty())
        return;
    const QString outPath = dir.filePath(QStringLiteral("out.eex"));
    for (auto _ : state) {
        QFile in(textPath);
        Scenario scn;
        ScenarioTree tree;
        TextFormError error;
        if (!in.open(QIODevice::ReadOnly) || !FromText(in, scn, tree, error, CODE_PAGE)) {
            state.SkipWithError(qPrintable(error.ToString()));
            return;
        }
        if (!SaveScenario(tree, scn, outPath).ok) {
            state.SkipWithError("the save refused the scenario");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_FromTextFile)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The editor's Open of a text form: read in pieces through the document's
// format, hashed for the disk watch, the tree built. peak_per_file says what
// it holds at its peak against the scenario file's size.
void BM_OpenTextFormDocument(benchmark::State &state)
{
    const QByteArray &bytes = BenchScenario(int(state.range(0)));
    QTemporaryDir dir;
    const QString textPath = WriteTextFile(state, dir);
    if (textPath.isEmpty())
        return;
    ScenarioFormats formats;
    AddTextForm(formats, CODE_PAGE);
    const auto open = [&] {
        ScenarioDocument doc;
        doc.SetFormats(&formats);
        doc.SetWatchDiskFile(true);
        return doc.OnOpenDocument(textPath).opened;
    };
    for (auto _ : state) {
        if (!open()) {
            state.SkipWithError("the text form did not open");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    benchmem::CountPeak(state, double(bytes.size()), open);
}
BENCHMARK(BM_OpenTextFormDocument)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

// The document's disk watch wants an application.
QUILLMARK_BENCHMARK_MAIN_WITH_APP()
