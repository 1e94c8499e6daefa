#include "problemchecker.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

#include "codetable.h"
#include "treerules.h"
#include "scenario.h"
#include "scenariowriter.h"

namespace {
constexpr uint32_t NO_CODE = 0xFFFFFFFFu;
// A scene's own bytes: its offset in the header and its section count.
constexpr uint64_t SCENE_BYTES = 4 + 2;
// A section's own bytes: its length.
constexpr uint64_t SECTION_BYTES = 2;
}   // namespace

ProblemChecker::ProblemChecker(ScenarioTree &tree, Scenario &scn) : m_tree(tree), m_scn(scn)
{
    m_tree.AddObserver(this);
}

ProblemChecker::~ProblemChecker()
{
    m_tree.RemoveObserver(this);
}

std::vector<Problem> ProblemChecker::CheckAll(ScenarioTree &tree, Scenario &scn)
{
    ProblemChecker checker(tree, scn);
    return checker.Problems();
}

std::vector<Problem> ProblemChecker::CheckAllAgain()
{
    ProblemChecker fresh(m_tree, m_scn);
    fresh.m_warningRule = m_warningRule;
    fresh.m_ruleThreads = m_ruleThreads;
    fresh.m_foreign = m_foreign;
    return fresh.Problems();
}

void ProblemChecker::SetWarningRule(WarningRule rule, RuleThreads threads)
{
    m_warningRule = std::move(rule);
    m_ruleThreads = threads;
    m_all = true;
}

void ProblemChecker::Reword()
{
    m_all = true;
}

void ProblemChecker::NoteForeignJump(TreeItem item, const JumpedTo &was)
{
    const int r = m_tree.GetRecordIndex(item);
    int32_t target = -1;
    if (r < 0 || r >= m_scn.GetCount() || m_scn.CodeAt(r) != CODE_JUMP || !m_scn.GetJumpTarget(r, target))
        return;
    m_foreign[item] = {target, was};
    if (!m_all)
        m_dirtyItems.insert(item);
}

ProblemChecker::Node &ProblemChecker::At(TreeItem item)
{
    if (size_t(item) >= m_nodes.size())
        m_nodes.resize(size_t(item) + 1);
    return m_nodes[size_t(item)];
}

uint32_t ProblemChecker::CodeOf(TreeItem item) const
{
    const int r = m_tree.GetRecordIndex(item);
    return r >= 0 && r < m_scn.GetCount() ? m_scn.CodeAt(r) : NO_CODE;
}

// What the item and everything under it take in the file, as the save
// counts it.
uint64_t ProblemChecker::Total(TreeItem item) const
{
    return TotalWith(item, CountedSub(item));
}

uint64_t ProblemChecker::TotalWith(TreeItem item, uint64_t sub) const
{
    const Node &n = m_nodes[size_t(item)];
    switch (n.level) {
    case 0:
        return SCENARIO_HEADER_SIZE + sub;
    case 1:
        return SCENE_BYTES + sub;
    case 2:
        return SECTION_BYTES + sub;
    default:
        return OwnOf(item) + (n.kids ? 2 + sub : 0);
    }
}

uint32_t ProblemChecker::OwnOf(TreeItem item) const
{
    const int r = m_tree.GetRecordIndex(item);
    return OwnBytes(r >= 0 && r < m_scn.GetCount() ? m_scn.ParamsAt(r).size() : 0);
}

int ProblemChecker::WarningsOf(TreeItem item) const
{
    const Node &n = m_nodes[size_t(item)];
    return n.warnings < WARNINGS_MANY ? int(n.warnings) : m_warningsMany.at(item);
}

