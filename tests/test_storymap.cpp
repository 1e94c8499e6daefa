// The story map: the graph of a scenario (sections, sub-events with a
// condition, jumps that leave a node, exits to other files, variables set in
// one node and tested in another, not in the same one) and of a folder of scenario files, and the
// DOT text written for them.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include <QDir>
#include <QTemporaryDir>

#include "campaignbuilder.h"
#include "gamedata.h"
#include "programrun.h"
#include "scenariobuilder.h"
#include "scenario.h"
#include "scenariodocument.h"
#include "scenariotree.h"
#include "paramwarnings.h"
#include "problemchecker.h"
#include "storymap.h"
#include "storywarnings.h"
#include "testfiles.h"

using namespace qmtest;

namespace {

// Two scenes. Records, in file order:
//   0 scene 1, 1 section 1/1, 2 "5:변량확인 Var12" (a test chain), 3 code 0,
//     4 talk "hello", 5 jump (to 17), 6 exit to R_07.eex, 7 sets Var12,
//     8 code 1, 9 test "4:문의확인" (a sub-event with a condition),
//       10 talk "inside", 11 jump (to 4), 12 code 0,
//     13 code 0,
//   14 section 1/2, 15 "5:변량확인" Var12 Var40 (a test chain), 16 code 0,
//     17 talk "second", 18 code 1, 19 "2:내부정보 plain" (a sub-event without one),
//       20 jump (to 4), 21 code 0,
//     22 code 0,
//   23 scene 2, 24 section 2/1, 25 "2:내부정보 Two", 26 code 0, 27 exit to S_00.eex, 28 code 0.
QByteArray MapScenario()
{
    const QByteArray first = Code(5, VarLists({12}, {})) + Code(0) +
                             Nested(Code(20, PStr("hello")) + Code(118, P32(0)) + Code(17, P16(55, 13)) +
                                    Code(11, P32(12) + P16(39, 1)) + Code(1) + Code(4, P16(38, 0)) +
                                    Nested(Code(20, PStr("inside")) + Code(118, P32(0)) + Code(0)) + Code(0));
    const QByteArray second = Code(5, VarLists({12, 40}, {})) + Code(0) +
                              Nested(Code(20, PStr("second")) + Code(1) + Code(2, PStr("plain")) +
                                     Nested(Code(118, P32(0)) + Code(0)) + Code(0));
    return File({Scene({MultiSection(first), MultiSection(second)}),
                 Scene({SingleSection(Code(17, P16(55, 0)) + Code(0), "Two")})});
}

class StoryMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("R_01.eex"));
        ASSERT_TRUE(WriteAll(m_path, MapScenario()));
        ASSERT_TRUE(WriteAll(m_dir.filePath(QStringLiteral("s_00.eex")), MapScenario()));
        const ScenarioDocument::OpenResult opened = m_doc.OnOpenDocument(m_path);
        ASSERT_TRUE(opened.opened && opened.message.isEmpty()) << opened.message.toStdString();
        Scenario &scn = m_doc.GetScenario();
        // The file's jumps all go to the next code; aim them as the comment says.
        for (const auto &[jump, target] : {std::pair{5, 17}, {11, 4}, {20, 4}}) {
            ASSERT_EQ(scn.GetCode(jump), 118);
            ASSERT_TRUE(scn.SeekParam(jump, 0) && scn.WriteU32AtCursor(uint32_t(target)));
        }
        ASSERT_EQ(scn.GetCode(17), 20);
        ASSERT_EQ(scn.GetCode(4), 20);
    }

    StoryGraph Map(bool variables)
    {
        StoryMapOptions options;
        options.variables = variables;
        options.folder = m_dir.path();
        StoryGraph g = FileStoryMap(m_game, m_doc.Tree(), m_doc.GetScenario(), options);
        g.title = QStringLiteral("R_01.eex");
        return g;
    }

    QTemporaryDir m_dir;
    QString m_path;
    GameData m_game;
    ScenarioDocument m_doc;
};

} // namespace

