// The editing commands: what each inserts, removes, moves and pastes, and
// every refusal with its exact text.

#include <gtest/gtest.h>

#include <functional>

#include <QTemporaryDir>

#include "codeclipboard.h"
#include "qtprint.h"
#include "scenariodocument.h"
#include "scenariobuilder.h"
#include "treecommands.h"
#include "gametext.h"

using namespace qmtest;

namespace {

// The texts of the scenarios here are in the first edition's code page.
constexpr int CODE_PAGE = 949;

// The tree as text: scenes "S", sections "s", codes by number, each item's
// children in parentheses, siblings separated by spaces.
std::string Shape(const ScenarioTree &tree, const Scenario &scn, TreeItem item)
{
    std::string out;
    const std::span<const TreeItem> kids = tree.Children(item);
    for (size_t k = 0; k < kids.size(); ++k) {
        if (k)
            out += ' ';
        const int64_t code = scn.GetCode(tree.GetRecordIndex(kids[k]));
        out += code == CODE_SCENE ? "S" : code == CODE_SECTION ? "s" : std::to_string(code);
        if (tree.HasChildren(kids[k]))
            out += "(" + Shape(tree, scn, kids[k]) + ")";
    }
    return out;
}

// Every item's record depth equals its level below the root minus one.
void ExpectDepthsMatchLevels(const ScenarioTree &tree, const Scenario &scn)
{
    tree.ForEachInTreeOrder([&](TreeItem it) {
        EXPECT_EQ(scn.GetDepth(tree.GetRecordIndex(it)), tree.Level(it) - 1)
            << "record " << tree.GetRecordIndex(it);
    });
}

// One scene with one section, then a scene with two sections.
QByteArray SampleFile()
{
    const QByteArray body =
        Code(9, P32(5)) +                                     // 9:지연
        Code(1) + Code(18, PStr("q") + P16(2, 3)) + Nested(Code(0)) +   // sub-event, head 18
        Code(4, P16(38, 1)) + Code(0) + Nested(Code(11, P32(7) + P16(39, 1)) + Code(5, VarLists({3}, {7})) + Code(0) + Nested(Code(0))) +
        Code(118, P32(0)) + Code(0);                         // jump to the final code 0
    const QByteArray scene1 = Scene({SingleSection(body)});
    const QByteArray scene2 = Scene({MultiSection(Code(3) + Code(0) + Nested(Code(9, P32(1)) + Code(0))),
                                     MultiSection(Code(0))});
    return File({scene1, scene2});
}

class TreeCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override { Reload(); }

    void Reload()
    {
        doc.Clipboard().Clear();
        ASSERT_TRUE(doc.GetScenario().LoadFromBytes(SampleFile())) << doc.GetScenario().GetErrorText().toStdString();
        doc.Tree().BuildTree(doc.GetScenario());
        doc.SetModifiedFlag(false);
        ASSERT_EQ(Shape(), "S(s(2 0(9 1 18(0) 4 0(11 5 0(0)) 118 0))) S(s(3 0(9 0)) s(0))");
    }

    std::string Shape() const { return ::Shape(doc.Tree(), doc.GetScenario(), doc.Tree().Root()); }

    // The item of the n-th record in file order (before any edit).
    TreeItem ItemOf(int record) const { return doc.Tree().FindItemByRecord(record); }
    TreeItem Scene(int n) const { return doc.Tree().Child(doc.Tree().Root(), n); }
    TreeItem Nth(TreeItem parent, int n) const { return doc.Tree().Child(parent, n); }
    // The body block of the first scene (children of its code 0 after code 2).
    TreeItem Body() const { return Nth(Nth(Scene(0), 0), 1); }

    ScenarioDocument doc;
    TreeCommands cmd{doc};
};

// Each document copies to and pastes from the clipboard it was handed, or
// one of its own: two windows' documents never see each other's copies, a
// window's documents share theirs, and a save that renumbers the records of
// the copies' document keeps their jumps on the same codes.
TEST(Clipboards, DocumentsUseTheClipboardTheyAreHanded)
{
    ScenarioDocument a, b;
    for (ScenarioDocument *d : {&a, &b}) {
        ASSERT_TRUE(d->GetScenario().LoadFromBytes(SampleFile()));
        d->Tree().BuildTree(d->GetScenario());
    }
    const auto body = [](ScenarioDocument &d) {
        const ScenarioTree &t = d.Tree();
        return t.Child(t.Child(t.Child(t.Root(), 0), 0), 1);
    };
    const TreeItem aJump = a.Tree().Child(body(a), 5), bFirst = b.Tree().Child(body(b), 0);
    TreeCommands(a).Copy(aJump);
    EXPECT_TRUE(TreeCommands(a).CanPaste(a.Tree().Child(body(a), 0)));
    EXPECT_FALSE(TreeCommands(b).CanPaste(bFirst));
    TreeCommands(b).Copy(bFirst);
    ASSERT_EQ(a.Clipboard().Records().size(), 1u);
    EXPECT_EQ(a.Clipboard().Records()[0].code, 118u);
    EXPECT_EQ(b.Clipboard().Records()[0].code, 9u);

    CodeClipboard shared;
    a.SetClipboard(&shared);
    b.SetClipboard(&shared);
    TreeCommands(a).Copy(aJump);
    EXPECT_TRUE(TreeCommands(b).CanPaste(bFirst));
    EXPECT_EQ(shared.Source(), &a);

    // A scene inserted before, then a save: every record moves up.
    const TreeItem target = a.Tree().Child(body(a), 6);   // where the jump goes: the last code 0
    const int before = a.Tree().GetRecordIndex(target);
    ASSERT_NE(TreeCommands(a).InsertScene(a.Tree().Child(a.Tree().Root(), 0)), NO_ITEM);
    QTemporaryDir dir;
    ASSERT_TRUE(a.OnSaveDocument(dir.filePath(QStringLiteral("a.eex"))).ok);
    const int after = a.Tree().GetRecordIndex(target);
    ASSERT_GT(after, before);
    EXPECT_EQ(shared.Records()[0].params, P32(uint32_t(after)));

    // A file read anew: the copies are as from another file.
    ASSERT_TRUE(a.OnOpenDocument(dir.filePath(QStringLiteral("a.eex"))).opened);
    EXPECT_EQ(shared.Source(), nullptr);
    TreeCommands(b).Copy(bFirst);
    EXPECT_EQ(shared.Source(), &b);
}

