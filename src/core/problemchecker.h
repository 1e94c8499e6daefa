#pragma once
// The problems of a tree as it is edited: every break of the rules that would
// refuse a save (the structure and the jumps, with the save's own texts),
// kept per item and brought up to date after each edit by checking again
// only what the edit can have changed: the items it brought or touched, the
// blocks it changed, the sizes of the blocks above it, and the jumps into the
// records that appeared or left. The save keeps its own full check.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QString>

#include "bigarray.h"
#include "scenariotree.h"
#include "showncounts.h"
#include "treerules.h"

class Scenario;

enum class ProblemSeverity { Error, Warning };

struct Problem {
    TreeItem item = NO_ITEM;
    ProblemSeverity severity = ProblemSeverity::Error;
    QString message;
    bool operator==(const Problem &o) const
    {
        return item == o.item && severity == o.severity && message == o.message;
    }
};

class ProblemChecker : public TreeObserver
{
public:
    // Follows the tree's changes from now on until destroyed; the tree and
    // the records must outlive it.
    ProblemChecker(ScenarioTree &tree, Scenario &scn);
    ~ProblemChecker() override;
    ProblemChecker(const ProblemChecker &) = delete;
    ProblemChecker &operator=(const ProblemChecker &) = delete;

    // Warnings about a code's record, from a layer that knows the parameter
    // kinds: returns how many, and puts their texts in texts when given.
    // Only counts are kept (a scenario may have a warning on every code); the
    // texts are made for what is shown. Everything is checked again with it.
    // None by default.
    using WarningRule = std::function<int(Scenario &scn, int record, std::vector<QString> *texts)>;
    // Whether the rule may be called from several threads at once: then a
    // large tree is counted, and WriteProblems words, on every core.
    enum class RuleThreads { One, Any };
    void SetWarningRule(WarningRule rule, RuleThreads threads = RuleThreads::One);
    // item, a jump, was pasted from another document, where it jumped to the
    // code `was`: its record number names some code here. Warned about as
    // long as it jumps where it was pasted to, saying whether that code reads
    // as the one it went to there.
    struct JumpedTo {
        uint32_t code = 0;
        QByteArray params;   // empty when unknown (a copy from another editor)
        QString document;    // the source's title; empty when unknown
    };
    void NoteForeignJump(TreeItem item, const JumpedTo &was);

    // Checks what the edits since the last call changed.
    void Update();
    // The problems' texts are made again at the next look, in the language
    // then in use (after a change of language).
    void Reword();
    // The first limit problems in tree order (and the order of the rules on
    // one item); every one by default.
    std::vector<Problem> Problems(size_t limit = SIZE_MAX);
    // Every problem, in the order Problems() gives them, handed to f one at
    // a time: a listing of millions keeps none of them (quillmark-cli check
    // --problems).
    void ForEachProblem(const std::function<void(const Problem &)> &f);
    // The same problems worded into bytes, in the same order: word(p, bytes)
    // appends one (called from several threads at once when the warning
    // rule allows it), take(bytes) gets them in order, a piece of
    // itemsPerPiece items at a time; a false from take stops the rest, and
    // is returned. What is held stays a few pieces, however many problems.
    bool WriteProblems(const std::function<void(const Problem &, QByteArray &)> &word,
                       const std::function<bool(QByteArray &)> &take, int threads = 0,
                       size_t itemsPerPiece = 1024);
    // Every error, in tree order, without the warnings.
    std::vector<Problem> Errors();
    // The problems of one item.
    std::vector<Problem> ProblemsAt(TreeItem item);
    int ErrorCount();
    int WarningCount();
    // How often everything was checked from the start (the first look, a
    // new tree, a renumbering): what a save in order must not add to.
    int FullChecks() const { return m_fullChecks; }
    // Everything is to be checked from the start at the next look (a file
    // just read): a window may show itself first and look a moment later.
    bool FullCheckPending() const { return m_all; }

    // Everything checked anew, with no state kept: what Problems() must equal.
    static std::vector<Problem> CheckAll(ScenarioTree &tree, Scenario &scn);
    // The same with this checker's warning rule and pasted jumps.
    std::vector<Problem> CheckAllAgain();

