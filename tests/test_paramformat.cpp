// Display texts of single parameter values.

#include <gtest/gtest.h>

#include <QSet>

#include <utility>
#include <vector>

#include "editorconfig.h"
#include "gamenames.h"
#include "gametext.h"
#include "paramformat.h"
#include "paramkinds.h"
#include "paramstate.h"
#include "qtprint.h"
#include "scenario.h"
#include "scenariobuilder.h"

namespace {

// Pins down the texts shown for parameter values. Table cases flow from FormatCase through
// FormatValue into FormatParamValue, which gets the shared game state, a parameter index, a code,
// a kind and a value. The TEST_F tests change game.config or game.names before the call, so they
// show which limit or name moves which text. Further tests cover the number output of TextOut, the
// reading of a text at a scenario's cursor with ReadParamText, and the parsing and writing of
// number lists. The expected numbers in the tables hold only while game starts with its default
// limits and names.
class Formatting : public qmtest::DefaultParamsTest {};

// One expected text for a kind and value. The code and parameter default to -1, which stands for
// no code line, so only cases whose text depends on their place in a code, such as kind 38, fill
// them in.
struct FormatCase {
    uint32_t kind;
    uint32_t value;
    const char16_t *text;
    int code = -1;
    int param = -1;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failing case. Without
// it a case would show up as a dump of raw bytes. It has to stay in the namespace of FormatCase to
// be found.
void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << "kind " << c.kind << " value " << c.value << " code " << c.code << " param " << c.param;
}

// Formatting supplies the game state and WithParamInterface the case, so each
// INSTANTIATE_TEST_SUITE_P below feeds the one TEST_P body.
class FormatValue : public Formatting, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatValue, Text)
{
    const FormatCase &c = GetParam();
    // The call takes the parameter before the code, while FormatCase lists the code first. Both
    // are int, so swapping them would still compile and quietly test the wrong place.
    EXPECT_EQ(FormatParamValue(game, c.param, c.code, c.kind, c.value), QString::fromUtf16(c.text));
}

TEST(TextOut, PutsTheDecimalOfEveryRange)
{
    // The ends of the 64-bit range matter here: INT64_MIN has no positive counterpart in int64_t,
    // so a plain negation before the digits are written would overflow. The 32-bit minimum is
    // written as a subtraction because the literal 2147483648 does not fit a 32-bit int.
    const struct {
        int64_t n;
        const char *text;
    } cases[] = {{0, "0"},
                 {7, "7"},
                 {-1, "-1"},
                 {65535, "65535"},
                 {-2147483647 - 1, "-2147483648"},
                 {INT64_MIN, "-9223372036854775808"},
                 {INT64_MAX, "9223372036854775807"}};
    for (const auto &c : cases) {
        // The string starts out filled so that the test also proves that PutNumber appends: 7 must
        // give "Var7", not "7".
        std::u16string b = u"Var";
        TextOut out(b, Wording::Source);
        out.PutNumber(c.n);
        EXPECT_EQ(QString::fromStdU16String(b), QStringLiteral("Var") + QLatin1String(c.text));
    }
}

// Numbers padded as printf's "%0<width>d" pads them: zeros after the sign,
// the sign counted in the width, nothing cut from a longer number.
TEST(TextOut, PadsNumbersAsPrintfDoes)
{
    // The width is a minimum that includes the sign: -3 at width 4 gives "-003", and -5 at width 2
    // is already full. INT64_MIN has 19 digits and a sign, 20 characters, so width 25 adds five
    // zeros after the sign.
    const struct {
        int64_t n;
        int width;
        const char16_t *text;
    } cases[] = {{5, 2, u"05"},
                 {5, 0, u"5"},
                 {123, 2, u"123"},
                 {0, 4, u"0000"},
                 {-3, 4, u"-003"},
                 {-5, 2, u"-5"},
                 {-12, 2, u"-12"},
                 {INT64_MIN, 25, u"-000009223372036854775808"}};
    for (const auto &c : cases) {
        std::u16string b = u"x";
        TextOut out(b, Wording::Source);
        out.PutNumber(c.n, c.width);
        EXPECT_EQ(QString::fromStdU16String(b), QStringLiteral("x") + QString::fromUtf16(c.text))
            << c.n << " " << c.width;
    }
}

// With the built-in configuration and no data file (512 characters and 104
// items without names, the built-in troop names).
INSTANTIATE_TEST_SUITE_P(
    Characters, FormatValue,
    ::testing::Values(FormatCase{2, 5, u"5:"}, FormatCase{2, 511, u"511:"}, FormatCase{2, 512, u"Para2-512"},
                      FormatCase{2, 600, u"Para2-600"}, FormatCase{2, 1024, u"해당부대"},
                      FormatCase{2, 1025, u"아군과우군"}, FormatCase{2, 1026, u"적군"},
                      FormatCase{2, 1027, u"아군직면인물"}, FormatCase{2, 1028, u"Para2-1028"},
                      FormatCase{2, 0xFFFE, u"Var0"}, FormatCase{2, 0xEFFF, u"Var4095"},
                      FormatCase{2, 0x8000, u"Var32766"}, FormatCase{2, 0xFFFF, u"無"},
                      FormatCase{56, 1024, u"해당부대"}, FormatCase{57, 0xFFFD, u"Var1"},
                      FormatCase{57, 0xFFFF, u"無"}));