TEST_F(TreeCommandsTest, EveryRefusalHasItsTextAndChangesNothing)
{
    const TreeItem code2 = Nth(Nth(Scene(0), 0), 0);
    const TreeItem body = Body();
    const TreeItem delay = Nth(body, 0);         // depth 3
    const TreeItem head = Nth(body, 2);          // 18, the head of a sub-event
    const TreeItem end0 = Nth(body, 6);          // the body's last code 0
    const TreeItem test3 = Nth(Nth(Scene(1), 0), 0);   // depth 2 test code
    const TreeItem onlySection = Nth(Scene(0), 0);

    struct Case {
        const char *name;
        std::function<CommandResult()> run;
        const char16_t *text;
    };
    const std::vector<Case> cases = {
        {"insert on top-level code 2", [&] { return cmd.Insert(code2, 9); },
         u"不能在这里添加代码\nSection의 첫 코드는 Code2여야 하므로 그 앞에는 코드를 넣을 수 없음"},
        {"insert code 0", [&] { return cmd.Insert(delay, 0); }, u"Code0、1、2不能手工添加"},
        {"insert code 2", [&] { return cmd.Insert(delay, 2); }, u"Code0、1、2不能手工添加"},
        {"insert non-test at depth 2", [&] { return cmd.Insert(test3, 9); }, u"Section下的Code2后只能跟测试代码"},
        {"sub-event at depth 2", [&] { return cmd.CheckInsertSubEvent(test3); },
         u"不能在这里添加子事件\n자사건은 Section의 사건 블록 안에만 넣을 수 있음"},
        {"sub-event on a head", [&] { return cmd.InsertSubEvent(head, 18); },
         u"不能在这里添加子事件\n자사건(Code1) 바로 다음 코드는 그 자사건의 머리라 그 앞에는 넣을 수 없음"},
        {"sub-event with code 1", [&] { return cmd.InsertSubEvent(delay, 1); }, u"子事件后不能跟Code0、1"},
        {"sub-event with code 9", [&] { return cmd.InsertSubEvent(delay, 9); }, u"子事件后只能跟测试代码、选择框和Code2"},
        {"delete code 0", [&] { return cmd.DeleteItem(end0); }, u"事件结束代码不允许删除"},
        {"delete top-level code 2", [&] { return cmd.DeleteItem(code2); }, u"顶层的Code2不能删除"},
        {"delete only section", [&] { return cmd.DeleteItem(onlySection); }, u"唯一的Section或Scene삭제불능"},
        {"move two parents", [&] { return cmd.MoveItem(Scene(0), true); }, u"无法移动两个含子项的节点"},
    };
    const std::string before = Shape();
    const int records = doc.GetScenario().GetCount();
    for (const Case &c : cases) {
        const CommandResult r = c.run();
        EXPECT_EQ(r.refusal, QString::fromUtf16(c.text)) << c.name;
        EXPECT_EQ(Shape(), before) << c.name;
        EXPECT_EQ(doc.GetScenario().GetCount(), records) << c.name;
    }
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "Scenario");
}

