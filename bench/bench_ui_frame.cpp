// The editor window on the 10 MB loading benchmark scenario: from the Open
// command to the window painted with its tree, the heap the open document
// adds to the empty editor, and Save until the window is painted again. On
// the 100 MB one, with the problems pane shown: one Delete until the pane,
// the status bar and the tree are up to date (what must fit before the next
// frame), and the painting of the window after it.

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>

#include <random>

#include "benchmemory.h"
#include "benchexport.h"
#include "benchscenario.h"
#include "benchwindow.h"
#include "documentframe.h"
#include "commandids.h"
#include "mainwindow.h"
#include "scenariodocument.h"
#include "scenarioview.h"
#include "problemspane.h"
#include "searchpane.h"
#include "textexport.h"
#include "gamedata.h"
#include "treecommands.h"

namespace {

using benchwindow::CloseAll;
using benchwindow::Paint;

void BM_OpenInWindow(benchmark::State &state)
{
    const QString path = BenchScenarioFile(int(state.range(0)));
    if (path.isEmpty()) {
        state.SkipWithError("cannot prepare the scenario file");
        return;
    }
    MainWindow frame;
    benchwindow::Show(frame);
    Paint(frame);
    for (auto _ : state) {
        if (!frame.Documents()->OpenDocumentFile(path)) {
            state.SkipWithError("the scenario did not open");
            return;
        }
        Paint(frame);
        state.PauseTiming();
        CloseAll(frame);
        state.ResumeTiming();
    }

    // Heap of the open document with its shown tree, above the empty editor's.
    malloc_trim(0);
    const size_t empty = benchmem::HeapInUse();
    frame.Documents()->OpenDocumentFile(path);
    Paint(frame);
    const size_t open = benchmem::HeapInUse();
    const double fileBytes = double(QFile(path).size());
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["heap_per_file_byte"] = double(open - empty) / fileBytes;
    CloseAll(frame);
}
BENCHMARK(BM_OpenInWindow)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaveInWindow(benchmark::State &state)
{
    const QString source = BenchScenarioFile(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.eex"));
    if (source.isEmpty() || !dir.isValid() || !QFile::copy(source, path)) {
        state.SkipWithError("cannot prepare the scenario file");
        return;
    }
    MainWindow frame;
    benchwindow::Show(frame);
    if (!benchwindow::Open(state, frame, path))
        return;
    Paint(frame);
    DocumentFrame *child = frame.Documents()->Children().first();
    QElapsedTimer clock;
    double saving = 0;
    for (auto _ : state) {
        clock.start();
        if (!frame.Documents()->SaveDocument(child)) {
            state.SkipWithError("the save failed");
            return;
        }
        saving += double(clock.nsecsElapsed()) / 1e6;
        Paint(frame);
    }
    // The save itself, and what the window's painting after it added.
    state.counters["save_ms"] = saving / double(state.iterations());
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(path).size());
    CloseAll(frame);
}
BENCHMARK(BM_SaveInWindow)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same save without the window: the document alone, as quillmark-cli
// roundtrip saves it (the yardstick of the window's save).
void BM_SaveWithoutWindow(benchmark::State &state)
{
    const QString source = BenchScenarioFile(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.eex"));
    ScenarioDocument doc;
    if (source.isEmpty() || !dir.isValid() || !QFile::copy(source, path) || !doc.OnOpenDocument(path).opened) {
        state.SkipWithError("cannot prepare the scenario file");
        return;
    }
    for (auto _ : state)
        if (!doc.OnSaveDocument(path).ok) {
            state.SkipWithError("the save failed");
            return;
        }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(path).size());
}
BENCHMARK(BM_SaveWithoutWindow)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each iteration deletes a random code through the window's command, without
// and with the problems pane shown (the generated values give a warning on
// most codes, so the pane is full); its undo is not timed.
void BM_DeleteWithProblemsPane(benchmark::State &state)
{
    const QString path = BenchScenarioFile(int(state.range(0)));
    MainWindow frame;
    benchwindow::Show(frame);
    if (!benchwindow::Open(state, frame, path))
        return;
    if (state.range(1))
        frame.Action(ID_VIEW_PROBLEMS)->trigger();
    Paint(frame);
    DocumentFrame *child = frame.Documents()->Children().first();
    ScenarioDocument *doc = child->GetDocument();
    const std::vector<TreeItem> items = doc->Tree().PreOrder();
    std::mt19937 rng(7);
    QElapsedTimer paint;
    double painting = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A code whose delete the rules allow: tried first, and undone.
        TreeItem item = NO_ITEM;
        while (item == NO_ITEM) {
            item = items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng)];
            if (doc->Tree().Level(item) < 3 || TreeCommands(*doc).DeleteItem(item).Refused())
                item = NO_ITEM;
            else
                doc->History().Undo();
        }
        Paint(frame);
        child->GetView()->SelectItem(item);
        state.ResumeTiming();
        frame.Action(ID_EDIT_DELETE)->trigger();
        state.PauseTiming();
        if (doc->Tree().IsValid(item)) {
            state.SkipWithError("the delete was refused");
            return;
        }
        paint.start();
        Paint(frame);
        painting += double(paint.nsecsElapsed()) / 1e6;
        doc->History().Undo();
        Paint(frame);
        state.ResumeTiming();
    }
    state.counters["paint_ms"] = painting / double(state.iterations());
    state.counters["rows"] = frame.GetProblemsPane() ? frame.GetProblemsPane()->Model()->rowCount() : 0;
    CloseAll(frame);
}
BENCHMARK(BM_DeleteWithProblemsPane)->Args({100, 0})->Args({100, 1})->Unit(benchmark::kMillisecond)->Iterations(10);

// The search pane over the whole lines of the scenario for what is not
// there, from Enter until the pane says it is done (the window's events and
// paints between the steps included); the text export of the same scenario,
// the yardstick, in the same run.
void BM_SearchPaneWholeLines(benchmark::State &state)
{
    const QString path = BenchScenarioFile(int(state.range(0)));
    MainWindow frame;
    benchwindow::Show(frame);
    if (!benchwindow::Open(state, frame, path))
        return;
    frame.Action(ID_SEARCH_TEXT)->trigger();
    SearchPane *pane = frame.GetSearchPane();
    pane->PatternEdit()->setText(QStringLiteral("zq\u00e6nowhere"));
    Paint(frame);
    for (auto _ : state) {
        emit pane->searchRequested();
        while (pane->IsSearching())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();   // the pane's last words shown
        state.PauseTiming();
        Paint(frame);
        state.ResumeTiming();
    }
    if (pane->RowCount() != 0)
        state.SkipWithError("the pattern was found; the case is meant to find nothing");
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(path).size());
    CloseAll(frame);
}
BENCHMARK(BM_SearchPaneWholeLines)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportBesideTheSearch(benchmark::State &state)
{
    ExportOfTheSame(state, BenchScenario(int(state.range(0))));
}
BENCHMARK(BM_ExportBesideTheSearch)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

QUILLMARK_WINDOW_BENCHMARK_MAIN()
