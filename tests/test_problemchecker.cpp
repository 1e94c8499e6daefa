// The problems list: edits that break each rule, built by hand, give the
// problems written out here, the save's own refusal among them; undo clears
// them and redo brings them back.

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include <QTemporaryDir>

#include "bigarray.h"
#include "codeclipboard.h"
#include "codetable.h"
#include "gamedata.h"
#include "paramkinds.h"
#include "paramwarnings.h"
#include "scenariodocument.h"
#include "programrun.h"
#include "problemchecker.h"
#include "qtprint.h"
#include "scenariobuilder.h"
#include "testfiles.h"
#include "treecommands.h"
#include "treerules.h"

using namespace qmtest;


// A problem as a failure message shows it.
inline void PrintTo(const Problem &p, std::ostream *os)
{
    *os << "{item " << p.item << (p.severity == ProblemSeverity::Error ? ", error: " : ", warning: ")
        << p.message.toStdString() << "}";
}

namespace {

struct Expected {
    std::vector<int> path;   // rows from the root down to the item
    TreeRule rule;
};

TreeItem AtPath(const ScenarioTree &tree, const std::vector<int> &path)
{
    TreeItem x = tree.Root();
    for (int row : path)
        x = tree.Child(x, row);
    return x;
}

// Records 4 on are the body's codes; the section is the scene's only one.
class Problems : public ::testing::Test
{
protected:
    void Open(const QByteArray &body)
    {
        ASSERT_TRUE(dir.isValid());
                const QString path = dir.filePath(QStringLiteral("s.eex"));
        ASSERT_TRUE(WriteAll(path, File({Scene({SingleSection(body, "intro")})})));
        ASSERT_TRUE(doc.OnOpenDocument(path).opened);
        checker = std::make_unique<ProblemChecker>(doc.Tree(), doc.GetScenario());
        ASSERT_TRUE(checker->Problems().empty());
    }
    TreeItem Code(int record) const { return doc.Tree().FindItemByRecord(record); }
    // The problems now, against those expected; the save refuses with one of them.
    void Expect(const std::vector<Expected> &expected)
    {
        std::vector<Problem> want;
        for (const Expected &e : expected)
            want.push_back({AtPath(doc.Tree(), e.path), ProblemSeverity::Error, TreeRuleText(e.rule)});
        const std::vector<Problem> got = checker->Problems();
        ASSERT_EQ(got.size(), want.size());
        for (const Problem &w : want) {
            EXPECT_NE(std::find(got.begin(), got.end(), w), got.end()) << w.message.toStdString();
            const std::vector<Problem> at = checker->ProblemsAt(w.item);
            EXPECT_NE(std::find(at.begin(), at.end(), w), at.end()) << w.message.toStdString();
        }
        EXPECT_EQ(checker->ErrorCount(), int(want.size()));
        EXPECT_EQ(checker->WarningCount(), 0);
        const SaveOutcome out = doc.OnSaveDocument(dir.filePath(QStringLiteral("refused.eex")));
        ASSERT_FALSE(out.ok);
        EXPECT_NE(std::find(got.begin(), got.end(), Problem{out.item, ProblemSeverity::Error, out.message}), got.end())
            << out.message.toStdString();
    }
    void UndoClearsAndRedoBringsBack(int steps)
    {
        const std::vector<Problem> broken = checker->Problems();
        for (int i = 0; i < steps; ++i)
            doc.History().Undo();
        EXPECT_TRUE(checker->Problems().empty());
        EXPECT_EQ(checker->ErrorCount(), 0);
        for (int i = 0; i < steps; ++i)
            doc.History().Redo();
        EXPECT_EQ(checker->Problems(), broken);
    }

    // A file of more items than the first check splits across cores,
    // opened as read, and two checkers of it: one made on one thread, the
    // other on four; what each found first.
    void OpenLarge(const std::vector<QByteArray> &scenes)
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("large.eex"));
        ASSERT_TRUE(WriteAll(path, File(scenes)));
        ASSERT_TRUE(doc.OnOpenDocument(path).opened);
        ASSERT_GT(doc.Tree().ItemCount(), 70000);
        ASSERT_TRUE(doc.Tree().NumberedInTreeOrder());
        qputenv("QUILLMARK_THREADS", "1");
        one = std::make_unique<ProblemChecker>(doc.Tree(), doc.GetScenario());
        oneFirst = one->Problems();
        qputenv("QUILLMARK_THREADS", "4");
        many = std::make_unique<ProblemChecker>(doc.Tree(), doc.GetScenario());
        manyFirst = many->Problems();
        qunsetenv("QUILLMARK_THREADS");
    }

    QTemporaryDir dir;
    ScenarioDocument doc;
    std::unique_ptr<ProblemChecker> checker;
    std::unique_ptr<ProblemChecker> one, many;
    std::vector<Problem> oneFirst, manyFirst;
    GameData game;   // the built-in configuration and names
};

// Paths: {0} the scene, {0, 0} the section, {0, 0, 1} its code 0, {0, 0, 1, k}
// the body's codes.

// A save of a tree whose records are in order changes nothing the checker
// knows: it looks again at the jumps only, not at the whole tree; a save
// that reorders checks everything again, as the records moved.
TEST_F(Problems, ASaveInOrderIsNoNewFullCheck)
{
    Open(qmtest::Code(9, qmtest::P32(1)) + qmtest::Code(118, qmtest::P32(0)) + qmtest::Code(9, qmtest::P32(2)) + qmtest::Code(0));
    const QString path = dir.filePath(QStringLiteral("s.eex"));
    EXPECT_EQ(checker->FullChecks(), 1);
    ASSERT_TRUE(doc.OnSaveDocument(path).ok);
    EXPECT_TRUE(checker->Problems().empty());
    EXPECT_EQ(checker->FullChecks(), 1);
    // An insert puts a record out of order: the next save renumbers.
    ASSERT_FALSE(TreeCommands(doc).Insert(Code(5), 9).Refused());
    ASSERT_TRUE(doc.OnSaveDocument(path).ok);
    EXPECT_TRUE(checker->Problems().empty());
    EXPECT_EQ(checker->FullChecks(), 2);
    EXPECT_EQ(checker->Problems(), checker->CheckAllAgain());
}

TEST_F(Problems, InsertOnTheSectionBreaksBothSectionsOfTheScene)
{
    Open(qmtest::Code(20, PStr("Hello")) + qmtest::Code(0));
    ASSERT_FALSE(TreeCommands(doc).Insert(Code(1)).Refused());
    // The new section comes first; with two sections a code 0 with a block
    // needs a test code before it, in each.
    Expect({{{0, 0, 1}, TreeRule::Code0WithoutTest}, {{0, 1, 1}, TreeRule::Code0WithoutTest}});
    UndoClearsAndRedoBringsBack(1);
}

