/*
 * Holds the main window together: it turns command numbers into calls on the documents, the panes
 * or the active view, and keeps actions, title, menus and status bar in step with the active
 * document. The ActionManager sends each command to OnCommand, which handles the window's own and
 * passes the rest to the view. In the other direction, signals of the DocumentManager and the
 * active view lead to UpdateCommands, UpdateTitle and RefreshProblemCounts. The constructor's
 * order matters, since later parts connect to actions and labels made earlier, and the destructor
 * cuts the signals before it takes the documents down.
 */
#include "mainwindow.h"

#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QToolBar>

#include "aboutdialog.h"
#include "actionmanager.h"
#include "mainmenus.h"
#include "documentframe.h"
#include "commandids.h"
#include "commandtable.h"
#include "edithistory.h"
#include "editorconfig.h"
#include "gamenames.h"
#include "language.h"
#include "messages.h"
#include "scenariodocument.h"
#include "scenarioview.h"
#include "propertiespane.h"
#include "recentfilelist.h"
#include "paramwarnings.h"
#include "resultpanes.h"
#include "scriptcommands.h"
#include "storymapdock.h"
#include "translationfiles.h"

namespace {


}   // namespace

// The document area as a screen reader sees it: Qt presents a scroll area
// as its viewport and scroll bars only, which hides the document tabs. As a
// plain widget its children, tab bar included, are all there.
static QAccessibleInterface *DocumentAreaAccessible(const QString &className, QObject *object)
{
    // Qt asks a factory about an object's own class first and then about its base classes, so a
    // class derived from QMdiArea gets here under this name too.
    if (className == QLatin1String("QMdiArea") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Client);
    // Null means that this factory has nothing to offer, and Qt goes on to the others.
    return nullptr;
}

// Q_INIT_RESOURCE declares a function and cannot be used inside a namespace, hence this plain
// static function. Without the call a linker may drop the resources of a static library, and the
// icons would not be found.
static void InitResources()
{
    // The icons are in the static library's resources.
    Q_INIT_RESOURCE(quillmark);
}

