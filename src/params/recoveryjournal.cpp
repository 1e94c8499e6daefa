/*
 * Keeps a journal on disk of every watched document with unsaved changes, and finds and checks the
 * journals of editors that are no longer running. Start must succeed first: it takes a lock file
 * named after the session, and without it Watch and FindOrphans do nothing. An edit goes from
 * Watch's signal handlers to Changed, which starts a timer; StartWrite then copies the document, a
 * pool thread writes the copy, and Finished is queued back to this object's thread. Recovery runs
 * the other way: FindOrphans takes the locks of dead sessions and lists their journals by their
 * heads, Check reads a journal in full and tries to parse its text, and FinishFound lets the locks
 * go.
 */
#include "recoveryjournal.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QtEndian>

#include "scenariodocument.h"
#include "scenariowriter.h"
#include "textform.h"

namespace {

const QByteArray JOURNAL_MAGIC("QMJOURN\n", 8);
// 8 bytes of magic, 4 of version and 4 of size, so with 200 bytes of information the text starts
// at byte 216.
constexpr qsizetype HEAD = 16;              // magic, version, size of the information
// Counted from the end of the file: the text's size lies 24 bytes before it and the MD5 sum fills
// the last 16.
constexpr qsizetype TAIL = 8 + 16;          // the text's size, the sum
constexpr quint32 MAX_INFO = 1 << 20;       // information larger than this is damage
const QString JOURNAL_SUFFIX = QStringLiteral(".qmj");

// Little-endian on every machine, as ReadJournal and PeekJournal read it back.
QByteArray U32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

QByteArray U64(quint64 v)
{
    char b[8];
    qToLittleEndian(v, b);
    return QByteArray(b, 8);
}

// An invalid time is stored as -1, and FromMs turns any negative number back into an invalid time.
qint64 Ms(const QDateTime &t)
{
    return t.isValid() ? t.toMSecsSinceEpoch() : -1;
}

QDateTime FromMs(qint64 ms)
{
    return ms < 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ms);
}

