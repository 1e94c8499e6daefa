#pragma once
// The document of one scenario file: its Scenario, the tree that is edited,
// the path, the title and the modified flag. Dialogs and message boxes belong
// to the window; the document returns the texts they show.

#include <QObject>
#include <QString>

#include "codeclipboard.h"
#include "diskfilewatch.h"
#include "edithistory.h"
#include "problemchecker.h"
#include "scenario.h"
#include "scenarioformat.h"
#include "scenariotree.h"
#include "scenariowriter.h"

class ScenarioDocument : public QObject
{
    Q_OBJECT

public:
    explicit ScenarioDocument(QObject *parent = nullptr);
    ~ScenarioDocument() override;

    Scenario &GetScenario() { return m_scenario; }
    const Scenario &GetScenario() const { return m_scenario; }
    ScenarioTree &Tree() { return m_tree; }
    const ScenarioTree &Tree() const { return m_tree; }
    // Undo and redo of every edit; open and new clear it, a save marks the
    // clean state, and the modified flag follows it.
    EditHistory &History() { return m_history; }
    const EditHistory &History() const { return m_history; }
    // What would refuse a save, kept up to date as the tree is edited; the
    // first question checks everything.
    ProblemChecker &Problems() { return m_problems; }

    // A new document: one scene, one section, code 2 and code 0 carrying a
    // block of code 0.
    bool OnNewDocument();

    struct OpenResult {
        bool opened = false;       // false: no document (the message says why)
        bool notScenario = false;  // read, but empty or without the magic
        QString message;           // text to show, null when there is nothing to say
    };
    // Loads a file. A failed load still opens the document with what was read
    // (and sets LoadWasPartial); the message is the load error's text. A file
    // that cannot be read, is no regular file, is empty or lacks the magic
    // opens nothing and leaves this document as it was.
    OpenResult OnOpenDocument(const QString &path);
    // Reads a file's records as OnOpenDocument does, with no document or
    // tree (OnOpenDocument, and tools that only read them). partial: the load
    // failed part way (scn holds what was read, the message says why); scn is
    // left alone when nothing opens.
    static OpenResult ReadScenario(const QString &path, Scenario &scn, bool &partial);

    // Saves to path: jump check, structure check, reordering, atomic write,
    // in the format the path asks for (FormatForSave). On success the path,
    // title, format and modified flag follow the new file.
    SaveOutcome OnSaveDocument(const QString &path, const SaveDeviceWrapper &wrap = {});

    // The formats this document reads and writes; null (and at first) the
    // scenario file format only. The formats outlive the document.
    void SetFormats(const ScenarioFormats *formats);
    const ScenarioFormats &Formats() const { return *m_formats; }
    // The format the document was read in or last saved in; null for a new one.
    const ScenarioFormat *Format() const { return m_format; }
    // What a save to path writes: the format the name asks for, else the
    // document's own for its own path, else the scenario file format.
    const ScenarioFormat &FormatForSave(const QString &path) const;

    // Edits kept from a run that ended without saving them: the scenario read
    // from its text form, with the path and kind it had (an empty path: a new
    // document). The document counts as modified until it is saved; the disk
    // watch knows the file as it was read then (its stat and hash), so a file
    // changed since is asked about before a save. False, with why and this
    // document as it was, when the text does not read.
    bool OnRecoverDocument(const QByteArray &text, const QString &path, bool textForm,
                           const DiskFileWatch::Stat &stat, const QByteArray &hash, QString &why);
    // The file as it was read or last saved (for the recovery journal).
    DiskFileWatch::Stat KnownStat() const { return m_watch ? m_watch->KnownStat() : DiskFileWatch::Stat(); }
    QByteArray KnownHash() const { return m_watch ? m_watch->KnownHash() : QByteArray(); }
    // The clipboard its Cut, Copy and Paste use, shared with the other
    // documents of the window that handed it (it must outlive this document);
    // null (and at first): one of this document's own.
    void SetClipboard(CodeClipboard *clipboard);
    CodeClipboard &Clipboard() { return *m_clipboard; }

    // The document was read from a text form (and saves to its own path as one).
    bool IsTextForm() const { return m_format && m_format->IsText(); }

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

    // The file on disk, changed or removed by another program. Off unless
    // turned on (before opening): the editor's windows watch their files,
    // tools do not pay for it.
    void SetWatchDiskFile(bool on);
    // The file now against the one opened or last saved; same bytes with
    // new times count as unchanged.
    DiskFileWatch::State CheckDiskFile();
    // Checks now and signals diskFileChanged when that is news. Does nothing
    // while notifications are still settling: their own check follows.
    void PollDiskFile();
    // The file was removed: the document counts as modified until saved
    // (or until the file comes back).
    bool DiskFileRemoved() const { return m_fileGone; }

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
    // The file on disk was changed (or removed, or came back) by another program.
    void diskFileChanged(DiskFileWatch::State state);

private:
    void SetPathName(const QString &path);
    // Whether path can be read, and in which of the formats; null when it
    // can, otherwise the message.
    QString CheckFile(const QString &path, bool &notScenario, const ScenarioFormat *&format) const;
    void OnDiskState(DiskFileWatch::State state);
    void UpdateModified();

    Scenario m_scenario;
    ScenarioTree m_tree;
    EditHistory m_history{m_tree, m_scenario};
    ProblemChecker m_problems{m_tree, m_scenario};
    QString m_path;
    QString m_title = QStringLiteral("Scenario");
    bool m_modified = false;
    bool m_partial = false;
    CodeClipboard m_ownClipboard;
    CodeClipboard *m_clipboard = &m_ownClipboard;
    ScenarioFormats m_ownFormats;
    const ScenarioFormats *m_formats = &m_ownFormats;
    const ScenarioFormat *m_format = nullptr;
    bool m_fileGone = false;
    bool m_recovered = false;   // holds recovered edits that were never saved
    DiskFileWatch *m_watch = nullptr;
};
