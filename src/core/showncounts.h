#pragma once
// How many items of a tree show each record, for the problems checker: a
// byte each, counts of 255 and more apart (no edit shows a record twice:
// only a fault could). While records 0 to some number are shown once each
// and no others at all (a tree as read), nothing is held: the first count
// that changes makes them.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "bigarray.h"

class ShownCounts
{
public:
    // Records 0 to once - 1 shown once each (when once > 0); otherwise
    // count records shown by none.
    void Reset(int count, int once);
    // Whether records 0 to some number are shown once each, counted by
    // nothing but that.
    bool AllOnce() const { return m_once > 0; }
    int Of(int r) const
    {
        if (r < m_once)
            return 1;
        if (r < 0 || size_t(r) >= m_few.size())
            return 0;
        return m_few[size_t(r)] < MANY ? m_few[size_t(r)] : m_many.at(r);
    }
    // One item more (or fewer) shows record r, of count records at least;
    // the count before, and after (the same when there was none to take).
    std::pair<int, int> Add(int r, bool shown, int count);
    // The first item to show r, while nothing counted it: true, and counted,
    // when it was shown by none; false, and nothing changed, otherwise.
    // Each r from one thread at most.
    bool CountFirst(int r)
    {
        if (m_once > 0 || r < 0 || size_t(r) >= m_few.size() || m_few[size_t(r)] != 0)
            return false;
        m_few[size_t(r)] = 1;
        return true;
    }

private:
    static constexpr uint8_t MANY = 255;
    std::vector<uint8_t, BigArrayAllocator<uint8_t>> m_few;
    std::unordered_map<int, int> m_many;
    int m_once = 0;
};