MainWindow::MainWindow(RecentFileList *recent, DocumentManager *documents, QWidget *parent)
    : QMainWindow(parent), m_recent(recent), m_documents(documents)
{
    InitResources();
    // Without a manager from the caller the window makes its own. The rest of the code uses
    // m_documents alone; m_ownDocuments is set only in this case and decides what the destructor
    // frees.
    if (!m_documents) {
        m_ownDocuments = std::make_unique<DocumentManager>(nullptr, recent);
        m_documents = m_ownDocuments.get();
    }
    // The static local is initialized once per process, so a second window does not install the
    // factory again. The comma expression is there just to give the call a value.
    static const bool factoryInstalled = (QAccessible::installFactory(DocumentAreaAccessible), true);
    Q_UNUSED(factoryInstalled);
    setWindowTitle(QStringLiteral("Quillmark"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quillmark.svg")));
    setAcceptDrops(true);

    m_mdi = m_documents->Area();
    setCentralWidget(m_mdi);

    // Comes before the panes, the menus and the tool bar, all of which are built on or connected
    // to its actions.
    m_actions = new ActionManager(this, m_mdi);
    connect(m_actions, &ActionManager::triggered, this, &MainWindow::OnCommand);
    // Makes m_prompt, which the connections below use as their receiver.
    CreateStatusBar();
    m_panes = new ResultPanes(this, m_documents);
    connect(m_panes, &ResultPanes::resultsChanged, this, &MainWindow::UpdateCommands);
    connect(m_panes, &ResultPanes::problemsShown, Action(ID_VIEW_PROBLEMS), &QAction::setChecked);
    connect(m_panes, &ResultPanes::statusMessage, m_prompt, &QLabel::setText);
    m_storyMap = new StoryMapDock(this, m_documents);
    m_translations = new TranslationFiles(this, m_documents->Game(), this);
    connect(m_translations, &TranslationFiles::statusMessage, m_prompt, &QLabel::setText);
    // Imported texts may break other rules than the old ones did, so the rules are applied again,
    // but only while translation warnings are switched on.
    connect(m_translations, &TranslationFiles::imported, this, [this](DocumentFrame *child) {
        if (m_documents->TranslationWarningsShown())
            m_documents->ApplyWarningRules(child);
    });
    connect(m_storyMap, &StoryMapDock::shown, Action(ID_VIEW_STORY_MAP), &QAction::setChecked);
    ConnectDocuments();
    m_menus = new MainMenus(this, m_actions, m_recent);
    // A recent file that cannot be opened is taken off the list. The list may be null, so it is
    // tested before use.
    connect(m_menus, &MainMenus::recentFileChosen, this, [this](const QString &path) {
        if (!m_documents->OpenDocumentFile(path) && m_recent)
            m_recent->Remove(path);
    });
    connect(m_menus, &MainMenus::languageChosen, this, &MainWindow::ChooseLanguage);
    // Needs the menus first, since it works in their scripts menu.
    m_scripts = new ScriptCommands(this, m_documents, m_menus->ScriptsMenu());
    connect(m_scripts, &ScriptCommands::statusMessage, m_prompt, &QLabel::setText);
    CreateToolBar();
    CreateDock();
    // Touches the tool bar, the dock, the panes, the menus and the labels, so it can only run once
    // all of them exist.
    Retranslate();
    UpdateCommands();
    resize(1100, 760);
}

MainWindow::~MainWindow()
{
    // The document windows and the panes go with the window; they have nothing
    // left to tell it.
    disconnect(m_documents, nullptr, this, nullptr);
    // The panes and the story map were built on the manager's documents, so they go before the
    // documents do. The member is already null while the object is being deleted.
    delete std::exchange(m_panes, nullptr);
    delete std::exchange(m_storyMap, nullptr);
    // A view or document that still signalled while it is deleted would reach UpdateCommands,
    // which uses m_panes, and that is null by now.
    for (DocumentFrame *c : m_documents->Children()) {
        disconnect(c->GetView(), nullptr, this, nullptr);
        disconnect(c->GetDocument(), nullptr, this, nullptr);
    }
    m_documents->DeleteAll();
    // Does nothing when the manager came from the caller; that one stays alive, with its documents
    // deleted.
    m_ownDocuments.reset();
}

// These connections stay for the life of the window. Those to a single view and its document are
// made in OnActiveChildChanged.
void MainWindow::ConnectDocuments()
{
    DocumentManager *d = m_documents;
    connect(d, &DocumentManager::activeChanged, this, &MainWindow::OnActiveChildChanged);
    connect(d, &DocumentManager::activeTitleChanged, this, &MainWindow::UpdateTitle);
    connect(d, &DocumentManager::documentAdded, this,
            [this](DocumentFrame *child) { child->GetView()->installEventFilter(this); });
    connect(d, &DocumentManager::problemsMayHaveChanged, this, &MainWindow::RefreshProblemCounts);
    // The command ID and the commands depend on the document's state as well as on which document
    // is active, so both are refreshed here too.
    connect(d, &DocumentManager::documentStateChanged, this, [this] {
        UpdateCommandIdPane();
        UpdateCommands();
    });
    connect(d, &DocumentManager::saveRefused, this, [this](ScenarioDocument *doc, TreeItem item, const QString &why) {
        m_panes->ShowProblemOf(doc, item, why);
    });
    connect(d, &DocumentManager::statusMessage, m_prompt, &QLabel::setText);
    connect(d, &DocumentManager::tabMenuRequested, this, &MainWindow::ShowTabMenu);
}

// ---------------------------------------------------------------- actions

// Every text of the window's own, in the language in use; the panes and the
// document windows follow the same event themselves.
void MainWindow::Retranslate()
{
    // Runs at the end of construction and again at each language change. The actions and menus
    // come first; UpdateCommands further down then writes the undo and redo prompts over whatever
    // was set here.
    m_actions->Retranslate();
    m_menus->Retranslate();
    menuBar()->setAccessibleName(tr("메뉴"));
    // The area may have no tab bar, so it is tested.
    if (QTabBar *tabs = m_documents->TabBar())
        tabs->setAccessibleName(tr("문서"));
    m_toolBar->setWindowTitle(tr("도구표"));
    m_toolBar->setAccessibleName(tr("도구표"));
    m_prompt->setAccessibleName(tr("상태"));
    m_prompt->setText(IdlePrompt());
    // 4294967295 is the largest 32-bit unsigned number, so the label is wide enough for the
    // longest ID and does not shift its neighbours as the selection moves.
    m_commandId->setMinimumWidth(fontMetrics().horizontalAdvance(tr("명령ID:%1").arg(4294967295u)));
    m_commandId->setAccessibleName(tr("명령ID"));
    m_problemCount->setAccessibleName(tr("문제 수"));
    m_dock->setWindowTitle(tr("속성"));
    // Once the pane has its new captions too.
    QTimer::singleShot(0, this, &MainWindow::FitPropertiesDock);
    // The problems of every document in the new language, the list with them.
    for (DocumentFrame *c : m_documents->Children())
        c->GetDocument()->Problems().Reword();
    // The problems have been reworded by now, so the list that RefreshProblems fills below shows
    // the new texts.
    m_panes->Retranslate();
    m_storyMap->Retranslate();
    m_scripts->Retranslate();
    m_panes->RefreshProblems();
    UpdateCommands();
    UpdateCommandIdPane();
    RefreshProblemCounts();
}

void MainWindow::ChooseLanguage(const QString &choice)
{
    // What is saved is the choice, not the language it resolves to: someone who picked the system
    // setting keeps following the system. Only Apply gets the resolved language.
    Language::Save(m_settings, choice);
    Language::Apply(Language::Resolve(choice));
    CheckLanguage(choice);
}

void MainWindow::CheckLanguage(const QString &choice)
{
    m_menus->CheckLanguage(choice);
}

void MainWindow::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so the texts are not set by
    // ChooseLanguage itself.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::CreateToolBar()
{
    m_toolBar = addToolBar(QString());
    // saveState and restoreState know a tool bar by its object name; with another name a saved
    // layout would no longer find it.
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setMovable(false);
    m_toolBar->addAction(Action(ID_FILE_NEW));
    m_toolBar->addAction(Action(ID_FILE_OPEN));
    m_toolBar->addAction(Action(ID_FILE_SAVE));
    m_toolBar->addSeparator();
    m_toolBar->addAction(Action(ID_EDIT_CUT));
    m_toolBar->addAction(Action(ID_EDIT_COPY));
    m_toolBar->addAction(Action(ID_EDIT_PASTE));
    m_toolBar->addSeparator();
    m_toolBar->addAction(Action(ID_FILE_PRINT));
    m_toolBar->addSeparator();
    m_toolBar->addAction(Action(ID_APP_ABOUT));
    // Keeps the check mark right when the bar is shown or hidden by other means than its command.
    connect(m_toolBar, &QToolBar::visibilityChanged, Action(ID_VIEW_TOOLBAR), &QAction::setChecked);
}

void MainWindow::CreateStatusBar()
{
    m_prompt = new QLabel(IdlePrompt(), this);
    m_commandId = new QLabel(this);
    // The stretch of 1 gives the prompt all the width the two labels on the right leave free.
    statusBar()->addWidget(m_prompt, 1);
    m_problemCount = new QLabel(this);
    statusBar()->addPermanentWidget(m_problemCount);
    statusBar()->addPermanentWidget(m_commandId);
}

// The properties pane at least as wide as its captions, values and buttons
// ask, in the language in use (wider when the user made it so).
void MainWindow::FitPropertiesDock()
{
    // There is nothing to fit before the pane is first shown, and a floating dock has a size of
    // its own that resizeDocks does not govern.
    if (!m_propertiesPane || m_dock->isFloating())
        return;
    const int wanted = m_propertiesPane->sizeHint().width();
    // Only ever widens: a dock of 400 with a hint of 300 stays at 400.
    if (m_dock->width() < wanted)
        resizeDocks({m_dock}, {wanted}, Qt::Horizontal);
}

void MainWindow::CreateDock()
{
    m_dock = new QDockWidget(this);
    // The name under which saveState stores the dock, as with the tool bar.
    m_dock->setObjectName(QStringLiteral("PropertiesDock"));
    m_dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    addDockWidget(Qt::RightDockWidgetArea, m_dock);
    // A starting width for the time before the pane exists; FitPropertiesDock widens it if the
    // pane asks for more.
    resizeDocks({m_dock}, {260}, Qt::Horizontal);
    // The pane's window is made the first time the pane is shown.
    connect(m_dock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // True only the first time the dock becomes visible; later shows find the pane already
        // made. Until then m_propertiesPane is null, which FitPropertiesDock and CycleFocus allow
        // for.
        if (visible && !m_propertiesPane) {
            m_propertiesPane = new PropertiesPane(m_documents->Game().config, m_dock);
            m_dock->setWidget(m_propertiesPane);
            connect(m_propertiesPane, &PropertiesPane::gameFolderChanged, this, &MainWindow::OnGameFolderChanged);
            FitPropertiesDock();
        }
    });
    m_dock->installEventFilter(this);
    Action(ID_VIEW_PROPERTIES)->setChecked(true);
}

// ---------------------------------------------------------------- commands

void MainWindow::OnCommand(unsigned id)
{
    // Null without a document, so each case that needs one tests it and otherwise does nothing.
    DocumentFrame *child = m_documents->ActiveChild();
    switch (id) {
    case ID_FILE_NEW:
        m_documents->NewDocument();
        return;
    case ID_FILE_OPEN:
        m_documents->OpenFromDialog();
        return;
    case ID_FILE_SAVE:
        if (child)
            m_documents->SaveDocument(child);
        return;
    case ID_FILE_SAVE_AS:
        if (child)
            m_documents->SaveDocumentAs(child);
        return;
    case ID_FILE_EXPORT_TEXT:
        if (child)
            m_documents->ExportText(child);
        return;
    case ID_FILE_EXPORT_PO:
        if (child)
            m_translations->Export(child);
        return;
    case ID_FILE_IMPORT_PO:
        if (child)
            m_translations->Import(child);
        return;
    case ID_FILE_CLOSE:
        if (child)
            child->close();
        return;
    case ID_WINDOW_CLOSE_ALL:
        m_documents->CloseAllDocuments();
        return;
    case ID_APP_EXIT:
        close();
        return;
    case ID_APP_ABOUT: {
        AboutDialog dlg(this);
        dlg.exec();
        return;
    }
    case ID_VIEW_TOOLBAR:
        // The action's check mark is taken as the state wanted, and the bar is made to follow it.
        // The other switches of the View menu work the same way, except for the properties pane.
        m_toolBar->setVisible(Action(id)->isChecked());
        return;
    case ID_VIEW_STATUS_BAR:
        statusBar()->setVisible(Action(id)->isChecked());
        return;
    case ID_VIEW_PROPERTIES:
        // Ignores the check mark, since this command only shows the pane; ShowPropertiesPane sets
        // the mark again if the click has just removed it.
        ShowPropertiesPane();
        return;
    case ID_VIEW_PROBLEMS:
        m_panes->ShowProblemsPane(Action(id)->isChecked());
        return;
    case ID_VIEW_STORY_MAP:
        m_storyMap->Show(Action(id)->isChecked());
        return;
    case ID_TOOLS_RUN_SCRIPT:
        m_scripts->AskAndRun();
        return;
    case ID_VIEW_TRANSLATION_WARNINGS:
        m_documents->SetTranslationWarnings(Action(id)->isChecked());
        return;
    case ID_NEXT_PANE:
    case ID_PREV_PANE:
        CycleFocus(id == ID_NEXT_PANE);
        return;
    case ID_SEARCH_TEXT:
        m_panes->ShowSearchPane();
        return;
    case ID_SEARCH_JUMPS_HERE:
        m_panes->ShowJumpsHere();
        return;
    case ID_SEARCH_NEXT_RESULT:
    case ID_SEARCH_PREV_RESULT:
        m_panes->StepResult(id == ID_SEARCH_NEXT_RESULT ? 1 : -1);
        return;
    default:
        break;
    }
    // Whether the command is enabled is asked again here, because a call need not come from an
    // enabled action: mousePressEvent passes Back and Forward straight in.
    if (ScenarioView *view = m_documents->ActiveView(); view && view->HandlesCommand(id) && view->IsCommandEnabled(id))
        view->OnCommand(id);
}

void MainWindow::UpdateCommands()
{
    // Without a view the view's commands are all off.
    ScenarioView *view = m_documents->ActiveView();
    // A view command is on only if there is a view, the view knows the command and allows it at
    // this moment.
    for (unsigned id : ActionManager::ViewCommands())
        if (QAction *a = Action(id))
            a->setEnabled(view && view->HandlesCommand(id) && view->IsCommandEnabled(id));
    for (unsigned id : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_EXPORT_TEXT, ID_FILE_EXPORT_PO, ID_FILE_IMPORT_PO, ID_TOOLS_RUN_SCRIPT, ID_FILE_CLOSE, ID_WINDOW_CLOSE_ALL,
                        ID_SEARCH_TEXT})
        Action(id)->setEnabled(view != nullptr);
    // Needs a selected item to look for jumps to, not just an open document.
    Action(ID_SEARCH_JUMPS_HERE)->setEnabled(view && view->SelectedItem() != NO_ITEM);
    // Stepping goes through the results of the panes, so it depends on them and not on the view.
    const bool results = m_panes->HasResults();
    Action(ID_SEARCH_NEXT_RESULT)->setEnabled(results);
    Action(ID_SEARCH_PREV_RESULT)->setEnabled(results);
    for (unsigned id : ActionManager::NavigationCommands())
        Action(id)->setEnabled(view && view->IsCommandEnabled(id));
    Action(ID_FILE_PRINT)->setEnabled(false);   // no printing in this program
    // The prompts of undo and redo name the step ("실행 취소: 삭제").
    QString undo = tr("실행 취소"), redo = tr("다시 실행");
    if (view) {
        const EditHistory &history = view->GetDocument()->History();
        // The steps are named as written in the core; shown translated.
        const auto step = [](const QString &name) { return QCoreApplication::translate("Core", name.toUtf8().constData()); };
        // With nothing to undo the prompt stays the bare command name, without the colon.
        if (history.CanUndo())
            undo += QStringLiteral(": ") + step(history.UndoName());
        if (history.CanRedo())
            redo += QStringLiteral(": ") + step(history.RedoName());
    }
    Action(ID_EDIT_UNDO)->setStatusTip(undo);
    Action(ID_EDIT_REDO)->setStatusTip(redo);
    // The menu bar changes with the first document opened and the last one closed; between those
    // the call returns at once.
    m_menus->UpdateMenuBar(m_documents->ActiveChild() != nullptr);
}

