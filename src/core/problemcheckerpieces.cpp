// The checker's work that is split across cores: the first check of a
// large tree, laid out and checked a piece on each core, and the wording of
// its problems, a piece of items on each core and handed on in order.

#include "problemchecker.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "piecesinorder.h"

// The first check of a large tree, on every core when the warning rule
// allows it: each piece of order is checked on its own (every rule reads
// only, and writes only to its own items' nodes), what it found is kept
// apart and put in in order afterwards. False when it is left to one thread.
bool ProblemChecker::CheckAllOnEveryCore(const ScenarioTree::Order &order)
{
    constexpr size_t AT_LEAST = 65536;
    constexpr size_t PIECE = 16384;
    if ((m_warningRule && m_ruleThreads != RuleThreads::Any) || order.size() < AT_LEAST || ThreadsFor(0) < 2)
        return false;
    // What a piece found: kept apart until it is put in, in order.
    struct Found {
        std::vector<std::tuple<int, TreeItem, std::vector<Problem>>> problems;   // by group
        std::vector<std::pair<int32_t, TreeItem>> jumps;                        // target, jump
        std::vector<std::pair<TreeItem, int>> manyWarnings;                     // WARNINGS_MANY or more
        int warnings = 0, warnedItems = 0;

        void resize(int)
        {
            problems.clear();
            jumps.clear();
            manyWarnings.clear();
            warnings = warnedItems = 0;
        }
    };
    MakePiecesInOrder<Found>(
        (order.size() + PIECE - 1) / PIECE,
        [&](size_t piece, Found &f) {
            std::vector<Problem> found;
            const auto keep = [&](int group, TreeItem x) {
                if (!found.empty())
                    f.problems.emplace_back(group, x, std::move(found));
                found.clear();
            };
            const size_t end = std::min(order.size(), (piece + 1) * PIECE);
            for (size_t i = piece * PIECE; i < end; ++i) {
                const TreeItem x = order[i];
                int warnings = 0;
                if (const std::optional<int32_t> target = CheckRecord(x, found, warnings))
                    f.jumps.emplace_back(*target, x);
                if (warnings > 0) {
                    m_nodes[size_t(x)].warnings = uint8_t(std::min(warnings, int(WARNINGS_MANY)));
                    if (warnings >= WARNINGS_MANY)
                        f.manyWarnings.emplace_back(x, warnings);
                    f.warnings += warnings;
                    ++f.warnedItems;
                }
                keep(0, x);
                CheckBlock(x, found);
                keep(1, x);
                CheckSize(x, found);
                keep(2, x);
            }
        },
        [&](Found &f) {
            for (auto &[group, x, problems] : f.problems) {
                for (const Problem &p : problems)
                    ++(p.severity == ProblemSeverity::Error ? m_errors : m_warnings);
                Groups()[size_t(group)].found.emplace(x, std::move(problems));
            }
            for (const auto &[target, jump] : f.jumps)
                IndexJump(jump, target);
            m_warningsMany.insert(f.manyWarnings.begin(), f.manyWarnings.end());
            m_warnings += f.warnings;
            m_warnedItems += f.warnedItems;
            return true;
        });
    return true;
}

