/*
 * Carries out edits on a scenario tree (parameter changes, inserts, deletes, moves, clipboard and
 * dragging) and answers beforehand whether an edit is allowed. A tree item stands for a record by
 * its index: removing an item only detaches it, and moving one attaches a new item, so results
 * carry the item that is now in the tree. The top of each attached subtree passes through Added
 * and each detached one through Remove, which tell the history while a Step is open. Larger edits
 * call the smaller ones inside their own Step. A paste places its records first and then adjusts
 * the jumps among them.
 */
#include "treecommands.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include <QFileInfo>

#include "codeclipboard.h"
#include "edithistory.h"
#include "scenariodocument.h"

namespace {
// Accepted as the head of a sub-event, beside the test codes and CODE_INNER_INFO.
constexpr int CODE_CHOICE = 18;
}

// Lists item and everything below it, parents before children and siblings in row order; an
// invalid item gives an empty list. DropMove pairs a subtree with its pasted copy by position, so
// it depends on this order.
std::vector<TreeItem> SubtreeItems(const ScenarioTree &tree, TreeItem item)
{
    std::vector<TreeItem> out;
    if (!tree.IsValid(item))
        return out;
    // Iterative pre-order: pasted blocks can nest deeper than a call stack likes.
    std::vector<TreeItem> stack{item};
    while (!stack.empty()) {
        const TreeItem it = stack.back();
        stack.pop_back();
        out.push_back(it);
        const std::span<const TreeItem> kids = tree.Children(it);
        // Pushed last to first, so that the first child is on top: children A, B, C go in as C, B,
        // A, and A comes out with its whole subtree before B.
        for (auto k = kids.rbegin(); k != kids.rend(); ++k)
            stack.push_back(*k);
    }
    return out;
}

// One step of the history around a command; nested commands join the
// outermost one, whose name and selection the step takes.
class TreeCommands::Step
{
public:
    // name: as written, marked for the translators; the window shows it translated.
    Step(EditHistory &history, const char *name) : m_history(history)
    {
        m_history.BeginStep(QString::fromUtf8(name));
    }
    // Ending the step here closes it on each early return too. Insert counts on that: it opens its
    // step before the checks that may refuse.
    ~Step() { m_history.EndStep(m_undo, m_redo); }
    // A copy would end the same step twice.
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;
    // What to select after undo (the item the command acted on) and after redo.
    void Select(TreeItem undo, TreeItem redo)
    {
        m_undo = undo;
        m_redo = redo;
    }

private:
    EditHistory &m_history;
    // Stays NO_ITEM when the command returns before it calls Select.
    TreeItem m_undo = NO_ITEM;
    TreeItem m_redo = NO_ITEM;
};

TreeCommands::TreeCommands(ScenarioDocument &doc)
    : m_doc(doc), m_clip(doc.Clipboard()), m_tree(doc.Tree()), m_scn(doc.GetScenario()), m_hist(doc.History()),
      m_problems(doc.Problems())
{
}

// Records an item just put into the tree and hands it back, so it can wrap the insert call.
// NO_ITEM is passed on without a record.
TreeItem TreeCommands::Added(TreeItem item)
{
    if (item != NO_ITEM)
        m_hist.RecordAttach(item);
    return item;
}

void TreeCommands::Remove(TreeItem item)
{
    // Parent and row are read before the detach, while the item still has a place; the history
    // needs both to put it back.
    const TreeItem parent = m_tree.Parent(item);
    const int row = m_tree.ChildRow(item);
    if (m_tree.DetachItem(item))
        m_hist.RecordDetach(item, parent, row);
}

int TreeCommands::Record(TreeItem item) const
{
    return m_tree.GetRecordIndex(item);
}

int64_t TreeCommands::Depth(TreeItem item) const
{
    return m_scn.GetDepth(Record(item));
}

int64_t TreeCommands::Code(TreeItem item) const
{
    return m_scn.GetCode(Record(item));
}

// Whether item shows a record. Depth and Code use the record index unchecked, so commands ask this
// first. Validity is tested before the rest, which needs a valid item.
bool TreeCommands::IsCodeItem(TreeItem item) const
{
    return m_tree.IsValid(item) && item != m_tree.Root() && Record(item) != -1;
}

// ---- enabled rules ----

bool TreeCommands::CanEdit(TreeItem sel) const
{
    return m_tree.IsValid(sel) && sel != m_tree.Root();
}

// Looks only for a sibling to pass. MoveItem can still refuse when the item and that sibling both
// have children.
bool TreeCommands::CanMoveUp(TreeItem sel) const
{
    return CanEdit(sel) && m_tree.PrevSibling(sel) != NO_ITEM;
}

bool TreeCommands::CanMoveDown(TreeItem sel) const
{
    return CanEdit(sel) && m_tree.NextSibling(sel) != NO_ITEM;
}

// Says only that there is something to paste and a place for it; whether the two fit is left to
// PasteRefusal.
bool TreeCommands::CanPaste(TreeItem sel) const
{
    return CanEdit(sel) && !m_clip.IsEmpty();
}

// The root counts here, unlike in the edit rules, since expanding changes no record.
bool TreeCommands::CanExpandAll(TreeItem sel) const
{
    return m_tree.IsValid(sel);
}

// ---- edit ----

bool TreeCommands::EditOpensDialog(TreeItem item) const
{
    if (!IsCodeItem(item))
        return false;
    // Codes outside 0 to CODE_COUNT - 1 are stepped over, the same range ReplaceParams accepts.
    const int64_t code = Code(item);
    if (code < 0 || code >= CODE_COUNT)
        return false;
    // CODE_VAR_CHECK opens the dialog even when its record has no parameters.
    return m_scn.GetParamCount(Record(item)) > 0 || code == CODE_VAR_CHECK;
}

