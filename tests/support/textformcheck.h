#pragma once
// The promise of the text form's reader, checked on arbitrary bytes by the
// text fuzz harness and by the replay of its regression inputs.

#include <string>

#include <QByteArray>

namespace qmtest {

// A text FromText refuses names a line, a column and a reason. One it takes
// and whose scenario saves gives a file that loads cleanly, and whose text
// form reads back into a scenario that saves to the same bytes. Empty when
// all of this holds, otherwise what broke.
std::string CheckTextFormInput(const QByteArray &bytes);

} // namespace qmtest
