#pragma once
// The promise of the recovery journal's reader, checked on arbitrary bytes by
// the journal fuzz harness and by the replay of its regression inputs.

#include <string>

#include <QByteArray>

namespace qmtest {

// Any bytes read without harm; a journal read whole is written again with
// what was read of it and reads back whole with the same information and
// text. Empty when all of this holds, otherwise what broke.
std::string CheckJournalInput(const QByteArray &bytes);

} // namespace qmtest
