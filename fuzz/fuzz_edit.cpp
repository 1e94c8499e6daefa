// libFuzzer harness: editing. The input picks a small generated scenario and
// drives editing commands, parameter edits, undo, redo and saves at chosen
// items; the tree keeps its shape after every step, every save refuses with a
// message or round-trips, and undoing everything gives the first save's bytes
// again (qmtest::CheckEditInput).

#include "editcheck.h"
#include "gamechecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Longer inputs only repeat what shorter ones reach; the check stops after
    // 200 steps anyway.
    if (size > 4096)
        return 0;
    return qmtest::RunFuzzCheck(qmtest::CheckEditInput, data, size);
}
