#pragma once
// Whether the file of a document was changed or removed on disk by another
// program since the document last read or wrote it.
//
// The stamp of the file is its size, its modification and status-change
// times, and a hash of its bytes. While size and times match nothing is
// read; when they differ the bytes decide, so a touch, a chmod or a checkout
// that wrote the same bytes again is no change (and asks the user nothing).
// The bytes of an open are hashed as they are read; those of a save as they
// are written, on a worker thread (a BackgroundHasher), so that the save
// neither reads the file back nor waits for the hash: whoever needs it
// before it is done waits for it.
//
// A QFileSystemWatcher watches the file, or its folder while the file is
// missing (editors and version control delete and recreate files; the
// watch of the file ends with the deletion). Notifications only start a
// short timer: the file is compared once the burst has settled, so a tool
// writing in pieces is seen as one change. The owner may also call Poll at
// any time (window activation, before a save) so that nothing depends on
// notifications alone.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QTimer>

// Hashes on a thread of its own the bytes handed to it, in order, as the
// watch hashes a file. The bytes are copied; a caller far ahead waits.
class BackgroundHasher
{
public:
    BackgroundHasher();
    ~BackgroundHasher();
    BackgroundHasher(const BackgroundHasher &) = delete;
    BackgroundHasher &operator=(const BackgroundHasher &) = delete;

    void Add(const char *data, qsizetype n);
    // The same without a copy: keep holds the bytes until they are hashed.
    void AddShared(std::shared_ptr<const char> keep, const char *data, qsizetype n);
    // The hash of everything added; waits for the thread. Add no more after.
    QByteArray Finish();

private:
    void Run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    struct Piece {
        QByteArray copy;
        std::shared_ptr<const char> keep;
        const char *data = nullptr;
        qsizetype size = 0;
    };
    std::deque<Piece> m_queue;
    qsizetype m_queued = 0;
    bool m_finishing = false;
    bool m_finished = false;
    QByteArray m_result;
    std::thread m_thread;
};

class DiskFileWatch : public QObject
{
    Q_OBJECT

public:
    enum State { Unchanged, Changed, Removed };
    Q_ENUM(State)

    // What stat says about a file; equal stats mean the bytes are taken as equal.
    struct Stat {
        bool exists = false;
        bool regular = false;
        qint64 size = -1;
        QDateTime modified;
        QDateTime statusChanged;   // also moves when a file is renamed over this one
        static Stat Of(const QString &path);
        bool operator==(const Stat &) const = default;
    };

    explicit DiskFileWatch(QObject *parent = nullptr);

    // The document read bytes from path; before is the stat taken before reading.
    void SetRead(const QString &path, const Stat &before, const QByteArray &bytes);
    // The document has just written path: its bytes were handed to hasher
    // as they were written (null: the file is read back and hashed now).
    void SetWritten(const QString &path, std::shared_ptr<BackgroundHasher> hasher = {});
    // No file: a new document.
    void Clear();
    // The hash the watch compares files by: of bytes in memory, and of a
    // device's bytes as they are read through a HashingReader.
    static QByteArray HashOf(const QByteArray &bytes);

    // The file as last read or written: its stat and the hash of its bytes.
    Stat KnownStat() const { return m_stat; }
    // After a save, once the worker has hashed the file (waited for here).
    QByteArray KnownHash() const;
    // The document holds what was read from path when it had this stat and
    // hash (edits kept from an earlier run): a file that differs now is a
    // change the user is asked about.
    void SetKnown(const QString &path, const Stat &stat, const QByteArray &hash,
                  std::shared_ptr<BackgroundHasher> pending = {});
    QString Path() const { return m_path; }

    // The file now against the stamp. A change of times alone renews the stamp.
    State Check();
    // Check, and stateChanged when that is news: a state other than the one
    // last signalled, or other bytes than the change last signalled.
    void Poll();
    // A burst of notifications is still settling (a Poll will follow).
    bool IsSettling() const { return m_settle.isActive(); }
    // How long notifications must pause before the file is compared.
    static constexpr int SETTLE_MS = 200;

signals:
    void stateChanged(DiskFileWatch::State state);

private:
    State Compare(const Stat &now);
    void Rewatch();
    void Reset(const QString &path, const Stat &stat, const QByteArray &hash);
    static QByteArray HashFile(const QString &path);

    // Takes the hash of the bytes a save wrote into m_hash (waiting for it).
    void TakePendingHash() const;

    QString m_path;
    Stat m_stat;          // the file as read or written
    mutable QByteArray m_hash;    // its bytes
    mutable std::shared_ptr<BackgroundHasher> m_pending;
    Stat m_seen;          // the last stat compared by its bytes, the bytes' hash and the outcome
    QByteArray m_seenHash;
    State m_seenState = Unchanged;
    State m_reported = Unchanged;   // the last state signalled, and the bytes it was about
    QByteArray m_reportedHash;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

// Writes through to a device, handing every byte to a BackgroundHasher: a
// save knows the hash of exactly what it wrote.
class HashingWriter : public QIODevice
{
public:
    // target is open for writing; this opens itself, and owns inner (the
    // device target is, when another wrapper made it).
    HashingWriter(QIODevice *target, BackgroundHasher &hasher, std::unique_ptr<QIODevice> inner = {});
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    QIODevice *m_target;
    BackgroundHasher &m_hasher;
    std::unique_ptr<QIODevice> m_inner;
};

// Reads a device through, hashing every byte that passes as the watch hashes
// a file: a document reads a large file in pieces and still knows what it read.
class HashingReader : public QIODevice
{
public:
    // source is open for reading; this opens itself.
    explicit HashingReader(QIODevice &source);
    // The hash of everything read so far.
    QByteArray Result() const;

    bool isSequential() const override { return m_source.isSequential(); }
    qint64 size() const override { return m_source.size(); }
    qint64 bytesAvailable() const override { return m_source.bytesAvailable() + QIODevice::bytesAvailable(); }
    bool waitForReadyRead(int msecs) override { return m_source.waitForReadyRead(msecs); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &m_source;
    QCryptographicHash m_hash;
};