// Each refusal beside its neighbour just outside the condition, which must
// go through: a code 2 that heads a sub-event (depth 3) is deleted, takes an
// insert and a paste like any code; a code 0 is not the only one refused.
TEST(TreeCommandRefusals, TheCaseJustOutsideEachRefusalSucceeds)
{
    // Scene 1: 2 0(9 1 2(9 0) 4 0(0) 0) - a sub-event whose head is a code 2.
    // Scene 2: two sections, the first opening with the test code 3.
    const QByteArray body = Code(9, P32(5)) + Code(1) + Code(2, PStr("x")) + Nested(Code(9, P32(2)) + Code(0)) +
                            Code(4, P16(38, 1)) + Code(0) + Nested(Code(0)) + Code(0);
    const QByteArray file = File({Scene({SingleSection(body)}),
                                  Scene({MultiSection(Code(3) + Code(0) + Nested(Code(9, P32(1)) + Code(0))),
                                         MultiSection(Code(0))})});
    struct Case {
        const char *name;
        // Runs the command on the fresh document; returns what it gave.
        std::function<CommandResult(TreeCommands &, const ScenarioTree &)> run;
        bool changesTree;
    };
    auto nth = [](const ScenarioTree &t, TreeItem parent, int n) { return t.Child(parent, n); };
    auto bodyCode = [nth](const ScenarioTree &t, int n) { return nth(t, nth(t, nth(t, nth(t, t.Root(), 0), 0), 1), n); };
    auto scene2 = [nth](const ScenarioTree &t, int section, int n) {
        return nth(t, nth(t, nth(t, t.Root(), 1), section), n);
    };
    const std::vector<Case> cases = {
        {"insert on a code 2 heading a sub-event", [&](TreeCommands &c, const ScenarioTree &t) { return c.Insert(bodyCode(t, 2), 9); }, true},
        {"insert a test code at depth 2", [&](TreeCommands &c, const ScenarioTree &t) { return c.Insert(scene2(t, 0, 0), 4); }, true},
        {"insert code 3", [&](TreeCommands &c, const ScenarioTree &t) { return c.Insert(bodyCode(t, 0), 3); }, true},
        {"insert a non-test code at depth 3", [&](TreeCommands &c, const ScenarioTree &t) { return c.Insert(bodyCode(t, 0), 9); }, true},
        {"sub-event at depth 3", [&](TreeCommands &c, const ScenarioTree &t) { return c.CheckInsertSubEvent(bodyCode(t, 0)); }, false},
        {"sub-event on the code after a head", [&](TreeCommands &c, const ScenarioTree &t) { return c.InsertSubEvent(bodyCode(t, 3), 4); }, true},
        {"sub-event headed by code 2", [&](TreeCommands &c, const ScenarioTree &t) { return c.InsertSubEvent(bodyCode(t, 0), 2); }, true},
        {"sub-event headed by a choice", [&](TreeCommands &c, const ScenarioTree &t) { return c.InsertSubEvent(bodyCode(t, 0), 18); }, true},
        {"delete a code 2 heading a sub-event", [&](TreeCommands &c, const ScenarioTree &t) { return c.DeleteItem(bodyCode(t, 2)); }, true},
        {"delete code 1", [&](TreeCommands &c, const ScenarioTree &t) { return c.DeleteItem(bodyCode(t, 1)); }, true},
        {"delete a section beside another", [&](TreeCommands &c, const ScenarioTree &t) { return c.DeleteItem(nth(t, nth(t, t.Root(), 1), 1)); }, true},
        {"delete a scene beside another", [&](TreeCommands &c, const ScenarioTree &t) { return c.DeleteItem(nth(t, t.Root(), 1)); }, true},
        {"move a parent over a leaf", [&](TreeCommands &c, const ScenarioTree &t) { return c.MoveItem(bodyCode(t, 2), false); }, true},
        {"paste a code onto depth 2", [&](TreeCommands &c, const ScenarioTree &t) { c.Copy(bodyCode(t, 0)); return c.PasteSubtree(scene2(t, 0, 0)); }, true},
        {"paste a section onto a section", [&](TreeCommands &c, const ScenarioTree &t) { c.Copy(nth(t, nth(t, t.Root(), 1), 1)); return c.PasteSubtree(nth(t, nth(t, t.Root(), 1), 0)); }, true},
        {"paste onto a code 2 heading a sub-event", [&](TreeCommands &c, const ScenarioTree &t) { c.Copy(bodyCode(t, 0)); return c.PasteSubtree(bodyCode(t, 2)); }, true},
        {"paste a code 1", [&](TreeCommands &c, const ScenarioTree &t) { c.Copy(bodyCode(t, 1)); return c.PasteSubtree(bodyCode(t, 0)); }, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        ScenarioDocument doc;
        ASSERT_TRUE(doc.GetScenario().LoadFromBytes(file)) << doc.GetScenario().GetErrorText().toStdString();
        doc.Tree().BuildTree(doc.GetScenario());
        ASSERT_EQ(Shape(doc.Tree(), doc.GetScenario(), doc.Tree().Root()), "S(s(2 0(9 1 2(9 0) 4 0(0) 0))) S(s(3 0(9 0)) s(0))");
        TreeCommands cmds(doc);
        const std::string before = Shape(doc.Tree(), doc.GetScenario(), doc.Tree().Root());
        const CommandResult r = k.run(cmds, doc.Tree());
        EXPECT_FALSE(r.Refused()) << r.refusal.toStdString();
        EXPECT_EQ(Shape(doc.Tree(), doc.GetScenario(), doc.Tree().Root()) != before, k.changesTree);
        ExpectDepthsMatchLevels(doc.Tree(), doc.GetScenario());
    }
}

TEST_F(TreeCommandsTest, PasteRefusals)
{
    const TreeItem code2 = Nth(Nth(Scene(0), 0), 0);
    const TreeItem delay = Nth(Body(), 0);
    cmd.Copy(Nth(Scene(1), 0));   // a section
    EXPECT_EQ(cmd.PasteSubtree(delay).refusal, "粘贴目标不匹配");
    cmd.Copy(delay);
    EXPECT_EQ(cmd.PasteSubtree(Scene(1)).refusal, "粘贴目标不匹配");
    EXPECT_EQ(cmd.PasteSubtree(code2).refusal, "不能在这里复制代码");
    cmd.Copy(Nth(Body(), 6));     // copying a code 0 is allowed...
    EXPECT_EQ(doc.Clipboard().Records().size(), 1u);
    EXPECT_EQ(cmd.PasteSubtree(delay).refusal, "事件结束代码不允许复制");   // ...pasting it is not
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(TreeCommandsTest, CopySubtreeTakesOnlyCodeItems)
{
    const TreeItem delay = Nth(Body(), 0);
    cmd.Copy(delay);
    ASSERT_EQ(doc.Clipboard().Records().size(), 1u);
    cmd.CopySubtree(doc.Tree().Root());
    cmd.CopySubtree(NO_ITEM);
    ASSERT_EQ(doc.Clipboard().Records().size(), 1u);
    EXPECT_EQ(doc.Clipboard().Records().front().code, 9u);
    // Nothing else reached the clipboard, so a paste adds only the copied code.
    const int records = doc.GetScenario().GetCount();
    ASSERT_FALSE(cmd.PasteSubtree(delay).Refused());
    EXPECT_EQ(doc.GetScenario().GetCount(), records + 1);
}

TEST_F(TreeCommandsTest, CutOfCodeZeroLeavesClipboardEmpty)
{
    cmd.Copy(Nth(Body(), 0));
    const CommandResult r = cmd.Cut(Nth(Body(), 6));
    EXPECT_EQ(r.refusal, "事件结束代码不允许删除");
    EXPECT_TRUE(doc.Clipboard().IsEmpty());
    EXPECT_FALSE(cmd.CanPaste(Nth(Body(), 0)));
}

TEST_F(TreeCommandsTest, InsertOnSceneAndSectionAddsANewSectionShape)
{
    const int first = doc.GetScenario().GetCount();
    const CommandResult scene = cmd.Insert(Scene(1));
    EXPECT_FALSE(scene.Refused());
    EXPECT_EQ(scene.item, Scene(1));
    EXPECT_EQ(doc.GetScenario().GetCode(doc.Tree().GetRecordIndex(scene.item)), CODE_SCENE);
    EXPECT_EQ(doc.Tree().GetRecordIndex(scene.item), first);
    EXPECT_EQ(Shape(), "S(s(2 0(9 1 18(0) 4 0(11 5 0(0)) 118 0))) S(s(2 0(0))) S(s(3 0(9 0)) s(0))");
    EXPECT_EQ(doc.GetTitle(), "Scenario *");

    cmd.Insert(Nth(Scene(2), 1));
    EXPECT_EQ(Shape(), "S(s(2 0(9 1 18(0) 4 0(11 5 0(0)) 118 0))) S(s(2 0(0))) S(s(3 0(9 0)) s(2 0(0)) s(0))");
    ExpectDepthsMatchLevels(doc.Tree(), doc.GetScenario());
}

TEST_F(TreeCommandsTest, InsertCodeByDepth)
{
    const TreeItem test3 = Nth(Nth(Scene(1), 0), 0);
    const int n = doc.GetScenario().GetCount();
    const CommandResult r = cmd.Insert(test3, 3);   // "3:else" before a depth-2 code
    ASSERT_FALSE(r.Refused());
    EXPECT_EQ(doc.Tree().GetRecordIndex(r.item), n);
    EXPECT_EQ(doc.Tree().NextSibling(r.item), test3);
    EXPECT_EQ(doc.GetScenario().GetDepth(n), 2);

    const TreeItem delay = Nth(Body(), 0);
    const CommandResult r9 = cmd.Insert(delay, 9);  // any code inside a block
    ASSERT_FALSE(r9.Refused());
    EXPECT_EQ(doc.GetScenario().GetDepth(doc.Tree().GetRecordIndex(r9.item)), 3);
    EXPECT_EQ(Shape(), "S(s(2 0(9 9 1 18(0) 4 0(11 5 0(0)) 118 0))) S(s(3 3 0(9 0)) s(0))");

    // A cancelled code choice inserts nothing.
    EXPECT_EQ(cmd.Insert(delay, -1).item, NO_ITEM);
    EXPECT_EQ(cmd.InsertModeFor(delay), TreeCommands::InsertMode::NeedsCode);
    EXPECT_EQ(cmd.InsertModeFor(Scene(0)), TreeCommands::InsertMode::Direct);
}

// The building blocks of Insert put codes only into sections and deeper:
// never beside a section or a scene, nor as a scene's child.
TEST_F(TreeCommandsTest, InsertCodeRefusesPlacesOnlySectionsAndScenesHold)
{
    const TreeItem section = Nth(Scene(1), 0);
    const std::string before = Shape();
    const int steps = doc.History().Index();
    EXPECT_EQ(cmd.InsertCode(section, 9, false), NO_ITEM);
    EXPECT_EQ(cmd.InsertCode(Scene(1), 9, true), NO_ITEM);
    EXPECT_EQ(cmd.InsertCode(Scene(1), 9, false), NO_ITEM);
    EXPECT_EQ(Shape(), before);
    EXPECT_EQ(doc.History().Index(), steps);
    // Inside the section it is placed.
    EXPECT_NE(cmd.InsertCode(section, 9, true), NO_ITEM);
    ExpectDepthsMatchLevels(doc.Tree(), doc.GetScenario());
}

TEST_F(TreeCommandsTest, InsertSubEventPutsCodeOneAndHeadBeforeTheItem)
{
    const TreeItem delay = Nth(Body(), 0);
    const CommandResult r = cmd.InsertSubEvent(delay, 18);
    ASSERT_FALSE(r.Refused());
    EXPECT_EQ(Shape(), "S(s(2 0(1 18(0) 9 1 18(0) 4 0(11 5 0(0)) 118 0))) S(s(3 0(9 0)) s(0))");
    EXPECT_EQ(doc.GetScenario().GetCode(doc.Tree().GetRecordIndex(r.item)), 18);
    ExpectDepthsMatchLevels(doc.Tree(), doc.GetScenario());
    // Codes 2 and any test code are accepted as heads too.
    EXPECT_FALSE(cmd.InsertSubEvent(delay, 2).Refused());
    EXPECT_FALSE(cmd.InsertSubEvent(delay, 121).Refused());
}

TEST_F(TreeCommandsTest, DeleteKeepsRecordsAndMoveSwapsNeighbours)
{
    const int records = doc.GetScenario().GetCount();
    EXPECT_FALSE(cmd.DeleteItem(Nth(Scene(1), 1)).Refused());   // the second section
    EXPECT_EQ(Shape(), "S(s(2 0(9 1 18(0) 4 0(11 5 0(0)) 118 0))) S(s(3 0(9 0)))");
    EXPECT_EQ(doc.GetScenario().GetCount(), records);
    EXPECT_TRUE(doc.IsModified());

    // Move down a childless item: its record gets a new item after the neighbour.
    const TreeItem delay = Nth(Body(), 0);
    const int delayRecord = doc.Tree().GetRecordIndex(delay);
    const CommandResult down = cmd.MoveItem(delay, true);
    EXPECT_EQ(doc.Tree().GetRecordIndex(down.item), delayRecord);
    EXPECT_EQ(Shape(), "S(s(2 0(1 9 18(0) 4 0(11 5 0(0)) 118 0))) S(s(3 0(9 0)))");

    // Move up an item with children over a childless one: the item keeps its handle.
    const TreeItem head = Nth(Body(), 2);
    const CommandResult up = cmd.MoveItem(head, false);
    EXPECT_EQ(up.item, head);
    EXPECT_EQ(Shape(), "S(s(2 0(1 18(0) 9 4 0(11 5 0(0)) 118 0))) S(s(3 0(9 0)))");
    EXPECT_FALSE(cmd.CanMoveUp(Nth(Body(), 0)));
    EXPECT_TRUE(cmd.CanMoveDown(Nth(Body(), 0)));
    ExpectDepthsMatchLevels(doc.Tree(), doc.GetScenario());
}

TEST_F(TreeCommandsTest, CopyAndPasteOfASceneAndOfANestedBlockAtAnotherDepth)
{
    const TreeItem head18 = Nth(Body(), 2);
    cmd.Copy(Scene(1));
    EXPECT_EQ(doc.Clipboard().Records().size(), 8u);
    const int n = doc.GetScenario().GetCount();
    const CommandResult r = cmd.PasteSubtree(Scene(0));
    ASSERT_FALSE(r.Refused());
    EXPECT_EQ(doc.Tree().GetRecordIndex(r.item), n);
    EXPECT_EQ(Shape(), "S(s(3 0(9 0)) s(0)) S(s(2 0(9 1 18(0) 4 0(11 5 0(0)) 118 0))) S(s(3 0(9 0)) s(0))");

    // The depth-3 head of the sub-event, with its block, pasted before a
    // depth-2 test code lands at depths 2 and 3.
    cmd.Copy(head18);
    const CommandResult p = cmd.PasteSubtree(Nth(Nth(Scene(2), 0), 0));
    ASSERT_FALSE(p.Refused());
    EXPECT_EQ(doc.GetScenario().GetDepth(doc.Tree().GetRecordIndex(p.item)), 2);
    EXPECT_EQ(Shape(), "S(s(3 0(9 0)) s(0)) S(s(2 0(9 1 18(0) 4 0(11 5 0(0)) 118 0))) S(s(18(0) 3 0(9 0)) s(0))");
    ExpectDepthsMatchLevels(doc.Tree(), doc.GetScenario());
}

// A block that ends with a final test chain ends two levels deeper than the
// code after it; the pasted copy must put that code back at its own level.
TEST_F(TreeCommandsTest, PasteOfABlockEndingInATestChainKeepsTheCodesAfterIt)
{
    cmd.Copy(Scene(0));
    const CommandResult r = cmd.PasteSubtree(Scene(0));
    ASSERT_FALSE(r.Refused());
    EXPECT_EQ(Shape(), "S(s(2 0(9 1 18(0) 4 0(11 5 0(0)) 118 0))) S(s(2 0(9 1 18(0) 4 0(11 5 0(0)) 118 0))) "
                       "S(s(3 0(9 0)) s(0))");
    ExpectDepthsMatchLevels(doc.Tree(), doc.GetScenario());
}

TEST_F(TreeCommandsTest, TwoPastesGiveIndependentRecords)
{
    const TreeItem head = Nth(Body(), 2);
    cmd.Copy(head);
    const CommandResult a = cmd.PasteSubtree(Nth(Body(), 0));
    const CommandResult b = cmd.PasteSubtree(Nth(Body(), 0));
    const int ra = doc.Tree().GetRecordIndex(a.item), rb = doc.Tree().GetRecordIndex(b.item);
    EXPECT_NE(ra, rb);
    EXPECT_EQ(doc.Clipboard().Records().size(), 2u);   // the clipboard keeps its content
    // It outlives the document: its records own their bytes, none point into the file image.
    for (const CodeRecord &r : doc.Clipboard().Records())
        EXPECT_GE(r.params.capacity(), r.params.size());   // a view into an image has none

    // Editing one copy's string does not change the other.
    ASSERT_TRUE(doc.GetScenario().SeekParam(ra, 0));
    ASSERT_TRUE(WriteGameString(doc.GetScenario(), ra, QStringLiteral("changed"), CODE_PAGE));
    ASSERT_TRUE(doc.GetScenario().SeekParam(rb, 0));
    QByteArray text;
    ASSERT_TRUE(doc.GetScenario().ReadStringAtCursor(text));
    EXPECT_EQ(text, "q");
}

TEST_F(TreeCommandsTest, EnabledRulesAndExpandAll)
{
    const TreeItem root = doc.Tree().Root();
    EXPECT_FALSE(cmd.CanEdit(root));
    EXPECT_FALSE(cmd.CanEdit(NO_ITEM));
    EXPECT_TRUE(cmd.CanEdit(Scene(0)));
    EXPECT_TRUE(cmd.CanExpandAll(root));
    EXPECT_FALSE(cmd.CanPaste(Scene(0)));
    cmd.Copy(Scene(0));
    EXPECT_TRUE(cmd.CanPaste(Scene(0)));
    EXPECT_FALSE(cmd.CanPaste(root));

    const std::vector<TreeItem> all = cmd.ExpandAllItems(root);
    // root, 2 scenes, 3 sections, and the five codes that carry blocks
    EXPECT_EQ(all.size(), 11u);
    const std::vector<TreeItem> sub = cmd.ExpandAllItems(Nth(Body(), 4));
    EXPECT_EQ(sub, (std::vector<TreeItem>{Nth(Body(), 4), Nth(Nth(Body(), 4), 2)}));

    EXPECT_TRUE(cmd.EditOpensDialog(Nth(Body(), 0)));    // 9 has a parameter
    EXPECT_TRUE(cmd.EditOpensDialog(Nth(Nth(Body(), 4), 1)));   // code 5: its lists
    EXPECT_FALSE(cmd.EditOpensDialog(Nth(Body(), 1)));   // code 1 has none
    EXPECT_FALSE(cmd.EditOpensDialog(Scene(0)));
    // The dialog's edited bytes go in through one command.
    const TreeItem nine = Nth(Body(), 0);
    const int r = doc.Tree().GetRecordIndex(nine);
    const QByteArray before = doc.GetScenario().GetRecord(r).params;
    EXPECT_FALSE(cmd.ReplaceParams(nine, before).Refused());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.History().Count(), 0);   // nothing changed: no step
    EXPECT_EQ(cmd.ReplaceParams(nine, P32(6)).item, nine);
    EXPECT_EQ(doc.GetTitle(), "Scenario *");
    // One step named for the edit; undo puts the old bytes back, redo the new.
    ASSERT_EQ(doc.History().Count(), 1);
    EXPECT_EQ(doc.History().UndoName(), QStringLiteral("수정"));
    EXPECT_EQ(before, P32(5));   // 9:지연 5, as the file has it
    EXPECT_EQ(doc.History().Undo(), nine);
    EXPECT_EQ(doc.GetScenario().GetRecord(r).params, P32(5));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.History().Redo(), nine);
    EXPECT_EQ(doc.GetScenario().GetRecord(r).params, P32(6));
    EXPECT_TRUE(doc.IsModified());
}

