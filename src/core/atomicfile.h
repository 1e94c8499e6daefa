#pragma once
// Writing a file so that it is never left half-written: the new bytes go to a
// temporary file beside it (QSaveFile), fed in pieces by whoever makes them,
// and replace the old file only once all of them are on disk. Save, export,
// the recovery journal and the command-line tool all write through here.

#include <cstdint>
#include <functional>

#include <QByteArray>
#include <QString>

class QIODevice;

// Lets a caller put a device between the writer and the file (tests use it to
// make a write fail midway). Returns a new device that writes to file, opened.
using SaveDeviceWrapper = std::function<QIODevice *(QIODevice *file)>;

// Takes a file's bytes in order, in pieces of any size. False once a write
// failed; whoever feeds it stops then.
class ByteSink
{
public:
    virtual ~ByteSink() = default;
    virtual bool Put(const char *data, qsizetype n) = 0;
};

// Appends the pieces to one array (made large enough beforehand, where the
// size is known, so that it does not regrow).
class ArraySink : public ByteSink
{
public:
    explicit ArraySink(QByteArray &out) : m_out(out) {}
    bool Put(const char *data, qsizetype n) override
    {
        m_out.append(data, n);
        return true;
    }

private:
    QByteArray &m_out;
};

// Feeds a whole file into a sink. False when it could not; why (when the sink
// did not fail) says what went wrong.
using FileProducer = std::function<bool(ByteSink &sink, QString &why)>;

// Replaces the file at path with what produce writes, through QSaveFile, so
// that a large file never has to be held in memory whole. The file is only
// committed when exactly expectedSize bytes were written (when it is not
// negative). On failure the old file is untouched, no temporary file is
// left, why holds the system's reason (such as "No space left on device") and
// couldNotCreate (when given) tells whether the file could not even be
// opened for writing. A path that names a device or a pipe (/dev/null, a
// FIFO) is written into instead: nothing is put in its place.
bool WriteFileAtomically(const QString &path, const FileProducer &produce, int64_t expectedSize, QString &why,
                         bool *couldNotCreate = nullptr, const SaveDeviceWrapper &wrap = {});
// The same for bytes already in memory.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString &why,
                         bool *couldNotCreate = nullptr, const SaveDeviceWrapper &wrap = {});

// The same for a save: error is the whole message for the user.
bool WriteFileSafely(const QString &path, const FileProducer &produce, int64_t expectedSize, QString &error,
                     const SaveDeviceWrapper &wrap = {});


