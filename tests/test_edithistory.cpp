// The edit history: undo and redo of every command, across saves and exports,
// the modified flag that follows it, and the tree notifications an item model
// needs to follow it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include <QTemporaryDir>

#include "codeclipboard.h"
#include "gamedata.h"
#include "qtprint.h"
#include "scenariobuilder.h"
#include "scenariodocument.h"
#include "testfiles.h"
#include "textexport.h"
#include "treecommands.h"
#include "treecompare.h"

using namespace qmtest;

namespace {

// The parameters follow the kinds of code 18 in the instruction set, a string and then kind 2.
const QByteArray HEAD = Code(18, PStr("q") + P16(2, 3));
const QByteArray INNER_JUMP = Code(118, P32(0));   // to the code right after it

// Scene 1, one section: 9, a jump J2 into the sub-event below, 1, the head 18
// whose block holds a jump J1 to the code 9 after it, and the final 0.
// Scene 2: a section whose block holds a jump to the code 9 after it, and two
// more sections.
QByteArray Fixture()
{
    // A jump's distance in the file runs from the end of the jump. To reach the inner 9 it has to
    // pass the code 1, the head, the 2 bytes that open the nested block and the inner jump.
    const int32_t toInnerNine = int32_t(Code(1).size() + HEAD.size() + 2 + INNER_JUMP.size());
    // The rows this gives under Body are 0 for the code 9, 1 for J2, 2 for the code 1, 3 for the
    // head and 4 for the final 0. The helpers of the fixture count on these rows, so a code added
    // here shifts them.
    const QByteArray body = Code(9, P32(5)) + Code(118, P32(toInnerNine)) + Code(1) + HEAD +
                            Nested(INNER_JUMP + Code(9, P32(1)) + Code(0)) + Code(0);
    // In each section the code 0 after the 3 is the item that holds the block, so a block's codes
    // are found under row 1. The nines carry 2, 3 and 4 so that snapshots can tell the sections
    // apart.
    const QByteArray scene2 = Scene({MultiSection(Code(3) + Code(0) + Nested(INNER_JUMP + Code(9, P32(2)) + Code(0))),
                                     MultiSection(Code(3) + Code(0) + Nested(Code(9, P32(3)) + Code(0))),
                                     MultiSection(Code(3) + Code(0) + Nested(Code(9, P32(4)) + Code(0)))});
    return File({Scene({SingleSection(body)}), scene2});
}

class History : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture goes through a real file and OnOpenDocument, so each test starts with an
        // empty history and an unmodified document. A failed ASSERT here keeps the test body from
        // running on a broken tree.
        ASSERT_TRUE(WriteAll(Path("in.eex"), Fixture()));
        const ScenarioDocument::OpenResult open = doc.OnOpenDocument(Path("in.eex"));
        ASSERT_TRUE(open.opened && open.message.isNull());
        // The fixture is what the comments say.
        ASSERT_EQ(Code(J2()), 118);
        ASSERT_EQ(Code(Head()), 18);
        ASSERT_EQ(TargetItem(J2()), InnerNine());
        ASSERT_EQ(TargetItem(J1()), InnerNine());
        ASSERT_EQ(Code(InnerNine()), 9);
    }

    QString Path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    ScenarioTree &T() { return doc.Tree(); }
    EditHistory &H() { return doc.History(); }
    TreeItem Child(TreeItem parent, int row) { return T().Child(parent, row); }
    TreeItem Scene(int n) { return Child(T().Root(), n); }
    // Row 0 of the section is a code 2; the codes of the fixture's body hang under row 1.
    TreeItem Body() { return Child(Child(Scene(0), 0), 1); }
    // This and the helpers below look an item up by position each time, so after an edit they may
    // return a different item. Tests that care about identity keep the TreeItem from before the
    // edit and compare it with a new lookup.
    TreeItem J2() { return Child(Body(), 1); }
    TreeItem Head() { return Child(Body(), 3); }
    TreeItem J1() { return Child(Head(), 0); }
    TreeItem InnerNine() { return Child(Head(), 1); }
    // Inside the fixture this member hides the free function Code that builds bytes. Byte strings
    // that need the free one are therefore put together outside the class.
    int64_t Code(TreeItem it) { return doc.GetScenario().GetCode(T().GetRecordIndex(it)); }
    QByteArray Params(TreeItem it) { return doc.GetScenario().GetRecord(T().GetRecordIndex(it)).params; }
    // Follows a jump from its record to the target record and back to an item. Comparing items
    // rather than record numbers keeps the checks valid after a save or an export has renumbered
    // the records.
    TreeItem TargetItem(TreeItem jump)
    {
        int32_t target = -1;
        if (!doc.GetScenario().GetJumpTarget(T().GetRecordIndex(jump), target))
            return NO_ITEM;
        return T().FindItemByRecord(target);
    }
    std::string Snapshot() { return TreeSnapshot(T(), doc.GetScenario()); }

    // Saves and returns the file's bytes; empty when the save was refused.
    QByteArray Save(const char *name)
    {
        const SaveOutcome out = doc.OnSaveDocument(Path(name));
        return out.ok ? ReadAll(Path(name)) : QByteArray();
    }

    // Members are built in this order and destroyed in reverse. cmd is made from doc and so has to
    // come after it, and the directory outlasts the document that was opened from it.
    QTemporaryDir dir;
    ScenarioDocument doc;
    TreeCommands cmd{doc};
};

