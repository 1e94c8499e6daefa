// The instruction set: names, counts, kinds, start indices, fixed offsets.

#include <iterator>
#include <set>
#include <vector>

#include <QStringList>

#include <gtest/gtest.h>

#include "codetable.h"
#include "shownwords.h"

namespace {

// The fixture holds no state. It groups these tests under one name, and the functions they call
// are free functions that take a code number.
class CodeTable : public ::testing::Test
{
};

TEST_F(CodeTable, NamesAreStoredExactly)
{
    EXPECT_EQ(CodeNameString(0, Wording::Source), QStringLiteral("0:사건결속"));
    EXPECT_EQ(CodeNameString(3, Wording::Source), QStringLiteral("3:else"));
    // The prefix is the code number in hex, not decimal: 31 is 1f, and 55 is 37 because 3 * 16 + 7
    // = 55.
    EXPECT_EQ(CodeNameString(31, Wording::Source), QStringLiteral("1f:지도시점변환"));
    EXPECT_EQ(CodeNameString(55, Wording::Source), QStringLiteral("37:돈,극본도전,충간확인"));
    EXPECT_EQ(CodeNameString(106, Wording::Source), QStringLiteral("6a:Game Over명령"));
    EXPECT_EQ(CodeNameString(109, Wording::Source), QStringLiteral("6d:상대부활/이동"));
    EXPECT_EQ(CodeNameString(118, Wording::Source), QStringLiteral("76:무조건도전"));
    EXPECT_EQ(CodeNameString(121, Wording::Source), QStringLiteral("79:변량설정"));
    // 256 and 512 lie outside the 0 to 121 range of the instruction set, and their names carry no
    // hex prefix.
    EXPECT_EQ(CodeNameString(256, Wording::Source), QStringLiteral("Scene"));
    EXPECT_EQ(CodeNameString(512, Wording::Source), QStringLiteral("Section"));
    // These sit on the edges of the named ranges: one below 0, one past 121, and either side of
    // 256 and below 512. The last value does not fit in 32 bits. Cut down to 32 bits it would
    // become 0 and wrongly yield the name of code 0, so the lookup has to compare the full 64-bit
    // number.
    for (int64_t none : {-1LL, 122LL, 255LL, 300LL, 511LL, 0x100000000LL}) {
        EXPECT_EQ(GetCodeName(none), nullptr) << none;
        // isNull is stricter than isEmpty: an unknown code must give a null QString, which a
        // caller can tell from a name that is merely blank.
        EXPECT_TRUE(CodeNameString(none, Wording::Source).isNull()) << none;
    }
}

// Every row of the instruction set as the format's description gives it,
// typed from that description, not from the table the program uses: a
// changed name, count, test flag or kind anywhere shows here.
TEST_F(CodeTable, EveryRowMatchesTheDescription)
{
    struct Row {
        int code;
        const char16_t *name;
        int count;
        bool test;
        const char *kinds;   // in order; a group repeated `repeat` times
        // Spares typing the long lists. Code 70 gives nine kinds and repeat 20, which makes its
        // 180 parameters; code 71 gives ten kinds and repeat 80, which makes 800.
        int repeat = 1;
    };
    const Row rows[] = {
        {0, u"0:사건결속", 0, false, ""},
        {1, u"1:자사건설정", 0, false, ""},
        {2, u"2:내부정보", 1, false, "5"},
        {3, u"3:else", 0, true, ""},
        {4, u"4:문의확인", 1, true, "38"},
        {5, u"5:변량확인", 0, true, ""},
        {6, u"6:아군출전제한", 12, false, "46, 4, 56, 56, 56, 56, 56, 57, 57, 57, 57, 57"},
        {7, u"7:출전설정", 0, true, ""},
        {8, u"8:메뉴처리", 1, false, "46"},
        {9, u"9:지연", 1, false, "4"},
        {10, u"a:임시변량초기화", 0, false, ""},
        {11, u"b:변량설정", 2, false, "258, 39"},
        {12, u"c:결속Section", 0, false, ""},
        {13, u"d:결속Scene", 0, false, ""},
        {14, u"e:전투실패", 0, false, ""},
        {15, u"f:결말설정", 1, false, "18"},
        {16, u"10:허자장지도", 0, false, ""},
        {17, u"11:극본도전", 1, false, "55"},
        {18, u"12:선택문", 2, false, "5, 2"},
        {19, u"13:case", 1, true, "4"},
        {20, u"14:대화", 1, false, "5"},
        {21, u"15:대화2", 3, false, "2, 2, 5"},
        {22, u"16:정보", 1, false, "5"},
        {23, u"17:장소명", 1, false, "5"},
        {24, u"18:사건명칭설정", 1, false, "5"},
        {25, u"19:승리조건", 1, false, "5"},
        {26, u"1a:승리조건보기", 1, false, "5"},
        {27, u"1b:퇴각정보표시여부설정", 2, false, "2, 39"},
        {28, u"1c:제도", 0, false, ""},
        {29, u"1d:팔레트설정", 0, false, ""},
        {30, u"1e:무장동작", 0, false, ""},
        {31, u"1f:지도시점변환", 2, false, "4, 4"},
        {32, u"20:무장얼굴상태설정", 1, false, "74"},
        {33, u"21:전장물체추가", 4, false, "256, 16, 38, 38"},
        {34, u"22:동화", 1, false, "27"},
        {35, u"23:음향", 2, false, "30, 4"},
        {36, u"24:CD음악", 1, false, "9"},
        {37, u"25:무장지정지점진입확인", 2, true, "2, 256"},
        {38, u"26:무장지정구역진입확인", 2, true, "2, 257"},
        {39, u"27:배경보기", 5, false, "45, 12, 26, 28, 21"},
        {40, u"28:R자유행동설정", 1, false, "54"},
        {41, u"29:지도얼굴보기", 2, false, "2, 256"},
        {42, u"2a:지도얼굴이동", 2, false, "2, 256"},
        {43, u"2b:지도얼굴제거", 1, false, "2"},
        {44, u"2c:지도글자보기", 4, false, "5, 38, 38, 38"},
        {45, u"2d:무장클릭확인", 1, true, "2"},
        {46, u"2e:무장인접확인", 3, true, "2, 2, 38"},
        {47, u"2f:인물제거", 0, false, ""},
        {48, u"30:무장출현", 4, false, "2, 256, 43, 13"},
        {49, u"31:무장제거", 4, false, "44, 2, 257, 3"},
        {50, u"32:무장이동", 5, false, "64, 2, 4, 256, 43"},
        {51, u"33:무장방향", 3, false, "2, 13, 43"},
        {52, u"34:무장동작", 2, false, "2, 13"},
        {53, u"35:무장형상변경", 2, false, "2, 19"},
        {54, u"36:무장상태확인", 4, true, "2, 35, 4, 36"},
        {55, u"37:돈,극본도전,충간확인", 3, true, "40, 4, 36"},
        {56, u"38:무장능력설정", 4, false, "2, 35, 52, 4"},
        {57, u"39:무장등급상승", 2, false, "2, 4"},
        {58, u"3a:돈,극본도전,충간설정", 3, false, "40, 52, 4"},
        {59, u"3b:무장가입", 3, false, "2, 14, 62"},
        {60, u"3c:무장가입확인", 3, true, "2, 14, 58"},
        {61, u"3d:물품획득", 4, false, "23, 73, 38, 2"},
        {62, u"3e:가입장비설정", 6, false, "2, 59, 73, 60, 73, 61"},
        {63, u"3f:횟수확인", 2, true, "4, 36"},
        {64, u"40:행동측확인", 1, true, "72"},
        {65, u"41:인물숫자확인", 5, true, "3, 4, 36, 63, 257"},
        {66, u"42:전투승리확인", 0, true, ""},
        {67, u"43:전투실패확인", 0, true, ""},
        {68, u"44:전투초기화", 0, false, ""},
        {69, u"45:전장전체변량", 10, false, "38, 38, 4, 62, 50, 2, 50, 2, 71, 34"},
        {70, u"46:우군출전설정", 180, false, "2, 38, 256, 43, 62, 69, 7, 2, 256", 20},
        {71, u"47:적군출전설정", 800, false, "2, 38, 38, 256, 43, 62, 69, 7, 2, 256", 80},
        {72, u"48:적군장비설정", 6, false, "2, 59, 73, 60, 73, 61"},
        {73, u"49:전투결속", 0, false, ""},
        {74, u"4a:아군출전강제설정", 11, false, "4, 56, 56, 56, 56, 56, 57, 57, 57, 57, 57"},
        {75, u"4b:아군출전설정", 4, false, "4, 256, 43, 38"},
        {76, u"4c:숨은무장출현", 3, false, "64, 2, 4"},
        {77, u"4d:무장상태변경", 10, false, "65, 2, 4, 257, 3, 47, 24, 48, 4, 4"},
        {78, u"4e:무장방침변경", 7, false, "44, 2, 257, 3, 7, 2, 256"},
        {79, u"4f:전장방향설정", 6, false, "2, 2, 43, 38, 38, 38"},
        {80, u"50:전장동작설정", 4, false, "2, 70, 38, 38"},
        {81, u"51:전장회복행동권", 0, false, ""},
        {82, u"52:병종변경", 2, false, "2, 259"},
        {83, u"53:전장퇴각", 5, false, "44, 2, 257, 3, 38"},
        {84, u"54:전장퇴각확인", 0, false, ""},
        {85, u"55:전장부활", 5, false, "64, 2, 4, 256, 43"},
        {86, u"56:날씨유형설정", 1, false, "71"},
        {87, u"57:현재날씨설정", 1, false, "34"},
        {88, u"58:전장장애설정", 6, false, "66, 67, 68, 256, 38, 38"},
        {89, u"59:전리품", 8, false, "4, 23, 73, 23, 73, 23, 73, 38"},
        {90, u"5a:전장조작개시", 0, false, ""},
        {91, u"5b:전장주요구역", 2, false, "257, 38"},
        {92, u"5c:전장주요인물", 1, false, "2"},
        {93, u"5d:횟수상한설정", 2, false, "52, 4"},
        {94, u"5e:무장부동확인", 2, true, "2, 2"},
        {95, u"5f:일기결속", 0, false, ""},
        {96, u"60:일기무장출전", 3, false, "38, 5, 76"},
        {97, u"61:일기승부표시", 0, false, ""},
        {98, u"62:일기전사", 1, false, "38"},
        {99, u"63:일기대사", 3, false, "38, 5, 38"},
        {100, u"64:일기동작", 2, false, "38, 76"},
        {101, u"65:일기공격1", 3, false, "38, 77, 38"},
        {102, u"66:일기공격2", 3, false, "38, 78, 38"},
        {103, u"67:장명", 2, false, "4, 5"},
        {104, u"68:일기개시", 3, false, "2, 2, 79"},
        {105, u"69:방백", 1, false, "5"},
        {106, u"6a:Game Over명령", 0, false, ""},
        {107, u"6b:법술", 3, false, "256, 75, 38"},
        {108, u"6c:무장능력복사", 2, false, "2, 2"},
        {109, u"6d:상대부활/이동", 7, false, "64, 2, 4, 2, 256, 43, 38"},
        {110, u"6e:확률설정", 1, true, "4"},
        {111, u"6f:물품파기", 1, false, "23"},
        {112, u"70:능력선택복사", 3, false, "2, 2, 4"},
        {113, u"71:특수요청", 1, false, "4"},
        {114, u"72:정보전송", 2, false, "4, 5"},
        {115, u"73:인물능력치확인", 8, true, "2, 4, 36, 38, 38, 38, 38, 38"},
        {116, u"74:저장개/폐", 1, false, "38"},
        {117, u"75:S특수형상지정", 2, false, "2, 80"},
        {118, u"76:무조건도전", 1, false, "4"},
        {119, u"77:변량연산", 5, false, "81, 4, 83, 82, 4"},
        {120, u"78:정형변량대입", 4, false, "4, 84, 2, 85"},
        {121, u"79:변량설정", 5, true, "82, 4, 86, 82, 4"},
    };
    // The loop below visits just the rows typed here, so a code added to the program without a row
    // would go unnoticed. Comparing the sizes first catches that.
    ASSERT_EQ(std::size(rows), size_t(CODE_COUNT));
    for (const Row &r : rows) {
        // Adds the code number to each failure inside this pass, since the expectations below
        // don't print it themselves.
        SCOPED_TRACE(r.code);
        EXPECT_EQ(CodeNameString(r.code, Wording::Source), QString::fromUtf16(r.name));
        EXPECT_EQ(CodeParamCount(r.code), r.count);
        EXPECT_EQ(IsTestCode(r.code), r.test);
        std::vector<int> kinds;
        // Splitting an empty string otherwise yields one empty part, which toInt turns into 0. A
        // code without parameters would then seem to have one of kind 0.
        const QStringList group = QString::fromLatin1(r.kinds).split(QStringLiteral(", "), Qt::SkipEmptyParts);
        for (int i = 0; i < r.repeat; ++i)
            for (const QString &k : group)
                kinds.push_back(k.toInt());
        // Checks the typed row against itself, kinds against count. It must be an ASSERT, because
        // the next loop indexes kinds up to r.count and would run past its end if the two
        // disagreed.
        ASSERT_EQ(int(kinds.size()), r.count);
        for (int p = 0; p < r.count; ++p)
            EXPECT_EQ(CodeParamKind(r.code, p), kinds[size_t(p)]) << "parameter " << p;
    }
}

TEST_F(CodeTable, EveryNameStartsWithItsNumberInLowerCaseHex)
{
    for (int c = 0; c < CODE_COUNT; ++c) {
        const QString name = CodeNameString(c, Wording::Source);
        // QString::number writes hex digits in lower case without padding, so code 5 gives "5:"
        // and code 106 gives "6a:".
        const QString prefix = QString::number(c, 16) + QLatin1Char(':');
        EXPECT_TRUE(name.startsWith(prefix)) << c << " " << name.toStdString();
        // The prefix alone is not enough; at least one character of name has to follow it.
        EXPECT_GT(name.size(), prefix.size()) << c;
    }
}

TEST_F(CodeTable, CountsAndStartIndices)
{
    int total = 0;
    for (int c = 0; c < CODE_COUNT; ++c) {
        // A code's start index is the sum of the parameter counts of the codes before it, so the
        // comparison comes before this code's own count is added. Code 70 starts at 138 and has
        // 180 parameters, which puts code 71 at 318.
        EXPECT_EQ(CodeStartIndex(c), total) << c;
        total += CodeParamCount(c);
    }
    // A fixed total catches what the running sum cannot: if counts and start indices shifted
    // together, the loop above would still agree with itself.
    EXPECT_EQ(total, 1271);
    EXPECT_EQ(CodeStartIndex(122), 1271);   // the sentinel row
    EXPECT_EQ(CodeStartIndex(70), 138);
    EXPECT_EQ(CodeStartIndex(71), 318);
    EXPECT_EQ(CodeParamCount(70), 180);
    EXPECT_EQ(CodeParamCount(71), 800);
    EXPECT_EQ(CodeParamCount(5), 0);        // its payload is the variable lists
    EXPECT_EQ(CodeParamCount(6), 12);
    // Numbers without a row answer 0, not -1, so a loop over the parameters of such a code simply
    // does not run. Even the sentinel index 122, which has a start index, counts as having no
    // parameters.
    EXPECT_EQ(CodeParamCount(122), 0);
    EXPECT_EQ(CodeParamCount(256), 0);
    EXPECT_EQ(CodeParamCount(-1), 0);
}

TEST_F(CodeTable, KindsOfSomeCodes)
{
    const std::vector<int> code50 = {64, 2, 4, 256, 43};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CodeParamKind(50, i), code50[size_t(i)]);
    const std::vector<int> code77 = {65, 2, 4, 257, 3, 47, 24, 48, 4, 4};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(CodeParamKind(77, i), code77[size_t(i)]);
    // Kinds from 256 up do not fit in one byte, so storing the table in a narrower type would lose
    // them.
    EXPECT_EQ(CodeParamKind(82, 1), 259);
    EXPECT_EQ(CodeParamKind(11, 0), 258);
    // Code 70 is 20 groups of 9, code 71 80 groups of 10.
    const std::vector<int> g70 = {2, 38, 256, 43, 62, 69, 7, 2, 256};
    const std::vector<int> g71 = {2, 38, 38, 256, 43, 62, 69, 7, 2, 256};
    // The remainder picks the place inside a group: parameter 10 is the second of group two, 10 %
    // 9 = 1, kind 38. ASSERT stops at the first mismatch, because one slipped entry would
    // otherwise report nearly the whole list.
    for (int i = 0; i < 180; ++i)
        ASSERT_EQ(CodeParamKind(70, i), g70[size_t(i % 9)]) << i;
    for (int i = 0; i < 800; ++i)
        ASSERT_EQ(CodeParamKind(71, i), g71[size_t(i % 10)]) << i;
    // Out of range.
    EXPECT_EQ(CodeParamKind(50, 5), -1);
    // Code 0 has no parameters, so index 0 is already past its end. A lookup that added the index
    // to the start index without checking the count would return the first parameter of a later
    // code.
    EXPECT_EQ(CodeParamKind(0, 0), -1);
    EXPECT_EQ(CodeParamKind(122, 0), -1);
    EXPECT_EQ(CodeParamKind(50, -1), -1);
}

