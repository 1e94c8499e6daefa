// The loader: the worked example, every error value, the liberties the
// reader accepts, jump resolution, and files that lie about their sizes.

#include <random>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "scenario.h"
#include "scenariobuilder.h"
#include "scenariocheck.h"

using namespace qmtest;

namespace {

struct Rec {
    uint32_t code;
    uint32_t depth;
};

std::vector<Rec> Shape(const Scenario &scn)
{
    std::vector<Rec> out;
    for (int i = 0; i < scn.GetCount(); ++i)
        out.push_back({scn.RecordAt(i).code, scn.RecordAt(i).depth});
    return out;
}

bool operator==(const Rec &a, const Rec &b) { return a.code == b.code && a.depth == b.depth; }
void PrintTo(const Rec &r, std::ostream *os) { *os << "{" << r.code << "@" << r.depth << "}"; }

QByteArray Header() { return QByteArray("EEX\0\x01\x02\0\0\0\0", 10); }

// One scene with one multi-section scene of two sections: the first holds
// block, the second is empty. Keeps fixtures short.
QByteArray TwoSections(const QByteArray &block)
{
    return File({Scene({MultiSection(block), MultiSection({})})});
}

int32_t JumpTarget(Scenario &scn, int i)
{
    int32_t t = -12345;
    EXPECT_TRUE(scn.GetJumpTarget(i, t));
    return t;
}

// ---- the worked example ----

TEST(Loader, WorkedExampleOfTwentyNineBytes)
{
    const QByteArray bytes = QByteArray::fromHex("45455800" "01020000" "0000" "0e000000" "0100" "0b00"
                                                 "0200" "050000" "0000" "0200" "0000");
    ASSERT_EQ(bytes.size(), 29);
    // The builders make the same bytes.
    EXPECT_EQ(File({Scene({SingleSection(Code(0))})}), bytes);

    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(bytes));
    EXPECT_EQ(scn.GetLastError(), Scenario::SE_NONE);
    EXPECT_TRUE(scn.GetErrorText().isNull());
    const std::vector<Rec> want = {{256, 0}, {512, 1}, {2, 2}, {0, 2}, {0, 3}};
    EXPECT_EQ(Shape(scn), want);
    EXPECT_EQ(scn.RecordAt(2).params, QByteArray("\x05\x00\x00", 3));
    EXPECT_TRUE(scn.RecordAt(0).params.isEmpty());
    EXPECT_TRUE(scn.RecordAt(3).params.isEmpty());
}

TEST(Loader, LoadFromFileAgreesWithBytesAndDoesNotAccumulate)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("a.eex");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(File({Scene({SingleSection(Code(0))})}));
    f.close();

    Scenario scn;
    ASSERT_TRUE(scn.Load(path));
    ASSERT_TRUE(scn.Load(path));
    EXPECT_EQ(scn.GetCount(), 5);
    EXPECT_FALSE(scn.LastLoadCouldNotOpen());

    EXPECT_FALSE(scn.Load(dir.filePath("missing.eex")));
    EXPECT_TRUE(scn.LastLoadCouldNotOpen());
    EXPECT_EQ(scn.GetCount(), 0);
    EXPECT_EQ(scn.GetLastError(), Scenario::SE_NONE);
    EXPECT_TRUE(scn.GetErrorText().isNull());
}

TEST(Loader, HeaderOnlyFileIsTheEmptyScenario)
{
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(Header()));
    EXPECT_EQ(scn.GetCount(), 0);
    EXPECT_EQ(File({}), Header());
}

TEST(Loader, FirstOffsetTenMeansNoScenes)
{
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(Header() + U32(10)));
    EXPECT_EQ(scn.GetCount(), 0);
}

TEST(Loader, MissingMagicReadsNothing)
{
    Scenario scn;
    for (const QByteArray &bytes : {QByteArray(), QByteArray("EEX"), QByteArray("EEY\0", 4) + U32(0x201),
                                    QByteArray("eex\0", 4) + File({Scene({SingleSection(Code(0))})}).mid(4)}) {
        EXPECT_FALSE(scn.LoadFromBytes(bytes));
        EXPECT_TRUE(scn.LastLoadHadNoMagic());
        EXPECT_EQ(scn.GetLastError(), Scenario::SE_NONE);
        EXPECT_EQ(scn.GetCount(), 0);
    }
}