TEST_F(History, DeleteOfAJumpAndItsTargetComesBackAfterARefusedSaveAndAnExport)
{
    const QByteArray s0 = Save("s0.eex");
    // Save returns empty bytes when refused, so without this check two refused saves would count
    // as equal further down.
    ASSERT_FALSE(s0.isEmpty());
    const std::string snap0 = Snapshot();
    // Kept from before the delete, to show that undo brings back the same items and not equal
    // copies under new handles.
    const TreeItem head = Head(), j1 = J1(), nine = InnerNine();

    // The head takes J1 and the inner 9 with it. J2 stays in the body and has lost its target,
    // which is what makes the next save refuse.
    ASSERT_FALSE(cmd.DeleteItem(head).Refused());
    EXPECT_EQ(H().UndoName(), "삭제");
    EXPECT_FALSE(T().IsValid(head));

    // J2 now jumps to a code no item shows: the save says so and changes nothing.
    const SaveOutcome refused = doc.OnSaveDocument(Path("s1.eex"));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, "무효인도전");
    // The refusal names the offending item, so the caller can show the user which jump it means.
    EXPECT_EQ(refused.item, J2());
    // A refused save must leave the step in place, or the delete that caused the refusal could no
    // longer be undone.
    EXPECT_EQ(H().Index(), 1);
    EXPECT_TRUE(H().CanUndo());
    EXPECT_TRUE(doc.IsModified());

    // The export renumbers the records; the listing has the shown ones only.
    const ExportOutcome exported = ExportText(GameData(), T(), doc.GetScenario(), Path("x.txt"), QStringLiteral("UTF-8"));
    ASSERT_TRUE(exported.ok) << exported.message.toStdString();
    // One line break fewer than there are items. Records that are kept for undo but no longer
    // shown would raise the count.
    EXPECT_EQ(ReadAll(Path("x.txt")).count("\r\n"), T().ItemCount() - 1);

    EXPECT_EQ(H().Undo(), head);
    EXPECT_EQ(Head(), head);
    EXPECT_EQ(J1(), j1);
    EXPECT_EQ(InnerNine(), nine);
    // J2 was not part of the deleted subtree, yet its target has to lead to the restored item
    // although the export has renumbered the records in between.
    EXPECT_EQ(TargetItem(J2()), nine);
    EXPECT_EQ(TargetItem(j1), nine);
    EXPECT_EQ(Snapshot(), snap0);
    // The first save was made before the delete, so undoing it returns to exactly the saved state.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Save("s2.eex"), s0);

    // Again after that save: redo, export, undo.
    const TreeItem redone = H().Redo();
    EXPECT_EQ(redone, Child(Body(), 3));   // the code 0 that took its place
    ASSERT_TRUE(ExportText(GameData(), T(), doc.GetScenario(), Path("y.txt"), QStringLiteral("UTF-8")).ok);
    // The step has now been undone, redone and undone with a save and an export in between, and
    // must still return the same item.
    EXPECT_EQ(H().Undo(), head);
    EXPECT_EQ(Save("s3.eex"), s0);
}