void MainWindow::ShowPropertiesPane()
{
    // Only ever shows: a closed pane comes back where it was docked.
    m_dock->show();
    // Where docks share a place as tabs, show alone could leave this one behind another.
    m_dock->raise();
    Action(ID_VIEW_PROPERTIES)->setChecked(true);
}

void MainWindow::CycleFocus(bool forward)
{
    Q_UNUSED(forward);   // two places: the document and the pane
    QWidget *view = m_documents->ActiveView();
    // Null until the pane has been made, and also while its dock is closed, so that the focus
    // never goes to something unseen.
    QWidget *pane = m_propertiesPane && m_dock->isVisible() ? m_propertiesPane->FocusTarget() : nullptr;
    QWidget *focus = QApplication::focusWidget();
    const bool inPane = pane && focus && m_dock->isAncestorOf(focus);
    // From inside the pane the focus goes to the document; from anywhere else to the pane, or to
    // the document if there is no pane. In the pane without a document next is null and the focus
    // stays.
    QWidget *next = inPane ? view : pane ? pane : view;
    if (next)
        next->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- documents

void MainWindow::RefreshProblemCounts()
{
    DocumentFrame *active = m_documents->ActiveChild();
    if (active) {
        // The counts are read from the checker straight away unless a full check is still due;
        // then the label says so and the check is put off to the event loop.
        ProblemChecker &p = active->GetDocument()->Problems();
        // A file just read is checked whole once the window has shown it:
        // on a large scenario that takes a moment the tree need not wait for.
        if (p.FullCheckPending() && !m_countsLater) {
            // Marks the check as queued, so that further calls before it runs do not queue
            // another.
            m_countsLater = true;
            m_problemCount->setText(tr("문제 확인 중..."));
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Cleared before the counts are refreshed; with the mark still set the call
                    // below would stop short and the label would keep its waiting text.
                    m_countsLater = false;
                    // The active document is asked for anew, since it may have been changed or
                    // closed while the call waited in the queue.
                    if (DocumentFrame *now = m_documents->ActiveChild())
                        now->GetDocument()->Problems().Update();
                    RefreshProblemCounts();
                },
                Qt::QueuedConnection);
            return;
        }
        // A check is still queued, perhaps for a document active before. The label is left as it
        // is, and the queued call brings it up to date.
        if (m_countsLater)
            return;
        m_problemCount->setText(tr("오류 %1, 경고 %2").arg(p.ErrorCount()).arg(p.WarningCount()));
        // The tree's marks of the items whose problems changed.
        active->GetView()->viewport()->update();
    } else {
        m_problemCount->clear();
    }
}