// Numbers go out as JSON doubles, which are exact for whole numbers up to 2^53. The hash is
// written in hex because raw bytes cannot stand in a JSON string.
QByteArray InfoJson(const JournalInfo &info)
{
    QJsonObject stat{{QStringLiteral("exists"), info.stat.exists},
                     {QStringLiteral("regular"), info.stat.regular},
                     {QStringLiteral("size"), double(info.stat.size)},
                     {QStringLiteral("modified"), double(Ms(info.stat.modified))},
                     {QStringLiteral("statusChanged"), double(Ms(info.stat.statusChanged))}};
    QJsonObject o{{QStringLiteral("path"), info.path},
                  {QStringLiteral("textForm"), info.textForm},
                  {QStringLiteral("stat"), stat},
                  {QStringLiteral("hash"), QString::fromLatin1(info.hash.toHex())},
                  {QStringLiteral("pid"), double(info.pid)},
                  {QStringLiteral("lastEdit"), double(Ms(info.lastEdit))},
                  {QStringLiteral("steps"), QJsonArray::fromStringList(info.steps)}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A whole number from the information, or fallback for anything else (a
// journal's bytes may be damaged: 1e300 is no size).
qint64 Whole(const QJsonValue &v, qint64 fallback)
{
    // Just below 2^53 (about 9.007e15), so the cast to qint64 can neither overflow nor round.
    constexpr double LIMIT = 9.0e15;   // exact in a double, beyond any real size, time or pid
    // A missing value or one of another type comes back as NaN, fails the isfinite test below and
    // so gives the fallback.
    const double d = v.toDouble(std::nan(""));
    return std::isfinite(d) && d >= -LIMIT && d <= LIMIT ? qint64(d) : fallback;
}

// Fails only when the bytes are not a JSON object. A field that is missing or of the wrong type
// takes a default instead: empty, false, -1 for the size, no time, or pid 0. The steps are
// appended, so info must come in fresh.
bool InfoFromJson(const QByteArray &json, JournalInfo &info)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    const QJsonObject stat = o.value(QStringLiteral("stat")).toObject();
    info.path = o.value(QStringLiteral("path")).toString();
    info.textForm = o.value(QStringLiteral("textForm")).toBool();
    info.stat.exists = stat.value(QStringLiteral("exists")).toBool();
    info.stat.regular = stat.value(QStringLiteral("regular")).toBool();
    info.stat.size = Whole(stat.value(QStringLiteral("size")), -1);
    info.stat.modified = FromMs(Whole(stat.value(QStringLiteral("modified")), -1));
    info.stat.statusChanged = FromMs(Whole(stat.value(QStringLiteral("statusChanged")), -1));
    info.hash = QByteArray::fromHex(o.value(QStringLiteral("hash")).toString().toLatin1());
    info.pid = Whole(o.value(QStringLiteral("pid")), 0);
    info.lastEdit = FromMs(Whole(o.value(QStringLiteral("lastEdit")), -1));
    for (const QJsonValue &v : o.value(QStringLiteral("steps")).toArray())
        info.steps << v.toString();
    return true;
}

// Hands pieces on and sums them as they go.
class SummingSink : public ByteSink
{
public:
    explicit SummingSink(ByteSink &out) : m_out(out) {}
    bool Put(const char *data, qsizetype n) override
    {
        m_sum.addData(QByteArrayView(data, n));
        m_count += n;
        return m_out.Put(data, n);
    }
    bool Put(const QByteArray &bytes) { return Put(bytes.constData(), bytes.size()); }
    qint64 Count() const { return m_count; }
    QByteArray Sum() const { return m_sum.result(); }

private:
    ByteSink &m_out;
    QCryptographicHash m_sum{QCryptographicHash::Md5};
    qint64 m_count = 0;
};

} // namespace

// Writes magic, version, information size, information, text, text size and sum, in that order.
// The text is streamed and its length is known only afterwards, which is why its size stands
// behind it. Stops at the first piece the sink refuses, leaving an incomplete journal for the
// caller to deal with.
bool WriteJournal(ByteSink &sink, const JournalInfo &info, const std::function<bool(ByteSink &)> &writeText)
{
    SummingSink out(sink);
    const QByteArray json = InfoJson(info);
    if (!out.Put(JOURNAL_MAGIC) || !out.Put(U32(JOURNAL_VERSION)) || !out.Put(U32(quint32(json.size()))) || !out.Put(json))
        return false;
    // With 200 bytes of information the count is 216 here; after a text of 1000 bytes it is 1216,
    // and the size written is 1000.
    const qint64 before = out.Count();
    if (!writeText(out))
        return false;
    if (!out.Put(U64(quint64(out.Count() - before))))
        return false;
    // The sum covers everything before it, the text's size included. It goes to the sink directly,
    // since it is no part of what it sums.
    const QByteArray sum = out.Sum();
    return sink.Put(sum.constData(), sum.size());
}

// Reads as far as the bytes make sense and says in state how far that was. infoRead tells whether
// info can be used, and text may hold something even when the state is Cut or Damaged, so that
// Check can save its beginning.
JournalContents ReadJournal(const QByteArray &bytes)
{
    JournalContents c;
    if (!bytes.startsWith(JOURNAL_MAGIC)) {
        // A file holding only the start of the magic, such as "QMJ", is a journal cut very early;
        // other bytes were never one.
        c.state = !bytes.isEmpty() && JOURNAL_MAGIC.startsWith(bytes) ? JournalContents::Cut : JournalContents::NotJournal;
        if (bytes.isEmpty())
            c.state = JournalContents::Cut;
        return c;
    }
    // From here on every early return for want of bytes means Cut; the other outcomes set their
    // own state.
    c.state = JournalContents::Cut;
    if (bytes.size() < 12)
        return c;
    c.version = qFromLittleEndian<quint32>(bytes.constData() + 8);
    // Tested before the information size is read, because the layout after the version is known
    // only for JOURNAL_VERSION.
    if (c.version != JOURNAL_VERSION) {
        c.state = JournalContents::OtherVersion;
        return c;
    }
    if (bytes.size() < HEAD)
        return c;
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes.constData() + 12);
    // Also keeps the sums with infoSize below small enough for qsizetype.
    if (infoSize > MAX_INFO) {
        c.state = JournalContents::Damaged;
        return c;
    }
    if (bytes.size() < HEAD + qsizetype(infoSize))
        return c;
    if (!InfoFromJson(bytes.mid(HEAD, infoSize), c.info)) {
        c.state = JournalContents::Damaged;
        return c;
    }
    c.infoRead = true;
    const qsizetype textAt = HEAD + qsizetype(infoSize);
    const qsizetype rest = bytes.size() - textAt;
    if (rest >= TAIL) {
        const quint64 textSize = qFromLittleEndian<quint64>(bytes.constData() + bytes.size() - TAIL);
        // The stored size must fit the file exactly. A file of 1240 bytes whose text starts at 216
        // has 1024 left, 1000 without the tail, so the stored size must be 1000. In a cut file
        // these eight bytes are usually part of the text and do not match.
        if (textSize == quint64(rest - TAIL)) {
            c.text = bytes.mid(textAt, qsizetype(textSize));
            const QByteArray sum = QCryptographicHash::hash(QByteArrayView(bytes).first(bytes.size() - 16), QCryptographicHash::Md5);
            // The sizes fit but the bytes changed: the text is still handed over, marked Damaged.
            c.state = sum == bytes.right(16) ? JournalContents::Whole : JournalContents::Damaged;
            return c;
        }
    }
    // The end is missing or wrong: the text is what follows the information.
    c.text = bytes.mid(textAt);
    // The state is still Cut here. The text may end in the middle of a line or in a piece of the
    // tail, so a caller must trim it, as Check does.
    return c;
}

