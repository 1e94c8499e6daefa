// Search in a scenario: each scope against a scenario whose matches are
// written out here, bad queries, results that follow edits, and the
// command-line grep.

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "codeclipboard.h"
#include "gamedata.h"
#include "scenariodocument.h"
#include "programrun.h"
#include "qtprint.h"
#include "scenariobuilder.h"
#include "scenariosearch.h"
#include "testfiles.h"
#include "treecommands.h"

using namespace qmtest;

namespace {

// Records: 0 scene, 1 section, 2 code 2 "intro", 3 code 0,
// 4 code 20 "Hello World", 5 code 9 with 300, 6 code 48 (character 1,
// point (3,4), direction none, action 5), 7 code 0.
QByteArray Sample()
{
    return File({Scene({SingleSection(Code(20, PStr("Hello World")) + Code(9, P32(300)) +
                                          Code(48, P16(2, 1) + PPoint(3, 4) + P16(43, 0xFFFF) + P16(13, 5)) + Code(0),
                                      "intro")})});
}

std::vector<int> Records(const std::vector<SearchMatch> &matches)
{
    std::vector<int> out;
    for (const SearchMatch &m : matches)
        out.push_back(m.record);
    return out;
}

class Search : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("s.eex"));
        ASSERT_TRUE(WriteAll(path, Sample()));
        ASSERT_TRUE(doc.OnOpenDocument(path).opened);
    }
    GameData game;   // the built-in configuration and names
    std::vector<int> Find(SearchScope scope, const char16_t *pattern, bool caseSensitive = false, bool regex = false)
    {
        return Records(SearchScenario(game, doc.Tree(), doc.GetScenario(),
                                      {QString::fromUtf16(pattern), scope, caseSensitive, regex}));
    }
    // The same search one item per step, as the window runs it.
    std::vector<int> FindInSteps(SearchScope scope, const char16_t *pattern, bool caseSensitive, bool regex)
    {
        IncrementalSearch search(game, doc.Tree(), doc.GetScenario(), {QString::fromUtf16(pattern), scope, caseSensitive, regex});
        std::vector<SearchMatch> found;
        size_t steps = 0;
        while (search.Continue(doc.Tree(), doc.GetScenario(), 1, found))
            ++steps;
        EXPECT_EQ(search.Tested(), search.Total());
        EXPECT_EQ(steps + 1, search.Total());
        return Records(found);
    }
    QTemporaryDir dir;
    QString path;
    ScenarioDocument doc;
};

TEST_F(Search, EachScopeFindsWhatItLooksAt)
{
    using S = SearchScope;
    struct Case {
        SearchScope scope;
        const char16_t *pattern;
        bool caseSensitive, regex;
        std::vector<int> records;
    };
    const Case cases[] = {
        {S::Line, u"hello", false, false, {4}},
        {S::Line, u"hello", true, false, {}},
        {S::Line, u"Hello", true, false, {4}},
        {S::Line, u"지연", false, false, {5}},           // a code's name
        {S::Line, u"사건결속", false, false, {3, 7}},
        {S::Line, u"Section", false, false, {1}},
        {S::Line, u"(3,4)", false, false, {6}},          // as the line shows the point
        {S::Line, u"^3[0-9]:", false, true, {6}},
        {S::Line, u"HELLO W", false, true, {4}},        // a pattern, in any case
        {S::Line, u"HELLO W", true, true, {}},
        {S::Line, u"Hello W", true, true, {4}},
        {S::Line, u"o w", false, false, {4}},
        {S::Line, u"nowhere", false, false, {}},
        {S::Text, u"지연", false, false, {}},            // names are not texts
        {S::Text, u"hello", false, false, {4}},
        {S::Text, u"intro", false, false, {2}},
        {S::Text, u"^Hello World$", true, true, {4}},
        {S::Number, u"300", false, false, {5}},
        {S::Number, u"4", false, false, {6}},            // the point's y
        {S::Number, u"5", false, false, {6}},
        {S::Number, u"65535", false, false, {6}},        // the direction's "none"
        {S::Number, u" 1 ", false, false, {6}},
        {S::Number, u"30", false, false, {}},            // in a name, not a value
        {S::Number, u"299", false, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.scope) << " " << QString::fromUtf16(c.pattern).toStdString());
        EXPECT_EQ(Find(c.scope, c.pattern, c.caseSensitive, c.regex), c.records);
        EXPECT_EQ(FindInSteps(c.scope, c.pattern, c.caseSensitive, c.regex), c.records);
    }
    // The matched part of a line, for the pane to mark.
    const std::vector<SearchMatch> m = SearchScenario(game, doc.Tree(), doc.GetScenario(), {QStringLiteral("world")});
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].line, QStringLiteral("14:대화 Hello World"));
    EXPECT_EQ(m[0].line.mid(m[0].start, m[0].length), QStringLiteral("World"));

    // The part of a line the pane marks, as the line reads now.
    struct Part {
        SearchQuery query;
        const char16_t *line;
        qsizetype start, length;
    };
    const Part parts[] = {
        {{QStringLiteral("wor")}, u"14:대화 Hello World", 12, 3},
        {{QStringLiteral("wor"), SearchScope::Line, true}, u"14:대화 Hello World", -1, 0},
        {{QStringLiteral("l+o"), SearchScope::Line, false, true}, u"14:대화 Hello World", 8, 3},
        {{QStringLiteral("hello"), SearchScope::Text}, u"14:대화 Hello World", 6, 5},
        {{QStringLiteral("대화")}, u"14:대화 Bye", 3, 2},
        {{QStringLiteral("Hello")}, u"14:대화 Bye", -1, 0},         // the line changed since
        {{QStringLiteral("300"), SearchScope::Number}, u"9:지연 300", -1, 0},   // numbers are not marked
        {{QStringLiteral("(["), SearchScope::Line, false, true}, u"([", -1, 0},   // a bad pattern marks nothing
    };
    for (const Part &p : parts) {
        const auto [start, length] = SearchPattern(p.query).PartOfLine(QString::fromUtf16(p.line));
        EXPECT_EQ(start, p.start) << p.query.pattern.toStdString();
        if (p.start >= 0) {
            EXPECT_EQ(length, p.length) << p.query.pattern.toStdString();
        }
    }
}

