#include "navhistory.h"

void NavigationHistory::Jumped(TreeItem from, TreeItem to)
{
    if (to == NO_ITEM || from == to)
        return;
    m_items.resize(size_t(m_index + 1));
    if (from != NO_ITEM && (m_items.empty() || m_items.back() != from))
        m_items.push_back(from);
    m_items.push_back(to);
    // The oldest go first once the history is long.
    if (m_items.size() > MAX_ENTRIES)
        m_items.erase(m_items.begin(), m_items.begin() + ptrdiff_t(m_items.size() - MAX_ENTRIES));
    m_index = int(m_items.size()) - 1;
}

int NavigationHistory::Find(const ScenarioTree &tree, int step) const
{
    for (int i = m_index + step; i >= 0 && i < int(m_items.size()); i += step)
        if (tree.IsValid(m_items[size_t(i)]))
            return i;
    return -1;
}

TreeItem NavigationHistory::Back(const ScenarioTree &tree)
{
    const int i = Find(tree, -1);
    if (i < 0)
        return NO_ITEM;
    m_index = i;
    return m_items[size_t(i)];
}

TreeItem NavigationHistory::Forward(const ScenarioTree &tree)
{
    const int i = Find(tree, +1);
    if (i < 0)
        return NO_ITEM;
    m_index = i;
    return m_items[size_t(i)];
}

void NavigationHistory::Clear()
{
    m_items.clear();
    m_index = -1;
}