void ProblemChecker::Reset()
{
    m_nodes.assign(size_t(std::max(0, m_tree.ItemCount())), Node{});
    // Every item showing the record its number names, and nothing else:
    // each record is shown once, which needs no count of its own.
    const bool once = m_tree.NumberedInTreeOrder() && m_tree.RecordsFollowNumbers() &&
                      m_tree.ItemCount() - 1 <= m_scn.GetCount();
    m_shown.Reset(m_scn.GetCount(), once ? m_tree.ItemCount() - 1 : 0);
    m_warningsMany.clear();
    m_subs.clear();
    m_subs.reserve(m_tree.ParentsAbout());
    m_changing = NO_ITEM;
    m_jumpsTo.clear();
    m_jumpTargets.clear();
    m_dirtyItems.clear();
    m_dirtyBlocks.clear();
    m_dirtySizes.clear();
    m_itemProblems.clear();
    m_blockProblems.clear();
    m_sizeProblems.clear();
    m_errors = m_warnings = 0;
    m_warnedItems = 0;
    const TreeItem root = m_tree.Root();
    if (root == NO_ITEM)
        return;
    At(root) = Node{};
    At(root).kids = m_tree.HasChildren(root);
    // Everything in one pass, without the bookkeeping of what is dirty.
    const ScenarioTree::Order order = m_tree.InTreeOrder();
    m_firstCount = true;
    if (!PrepareOnEveryCore(order.size()))
        Prepare(order, true);
    m_firstCount = false;
    std::vector<Problem> found;
    if (!CheckAllOnEveryCore(order))
        for (size_t i = 0; i < order.size(); ++i)
            CheckAllOf(order[i], found);
    CheckAllOf(root, found);
}

// Levels, records and sizes of the items of order, parents before children:
// every item's total goes into its parent's (the first item's too when
// intoFirstParent).
template <class Items>
void ProblemChecker::Prepare(const Items &order, bool intoFirstParent)
{
    for (size_t i = 0; i < order.size(); ++i) {
        const TreeItem x = order[i];
        Node &n = At(x);
        SetSub(x, 0);
        n.kids = m_tree.HasChildren(x);
        n.level = uint8_t(std::min(int(m_nodes[size_t(m_tree.Parent(x))].level) + 1, 255));
        CountRecord(x, true);
    }
    for (size_t i = order.size(); i-- > (intoFirstParent ? 0 : 1);) {
        const TreeItem p = m_tree.Parent(order[i]);
        At(p);
        SetSub(p, Sub(p) + Total(order[i]));
    }
}

void ProblemChecker::CheckAllOf(TreeItem x, std::vector<Problem> &found)
{
    // Most items have no problem: nothing is stored for them. Each item is
    // checked once in this pass, so nothing was stored for it before.
    for (Group &g : Groups()) {
        (this->*g.check)(x, found);
        if (!found.empty()) {
            for (const Problem &p : found)
                ++(p.severity == ProblemSeverity::Error ? m_errors : m_warnings);
            g.found.emplace(x, std::move(found));
        }
        found.clear();
    }
}

void ProblemChecker::CountRecord(TreeItem item, bool shown)
{
    Node &n = At(item);
    if (n.counted == shown)
        return;
    n.counted = shown;
    if (m_firstCount && m_shown.AllOnce())
        return;   // counted already: once each
    const int r = m_tree.GetRecordIndex(item);
    if (r < 0)
        return;
    const auto [before, after] = m_shown.Add(r, shown, m_scn.GetCount());
    if (before == after)
        return;
    // Jumps to the record find it, or lose it.
    if ((before == 0) != (after == 0))
        for (auto [it, end] = m_jumpsTo.equal_range(r); it != end; ++it)
            m_dirtyItems.insert(it->second);
    // Items that share a record say so; that never comes from editing, so
    // the items are looked for in the whole tree.
    if ((before > 1) != (after > 1))
        m_tree.ForEachInTreeOrder([&](TreeItem x) {
            if (m_tree.GetRecordIndex(x) == r)
                m_dirtyItems.insert(x);
        });
}

// The item and everything under it, parents before children.
std::vector<TreeItem> ProblemChecker::Subtree(TreeItem item) const
{
    std::vector<TreeItem> order{item};
    for (size_t i = 0; i < order.size(); ++i)
        for (TreeItem c : m_tree.Children(order[i]))
            order.push_back(c);
    return order;
}

void ProblemChecker::Join(TreeItem item)
{
    const std::vector<TreeItem> order = Subtree(item);
    Prepare(order, false);
    for (TreeItem x : order)
        for (Group &g : Groups())
            g.dirty.insert(x);
}

void ProblemChecker::Leave(TreeItem item)
{
    for (TreeItem x : Subtree(item)) {
        CountRecord(x, false);
        Unindex(x);
        SetWarnings(x, 0);
        SetSub(x, 0);   // summed again if it comes back
        for (Group &g : Groups()) {
            Drop(g.found, x);
            g.dirty.erase(x);
        }
    }
}