// For kinds 59 to 61 the values 0 and 1 are fixed texts, and 0xFFFF reads the same as 0. Kind 23
// takes the item number directly, so item 0 without a name gives an empty text and not a fallback.
// Kind 259 has no none text: 0xFFFF is just one more unknown troop.
INSTANTIATE_TEST_SUITE_P(
    ItemsAndTroops, FormatValue,
    ::testing::Values(FormatCase{23, 0xFFFF, u"無"}, FormatCase{23, 0, u""}, FormatCase{23, 104, u"Para23-104"},
                      FormatCase{59, 0, u"묵인장비"}, FormatCase{59, 0xFFFF, u"묵인장비"},
                      FormatCase{59, 1, u"장비없음"}, FormatCase{59, 104, u"Para59-104"},
                      FormatCase{60, 0, u"묵인장비"}, FormatCase{61, 1, u"장비없음"},
                      FormatCase{259, 0, u"群雄"}, FormatCase{259, 52, u"百姓"},
                      FormatCase{259, 53, u"?:53"}, FormatCase{259, 300, u"?:300"},
                      FormatCase{259, 0xFFFF, u"?:65535"}));

// The number in front of the name is hexadecimal: value 121 is shown as "79:" because 121 is 0x79.
// The code names end there, 122 already gives "無", and 256 and 512 stand apart as the scene and
// section entries.
INSTANTIATE_TEST_SUITE_P(
    CodeNumbers, FormatValue,
    ::testing::Values(FormatCase{256, 0, u"0:사건결속"}, FormatCase{256, 5, u"5:변량확인"},
                      FormatCase{256, 121, u"79:변량설정"}, FormatCase{256, 122, u"無"},
                      FormatCase{256, 256, u"Scene"}, FormatCase{256, 512, u"Section"},
                      FormatCase{256, 0xFFFF, u"無"}));

// The three groups differ in what 0xFFFF gives: a text of the kind's own, the unknown form
// "?:65535", or "無". Other values past the end of a list give "?:" and the value in decimal, as 7
// does for kind 3.
INSTANTIATE_TEST_SUITE_P(
    ChoiceTexts, FormatValue,
    ::testing::Values(
        // A none text of their own.
        FormatCase{3, 0xFFFF, u"소유부대"}, FormatCase{3, 0, u"아군"}, FormatCase{3, 7, u"?:7"},
        FormatCase{34, 0xFFFF, u"해/해/음/해/음"}, FormatCase{34, 5, u"호우/비/호우/눈/눈"},
        FormatCase{39, 0xFFFF, u"true"}, FormatCase{39, 0, u"false"}, FormatCase{39, 2, u"?:2"},
        FormatCase{43, 0xFFFF, u"묵인방향"}, FormatCase{43, 2, u"남쪽"}, FormatCase{43, 4, u"?:4"},
        FormatCase{44, 0xFFFF, u"단신"}, FormatCase{64, 0xFFFF, u"CharIndex"},
        FormatCase{65, 0xFFFF, u"구역"}, FormatCase{69, 0xFFFF, u"고급"}, FormatCase{71, 0xFFFF, u"보통"},
        FormatCase{71, 4, u"대설"},
        // A plain bound: VALUE_NONE is just another unknown value.
        FormatCase{7, 0xFFFF, u"?:65535"}, FormatCase{7, 6, u"지정점도주"}, FormatCase{7, 7, u"?:7"},
        FormatCase{16, 1, u"회복"}, FormatCase{36, 0, u">="}, FormatCase{52, 2, u"-"},
        FormatCase{68, 29, u"지하"}, FormatCase{68, 30, u"?:30"}, FormatCase{81, 0, u"지침변량(*p)"},
        FormatCase{82, 5, u"정형변량(&a)"}, FormatCase{85, 41, u"전장인물건강상태"},
        FormatCase{86, 3, u"?:3"}, FormatCase{86, 0xFFFF, u"?:65535"},
        // Bound, with VALUE_NONE as "無".
        FormatCase{13, 0xFFFF, u"無"}, FormatCase{13, 18, u"미지"}, FormatCase{13, 19, u"?:19"},
        FormatCase{24, 2, u"상승"}, FormatCase{47, 5, u"Speed"}, FormatCase{70, 0xFFFF, u"無"},
        FormatCase{70, 13, u"?:13"}));

