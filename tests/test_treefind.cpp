// Find, find next and goto, the variable table rows and their sorting, and
// the character list filter.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "charlistflags.h"
#include "paramkinds.h"
#include "paramstate.h"
#include "scenariodocument.h"
#include "qtprint.h"
#include "scenariobuilder.h"
#include "testfiles.h"
#include "treecommands.h"
#include "treefind.h"
#include "varuses.h"

using namespace qmtest;

namespace {

// Two scenes; code 9 appears three times, once inside a sub-event block.
// The jump (record 9) targets the code 9 of the second scene.
QByteArray FindFile()
{
    const QByteArray body = Code(9, P32(1)) + Code(1) + Code(18, PStr("") + P16(2, 0)) +
                            Nested(Code(9, P32(2)) + Code(0)) + Code(118, P32(16)) + Code(0);
    const QByteArray second = Code(4, P16(38, 0)) + Code(0) + Nested(Code(9, P32(3)) + Code(0));
    return File({Scene({SingleSection(body)}), Scene({MultiSection(second), MultiSection(Code(0))})});
}

class FindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.GetScenario().LoadFromBytes(FindFile())) << doc.GetScenario().GetErrorText().toStdString();
        doc.Tree().BuildTree(doc.GetScenario());
    }
    int Rec(TreeItem it) const { return doc.Tree().GetRecordIndex(it); }
    int64_t CodeOf(TreeItem it) const { return doc.GetScenario().GetCode(Rec(it)); }
    TreeItem ItemOf(int record) const { return doc.Tree().FindItemByRecord(record); }

    ScenarioDocument doc;
};

TEST_F(FindTest, FindThenFindNextWalkTreeOrderWithoutWrapping)
{
    const ScenarioTree &tree = doc.Tree();
    FindState state;
    EXPECT_FALSE(CanFindNext(tree, state));

    CommandResult r = Find(tree, doc.GetScenario(), state, 9);
    ASSERT_FALSE(r.Refused());
    EXPECT_EQ(state.findCode, 9);
    std::vector<int> found{Rec(r.item)};
    for (;;) {
        r = FindNext(tree, doc.GetScenario(), state, r.item);
        if (r.Refused())
            break;
        found.push_back(Rec(r.item));
    }
    EXPECT_EQ(found, (std::vector<int>{4, 7, 15}));   // the one in the collapsed block included
    EXPECT_EQ(r.refusal, "항수색미해결");

    // With the root selected, or nothing, the search starts again at the top.
    EXPECT_EQ(Rec(FindNext(tree, doc.GetScenario(), state, tree.Root()).item), 4);
    EXPECT_EQ(Rec(FindNext(tree, doc.GetScenario(), state, NO_ITEM).item), 4);
}

TEST_F(FindTest, FindOfAMissingCodeStillEnablesFindNextAndCancelKeepsTheCode)
{
    FindState state;
    EXPECT_EQ(Find(doc.Tree(), doc.GetScenario(), state, 77).refusal, "항수색미해결");
    EXPECT_EQ(state.findCode, 77);
    EXPECT_TRUE(CanFindNext(doc.Tree(), state));
    EXPECT_EQ(FindNext(doc.Tree(), doc.GetScenario(), state, NO_ITEM).refusal, "항수색미해결");

    const CommandResult cancelled = Find(doc.Tree(), doc.GetScenario(), state, -1);
    EXPECT_FALSE(cancelled.Refused());
    EXPECT_EQ(cancelled.item, NO_ITEM);
    EXPECT_EQ(state.findCode, 77);

    // Each window has its own state.
    FindState other;
    EXPECT_FALSE(CanFindNext(doc.Tree(), other));
}

