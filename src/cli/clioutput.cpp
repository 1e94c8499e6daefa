// What the commands write: a file replaced atomically, or the standard output.

#include <cstdio>

#include "atomicfile.h"
#include "commands.h"

bool WriteOutInPieces(CliContext &ctx, const QString &path, const std::function<bool(ByteSink &)> &write)
{
    if (path == QLatin1String("-")) {
        // Put writes to stdout directly, past ctx.out's buffer; text still waiting there would
        // otherwise come out after it.
        ctx.out.flush();
        struct Stdout : ByteSink {
            bool Put(const char *data, qsizetype n) override
            {
                return std::fwrite(data, 1, size_t(n), stdout) == size_t(n);
            }
        } sink;
        // stdout is buffered, so a full disk or closed pipe may show only at the flush; success
        // needs both.
        return write(sink) && std::fflush(stdout) == 0;
    }
    QString why;
    const FileProducer produce = [&](ByteSink &sink, QString &) { return write(sink); };
    if (!WriteFileAtomically(path, produce, -1, why)) {
        ctx.err << path << ": " << why << "\n";
        return false;
    }
    return true;
}