TEST_F(History, UndoOfACutAfterASaveThenPasteOfTheCutSubtree)
{
    const QByteArray s0 = Save("s0.eex");
    const TreeItem section = Child(Scene(1), 0);
    const TreeItem jump = Child(Child(section, 1), 0);
    const TreeItem nine = Child(Child(section, 1), 1);
    ASSERT_EQ(TargetItem(jump), nine);

    // The section holds both the jump and its target, so the cut leaves no jump without a target
    // and the save that follows is accepted.
    ASSERT_FALSE(cmd.Cut(section).Refused());
    EXPECT_EQ(H().UndoName(), "자름");
    const QByteArray s1 = Save("s1.eex");
    ASSERT_FALSE(s1.isEmpty());
    EXPECT_LT(s1.size(), s0.size());
    EXPECT_FALSE(doc.IsModified());

    EXPECT_EQ(H().Undo(), section);
    // The last save was made with the section gone, so bringing it back is a change against the
    // file.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(TargetItem(jump), nine);
    EXPECT_EQ(Save("s2.eex"), s0);

    // The clipboard's copy still jumps to the code it jumped to when it was cut.
    const TreeItem second = Child(Scene(1), 1);
    const CommandResult pasted = cmd.PasteSubtree(second);
    ASSERT_FALSE(pasted.Refused());
    EXPECT_EQ(H().UndoName(), "붙임");
    // The paste lands in front of the item it was given, taking row 1 and moving that one down.
    EXPECT_EQ(Child(Scene(1), 1), pasted.item);
    // The jump inside the pasted copy leads to the 9 in the original section, not to the copy's
    // own 9.
    EXPECT_EQ(TargetItem(Child(Child(pasted.item, 1), 0)), nine);
    const QByteArray s3 = Save("s3.eex");
    ASSERT_FALSE(s3.isEmpty());
    LoadedTree back(s3);
    ASSERT_TRUE(back.ok);
    const TreeItem scene2 = back.tree.Child(back.tree.Root(), 1);
    const TreeItem copyJump = back.tree.Child(back.tree.Child(back.tree.Child(scene2, 1), 1), 0);
    const TreeItem origNine = back.tree.Child(back.tree.Child(back.tree.Child(scene2, 0), 1), 1);
    int32_t target = -1;
    ASSERT_TRUE(back.scn.GetJumpTarget(back.tree.GetRecordIndex(copyJump), target));
    // Repeats the check on the reloaded file, where items have new handles. The comparison is
    // therefore made on record numbers, with the copy's jump under section 1 and the original 9
    // under section 0.
    EXPECT_EQ(target, back.tree.GetRecordIndex(origNine));

    // The cut's redo went with the paste; undoing the paste gives the original.
    EXPECT_FALSE(H().CanRedo());
    EXPECT_EQ(H().Undo(), second);
    EXPECT_EQ(Save("s4.eex"), s0);
}

TEST_F(History, UndoOfMovesOfBothKinds)
{
    const QByteArray s0 = Save("s0.eex");
    const std::string snap0 = Snapshot();

    // A childless item is taken out and put in again after its neighbour.
    const TreeItem nine = Child(Body(), 0);
    // The code 9 and J2 change places, so the body reads 118, 9, 1, 18, 0.
    const CommandResult down = cmd.MoveItem(nine, true);
    ASSERT_FALSE(down.Refused());
    EXPECT_EQ(H().UndoName(), "하락");
    EXPECT_EQ(Child(Body(), 1), down.item);
    const std::string moved = Snapshot();
    EXPECT_EQ(H().Undo(), nine);
    EXPECT_EQ(Snapshot(), snap0);
    EXPECT_EQ(H().RedoName(), "하락");
    // Redo has to return the very item the first run produced, because later steps may refer to it
    // by handle.
    EXPECT_EQ(H().Redo(), down.item);
    EXPECT_EQ(Snapshot(), moved);
    EXPECT_EQ(H().Undo(), nine);

    // An item with children stays; its childless neighbour goes round it.
    const TreeItem head = Head();
    const CommandResult up = cmd.MoveItem(head, false);
    ASSERT_FALSE(up.Refused());
    EXPECT_EQ(H().UndoName(), "상승");
    // The body goes from 9, 118, 1, 18, 0 to 9, 118, 18, 1, 0. The head keeps its handle and its
    // children and ends up on row 2.
    EXPECT_EQ(Child(Body(), 2), head);
    EXPECT_EQ(Code(Child(Body(), 3)), 1);
    EXPECT_EQ(H().Undo(), head);
    EXPECT_EQ(Snapshot(), snap0);
    EXPECT_EQ(Save("s1.eex"), s0);
}