// ---- structural errors, one fixture each ----

struct ErrorCase {
    const char *name;
    QByteArray bytes;
    Scenario::ScenarioErrType error;
    std::vector<Rec> kept;   // the records read before the fault
};

void PrintTo(const ErrorCase &c, std::ostream *os) { *os << c.name; }

class LoadErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LoadErrors, StopWithTheErrorAndKeepWhatWasRead)
{
    const ErrorCase &c = GetParam();
    Scenario scn;
    EXPECT_FALSE(scn.LoadFromBytes(c.bytes));
    EXPECT_EQ(scn.GetLastError(), c.error);
    EXPECT_FALSE(scn.GetErrorText().isEmpty());
    EXPECT_EQ(Shape(scn), c.kept);
    EXPECT_EQ(CheckScenarioShape(scn), "");
}

const QByteArray kEnd = Code(0);
const QByteArray kTalk = Code(20, PStr("x"));   // code 20, one string

std::vector<ErrorCase> ErrorCases()
{
    std::vector<ErrorCase> v;
    const QByteArray ok = TwoSections(kTalk + kEnd);
    // SE_SINGLE_SECTION: body opens with another code than 2, or 2 is not followed by 0.
    {
        const QByteArray inner = Code(20, PStr("")) + Code(0) + Nested(kEnd);
        v.push_back({"single_section_without_code2", File({Scene({U16(uint32_t(inner.size())) + inner})}),
                     Scenario::SE_SINGLE_SECTION, {{256, 0}, {512, 1}}});
        const QByteArray inner2 = Code(2, PStr("")) + Code(9, P32(1)) + Nested(kEnd);
        v.push_back({"single_section_code2_then_not_0", File({Scene({U16(uint32_t(inner2.size())) + inner2})}),
                     Scenario::SE_SINGLE_SECTION, {{256, 0}, {512, 1}, {2, 2}}});
    }
    v.push_back({"bad_code", TwoSections(kTalk + Code(122) + kEnd), Scenario::SE_BAD_CODE,
                 {{256, 0}, {512, 1}, {20, 2}}});
    v.push_back({"bad_code_in_nested_block", TwoSections(Code(1) + Code(9, P32(0)) + Nested(Code(500)) + kEnd),
                 Scenario::SE_BAD_CODE, {{256, 0}, {512, 1}, {1, 2}, {9, 2}}});
    v.push_back({"bad_tag", TwoSections(Code(8, P16(45, 1)) + kEnd), Scenario::SE_BAD_NUMBER,
                 {{256, 0}, {512, 1}}});
    v.push_back({"bad_troop_tag", TwoSections(Code(82, P16(2, 1) + P16(259, 1)) + kEnd),
                 Scenario::SE_BAD_NUMBER, {{256, 0}, {512, 1}}});
    v.push_back({"bad_var_list_tag", TwoSections(Code(5, U16(53) + U16(0) + U16(52) + U16(0)) + Code(0) + Nested(kEnd) + kEnd),
                 Scenario::SE_BAD_NUMBER, {{256, 0}, {512, 1}}});
    v.push_back({"zero_length_after_subevent", TwoSections(Code(1) + Code(9, P32(0)) + U16(0) + kEnd),
                 Scenario::SE_BAD_LENGTH, {{256, 0}, {512, 1}, {1, 2}, {9, 2}}});
    v.push_back({"zero_length_after_test_chain", TwoSections(Code(3) + Code(0) + U16(0) + kEnd),
                 Scenario::SE_BAD_LENGTH, {{256, 0}, {512, 1}, {3, 2}, {0, 2}}});
    v.push_back({"block_not_ending_with_0", TwoSections(kTalk + kTalk), Scenario::SE_BAD_END,
                 {{256, 0}, {512, 1}, {20, 2}, {20, 2}}});
    // Section length one byte short / long of the codes in it.
    {
        const QByteArray block = kTalk + kEnd;
        v.push_back({"codes_run_past_section_length",
                     File({Scene({U16(uint32_t(block.size() - 1)) + block, MultiSection({})})}),
                     Scenario::SE_BAD_END, {{256, 0}, {512, 1}, {20, 2}, {0, 2}}});
        // One byte left over: the next code number straddles the end.
        v.push_back({"codes_end_before_section_length",
                     File({Scene({U16(uint32_t(block.size() + 1)) + block + QByteArray(1, '\0'), MultiSection({})})}),
                     Scenario::SE_BAD_END, {{256, 0}, {512, 1}, {20, 2}, {0, 2}, {0, 2}}});
    }
    // Set after the whole file was read.
    v.push_back({"unresolved_jump", TwoSections(Code(118, P32(3)) + kEnd), Scenario::SE_BAD_JUMP,
                 {{256, 0}, {512, 1}, {118, 2}, {0, 2}, {512, 1}}});

    // Our own: fields that point outside the file.
    v.push_back({"truncated_in_parameters", ok.left(ok.size() - 5), Scenario::SE_OUT_OF_BOUNDS,
                 {{256, 0}, {512, 1}}});
    // Cut inside the code number after the string: the code before it is kept.
    v.push_back({"truncated_string_without_zero", ok.left(ok.size() - 3), Scenario::SE_OUT_OF_BOUNDS,
                 {{256, 0}, {512, 1}, {20, 2}}});
    // The file ends inside code 11's parameters (kinds 258 and 39), after a
    // wrong tag of the second: the first fault in the bytes is the tag.
    {
        const QByteArray cut = TwoSections(kTalk + Code(11, P32(1) + U16(38)) + kEnd);
        const qsizetype at = cut.indexOf(Code(11, P32(1) + U16(38))) + 2 + 6 + 2;
        v.push_back({"file_ends_after_a_wrong_tag", cut.left(at), Scenario::SE_BAD_NUMBER,
                     {{256, 0}, {512, 1}, {20, 2}}});
        v.push_back({"file_ends_before_the_tag", cut.left(at - 1), Scenario::SE_OUT_OF_BOUNDS,
                     {{256, 0}, {512, 1}, {20, 2}}});
    }
    v.push_back({"header_cut_short", Header().left(8), Scenario::SE_OUT_OF_BOUNDS, {}});
    v.push_back({"scene_table_cut_short", Header() + U16(14), Scenario::SE_OUT_OF_BOUNDS, {}});
    // The scene record is kept: it is appended before its section count is read.
    v.push_back({"scene_offset_outside", Header() + U32(18) + U32(4000) + U16(2) + U16(0) + U16(0),
                 Scenario::SE_OUT_OF_BOUNDS, {{256, 0}, {512, 1}, {512, 1}, {256, 0}}});
    v.push_back({"scene_offset_far_outside", Header() + U32(0xFFFFFFF0u), Scenario::SE_OUT_OF_BOUNDS, {{256, 0}}});
    // A length that reaches past the end is found when a read gets there: the
    // bytes after the block (the next section's length 00 00) are read as codes.
    v.push_back({"section_length_outside", File({Scene({U16(200) + kTalk + kEnd, MultiSection({})})}),
                 Scenario::SE_OUT_OF_BOUNDS, {{256, 0}, {512, 1}, {20, 2}, {0, 2}, {0, 2}}});
    v.push_back({"block_length_outside", TwoSections(Code(3) + Code(0) + U16(300) + kEnd + kEnd),
                 Scenario::SE_OUT_OF_BOUNDS, {{256, 0}, {512, 1}, {3, 2}, {0, 2}, {0, 3}, {0, 3}, {0, 3}}});
    // ...but a fault met inside the file before that is the one reported.
    v.push_back({"section_length_outside_bad_code_first",
                 File({Scene({U16(200) + kTalk + Code(122) + kEnd, MultiSection({})})}), Scenario::SE_BAD_CODE,
                 {{256, 0}, {512, 1}, {20, 2}}});
    v.push_back({"block_length_outside_bad_tag_first",
                 TwoSections(Code(3) + Code(0) + U16(300) + Code(8, P16(45, 1)) + kEnd + kEnd),
                 Scenario::SE_BAD_NUMBER, {{256, 0}, {512, 1}, {3, 2}, {0, 2}}});
    v.push_back({"first_offset_below_ten", Header() + U32(6) + QByteArray(16, '\0'), Scenario::SE_OUT_OF_BOUNDS,
                 {}});
    v.push_back({"section_count_beyond_end", Header() + U32(14) + U16(3) + MultiSection(kEnd),
                 Scenario::SE_OUT_OF_BOUNDS, {{256, 0}, {512, 1}, {0, 2}}});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Faults, LoadErrors, ::testing::ValuesIn(ErrorCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Loader, ErrorTexts)
{
    EXPECT_TRUE(Scenario::ErrorText(0).isNull());
    EXPECT_EQ(Scenario::ErrorText(1), QStringLiteral("如果Scene下只有一个Section，那么这个Section下只能跟Code2와Code0"));
    EXPECT_EQ(Scenario::ErrorText(2), QStringLiteral("무효인대입"));
    EXPECT_EQ(Scenario::ErrorText(3), QStringLiteral("자사건은 다음을 포함함、Code2와Code12"));
    EXPECT_EQ(Scenario::ErrorText(4), QStringLiteral("무효인숫자"));
    EXPECT_EQ(Scenario::ErrorText(5), QStringLiteral("무효인길이"));
    EXPECT_EQ(Scenario::ErrorText(6), QStringLiteral("무효인결속"));
    EXPECT_EQ(Scenario::ErrorText(7), QStringLiteral("해석Section실패"));
    EXPECT_EQ(Scenario::ErrorText(8), QStringLiteral("무효인도전"));
    EXPECT_EQ(Scenario::ErrorText(12), QStringLiteral("미지인착오"));
    EXPECT_EQ(Scenario::ErrorText(-1), QStringLiteral("미지인착오"));
    // Ours have texts of their own.
    EXPECT_EQ(Scenario::ErrorText(9), QStringLiteral("파일이 잘렸거나 위치·길이가 파일 밖을 가리킴"));
    EXPECT_EQ(Scenario::ErrorText(10), QStringLiteral("중첩된 블록이 너무 깊음"));
    EXPECT_EQ(Scenario::ErrorText(11), QStringLiteral("장면 목록이 같은 데이터를 너무 여러 번 가리킴"));
}

TEST(Loader, NestingBeyondTheLimitIsRefused)
{
    // Sub-events inside sub-events: 01 00, 09 00 + P32, length, inner block, 00 00.
    auto nest = [](int levels) {
        QByteArray block = kEnd;
        for (int k = 0; k < levels; ++k)
            block = Code(1) + Code(9, P32(k)) + Nested(block) + kEnd;
        return TwoSections(block);
    };
    Scenario scn;
    // The section's block is one level; it may carry MAX - 1 more.
    EXPECT_TRUE(scn.LoadFromBytes(nest(Scenario::MAX_BLOCK_NESTING - 1)));
    EXPECT_EQ(CheckScenarioShape(scn), "");
    EXPECT_EQ(scn.RecordAt(scn.GetCount() - 1).depth, 1u);   // the empty second section
    EXPECT_FALSE(scn.LoadFromBytes(nest(Scenario::MAX_BLOCK_NESTING)));
    EXPECT_EQ(scn.GetLastError(), Scenario::SE_TOO_DEEP);
    EXPECT_EQ(CheckScenarioShape(scn), "");
    // A hostile file far beyond the limit: refused the same way, no stack exhaustion.
    // (Nested() can only hold 64 KB, so nest test chains until it would not fit.)
    EXPECT_FALSE(scn.LoadFromBytes(nest(3000).left(70000)));
}

TEST(Loader, SceneTableNamingTheSameBytesOverAndOverIsRefused)
{
    // A few shared scenes are a liberty of the reader; thousands of entries
    // naming one large scene would multiply it in memory.
    const QByteArray scene = Scene({SingleSection(Code(20, PStr(QByteArray(8000, 'x'))) + kEnd)});
    auto file = [&](int entries) {
        QByteArray table;
        const uint32_t off = 10 + 4 * uint32_t(entries);
        for (int k = 0; k < entries; ++k)
            table += U32(off);
        return Header() + table + scene;
    };
    Scenario scn;
    EXPECT_TRUE(scn.LoadFromBytes(file(3))) << scn.GetLastError();
    EXPECT_FALSE(scn.LoadFromBytes(file(400)));
    EXPECT_EQ(scn.GetLastError(), Scenario::SE_TOO_MUCH_SHARING);
    EXPECT_EQ(CheckScenarioShape(scn), "");
}

// ---- liberties of the reader ----

TEST(Loader, ScenesOutOfOrderWithGapsAndSharedBytes)
{
    const QByteArray a = Scene({SingleSection(Code(9, P32(7)) + kEnd)});
    const QByteArray b = Scene({MultiSection(kTalk + kEnd), MultiSection({})});
    const QByteArray c = Scene({MultiSection(Code(13) + kEnd), MultiSection(kEnd)});
    // File order: table of four, one junk byte, b, three junk bytes, c, a.
    // Table order: b, a, c, b. The first entry, 27, gives (27 - 10) / 4 = 4 scenes.
    const uint32_t bOff = 27, cOff = bOff + uint32_t(b.size()) + 3, aOff = cOff + uint32_t(c.size());
    const QByteArray bytes = Header() + U32(bOff) + U32(aOff) + U32(cOff) + U32(bOff) + QByteArray(1, '\x7f') + b +
                             QByteArray(3, '\x55') + c + a;
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(bytes)) << scn.GetLastError();
    const std::vector<Rec> want = {{256, 0}, {512, 1}, {20, 2}, {0, 2}, {512, 1},           // b
                                   {256, 0}, {512, 1}, {2, 2},  {0, 2}, {9, 3}, {0, 3},     // a
                                   {256, 0}, {512, 1}, {13, 2}, {0, 2}, {512, 1}, {0, 2},   // c
                                   {256, 0}, {512, 1}, {20, 2}, {0, 2}, {512, 1}};          // b again
    EXPECT_EQ(Shape(scn), want);
}

