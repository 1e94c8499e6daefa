#pragma once
// Reading and writing whole files in tests.

#include <QByteArray>
#include <QString>

namespace qmtest {

// The file's bytes; empty when it cannot be read.
QByteArray ReadAll(const QString &path);
// Replaces the file with bytes; false when that fails.
bool WriteAll(const QString &path, const QByteArray &bytes);

} // namespace qmtest
