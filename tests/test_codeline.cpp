// One-line texts of records: the code's name and each parameter's text.

#include <gtest/gtest.h>

#include "codeline.h"
#include "codetable.h"
#include "shownwords.h"
#include "editorconfig.h"
#include "gamenames.h"
#include "gametext.h"
#include "paramstate.h"
#include "scenario.h"
#include "scenariobuilder.h"

namespace {

using namespace qmtest;

// Checks the one-line text made from a scenario record: the code's number in hexadecimal, its name
// and then its parameters. A table of cases runs through CodeLineOf, which puts each record into a
// small scenario and compares its line with the expected one. Further tests cover records that
// have no line, freshly made codes of all numbers, and the records of a file loaded from bytes.
// The lines are asked for in the source wording, so the expected texts are the source's own.
class CodeLine : public qmtest::DefaultParamsTest {};

// One row of the tables below. params holds the raw parameter bytes, and name becomes part of the
// test's name, so it must be unique within its table and made of letters and digits only.
struct LineCase {
    const char *name;
    uint32_t code;
    QByteArray params;
    const char16_t *line;
};

class CodeLineOf : public CodeLine, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CodeLineOf, Record)
{
    const LineCase &c = GetParam();
    // Only character 5 gets a name here, which is where the "5:N" in the expected lines comes
    // from.
    game.names.charNames[5] = QStringLiteral("N");
    Scenario scn;
    scn.AppendRecord(CodeRecord{{}, CODE_SCENE, 0});
    // The scene record takes index 0, so the record under test has index 1; the returned index is
    // used to ask for its line.
    const int i = scn.AppendRecord(CodeRecord{c.params, c.code, 2});
    EXPECT_EQ(CodeLineText(game, i, scn, Wording::Source), QString::fromUtf16(c.line));
}

QByteArray Bytes(const char *s)
{
    // The length is found by the terminating zero, so only the bytes before the first zero are
    // taken.
    return QByteArray(s);
}

