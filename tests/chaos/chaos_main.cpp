// Runs the window's chaos stream seed after seed for as long as asked:
//
//   quillmark-chaos [--seconds N] [--seed S] [--steps N]
//
// Each run prints its seed before it starts, so that a crash or a sanitizer
// report names the seed that caused it; "--seed S --seconds 0" replays one.
// Exit code 0 when every run passed, 1 when one failed.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "windowchaos.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    long long seconds = 60;
    unsigned long long seed = 1;
    int steps = 2000;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        bool ok = false;
        if (args[i] == QStringLiteral("--seconds"))
            seconds = args[i + 1].toLongLong(&ok);
        else if (args[i] == QStringLiteral("--seed"))
            seed = args[i + 1].toULongLong(&ok);
        else if (args[i] == QStringLiteral("--steps"))
            steps = args[i + 1].toInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "usage: quillmark-chaos [--seconds N] [--seed S] [--steps N]\n");
            return 2;
        }
    }
    if (args.size() % 2 == 0) {
        std::fprintf(stderr, "usage: quillmark-chaos [--seconds N] [--seed S] [--steps N]\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    int runs = 0, saves = 0;
    do {
        std::printf("chaos: seed %llu\n", seed);
        std::fflush(stdout);
        QTemporaryDir dir;
        const ChaosOutcome out = RunWindowChaos(seed, steps, dir.path());
        ++runs;
        saves += out.saves;
        if (!out.ok) {
            std::printf("chaos: seed %llu failed: %s\n", seed, qPrintable(out.failure));
            return 1;
        }
        ++seed;
    } while (clock.elapsed() < seconds * 1000);
    std::printf("chaos: %d runs of %d steps passed, %d written files checked, %lld s\n", runs, steps, saves,
                static_cast<long long>(clock.elapsed() / 1000));
    return 0;
}
