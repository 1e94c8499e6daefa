// Parameter kinds: descriptors, stored values of list entries, labels and
// the fixed text lists.

#include <gtest/gtest.h>

#include <set>

#include "codetable.h"
#include "editorconfig.h"
#include "gamenames.h"
#include "paramkinds.h"
#include "paramstate.h"

namespace {

// The game used throughout the tests comes from the base fixture. GoogleTest builds a new fixture
// object for each test, so nothing here has to reset a fixture member after changing it.
class ParamKinds : public qmtest::DefaultParamsTest {};

// Asks the descriptor for the count and converts the indices 0 to count - 1 in order, so the
// result is as long as the list and position i holds what entry i stores. A kind with a count of 0
// gives an empty vector.
std::vector<uint32_t> AllValues(const GameData &game, uint32_t kind)
{
    std::vector<uint32_t> v;
    const KindInfo info = DescribeKind(game, kind);
    for (uint32_t i = 0; i < info.count; ++i)
        v.push_back(ChoiceToValue(game, i, kind));
    return v;
}

// The descriptor of every kind with a list, as the kind table gives it with
// the default configuration and no data file.
struct DescriptorCase {
    uint32_t kind;
    // Counts the closing "none" entry too, where there is one: kind 43 has 5 entries, the values 0
    // to 3 and then 0xFFFF, although its fixed text list holds only 4 texts.
    uint32_t count;
    int32_t width;
    // An index into the list and not a stored value; NO_DEFAULT when no entry is the default.
    uint32_t defaultIndex;
    // Doesn't by itself mean that the list has a "none" entry: kind 3 is optional, but it has a
    // default entry and its last value is 6.
    bool optional;
};

// Two tests read this table. The first also takes it as the complete set of list kinds below 300,
// so a kind that gains a list needs a row here, or it is checked as a kind without one and fails.
const DescriptorCase kDescriptors[] = {
    {2, 4613, 17, NO_DEFAULT, true},   {3, 7, 10, 6, true},
    {7, 7, 10, 1, true},               {9, 22, 7, NO_DEFAULT, false},
    {12, 41, 7, NO_DEFAULT, true},     {13, 20, 8, NO_DEFAULT, true},
    {14, 3, 8, NO_DEFAULT, false},     {16, 2, 4, NO_DEFAULT, false},
    {18, 3, 8, NO_DEFAULT, false},     {19, 206, 11, NO_DEFAULT, false},
    {21, 59, 4, NO_DEFAULT, true},     {23, 105, 16, NO_DEFAULT, true},
    {24, 4, 4, NO_DEFAULT, true},      {26, 2, 8, NO_DEFAULT, true},
    {27, 4, 13, NO_DEFAULT, false},    {28, 75, 8, NO_DEFAULT, true},
    {30, 89, 11, NO_DEFAULT, false},   {34, 6, 18, 1, true},
    {35, 16, 5, NO_DEFAULT, false},    {36, 3, 2, NO_DEFAULT, false},
    {39, 2, 6, 1, true},               {40, 3, 8, NO_DEFAULT, false},
    {43, 5, 8, NO_DEFAULT, true},      {44, 2, 4, 0, true},
    {45, 4, 8, NO_DEFAULT, false},     {46, 2, 5, NO_DEFAULT, false},
    {47, 7, 5, NO_DEFAULT, true},      {48, 31, 24, NO_DEFAULT, true},
    {52, 3, 1, NO_DEFAULT, false},     {55, 116, 8, NO_DEFAULT, false},
    {56, 4609, 12, NO_DEFAULT, true},  {57, 4609, 12, NO_DEFAULT, true},
    {58, 2, 2, NO_DEFAULT, false},     {59, 40, 16, 0, true},
    {60, 17, 16, 0, true},             {61, 53, 16, 0, true},
    {62, 101, 8, 0, true},             {63, 2, 8, NO_DEFAULT, false},
    {64, 2, 9, 0, true},               {65, 3, 9, 2, false},
    {66, 97, 8, NO_DEFAULT, false},    {67, 2, 4, NO_DEFAULT, false},
    {68, 30, 6, NO_DEFAULT, false},    {69, 3, 4, 2, true},
    {70, 14, 8, NO_DEFAULT, true},     {71, 5, 4, 0, true},
    {72, 3, 8, NO_DEFAULT, false},     {73, 10, 5, 0, true},
    {74, 9, 11, NO_DEFAULT, false},    {75, 68, 10, NO_DEFAULT, false},
    {76, 16, 8, NO_DEFAULT, false},    {77, 5, 8, NO_DEFAULT, false},
    {78, 3, 8, NO_DEFAULT, false},     {79, 13, 9, NO_DEFAULT, false},
    {81, 3, 12, NO_DEFAULT, false},    {82, 6, 12, NO_DEFAULT, false},
    {83, 6, 3, NO_DEFAULT, false},     {84, 2, 8, NO_DEFAULT, false},
    {85, 42, 17, NO_DEFAULT, false},   {86, 3, 2, NO_DEFAULT, false},
    {256, 122, 25, NO_DEFAULT, false}, {259, 53, 8, NO_DEFAULT, false},
};

TEST_F(ParamKinds, DescriptorsOfListKinds)
{
    std::set<uint32_t> listKinds;
    for (const DescriptorCase &c : kDescriptors) {
        SCOPED_TRACE(c.kind);
        const KindInfo info = DescribeKind(game, c.kind);
        EXPECT_TRUE(info.isList);
        EXPECT_EQ(info.count, c.count);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.defaultIndex, c.defaultIndex);
        EXPECT_EQ(info.optional, c.optional);
        // Remembered so that the loop below can skip the kinds already checked as lists.
        listKinds.insert(c.kind);
    }
    // Every other kind, used by the instruction set or not, has no list.
    for (uint32_t kind = 0; kind < 300; ++kind) {
        if (listKinds.count(kind))
            continue;
        SCOPED_TRACE(kind);
        const KindInfo info = DescribeKind(game, kind);
        EXPECT_FALSE(info.isList);
        EXPECT_FALSE(info.optional);
        EXPECT_EQ(info.defaultIndex, NO_DEFAULT);
        EXPECT_EQ(info.width, 10);
    }
    // A kind number far beyond the table must be answered as a kind without a list, not used as an
    // index.
    EXPECT_FALSE(DescribeKind(game, 0xFFFFFFFFu).isList);
}

