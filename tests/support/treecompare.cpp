#include "treecompare.h"

namespace qmtest {

std::string TreeDifference(const ScenarioTree &ta, const CScenario &sa, const ScenarioTree &tb,
                           const CScenario &sb, bool compareDepths)
{
    const bool emptyA = ta.Root() == NO_ITEM || !ta.HasChildren(ta.Root());
    const bool emptyB = tb.Root() == NO_ITEM || !tb.HasChildren(tb.Root());
    if (emptyA || emptyB)
        return emptyA == emptyB ? std::string() : "one tree is empty";
    const std::vector<TreeItem> a = ta.PreOrder(), b = tb.PreOrder();
    if (a.size() != b.size())
        return "item counts " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        const CodeRecord ra = sa.GetRecord(ta.GetRecordIndex(a[k]));
        const CodeRecord rb = sb.GetRecord(tb.GetRecordIndex(b[k]));
        if (ta.ChildCount(a[k]) != tb.ChildCount(b[k]) || ta.Level(a[k]) != tb.Level(b[k]) || ra.code != rb.code ||
            (compareDepths && ra.depth != rb.depth) || ra.params != rb.params)
            return "items differ at position " + std::to_string(k) + " (codes " + std::to_string(ra.code) + ", " +
                   std::to_string(rb.code) + ")";
    }
    return std::string();
}

} // namespace qmtest
