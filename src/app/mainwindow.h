#pragma once
// The main window: the widgets around the documents (menus, tool bar,
// two-pane status bar, the docking pane "속성" and the panes at the bottom),
// language and settings. It only wires: the document manager owns the
// documents and their tabs, the action manager the commands' actions,
// MainMenus the menus, ResultPanes the search and problems panes.

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>

#include "actionmanager.h"
#include "documentmanager.h"
#include "mainmenus.h"
#include "resultpanes.h"

class DocumentFrame;
class PropertiesPane;
class ProblemsPane;
class RecentFileList;
class ScenarioView;
class SearchPane;
class ScriptCommands;
class StoryMapDock;
class TranslationFiles;
class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMenu;
class QSettings;
class QToolBar;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // recent may be null (no recent-file list); documents null: the window
    // makes a document manager of its own.
    explicit MainWindow(RecentFileList *recent = nullptr, DocumentManager *documents = nullptr,
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    QAction *Action(unsigned id) const { return m_actions->Action(id); }
    void OnCommand(unsigned id);

    // The documents, their tabs and everything from opening to closing.
    DocumentManager *Documents() const { return m_documents; }

    // Parts for tests and the application.
    QMdiArea *MdiArea() const { return m_mdi; }
    QDockWidget *PropertiesDock() const { return m_dock; }
    QDockWidget *SearchDock() const { return m_panes->SearchDock(); }
    SearchPane *GetSearchPane() const { return m_panes->Search(); }
    QDockWidget *ProblemsDock() const { return m_panes->ProblemsDock(); }
    ProblemsPane *GetProblemsPane() const { return m_panes->Problems(); }
    StoryMapDock *StoryMap() const { return m_storyMap; }
    ScriptCommands *Scripts() const { return m_scripts; }
    QLabel *ProblemCountPane() const { return m_problemCount; }
    PropertiesPane *GetPropertiesPane() const { return m_propertiesPane; }
    QToolBar *ToolBar() const { return m_toolBar; }
    QLabel *PromptPane() const { return m_prompt; }
    QLabel *CommandIdPane() const { return m_commandId; }
    QMenu *EditMenu() const { return m_menus->EditMenu(); }
    QMenu *TabMenu() const { return m_menus->TabMenu(); }
    QList<QMenu *> MenuBarMenus() const { return m_menus->MenuBarMenus(); }
    RecentFileList *RecentFiles() const { return m_recent; }
    // The copied items the documents share.
    CodeClipboard &Clipboard() { return m_documents->Clipboard(); }

    // Restores the window's place, size, pane and tool bar from settings
    // and keeps them there when the window closes (null: nothing is kept).
    void SetSettings(QSettings *settings);
    void SaveWindowState();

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
    // Follows the documents' signals.
    void ConnectDocuments();
    void Retranslate();
    // A language chosen in the menu: kept, and the window shown in it at once.
    void ChooseLanguage(const QString &choice);
    void CreateToolBar();
    void CreateStatusBar();
    void CreateDock();
    void UpdateTitle();
    void UpdateCommandIdPane();
    void OnActiveChildChanged();
    // The game folder changed in the pane: its names tables are read.
    void OnGameFolderChanged();
    // The status bar's counts of the active document, and its tree's marks, again.
    void RefreshProblemCounts();
    void ShowPropertiesPane();
    void FitPropertiesDock();
    void ShowTabMenu(DocumentFrame *child, const QPoint &globalPos);
    void CycleFocus(bool forward);

    static constexpr int WINDOW_STATE_VERSION = 1;
    RecentFileList *m_recent;
    DocumentManager *m_documents;
    std::unique_ptr<DocumentManager> m_ownDocuments;
    QSettings *m_settings = nullptr;
    ActionManager *m_actions = nullptr;
    MainMenus *m_menus = nullptr;
    QMdiArea *m_mdi = nullptr;
    QDockWidget *m_dock = nullptr;
    PropertiesPane *m_propertiesPane = nullptr;
    ResultPanes *m_panes = nullptr;   // the search and problems panes
    StoryMapDock *m_storyMap = nullptr;
    TranslationFiles *m_translations = nullptr;   // the File menu's PO files
    ScriptCommands *m_scripts = nullptr;
    QToolBar *m_toolBar = nullptr;
    QLabel *m_prompt = nullptr;
    QLabel *m_commandId = nullptr;
    QLabel *m_problemCount = nullptr;
    bool m_countsLater = false;   // the counts are asked for once the window was painted
    QPointer<ScenarioView> m_connectedView;
};
