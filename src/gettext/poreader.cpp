#include "poreader.h"

#include <csetjmp>
#include <mutex>

#include <QCoreApplication>
#include <QFile>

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

// The line of each message's msgid, in the order the parser gives them.
std::vector<int> MsgidLines(const QString &path)
{
    std::vector<int> lines;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return lines;
    int n = 0;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        ++n;
        if (line.startsWith("msgid ") || line.startsWith("#~ msgid "))
            lines.push_back(n);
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

bool ReadPoFile(const QString &path, std::vector<PoEntry> &entries, QString &why, int &whyLine)
{
    entries.clear();
    whyLine = 0;
    const std::lock_guard<std::mutex> lock(g_reading);
    g_error.clear();
    g_errorLine = 0;
    static const po_xerror_handler handler = {OnError, OnError2};
    const QByteArray name = QFile::encodeName(path);
    po_file_t file = ParseFile(name.constData(), &handler);
    if (!file || !g_error.isEmpty()) {
        if (file)
            po_file_free(file);
        why = g_error.isEmpty() ? QCoreApplication::translate("Core", "PO 파일을 읽을 수 없습니다") : g_error;
        whyLine = g_errorLine;
        return false;
    }
    const std::vector<int> lines = MsgidLines(path);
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
