// The editor window on the 10 MB loading benchmark scenario: from the Open
// command to the window painted with its tree, and the heap the open
// document adds to the empty editor.

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include "benchscenario.h"
#include "childframe.h"
#include "mainframe.h"
#include "plotwrightdoc.h"

namespace {

// The whole window painted, as the screen would show it.
void Paint(CMainFrame &frame)
{
    QApplication::processEvents();
    const QPixmap shown = frame.grab();
    benchmark::DoNotOptimize(shown.cacheKey());
}

void CloseAll(CMainFrame &frame)
{
    for (CChildFrame *c : frame.Children())
        c->CloseWithoutPrompt();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

void BM_OpenInWindow(benchmark::State &state)
{
    const QString path = BenchScenarioFile(int(state.range(0)));
    if (path.isEmpty()) {
        state.SkipWithError("cannot prepare the scenario file");
        return;
    }
    CMainFrame frame;
    frame.resize(1100, 760);
    frame.show();
    Paint(frame);
    for (auto _ : state) {
        if (!frame.OpenDocumentFile(path)) {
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
    const size_t empty = HeapInUse();
    frame.OpenDocumentFile(path);
    Paint(frame);
    const size_t open = HeapInUse();
    const double fileBytes = double(QFile(path).size());
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["heap_per_file_byte"] = double(open - empty) / fileBytes;
    CloseAll(frame);
}
BENCHMARK(BM_OpenInWindow)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