// Anything but a code in the known range gives an empty result, not a refusal.
CommandResult TreeCommands::ReplaceParams(TreeItem item, const QByteArray &params)
{
    if (!IsCodeItem(item) || Code(item) < 0 || Code(item) >= CODE_COUNT)
        return {};
    return PutParams(item, params, QT_TRANSLATE_NOOP("Core", "수정"));
}

// The shared end of ReplaceParams and SetJumpTarget; the caller has made sure that item is a code
// item.
CommandResult TreeCommands::PutParams(TreeItem item, const QByteArray &params, const char *stepName)
{
    const int r = Record(item);
    CodeRecord rec = m_scn.GetRecord(r);
    // Unchanged bytes return before a step is opened, so confirming an edit without a change adds
    // nothing to undo.
    if (rec.params == params)
        return {item, {}};
    Step step(m_hist, stepName);
    // Recorded before rec is overwritten below, while it still holds the old bytes.
    m_hist.RecordParams(item, rec.params, params);
    rec.params = params;
    // The two notices enclose the write: the first goes out while the record still has its old
    // parameters, the second when it has the new ones.
    m_tree.NotifyItemChanging(item);
    m_scn.SetRecord(r, rec);
    m_tree.NotifyItemChanged(item);
    step.Select(item, item);
    return {item, {}};
}

CommandResult TreeCommands::SetJumpTarget(TreeItem jump, TreeItem target)
{
    if (!IsCodeItem(jump) || Code(jump) != CODE_JUMP)
        return CommandResult::Refuse(QT_TRANSLATE_NOOP("Core", "도전 코드(76:무조건도전)를 고른 뒤에만 대상을 지정할 수 있음"));
    // An invalid target becomes -1 and is left to JumpTargetRule to judge.
    const int to = m_tree.IsValid(target) ? m_tree.GetRecordIndex(target) : -1;
    // A deleted code leaves its record in the scenario, so an index within range is not enough:
    // the callback tells the rule whether an item of the tree still shows the record.
    if (const auto rule = JumpTargetRule(m_scn, to, [this](int r) { return m_tree.FindItemByRecord(r) != NO_ITEM; }))
        return {NO_ITEM, TreeRuleText(*rule)};
    QByteArray params = m_scn.GetRecord(Record(jump)).params;
    Scenario::SetJumpTargetParams(params, uint32_t(to));
    return PutParams(jump, params, QT_TRANSLATE_NOOP("Core", "도전 대상 지정"));
}

// Changes the parameters of many items as one undo step. Unsuitable items and unchanged ones are
// passed over; the result is the first item changed, or NO_ITEM when there was none.
CommandResult TreeCommands::ReplaceParamsOfItems(const std::vector<std::pair<TreeItem, QByteArray>> &changes,
                                                 const char *stepName)
{
    TreeItem first = NO_ITEM;
    std::unique_ptr<Step> step;
    for (const auto &[item, params] : changes) {
        if (!IsCodeItem(item) || Code(item) < 0 || Code(item) >= CODE_COUNT)
            continue;
        const int r = Record(item);
        CodeRecord rec = m_scn.GetRecord(r);
        if (rec.params == params)
            continue;
        // Opened at the first real change, so a replace that alters nothing leaves no step. A null
        // stepName takes the default name.
        if (!step)
            step = std::make_unique<Step>(m_hist, stepName ? stepName : QT_TRANSLATE_NOOP("Core", "바꾸기"));
        m_hist.RecordParams(item, rec.params, params);
        rec.params = params;
        m_tree.NotifyItemChanging(item);
        m_scn.SetRecord(r, rec);
        m_tree.NotifyItemChanged(item);
        if (first == NO_ITEM)
            first = item;
    }
    if (step)
        step->Select(first, first);
    return {first, {}};
}

// ---- insert ----

TreeItem TreeCommands::PlaceNew(TreeItem item, int record, bool asChild)
{
    // item is the parent when asChild is set, otherwise the sibling the new item goes in front of.
    return asChild ? m_tree.AppendChild(item, record) : m_tree.InsertBefore(item, record);
}

// Tells the caller before Insert whether a code has to be chosen first. The cases must stay in
// line with the branches of Insert.
TreeCommands::InsertMode TreeCommands::InsertModeFor(TreeItem sel) const
{
    if (!IsCodeItem(sel))
        return InsertMode::Nothing;
    const int64_t depth = Depth(sel);
    if (depth == 0 || depth == 1)
        return InsertMode::Direct;
    if (depth == 2 && Code(sel) == CODE_INNER_INFO)
        return InsertMode::Direct;   // refused at once, no code choice
    return InsertMode::NeedsCode;
}