// Judges a journal by its head, its information and its last 24 bytes, without reading the text.
// Whole therefore means only that the sizes agree; text is always left empty.
JournalContents PeekJournal(QIODevice &file)
{
    const qint64 size = file.size();
    QByteArray head = file.read(HEAD);
    // ReadJournal needs no more than these bytes to tell a short file, a foreign one, another
    // version or an impossible information size, so those cases are left to it.
    if (head.size() < HEAD || !head.startsWith(JOURNAL_MAGIC))
        return ReadJournal(head);
    const quint32 infoSize = qFromLittleEndian<quint32>(head.constData() + 12);
    if (qFromLittleEndian<quint32>(head.constData() + 8) != JOURNAL_VERSION || infoSize > MAX_INFO)
        return ReadJournal(head);
    head += file.read(infoSize);
    JournalContents c = ReadJournal(head);   // the information, and a text cut at its start
    c.text.clear();
    if (!c.infoRead)
        return c;
    const qint64 textAt = HEAD + qint64(infoSize);
    // The state stays Cut when there is no room for a tail; a file of 230 bytes with its text at
    // 216 has only 14 left.
    if (size - textAt < TAIL || !file.seek(size - TAIL))
        return c;
    const QByteArray tail = file.read(TAIL);
    if (tail.size() == TAIL && qFromLittleEndian<quint64>(tail.constData()) == quint64(size - textAt - TAIL))
        c.state = JournalContents::Whole;   // as far as the sizes say; the sum is checked when it is read
    return c;
}

// Counts equal names together and lists them in the order they first appear: the steps A, B, A
// become "A ×2, B". Counting is done after translation, so two names that read the same in the
// language in use are counted as one.
QString StepsInFewWords(const QStringList &steps)
{
    if (steps.isEmpty())
        return QCoreApplication::translate("Core", "저장하지 않은 내용");
    // The journal keeps the steps' names in the source texts; they are read
    // in the language in use.
    QStringList order;
    QHash<QString, int> count;
    for (const QString &step : steps) {
        const QString s = QCoreApplication::translate("Core", step.toUtf8().constData());
        if (count[s]++ == 0)
            order << s;
    }
    QStringList parts;
    for (const QString &s : order)
        parts << (count[s] > 1 ? QStringLiteral("%1 ×%2").arg(s).arg(count[s]) : s);
    constexpr int SHOWN = 4;
    // Six different names give the first four and a note that there are 2 more.
    if (parts.size() > SHOWN) {
        const qsizetype more = parts.size() - SHOWN;
        parts = parts.mid(0, SHOWN);
        parts << QCoreApplication::translate("Core", "그 밖에 %1가지").arg(more);
    }
    return parts.join(QStringLiteral(", "));
}