TEST_F(StoryMapTest, TheDotTextOfAFile)
{
    const QString expected = QStringLiteral(
        "digraph \"R_01.eex\" {\n"
        "    node [shape=box, style=rounded];\n"
        "    subgraph \"cluster_1\" {\n"
        "        label=\"Scene 1\";\n"
        "        \"1/1\" [label=\"1/1: hello\"];\n"
        "        \"1/1/1\" [label=\"1/1/1: inside\", style=\"rounded,dashed\"];\n"
        "        \"1/2\" [label=\"1/2: second\"];\n"
        "    }\n"
        "    subgraph \"cluster_2\" {\n"
        "        label=\"Scene 2\";\n"
        "        \"2/1\" [label=\"2/1: Two\"];\n"
        "    }\n"
        "    \"R_07.eex\" [color=red];\n"
        "    \"S_00.eex\" [shape=ellipse];\n"
        "    \"1/1\" -> \"1/2\" [label=\"J 5\"];\n"
        "    \"1/1\" -> \"R_07.eex\" [label=\"X 6\"];\n"
        "    \"1/1/1\" -> \"1/1\" [label=\"J 11\"];\n"
        "    \"1/2\" -> \"1/1\" [label=\"J 20\"];\n"
        "    \"2/1\" -> \"S_00.eex\" [label=\"X 27\"];\n"
        "    \"1/1\" -> \"1/2\" [label=\"V 12\", style=dashed];\n"
        "}\n");
    EXPECT_EQ(StoryMapDot(Map(true)).toStdString(), expected.toStdString());
    // Without variables the dashed edge goes, and nothing else changes.
    QString withoutVariables = expected;
    withoutVariables.remove(QStringLiteral("    \"1/1\" -> \"1/2\" [label=\"V 12\", style=dashed];\n"));
    EXPECT_EQ(StoryMapDot(Map(false)).toStdString(), withoutVariables.toStdString());

    // One scene: its nodes, the edges that touch them and their far ends.
    EXPECT_EQ(StoryMapDot(SceneOfStoryMap(Map(true), 2)).toStdString(),
              "digraph \"R_01.eex\" {\n"
              "    node [shape=box, style=rounded];\n"
              "    subgraph \"cluster_2\" {\n"
              "        label=\"Scene 2\";\n"
              "        \"2/1\" [label=\"2/1: Two\"];\n"
              "    }\n"
              "    \"S_00.eex\" [shape=ellipse];\n"
              "    \"2/1\" -> \"S_00.eex\" [label=\"X 27\"];\n"
              "}\n");
    const StoryGraph first = SceneOfStoryMap(Map(true), 1);
    EXPECT_EQ(first.nodes.size(), 4u);   // three of scene 1 and R_07.eex
    EXPECT_EQ(first.edges.size(), 5u);
}

TEST_F(StoryMapTest, NodesKnowTheirItemsConditionsAndFindings)
{
    const StoryGraph g = Map(true);
    const ScenarioTree &tree = m_doc.Tree();
    ASSERT_EQ(g.nodes.size(), 6u);
    const StoryNode &sub = g.nodes[1];
    EXPECT_EQ(sub.kind, StoryNode::Kind::SubEvent);
    EXPECT_EQ(tree.GetRecordIndex(sub.item), 9);
    EXPECT_EQ(tree.GetRecordIndex(sub.first), 9);
    ASSERT_EQ(sub.conditions.size(), 1);
    EXPECT_TRUE(sub.conditions[0].startsWith(QStringLiteral("4:문의확인"))) << sub.conditions[0].toStdString();
    // A section's test chains are its conditions.
    EXPECT_EQ(tree.GetRecordIndex(g.nodes[0].first), 2);
    EXPECT_EQ(g.nodes[0].conditions, QStringList{QStringLiteral("5:변량확인 Var12;無")});
    EXPECT_EQ(tree.GetRecordIndex(g.nodes[2].first), 15);
    ASSERT_EQ(g.nodes[2].conditions.size(), 1);
    EXPECT_TRUE(g.nodes[2].conditions[0].startsWith(QStringLiteral("5:변량확인 Var12 Var40")));
    // Each item lies in the innermost node: the plain sub-event in its section.
    for (const auto &[record, node] : {std::pair{10, 1}, {8, 0}, {20, 2}, {27, 3}, {2, 0}})
        EXPECT_EQ(g.NodeOfItem(tree, tree.FindItemByRecord(record)), node) << record;
    EXPECT_EQ(g.NodeOfItem(tree, tree.Root()), -1);
    // Var40 is tested and never set; Var12 is set.
    ASSERT_EQ(g.unset.size(), 1u);
    EXPECT_EQ(g.unset[0].variable, 40);
    EXPECT_EQ(tree.GetRecordIndex(g.unset[0].item), 15);
    EXPECT_TRUE(g.HasMissing());
    EXPECT_EQ(UnsetVariableText(40), QStringLiteral("Var40 is tested but never set in this file"));
    EXPECT_EQ(MissingScenarioText(QStringLiteral("R_07.eex")),
              QStringLiteral("a scenario jump to R_07.eex, which is not in the folder"));
}