TEST(Loader, SingleSectionLengthIsNotRead)
{
    const QByteArray inner = Code(2, PStr("t")) + Code(0) + Nested(kEnd);
    Scenario scn;
    EXPECT_TRUE(scn.LoadFromBytes(File({Scene({U16(0xFFFF) + inner})})));
    EXPECT_EQ(scn.GetCount(), 5);
}

TEST(Loader, TestChainEndedByANonTestCode)
{
    // Chain 3, 4 ended by 2 (params not read), then by 500, then by 1 (the next code carries a block).
    const QByteArray chainBy2 = Code(3) + Code(4, P16(38, 1)) + Code(2) + Nested(kTalk + kEnd);
    const QByteArray chainBy500 = Code(7) + Code(500) + Nested(kEnd);
    const QByteArray chainBy1 = Code(45, P16(2, 3)) + Code(1) + Nested(kEnd) + Code(9, P32(1)) + Nested(kEnd);
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(TwoSections(chainBy2 + chainBy500 + chainBy1 + kEnd))) << scn.GetLastError();
    const std::vector<Rec> want = {{256, 0}, {512, 1}, {3, 2},  {4, 2}, {0, 2}, {20, 3}, {0, 3},
                                   {7, 2},   {0, 2},   {0, 3},  {45, 2}, {0, 2}, {0, 3},
                                   {9, 2},   {0, 3},   {0, 2},  {512, 1}};
    EXPECT_EQ(Shape(scn), want);
    EXPECT_TRUE(scn.RecordAt(4).params.isEmpty());
}