TEST_F(History, ParameterChangesAndAJumpRetargetedBeforeASave)
{
    const QByteArray s0 = Save("s0.eex");
    const TreeItem nine = Child(Body(), 0);
    const TreeItem j2 = J2();

    std::vector<TreeItem> changed;
    // Collects the change notices in the order they arrive, so one comparison at the end covers
    // all edits and undos.
    struct Watch : TreeObserver {
        std::vector<TreeItem> *out;
        void OnItemChanged(TreeItem item) override { out->push_back(item); }
    } watch;
    watch.out = &changed;
    T().AddObserver(&watch);

    ASSERT_EQ(cmd.ReplaceParams(nine, P32(7)).item, nine);
    EXPECT_EQ(H().UndoName(), "수정");
    EXPECT_EQ(Params(nine), P32(7));
    EXPECT_EQ(cmd.ReplaceParams(nine, P32(7)).item, nine);   // the same bytes: no step
    EXPECT_EQ(H().Count(), 1);
    // The root has no parameters to replace: the call returns no item, and the next line shows
    // that it adds no step.
    EXPECT_TRUE(cmd.ReplaceParams(T().Root(), P32(1)).item == NO_ITEM);
    EXPECT_EQ(H().Count(), 1);

    // J2 now jumps to the first code 9; a save renumbers every record.
    ASSERT_FALSE(cmd.ReplaceParams(j2, P32(T().GetRecordIndex(nine))).Refused());
    // In memory a jump's parameter holds the record index of its target, not the distance written
    // to the file. Once records are renumbered, parameters kept in the history have to follow, or
    // an undo would bring back an index that means another code.
    EXPECT_EQ(TargetItem(j2), nine);
    ASSERT_FALSE(Save("s1.eex").isEmpty());
    ASSERT_TRUE(ExportText(GameData(), T(), doc.GetScenario(), Path("x.txt"), QStringLiteral("UTF-8")).ok);

    EXPECT_EQ(H().Undo(), j2);
    // The old parameter was stored under the numbering from before the save and the export, and
    // still has to lead to the inner 9.
    EXPECT_EQ(TargetItem(j2), InnerNine());
    EXPECT_EQ(H().Undo(), nine);
    EXPECT_EQ(Params(nine), P32(5));
    // Two edits and their two undos, the undos in reverse order. The replacement with equal bytes,
    // the refused one on the root, the save and the export add no notice.
    EXPECT_EQ(changed, (std::vector<TreeItem>{nine, j2, j2, nine}));
    EXPECT_EQ(Save("s2.eex"), s0);
    EXPECT_EQ(H().Redo(), nine);
    EXPECT_EQ(H().Redo(), j2);
    EXPECT_EQ(TargetItem(j2), nine);
    EXPECT_TRUE(doc.IsModified());   // s2 was saved with both undone
    // The tree belongs to the fixture and outlives this local observer, so it has to be taken off
    // before it goes out of scope.
    T().RemoveObserver(&watch);
}

