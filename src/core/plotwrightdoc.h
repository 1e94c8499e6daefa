#pragma once
// The document of one scenario file: its CScenario, the tree that is edited,
// the path, the title and the modified flag. Dialogs and message boxes belong
// to the window; the document returns the texts they show.

#include <QObject>
#include <QString>

#include "edithistory.h"
#include "scenario.h"
#include "scenariotree.h"
#include "scenariowriter.h"

class CPlotwrightDoc : public QObject
{
    Q_OBJECT

public:
    explicit CPlotwrightDoc(QObject *parent = nullptr);

    CScenario &Scenario() { return m_scenario; }
    const CScenario &Scenario() const { return m_scenario; }
    ScenarioTree &Tree() { return m_tree; }
    const ScenarioTree &Tree() const { return m_tree; }
    // Undo and redo of every edit; open and new clear it, a save marks the
    // clean state, and the modified flag follows it.
    EditHistory &History() { return m_history; }
    const EditHistory &History() const { return m_history; }

    // A new document: one scene, one section, code 2 and code 0 carrying a
    // block of code 0.
    bool OnNewDocument();

    struct OpenResult {
        bool opened = false;   // false: the file could not be read, no document
        QString message;       // text to show, null when there is nothing to say
    };
    // Loads a file. A failed load still opens the document with what was read
    // (and sets LoadWasPartial); the message is the load error's text.
    OpenResult OnOpenDocument(const QString &path);

    // Saves to path: jump check, structure check, reordering, atomic write.
    // On success the path, title and modified flag follow the new file.
    SaveOutcome OnSaveDocument(const QString &path, const SaveDeviceWrapper &wrap = {});

    QString GetPathName() const { return m_path; }
    QString GetTitle() const { return m_title; }
    // Rebuilds the title: the path or "Scenario", " *" when modified.
    void SetTitle();
    bool IsModified() const { return m_modified; }
    // Stores the flag only; the title follows at the next SetTitle. Edits set
    // it through the history; this is for changes made outside it.
    void SetModifiedFlag(bool modified = true);
    // After a change made outside the history: set the flag, rebuild the title.
    void MarkModified();

    // The last load failed, so the document holds only part of its file (or
    // nothing of it); saving over its own path would lose the rest.
    bool LoadWasPartial() const { return m_partial; }
    bool SaveWouldOverwritePartialSource(const QString &path) const;

signals:
    void titleChanged(const QString &title);
    void modifiedChanged(bool modified);
    // Records and item indices were renumbered (jump texts and the selected
    // item's command id have changed).
    void recordsRenumbered();
    // The tree was rebuilt from the records.
    void treeRebuilt();
    // A step was added, undone or redone, or the history was cleared.
    void historyChanged();

private:
    void SetPathName(const QString &path);

    CScenario m_scenario;
    ScenarioTree m_tree;
    EditHistory m_history{m_tree, m_scenario};
    QString m_path;
    QString m_title = QStringLiteral("Scenario");
    bool m_modified = false;
    bool m_partial = false;
};
