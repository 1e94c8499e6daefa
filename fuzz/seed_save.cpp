// Writes the seed corpus of the save harness: canonical scenarios, the
// liberal forms the loader accepts and the writer turns canonical (scenes out
// of order or shared, a test chain ended by another code, jumps with another
// tag), a tree the writer must refuse, and small random scenarios.
// usage: seed_save OUTDIR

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
        std::fprintf(stderr, "seed_save: cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    return true;
}

QByteArray Header()
{
    return QByteArray("EEX\0", 4) + U32(0x201) + U16(0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_save OUTDIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    bool ok = true;

    ok &= Put(dir, "new-document", File({Scene({SingleSection(Code(0))})}));
    ok &= Put(dir, "header-only", File({}));

    // Sub-event, test chain with a variable check, jumps forward, back and to themselves.
    const QByteArray block = Code(1) + Code(9, P32(3)) + Nested(Code(20, PStr("hi\nthere")) + Code(0)) +
                             Code(5, VarLists({1, 2}, {3})) + Code(3) + Code(0) + Nested(Code(118, P32(0)) + Code(0)) +
                             Code(118, P32(-8)) + Code(118, P32(-30)) + Code(0);
    ok &= Put(dir, "structures", File({Scene({MultiSection(block), MultiSection(Code(0))}),
                                      Scene({SingleSection(Code(118, P32(-8)) + Code(0))})}));

    // Liberal forms.
    const QByteArray sceneA = Scene({SingleSection(Code(9, P32(1)) + Code(0))});
    const QByteArray sceneB = Scene({MultiSection(Code(4, P16(38, 1)) + U16(2) + Nested(Code(0)) + Code(0))});
    // The first table entry fixes the scene count, so the first scene comes first;
    // the second and third are stored the other way round.
    const QByteArray sceneC = Scene({MultiSection(Code(0)), MultiSection(Code(9, P32(2)) + Code(0))});
    const uint32_t a = 22;
    const uint32_t c = a + uint32_t(sceneA.size());
    const uint32_t b = c + uint32_t(sceneC.size());
    ok &= Put(dir, "scenes-out-of-order", Header() + U32(a) + U32(b) + U32(c) + sceneA + sceneC + sceneB);
    ok &= Put(dir, "scene-shared", Header() + U32(18) + U32(18) + sceneA);
    ok &= Put(dir, "jump-other-tag",
              File({Scene({SingleSection(Code(9, P32(1)) + Code(118, P32(0, 7)) + Code(118, P32(-1, 0)) + Code(0))})}));
    // An empty section of a scene with several sections loads but cannot be written.
    ok &= Put(dir, "empty-section", File({Scene({MultiSection(Code(0)), MultiSection({})})}));

    std::mt19937 rng(20261213);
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
