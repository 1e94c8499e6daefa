// ScenarioTree: building from record depths, editing with stable handles,
// the pre-order walks, the jump check and the status text.

#include <gtest/gtest.h>

#include <functional>

#include <QString>
#include <QStringList>

#include "codetable.h"
#include "scenario.h"
#include "scenariobuilder.h"
#include "scenariotree.h"

using namespace qmtest;

namespace {

// The tree as text: every item as its record index, children in brackets.
QString Shape(const ScenarioTree &t, TreeItem item)
{
    QString s = QString::number(t.GetRecordIndex(item));
    if (t.HasChildren(item)) {
        s += QLatin1Char('[');
        bool first = true;
        for (TreeItem c : t.Children(item)) {
            if (!first)
                s += QLatin1Char(' ');
            first = false;
            s += Shape(t, c);
        }
        s += QLatin1Char(']');
    }
    return s;
}

QString Shape(const ScenarioTree &t)
{
    return t.Root() == NO_ITEM ? QStringLiteral("<empty>") : Shape(t, t.Root());
}

// Records with the given codes and depths (jumps get a target index).
struct Rec {
    uint32_t code;
    uint32_t depth;
    int32_t target = 0;
};

void Fill(Scenario &scn, const std::vector<Rec> &recs)
{
    for (const Rec &r : recs) {
        CodeRecord rec;
        rec.code = r.code;
        rec.depth = r.depth;
        if (r.code == CODE_JUMP)
            rec.params = P32(r.target);
        scn.AppendRecord(rec);
    }
}

struct DepthCase {
    const char *name;
    std::vector<uint32_t> depths;
    const char *shape;
};

class BuildTreeDepths : public ::testing::TestWithParam<DepthCase> {};

TEST_P(BuildTreeDepths, FollowsTheStackWalk)
{
    Scenario scn;
    std::vector<Rec> recs;
    for (uint32_t d : GetParam().depths)
        recs.push_back({d == 0 ? CODE_SCENE : d == 1 ? CODE_SECTION : 3u, d});
    Fill(scn, recs);
    ScenarioTree t;
    t.BuildTree(scn);
    EXPECT_EQ(Shape(t), QString::fromLatin1(GetParam().shape));
    EXPECT_EQ(t.ItemCount(), int(recs.size()) + (recs.empty() ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildTreeDepths,
    ::testing::Values(
        DepthCase{"Empty", {}, "<empty>"},
        DepthCase{"NewDocument", {0, 1, 2, 2, 3}, "-1[0[1[2 3[4]]]]"},
        // A chain of three levels climbs back one level per record.
        DepthCase{"ClimbsOneLevel", {0, 1, 2, 3, 4, 3, 2}, "-1[0[1[2[3[4] 5] 6]]]"},
        // A depth that falls by two goes back to its own level.
        DepthCase{"FallsByTwo", {0, 1, 2, 3, 4, 2}, "-1[0[1[2[3[4]] 5]]]"},
        // Back to section or scene level at once.
        DepthCase{"DepthFourThenOne", {0, 1, 2, 3, 4, 1, 2, 0, 1}, "-1[0[1[2[3[4]]] 5[6]] 7[8]]"},
        // A depth rising by more than one goes one level below the last item.
        DepthCase{"JumpsDeeper", {0, 1, 5, 5}, "-1[0[1[2[3]]]]"},
        DepthCase{"SectionFirst", {1, 2, 0}, "-1[0[1] 2]"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ScenarioTree, NestedBlockEndingWithATestChain)
{
    // A sub-event whose block ends with a final test chain: the code after the
    // sub-event is two levels above the last record of the chain's block.
    const QByteArray chain = Code(3) + Code(0) + Nested(Code(0));
    const QByteArray block = Code(1) + Code(2, PStr("")) + Nested(chain) + Code(0);
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(File({Scene({MultiSection(block), MultiSection(Code(0))})})));
    ScenarioTree t;
    t.BuildTree(scn);
    EXPECT_EQ(Shape(t), QStringLiteral("-1[0[1[2 3[4 5[6]] 7] 8[9]]]"));
}

TEST(ScenarioTree, BuildsTheTreeOfALoadedFile)
{
    // Scene of two sections: a sub-event, then a test chain, then code 0.
    const QByteArray block1 = Code(1) + Code(2, PStr("x")) + Nested(Code(0)) + Code(0);
    const QByteArray test = Code(3, DefaultParams(3));
    ASSERT_TRUE(IsTestCode(3));
    const QByteArray block2 = test + test + Code(0) + Nested(Code(2, PStr("")) + Code(0)) + Code(0);
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(File({Scene({MultiSection(block1), MultiSection(block2)})})));
    ScenarioTree t;
    t.BuildTree(scn);
    EXPECT_EQ(Shape(t), QStringLiteral("-1[0[1[2 3[4] 5] 6[7 8 9[10 11] 12]]]"));
}

class TreeEditing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Fill(scn, {{CODE_SCENE, 0}, {CODE_SECTION, 1}, {2, 2}, {0, 2}, {0, 3}});
        t.BuildTree(scn);
        section = t.Child(t.Child(t.Root(), 0), 0);
        code2 = t.Child(section, 0);
        code0 = t.Child(section, 1);
    }
    Scenario scn;
    ScenarioTree t;
    TreeItem section = NO_ITEM, code2 = NO_ITEM, code0 = NO_ITEM;
};

TEST_F(TreeEditing, InsertsKeepHandlesAndRows)
{
    const TreeItem a = t.InsertBefore(code2, 10);
    const TreeItem b = t.InsertAfter(code2, 11);
    const TreeItem c = t.AppendChild(section, 12);
    const TreeItem d = t.InsertChildAt(section, 0, 13);
    EXPECT_EQ(Shape(t), QStringLiteral("-1[0[1[13 10 2 11 3[4] 12]]]"));
    // Handles still name the same items, and rows follow the inserts.
    EXPECT_EQ(t.GetRecordIndex(code2), 2);
    EXPECT_EQ(t.ChildRow(code2), 2);
    EXPECT_EQ(t.ChildRow(c), 5);
    EXPECT_EQ(t.PrevSibling(a), d);
    EXPECT_EQ(t.NextSibling(code2), b);
    EXPECT_EQ(t.NextSibling(c), NO_ITEM);
    EXPECT_EQ(t.PrevSibling(d), NO_ITEM);
    EXPECT_EQ(t.Parent(a), section);
    EXPECT_EQ(t.Level(code0), 3);
    EXPECT_EQ(t.Level(t.FirstChild(code0)), 4);
    EXPECT_EQ(t.ItemCount(), 10);
    // Invalid places insert nothing.
    EXPECT_EQ(t.InsertBefore(t.Root(), 20), NO_ITEM);
    EXPECT_EQ(t.InsertChildAt(section, 9, 20), NO_ITEM);
    EXPECT_EQ(t.AppendChild(NO_ITEM, 20), NO_ITEM);
    EXPECT_EQ(t.ItemCount(), 10);
}

TEST_F(TreeEditing, RemoveTakesTheSubtreeAndLeavesOtherHandles)
{
    const TreeItem inner = t.FirstChild(code0);
    EXPECT_EQ(t.RemoveItem(code0), 2);
    EXPECT_FALSE(t.IsValid(code0));
    EXPECT_FALSE(t.IsValid(inner));
    EXPECT_EQ(t.GetRecordIndex(inner), -1);
    EXPECT_EQ(t.ItemCount(), 4);
    EXPECT_EQ(Shape(t), QStringLiteral("-1[0[1[2]]]"));
    // New items do not take the handles of removed ones.
    const TreeItem n = t.AppendChild(section, 7);
    EXPECT_NE(n, code0);
    EXPECT_NE(n, inner);
    EXPECT_EQ(t.RemoveItem(code0), 0);
    EXPECT_EQ(t.RemoveItem(t.Root()), 5);
    EXPECT_EQ(t.Root(), NO_ITEM);
    EXPECT_EQ(t.ItemCount(), 0);
    const TreeItem root = t.InsertRoot();
    EXPECT_NE(root, NO_ITEM);
    EXPECT_EQ(root, t.Root());
    EXPECT_EQ(t.ItemCount(), 1);
}

TEST_F(TreeEditing, MoveKeepsTheSubtreeAndRefusesCycles)
{
    EXPECT_TRUE(t.MoveItem(code0, section, 0));
    EXPECT_EQ(Shape(t), QStringLiteral("-1[0[1[3[4] 2]]]"));
    EXPECT_TRUE(t.MoveItem(code2, code0, 1));
    EXPECT_EQ(Shape(t), QStringLiteral("-1[0[1[3[4 2]]]]"));
    EXPECT_FALSE(t.MoveItem(code0, t.FirstChild(code0), 0));
    EXPECT_FALSE(t.MoveItem(code0, code0, 0));
    EXPECT_FALSE(t.MoveItem(code2, code0, 2));
    EXPECT_EQ(Shape(t), QStringLiteral("-1[0[1[3[4 2]]]]"));
}

// A save reorders nothing when the items already show the records in order;
// that must hold only when it is true, as built and after reshaping alike.
// The items in tree order are listed by number, holding nothing, only while
// no edit has reshaped the tree; they are the walk's items either way.
TEST_F(TreeEditing, ShowsRecordsInOrderOnlyWhenTheyAre)
{
    const struct {
        const char *name;
        std::function<void()> edit;
        bool inOrder;
        bool numbered;
    } cases[] = {
        {"as built", [] {}, true, true},
        {"moved away and back",
         [this] {
             ASSERT_TRUE(t.MoveItem(code0, section, 0));
             ASSERT_TRUE(t.MoveItem(code0, section, 1));
         },
         true, false},
        {"removed and put back",
         [this] {
             const TreeItem inner = t.FirstChild(code0);
             ASSERT_TRUE(t.DetachItem(inner));
             ASSERT_TRUE(t.ReattachItem(inner, code0, 0));
         },
         true, false},
        {"moved", [this] { ASSERT_TRUE(t.MoveItem(code0, section, 0)); }, false, false},
        {"two records swapped",
         [this] {
             t.SetRecordIndex(code2, 3);
             t.SetRecordIndex(code0, 2);
         },
         false, true},
        {"a new record's item after the last", [this] { t.AppendChild(section, scn.AppendNewCode(9, 2)); }, true,
         false},
        {"a new record's item before others", [this] { t.InsertChildAt(section, 0, scn.AppendNewCode(9, 2)); },
         false, false},
        {"an item removed", [this] { t.RemoveItem(t.FirstChild(code0)); }, false, false},
        {"an item kept for undo", [this] { ASSERT_TRUE(t.DetachItem(t.FirstChild(code0))); }, false, false},
        {"a copy as built", [this] { t = ScenarioTree(t); }, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        scn = Scenario();
        t.Clear();
        SetUp();
        c.edit();
        EXPECT_EQ(t.ShowsRecordsInOrder(scn.GetCount()), c.inOrder);
        EXPECT_EQ(t.NumberedInTreeOrder(), c.numbered);
        const ScenarioTree::Order order = t.InTreeOrder();
        std::vector<TreeItem> listed;
        for (size_t i = 0; i < order.size(); ++i)
            listed.push_back(order[i]);
        EXPECT_EQ(listed, t.PreOrder());
    }
    EXPECT_FALSE(t.ShowsRecordsInOrder(scn.GetCount() + 1));
    EXPECT_FALSE(ScenarioTree().ShowsRecordsInOrder(0));
    EXPECT_TRUE(ScenarioTree().InTreeOrder().empty());
}

// Writes every notification with the shape seen at that moment, so a test can
// check that a begin sees the old tree and its end the new one.
class RecordingObserver : public TreeObserver
{
public:
    explicit RecordingObserver(const ScenarioTree &t) : m_t(t) {}
    QStringList log;
    void OnBeginInsert(TreeItem p, int row) override { Add(QStringLiteral("+%1@%2").arg(p).arg(row)); }
    void OnEndInsert(TreeItem item) override { Add(QStringLiteral("+>%1").arg(item)); }
    void OnBeginRemove(TreeItem item) override { Add(QStringLiteral("-%1").arg(item)); }
    void OnEndRemove(TreeItem p, int row) override { Add(QStringLiteral("->%1@%2").arg(p).arg(row)); }
    void OnBeginMove(TreeItem item, TreeItem p, int row) override
    {
        Add(QStringLiteral("m%1:%2@%3").arg(item).arg(p).arg(row));
    }
    void OnEndMove(TreeItem item) override { Add(QStringLiteral("m>%1").arg(item)); }
    void OnBeginReset() override { Add(QStringLiteral("reset")); }
    void OnEndReset() override { Add(QStringLiteral("reset>")); }
    void OnItemChanged(TreeItem item) override { Add(QStringLiteral("c%1").arg(item)); }
    void OnRecordsRenumbered() override { Add(QStringLiteral("renumbered")); }

private:
    void Add(const QString &what) { log << what + QLatin1Char(' ') + Shape(m_t); }
    const ScenarioTree &m_t;
};

TEST_F(TreeEditing, ObserversSeeEveryChangeBetweenTheOldAndTheNewShape)
{
    RecordingObserver obs(t);
    t.AddObserver(&obs);
    t.AddObserver(&obs);   // added once only
    const TreeItem n = t.InsertAfter(code2, 9);
    ASSERT_TRUE(t.MoveItem(code0, section, 0));
    t.RemoveItem(code2);
    t.NotifyItemChanged(n);
    t.NotifyItemChanged(code2);   // gone: nobody is told
    t.BuildTree(scn);
    const QStringList want = {
        QStringLiteral("+%1@1 -1[0[1[2 3[4]]]]").arg(section),
        QStringLiteral("+>%1 -1[0[1[2 9 3[4]]]]").arg(n),
        QStringLiteral("m%1:%2@0 -1[0[1[2 9 3[4]]]]").arg(code0).arg(section),
        QStringLiteral("m>%1 -1[0[1[3[4] 2 9]]]").arg(code0),
        QStringLiteral("-%1 -1[0[1[3[4] 2 9]]]").arg(code2),
        QStringLiteral("->%1@1 -1[0[1[3[4] 9]]]").arg(section),
        QStringLiteral("c%1 -1[0[1[3[4] 9]]]").arg(n),
        QStringLiteral("reset -1[0[1[3[4] 9]]]"),
        QStringLiteral("reset> -1[0[1[2 3[4]]]]"),
    };
    EXPECT_EQ(obs.log, want);
    obs.log.clear();
    t.RemoveObserver(&obs);
    t.Clear();
    EXPECT_TRUE(obs.log.isEmpty());
}

TEST_F(TreeEditing, WalksInPreOrderAndFindsRecords)
{
    t.AppendChild(t.Root(), 5);   // a second scene
    std::vector<int> seen;
    for (TreeItem it : t.PreOrder())
        seen.push_back(t.GetRecordIndex(it));
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(t.NextInTreeOrder(t.FirstChild(code0)), t.Child(t.Root(), 1));
    EXPECT_EQ(t.NextInTreeOrder(t.Child(t.Root(), 1)), NO_ITEM);
    EXPECT_EQ(t.NextInTreeOrder(NO_ITEM), NO_ITEM);
    EXPECT_EQ(t.FindItemByRecord(3), code0);
    EXPECT_EQ(t.FindItemByRecord(-1), NO_ITEM);
    EXPECT_EQ(t.FindItemByRecord(99), NO_ITEM);
    // The first item in tree order wins when two carry the same record.
    const TreeItem early = t.InsertBefore(code2, 3);
    EXPECT_EQ(t.FindItemByRecord(3), early);
}

TEST_F(TreeEditing, CommandIdText)
{
    EXPECT_EQ(t.CommandIdText(t.Root()), QString());
    EXPECT_EQ(t.CommandIdText(NO_ITEM), QString());
    t.SetRecordIndex(code2, 12);
    EXPECT_EQ(t.CommandIdText(code2), QStringLiteral("명령ID:12"));
}

struct JumpCase {
    const char *name;
    int32_t target;
    bool deleteTarget;
    const char *message;   // nullptr when the check passes
};

class ValidateJumpsCases : public ::testing::TestWithParam<JumpCase> {};

TEST_P(ValidateJumpsCases, ReportsTheFirstFaultyJump)
{
    // scene, section, code 2, a good jump to record 2, the jump under test,
    // code 0 with a block of code 0 (records 0..6).
    Scenario scn;
    Fill(scn, {{CODE_SCENE, 0}, {CODE_SECTION, 1}, {2, 2}, {CODE_JUMP, 2, 2},
               {CODE_JUMP, 2, GetParam().target}, {0, 2}, {0, 3}});
    ScenarioTree t;
    t.BuildTree(scn);
    if (GetParam().deleteTarget)
        t.RemoveItem(t.FindItemByRecord(GetParam().target));
    const ScenarioTree::JumpFault f = t.ValidateJumps(scn);
    if (!GetParam().message) {
        EXPECT_TRUE(f.Ok()) << qPrintable(f.message);
        return;
    }
    EXPECT_EQ(f.item, t.FindItemByRecord(4));
    EXPECT_EQ(f.message, QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateJumpsCases,
    ::testing::Values(JumpCase{"Forward", 6, false, nullptr},
                      JumpCase{"Itself", 4, false, nullptr},
                      JumpCase{"TargetDeleted", 6, true, "무효인도전"},
                      JumpCase{"MinusOne", -1, false, "무효인도전"},
                      JumpCase{"Negative", -7, false, "무효인도전"},
                      JumpCase{"PastTheEnd", 7, false, "무효인도전"},
                      JumpCase{"ToSection", 1, false, "직접도전 불능Section혹은Scene"},
                      JumpCase{"ToScene", 0, false, "직접도전 불능Section혹은Scene"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ScenarioTree, JumpWithoutParameterBytesIsInvalid)
{
    Scenario scn;
    Fill(scn, {{CODE_SCENE, 0}, {CODE_SECTION, 1}, {CODE_JUMP, 2}, {0, 2}});
    CodeRecord empty;
    scn.SetRecord(2, empty);
    ScenarioTree t;
    t.BuildTree(scn);
    const ScenarioTree::JumpFault f = t.ValidateJumps(scn);
    EXPECT_EQ(f.item, t.FindItemByRecord(2));
    EXPECT_EQ(f.message, QStringLiteral("무효인도전"));
}

} // namespace
