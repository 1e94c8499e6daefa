/*
 * Keeps the tree of items that show a scenario's records: builds it in one pass from the record
 * depths, edits it and tells observers before and after a change. An item is an index into m_nodes
 * and is not reused until the tree is cleared, so a subtree taken out can come back under the same
 * handles. A build packs the child lists into one shared pool; the first edit under a parent
 * copies its list into a vector of its own, with rows kept in m_ownRows. Record numbers take no
 * memory while item i shows record i - 1.
 */
#include "scenariotree.h"

#include <QCoreApplication>
#include "treerules.h"

#include <algorithm>

#include "codetable.h"
#include "scenario.h"

// Handles mean the same in the copy. The observers are not copied: they stay with the tree they
// were added to.
ScenarioTree::ScenarioTree(const ScenarioTree &other)
    : m_nodes(other.m_nodes), m_pool(other.m_pool), m_pooled(other.m_pooled), m_pooledBits(other.m_pooledBits),
      m_pooledRank(other.m_pooledRank), m_lists(other.m_lists),
      m_listOf(other.m_listOf), m_freeLists(other.m_freeLists),
      m_ownRows(other.m_ownRows), m_records(other.m_records), m_root(other.m_root), m_count(other.m_count),
      m_kept(other.m_kept)
{
}

ScenarioTree &ScenarioTree::operator=(const ScenarioTree &other)
{
    // Assigning a tree to itself sends no reset.
    if (this == &other)
        return *this;
    // This tree keeps its own observers, which must drop what they hold about the old items before
    // the tables are replaced.
    Notify([](TreeObserver &o) { o.OnBeginReset(); });
    m_nodes = other.m_nodes;
    m_pool = other.m_pool;
    m_pooled = other.m_pooled;
    m_pooledBits = other.m_pooledBits;
    m_pooledRank = other.m_pooledRank;
    m_lists = other.m_lists;
    m_listOf = other.m_listOf;
    m_freeLists = other.m_freeLists;
    m_ownRows = other.m_ownRows;
    m_records = other.m_records;
    m_root = other.m_root;
    m_count = other.m_count;
    m_kept = other.m_kept;
    Notify([](TreeObserver &o) { o.OnEndReset(); });
    return *this;
}

// Sends no notification, so callers put a reset around it. Item numbers start again from 0
// afterwards, which makes handles from before meaningless.
void ScenarioTree::ClearNodes()
{
    m_nodes.clear();
    m_pool.clear();
    m_pooled.clear();
    m_pooledBits.clear();
    m_pooledRank.clear();
    m_lists.clear();
    m_listOf.clear();
    m_freeLists.clear();
    m_ownRows.clear();
    m_records.clear();
    m_root = NO_ITEM;
    m_count = 0;
    m_kept = 0;
}

// Gives a parent a child list that can be edited, copying it out of the pool the first time. Ask
// for the reference again once another parent has got a list, since m_lists may have grown and
// moved.
std::vector<TreeItem> &ScenarioTree::OwnChildren(TreeItem item)
{
    if (m_nodes[size_t(item)].ownList)
        return m_lists[m_listOf.find(item)->second];
    int list;
    // DropChildren leaves emptied lists behind, and their places are used up before m_lists grows.
    if (!m_freeLists.empty()) {
        list = m_freeLists.back();
        m_freeLists.pop_back();
    } else {
        list = int(m_lists.size());
        m_lists.emplace_back();
    }
    // The pool's range stays behind unused until the next build.
    const std::span<const TreeItem> kids = KidsOf(item);
    m_lists[size_t(list)].assign(kids.begin(), kids.end());
    for (size_t r = 0; r < kids.size(); ++r)
        m_ownRows[kids[r]] = int(r);
    m_listOf[item] = uint32_t(list);
    // The flags change only after the copy: until then they are what leads KidsOf to the pooled
    // children.
    Node &n = m_nodes[size_t(item)];
    n.ownList = true;
    n.pooled = false;
    return m_lists[size_t(list)];
}

// Forgets the list of children but leaves the children's own nodes and parent links alone; callers
// must have collected them first.
void ScenarioTree::DropChildren(TreeItem item)
{
    Node &n = m_nodes[size_t(item)];
    if (n.ownList) {
        const auto at = m_listOf.find(item);
        for (const TreeItem kid : m_lists[at->second])
            m_ownRows.erase(kid);
        // Swapping with an empty vector gives the memory back, which clear() would not do.
        std::vector<TreeItem>().swap(m_lists[at->second]);
        m_freeLists.push_back(int(at->second));
        m_listOf.erase(at);
    }
    n.ownList = false;
    n.pooled = false;
}