// The commands can build what the file format cannot hold; the save
// refuses each such tree, names the item and tells what to fix.
TEST_F(TreeCommandsTest, ShapesTheFileCannotHoldAreRefusedAtSave)
{
    struct Case {
        const char *name;
        std::function<TreeItem()> edit;   // returns the item the save must name
        const char16_t *message;
    };
    const std::vector<Case> cases = {
        {"one section left that does not begin with code 2",
         [&] {
             cmd.DeleteItem(Nth(Scene(1), 1));
             return Nth(Nth(Scene(1), 0), 0);
         },
         u"Section이 하나뿐인 Scene에서는 Section 아래에 Code2와, 그 다음에 하위 블록을 가진 Code0만 있어야 함"},
        {"new section in a scene of several sections",
         [&] {
             const TreeItem section = cmd.Insert(Nth(Scene(1), 0)).item;
             return Nth(section, 1);
         },
         u"하위 블록을 가진 Code0 앞에는 조건 코드가 있어야 함"},
        {"block whose code 0 moved up",
         [&] { return cmd.MoveItem(Nth(Body(), 6), false).item == NO_ITEM ? NO_ITEM : Nth(Body(), 6); },
         u"블록의 마지막 코드는 Code0이어야 함"},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        Reload();
        const TreeItem expected = c.edit();
        ASSERT_NE(expected, NO_ITEM) << c.name;
        const std::string before = Shape();
        const QString path = dir.filePath(QStringLiteral("out.eex"));
        const SaveOutcome out = doc.OnSaveDocument(path);
        EXPECT_FALSE(out.ok) << c.name;
        EXPECT_EQ(out.message, QString::fromUtf16(c.message)) << c.name;
        EXPECT_EQ(out.item, expected) << c.name;
        EXPECT_FALSE(QFile::exists(path)) << c.name;
        EXPECT_EQ(Shape(), before) << c.name;
        EXPECT_TRUE(doc.IsModified()) << c.name;
    }
}

} // namespace