// Each kind has its own offset. Kind 9 adds 2 and has its none at 255, so 0xFFFF falls back. Kind
// 28 carries on after the 40 maps of kind 12: 73 + 40 + 1 = 114. Kind 19 gives odd numbers, 3 * 2
// + 1 = 7. Kind 55 alternates: even values give S with half the value, odd ones R with half
// rounded up, so 3 is R_02. Kind 30 subtracts 200 from 0xFFFF like from any large value, giving
// 65335.
INSTANTIATE_TEST_SUITE_P(
    Resources, FormatValue,
    ::testing::Values(
        FormatCase{9, 0, u"Track2"}, FormatCase{9, 20, u"Track22"}, FormatCase{9, 21, u"Para9-21"},
        FormatCase{9, 255, u"無"}, FormatCase{9, 0xFFFF, u"Para9-65535"},
        FormatCase{12, 0, u"MMap-1"}, FormatCase{12, 39, u"MMap-40"}, FormatCase{12, 40, u"Para12-40"},
        FormatCase{12, 0xFFFF, u"無"},
        FormatCase{19, 0, u"PMapObj-1"}, FormatCase{19, 3, u"PMapObj-7"}, FormatCase{19, 206, u"Para19-206"},
        FormatCase{21, 5, u"HM05"}, FormatCase{21, 57, u"HM57"}, FormatCase{21, 58, u"Para21-58"},
        FormatCase{21, 0xFFFF, u"無"},
        FormatCase{26, 0, u"중국지도"}, FormatCase{26, 1, u"Para26-1"}, FormatCase{26, 0xFFFF, u"無"},
        FormatCase{27, 0, u"LOGO.AVI"}, FormatCase{27, 3, u"PRESS.AVI"}, FormatCase{27, 4, u"movie0001.WMV"},
        FormatCase{27, 0xFFFF, u"無"},
        FormatCase{28, 0, u"MMap-41"}, FormatCase{28, 73, u"MMap-114"}, FormatCase{28, 74, u"Para28-74"},
        FormatCase{30, 42, u"SE42.WAV"}, FormatCase{30, 5, u"SE05.WAV"}, FormatCase{30, 100, u"SE_M_00.WAV"},
        FormatCase{30, 208, u"SE_E_08.WAV"}, FormatCase{30, 0xFFFF, u"SE_E_65335.WAV"},
        FormatCase{55, 0, u"S_00.eex"}, FormatCase{55, 1, u"R_01.eex"}, FormatCase{55, 2, u"S_01.eex"},
        FormatCase{55, 3, u"R_02.eex"}, FormatCase{55, 116, u"Para55-116"},
        FormatCase{66, 0, u"불"}, FormatCase{66, 3, u"미지"}, FormatCase{66, 4, u"Gate-1"},
        FormatCase{66, 5, u"Gate-3"},
        FormatCase{75, 0, u"MEff-1"}, FormatCase{75, 57, u"MEff-58"}, FormatCase{75, 58, u"Para75-58"},
        FormatCase{75, 100, u"MCall00.e5"}, FormatCase{75, 108, u"MCall08.e5"}, FormatCase{75, 109, u"미지"},
        FormatCase{75, 110, u"Para75-110"}, FormatCase{75, 0xFFFF, u"無"},
        FormatCase{79, 0, u"Logo-1"}, FormatCase{79, 13, u"Para79-13"},
        FormatCase{80, 5, u"S형상-5"}, FormatCase{80, 0xFFFF, u"S형상-65535"}));

// Kind 62 counts up to 50 as a rise and above that as a fall: 53 - 50 gives -3. Kind 48 joins the
// texts of the bits 0x02, 0x04, 0x08 and 0x10 with "+", and 0x80 puts the cancel word in front
// once, as 0x9E shows. Kind 74 knows single values and does not combine bits, so 5 falls back
// although 4 has a text.
INSTANTIATE_TEST_SUITE_P(
    LevelsStatesFlags, FormatValue,
    ::testing::Values(
        FormatCase{62, 3, u"+3级"}, FormatCase{62, 50, u"+50级"}, FormatCase{62, 53, u"-3级"},
        FormatCase{62, 0, u"묵인등급"}, FormatCase{62, 0xFFFF, u"묵인등급"},
        FormatCase{73, 0, u"DefLv"}, FormatCase{73, 0xFFFF, u"DefLv"}, FormatCase{73, 3, u"Lv3"},
        FormatCase{14, 0, u"Data가입"}, FormatCase{14, 1, u"저장가입"}, FormatCase{14, 255, u"이별"},
        FormatCase{14, 2, u"Para14-2"},
        FormatCase{74, 0, u"톨미라-보통"}, FormatCase{74, 4, u"카무델-맹안"}, FormatCase{74, 16, u"세리온-사악"},
        FormatCase{74, 32, u"파넬-칭제"}, FormatCase{74, 128, u"카무델-독안"}, FormatCase{74, 255, u"세리온-정상"},
        FormatCase{74, 5, u"Para74-5"},
        FormatCase{48, 0x02, u"부동"}, FormatCase{48, 0x06, u"부동+금책"},
        FormatCase{48, 0x1E, u"부동+금책+혼란+중독"}, FormatCase{48, 0x82, u"취소부동"},
        FormatCase{48, 0x80, u"취소"}, FormatCase{48, 0x04, u"금책"}, FormatCase{48, 0x08, u"혼란"},
        FormatCase{48, 0x10, u"중독"}, FormatCase{48, 0x18, u"혼란+중독"}, FormatCase{48, 0x88, u"취소혼란"}, FormatCase{48, 0x9E, u"취소부동+금책+혼란+중독"},
        FormatCase{48, 0x61, u""}, FormatCase{48, 0xFFFF, u"無"}, FormatCase{48, 1, u"Para48-1"},
        FormatCase{48, 256, u"Para48-256"},
        // Kinds formatted by the code line, and kinds without a meaning.
        FormatCase{4, 7, u"Para4-7"}, FormatCase{4, 0xFFFF, u"無"}, FormatCase{258, 3, u"Para258-3"},
        FormatCase{87, 1, u"Para87-1"}, FormatCase{50, 0, u"Para50-0"}));