TEST_F(ParamKinds, OptionalKindsWithoutDefaultEndInNone)
{
    for (const DescriptorCase &c : kDescriptors) {
        SCOPED_TRACE(c.kind);
        // The smallest count in the table is 2, so count - 1 can't wrap. For kind 43 (optional, no
        // default) index 4 gives 0xFFFF, which is VALUE_NONE; for kind 9 (not optional) index 21
        // gives 255, an ordinary value.
        const uint32_t last = ChoiceToValue(game, c.count - 1, c.kind);
        if (c.optional && c.defaultIndex == NO_DEFAULT)
            EXPECT_EQ(last, VALUE_NONE);
        else
            EXPECT_NE(last, VALUE_NONE);
    }
}

TEST_F(ParamKinds, CharacterEntriesWithoutDataFile)
{
    // Kind 2 is made of four runs: 512 characters, the 4 values 1024 to 1027, 4096 values going
    // down from 0xFFFE to 0xEFFF, and one "none". That is 512 + 4 + 4096 + 1 = 4613 entries, so
    // the third run starts at index 516 and ends at 4611.
    const std::vector<uint32_t> v2 = AllValues(game, 2);
    // Fatal on a mismatch, because the fixed indices below, up to 4612, would otherwise read past
    // the end of the vector.
    ASSERT_EQ(v2.size(), 4613u);
    for (uint32_t i = 0; i < 512; ++i)
        ASSERT_EQ(v2[i], i);
    EXPECT_EQ(v2[512], 1024u);
    EXPECT_EQ(v2[513], 1025u);
    EXPECT_EQ(v2[515], 1027u);
    EXPECT_EQ(v2[516], 0xFFFEu);
    EXPECT_EQ(v2[4611], 0xEFFFu);
    EXPECT_EQ(v2[4612], 0xFFFFu);

    // These two kinds lack the run 1024 to 1027, so 0xFFFE follows the characters directly at
    // index 512 and the total is 512 + 4096 + 1 = 4609.
    for (uint32_t kind : {56u, 57u}) {
        const std::vector<uint32_t> v = AllValues(game, kind);
        ASSERT_EQ(v.size(), 4609u);
        EXPECT_EQ(v[511], 511u);
        EXPECT_EQ(v[512], 0xFFFEu);
        EXPECT_EQ(v[4607], 0xEFFFu);
        EXPECT_EQ(v[4608], 0xFFFFu);
    }

    // Only the first run grows with the character count; the later ones move up behind it. Kind 2
    // now has 1024 + 4 + 4096 + 1 = 5125 entries, and index 1028 is the first after the four
    // special values. Index 1024 happens to store 1024, since the special values now follow the
    // last character without a gap.
    game.names.charCount = 1024;
    EXPECT_EQ(DescribeKind(game, 2).count, 5125u);
    EXPECT_EQ(ChoiceToValue(game, 1023, 2), 1023u);
    EXPECT_EQ(ChoiceToValue(game, 1024, 2), 1024u);
    EXPECT_EQ(ChoiceToValue(game, 1028, 2), 0xFFFEu);
    EXPECT_EQ(ChoiceToValue(game, 1024, 56), 0xFFFEu);
}