TEST_F(CodeTable, TheSeventyKindsThatOccur)
{
    // The set drops repeats, so the long codes 70 and 71 add each of their kinds once.
    std::set<int> kinds;
    for (int c = 0; c < CODE_COUNT; ++c)
        for (int i = 0; i < CodeParamCount(c); ++i)
            kinds.insert(CodeParamKind(c, i));
    std::set<int> expected = {2, 3, 4, 5, 7, 9, 12, 13, 14, 16, 18, 19, 21, 23, 24, 26, 27, 28, 30,
                              34, 35, 36, 38, 39, 40, 43, 44, 45, 46, 47, 48, 50, 52, 256, 257, 258, 259};
    // The kinds from 54 to 86 occur without a gap, which is 33 of them. With the 37 listed above
    // they make the 70 expected below.
    for (int k = 54; k <= 86; ++k)
        expected.insert(k);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(kinds.size(), 70u);
}

TEST_F(CodeTable, ParamWidthAndTag)
{
    // Kinds 258 and 259 have the same widths as kinds 4 and 3, the tags they map to below: 6 for
    // the first pair and 4 for the second.
    EXPECT_EQ(ParamWidth(4), 6);
    EXPECT_EQ(ParamWidth(258), 6);
    EXPECT_EQ(ParamWidth(256), 12);
    EXPECT_EQ(ParamWidth(257), 24);
    // Kind 5 is a string, whose length depends on its text. -1 says there is no fixed width, and
    // code that adds up widths must test for it before adding.
    EXPECT_EQ(ParamWidth(5), -1);
    // 4 is the fallback width, given even for numbers that are no kind in the table, such as 87,
    // 1000 and -1. A width of 4 is therefore no proof that a kind exists.
    for (int k : {0, 2, 3, 38, 87, 259, 1000, -1})
        EXPECT_EQ(ParamWidth(k), 4) << k;
    // The tag differs from the kind for 258 and 259, while an ordinary kind such as 38 is its own
    // tag.
    EXPECT_EQ(KindTag(259), 3);
    EXPECT_EQ(KindTag(258), 4);
    EXPECT_EQ(KindTag(38), 38);
}