// Inserts before sel, with a new item of the same level: a scene before a scene, a section before
// a section, otherwise chosenCode. At depths 0 and 1 chosenCode is ignored; below them a negative
// one means that nothing was chosen.
CommandResult TreeCommands::Insert(TreeItem sel, int chosenCode)
{
    if (!IsCodeItem(sel))
        return {};
    Step step(m_hist, QT_TRANSLATE_NOOP("Core", "추가"));
    const int64_t depth = Depth(sel);
    if (depth == 0 || depth == 1) {
        const TreeItem added = depth == 0 ? InsertScene(sel) : InsertSection(sel, false);
        step.Select(sel, added);
        return {added, {}};
    }
    // The first code of a section has to stay first, and this command inserts in front of the
    // selection.
    if (depth == 2 && Code(sel) == CODE_INNER_INFO)
        return CommandResult::Refuse(QT_TRANSLATE_NOOP("Core", "不能在这里添加代码"),
                                     QT_TRANSLATE_NOOP("Core", "Section의 첫 코드는 Code2여야 하므로 그 앞에는 코드를 넣을 수 없음"));
    if (chosenCode < 0)
        return {};   // the code choice was cancelled
    if (chosenCode <= 2)
        return CommandResult::Refuse(QT_TRANSLATE_NOOP("Core", "Code0、1、2不能手工添加"));
    if (depth == 2 && !IsTestCode(chosenCode))
        return CommandResult::Refuse(QT_TRANSLATE_NOOP("Core", "Section下的Code2后只能跟测试代码"));
    const int n = m_scn.AppendNewCode(chosenCode, uint32_t(depth));
    // No record was made; the step closes with nothing in it.
    if (n < 0)
        return {};
    const TreeItem item = Added(m_tree.InsertBefore(sel, n));
    step.Select(sel, item);
    return {item, {}};
}

TreeItem TreeCommands::InsertCode(TreeItem item, int code, bool asChild)
{
    // A code lives in a section or deeper, never beside a section or scene.
    if (!IsCodeItem(item) || Depth(item) + (asChild ? 1 : 0) < 2)
        return NO_ITEM;
    // The record's depth has to match its place: as a child of a section (depth 1) it is 1 + 1 =
    // 2, beside a code at depth 3 it stays 3.
    const int n = m_scn.AppendNewCode(code, uint32_t(Depth(item) + (asChild ? 1 : 0)));
    if (n < 0)
        return NO_ITEM;
    Step step(m_hist, QT_TRANSLATE_NOOP("Core", "추가"));
    const TreeItem added = Added(PlaceNew(item, n, asChild));
    step.Select(item, added);
    return added;
}

// Adds a scene before sceneItem with one section already in it, so the new scene is not left
// empty. The inner inserts join this step.
TreeItem TreeCommands::InsertScene(TreeItem sceneItem)
{
    if (!IsCodeItem(sceneItem) || Depth(sceneItem) != 0)
        return NO_ITEM;
    Step step(m_hist, QT_TRANSLATE_NOOP("Core", "추가"));
    const int n = m_scn.AppendNewCode(CODE_SCENE, 0);
    const TreeItem scene = Added(m_tree.InsertBefore(sceneItem, n));
    InsertSection(scene, true);
    step.Select(sceneItem, scene);
    return scene;
}

TreeItem TreeCommands::InsertSection(TreeItem item, bool asChild)
{
    // The new section must end up at depth 1: inside a scene (0 + 1) or beside another section (1
    // + 0).
    if (!IsCodeItem(item) || Depth(item) + (asChild ? 1 : 0) != 1)
        return NO_ITEM;
    Step step(m_hist, QT_TRANSLATE_NOOP("Core", "추가"));
    CodeRecord rec;
    rec.code = CODE_SECTION;
    rec.depth = 1;
    const int n = m_scn.AppendRecord(rec);
    const TreeItem section = Added(PlaceNew(item, n, asChild));
    // Children are appended in call order, so CODE_INNER_INFO comes first, as Insert and
    // DeleteRefusal expect. After it, also at depth 2, comes a CODE_EVENT_END, which holds a
    // further CODE_EVENT_END at depth 3.
    InsertCode(section, CODE_INNER_INFO, true);
    const TreeItem end = InsertCode(section, CODE_EVENT_END, true);
    if (end != NO_ITEM)
        InsertCode(end, CODE_EVENT_END, true);
    step.Select(item, section);
    return section;
}

// Changes nothing, so it can be asked before a code is chosen. The result holds sel when the
// insert may go on, a text when it is refused, and neither when sel is no code item.
CommandResult TreeCommands::CheckInsertSubEvent(TreeItem sel) const
{
    if (!IsCodeItem(sel))
        return {};
    const TreeItem prev = m_tree.PrevSibling(sel);
    if (Depth(sel) < 3)
        return CommandResult::Refuse(QT_TRANSLATE_NOOP("Core", "不能在这里添加子事件"),
                                     QT_TRANSLATE_NOOP("Core", "자사건은 Section의 사건 블록 안에만 넣을 수 있음"));
    // CODE_SUBEVENT and the code after it form a pair, and an insert before sel would separate
    // them.
    if (prev != NO_ITEM && Code(prev) == CODE_SUBEVENT)
        return CommandResult::Refuse(QT_TRANSLATE_NOOP("Core", "不能在这里添加子事件"),
                                     QT_TRANSLATE_NOOP("Core", "자사건(Code1) 바로 다음 코드는 그 자사건의 머리라 그 앞에는 넣을 수 없음"));
    return {sel, {}};
}

CommandResult TreeCommands::InsertSubEvent(TreeItem sel, int chosenCode)
{
    CommandResult check = CheckInsertSubEvent(sel);
    if (check.Refused() || check.item == NO_ITEM)
        return check;
    if (chosenCode < 0)
        return {};
    if (const char *why = SubEventHeadRefusal(chosenCode))
        return CommandResult::Refuse(why);
    Step step(m_hist, QT_TRANSLATE_NOOP("Core", "자사건추가"));
    // The head goes in first because the other two are placed by it: the end code inside it,
    // CODE_SUBEVENT in front of it. The rows then read CODE_SUBEVENT, head, sel.
    const TreeItem head = InsertCode(sel, chosenCode, false);
    if (head == NO_ITEM)
        return {};
    InsertCode(head, CODE_EVENT_END, true);
    InsertCode(head, CODE_SUBEVENT, false);
    step.Select(sel, head);
    return {head, {}};
}