struct ValuesCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char *name;
    uint32_t kind;
    std::vector<uint32_t> values;   // every entry's stored value, in order
};

// WithParamInterface adds GetParam() without being a Test itself. TestWithParam would bring in a
// second Test base beside the one ParamKinds already has.
class KindValues : public ParamKinds, public ::testing::WithParamInterface<ValuesCase> {};

TEST_P(KindValues, EntriesStore)
{
    const ValuesCase &c = GetParam();
    // Comparing whole vectors checks the number of entries and their order together with the
    // values.
    EXPECT_EQ(AllValues(game, c.kind), c.values);
}

// Both ends are included, so Range(200, 208) has nine values; from above to gives an empty vector.
std::vector<uint32_t> Range(uint32_t from, uint32_t to)
{
    std::vector<uint32_t> v;
    for (uint32_t i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

// Takes the first list by value and extends that copy, which lets calls be nested to join three
// runs.
std::vector<uint32_t> Cat(std::vector<uint32_t> a, const std::vector<uint32_t> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Stored values need not equal their indices. The sound list joins 0 to 42, 100 to 136 and 200 to
// 208, which is 43 + 37 + 9 = 89 entries, so index 43 stores 100. The lengths agree with the
// counts in kDescriptors, and a change to the default configuration has to be carried into both
// tables.
INSTANTIATE_TEST_SUITE_P(
    Lists, KindValues,
    ::testing::Values(
        ValuesCase{"music", 9, Cat(Range(0, 20), {255})},
        ValuesCase{"joining", 14, {0, 1, 255}},
        ValuesCase{"chinaMap", 26, {0, 0xFFFF}},
        ValuesCase{"sound", 30, Cat(Cat(Range(0, 42), Range(100, 136)), Range(200, 208))},
        ValuesCase{"status", 48,
                   {0x02, 0x04, 0x06, 0x08, 0x0A, 0x0C, 0x0E, 0x10, 0x12, 0x14, 0x16, 0x18, 0x1A,
                    0x1C, 0x1E, 0x82, 0x84, 0x86, 0x88, 0x8A, 0x8C, 0x8E, 0x90, 0x92, 0x94, 0x96,
                    0x98, 0x9A, 0x9C, 0x9E, 0xFFFF}},
        ValuesCase{"weapons", 59, Range(0, 39)},
        ValuesCase{"direction", 43, {0, 1, 2, 3, 0xFFFF}},
        ValuesCase{"face", 74, {0, 1, 2, 3, 4, 16, 32, 128, 255}},
        ValuesCase{"magic", 75, Cat(Range(0, 57), Range(100, 109))},
        ValuesCase{"side", 3, Range(0, 6)},
        ValuesCase{"codes", 256, Range(0, 121)}),
    [](const ::testing::TestParamInfo<ValuesCase> &info) { return std::string(info.param.name); });

// DescribeKind and ChoiceToValue read the configuration on each call, so the new limits count at
// once, with no list to rebuild.
TEST_F(ParamKinds, ListsFollowTheConfiguration)
{
    EditorConfig &c = game.config;
    c.TrackMax = 30;
    c.SEMax = 50;
    c.SEMMax = 40;
    c.SEEMax = 10;
    c.MEffMax = 60;
    c.MCallMax = 12;
    c.TroopNum = 80;
    // 30 tracks, 0 to 29, and the closing value 255 make 31 entries.
    EXPECT_EQ(DescribeKind(game, 9).count, 31u);
    EXPECT_EQ(ChoiceToValue(game, 29, 9), 29u);
    EXPECT_EQ(ChoiceToValue(game, 30, 9), 255u);
    // The three sound limits are counts: 50 + 40 + 10 = 100. The second run therefore begins at
    // index 50 with value 100, and the third at index 50 + 40 = 90 with value 200.
    EXPECT_EQ(DescribeKind(game, 30).count, 100u);
    EXPECT_EQ(ChoiceToValue(game, 49, 30), 49u);
    EXPECT_EQ(ChoiceToValue(game, 50, 30), 100u);
    EXPECT_EQ(ChoiceToValue(game, 90, 30), 200u);
    // MEffMax is a count but MCallMax is the highest number of its run: 60 values from 0, then 100
    // to 112, which is 60 + 13 = 73 entries.
    EXPECT_EQ(DescribeKind(game, 75).count, 73u);
    EXPECT_EQ(ChoiceToValue(game, 60, 75), 100u);
    EXPECT_EQ(DescribeKind(game, 259).count, 80u);

    // Item groups out of order give an empty list, not a huge one.
    c.ItemWeaponID = 40;
    EXPECT_EQ(DescribeKind(game, 59).count, 0u);
    c.ItemWeaponID = 200;
    EXPECT_EQ(DescribeKind(game, 59).count, 0u);
    c.ItemWeaponID = 0;
    c.ItemDefenseID = 0;
    // With both IDs equal the list still has two entries.
    EXPECT_EQ(DescribeKind(game, 59).count, 2u);
}

TEST_F(ParamKinds, InitialValuesOfNewParameters)
{
    // InitialKindValue gets no game data, so these values don't depend on the configuration. An
    // optional kind starts at its default entry, or at 0xFFFF when it has none; the other kinds
    // start at 0. Kind 65 shows that the optional flag decides: its default index is 2, but it is
    // not optional and starts at 0.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {3, 6},       {7, 1},       {34, 1},      {39, 1},       {69, 2},      {44, 0},
        {59, 0},      {73, 0},      {65, 0},      {9, 0},        {4, 0},       {5, 0},
        {38, 0},      {256, 0},     {2, 0xFFFF},  {12, 0xFFFF},  {13, 0xFFFF}, {21, 0xFFFF},
        {23, 0xFFFF}, {24, 0xFFFF}, {26, 0xFFFF}, {28, 0xFFFF},  {43, 0xFFFF}, {47, 0xFFFF},
        {48, 0xFFFF}, {56, 0xFFFF}, {57, 0xFFFF}, {70, 0xFFFF},
    };
    for (const auto &[kind, value] : cases)
        EXPECT_EQ(InitialKindValue(kind), value) << "kind " << kind;
}

struct LabelCase {
    uint32_t kind;
    // -1, for the code and the parameter alike, asks for the label outside a particular code.
    int code;
    int param;
    const char16_t *label;
};

TEST_F(ParamKinds, Labels)
{
    // A label can depend on the kind alone or on the code and parameter as well: kind 2 has three
    // different labels under code 69, but the same one for code 48 and for no code. The fallback
    // is "Para" and the kind number, also for kinds past the table such as 260. Having a list
    // doesn't imply a label of its own: kind 16 has one and still gets the fallback.
    const LabelCase cases[] = {
        {2, 69, 5, u"적군주장"},   {2, 69, 7, u"아군주장"},   {2, 69, 0, u"Para2"},
        {2, 48, 0, u"무장"},       {2, -1, -1, u"무장"},      {4, 1, 0, u"Para4"},
        {4, 57, 0, u"승급급수"},   {4, 69, 2, u"최대회합수"}, {4, 89, 0, u"추가획득금액"},
        {4, 103, 1, u"장수"},      {4, 110, 0, u"확률"},      {4, 113, 0, u"특정수"},
        {4, 114, 0, u"숫자정보"},  {4, 118, 0, u"명령ID"},    {4, 120, 0, u"정형변량"},
        {5, 20, 0, u"문자"},       {5, 103, 0, u"장명"},      {5, 114, 0, u"문자소식"},
        {87, 0, 0, u"Para87"},     {16, 0, 0, u"Para16"},     {38, 4, 0, u"Para38"},
        {40, 0, 0, u"Para40"},     {54, 0, 0, u"Para54"},     {50, 0, 0, u"무용"},
        {80, 0, 0, u"S형상"},      {65, 69, 5, u"무장"},      {64, 0, 0, u"CharOrBF"},
        {256, 0, 0, u"좌표"},      {257, 0, 0, u"구역"},      {258, 0, 0, u"변량"},
        {259, 0, 0, u"병종"},      {0, 0, 0, u"Para0"},       {260, 0, 0, u"Para260"},
        {69, 0, 0, u"병종등급제한"}, {85, 0, 0, u"속성"},     {9, 0, 0, u"음악"},
    };
    for (const LabelCase &c : cases)
        EXPECT_EQ(GetParamLabel(c.kind, c.code, c.param), QString::fromUtf16(c.label))
            << "kind " << c.kind << " code " << c.code << " param " << c.param;
}

struct TextsCase {
    uint32_t kind;
    // The number of fixed texts, which can be smaller than the descriptor's count. Kind 13 has 19
    // texts for 20 entries, the last being "none", and kind 66 has only 4 texts for 97 entries.
    uint32_t count;
    uint32_t index;
    const char16_t *text;
};

TEST_F(ParamKinds, ChoiceTextLists)
{
    // Length of every list, and its first and last texts.
    const TextsCase cases[] = {
        {3, 7, 6, u"소유부대"},       {7, 7, 6, u"지정점도주"},    {13, 19, 18, u"미지"},
        {16, 2, 1, u"회복"},          {18, 3, 2, u"마왕세리온"},   {24, 3, 2, u"상승"},
        {27, 4, 3, u"PRESS.AVI"},     {34, 6, 5, u"호우/비/호우/눈/눈"}, {35, 16, 15, u"얼굴"},
        {36, 3, 2, u"="},             {39, 2, 1, u"true"},         {40, 3, 2, u"야심"},
        {43, 4, 3, u"서쪽"},          {44, 2, 1, u"구역"},         {45, 4, 3, u"전장지도"},
        {46, 2, 0, u"false"},         {47, 6, 5, u"Speed"},        {52, 3, 2, u"-"},
        {58, 2, 0, u"!="},            {63, 2, 1, u"지정구역"},     {64, 2, 1, u"BFIndex"},
        {65, 3, 2, u"구역"},          {66, 4, 2, u"배불냄"},       {67, 2, 1, u"소실"},
        {68, 30, 29, u"지하"},        {69, 3, 0, u"초급"},         {70, 13, 12, u"보통회전"},
        {71, 5, 4, u"대설"},          {72, 3, 2, u"적군단계"},     {76, 16, 15, u"무도2"},
        {77, 5, 4, u"치명일격"},      {78, 3, 2, u"서로돌진"},     {81, 3, 0, u"지침변량(*p)"},
        {82, 6, 5, u"정형변량(&a)"},  {83, 6, 5, u"%="},           {84, 2, 1, u"==>"},
        {85, 42, 41, u"전장인물건강상태"}, {86, 3, 2, u"<="},
    };
    for (const TextsCase &c : cases) {
        SCOPED_TRACE(c.kind);
        const ChoiceList list = ChoiceTexts(c.kind);
        EXPECT_EQ(list.count, c.count);
        EXPECT_EQ(list.At(c.index), QString::fromUtf16(c.text));
    }
    // Kinds 2 and 48 do have lists, but no fixed texts, so the count here is 0 and not the
    // descriptor's.
    EXPECT_EQ(ChoiceTexts(2).count, 0u);
    EXPECT_EQ(ChoiceTexts(48).count, 0u);
    // Index 7 is one past the seven texts of kind 3. The answer is a null string, which a caller
    // can tell from a text that is merely empty.
    EXPECT_TRUE(ChoiceTexts(3).At(7).isNull());
}

// What a number box takes, parameter by parameter: the game's bounds on a
// few 32-bit indices, the whole signed range of the other 32-bit kinds and
// of coordinates, 0 to 65535 with none for 16-bit numbers, and no box at
// all for lists, texts, check boxes and parameters a code lacks.
TEST(NumberRanges, WhatEachNumberBoxTakes)
{
    struct Case {
        int code, param;
        // Empty when the parameter has no number box.
        std::optional<NumberRange> want;
    };
    // The fields are min, max, wide (a 32-bit number) and allowNone, in that order.
    const NumberRange whole{INT32_MIN, INT32_MAX, true, false};
    const Case cases[] = {
        {6, 1, NumberRange{0, 15, true, false}},
        {74, 0, NumberRange{0, 15, true, false}},
        {50, 2, NumberRange{0, 114, true, false}},
        {76, 2, NumberRange{0, 114, true, false}},
        {85, 2, NumberRange{0, 114, true, false}},
        {109, 2, NumberRange{0, 114, true, false}},
        {75, 0, NumberRange{0, 14, true, false}},
        {77, 2, NumberRange{0, 114, true, false}},
        {9, 0, whole},                              // a delay, kind 4
        {6, 0, std::nullopt},                       // a check box
        {0x30, 0, std::nullopt},                    // a character list
        {20, 0, std::nullopt},                      // a text
        {9, 1, std::nullopt},                       // past the code's parameters
        {-1, 0, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<NumberRange> got = NumberRangeOf(c.code, c.param);
        // Fatal on a mismatch, so that past this point both optionals are either set or empty and
        // the skip below guards the access to each of them.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.code << "/" << c.param;
        if (!got)
            continue;
        EXPECT_EQ(got->min, c.want->min) << c.code << "/" << c.param;
        EXPECT_EQ(got->max, c.want->max) << c.code << "/" << c.param;
        EXPECT_EQ(got->wide, c.want->wide) << c.code << "/" << c.param;
        EXPECT_EQ(got->allowNone, c.want->allowNone) << c.code << "/" << c.param;
    }
    // A 16-bit number without a list: every word, none included.
    bool sawWord = false;
    for (int code = 0; code < CODE_COUNT && !sawWord; ++code)
        for (int p = 0; p < CodeParamCount(code) && !sawWord; ++p) {
            const int k = CodeParamKind(code, p);
            // Leaves out the kinds that aren't 16-bit numbers (4, 5, 38 and those from 256 on) and
            // the kinds with a list. The first parameter that remains is enough, and sawWord then
            // ends both loops.
            if (k != 4 && k != 5 && k != 38 && k < 256 && !KindShape(uint32_t(k)).isList) {
                const std::optional<NumberRange> r = NumberRangeOf(code, p);
                ASSERT_TRUE(r.has_value());
                EXPECT_EQ(r->max, 0xFFFF);
                EXPECT_FALSE(r->wide);
                EXPECT_TRUE(r->allowNone);
                // VALUE_NONE is 0xFFFF, the same word as the maximum, so "none" lies inside the
                // range and takes no number beyond it.
                EXPECT_TRUE(r->Takes(VALUE_NONE));
                sawWord = true;
            }
        }
    // Without this the test would pass unnoticed if the code table held no such parameter and the
    // checks in the loop never ran.
    EXPECT_TRUE(sawWord);
    EXPECT_EQ(NumberRangeText({0, 15, true, false}), QStringLiteral("0 ~ 15"));
    EXPECT_EQ(NumberRangeText({0, 0xFFFF, false, true}), QString::fromUtf16(u"0 ~ 65535, 無"));
}

} // namespace