namespace {

// Several items at once: each command is one step, refused as a whole where
// one item alone would be, and undone in one.
TEST_F(TreeCommandsTest, DeleteAndMoveOfSeveralSiblings)
{
    const std::string original = Shape();
    const TreeItem body = Body();   // 9 1 18(0) 4 0(11 5 0(0)) 118 0
    const auto row = [&](int n) { return Nth(body, n); };

    // Refusals: each with the message the item alone gives, nothing changed.
    EXPECT_EQ(cmd.DeleteItems({row(0), row(6)}).refusal, QStringLiteral("事件结束代码不允许删除"));
    EXPECT_EQ(cmd.DeleteItems({Nth(Scene(1), 0), Nth(Scene(1), 1)}).refusal,
              QStringLiteral("唯一的Section或Scene삭제불능"));
    EXPECT_EQ(cmd.CutItems({row(3), row(4)}).refusal, QStringLiteral("事件结束代码不允许删除"));
    EXPECT_TRUE(doc.Clipboard().IsEmpty());
    EXPECT_EQ(cmd.MoveItems({row(3), row(4)}, false).refusal, QStringLiteral("无法移动两个含子项的节点"));
    // Not siblings, or an item twice: nothing at all.
    EXPECT_FALSE(cmd.AreSiblings({row(0), Nth(Scene(1), 0)}));
    EXPECT_FALSE(cmd.DeleteItems({row(0), Nth(Scene(1), 0)}).Refused());
    EXPECT_FALSE(cmd.AreSiblings({row(0), row(0)}));
    EXPECT_EQ(Shape(), original);
    EXPECT_EQ(doc.History().Count(), 0);

    // Given out of order, deleted as one step.
    ASSERT_FALSE(cmd.DeleteItems({row(3), row(0)}).Refused());
    EXPECT_EQ(Shape(), "S(s(2 0(1 18(0) 0(11 5 0(0)) 118 0))) S(s(3 0(9 0)) s(0))");
    EXPECT_EQ(doc.History().Count(), 1);
    EXPECT_EQ(doc.History().UndoName(), QStringLiteral("삭제"));
    doc.History().Undo();
    EXPECT_EQ(Shape(), original);

    // Down, apart: 9 passes 1; 4 passes the block after it (a leaf goes past
    // a parent, as one does alone).
    const TreeItem delay = row(0);
    CommandResult moved = cmd.MoveItems({row(3), delay}, true);
    ASSERT_FALSE(moved.Refused());
    EXPECT_EQ(Shape(), "S(s(2 0(1 9 18(0) 0(11 5 0(0)) 4 118 0))) S(s(3 0(9 0)) s(0))");
    ASSERT_EQ(moved.items.size(), 2u);
    EXPECT_EQ(moved.items[0], delay);   // moved by moving its neighbour: the same item
    EXPECT_EQ(moved.items[1], row(4));
    EXPECT_EQ(doc.History().Count(), 1);
    doc.History().Undo();
    EXPECT_EQ(Shape(), original);

    // Up, as one block: 1 and 18(0) pass 9 together.
    EXPECT_FALSE(cmd.CanMoveItems({row(0), row(1)}, false));
    EXPECT_TRUE(cmd.CanMoveItems({row(1), row(2)}, false));
    moved = cmd.MoveItems({row(2), row(1)}, false);
    EXPECT_EQ(Shape(), "S(s(2 0(1 18(0) 9 4 0(11 5 0(0)) 118 0))) S(s(3 0(9 0)) s(0))");
    EXPECT_EQ(moved.items, (std::vector<TreeItem>{row(0), row(1)}));
    EXPECT_EQ(doc.History().UndoName(), QStringLiteral("상승"));
    doc.History().Undo();
    EXPECT_EQ(Shape(), original);
}

// Copy of several items, pasted in their order before the target; a jump
// to one of the copies jumps to its copy in another document, and when the
// copies come back from their byte form (another running editor).
TEST_F(TreeCommandsTest, SeveralItemsPastedAndJumpsAmongThemFollowTheCopy)
{
    const TreeItem body = Body();
    cmd.CopyItems({Nth(body, 2), Nth(body, 0), Nth(body, 1)});
    ASSERT_FALSE(cmd.PasteSubtree(Nth(body, 5)).Refused());
    EXPECT_EQ(Shape(), "S(s(2 0(9 1 18(0) 4 0(11 5 0(0)) 9 1 18(0) 118 0))) S(s(3 0(9 0)) s(0))");
    EXPECT_EQ(doc.History().Count(), 1);
    doc.History().Undo();

    // The jump, aimed at the first code 9, copied with it.
    const TreeItem jump = Nth(body, 5);
    const int delay = doc.Tree().GetRecordIndex(Nth(body, 0));
    ASSERT_FALSE(cmd.ReplaceParams(jump, P32(uint32_t(delay))).Refused());
    int32_t target = -1;
    ASSERT_TRUE(doc.GetScenario().GetJumpTarget(doc.Tree().GetRecordIndex(jump), target));
    ASSERT_EQ(target, delay);
    cmd.CopyItems({jump, Nth(body, 0)});
    EXPECT_EQ(doc.Clipboard().InnerTarget(1), 0);

    ScenarioDocument other;
    other.SetClipboard(&doc.Clipboard());   // as the window's documents share one
    ASSERT_TRUE(other.GetScenario().LoadFromBytes(SampleFile()));
    other.Tree().BuildTree(other.GetScenario());
    TreeCommands otherCmd(other);
    const ScenarioTree &t = other.Tree();
    const TreeItem where = t.Child(t.Child(t.Child(t.Root(), 1), 0), 1);   // scene 2's 0(9 0)
    const TreeItem pasted = otherCmd.PasteSubtree(t.Child(where, 0)).item;   // 9, then 118
    ASSERT_NE(pasted, NO_ITEM);
    ASSERT_TRUE(other.GetScenario().GetJumpTarget(t.GetRecordIndex(t.NextSibling(pasted)), target));
    EXPECT_EQ(target, t.GetRecordIndex(pasted));
    EXPECT_EQ(other.Problems().WarningCount(), 0);

    // Through the byte form: from no document, so the same holds here too.
    const QByteArray bytes = doc.Clipboard().ToBytes();
    doc.Clipboard().Clear();
    ASSERT_TRUE(doc.Clipboard().FromBytes(bytes));
    const TreeItem again = cmd.PasteSubtree(Nth(body, 0)).item;
    ASSERT_TRUE(doc.GetScenario().GetJumpTarget(doc.Tree().GetRecordIndex(doc.Tree().NextSibling(again)), target));
    EXPECT_EQ(target, doc.Tree().GetRecordIndex(again));
    EXPECT_EQ(Shape(), "S(s(2 0(9 118 9 1 18(0) 4 0(11 5 0(0)) 118 0))) S(s(3 0(9 0)) s(0))");
}

// The byte form comes from outside: anything but a whole, well-formed copy
// is refused and the clipboard stays as it was.
TEST_F(TreeCommandsTest, DamagedClipboardBytesAreRefused)
{
    const TreeItem body = Body();
    cmd.CopyItems({Nth(body, 1), Nth(body, 2), Nth(body, 5)});
    CodeClipboard &clip = doc.Clipboard();
    const QByteArray bytes = clip.ToBytes();
    const size_t records = clip.Records().size();
    for (qsizetype n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(clip.FromBytes(bytes.left(n))) << n;
    QByteArray bad = bytes;
    bad[0] = 'X';
    EXPECT_FALSE(clip.FromBytes(bad));
    bad = bytes;
    bad[8] = char(0xFF);   // a count the bytes cannot hold
    EXPECT_FALSE(clip.FromBytes(bad));
    EXPECT_FALSE(clip.FromBytes(bytes + "x"));
    EXPECT_EQ(clip.Records().size(), records);
    EXPECT_EQ(clip.ItemStarts(), (std::vector<size_t>{0, 1, 3}));
    EXPECT_EQ(clip.Source(), &doc);
}

// One record of the byte form, written by hand: code, depth, whether it
// starts an item, the jump's target code and inner target, the parameters.
QByteArray CopiedRecord(uint32_t code, uint32_t depth, uint32_t starts, const QByteArray &params, int64_t targetCode = -1,
                        int64_t inner = -1)
{
    QByteArray b;
    const auto u32 = [&b](uint32_t v) { b.append(reinterpret_cast<const char *>(&v), 4); };
    const auto i64 = [&b](int64_t v) { b.append(reinterpret_cast<const char *>(&v), 8); };
    u32(code);
    u32(depth);
    u32(starts);
    i64(targetCode);
    i64(inner);
    u32(uint32_t(params.size()));
    return b + params;
}

QByteArray CopiedRecords(std::initializer_list<QByteArray> records)
{
    QByteArray b("QMCODES1");
    const uint32_t n = uint32_t(records.size());
    b.append(reinterpret_cast<const char *>(&n), 4);
    for (const QByteArray &r : records)
        b += r;
    return b;
}

// Codes on the clipboard from another program are outside input: a copy is
// taken only when every record is one the loader would take where it goes,
// else refused as a whole with the reason, and Paste then changes nothing.
TEST_F(TreeCommandsTest, ForeignCopiesAreTakenOnlyWhenEveryRecordReads)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *reason;   // nullptr: taken
    };
    const Case cases[] = {
        {"a code and its block", CopiedRecords({CopiedRecord(9, 3, true, P32(5)), CopiedRecord(20, 3, true, PStr("x"))}), nullptr},
        {"a scene with its section", CopiedRecords({CopiedRecord(CODE_SCENE, 0, true, {}), CopiedRecord(CODE_SECTION, 1, false, {}),
                                                    CopiedRecord(2, 2, false, PStr("a")), CopiedRecord(0, 2, false, {})}),
         nullptr},
        {"code 5000", CopiedRecords({CopiedRecord(5000, 3, true, {})}), "코드 5000은(는) 게임의 코드가 아님"},
        {"a jump without its parameter", CopiedRecords({CopiedRecord(CODE_JUMP, 3, true, {}, 9)}), "인자가 그 코드의 인자와 맞지 않음"},
        {"a code 9 with a word for its number", CopiedRecords({CopiedRecord(9, 3, true, P16(4, 1))}), "인자가 그 코드의 인자와 맞지 않음"},
        {"a scene inside a code", CopiedRecords({CopiedRecord(9, 3, true, P32(1)), CopiedRecord(CODE_SCENE, 4, false, {})}),
         "Scene이나 Section이 놓일 수 없는 자리"},
        {"a section under a code", CopiedRecords({CopiedRecord(9, 3, true, P32(1)), CopiedRecord(CODE_SECTION, 4, false, {})}),
         "Scene이나 Section이 놓일 수 없는 자리"},
        {"a record above its item", CopiedRecords({CopiedRecord(9, 3, true, P32(1)), CopiedRecord(0, 2, false, {})}),
         "2번째 기록이 그 항목 밖의 깊이"},
        {"a scene with parameters", CopiedRecords({CopiedRecord(CODE_SCENE, 0, true, P32(1))}), "Scene이나 Section"},
        {"a record beside its item's top", CopiedRecords({CopiedRecord(9, 3, true, P32(1)), CopiedRecord(0, 3, false, {})}),
         "2번째 기록이 그 항목 밖의 깊이"},
        {"a jump to the copy after it", CopiedRecords({CopiedRecord(CODE_JUMP, 3, true, P32(0), 9, 1), CopiedRecord(9, 3, true, P32(1))}),
         nullptr},
        {"a jump to a copy past the last", CopiedRecords({CopiedRecord(CODE_JUMP, 3, true, P32(0), 9, 2), CopiedRecord(9, 3, true, P32(1))}),
         "형식이 맞지 않음"},
        {"an inner target below -1", CopiedRecords({CopiedRecord(9, 3, true, P32(1), -1, -2)}), "형식이 맞지 않음"},
        {"a start flag of 2", CopiedRecords({CopiedRecord(9, 3, 2, P32(1))}), "형식이 맞지 않음"},
        {"a target code below -1", CopiedRecords({CopiedRecord(CODE_JUMP, 3, true, P32(0), -2)}), "형식이 맞지 않음"},
        {"a target code past 32 bits", CopiedRecords({CopiedRecord(CODE_JUMP, 3, true, P32(0), int64_t(1) << 32)}), "형식이 맞지 않음"},
        {"the largest target code", CopiedRecords({CopiedRecord(CODE_JUMP, 3, true, P32(0), 0xFFFFFFFFll)}), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CodeClipboard clip;
        QString why;
        EXPECT_EQ(clip.FromBytes(c.bytes, &why), c.reason == nullptr) << why.toStdString();
        if (c.reason) {
            EXPECT_TRUE(why.contains(QString::fromUtf8(c.reason))) << why.toStdString();
            EXPECT_TRUE(clip.IsEmpty());
        }
    }
}

} // namespace

