/*
 * Compares scenario trees by walking their items in pre-order. One function steps through two
 * trees side by side and stops at the first difference; the other turns a single tree into text,
 * so that two states can be compared as strings. The text replaces jump targets, which are record
 * indices, with positions in the walk.
 */
#include "treecompare.h"

namespace qmtest {

std::string TreeDifference(const ScenarioTree &ta, const Scenario &sa, const ScenarioTree &tb,
                           const Scenario &sb, bool compareDepths)
{
    // A tree without a root and one whose root has no children both count as empty, so these two
    // are equal to each other.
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
        // Equal levels and child counts at each step of the pre-order walk mean equal shape, so no
        // parent links need comparing.
        if (ta.ChildCount(a[k]) != tb.ChildCount(b[k]) || ta.Level(a[k]) != tb.Level(b[k]) || ra.code != rb.code ||
            (compareDepths && ra.depth != rb.depth) || ra.params != rb.params)
            return "items differ at position " + std::to_string(k) + " (codes " + std::to_string(ra.code) + ", " +
                   std::to_string(rb.code) + ")";
    }
    return std::string();
}

} // namespace qmtest

namespace qmtest {

std::string TreeSnapshot(const ScenarioTree &tree, Scenario &scn)
{
    const std::vector<TreeItem> items = tree.PreOrder();
    // Maps a record index to the position of the item showing it, -1 when none does. It is filled
    // completely before any output, because a jump may point forward to an item not yet written.
    std::vector<int> positionOf(size_t(scn.GetCount()), -1);
    for (size_t k = 0; k < items.size(); ++k) {
        const int r = tree.GetRecordIndex(items[k]);
        if (r >= 0 && r < scn.GetCount())
            positionOf[size_t(r)] = int(k);
    }
    std::string out;
    for (TreeItem it : items) {
        const int r = tree.GetRecordIndex(it);
        const CodeRecord rec = scn.GetRecord(r);
        out += std::to_string(it) + ' ' + std::to_string(tree.Level(it)) + ' ' + std::to_string(rec.code) + ' ' +
               std::to_string(rec.depth) + ' ';
        if (scn.IsTranslatedJump(r)) {
            int32_t target = -1;
            scn.GetJumpTarget(r, target);
            // The parameters are split around the target: two tag bytes, the four index bytes,
            // which are left out, and whatever follows from byte 6. A jump to record 7, shown by
            // the fifth item, is written with " @4".
            out += rec.params.left(2).toHex().toStdString();
            // When no item shows the target, its code and bytes stand in for a position. If that
            // target is a translated jump itself, its bytes are dropped, since they hold a record
            // index again.
            if (target >= 0 && target < scn.GetCount() && positionOf[size_t(target)] >= 0)
                out += " @" + std::to_string(positionOf[size_t(target)]);
            else if (target >= 0 && target < scn.GetCount())   // kept for undo: by its content
                out += " @?" + std::to_string(scn.GetCode(target)) + ':' +
                       (scn.IsTranslatedJump(target) ? std::string() : scn.GetRecord(target).params.toHex().toStdString());
            else
                out += " @!" + std::to_string(target);
            out += ' ' + rec.params.mid(6).toHex().toStdString();
        } else {
            out += rec.params.toHex().toStdString();
        }
        out += '\n';
    }
    return out;
}

} // namespace qmtest