TEST_F(FindTest, FindSeesPastedCodesAtTheirPlace)
{
    TreeCommands cmd(doc);
    cmd.Copy(ItemOf(15));   // the code 9 of the second scene
    const CommandResult pasted = cmd.PasteSubtree(ItemOf(5));   // before the code 1
    ASSERT_FALSE(pasted.Refused());
    FindState state;
    const CommandResult first = Find(doc.Tree(), doc.GetScenario(), state, 9);
    const CommandResult second = FindNext(doc.Tree(), doc.GetScenario(), state, first.item);
    EXPECT_EQ(second.item, pasted.item);
}

TEST_F(FindTest, GotoFollowsTheJumpAndRefusesDeletedTargets)
{
    const TreeItem jump = ItemOf(9);
    ASSERT_EQ(CodeOf(jump), 118);
    EXPECT_TRUE(CanGoto(doc.Tree(), doc.GetScenario(), jump));
    EXPECT_FALSE(CanGoto(doc.Tree(), doc.GetScenario(), ItemOf(4)));
    EXPECT_FALSE(CanGoto(doc.Tree(), doc.GetScenario(), doc.Tree().Root()));

    int32_t target = -1;
    ASSERT_TRUE(doc.GetScenario().GetJumpTarget(9, target));
    const CommandResult r = Goto(doc.Tree(), doc.GetScenario(), jump);
    EXPECT_EQ(r.item, ItemOf(target));
    EXPECT_EQ(CodeOf(r.item), 9);

    TreeCommands cmd(doc);
    ASSERT_FALSE(cmd.DeleteItem(ItemOf(target)).Refused());
    EXPECT_EQ(Goto(doc.Tree(), doc.GetScenario(), jump).refusal, "무효인도전");

    // A target that is no record index at all.
    ASSERT_TRUE(doc.GetScenario().SeekParam(9, 0));
    ASSERT_TRUE(doc.GetScenario().WriteU32AtCursor(uint32_t(doc.GetScenario().GetCount())));
    EXPECT_EQ(Goto(doc.Tree(), doc.GetScenario(), jump).refusal, "무효인도전");
    EXPECT_EQ(Goto(doc.Tree(), doc.GetScenario(), ItemOf(4)).item, NO_ITEM);   // not a jump: nothing
}

// The game follows a jump by its distance whatever the parameter's tag says,
// so a jump with another tag than 4 is resolved like any other: Goto follows
// it, and the save writes its tag back as it was.
TEST(JumpWithOtherTag, IsFollowedAndKeepsItsTag)
{
    // Code 9 takes 8 bytes: the jump right after it goes back 16 bytes.
    const QByteArray file = File({Scene({SingleSection(Code(9, P32(1)) + Code(118, P32(-16, 7)) + Code(0))}),
                                  Scene({MultiSection(Code(0)), MultiSection(Code(0))})});
    ScenarioDocument doc;
    Scenario &scn = doc.GetScenario();
    ASSERT_TRUE(scn.LoadFromBytes(file)) << scn.GetErrorText().toStdString();
    doc.Tree().BuildTree(scn);
    const int jumpRecord = 5;   // scene, section, 2, 0, 9, jump
    ASSERT_EQ(scn.GetCode(jumpRecord), 118);

    int32_t target = -1;
    ASSERT_TRUE(scn.GetJumpTarget(jumpRecord, target));
    EXPECT_EQ(target, 4);
    EXPECT_TRUE(doc.Tree().ValidateJumps(scn).Ok());
    const CommandResult r = Goto(doc.Tree(), scn, doc.Tree().FindItemByRecord(jumpRecord));
    EXPECT_FALSE(r.Refused());
    EXPECT_EQ(r.item, doc.Tree().FindItemByRecord(4));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("jump.eex"));
    ASSERT_TRUE(doc.OnSaveDocument(path).ok);
    EXPECT_EQ(ReadAll(path).toHex(), file.toHex());
}

// ---- variable table ----

class VarUsesTest : public ::testing::Test
{
protected:
    void Load(const QByteArray &body)
    {
        ASSERT_TRUE(doc.GetScenario().LoadFromBytes(File({Scene({SingleSection(body)})})))
            << doc.GetScenario().GetErrorText().toStdString();
        doc.Tree().BuildTree(doc.GetScenario());
    }
    ScenarioDocument doc;
};