namespace {

// A drop within the document moves the items in one step, and every jump to
// a moved code follows it; undo puts back both.
TEST_F(TreeCommandsTest, DropMoveKeepsJumpsOnTheMovedCodes)
{
    const std::string original = Shape();
    const TreeItem body = Body();   // 9 1 18(0) 4 0(11 5 0(0)) 118 0
    const TreeItem jump = Nth(body, 5);
    ASSERT_FALSE(cmd.ReplaceParams(jump, P32(doc.Tree().GetRecordIndex(Nth(body, 0)))).Refused());   // to the 9
    const QByteArray jumpBefore = doc.GetScenario().GetRecord(doc.Tree().GetRecordIndex(jump)).params;
    const int steps = doc.History().Count();

    EXPECT_EQ(cmd.DropRefusal({Nth(body, 4)}, Nth(Nth(body, 4), 1)), QStringLiteral("항목을 그 자신 안으로 옮길 수 없습니다"));
    EXPECT_EQ(cmd.DropMove({Nth(body, 6)}, Nth(body, 0)).refusal, QStringLiteral("事件结束代码不允许删除"));
    EXPECT_EQ(cmd.DropMove({Nth(body, 0)}, Scene(1)).refusal, QStringLiteral("粘贴目标不匹配"));
    EXPECT_EQ(doc.History().Count(), steps);

    // The 9 goes before the jump.
    const CommandResult r = cmd.DropMove({Nth(body, 0)}, jump);
    ASSERT_FALSE(r.Refused());
    EXPECT_EQ(Shape(), "S(s(2 0(1 18(0) 4 0(11 5 0(0)) 9 118 0))) S(s(3 0(9 0)) s(0))");
    EXPECT_EQ(doc.History().Count(), steps + 1);
    EXPECT_EQ(doc.History().UndoName(), QStringLiteral("이동"));
    int32_t target = -1;
    ASSERT_TRUE(doc.GetScenario().GetJumpTarget(doc.Tree().GetRecordIndex(jump), target));
    EXPECT_EQ(target, doc.Tree().GetRecordIndex(doc.Tree().PrevSibling(jump)));
    for (const Problem &p : doc.Problems().Problems())
        ADD_FAILURE() << p.message.toStdString();

    doc.History().Undo();
    EXPECT_EQ(Shape(), original);
    EXPECT_EQ(doc.GetScenario().GetRecord(doc.Tree().GetRecordIndex(jump)).params, jumpBefore);

    // Dropped right before the item after them: nothing to do, no step.
    EXPECT_FALSE(cmd.DropMove({Nth(body, 0)}, Nth(body, 1)).Refused());
    EXPECT_EQ(doc.History().Count(), steps + 1);
    EXPECT_EQ(Shape(), original);
}

// A drop from another document copies, one step there.
TEST_F(TreeCommandsTest, DropCopyFromAnotherDocument)
{
    ScenarioDocument other;
    ASSERT_TRUE(other.GetScenario().LoadFromBytes(SampleFile()));
    other.Tree().BuildTree(other.GetScenario());
    TreeCommands otherCmd(other);
    const ScenarioTree &t = other.Tree();
    const TreeItem otherBody = t.Child(t.Child(t.Child(t.Root(), 0), 0), 1);
    const CodeClipboard dragged = otherCmd.ItemsAsClipboard({t.Child(otherBody, 3), t.Child(otherBody, 0)});
    ASSERT_EQ(dragged.Records().size(), 2u);
    const CommandResult r = cmd.DropCopy(Nth(Body(), 1), dragged);
    ASSERT_FALSE(r.Refused());
    EXPECT_EQ(Shape(), "S(s(2 0(9 9 4 1 18(0) 4 0(11 5 0(0)) 118 0))) S(s(3 0(9 0)) s(0))");
    EXPECT_EQ(doc.History().Count(), 1);
    EXPECT_EQ(other.History().Count(), 0);
    EXPECT_EQ(cmd.DropCopy(Scene(1), dragged).refusal, QStringLiteral("粘贴目标不匹配"));
}

} // namespace