TEST_F(History, ModifiedFlagFollowsTheHistory)
{
    int notices = 0;
    QObject::connect(&doc, &ScenarioDocument::historyChanged, [&] { ++notices; });
    const QString title = doc.GetTitle();
    EXPECT_FALSE(doc.IsModified());

    ASSERT_FALSE(cmd.DeleteItem(Child(Body(), 0)).Refused());
    // One command gives one signal, however many changes it makes inside; the delete, the undo and
    // the redo come to 3 below.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(doc.GetTitle(), title + " *");
    H().Undo();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), title);
    H().Redo();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(notices, 3);

    // Saved after the delete: that state is the clean one now.
    ASSERT_FALSE(Save("s.eex").isEmpty());
    EXPECT_FALSE(doc.IsModified());
    // Undo leads away from the clean state here, because the save moved it to after the delete.
    // Redo leads back to it.
    H().Undo();
    EXPECT_TRUE(doc.IsModified());
    H().Redo();
    EXPECT_FALSE(doc.IsModified());

    // A failed save changes nothing.
    ASSERT_FALSE(cmd.DeleteItem(Child(Body(), 0)).Refused());
    const int count = H().Count(), index = H().Index();
    const int before = notices;
    // The directory does not exist, so the write fails. Count, index, flag and signal count must
    // all stay as they were.
    EXPECT_FALSE(doc.OnSaveDocument(dir.filePath(QStringLiteral("no/such/dir/x.eex"))).ok);
    EXPECT_EQ(H().Count(), count);
    EXPECT_EQ(H().Index(), index);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(notices, before);

    // Saved, undone, then a new edit: the saved state cannot come back.
    ASSERT_FALSE(Save("t.eex").isEmpty());
    H().Undo();
    EXPECT_TRUE(doc.IsModified());
    ASSERT_FALSE(cmd.Insert(Child(Body(), 0), 9).Refused());
    EXPECT_FALSE(H().CanRedo());
    // The save was made at step 2. After the undo, the insert replaces that step, so count and
    // index are 2 again while the content differs. Comparing the index with the saved one is
    // therefore not enough; the saved state has to be forgotten once its step is discarded.
    EXPECT_EQ(H().Count(), 2);
    EXPECT_TRUE(doc.IsModified());
    H().Undo();
    // Step 1 was not the saved state either, so the document stays modified at this index too.
    EXPECT_TRUE(doc.IsModified());

    // Opening a file clears it.
    ASSERT_TRUE(doc.OnOpenDocument(Path("in.eex")).opened);
    EXPECT_FALSE(H().CanUndo());
    EXPECT_FALSE(H().CanRedo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(H().UndoName().isNull());
}

TEST_F(History, RefusedCommandsLeaveTheHistoryAsItWas)
{
    ASSERT_FALSE(cmd.Insert(Child(Body(), 0), 9).Refused());
    H().Undo();   // one step to redo as well
    // This insert discards the step left over from the first one, so the history holds one step,
    // not two, at index 0.
    ASSERT_FALSE(cmd.Insert(Child(Body(), 0), 11).Refused());
    H().Undo();
    const TreeItem code2 = Child(Child(Scene(0), 0), 0);
    const TreeItem body0 = Child(Body(), 4);
    // Stored as functions so that the loop can check the history after each one. The items are
    // looked up when a function runs, which works because a refused command leaves all rows in
    // place.
    const std::vector<std::function<CommandResult()>> refused = {
        [&] { return cmd.Insert(code2, 9); },
        [&] { return cmd.Insert(J2(), 0); },
        [&] { return cmd.InsertSubEvent(Head(), 18); },
        [&] { return cmd.InsertSubEvent(J1(), 9); },
        [&] { return cmd.DeleteItem(body0); },
        [&] { return cmd.DeleteItem(code2); },
        [&] { return cmd.DeleteItem(Child(Scene(0), 0)); },
        [&] { return cmd.MoveItem(Scene(0), true); },
        [&] { return cmd.Cut(body0); },
        [&] {
            // Fills the clipboard first, so the paste is refused for its place and not for lack of
            // content. The copy itself must not count as a step.
            cmd.Copy(Scene(1));
            return cmd.PasteSubtree(J2());
        },
    };
    const std::string snap = Snapshot();
    for (size_t k = 0; k < refused.size(); ++k) {
        EXPECT_TRUE(refused[k]().Refused()) << k;
        // A command that discarded the redo steps before finding out that it must refuse would
        // show here, with a count of 0.
        EXPECT_EQ(H().Count(), 1) << k;
        EXPECT_EQ(H().Index(), 0) << k;
        EXPECT_EQ(H().RedoName(), "추가") << k;
        EXPECT_EQ(Snapshot(), snap) << k;
    }
    EXPECT_FALSE(doc.IsModified());
    // Cancelled code choices and equal parameters are no step either.
    EXPECT_FALSE(cmd.Insert(J2(), -1).Refused());
    cmd.ReplaceParams(J2(), Params(J2()));
    EXPECT_EQ(H().Count(), 1);
    EXPECT_TRUE(H().CanRedo());
}

