#pragma once
// The editing commands of a scenario document. Every change to the tree and
// the records goes through here, and each command that changes something
// records itself as one step of the document's edit history (which marks the
// document modified). A command returns what it made or selected, or the text
// of its refusal, which the window shows in an error box; a refused command
// changes nothing and adds no step. Where a command needs a code number that
// the window asks the user for, it takes it as an argument.

#include <utility>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "codeclipboard.h"
#include "scenario.h"
#include "scenariotree.h"

class ScenarioDocument;
class Scenario;
class EditHistory;
class ProblemChecker;

struct CommandResult {
    TreeItem item = NO_ITEM;   // the new item, or the item to select
    QString refusal;           // null unless the command was refused
    std::vector<TreeItem> items;   // where a command on several items selects several

    CommandResult() = default;
    CommandResult(TreeItem selected, QString why) : item(selected), refusal(std::move(why)) {}

    bool Refused() const { return !refusal.isNull(); }
    static CommandResult Refuse(const char16_t *text) { return {NO_ITEM, QString::fromUtf16(text)}; }
    // A refusal written in the source language and marked for the
    // translators (QT_TRANSLATE_NOOP("Core", ...)): the text in use.
    static CommandResult Refuse(const char *source) { return {NO_ITEM, QCoreApplication::translate("Core", source)}; }
    // The same with the rule that refuses it, on a line of its own.
    static CommandResult Refuse(const char *source, const char *rule)
    {
        return {NO_ITEM, QCoreApplication::translate("Core", source) + u'\n' + QCoreApplication::translate("Core", rule)};
    }
};

class TreeCommands
{
public:
    explicit TreeCommands(ScenarioDocument &doc);

    // Enabled rules of the Edit menu for the selected item.
    bool CanEdit(TreeItem sel) const;        // also Insert, Insert sub-event, Delete, Cut, Copy
    bool CanMoveUp(TreeItem sel) const;
    bool CanMoveDown(TreeItem sel) const;
    bool CanPaste(TreeItem sel) const;
    bool CanExpandAll(TreeItem sel) const;

    // Edit: whether the code edit dialog opens on the item at all.
    bool EditOpensDialog(TreeItem item) const;
    // New parameter bytes for the item's record, one step "수정"; nothing
    // when they are the same. NO_ITEM for the root, scenes and sections.
    CommandResult ReplaceParams(TreeItem item, const QByteArray &params);
    // Aims the jump item at target's code: one step "도전 대상 지정". Refused
    // where jump is no jump, and where the save would refuse the target (a
    // scene, a section, the root); selects the jump.
    CommandResult SetJumpTarget(TreeItem jump, TreeItem target);
    // New parameter bytes for several codes at once: one step "바꾸기"
    // (a search and replace). Items that show no code are skipped; the
    // result selects the first changed item.
    // stepName: the step's name, a source text of context "Core"; "바꾸기"
    // when null.
    CommandResult ReplaceParamsOfItems(const std::vector<std::pair<TreeItem, QByteArray>> &changes,
                                       const char *stepName = nullptr);

    // Insert. What it does on the selected item: a scene or a section is
    // inserted at once; on a code the window first asks for a code number.
    enum class InsertMode { Nothing, Direct, NeedsCode };
    InsertMode InsertModeFor(TreeItem sel) const;
    // chosenCode: the code picked in the code choice, -1 when none (ignored
    // where the insert needs none).
    CommandResult Insert(TreeItem sel, int chosenCode = -1);
    TreeItem InsertScene(TreeItem sceneItem);
    TreeItem InsertSection(TreeItem item, bool asChild);
    TreeItem InsertCode(TreeItem item, int code, bool asChild);

    // Insert sub-event: the refusal that comes before the code choice, if any;
    // then the insert itself with the chosen code.
    CommandResult CheckInsertSubEvent(TreeItem sel) const;
    CommandResult InsertSubEvent(TreeItem sel, int chosenCode);
    // Why code cannot head a new sub-event (null: it can); the code choice
    // offers only the codes this lets through.
    static const char *SubEventHeadRefusal(int code);

    CommandResult DeleteItem(TreeItem item);
    // Returns the item to select afterwards (the moved item).
    CommandResult MoveItem(TreeItem item, bool down);
    TreeItem ReinsertRecord(TreeItem anchor, int record, bool after);

