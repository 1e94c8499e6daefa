// libFuzzer harness: LoadDataBytes (the game's data file from bytes) on arbitrary bytes.

#include "gamechecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return qmtest::RunFuzzCheck(qmtest::CheckDataFileInput, data, size);
}