// A model that knows only what the notifications told it, as a view's item
// model does: after every undo and redo it must match the tree.
class Mirror : public TreeObserver
{
public:
    // Reads the whole tree once. From then on the mirror learns of changes through the
    // notifications alone, so it has to be made before the first edit.
    explicit Mirror(ScenarioTree &tree) : m_tree(tree) { Load(tree.Root()); }

    // The new item does not exist yet, so the place is kept until OnEndInsert brings the item.
    void OnBeginInsert(TreeItem parent, int row) override { m_pending = {parent, row}; }
    void OnEndInsert(TreeItem item) override
    {
        auto &kids = m_children[m_pending.first];
        // A row equal to the size is allowed and means the item goes at the end.
        ASSERT_LE(size_t(m_pending.second), kids.size());
        kids.insert(kids.begin() + m_pending.second, item);
        Load(item);   // a model asks for the children it is shown
    }
    void OnBeginRemove(TreeItem item) override
    {
        m_removing = item;
        const TreeItem parent = m_tree.Parent(item);
        // Runs while the item is still in the tree, so its parent and row can be asked for. The
        // row must agree with the mirror's own copy.
        ASSERT_EQ(m_children[parent][size_t(m_tree.ChildRow(item))], item);
    }
    void OnEndRemove(TreeItem parent, int row) override
    {
        auto &kids = m_children[parent];
        ASSERT_LT(size_t(row), kids.size());
        // By now the item is gone, and the notice carries just parent and row. They must point at
        // the item announced in OnBeginRemove.
        ASSERT_EQ(kids[size_t(row)], m_removing);
        kids.erase(kids.begin() + row);
    }
    // A reset would let a model read everything again and so hide a wrong or forgotten insert or
    // remove notice.
    void OnBeginReset() override { ADD_FAILURE() << "undo and redo never reset the model"; }

    std::string Difference(TreeItem item)
    {
        const std::span<const TreeItem> now = m_tree.Children(item);
        // With both end iterators given, std::equal also compares the lengths. An item the mirror
        // was not told about has an empty list in the map, so its children show up as a
        // difference.
        if (!std::equal(m_children[item].begin(), m_children[item].end(), now.begin(), now.end()))
            return "children of " + std::to_string(item);
        for (TreeItem c : m_tree.Children(item)) {
            const std::string d = Difference(c);
            if (!d.empty())
                return d;
        }
        return {};
    }

private:
    void Load(TreeItem item)
    {
        const std::span<const TreeItem> kids = m_tree.Children(item);
        // assign replaces the old list. Entries of removed items stay in the map, and an item that
        // undo brings back must not keep its former children.
        m_children[item].assign(kids.begin(), kids.end());
        for (TreeItem c : m_tree.Children(item))
            Load(c);
    }

    ScenarioTree &m_tree;
    std::map<TreeItem, std::vector<TreeItem>> m_children;
    std::pair<TreeItem, int> m_pending{NO_ITEM, -1};
    TreeItem m_removing = NO_ITEM;
};