TEST_F(Problems, MoveUpBetweenASubEventAndItsHead)
{
    // 4 code 1, 5 code 9 carrying 6 code 0, 7 code 20, 8 code 0.
    Open(qmtest::Code(1) + qmtest::Code(9, P32(1)) + Nested(qmtest::Code(0)) + qmtest::Code(20, PStr("x")) +
         qmtest::Code(0));
    ASSERT_FALSE(TreeCommands(doc).MoveItem(Code(7), false).Refused());
    // The code 20 now stands where the sub-event's block belongs, and the
    // code 9 after it carries a block with no code 1 before it: two faults.
    Expect({{{0, 0, 1, 1}, TreeRule::SubEventWithoutBlock}, {{0, 0, 1, 2}, TreeRule::NoBlockAllowed}});
    UndoClearsAndRedoBringsBack(1);
}

// Every fault of a block is listed, each at the code that breaks the rule,
// however many there are and in whatever order they came: a stray "else"
// (a test code whose chain is never closed) is named itself, not the code
// after it, and a fault already in the block hides none that follows.
TEST_F(Problems, EveryFaultOfABlockIsListedAtItsOwnCode)
{
    // 4 code 9, 5 code 20, 6 code 9, 7 code 0.
    Open(qmtest::Code(9, P32(1)) + qmtest::Code(20, PStr("x")) + qmtest::Code(9, P32(2)) + qmtest::Code(0));
    const CommandResult first = TreeCommands(doc).Insert(Code(5), 3);
    ASSERT_FALSE(first.Refused());
    ASSERT_EQ(doc.GetScenario().CodeAt(doc.Tree().GetRecordIndex(first.item)), 3u);
    ASSERT_EQ(checker->Problems(), (std::vector<Problem>{{first.item, ProblemSeverity::Error, TreeRuleText(TreeRule::ChainEnd)}}));
    const CommandResult second = TreeCommands(doc).Insert(Code(6), 3);
    ASSERT_FALSE(second.Refused());
    const std::vector<Problem> both{{first.item, ProblemSeverity::Error, TreeRuleText(TreeRule::ChainEnd)},
                                    {second.item, ProblemSeverity::Error, TreeRuleText(TreeRule::ChainEnd)}};
    EXPECT_EQ(checker->Problems(), both);
    EXPECT_EQ(checker->ErrorCount(), 2);
    EXPECT_EQ(checker->CheckAllAgain(), both);
    // The first one gone, the second stays; undo brings both back.
    ASSERT_FALSE(TreeCommands(doc).DeleteItem(first.item).Refused());
    EXPECT_EQ(checker->Problems(), (std::vector<Problem>{both[1]}));
    doc.History().Undo();
    EXPECT_EQ(checker->ErrorCount(), 2);
}

// Blocks with several faults, made by hand on the tree of a sound file, as
// the rules read them: after a break the codes that follow are read afresh.
TEST(ProblemsOfABlock, SeveralFaultsEachAtTheCodeThatBreaksTheRule)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("s.eex"));
    // The block under the only section's code 0: A code 9, B code 20, C code 9, D code 0.
    ASSERT_TRUE(WriteAll(path, File({Scene({SingleSection(qmtest::Code(9, P32(1)) + qmtest::Code(20, PStr("x")) +
                                                              qmtest::Code(9, P32(2)) + qmtest::Code(0))})})));
    struct Made {
        TreeItem item;
        TreeRule rule;
    };
    struct Block {
        ScenarioTree &t;
        Scenario &scn;
        TreeItem a, b, c, d;
        int New(int code) { return scn.AppendNewCode(code, 2); }
    };
    struct Case {
        const char *what;
        std::function<std::vector<Made>(Block &)> make;   // the faults it made, in tree order
    };
    const Case cases[] = {
        {"two stray test codes", [](Block &k) -> std::vector<Made> {
             const TreeItem e1 = k.t.InsertBefore(k.b, k.New(3));
             const TreeItem e2 = k.t.InsertBefore(k.c, k.New(3));
             return {{e1, TreeRule::ChainEnd}, {e2, TreeRule::ChainEnd}};
         }},
        {"a stray test code last", [](Block &k) -> std::vector<Made> {
             return {{k.t.InsertAfter(k.d, k.New(3)), TreeRule::ChainEnd}};
         }},
        {"a sub-event without its block, then a code 0 with one and no test", [](Block &k) -> std::vector<Made> {
             k.t.InsertBefore(k.a, k.New(1));
             k.t.AppendChild(k.d, k.New(0));
             return {{k.a, TreeRule::SubEventWithoutBlock}, {k.d, TreeRule::Code0WithoutTest}};
         }},
        {"a plain code with a block, and the block ending in a code 9", [](Block &k) -> std::vector<Made> {
             k.t.AppendChild(k.a, k.New(0));
             return {{k.a, TreeRule::NoBlockAllowed}, {k.t.InsertAfter(k.d, k.New(9)), TreeRule::BlockEnd}};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScenarioDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(path).opened);
        ProblemChecker checker(doc.Tree(), doc.GetScenario());
        ASSERT_TRUE(checker.Problems().empty());
        ScenarioTree &t = doc.Tree();
        const TreeItem block = AtPath(t, {0, 0, 1});
        Block k{t, doc.GetScenario(), t.Child(block, 0), t.Child(block, 1), t.Child(block, 2), t.Child(block, 3)};
        std::vector<Problem> want;
        for (const Made &m : c.make(k))
            want.push_back({m.item, ProblemSeverity::Error, TreeRuleText(m.rule)});
        EXPECT_EQ(checker.Problems(), want);
        EXPECT_EQ(ProblemChecker::CheckAll(t, doc.GetScenario()), want);
        // The save stops at the first of them.
        const SaveOutcome out = doc.OnSaveDocument(dir.filePath(QStringLiteral("refused.eex")));
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.item, want[0].item);
        EXPECT_EQ(out.message, want[0].message);
    }
}

TEST_F(Problems, DeleteOfASubEventsCodeOne)
{
    Open(qmtest::Code(1) + qmtest::Code(9, P32(1)) + Nested(qmtest::Code(0)) + qmtest::Code(0));
    ASSERT_FALSE(TreeCommands(doc).DeleteItem(Code(4)).Refused());
    Expect({{{0, 0, 1, 0}, TreeRule::NoBlockAllowed}});
    UndoClearsAndRedoBringsBack(1);
}