    void Copy(TreeItem item);
    void CopySubtree(TreeItem item);
    CommandResult Cut(TreeItem item);
    // Pastes every item on the clipboard before target, in their order, as
    // one step. Returns the first pasted item; the selection stays on the
    // target. Refused as a whole where any item would be refused alone.
    CommandResult PasteSubtree(TreeItem target);

    // Several items at once: siblings of one parent, given in any order
    // (the commands take them in row order). A list that is not such (items
    // of different parents, the root, an item twice, none) does nothing.
    // Each command is one step named as for one item; where any item would
    // be refused alone, the command is refused with that item's message and
    // nothing changes.
    bool AreSiblings(std::vector<TreeItem> items) const;
    CommandResult DeleteItems(std::vector<TreeItem> items);
    void CopyItems(std::vector<TreeItem> items);
    CommandResult CutItems(std::vector<TreeItem> items);
    // Each item moves one place: a run of neighbouring items moves as one
    // block. Enabled when the first item (up) or the last (down) has a
    // sibling on that side. result.items: the moved items, to select.
    bool CanMoveItems(std::vector<TreeItem> items, bool down) const;
    CommandResult MoveItems(std::vector<TreeItem> items, bool down);

    // Dragging. The items as a clipboard of their own, from this document.
    CodeClipboard ItemsAsClipboard(std::vector<TreeItem> items);
    // Items dropped before target from another document, or copied within
    // this one: a paste of from, one step "붙임".
    CommandResult DropCopy(TreeItem target, const CodeClipboard &from);
    // Items of this document dropped before target: one step "이동" that
    // puts copies before target, points every jump to a moved code at its
    // copy, and removes the items. Refused where a cut of the items or the
    // paste would be, and where target lies in one of them.
    CommandResult DropMove(std::vector<TreeItem> items, TreeItem target);
    // Why a drop of the items (this document's, a move) or of from (a copy)
    // before target is refused; a null string when it is not.
    QString DropRefusal(const std::vector<TreeItem> &items, TreeItem target) const;
    QString DropRefusal(const CodeClipboard &from, TreeItem target) const;

    // The item and every descendant with children, to expand.
    std::vector<TreeItem> ExpandAllItems(TreeItem item) const;

private:
    class Step;
    // Tree changes that the history records.
    TreeItem Added(TreeItem item);
    void Remove(TreeItem item);

    bool IsCodeItem(TreeItem item) const;   // exists, not the root, has a record
    // New bytes for a code's record as one step of that name (none when they
    // are the same); selects the item.
    CommandResult PutParams(TreeItem item, const QByteArray &params, const char *stepName);
    int Record(TreeItem item) const;
    int64_t Depth(TreeItem item) const;
    int64_t Code(TreeItem item) const;
    TreeItem PlaceNew(TreeItem item, int record, bool asChild);
    // Sorts siblings of one parent by row; false when the list is not such.
    bool InRowOrder(std::vector<TreeItem> &items) const;
    // Why deleting the item (the items) is refused; nullptr when it is not.
    const char *DeleteRefusal(TreeItem item) const;
    const char *DeleteRefusal(const std::vector<TreeItem> &items) const;
    // The items' subtrees appended to the clipboard, in tree order.
    void CopyToClipboard(const std::vector<TreeItem> &items, CodeClipboard &clip) const;
    // The paste of from before target in the step under way; innerJumps:
    // jumps among the copies jump to the copies.
    CommandResult PasteFrom(TreeItem target, const CodeClipboard &from, bool innerJumps);
    const char *PasteRefusal(const CodeClipboard &from, TreeItem target) const;
    // One copied item (records begin to end) pasted before target; placed
    // gets each record's position on the clipboard and its new item.
    TreeItem PasteItem(const std::vector<CodeRecord> &records, size_t begin, size_t end, TreeItem target,
                       std::vector<std::pair<size_t, TreeItem>> &placed);

    ScenarioDocument &m_doc;
    CodeClipboard &m_clip;   // the document's
    ScenarioTree &m_tree;
    Scenario &m_scn;
    EditHistory &m_hist;
    ProblemChecker &m_problems;
};

// Every item of a subtree in tree order, the item itself first.
std::vector<TreeItem> SubtreeItems(const ScenarioTree &tree, TreeItem item);
