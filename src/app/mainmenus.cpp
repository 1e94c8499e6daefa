/*
 * Builds every menu of the window once from the actions the ActionManager shares, and afterwards
 * only swaps, refills or renames them. The constructor makes the menus without titles; Retranslate
 * gives most of them their texts and fills in the recent files, and UpdateMenuBar then puts the
 * menus for the current state on the bar. The two File menus are handled by slot, 0 without a
 * document and 1 with one. A recent file or a language picked by the user leaves as a signal for
 * the window to act on.
 */
#include "mainmenus.h"

#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "actionmanager.h"
#include "commandids.h"
#include "language.h"
#include "recentfilelist.h"

MainMenus::MainMenus(QMainWindow *window, ActionManager *actions, RecentFileList *recent)
    : QObject(window), m_window(window), m_actions(actions), m_recent(recent)
{
    // The slot is the index into both m_recentPlaceholder and m_recentActions. It has to agree
    // with the order of the menus array in UpdateRecentFiles, or the entries of one File menu
    // would be removed from and inserted into the other.
    auto fileMenu = [this](bool withDocument, int slot) {
        QMenu *m = NewMenu();
        m->addAction(m_actions->Action(ID_FILE_NEW));
        m->addAction(m_actions->Action(ID_FILE_OPEN));
        m->addSeparator();
        if (withDocument) {
            m->addAction(m_actions->Action(ID_FILE_SAVE));
            m->addAction(m_actions->Action(ID_FILE_SAVE_AS));
            m->addAction(m_actions->Action(ID_FILE_EXPORT_TEXT));
            m->addAction(m_actions->Action(ID_FILE_EXPORT_PO));
            m->addAction(m_actions->Action(ID_FILE_IMPORT_PO));
            m->addSeparator();
            m->addAction(m_actions->Action(ID_FILE_CLOSE));
            m->addSeparator();
        }
        // The recent files go where this grayed item stands.
        QAction *ph = m->addAction(QString());
        // The item stays in the menu for good, as the anchor the entries are inserted before;
        // UpdateRecentFiles hides it while there are files.
        ph->setEnabled(false);
        m_recentPlaceholder[slot] = ph;
        m->addSeparator();
        m->addAction(m_actions->Action(ID_APP_EXIT));
        return m;
    };
    m_fileMenuNoDoc = fileMenu(false, 0);
    m_fileMenu = fileMenu(true, 1);

    m_editMenu = NewMenu();
    m_editMenu->addAction(m_actions->Action(ID_EDIT_UNDO));
    m_editMenu->addAction(m_actions->Action(ID_EDIT_REDO));
    m_editMenu->addSeparator();
    for (unsigned id : {ID_EDIT_EDIT, ID_EDIT_INSERT, ID_EDIT_INSERT_SUBEVENT, ID_EDIT_DELETE})
        m_editMenu->addAction(m_actions->Action(id));
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_actions->Action(ID_EDIT_MOVE_UP));
    m_editMenu->addAction(m_actions->Action(ID_EDIT_MOVE_DOWN));
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_actions->Action(ID_EDIT_CUT));
    m_editMenu->addAction(m_actions->Action(ID_EDIT_COPY));
    m_editMenu->addAction(m_actions->Action(ID_EDIT_PASTE));
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_actions->Action(ID_EDIT_EXPAND_ALL));
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_actions->Action(ID_EDIT_GOTO));
    m_editMenu->addAction(m_actions->Action(ID_EDIT_AIM_JUMP));

    m_searchMenu = NewMenu();
    m_searchMenu->addAction(m_actions->Action(ID_SEARCH_FIND));
    m_searchMenu->addAction(m_actions->Action(ID_SEARCH_FIND_NEXT));
    m_searchMenu->addAction(m_actions->Action(ID_SEARCH_GOTO_RECORD));
    m_searchMenu->addSeparator();
    m_searchMenu->addAction(m_actions->Action(ID_SEARCH_VAR_LIST));
    m_searchMenu->addSeparator();
    m_searchMenu->addAction(m_actions->Action(ID_SEARCH_TEXT));
    m_searchMenu->addAction(m_actions->Action(ID_SEARCH_JUMPS_HERE));
    m_searchMenu->addAction(m_actions->Action(ID_SEARCH_NEXT_RESULT));
    m_searchMenu->addAction(m_actions->Action(ID_SEARCH_PREV_RESULT));
    m_searchMenu->addSeparator();
    m_searchMenu->addAction(m_actions->Action(ID_SEARCH_BACK));
    m_searchMenu->addAction(m_actions->Action(ID_SEARCH_FORWARD));

    m_optionMenu = NewMenu();
    m_optionMenu->addAction(m_actions->Action(ID_OPTION_CHAR_LIST));

    m_viewMenu = NewMenu();
    m_viewMenu->addAction(m_actions->Action(ID_VIEW_TOOLBAR));
    m_viewMenu->addAction(m_actions->Action(ID_VIEW_STATUS_BAR));
    m_viewMenu->addAction(m_actions->Action(ID_VIEW_PROPERTIES));
    m_viewMenu->addAction(m_actions->Action(ID_VIEW_PROBLEMS));
    m_viewMenu->addAction(m_actions->Action(ID_VIEW_STORY_MAP));
    m_viewMenu->addAction(m_actions->Action(ID_VIEW_TRANSLATION_WARNINGS));
    m_viewMenu->addSeparator();
    m_languageMenu = m_viewMenu->addMenu(QString());
    // This submenu does not come from NewMenu, so the window's filter for its status tips is
    // installed by hand.
    m_languageMenu->installEventFilter(m_window);
    // A QActionGroup is exclusive by default, so checking one language unchecks the one before.
    auto *languages = new QActionGroup(this);
    QStringList choices{Language::SYSTEM};
    choices << Language::Translations() << Language::SOURCE;
    for (const QString &choice : choices) {
        QAction *a = m_languageMenu->addAction(QString());
        a->setCheckable(true);
        // The texts change with the language, so Retranslate and CheckLanguage tell the entries
        // apart by this data.
        a->setData(choice);
        languages->addAction(a);
        // The choice is captured by value, as the loop variable is gone when the user clicks. Only
        // triggered is connected: setChecked does not emit it, so CheckLanguage never sends
        // languageChosen back.
        connect(a, &QAction::triggered, this, [this, choice] { emit languageChosen(choice); });
    }

    m_helpMenu = NewMenu();
    m_helpMenu->addAction(m_actions->Action(ID_TOOLS_RUN_SCRIPT));
    // Stays empty here and gets no title in Retranslate; the window hands it to ScriptCommands.
    m_scriptsMenu = m_helpMenu->addMenu(QString());
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(m_actions->Action(ID_APP_ABOUT));

    // Never goes on the menu bar; the window opens it at the mouse in ShowTabMenu, after making
    // the clicked document the active one.
    m_tabMenu = NewMenu();
    m_tabMenu->addAction(m_actions->Action(ID_FILE_CLOSE));
    m_tabMenu->addAction(m_actions->Action(ID_WINDOW_CLOSE_ALL));
    m_tabMenu->addSeparator();
    m_tabMenu->addAction(m_actions->Action(ID_FILE_SAVE));
    m_tabMenu->addAction(m_actions->Action(ID_FILE_SAVE_AS));
    m_tabMenu->addSeparator();
    m_tabMenu->addAction(m_actions->Action(ID_FILE_NEW));

    if (m_recent)
        connect(m_recent, &RecentFileList::changed, this, &MainMenus::UpdateRecentFiles);
    Retranslate();
    // m_menuShown is still -1, which equals neither bar's number, so this first call cannot return
    // early.
    UpdateMenuBar(false);
}

