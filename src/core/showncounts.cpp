/*
 * Counts how often each record is shown, in one byte per record with large counts in m_many, and
 * needs no array while the first m_once records all stand at one.
 */
#include "showncounts.h"

#include <algorithm>

void ShownCounts::Reset(int count, int once)
{
    m_many.clear();
    m_once = std::max(0, once);
    m_few.clear();
    if (m_once > 0)
        m_few.shrink_to_fit();
    else
        m_few.assign(size_t(std::max(0, count)), 0);
}

std::pair<int, int> ShownCounts::Add(int r, bool shown, int count)
{
    if (m_once > 0) {
        // A count changes: every record gets its own.
        m_few.assign(size_t(std::max(count, m_once)), 0);
        std::fill_n(m_few.begin(), m_once, uint8_t(1));
        m_once = 0;
    }
    if (size_t(r) >= m_few.size())
        m_few.resize(size_t(std::max(count, r + 1)), 0);
    uint8_t &few = m_few[size_t(r)];
    const int before = few < MANY ? few : m_many[r];
    // Removing from zero changes nothing, so counts never go negative.
    if (!shown && before == 0)
        return {0, 0};
    const int after = before + (shown ? 1 : -1);
    // The byte stops at MANY, which sends the next read to m_many; dropping to MANY - 1 erases
    // that entry.
    few = uint8_t(std::min(after, int(MANY)));
    if (after >= MANY)
        m_many[r] = after;
    else if (before >= MANY)
        m_many.erase(r);
    return {before, after};
}
