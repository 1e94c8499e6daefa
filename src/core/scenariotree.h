#pragma once
// The scenario as a tree: root, scenes, sections, codes and the nested blocks
// under the codes that carry them. While a document is edited this tree is the
// authoritative structure; the records of its Scenario are only appended to.
// No widget code here: the view shows this tree through an item model.

#include <bit>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QString>

#include "bigarray.h"

class Scenario;

// A stable handle of an item. It stays valid while other items are inserted,
// moved or removed, and fits a QModelIndex's internalId. Handles of removed
// items are not reused until Clear().
using TreeItem = int;
constexpr TreeItem NO_ITEM = -1;

// Told about every change of a tree, in begin/end pairs around the change, so
// that an item model can follow it. The rows are those before the change.
class TreeObserver
{
public:
    virtual ~TreeObserver() = default;
    // One item, perhaps carrying a subtree, is about to appear at row of parent.
    virtual void OnBeginInsert(TreeItem /*parent*/, int /*row*/) {}
    virtual void OnEndInsert(TreeItem /*item*/) {}
    // An item and everything under it is about to leave (still attached here).
    virtual void OnBeginRemove(TreeItem /*item*/) {}
    virtual void OnEndRemove(TreeItem /*parent*/, int /*row*/) {}
    // An item is about to move to newParent at row, the row counted after
    // taking the item out (as MoveItem takes it).
    virtual void OnBeginMove(TreeItem /*item*/, TreeItem /*newParent*/, int /*row*/) {}
    virtual void OnEndMove(TreeItem /*item*/) {}
    // The whole tree is about to be rebuilt or cleared.
    virtual void OnBeginReset() {}
    virtual void OnEndReset() {}
    // The item's record or parameters are about to change; OnItemChanged
    // follows. Those who keep what the record was (its size) read it here.
    virtual void OnBeginItemChange(TreeItem /*item*/) {}
    // The item's line may read differently (its record or parameters changed).
    virtual void OnItemChanged(TreeItem /*item*/) {}
    // Records were reordered (save, export): newIndex maps each old record
    // index to its new one, -1 for a dropped record. Told before
    // OnRecordsRenumbered, for those who keep record indices of their own.
    virtual void OnRecordsReordered(const std::vector<int> & /*newIndex*/) {}
    // Records were renumbered: any line showing a record index may have changed.
    virtual void OnRecordsRenumbered() {}
    // A save or export found every record in its place: no item, record or
    // byte changed, but for a jump that named no record (it names the next
    // one now). By default a renumbering.
    virtual void OnRecordsKept() { OnRecordsRenumbered(); }
};

class ScenarioTree
{
public:
    // Result of the jump check before a save.
    struct JumpFault {
        TreeItem item = NO_ITEM;   // the first faulty jump, NO_ITEM when all are fine
        QString message;
        bool Ok() const { return item == NO_ITEM; }
    };

    ScenarioTree() = default;
    // Observers are not copied with a tree; a copy starts with none.
    ScenarioTree(const ScenarioTree &other);
    ScenarioTree &operator=(const ScenarioTree &other);

    void Clear();

    // Observers, told about every change; the caller keeps them alive.
    void AddObserver(TreeObserver *observer);
    void RemoveObserver(TreeObserver *observer);
    // For changes made outside the tree: a record's bytes (Changing before
    // them, Changed after), a renumbering.
    void NotifyItemChanging(TreeItem item);
    void NotifyItemChanged(TreeItem item);
    void NotifyRecordsRenumbered();
    void NotifyRecordsKept();
    // After a reordering: kept items follow newIndex, then observers are told.
    void RecordsReordered(const std::vector<int> &newIndex);

    // Shape and walks.
    TreeItem Root() const { return m_root; }
    int ItemCount() const { return m_count; }
    bool IsValid(TreeItem item) const;
    TreeItem Parent(TreeItem item) const;
    TreeItem FirstChild(TreeItem item) const;
    TreeItem LastChild(TreeItem item) const;
    TreeItem NextSibling(TreeItem item) const;
    TreeItem PrevSibling(TreeItem item) const;
    bool HasChildren(TreeItem item) const;
    int ChildCount(TreeItem item) const;
    TreeItem Child(TreeItem parent, int row) const;   // NO_ITEM when out of range
    int ChildRow(TreeItem item) const;                // -1 for the root or no item
    // Valid until the tree changes.
    std::span<const TreeItem> Children(TreeItem item) const;
    // Distance from the root: 0 for the root, 1 for scenes, 2 for sections...
    int Level(TreeItem item) const;

    int GetRecordIndex(TreeItem item) const;   // -1 for the root and for no item
    // Silent: renumbering sets every item, then calls NotifyRecordsRenumbered.
    void SetRecordIndex(TreeItem item, int record);

