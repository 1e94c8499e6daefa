#pragma once
// Lets GoogleTest print Qt strings readably in failure messages.

#include <ostream>

#include <QByteArray>
#include <QString>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
