// The scenario view on the 10 MB loading benchmark scenario: opening the file
// until the tree is painted, scrolling page by page, jumping to the end and
// back, and the heap that the document and its view hold.

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QScrollBar>
#include <QTemporaryDir>

#include "benchmemory.h"
#include "benchscenario.h"
#include "benchwindow.h"
#include "commandids.h"
#include "gamedata.h"
#include "scenariodocument.h"
#include "scenarioview.h"

namespace {

// Paints the view at once, as the screen would show it.
void Paint(ScenarioView &view)
{
    const QPixmap shown = view.grab();
    benchmark::DoNotOptimize(shown.cacheKey());
}

// A document opened in a shown view, painted once.
struct OpenView {
    ScenarioDocument doc;
    GameData game;
    ScenarioView view{&doc, game};
    bool ok = false;
    explicit OpenView(const QString &path)
    {
        ok = doc.OnOpenDocument(path).opened;
        view.resize(900, 700);
        view.show();
        Paint(view);
    }
};

// From reading the file to the first painted tree.
void BM_OpenAndShow(benchmark::State &state)
{
    const QString path = BenchScenarioFile(int(state.range(0)));
    if (path.isEmpty()) {
        state.SkipWithError("cannot prepare the scenario file");
        return;
    }
    double loadMs = 0, viewMs = 0;
    GameData game;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ScenarioDocument doc;
        if (!doc.OnOpenDocument(path).opened) {
            state.SkipWithError("the scenario did not open");
            return;
        }
        loadMs += double(t.nsecsElapsed()) / 1e6;
        t.restart();
        ScenarioView view(&doc, game);
        view.resize(900, 700);
        view.show();
        Paint(view);
        viewMs += double(t.nsecsElapsed()) / 1e6;
    }
    state.counters["open_doc_ms"] = loadMs / double(state.iterations());
    state.counters["view_ms"] = viewMs / double(state.iterations());

    // Heap held by the open document and its shown view, against the file size.
    const double fileBytes = double(QFile(path).size());
    const size_t before = benchmem::HeapInUse();
    auto *doc = new ScenarioDocument;
    doc->OnOpenDocument(path);
    const size_t opened = benchmem::HeapInUse();
    auto *view = new ScenarioView(doc, game);
    view->resize(900, 700);
    view->show();
    Paint(*view);
    const size_t shown = benchmem::HeapInUse();
    state.counters["records"] = doc->GetScenario().GetCount();
    state.counters["doc_heap_per_file_byte"] = double(opened - before) / fileBytes;
    state.counters["view_heap_per_file_byte"] = double(shown - opened) / fileBytes;
    delete view;
    delete doc;
}
BENCHMARK(BM_OpenAndShow)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);

// Opens the scenario in a shown view and times one scroll step after another.
void Scrolling(benchmark::State &state, void (*step)(QScrollBar *bar, ScenarioView &view))
{
    OpenView open(BenchScenarioFile(int(state.range(0))));
    if (!open.ok) {
        state.SkipWithError("the scenario did not open");
        return;
    }
    QScrollBar *bar = open.view.verticalScrollBar();
    for (auto _ : state)
        step(bar, open.view);
    state.counters["rows"] = bar->maximum() + bar->pageStep();
}

// One page down and a repaint, over and over; back to the top at the end.
void BM_ScrollPage(benchmark::State &state)
{
    Scrolling(state, [](QScrollBar *bar, ScenarioView &view) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        Paint(view);
    });
}
BENCHMARK(BM_ScrollPage)->Arg(10)->Unit(benchmark::kMicrosecond);

// To the last line and back to the first, painted at both ends.
void BM_ScrollEndAndBack(benchmark::State &state)
{
    Scrolling(state, [](QScrollBar *bar, ScenarioView &view) {
        bar->setValue(bar->maximum());
        Paint(view);
        bar->setValue(0);
        Paint(view);
    });
}
BENCHMARK(BM_ScrollEndAndBack)->Arg(10)->Unit(benchmark::kMicrosecond);

// Expand all on the root item: every block opened, laid out and painted once.
void BM_ExpandAll(benchmark::State &state)
{
    OpenView open(BenchScenarioFile(int(state.range(0))));
    if (!open.ok) {
        state.SkipWithError("the scenario did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        open.view.collapseAll();
        open.view.SelectItem(open.doc.Tree().Root());
        Paint(open.view);
        state.ResumeTiming();
        open.view.OnCommand(ID_EDIT_EXPAND_ALL);
        Paint(open.view);
    }
    state.counters["rows"] = open.view.verticalScrollBar()->maximum() + open.view.verticalScrollBar()->pageStep();
    // What the open rows cost: the heap the expansion adds, per byte of
    // the file, and the process's resident set after it.
    open.view.collapseAll();
    Paint(open.view);
    malloc_trim(0);
    const size_t collapsed = benchmem::HeapInUse();
    open.view.SelectItem(open.doc.Tree().Root());
    open.view.OnCommand(ID_EDIT_EXPAND_ALL);
    Paint(open.view);
    const double file = double(BenchScenario(int(state.range(0))).size());
    state.counters["expand_heap_per_file"] = double(benchmem::HeapInUse() - collapsed) / file;
    state.counters["rss_per_file"] = benchmem::StatusBytes("VmRSS") / file;
}
BENCHMARK(BM_ExpandAll)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

QUILLMARK_WINDOW_BENCHMARK_MAIN()
