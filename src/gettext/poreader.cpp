#include "poreader.h"

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <mutex>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <gettext-po.h>

namespace {

// Reads path, returning null (with g_error set) after a fatal error: the
// jump back lands here, where nothing lives that it could leave behind.
po_file_t ParseFile(const char *path, po_xerror_handler_t handler);

// The parser reports through callbacks and must not come back from a fatal
// one; one read at a time, and what it said kept for the caller.
std::mutex g_reading;
std::jmp_buf g_fatal;
QString g_error;
int g_errorLine = 0;

void Note(int severity, const char *filename, size_t lineno, const char *text)
{
    if (severity != PO_SEVERITY_WARNING && g_error.isEmpty()) {
        g_error = QString::fromUtf8(text).trimmed();
        g_errorLine = filename && lineno != size_t(-1) ? int(lineno) : 0;
    }
    if (severity == PO_SEVERITY_FATAL_ERROR)
        std::longjmp(g_fatal, 1);
}

void OnError(int severity, po_message_t, const char *filename, size_t lineno, size_t, int, const char *text)
{
    Note(severity, filename, lineno, text);
}

void OnError2(int severity, po_message_t, const char *filename, size_t lineno, size_t, int, const char *text,
              po_message_t, const char *, size_t, size_t, int, const char *)
{
    Note(severity, filename, lineno, text);
}

qsizetype LineEnd(const QByteArray &bytes, qsizetype from)
{
    const void *nl = std::memchr(bytes.constData() + from, '\n', size_t(bytes.size() - from));
    return nl ? static_cast<const char *>(nl) - bytes.constData() : bytes.size();
}

int LineOf(const QByteArray &bytes, qsizetype offset)
{
    return int(QByteArrayView(bytes).first(offset).count('\n')) + 1;
}

// The charset the header entry names (the file's first entry, when its
// msgid is empty), and where that name stands in the bytes; an empty name
// when there is none.
QByteArray HeaderCharset(const QByteArray &bytes, qsizetype &at)
{
    at = -1;
    bool inHeader = false;
    for (qsizetype from = 0; from < bytes.size();) {
        const qsizetype end = LineEnd(bytes, from);
        const QByteArrayView line = QByteArrayView(bytes).sliced(from, end - from).trimmed();
        if (!inHeader) {
            if (line.isEmpty() || line.startsWith("#")) {
                from = end + 1;
                continue;
            }
            if (line != "msgid \"\"")
                return {};
            inHeader = true;
        } else if (line.startsWith("msgstr ") || line.startsWith("\"")) {
            const qsizetype key = line.indexOf("charset=");
            if (key >= 0) {
                const qsizetype start = (line.data() - bytes.constData()) + key + 8;
                qsizetype stop = start;
                while (stop < end && !std::strchr(" \t;\\\"", bytes[stop]))
                    ++stop;
                at = start;
                return bytes.mid(start, stop - start);
            }
        } else {
            return {};   // the header ended without naming one
        }
        from = end + 1;
    }
    return {};
}

// The file as gettext's parser is given it: in UTF-8 whatever its header
// names, and the header's charset unnamed. Named, the parser finds each
// character through iconv, a call per character and half its time on a
// translated scenario; unnamed, it reads the bytes as they are, and the
// UTF-8 is checked here instead. A file in another charset (Big5, EUC-KR)
// is turned into UTF-8 first: gettext would hand its messages over in that
// charset. Lines stay where they were, so the parser's line numbers hold.
bool AsUtf8ForParser(QByteArray &bytes, QString &why, int &whyLine)
{
    qsizetype at = -1;
    const QByteArray charset = HeaderCharset(bytes, at);
    const QByteArray name = charset.toUpper();
    if (!name.isEmpty() && name != "CHARSET" && name != "UTF-8" && name != "UTF8") {
        QStringDecoder decoder(charset.constData());
        if (!decoder.isValid()) {
            why = QCoreApplication::translate("Core", "PO 파일의 문자 집합 %1을(를) 읽을 수 없습니다").arg(QString::fromLatin1(charset));
            whyLine = LineOf(bytes, at);
            return false;
        }
        const QString text = decoder.decode(bytes);
        if (decoder.hasError()) {
            // Which line: the first that does not decode on its own.
            int n = 1;
            for (qsizetype from = 0; from < bytes.size(); ++n) {
                const qsizetype end = LineEnd(bytes, from);
                QStringDecoder one(charset.constData());
                const QString decoded = one.decode(QByteArrayView(bytes).sliced(from, end - from));
                if (one.hasError())
                    break;
                from = end + 1;
            }
            why = QCoreApplication::translate("Core", "%1(으)로 읽을 수 없는 바이트가 있습니다").arg(QString::fromLatin1(charset));
            whyLine = n;
            return false;
        }
        bytes = text.toUtf8();
        at = -1;
        (void)HeaderCharset(bytes, at);
    } else {
        const qsizetype bad = FirstInvalidUtf8(bytes);
        if (bad >= 0) {
            why = QCoreApplication::translate("Core", "UTF-8이 아닌 바이트가 있습니다");
            whyLine = LineOf(bytes, bad);
            return false;
        }
    }
    if (at >= 0)
        bytes.replace(at, charset.size(), "CHARSET");
    return true;
}

// The line of each message's msgid, in the order the parser gives them.
std::vector<int> MsgidLines(const QByteArray &bytes)
{
    std::vector<int> lines;
    int n = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype end = LineEnd(bytes, at);
        ++n;
        const QByteArrayView line = QByteArrayView(bytes).sliced(at, end - at).trimmed();
        if (line.startsWith("msgid ") || line.startsWith("#~ msgid "))
            lines.push_back(n);
        at = end + 1;
    }
    return lines;
}