// Returns nullptr when code may head a sub-event, otherwise the untranslated reason. Needs no
// item, only the code.
const char *TreeCommands::SubEventHeadRefusal(int code)
{
    if (code <= 1)
        return QT_TRANSLATE_NOOP("Core", "子事件后不能跟Code0、1");
    if (code != int(CODE_INNER_INFO) && code != CODE_CHOICE && !IsTestCode(code))
        return QT_TRANSLATE_NOOP("Core", "子事件后只能跟测试代码、选择框和Code2");
    return nullptr;
}

// ---- delete and move ----

const char *TreeCommands::DeleteRefusal(TreeItem item) const
{
    // The caller has checked that item is a code item; Code and Depth are read here without a
    // test.
    if (Code(item) == CODE_EVENT_END)
        return QT_TRANSLATE_NOOP("Core", "事件结束代码不允许删除");
    // Only at depth 2, where it opens a section. Deeper down, for example as the head of a
    // sub-event, the same code can be deleted.
    if (Depth(item) == 2 && Code(item) == CODE_INNER_INFO)
        return QT_TRANSLATE_NOOP("Core", "顶层的Code2不能删除");
    // Applies at any depth: an item without siblings cannot go.
    if (m_tree.PrevSibling(item) == NO_ITEM && m_tree.NextSibling(item) == NO_ITEM)
        return QT_TRANSLATE_NOOP("Core", "唯一的Section或Scene삭제불능");
    return nullptr;
}

// Expects siblings without duplicates, as InRowOrder leaves them, since the number of items is
// compared with the parent's child count. With two siblings selected, each passes alone because
// the other remains, and only the count, 2 of 2, stops the pair.
const char *TreeCommands::DeleteRefusal(const std::vector<TreeItem> &items) const
{
    for (TreeItem it : items)
        if (const char *why = DeleteRefusal(it))
            return why;
    // Every sibling at once leaves none: what deleting the last alone says.
    if (!items.empty() && int(items.size()) == m_tree.ChildCount(m_tree.Parent(items.front())))
        return QT_TRANSLATE_NOOP("Core", "唯一的Section或Scene삭제불능");
    return nullptr;
}

CommandResult TreeCommands::DeleteItem(TreeItem item)
{
    return DeleteItems({item});
}

// Deletes all the items or none. A finished delete and an unusable selection both give an empty
// result; only a refusal carries a text.
CommandResult TreeCommands::DeleteItems(std::vector<TreeItem> items)
{
    if (!InRowOrder(items))
        return {};
    if (const char *why = DeleteRefusal(items))
        return CommandResult::Refuse(why);
    // Read before the removal, while the items still have siblings.
    const TreeItem next = m_tree.NextSibling(items.back());
    const TreeItem prev = m_tree.PrevSibling(items.front());
    Step step(m_hist, QT_TRANSLATE_NOOP("Core", "삭제"));
    for (TreeItem it : items)
        Remove(it);
    // After redo, the item that takes the deleted ones' place.
    step.Select(items.front(), next != NO_ITEM ? next : prev);
    return {};
}

// Accepts a selection that is not empty, holds only code items, has one parent and names no item
// twice, and sorts it by row: rows 5, 2, 3 become 2, 3, 5. Callers rely on front() and back()
// being its upper and lower ends afterwards.
bool TreeCommands::InRowOrder(std::vector<TreeItem> &items) const
{
    if (items.empty())
        return false;
    for (TreeItem it : items)
        if (!IsCodeItem(it))
            return false;
    // The common parent is settled before sorting, as row numbers compare only among siblings.
    const TreeItem parent = m_tree.Parent(items.front());
    for (TreeItem it : items)
        if (m_tree.Parent(it) != parent)
            return false;
    std::sort(items.begin(), items.end(),
              [this](TreeItem a, TreeItem b) { return m_tree.ChildRow(a) < m_tree.ChildRow(b); });
    // Sorting has brought equal items together, so A, B, A has become A, A, B and the pair is
    // found.
    return std::adjacent_find(items.begin(), items.end()) == items.end();
}

// Takes its own copy, so the caller's order is not touched by the sort.
bool TreeCommands::AreSiblings(std::vector<TreeItem> items) const
{
    return InRowOrder(items);
}

// Puts a record back as a new item beside anchor. Only that one record returns, not a subtree, so
// callers use it for items without children. Inside a larger command the selection set here gives
// way to that command's own.
TreeItem TreeCommands::ReinsertRecord(TreeItem anchor, int record, bool after)
{
    Step step(m_hist, QT_TRANSLATE_NOOP("Core", "추가"));
    const TreeItem item = Added(after ? m_tree.InsertAfter(anchor, record) : m_tree.InsertBefore(anchor, record));
    step.Select(anchor, item);
    return item;
}