TEST(Loader, SubeventCarriedByATestCodeStartsNoChain)
{
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(TwoSections(Code(1) + Code(3) + Nested(kEnd) + kEnd)));
    const std::vector<Rec> want = {{256, 0}, {512, 1}, {1, 2}, {3, 2}, {0, 3}, {0, 2}, {512, 1}};
    EXPECT_EQ(Shape(scn), want);
}

TEST(Loader, UncheckedTagsAreKept)
{
    // Kinds 4, 5, 256, 257, 258 carry whatever tag the file has.
    const QByteArray p31 = P32(5, 0x1234) + P32(-6, 9);                              // 4, 4
    const QByteArray p20 = PStr("abc", 0x7777);                                      // 5
    const QByteArray p38 = P16(2, 1) + U16(99) + U32(1) + U16(4) + U32(2) + U16(4) + U32(3) + U16(0) + U32(4);   // 2, 257
    const QByteArray p11 = P32(1, 258) + P16(39, 1);                                 // 258, 39
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(TwoSections(Code(31, p31) + Code(20, p20) + Code(38, p38) + Code(0) + Nested(kEnd) +
                                              Code(11, p11) + kEnd)))
        << scn.GetLastError();
    EXPECT_EQ(scn.RecordAt(2).params, p31);
    EXPECT_EQ(scn.RecordAt(3).params, p20);
    EXPECT_EQ(scn.RecordAt(4).params, p38);
    EXPECT_EQ(scn.RecordAt(7).params, p11);
}