TEST_F(Problems, DeleteOfAJumpsTarget)
{
    // 4 jumps to 6; 5 code 20, 6 code 9, 7 code 0.
    const QByteArray talk = qmtest::Code(20, PStr("x"));
    Open(qmtest::Code(118, P32(int32_t(talk.size()))) + talk + qmtest::Code(9, P32(2)) + qmtest::Code(0));
    ASSERT_EQ(doc.GetScenario().GetCode(6), 9);
    ASSERT_FALSE(TreeCommands(doc).DeleteItem(Code(6)).Refused());
    Expect({{{0, 0, 1, 0}, TreeRule::InvalidJump}});
    UndoClearsAndRedoBringsBack(1);
    doc.History().Undo();
    // Pointing it at the section is refused as well.
    QByteArray p = doc.GetScenario().GetRecord(4).params;
    p.replace(2, 4, U32(1));
    ASSERT_FALSE(TreeCommands(doc).ReplaceParams(Code(4), p).Refused());
    Expect({{{0, 0, 1, 0}, TreeRule::JumpToSceneOrSection}});
    UndoClearsAndRedoBringsBack(1);
}

// No edit shows a record twice, but the checker counts any number of items
// showing one record exactly, however many, and a jump to it finds it until
// the last of them goes.
TEST_F(Problems, HundredsOfItemsShowingOneRecord)
{
    // 4 jumps to 6; 5 code 20, 6 code 9, 7 code 0.
    const QByteArray talk = qmtest::Code(20, PStr("x"));
    Open(qmtest::Code(118, P32(int32_t(talk.size()))) + talk + qmtest::Code(9, P32(2)) + qmtest::Code(0));
    ScenarioTree &tree = doc.Tree();
    const TreeItem target = Code(6);
    std::vector<TreeItem> copies;
    for (int i = 0; i < 299; ++i)
        copies.push_back(tree.InsertAfter(target, 6));
    const auto shared = [&] {
        const std::vector<Problem> got = checker->Problems();
        EXPECT_EQ(got, checker->CheckAllAgain());
        return std::count_if(got.begin(), got.end(), [](const Problem &p) {
            return p.message == TreeRuleText(TreeRule::SharedRecord);
        });
    };
    EXPECT_EQ(shared(), 300);
    while (copies.size() > 1) {
        tree.RemoveItem(copies.back());
        copies.pop_back();
        if (copies.size() == 254 || copies.size() == 1) {
            EXPECT_EQ(shared(), ptrdiff_t(copies.size()) + 1);
        }
    }
    tree.RemoveItem(copies.back());
    EXPECT_EQ(shared(), 0);
    EXPECT_EQ(checker->ErrorCount(), 0);
    // The last item showing the jump's target goes: the jump is left without it.
    tree.RemoveItem(target);
    const std::vector<Problem> got = checker->Problems();
    EXPECT_NE(std::find(got.begin(), got.end(), Problem{Code(4), ProblemSeverity::Error, TreeRuleText(TreeRule::InvalidJump)}),
              got.end());
    EXPECT_EQ(got, checker->CheckAllAgain());
}

// A record changed without the tree saying so beforehand: what its code
// took before is not known, so its block is summed again from its codes.
TEST_F(Problems, ARecordChangedUnannouncedIsSummedAgain)
{
    const QByteArray fine = qmtest::Code(20, PStr("x"));
    QByteArray body;
    while (body.size() + fine.size() <= 0xFFFF - 1000)
        body += fine;
    Open(body + qmtest::Code(0));
    const TreeItem code = Code(40);
    const auto put = [&](const QByteArray &params) {
        Scenario &scn = doc.GetScenario();
        CodeRecord rec = scn.GetRecord(40);
        rec.params = params;
        ASSERT_TRUE(scn.SetRecord(40, rec));
        doc.Tree().NotifyItemChanged(code);
    };
    put(PStr(QByteArray(2000, 'y')));
    const std::vector<Problem> got = checker->Problems();
    EXPECT_EQ(got.size(), 2u);   // the section and its block, too long
    EXPECT_EQ(got, checker->CheckAllAgain());
    put(PStr("x"));
    EXPECT_TRUE(checker->Problems().empty());
    // Told first, as every edit does, the same.
    ASSERT_FALSE(TreeCommands(doc).ReplaceParams(code, PStr(QByteArray(2000, 'y'))).Refused());
    EXPECT_EQ(checker->Problems(), got);
}

