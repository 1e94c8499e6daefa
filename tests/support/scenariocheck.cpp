/*
 * Looks over a loaded record list in two ways. One pass compares the raw records with the
 * structural rules, each record against fixed limits and against its predecessor, and returns the
 * first breach as text that names the record index. The other pass pulls values out through the
 * scenario's cursor and counts the reads that succeed. In that pass a seek has to come before each
 * value read, because the read functions take no record or parameter index.
 */
#include "scenariocheck.h"

#include <cstdint>

#include "codetable.h"
#include "scenario.h"

namespace qmtest {

namespace {

std::string At(int i, const char *what)
{
    return "record " + std::to_string(i) + ": " + what;
}

} // namespace

std::string CheckScenarioShape(const Scenario &scn)
{
    const int n = scn.GetCount();
    // The n > 0 test guards RecordAt(0); an empty list passes, since the loop below then has
    // nothing to visit.
    if (n > 0 && scn.RecordAt(0).code != CODE_SCENE)
        return At(0, "the list does not begin with a scene");
    // Two levels per nested block at most: a code and the block it carries.
    const uint32_t maxDepth = 3 + uint32_t(Scenario::MAX_BLOCK_NESTING);
    for (int i = 0; i < n; ++i) {
        const CodeRecord &r = scn.RecordAt(i);
        if (r.code == CODE_SCENE) {
            if (r.depth != 0)
                return At(i, "scene not at depth 0");
            if (!r.params.isEmpty())
                return At(i, "scene with parameter bytes");
        } else if (r.code == CODE_SECTION) {
            if (r.depth != 1)
                return At(i, "section not at depth 1");
            if (!r.params.isEmpty())
                return At(i, "section with parameter bytes");
        } else {
            if (r.code >= uint32_t(CODE_COUNT))
                return At(i, "code number out of range");
            if (r.depth < 2 || r.depth > maxDepth)
                return At(i, "code depth out of range");
        }
        // A rise is limited to one level but a fall is not: depth 0 followed by 2 fails because 2
        // > 1, while 5 followed by 1 passes.
        if (i > 0 && r.depth > scn.RecordAt(i - 1).depth + 1)
            return At(i, "depth jumps by more than one level");
        // A translated jump carries the bytes 4 and 0, then a record index in four bytes, low byte
        // first: 04 00 2C 01 00 00 means 0x12C, record 300. Jumps with fewer bytes or another tag
        // are left unchecked. The size test must precede the indexing.
        if (r.code == CODE_JUMP && r.params.size() >= 6 && uint8_t(r.params[0]) == 4 && r.params[1] == 0) {
            // Without the uint8_t casts a byte such as 0xFF could sign-extend where char is signed
            // and set all the higher bits of the index.
            const uint32_t target = uint32_t(uint8_t(r.params[2])) | (uint32_t(uint8_t(r.params[3])) << 8) |
                                    (uint32_t(uint8_t(r.params[4])) << 16) |
                                    (uint32_t(uint8_t(r.params[5])) << 24);
            // The index is unsigned, so a stored -1 becomes 4294967295 and is caught here too. A
            // target equal to n passes, but it must not reach RecordAt, hence the next test.
            if (target > uint32_t(n))
                return At(i, "jump target beyond the records");
            if (target < uint32_t(n)) {
                const uint32_t tc = scn.RecordAt(int(target)).code;
                // A jump that could not be resolved points at the record after
                // it, which may be anything; a resolved one names a code.
                if (target != uint32_t(i) + 1 && (tc == CODE_SCENE || tc == CODE_SECTION))
                    return At(i, "jump resolved to a scene or section");
            }
        }
    }
    return {};
}

int ReadEveryParam(Scenario &scn)
{
    int reads = 0;
    for (int i = 0; i < scn.GetCount(); ++i) {
        const int count = scn.GetParamCount(i);
        for (int p = 0; p < count; ++p) {
            if (!scn.SeekParam(i, p))
                continue;
            const int kind = scn.GetParamKind(i, p);
            int32_t a = 0, b = 0, c = 0, d = 0;
            QByteArray text;
            bool ok = false;
            switch (kind) {
            case KIND_INT32:
            case KIND_VAR_INT32:
                ok = scn.ReadS32AtCursor(a);
                break;
            case KIND_POINT:
                ok = scn.ReadPointAtCursor(a, b);
                break;
            case KIND_RECT:
                ok = scn.ReadRectAtCursor(a, b, c, d);
                break;
            case KIND_STRING:
                ok = scn.ReadStringAtCursor(text);
                break;
            default:
                // This reader returns the value itself and signals failure with a negative number,
                // unlike the others, which return a bool.
                ok = scn.ReadU16AtCursor(kind) >= 0;
                break;
            }
            reads += ok ? 1 : 0;
        }
        std::vector<uint16_t> la, lb;
        // The variable lists are read once per record, outside the parameter loop, and add at most
        // one to the count.
        if (scn.RecordAt(i).code == CODE_VAR_CHECK && scn.ReadVarLists(i, la, lb))
            ++reads;
    }
    return reads;
}

} // namespace qmtest