// The children of parent take delta bytes more (or came or went): its total
// follows, and its parent's, up to the root. The size of every block on the
// way is checked again.
void ProblemChecker::Adjust(TreeItem parent, int64_t delta)
{
    for (TreeItem p = parent; p != NO_ITEM; p = m_tree.Parent(p)) {
        Node &n = At(p);
        const uint64_t before = Total(p);
        SetSub(p, Sub(p) + uint64_t(delta));
        n.kids = m_tree.HasChildren(p);
        m_dirtySizes.insert(p);
        delta = int64_t(Total(p) - before);
        if (delta == 0)
            break;
    }
}

void ProblemChecker::ChildrenChanged(TreeItem parent)
{
    m_dirtyBlocks.insert(parent);
    const TreeItem grand = m_tree.Parent(parent);
    if (grand == NO_ITEM)
        return;
    // Whether it carries a block at all is part of its parent's block rules.
    m_dirtyBlocks.insert(grand);
    // A scene going from one section to more (or back) changes the rules
    // and the nesting of every block in it.
    if (grand == m_tree.Root() && m_tree.ChildCount(parent) <= 2)
        MarkSubtree(parent);
}

void ProblemChecker::MarkSubtree(TreeItem item)
{
    for (TreeItem x : Subtree(item))
        m_dirtyBlocks.insert(x);
}

void ProblemChecker::OnEndInsert(TreeItem item)
{
    if (m_all)
        return;
    const TreeItem parent = m_tree.Parent(item);
    Join(item);
    Adjust(parent, int64_t(Total(item)));
    ChildrenChanged(parent);
}

void ProblemChecker::OnBeginRemove(TreeItem item)
{
    if (m_all)
        return;
    m_leavingTotal = Total(item);
    m_leftParent = m_tree.Parent(item);
    Leave(item);
}

void ProblemChecker::OnEndRemove(TreeItem parent, int /*row*/)
{
    if (m_all)
        return;
    Adjust(parent, -int64_t(m_leavingTotal));
    ChildrenChanged(parent);
}

void ProblemChecker::OnBeginMove(TreeItem item, TreeItem /*newParent*/, int /*row*/)
{
    OnBeginRemove(item);
}

void ProblemChecker::OnEndMove(TreeItem item)
{
    if (m_all)
        return;
    OnEndRemove(m_leftParent, -1);
    OnEndInsert(item);
}

void ProblemChecker::OnEndReset()
{
    m_all = true;
    m_foreign.clear();   // other records, other items
}

void ProblemChecker::OnRecordsRenumbered()
{
    m_all = true;
    FollowForeignJumps();
}

void ProblemChecker::OnRecordsKept()
{
    // Only a jump that named no record can read otherwise: the jumps are
    // looked at again, not the whole tree (a save of a document whose
    // records are in order changes nothing else).
    FollowForeignJumps();
    if (m_all)
        return;
    m_tree.ForEachInTreeOrder([this](TreeItem item) {
        const int r = m_tree.GetRecordIndex(item);
        if (r >= 0 && r < m_scn.GetCount() && m_scn.CodeAt(r) == CODE_JUMP)
            m_dirtyItems.insert(item);
    });
}

void ProblemChecker::FollowForeignJumps()
{
    // The jumps were renumbered with the records: where a pasted jump jumps
    // now is where it jumped before. Those out of the tree were not.
    for (auto it = m_foreign.begin(); it != m_foreign.end();) {
        const int r = m_tree.IsValid(it->first) ? m_tree.GetRecordIndex(it->first) : -1;
        int32_t target = -1;
        if (r >= 0 && r < m_scn.GetCount() && m_scn.GetJumpTarget(r, target)) {
            it->second.target = target;
            ++it;
        } else {
            it = m_foreign.erase(it);
        }
    }
}

void ProblemChecker::OnBeginItemChange(TreeItem item)
{
    if (m_all || !m_tree.IsValid(item))
        return;
    m_changing = item;
    m_changingTotal = Total(item);
}

