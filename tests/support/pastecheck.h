#pragma once
// Copies of codes that come from outside the program (another program's
// bytes on the system clipboard or in a drop), checked on arbitrary bytes by
// the paste fuzz harness and by the replay of its inputs.

#include <string>

#include <QByteArray>

namespace qmtest {

// Reads the bytes as a copy (CodeClipboard::FromBytes) and, when they are
// taken, drops the copy before every item of a small scenario in turn. A
// copy that is refused says why and leaves the clipboard empty; one that is
// taken holds only records the loader takes. Every drop the tree accepts
// leaves no record the save would call damaged (an unknown code, parameters
// that are not the code's), and its undo gives the scenario back byte for
// byte. Empty when all of this holds, otherwise what broke and where.
std::string CheckPasteInput(const QByteArray &bytes);

} // namespace qmtest