// A number is found wherever its bytes lie in the file: across every
// boundary of the blocks the search first sorts out, and in a record
// written since the file was read.
// A long step is tested in pieces on several threads: what it finds, in each
// scope, is what steps of one item each find (on this thread), in the same
// order, to the character of each line.
TEST(SearchInPieces, ALongStepFindsWhatStepsOfOneItemFind)
{
    QTemporaryDir dir;
    ScenarioDocument doc;
    ASSERT_TRUE(dir.isValid() && OpenBenchScenario(dir.path(), 3, doc));
    ASSERT_GT(doc.Tree().ItemCount(), 40000);
    const GameData game;
    // A variable the scenario names: the first on a line that names one.
    const std::vector<SearchMatch> vars = SearchScenario(game, doc.Tree(), doc.GetScenario(), {QStringLiteral("Var")});
    ASSERT_FALSE(vars.empty());
    const QString var = QRegularExpression(QStringLiteral("Var([0-9]+)")).match(vars.front().line).captured(1);
    const SearchQuery queries[] = {
        {QStringLiteral("사건"), SearchScope::Line},
        {QStringLiteral("[0-9]+,[0-9]+\\)"), SearchScope::Line, false, true},
        {QStringLiteral("a"), SearchScope::Text},
        {QStringLiteral("3"), SearchScope::Number},
        {var, SearchScope::Variable},
    };
    for (const SearchQuery &q : queries) {
        SCOPED_TRACE(q.pattern.toStdString());
        IncrementalSearch oneByOne(game, doc.Tree(), doc.GetScenario(), q);
        std::vector<SearchMatch> walked;
        while (oneByOne.Continue(doc.Tree(), doc.GetScenario(), 1, walked)) {
        }
        ASSERT_FALSE(walked.empty());
        const std::vector<SearchMatch> stepped = SearchScenario(game, doc.Tree(), doc.GetScenario(), q);
        ASSERT_EQ(stepped.size(), walked.size());
        for (size_t i = 0; i < walked.size(); ++i) {
            const SearchMatch &a = walked[i], &b = stepped[i];
            ASSERT_TRUE(a.item == b.item && a.record == b.record && a.line == b.line && a.start == b.start &&
                        a.length == b.length && a.param == b.param)
                << i << ": " << a.line.toStdString() << " / " << b.line.toStdString();
        }
    }
}