void MainWindow::OnGameFolderChanged()
{
    // The names come from the new folder at once, as they would after a restart.
    const GameTablesFound found = ReloadGameTables(m_documents->Game());
    // The lists' lengths, and so the warnings about values, follow the tables.
    for (DocumentFrame *c : m_documents->Children()) {
        // The lines of the tree can contain names from the tables, so they are refreshed before
        // the rules are applied and the problems counted again.
        c->GetView()->RefreshLines();
        m_documents->ApplyWarningRules(c);
    }
    RefreshProblemCounts();
    m_panes->RefreshProblems();
    QStringList missing;
    // An empty path means that the file was not found. Both files may be missing, and one message
    // then lists the two.
    if (found.dataFile.isEmpty())
        missing << tr("data.e5 (인물과 물품의 이름)");
    if (found.executable.isEmpty())
        missing << tr("ekd5.exe (병종의 이름)");
    // Both values go in through a single arg call, so a "%2" within the folder's path is not taken
    // for the place of the list.
    if (!missing.isEmpty())
        ShowMessage(this, QMessageBox::Warning,
                    tr("%1\n이 폴더에서 다음 파일을 찾지 못했습니다:\n%2\n\n그 이름들은 기본값으로 보입니다.")
                        .arg(QDir::toNativeSeparators(m_documents->Game().config.TolmiraPath), missing.join(u'\n')));
}