// The last two numbers are the code and the parameter, and they pick the pair of texts. The same
// value 1 of kind 38 reads "대기" or "환행" within code 44 depending on the parameter, and code 98 has
// the two army texts the other way round from code 96.
INSTANTIATE_TEST_SUITE_P(
    YesNo, FormatValue,
    ::testing::Values(
        FormatCase{38, 1, u"옳음", 4, 0}, FormatCase{38, 0, u"그름", 4, 0}, FormatCase{38, 2, u"그름", 4, 3},
        FormatCase{38, 1, u"미지1", 33, 2}, FormatCase{38, 0, u"미지0", 33, 3}, FormatCase{38, 1, u"Para38-1", 33, 1},
        FormatCase{38, 1, u"환엽X", 44, 1}, FormatCase{38, 0, u"환엽", 44, 1}, FormatCase{38, 1, u"환행", 44, 2},
        FormatCase{38, 0, u"대기X", 44, 3}, FormatCase{38, 0, u"Para38-0", 44, 0},
        FormatCase{38, 0, u"인접(공격O)", 46, 2}, FormatCase{38, 1, u"인접", 46, 2}, FormatCase{38, 2, u"인접", 46, 2},
        FormatCase{38, 1, u"시점변화", 61, 0}, FormatCase{38, 1, u"미지1", 69, 1}, FormatCase{38, 1, u"Para38-1", 69, 2},
        FormatCase{38, 1, u"은신", 70, 5}, FormatCase{38, 0, u"은신X", 75, 1},
        FormatCase{38, 1, u"원군", 71, 1}, FormatCase{38, 0, u"적군", 71, 1}, FormatCase{38, 0, u"은신X", 71, 2},
        FormatCase{38, 1, u"Para38-1", 71, 0},
        FormatCase{38, 1, u"방향X", 79, 3}, FormatCase{38, 0, u"방향", 79, 3}, FormatCase{38, 1, u"동작전지연", 79, 4},
        FormatCase{38, 0, u"지연X", 79, 5}, FormatCase{38, 1, u"동작후지연", 80, 3}, FormatCase{38, 1, u"Para38-1", 80, 1},
        FormatCase{38, 1, u"사망", 83, 0}, FormatCase{38, 0, u"미지0", 88, 5}, FormatCase{38, 1, u"Para38-1", 88, 3},
        FormatCase{38, 1, u"결과", 89, 0}, FormatCase{38, 0, u"승리조건", 91, 0},
        FormatCase{38, 1, u"아군무장", 96, 0}, FormatCase{38, 1, u"Para38-1", 96, 1},
        FormatCase{38, 0, u"적군무장", 100, 0}, FormatCase{38, 1, u"Para38-1", 100, 2},
        FormatCase{38, 1, u"적군무장", 98, 2},
        FormatCase{38, 1, u"아군무장", 99, 0}, FormatCase{38, 1, u"지연", 99, 1}, FormatCase{38, 0, u"지연X", 99, -1},
        FormatCase{38, 1, u"치명일격", 101, 3}, FormatCase{38, 0, u"보통공격", 101, 1},
        FormatCase{38, 1, u"빗나감", 102, 2}, FormatCase{38, 0, u"명중", 102, 2}, FormatCase{38, 0, u"적군무장", 102, 0},
        FormatCase{38, 1, u"미지1", 107, 0}, FormatCase{38, 1, u"부활", 109, 0},
        FormatCase{38, 1, u"무력", 115, 3}, FormatCase{38, 1, u"지력", 115, 4}, FormatCase{38, 1, u"통솔", 115, 5},
        FormatCase{38, 1, u"민첩", 115, 6}, FormatCase{38, 1, u"행운", 115, 7}, FormatCase{38, 0, u"無", 115, 7},
        FormatCase{38, 1, u"Para38-1", 115, 2},
        FormatCase{38, 1, u"가능", 116, 0}, FormatCase{38, 0, u"불가능", 116, 0},
        FormatCase{38, 1, u"미지", -1, -1}, FormatCase{38, 0, u"미지", -1, -1}, FormatCase{38, 1, u"미지", 5, 0}));