TEST(SearchNumbers, FoundAtEveryOffsetAndInEditedRecords)
{
    const GameData game;   // the built-in configuration and names
    for (int pad = 0; pad < 72; ++pad) {
        SCOPED_TRACE(pad);
        // Records: 4 code 20 with pad letters, 5 code 9 waiting 0x4321, 6
        // code 48 with the character in variable 0x0123 (0xFFFE - 0x123).
        const QByteArray body = Code(20, PStr(QByteArray(pad, 'a'))) + Code(9, P32(0x4321)) +
                                Code(48, P16(2, 0xFFFE - 0x123) + PPoint(1, 2) + P16(43, 0xFFFF) + P16(13, 5)) +
                                Code(0);
        Scenario scn;
        ASSERT_TRUE(scn.LoadFromBytes(File({Scene({SingleSection(body)})})));
        ScenarioTree tree;
        tree.BuildTree(scn);
        EXPECT_EQ(Records(SearchScenario(game, tree, scn, {QStringLiteral("17185"), SearchScope::Number})),
                  std::vector<int>{5});
        EXPECT_EQ(Records(SearchScenario(game, tree, scn, {QStringLiteral("291"), SearchScope::Variable})),
                  std::vector<int>{6});
        EXPECT_TRUE(SearchScenario(game, tree, scn, {QStringLiteral("17184"), SearchScope::Number}).empty());
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("n.eex"));
    ASSERT_TRUE(WriteAll(path, Sample()));
    ScenarioDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(path).opened);
    const TreeItem wait = doc.Tree().FindItemByRecord(5);
    ASSERT_FALSE(TreeCommands(doc).ReplaceParams(wait, P32(-77777)).Refused());
    EXPECT_EQ(Records(SearchScenario(game, doc.Tree(), doc.GetScenario(), {QStringLiteral("-77777"), SearchScope::Number})),
              std::vector<int>{doc.Tree().GetRecordIndex(wait)});
    EXPECT_TRUE(SearchScenario(game, doc.Tree(), doc.GetScenario(), {QStringLiteral("300"), SearchScope::Number}).empty());
}

// A match of the text, number and variable scopes says which parameter
// holds it; a match of the whole line names none.
TEST_F(Search, AParameterMatchSaysWhichParameter)
{
    using S = SearchScope;
    struct Case {
        SearchScope scope;
        const char16_t *pattern;
        int record, param;
    };
    const Case cases[] = {
        {S::Text, u"World", 4, 0},
        {S::Number, u"300", 5, 0},
        {S::Number, u"1", 6, 0},    // the character
        {S::Number, u"4", 6, 1},    // the point's y
        {S::Number, u"5", 6, 3},    // the action, after the direction
        {S::Line, u"Hello", 4, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.pattern).toStdString());
        const std::vector<SearchMatch> found =
            SearchScenario(game, doc.Tree(), doc.GetScenario(), {QString::fromUtf16(c.pattern), c.scope, false, false});
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].record, c.record);
        EXPECT_EQ(found[0].param, c.param);
    }
}

TEST_F(Search, QueriesThatCannotRunSaySoAndFindNothing)
{
    const SearchQuery bad[] = {
        {QString(), SearchScope::Line, false, false},
        {QStringLiteral("(["), SearchScope::Line, false, true},
        {QStringLiteral("abc"), SearchScope::Number, false, false},
        {QStringLiteral("12x"), SearchScope::Number, false, false},
    };
    for (const SearchQuery &q : bad) {
        EXPECT_FALSE(SearchQueryError(q).isEmpty()) << q.pattern.toStdString();
        EXPECT_TRUE(SearchScenario(game, doc.Tree(), doc.GetScenario(), q).empty()) << q.pattern.toStdString();
    }
    EXPECT_TRUE(SearchQueryError({QStringLiteral("(["), SearchScope::Line, false, false}).isEmpty());   // plain text
}