    // TreeObserver
    void OnEndInsert(TreeItem item) override;
    void OnBeginRemove(TreeItem item) override;
    void OnEndRemove(TreeItem parent, int row) override;
    void OnBeginMove(TreeItem item, TreeItem newParent, int row) override;
    void OnEndMove(TreeItem item) override;
    void OnEndReset() override;
    void OnBeginItemChange(TreeItem item) override;
    void OnItemChanged(TreeItem item) override;
    void OnRecordsRenumbered() override;
    void OnRecordsKept() override;
    void FollowForeignJumps();

private:
    // One per item, so kept to 3 bytes: a large scenario has millions. A
    // jump's target is kept apart (m_jumpTargets): few items are jumps; so
    // are the sums of the items with children (m_subs). The record counted
    // as shown for an item is the tree's: it changes only in a renumbering,
    // after which everything is counted anew. An item's own bytes are its
    // record's, read when they are needed; what they were before a change
    // is read when the tree says it is coming.
    static constexpr uint8_t WARNINGS_MANY = 255;
    struct Node {
        uint8_t warnings = 0;        // the warning rule's count for its record; WARNINGS_MANY
                                     // or more in m_warningsMany
        uint8_t level = 0;           // 0 the root, 1 scenes, 2 sections, 3 on codes (deeper stays 255)
        uint8_t counted : 1 = 0;
        uint8_t kids : 1 = 0;         // whether it had children when its sum was last set
        uint8_t jumpIndexed : 1 = 0;  // a jump, in m_jumpsTo under its m_jumpTargets entry
    };
    static_assert(sizeof(Node) == 3, "a node per item: keep it small");
    // The sum of its children's totals as it counts: none for a code that
    // had no children when it was last summed.
    uint64_t CountedSub(TreeItem item) const
    {
        const Node &n = m_nodes[size_t(item)];
        return n.level < 3 || n.kids ? Sub(item) : 0;
    }
    // The sum of its children's totals; 0 for none.
    uint64_t Sub(TreeItem item) const
    {
        const auto it = m_subs.find(item);
        return it == m_subs.end() ? 0 : it->second;
    }
    // Unsigned, so that a total brought down by a negative delta added to it
    // comes out right.
    void SetSub(TreeItem item, uint64_t sub)
    {
        if (sub == 0)
            m_subs.erase(item);
        else
            m_subs[item] = sub;
    }
    // What the item and its subtree take, with sub as its children's sum.
    uint64_t TotalWith(TreeItem item, uint64_t sub) const;
    // Far above the longest block the file can hold, so a record this long
    // (only an edit can make one) still makes its block too long.
    static constexpr uint32_t OWN_MAX = (uint32_t(1) << 29) - 1;
    static uint32_t OwnBytes(qsizetype params)
    {
        return uint32_t(std::min<qsizetype>(2 + params, OWN_MAX));
    }
    struct ForeignJump {
        int target = -1;   // where it jumps since it was pasted
        JumpedTo was;      // what it jumped to where it was copied
    };

    void Reset();
    bool CheckAllOnEveryCore(const ScenarioTree::Order &order);
    bool PrepareOnEveryCore(size_t count);
    // order: a list of items read by index and size().
    template <class Items>
    void Prepare(const Items &order, bool intoFirstParent);
    void CheckAllOf(TreeItem item, std::vector<Problem> &found);
    void CheckSize(TreeItem item, std::vector<Problem> &out);
    Node &At(TreeItem item);
    uint64_t Total(TreeItem item) const;
    uint32_t OwnOf(TreeItem item) const;   // its record's bytes in the file
    int WarningsOf(TreeItem item) const;
    // Sizes and shown records of a subtree that joined or left the tree.
    void Join(TreeItem item);
    void Leave(TreeItem item);
    void CountRecord(TreeItem item, bool shown);
    void Adjust(TreeItem parent, int64_t delta);
    void ChildrenChanged(TreeItem parent);
    void MarkSubtree(TreeItem item);
    std::vector<TreeItem> Subtree(TreeItem item) const;
    void Unindex(TreeItem item);
    void IndexJump(TreeItem item, int32_t target);

