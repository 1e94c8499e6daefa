#pragma once
// What the window benchmarks share: the whole window painted as the screen
// would show it, every document closed at the end, and a main() that makes
// the widgets' application (offscreen unless QT_QPA_PLATFORM says otherwise).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QPixmap>

#include "documentframe.h"
#include "mainwindow.h"

namespace benchwindow {

inline void Paint(MainWindow &frame)
{
    QApplication::processEvents();
    const QPixmap shown = frame.grab();
    benchmark::DoNotOptimize(shown.cacheKey());
}

// The window shown at the benchmarks' size.
inline void Show(MainWindow &frame)
{
    frame.resize(1100, 760);
    frame.show();
}

// Opens path in the shown window; false (the benchmark told why) when it
// does not open.
inline bool Open(benchmark::State &state, MainWindow &frame, const QString &path)
{
    if (path.isEmpty() || !frame.Documents()->OpenDocumentFile(path) || frame.Documents()->Children().isEmpty()) {
        state.SkipWithError("the scenario did not open");
        return false;
    }
    return true;
}

inline void CloseAll(MainWindow &frame)
{
    for (DocumentFrame *c : frame.Documents()->Children())
        c->CloseWithoutPrompt();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace benchwindow

#define QUILLMARK_WINDOW_BENCHMARK_MAIN()                                                                              \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QApplication app(argc, argv);                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