void MainWindow::UpdateTitle()
{
    DocumentFrame *child = m_documents->ActiveChild();
    // "[*]" in a file name is text, not the window's modified mark.
    QString title = child ? child->GetDocument()->GetTitle() : QString();
    // Qt shows a doubled "[*]" as a plain one: "a[*]b" is passed on as "a[*][*]b" and appears as
    // "a[*]b".
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(child ? QStringLiteral("Quillmark - %1").arg(title) : QStringLiteral("Quillmark"));
}

void MainWindow::UpdateCommandIdPane()
{
    ScenarioView *view = m_documents->ActiveView();
    m_commandId->setText(view ? view->CommandIdText() : QString());
}

void MainWindow::OnActiveChildChanged()
{
    ScenarioView *view = m_documents->ActiveView();
    // The signal may come while the view is still the same; then the connections are left alone
    // and only the refreshes at the end run.
    if (view != m_connectedView) {
        if (m_connectedView) {
            disconnect(m_connectedView, nullptr, this, nullptr);
            disconnect(m_connectedView->GetDocument(), nullptr, this, nullptr);
        }
        m_connectedView = view;
        if (view) {
            connect(view, &ScenarioView::commandStateChanged, this, &MainWindow::UpdateCommands);
            connect(view->GetDocument(), &ScenarioDocument::historyChanged, this, &MainWindow::UpdateCommands);
            connect(view, &ScenarioView::statusTextChanged, m_commandId, &QLabel::setText);
            // An empty prompt: its cause ended, the idle text comes back.
            connect(view, &ScenarioView::promptRequested, m_prompt,
                    [this](const QString &text) { m_prompt->setText(text.isEmpty() ? IdlePrompt() : text); });
            connect(view, &ScenarioView::contextMenuRequested, this, [this](const QPoint &pos) {
                // Brings the Edit menu's entries in line with the item under the cursor before
                // they are seen; exec returns only when the menu has closed.
                UpdateCommands();
                m_menus->EditMenu()->exec(pos);
            });
        }
    }
    // Runs without a view as well: the ID and the counts are then cleared, the title is the bare
    // program name and the short menu bar comes back.
    UpdateCommandIdPane();
    UpdateTitle();
    UpdateCommands();
    RefreshProblemCounts();
}