void ProblemChecker::OnItemChanged(TreeItem item)
{
    const bool told = std::exchange(m_changing, NO_ITEM) == item;
    if (m_all || !m_tree.IsValid(item))
        return;
    // Counted again, so that the jumps to it are looked at again. While
    // every record is shown once, by the item its number names, nothing is
    // counted: only the jumps are.
    if (m_shown.AllOnce() && m_tree.RecordsFollowNumbers()) {
        for (auto [it, end] = m_jumpsTo.equal_range(m_tree.GetRecordIndex(item)); it != end; ++it)
            m_dirtyItems.insert(it->second);
    } else {
        CountRecord(item, false);
        CountRecord(item, true);
    }
    if (const TreeItem parent = m_tree.Parent(item); parent != NO_ITEM) {
        if (told) {
            Adjust(parent, int64_t(Total(item) - m_changingTotal));
        } else {
            // Not told before: what the item took is not known, so its
            // parent's children are summed again.
            uint64_t sub = 0;
            for (const TreeItem c : m_tree.Children(parent))
                sub += Total(c);
            At(parent);
            Adjust(parent, int64_t(sub - Sub(parent)));
        }
    }
    m_dirtyItems.insert(item);
    m_dirtyBlocks.insert(item);
    m_dirtySizes.insert(item);
    if (const TreeItem parent = m_tree.Parent(item); parent != NO_ITEM)
        m_dirtyBlocks.insert(parent);
}

// ---- the rules ----

void ProblemChecker::CheckItem(TreeItem item, std::vector<Problem> &out)
{
    if (item == m_tree.Root())
        return;   // the root stands for the file, not for a record
    int warnings = 0;
    if (const std::optional<int32_t> target = CheckRecord(item, out, warnings))
        IndexJump(item, *target);
    SetWarnings(item, warnings);
}

void ProblemChecker::SetWarnings(TreeItem item, int count)
{
    Node &n = m_nodes[size_t(item)];
    const int before = WarningsOf(item);
    if (before == count)
        return;
    m_warnings += count - before;
    m_warnedItems += (count > 0) - (before > 0);
    n.warnings = uint8_t(std::min(count, int(WARNINGS_MANY)));
    if (count >= WARNINGS_MANY)
        m_warningsMany[item] = count;
    else if (before >= WARNINGS_MANY)
        m_warningsMany.erase(item);
}

std::optional<int32_t> ProblemChecker::CheckRecord(TreeItem item, std::vector<Problem> &out, int &warnings)
{
    const auto fail = [&out, item](TreeRule rule) { out.push_back({item, ProblemSeverity::Error, TreeRuleText(rule)}); };
    // The jump it was, if it was one, leaves the index; the check puts it back.
    Unindex(item);
    const int r = m_tree.GetRecordIndex(item);
    if (r < 0 || r >= m_scn.GetCount()) {
        fail(TreeRule::NoRecord);
        return std::nullopt;
    }
    if (m_shown.Of(r) > 1)
        fail(TreeRule::SharedRecord);
    const uint32_t code = m_scn.CodeAt(r);
    const int level = m_nodes[size_t(item)].level;
    if (level == 1 && code != CODE_SCENE)
        fail(TreeRule::NotScene);
    else if (level == 2 && code != CODE_SECTION)
        fail(TreeRule::NotSection);
    else if (level >= 3) {
        if (code == CODE_SCENE || code == CODE_SECTION)
            fail(TreeRule::SceneOrSectionAsCode);
        else if (code >= uint32_t(CODE_COUNT))
            fail(TreeRule::BadCodeNumber);
        else if (!m_scn.ParamsAsLoaded(r) && LoaderParamSize(code, m_scn.ParamsAt(r)) != m_scn.ParamsAt(r).size())
            fail(TreeRule::BrokenParams);
        else if (m_warningRule)
            warnings = m_warningRule(m_scn, r, nullptr);
    }
    if (code != CODE_JUMP)
        return std::nullopt;
    int32_t target = -1;
    if (!m_scn.GetJumpTarget(r, target)) {
        fail(TreeRule::InvalidJump);
        return std::nullopt;
    }
    const auto shown = [this](int r) { return m_shown.Of(r) != 0; };
    const uint32_t tcode = target >= 0 && target < m_scn.GetCount() ? m_scn.CodeAt(target) : 0;
    if (const auto rule = JumpTargetRule(m_scn, target, shown))
        fail(*rule);
    else if (const auto f = m_foreign.find(item); f != m_foreign.end() && f->second.target == target)
        out.push_back({item, ProblemSeverity::Warning, ForeignJumpText(f->second.was, target, tcode)});
    return target;
}