// Offsets in a code's parameters of the tags the loader checks (those of
// the 16-bit kinds), walked from the instruction set's kinds.
std::vector<int> CheckedTagOffsets(int code, const QByteArray &params)
{
    std::vector<int> at;
    int pos = 0;
    for (int i = 0; i < CodeParamCount(code); ++i) {
        const int kind = CodeParamKind(code, i);
        if (kind == KIND_STRING) {
            pos = int(params.indexOf('\0', pos + 2)) + 1;
            continue;
        }
        if (kind != KIND_INT32 && kind != KIND_VAR_INT32 && kind != KIND_POINT && kind != KIND_RECT)
            at.push_back(pos);
        pos += ParamWidth(kind);
    }
    return at;
}

TEST(Loader, EveryByteOfEveryCheckedTagIsChecked)
{
    // Each code with its default parameters, one byte of one checked tag
    // changed: in the middle of a file, as the last code of the file, and in
    // a file cut right after that tag. Every one is refused for the tag.
    const QByteArray padding = Code(20, PStr(QByteArray(200, 'x'))) + kEnd;
    int changed = 0;
    for (int code = 0; code < CODE_COUNT; ++code) {
        const QByteArray params = DefaultParams(code);
        for (const int tag : CheckedTagOffsets(code, params)) {
            for (int b = 0; b < 2; ++b) {
                SCOPED_TRACE(testing::Message() << "code " << code << ", tag at " << tag << ", byte " << b);
                QByteArray wrong = params;
                wrong[tag + b] = char(wrong[tag + b] ^ 0x40);
                const QByteArray middle = File({Scene({MultiSection(Code(code, wrong) + kEnd), MultiSection(padding)})});
                const QByteArray last = File({Scene({MultiSection({}), MultiSection(Code(code, wrong) + kEnd)})});
                const qsizetype end = last.size() - 2 - (params.size() - (tag + 2));
                for (const QByteArray &bytes : {middle, last, last.left(end)}) {
                    Scenario scn;
                    EXPECT_FALSE(scn.LoadFromBytes(bytes));
                    EXPECT_EQ(scn.GetLastError(), Scenario::SE_BAD_NUMBER);
                }
                ++changed;
            }
        }
        // Unchanged, the same code passes its tags (it may still fail the
        // structure or its jump).
        Scenario scn;
        scn.LoadFromBytes(File({Scene({MultiSection(Code(code, params) + kEnd), MultiSection(padding)})}));
        EXPECT_NE(scn.GetLastError(), Scenario::SE_BAD_NUMBER) << "code " << code;
    }
    EXPECT_GT(changed, 100);
}