// Every row of the yes/no texts as the description lists them: the first
// text for 1, the second for 0, 2 and 0xFFFF alike.
TEST_F(Formatting, YesNoTextsOfEveryRow)
{
    struct Row {
        int code, param;
        const char16_t *one, *other;
    };
    // Codes 83, 89, 91, 107 and 109 are asked here at other parameters than in the YesNo cases, 89
    // at 7 instead of 0 for instance, and must give the same pair. Codes such as 79 and 115 change
    // their texts with the parameter, so each listed parameter has its own row.
    const Row rows[] = {
        {4, 0, u"옳음", u"그름"},
        {4, 3, u"옳음", u"그름"},
        {33, 2, u"미지1", u"미지0"},
        {33, 3, u"미지1", u"미지0"},
        {44, 1, u"환엽X", u"환엽"},
        {44, 2, u"환행", u"환행X"},
        {44, 3, u"대기", u"대기X"},
        {61, 0, u"시점변화", u"시점변화X"},
        {61, 2, u"시점변화", u"시점변화X"},
        {69, 0, u"미지1", u"미지0"},
        {69, 1, u"미지1", u"미지0"},
        {70, 1, u"은신", u"은신X"},
        {70, 5, u"은신", u"은신X"},
        {75, 3, u"은신", u"은신X"},
        {71, 1, u"원군", u"적군"},
        {71, 2, u"은신", u"은신X"},
        {79, 3, u"방향X", u"방향"},
        {79, 4, u"동작전지연", u"지연X"},
        {79, 5, u"동작후지연", u"지연X"},
        {80, 2, u"동작전지연", u"지연X"},
        {80, 3, u"동작후지연", u"지연X"},
        {83, 4, u"사망", u"퇴각"},
        {88, 4, u"미지1", u"미지0"},
        {88, 5, u"미지1", u"미지0"},
        {89, 7, u"결과", u"평시"},
        {91, 1, u"전투중", u"승리조건"},
        {96, 0, u"아군무장", u"적군무장"},
        {99, 0, u"아군무장", u"적군무장"},
        {100, 0, u"아군무장", u"적군무장"},
        {101, 0, u"아군무장", u"적군무장"},
        {102, 0, u"아군무장", u"적군무장"},
        {98, 0, u"적군무장", u"아군무장"},
        {99, 1, u"지연", u"지연X"},
        {99, 2, u"지연", u"지연X"},
        {101, 1, u"치명일격", u"보통공격"},
        {101, 2, u"치명일격", u"보통공격"},
        {102, 1, u"빗나감", u"명중"},
        {102, 2, u"빗나감", u"명중"},
        {107, 2, u"미지1", u"미지0"},
        {109, 6, u"부활", u"이동"},
        {115, 3, u"무력", u"無"},
        {115, 4, u"지력", u"無"},
        {115, 5, u"통솔", u"無"},
        {115, 6, u"민첩", u"無"},
        {115, 7, u"행운", u"無"},
        {116, 0, u"가능", u"불가능"},
    };
    for (const Row &r : rows) {
        // The comparisons below print at most the value, so this trace is what tells which row
        // failed.
        SCOPED_TRACE(testing::Message() << "code " << r.code << " parameter " << r.param);
        EXPECT_EQ(FormatParamValue(game, r.param, r.code, 38, 1), QString::fromUtf16(r.one));
        // 0xFFFF is in the list because kind 38 does not treat it as a none value: it has to give
        // the same text as 0.
        for (uint32_t v : {0u, 2u, 0xFFFFu})
            EXPECT_EQ(FormatParamValue(game, r.param, r.code, 38, v), QString::fromUtf16(r.other)) << v;
    }
    // Code 46 goes by 0 against the rest.
    EXPECT_EQ(FormatParamValue(game, 2, 46, 38, 0), QString::fromUtf16(u"인접(공격O)"));
    // The value 2 sides with 1 here, whereas in the rows above it sides with 0. Code 46 therefore
    // cannot share their test for exactly 1.
    for (uint32_t v : {1u, 2u, 0xFFFFu})
        EXPECT_EQ(FormatParamValue(game, 2, 46, 38, v), QString::fromUtf16(u"인접")) << v;
    // The parameters these codes do not list fall back to the general text.
    const std::pair<int, std::vector<int>> unlisted[] = {
        {33, {0, 1}}, {44, {0, 4}}, {69, {2, 9}}, {71, {0, 3}}, {79, {0, 1, 2, 6}},
        {80, {0, 1}}, {88, {0, 3}}, {96, {1, 2}}, {100, {1}}, {115, {0, 1, 2}},
    };
    // A code that has texts for some parameters gives "Para38-" and the raw value for its others;
    // the value 7 shows that the number is really carried over. A code with no texts at all gives
    // "미지" instead, as checked below.
    for (const auto &[code, params] : unlisted)
        for (int param : params) {
            EXPECT_EQ(FormatParamValue(game, param, code, 38, 1), QStringLiteral("Para38-1")) << code << " " << param;
            EXPECT_EQ(FormatParamValue(game, param, code, 38, 7), QStringLiteral("Para38-7")) << code << " " << param;
        }
    // Any other code, and none.
    for (int code : {-1, 0, 5, 45, 120, 121})
        EXPECT_EQ(FormatParamValue(game, 0, code, 38, 1), QString::fromUtf16(u"미지")) << code;
}