// What a pasted jump's warning says: the document it came from, the code it
// went to there, and the record and code it goes to here (both codes named
// as the tree names them), or that the code here reads as the one there.
QString ProblemChecker::ForeignJumpText(const JumpedTo &was, int target, uint32_t hereCode) const
{
    const auto name = [](uint32_t c) {
        const char16_t *n = GetCodeName(c);
        return n ? QCoreApplication::translate("Words", QString::fromUtf16(n).toUtf8().constData())
                 : QString::number(c);
    };
    const QString from = was.document.isEmpty() ? QCoreApplication::translate("Core", "다른 문서") : was.document;
    if (was.code != hereCode)
        return QCoreApplication::translate("Core", "%1에서 붙여 넣은 이동: 그 문서에서는 %2(으)로 갔으나 이 문서에서는 명령ID:%3 %4(으)로 감")
            .arg(from, name(was.code))
            .arg(target)
            .arg(name(hereCode));
    if (was.params.isEmpty())
        return QCoreApplication::translate("Core", "%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2도 %3이지만, 그 문서에서 가던 코드와 같은 내용인지는 알 수 없음")
            .arg(from)
            .arg(target)
            .arg(name(hereCode));
    if (m_scn.ParamsAt(target) != QByteArrayView(was.params))
        return QCoreApplication::translate("Core", "%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2도 %3이지만, 인자가 그 문서에서 가던 코드와 다름")
            .arg(from)
            .arg(target)
            .arg(name(hereCode));
    return QCoreApplication::translate("Core", "%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2은(는) 그 문서에서 가던 코드와 같은 내용(%3)이지만, 같은 곳인지 확인하십시오")
        .arg(from)
        .arg(target)
        .arg(name(hereCode));
}

void ProblemChecker::CheckBlock(TreeItem parent, std::vector<Problem> &out)
{
    if (parent == m_tree.Root())
        return;
    switch (m_nodes[size_t(parent)].level) {
    case 1:
        CheckScene(parent, out);
        return;
    case 2:
        CheckSection(parent, out);
        return;
    default:
        if (m_tree.HasChildren(parent))
            CheckCodeBlock(parent, NestingOf(parent), out);
        return;
    }
}

void ProblemChecker::CheckSize(TreeItem item, std::vector<Problem> &out)
{
    const Node &n = m_nodes[size_t(item)];
    if (item == m_tree.Root()) {
        // Scene offsets are 32-bit and jump distances signed 32-bit: the
        // scene that takes the file past that says so.
        constexpr uint64_t LIMIT = uint64_t(std::numeric_limits<int32_t>::max());
        if (Total(item) <= LIMIT)
            return;
        uint64_t size = SCENARIO_HEADER_SIZE;
        for (TreeItem scene : m_tree.Children(item)) {
            size += Total(scene);
            if (size > LIMIT) {
                out.push_back({scene, ProblemSeverity::Error, TreeRuleText(TreeRule::FileTooLarge)});
                return;
            }
        }
        return;
    }
    if (CountedSub(item) <= MAX_TREE_BLOCK_BYTES)
        return;
    if (n.level == 2)
        out.push_back({item, ProblemSeverity::Error, TreeRuleText(TreeRule::SectionTooLong)});
    else if (n.level >= 3 && m_tree.HasChildren(item))
        out.push_back({item, ProblemSeverity::Error, TreeRuleText(TreeRule::BlockTooLong)});
}

void ProblemChecker::CheckScene(TreeItem scene, std::vector<Problem> &out)
{
    const std::span<const TreeItem> sections = m_tree.Children(scene);
    if (sections.empty())
        out.push_back({scene, ProblemSeverity::Error, TreeRuleText(TreeRule::SceneWithoutSection)});
    if (sections.size() > 0xFFFF)
        out.push_back({scene, ProblemSeverity::Error, TreeRuleText(TreeRule::TooManySections)});
}

void ProblemChecker::CheckSection(TreeItem section, std::vector<Problem> &out)
{
    const auto codeOf = [this](TreeItem item) { return CodeOf(item); };
    // The only section of its scene: code 2, then a code 0 carrying the
    // section's block, and nothing else.
    if (m_tree.ChildCount(m_tree.Parent(section)) == 1) {
        const RuleBreak broken = CheckSingleSectionRules(m_tree, section, codeOf, NoVisit());
        if (broken.Broken())
            out.push_back({broken.item, ProblemSeverity::Error, TreeRuleText(broken.rule)});
        return;
    }
    CheckCodeBlock(section, 1, out);
}

// How deep the block under carrier lies, as the loader counts: a section's
// block (or the block of the code 0 of a scene's only section) is 1.
int ProblemChecker::NestingOf(TreeItem carrier) const
{
    const int level = m_nodes[size_t(carrier)].level;
    TreeItem scene = carrier;
    while (m_tree.Parent(scene) != m_tree.Root())
        scene = m_tree.Parent(scene);
    return m_tree.ChildCount(scene) == 1 ? level - 2 : level - 1;
}

