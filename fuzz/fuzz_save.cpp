// libFuzzer harness: the save path. Whatever loads cleanly is saved to memory
// through the real jump check, structure check and writer; the result is
// refused with a message, or loads back into the same tree and saves again to
// the same bytes (qmtest::CheckSaveInput).

#include "gamechecks.h"
#include "savecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return qmtest::RunFuzzCheck(qmtest::CheckSaveInput, data, size);
}
