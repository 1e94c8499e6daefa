/*
 * Handles whole files through a local QFile, which closes the file when it goes out of scope.
 */
#include "testfiles.h"

#include <QFile>

namespace qmtest {

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace qmtest