// ---- the journals of one editor ----

struct RecoveryJournals::Entry {
    ScenarioDocument *doc = nullptr;
    QString file;
    QTimer timer;
    qint64 lastEdit = -1;     // ms since the epoch
    // StartWrite notes the value a write began with, and Finished compares it to see whether the
    // document became clean meanwhile.
    quint64 generation = 0;   // moves when the journal is to be gone
    bool writing = false;
    bool pending = false;     // edited while a write was under way
    // The entry outlives its document only while a write is under way; doc must not be used once
    // this is set.
    bool dead = false;        // the document is gone
};

RecoveryJournals::RecoveryJournals(const QString &folder, int codePage, QObject *parent)
    : QObject(parent), m_folder(folder), m_codePage(codePage)
{
}

// The order matters: timers stop so that no new write begins, the writes under way finish because
// their jobs use this object and its entries, the journals go, and the session's lock is released
// last. Until then no other editor can take these journals for orphans.
RecoveryJournals::~RecoveryJournals()
{
    for (Entry *e : std::as_const(m_entries))
        e->timer.stop();
    // The writes under way finish (and remove the journals of documents
    // already gone); then every journal of this editor goes.
    WaitForWrites();
    for (Entry *e : std::as_const(m_entries)) {
        QFile::remove(e->file);
        delete e;
    }
    m_entries.clear();
    FinishFound();
    if (m_lock)
        m_lock->unlock();
}

QString RecoveryJournals::DefaultFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path would depend on the directory the editor was started in, so it is ignored
    // and the default below is used.
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return QDir(state).filePath(QStringLiteral("Quillmark/recovery"));
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return QDir::home().filePath(QStringLiteral(".local/state/Quillmark/recovery"));
#else
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("recovery"));
#endif
}

// Makes the folder and takes this session's lock, which shows other editors that its journals
// belong to a running one. A second call after success does nothing; after a failure why holds the
// message and the call can be repeated.
bool RecoveryJournals::Start(QString &why)
{
    if (m_lock)
        return true;
    if (!QDir().mkpath(m_folder)) {
        why = QCoreApplication::translate("Core", "복구 폴더 %1을(를) 만들 수 없습니다.").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    // Journals hold the documents' texts, so only the owner may enter the folder.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Process id and start time, for example 4321-1700000000000. It must contain no dot, because
    // FindOrphans takes a journal's name up to the first dot as its session.
    m_session = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch());
    auto lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(m_session + QStringLiteral(".lock")));
    // An editor may hold its lock for hours, so age must not make it stale. A lock whose process
    // has ended can still be taken.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        why = QCoreApplication::translate("Core", "복구 폴더 %1에 잠금 파일을 만들 수 없습니다.").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    m_lock = std::move(lock);
    return true;
}