void MainWindow::ShowTabMenu(DocumentFrame *child, const QPoint &globalPos)
{
    // The menu's Save and Close work on the active document, so the clicked one has to be active
    // before the menu opens.
    m_documents->Activate(child);
    child->GetView()->setFocus(Qt::MouseFocusReason);
    UpdateCommands();
    m_menus->TabMenu()->exec(globalPos);
    // Looked up only after the menu has closed, since its commands may have closed documents
    // meanwhile.
    if (QTabBar *tabs = m_documents->TabBar())
        tabs->update();
}

// ---------------------------------------------------------------- events

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The key of a command that is off reaches the tree as a plain key press;
    // the tree would act on it (Ctrl+Up moves the current line), so that the
    // next press of the same key edits another item. It does nothing instead.
    if (event->type() == QEvent::KeyPress && qobject_cast<ScenarioView *>(watched)) {
        // The combination includes the modifiers, so Ctrl+Up can be held back while a plain Up
        // still moves through the tree.
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        if (m_actions->DocumentKeys().contains(pressed))
            return true;
    }
    if (event->type() == QEvent::StatusTip && qobject_cast<QMenu *>(watched)) {
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        // Qt sends an empty tip when the mouse leaves an entry, and the idle text comes back.
        m_prompt->setText(tip.isEmpty() ? IdlePrompt() : tip);
        return true;
    } else if (watched == m_dock) {
        // isHidden tells whether the dock itself was closed. When the whole window is hidden the
        // dock gets a Hide event too but is not hidden in that sense, so the mark stays.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            Action(ID_VIEW_PROPERTIES)->setChecked(!m_dock->isHidden());
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        m_documents->WindowActivated();
    // Tips that reach the window itself, such as those of the tool bar. QMainWindow would show
    // them as a temporary message, which covers the ordinary widgets of the status bar and so
    // m_prompt; returning true prevents that.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        m_prompt->setText(tip.isEmpty() ? IdlePrompt() : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // False stops the closing before anything is closed, so the window stays with all its
    // documents.
    if (!m_documents->SaveAllModified()) {
        event->ignore();
        return;
    }
    // Saved while the window is still up and only once it is sure to close.
    SaveWindowState();
    // Changes have been dealt with by SaveAllModified above, so nobody is asked a second time.
    m_documents->CloseAllWithoutPrompt();
    event->accept();
}