// Prepare(order, true) of a tree numbered in tree order (items 1 to count),
// a piece of items on each core. An item's total is the sum of what each
// item of its subtree adds (its own bytes, or a scene's or section's), so
// it can be summed in any order: each piece sums what lies in it, and what
// its items add to the items before it is added to those and every item
// above them when the piece is taken (in order, on this thread, which also
// counts the records shown). An item before the piece that one in it adds
// to holds the piece's first item in its subtree, so all of them lie on the
// path from that item up to the root: one walk up that path serves them
// all, however deep the tree. False when it is left to one thread.
bool ProblemChecker::PrepareOnEveryCore(size_t count)
{
    constexpr size_t AT_LEAST = 65536;
    constexpr size_t PIECE = 16384;
    if (count < AT_LEAST || !m_tree.NumberedInTreeOrder() || m_nodes.size() != count + 1 || ThreadsFor(0) < 2)
        return false;
    const TreeItem root = m_tree.Root();
    // What a piece's items add to the items before it, by the one they add to.
    struct Outside {
        TreeItem first = 0, end = 0;   // the piece's items
        std::vector<TreeItem> up;      // the first item's parent, its parent... the root
        std::unordered_map<TreeItem, uint64_t> sums;
        std::vector<uint64_t> inside;   // the sums of the piece's own items, from its first
        std::vector<std::pair<TreeItem, uint64_t>> subs;   // those not 0
        void resize(int)
        {
            up.clear();
            sums.clear();
            inside.clear();
            subs.clear();
        }
    };
    return MakePiecesInOrder<Outside>(
        (count + PIECE - 1) / PIECE,
        [&](size_t piece, Outside &outside) {
            // Only this piece's nodes are written here, and only the tree
            // read beyond them; the sums are put in when it is taken.
            const TreeItem first = outside.first = TreeItem(1 + piece * PIECE);
            const TreeItem end = outside.end = TreeItem(1 + std::min(count, (piece + 1) * PIECE));
            outside.inside.assign(size_t(end - first), 0);
            // The levels of the items before the piece that its items hang from.
            for (TreeItem p = m_tree.Parent(first); p != NO_ITEM; p = m_tree.Parent(p))
                outside.up.push_back(p);
            std::unordered_map<TreeItem, int> levelAbove;
            for (size_t i = 0; i < outside.up.size(); ++i)
                levelAbove.emplace(outside.up[i], int(std::min<size_t>(outside.up.size() - 1 - i, 255)));
            for (TreeItem x = first; x < end; ++x) {
                Node &n = m_nodes[size_t(x)];
                n.kids = m_tree.HasChildren(x);
                n.counted = m_shown.AllOnce();   // then each record shown once: nothing to count
                const TreeItem parent = m_tree.Parent(x);
                int level = 0;   // the parent's
                if (parent >= first) {
                    level = int(m_nodes[size_t(parent)].level);
                } else if (const auto above = levelAbove.find(parent); above != levelAbove.end()) {
                    level = above->second;
                } else {
                    for (TreeItem p = parent; p != root && p != NO_ITEM && level < 255; p = m_tree.Parent(p))
                        ++level;
                }
                n.level = uint8_t(std::min(level + 1, 255));
            }
            for (TreeItem x = end; x-- > first;) {
                const TreeItem parent = m_tree.Parent(x);
                const uint64_t total = TotalWith(x, outside.inside[size_t(x - first)]);
                if (parent >= first)
                    outside.inside[size_t(parent - first)] += total;
                else
                    outside.sums[parent] += total;
            }
            for (size_t i = 0; i < outside.inside.size(); ++i)
                if (outside.inside[i] != 0)
                    outside.subs.emplace_back(first + TreeItem(i), outside.inside[i]);
        },
        [&](Outside &outside) {
            // Nothing is indexed yet, so the first item to show a record
            // (every item, but for a fault) needs nothing but its count.
            for (TreeItem x = outside.first; x < outside.end && !m_shown.AllOnce(); ++x) {
                const int r = m_tree.GetRecordIndex(x);
                if (m_shown.CountFirst(r)) {
                    m_nodes[size_t(x)].counted = true;
                } else {
                    CountRecord(x, true);
                }
            }
            for (const auto &[x, sum] : outside.subs)
                m_subs[x] += sum;
            // Up the path, each item taking what was added below it.
            uint64_t below = 0;
            for (TreeItem p : outside.up) {
                if (const auto it = outside.sums.find(p); it != outside.sums.end())
                    below += it->second;
                if (below != 0)
                    m_subs[p] += below;
            }
            return true;
        });
}

bool ProblemChecker::WriteProblems(const std::function<void(const Problem &, QByteArray &)> &word,
                                   const std::function<bool(QByteArray &)> &take, int threads, size_t itemsPerPiece)
{
    Update();
    const std::unordered_map<TreeItem, std::vector<Problem>> stored = StoredByItem(true);
    // Every item in tree order (the root first, as the walk has it); which
    // have problems is found in the pieces.
    const bool warned = m_warningRule && m_warnedItems > 0;
    const TreeItem root = m_tree.Root();
    const ScenarioTree::Order order = m_tree.InTreeOrder();
    const size_t count = root == NO_ITEM ? 0 : order.size() + 1;
    itemsPerPiece = std::max<size_t>(itemsPerPiece, 1);
    return MakePiecesInOrder<QByteArray>(
        (count + itemsPerPiece - 1) / itemsPerPiece,
        [&](size_t piece, QByteArray &bytes) {
            static const std::vector<Problem> none;
            std::vector<Problem> one;
            const size_t end = std::min(count, (piece + 1) * itemsPerPiece);
            for (size_t i = piece * itemsPerPiece; i < end; ++i) {
                const TreeItem x = i == 0 ? root : order[i - 1];
                const bool warnings = warned && size_t(x) < m_nodes.size() && m_nodes[size_t(x)].warnings > 0;
                const auto it = stored.empty() ? stored.end() : stored.find(x);
                if (!warnings && it == stored.end())
                    continue;
                one.clear();
                AddProblemsOf(x, it != stored.end() ? it->second : none, one, true);
                for (const Problem &p : one)
                    word(p, bytes);
            }
        },
        take, m_ruleThreads == RuleThreads::Any ? threads : 1);
}