// Lists the journals of sessions whose lock can be taken. Those locks stay in m_taken until
// FinishFound, so no other editor offers the same journals; a further call here before that skips
// these sessions too, as their locks are held.
std::vector<RecoveryJournals::Found> RecoveryJournals::FindOrphans()
{
    std::vector<Found> found;
    if (!m_lock)
        return found;
    const QDir dir(m_folder);
    // The editors whose locks can be taken are gone; their journals are ours
    // to offer.
    QHash<QString, bool> gone;
    const auto isGone = [&](const QString &session) {
        if (session == m_session)
            return false;
        // A session can have several journals, and its lock can be taken only once; a second try
        // would fail against our own lock, so the first answer is kept.
        if (const auto it = gone.constFind(session); it != gone.constEnd())
            return *it;
        auto lock = std::make_unique<QLockFile>(dir.filePath(session + QStringLiteral(".lock")));
        lock->setStaleLockTime(0);
        const bool taken = lock->tryLock(0);
        if (taken)
            m_taken.push_back(std::move(lock));
        gone.insert(session, taken);
        return taken;
    };
    // Time sorts the newest first, and Reversed turns that round: the oldest journal heads the
    // list.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*") + JOURNAL_SUFFIX}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &fi : files) {
        if (!fi.isFile() || !isGone(fi.fileName().section(QLatin1Char('.'), 0, 0)))
            continue;
        Found f;
        f.file = fi.absoluteFilePath();
        f.written = fi.lastModified();
        // The head is enough for the list; the text is read when it is chosen
        // (or now, when the head already says something is wrong).
        QFile in(f.file);
        if (in.open(QIODevice::ReadOnly))
            f.contents = PeekJournal(in);
        if (in.isOpen() && f.contents.state == JournalContents::Whole && f.contents.infoRead) {
            // Provisional, from the sizes alone: checked is not set, so a later Check still reads
            // the text and may decide otherwise.
            f.recoverable = true;
            NoteFileGone(f);
        } else {
            in.close();
            Check(f);
        }
        found.push_back(std::move(f));
    }
    // Locks of editors gone with nothing to recover are cleared away.
    for (const QFileInfo &fi : dir.entryInfoList({QStringLiteral("*.lock")}, QDir::Files))
        isGone(fi.completeBaseName());
    return found;
}

// Reads the journal in full once and keeps the verdict in found; later calls return it. A journal
// is recoverable when its information was read and its text, or the whole lines at its start,
// parses. The problem can be filled for a recoverable journal too, as when only part of it is
// left.
bool RecoveryJournals::Check(Found &f) const
{
    if (f.checked)
        return f.recoverable;
    f.checked = true;
    f.recoverable = false;
    f.problem.clear();
    f.text.clear();
    QFile in(f.file);
    if (!in.open(QIODevice::ReadOnly)) {
        f.problem = QCoreApplication::translate("Core", "복구 파일을 읽을 수 없습니다: %1").arg(in.errorString());
        return false;
    }
    f.contents = ReadJournal(in.readAll());
    const JournalContents &c = f.contents;
    switch (c.state) {
    case JournalContents::Whole:
        f.text = c.text;
        break;
    // For "ab\ncd" the last break is at 2 and "ab\n" is kept. Without a break the index is -1,
    // nothing is kept, and the journal is not recoverable.
    case JournalContents::Cut:
    case JournalContents::Damaged:
        // What is whole: the lines up to the last line break.
        f.text = c.text.left(c.text.lastIndexOf('\n') + 1);
        break;
    case JournalContents::OtherVersion:
        f.problem = QCoreApplication::translate("Core", "다른 판의 편집기가 남긴 복구 파일이라 읽을 수 없습니다.");
        break;
    case JournalContents::NotJournal:
        f.problem = QCoreApplication::translate("Core", "복구 파일이 아닙니다.");
        break;
    }
    if (c.infoRead && !f.text.isEmpty()) {
        // A trial run: the parsed scenario is thrown away and only f.text is kept for the
        // recovery.
        Scenario scn;
        ScenarioTree tree;
        TextFormError error;
        f.recoverable = FromText(f.text, scn, tree, error, m_codePage);
        if (!f.recoverable)
            f.problem = c.state == JournalContents::Whole
                            ? QCoreApplication::translate("Core", "복구 파일의 내용을 읽을 수 없습니다: %1").arg(error.ToString())
                            : QCoreApplication::translate("Core", "복구 파일이 온전하지 않아 복구할 수 있는 내용이 없습니다.");
        else if (c.state != JournalContents::Whole)
            f.problem = QCoreApplication::translate("Core", "복구 파일이 온전하지 않습니다(끝이 잘렸거나 손상됨). 앞의 %1줄만 복구할 수 있습니다.")
                            .arg(f.text.count('\n'));
    } else if (f.problem.isEmpty()) {
        // Reached when the information is unreadable or no text is left, unless the state already
        // gave a more exact reason.
        f.problem = QCoreApplication::translate("Core", "복구 파일이 온전하지 않아 복구할 수 있는 내용이 없습니다.");
    }
    if (f.recoverable)
        NoteFileGone(f);
    return f.recoverable;
}