// More warnings on one record than an item's byte holds are counted
// exactly, on one thread and on every core, as the records change.
TEST_F(Problems, HundredsOfWarningsOnOneRecord)
{
    const QByteArray fine = qmtest::Code(20, PStr("x"));
    const QByteArray marked = qmtest::Code(20, PStr("M"));
    std::vector<QByteArray> scenes;
    for (int s = 0; s < 8; ++s) {   // more items than the first check splits across cores
        QByteArray body = s == 3 || s == 6 ? marked : fine;
        while (body.size() + fine.size() <= 60000)
            body += fine;
        scenes.push_back(Scene({SingleSection(body + qmtest::Code(0), "s")}));
    }
    const QString path = dir.filePath(QStringLiteral("marked.eex"));
    ASSERT_TRUE(WriteAll(path, File(scenes)));
    ASSERT_TRUE(doc.OnOpenDocument(path).opened);
    ASSERT_GT(doc.GetScenario().GetCount(), 70000);
    // 300 warnings on a code whose text holds an M.
    const auto rule = [](Scenario &scn, int record, std::vector<QString> *texts) {
        const int n = scn.ParamsAt(record).contains('M') ? 300 : 0;
        for (int i = 0; texts && i < n; ++i)
            texts->push_back(QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0')));
        return n;
    };
    ProblemChecker one(doc.Tree(), doc.GetScenario());
    one.SetWarningRule(rule);
    ProblemChecker many(doc.Tree(), doc.GetScenario());
    many.SetWarningRule(rule, ProblemChecker::RuleThreads::Any);
    const auto firstCode = [&](int scene) {
        const ScenarioTree &t = doc.Tree();
        return t.Child(t.Child(t.Child(t.Child(t.Root(), scene), 0), 1), 0);
    };
    const auto expect = [&](int warnings) {
        EXPECT_EQ(one.WarningCount(), warnings);
        EXPECT_EQ(many.WarningCount(), warnings);
        EXPECT_EQ(many.Problems(100000), one.Problems(100000));
    };
    expect(600);
    EXPECT_EQ(many.ProblemsAt(firstCode(3)).size(), 300u);
    ASSERT_FALSE(TreeCommands(doc).ReplaceParams(firstCode(3), PStr("x")).Refused());
    expect(300);
    ASSERT_FALSE(TreeCommands(doc).ReplaceParams(firstCode(0), PStr("MM")).Refused());
    expect(600);
    ASSERT_FALSE(TreeCommands(doc).DeleteItem(firstCode(6)).Refused());
    expect(300);
    doc.History().Undo();
    expect(600);
}

TEST_F(Problems, PastesThatMakeABlockTooLong)
{
    // One text of 30,000 bytes; two more copies take the block past 65,535.
    Open(qmtest::Code(20, PStr(QByteArray(30000, 'a'))) + qmtest::Code(0));
    TreeCommands cmds(doc);
    cmds.Copy(Code(4));
    ASSERT_FALSE(cmds.PasteSubtree(Code(4)).Refused());
    EXPECT_TRUE(checker->Problems().empty());
    ASSERT_FALSE(cmds.PasteSubtree(Code(4)).Refused());
    // The section's code 0 carries the block; the section's body holds it too.
    Expect({{{0, 0}, TreeRule::SectionTooLong}, {{0, 0, 1}, TreeRule::BlockTooLong}});
    UndoClearsAndRedoBringsBack(2);
    // Deleting one copy is enough.
    ASSERT_FALSE(cmds.DeleteItem(Code(4)).Refused());
    EXPECT_TRUE(checker->Problems().empty());
    }

// The first code with a list parameter without a default entry, and a value
// that list does not have; code -1 when there is none.
void ListParamWithAMissingValue(const GameData &game, int &code, int &param, uint32_t &kind, uint32_t &missing,
                                const std::function<bool(int code, int param)> &accept = {})
{
    code = -1;
    for (int c = 0; c < CODE_COUNT && code < 0; ++c)
        for (int p = 0; p < CodeParamCount(c) && code < 0; ++p) {
            const int k = CodeParamKind(c, p);
            const KindInfo info = DescribeKind(game, uint32_t(k));
            if ((accept && !accept(c, p)) || k == KIND_STRING || k == KIND_INT32 || k == KIND_VAR_INT32 || k >= 256 || !info.isList ||
                info.defaultIndex != NO_DEFAULT || info.count == 0 || info.count > 0xF000)
                continue;
            std::vector<bool> has(0x10000);
            for (uint32_t i = 0; i < info.count; ++i)
                has[ChoiceToValue(game, i, uint32_t(k)) & 0xFFFF] = true;
            for (uint32_t v = 0xFFFE; v > 0; --v)
                if (!has[v]) {
                    code = c, param = p, kind = uint32_t(k), missing = v;
                    break;
                }
        }
}

// The parameters of a new code with one value replaced.
QByteArray ParamsWith(int code, int param, uint16_t value)
{
    Scenario scratch;
    const int r = scratch.AppendNewCode(code, 2);
    EXPECT_TRUE(scratch.WriteParamU16(r, param, value));
    return scratch.GetRecord(r).params;
}

// A code whose list parameter holds a value the list lacks (the first such
// parameter accept takes); empty when there is none.
QByteArray CodeWithAValueItsListLacks(const GameData &game, const std::function<bool(int code, int param)> &accept = {})
{
    int code = -1, param = -1;
    uint32_t kind = 0, missing = 0;
    ListParamWithAMissingValue(game, code, param, kind, missing, accept);
    return code < 0 ? QByteArray() : qmtest::Code(uint16_t(code), ParamsWith(code, param, uint16_t(missing)));
}

// The parameters of a new code with one 32-bit value replaced.
QByteArray ParamsWith32(int code, int param, int32_t value)
{
    Scenario scratch;
    const int r = scratch.AppendNewCode(code, 2);
    EXPECT_TRUE(scratch.SeekParam(r, param));
    EXPECT_TRUE(scratch.WriteU32AtCursor(uint32_t(value)));
    return scratch.GetRecord(r).params;
}

// A 32-bit number outside what the game takes for its parameter (the range
// of the dialog's box) is a warning; numbers of the whole signed range,
// negative ones too, are not.
TEST_F(Problems, ANumberOutsideItsParametersRangeIsAWarning)
{
    struct Case {
        int code, param;
        int32_t value;
        QString warning;   // empty: none
    };
    const Case cases[] = {
        {6, 1, 15, {}},
        {6, 1, 16, QStringLiteral(": 값 16은(는) 허용 범위(0 ~ 15) 밖임")},
        {74, 0, -1, QStringLiteral(": 값 -1은(는) 허용 범위(0 ~ 15) 밖임")},
        {75, 0, 14, {}},
        {75, 0, 15, QStringLiteral(": 값 15은(는) 허용 범위(0 ~ 14) 밖임")},
        {77, 2, 115, QStringLiteral(": 값 115은(는) 허용 범위(0 ~ 114) 밖임")},
        {50, 2, 114, {}},
        {9, 0, -12, {}},
        {9, 0, INT32_MIN, {}},
    };
    Open(qmtest::Code(9, P32(1)) + qmtest::Code(0));
    checker->SetWarningRule(MakeParamWarningRule(game));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << "/" << c.param << " = " << c.value);
        // The code's own record in place of the first one, with the value.
        const TreeItem at = Code(4);
        const CommandResult added = TreeCommands(doc).Insert(at, c.code);
        ASSERT_FALSE(added.Refused());
        ASSERT_FALSE(TreeCommands(doc).ReplaceParams(added.item, ParamsWith32(c.code, c.param, c.value)).Refused());
        const std::vector<Problem> got = checker->ProblemsAt(added.item);
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(got.empty()) << got[0].message.toStdString();
        } else {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].severity, ProblemSeverity::Warning);
            EXPECT_TRUE(got[0].message.endsWith(c.warning)) << got[0].message.toStdString();
        }
        doc.History().Undo();
        doc.History().Undo();
    }
}

// A parameter whose value its kind's list lacks (and that has no default to
// show instead) is warned about; a save still goes through; undo clears it.
TEST_F(Problems, AValueTheListLacksIsAWarningThatNeverRefusesASave)
{
    int code = -1, param = -1;
    uint32_t kind = 0, missing = 0;
    ListParamWithAMissingValue(game, code, param, kind, missing);
    ASSERT_GE(code, 0);
    Open(qmtest::Code(uint16_t(code), DefaultParams(code)) + qmtest::Code(0));
    checker->SetWarningRule(MakeParamWarningRule(game));
    ASSERT_TRUE(checker->Problems().empty()) << checker->Problems()[0].message.toStdString();
    ASSERT_FALSE(TreeCommands(doc).ReplaceParams(Code(4), ParamsWith(code, param, uint16_t(missing))).Refused());
    const std::vector<Problem> got = checker->Problems();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].item, Code(4));
    EXPECT_EQ(got[0].severity, ProblemSeverity::Warning);
    EXPECT_TRUE(got[0].message.startsWith(GetParamLabel(kind, code, param) + QStringLiteral(": 값 %1").arg(missing)))
        << got[0].message.toStdString();
    EXPECT_EQ(checker->ErrorCount(), 0);
    EXPECT_EQ(checker->WarningCount(), 1);
    EXPECT_TRUE(doc.OnSaveDocument(dir.filePath(QStringLiteral("saved.eex"))).ok);
    doc.History().Undo();
    EXPECT_TRUE(checker->Problems().empty());
    EXPECT_EQ(checker->WarningCount(), 0);
}

