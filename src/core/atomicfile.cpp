#include "atomicfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include "platform.h"

namespace {

// Writes into the save file (or the device a test put before it), each write
// checked; a short write goes on with the rest. Counts what went out.
//
// Every few megabytes it asks the system to start writing what came so far to
// the disk. The save waits for the disk at the end all the same (the commit
// syncs the file), but by then most of a large file is already there, so the
// wait overlaps the making of the rest instead of following it.
class DeviceSink : public ByteSink
{
public:
    DeviceSink(QIODevice *out, QFileDevice &file) : m_out(out), m_file(file) {}

    bool Put(const char *data, qsizetype n) override
    {
        if (m_failed)
            return false;
        for (qsizetype pos = 0; pos < n;) {
            const qint64 w = m_out->write(data + pos, n - pos);
            if (w <= 0) {
                m_why = m_out->errorString();
                if (m_why.isEmpty() || m_why == QLatin1String("Unknown error"))
                    m_why = m_file.errorString();
                m_failed = true;
                return false;
            }
            pos += qsizetype(w);
        }
        m_written += n;
        if (m_written - m_started >= WRITEBACK_STEP && !StartWriteback())
            return false;
        return true;
    }

    bool Failed() const { return m_failed; }
    const QString &Why() const { return m_why; }
    int64_t Written() const { return m_written; }

private:
    static constexpr int64_t WRITEBACK_STEP = 2 << 20;

    // The request is only a hint: whatever the system does with it, the
    // commit's sync decides. Writing out what the save file still buffers can
    // fail, though, as any write.
    bool StartWriteback()
    {
        if (platform::DISK_HINTS) {
            if (!m_file.flush()) {
                m_why = m_file.errorString();
                m_failed = true;
                return false;
            }
            platform::StartWriteback(m_file.handle(), m_started, m_written - m_started);
        }
        m_started = m_written;
        return true;
    }

    QIODevice *m_out;
    QFileDevice &m_file;
    bool m_failed = false;
    QString m_why;
    int64_t m_written = 0;
    int64_t m_started = 0;   // writeback asked for up to here
};

// A path that names something other than a file or a folder (a device such
// as /dev/null, a pipe): it is written into, as any program writes there.
// Putting a new file in its place, as a save does, would take the device
// away from everyone else.
bool NamesADevice(const QString &path)
{
    const QFileInfo info(path);   // a link counts as what it leads to
    return info.exists() && !info.isFile() && !info.isDir();
}

bool OpenToWrite(QFileDevice &file, QString &why, bool *couldNotCreate)
{
    if (file.open(QIODevice::WriteOnly))
        return true;
    if (couldNotCreate)
        *couldNotCreate = true;
    why = file.errorString();
    return false;
}

// What produce makes, into file (through the device wrap puts before it,
// when given); false, with why, when making or writing it failed.
bool Feed(QFileDevice &file, const FileProducer &produce, const SaveDeviceWrapper &wrap, int64_t &written,
          QString &why)
{
    std::unique_ptr<QIODevice> wrapper;
    QIODevice *out = &file;
    if (wrap) {
        wrapper.reset(wrap(&file));
        out = wrapper.get();
    }
    DeviceSink sink(out, file);
    QString produceWhy;
    const bool produced = produce(sink, produceWhy);
    written = sink.Written();
    if (produced && !sink.Failed())
        return true;
    why = sink.Failed() ? sink.Why() : produceWhy;
    if (why.isEmpty())
        why = QStringLiteral("the file's contents could not be made");
    return false;
}

bool WriteIntoDevice(const QString &path, const FileProducer &produce, QString &why, bool *couldNotCreate,
                     const SaveDeviceWrapper &wrap)
{
    QFile file(path);
    int64_t written = 0;
    if (!OpenToWrite(file, why, couldNotCreate) || !Feed(file, produce, wrap, written, why))
        return false;
    if (!file.flush()) {
        why = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const QString &path, const FileProducer &produce, int64_t expectedSize, QString &why,
                         bool *couldNotCreate, const SaveDeviceWrapper &wrap)
{
    if (couldNotCreate)
        *couldNotCreate = false;
    if (NamesADevice(path))
        return WriteIntoDevice(path, produce, why, couldNotCreate, wrap);
    QSaveFile file(path);
    int64_t written = 0;
    if (!OpenToWrite(file, why, couldNotCreate))
        return false;
    if (!Feed(file, produce, wrap, written, why)) {
        file.cancelWriting();
        return false;
    }
    // A file of another size than planned is wrong somewhere: never commit it.
    if (expectedSize >= 0 && written != expectedSize) {
        why = QStringLiteral("internal error: %1 bytes were written where %2 were planned; nothing was saved")
                  .arg(written)
                  .arg(expectedSize);
        file.cancelWriting();
        return false;
    }
    // What is still buffered is written here, while the reason of a failure
    // is known: commit() closes the file first, which forgets it.
    if (!file.flush()) {
        why = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        why = file.errorString();
        return false;
    }
    return true;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString &why, bool *couldNotCreate,
                         const SaveDeviceWrapper &wrap)
{
    const FileProducer all = [&bytes](ByteSink &sink, QString &) {
        // In pieces, so that a wrapped device sees several writes.
        constexpr qsizetype CHUNK = 1 << 20;
        for (qsizetype pos = 0; pos < bytes.size(); pos += CHUNK)
            if (!sink.Put(bytes.constData() + pos, std::min(CHUNK, bytes.size() - pos)))
                return false;
        return true;
    };
    return WriteFileAtomically(path, all, bytes.size(), why, couldNotCreate, wrap);
}

bool WriteFileSafely(const QString &path, const FileProducer &produce, int64_t expectedSize, QString &error,
                     const SaveDeviceWrapper &wrap)
{
    QString why;
    if (WriteFileAtomically(path, produce, expectedSize, why, nullptr, wrap))
        return true;
    error = QCoreApplication::translate("Core", "%1\n파일을 저장하지 못했습니다. 원래 파일은 바뀌지 않았습니다.\n(%2)").arg(path, why);
    return false;
}