struct OffsetCase {
    int code;
    // One entry per parameter, in order. -1 marks a parameter that comes after a string, whose
    // position can't be known from the kinds alone.
    std::vector<int> offsets;
};

class FixedOffsets : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(FixedOffsets, MatchTheKinds)
{
    const OffsetCase &c = GetParam();
    // Makes sure the case lists all the code's parameters, so none is left out by a loop that runs
    // over the typed offsets.
    ASSERT_EQ(CodeParamCount(c.code), int(c.offsets.size()));
    for (size_t i = 0; i < c.offsets.size(); ++i)
        EXPECT_EQ(FixedParamOffset(c.code, int(i)), c.offsets[i]) << "code " << c.code << " param " << i;
}

// Each offset is the sum of the widths before it. Code 50 has widths 4, 4, 6, 12 and 4, which
// gives 0, 4, 8, 14 and 26. A string does not disturb its own offset, just those after it: in code
// 96 the string sits at 4 and the third parameter has none.
INSTANTIATE_TEST_SUITE_P(
    Codes, FixedOffsets,
    ::testing::Values(OffsetCase{18, {0, -1}},                 // 5, 2: first string still fixed
                      OffsetCase{103, {0, 6}},                 // 4, 5
                      OffsetCase{50, {0, 4, 8, 14, 26}},       // 64, 2, 4, 256, 43
                      OffsetCase{44, {0, -1, -1, -1}},         // 5, 38, 38, 38
                      OffsetCase{96, {0, 4, -1}},              // 38, 5, 76
                      OffsetCase{21, {0, 4, 8}},               // 2, 2, 5
                      OffsetCase{77, {0, 4, 8, 14, 38, 42, 46, 50, 54, 60}}));

