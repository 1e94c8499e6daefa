/*
 * Tells new bytes in a file from mere new times: stats are compared first, and the file is read
 * and hashed only when they settle nothing. Reset loads the stamp for a path; after that, watcher
 * notifications restart a timer that ends in Poll, which gets the state from Compare and signals
 * it when it is news. The hash of a save may still be under way on a BackgroundHasher's thread,
 * and is waited for only when something needs it.
 */
#include "diskfilewatch.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {
// Only tells our own bytes from others', nothing depends on it being secure:
// the fastest of Qt's hashes (about 1 GB/s here, SHA-1 about 0.8).
constexpr QCryptographicHash::Algorithm HASH = QCryptographicHash::Md4;
}   // namespace

DiskFileWatch::Stat DiskFileWatch::Stat::Of(const QString &path)
{
    Stat s;
    const QFileInfo fi(path);
    s.exists = fi.exists();
    if (!s.exists)
        return s;
    s.regular = fi.isFile();
    s.size = fi.size();
    s.modified = fi.lastModified();
    s.statusChanged = fi.metadataChangeTime();
    return s;
}

DiskFileWatch::DiskFileWatch(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SETTLE_MS);
    connect(&m_settle, &QTimer::timeout, this, &DiskFileWatch::Poll);
    // Each notification restarts the 200 ms: with some at 0, 150 and 300 ms, Poll runs once, at
    // 500 ms. The empty qOverload picks the start that takes no interval.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
}

QByteArray DiskFileWatch::KnownHash() const
{
    TakePendingHash();
    return m_hash;
}

void DiskFileWatch::TakePendingHash() const
{
    if (!m_pending)
        return;
    m_hash = m_pending->Finish();
    m_pending.reset();
}

// The thread starts here; m_thread is declared last so that the lock, the queue and the flags
// exist before Run uses them.
BackgroundHasher::BackgroundHasher() : m_thread([this] { Run(); }) {}

BackgroundHasher::~BackgroundHasher()
{
    Finish();
}

void BackgroundHasher::Add(const char *data, qsizetype n)
{
    // At most this much copied ahead of the thread.
    constexpr qsizetype AHEAD = 32 << 20;
    std::unique_lock<std::mutex> hold(m_lock);
    // The second condition lets a piece above the limit through once the queue is empty; without
    // it a 40 MiB piece would wait for ever. With 20 MiB queued, 16 more would make 36, so the
    // caller waits until the thread takes enough off.
    m_wake.wait(hold, [this, n] { return m_queued + n <= AHEAD || m_queue.empty(); });
    Piece piece;
    piece.copy = QByteArray(data, n);
    // Moving the piece through the queue hands the same buffer on, so this pointer stays good.
    piece.data = piece.copy.constData();
    piece.size = n;
    m_queue.push_back(std::move(piece));
    m_queued += n;
    m_wake.notify_all();
}

void BackgroundHasher::AddShared(std::shared_ptr<const char> keep, const char *data, qsizetype n)
{
    std::lock_guard<std::mutex> hold(m_lock);
    // Not counted in m_queued: copy is empty, so Run subtracts 0 for it, and the caller never
    // waits for room.
    m_queue.push_back(Piece{QByteArray(), std::move(keep), data, n});
    m_wake.notify_all();
}

QByteArray BackgroundHasher::Finish()
{
    {
        // Set under the lock, or the thread could find the flag unset, miss the notify and sleep
        // on while join waits for it.
        std::lock_guard<std::mutex> hold(m_lock);
        m_finishing = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    return m_result;
}

void BackgroundHasher::Run()
{
    QCryptographicHash hash(HASH);
    for (;;) {
        Piece piece;
        {
            std::unique_lock<std::mutex> hold(m_lock);
            m_wake.wait(hold, [this] { return !m_queue.empty() || m_finishing; });
            // Finishing ends the loop only once the queue is empty, so every piece added before it
            // is in the hash.
            if (m_queue.empty())
                break;
            piece = std::move(m_queue.front());
            m_queue.pop_front();
            m_queued -= piece.copy.size();
        }
        m_wake.notify_all();
        hash.addData(QByteArrayView(piece.data, piece.size));
    }
    m_result = hash.result();
}

HashingWriter::HashingWriter(QIODevice *target, BackgroundHasher &hasher, std::unique_ptr<QIODevice> inner)
    : m_target(target), m_hasher(hasher), m_inner(std::move(inner))
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 HashingWriter::writeData(const char *data, qint64 size)
{
    const qint64 w = m_target->write(data, size);
    if (w > 0)
        m_hasher.Add(data, qsizetype(w));
    else
        setErrorString(m_target->errorString());
    return w;
}

QByteArray DiskFileWatch::HashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, HASH);
}