TEST_F(VarUsesTest, RowsInTreeOrderAndSortingAlternates)
{
    // Code 11 sets variable 7 to true; code 5 tests 3 for true and 7 for false.
    Load(Code(11, P32(7) + P16(39, 1)) + Code(5, VarLists({3}, {7})) + Code(0) + Nested(Code(0)) );
    const std::vector<VarUse> rows = CollectVarUses(doc.Tree(), doc.GetScenario());
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::pair<int, int>> got = {{rows[0].variable, rows[0].usage},
                                                  {rows[1].variable, rows[1].usage},
                                                  {rows[2].variable, rows[2].usage}};
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{7, 1}, {3, 2}, {7, 3}}));
    EXPECT_EQ(rows[1].item, rows[2].item);
    EXPECT_EQ(VarLabel(rows[0].variable), "Var7");
    const std::vector<QString> texts = {VarUsageText(0), VarUsageText(1), VarUsageText(2), VarUsageText(3)};
    EXPECT_EQ(texts, (std::vector<QString>{"변량부0", "변량부1", "확인true", "확인false"}));

    VarUseSorter sorter;
    std::vector<int> order{0, 1, 2};
    auto vars = [&] {
        std::vector<int> v;
        for (int row : order)
            v.push_back(rows[size_t(row)].variable);
        return v;
    };
    EXPECT_FALSE(sorter.ClickColumn(1, rows, order));   // the usage column does not sort
    EXPECT_TRUE(sorter.ClickColumn(0, rows, order));
    EXPECT_EQ(vars(), (std::vector<int>{3, 7, 7}));
    EXPECT_EQ(sorter.State(), 2);
    sorter.ClickColumn(0, rows, order);
    EXPECT_EQ(vars(), (std::vector<int>{7, 7, 3}));
    EXPECT_EQ(sorter.State(), 1);
    sorter.ClickColumn(0, rows, order);
    EXPECT_EQ(vars(), (std::vector<int>{3, 7, 7}));
    sorter.Reset();   // a new opening sorts ascending first again
    order = {2, 1, 0};
    sorter.ClickColumn(0, rows, order);
    EXPECT_EQ(vars(), (std::vector<int>{3, 7, 7}));
}

TEST_F(VarUsesTest, SetFalseEmptyListsAndDeletedCodes)
{
    Load(Code(11, P32(-2) + P16(39, 0)) + Code(5, VarLists({}, {})) + Code(0) + Nested(Code(0)) +
         Code(11, P32(9) + P16(39, 1)) + Code(0));
    std::vector<VarUse> rows = CollectVarUses(doc.Tree(), doc.GetScenario());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].variable, -2);
    EXPECT_EQ(rows[0].usage, 0);

    // A deleted code is not listed although its record remains.
    TreeCommands cmd(doc);
    ASSERT_FALSE(cmd.DeleteItem(rows[0].item).Refused());
    ASSERT_FALSE(cmd.DeleteItem(rows[1].item).Refused());
    EXPECT_TRUE(CollectVarUses(doc.Tree(), doc.GetScenario()).empty());
    EXPECT_EQ(NoVariablesMessage(), "剧本中没有使用变量");

    // A new code 5 starts with one true entry for variable 0.
    const TreeItem end = doc.Tree().LastChild(doc.Tree().Child(doc.Tree().Child(doc.Tree().Child(doc.Tree().Root(), 0), 0), 1));
    ASSERT_FALSE(cmd.Insert(end, 5).Refused());
    rows = CollectVarUses(doc.Tree(), doc.GetScenario());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].variable, 0);
    EXPECT_EQ(rows[0].usage, 2);
}

// ---- character list flags ----

class CharFilterTest : public DefaultParamsTest {};

