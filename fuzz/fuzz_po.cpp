// libFuzzer harness: reading a PO file (the charset taken from its header,
// the check of its UTF-8, gettext's parser given the file in UTF-8, the
// msgid lines) on arbitrary bytes. Aborts when the UTF-8 check and Qt's own
// decoder disagree, or an entry names a line the file does not have.

#include <cstdlib>

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryFile>

#include "poreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    if ((FirstInvalidUtf8(bytes) >= 0) != utf8.hasError())
        std::abort();

    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return 0;
    std::vector<PoEntry> entries;
    QString why;
    int line = 0;
    const int lines = int(bytes.count('\n')) + 1;
    if (ReadPoFile(file.fileName(), entries, why, line)) {
        for (const PoEntry &e : entries)
            if (e.line < 0 || e.line > lines)
                std::abort();
    } else if (line < 0 || line > lines + 1) {
        std::abort();
    }
    return 0;
}