CommandResult TreeCommands::MoveItem(TreeItem item, bool down)
{
    if (!IsCodeItem(item))
        return {};
    const TreeItem neighbour = down ? m_tree.NextSibling(item) : m_tree.PrevSibling(item);
    if (neighbour == NO_ITEM)
        return {};
    // A leaf is taken out itself and put past the neighbour, as a new item. One with children
    // cannot be rebuilt this way, so further below the neighbour hops over it.
    if (!m_tree.HasChildren(item)) {
        Step step(m_hist, down ? QT_TRANSLATE_NOOP("Core", "하락") : QT_TRANSLATE_NOOP("Core", "상승"));
        const int record = Record(item);
        Remove(item);
        const TreeItem moved = ReinsertRecord(neighbour, record, down);
        step.Select(item, moved);
        return {moved, {}};
    }
    if (m_tree.HasChildren(neighbour))
        return CommandResult::Refuse(QT_TRANSLATE_NOOP("Core", "无法移动两个含子项的节点"));
    Step step(m_hist, down ? QT_TRANSLATE_NOOP("Core", "하락") : QT_TRANSLATE_NOOP("Core", "상승"));
    const int record = Record(neighbour);
    Remove(neighbour);
    // The neighbour goes to the opposite side: moving item down puts the sibling below it in front
    // of it. The item and its subtree stay attached throughout.
    ReinsertRecord(item, record, !down);
    step.Select(item, item);
    return {item, {}};
}

// Tests only the edge the selection moves towards; MoveItems can still refuse because of children.
bool TreeCommands::CanMoveItems(std::vector<TreeItem> items, bool down) const
{
    if (!InRowOrder(items))
        return false;
    return (down ? m_tree.NextSibling(items.back()) : m_tree.PrevSibling(items.front())) != NO_ITEM;
}

CommandResult TreeCommands::MoveItems(std::vector<TreeItem> items, bool down)
{
    if (!InRowOrder(items))
        return {};
    // A single item follows the rules of MoveItem; only the list of moved items is filled in here.
    if (items.size() == 1) {
        CommandResult r = MoveItem(items.front(), down);
        if (!r.Refused() && r.item != NO_ITEM)
            r.items = {r.item};
        return r;
    }
    // When the outermost item has no room, nothing moves, even if there are gaps further inside
    // the selection.
    if ((down ? m_tree.NextSibling(items.back()) : m_tree.PrevSibling(items.front())) == NO_ITEM)
        return {};
    // Runs of neighbouring items move as one block: the sibling beside the
    // block goes to its other side, so each item moves one place. Where that
    // sibling has children it cannot be moved alone, and the block's items
    // go past it instead (none of them may have children then, as for one).
    std::vector<std::vector<TreeItem>> runs;
    // Selected rows 1, 2 and 4 give the runs {1, 2} and {4}.
    for (TreeItem it : items) {
        if (runs.empty() || m_tree.NextSibling(runs.back().back()) != it)
            runs.emplace_back();
        runs.back().push_back(it);
    }
    // Looked up afresh for each use, since moving one run can change the items beside another.
    const auto beside = [&](const std::vector<TreeItem> &run) {
        return down ? m_tree.NextSibling(run.back()) : m_tree.PrevSibling(run.front());
    };
    // All runs are checked before the step opens, so a refusal leaves the tree as it was.
    for (const std::vector<TreeItem> &run : runs) {
        const TreeItem n = beside(run);
        if (n == NO_ITEM || !m_tree.HasChildren(n))
            continue;
        for (TreeItem it : run)
            if (m_tree.HasChildren(it))
                return CommandResult::Refuse(QT_TRANSLATE_NOOP("Core", "无法移动两个含子项的节点"));
    }
    if (down)
        std::reverse(runs.begin(), runs.end());
    Step step(m_hist, down ? QT_TRANSLATE_NOOP("Core", "하락") : QT_TRANSLATE_NOOP("Core", "상승"));
    std::vector<TreeItem> moved;
    for (const std::vector<TreeItem> &run : runs) {
        const TreeItem n = beside(run);
        if (n == NO_ITEM)
            continue;   // the last block down (first up) of a selection at the end
        if (!m_tree.HasChildren(n)) {
            // The sibling jumps over the whole block: with rows A, B, x, moving A and B down gives
            // x, A, B. The block's items are not replaced, so they go into moved as they are.
            const int record = Record(n);
            Remove(n);
            ReinsertRecord(down ? run.front() : run.back(), record, !down);
            moved.insert(moved.end(), run.begin(), run.end());
            continue;
        }
        std::vector<TreeItem> placed;
        if (down) {
            // Each item lands directly after n, so the last must go first: for A and B, placing B
            // gives n, B and then A gives n, A, B. placed is filled from the front to match.
            for (auto it = run.rbegin(); it != run.rend(); ++it) {
                const int record = Record(*it);
                Remove(*it);
                placed.insert(placed.begin(), ReinsertRecord(n, record, true));
            }
        } else {
            // Upwards each item lands directly before n, so the natural order holds: A, then B,
            // gives A, B, n.
            for (TreeItem it : run) {
                const int record = Record(it);
                Remove(it);
                placed.push_back(ReinsertRecord(n, record, false));
            }
        }
        moved.insert(moved.end(), placed.begin(), placed.end());
    }
    // Moving down handles the runs from last to first, so moved is not in row order yet, and
    // front() has to be the topmost item.
    std::sort(moved.begin(), moved.end(),
              [this](TreeItem a, TreeItem b) { return m_tree.ChildRow(a) < m_tree.ChildRow(b); });
    step.Select(items.front(), moved.front());
    CommandResult result{moved.front(), {}};
    result.items = std::move(moved);
    return result;
}

// ---- clipboard ----

