#pragma once
// Which scripts a text is written in, for the tests of the translations.

#include <algorithm>

#include <QString>

namespace qmtest {

inline bool HasHangul(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) {
        return (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7AF) || (c.unicode() >= 0x1100 && c.unicode() <= 0x11FF) ||
               (c.unicode() >= 0x3130 && c.unicode() <= 0x318F);
    });
}

inline bool HasHan(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

} // namespace qmtest
