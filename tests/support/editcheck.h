#pragma once
// The promise of the editing commands and their history, checked on
// arbitrary bytes by the edit fuzz harness and by the replay of its inputs.

#include <string>

#include <QByteArray>

namespace qmtest {

// The bytes choose a small generated scenario and then drive a sequence of
// editing commands, parameter edits, undos, redos and saves at chosen items.
// After every step the tree keeps its shape (every shown record's depth fits
// its place, no record is shown twice); every save either refuses with a
// message or writes bytes that load back into the same tree and save again to
// the same bytes; undoing everything gives the first save's bytes again, and
// redoing them the bytes saved before the undos. Empty when all of this
// holds, otherwise what broke and at which step.
std::string CheckEditInput(const QByteArray &bytes);

} // namespace qmtest
