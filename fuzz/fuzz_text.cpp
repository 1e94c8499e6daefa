// libFuzzer harness: the text form's reader. Any bytes: a refusal names its
// line, column and reason; an accepted text saves to a file that loads and
// whose text form comes back to the same bytes (qmtest::CheckTextFormInput).

#include "gamechecks.h"
#include "textformcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return qmtest::RunFuzzCheck(qmtest::CheckTextFormInput, data, size);
}
