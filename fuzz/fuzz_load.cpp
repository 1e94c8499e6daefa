// libFuzzer harness: Scenario::LoadFromBytes on arbitrary bytes. Besides
// "no crash, no read outside the buffer", checks that whatever the loader
// kept has a sound shape, that the cursor can walk every parameter and that
// the listing (every record's line, as the tree and the export show it) has
// one line per record.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>

#include "gamedata.h"
#include "scenario.h"
#include "scenariocheck.h"
#include "textexport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Scenario scn;
    static const GameData game;   // the built-in names: no game's files
    // fromRawData: no copy and no trailing zero, so a read one byte past
    // the input lands outside libFuzzer's exactly sized buffer.
    const QByteArray image = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool ok = scn.LoadFromBytes(image);
    const std::string problem = qmtest::CheckScenarioShape(scn);
    if (!problem.empty()) {
        std::fprintf(stderr, "bad shape after load (ok=%d, error=%d): %s\n", int(ok), int(scn.GetLastError()),
                     problem.c_str());
        std::abort();
    }
    if (ok && scn.GetLastError() != Scenario::SE_NONE)
        std::abort();
    if (!ok && scn.GetLastError() == Scenario::SE_NONE && scn.GetCount() != 0)
        std::abort();   // no magic: nothing may have been read
    qmtest::ReadEveryParam(scn);
    // A text shows its line breaks as \n, so CR LF only ends lines.
    if (ListingText(game, scn).count(QStringLiteral("\r\n")) != scn.GetCount())
        std::abort();
    return 0;
}
