// Copies a file the way a save replaces one, and does nothing else: through
// QSaveFile, which syncs the copy to the disk before it takes the target's
// name. Timed side by side with quillmark-cli it shows what a save costs
// beyond loading and writing the scenario (unlike cp, which neither waits for
// the disk nor keeps the old file until the new one is complete).
//   durable-copy IN OUT

#include <cstdio>

#include <QFile>
#include <QSaveFile>
#include <QString>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: durable-copy IN OUT\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "durable-copy: %s\n", qPrintable(in.errorString()));
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "durable-copy: %s\n", qPrintable(out.errorString()));
        return 1;
    }
    static char buffer[128 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            std::fprintf(stderr, "durable-copy: %s\n", qPrintable(in.errorString()));
            return 1;
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n)
            break;   // the commit fails and says why
    }
    if (!out.commit()) {
        std::fprintf(stderr, "durable-copy: %s\n", qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