TEST_F(CodeTable, FixedOffsetsOfTheLongCodes)
{
    // One group of code 71 is 56 bytes, so 80 groups take 4480. The last parameter is of kind 256
    // and 12 wide, and starts at 4480 - 12 = 4468.
    EXPECT_EQ(FixedParamOffset(71, 799), 4468);
    EXPECT_EQ(FixedParamOffset(70, 179), 1040 - 12);
    // One past the last parameter, the sentinel row and a code without parameters all answer -1,
    // the same value as a parameter behind a string.
    EXPECT_EQ(FixedParamOffset(71, 800), -1);
    EXPECT_EQ(FixedParamOffset(122, 0), -1);
    EXPECT_EQ(FixedParamOffset(0, 0), -1);
}

TEST_F(CodeTable, MinParamSize)
{
    // A string counts for 3 at the least, which is all code 2 has. Code 18 adds a parameter of
    // width 4 and comes to 7.
    EXPECT_EQ(MinParamSize(2), 3);
    EXPECT_EQ(MinParamSize(18), 7);
    EXPECT_EQ(MinParamSize(50), 30);
    // 20 groups of 52 bytes each; code 71 has one more parameter of width 4 in a group, so 80
    // groups of 56.
    EXPECT_EQ(MinParamSize(70), 1040);
    EXPECT_EQ(MinParamSize(71), 4480);
    EXPECT_EQ(MinParamSize(0), 0);
    // The size covers the parameters in the table alone, so code 5 gives 0 although it has a
    // payload of its own.
    EXPECT_EQ(MinParamSize(5), 0);
    EXPECT_EQ(MinParamSize(122), 0);
    EXPECT_EQ(MinParamSize(256), 0);
}