void TreeCommands::CopyToClipboard(const std::vector<TreeItem> &items, CodeClipboard &clip) const
{
    // all and starts run in parallel: each record to copy, and whether it begins a copied item.
    // The records are added to whatever clip already holds; clearing it and setting the source is
    // up to the caller.
    std::vector<TreeItem> all;
    std::vector<char> starts;
    for (TreeItem item : items) {
        // The root is no record: copying it would put the whole scenario
        // under a pseudo-record on the clipboard.
        if (!IsCodeItem(item))
            continue;
        const std::vector<TreeItem> sub = SubtreeItems(m_tree, item);
        for (size_t k = 0; k < sub.size(); ++k) {
            all.push_back(sub[k]);
            starts.push_back(k == 0);
        }
    }
    // Where each copied record is in the copy, for jumps among them.
    std::unordered_map<int, int64_t> position;
    // emplace keeps the first place of a record that occurs twice, as it would if one given item
    // lay inside another.
    for (size_t i = 0; i < all.size(); ++i)
        position.emplace(Record(all[i]), int64_t(i));
    for (size_t i = 0; i < all.size(); ++i) {
        const int r = Record(all[i]);
        int32_t target = -1;
        // The target index is checked against the record count before its code and parameters are
        // read below.
        const bool jumps = m_scn.GetCode(r) == CODE_JUMP && m_scn.GetJumpTarget(r, target) && target >= 0 &&
                           target < m_scn.GetCount();
        const auto inner = jumps ? position.find(target) : position.end();
        // The target's code and parameters travel with the jump, so a paste into another document
        // can still say what it pointed at. The position is -1 when the target is not among the
        // copied records, and the code is -1 for anything but a jump with a target in range.
        clip.Append(m_scn.GetRecord(r), starts[i] != 0, jumps ? int64_t(m_scn.CodeAt(target)) : -1,
                    inner != position.end() ? inner->second : -1, jumps ? m_scn.ParamsAt(target).toByteArray() : QByteArray());
    }
}

// Adds to the clipboard without clearing it or setting its source, unlike Copy.
void TreeCommands::CopySubtree(TreeItem item)
{
    CopyToClipboard({item}, m_clip);
}

void TreeCommands::Copy(TreeItem item)
{
    CopyItems({item});
}

void TreeCommands::CopyItems(std::vector<TreeItem> items)
{
    // An unusable selection returns before Clear, so the earlier clipboard content survives.
    if (!InRowOrder(items))
        return;
    m_clip.Clear();
    CopyToClipboard(items, m_clip);
    // The document pointer lets a later paste tell its own records from those of another document;
    // the file name goes into the notes on foreign jumps.
    m_clip.SetSource(&m_doc, QFileInfo(m_doc.GetTitle()).fileName());
}

CommandResult TreeCommands::Cut(TreeItem item)
{
    return CutItems({item});
}

CommandResult TreeCommands::CutItems(std::vector<TreeItem> items)
{
    if (!InRowOrder(items))
        return {};
    CodeClipboard &clip = m_clip;
    clip.Clear();
    // A refused cut leaves the clipboard empty, as it always has.
    if (const char *why = DeleteRefusal(items))
        return CommandResult::Refuse(why);
    // The copy has to come before the delete, while the items and their children are still in the
    // tree.
    CopyToClipboard(items, clip);
    clip.SetSource(&m_doc, QFileInfo(m_doc.GetTitle()).fileName());
    // The delete joins this step, which takes the name and the selection.
    Step step(m_hist, QT_TRANSLATE_NOOP("Core", "자름"));
    const TreeItem next = m_tree.NextSibling(items.back());
    const TreeItem prev = m_tree.PrevSibling(items.front());
    // Its checks have already passed above, so the result is not looked at.
    DeleteItems(items);
    step.Select(items.front(), next != NO_ITEM ? next : prev);
    return {};
}

// Pastes the records from begin up to end, one copied item with its subtree, in front of target.
// placed receives the clipboard position and new item of each record, which PasteFrom needs to
// adjust jumps.
TreeItem TreeCommands::PasteItem(const std::vector<CodeRecord> &records, size_t begin, size_t end, TreeItem target,
                                 std::vector<std::pair<size_t, TreeItem>> &placed)
{
    const int64_t D = Depth(target);
    // Moves the copy to the target's level: with a target at depth 3 and a copied top at depth 5
    // the shift is -2, and a record at depth 6 counts as 4.
    const int64_t shift = D - int64_t(records[begin].depth);
    const int first = m_scn.AppendRecord(records[begin]);
    m_scn.SetDepth(first, uint32_t(D));
    // The history keeps the pasted subtree by its top item.
    const TreeItem top = Added(m_tree.InsertBefore(target, first));
    placed.emplace_back(begin, top);

    // The same stack walk that builds the tree, with every depth shifted.
    std::vector<TreeItem> stack;
    stack.reserve(20);
    stack.push_back(top);
    // d is the level being filled, and stack[d - D - 1] the parent for it. With D = 3 the top is
    // stack[0] and d starts at 4; a record with e = 4 goes under the top, and a following one with
    // e = 5 makes that record stack[1] and goes under it.
    int64_t d = D + 1;
    TreeItem last = top;
    for (size_t m = begin + 1; m < end; ++m) {
        const int64_t e = int64_t(records[m].depth) + shift;
        // One record goes down one level at most, however much deeper it claims to be, because
        // only the previous item can be its parent.
        if (e > d) {
            // A level visited before still holds its former parent, which the latest item
            // replaces.
            if (size_t(d - D) < stack.size())
                stack[size_t(d - D)] = last;
            else
                stack.push_back(last);
            d += 1;
        } else if (e <= 1) {
            // For a pasted scene (D = 0) this is its next section: e = 1 gives slot 0, the scene
            // itself.
            d = e;
        } else if (e < d) {
            // Straight back to the record's level, as BuildTree does: a block
            // ending in a final test chain ends two levels below the next code.
            d = e;
        }
        // Depths that do not fit one subtree (a copy never holds such) still
        // land inside the pasted item, with the depth of where they land.
        const int64_t slot = std::clamp<int64_t>(d - D - 1, 0, int64_t(stack.size()) - 1);
        const TreeItem parent = stack[size_t(slot)];
        const int n = m_scn.AppendRecord(records[m]);
        // The depth comes from the parent the record really got, not from e, so tree and record
        // agree even where the slot was clamped.
        m_scn.SetDepth(n, uint32_t(m_tree.Level(parent)));
        last = m_tree.AppendChild(parent, n);
        placed.emplace_back(m, last);
    }
    return top;
}

