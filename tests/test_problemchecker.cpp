// The problems list: edits that break each rule, built by hand, give the
// problems written out here, the save's own refusal among them; undo clears
// them and redo brings them back.

#include <gtest/gtest.h>

#include <functional>

#include <QTemporaryDir>

#include "codeclipboard.h"
#include "plotwrightdoc.h"
#include "programrun.h"
#include "problemchecker.h"
#include "qtprint.h"
#include "scenariobuilder.h"
#include "testfiles.h"
#include "treecommands.h"
#include "treerules.h"

using namespace qmtest;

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
        CodeClipboard::Instance().Clear();
        const QString path = dir.filePath(QStringLiteral("s.eex"));
        ASSERT_TRUE(WriteAll(path, File({Scene({SingleSection(body, "intro")})})));
        ASSERT_TRUE(doc.OnOpenDocument(path).opened);
        checker = std::make_unique<ProblemChecker>(doc.Tree(), doc.Scenario());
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

    QTemporaryDir dir;
    CPlotwrightDoc doc;
    std::unique_ptr<ProblemChecker> checker;
};

// Paths: {0} the scene, {0, 0} the section, {0, 0, 1} its code 0, {0, 0, 1, k}
// the body's codes.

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
    Expect({{{0, 0, 1, 1}, TreeRule::SubEventWithoutBlock}});
    UndoClearsAndRedoBringsBack(1);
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
    ASSERT_EQ(doc.Scenario().GetCode(6), 9);
    ASSERT_FALSE(TreeCommands(doc).DeleteItem(Code(6)).Refused());
    Expect({{{0, 0, 1, 0}, TreeRule::InvalidJump}});
    UndoClearsAndRedoBringsBack(1);
    doc.History().Undo();
    // Pointing it at the section is refused as well.
    QByteArray p = doc.Scenario().GetRecord(4).params;
    p.replace(2, 4, U32(1));
    ASSERT_FALSE(TreeCommands(doc).ReplaceParams(Code(4), p).Refused());
    Expect({{{0, 0, 1, 0}, TreeRule::JumpToSceneOrSection}});
    UndoClearsAndRedoBringsBack(1);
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
    CodeClipboard::Instance().Clear();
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
}

}   // namespace