// A scenario with a warning on most codes: the first rows asked for (as the
// pane asks) are the first of the whole list, errors in their place among
// them; every error is listed apart too.
TEST_F(Problems, TheFirstRowsOfManyWarningsAreTheFirstOfTheWholeList)
{
    const QByteArray warned = CodeWithAValueItsListLacks(game);
    ASSERT_FALSE(warned.isEmpty());
    const int perScene = int(60000 / warned.size());
    // Enough warned codes that the list is walked, not sorted.
    std::vector<QByteArray> scenes;
    for (int s = 0; s * perScene < 21000; ++s) {
        QByteArray body;
        for (int k = 0; k < perScene; ++k)
            body += warned;
        scenes.push_back(Scene({SingleSection(body + qmtest::Code(0), "s")}));
    }
    ASSERT_GT(scenes.size() * size_t(perScene), 20000u);
    const QString path = dir.filePath(QStringLiteral("many.eex"));
    ASSERT_TRUE(WriteAll(path, File(scenes)));
    ASSERT_TRUE(doc.OnOpenDocument(path).opened);
    checker = std::make_unique<ProblemChecker>(doc.Tree(), doc.GetScenario());
    checker->SetWarningRule(MakeParamWarningRule(game));
    // Errors after the first scene's warnings: Insert on the second scene's
    // section breaks both its sections.
    const TreeItem secondSection = doc.Tree().Child(doc.Tree().Child(doc.Tree().Root(), 1), 0);
    ASSERT_FALSE(TreeCommands(doc).Insert(secondSection).Refused());
    const std::vector<Problem> all = checker->Problems();
    ASSERT_EQ(all.size(), size_t(checker->ErrorCount() + checker->WarningCount()));
    ASSERT_EQ(checker->ErrorCount(), 2);
    for (size_t limit : {size_t(1), size_t(50), size_t(perScene + 7), all.size() - 1}) {
        const std::vector<Problem> first = checker->Problems(limit);
        EXPECT_EQ(first, std::vector<Problem>(all.begin(), all.begin() + ptrdiff_t(limit))) << limit;
    }
    std::vector<Problem> errors;
    std::copy_if(all.begin(), all.end(), std::back_inserter(errors),
                 [](const Problem &p) { return p.severity == ProblemSeverity::Error; });
    EXPECT_EQ(checker->Errors(), errors);
}

// A rule that may be called from several threads counts a large tree on
// every core and words its list on several: the same problems in the same
// order as one thread finds them, and a listing stopped early is the first
// pieces of the whole.
TEST_F(Problems, ManyWarningsCountedAndWordedOnSeveralThreadsAsOnOne)
{
    const QByteArray warned = CodeWithAValueItsListLacks(game);
    ASSERT_FALSE(warned.isEmpty());
    const QByteArray fine = qmtest::Code(20, PStr("x"));
    const int perScene = int(60000 / (warned.size() + fine.size()));
    // More items than the first check on every core waits for.
    // Each scene's first code jumps over the next one.
    const QByteArray jump = qmtest::Code(118, P32(int32_t(fine.size())));
    std::vector<QByteArray> scenes;
    for (int s = 0; s * perScene * 2 < 70000; ++s) {
        QByteArray body = jump + fine;
        for (int k = 1; k < perScene; ++k)
            body += (k + s) % 3 == 0 ? fine + warned : warned + fine;
        scenes.push_back(Scene({SingleSection(body + qmtest::Code(0), "s")}));
    }
    const QString path = dir.filePath(QStringLiteral("many.eex"));
    ASSERT_TRUE(WriteAll(path, File(scenes)));
    ASSERT_TRUE(doc.OnOpenDocument(path).opened);
    ASSERT_GT(doc.GetScenario().GetCount(), 70000);
    // Errors among the warnings: Insert on the fifth scene's section breaks
    // both its sections.
    const TreeItem section = doc.Tree().Child(doc.Tree().Child(doc.Tree().Root(), 4), 0);
    ASSERT_FALSE(TreeCommands(doc).Insert(section).Refused());

    ProblemChecker one(doc.Tree(), doc.GetScenario());
    one.SetWarningRule(MakeParamWarningRule(game));
    const std::vector<Problem> expected = one.Problems();
    ASSERT_EQ(one.ErrorCount(), 2);
    ProblemChecker many(doc.Tree(), doc.GetScenario());
    many.SetWarningRule(MakeParamWarningRule(game), ProblemChecker::RuleThreads::Any);
    EXPECT_EQ(many.Problems(), expected);
    EXPECT_EQ(many.WarningCount(), one.WarningCount());
    ASSERT_EQ(one.WarningCount(), (perScene - 1) * int(scenes.size()));

    const auto line = [](const Problem &p) {
        return QByteArray::number(p.item) + (p.severity == ProblemSeverity::Error ? " error " : " warning ") +
               p.message.toUtf8() + '\n';
    };
    QByteArray whole;
    for (const Problem &p : expected)
        whole += line(p);
    const auto word = [&line](const Problem &p, QByteArray &bytes) { bytes += line(p); };
    QByteArray written;
    std::vector<qsizetype> pieces;
    EXPECT_TRUE(many.WriteProblems(word, [&](QByteArray &b) {
        written.append(b.constData(), b.size());   // a copy: the piece's room is used again
        pieces.push_back(b.size());
        return true;
    }, 4, 7));
    EXPECT_EQ(written, whole);
    EXPECT_GT(pieces.size(), 1000u);
    QByteArray first;
    int taken = 0;
    EXPECT_FALSE(many.WriteProblems(word, [&](QByteArray &b) {
        first.append(b.constData(), b.size());
        return ++taken < 5;
    }, 4, 7));
    EXPECT_EQ(taken, 5);
    EXPECT_EQ(first, whole.left(std::accumulate(pieces.begin(), pieces.begin() + 5, qsizetype(0))));

    // The jumps were indexed by their targets: deleting one's target finds
    // the jump, which now goes nowhere.
    const TreeItem block = doc.Tree().Child(doc.Tree().Child(doc.Tree().Child(doc.Tree().Root(), 20), 0), 1);
    ASSERT_EQ(doc.GetScenario().GetCode(doc.Tree().GetRecordIndex(doc.Tree().Child(block, 0))), 118);
    ASSERT_FALSE(TreeCommands(doc).DeleteItem(doc.Tree().Child(block, 2)).Refused());
    EXPECT_EQ(many.ErrorCount(), 3);
    EXPECT_EQ(many.Problems(), many.CheckAllAgain());
}