// Each copied item must fit, and the first that does not gives the text; nullptr means the paste
// may go on. target must be a code item.
const char *TreeCommands::PasteRefusal(const CodeClipboard &from, TreeItem target) const
{
    const int64_t D = Depth(target);
    for (size_t begin : from.ItemStarts()) {
        const CodeRecord &top = from.Records()[begin];
        const int64_t E = top.depth;
        // Codes at depth 2 or deeper may go to any other such depth, for instance 5 to 2, as
        // PasteItem shifts them. Scenes (0) and sections (1) fit only beside their own kind.
        if (!((D >= 2 && E >= 2) || D == E))
            return QT_TRANSLATE_NOOP("Core", "粘贴目标不匹配");
        if (D == 2 && Code(target) == CODE_INNER_INFO)
            return QT_TRANSLATE_NOOP("Core", "不能在这里复制代码");
        if (top.code == CODE_EVENT_END)
            return QT_TRANSLATE_NOOP("Core", "事件结束代码不允许复制");
    }
    return nullptr;
}

CommandResult TreeCommands::PasteSubtree(TreeItem target)
{
    const CodeClipboard &from = m_clip;
    if (!IsCodeItem(target) || from.IsEmpty())
        return {};
    if (const char *why = PasteRefusal(from, target))
        return CommandResult::Refuse(why);
    Step step(m_hist, QT_TRANSLATE_NOOP("Core", "붙임"));
    // A copy, so that pasting from a clipboard this paste refills is safe.
    const CodeClipboard copy = from;
    // Within the same document the copied jumps keep their targets; from another document, jumps
    // among the copies are pointed at the new records.
    const CommandResult r = PasteFrom(target, copy, copy.Source() != &m_doc);
    // The selection stays on target; DropCopy selects the pasted item after redo instead.
    step.Select(target, target);
    return r;
}

// Works in two passes: all records are placed first and the jumps adjusted afterwards, since a
// jump may name a record that is pasted later than itself. The caller has made the checks and
// opened the step.
CommandResult TreeCommands::PasteFrom(TreeItem target, const CodeClipboard &from, bool innerJumps)
{
    const std::vector<CodeRecord> &records = from.Records();
    const std::vector<size_t> starts = from.ItemStarts();
    std::vector<std::pair<size_t, TreeItem>> placed;
    placed.reserve(records.size());
    TreeItem firstTop = NO_ITEM;
    for (size_t k = 0; k < starts.size(); ++k) {
        // An item ends where the next begins: starts 0 and 4 in 7 records give 0 to 3 and 4 to 6.
        const size_t end = k + 1 < starts.size() ? starts[k + 1] : records.size();
        // Each item goes directly before target, so pasting them in order keeps that order.
        const TreeItem top = PasteItem(records, starts[k], end, target, placed);
        if (firstTop == NO_ITEM)
            firstTop = top;
    }
    // Jumps copied in another document hold that document's record numbers.
    // A jump to one of the copies jumps to its copy here; any other names
    // some code here, which the problems list points out.
    const bool foreign = from.Source() != &m_doc;
    // From clipboard position to new record index, with -1 for a position that was not placed.
    std::vector<int> recordOf(records.size(), -1);
    for (const auto &[m, item] : placed)
        recordOf[m] = Record(item);
    for (const auto &[m, item] : placed) {
        const int64_t inner = from.InnerTarget(m);
        if (innerJumps && inner >= 0 && recordOf[size_t(inner)] >= 0 && m_scn.IsTranslatedJump(recordOf[m])) {
            CodeRecord rec = m_scn.GetRecord(recordOf[m]);
            Scenario::SetJumpTargetParams(rec.params, uint32_t(recordOf[size_t(inner)]));
            // Written without RecordParams: the record belongs to an item that was attached within
            // this same step.
            m_scn.SetRecord(recordOf[m], rec);
        } else if (foreign && from.TargetCode(m) >= 0) {
            // Reached for a jump from elsewhere that was not pointed at a copy. The note keeps
            // what it named in its own document.
            m_problems.NoteForeignJump(item, {uint32_t(from.TargetCode(m)), from.TargetParams(m), from.SourceName()});
        }
    }
    return {firstTop, {}};
}

// ---- dragging ----

CodeClipboard TreeCommands::ItemsAsClipboard(std::vector<TreeItem> items)
{
    // A clipboard of its own, so a drag leaves the document's clipboard alone. An unusable
    // selection gives an empty one, which DropRefusal turns down.
    CodeClipboard clip;
    if (!InRowOrder(items))
        return clip;
    CopyToClipboard(items, clip);
    clip.SetSource(&m_doc, QFileInfo(m_doc.GetTitle()).fileName());
    return clip;
}