void MainWindow::SetSettings(QSettings *settings)
{
    // The pointer is used again in ChooseLanguage and SaveWindowState, so the settings have to
    // outlive those calls. With null no state is restored here and none is saved at the end.
    m_settings = settings;
    if (!m_settings)
        return;
    // Where the window was, its size, the pane and the tool bar, as last left.
    const QByteArray geometry = m_settings->value(QStringLiteral("Window/Geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray state = m_settings->value(QStringLiteral("Window/State")).toByteArray();
    // restoreState refuses a state saved under another version number; the layout from the
    // constructor then stays, and so do the check marks.
    if (!state.isEmpty() && restoreState(state, WINDOW_STATE_VERSION)) {
        // isHidden is asked because the window may not be on screen yet, when isVisible would be
        // false for every child.
        Action(ID_VIEW_TOOLBAR)->setChecked(!m_toolBar->isHidden());
        Action(ID_VIEW_PROPERTIES)->setChecked(!m_dock->isHidden());
    }
    // A missing key is told apart from a saved false: with no key the status bar keeps its
    // default. It needs a key of its own, as saveState covers only tool bars and docks.
    if (m_settings->contains(QStringLiteral("Window/StatusBar"))) {
        const bool shown = m_settings->value(QStringLiteral("Window/StatusBar")).toBool();
        statusBar()->setVisible(shown);
        Action(ID_VIEW_STATUS_BAR)->setChecked(shown);
    }
}

void MainWindow::SaveWindowState()
{
    if (!m_settings)
        return;
    m_settings->setValue(QStringLiteral("Window/Geometry"), saveGeometry());
    m_settings->setValue(QStringLiteral("Window/State"), saveState(WINDOW_STATE_VERSION));
    // Again isHidden, so that a status bar in a window not on screen still counts as shown.
    m_settings->setValue(QStringLiteral("Window/StatusBar"), !statusBar()->isHidden());
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    m_documents->ShowLastActive();
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::BackButton || event->button() == Qt::ForwardButton) {
        // The side buttons have no action in between, so OnCommand and the view decide whether
        // there is anywhere to go.
        OnCommand(event->button() == Qt::BackButton ? ID_SEARCH_BACK : ID_SEARCH_FORWARD);
        event->accept();
        return;
    }
    QMainWindow::mousePressEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Anything without URLs is not accepted, and so no drop of it follows.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    activateWindow();
    // Addresses that are not local files are passed over, and a file that fails to open does not
    // keep the next ones from being tried.
    for (const QUrl &url : urls)
        if (url.isLocalFile())
            m_documents->OpenDocumentFile(url.toLocalFile());
}
