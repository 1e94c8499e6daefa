#pragma once
// The main window: menus, tool bar, two-pane status bar, the documents as
// tabs and the docking pane "속성". One action per command number serves the
// menus, the tool bar, the context menus and the keys; the active view says
// which of its commands are enabled and carries them out.

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <utility>
#include <vector>

#include "codeclipboard.h"
#include "recoveryjournal.h"
#include "scenarioformat.h"
#include "scenariotree.h"
#include "searchjob.h"

class DocumentFrame;
class ScenarioDocument;
class ScenarioView;
class PropertiesPane;
class SearchPane;
class ProblemsPane;
class RecentFileList;
class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMenu;
class QSettings;
class QTabBar;
class QToolBar;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // recent may be null (no recent-file list).
    explicit MainWindow(RecentFileList *recent = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    QAction *Action(unsigned id) const { return m_actions.value(id); }
    void OnCommand(unsigned id);

    // Documents.
    DocumentFrame *NewDocument();
    // Opens a file (or activates its window when it is open already). A file
    // that cannot be read is reported in a message box; returns null then.
    DocumentFrame *OpenDocumentFile(const QString &path);
    // Opens what a journal kept of a document that was never saved: modified,
    // with its own path as title. Null, with the reason shown, when it does
    // not read.
    DocumentFrame *RecoverDocument(const RecoveryJournals::Found &found);
    // Every document from now on keeps a recovery journal while modified
    // (null: none do).
    void SetJournals(RecoveryJournals *journals);
    DocumentFrame *ActiveChild() const;
    ScenarioView *ActiveView() const;
    // The open document windows in the order they were opened.
    QList<DocumentFrame *> Children() const;
    bool SaveDocument(DocumentFrame *child);
    // Reads the document's file again into its window (the edits and their
    // history go); false when it cannot be read, which is reported.
    bool ReloadDocument(DocumentFrame *child);
    bool SaveDocumentAs(DocumentFrame *child);
    void ExportText(DocumentFrame *child);
    // The save prompt of a modified document; false when the user cancelled
    // (or the save they asked for failed).
    bool SaveModified(DocumentFrame *child);
    // Closes every document in order, stopping at a cancelled save prompt.
    bool CloseAllDocuments();

    // Parts for tests and the application.
    QMdiArea *MdiArea() const { return m_mdi; }
    QTabBar *TabBar() const;
    QDockWidget *PropertiesDock() const { return m_dock; }
    QDockWidget *SearchDock() const { return m_searchDock; }
    SearchPane *GetSearchPane() const { return m_searchPane; }
    QDockWidget *ProblemsDock() const { return m_problemsDock; }
    ProblemsPane *GetProblemsPane() const { return m_problemsPane; }
    QLabel *ProblemCountPane() const { return m_problemCount; }
    PropertiesPane *GetPropertiesPane() const { return m_propertiesPane; }
    QToolBar *ToolBar() const { return m_toolBar; }
    QLabel *PromptPane() const { return m_prompt; }
    QLabel *CommandIdPane() const { return m_commandId; }
    QMenu *EditMenu() const { return m_editMenu; }
    QMenu *TabMenu() const { return m_tabMenu; }
    QList<QMenu *> MenuBarMenus() const;
    RecentFileList *RecentFiles() const { return m_recent; }
    // The copied items the documents share.
    CodeClipboard &Clipboard() { return m_clipboard; }

    // Restores the window's place, size, pane and tool bar from settings
    // and keeps them there when the window closes (null: nothing is kept).
    void SetSettings(QSettings *settings);
    void SaveWindowState();

    // Told by the document windows.
    void DocumentTitleChanged(DocumentFrame *child);
    void DocumentClosed(DocumentFrame *child);

    // Checks the language menu's entry of a choice (Language::SYSTEM, a
    // translation's code or Language::SOURCE).
    void CheckLanguage(const QString &choice);

public slots:
    void UpdateCommands();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The mouse's back and forward buttons, where no part of the window took them.
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateActions();
    void RetranslateActions();
    void Retranslate();
    // A language chosen in the menu: kept, and the window shown in it at once.
    void ChooseLanguage(const QString &choice);
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateDock();
    void UpdateMenuBar();
    void UpdateRecentFileMenus();
    void UpdateTitle();
    void UpdateTabText(DocumentFrame *child);
    void UpdateCommandIdPane();
    void OnActiveChildChanged();
    // The game folder changed in the pane: its names tables are read.
    void OnGameFolderChanged();
    // The search pane: shown (made on first use), searched, a result shown.
    void ShowSearchPane();
    // The problems pane: made on first use, at the bottom beside the search
    // pane; shown or hidden by its command.
    void ShowProblemsPane(bool show);
    // The pane's rows, its tab's count and the status bar's counts, again.
    void RefreshProblems();
    void ShowProblem(int row);
    // Docks at the bottom share the area as tabs.
    void TabifyBottom(QDockWidget *dock);
    void RunSearch();
    // A document as the panes' rows name it.
    static DocumentSource SourceOf(DocumentFrame *child);
    // The jumps to the selected code, as results.
    void ShowJumpsHere();
    // Selects the row's code in its document (a jump back and forward
    // remember); false when the row's code or document is gone.
    bool ShowResult(int row);
    DocumentFrame *ChildOf(const ScenarioDocument *doc) const;
    void StepResult(int step);
    void OpenFromDialog();
    void ShowPropertiesPane();
    void ShowTabMenu(DocumentFrame *child, const QPoint &globalPos);
    void CycleFocus(bool forward);
    DocumentFrame *AddChild(ScenarioDocument *doc);
    DocumentFrame *FindOpen(const QString &path) const;
    DocumentFrame *ChildOfTab(int index) const;
    bool DoSave(DocumentFrame *child, const QString &path);
    // The file of a document changed on disk: the question that goes with it.
    void OnDiskFileChanged(DocumentFrame *child);
    void AskPendingDiskChanges();
    void PollDiskFiles();
    // One question about files on disk at a time; the others wait for it.
    QMessageBox::StandardButton AskAboutDisk(QMessageBox::Icon icon, const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton);
    QMenu *NewMenu(const QString &title);

    static constexpr int WINDOW_STATE_VERSION = 1;
    ScenarioFormats m_formats;
    // The copied items, shared by every document of the window.
    CodeClipboard m_clipboard;
    RecentFileList *m_recent;
    QSettings *m_settings = nullptr;
    RecoveryJournals *m_journals = nullptr;
    QHash<unsigned, QAction *> m_actions;
    QList<QKeySequence> m_viewCommandKeys;   // the keys of the view's commands
    QList<QAction *> m_recentActions[2];   // in the two File menus
    QAction *m_recentPlaceholder[2] = {};
    QMdiArea *m_mdi = nullptr;
    QDockWidget *m_dock = nullptr;
    PropertiesPane *m_propertiesPane = nullptr;
    QDockWidget *m_searchDock = nullptr;
    SearchPane *m_searchPane = nullptr;
    QDockWidget *m_problemsDock = nullptr;
    ProblemsPane *m_problemsPane = nullptr;
    QLabel *m_problemCount = nullptr;
    // What each row of the search pane shows: its document window and item.
    QToolBar *m_toolBar = nullptr;
    QLabel *m_prompt = nullptr;
    QLabel *m_commandId = nullptr;
    QMenu *m_fileMenuNoDoc = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_searchMenu = nullptr;
    QMenu *m_optionMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_tabMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    int m_menuShown = -1;   // 128 without documents, 129 with one
    QPointer<ScenarioView> m_connectedView;
    // The area forgets its current window while it is hidden; this one does not.
    QPointer<DocumentFrame> m_lastActive;
    int m_diskQuestions = 0;
    QList<QPointer<DocumentFrame>> m_diskPending;
};