TEST_F(CodeTable, TestCodes)
{
    const std::set<int> tests = {3, 4, 5, 7, 19, 37, 38, 45, 46, 54, 55, 60, 63, 64, 65, 66, 67, 94, 110, 115, 121};
    int count = 0;
    // The range starts below 0 and runs past 512, so negative numbers, the gap after 121 and the
    // scene and section codes must all answer false.
    for (int c = -5; c < 1024; ++c) {
        EXPECT_EQ(IsTestCode(c), tests.count(c) == 1) << c;
        count += IsTestCode(c) ? 1 : 0;
    }
    // Ties the typed list to its known length, so a member dropped from both the list and the
    // program is still noticed.
    EXPECT_EQ(count, 21);
}

TEST_F(CodeTable, NamedCodeNumbers)
{
    // The constants are compared with unsigned literals to avoid mixing signed and unsigned
    // operands in the macro's comparison.
    EXPECT_EQ(CODE_EVENT_END, 0u);
    EXPECT_EQ(CODE_SUBEVENT, 1u);
    EXPECT_EQ(CODE_INNER_INFO, 2u);
    EXPECT_EQ(CODE_VAR_CHECK, 5u);
    EXPECT_EQ(CODE_JUMP, 118u);
    EXPECT_EQ(CODE_SCENE, 256u);
    EXPECT_EQ(CODE_SECTION, 512u);
    EXPECT_EQ(CodeParamCount(CODE_JUMP), 1);
    // Kind 4 is 6 wide, so a jump has a fixed size whatever its target. Its single parameter is
    // the one that save and load have to convert.
    EXPECT_EQ(CodeParamKind(CODE_JUMP, 0), 4);
}

} // namespace