// The block rules, as the loader reads a block: every break, each at its
// own code, the codes after a break read afresh.
void ProblemChecker::CheckCodeBlock(TreeItem parent, int nesting, std::vector<Problem> &out)
{
    EveryBreak found;
    CheckBlockRules(m_tree, parent, nesting, Scenario::MAX_BLOCK_NESTING,
                    [this](TreeItem item) { return CodeOf(item); }, found);
    for (const RuleBreak &b : found.breaks)
        out.push_back({b.item, ProblemSeverity::Error, TreeRuleText(b.rule)});
}

// ---- findings ----

void ProblemChecker::Unindex(TreeItem item)
{
    Node &n = m_nodes[size_t(item)];
    if (!n.jumpIndexed)
        return;
    n.jumpIndexed = false;
    const auto target = m_jumpTargets.find(item);
    if (target == m_jumpTargets.end())
        return;
    const auto [from, to] = m_jumpsTo.equal_range(target->second);
    for (auto it = from; it != to; ++it)
        if (it->second == item) {
            m_jumpsTo.erase(it);
            break;
        }
    m_jumpTargets.erase(target);
}

void ProblemChecker::IndexJump(TreeItem item, int32_t target)
{
    Unindex(item);
    m_nodes[size_t(item)].jumpIndexed = true;
    m_jumpTargets[item] = target;
    m_jumpsTo.emplace(target, item);
}

void ProblemChecker::Store(std::unordered_map<TreeItem, std::vector<Problem>> &map, TreeItem key,
                           std::vector<Problem> found)
{
    if (!map.empty())
        Drop(map, key);
    if (found.empty())
        return;
    for (const Problem &p : found)
        ++(p.severity == ProblemSeverity::Error ? m_errors : m_warnings);
    map.emplace(key, std::move(found));
}

void ProblemChecker::Drop(std::unordered_map<TreeItem, std::vector<Problem>> &map, TreeItem key)
{
    const auto it = map.find(key);
    if (it == map.end())
        return;
    for (const Problem &p : it->second)
        --(p.severity == ProblemSeverity::Error ? m_errors : m_warnings);
    map.erase(it);
}

void ProblemChecker::Update()
{
    if (m_all) {
        m_all = false;
        ++m_fullChecks;
        Reset();
    }
    std::vector<Problem> found;
    for (Group &g : Groups()) {
        for (TreeItem x : g.dirty) {
            if (!m_tree.IsValid(x))
                continue;
            found.clear();
            (this->*g.check)(x, found);
            Store(g.found, x, found);
        }
        g.dirty.clear();
    }
}

// The stored problems whose item is item, and the warnings of its record,
// in the order of one item's problems.
void ProblemChecker::AddProblemsOf(TreeItem item, const std::vector<Problem> &stored, std::vector<Problem> &out,
                                   bool warnings)
{
    const size_t first = out.size();
    for (const Problem &p : stored)
        if (p.item == item)
            out.push_back(p);
    const int record = m_tree.GetRecordIndex(item);
    if (warnings && m_warningRule && size_t(item) < m_nodes.size() && m_nodes[size_t(item)].warnings > 0 &&
        record >= 0 && record < m_scn.GetCount()) {
        std::vector<QString> texts;
        m_warningRule(m_scn, record, &texts);
        for (QString &t : texts)
            out.push_back({item, ProblemSeverity::Warning, std::move(t)});
    }
    std::sort(out.begin() + ptrdiff_t(first), out.end(), [](const Problem &a, const Problem &b) {
        return a.severity != b.severity ? a.severity < b.severity : a.message < b.message;
    });
}

std::vector<Problem> ProblemChecker::Errors()
{
    Update();
    return Collect(SIZE_MAX, false);
}

std::vector<Problem> ProblemChecker::Problems(size_t limit)
{
    Update();
    return Collect(limit, true);
}

