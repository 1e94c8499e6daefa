/*
 * Runs script files on the active document, chosen from a menu of the scripts folder or from a
 * file dialog, and shows their output in a dock at the bottom. Both ways end in RunFile, which
 * stays on the stack for the whole run while the window goes on handling events. Meanwhile
 * m_runner points to its local runner: that pointer turns away a second run, gives Stop its target
 * and switches the event filter on. It is null at all other times.
 */
#include "scriptcommands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>

#include "documentframe.h"
#include "documentmanager.h"
#include "filedialogs.h"
#include "scenariodocument.h"
#include "scenarioview.h"
#include "scriptoutputpane.h"
#include "scriptrunner.h"

// scriptsMenu may be null; then no menu is filled, and scripts can still be run through AskAndRun.
ScriptCommands::ScriptCommands(QMainWindow *window, DocumentManager *documents, QMenu *scriptsMenu)
    : QObject(window), m_window(window), m_documents(documents), m_scriptsMenu(scriptsMenu)
{
    if (m_scriptsMenu)
        connect(m_scriptsMenu, &QMenu::aboutToShow, this, &ScriptCommands::FillScriptsMenu);
}

ScriptCommands::~ScriptCommands() = default;

// Only builds the path inside the user's data location; the folder is not created and may be
// absent.
QString ScriptCommands::ScriptsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Quillmark/scripts"));
}

// Runs each time the menu is about to open, so files added or removed since, and whether a
// document is active, are picked up without watching the folder. A missing folder lists no files
// and gets the same disabled entry as an empty one.
void ScriptCommands::FillScriptsMenu()
{
    m_scriptsMenu->clear();
    const QDir dir(ScriptsFolder());
    const QStringList files = dir.entryList({QStringLiteral("*.js")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        // Only the last suffix is dropped: "a.b.js" is shown as "a.b".
        QAction *a = m_scriptsMenu->addAction(QFileInfo(file).completeBaseName());
        const QString path = dir.filePath(file);
        a->setStatusTip(QDir::toNativeSeparators(path));
        a->setEnabled(m_documents->ActiveChild() != nullptr);
        connect(a, &QAction::triggered, this, [this, path] { RunFile(path); });
    }
    if (files.isEmpty()) {
        QAction *none = m_scriptsMenu->addAction(tr("(%1에 스크립트가 없습니다)").arg(QDir::toNativeSeparators(ScriptsFolder())));
        none->setEnabled(false);
    }
}

void ScriptCommands::Retranslate()
{
    if (m_scriptsMenu)
        m_scriptsMenu->setTitle(tr("스크립트"));
    if (m_dock)
        m_dock->setWindowTitle(tr("스크립트 출력"));
}

void ScriptCommands::ShowPane()
{
    if (!m_dock) {
        m_dock = new QDockWidget(m_window);
        m_dock->setObjectName(QStringLiteral("ScriptOutputDock"));
        m_pane = new ScriptOutputPane(m_dock);
        m_dock->setWidget(m_pane);
        m_window->addDockWidget(Qt::BottomDockWidgetArea, m_dock);
        connect(m_pane, &ScriptOutputPane::stopRequested, this, &ScriptCommands::Stop);
        // The dock is made without a title; Retranslate sets it, so m_dock has to be assigned by
        // now.
        Retranslate();
    }
    m_dock->show();
    m_dock->raise();
}

void ScriptCommands::AskAndRun()
{
    // Only the first file is run if several are chosen; a cancelled dialog gives an empty list and
    // runs nothing.
    const QStringList chosen = AskOpenFileNames(m_window, tr("스크립트 (*.js)"));
    if (!chosen.isEmpty())
        RunFile(chosen.front());
}

// Only asks the runner to stop. RunFile learns of it when Run returns with interrupted set, and
// reports it there.
void ScriptCommands::Stop()
{
    if (m_runner)
        m_runner->Interrupt();
}

bool ScriptCommands::eventFilter(QObject *watched, QEvent *event)
{
    // While a script runs: Esc stops it, the stop button takes its click,
    // and nothing else reaches the window (the document changes only
    // through the script).
    if (!m_runner)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            Stop();
        // Every other key is swallowed as well, so no typing reaches the document during a run.
        return true;
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Drop:
        if (m_pane && watched == m_pane->StopButton())
            return false;
        return true;
    case QEvent::Close:
        if (watched == m_window) {
            // Swallowing the event is not enough: closeEvent is never reached, and a close event
            // still marked as accepted would let Qt close the window.
            event->ignore();
            return true;
        }
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

// Returns true only if the script ran to its end without error. Refuses when no document is active
// or a script is already running, which can happen because events are handled during Run.
bool ScriptCommands::RunFile(const QString &path)
{
    DocumentFrame *child = m_documents->ActiveChild();
    if (!child || m_runner)
        return false;
    // Comes before the file is opened, since a read error is reported in the pane too.
    ShowPane();
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_pane->Finish(tr("%1: 읽을 수 없습니다 (%2)").arg(QDir::toNativeSeparators(path), file.errorString()), true);
        return false;
    }
    // Bytes that are not valid UTF-8 turn into replacement characters; they do not stop the run.
    const QString program = QString::fromUtf8(file.readAll());
    ScenarioDocument *doc = child->GetDocument();
    m_pane->Append(tr("▶ %1 (%2)").arg(name, child->windowTitle()));
    ScriptRunner runner(*doc, m_documents->Game());
    // A queued line may arrive after the pane is gone; the QPointer is then null and the line is
    // dropped.
    QPointer<ScriptOutputPane> pane = m_pane;
    runner.SetPrint([pane](const QString &line) {
        // From the engine's thread: shown by the window's.
        QMetaObject::invokeMethod(
            qApp, [pane, line] { if (pane) pane->Append(line); }, Qt::QueuedConnection);
    });
    // Set before the filter is installed, because the filter lets everything through while this is
    // null. It points to a local object, so it has to be cleared before the method returns.
    m_runner = &runner;
    m_pane->SetRunning(true);
    qApp->installEventFilter(this);
    // The window's events go on meanwhile; nothing they do may close the
    // document under the script (a file opened replacing an untouched one).
    const QPointer<DocumentFrame> busy(child);
    child->SetBusy(true);
    const ScriptRunner::Outcome ran = runner.Run(program, name, name, true);
    if (busy)
        busy->SetBusy(false);
    qApp->removeEventFilter(this);
    m_runner = nullptr;
    QApplication::processEvents();   // what it printed last, before how it ended
    m_pane->SetRunning(false);
    if (ran.ok) {
        // One arg call fills both places of %1, so the name appears at the start and again in the
        // undo hint.
        const QString done = ran.changed ? tr("%1: 끝났습니다 (되돌리기: \"%1\")").arg(name) : tr("%1: 끝났습니다 (바뀐 것 없음)").arg(name);
        m_pane->Finish(done, false);
        emit statusMessage(done);
        child->GetView()->setFocus();
        return true;
    }
    const QString why = ran.interrupted ? tr("%1: 멈췄습니다. 한 일은 되돌렸습니다.").arg(name)
                                        : tr("%1\n한 일은 되돌렸습니다.").arg(ran.error);
    m_pane->Finish(why, true);
    // The status bar has room for one line, so it gets the text up to the first line break: an
    // error "a\nb" shows there as "a", while the pane has it all.
    emit statusMessage(why.section(u'\n', 0, 0));
    return false;
}
