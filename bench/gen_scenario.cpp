// Writes the benchmarks' generated scenario to a file, so that whole programs
// (the editor, quillmark-cli, cp) can be timed on the same bytes.
//   gen-scenario MEGABYTES OUT.eex [--needle TEXT]
// --needle puts TEXT before the first text of every tenth code (the
// replace's benchmark).
//   gen-scenario --campaign FILES FOLDER
// writes a campaign of small linked scenario files (the story map's).
//   gen-scenario --journal MEGABYTES FOLDER
// writes into FOLDER the recovery journal an editor that crashed after one
// edit of the generated scenario would have left there (the start-up's
// recovery question).

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include "campaignbuilder.h"
#include "leftjournal.h"
#include "scenariobuilder.h"

int main(int argc, char **argv)
{
    bool ok = false;
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--journal")) {
        QCoreApplication app(argc, argv);
        const int mb = QString::fromLocal8Bit(argv[2]).toInt(&ok);
        if (!ok || mb < 1 || mb > 2000) {
            std::fprintf(stderr, "usage: gen-scenario --journal MEGABYTES FOLDER   (1 to 2000 MB)\n");
            return 2;
        }
        if (!qmtest::WriteLeftJournal(qmtest::BenchScenario(mb), QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "gen-scenario: cannot write the journal into %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--campaign")) {
        const int files = QString::fromLocal8Bit(argv[2]).toInt(&ok);
        if (!ok || files < 2 || files > 100) {
            std::fprintf(stderr, "usage: gen-scenario --campaign FILES FOLDER   (2 to 100 files)\n");
            return 2;
        }
        if (!qmtest::WriteCampaign(QString::fromLocal8Bit(argv[3]), files)) {
            std::fprintf(stderr, "gen-scenario: cannot write into %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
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