    void CheckItem(TreeItem item, std::vector<Problem> &out);
    // The record's rules; a jump's target, to be indexed under (the only
    // thing it leaves to its caller, so that several threads may check).
    std::optional<int32_t> CheckRecord(TreeItem item, std::vector<Problem> &out, int &warnings);
    QString ForeignJumpText(const JumpedTo &was, int target, uint32_t hereCode) const;
    void SetWarnings(TreeItem item, int count);
    void AddProblemsOf(TreeItem item, const std::vector<Problem> &stored, std::vector<Problem> &out, bool warnings);
    std::vector<Problem> Collect(size_t limit, bool warnings);
    // Each item's problems in tree order, as Problems() gives them, to take
    // (which returns false to stop the walk).
    void WalkItems(const std::function<bool(std::vector<Problem> &)> &take);
    std::vector<Problem> WalkProblems(size_t limit);
    std::unordered_map<TreeItem, std::vector<Problem>> StoredByItem(bool warnings) const;
    void CheckBlock(TreeItem parent, std::vector<Problem> &out);
    void CheckCodeBlock(TreeItem parent, int nesting, std::vector<Problem> &out);
    void CheckScene(TreeItem scene, std::vector<Problem> &out);
    void CheckSection(TreeItem section, std::vector<Problem> &out);
    int NestingOf(TreeItem carrier) const;
    uint32_t CodeOf(TreeItem item) const;
    void Store(std::unordered_map<TreeItem, std::vector<Problem>> &map, TreeItem key, std::vector<Problem> found);
    void Drop(std::unordered_map<TreeItem, std::vector<Problem>> &map, TreeItem key);

    ScenarioTree &m_tree;
    Scenario &m_scn;
    // Arrays as long as the tree or the file: taken in large pages.
    std::vector<Node, BigArrayAllocator<Node>> m_nodes;
    ShownCounts m_shown;          // how many items show each record
    bool m_firstCount = false;   // the first check counts the records shown
    std::unordered_map<TreeItem, int> m_warningsMany;
    std::unordered_map<TreeItem, uint64_t> m_subs;
    std::unordered_multimap<int, TreeItem> m_jumpsTo;    // target record -> jumps
    std::unordered_map<TreeItem, int32_t> m_jumpTargets;               // indexed jump -> its target
    std::unordered_set<TreeItem> m_dirtyItems, m_dirtyBlocks, m_dirtySizes;
    std::unordered_map<TreeItem, std::vector<Problem>> m_itemProblems;    // the item's own rules, keyed by it
    std::unordered_map<TreeItem, std::vector<Problem>> m_blockProblems;   // a block's rules, keyed by its parent
    std::unordered_map<TreeItem, std::vector<Problem>> m_sizeProblems;    // too long: a block, a section, the file

    // Each kind of check with what is to be checked again and what it found.
    struct Group {
        std::unordered_set<TreeItem> &dirty;
        void (ProblemChecker::*check)(TreeItem, std::vector<Problem> &);
        std::unordered_map<TreeItem, std::vector<Problem>> &found;
    };
    Group m_groups[3] = {{m_dirtyItems, &ProblemChecker::CheckItem, m_itemProblems},
                         {m_dirtyBlocks, &ProblemChecker::CheckBlock, m_blockProblems},
                         {m_dirtySizes, &ProblemChecker::CheckSize, m_sizeProblems}};
    std::span<Group> Groups() { return m_groups; }
    std::span<const Group> Groups() const { return m_groups; }
    int m_errors = 0, m_warnings = 0;
    int m_warnedItems = 0;   // items with warnings of the rule
    std::unordered_map<TreeItem, ForeignJump> m_foreign;
    // The parent and total of the item of a remove or move in progress.
    TreeItem m_leftParent = NO_ITEM;
    uint64_t m_leavingTotal = 0;
    // The item whose record is changing, and its total before.
    TreeItem m_changing = NO_ITEM;
    uint64_t m_changingTotal = 0;
    WarningRule m_warningRule;
    RuleThreads m_ruleThreads = RuleThreads::One;
    bool m_all = true;   // everything is to be checked
    int m_fullChecks = 0;
};
