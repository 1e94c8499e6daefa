// The instruction set: names, counts, kinds, start indices, fixed offsets.

#include <set>

#include <gtest/gtest.h>

#include "codetable.h"

namespace {

class CodeTable : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitCodeTables(); }
};

TEST_F(CodeTable, NamesAreStoredExactly)
{
    EXPECT_EQ(CodeNameString(0), QStringLiteral("0:사건결속"));
    EXPECT_EQ(CodeNameString(3), QStringLiteral("3:else"));
    EXPECT_EQ(CodeNameString(31), QStringLiteral("1f:지도시점변환"));
    EXPECT_EQ(CodeNameString(55), QStringLiteral("37:돈,극본도전,충간확인"));
    EXPECT_EQ(CodeNameString(106), QStringLiteral("6a:Game Over명령"));
    EXPECT_EQ(CodeNameString(109), QStringLiteral("6d:상대부활/이동"));
    EXPECT_EQ(CodeNameString(118), QStringLiteral("76:무조건도전"));
    EXPECT_EQ(CodeNameString(121), QStringLiteral("79:변량설정"));
    EXPECT_EQ(CodeNameString(256), QStringLiteral("Scene"));
    EXPECT_EQ(CodeNameString(512), QStringLiteral("Section"));
    for (int64_t none : {-1LL, 122LL, 255LL, 300LL, 511LL, 0x100000000LL}) {
        EXPECT_EQ(GetCodeName(none), nullptr) << none;
        EXPECT_TRUE(CodeNameString(none).isNull()) << none;
    }
}

TEST_F(CodeTable, EveryNameStartsWithItsNumberInLowerCaseHex)
{
    for (int c = 0; c < CODE_COUNT; ++c) {
        const QString name = CodeNameString(c);
        const QString prefix = QString::number(c, 16) + QLatin1Char(':');
        EXPECT_TRUE(name.startsWith(prefix)) << c << " " << name.toStdString();
        EXPECT_GT(name.size(), prefix.size()) << c;
    }
}

TEST_F(CodeTable, CountsAndStartIndices)
{
    int total = 0;
    for (int c = 0; c < CODE_COUNT; ++c) {
        EXPECT_EQ(CodeStartIndex(c), total) << c;
        total += CodeParamCount(c);
    }
    EXPECT_EQ(total, 1271);
    EXPECT_EQ(CodeStartIndex(122), 1271);   // the sentinel row
    EXPECT_EQ(CodeStartIndex(70), 138);
    EXPECT_EQ(CodeStartIndex(71), 318);
    EXPECT_EQ(CodeParamCount(70), 180);
    EXPECT_EQ(CodeParamCount(71), 800);
    EXPECT_EQ(CodeParamCount(5), 0);        // its payload is the variable lists
    EXPECT_EQ(CodeParamCount(6), 12);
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
    EXPECT_EQ(CodeParamKind(82, 1), 259);
    EXPECT_EQ(CodeParamKind(11, 0), 258);
    // Code 70 is 20 groups of 9, code 71 80 groups of 10.
    const std::vector<int> g70 = {2, 38, 256, 43, 62, 69, 7, 2, 256};
    const std::vector<int> g71 = {2, 38, 38, 256, 43, 62, 69, 7, 2, 256};
    for (int i = 0; i < 180; ++i)
        ASSERT_EQ(CodeParamKind(70, i), g70[size_t(i % 9)]) << i;
    for (int i = 0; i < 800; ++i)
        ASSERT_EQ(CodeParamKind(71, i), g71[size_t(i % 10)]) << i;
    // Out of range.
    EXPECT_EQ(CodeParamKind(50, 5), -1);
    EXPECT_EQ(CodeParamKind(0, 0), -1);
    EXPECT_EQ(CodeParamKind(122, 0), -1);
    EXPECT_EQ(CodeParamKind(50, -1), -1);
}

