/*
 * Keeps a bounded list of visited items with m_index on the current one. A jump cuts off what lies
 * ahead and appends; Back and Forward only move m_index, through Find, which passes over items no
 * longer valid in the tree.
 */
#include "navhistory.h"

void NavigationHistory::Jumped(TreeItem from, TreeItem to)
{
    if (to == NO_ITEM || from == to)
        return;
    // On an empty history m_index is -1, so this resizes to 0.
    m_items.resize(size_t(m_index + 1));
    if (from != NO_ITEM && (m_items.empty() || m_items.back() != from))
        m_items.push_back(from);
    m_items.push_back(to);
    Trim();
}

void NavigationHistory::Trim()
{
    // The oldest go first once the history is long.
    if (m_items.size() > MAX_ENTRIES)
        m_items.erase(m_items.begin(), m_items.begin() + ptrdiff_t(m_items.size() - MAX_ENTRIES));
    m_index = int(m_items.size()) - 1;
}

bool NavigationHistory::MovedOn(TreeItem selected) const
{
    return selected != NO_ITEM && m_index >= 0 && m_items[size_t(m_index)] != selected;
}

bool NavigationHistory::CanBack(const ScenarioTree &tree, TreeItem selected) const
{
    if (MovedOn(selected) && tree.IsValid(m_items[size_t(m_index)]))
        return true;
    return Find(tree, -1) >= 0;
}

int NavigationHistory::Find(const ScenarioTree &tree, int step) const
{
    for (int i = m_index + step; i >= 0 && i < int(m_items.size()); i += step)
        if (tree.IsValid(m_items[size_t(i)]))
            return i;
    return -1;
}

TreeItem NavigationHistory::Back(const ScenarioTree &tree, TreeItem selected)
{
    if (MovedOn(selected)) {
        if (!CanBack(tree, selected))
            return NO_ITEM;
        // Where the selection is now goes ahead of the last jump's landing.
        m_items.resize(size_t(m_index + 1));
        // With A, B and the current entry B, a selection moved to C gives A, B, C; Find then
        // starts at C and returns B, and Forward leads to C again.
        m_items.push_back(selected);
        Trim();
    }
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