// Every code's parameters cut at every byte: as the file's last bytes (where
// tags are checked one by one) and inside a block that ends too early with
// more of the file after it. Each is refused as cut short, never read past.
TEST(Loader, ParametersCutAtEveryByteAreRefusedAsTruncated)
{
    const QByteArray padding = Code(20, PStr(QByteArray(200, 'x'))) + kEnd;
    int cuts = 0;
    for (int code = 0; code < CODE_COUNT; ++code) {
        const QByteArray params = DefaultParams(code);
        if (params.isEmpty())
            continue;
        const QByteArray whole = File({Scene({MultiSection({}), MultiSection(Code(code, params) + kEnd)})});
        const qsizetype paramsAt = whole.size() - 2 - params.size();
        // The code among others in its section, the file cut inside it.
        const QByteArray middle = File({Scene({MultiSection({}), MultiSection(kTalk + Code(code, params) + padding)})});
        const qsizetype middleParamsAt = whole.size() - 2 - params.size() + kTalk.size();
        for (qsizetype cut = 0; cut < params.size(); ++cut) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", cut after " << cut << " of " << params.size());
            const QByteArray atEnd = whole.left(paramsAt + cut);
            const QByteArray inMiddle = middle.left(middleParamsAt + cut);
            for (const QByteArray &bytes : {atEnd, inMiddle}) {
                Scenario scn;
                EXPECT_FALSE(scn.LoadFromBytes(bytes));
                EXPECT_EQ(scn.GetLastError(), Scenario::SE_OUT_OF_BOUNDS) << (&bytes == &atEnd ? "end " : "middle ") << scn.GetErrorText().toStdString();
            }
            ++cuts;
        }
    }
    EXPECT_GT(cuts, 1000);
}