// A folder: a node per file, an edge per exit to another file with the
// section it stands in, a target the folder lacks red, a file that does not
// load dotted; the command line's exit codes follow.
TEST(StoryMapFolder, FilesExitsAndMissingTargets)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto exits = [](uint16_t a, uint16_t b) {
        return File({Scene({MultiSection(Code(0)),
                            MultiSection(Code(3) + Code(0) + Nested(Code(17, P16(55, a)) + Code(17, P16(55, b)) + Code(0)))})});
    };
    // S_00 goes to R_01 twice in one section (one edge) and to R_09, which is
    // missing; r_01 (any case) goes back to S_00 and to itself (no edge).
    ASSERT_TRUE(WriteAll(dir.filePath(QStringLiteral("S_00.eex")), exits(1, 17)));
    ASSERT_TRUE(WriteAll(dir.filePath(QStringLiteral("r_01.eex")), exits(0, 1)));
    ASSERT_TRUE(WriteAll(dir.filePath(QStringLiteral("R_02.eex")), exits(1, 1)));
    const QString expected = QStringLiteral("digraph \"%1\" {\n"
                                            "    node [shape=box, style=rounded];\n"
                                            "    graph [rankdir=LR];\n"
                                            "    \"r_01.eex\";\n"
                                            "    \"R_02.eex\";\n"
                                            "    \"S_00.eex\";\n"
                                            "    \"R_09.eex\" [color=red];\n"
                                            "    \"r_01.eex\" -> \"S_00.eex\" [label=\"1/2\"];\n"
                                            "    \"R_02.eex\" -> \"r_01.eex\" [label=\"1/2\"];\n"
                                            "    \"S_00.eex\" -> \"r_01.eex\" [label=\"1/2\"];\n"
                                            "    \"S_00.eex\" -> \"R_09.eex\" [label=\"1/2\"];\n"
                                            "}\n")
                                 .arg(QDir(dir.path()).dirName());
    const GameData game;
    QStringList errors;
    const StoryGraph g = FolderStoryMap(game, dir.path(), &errors);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(StoryMapDot(g).toStdString(), expected.toStdString());

    const QString cli = QStringLiteral(QUILLMARK_CLI);
    ProgramRun run = RunProgram(cli, {QStringLiteral("graph"), dir.path()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out.toStdString(), expected.toStdString());

    // With every target there, 0; with a file that does not load, 2 and why.
    ASSERT_TRUE(WriteAll(dir.filePath(QStringLiteral("R_09.eex")), exits(0, 0)));
    run = RunProgram(cli, {QStringLiteral("graph"), dir.path()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_TRUE(WriteAll(dir.filePath(QStringLiteral("R_03.eex")), QByteArray("not a scenario")));
    run = RunProgram(cli, {QStringLiteral("graph"), dir.path()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("R_03.eex: ")) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("\"R_03.eex\" [style=dotted];"));
}

TEST_F(StoryMapTest, TheCommandLineWritesDotSvgAndPng)
{
    const QString cli = QStringLiteral(QUILLMARK_CLI);
    // The file as stored: its jumps go to the next code, so no jump leaves a node.
    ProgramRun run = RunProgram(cli, {QStringLiteral("graph"), QStringLiteral("--vars"), m_path});
    EXPECT_EQ(run.exitCode, 1);   // R_07.eex is not in the folder
    EXPECT_TRUE(run.out.startsWith("digraph \"R_01.eex\" {\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("    \"1/1\" -> \"R_07.eex\" [label=\"X 6\"];\n"));
    EXPECT_TRUE(run.out.contains("[label=\"V 12\", style=dashed]"));
    EXPECT_FALSE(run.out.contains("\"J "));

    const QString svg = m_dir.filePath(QStringLiteral("map.svg"));
    run = RunProgram(cli, {QStringLiteral("graph"), QStringLiteral("--format"), QStringLiteral("svg"), m_path,
                           QStringLiteral("-o"), svg});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgBytes = svgFile.readAll();
    EXPECT_TRUE(svgBytes.contains("<svg")) << svgBytes.left(200).toStdString();
    EXPECT_TRUE(svgBytes.contains("R_07.eex"));
    EXPECT_TRUE(svgBytes.contains("1/1: hello"));

    run = RunProgram(cli, {QStringLiteral("graph"), QStringLiteral("--format"), QStringLiteral("png"), m_path});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("\x89PNG\r\n\x1a\n"));

    // Usage and unreadable files: 2.
    for (const QStringList &args : {QStringList{QStringLiteral("graph")},
                                    QStringList{QStringLiteral("graph"), QStringLiteral("--format"), QStringLiteral("gif"), m_path},
                                    QStringList{QStringLiteral("graph"), m_dir.filePath(QStringLiteral("none.eex"))}}) {
        run = RunProgram(cli, args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
    }
}

// The map's findings as the problems list's warnings: an exit to a file the
// folder lacks, a variable tested and set nowhere in the file; which
// variables are set and which files the folder holds are read again on
// Update, which says when either changed.
TEST_F(StoryMapTest, FindingsAreWarningsOfTheProblemsList)
{
    Scenario &scn = m_doc.GetScenario();
    auto story = std::make_shared<StoryWarnings>(m_game);
    story->SetFolder(m_dir.path());
    EXPECT_TRUE(story->Update(m_doc.Tree(), scn));
    EXPECT_FALSE(story->Update(m_doc.Tree(), scn));
    const auto warnings = [&](int record) {
        std::vector<QString> texts;
        const int n = story->Warn(scn, record, &texts);
        EXPECT_EQ(size_t(n), texts.size()) << record;
        EXPECT_EQ(story->Warn(scn, record, nullptr), n) << record;
        return texts;
    };
    EXPECT_EQ(warnings(6), std::vector<QString>{QStringLiteral("a scenario jump to R_07.eex, which is not in the folder")});
    EXPECT_TRUE(warnings(27).empty());   // s_00.eex is there, in other letters
    EXPECT_TRUE(warnings(2).empty());    // Var12 is set by record 7
    EXPECT_EQ(warnings(15), std::vector<QString>{QStringLiteral("Var40 is tested but never set in this file")});
    // Record 7 sets Var13 instead: Var12 is set nowhere now.
    ASSERT_TRUE(scn.SeekParam(7, 0) && scn.WriteU32AtCursor(13));
    EXPECT_TRUE(story->Update(m_doc.Tree(), scn));
    EXPECT_EQ(warnings(2), std::vector<QString>{QStringLiteral("Var12 is tested but never set in this file")});
    EXPECT_EQ(warnings(15).size(), 2u);
    // The missing file put in the folder, and taken away again: each time
    // Update says so, and the exit reads as the folder is then.
    QFile missing(m_dir.filePath(QStringLiteral("R_07.eex")));
    ASSERT_TRUE(missing.open(QIODevice::WriteOnly));
    missing.close();
    EXPECT_TRUE(story->Update(m_doc.Tree(), scn));
    EXPECT_TRUE(warnings(6).empty());
    EXPECT_FALSE(story->Update(m_doc.Tree(), scn));
    ASSERT_TRUE(missing.remove());
    EXPECT_TRUE(story->Update(m_doc.Tree(), scn));
    EXPECT_EQ(warnings(6).size(), 1u);
    // Without a folder (a new document) no exit is looked for.
    story->SetFolder(QString());
    EXPECT_TRUE(warnings(6).empty());

    // Through the checker, as the window's problems list reads them.
    story->SetFolder(m_dir.path());
    ProblemChecker checker(m_doc.Tree(), scn);
    checker.SetWarningRule(WithStoryWarnings(nullptr, story));
    std::vector<QString> messages;
    for (const Problem &p : checker.Problems())
        if (p.severity == ProblemSeverity::Warning)
            messages.push_back(p.message);
    EXPECT_EQ(messages, (std::vector<QString>{QStringLiteral("Var12 is tested but never set in this file"),
                                              QStringLiteral("a scenario jump to R_07.eex, which is not in the folder"),
                                              QStringLiteral("Var12 is tested but never set in this file"),
                                              QStringLiteral("Var40 is tested but never set in this file")}));
}

// The window's rule (the parameters' warnings and the story's) allows a
// large file's first check on every core: it finds what one thread finds.
TEST(StoryWarningsOnEveryCore, AsManyAndTheSameAsOnOneThread)
{
    QTemporaryDir dir;
    ScenarioDocument doc;
    ASSERT_TRUE(dir.isValid() && OpenBenchScenario(dir.path(), 5, doc));
    ASSERT_GT(doc.Tree().ItemCount(), 70000);
    const GameData game;
    auto story = std::make_shared<StoryWarnings>(game);
    story->SetFolder(dir.path());
    story->Update(doc.Tree(), doc.GetScenario());
    const auto problems = [&](ProblemChecker::RuleThreads threads) {
        ProblemChecker checker(doc.Tree(), doc.GetScenario());
        checker.SetWarningRule(WithStoryWarnings(MakeParamWarningRule(game), story), threads);
        return checker.Problems();
    };
    const std::vector<Problem> one = problems(ProblemChecker::RuleThreads::One);
    const auto count = [&one](const QString &part) {
        return std::count_if(one.begin(), one.end(), [&part](const Problem &p) { return p.message.contains(part); });
    };
    EXPECT_GT(count(QStringLiteral("which is not in the folder")), 10);
    EXPECT_GT(count(QStringLiteral("is tested but never set in this file")), 10);
    EXPECT_TRUE(problems(ProblemChecker::RuleThreads::Any) == one);
}

// The campaign fixture: each file's exits lead on and back; the last one
// names a battle the folder lacks.
TEST(StoryMapFolder, ACampaignOfLinkedFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteCampaign(dir.path(), 6));
    EXPECT_EQ(CampaignFileNames(6), (QStringList{QStringLiteral("S_00.eex"), QStringLiteral("R_01.eex"), QStringLiteral("S_01.eex"),
                                                 QStringLiteral("R_02.eex"), QStringLiteral("S_02.eex"), QStringLiteral("R_03.eex")}));
    const ProgramRun run = RunProgram(QStringLiteral(QUILLMARK_CLI), {QStringLiteral("graph"), dir.path()});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QString expected = QStringLiteral("digraph \"%1\" {\n"
                                            "    node [shape=box, style=rounded];\n"
                                            "    graph [rankdir=LR];\n"
                                            "    \"R_01.eex\";\n"
                                            "    \"R_02.eex\";\n"
                                            "    \"R_03.eex\";\n"
                                            "    \"S_00.eex\";\n"
                                            "    \"S_01.eex\";\n"
                                            "    \"S_02.eex\";\n"
                                            "    \"R_10.eex\" [color=red];\n"
                                            "    \"R_01.eex\" -> \"S_01.eex\" [label=\"1/2\"];\n"
                                            "    \"R_01.eex\" -> \"S_00.eex\" [label=\"1/3\"];\n"
                                            "    \"R_02.eex\" -> \"S_02.eex\" [label=\"1/2\"];\n"
                                            "    \"R_02.eex\" -> \"S_01.eex\" [label=\"1/3\"];\n"
                                            "    \"R_03.eex\" -> \"R_10.eex\" [label=\"1/2\"];\n"
                                            "    \"R_03.eex\" -> \"S_02.eex\" [label=\"1/3\"];\n"
                                            "    \"S_00.eex\" -> \"R_01.eex\" [label=\"1/2\"];\n"
                                            "    \"S_00.eex\" -> \"S_01.eex\" [label=\"1/3\"];\n"
                                            "    \"S_01.eex\" -> \"R_02.eex\" [label=\"1/2\"];\n"
                                            "    \"S_01.eex\" -> \"S_02.eex\" [label=\"1/3\"];\n"
                                            "    \"S_02.eex\" -> \"R_03.eex\" [label=\"1/2\"];\n"
                                            "    \"S_02.eex\" -> \"S_00.eex\" [label=\"1/3\"];\n"
                                            "}\n")
                                 .arg(QDir(dir.path()).dirName());
    EXPECT_EQ(run.out.toStdString(), expected.toStdString());
    // One file's map: its variables link its first section to the second.
    const ProgramRun one = RunProgram(QStringLiteral(QUILLMARK_CLI),
                                      {QStringLiteral("graph"), QStringLiteral("--vars"), dir.filePath(QStringLiteral("S_00.eex"))});
    EXPECT_EQ(one.exitCode, 0) << one.err.toStdString();
    EXPECT_TRUE(one.out.contains("    \"1/1\" -> \"1/2\" [label=\"V 10\", style=dashed];\n")) << one.out.toStdString();
    EXPECT_TRUE(one.out.contains("    \"1/2\" -> \"R_01.eex\" [label=\"X "));
}

// Quotes and backslashes in a node's text are escaped as DOT wants, and
// line breaks become spaces; Graphviz reads the result.
TEST(StoryMapDot, TextsAreQuotedForDot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("q.eex"));
    ASSERT_TRUE(WriteAll(path, File({Scene({SingleSection(Code(0), "say \"hi\" \\ now\nthen")})})));
    const ProgramRun run = RunProgram(QStringLiteral(QUILLMARK_CLI), {QStringLiteral("graph"), path});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("        \"1/1\" [label=\"1/1: say \\\"hi\\\" \\\\ now then\"];\n")) << run.out.toStdString();
    const ProgramRun svg = RunProgram(QStringLiteral(QUILLMARK_CLI), {QStringLiteral("graph"), QStringLiteral("--format"), QStringLiteral("svg"), path});
    EXPECT_EQ(svg.exitCode, 0) << svg.err.toStdString();
    EXPECT_TRUE(svg.out.contains("say &quot;hi&quot; \\ now then")) << svg.out.toStdString();
}