// A null string means the drop is allowed; callers test isNull.
QString TreeCommands::DropRefusal(const CodeClipboard &from, TreeItem target) const
{
    if (!IsCodeItem(target) || from.IsEmpty())
        return QCoreApplication::translate("Core", "여기에는 놓을 수 없습니다");
    if (const char *why = PasteRefusal(from, target))
        return QCoreApplication::translate("Core", why);
    return QString();
}

QString TreeCommands::DropRefusal(const std::vector<TreeItem> &items, TreeItem target) const
{
    std::vector<TreeItem> sorted = items;
    if (!IsCodeItem(target) || !InRowOrder(sorted))
        return QCoreApplication::translate("Core", "여기에는 놓을 수 없습니다");
    // Climbs from target to the root, so dropping onto a dragged item or anywhere below it is
    // caught.
    for (TreeItem it : sorted)
        for (TreeItem x = target; x != NO_ITEM; x = m_tree.Parent(x))
            if (x == it)
                return QCoreApplication::translate("Core", "항목을 그 자신 안으로 옮길 수 없습니다");
    // A move also takes the items from their old place, so the rules for deleting apply as well.
    if (const char *why = DeleteRefusal(sorted))
        return QCoreApplication::translate("Core", why);
    // Filled only to put the items to the same paste rules as a copy; it is dropped afterwards.
    CodeClipboard clip;
    CopyToClipboard(sorted, clip);
    return DropRefusal(clip, target);
}

CommandResult TreeCommands::DropCopy(TreeItem target, const CodeClipboard &from)
{
    if (const QString why = DropRefusal(from, target); !why.isNull())
        return {NO_ITEM, why};
    Step step(m_hist, QT_TRANSLATE_NOOP("Core", "붙임"));
    const CodeClipboard copy = from;
    const CommandResult r = PasteFrom(target, copy, copy.Source() != &m_doc);
    step.Select(target, r.item);
    return r;
}

CommandResult TreeCommands::DropMove(std::vector<TreeItem> items, TreeItem target)
{
    if (const QString why = DropRefusal(items, target); !why.isNull())
        return {NO_ITEM, why};
    // Needed for its sorting; the selection itself has passed in DropRefusal, which sorted only a
    // copy.
    InRowOrder(items);
    // Right before the item after a block of neighbours: nothing moves.
    bool together = m_tree.NextSibling(items.back()) == target;
    for (size_t i = 1; i < items.size(); ++i)
        together = together && m_tree.NextSibling(items[i - 1]) == items[i];
    if (together)
        return {items.front(), {}};

    CodeClipboard clip;
    CopyToClipboard(items, clip);
    clip.SetSource(&m_doc, QFileInfo(m_doc.GetTitle()).fileName());
    Step step(m_hist, QT_TRANSLATE_NOOP("Core", "이동"));
    // The copies go in while the originals are still there, since both are compared below. Jumps
    // among the moved codes are pointed at the copies although the document is the same, because
    // the originals are about to go.
    const CommandResult r = PasteFrom(target, clip, true);
    // Where each moved record went: the copies are in the same tree order.
    std::vector<TreeItem> oldItems, newItems;
    for (TreeItem it : items)
        for (TreeItem x : SubtreeItems(m_tree, it))
            oldItems.push_back(x);
    // The pasted tops stand side by side from r.item up to target. Stopping at the number of old
    // items keeps the walk from running on into target itself.
    for (TreeItem top = r.item; top != NO_ITEM && newItems.size() < oldItems.size(); top = m_tree.NextSibling(top))
        for (TreeItem x : SubtreeItems(m_tree, top))
            newItems.push_back(x);
    // Both lists hold the same records in the same order, so equal positions give the old and the
    // new record index.
    std::unordered_map<int, int> movedTo;
    for (size_t i = 0; i < oldItems.size() && i < newItems.size(); ++i)
        movedTo.emplace(Record(oldItems[i]), Record(newItems[i]));
    // Only now, after the pairing, which needed the old subtrees in place.
    for (TreeItem it : items)
        Remove(it);
    // Jumps to a moved code now jump to where it went, as parameter edits of
    // this step, so that undo points them back.
    std::vector<std::pair<TreeItem, int>> jumps;
    // The jumps are collected first and changed after the walk, so that the tree is not being
    // edited while it is traversed. The originals are already detached and do not turn up.
    m_tree.ForEachInTreeOrder([&](TreeItem item) {
        const int rec = Record(item);
        int32_t to = -1;
        if (rec >= 0 && m_scn.GetCode(rec) == CODE_JUMP && m_scn.GetJumpTarget(rec, to))
            if (const auto m = movedTo.find(to); m != movedTo.end())
                jumps.emplace_back(item, m->second);
    });
    // If record 12 became record 40, a jump to 12 elsewhere in the tree now gets 40.
    for (const auto &[jump, to] : jumps) {
        QByteArray params = m_scn.GetRecord(Record(jump)).params;
        Scenario::SetJumpTargetParams(params, uint32_t(to));
        ReplaceParams(jump, params);
    }
    step.Select(items.front(), r.item);
    return r;
}

// The items that have something to expand, parents before their children. A leaf or an invalid
// item gives an empty list.
std::vector<TreeItem> TreeCommands::ExpandAllItems(TreeItem item) const
{
    std::vector<TreeItem> out;
    for (TreeItem it : SubtreeItems(m_tree, item))
        if (m_tree.HasChildren(it))
            out.push_back(it);
    return out;
}