// Results are the tree's items: after edits and their undo the same item is
// found again, and what an edit added is found too.
TEST_F(Search, ResultsFollowEdits)
{
    TreeCommands cmds(doc);
    const SearchQuery hello{QStringLiteral("Hello")};
    const std::vector<SearchMatch> before = SearchScenario(game, doc.Tree(), doc.GetScenario(), hello);
    ASSERT_EQ(before.size(), 1u);
    const TreeItem item = before[0].item;

    // A moved line is the item the move gives back.
    const CommandResult moved = cmds.MoveItem(item, true);
    ASSERT_FALSE(moved.Refused());
    ASSERT_EQ(SearchScenario(game, doc.Tree(), doc.GetScenario(), hello).size(), 1u);
    EXPECT_EQ(SearchScenario(game, doc.Tree(), doc.GetScenario(), hello)[0].item, moved.item);
    EXPECT_EQ(SearchScenario(game, doc.Tree(), doc.GetScenario(), hello)[0].record, doc.Tree().GetRecordIndex(moved.item));

    cmds.Copy(moved.item);
    EXPECT_FALSE(cmds.PasteSubtree(moved.item).Refused());
    EXPECT_EQ(SearchScenario(game, doc.Tree(), doc.GetScenario(), hello).size(), 2u);

    EXPECT_FALSE(cmds.DeleteItem(moved.item).Refused());
    ASSERT_EQ(SearchScenario(game, doc.Tree(), doc.GetScenario(), hello).size(), 1u);
    EXPECT_NE(SearchScenario(game, doc.Tree(), doc.GetScenario(), hello)[0].item, moved.item);

    while (doc.History().CanUndo())
        doc.History().Undo();
    ASSERT_EQ(SearchScenario(game, doc.Tree(), doc.GetScenario(), hello).size(), 1u);
    EXPECT_EQ(SearchScenario(game, doc.Tree(), doc.GetScenario(), hello)[0].item, item);
    while (doc.History().CanRedo())
        doc.History().Redo();
    EXPECT_EQ(SearchScenario(game, doc.Tree(), doc.GetScenario(), hello).size(), 1u);
}

// A search run in steps tests the tree as each step finds it: an item
// deleted before its turn is not found, one edited before it is found as it
// reads then, and what was tested stays found.
TEST_F(Search, StepsFollowEditsMadeBetweenThem)
{
    TreeCommands cmds(doc);
    const ScenarioTree &t = doc.Tree();
    const TreeItem hello = t.FindItemByRecord(4), wait = t.FindItemByRecord(5), move = t.FindItemByRecord(6);
    IncrementalSearch search(game, t, doc.GetScenario(), {QStringLiteral("3"), SearchScope::Number});
    std::vector<SearchMatch> found;
    // Scene, section, code 2, code 0 of its block, code 20: not yet code 9.
    ASSERT_TRUE(search.Continue(t, doc.GetScenario(), 5, found));
    EXPECT_TRUE(found.empty());
    ASSERT_FALSE(cmds.DeleteItem(move).Refused());       // holds 3 (its point), gone before its turn
    ASSERT_FALSE(cmds.ReplaceParams(wait, P32(3)).Refused());
    EXPECT_FALSE(cmds.ReplaceParams(hello, PStr("3")).Refused());   // a text, and tested already
    while (search.Continue(t, doc.GetScenario(), 1, found)) {
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].item, wait);
    EXPECT_EQ(found[0].record, t.GetRecordIndex(wait));
    EXPECT_EQ(found[0].line, QStringLiteral("9:지연 3"));
}

// Records: 4 code 11 sets Var12; 5 code 5 tests 3, 7 and 9; 6 and 7 its
// code 0s; 8 code 48 with the character held in variable 20; 9 code 119
// with a pointer variable 40 and the constant 41; 10 code 120 on integer
// variable 50 (and character 1); 11 code 9 waiting 12 (a number, no variable).
QByteArray Variables()
{
    const QByteArray body = Code(11, P32(12) + P16(39, 1)) + Code(5, VarLists({3, 7}, {9})) + Code(0) + Nested(Code(0)) +
                            Code(48, P16(2, 0xFFFE - 20) + PPoint(1, 2) + P16(43, 0xFFFF) + P16(13, 5)) +
                            Code(119, P16(81, 0) + P32(40) + P16(83, 2) + P16(82, 0) + P32(41)) +
                            Code(120, P32(50) + P16(84, 0) + P16(2, 1) + P16(85, 0)) + Code(9, P32(12)) + Code(0);
    return File({Scene({SingleSection(body)})});
}

