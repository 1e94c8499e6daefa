#pragma once
// Where the selection jumped to in one document (Goto, Find, a search
// result, the variable table, who jumps here), to go back and forward as a
// browser does. Items that left the tree meanwhile are skipped.

#include <vector>

#include "scenariotree.h"

class NavigationHistory
{
public:
    // The selection jumped from `from` to `to`: what lies ahead is dropped,
    // from is remembered (unless it is where the history stands) and then to.
    void Jumped(TreeItem from, TreeItem to);

    // The nearest remembered item behind (ahead of) the current one that the
    // tree still shows, which becomes the current one; NO_ITEM when none.
    // selected: where the selection is now. When the user moved it on since
    // the last jump, Back returns to where that jump landed first, and
    // Forward comes back to selected.
    TreeItem Back(const ScenarioTree &tree, TreeItem selected = NO_ITEM);
    TreeItem Forward(const ScenarioTree &tree);
    bool CanBack(const ScenarioTree &tree, TreeItem selected = NO_ITEM) const;
    bool CanForward(const ScenarioTree &tree) const { return Find(tree, +1) >= 0; }

    void Clear();

private:
    int Find(const ScenarioTree &tree, int step) const;
    bool MovedOn(TreeItem selected) const;
    void Trim();

    static constexpr size_t MAX_ENTRIES = 100;
    std::vector<TreeItem> m_items;
    int m_index = -1;   // the current entry
};