// Every limit of the configuration, moved from its default, on both sides
// of the value where the text changes.
TEST_F(Formatting, EveryConfiguredLimitAtItsBoundary)
{
    EditorConfig &c = game.config;
    // Each limit is the first value that is refused, so 29 is still a track and 30 is not.
    c.TrackMax = 30;
    // This limit also shifts kind 28, whose numbers start after it: value 0 becomes MMap-51 and 79
    // becomes 50 + 79 + 1 = 130.
    c.MMap1Max = 50;
    c.MMap2Max = 80;
    c.PMapObjMax = 210;
    // One limit serves two kinds: kind 21 accepts values below 60, and kind 55 values below 120,
    // because it has an S and an R text for each step.
    c.SceMax = 60;
    c.MEffMax = 70;
    // The call effects start at 100 whatever the limit is, so 12 of them end at 111. The value
    // right after, 112, gives "미지", and only 113 falls back.
    c.MCallMax = 12;
    c.LogoMax = 20;
    c.CharLvMax = 60;
    c.TroopNum = 100;
    // These are the first items of the three equipment groups. The item is the group start plus
    // the value minus 2, so value 3 of kind 61 reaches 60 + 3 - 2 = 61, the slot named "Band"
    // below.
    c.ItemWeaponID = 3;
    c.ItemDefenseID = 40;
    c.ItemAssistID = 60;
    game.names.itemCount = 120;
    game.names.itemNames[3] = QStringLiteral("Axe");
    game.names.itemNames[40] = QStringLiteral("Coat");
    game.names.itemNames[61] = QStringLiteral("Band");
    game.names.troopNames[99] = QStringLiteral("Last");
    const FormatCase cases[] = {
        {9, 29, u"Track31"}, {9, 30, u"Para9-30"},
        {12, 49, u"MMap-50"}, {12, 50, u"Para12-50"},
        {28, 0, u"MMap-51"}, {28, 79, u"MMap-130"}, {28, 80, u"Para28-80"},
        {19, 209, u"PMapObj-419"}, {19, 210, u"Para19-210"},
        {21, 59, u"HM59"}, {21, 60, u"Para21-60"},
        {55, 119, u"R_60.eex"}, {55, 118, u"S_59.eex"}, {55, 120, u"Para55-120"},
        {75, 69, u"MEff-70"}, {75, 70, u"Para75-70"}, {75, 111, u"MCall11.e5"}, {75, 112, u"미지"},
        {75, 113, u"Para75-113"},
        {79, 19, u"Logo-20"}, {79, 20, u"Para79-20"},
        {62, 60, u"+60级"}, {62, 61, u"-1级"},
        {259, 99, u"Last"}, {259, 100, u"?:100"},
        {59, 2, u"Axe"}, {60, 2, u"Coat"}, {61, 3, u"Band"},
        {59, 0, u"묵인장비"}, {59, 1, u"장비없음"}, {61, 120, u"Para61-120"},
    };
    // Code and parameter stay at -1, so the changed configuration and names alone account for the
    // texts.
    for (const FormatCase &k : cases)
        EXPECT_EQ(FormatParamValue(game, -1, -1, k.kind, k.value), QString::fromUtf16(k.text)) << "kind " << k.kind << " value " << k.value;
}

TEST_F(Formatting, NamesFromTheGameTables)
{
    GameNames &n = game.names;
    // The names sit at the slots that the default group starts lead to: value 4 of kind 60 must
    // reach item 40, and value 4 of kind 61 item 55.
    n.charNames[5] = QStringLiteral("Ava");
    n.itemNames[0] = QStringLiteral("Sword");
    n.itemNames[40] = QStringLiteral("Mail");
    n.itemNames[55] = QStringLiteral("Ring");
    n.troopNames[60] = QStringLiteral("Giant");
    EXPECT_EQ(FormatParamValue(game, -1, -1, 2, 5), QStringLiteral("5:Ava"));
    EXPECT_EQ(FormatParamValue(game, -1, -1, 23, 40), QStringLiteral("Mail"));
    // Equipment values count from 2 within the item group.
    EXPECT_EQ(FormatParamValue(game, -1, -1, 59, 2), QStringLiteral("Sword"));
    EXPECT_EQ(FormatParamValue(game, -1, -1, 60, 4), QStringLiteral("Mail"));
    EXPECT_EQ(FormatParamValue(game, -1, -1, 61, 4), QStringLiteral("Ring"));
    // Troop names beyond the configured number are not shown.
    EXPECT_EQ(FormatParamValue(game, -1, -1, 259, 60), QStringLiteral("?:60"));
    // The name in slot 60 was there all along; raising the limit alone makes it visible, so the
    // limit has to be checked on every call and not just when names are set.
    game.config.TroopNum = 100;
    EXPECT_EQ(FormatParamValue(game, -1, -1, 259, 60), QStringLiteral("Giant"));

    // More characters read from the data file.
    n.charCount = 1024;
    // Slot 1023 is the last number below the group texts, which begin at 1024. With the character
    // count at 1024 both ranges meet, and 1024 must still give the group text.
    n.charNames[1023] = QStringLiteral("Last");
    EXPECT_EQ(FormatParamValue(game, -1, -1, 56, 1023), QStringLiteral("1023:Last"));
    EXPECT_EQ(FormatParamValue(game, -1, -1, 56, 1024), QString::fromUtf16(u"해당부대"));
}

TEST_F(Formatting, ItemIndexPastTheNameSlotsFallsBack)
{
    // Value 7 leads to 250 + 7 - 2 = 255, the last slot, and value 8 to 256. As 8 is far below the
    // item count, a check of the value alone would let it read past the names; the index has to be
    // checked as well.
    game.names.itemCount = 256;
    game.config.ItemAssistID = 250;
    game.names.itemNames[255] = QStringLiteral("Last");
    EXPECT_EQ(FormatParamValue(game, -1, -1, 61, 7), QStringLiteral("Last"));
    EXPECT_EQ(FormatParamValue(game, -1, -1, 61, 8), QStringLiteral("Para61-8"));   // item 256: no slot
    EXPECT_EQ(FormatParamValue(game, -1, -1, 61, 200), QStringLiteral("Para61-200"));
}

