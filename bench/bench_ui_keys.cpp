// The editor window on the 10 and 100 MB scenarios, from a key to the frame
// that shows what it did: the key goes in as a user's would (shortcuts
// resolved by the application, the dialog's OK by Return), and the frame
// counts as painted once the tree's own paint event for it has run. Delete,
// Undo, Redo and a parameter dialog's OK, with the problems pane shown and
// full (the generated values give a warning on most codes). And Expand all
// (Ctrl+P) on the root until the tree is painted, with what the open rows
// add to the resident set.

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <random>

#include "benchmemory.h"
#include "benchscenario.h"
#include "benchwindow.h"
#include "commandids.h"
#include "documentframe.h"
#include "mainwindow.h"
#include "scenariodocument.h"
#include "scenarioview.h"
#include "treecommands.h"

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Runs the events until the tree has painted after `before` paints (at most
// two seconds: a change that paints nothing is a fault of its own).
bool UntilPainted(const PaintCounter &paints, int before)
{
    QElapsedTimer waited;
    waited.start();
    while (paints.count == before && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return paints.count != before;
}

enum class Key { Delete, Undo, Redo, DialogOk };

void KeyToPaint(benchmark::State &state, Key key)
{
    const QString path = BenchScenarioFile(int(state.range(0)));
    MainWindow frame;
    benchwindow::Show(frame);
    if (!benchwindow::Open(state, frame, path))
        return;
    frame.Action(ID_VIEW_PROBLEMS)->trigger();
    benchwindow::Paint(frame);
    DocumentFrame *child = frame.Documents()->Children().first();
    ScenarioDocument *doc = child->GetDocument();
    ScenarioView *view = child->GetView();
    view->setFocus();
    const PaintCounter paints(view->viewport());
    const std::vector<TreeItem> items = doc->Tree().PreOrder();
    std::mt19937 rng(7);
    const auto anyCode = [&] {
        return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng)];
    };
    // One try: a code picked, the key given; the time from the key to the
    // tree's paint, or none when the dialog had nothing to change.
    std::function<void()> answer;   // the dialog's part of a try
    const auto once = [&]() -> std::optional<double> {
        // A code the key can act on: one whose delete the rules allow (tried
        // and undone), or one whose dialog it opens (and in it a check box or a list to change).
        TreeItem item = NO_ITEM;
        while (item == NO_ITEM) {
            item = anyCode();
            if (doc->Tree().Level(item) < 3)
                item = NO_ITEM;
            else if (key == Key::DialogOk)
                item = TreeCommands(*doc).EditOpensDialog(item) ? item : NO_ITEM;
            else if (TreeCommands(*doc).DeleteItem(item).Refused())
                item = NO_ITEM;
            else
                doc->History().Undo();
        }
        view->SelectItem(item);
        if (key == Key::Undo || key == Key::Redo)
            frame.Action(ID_EDIT_DELETE)->trigger();
        if (key == Key::Redo)
            frame.Action(ID_EDIT_UNDO)->trigger();
        benchwindow::Paint(frame);
        int before = paints.count;
        QElapsedTimer took;
        bool changed = true;
        switch (key) {
        case Key::Delete:
            took.start();
            QTest::keyClick(view, Qt::Key_Delete);
            break;
        case Key::Undo:
            took.start();
            QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
            break;
        case Key::Redo:
            took.start();
            QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
            break;
        case Key::DialogOk:
            // Return opens the dialog; inside it a value is changed, and the
            // clock starts as Return presses OK.
            changed = false;
            answer = [&] {
                auto *dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (!dlg || !dlg->isVisible()) {
                    QTimer::singleShot(1, answer);   // not shown yet
                    return;
                }
                // As the user would: a check box turned with Space, or failing
                // that a list's next choice taken with Down.
                for (QCheckBox *box : dlg->findChildren<QCheckBox *>()) {
                    if (!changed && box->isEnabled() && box->isVisible()) {
                        QTest::keyClick(box, Qt::Key_Space);
                        changed = true;
                    }
                }
                for (QComboBox *box : dlg->findChildren<QComboBox *>()) {
                    if (!changed && box->isEnabled() && box->isVisible() && box->currentIndex() + 1 < box->count()) {
                        QTest::keyClick(box, Qt::Key_Down);
                        changed = true;
                    }
                }
                if (!changed) {
                    dlg->reject();
                    return;
                }
                // The paints the dialog caused (the tree losing the focus)
                // are not the frame that shows the edit.
                before = paints.count;
                took.start();
                QTest::keyClick(dlg, Qt::Key_Return);
                if (dlg->isVisible())
                    dlg->reject();   // OK refused the values: tried again
            };
            QTimer::singleShot(0, answer);
            QTest::keyClick(view, Qt::Key_Return);
            break;
        }
        if (!changed)
            return std::nullopt;
        if (!UntilPainted(paints, before))
            return -1.0;
        const double seconds = double(took.nsecsElapsed()) / 1e9;
        if (key == Key::Undo)
            doc->History().Redo();
        doc->History().Undo();
        return seconds;
    };
    for (auto _ : state) {
        std::optional<double> seconds;
        while (!seconds)
            seconds = once();
        if (*seconds < 0) {
            state.SkipWithError("the tree was not painted after the key");
            return;
        }
        state.SetIterationTime(*seconds);
    }
    benchwindow::CloseAll(frame);
}

