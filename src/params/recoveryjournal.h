#pragma once
// Edits that were never saved survive a crash, a killed process or a power
// cut: while a document is modified, a journal of it is kept in the user's
// state folder (never beside the file, never over it), and the next start
// offers what the journals of editors no longer running hold.
//
// A journal holds the document whole, as its text form, with what the
// document was (path, kind, the file's stamp as read, the steps since), not
// the edit steps themselves: steps name the items of one run's tree and
// mean something only on top of the very bytes that run read, while the
// text form reads back on its own through the same checked reader as any
// .qmt file, keeps every tree the editor can show (also one a save would
// refuse) and brings back exactly what a save would have written. Its cost
// is a copy of the records and the tree on the event loop (measured in
// bench_recovery); the text is written on a worker thread through the same
// atomic writer as Save, at most once a second and within about two seconds
// of an edit.
//
// Each running editor holds a lock file of its own in the folder (QLockFile);
// a journal whose editor's lock can be taken belongs to an editor that is no
// longer running. A second editor never offers the journals of one that runs.

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include "diskfilewatch.h"

class ScenarioDocument;
class QIODevice;
class QLockFile;
struct Snapshot;

// What a journal says about its document.
struct JournalInfo {
    QString path;              // the document's file; empty for a new document
    bool textForm = false;     // saves as a text form to its own path
    DiskFileWatch::Stat stat;  // the file as it was read or last saved
    QByteArray hash;           // and the hash of its bytes
    qint64 pid = 0;            // the editor that wrote the journal
    QDateTime lastEdit;
    QStringList steps;         // the names of the steps since the file was read
};

// A journal's bytes: "QMJOURN\n", the format's version (32 bits), the size
// of the information and the information as JSON, the text form, then the
// text's size (64 bits) and an MD5 sum of everything before the sum. Writes
// what write hands on to sink, in pieces.
class ByteSink;
bool WriteJournal(ByteSink &sink, const JournalInfo &info, const std::function<bool(ByteSink &)> &writeText);

constexpr quint32 JOURNAL_VERSION = 1;

// What a journal file turned out to hold.
struct JournalContents {
    enum State {
        Whole,          // everything there and the sum right
        Cut,            // ends early: text holds what is there
        Damaged,        // bytes changed or added: text as found
        OtherVersion,   // written by an editor of another version
        NotJournal,     // not a journal at all
    };
    State state = NotJournal;
    bool infoRead = false;
    JournalInfo info;
    QByteArray text;
    quint32 version = 0;
};
JournalContents ReadJournal(const QByteArray &bytes);
// What the head and the end of a journal file say, without its text: the
// information, and Whole when the text's size fits the file's (the sum is
// not checked), else what ReadJournal of those bytes would say so far.
JournalContents PeekJournal(QIODevice &file);

// The steps in a few words: "삭제 ×2, 수정".
QString StepsInFewWords(const QStringList &steps);

class RecoveryJournals : public QObject
{
    Q_OBJECT

public:
    // folder: where the journals and the editors' locks are (made when
    // missing); codePage: of the texts in the scenarios (GameData::CodePage()).
    RecoveryJournals(const QString &folder, int codePage, QObject *parent = nullptr);
    // A clean exit: this editor's journals are removed and its lock let go.
    ~RecoveryJournals() override;

    // $XDG_STATE_HOME/Quillmark/recovery, or the system's place for the
    // program's local data.
    static QString DefaultFolder();

    // Takes this editor's lock. False (why says why) when the folder cannot
    // be made or locked; the editor then works without journals.
    bool Start(QString &why);
    bool Started() const { return m_lock != nullptr; }
    QString Folder() const { return m_folder; }

    // A journal left by an editor that is no longer running.
    struct Found {
        QString file;
        JournalContents contents;
        QDateTime written;        // when the file was last written
        bool recoverable = false; // the text reads (all of it, or what is whole)
        QByteArray text;          // what can be recovered (once checked)
        QString problem;          // what is wrong with it; empty when nothing
        // The text was read and checked (its sum, the text form); until then
        // a journal whose head and sizes are right counts as recoverable.
        bool checked = false;
    };
    // The journals of editors no longer running, oldest first, read as far
    // as their heads (a journal whose sizes do not fit is read whole, to say
    // what of it can be recovered). Their locks stay taken (so that no other
    // editor offers them meanwhile) until FinishFound.
    std::vector<Found> FindOrphans();
    // Reads and checks the whole journal, when it was not yet: its text,
    // whether it reads, and what is wrong with it. Returns recoverable.
    bool Check(Found &found) const;
    // The user's choice for one: Discard removes its journal; a recovered one
    // is removed by Recovered once its document has a journal of its own.
    void Discard(const Found &found);
    // Lets go of the locks FindOrphans took; journals kept for later stay.
    void FinishFound();

    // Keeps a journal for doc while it is modified; forgets it (and removes
    // the journal) when doc is saved, undone to its saved state or destroyed.
    void Watch(ScenarioDocument *doc);
    // The journal of doc is written now, on this thread (a recovered
    // document: before the journal it came from is removed). False when it
    // could not be.
    bool WriteNow(ScenarioDocument *doc);
    // Waits for the writes under way (tests, a clean exit).
    void WaitForWrites();
    // The journal file doc has or would have.
    QString JournalOf(const ScenarioDocument *doc) const;

    // An edit is written after this long without another one that came
    // first, and never sooner than this after the write before.
    static constexpr int DELAY_MS = 1000;

signals:
    void journalWritten(const QString &file);
    // A journal could not be written (a full disk, say).
    void journalFailed(const QString &why);

private:
    struct Entry;
    // Says in found's problem when the file its journal belongs to is gone.
    static void NoteFileGone(Found &found);
    void Changed(Entry *e);
    void StartWrite(Entry *e);
    void Finished(Entry *e, quint64 generation, bool ok, const QString &why);
    void RemoveFile(Entry *e);
    void Forget(Entry *e);
    JournalInfo InfoOf(const ScenarioDocument *doc) const;
    Snapshot *SnapshotOf(const Entry *e) const;

    QString m_folder;
    const int m_codePage;
    QString m_session;
    std::unique_ptr<QLockFile> m_lock;
    std::vector<std::unique_ptr<QLockFile>> m_taken;   // locks of editors found dead
    QHash<const ScenarioDocument *, Entry *> m_entries;
    int m_next = 0;
    int m_writing = 0;   // writes under way on other threads
};