// An empty result means the bytes could not be read; a file of no bytes still has a 16-byte hash,
// so the two stay apart.
QByteArray DiskFileWatch::HashFile(const QString &path)
{
    // Never a pipe or a device: they may block or never end.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(HASH);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

void DiskFileWatch::Reset(const QString &path, const Stat &stat, const QByteArray &hash)
{
    m_settle.stop();
    m_pending.reset();   // a hash under way is of what the document no longer holds
    m_path = path;
    m_stat = stat;
    m_hash = hash;
    m_seen = stat;
    m_seenHash = hash;
    m_seenState = Unchanged;
    m_reported = Unchanged;
    m_reportedHash.clear();
    // A fresh watch: the old one may still be on the file our save replaced.
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    if (!m_path.isEmpty())
        Rewatch();
}

void DiskFileWatch::SetRead(const QString &path, const Stat &before, const QByteArray &bytes)
{
    // The stat from before the read goes into the stamp, so a write during the read that moves the
    // size or times shows at the next check.
    Reset(path, before, HashOf(bytes));
}

void DiskFileWatch::SetKnown(const QString &path, const Stat &stat, const QByteArray &hash,
                             std::shared_ptr<BackgroundHasher> pending)
{
    Reset(path, stat, hash);
    m_pending = std::move(pending);
}

void DiskFileWatch::SetWritten(const QString &path, std::shared_ptr<BackgroundHasher> hasher)
{
    const Stat now = Stat::Of(path);
    Reset(path, now, hasher ? QByteArray() : HashFile(path));
    m_pending = std::move(hasher);
}

void DiskFileWatch::Clear()
{
    Reset(QString(), Stat(), QByteArray());
}

void DiskFileWatch::Rewatch()
{
    const QStringList files = m_watcher.files(), dirs = m_watcher.directories();
    if (QFileInfo::exists(m_path)) {
        if (!dirs.isEmpty())
            m_watcher.removePaths(dirs);
        if (!files.contains(m_path))
            m_watcher.addPath(m_path);
        return;
    }
    // The watch of a file ends when it is deleted; its folder tells when it is back.
    if (!files.isEmpty())
        m_watcher.removePaths(files);
    const QString dir = QFileInfo(m_path).absolutePath();
    if (!dirs.contains(dir) && QFileInfo(dir).isDir())
        m_watcher.addPath(dir);
}

DiskFileWatch::State DiskFileWatch::Check()
{
    return m_path.isEmpty() ? Unchanged : Compare(Stat::Of(m_path));
}

DiskFileWatch::State DiskFileWatch::Compare(const Stat &now)
{
    if (!now.exists)
        return Removed;
    if (now == m_stat)
        return Unchanged;
    if (now == m_seen)
        return m_seenState;
    TakePendingHash();
    const QByteArray hash = now.regular ? HashFile(m_path) : QByteArray();
    // An empty hash stands for a failed read, and must not match an m_hash left empty by another
    // failed read.
    if (!hash.isEmpty() && hash == m_hash) {
        // Touched, or written again with the same bytes.
        m_stat = now;
        return Unchanged;
    }
    // Remembers the outcome for this stat, so that repeated polls of a changed file do not read it
    // again.
    m_seen = now;
    m_seenHash = hash;
    m_seenState = Changed;
    return Changed;
}

void DiskFileWatch::Poll()
{
    m_settle.stop();
    if (m_path.isEmpty())
        return;
    // Watch first, stat second: a write that comes after the stat then brings a notification of
    // its own.
    Rewatch();
    const Stat now = Stat::Of(m_path);
    const State state = Compare(now);
    // Changed again means other bytes than the ones last reported; new times alone are no news.
    const bool news = state != m_reported || (state == Changed && m_seenHash != m_reportedHash);
    // Stored before the signal, since a slot may call back into the watch, and what Reset sets
    // there must not be overwritten afterwards.
    m_reported = state;
    m_reportedHash = state == Changed ? m_seenHash : QByteArray();
    if (news)
        emit stateChanged(state);
}

HashingReader::HashingReader(QIODevice &source) : m_source(source), m_hash(HASH)
{
    // Unbuffered, so that QIODevice does not read ahead: the hash then covers only bytes the
    // caller asked for.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

QByteArray HashingReader::Result() const
{
    return m_hash.result();
}

qint64 HashingReader::readData(char *data, qint64 maxSize)
{
    const qint64 got = m_source.read(data, maxSize);
    if (got > 0)
        m_hash.addData(QByteArrayView(data, got));
    else if (got < 0)
        setErrorString(m_source.errorString());
    return got;
}