std::vector<Problem> ProblemChecker::Collect(size_t limit, bool warnings)
{
    // Few items with problems: each one's place in the tree, sorted. Many
    // (a warning on most codes) and only the first asked for: a walk of the
    // tree from the top, which stops when it has them.
    constexpr int SORT_AT_MOST = 20000;
    const size_t total = size_t(m_errors) + size_t(m_warnings);
    if (warnings && limit < total && m_warnedItems > SORT_AT_MOST)
        return WalkProblems(limit);
    std::unordered_map<TreeItem, std::vector<Problem>> stored = StoredByItem(warnings);
    if (warnings && m_warnedItems > 0)
        for (size_t i = 0; i < m_nodes.size(); ++i)
            if (m_nodes[i].warnings > 0)
                stored.try_emplace(TreeItem(i));
    // Tree order: the rows from the root down, compared as words are.
    std::vector<std::pair<std::vector<int>, TreeItem>> order;
    order.reserve(stored.size());
    for (const auto &[item, list] : stored) {
        std::vector<int> path;
        for (TreeItem x = item; x != NO_ITEM && x != m_tree.Root(); x = m_tree.Parent(x))
            path.push_back(m_tree.ChildRow(x));
        std::reverse(path.begin(), path.end());
        order.emplace_back(std::move(path), item);
    }
    std::sort(order.begin(), order.end());
    std::vector<Problem> all;
    for (const auto &[path, item] : order) {
        AddProblemsOf(item, stored[item], all, warnings);
        if (all.size() >= limit)
            break;
    }
    if (all.size() > limit)
        all.resize(limit);
    return all;
}

// The stored findings (not the warnings of the rule) by the item they name;
// errors alone unless warnings.
std::unordered_map<TreeItem, std::vector<Problem>> ProblemChecker::StoredByItem(bool warnings) const
{
    std::unordered_map<TreeItem, std::vector<Problem>> stored;
    for (const Group &g : Groups())
        for (const auto &[key, list] : g.found)
            for (const Problem &p : list)
                if (warnings || p.severity == ProblemSeverity::Error)
                    stored[p.item].push_back(p);
    return stored;
}

std::vector<Problem> ProblemChecker::WalkProblems(size_t limit)
{
    std::vector<Problem> out;
    WalkItems([&](std::vector<Problem> &of) {
        out.insert(out.end(), std::make_move_iterator(of.begin()), std::make_move_iterator(of.end()));
        return out.size() < limit;
    });
    if (out.size() > limit)
        out.resize(limit);
    return out;
}

void ProblemChecker::ForEachProblem(const std::function<void(const Problem &)> &f)
{
    Update();
    WalkItems([&f](std::vector<Problem> &of) {
        for (const Problem &p : of)
            f(p);
        return true;
    });
}

void ProblemChecker::WalkItems(const std::function<bool(std::vector<Problem> &)> &take)
{
    const std::unordered_map<TreeItem, std::vector<Problem>> stored = StoredByItem(true);
    static const std::vector<Problem> none;
    std::vector<Problem> one;
    std::vector<TreeItem> stack;
    if (m_tree.Root() != NO_ITEM)
        stack.push_back(m_tree.Root());
    while (!stack.empty()) {
        const TreeItem x = stack.back();
        stack.pop_back();
        const auto it = stored.find(x);
        one.clear();
        AddProblemsOf(x, it != stored.end() ? it->second : none, one, true);
        if (!one.empty() && !take(one))
            return;
        const std::span<const TreeItem> kids = m_tree.Children(x);
        stack.insert(stack.end(), kids.rbegin(), kids.rend());
    }
}

std::vector<Problem> ProblemChecker::ProblemsAt(TreeItem item)
{
    Update();
    std::vector<Problem> stored;
    const auto collect = [&](const std::unordered_map<TreeItem, std::vector<Problem>> &map, TreeItem key) {
        if (const auto it = map.find(key); it != map.end())
            stored.insert(stored.end(), it->second.begin(), it->second.end());
    };
    collect(m_itemProblems, item);
    collect(m_blockProblems, item);
    collect(m_sizeProblems, item);
    if (const TreeItem parent = m_tree.Parent(item); parent != NO_ITEM)
        collect(m_blockProblems, parent);
    if (m_tree.Root() != NO_ITEM && m_tree.Parent(item) == m_tree.Root())
        collect(m_sizeProblems, m_tree.Root());   // the file too large, at a scene
    std::vector<Problem> out;
    if (m_tree.IsValid(item))
        AddProblemsOf(item, stored, out, true);
    return out;
}

int ProblemChecker::ErrorCount()
{
    Update();
    return m_errors;
}

int ProblemChecker::WarningCount()
{
    Update();
    return m_warnings;
}