// The window is the parent and so the owner. The menus therefore outlive being taken off the bar
// in UpdateMenuBar.
QMenu *MainMenus::NewMenu()
{
    auto *m = new QMenu(m_window);
    m->setToolTipsVisible(false);
    // A context menu has no window of ours above it to take its prompts.
    m->installEventFilter(m_window);
    return m;
}

// Reads the bar itself, not the members, so the list fits whichever bar is shown, in its order
// from left to right.
QList<QMenu *> MainMenus::MenuBarMenus() const
{
    QList<QMenu *> menus;
    for (QAction *a : m_window->menuBar()->actions())
        if (a->menu())
            menus.append(a->menu());
    return menus;
}

// MainWindow::UpdateCommands calls this at each refresh, so a bar that is already right is left
// alone instead of being emptied and rebuilt.
void MainMenus::UpdateMenuBar(bool withDocument)
{
    const int wanted = withDocument ? MENU_BAR_DOCUMENT : MENU_BAR_NO_DOCUMENT;
    if (wanted == m_menuShown)
        return;
    m_menuShown = wanted;
    // Takes the entries off the bar without deleting the menus, which are added again below.
    // Without a document the bar becomes File, View, Help; with one it is File, Edit, Search,
    // Option, View, Help.
    m_window->menuBar()->clear();
    if (wanted == MENU_BAR_NO_DOCUMENT) {
        m_window->menuBar()->addMenu(m_fileMenuNoDoc);
    } else {
        m_window->menuBar()->addMenu(m_fileMenu);
        m_window->menuBar()->addMenu(m_editMenu);
        m_window->menuBar()->addMenu(m_searchMenu);
        m_window->menuBar()->addMenu(m_optionMenu);
    }
    m_window->menuBar()->addMenu(m_viewMenu);
    m_window->menuBar()->addMenu(m_helpMenu);
}