TEST_F(CodeTable, TheSeventyKindsThatOccur)
{
    std::set<int> kinds;
    for (int c = 0; c < CODE_COUNT; ++c)
        for (int i = 0; i < CodeParamCount(c); ++i)
            kinds.insert(CodeParamKind(c, i));
    std::set<int> expected = {2, 3, 4, 5, 7, 9, 12, 13, 14, 16, 18, 19, 21, 23, 24, 26, 27, 28, 30,
                              34, 35, 36, 38, 39, 40, 43, 44, 45, 46, 47, 48, 50, 52, 256, 257, 258, 259};
    for (int k = 54; k <= 86; ++k)
        expected.insert(k);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(kinds.size(), 70u);
}

TEST_F(CodeTable, ParamWidthAndTag)
{
    EXPECT_EQ(ParamWidth(4), 6);
    EXPECT_EQ(ParamWidth(258), 6);
    EXPECT_EQ(ParamWidth(256), 12);
    EXPECT_EQ(ParamWidth(257), 24);
    EXPECT_EQ(ParamWidth(5), -1);
    for (int k : {0, 2, 3, 38, 87, 259, 1000, -1})
        EXPECT_EQ(ParamWidth(k), 4) << k;
    EXPECT_EQ(KindTag(259), 3);
    EXPECT_EQ(KindTag(258), 4);
    EXPECT_EQ(KindTag(38), 38);
}

struct OffsetCase {
    int code;
    std::vector<int> offsets;
};

class FixedOffsets : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(FixedOffsets, MatchTheKinds)
{
    InitCodeTables();
    const OffsetCase &c = GetParam();
    ASSERT_EQ(CodeParamCount(c.code), int(c.offsets.size()));
    for (size_t i = 0; i < c.offsets.size(); ++i)
        EXPECT_EQ(FixedParamOffset(c.code, int(i)), c.offsets[i]) << "code " << c.code << " param " << i;
}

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
    EXPECT_EQ(FixedParamOffset(71, 799), 4468);
    EXPECT_EQ(FixedParamOffset(70, 179), 1040 - 12);
    EXPECT_EQ(FixedParamOffset(71, 800), -1);
    EXPECT_EQ(FixedParamOffset(122, 0), -1);
    EXPECT_EQ(FixedParamOffset(0, 0), -1);
}

TEST_F(CodeTable, MinParamSize)
{
    EXPECT_EQ(MinParamSize(2), 3);
    EXPECT_EQ(MinParamSize(18), 7);
    EXPECT_EQ(MinParamSize(50), 30);
    EXPECT_EQ(MinParamSize(70), 1040);
    EXPECT_EQ(MinParamSize(71), 4480);
    EXPECT_EQ(MinParamSize(0), 0);
    EXPECT_EQ(MinParamSize(5), 0);
    EXPECT_EQ(MinParamSize(122), 0);
    EXPECT_EQ(MinParamSize(256), 0);
}

TEST_F(CodeTable, TestCodes)
{
    const std::set<int> tests = {3, 4, 5, 7, 19, 37, 38, 45, 46, 54, 55, 60, 63, 64, 65, 66, 67, 94, 110, 115, 121};
    int count = 0;
    for (int c = -5; c < 1024; ++c) {
        EXPECT_EQ(IsTestCode(c), tests.count(c) == 1) << c;
        count += IsTestCode(c) ? 1 : 0;
    }
    EXPECT_EQ(count, 21);
}

TEST_F(CodeTable, NamedCodeNumbers)
{
    EXPECT_EQ(CODE_EVENT_END, 0u);
    EXPECT_EQ(CODE_SUBEVENT, 1u);
    EXPECT_EQ(CODE_INNER_INFO, 2u);
    EXPECT_EQ(CODE_VAR_CHECK, 5u);
    EXPECT_EQ(CODE_JUMP, 118u);
    EXPECT_EQ(CODE_SCENE, 256u);
    EXPECT_EQ(CODE_SECTION, 512u);
    EXPECT_EQ(CodeParamCount(CODE_JUMP), 1);
    EXPECT_EQ(CodeParamKind(CODE_JUMP, 0), 4);
}

} // namespace