TEST_F(Formatting, LimitsComeFromTheConfiguration)
{
    EditorConfig &c = game.config;
    c.TrackMax = 30;
    c.SceMax = 60;
    // At 100 the plain effects run right up to the call effects: 99 is still MEff-100, and 100
    // would be the first call.
    c.MEffMax = 100;
    c.MCallMax = 20;
    c.CharLvMax = 127;
    c.LogoMax = 1024;
    EXPECT_EQ(FormatParamValue(game, -1, -1, 9, 29), QStringLiteral("Track31"));
    EXPECT_EQ(FormatParamValue(game, -1, -1, 21, 59), QStringLiteral("HM59"));
    EXPECT_EQ(FormatParamValue(game, -1, -1, 55, 119), QStringLiteral("R_60.eex"));
    EXPECT_EQ(FormatParamValue(game, -1, -1, 75, 99), QStringLiteral("MEff-100"));
    EXPECT_EQ(FormatParamValue(game, -1, -1, 75, 119), QStringLiteral("MCall19.e5"));
    EXPECT_EQ(FormatParamValue(game, -1, -1, 75, 120), QString::fromUtf16(u"미지"));
    EXPECT_EQ(FormatParamValue(game, -1, -1, 62, 127), QString::fromUtf16(u"+127级"));
    // With the limit at 127 the fall counts from there: 130 - 127 = 3.
    EXPECT_EQ(FormatParamValue(game, -1, -1, 62, 130), QString::fromUtf16(u"-3级"));
    EXPECT_EQ(FormatParamValue(game, -1, -1, 79, 1023), QStringLiteral("Logo-1024"));
}

TEST_F(Formatting, EveryListEntryHasItsOwnText)
{
    // Entries of a list are told apart by their texts: no two may look alike
    // (the names of characters and items are set so that they differ too).
    GameNames &n = game.names;
    // All slots get a name, because unnamed items give empty texts and would look like duplicates
    // in the set below.
    for (int i = 0; i < GameNames::CHAR_SLOTS; ++i)
        n.charNames[size_t(i)] = QStringLiteral("c%1").arg(i);
    for (int i = 0; i < GameNames::ITEM_SLOTS; ++i)
        n.itemNames[size_t(i)] = QStringLiteral("i%1").arg(i);
    // The bound takes in kind 259, the highest kind used in the cases above.
    for (uint32_t kind = 0; kind < 260; ++kind) {
        const KindInfo info = DescribeKind(game, kind);
        if (!info.isList || kind == 256)
            continue;
        SCOPED_TRACE(kind);
        QSet<QString> seen;
        for (uint32_t i = 0; i < info.count; ++i) {
            // The entry number is turned into the stored value first, since the two can differ.
            // This ties DescribeKind, ChoiceToValue and FormatParamValue together: a change to a
            // kind's list in one of them needs the others to follow.
            const QString text = FormatParamValue(game, -1, -1, kind, ChoiceToValue(game, i, kind));
            // Both prefixes mark a value the formatter has no text for. Meeting one here means
            // that the list is longer than the texts, or that an entry maps to a wrong value.
            EXPECT_FALSE(text.startsWith(QStringLiteral("?:"))) << "entry " << i;
            EXPECT_FALSE(text.startsWith(QStringLiteral("Para"))) << "entry " << i;
            seen.insert(text);
        }
        // Kind 70 names its entry 0 "無", the same text as its none entry.
        EXPECT_EQ(uint32_t(seen.size()), kind == 70 ? info.count - 1 : info.count);
    }
}

TEST_F(Formatting, ChoiceTextHelper)
{
    const char16_t *const texts[] = {u"a", u"b"};
    // A null none text means "無", and 0xFFFF is looked at before the bound. Kind 7 wants "?:65535"
    // for that value, so it cannot come from a call like this one.
    EXPECT_EQ(ChoiceText(0xFFFF, nullptr, texts, 2), QString::fromUtf16(u"無"));
    EXPECT_EQ(ChoiceText(0xFFFF, u"z", texts, 2), QStringLiteral("z"));
    EXPECT_EQ(ChoiceText(1, nullptr, texts, 2), QStringLiteral("b"));
    EXPECT_EQ(ChoiceText(2, nullptr, texts, 2), QStringLiteral("?:2"));
    // A null array is allowed with count 0, because the bound rules out every index before the
    // array is read.
    EXPECT_EQ(ChoiceText(9, nullptr, nullptr, 0), QStringLiteral("?:9"));
}

// Reads a text parameter at the cursor of a code 20 record (one text).
class ParamTextRead : public Formatting {
protected:
    // Builds a fresh scenario for each call, so no cursor position carries over from one read to
    // the next. Both out pointers are optional.
    QString Read(const QByteArray &params, bool convert, bool *ok = nullptr, int *endPos = nullptr)
    {
        Scenario scn;
        scn.AppendRecord(CodeRecord{params, 20, 2});
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a QString.
        EXPECT_TRUE(scn.SeekParam(0, 0));
        // Code page 0 turns the conversion off. Otherwise the page is asked from game at each
        // call, so a test can switch it between two reads.
        const QString text = ReadParamText(scn, convert ? game.CodePage() : 0, ok);
        if (endPos)
            *endPos = scn.CursorPos();
        return text;
    }
};