// Adds a notice, not an error: recoverable stays as it is. A document that never had a path gets
// none, and the sentence is not added twice.
void RecoveryJournals::NoteFileGone(Found &f)
{
    const JournalInfo &info = f.contents.info;
    if (info.path.isEmpty() || QFileInfo::exists(info.path))
        return;
    const QString gonePath = QCoreApplication::translate("Core", "원래 파일이 없습니다. 복구한 뒤 저장하면 다시 만들어집니다.");
    if (!f.problem.contains(gonePath))
        f.problem = f.problem.isEmpty() ? gonePath : f.problem + QLatin1Char(' ') + gonePath;
}

void RecoveryJournals::Discard(const Found &found)
{
    QFile::remove(found.file);
}

// Call this when the found journals have been dealt with. Unlocking removes the lock files, and
// any journal not discarded can be offered again by a later search.
void RecoveryJournals::FinishFound()
{
    for (const auto &lock : m_taken)
        lock->unlock();
    m_taken.clear();
}

// Does nothing before Start has succeeded, for a null document or for one already watched. The
// entry belongs to this object and is freed by Forget, Finished or the destructor.
void RecoveryJournals::Watch(ScenarioDocument *doc)
{
    if (!m_lock || !doc || m_entries.contains(doc))
        return;
    auto *e = new Entry;
    e->doc = doc;
    e->file = QDir(m_folder).filePath(QStringLiteral("%1.%2%3").arg(m_session).arg(++m_next).arg(JOURNAL_SUFFIX));
    e->timer.setSingleShot(true);
    connect(&e->timer, &QTimer::timeout, this, [this, e] { StartWrite(e); });
    m_entries.insert(doc, e);
    connect(doc, &ScenarioDocument::historyChanged, this, [this, e] { Changed(e); });
    connect(doc, &ScenarioDocument::modifiedChanged, this, [this, e] { Changed(e); });
    connect(doc, &QObject::destroyed, this, [this, e] { Forget(e); });
    // Edits made before the watch began sent no signal here, so they are taken up now.
    if (doc->IsModified())
        Changed(e);
}

QString RecoveryJournals::JournalOf(const ScenarioDocument *doc) const
{
    const Entry *e = m_entries.value(doc);
    return e ? e->file : QString();
}

// Runs on each change of the history or the modified state, and either sees to it that a write is
// coming or drops the journal.
void RecoveryJournals::Changed(Entry *e)
{
    if (e->dead)
        return;
    if (e->doc->IsModified()) {
        e->lastEdit = QDateTime::currentMSecsSinceEpoch();
        // Only one write per entry runs at a time. An edit during it is noted, and Finished starts
        // the timer for it. A running timer is not started anew, so steady typing cannot put the
        // write off: it comes DELAY_MS after the first edit.
        if (e->writing)
            e->pending = true;
        else if (!e->timer.isActive())
            e->timer.start(DELAY_MS);
        return;
    }
    // Saved, or undone back to what was saved: nothing to keep.
    e->timer.stop();
    e->pending = false;
    // A write under way cannot be called back; the new number makes Finished remove what it wrote.
    ++e->generation;
    RemoveFile(e);
}

JournalInfo RecoveryJournals::InfoOf(const ScenarioDocument *doc) const
{
    JournalInfo info;
    info.path = doc->GetPathName();
    info.textForm = doc->IsTextForm();
    info.stat = doc->KnownStat();
    info.hash = doc->KnownHash();
    info.pid = QCoreApplication::applicationPid();
    info.steps = doc->History().NamesSinceClean();
    return info;
}

// What a write takes with it: copies, so that editing goes on meanwhile.
struct Snapshot {
    ScenarioTree tree;
    Scenario scn;
    JournalInfo info;
    QString file;
    int codePage = 949;
};

namespace {

// Works on the snapshot alone and never on the document, so it may run on a pool thread. The text
// goes through the summing sink piece by piece.
bool WriteSnapshot(Snapshot &s, QString &why)
{
    const FileProducer produce = [&s](ByteSink &sink, QString &) {
        return WriteJournal(sink, s.info, [&s](ByteSink &out) { return WriteText(s.tree, s.scn, out, s.codePage); });
    };
    return WriteFileAtomically(s.file, produce, -1, why);
}

} // namespace