void ScenarioTree::Clear()
{
    Notify([](TreeObserver &o) { o.OnBeginReset(); });
    ClearNodes();
    Notify([](TreeObserver &o) { o.OnEndReset(); });
}

void ScenarioTree::AddObserver(TreeObserver *observer)
{
    // A null or repeated observer is ignored, so nobody is told twice of one change.
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void ScenarioTree::RemoveObserver(TreeObserver *observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void ScenarioTree::NotifyItemChanging(TreeItem item)
{
    if (IsValid(item))
        Notify([item](TreeObserver &o) { o.OnBeginItemChange(item); });
}

void ScenarioTree::NotifyItemChanged(TreeItem item)
{
    if (IsValid(item))
        Notify([item](TreeObserver &o) { o.OnItemChanged(item); });
}

void ScenarioTree::NotifyRecordsRenumbered()
{
    Notify([](TreeObserver &o) { o.OnRecordsRenumbered(); });
}

void ScenarioTree::NotifyRecordsKept()
{
    Notify([](TreeObserver &o) { o.OnRecordsKept(); });
}

void ScenarioTree::RecordsReordered(const std::vector<int> &newIndex)
{
    // Only items taken out of the tree are renumbered here; shown items keep the record numbers
    // they have. With newIndex {2, 0, 1}, a kept item of record 1 now has record 0. A record
    // outside the table becomes -1.
    if (m_kept > 0) {
        for (Node &n : m_nodes) {
            if (!n.kept)
                continue;
            const TreeItem item = TreeItem(&n - m_nodes.data());
            const int old = StoredRecord(item);
            StoreRecord(item, old >= 0 && size_t(old) < newIndex.size() ? newIndex[size_t(old)] : -1);
        }
    }
    Notify([&newIndex](TreeObserver &o) { o.OnRecordsReordered(newIndex); });
}

TreeItem ScenarioTree::FirstChild(TreeItem item) const
{
    // The count is tested first because front() on an empty span is undefined.
    if (!IsValid(item) || CountOf(item) == 0)
        return NO_ITEM;
    return KidsOf(item).front();
}

TreeItem ScenarioTree::LastChild(TreeItem item) const
{
    if (!IsValid(item) || CountOf(item) == 0)
        return NO_ITEM;
    return KidsOf(item).back();
}

TreeItem ScenarioTree::NextSibling(TreeItem item) const
{
    const TreeItem p = Parent(item);
    if (p == NO_ITEM)
        return NO_ITEM;
    // Past the last row, Child answers NO_ITEM.
    return Child(p, RowOf(item) + 1);
}

TreeItem ScenarioTree::PrevSibling(TreeItem item) const
{
    const TreeItem p = Parent(item);
    if (p == NO_ITEM)
        return NO_ITEM;
    // For the first child this asks for row -1, which Child turns down.
    return Child(p, RowOf(item) - 1);
}

TreeItem ScenarioTree::Child(TreeItem parent, int row) const
{
    if (!IsValid(parent))
        return NO_ITEM;
    const std::span<const TreeItem> c = KidsOf(parent);
    return row >= 0 && size_t(row) < c.size() ? c[size_t(row)] : NO_ITEM;
}

int ScenarioTree::ChildRow(TreeItem item) const
{
    return Parent(item) == NO_ITEM ? -1 : RowOf(item);
}

// Finds an item's row in one of two ways. An own list may be in any order after edits, so its rows
// are looked up in m_ownRows. A pooled list is still in ascending item order and is searched by
// halves: among children 2, 5, 9, item 5 is at row 1. The item must be a child of parent.
int ScenarioTree::RowIn(TreeItem parent, TreeItem item) const
{
    if (m_nodes[size_t(parent)].ownList) {
        const auto at = m_ownRows.find(item);
        Q_ASSERT(at != m_ownRows.end());
        return at == m_ownRows.end() ? -1 : at->second;
    }
    const std::span<const TreeItem> kids = KidsOf(parent);
    const auto at = std::lower_bound(kids.begin(), kids.end(), item);
    Q_ASSERT(at != kids.end() && *at == item);
    return int(at - kids.begin());
}

// Stores nothing while every item fits the rule record = item - 1, which the root fits with -1.
// The first exception writes the table out for the whole tree: item 4 with record 3 needs no
// table, but with record 7 it gets one, filled by the rule and then changed at 4.
void ScenarioTree::StoreRecord(TreeItem item, int record)
{
    if (m_records.empty()) {
        if (record == item - 1)
            return;
        m_records.resize(m_nodes.size());
        for (size_t i = 0; i < m_records.size(); ++i)
            m_records[i] = int(i) - 1;
    }
    m_records[size_t(item)] = record;
}

// The root is at level 0 and an invalid item at -1; the cost grows with the depth.
int ScenarioTree::Level(TreeItem item) const
{
    if (!IsValid(item))
        return -1;
    int level = 0;
    for (TreeItem p = m_nodes[size_t(item)].parent(); p != NO_ITEM; p = m_nodes[size_t(p)].parent())
        ++level;
    return level;
}

void ScenarioTree::SetRecordIndex(TreeItem item, int record)
{
    if (IsValid(item))
        StoreRecord(item, record);
}

// Makes a live node that is counted but has no parent yet; linking it and telling observers is up
// to the caller.
TreeItem ScenarioTree::NewNode(int record)
{
    Node n;
    n.alive = true;
    const TreeItem item = TreeItem(m_nodes.size());
    m_nodes.push_back(n);
    // An existing table must stay as long as m_nodes. Without one, StoreRecord decides whether
    // this record calls for it, and it needs the node to be in m_nodes already.
    if (!m_records.empty())
        m_records.push_back(record);
    else
        StoreRecord(item, record);
    ++m_count;
    return item;
}

// Brings m_ownRows in line with the list from fromRow on; rows before an insertion or removal have
// not moved.
void ScenarioTree::Renumber(TreeItem parent, int fromRow)
{
    const std::span<const TreeItem> c = KidsOf(parent);
    Q_ASSERT(m_nodes[size_t(parent)].ownList);
    for (size_t r = size_t(fromRow); r < c.size(); ++r)
        m_ownRows[c[r]] = int(r);
}

// Links an item without a parent under parent; callers have checked that row is between 0 and the
// child count. Renumbering starts at the new row, so it also enters the item itself: 9 put at row
// 1 of 4, 6 gives 4, 9, 6, with 9 at row 1 and 6 at row 2.
void ScenarioTree::Attach(TreeItem item, TreeItem parent, int row)
{
    std::vector<TreeItem> &c = OwnChildren(parent);
    c.insert(c.begin() + row, item);
    m_nodes[size_t(item)].SetParent(parent);
    Renumber(parent, row);
}

// Unlinks an item from its parent, with its own children still below it. The root has no parent
// and is left as it is.
void ScenarioTree::Detach(TreeItem item)
{
    Node &n = m_nodes[size_t(item)];
    const TreeItem parent = n.parent();
    if (parent == NO_ITEM)
        return;
    std::vector<TreeItem> &c = OwnChildren(parent);
    const int row = RowOf(item);
    c.erase(c.begin() + row);
    // The item is no longer in the list, so Renumber would not touch its old row entry.
    m_ownRows.erase(item);
    Renumber(parent, row);
    m_nodes[size_t(item)].SetParent(NO_ITEM);
}

// Makes the root if there is none, otherwise returns the one there is. Observers see a reset,
// since there is no parent to name in an insertion.
TreeItem ScenarioTree::InsertRoot()
{
    if (m_root == NO_ITEM && m_nodes.size() < MAX_ITEMS) {
        Notify([](TreeObserver &o) { o.OnBeginReset(); });
        m_root = NewNode(-1);
        Notify([](TreeObserver &o) { o.OnEndReset(); });
    }
    return m_root;
}

TreeItem ScenarioTree::AppendChild(TreeItem parent, int record)
{
    return InsertChildAt(parent, ChildCount(parent), record);
}

TreeItem ScenarioTree::InsertChildAt(TreeItem parent, int row, int record)
{
    // Handles are not reused: a tree that has made as many as an item's
    // parent field holds makes no more.
    if (!IsValid(parent) || row < 0 || row > ChildCount(parent) || m_nodes.size() >= MAX_ITEMS)
        return NO_ITEM;
    // The checks come first, so a refused insertion sends no notification.
    Notify([parent, row](TreeObserver &o) { o.OnBeginInsert(parent, row); });
    const TreeItem item = NewNode(record);
    Attach(item, parent, row);
    Notify([item](TreeObserver &o) { o.OnEndInsert(item); });
    return item;
}

TreeItem ScenarioTree::InsertBefore(TreeItem sibling, int record)
{
    const TreeItem p = Parent(sibling);
    // The root has no siblings, so nothing is inserted next to it.
    return p == NO_ITEM ? NO_ITEM : InsertChildAt(p, RowOf(sibling), record);
}

TreeItem ScenarioTree::InsertAfter(TreeItem sibling, int record)
{
    const TreeItem p = Parent(sibling);
    return p == NO_ITEM ? NO_ITEM : InsertChildAt(p, RowOf(sibling) + 1, record);
}

// Moves an item with its subtree; the handles and the item count stay the same.
bool ScenarioTree::MoveItem(TreeItem item, TreeItem newParent, int row)
{
    if (!IsValid(item) || !IsValid(newParent) || item == m_root)
        return false;
    // Climbs from the new parent to the root. Meeting the item on the way means it would end up
    // inside itself, cut off from the tree; the item as its own new parent is caught too.
    for (TreeItem p = newParent; p != NO_ITEM; p = m_nodes[size_t(p)].parent())
        if (p == item)
            return false;
    // The row is counted with the item already taken out. Among three children of one parent the
    // last place is therefore row 2, not 3.
    const int limit = ChildCount(newParent) - (Parent(item) == newParent ? 1 : 0);
    if (row < 0 || row > limit)
        return false;
    Notify([item, newParent, row](TreeObserver &o) { o.OnBeginMove(item, newParent, row); });
    Detach(item);
    Attach(item, newParent, row);
    Notify([item](TreeObserver &o) { o.OnEndMove(item); });
    return true;
}

// Removes an item and its subtree for good and returns how many items that was. Their nodes stay
// in m_nodes, marked dead, so the handles are not given out again.
int ScenarioTree::RemoveItem(TreeItem item)
{
    if (!IsValid(item))
        return 0;
    const TreeItem parent = m_nodes[size_t(item)].parent();
    // Taken before Detach, because observers are told the old place once the item is gone.
    const int row = parent == NO_ITEM ? -1 : RowOf(item);
    if (item == m_root)
        Notify([](TreeObserver &o) { o.OnBeginReset(); });
    else
        Notify([item](TreeObserver &o) { o.OnBeginRemove(item); });
    Detach(item);
    if (item == m_root)
        m_root = NO_ITEM;
    // Free the subtree without recursion: edited trees can be deep.
    int removed = 0;
    std::vector<TreeItem> pending{item};
    while (!pending.empty()) {
        const TreeItem x = pending.back();
        pending.pop_back();
        // The children must be on the pending list before DropChildren forgets them.
        for (TreeItem c : KidsOf(x))
            pending.push_back(c);
        DropChildren(x);
        Node &n = m_nodes[size_t(x)];
        n.alive = false;
        n.SetParent(NO_ITEM);
        ++removed;
    }
    m_count -= removed;
    if (parent == NO_ITEM)
        Notify([](TreeObserver &o) { o.OnEndReset(); });
    else
        Notify([parent, row](TreeObserver &o) { o.OnEndRemove(parent, row); });
    return removed;
}

// Lists the item and everything below it, parents before children. It does not look at the alive
// flag, so it also works on subtrees that were taken out.
std::vector<TreeItem> ScenarioTree::Subtree(TreeItem item) const
{
    std::vector<TreeItem> out;
    std::vector<TreeItem> pending{item};
    while (!pending.empty()) {
        const TreeItem x = pending.back();
        pending.pop_back();
        out.push_back(x);
        const std::span<const TreeItem> c = KidsOf(x);
        // Pushed last to first, so that the first child is the next one popped.
        for (auto k = c.rbegin(); k != c.rend(); ++k)
            pending.push_back(*k);
    }
    return out;
}

// Takes a subtree out of the tree but keeps its nodes, inner links and record numbers, so that
// ReattachItem can put it back or ReleaseItem can let it go.
bool ScenarioTree::DetachItem(TreeItem item)
{
    if (!IsValid(item) || item == m_root)
        return false;
    const TreeItem parent = m_nodes[size_t(item)].parent();
    const int row = parent == NO_ITEM ? -1 : RowOf(item);
    Notify([item](TreeObserver &o) { o.OnBeginRemove(item); });
    Detach(item);
    const std::vector<TreeItem> sub = Subtree(item);
    for (TreeItem x : sub) {
        // Not alive but kept: the items no longer count as shown, yet RecordOf still answers for
        // them and RecordsReordered keeps their records up to date.
        m_nodes[size_t(x)].alive = false;
        m_nodes[size_t(x)].kept = true;
    }
    m_count -= int(sub.size());
    m_kept += int(sub.size());
    Notify([parent, row](TreeObserver &o) { o.OnEndRemove(parent, row); });
    return true;
}

// True only for the top of a subtree taken out; the items below it are kept as well but still have
// a parent.
bool ScenarioTree::IsDetached(TreeItem item) const
{
    return item >= 0 && size_t(item) < m_nodes.size() && m_nodes[size_t(item)].kept &&
           m_nodes[size_t(item)].parent() == NO_ITEM;
}

bool ScenarioTree::ReattachItem(TreeItem item, TreeItem parent, int row)
{
    if (!IsDetached(item) || !IsValid(parent) || row < 0 || row > ChildCount(parent))
        return false;
    // Observers see an ordinary insertion, but the item may arrive with children already below it.
    Notify([parent, row](TreeObserver &o) { o.OnBeginInsert(parent, row); });
    const std::vector<TreeItem> sub = Subtree(item);
    for (TreeItem x : sub) {
        m_nodes[size_t(x)].alive = true;
        m_nodes[size_t(x)].kept = false;
    }
    m_count += int(sub.size());
    m_kept -= int(sub.size());
    Attach(item, parent, row);
    Notify([item](TreeObserver &o) { o.OnEndInsert(item); });
    return true;
}

void ScenarioTree::ReleaseItem(TreeItem item)
{
    if (!IsDetached(item))
        return;
    // Collected before the loop, since DropChildren cuts the links this walk follows.
    const std::vector<TreeItem> sub = Subtree(item);
    for (TreeItem x : sub) {
        DropChildren(x);
        Node &n = m_nodes[size_t(x)];
        n.kept = false;
        n.SetParent(NO_ITEM);
    }
    // m_count stays as it is: DetachItem already took these items out of it.
    m_kept -= int(sub.size());
}

// Also answers for items taken out but kept; removed or released ones give -1, as do handles out
// of range.
int ScenarioTree::RecordOf(TreeItem item) const
{
    if (item < 0 || size_t(item) >= m_nodes.size())
        return -1;
    const Node &n = m_nodes[size_t(item)];
    return n.alive || n.kept ? StoredRecord(item) : -1;
}

// Lists the records of items taken out but kept, in the order of the item numbers rather than of
// the tree.
std::vector<int> ScenarioTree::KeptRecords() const
{
    std::vector<int> out;
    if (m_kept == 0)
        return out;
    out.reserve(size_t(m_kept));
    for (size_t i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].kept)
            out.push_back(StoredRecord(TreeItem(i)));
    return out;
}

bool ScenarioTree::ShowsRecordsInOrder(int count) const
{
    // The root is an item without a record, so count records make count + 1 items. Kept items rule
    // it out too, since their records are not shown in the tree.
    if (m_kept != 0 || m_root == NO_ITEM || m_count != count + 1)
        return false;
    // As built and not reshaped since: items are in tree order already, the
    // root first, so the records only need to follow the item numbers.
    if (NumberedInTreeOrder()) {
        // An empty m_records skips the loop and passes, because it stands for record = item - 1.
        bool inOrder = true;
        for (size_t i = 1; inOrder && i < m_records.size(); ++i)
            inOrder = m_records[i] == int(i) - 1;
        if (inOrder)
            return true;
    }
    int k = 0;
    bool inOrder = true;
    ForEachInTreeOrder([&](TreeItem it) {
        if (StoredRecord(it) != k)
            inOrder = false;
        ++k;
    });
    return inOrder && k == count;
}

void ScenarioTree::BuildTree(const Scenario &scn)
{
    Notify([](TreeObserver &o) { o.OnBeginReset(); });
    ClearNodes();
    BuildNodes(scn);
    Notify([](TreeObserver &o) { o.OnEndReset(); });
}

void ScenarioTree::BuildNodes(const Scenario &scn)
{
    const int count = scn.GetCount();
    // Without records the tree does not even get a root.
    if (count == 0)
        return;
    static_assert(size_t(Scenario::MAX_RECORDS) + 1 <= MAX_ITEMS, "every record an item");
    Q_ASSERT(count <= Scenario::MAX_RECORDS);
    m_nodes.reserve(size_t(count) + 1);
    const TreeItem root = m_root = NewNode(-1);

    // One pass with a stack of parents. A record deeper than the last one goes
    // one level below it; a shallower one goes back to its own level. Each
    // item that gets children (the next item is always its first) gets its
    // entry in m_pooled then, in ascending order, where its children are
    // counted first; slot holds the entry of each item on the stack.
    constexpr uint32_t NONE = UINT32_MAX;
    // stack[k] is the parent for records at level k, and d - 1 is the level in use. Depths 0, 1,
    // 1, 0 make items 1 to 4: item 1 goes under the root, 2 and 3 under 1, and 4 under the root
    // again.
    std::vector<TreeItem> stack;
    std::vector<uint32_t> slot;
    stack.reserve(20);
    slot.reserve(20);
    stack.push_back(root);
    slot.push_back(NONE);
    int64_t d = 1;
    TreeItem last = root;
    for (int i = 0; i < count; ++i) {
        const int64_t a = int64_t(scn.DepthAt(i)) + 1;
        if (a > d) {
            // Climbing back does not shorten the stack, so an old place may be there to overwrite.
            // Its slot is reset with it, or the new parent's children would be counted for the old
            // one.
            if (int64_t(stack.size()) > d) {
                stack[size_t(d)] = last;
                slot[size_t(d)] = NONE;
            } else {
                stack.push_back(last);
                slot.push_back(NONE);
            }
            d += 1;
        } else if (a < d) {
            // Back to the level of the record. A nested block that ends with a
            // final test chain ends two levels deeper than the code after it,
            // so climbing one level at a time would misplace that code.
            d = a;
        }
        const TreeItem parent = stack[size_t(d - 1)];
        uint32_t &entry = slot[size_t(d - 1)];
        if (entry == NONE && m_nodes[size_t(parent)].pooled) {
            // On the stack twice: the root, when the first record is deeper;
            // the first to get children, so the first entry.
            Q_ASSERT(m_pooled.front().first == parent);
            entry = 0;
        } else if (entry == NONE) {
            entry = uint32_t(m_pooled.size());
            m_pooled.emplace_back(parent, 0);
            m_nodes[size_t(parent)].pooled = true;
        }
        ++m_pooled[entry].second;
        // Record i becomes item i + 1, so m_records stays empty.
        const TreeItem item = NewNode(i);
        m_nodes[size_t(item)].SetParent(parent);
        last = item;
    }

    // Every item's children next to each other in the pool, in row order,
    // after their count.
    size_t next = 0;
    m_pooledBits.assign((m_nodes.size() + 63) / 64, 0);
    // Turns the counts into start positions, with one cell before each list for its length. Counts
    // of 2 and 3 give starts 0 and 3 and a pool of 7 cells.
    for (auto &[item, kids] : m_pooled) {
        const uint32_t n = kids;
        kids = uint32_t(next);
        next += size_t(n) + 1;
        m_pooledBits[size_t(item) >> 6] |= uint64_t(1) << (item & 63);
    }
    // For each 64-bit word, the number of set bits in the words before it. Adding the set bits
    // below an item's own bit gives its place in m_pooled without a search. Item 70, for example,
    // is bit 6 of word 1.
    m_pooledRank.resize(m_pooledBits.size());
    uint32_t ranked = 0;
    for (size_t w = 0; w < m_pooledBits.size(); ++w) {
        m_pooledRank[w] = ranked;
        ranked += uint32_t(std::popcount(m_pooledBits[w]));
    }
    m_pool.resize(next);
    // In ascending order within each list, as RowIn expects. The parent of
    // each item is on the path from the root to the item before it (with
    // its entry: the entries are in the order the items were numbered).
    std::vector<std::pair<TreeItem, uint32_t>> path;
    uint32_t entries = 0;
    path.emplace_back(root, entries++);
    for (size_t item = 1; item < m_nodes.size(); ++item) {
        const TreeItem parent = m_nodes[item].parent();
        while (path.back().first != parent)
            path.pop_back();
        const uint32_t start = m_pooled[path.back().second].second;
        // The length cell starts at zero and serves as the fill position. With a start of 3, the
        // first child goes into cell 4 and cell 3 becomes 1; at the end it holds the full count.
        TreeItem &kids = m_pool[start];
        m_pool[start + 1 + size_t(kids++)] = TreeItem(item);
        if (m_nodes[item].pooled)
            path.emplace_back(TreeItem(item), entries++);
    }
}

// Steps to the first child, else to the nearest following sibling of the item or of an ancestor,
// and gives NO_ITEM after the last item. It needs no stack, so a walk can start at any shown item.
TreeItem ScenarioTree::NextInTreeOrder(TreeItem item) const
{
    if (!IsValid(item))
        return NO_ITEM;
    if (const std::span<const TreeItem> kids = KidsOf(item); !kids.empty())
        return kids.front();
    // Up until an ancestor has a next sibling; the parents of a shown item are shown.
    for (TreeItem x = item; x != m_root;) {
        const TreeItem parent = m_nodes[size_t(x)].parent();
        if (parent == NO_ITEM)
            return NO_ITEM;
        const std::span<const TreeItem> siblings = KidsOf(parent);
        const size_t row = size_t(RowIn(parent, x));
        if (row + 1 < siblings.size())
            return siblings[row + 1];
        x = parent;
    }
    return NO_ITEM;
}

// Walks the tree until a record matches, so the cost grows with its size. -1 is refused because it
// marks items without a record, such as the root.
TreeItem ScenarioTree::FindItemByRecord(int record) const
{
    if (record == -1 || m_root == NO_ITEM)
        return NO_ITEM;
    for (TreeItem it = NextInTreeOrder(m_root); it != NO_ITEM; it = NextInTreeOrder(it))
        if (StoredRecord(it) == record)
            return it;
    return NO_ITEM;
}

std::vector<TreeItem> ScenarioTree::PreOrder() const
{
    std::vector<TreeItem> out;
    out.reserve(size_t(m_count));
    ForEachInTreeOrder([&](TreeItem it) { out.push_back(it); });
    return out;
}

ScenarioTree::Order ScenarioTree::InTreeOrder() const
{
    Order order;
    if (m_root == NO_ITEM)
        return order;
    // The root is not part of the order.
    order.m_size = size_t(m_count) - 1;
    // When the item numbers already follow the tree, the size alone describes the order and no
    // list is made.
    if (NumberedInTreeOrder())
        return order;
    order.m_items.reserve(order.m_size);
    ForEachInTreeOrder([&order](TreeItem it) { order.m_items.push_back(it); });
    return order;
}

ScenarioTree::JumpFault ScenarioTree::ValidateJumps(Scenario &scn) const
{
    const int count = scn.GetCount();
    // One walk finds the jumps, in tree order, and which records some item
    // shows; the jumps are checked after it, so the check stays linear
    // however many jumps there are.
    std::vector<bool> shown(size_t(count), false);
    std::vector<TreeItem> jumps;
    ForEachInTreeOrder([&](TreeItem x) {
        const int r = StoredRecord(x);
        // Items without a record of this scenario are passed over, which also keeps the index into
        // shown in range.
        if (r < 0 || r >= count)
            return;
        shown[size_t(r)] = true;
        if (scn.CodeAt(r) == CODE_JUMP)
            jumps.push_back(x);
    });
    return CheckJumpTargets(scn, jumps, shown);
}

// Checks the jumps in the order given and returns the first fault with its item, or an empty one
// if there is none. shown must have an entry for every record of the scenario, as the lookup below
// does not check its index.
ScenarioTree::JumpFault ScenarioTree::CheckJumpTargets(Scenario &scn, std::span<const TreeItem> jumps,
                                                     const std::vector<bool> &shown) const
{
    for (const TreeItem it : jumps) {
        const int i = StoredRecord(it);
        int32_t target = -1;
        if (!scn.GetJumpTarget(i, target))
            return {it, TreeRuleText(TreeRule::InvalidJump)};
        if (const auto rule = JumpTargetRule(scn, target, [&shown](int r) { return bool(shown[size_t(r)]); }))
            return {it, TreeRuleText(*rule)};
    }
    return {};
}

QString ScenarioTree::CommandIdText(TreeItem item) const
{
    const int record = GetRecordIndex(item);
    // Without this, -1 would be shown as 4294967295 after the conversion below.
    if (record == -1)
        return QString();
    return QCoreApplication::translate("Core", "명령ID:%1").arg(uint32_t(record));
}
