// Search and replace: each scope and family against a scenario whose new
// bytes are written out here by hand, the refusals, one undo step back to
// the bytes of the file, and quillmark-cli replace.

#include <gtest/gtest.h>

#include <map>

#include <QDir>
#include <QTemporaryDir>

#include "gamedata.h"
#include "programrun.h"
#include "qtprint.h"
#include "scenariobuilder.h"
#include "scenariodocument.h"
#include "scenarioreplace.h"
#include "scenariowriter.h"
#include "testfiles.h"
#include "treecommands.h"

using namespace qmtest;

namespace {

QByteArray Unit(uint16_t who, int32_t y)
{
    return P16(2, who) + PPoint(3, y) + P16(43, 0xFFFF) + P16(13, 5);
}

// Records: 0 scene, 1 section, 2 code 2 "intro", 3 code 0, 4 code 20
// "Hello World", 5 code 20 "say hello" and "hello" on two lines, 6 code 9
// waiting 300, 7 code 48 with character 1 at (3,300), 8 code 11 setting
// Var12 (with a 1 of kind 39), 9 code 5 testing 3 and 12, then 12, 10 and
// 11 its code 0s, 12 code 48 with the character of Var12, 13 a jump to the
// code 0 after it, 14 code 0.
QByteArray Sample(uint16_t var = 12, const QByteArray &hello = "Hello World")
{
    const QByteArray body = Code(20, PStr(hello)) + Code(20, PStr("say hello\nhello")) + Code(9, P32(300)) +
                            Code(48, Unit(1, 300)) + Code(11, P32(var) + P16(39, 1)) + Code(5, VarLists({3, var}, {var})) +
                            Code(0) + Nested(Code(0)) + Code(48, Unit(uint16_t(0xFFFE - var), 2)) + Code(118, P32(0)) + Code(0);
    return File({Scene({SingleSection(body, "intro")})});
}

class Replace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.GetScenario().LoadFromBytes(Sample())) << doc.GetScenario().GetErrorText().toStdString();
        doc.Tree().BuildTree(doc.GetScenario());
        ASSERT_EQ(doc.GetScenario().GetCode(13), int64_t(CODE_JUMP));
        doc.Tree().ForEachInTreeOrder([this](TreeItem it) { items.push_back(it); });
    }
    ReplacePlan Plan(SearchScope scope, const char16_t *pattern, const char16_t *replacement, bool caseSensitive = false,
                     bool regex = false, NumberFamily family = NumberFamily::All)
    {
        SearchQuery s{QString::fromUtf16(pattern), scope, caseSensitive, regex};
        s.family = family;
        return PlanReplace(game, doc.Tree(), doc.GetScenario(), {s, QString::fromUtf16(replacement)}, items);
    }
    GameData game;
    ScenarioDocument doc;
    std::vector<TreeItem> items;
};

