// libFuzzer harness: the PE reader ExecutableFile on arbitrary bytes.

#include "gamechecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return qmtest::RunFuzzCheck(qmtest::CheckPeInput, data, size);
}