// What a write of e's journal takes with it (a new object).
Snapshot *RecoveryJournals::SnapshotOf(const Entry *e) const
{
    auto *s = new Snapshot{e->doc->Tree(), e->doc->GetScenario(), InfoOf(e->doc), e->file, m_codePage};
    // An entry without an edit so far, which WriteNow can meet, takes the present time.
    s->info.lastEdit = QDateTime::fromMSecsSinceEpoch(e->lastEdit >= 0 ? e->lastEdit : QDateTime::currentMSecsSinceEpoch());
    return s;
}

// Copies the document on this object's thread, where it is edited, and leaves the slow writing to
// the pool. The document may have become clean or gone since the timer started, hence the test.
void RecoveryJournals::StartWrite(Entry *e)
{
    if (e->dead || !e->doc->IsModified())
        return;
    std::shared_ptr<Snapshot> s(SnapshotOf(e));
    e->writing = true;
    ++m_writing;
    const quint64 generation = e->generation;
    // The job only carries e along for Finished and reads nothing from it. The shared pointer
    // keeps the copies alive until the job is done.
    QThreadPool::globalInstance()->start([this, e, s, generation] {
        QString why;
        const bool ok = WriteSnapshot(*s, why);
        QMetaObject::invokeMethod(this, [this, e, generation, ok, why] { Finished(e, generation, ok, why); },
                                  Qt::QueuedConnection);
    });
}

// Runs on this object's thread, so it needs no locking against Changed or Forget. The same write
// may have to be reported, removed because the document became clean, or cleaned up because the
// document is gone.
void RecoveryJournals::Finished(Entry *e, quint64 generation, bool ok, const QString &why)
{
    --m_writing;
    // Must come before RemoveFile below, which leaves the file alone while this is set.
    e->writing = false;
    // Forget has already taken the entry out of m_entries and left the file and the memory to this
    // call.
    if (e->dead) {
        QFile::remove(e->file);
        delete e;
        return;
    }
    if (generation != e->generation)
        RemoveFile(e);   // saved or undone meanwhile
    else if (!ok)
        emit journalFailed(why);
    else
        emit journalWritten(e->file);
    if (e->pending) {
        e->pending = false;
        e->timer.start(DELAY_MS);
    }
}

// Writes the journal on the calling thread and returns when it is done. Unlike StartWrite it does
// not ask whether the document is modified. False means the document is not watched or the write
// failed.
bool RecoveryJournals::WriteNow(ScenarioDocument *doc)
{
    Entry *e = m_entries.value(doc);
    if (!e)
        return false;
    // Two writes must not meet on one file. The timer is stopped only after this, because Finished
    // may start it for edits that were pending. The entry stays valid, as Finished deletes only
    // dead ones.
    WaitForWrites();
    e->timer.stop();
    const std::unique_ptr<Snapshot> s(SnapshotOf(e));
    QString why;
    if (!WriteSnapshot(*s, why)) {
        emit journalFailed(why);
        return false;
    }
    emit journalWritten(e->file);
    return true;
}

// Must be called on this object's thread. Waiting for the pool alone is not enough: m_writing
// falls only in Finished, whose queued calls would sit in the event queue, so they are delivered
// here. It waits for other jobs of the global pool as well.
void RecoveryJournals::WaitForWrites()
{
    while (m_writing > 0) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

// During a write the file would come back when the write ends, so the removal is left to Finished.
void RecoveryJournals::RemoveFile(Entry *e)
{
    if (!e->writing)
        QFile::remove(e->file);
}

// Called from the document's destroyed signal, when the document may serve only as a key and must
// not be called any more.
void RecoveryJournals::Forget(Entry *e)
{
    m_entries.remove(e->doc);
    e->timer.stop();
    e->dead = true;
    if (e->writing)
        return;   // Finished removes the file and the entry
    QFile::remove(e->file);
    delete e;
}