// The first check of a large tree as read from a file sums the blocks'
// sizes on every core: each block's total is the one a single thread sums,
// whichever pieces its codes fall in, as the edits after it show: a code
// made longer takes its block and section over the limit exactly where they
// were near it.
TEST_F(Problems, BlockSizesSummedOnEveryCoreAsOnOne)
{
    const QByteArray fine = qmtest::Code(20, PStr("x"));
    std::vector<QByteArray> scenes;
    for (int s = 0; s < 8; ++s) {
        // Every other scene's body 1,000 bytes short of a block's limit, the
        // others 5,000; each about 10,000 codes.
        const int room = s % 2 == 0 ? 1000 : 5000;
        QByteArray body;
        while (body.size() + fine.size() <= 0xFFFF - room)
            body += fine;
        scenes.push_back(Scene({SingleSection(body + qmtest::Code(0), "s")}));
    }
    ASSERT_NO_FATAL_FAILURE(OpenLarge(scenes));
    ScenarioTree &tree = doc.Tree();
    EXPECT_TRUE(oneFirst.empty());
    EXPECT_TRUE(manyFirst.empty());

    // A code of each scene's body, far into it, 1,999 bytes longer.
    std::vector<TreeItem> grown;
    for (int s = 0; s < 8; ++s) {
        const TreeItem body = tree.Child(tree.Child(tree.Child(tree.Root(), s), 0), 1);
        grown.push_back(tree.Child(body, (s * 1237) % tree.ChildCount(body)));
        ASSERT_FALSE(TreeCommands(doc).ReplaceParams(grown.back(), PStr(QByteArray(2000, 'y'))).Refused());
    }
    const std::vector<Problem> got = many->Problems();
    EXPECT_EQ(got, one->Problems());
    const auto count = [&got](TreeRule rule) {
        return std::count_if(got.begin(), got.end(), [rule](const Problem &p) { return p.message == TreeRuleText(rule); });
    };
    EXPECT_EQ(count(TreeRule::SectionTooLong), 4);
    EXPECT_EQ(count(TreeRule::BlockTooLong), 4);
    EXPECT_EQ(got.size(), 8u);
    // Each in a scene that was near the limit.
    for (const Problem &p : got) {
        TreeItem scene = p.item;
        while (tree.Parent(scene) != tree.Root())
            scene = tree.Parent(scene);
        EXPECT_EQ(tree.ChildRow(scene) % 2, 0) << p.message.toStdString();
    }
    for (TreeItem x : grown)
        ASSERT_FALSE(TreeCommands(doc).ReplaceParams(x, PStr("x")).Refused());
    EXPECT_TRUE(many->Problems().empty());
    EXPECT_TRUE(one->Problems().empty());

    // Two items far apart made to show one record (no edit does; a fault
    // could): counted again from the start, both say so.
    tree.SetRecordIndex(grown[7], tree.GetRecordIndex(grown[0]));
    tree.NotifyRecordsRenumbered();
    ASSERT_TRUE(tree.NumberedInTreeOrder());
    const std::vector<Problem> shared = many->Problems();
    EXPECT_EQ(shared, one->Problems());
    EXPECT_EQ(std::count_if(shared.begin(), shared.end(),
                            [](const Problem &p) { return p.message == TreeRuleText(TreeRule::SharedRecord); }),
              2);
}

// Blocks nested as deep as a file may nest them, each closed by codes after
// the one it carries, so that a piece of the tree holds codes of blocks at
// every depth begun pieces before: their sizes and levels (deeper than 255
// counts as 255) come out as one thread makes them.
TEST_F(Problems, DeepBlocksSummedOnEveryCoreAsOnOne)
{
    const QByteArray after = qmtest::Code(20, PStr("x"));
    QByteArray block = qmtest::Code(0);
    for (int depth = 0; depth < Scenario::MAX_BLOCK_NESTING - 2; ++depth)
        block = qmtest::Code(1) + qmtest::Code(9, P32(1)) + Nested(block) + after + after + qmtest::Code(0);
    ASSERT_NO_FATAL_FAILURE(OpenLarge(std::vector<QByteArray>(100, Scene({SingleSection(block, "s")}))));
    ScenarioTree &tree = doc.Tree();
    EXPECT_EQ(manyFirst, oneFirst);
    // A code deep down in the middle scene made longer takes the blocks
    // above it past the limit for both alike.
    TreeItem deep = tree.Child(tree.Child(tree.Child(tree.Root(), 50), 0), 1);
    for (bool down = true; down;) {
        down = false;
        for (TreeItem c : tree.Children(deep))
            if (tree.HasChildren(c)) {
                deep = c;
                down = true;
                break;
            }
    }
    ASSERT_GT(tree.Level(deep), 255);
    const TreeItem code = tree.Child(tree.Parent(deep), tree.ChildRow(deep) + 1);
    ASSERT_FALSE(TreeCommands(doc).ReplaceParams(code, PStr(QByteArray(60000, 'y'))).Refused());
    const std::vector<Problem> longer = many->Problems();
    EXPECT_EQ(longer, one->Problems());
    EXPECT_GT(longer.size(), oneFirst.size());
}

// What a file costs once it is open and checked: its own bytes and 36
// bytes a record as measured on the generated 10 MB scenario (the records
// 12; the tree's items 4 and their lists of children 12, a whole 2 MiB
// block at this size; the checker's items 3, the sums of the items with
// children and the index of the jumps 4; no count of the items showing
// each record while each is shown once). Nothing more may be held for
// every item (a wider item, a list of them all kept, a count of each
// record, every item's row, record, sum or list) without this noticing.
// The bound leaves room for what the worker threads keep cached of memory
// they freed, which the heap counts as in use (a few hundred kilobytes).
TEST(MemoryOfAnOpenFile, TheFileAndAtMost38BytesARecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ten.eex"));
    ASSERT_TRUE(WriteAll(path, BenchScenario(10)));
    const double file = double(QFileInfo(path).size());
    // The heap in use, with the blocks the large arrays map for themselves.
    const auto held = [] {
        const struct mallinfo2 m = mallinfo2();
        return double(m.uordblks) + double(m.hblkhd) + double(bigarray::MappedBytes());
    };
    const double before = held();
    {
        ScenarioDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(path).opened);
        EXPECT_EQ(doc.Problems().ErrorCount(), 0);   // the first check
        EXPECT_EQ(doc.Problems().FullChecks(), 1);
        const double records = doc.GetScenario().GetCount();
        ASSERT_GT(records, 100000);
        const double perRecord = (held() - before - file) / records;
        EXPECT_LE(perRecord, 38.0) << "bytes a record besides the file's";
        EXPECT_GT(perRecord, 12.0);   // the records themselves at least: the measure sees them
    }
}

// The first code with a character parameter (kind 2) and that parameter.
void CharacterParam(int &code, int &param)
{
    code = param = -1;
    for (int c = 0; c < CODE_COUNT && code < 0; ++c)
        for (int p = 0; p < CodeParamCount(c); ++p)
            if (CodeParamKind(c, p) == 2) {
                code = c, param = p;
                break;
            }
}

// The first code with a parameter of the kind: its code and parameter.
void FirstParamOfKind(int kind, int &code, int &param)
{
    code = param = -1;
    for (int c = 0; c < CODE_COUNT && code < 0; ++c)
        for (int p = 0; p < CodeParamCount(c); ++p)
            if (CodeParamKind(c, p) == kind) {
                code = c, param = p;
                break;
            }
}