// Aiming a jump: the target is a code the tree shows, the change one step
// that undo takes back to the bytes before.
TEST_F(TreeCommandsTest, SetJumpTargetAimsAtACodeAndRefusesWhatTheSaveRefuses)
{
    const TreeItem jump = Nth(Body(), 5);
    const int jumpRecord = doc.Tree().GetRecordIndex(jump);
    ASSERT_EQ(doc.GetScenario().GetCode(jumpRecord), CODE_JUMP);
    const QByteArray before = doc.GetScenario().RecordAt(jumpRecord).params;
    const TreeItem nine = Nth(Body(), 0);

    const CommandResult r = cmd.SetJumpTarget(jump, nine);
    ASSERT_FALSE(r.Refused()) << r.refusal.toStdString();
    EXPECT_EQ(r.item, jump);
    int32_t target = -1;
    ASSERT_TRUE(doc.GetScenario().GetJumpTarget(jumpRecord, target));
    EXPECT_EQ(target, doc.Tree().GetRecordIndex(nine));
    EXPECT_EQ(doc.History().UndoName(), QStringLiteral("도전 대상 지정"));
    EXPECT_TRUE(doc.IsModified());

    // What the save refuses is refused here too, and changes nothing.
    const struct {
        TreeItem jump, target;
        const char16_t *why;
    } refused[] = {
        {jump, Scene(1), u"직접도전 불능Section혹은Scene"},
        {jump, Nth(Scene(1), 0), u"직접도전 불능Section혹은Scene"},
        {jump, doc.Tree().Root(), u"무효인도전"},
        {jump, NO_ITEM, u"무효인도전"},
        {nine, Nth(Body(), 1), u"도전 코드(76:무조건도전)를 고른 뒤에만 대상을 지정할 수 있음"},
    };
    const int steps = doc.History().Count();
    for (const auto &c : refused) {
        const CommandResult no = cmd.SetJumpTarget(c.jump, c.target);
        EXPECT_TRUE(no.Refused());
        EXPECT_TRUE(no.refusal.contains(QString::fromUtf16(c.why))) << no.refusal.toStdString();
    }
    EXPECT_EQ(doc.History().Count(), steps);
    ASSERT_TRUE(doc.GetScenario().GetJumpTarget(jumpRecord, target));
    EXPECT_EQ(target, doc.Tree().GetRecordIndex(nine));

    EXPECT_EQ(doc.History().Undo(), jump);
    EXPECT_EQ(doc.GetScenario().RecordAt(jumpRecord).params, before);
}
