// libFuzzer harness: copies of codes from outside the program. The input is
// read as the byte form of copied codes, as a paste from another program's
// clipboard or a drop would read it; a copy taken is dropped before every
// item of a small scenario and undone (qmtest::CheckPasteInput).

#include "gamechecks.h"
#include "pastecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 65536)
        return 0;
    return qmtest::RunFuzzCheck(qmtest::CheckPasteInput, data, size);
}
