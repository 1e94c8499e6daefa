// Writes the benchmarks' generated scenario to a file, so that whole programs
// (the editor, quillmark-cli, cp) can be timed on the same bytes.
//   gen-scenario MEGABYTES OUT.eex [--needle TEXT]
// --needle puts TEXT before the first text of every tenth code (the
// replace's benchmark).

#include <cstdio>

#include <QFile>
#include <QString>

#include "scenariobuilder.h"

int main(int argc, char **argv)
{
    bool ok = false;
    const bool needle = argc == 5 && QString::fromLocal8Bit(argv[3]) == QLatin1String("--needle");
    const int mb = argc == 3 || needle ? QString::fromLocal8Bit(argv[1]).toInt(&ok) : 0;
    if (!ok || mb < 1 || mb > 2000) {
        std::fprintf(stderr, "usage: gen-scenario MEGABYTES OUT.eex [--needle TEXT]   (1 to 2000 MB)\n");
        return 2;
    }
    QByteArray bytes = qmtest::BenchScenario(mb);
    if (needle)
        bytes = qmtest::WithTextInEveryTenthCode(bytes, QByteArray(argv[4]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "gen-scenario: %s\n", qPrintable(out.errorString()));
        return 1;
    }
    std::printf("%lld bytes\n", static_cast<long long>(bytes.size()));
    return 0;
}