TEST(Loader, EmptySectionAndVarCheckPayload)
{
    const QByteArray lists = VarLists({1, 0xFFFF, 3}, {});
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(TwoSections(Code(5, lists) + Code(0) + Nested(kEnd) + kEnd)));
    EXPECT_EQ(scn.RecordAt(2).params, lists);
    EXPECT_EQ(scn.RecordAt(scn.GetCount() - 1).code, CODE_SECTION);
}

// ---- jumps ----

TEST(Loader, JumpDistances)
{
    // [118 +0] [118 -8] [118 -16] [20 "x"] [118 back to the start of 20] [0]
    const QByteArray block = Code(118, P32(0)) + Code(118, P32(-8)) + Code(118, P32(-16)) + kTalk +
                             Code(118, P32(-8 - int(kTalk.size()))) + kEnd;
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(TwoSections(block))) << scn.GetLastError();
    EXPECT_EQ(JumpTarget(scn, 2), 3);   // distance 0: the code right after
    EXPECT_EQ(JumpTarget(scn, 3), 3);   // -8: itself
    EXPECT_EQ(JumpTarget(scn, 4), 3);   // -16: the one before
    EXPECT_EQ(JumpTarget(scn, 6), 5);
}

TEST(Loader, FarJumpsBothWays)
{
    // Three jumps, 300 codes 20, three jumps, code 0: the jumps reach the
    // far end, the middle and the near end of the run of codes both ways.
    const int talks = 300;
    const int t = int(kTalk.size());
    const int firstTalk = 3 * 8;
    const int afterTalks = firstTalk + talks * t;
    const auto talkAt = [&](int k) { return firstTalk + k * t; };
    QByteArray block;
    for (int k : {talks - 1, talks / 2, 0})   // ends at 8, 16, 24
        block += Code(118, P32(talkAt(k) - (int(block.size()) + 8)));
    for (int k = 0; k < talks; ++k)
        block += kTalk;
    for (int target : {talkAt(0), talkAt(1), 0})
        block += Code(118, P32(target - (int(block.size()) + 8)));
    block += kEnd;
    ASSERT_EQ(block.size(), afterTalks + 3 * 8 + kEnd.size());
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(TwoSections(block))) << scn.GetLastError();
    // Records: scene, section, the jumps from 2, the codes 20 from 5.
    EXPECT_EQ(JumpTarget(scn, 2), 5 + talks - 1);
    EXPECT_EQ(JumpTarget(scn, 3), 5 + talks / 2);
    EXPECT_EQ(JumpTarget(scn, 4), 5);
    EXPECT_EQ(JumpTarget(scn, 5 + talks), 5);
    EXPECT_EQ(JumpTarget(scn, 6 + talks), 6);
    EXPECT_EQ(JumpTarget(scn, 7 + talks), 2);
}

TEST(Loader, JumpAcrossScenes)
{
    // The jump in scene 1 lands on code 9 of scene 0 (backwards across the table order).
    const QByteArray s0 = Scene({MultiSection(Code(9, P32(1)) + kEnd), MultiSection({})});
    const uint32_t s0Off = 18, s1Off = s0Off + uint32_t(s0.size());
    // code 9 sits at s0Off + 4; the jump's end is s1Off + 4 + 8.
    const int32_t dist = int32_t(s0Off + 4) - int32_t(s1Off + 12);
    const QByteArray s1 = Scene({MultiSection(Code(118, P32(dist)) + kEnd), MultiSection({})});
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(Header() + U32(s0Off) + U32(s1Off) + s0 + s1)) << scn.GetLastError();
    EXPECT_EQ(JumpTarget(scn, 7), 2);
}

