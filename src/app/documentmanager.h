#pragma once
// Every open document from the moment it is made to the moment it closes:
// new, open, recover, reload, save, save as, export, the save prompt and
// close-all, the tabs that show them and their texts, the questions about
// files changed on disk and the recovery journals. Made once at start-up and
// handed to the window, which puts its document area in the middle and
// listens to its signals; the panes and the status bar follow them too.

#include <memory>

#include <QList>
#include <QMdiArea>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTabBar>

#include "codeclipboard.h"
#include "gamedata.h"
#include "recoveryjournal.h"
#include "scenarioformat.h"
#include "scenariotree.h"

class DocumentFrame;
class DocumentTabs;
class RecentFileList;
class ScenarioDocument;
class ScenarioView;

class QWidget;

class DocumentManager : public QObject
{
    Q_OBJECT

public:
    // game: the configuration and name tables every document is shown and
    // checked with (it outlives the manager); null: built-in ones of the
    // manager's own. recent may be null (no recent-file list).
    explicit DocumentManager(GameData *game = nullptr, RecentFileList *recent = nullptr, QObject *parent = nullptr);
    ~DocumentManager() override;

    // The area that shows the documents as tabs (the window's middle).
    QMdiArea *Area() const { return m_area; }
    QTabBar *TabBar() const;
    // The formats every document reads and writes, and the copied items they share.
    const ScenarioFormats &Formats() const { return m_formats; }
    GameData &Game() const { return *m_game; }
    CodeClipboard &Clipboard() { return m_clipboard; }

    DocumentFrame *NewDocument();
    // Opens a file (or activates its window when it is open already). A file
    // that cannot be read is reported in a message box; returns null then.
    DocumentFrame *OpenDocumentFile(const QString &path);
    // Asks for files and opens each.
    void OpenFromDialog();
    // Opens what a journal kept of a document that was never saved: modified,
    // with its own path as title. Null, with the reason shown, when it does
    // not read.
    DocumentFrame *RecoverDocument(const RecoveryJournals::Found &found);
    // Every document from now on keeps a recovery journal while modified
    // (null: none do).
    void SetJournals(RecoveryJournals *journals);

    DocumentFrame *ActiveChild() const;
    ScenarioView *ActiveView() const;
    void Activate(DocumentFrame *child);
    // The window was shown: the area activates what was active before.
    void ShowLastActive();
    // The open document windows in the order they were opened.
    QList<DocumentFrame *> Children() const;
    DocumentFrame *ChildOf(const ScenarioDocument *doc) const;
    // Gives the document's problems the warning rule of the game's tables
    // as they are now, with its story warnings.
    void ApplyWarningRules(DocumentFrame *child);
    // Whether the problems say "translation missing" for the texts an import
    // left untranslated; off at first.
    void SetTranslationWarnings(bool on);
    bool TranslationWarningsShown() const { return m_translationWarnings; }

    bool SaveDocument(DocumentFrame *child);
    bool SaveDocumentAs(DocumentFrame *child);
    // Reads the document's file again into its window (the edits and their
    // history go); false when it cannot be read, which is reported.
    bool ReloadDocument(DocumentFrame *child);
    void ExportText(DocumentFrame *child);
    // The save prompt of a modified document; false when the user cancelled
    // (or the save they asked for failed).
    bool SaveModified(DocumentFrame *child);
    // The save question for child; others: more modified documents follow,
    // so "save all" and "save none" are offered too.
    QMessageBox::StandardButton AskToSave(DocumentFrame *child, bool others);
    // The save prompt of every document in order, stopping at a cancel.
    bool SaveAllModified();
    // Closes every document in order, stopping at a cancelled save prompt.
    bool CloseAllDocuments();
    // Closes every document; the prompts were answered already.
    void CloseAllWithoutPrompt();
    // Deletes every document window at once, asking nothing (the window is
    // going away).
    void DeleteAll();

    // The window came to the front: what changed on disk meanwhile is asked
    // about now.
    void WindowActivated();

    // Told by the document windows.
    void DocumentTitleChanged(DocumentFrame *child);
    void DocumentClosed(DocumentFrame *child);

signals:
    // Another document became the active one (or none is left).
    void activeChanged();
    // The active document's title changed.
    void activeTitleChanged();
    // A document was made; its view is in place.
    void documentAdded(DocumentFrame *child);
    // A document's problems may have changed (an edit, undo, a reading).
    void problemsMayHaveChanged();
    // A save, a reload or an export changed what the status bar and the
    // commands show.
    void documentStateChanged();
    // A save was refused at item, for the reason message.
    void saveRefused(ScenarioDocument *doc, TreeItem item, const QString &message);
    // A short note for the status bar.
    void statusMessage(const QString &text);
    // A right click (or the menu key) on a tab.
    void tabMenuRequested(DocumentFrame *child, const QPoint &globalPos);

private:
    // The window the dialogs and message boxes belong to.
    QWidget *Window() const;
    DocumentFrame *AddChild(ScenarioDocument *doc);
    ScenarioDocument *MakeDocument();
    DocumentFrame *FindOpen(const QString &path) const;
    void OnActiveChildChanged();
    void UpdateTabText(DocumentFrame *child);
    // The variables the document sets, and its folder, read again; its
    // problems checked anew when either changed.
    void UpdateStoryWarnings(DocumentFrame *child);
    bool DoSave(DocumentFrame *child, const QString &path);
    // The file of a document changed on disk: the question that goes with it.
    void OnDiskFileChanged(DocumentFrame *child);
    void AskPendingDiskChanges();
    // Notifications may be lost: every file is looked at again.
    void PollDiskFiles();
    // One question about files on disk at a time; the others wait for it.
    QMessageBox::StandardButton AskAboutDisk(QMessageBox::Icon icon, const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton);

    std::unique_ptr<GameData> m_ownGame;   // when none was handed over
    GameData *m_game;
    ScenarioFormats m_formats;
    CodeClipboard m_clipboard;   // outlives the documents (they are deleted first)
    RecentFileList *m_recent;
    RecoveryJournals *m_journals = nullptr;
    QPointer<QMdiArea> m_area;   // the window's once it is put there
    DocumentTabs *m_tabs = nullptr;   // the area's tab bar and what it does
    // The area forgets its current window while it is hidden; this one does not.
    QPointer<DocumentFrame> m_lastActive;
    bool m_translationWarnings = false;
    int m_diskQuestions = 0;
    QList<QPointer<DocumentFrame>> m_diskPending;
};
