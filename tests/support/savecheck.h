#pragma once
// The promise of the save path, checked on arbitrary bytes by the save fuzz
// harness and by the replay of its regression inputs.

#include <string>

#include <QByteArray>

namespace qmtest {

// An input that loads cleanly is saved to memory through the jump check, the
// structure check and the writer. The save either refuses with a message, or
// its bytes load cleanly into the same tree (codes, depths, parameter bytes,
// jump targets) and saving that tree again gives the same bytes. Empty when
// all of this holds (or the input does not load cleanly), otherwise what broke.
std::string CheckSaveInput(const QByteArray &bytes);

} // namespace qmtest