TEST(Loader, JumpFailuresPointAfterThemselves)
{
    // Into a parameter, onto a section's length, before the file, past the end.
    const QByteArray block = Code(118, P32(-6)) + Code(118, P32(-1000000)) + Code(118, P32(0x7FFFFFFF)) +
                             kTalk + Code(118, P32(2)) + kEnd;
    Scenario scn;
    EXPECT_FALSE(scn.LoadFromBytes(TwoSections(block)));
    EXPECT_EQ(scn.GetLastError(), Scenario::SE_BAD_JUMP);
    EXPECT_EQ(scn.GetCount(), 9);   // the whole file was read
    EXPECT_EQ(JumpTarget(scn, 2), 3);
    EXPECT_EQ(JumpTarget(scn, 3), 4);
    EXPECT_EQ(JumpTarget(scn, 4), 5);
    EXPECT_EQ(JumpTarget(scn, 6), 7);
}

TEST(Loader, GoodJumpsResolveBesideBadOnes)
{
    const QByteArray block = Code(118, P32(8)) + Code(118, P32(3)) + kEnd;
    Scenario scn;
    EXPECT_FALSE(scn.LoadFromBytes(TwoSections(block)));
    EXPECT_EQ(scn.GetLastError(), Scenario::SE_BAD_JUMP);
    EXPECT_EQ(JumpTarget(scn, 2), 4);   // over the next jump onto code 0
    EXPECT_EQ(JumpTarget(scn, 3), 4);   // failed: the record after itself
}

TEST(Loader, JumpWithAnotherTagIsTranslatedAndKeepsItsTag)
{
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(TwoSections(Code(118, P32(0, 7)) + kEnd)));
    EXPECT_EQ(scn.RecordAt(2).params, P32(3, 7));
    // A failing one points to the record after itself, as any failing jump.
    EXPECT_FALSE(scn.LoadFromBytes(TwoSections(Code(118, P32(1, 7)) + kEnd)));
    EXPECT_EQ(scn.GetLastError(), Scenario::SE_BAD_JUMP);
    EXPECT_EQ(scn.RecordAt(2).params, P32(3, 7));
}

TEST(Loader, JumpsBeforeAStructuralFaultPointAfterThemselves)
{
    const QByteArray block = Code(118, P32(0)) + kTalk + Code(118, P32(-14)) + Code(200);
    Scenario scn;
    EXPECT_FALSE(scn.LoadFromBytes(TwoSections(block)));
    EXPECT_EQ(scn.GetLastError(), Scenario::SE_BAD_CODE);
    ASSERT_EQ(scn.GetCount(), 5);
    EXPECT_EQ(JumpTarget(scn, 2), 3);
    EXPECT_EQ(JumpTarget(scn, 4), 5);   // past the end of the kept records
}

// ---- random valid scenarios ----

TEST(Loader, RandomValidScenariosLoadCleanly)
{
    std::mt19937 rng(12345);
    for (int k = 0; k < 60; ++k) {
        GenOptions opt;
        opt.scenes = 1 + k % 4;
        opt.maxSections = 1 + k % 4;
        opt.maxCodesPerBlock = 3 + k % 12;
        opt.maxNesting = 1 + k % 5;
        opt.allCodes = k % 3 != 0;
        opt.jumps = k % 5 != 0;
        const QByteArray bytes = RandomScenario(rng, opt);
        Scenario scn;
        ASSERT_TRUE(scn.LoadFromBytes(bytes)) << "scenario " << k << " error " << scn.GetLastError();
        EXPECT_EQ(CheckScenarioShape(scn), "") << k;
        int scenes = 0;
        for (int i = 0; i < scn.GetCount(); ++i)
            scenes += scn.RecordAt(i).code == CODE_SCENE ? 1 : 0;
        EXPECT_EQ(scenes, opt.scenes) << k;
    }
}

TEST(Loader, LargeRandomScenarioWithFullSectionsLoadsCleanly)
{
    std::mt19937 rng(99);
    GenOptions opt;
    opt.targetBytes = 600000;
    opt.sectionFill = 60000;
    opt.maxNesting = 4;
    const QByteArray bytes = RandomScenario(rng, opt);
    EXPECT_GE(bytes.size(), 600000);
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(bytes)) << scn.GetLastError();
    EXPECT_EQ(CheckScenarioShape(scn), "");
    EXPECT_GT(scn.GetCount(), 3000);
}

} // namespace