TEST(SearchVariables, EveryWayAParameterNamesAVariable)
{
    const GameData game;   // the built-in configuration and names
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("v.eex"));
    ASSERT_TRUE(WriteAll(path, Variables()));
    ScenarioDocument doc;
    const ScenarioDocument::OpenResult opened = doc.OnOpenDocument(path);
    ASSERT_TRUE(opened.opened && opened.message.isEmpty()) << opened.message.toStdString();
    ASSERT_EQ(doc.GetScenario().GetCode(11), 9);
    const std::pair<const char *, std::vector<int>> cases[] = {
        {"12", {4}}, {"3", {5}}, {"7", {5}}, {"9", {5}}, {"20", {8}}, {"40", {9}},
        {"41", {}}, {"50", {10}}, {"1", {}}, {"5", {}}, {"2", {}},
        // As the tree shows a variable.
        {"Var12", {4}}, {"var 7", {5}}, {" VAR50 ", {10}},
    };
    for (const auto &[n, records] : cases)
        EXPECT_EQ(Records(SearchScenario(game, doc.Tree(), doc.GetScenario(),
                                         {QString::fromLatin1(n), SearchScope::Variable, false, false})),
                  records)
            << "variable " << n;
    // The same number as a plain number is found where it is no variable too.
    EXPECT_EQ(Records(SearchScenario(game, doc.Tree(), doc.GetScenario(), {QStringLiteral("12"), SearchScope::Number})),
              (std::vector<int>{4, 11}));
    EXPECT_FALSE(SearchQueryError({QStringLiteral("-1"), SearchScope::Variable}).isEmpty());
    for (const char *bad : {"Var", "Var-1", "Varx", "12x"})
        EXPECT_FALSE(SearchQueryError({QString::fromLatin1(bad), SearchScope::Variable}).isEmpty()) << bad;
    // "Var" names a variable only in the variable scope.
    EXPECT_FALSE(SearchQueryError({QStringLiteral("Var12"), SearchScope::Number}).isEmpty());
}

// Where the numbers of a kind end: the character kinds hold the character
// in variable k as 0xFFFE - k down to variable 4095 (0xEFFF); below that a
// value is a character's number. A 32-bit number is found as it is signed
// and as it reads unsigned. A text's line break is one "\n" to a pattern.
TEST(SearchVariables, TheEndsOfEachRange)
{
    const GameData game;
    const auto unit = [](uint16_t who) { return Code(48, P16(2, who) + PPoint(1, 2) + P16(43, 0xFFFF) + P16(13, 5)); };
    // Records: 4 the character in Var4095, 5 in Var0, 6 character 61438,
    // 7 a wait of -1, 8 a text of two lines, 9 code 0.
    const QByteArray body = unit(0xEFFF) + unit(0xFFFE) + unit(0xEFFE) + Code(9, P32(-1)) + Code(20, PStr("one\ntwo")) + Code(0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ends.eex"));
    ASSERT_TRUE(WriteAll(path, File({Scene({SingleSection(body)})})));
    ScenarioDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(path).opened);
    ASSERT_EQ(doc.GetScenario().GetCode(8), 20);
    struct Case {
        SearchScope scope;
        const char16_t *pattern;
        bool regex;
        std::vector<int> records;
    };
    using S = SearchScope;
    const Case cases[] = {
        {S::Variable, u"4095", false, {4}},
        {S::Variable, u"0", false, {5}},
        {S::Variable, u"4096", false, {}},
        {S::Number, u"61438", false, {6}},
        {S::Number, u"-1", false, {7}},
        {S::Number, u"4294967295", false, {7}},
        {S::Text, u"one\ntwo", false, {8}},
        {S::Text, u"e\nt", true, {8}},
        {S::Text, u"^two$", true, {}},
        {S::Text, u"one\r", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.pattern).toStdString());
        EXPECT_EQ(Records(SearchScenario(game, doc.Tree(), doc.GetScenario(), {QString::fromUtf16(c.pattern), c.scope, false, c.regex})),
                  c.records);
    }
    // The number scope kept to a family: a character's number is one below
    // the values that hold the character of a variable; the variables'
    // family is the variable scope.
    const struct {
        const char *number;
        NumberFamily family;
        std::vector<int> records;
    } families[] = {
        {"61439", NumberFamily::All, {4}},       {"61439", NumberFamily::Character, {}},
        {"61438", NumberFamily::Character, {6}}, {"2", NumberFamily::Coordinate, {4, 5, 6}},
        {"2", NumberFamily::Troop, {}},          {"4095", NumberFamily::Variable, {4}},
    };
    for (const auto &f : families) {
        SearchQuery q{QString::fromLatin1(f.number), SearchScope::Number};
        q.family = f.family;
        EXPECT_EQ(Records(SearchScenario(game, doc.Tree(), doc.GetScenario(), q)), f.records) << f.number << " " << int(f.family);
    }
}