// Random valid scenarios of every code: the map (with variables), each
// scene's part and the DOT text hold together: every edge joins two of its
// nodes, node names are unique, each item lies in the node that owns it.
TEST(StoryMapRandom, EveryMapHoldsTogether)
{
    std::mt19937 rng(4711);
    const GameData game;
    for (int round = 0; round < 40; ++round) {
        const QByteArray bytes = RandomScenario(rng);
        Scenario scn;
        ASSERT_TRUE(scn.LoadFromBytes(bytes)) << round;
        ScenarioTree tree;
        tree.BuildTree(scn);
        StoryMapOptions options;
        options.variables = true;
        const StoryGraph g = FileStoryMap(game, tree, scn, options);
        std::set<QString> names;
        for (const StoryNode &n : g.nodes)
            EXPECT_TRUE(names.insert(n.id).second) << round << " " << n.id.toStdString();
        const auto edgesJoinNodes = [&](const StoryGraph &graph) {
            for (const StoryEdge &e : graph.edges) {
                ASSERT_GE(e.from, 0);
                ASSERT_LT(size_t(e.from), graph.nodes.size());
                ASSERT_GE(e.to, 0);
                ASSERT_LT(size_t(e.to), graph.nodes.size());
                EXPECT_NE(e.from, e.to) << round;
            }
        };
        edgesJoinNodes(g);
        for (int s = 1; s <= g.scenes; ++s)
            edgesJoinNodes(SceneOfStoryMap(g, s));
        for (size_t n = 0; n < g.nodes.size(); ++n) {
            if (g.nodes[n].first != NO_ITEM) {
                EXPECT_EQ(g.NodeOfItem(tree, g.nodes[n].first), int(n)) << round;
            }
        }
        EXPECT_TRUE(StoryMapDot(g).endsWith(QStringLiteral("}\n")));
    }
}
