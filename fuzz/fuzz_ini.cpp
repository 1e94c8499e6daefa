// libFuzzer harness: the INI reader and the configuration's reading rules on arbitrary bytes.

#include "gamechecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return qmtest::RunFuzzCheck(qmtest::CheckIniInput, data, size);
}