TEST_F(Replace, EachScopeAndFamilyWritesTheBytesOfItsValues)
{
    using S = SearchScope;
    using F = NumberFamily;
    struct Case {
        const char *what;
        SearchScope scope;
        const char16_t *pattern, *replacement;
        bool caseSensitive, regex;
        NumberFamily family;
        std::map<int, QByteArray> params;   // record -> its new bytes
    };
    const Case cases[] = {
        {"plain text, any case", S::Text, u"hello", u"bye", false, false, F::All,
         {{4, PStr("bye World")}, {5, PStr("say bye\nbye")}}},
        {"plain text, this case", S::Text, u"Hello", u"Bye", true, false, F::All, {{4, PStr("Bye World")}}},
        {"groups", S::Text, u"(\\w+) (\\w+)", u"\\2 \\1", false, true, F::All,
         {{4, PStr("World Hello")}, {5, PStr("hello say\nhello")}}},
        {"a line break", S::Text, u"hello\nhello", u"x", false, false, F::All, {{5, PStr("say x")}}},
        {"Hangul", S::Text, u"World", u"한", false, false, F::All, {{4, PStr("Hello \xC7\xD1")}}},
        {"the code 2's text", S::Text, u"^intro$", u"start", false, true, F::All, {{2, PStr("start")}}},
        {"a number anywhere", S::Number, u"300", u"301", false, false, F::All,
         {{6, P32(301)}, {7, Unit(1, 301)}}},
        {"a coordinate", S::Number, u"300", u"301", false, false, F::Coordinate, {{7, Unit(1, 301)}}},
        {"a character", S::Number, u"1", u"2", false, false, F::Character, {{7, Unit(2, 300)}}},
        {"a 1 of any kind", S::Number, u"1", u"2", false, false, F::All,
         {{7, Unit(2, 300)}, {8, P32(12) + P16(39, 2)}}},
        {"an item: none here", S::Number, u"1", u"2", false, false, F::Item, {}},
        {"the jump's record is no number", S::Number, u"14", u"15", false, false, F::All, {}},
        {"a variable everywhere", S::Variable, u"Var12", u"13", false, false, F::All,
         {{8, P32(13) + P16(39, 1)}, {9, VarLists({3, 13}, {13})}, {12, Unit(0xFFFE - 13, 2)}}},
        {"variables as a number family", S::Number, u"12", u"4095", false, false, F::Variable,
         {{8, P32(4095) + P16(39, 1)}, {9, VarLists({3, 4095}, {4095})}, {12, Unit(0xEFFF, 2)}}},
        {"nothing matches", S::Text, u"nowhere", u"x", false, false, F::All, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ReplacePlan plan = Plan(c.scope, c.pattern, c.replacement, c.caseSensitive, c.regex, c.family);
        ASSERT_FALSE(plan.Refused()) << plan.refusal.toStdString();
        std::map<int, QByteArray> got;
        for (const ReplaceEdit &e : plan.edits) {
            got[e.record] = e.params;
            EXPECT_EQ(doc.Tree().GetRecordIndex(e.item), e.record);
            EXPECT_NE(e.oldLine, e.newLine);
        }
        EXPECT_EQ(got, c.params);
    }
    // Planning writes nothing.
    QByteArray image;
    ASSERT_TRUE(SaveScenarioToBytes(doc.Tree(), doc.GetScenario(), image).ok);
    EXPECT_EQ(image, Sample());
}

// What cannot be stored is refused as a whole, naming the line and why.
TEST_F(Replace, ValuesTheKindsCannotHoldAreRefused)
{
    struct Case {
        const char *what;
        SearchScope scope;
        const char16_t *pattern, *replacement;
        NumberFamily family;
        const char16_t *line, *why;
    };
    const Case cases[] = {
        {"a character the code page lacks", SearchScope::Text, u"World", u"กา", NumberFamily::All, u"14:대화 Hello World",
         u"바꾼 글의 문자 ก (U+0E01)은(는) 게임의 코드 페이지에 없음"},
        {"a word past 16 bits", SearchScope::Number, u"1", u"70000", NumberFamily::Character, u"30:무장출현", u"70000"},
        {"a character variable past 4095", SearchScope::Variable, u"12", u"5000", NumberFamily::All, u"30:무장출현", u"Var5000"},
        {"a list entry past 16 bits", SearchScope::Variable, u"3", u"70000", NumberFamily::All, u"5:변량확인", u"70000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ReplacePlan plan = Plan(c.scope, c.pattern, c.replacement, false, false, c.family);
        ASSERT_TRUE(plan.Refused());
        EXPECT_TRUE(plan.edits.empty());
        EXPECT_NE(plan.refusedAt, NO_ITEM);
        EXPECT_TRUE(plan.refusal.startsWith(QString::fromUtf16(c.line))) << plan.refusal.toStdString();
        EXPECT_TRUE(plan.refusal.contains(QString::fromUtf16(c.why))) << plan.refusal.toStdString();
    }
    const struct {
        SearchScope scope;
        const char16_t *pattern, *replacement;
    } bad[] = {
        {SearchScope::Line, u"a", u"b"},
        {SearchScope::Number, u"1", u"x"},
        {SearchScope::Variable, u"1", u"-2"},
        {SearchScope::Text, u"", u"b"},
        {SearchScope::Text, u"([", u"b"},
    };
    for (const auto &b : bad)
        EXPECT_FALSE(ReplaceQueryError({{QString::fromUtf16(b.pattern), b.scope, false, true}, QString::fromUtf16(b.replacement)}).isEmpty())
            << QString::fromUtf16(b.pattern).toStdString();
}

// The window's replace-all: one step "바꾸기", and undo brings back the
// file's bytes.
TEST_F(Replace, ReplaceAllIsOneStepThatUndoTakesBack)
{
    const ReplacePlan plan = Plan(SearchScope::Variable, u"12", u"13");
    ASSERT_EQ(plan.edits.size(), 3u);
    std::vector<std::pair<TreeItem, QByteArray>> changes;
    for (const ReplaceEdit &e : plan.edits)
        changes.push_back({e.item, e.params});
    const CommandResult r = TreeCommands(doc).ReplaceParamsOfItems(changes);
    EXPECT_EQ(r.item, plan.edits[0].item);
    EXPECT_EQ(doc.History().Count(), 1);
    EXPECT_EQ(doc.History().UndoName(), QStringLiteral("바꾸기"));
    // A second run finds nothing left to replace.
    EXPECT_TRUE(Plan(SearchScope::Variable, u"12", u"13").edits.empty());
    doc.History().Undo();
    QByteArray image;
    ASSERT_TRUE(SaveScenarioToBytes(doc.Tree(), doc.GetScenario(), image).ok);
    EXPECT_EQ(image, Sample());
    // Nothing to change: no step.
    EXPECT_EQ(TreeCommands(doc).ReplaceParamsOfItems({}).item, NO_ITEM);
    EXPECT_EQ(doc.History().Index(), 0);
}

// quillmark-cli replace: one line per change, each changed file saved as
// Save does, nothing written for a file that fails; exit 0 when something
// changed (or would), 1 when nothing matched, 2 for trouble.
TEST(CliReplace, FilesFoldersAndExitCodes)
{
    const QString cli = QStringLiteral(QUILLMARK_CLI);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.eex"));
    const QString bad = dir.filePath(QStringLiteral("bad.eex"));
    const QByteArray pa = a.toUtf8();
    ASSERT_TRUE(WriteAll(bad, "not a scenario"));
    const auto run = [&cli](QStringList args) { return RunProgram(cli, QStringList{QStringLiteral("replace")} + args); };
    const auto S = [](const char *s) { return QString::fromUtf8(s); };

    ASSERT_TRUE(WriteAll(a, Sample()));
    ProgramRun r = run({S("--scope"), S("text"), S("hello"), S("bye"), a, S("--dry-run")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, pa + ":4: 14:대화 Hello World -> 14:대화 bye World\n" + pa +
                         ":5: 14:대화 say hello\\nhello -> 14:대화 say bye\\nbye\n");
    EXPECT_EQ(ReadAll(a), Sample());   // a dry run writes nothing

    r = run({S("--scope"), S("text"), S("--case"), S("hello"), S("bye"), a});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, pa + ":5: 14:대화 say hello\\nhello -> 14:대화 say bye\\nbye\n");
    ASSERT_TRUE(WriteAll(a, Sample()));

    r = run({S("--scope"), S("var"), S("12"), S("13"), a});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ReadAll(a), Sample(13));
    r = run({S("--scope"), S("variable"), S("12"), S("13"), a});
    EXPECT_EQ(r.exitCode, 1);   // nothing left to replace
    EXPECT_TRUE(r.out.isEmpty());

    // A value the code page cannot hold: named with its record, nothing written.
    r = run({S("--scope"), S("text"), S("World"), S("กา"), a});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.startsWith(pa + ":4: ")) << r.err.toStdString();
    EXPECT_EQ(ReadAll(a), Sample(13));

    // The regex groups, and the kinds of the number scope.
    r = run({S("--scope"), S("text"), S("--regex"), S("(\\w+) (\\w+)"), S("\\2 \\1"), a});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_TRUE(WriteAll(a, Sample()));
    r = run({S("--scope"), S("number"), S("--kinds"), S("coordinate"), S("300"), S("301"), a, S("--dry-run")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(pa + ":7: ")) << r.out.toStdString();
    EXPECT_EQ(r.out.count('\n'), 1);

    // Usage errors.
    for (const QStringList &usage : {QStringList{S("text"), S("a"), S("b"), a}, QStringList{S("--scope"), S("line"), S("a"), S("b"), a},
                                     QStringList{S("--scope"), S("number"), S("--kinds"), S("colour"), S("1"), S("2"), a},
                                     QStringList{S("--scope"), S("number"), S("1"), S("x"), a}, QStringList{S("--scope"), S("text"), S("a"), S("b")}}) {
        r = run(usage);
        EXPECT_EQ(r.exitCode, 2) << usage.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }

    // A folder: each scenario in it; the one that does not load is said and
    // decides the exit code, the others are still replaced.
    r = run({S("--scope"), S("text"), S("Hello World"), S("Good Day"), dir.path()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.startsWith(bad.toUtf8() + ": ")) << r.err.toStdString();
    EXPECT_EQ(ReadAll(a), Sample(12, "Good Day"));
    EXPECT_EQ(ReadAll(bad), QByteArray("not a scenario"));
}

} // namespace
