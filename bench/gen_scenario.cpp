// Writes the benchmarks' generated scenario to a file, so that whole programs
// (the editor, quillmark-cli, cp) can be timed on the same bytes.
//   gen-scenario MEGABYTES OUT.eex

#include <cstdio>

#include <QFile>
#include <QString>

#include "scenariobuilder.h"

int main(int argc, char **argv)
{
    bool ok = false;
    const int mb = argc == 3 ? QString::fromLocal8Bit(argv[1]).toInt(&ok) : 0;
    if (!ok || mb < 1 || mb > 2000) {
        std::fprintf(stderr, "usage: gen-scenario MEGABYTES OUT.eex   (1 to 2000 MB)\n");
        return 2;
    }
    const QByteArray bytes = qmtest::BenchScenario(mb);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "gen-scenario: %s\n", qPrintable(out.errorString()));
        return 1;
    }
    std::printf("%lld bytes\n", static_cast<long long>(bytes.size()));
    return 0;
}
