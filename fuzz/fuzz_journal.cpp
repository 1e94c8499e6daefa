// libFuzzer harness: the recovery journal's reader. Any bytes: never a
// crash; a journal read whole is written again with what was read of it and
// reads back the same (qmtest::CheckJournalInput).

#include "gamechecks.h"
#include "journalcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return qmtest::RunFuzzCheck(qmtest::CheckJournalInput, data, size);
}