// Who jumps here: the jumps whose target is the item, in tree order, and
// none for a code nobody jumps to.
TEST(SearchJumps, EveryJumpToTheCodeAndNoOther)
{
    const GameData game;   // the built-in configuration and names
    // Records: 4 jump to 7, 5 code 20, 6 jump to 5, 7 code 9, 8 jump to 7, 9 code 0.
    const QByteArray talk = Code(20, PStr("x"));
    const QByteArray body = Code(118, P32(int32_t(talk.size()) + 8)) + talk + Code(118, P32(-8 - int32_t(talk.size()))) +
                            Code(9, P32(1)) + Code(118, P32(-16)) + Code(0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("j.eex"));
    ASSERT_TRUE(WriteAll(path, File({Scene({SingleSection(body)})})));
    ScenarioDocument doc;
    const ScenarioDocument::OpenResult opened = doc.OnOpenDocument(path);
    ASSERT_TRUE(opened.opened && opened.message.isEmpty()) << opened.message.toStdString();
    const ScenarioTree &t = doc.Tree();
    ASSERT_EQ(doc.GetScenario().GetCode(7), 9);
    EXPECT_EQ(Records(JumpsTo(game, t, doc.GetScenario(), t.FindItemByRecord(7))), (std::vector<int>{4, 8}));
    EXPECT_EQ(Records(JumpsTo(game, t, doc.GetScenario(), t.FindItemByRecord(5))), (std::vector<int>{6}));
    EXPECT_TRUE(JumpsTo(game, t, doc.GetScenario(), t.FindItemByRecord(9)).empty());
    EXPECT_TRUE(JumpsTo(game, t, doc.GetScenario(), t.Root()).empty());
    EXPECT_TRUE(JumpsTo(game, t, doc.GetScenario(), NO_ITEM).empty());
}

TEST(CliGrep, ScopesExitCodesAndAFileThatDoesNotLoad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.eex"));
    const QString bad = dir.filePath(QStringLiteral("b.eex"));
    ASSERT_TRUE(WriteAll(a, Sample()));
    ASSERT_TRUE(WriteAll(bad, QByteArray("EEX") + QByteArray(5, '\xff')));
    const QString cli = QStringLiteral(QUILLMARK_CLI);
    struct Case {
        QStringList args;
        int exitCode;
        QByteArray out;
    };
    const QByteArray pa = a.toUtf8();
    const Case cases[] = {
        {{QStringLiteral("hello"), a}, 1, ""},
        {{QStringLiteral("-i"), QStringLiteral("hello"), a}, 0, pa + ":4: 14:\xeb\x8c\x80\xed\x99\x94 Hello World\n"},
        {{QStringLiteral("--scope"), QStringLiteral("text"), QStringLiteral("intro"), a}, 0,
         pa + ":2: 2:\xeb\x82\xb4\xeb\xb6\x80\xec\xa0\x95\xeb\xb3\xb4 intro\n"},
        {{QStringLiteral("--scope"), QStringLiteral("number"), QStringLiteral("300"), a}, 0,
         pa + ":5: 9:\xec\xa7\x80\xec\x97\xb0 300\n"},
        {{QStringLiteral("-E"), QStringLiteral("^9:.* 3[0-9]+$"), a}, 0, pa + ":5: 9:\xec\xa7\x80\xec\x97\xb0 300\n"},
        {{QStringLiteral("--scope"), QStringLiteral("var"), QStringLiteral("300"), a}, 1, ""},
        {{QStringLiteral("--scope"), QStringLiteral("number"), QStringLiteral("x"), a}, 2, ""},
        {{QStringLiteral("--scope"), QStringLiteral("colour"), QStringLiteral("x"), a}, 2, ""},
        {{QStringLiteral("-E"), QStringLiteral("(["), a}, 2, ""},
        {{QStringLiteral("hello")}, 2, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const ProgramRun r = RunProgram(cli, QStringList{QStringLiteral("grep")} + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
    }
    // A folder: its scenarios in name order; the one that does not load is
    // reported and the others are still searched; the error decides the code.
    const ProgramRun r = RunProgram(cli, {QStringLiteral("grep"), QStringLiteral("300"), dir.path()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, pa + ":5: 9:\xec\xa7\x80\xec\x97\xb0 300\n");
    EXPECT_TRUE(r.err.startsWith(bad.toUtf8() + ": ")) << r.err.toStdString();
}

}   // namespace