// Throws away the entries of both File menus and makes them anew from the list. An action stands
// in one menu only here, so each file gets two, one per slot.
void MainMenus::UpdateRecentFiles()
{
    const QStringList files = m_recent ? m_recent->Files() : QStringList();
    QMenu *menus[2] = {m_fileMenuNoDoc, m_fileMenu};
    for (int slot = 0; slot < 2; ++slot) {
        // An entry may be the action being triggered right now.
        for (QAction *a : m_recentActions[slot]) {
            // The entry leaves the menu at once, but the object lives until control is back in the
            // event loop, so a triggered signal under way can finish.
            menus[slot]->removeAction(a);
            a->deleteLater();
        }
        m_recentActions[slot].clear();
        QAction *ph = m_recentPlaceholder[slot];
        // Shown only when the list is empty, as the menu would otherwise have nothing between its
        // separators.
        ph->setVisible(files.isEmpty());
        for (int i = 0; i < files.size(); ++i) {
            QString shown = QDir::toNativeSeparators(files[i]);
            // A single & would mark a mnemonic and vanish: "R&D" has to be written "R&&D" to be
            // shown as "R&D".
            shown.replace(u'&', QStringLiteral("&&"));
            // The first file, i = 0, gets "&1 " and its path, so the digit is its key. The path is
            // put in last, so a "%1" within it stays as it is.
            auto *a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), menus[slot]);
            a->setStatusTip(tr("打开该文档"));
            a->setData(ID_FILE_MRU_FILE1 + unsigned(i));
            // Sends the path as the list holds it, not the shown text with its native separators
            // and doubled &.
            connect(a, &QAction::triggered, this, [this, path = files[i]] { emit recentFileChosen(path); });
            // Each entry goes right before the placeholder and so after the one inserted last,
            // which keeps the order of the list.
            menus[slot]->insertAction(ph, a);
            m_recentActions[slot].append(a);
        }
    }
}

void MainMenus::Retranslate()
{
    const std::pair<QMenu *, QString> titles[] = {
        {m_fileMenuNoDoc, tr("파일(&F)")}, {m_fileMenu, tr("파일(&F)")},   {m_editMenu, tr("편집(&E)")},
        {m_searchMenu, tr("검색(&S)")},     {m_optionMenu, tr("항목(&O)")}, {m_viewMenu, tr("보기(&V)")},
        {m_helpMenu, tr("보조(&H)")},       {m_languageMenu, tr("언어")}};
    // The first call, from the constructor, sets the titles for the first time; later calls
    // replace them.
    for (const auto &[menu, title] : titles)
        menu->setTitle(title);
    // Entries that are neither the system setting nor the source text are translations, named by
    // Language::NativeName.
    for (QAction *a : m_languageMenu->actions()) {
        const QString choice = a->data().toString();
        a->setText(choice == Language::SYSTEM   ? tr("시스템 설정")
                   : choice == Language::SOURCE ? tr("원문 (번역 없음)")
                                                : Language::NativeName(choice));
    }
    for (QAction *ph : m_recentPlaceholder) {
        ph->setText(tr("최근파일"));
        ph->setStatusTip(tr("打开该文档"));
    }
    // The entries carry a translated status tip set when they are made, so they are made again.
    UpdateRecentFiles();
}

// Compares the stored data, so it works in whatever language the entries are shown.
void MainMenus::CheckLanguage(const QString &choice)
{
    for (QAction *a : m_languageMenu->actions())
        a->setChecked(a->data().toString() == choice);
}