// Items, equipment (counted from the first of its group, 0 and 1 meaning
// none) and troop types with their tables read: a number the table has no
// name for is warned about, "none" never is.
TEST_F(Problems, ItemsEquipmentAndTroopsTheTablesLack)
{
    struct Case {
        int kind;
        uint16_t value;
        bool warns;
    };
    const Case cases[] = {
        {23, 3, false}, {23, 4, true},  {23, 9, false}, {23, 10, true}, {23, 0xFFFF, false},
        // Weapons from item 0: value v names item v - 2, and is below the count.
        {59, 0, false}, {59, 1, false}, {59, 2, false}, {59, 5, false}, {59, 6, true}, {59, 9, false}, {59, 10, true},
        {59, 0xFFFF, false},
        {259, 0, false}, {259, 7, true}, {259, 52, false}, {259, 53, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " value " << c.value);
        int code = -1, param = -1;
        FirstParamOfKind(c.kind, code, param);
        ASSERT_GE(code, 0);
        Open(qmtest::Code(uint16_t(code), DefaultParams(code)) + qmtest::Code(0));
        game.names = GameNames();
        game.names.itemCount = 10;
        for (int i = 0; i < 10; ++i)
            game.names.itemNames[size_t(i)] = i == 4 ? QString() : QStringLiteral("item%1").arg(i);
        game.names.itemsRead = true;
        for (int i = 0; i < 53; ++i)
            game.names.troopNames[size_t(i)] = i == 7 ? QString() : QStringLiteral("troop%1").arg(i);
        game.names.troopsRead = true;
        checker->SetWarningRule(MakeParamWarningRule(game));
        ASSERT_FALSE(TreeCommands(doc).ReplaceParams(Code(4), ParamsWith(code, param, c.value)).Refused());
        const std::vector<Problem> got = checker->Problems();
        if (c.warns) {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].severity, ProblemSeverity::Warning);
            EXPECT_TRUE(got[0].message.contains(QStringLiteral("게임의 표에 %1번 이름이 없음").arg(c.value))) << got[0].message.toStdString();
        } else {
            EXPECT_TRUE(got.empty()) << got[0].message.toStdString();
        }
    }
}

// With the game's character table read, a number it has no name for is
// warned about; the special subjects, variables and "none" never are. Without
// the table only the list's own range counts.
TEST_F(Problems, ACharacterTheGamesTableLacks)
{
    int code = -1, param = -1;
    CharacterParam(code, param);
    ASSERT_GE(code, 0);
    Open(qmtest::Code(uint16_t(code), DefaultParams(code)) + qmtest::Code(0));
    const QString label = GetParamLabel(2, code, param);
    struct Case {
        bool tableRead;
        uint16_t value;
        QString warning;   // empty: none
    };
    const Case cases[] = {
        {true, 0, {}},
        {true, 1, label + QStringLiteral(": 게임의 표에 1번 이름이 없음")},    // an empty slot
        {true, 3, label + QStringLiteral(": 게임의 표에 3번 이름이 없음")},    // past the table
        {true, 700, label + QStringLiteral(": 게임의 표에 700번 이름이 없음")},
        {true, 1024, {}},     // the first special subject
        {true, 1025, {}},
        {true, 0xFFFE, {}},   // the character in variable 0
        {true, 0xFFFF, {}},   // none
        {false, 3, {}},       // within the built-in 512
        {false, 700, label + QStringLiteral(": 값 700은(는) 목록에 없음")},
    };
    for (const Case &c : cases) {
        game.names = GameNames();
        if (c.tableRead) {
            game.names.charCount = 3;
            game.names.charNames[0] = QStringLiteral("유비");
            game.names.charNames[2] = QStringLiteral("관우");
            game.names.charsRead = true;
        }
        checker->SetWarningRule(MakeParamWarningRule(game));
        ASSERT_FALSE(TreeCommands(doc).ReplaceParams(Code(4), ParamsWith(code, param, c.value)).Refused());
        const std::vector<Problem> got = checker->Problems();
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(got.empty()) << c.value << ": " << got[0].message.toStdString();
        } else {
            EXPECT_EQ(got, (std::vector<Problem>{{Code(4), ProblemSeverity::Warning, c.warning}})) << c.value;
            EXPECT_EQ(checker->ProblemsAt(Code(4)), got);
        }
        EXPECT_EQ(checker->WarningCount(), c.warning.isEmpty() ? 0 : 1) << c.value;
        doc.History().Undo();
        EXPECT_EQ(checker->WarningCount(), 0);
    }
}

// A jump copied in one document and pasted into another holds the first
// one's record number: the warning names the code it went to there and the
// one it goes to here, through a save (which renumbers), until it is undone
// or pointed elsewhere. A paste within one document says nothing.
TEST_F(Problems, AJumpPastedFromAnotherDocument)
{
    // Here: 4 jumps to 6; 5 code 20, 6 code 9, 7 code 0.
    const QByteArray talk = qmtest::Code(20, PStr("x"));
    Open(qmtest::Code(118, P32(int32_t(talk.size()))) + talk + qmtest::Code(9, P32(2)) + qmtest::Code(0));
    // There: 4, 5 and 6 code 20, 7 code 0.
    const QString otherPath = dir.filePath(QStringLiteral("other.eex"));
    ASSERT_TRUE(WriteAll(otherPath, File({Scene({SingleSection(talk + talk + talk + qmtest::Code(0))})})));
    ScenarioDocument other;
    other.SetClipboard(&doc.Clipboard());
    ASSERT_TRUE(other.OnOpenDocument(otherPath).opened);
    ProblemChecker &problems = other.Problems();
    ASSERT_TRUE(problems.Problems().empty());

    TreeCommands(doc).Copy(Code(4));
    ASSERT_FALSE(TreeCommands(doc).PasteSubtree(Code(5)).Refused());
    EXPECT_TRUE(doc.Problems().Problems().empty());

    TreeCommands there(other);
    ASSERT_FALSE(there.PasteSubtree(other.Tree().FindItemByRecord(4)).Refused());
    const TreeItem pasted = other.Tree().FindItemByRecord(8);
    ASSERT_NE(pasted, NO_ITEM);
    // Both documents and both codes named, the code here with its record,
    // each code as the tree names it.
    const auto want = [&] {
        int32_t to = -1;
        EXPECT_TRUE(other.GetScenario().GetJumpTarget(other.Tree().GetRecordIndex(pasted), to));
        return std::vector<Problem>{{pasted, ProblemSeverity::Warning,
                                     QStringLiteral("s.eex에서 붙여 넣은 이동: 그 문서에서는 9:지연(으)로 갔으나 "
                                                    "이 문서에서는 명령ID:%1 14:대화(으)로 감")
                                         .arg(to)}};
    };
    EXPECT_EQ(problems.Problems(), want());
    EXPECT_EQ(problems.CheckAllAgain(), want());
    // The save renumbers every record: the warning stays with the jump.
    ASSERT_TRUE(other.OnSaveDocument(otherPath).ok);
    EXPECT_EQ(problems.Problems(), want());
    other.History().Undo();
    EXPECT_TRUE(problems.Problems().empty());
    other.History().Redo();
    EXPECT_EQ(problems.Problems(), want());
    // Pointed at another code by hand: it jumps where it was meant to.
    const int record = other.Tree().GetRecordIndex(pasted);
    QByteArray p = other.GetScenario().GetRecord(record).params;
    int32_t target = -1;
    ASSERT_TRUE(other.GetScenario().GetJumpTarget(record, target));
    p.replace(2, 4, U32(uint32_t(target + 1)));
    ASSERT_FALSE(there.ReplaceParams(pasted, p).Refused());
    EXPECT_TRUE(problems.Problems().empty()) << problems.Problems()[0].message.toStdString();
    }