po_file_t ParseFile(const char *path, po_xerror_handler_t handler)
{
    if (setjmp(g_fatal) != 0)
        return nullptr;
    return po_file_read(path, handler);
}

QString Text(const char *s)
{
    return s ? QString::fromUtf8(s) : QString();
}

} // namespace

qsizetype FirstInvalidUtf8(QByteArrayView bytes)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            std::uint64_t eight;
            std::memcpy(&eight, s + i, 8);
            if ((eight & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        unsigned char lo = 0x80, hi = 0xBF;   // the bounds of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            lo = c == 0xE0 ? 0xA0 : 0x80;
            hi = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            lo = c == 0xF0 ? 0x90 : 0x80;
            hi = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        if (i + more >= n || s[i + 1] < lo || s[i + 1] > hi)
            return i;
        for (int k = 2; k <= more; ++k)
            if (s[i + k] < 0x80 || s[i + k] > 0xBF)
                return i;
        i += more + 1;
    }
    return -1;
}

bool ReadPoFile(const QString &path, std::vector<PoEntry> &entries, QString &why, int &whyLine)
{
    entries.clear();
    whyLine = 0;
    const std::lock_guard<std::mutex> lock(g_reading);
    g_error.clear();
    g_errorLine = 0;
    static const po_xerror_handler handler = {OnError, OnError2};
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        why = in.errorString();
        return false;
    }
    QByteArray bytes = in.readAll();
    in.close();
    if (!AsUtf8ForParser(bytes, why, whyLine))
        return false;
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/quillmark-po-XXXXXX.po"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
        why = copy.errorString();
        return false;
    }
    const QByteArray name = QFile::encodeName(copy.fileName());
    po_file_t file = ParseFile(name.constData(), &handler);
    if (!file || !g_error.isEmpty()) {
        if (file)
            po_file_free(file);
        why = g_error.isEmpty() ? QCoreApplication::translate("Core", "PO 파일을 읽을 수 없습니다") : g_error;
        whyLine = g_errorLine;
        return false;
    }
    const std::vector<int> lines = MsgidLines(bytes);
    po_message_iterator_t it = po_message_iterator(file, nullptr);
    size_t k = 0;
    bool ok = true;
    for (po_message_t m = po_next_message(it); m; m = po_next_message(it), ++k) {
        PoEntry e;
        e.context = Text(po_message_msgctxt(m));
        e.id = Text(po_message_msgid(m));
        e.str = Text(po_message_msgstr(m));
        e.fuzzy = po_message_is_fuzzy(m) != 0;
        e.obsolete = po_message_is_obsolete(m) != 0;
        e.line = k < lines.size() ? lines[k] : 0;
        if (po_message_msgid_plural(m) && !e.obsolete) {
            why = QCoreApplication::translate("Core", "복수형이 있는 항목은 극본의 문장에 맞지 않습니다");
            whyLine = e.line;
            ok = false;
            break;
        }
        entries.push_back(std::move(e));
    }
    po_message_iterator_free(it);
    po_file_free(file);
    if (!ok)
        entries.clear();
    return ok;
}