    // Editing. A new root is only made when the tree has none; the insert
    // operations return the new item, or NO_ITEM when the place is invalid.
    TreeItem InsertRoot();
    TreeItem AppendChild(TreeItem parent, int record);
    TreeItem InsertChildAt(TreeItem parent, int row, int record);
    TreeItem InsertBefore(TreeItem sibling, int record);
    TreeItem InsertAfter(TreeItem sibling, int record);
    // Moves an item with its subtree to row of newParent (the row counted
    // after taking the item out). False, with nothing changed, when newParent
    // is the item itself or lies inside it.
    bool MoveItem(TreeItem item, TreeItem newParent, int row);
    // Removes an item and everything under it; returns how many items went.
    int RemoveItem(TreeItem item);

    // Undo support. DetachItem takes an item and its subtree out of the tree
    // as RemoveItem does, but keeps them (handles, shape, record indices), so
    // that ReattachItem can put exactly the same items back; observers see a
    // remove and an insert. ReleaseItem lets a kept subtree go for good.
    // The records of kept items survive ReorderToTree, after the shown ones.
    bool DetachItem(TreeItem item);
    bool ReattachItem(TreeItem item, TreeItem parent, int row);
    void ReleaseItem(TreeItem item);
    bool IsDetached(TreeItem item) const;   // the top item of a kept subtree
    // The record index of a shown or kept item; -1 otherwise.
    int RecordOf(TreeItem item) const;
    // The records of every kept item (a record may appear more than once).
    std::vector<int> KeptRecords() const;
    // Whether the items show records 0 to count - 1, each once, in tree
    // order, and nothing is kept: true after opening, and after saving until
    // an edit inserts, moves or removes. Then a save has nothing to reorder.
    bool ShowsRecordsInOrder(int count) const;

    // Rebuilds the whole tree from the record depths in one pass.
    void BuildTree(const Scenario &scn);

    // Pre-order successor; never returns the root, NO_ITEM after the last item.
    TreeItem NextInTreeOrder(TreeItem item) const;
    // The first item in tree order carrying this record; NO_ITEM for -1 or none.
    TreeItem FindItemByRecord(int record) const;
    // Every item below the root in tree order.
    std::vector<TreeItem> PreOrder() const;
    // The same as it stands now, to be read by index (from several threads
    // at once): nothing is held for a tree as built, whose items are
    // numbered in tree order. It does not follow later edits.
    class Order
    {
    public:
        size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        TreeItem operator[](size_t i) const { return m_items.empty() ? TreeItem(i + 1) : m_items[i]; }

    private:
        friend class ScenarioTree;
        std::vector<TreeItem, BigArrayAllocator<TreeItem>> m_items;
        size_t m_size = 0;
    };
    Order InTreeOrder() const;
    // Whether the items below the root are 1, 2, 3... in tree order: as
    // built, until an edit inserts, moves or removes (a renumbering keeps it).
    bool NumberedInTreeOrder() const
    {
        return m_root == 0 && m_kept == 0 && m_lists.empty() && m_nodes.size() == size_t(m_count);
    }
    // Whether item i shows record i - 1, every item (until a record is set
    // otherwise).
    bool RecordsFollowNumbers() const { return m_records.empty(); }
    // How many items have children (about, after edits), to make room for.
    size_t ParentsAbout() const { return m_pooled.size() + m_listOf.size(); }
    // Calls f for every item below the root in tree order. f may change
    // record indices, not the shape.
    template <class F>
    void ForEachInTreeOrder(F &&f) const
    {
        if (m_root == NO_ITEM)
            return;
        // A stack of the children lists being walked and where in each.
        std::vector<std::pair<std::span<const TreeItem>, size_t>> stack;
        stack.emplace_back(KidsOf(m_root), 0);
        while (!stack.empty()) {
            auto &[kids, at] = stack.back();
            if (at == kids.size()) {
                stack.pop_back();
                continue;
            }
            const TreeItem it = kids[at++];
            f(it);
            const std::span<const TreeItem> below = KidsOf(it);
            if (!below.empty())
                stack.emplace_back(below, 0);
        }
    }

    // Every jump must target a code that some item shows.
    JumpFault ValidateJumps(Scenario &scn) const;
    // The same, from a walk of the whole tree done elsewhere: its jump items
    // in tree order, and per record whether some item shows it.
    JumpFault CheckJumpTargets(Scenario &scn, std::span<const TreeItem> jumps, const std::vector<bool> &shown) const;

    // Status-bar text of the selected item: "명령ID:%u", empty for the root or none.
    QString CommandIdText(TreeItem item) const;

private:
    // Items live in flat arrays: a tree built from a file keeps every item's
    // children in one shared pool, in order; an item whose children are
    // edited gets a list of its own. No allocation per item, and 4 bytes an
    // item: a large scenario has millions. Only what most items need is
    // kept with each: where the children of the few that have any lie is
    // kept apart (m_pooled, m_listOf). Neither is an item's row or record:
    // a child in the pool is found there by its number (the pool's lists
    // are in ascending order, as the build numbered them), a child in a list
    // of its own has its row in m_ownRows; and the record of item i is
    // i - 1 until some item's record is set otherwise, when every item's
    // record is kept in m_records.
    static constexpr size_t MAX_ITEMS = (size_t(1) << 28) - 1;
    struct Node {
        uint32_t up : 28 = 0;    // the parent plus one: 0 for none
        uint32_t alive : 1 = 0;
        uint32_t kept : 1 = 0;   // detached, waiting for undo or redo
        uint32_t ownList : 1 = 0;   // children in m_lists[m_listOf[item]]
        uint32_t pooled : 1 = 0;    // children in the pool, where m_pooled says
        TreeItem parent() const { return TreeItem(up) - 1; }
        void SetParent(TreeItem p) { up = uint32_t(p + 1); }
    };
    static_assert(sizeof(Node) == 4, "an item per record: keep it small");

