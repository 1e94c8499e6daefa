#pragma once
// The recovery journal an editor that crashed after one edit leaves: the
// scenario's first delay (code 9) given another value, the journal written
// as the editor writes it, under the name of an editor no longer running.

#include <QByteArray>
#include <QString>

namespace qmtest {

// Writes it into folder (made when missing) for the scenario's bytes;
// false when the scenario has no such delay or nothing could be written.
bool WriteLeftJournal(const QByteArray &scenario, const QString &folder);

} // namespace qmtest