TEST_F(ParamTextRead, ConvertsAndExpandsLineBreaks)
{
    using qmtest::PStr;
    bool ok = false;
    int end = 0;
    EXPECT_EQ(Read(PStr("ab\ncd"), true, &ok, &end), QStringLiteral("ab\r\ncd"));
    EXPECT_TRUE(ok);
    // The cursor counts stored bytes: 2 in front, 5 of text and 1 terminator make 8. The line
    // break is one byte in the record and becomes two characters only in the result.
    EXPECT_EQ(end, 8);
    EXPECT_EQ(Read(PStr("\xc7\xd1\xb1\xdb"), true), QString::fromUtf16(u"한글"));
    // The extended hangul of code page 949, and a backslash that stays one.
    EXPECT_EQ(Read(PStr("\x81\x41\\"), true), QString::fromUtf16(u"갂\\"));
    // An empty text and a failed read both return an empty string; only ok tells them apart.
    EXPECT_EQ(Read(PStr(""), true, &ok), QString());
    EXPECT_TRUE(ok);
    // Without conversion only the cursor moves.
    EXPECT_TRUE(Read(PStr("ab"), false, &ok, &end).isEmpty());
    EXPECT_TRUE(ok);
    EXPECT_EQ(end, 5);
}

TEST_F(ParamTextRead, BytesThatDoNotConvertGiveAnEmptyText)
{
    bool ok = false;
    EXPECT_TRUE(Read(qmtest::PStr("ok\xa1\x40"), true, &ok).isEmpty());
    // ok reports that a complete text was read, not that it could be converted. A caller that
    // needs to know about a failed conversion cannot rely on it.
    EXPECT_TRUE(ok);
    // Each text is decoded by itself: a failure, or a character cut off at
    // the end, has no effect on the texts read after it.
    EXPECT_EQ(Read(qmtest::PStr("\xc7\xd1"), true), QString::fromUtf16(u"한"));
    EXPECT_TRUE(Read(qmtest::PStr("\xc7"), true).isEmpty());
    EXPECT_EQ(Read(qmtest::PStr("\xb1\xdb"), true), QString::fromUtf16(u"글"));
    EXPECT_TRUE(Read(qmtest::PStr("\xa1\x40"), true).isEmpty());
    EXPECT_EQ(Read(qmtest::PStr("\xc7\xd1"), true), QString::fromUtf16(u"한"));
    // A text that is valid in the traditional edition's code page.
    game.config.CharSet = 1;   // code page 950
    EXPECT_EQ(Read(qmtest::PStr("\xa4\xa4"), true), QString::fromUtf16(u"中"));
}

TEST_F(ParamTextRead, TextWithoutTerminatorIsNotRead)
{
    // Both start with values the call must overwrite, so false and 0 prove that the failure is
    // reported and that the cursor stays at the start of the parameter.
    bool ok = true;
    int end = -1;
    QByteArray params = qmtest::U16(5) + QByteArray("abc");
    EXPECT_TRUE(Read(params, true, &ok, &end).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(end, 0);
}

TEST(VarListText, StrictAndLenientForms)
{
    struct Case {
        const char *text;
        bool lenient;
        bool ok;
        std::vector<uint16_t> values;
        // Counts the numbers that were well formed but do not fit 16 bits. They are left out of
        // the values without making the parse fail, so "70000,3" gives just 3 and one dropped.
        size_t dropped;
    };
    // Spaces and a sign may stand before a number, but a space after it is refused. The lenient
    // form skips empty elements at the start or in the middle, yet a trailing comma fails in both
    // forms. The last row is too long even for 64 bits and must still count as dropped, not as an
    // error.
    const Case cases[] = {
        {"", false, true, {}, 0},
        {"1,2,3", false, true, {1, 2, 3}, 0},
        {" 4,+5", false, true, {4, 5}, 0},
        {"1,2,", false, false, {}, 0},
        {"1,,2", false, false, {}, 0},
        {",1", false, false, {}, 0},
        {"1 ,2", false, false, {}, 0},
        {"1;2", false, false, {}, 0},
        {"70000,3", false, true, {3}, 1},
        {"65535,65536", false, true, {65535}, 1},
        {"-1", false, true, {}, 1},
        {"1,,2", true, true, {1, 2}, 0},
        {",1", true, true, {1}, 0},
        {"", true, true, {}, 0},
        {"1,2,", true, false, {}, 0},
        {",", true, false, {}, 0},
        {"1,a", true, false, {}, 0},
        {"99999999999999999999,7", true, true, {7}, 1},
    };
    for (const Case &c : cases) {
        std::vector<uint16_t> out;
        std::vector<qint64> dropped;
        const bool ok = ParseVarList(QString::fromLatin1(c.text), c.lenient, out, &dropped);
        EXPECT_EQ(ok, c.ok) << c.text << " lenient " << c.lenient;
        // After a failed parse the two lists are not compared, so callers should not count on what
        // they hold then.
        if (ok) {
            EXPECT_EQ(out, c.values) << c.text;
            EXPECT_EQ(dropped.size(), c.dropped) << c.text;
        }
    }
    // The written form has no spaces and no trailing comma, so the strict parser accepts it; an
    // empty list becomes an empty text, which parses back to an empty list.
    EXPECT_EQ(VarListText({}), QString());
    EXPECT_EQ(VarListText({0, 12, 65535}), QStringLiteral("0,12,65535"));
}

} // namespace