    // Children: m_pool[start] is how many, m_pool[start + 1...] are they.
    // Its entry in m_pooled is how many items before it have one.
    uint32_t PoolStart(TreeItem item) const
    {
        const size_t word = size_t(item) >> 6;
        const uint64_t before = m_pooledBits[word] & ((uint64_t(1) << (item & 63)) - 1);
        const auto &entry = m_pooled[m_pooledRank[word] + uint32_t(std::popcount(before))];
        Q_ASSERT(entry.first == item);
        return entry.second;
    }
    std::span<const TreeItem> KidsOf(TreeItem item) const
    {
        const Node &n = m_nodes[size_t(item)];
        if (n.ownList)
            return m_lists[m_listOf.find(item)->second];
        if (!n.pooled)
            return {};
        const uint32_t start = PoolStart(item);
        return {m_pool.data() + start + 1, size_t(m_pool[start])};
    }
    int CountOf(TreeItem item) const { return int(KidsOf(item).size()); }
    // The children of item as a list that may be edited.
    std::vector<TreeItem> &OwnChildren(TreeItem item);
    void DropChildren(TreeItem item);

    TreeItem NewNode(int record);
    void Attach(TreeItem item, TreeItem parent, int row);
    void Detach(TreeItem item);
    void Renumber(TreeItem parent, int fromRow);
    // Every item of the subtree under item, item first (kept or alive).
    std::vector<TreeItem> Subtree(TreeItem item) const;
    template <class F>
    void Notify(F &&f)
    {
        for (TreeObserver *o : m_observers)
            f(*o);
    }
    void ClearNodes();
    void BuildNodes(const Scenario &scn);
    // The row of item among the children of its parent p, as they are now.
    int RowIn(TreeItem parent, TreeItem item) const;
    int RowOf(TreeItem item) const { return RowIn(m_nodes[size_t(item)].parent(), item); }
    int StoredRecord(TreeItem item) const { return m_records.empty() ? item - 1 : m_records[size_t(item)]; }
    void StoreRecord(TreeItem item, int record);

    std::vector<Node, BigArrayAllocator<Node>> m_nodes;
    // Children of items not edited since the build, each item's after
    // their count, where m_pooled says (by item, ascending).
    std::vector<TreeItem, BigArrayAllocator<TreeItem>> m_pool;
    std::vector<std::pair<TreeItem, uint32_t>> m_pooled;
    // Which items have an entry there, a bit each, and how many before
    // each 64 of them.
    std::vector<uint64_t> m_pooledBits;
    std::vector<uint32_t> m_pooledRank;
    std::vector<std::vector<TreeItem>> m_lists;   // children of edited items
    std::unordered_map<TreeItem, uint32_t> m_listOf;   // the list of each item with one
    std::vector<int> m_freeLists;                 // lists no item uses
    std::unordered_map<TreeItem, int> m_ownRows;   // rows of the children in m_lists
    // Every item's record, once one is not the item's number less one.
    std::vector<int, BigArrayAllocator<int>> m_records;
    TreeItem m_root = NO_ITEM;
    int m_count = 0;
    int m_kept = 0;   // kept items
    std::vector<TreeObserver *> m_observers;
};

inline bool ScenarioTree::IsValid(TreeItem item) const
{
    return item >= 0 && size_t(item) < m_nodes.size() && m_nodes[size_t(item)].alive;
}

inline TreeItem ScenarioTree::Parent(TreeItem item) const
{
    return IsValid(item) ? m_nodes[size_t(item)].parent() : NO_ITEM;
}

inline bool ScenarioTree::HasChildren(TreeItem item) const
{
    if (!IsValid(item))
        return false;
    // A range in the pool is never empty.
    const Node &n = m_nodes[size_t(item)];
    return n.pooled || (n.ownList && !m_lists[m_listOf.find(item)->second].empty());
}

inline int ScenarioTree::ChildCount(TreeItem item) const
{
    return IsValid(item) ? CountOf(item) : 0;
}

inline std::span<const TreeItem> ScenarioTree::Children(TreeItem item) const
{
    return IsValid(item) ? KidsOf(item) : std::span<const TreeItem>();
}

inline int ScenarioTree::GetRecordIndex(TreeItem item) const
{
    return IsValid(item) ? StoredRecord(item) : -1;
}