TEST_F(History, EachCommandIsOneNamedStepThatAModelCanFollow)
{
    Mirror mirror(T());
    T().AddObserver(&mirror);
    const std::string snap0 = Snapshot();
    struct Case {
        const char *name;
        std::function<CommandResult()> run;
    };
    // Each case runs on the tree the one before it left, so the order matters. The fixture has two
    // scenes, and Scene(2) exists once the first case has added one. The move up reverses the move
    // down, and both pastes use what the cut put on the clipboard.
    const std::vector<Case> cases = {
        {"추가", [&] { return cmd.Insert(Scene(1), -1); }},
        {"추가", [&] { return cmd.Insert(Child(Scene(2), 1), -1); }},
        {"추가", [&] { return cmd.Insert(J1(), 11); }},
        {"자사건추가", [&] { return cmd.InsertSubEvent(J1(), 18); }},
        {"삭제", [&] { return cmd.DeleteItem(Head()); }},
        {"하락", [&] { return cmd.MoveItem(Child(Body(), 0), true); }},
        {"상승", [&] { return cmd.MoveItem(Child(Body(), 1), false); }},
        {"자름", [&] { return cmd.Cut(Scene(0)); }},
        {"붙임", [&] { return cmd.PasteSubtree(Scene(0)); }},
        {"붙임", [&] { return cmd.PasteSubtree(Scene(1)); }},
        {"수정", [&] { return cmd.ReplaceParams(Child(Body(), 0), P32(99)); }},
    };
    // snaps[0] is the state before any command and snaps[k + 1] the one after case k. Undoing case
    // k must therefore give snaps[k], and redoing it snaps[k + 1].
    std::vector<std::string> snaps{snap0};
    for (const Case &c : cases) {
        const CommandResult r = c.run();
        ASSERT_FALSE(r.Refused()) << c.name;
        EXPECT_EQ(H().UndoName(), QString::fromUtf8(c.name)) << c.name;
        // The new snapshot is not yet added, so the size equals the number of commands run: 1
        // after the first case.
        EXPECT_EQ(H().Count(), int(snaps.size())) << c.name;
        ASSERT_EQ(mirror.Difference(T().Root()), "") << c.name;
        snaps.push_back(Snapshot());
    }
    // Tests k before lowering it, so the unsigned index runs from 10 down to 0 without wrapping.
    for (size_t k = cases.size(); k-- > 0;) {
        EXPECT_EQ(H().UndoName(), QString::fromUtf8(cases[k].name));
        H().Undo();
        ASSERT_EQ(mirror.Difference(T().Root()), "") << "undo " << k;
        ASSERT_EQ(Snapshot(), snaps[k]) << "undo " << k;
    }
    EXPECT_FALSE(H().CanUndo());
    for (size_t k = 0; k < cases.size(); ++k) {
        H().Redo();
        ASSERT_EQ(mirror.Difference(T().Root()), "") << "redo " << k;
        ASSERT_EQ(Snapshot(), snaps[k + 1]) << "redo " << k;
    }
    T().RemoveObserver(&mirror);
}

TEST_F(History, StepLimitDropsTheOldestAndMemoryCountsTheParameterBytes)
{
    // A limit of 0 means no limit: the five steps below are all kept.
    EXPECT_EQ(H().Limit(), 0);
    for (int k = 0; k < 5; ++k)
        ASSERT_FALSE(cmd.ReplaceParams(Child(Body(), 0), P32(10 + k)).Refused());
    // Five changes to the same item stay five steps; they are not merged into one.
    EXPECT_EQ(H().Count(), 5);
    const size_t five = H().MemoryBytes();
    // A step keeps the parameters from before and after the change. With 6 bytes each, five steps
    // need at least 5 * 2 * 6 = 60.
    EXPECT_GE(five, 5 * 2 * size_t(P32(0).size()));
    H().SetLimit(3);
    // Lowering the limit takes effect at once, without waiting for the next command.
    EXPECT_EQ(H().Count(), 3);
    EXPECT_LT(H().MemoryBytes(), five);
    while (H().CanUndo())
        H().Undo();
    // The values written were 10 to 14. The steps to 10 and to 11 were dropped, so the oldest one
    // left goes from 11 to 12, and undoing it gives 11.
    EXPECT_EQ(Params(Child(Body(), 0)), P32(11));
    EXPECT_TRUE(doc.IsModified());   // the opened state is out of reach
}

} // namespace