TEST_F(CharFilterTest, ClearedCharactersDropOutExceptTheCurrentValue)
{
    const std::vector<uint32_t> all = ListValuesFor(game, 48, 2, VALUE_NONE);
    const std::vector<uint32_t> full56 = ListValuesFor(game, 6, 56, VALUE_NONE);
    ASSERT_GT(all.size(), 3u);
    game.charFlags[1] = 0;
    game.charFlags[2] = 0;
    const std::vector<uint32_t> narrowed = ListValuesFor(game, 48, 2, 2);   // code 48 "30:무장출현", current 2
    EXPECT_EQ(narrowed.size(), all.size() - 1);
    EXPECT_EQ(std::count(narrowed.begin(), narrowed.end(), 1u), 0);
    EXPECT_EQ(std::count(narrowed.begin(), narrowed.end(), 2u), 1);
    EXPECT_EQ(ListValuesFor(game, 48, 56, VALUE_NONE).size(), full56.size() - 2);

    // The codes whose one list serves many parameters are not narrowed.
    for (int code : {6, 74, 70, 71})
        EXPECT_EQ(ListValuesFor(game, code, 56, VALUE_NONE), full56) << code;
    EXPECT_FALSE(UsesCharacterFilter(48, 4));
}

TEST_F(CharFilterTest, NothingSelectedStillOffersSpecialEntries)
{
    game.charFlags.fill(0);
    const std::vector<uint32_t> values = ListValuesFor(game, 48, 2, VALUE_NONE);
    ASSERT_FALSE(values.empty());
    for (uint32_t v : values)
        EXPECT_GE(v, CHAR_FLAG_COUNT);
    EXPECT_NE(std::find(values.begin(), values.end(), VALUE_NONE), values.end());

    // The table lists the real characters only, in order.
    const std::vector<uint32_t> table = CharacterTableEntries(game);
    ASSERT_FALSE(table.empty());
    for (size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i], uint32_t(i));
    game.charFlags = AllCharacters();
    EXPECT_EQ(game.charFlags[1023], 1);
}

} // namespace

// Go to a record: the number typed or pasted, then the item that shows it.
TEST(RecordNumbers, ReadFromWhatIsTypedOrPasted)
{
    const struct {
        const char16_t *typed;
        int64_t record;
    } cases[] = {
        {u"27", 27},           {u" 27 ", 27},          {u"명령ID:27", 27},  {u"R_01.eex:27", 27},
        {u"/a:b/R_01.eex:0", 0}, {u"", -1},             {u"-3", -1},         {u"1e3", -1},
        {u"27x", -1},          {u"R_01.eex:", -1},     {u"abc", -1},        {u"99999999999999999999", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseRecordNumber(QString::fromUtf16(c.typed)), c.record) << QString::fromUtf16(c.typed).toStdString();
}

TEST_F(FindTest, ItemOfRecordFindsWhatTheTreeShowsAndNamesWhatItDoesNot)
{
    // Record 0 is the first scene, 2 the first code of its section.
    EXPECT_EQ(ItemOfRecord(doc.Tree(), 0).item, doc.Tree().Child(doc.Tree().Root(), 0));
    const CommandResult code = ItemOfRecord(doc.Tree(), 3);
    ASSERT_FALSE(code.Refused());
    EXPECT_EQ(Rec(code.item), 3);
    for (int64_t missing : {int64_t(-1), int64_t(doc.GetScenario().GetCount()), int64_t(1) << 40}) {
        const CommandResult r = ItemOfRecord(doc.Tree(), missing);
        EXPECT_TRUE(r.Refused()) << missing;
        EXPECT_EQ(r.refusal, QStringLiteral("명령ID %1인 항목이 없습니다").arg(missing));
    }
    // A deleted code keeps its record, but no item shows it any more.
    const TreeItem nine = FindNextByCode(doc.Tree(), doc.GetScenario(), doc.Tree().Root(), 9);
    const int record = Rec(nine);
    ASSERT_FALSE(TreeCommands(doc).DeleteItem(nine).Refused());
    EXPECT_TRUE(ItemOfRecord(doc.Tree(), record).Refused());
}