// A pasted jump whose record number names the same code here says whether
// that code reads as the one it went to there, instead of naming one code
// twice as if they differed.
TEST_F(Problems, APastedJumpToACodeThatReadsTheSame)
{
    // Here: 4 jumps to 5; 5 code 20 "x", 6 code 0.
    const QByteArray x = qmtest::Code(20, PStr("x"));
    Open(qmtest::Code(118, P32(0)) + x + qmtest::Code(0));
    struct Case {
        QByteArray there;   // the other document's record 5 on
        QString warning;
    };
    const Case cases[] = {
        {x, QStringLiteral("s.eex에서 붙여 넣은 이동: 이 문서의 명령ID:5은(는) 그 문서에서 가던 코드와 같은 내용(14:대화)이지만, "
                           "같은 곳인지 확인하십시오")},
        {qmtest::Code(20, PStr("y")),
         QStringLiteral("s.eex에서 붙여 넣은 이동: 이 문서의 명령ID:5도 14:대화이지만, 인자가 그 문서에서 가던 코드와 다름")},
    };
    TreeCommands(doc).Copy(Code(4));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.warning.toStdString());
        const QString otherPath = dir.filePath(QStringLiteral("other.eex"));
        // 4 code 9, 5 the case's code, 6 code 0.
        ASSERT_TRUE(WriteAll(otherPath, File({Scene({SingleSection(qmtest::Code(9, P32(1)) + c.there + qmtest::Code(0))})})));
        ScenarioDocument other;
        other.SetClipboard(&doc.Clipboard());
        ASSERT_TRUE(other.OnOpenDocument(otherPath).opened);
        ASSERT_FALSE(TreeCommands(other).PasteSubtree(other.Tree().FindItemByRecord(4)).Refused());
        const TreeItem pasted = other.Tree().FindItemByRecord(7);
        ASSERT_NE(pasted, NO_ITEM);
        EXPECT_EQ(other.Problems().Problems(), (std::vector<Problem>{{pasted, ProblemSeverity::Warning, c.warning}}));
    }
}

// check --problems: nothing for a file that would save as it is, the load
// error (and exit 1) for one that does not load.
TEST(CliCheckProblems, CleanFilesSayNothingAndBrokenOnesFail)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("good.eex")), bad = dir.filePath(QStringLiteral("bad.eex"));
    ASSERT_TRUE(WriteAll(good, File({Scene({SingleSection(qmtest::Code(20, PStr("x")) + qmtest::Code(0))})})));
    ASSERT_TRUE(WriteAll(bad, QByteArray("EEX\0", 4) + QByteArray(3, '\x01')));
    const QString cli = QStringLiteral(QUILLMARK_CLI);
    ProgramRun r = RunProgram(cli, {QStringLiteral("check"), QStringLiteral("--problems"), good});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    r = RunProgram(cli, {QStringLiteral("check"), QStringLiteral("--problems"), good, bad});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(r.err.startsWith(bad.toUtf8() + ": ")) << r.err.toStdString();
    r = RunProgram(cli, {QStringLiteral("check"), QStringLiteral("--problems")});
    EXPECT_EQ(r.exitCode, 2);

    // A value its list lacks: a warning line, and exit 0 (nothing refuses a save).
    int code = -1, param = -1;
    uint32_t kind = 0, missing = 0;
    ListParamWithAMissingValue(GameData(), code, param, kind, missing);
    ASSERT_GE(code, 0);
    const QString warned = dir.filePath(QStringLiteral("warned.eex"));
    ASSERT_TRUE(WriteAll(warned, File({Scene({SingleSection(qmtest::Code(uint16_t(code), ParamsWith(code, param, uint16_t(missing))) +
                                                            qmtest::Code(0))})})));
    r = RunProgram(cli, {QStringLiteral("check"), QStringLiteral("--problems"), warned});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray expected = warned.toUtf8() + ":4: warning: " + GetParamLabel(kind, code, param).toUtf8() + ": ";
    EXPECT_TRUE(r.out.startsWith(expected)) << r.out.toStdString();
    EXPECT_EQ(r.out.count('\n'), 1);
}

// A listing long enough to be worded on several threads speaks the
// locale's language on every line: the code's caption and the text alike.
TEST(CliCheckProblems, ManyWarningsAllInTheLocalesLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A parameter whose caption is translated: a Korean word.
    const auto hangul = [](QStringView text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; });
    };
    const QByteArray warned = CodeWithAValueItsListLacks(GameData(), [&](int c, int p) {
        const char16_t *word = ParamLabelWord(uint32_t(CodeParamKind(c, p)), c, p);
        return word && hangul(QStringView(word));
    });
    ASSERT_FALSE(warned.isEmpty());
    const int perScene = int(60000 / warned.size());
    std::vector<QByteArray> scenes;
    int codes = 0;
    for (; codes < 70000; codes += perScene)
        scenes.push_back(Scene({SingleSection(warned.repeated(perScene) + qmtest::Code(0), "s")}));
    const QString path = dir.filePath(QStringLiteral("many.eex"));
    ASSERT_TRUE(WriteAll(path, File(scenes)));
    const ProgramRun r = RunProgram(QStringLiteral(QUILLMARK_CLI), {QStringLiteral("check"), QStringLiteral("--problems"), path},
                                    WithLang(QStringLiteral("zh_TW.UTF-8")));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), codes);
    const QString first = QString::fromUtf8(lines.front().mid(lines.front().indexOf(": warning: ")));
    EXPECT_TRUE(first.endsWith(QStringLiteral(" 不在清單中"))) << first.toStdString();
    EXPECT_FALSE(hangul(first)) << first.toStdString();
    int record = -1;
    for (const QByteArray &line : lines) {
        const qsizetype at = line.indexOf(": warning: ");
        ASSERT_EQ(QString::fromUtf8(line.mid(at)), first) << line.toStdString();
        const int next = line.left(at).mid(path.toUtf8().size() + 1).toInt();
        ASSERT_GT(next, record);
        record = next;
    }
}

}   // namespace
