#pragma once
// The window's menus, made from the shared actions: the two menu bars (the
// File menu alone without a document, every menu with one), the recent files
// in both File menus, the language menu, the tree's context menu (the Edit
// menu) and the tab's menu.

#include <QList>
#include <QObject>
#include <QString>

class ActionManager;
class RecentFileList;
class QAction;
class QMainWindow;
class QMenu;

class MainMenus : public QObject
{
    Q_OBJECT

public:
    // The two menu bars, by the numbers their resources have always had.
    static constexpr int MENU_BAR_NO_DOCUMENT = 128;
    static constexpr int MENU_BAR_DOCUMENT = 129;

    // recent may be null (no recent files). The window sees the menus' status
    // tips through its event filter.
    MainMenus(QMainWindow *window, ActionManager *actions, RecentFileList *recent);

    // The bar for a window with a document or without.
    void UpdateMenuBar(bool withDocument);
    int MenuBarShown() const { return m_menuShown; }
    QList<QMenu *> MenuBarMenus() const;
    QMenu *EditMenu() const { return m_editMenu; }
    QMenu *TabMenu() const { return m_tabMenu; }
    QMenu *ScriptsMenu() const { return m_scriptsMenu; }
    // Checks the language menu's entry of a choice (Language::SYSTEM, a
    // translation's code or Language::SOURCE).
    void CheckLanguage(const QString &choice);
    // The titles in the language in use.
    void Retranslate();

signals:
    void recentFileChosen(const QString &path);
    void languageChosen(const QString &choice);

private:
    QMenu *NewMenu();
    void UpdateRecentFiles();

    QMainWindow *m_window;
    ActionManager *m_actions;
    RecentFileList *m_recent;
    QList<QAction *> m_recentActions[2];   // in the two File menus
    QAction *m_recentPlaceholder[2] = {};
    QMenu *m_fileMenuNoDoc = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_searchMenu = nullptr;
    QMenu *m_optionMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_scriptsMenu = nullptr;   // filled by the scripts' commands
    QMenu *m_tabMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    int m_menuShown = -1;
};