void BM_DeleteKeyToPaint(benchmark::State &state) { KeyToPaint(state, Key::Delete); }
void BM_UndoKeyToPaint(benchmark::State &state) { KeyToPaint(state, Key::Undo); }
void BM_RedoKeyToPaint(benchmark::State &state) { KeyToPaint(state, Key::Redo); }
void BM_DialogOkToPaint(benchmark::State &state) { KeyToPaint(state, Key::DialogOk); }
BENCHMARK(BM_DeleteKeyToPaint)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_UndoKeyToPaint)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RedoKeyToPaint)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DialogOkToPaint)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Ctrl+P on the root of the opened window until the tree is painted; then
// the resident set above the window before it opened the file, per byte of
// the file (the first run's: the expansion is undone between runs).
void BM_ExpandAllInWindow(benchmark::State &state)
{
    const QString path = BenchScenarioFile(int(state.range(0)));
    MainWindow frame;
    benchwindow::Show(frame);
    benchwindow::Paint(frame);
    malloc_trim(0);
    const double empty = benchmem::StatusBytes("VmRSS");
    if (!benchwindow::Open(state, frame, path))
        return;
    benchwindow::Paint(frame);
    DocumentFrame *child = frame.Documents()->Children().first();
    ScenarioView *view = child->GetView();
    view->setFocus();
    const PaintCounter paints(view->viewport());
    const double file = double(QFile(path).size());
    const double opened = benchmem::StatusBytes("VmRSS") - empty;
    double expanded = 0;
    for (auto _ : state) {
        view->collapseAll();
        view->SelectItem(child->GetDocument()->Tree().Root());
        benchwindow::Paint(frame);
        const int before = paints.count;
        QElapsedTimer took;
        took.start();
        QTest::keyClick(view, Qt::Key_P, Qt::ControlModifier);
        if (!UntilPainted(paints, before)) {
            state.SkipWithError("the tree was not painted after Ctrl+P");
            return;
        }
        state.SetIterationTime(double(took.nsecsElapsed()) / 1e9);
        if (expanded == 0)
            expanded = benchmem::StatusBytes("VmRSS") - empty;
    }
    state.counters["opened_rss_per_file"] = opened / file;
    state.counters["expanded_rss_per_file"] = expanded / file;
    benchwindow::CloseAll(frame);
}
BENCHMARK(BM_ExpandAllInWindow)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

QUILLMARK_WINDOW_BENCHMARK_MAIN()