// Ordinary values. Code 36 is 0x24 and its track value 3 is shown as Track5, two higher. In the
// variable lists 無 stands for an empty list, and a filled second list ends with a blank while the
// first does not, so trailing blanks in the expected texts matter.
INSTANTIATE_TEST_SUITE_P(
    Examples, CodeLineOf,
    ::testing::Values(
        LineCase{"scene", CODE_SCENE, {}, u"Scene"},
        LineCase{"section", CODE_SECTION, {}, u"Section"},
        LineCase{"delay", 9, P32(30), u"9:지연 30"},
        LineCase{"music", 36, P16(9, 3), u"24:CD음악 Track5"},
        LineCase{"appear", 48, P16(2, 5) + PPoint(10, 12) + P16(43, 2) + P16(13, 0),
                 u"30:무장출현 5:N (10,12) 남쪽 보통"},
        LineCase{"setVar", 11, P32(7) + P16(39, 1), u"b:변량설정 Var7 true"},
        LineCase{"talk", 20, PStr("ab\ncd"), u"14:대화 ab\\ncd"},
        LineCase{"varCheck", 5, VarLists({3, 7}, {}), u"5:변량확인 Var3 Var7;無"},
        LineCase{"varCheckEmpty", 5, VarLists({}, {}), u"5:변량확인 無;無"},
        LineCase{"varCheckSecond", 5, VarLists({}, {9}), u"5:변량확인 無;Var9 "},
        LineCase{"varCheckBoth", 5, VarLists({1}, {2, 3}), u"5:변량확인 Var1;Var2 Var3 "},
        LineCase{"eventEnd", 0, {}, u"0:사건결속"}),
    [](const ::testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

// Edge values and damaged bytes. 65535 shows as 無, but -1 and 65536 as numbers, so the full 32-bit
// value is tested and not its low half. Only the line feed is written as \n; a carriage return
// before it stays. In wrongTag the kind 39 is expected and 38 found, which gives Para39-1, the
// expected kind and the stored value; in wrongFirstTag the later parameters are dropped as well.
// The large setup blocks of codes 70 and 71 show no values.
INSTANTIATE_TEST_SUITE_P(
    Parameters, CodeLineOf,
    ::testing::Values(
        LineCase{"number65535", 9, P32(65535), u"9:지연 無"},
        LineCase{"numberMinus1", 9, P32(-1), u"9:지연 -1"},
        LineCase{"number65536", 9, P32(65536), u"9:지연 65536"},
        LineCase{"crBeforeLf", 20, PStr("a\r\nb"), u"14:대화 a\r\\nb"},
        LineCase{"twoBreaks", 20, PStr("\n\n"), u"14:대화 \\n\\n"},
        LineCase{"emptyText", 2, PStr(""), u"2:내부정보 "},
        LineCase{"textNotConverting", 20, PStr("\xa1\x40"), u"14:대화 "},
        LineCase{"hangul", 20, PStr("\xc7\xd1"), u"14:대화 한"},
        LineCase{"area", 38, P16(2, 0xFFFF) + PRect(-1, 2, 30, 40), u"26:무장지정구역진입확인 無 (-1,2)-(30,40)"},
        LineCase{"troop", 82, P16(2, 1026) + PTroop(1), u"52:병종변경 적군 英雄"},
        LineCase{"numberThenText", 103, P32(3) + PStr("x\ny"), u"67:장명 3 x\\ny"},
        LineCase{"yesNoByCode", 91, PRect(0, 0, 1, 1) + P16(38, 1), u"5b:전장주요구역 (0,0)-(1,1) 전투중"},
        LineCase{"allySetup", 70, QByteArray(1000, '\x01'), u"46:우군출전설정"},
        LineCase{"enemySetup", 71, QByteArray(4000, '\x02'), u"47:적군출전설정"},
        LineCase{"noKindsButBytes", 0, Bytes("\x01\x02"), u"0:사건결속"},
        // Bytes that do not hold what the kinds say: the fallback text of the
        // value found, and nothing after it.
        LineCase{"wrongTag", 11, P32(7) + P16(38, 1), u"b:변량설정 Var7 Para39-1"},
        LineCase{"wrongFirstTag", 48, P16(3, 5) + PPoint(1, 2) + P16(43, 2) + P16(13, 0), u"30:무장출현 Para2-5"},
        LineCase{"truncated", 48, P16(2, 5) + Bytes("\x04\x00\x01"), u"30:무장출현 5:N"},
        LineCase{"textWithoutEnd", 20, U16(5) + Bytes("abc"), u"14:대화"},
        LineCase{"varListsBadTag", 5, U16(52) + U16(0) + U16(53) + U16(0), u"5:변량확인"},
        LineCase{"varListsShort", 5, U16(53) + U16(3) + U16(1), u"5:변량확인"}),
    [](const ::testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

TEST_F(CodeLine, NoTextForUnknownRecords)
{
    Scenario scn;
    // The scenario is still empty, so even index 0 has no record.
    EXPECT_TRUE(CodeLineText(game, 0, scn, Wording::Source).isNull());
    scn.AppendRecord(CodeRecord{{}, 0, 2});
    scn.AppendRecord(CodeRecord{{}, 122, 2});
    scn.AppendRecord(CodeRecord{{}, 300, 2});
    EXPECT_FALSE(CodeLineText(game, 0, scn, Wording::Source).isNull());
    // Indexes -1 and 3 lie just outside the three records, while 1 and 2 exist but hold the codes
    // 122 and 300, which have no line. The result is a null string, not merely an empty one.
    EXPECT_TRUE(CodeLineText(game, -1, scn, Wording::Source).isNull());
    EXPECT_TRUE(CodeLineText(game, 1, scn, Wording::Source).isNull());
    EXPECT_TRUE(CodeLineText(game, 2, scn, Wording::Source).isNull());
    EXPECT_TRUE(CodeLineText(game, 3, scn, Wording::Source).isNull());
}

TEST_F(CodeLine, NewCodesOfEveryNumberHaveALine)
{
    // Every code as the editor makes it shows all its initial values.
    Scenario scn;
    for (int code = 0; code < CODE_COUNT; ++code) {
        const int i = scn.AppendNewCode(code, 2);
        const QString line = CodeLineText(game, i, scn, Wording::Source);
        SCOPED_TRACE(line.toStdString());
        EXPECT_TRUE(line.startsWith(CodeNameString(code, Wording::Source)));
        EXPECT_FALSE(line.contains(QStringLiteral("?:")));
        // One blank before each parameter: every parameter was read.
        if (code != 5 && code != 70 && code != 71) {
            // The name is cut off first, as a blank inside it would be counted too. Code 5 is left
            // out because its lists hold blanks of their own, codes 70 and 71 because their blocks
            // add no text.
            EXPECT_EQ(line.mid(CodeNameString(code, Wording::Source).size()).count(u' '), CodeParamCount(code));
        }
    }
    // Its text follows the record: a new code 36 plays track 0.
    const int music = scn.AppendNewCode(36, 2);
    EXPECT_EQ(CodeLineText(game, music, scn, Wording::Source), QString::fromUtf16(u"24:CD음악 Track2"));
    // 255 is the value for no music: it must give 無 and not the Track257 that adding two would
    // make.
    ASSERT_TRUE(scn.WriteParamU16(music, 0, 255));
    EXPECT_EQ(CodeLineText(game, music, scn, Wording::Source), QString::fromUtf16(u"24:CD음악 無"));
}

TEST_F(CodeLine, LinesOfALoadedFile)
{
    game.names.charNames[1] = QStringLiteral("Lee");
    // 0xFFFF as a direction is a value with a text of its own, 묵인방향, and is not shown as a number.
    const QByteArray body = Code(9, P32(12)) + Code(48, P16(2, 1) + PPoint(3, 4) + P16(43, 0xFFFF) + P16(13, 5))
                            + Code(0);
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(File({Scene({SingleSection(body, "hi")})})));
    std::vector<QString> lines;
    for (int i = 0; i < scn.GetCount(); ++i)
        lines.push_back(CodeLineText(game, i, scn, Wording::Source));
    // Seven records: the scene, the section, the two codes SingleSection puts in front, with "hi"
    // as the section's text, and then the three codes of the body.
    const std::vector<QString> want = {
        QStringLiteral("Scene"),
        QStringLiteral("Section"),
        QString::fromUtf16(u"2:내부정보 hi"),
        QString::fromUtf16(u"0:사건결속"),
        QString::fromUtf16(u"9:지연 12"),
        QString::fromUtf16(u"30:무장출현 1:Lee (3,4) 묵인방향 신수"),
        QString::fromUtf16(u"0:사건결속"),
    };
    EXPECT_EQ(lines, want);
}

} // namespace
