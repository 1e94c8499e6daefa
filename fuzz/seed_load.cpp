// Writes the seed corpus of the load harness: a few small valid scenarios
// that between them reach every structural path of the loader.
// usage: seed_load OUTDIR

#include <cstdio>
#include <random>

#include <QByteArray>
#include <QDir>
#include <QFile>

#include "scenariobuilder.h"

using namespace qmtest;

namespace {

bool Put(const QString &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "seed_load: cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_load OUTDIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    bool ok = true;

    // The scenario of a new document, and the bare header.
    ok &= Put(dir, "new-document", File({Scene({SingleSection(Code(0))})}));
    ok &= Put(dir, "header-only", File({}));

    // Sub-event, a test chain with a variable check, a jump back to itself.
    const QByteArray block = Code(1) + Code(9, P32(3)) + Nested(Code(20, PStr("hi\nthere")) + Code(0)) +
                             Code(5, VarLists({1, 2}, {3})) + Code(3) + Code(0) + Nested(Code(0)) +
                             Code(118, P32(-8)) + Code(0);
    ok &= Put(dir, "structures", File({Scene({MultiSection(block), MultiSection({})})}));

    // Small random scenarios with every code.
    std::mt19937 rng(20240611);
    for (int k = 0; k < 8; ++k) {
        GenOptions opt;
        opt.scenes = 1 + k % 3;
        opt.maxSections = 3;
        opt.maxCodesPerBlock = 4 + k;
        opt.maxNesting = 2 + k % 3;
        opt.allCodes = k % 2 == 0;
        ok &= Put(dir, QStringLiteral("random-%1").arg(k), RandomScenario(rng, opt));
    }
    return ok ? 0 : 1;
}
