// Record operations and the parameter cursor of Scenario.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "gametext.h"
#include "scenario.h"
#include "scenariobuilder.h"
#include "testfiles.h"

using namespace qmtest;

namespace {

// The texts of the scenarios here are in the first edition's code page.
constexpr int CODE_PAGE = 949;

QByteArray Hex(const char *hex) { return QByteArray::fromHex(hex); }

// ---- record operations ----

TEST(Records, OutOfRangeIndices)
{
    Scenario scn;
    scn.AppendNewCode(CODE_SCENE, 0);
    for (int i : {-1, 1, 1000}) {
        EXPECT_EQ(scn.GetCode(i), -1) << i;
        EXPECT_EQ(scn.GetDepth(i), -1) << i;
        EXPECT_FALSE(scn.SetDepth(i, 3)) << i;
        EXPECT_EQ(scn.GetParamCount(i), 0) << i;
        EXPECT_EQ(scn.GetParamKind(i, 0), -1) << i;
        const CodeRecord r = scn.GetRecord(i);
        EXPECT_EQ(r.code, 0xFFFFFFFFu);
        EXPECT_EQ(r.depth, 0xFFFFFFFFu);
        EXPECT_TRUE(r.params.isEmpty());
        EXPECT_FALSE(scn.SetRecord(i, CodeRecord{}));
        EXPECT_FALSE(scn.SeekParam(i, 0));
        EXPECT_EQ(scn.ReadParamU16(i, 0), -1);
        EXPECT_FALSE(scn.WriteParamU16(i, 0, 1));
        EXPECT_FALSE(scn.WriteVarLists(i, {}, {}));
        std::vector<uint16_t> a, b;
        EXPECT_FALSE(scn.ReadVarLists(i, a, b));
    }
    // Scene and section records have no parameters.
    EXPECT_EQ(scn.GetParamCount(0), 0);
    EXPECT_EQ(scn.GetParamKind(0, 0), -1);
    EXPECT_FALSE(scn.SeekParam(0, 0));
}

TEST(Records, SetRecordReplacesOnlyTheBytes)
{
    Scenario scn;
    const int i = scn.AppendNewCode(9, 4);
    CodeRecord other;
    other.code = 20;
    other.depth = 7;
    other.params = P32(77);
    ASSERT_TRUE(scn.SetRecord(i, other));
    EXPECT_EQ(scn.GetCode(i), 9);
    EXPECT_EQ(scn.GetDepth(i), 4);
    EXPECT_EQ(scn.RecordAt(i).params, P32(77));
    EXPECT_TRUE(scn.SetDepth(i, 6));
    EXPECT_EQ(scn.GetDepth(i), 6);
    EXPECT_EQ(scn.AppendRecord(other), 1);
    EXPECT_EQ(scn.GetRecord(1).code, 20u);
    EXPECT_EQ(scn.GetRecord(1).depth, 7u);
}

// Records are kept packed: the largest code and depth come back whole, and
// what could not be kept is refused rather than cut.
TEST(Records, LargestCodeAndDepthAndWhatIsRefused)
{
    Scenario scn;
    const uint32_t maxDepth = (1u << 22) - 1;
    const int i = scn.AppendRecord({QByteArray("\x01\x02", 2), 1023, maxDepth});
    ASSERT_EQ(i, 0);
    EXPECT_EQ(scn.GetCode(i), 1023);
    EXPECT_EQ(scn.GetDepth(i), int64_t(maxDepth));
    const int j = scn.AppendRecord({QByteArray(), CODE_SECTION, 1});
    EXPECT_EQ(scn.GetCode(j), CODE_SECTION);
    EXPECT_EQ(scn.GetDepth(j), 1);

    EXPECT_EQ(scn.AppendRecord({QByteArray(), 1024, 2}), -1);
    EXPECT_EQ(scn.AppendRecord({QByteArray(), 9, maxDepth + 1}), -1);
    EXPECT_EQ(scn.GetCount(), 2);
    EXPECT_FALSE(scn.SetDepth(j, maxDepth + 1));
    EXPECT_TRUE(scn.SetDepth(j, 0));
    EXPECT_EQ(scn.GetCode(j), CODE_SECTION);
    EXPECT_EQ(scn.GetDepth(j), 0);
    EXPECT_EQ(scn.GetRecord(i).params, QByteArray("\x01\x02", 2));
}

// Loaded records keep their bytes in the file image; what leaves the
// scenario must not depend on that image staying alive or unchanged.
TEST(Records, LoadedBytesOutliveTheCallersBufferAndTheScenario)
{
    const QByteArray file =
        File({Scene({MultiSection(Code(11, P32(7) + P16(39, 1)) + Code(0)), MultiSection(Code(0))})});
    std::vector<char> buffer(file.begin(), file.end());
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(QByteArray::fromRawData(buffer.data(), qsizetype(buffer.size()))));
    // The caller's buffer is reused: the scenario must have taken its own image.
    std::fill(buffer.begin(), buffer.end(), '\xAA');
    ASSERT_EQ(scn.GetCount(), 6);
    EXPECT_EQ(scn.RecordAt(2).params, P32(7) + P16(39, 1));

    // A copy taken with GetRecord owns its bytes, so it stays valid after a reload.
    const CodeRecord kept = scn.GetRecord(2);
    EXPECT_GE(kept.params.capacity(), kept.params.size());   // not a view into an image
    ASSERT_TRUE(scn.LoadFromBytes(File({Scene({MultiSection(Code(0)), MultiSection(Code(0))})})));
    EXPECT_EQ(kept.params, P32(7) + P16(39, 1));
}

namespace {

// One scene: code 11, a jump back to it, code 44 with a string, a variable
// check with its block; every layout the loader keeps bytes for.
QByteArray MixedFile()
{
    const QByteArray c11 = Code(11, P32(7) + P16(39, 1));
    const int32_t back = -int32_t(c11.size()) - 8;   // from the jump's end to code 11
    return File({Scene({MultiSection(c11 + Code(118, P32(back)) + Code(44, PStr("hello") + P16(38, 1) + P16(38, 2) + P16(38, 3)) +
                                     Code(5, VarLists({1, 2}, {3})) + Code(0) + Nested(Code(0))),
                        MultiSection(Code(0))})});
}

void ExpectSameRecords(const Scenario &a, const Scenario &b)
{
    ASSERT_EQ(a.GetCount(), b.GetCount());
    for (int i = 0; i < a.GetCount(); ++i) {
        EXPECT_EQ(a.RecordAt(i).code, b.RecordAt(i).code) << i;
        EXPECT_EQ(a.RecordAt(i).depth, b.RecordAt(i).depth) << i;
        EXPECT_EQ(a.RecordAt(i).params, b.RecordAt(i).params) << i;
    }
}

} // namespace

// A file loaded from disk gives the records its bytes give; edits go to the
// scenario's own bytes, never the file, and a copy of the scenario keeps the
// bytes read alive after the original is gone.
TEST(Records, FileLoadReadsTheSameAndNeverWritesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mixed.eex"));
    const QByteArray file = MixedFile();
    ASSERT_TRUE(WriteAll(path, file));
    Scenario copied;
    ASSERT_TRUE(copied.LoadFromBytes(file)) << copied.GetLastError();
    auto loaded = std::make_unique<Scenario>();
    ASSERT_TRUE(loaded->Load(path)) << loaded->GetLastError();
    EXPECT_EQ(loaded->Image(), file);
    ExpectSameRecords(copied, *loaded);
    int32_t target = -1;
    ASSERT_TRUE(loaded->GetJumpTarget(3, target));
    EXPECT_EQ(target, 2);

    ASSERT_TRUE(loaded->WriteParamU16(2, 1, 0));
    ASSERT_TRUE(loaded->SeekParam(4, 0));
    ASSERT_TRUE(WriteGameString(*loaded, 4, QStringLiteral("bye"), CODE_PAGE));
    ASSERT_TRUE(loaded->WriteVarLists(5, {9}, {}));
    EXPECT_EQ(ReadAll(path), file);

    const Scenario kept = *loaded;
    loaded.reset();
    EXPECT_EQ(kept.RecordAt(2).params, P32(7) + P16(39, 0));
    EXPECT_EQ(kept.RecordAt(4).params, PStr("bye") + P16(38, 1) + P16(38, 2) + P16(38, 3));
    EXPECT_EQ(kept.RecordAt(6).params, QByteArray());
}

// A load from a file refuses what a load of the same bytes refuses, and
// tells a file it could not open from one it read.
TEST(Records, FileLoadRefusesWhatLoadFromBytesRefuses)
{
    QTemporaryDir dir;
    const auto put = [&](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(WriteAll(path, bytes));
        return path;
    };
    struct Case {
        QString path;
        bool couldNotOpen;
        bool noMagic;
        Scenario::ScenarioErrType error;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("missing.eex")), true, false, Scenario::SE_NONE},
        {dir.path(), true, false, Scenario::SE_NONE},                        // a folder
        {put("empty.eex", {}), false, true, Scenario::SE_NONE},
        {put("text.eex", "hello"), false, true, Scenario::SE_NONE},
        {put("cut.eex", MixedFile().left(40)), false, false, Scenario::SE_OUT_OF_BOUNDS},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Scenario loaded, fromBytes;
        EXPECT_FALSE(loaded.Load(c.path));
        EXPECT_EQ(loaded.LastLoadCouldNotOpen(), c.couldNotOpen);
        EXPECT_EQ(loaded.LastLoadHadNoMagic(), c.noMagic);
        EXPECT_EQ(loaded.GetLastError(), c.error);
        if (!c.couldNotOpen) {
            EXPECT_FALSE(fromBytes.LoadFromBytes(ReadAll(c.path)));
            EXPECT_EQ(fromBytes.LastLoadHadNoMagic(), c.noMagic);
            EXPECT_EQ(fromBytes.GetLastError(), c.error);
            ExpectSameRecords(fromBytes, loaded);
        }
    }
}

// The structure check trusts bytes the loader read for a record's code; every
// way of writing a record must take that trust away, and only from it.
TEST(Records, WrittenRecordsAreNoLongerAsLoaded)
{
    struct Edit {
        const char *name;
        int record;
        std::function<bool(Scenario &)> apply;
    };
    const std::vector<Edit> edits = {
        {"16-bit value", 2, [](Scenario &s) { return s.WriteParamU16(2, 1, 5); }},
        {"32-bit value", 2, [](Scenario &s) { return s.SeekParam(2, 0) && s.WriteU32AtCursor(8); }},
        {"string", 4, [](Scenario &s) { return s.SeekParam(4, 0) && WriteGameString(s, 4, QStringLiteral("x"), CODE_PAGE); }},
        {"variable lists", 5, [](Scenario &s) { return s.WriteVarLists(5, {}, {}); }},
        {"whole record", 2, [](Scenario &s) { return s.SetRecord(2, s.GetRecord(2)); }},
    };
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.name);
        Scenario scn;
        ASSERT_TRUE(scn.LoadFromBytes(MixedFile()));
        EXPECT_FALSE(scn.ParamsAsLoaded(3));   // the jump holds a record index now
        const Scenario before = scn;
        ASSERT_TRUE(e.apply(scn));
        for (int i = 0; i < scn.GetCount(); ++i) {
            if (i == e.record) {
                EXPECT_FALSE(scn.ParamsAsLoaded(i));
                EXPECT_EQ(scn.InImage(i), nullptr);
                continue;
            }
            EXPECT_EQ(scn.ParamsAsLoaded(i), before.ParamsAsLoaded(i)) << i;
            EXPECT_EQ(scn.RecordAt(i).params, before.RecordAt(i).params) << i;
            EXPECT_EQ(scn.InImage(i) != nullptr, before.InImage(i) != nullptr) << i;
        }
    }

    // Reordering moves the mark with its record.
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(MixedFile()));
    ASSERT_TRUE(scn.WriteParamU16(2, 1, 5));
    const int n = scn.GetCount();
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = n - 1 - i;
    ASSERT_TRUE(scn.ApplyOrder(order));
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(scn.ParamsAsLoaded(i), order[size_t(i)] != 2 && order[size_t(i)] != 3) << i;
}

TEST(Records, RecordsStillAsInTheFileAreFoundThere)
{
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(MixedFile()));
    const QByteArray &image = scn.Image();
    for (int i = 0; i < scn.GetCount(); ++i) {
        const char *at = scn.InImage(i);
        if (!at)
            continue;
        // The code's two bytes in the file, then the parameters.
        const qsizetype offset = at - image.constData();
        ASSERT_TRUE(offset >= 0 && offset + 2 + scn.ParamsAt(i).size() <= image.size()) << i;
        EXPECT_EQ(uint8_t(at[0]) | uint8_t(at[1]) << 8, int(scn.CodeAt(i))) << i;
        EXPECT_EQ(at + 2, scn.ParamsAt(i).data()) << i;
    }
    // The codes are; the jump is not, its bytes hold a record index now.
    for (int i : {2, 4, 5})
        EXPECT_NE(scn.InImage(i), nullptr) << i;
    EXPECT_EQ(scn.InImage(3), nullptr);

    // Another code over the same bytes is not what the file has there.
    CodeRecord other = scn.RecordAt(2);
    other.code = 0;
    ASSERT_TRUE(scn.SetRecord(2, other));
    EXPECT_EQ(scn.InImage(2), nullptr);
}

// ---- AppendNewCode ----

struct NewCodeCase {
    int code;
    QByteArray params;
};

class NewCode : public ::testing::TestWithParam<NewCodeCase> {};

TEST_P(NewCode, InitialParameterBytes)
{
    Scenario scn;
    const int i = scn.AppendNewCode(GetParam().code, 5);
    ASSERT_EQ(i, 0);
    EXPECT_EQ(scn.GetCode(i), GetParam().code);
    EXPECT_EQ(scn.GetDepth(i), 5);
    EXPECT_EQ(scn.RecordAt(i).params.toHex(' '), GetParam().params.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, NewCode,
    ::testing::Values(
        NewCodeCase{0, {}},
        NewCodeCase{2, Hex("050000")},                                          // empty string
        NewCodeCase{5, Hex("3500010000003500" "0000")},                         // lists {0}, {}
        NewCodeCase{11, P32(0, 4) + P16(39, 1)},                                // 258, 39 -> 1
        NewCodeCase{18, PStr("") + P16(2, 0xFFFF)},                             // 5, 2 -> none
        NewCodeCase{33, PPoint(0, 0) + P16(16, 0) + P16(38, 0) + P16(38, 0)},  // 256 tags 4
        NewCodeCase{38, P16(2, 0xFFFF) + PRect(0, 0, 0, 0)},                   // 257 tags 4
        NewCodeCase{39, P16(45, 0) + P16(12, 0xFFFF) + P16(26, 0xFFFF) + P16(28, 0xFFFF) + P16(21, 0xFFFF)},
        NewCodeCase{49, P16(44, 0) + P16(2, 0xFFFF) + PRect(0, 0, 0, 0) + P16(3, 6)},   // kind 3 -> 6
        NewCodeCase{77, P16(65, 0) + P16(2, 0xFFFF) + P32(0) + PRect(0, 0, 0, 0) + P16(3, 6) + P16(47, 0xFFFF) +
                            P16(24, 0xFFFF) + P16(48, 0xFFFF) + P32(0) + P32(0)},
        NewCodeCase{82, P16(2, 0xFFFF) + PTroop(0)},                            // 259: tag 3, 0
        NewCodeCase{86, P16(71, 0)},
        NewCodeCase{87, P16(34, 1)},
        NewCodeCase{61, P16(23, 0xFFFF) + P16(73, 0) + P16(38, 0) + P16(2, 0xFFFF)},
        NewCodeCase{80, P16(2, 0xFFFF) + P16(70, 0xFFFF) + P16(38, 0) + P16(38, 0)},
        NewCodeCase{6, P16(46, 0) + P32(0) + P16(56, 0xFFFF) + P16(56, 0xFFFF) + P16(56, 0xFFFF) + P16(56, 0xFFFF) +
                           P16(56, 0xFFFF) + P16(57, 0xFFFF) + P16(57, 0xFFFF) + P16(57, 0xFFFF) + P16(57, 0xFFFF) +
                           P16(57, 0xFFFF)},
        NewCodeCase{53, P16(2, 0xFFFF) + P16(19, 0)},
        NewCodeCase{59, P16(2, 0xFFFF) + P16(14, 0) + P16(62, 0)}));

TEST(NewCodeGroups, LongCodesGetTheirGroupDefaults)
{
    Scenario scn;
    const int i = scn.AppendNewCode(70, 2);
    const QByteArray group = P16(2, 0xFFFF) + P16(38, 0) + PPoint(0, 0) + P16(43, 0xFFFF) + P16(62, 0) +
                             P16(69, 2) + P16(7, 1) + P16(2, 0xFFFF) + PPoint(0, 0);
    EXPECT_EQ(scn.RecordAt(i).params, group.repeated(20));
    const int j = scn.AppendNewCode(71, 2);
    EXPECT_EQ(scn.RecordAt(j).params.size(), 4480);
}

TEST(NewCodeGroups, PseudoCodesAndUnknownNumbers)
{
    Scenario scn;
    EXPECT_EQ(scn.AppendNewCode(256, 7), 0);
    EXPECT_EQ(scn.GetDepth(0), 0);
    EXPECT_EQ(scn.AppendNewCode(512, 7), 1);
    EXPECT_EQ(scn.GetDepth(1), 1);
    EXPECT_TRUE(scn.RecordAt(0).params.isEmpty());
    for (int64_t bad : {122LL, 255LL, 257LL, 1024LL, -1LL})
        EXPECT_EQ(scn.AppendNewCode(bad, 2), -1) << bad;
    EXPECT_EQ(scn.GetCount(), 2);
}

TEST(NewCodeGroups, EveryNewCodeLoadsBack)
{
    // Each fresh code written into a block must pass the loader's tag checks.
    Scenario made;
    QByteArray block;
    for (int c = 0; c < CODE_COUNT; ++c) {
        if (c == int(CODE_SUBEVENT) || IsTestCode(c) || c == int(CODE_EVENT_END) || c == int(CODE_JUMP))
            continue;
        const int i = made.AppendNewCode(c, 2);
        block += Code(uint16_t(c), made.RecordAt(i).params);
    }
    block += Code(5, made.RecordAt(made.AppendNewCode(5, 2)).params) + Code(0) + Nested(Code(0)) + Code(0);
    Scenario scn;
    EXPECT_TRUE(scn.LoadFromBytes(File({Scene({MultiSection(block), MultiSection({})})}))) << scn.GetLastError();
}

// ---- ApplyOrder ----

// scene, section, jump->5, code 9, jump->3, code 0 (the targets as record indices).
Scenario JumpScenario()
{
    Scenario scn;
    scn.AppendNewCode(CODE_SCENE, 0);
    scn.AppendNewCode(CODE_SECTION, 1);
    for (int c : {118, 9, 118, 0})
        scn.AppendNewCode(c, 2);
    EXPECT_TRUE(scn.SeekParam(2, 0));
    EXPECT_TRUE(scn.WriteU32AtCursor(5));
    EXPECT_TRUE(scn.SeekParam(4, 0));
    EXPECT_TRUE(scn.WriteU32AtCursor(3));
    EXPECT_TRUE(scn.SeekParam(3, 0));
    EXPECT_TRUE(scn.WriteU32AtCursor(33));   // marks code 9
    return scn;
}

int32_t Target(Scenario &scn, int i)
{
    int32_t t = -12345;
    EXPECT_TRUE(scn.GetJumpTarget(i, t));
    return t;
}

TEST(ApplyOrder, MovesRecordsAndRenumbersJumps)
{
    Scenario scn = JumpScenario();
    ASSERT_TRUE(scn.ApplyOrder({0, 1, 5, 4, 3, 2}));
    std::vector<int64_t> codes;
    for (int i = 0; i < scn.GetCount(); ++i)
        codes.push_back(scn.GetCode(i));
    EXPECT_EQ(codes, (std::vector<int64_t>{256, 512, 0, 118, 9, 118}));
    EXPECT_EQ(Target(scn, 3), 4);   // was 4 -> 3, now at 3 -> old 3 now at 4
    EXPECT_EQ(Target(scn, 5), 2);   // was 2 -> 5, old 5 now at 2
    int32_t mark = 0;
    ASSERT_TRUE(scn.SeekParam(4, 0));
    ASSERT_TRUE(scn.ReadS32AtCursor(mark));
    EXPECT_EQ(mark, 33);   // bytes travelled with their record
}

TEST(ApplyOrder, RemovedTargetsPointAfterTheJump)
{
    Scenario scn = JumpScenario();
    // Drop code 9 (old 3): the jump that named it points at the record after itself.
    ASSERT_TRUE(scn.ApplyOrder({0, 1, 4, 2, 5}));
    ASSERT_EQ(scn.GetCount(), 5);
    EXPECT_EQ(scn.GetCode(2), 118);
    EXPECT_EQ(Target(scn, 2), 3);   // old target 3 was removed
    EXPECT_EQ(Target(scn, 3), 4);   // old target 5 is now at 4
}

TEST(ApplyOrder, JumpsWithoutAValidOldTarget)
{
    Scenario scn = JumpScenario();
    ASSERT_TRUE(scn.SeekParam(2, 0));
    ASSERT_TRUE(scn.WriteU32AtCursor(0xFFFFFFFFu));   // -1
    ASSERT_TRUE(scn.SeekParam(4, 0));
    ASSERT_TRUE(scn.WriteU32AtCursor(6));             // not an old index
    ASSERT_TRUE(scn.ApplyOrder({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Target(scn, 2), 3);
    EXPECT_EQ(Target(scn, 4), 5);
    // A jump with another tag is renumbered too, and keeps its tag.
    CodeRecord odd;
    odd.code = CODE_JUMP;
    odd.depth = 2;
    odd.params = P32(0, 9);
    scn.AppendRecord(odd);
    ASSERT_TRUE(scn.ApplyOrder({6, 0}));
    EXPECT_EQ(scn.RecordAt(0).params, P32(1, 9));
}

TEST(ApplyOrder, EmptyOrderRemovesEverything)
{
    Scenario scn = JumpScenario();
    ASSERT_TRUE(scn.ApplyOrder({}));
    EXPECT_EQ(scn.GetCount(), 0);
}

TEST(ApplyOrder, MalformedOrdersChangeNothing)
{
    for (const std::vector<int> &order : {std::vector<int>{0, 1, 2, 3, 4, 5, 0},   // longer than the list
                                          std::vector<int>{0, 1, 1},               // an index twice
                                          std::vector<int>{0, 6},                  // not an old index
                                          std::vector<int>{-1, 0}}) {
        Scenario scn = JumpScenario();
        std::vector<CodeRecord> before;
        for (int i = 0; i < scn.GetCount(); ++i)
            before.push_back(scn.GetRecord(i));
        EXPECT_FALSE(scn.ApplyOrder(order));
        ASSERT_EQ(scn.GetCount(), int(before.size()));
        for (int i = 0; i < scn.GetCount(); ++i) {
            EXPECT_EQ(scn.RecordAt(i).code, before[size_t(i)].code);
            EXPECT_EQ(scn.RecordAt(i).params, before[size_t(i)].params);
        }
    }
}

TEST(ApplyOrder, LargePermutationKeepsEveryRecord)
{
    Scenario scn;
    const int n = 500;
    for (int i = 0; i < n; ++i) {
        const int r = scn.AppendNewCode(9, 2);
        ASSERT_TRUE(scn.SeekParam(r, 0));
        ASSERT_TRUE(scn.WriteU32AtCursor(uint32_t(i)));
    }
    std::vector<int> order;
    for (int i = 0; i < n; ++i)
        order.push_back((i * 7 + 3) % n);   // 7 is coprime with 500
    ASSERT_TRUE(scn.ApplyOrder(order));
    for (int i = 0; i < n; ++i) {
        int32_t v = -1;
        ASSERT_TRUE(scn.SeekParam(i, 0));
        ASSERT_TRUE(scn.ReadS32AtCursor(v));
        ASSERT_EQ(v, order[size_t(i)]) << i;
    }
}

// ---- the cursor ----

class Cursor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // code 44: string, 38, 38, 38 (offsets after the string not fixed)
        rec44 = scn.AppendRecord({PStr("ab") + P16(38, 1) + P16(38, 2) + P16(38, 3), 44, 2});
        // code 50: 64, 2, 4, 256, 43
        rec50 = scn.AppendRecord({P16(64, 9) + P16(2, 0xFFFF) + P32(-5) + PPoint(-1, 2) + P16(43, 4), 50, 2});
        // code 38: 2, 257
        rec38 = scn.AppendRecord({P16(2, 7) + PRect(1, 2, 3, 4), 38, 2});
        // code 82: 2, 259
        rec82 = scn.AppendRecord({P16(2, 1) + PTroop(0x1234), 82, 2});
    }
    Scenario scn;
    int rec44 = 0, rec50 = 0, rec38 = 0, rec82 = 0;
};

TEST_F(Cursor, SeekWalksPastStrings)
{
    ASSERT_TRUE(scn.SeekParam(rec44, 3));
    EXPECT_EQ(scn.CursorPos(), 5 + 8);
    EXPECT_EQ(scn.ReadU16AtCursor(38), 3);
    EXPECT_EQ(scn.ReadParamU16(rec44, 1), 1);
    EXPECT_EQ(scn.ReadParamU16(rec44, 2), 2);
    ASSERT_TRUE(scn.SeekParam(rec44, 0));
    QByteArray text;
    ASSERT_TRUE(scn.ReadStringAtCursor(text));
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(scn.CursorPos(), 5);
    EXPECT_FALSE(scn.SeekParam(rec44, 4));
    EXPECT_FALSE(scn.SeekParam(rec44, -1));
}

TEST_F(Cursor, ReadsOfEveryLayout)
{
    EXPECT_EQ(scn.ReadParamU16(rec50, 0), 9);
    EXPECT_EQ(scn.ReadParamU16(rec50, 1), 0xFFFF);
    int32_t v = 0, x = 0, y = 0;
    ASSERT_TRUE(scn.SeekParam(rec50, 2));
    ASSERT_TRUE(scn.ReadS32AtCursor(v));
    EXPECT_EQ(v, -5);
    ASSERT_TRUE(scn.ReadPointAtCursor(x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(scn.ReadU16AtCursor(43), 4);
    EXPECT_EQ(scn.CursorPos(), 30);
    int32_t r[4] = {};
    ASSERT_TRUE(scn.SeekParam(rec38, 1));
    ASSERT_TRUE(scn.ReadRectAtCursor(r[0], r[1], r[2], r[3]));
    EXPECT_EQ((std::vector<int32_t>{r[0], r[1], r[2], r[3]}), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(scn.ReadParamU16(rec82, 1), 0x1234);   // kind 259 expects tag 3
    EXPECT_EQ(scn.ParamWidthAtCursor(257), 24);
}

TEST_F(Cursor, TagMismatchIsAFailureNotAnAbort)
{
    // Kind 43 read where the tag is 64, a troop read where the tag is 2.
    ASSERT_TRUE(scn.SeekParam(rec50, 0));
    EXPECT_EQ(scn.ReadU16AtCursor(43), -1);
    EXPECT_EQ(scn.CursorPos(), 0);
    // Bytes of a record whose tag was changed behind the loader's back.
    const int bad = scn.AppendRecord({P16(3, 1) + PTroop(1), 82, 2});
    EXPECT_EQ(scn.ReadParamU16(bad, 0), -1);
    EXPECT_FALSE(scn.WriteParamU16(bad, 0, 9));
    EXPECT_EQ(scn.RecordAt(bad).params, P16(3, 1) + PTroop(1));
    // A record shorter than its code needs: reads fail, nothing is read beyond it.
    const int shortRec = scn.AppendRecord({P16(64, 9) + QByteArray(3, '\0'), 50, 2});
    EXPECT_EQ(scn.ReadParamU16(shortRec, 1), -1);
    EXPECT_FALSE(scn.SeekParam(shortRec, 3));
    int32_t v = 0;
    ASSERT_TRUE(scn.SeekParam(shortRec, 0));
    EXPECT_EQ(scn.ReadU16AtCursor(64), 9);
    EXPECT_FALSE(scn.ReadS32AtCursor(v));
    // A string without its zero byte cannot be measured.
    const int noZero = scn.AppendRecord({U16(5) + "abc", 44, 2});
    EXPECT_FALSE(scn.SeekParam(noZero, 1));
    ASSERT_TRUE(scn.SeekParam(noZero, 0));
    QByteArray text;
    EXPECT_FALSE(scn.ReadStringAtCursor(text));
}

TEST_F(Cursor, WritesCheckTheTag)
{
    EXPECT_TRUE(scn.WriteParamU16(rec50, 4, 77));
    EXPECT_EQ(scn.ReadParamU16(rec50, 4), 77);
    EXPECT_TRUE(scn.WriteParamU16(rec82, 1, 5));
    EXPECT_EQ(scn.ReadParamU16(rec82, 1), 5);

    ASSERT_TRUE(scn.SeekParam(rec50, 2));
    EXPECT_TRUE(scn.WriteU32AtCursor(uint32_t(-9)));
    EXPECT_EQ(scn.CursorPos(), 14);
    ASSERT_TRUE(scn.SeekParam(rec50, 0));   // tag 64, not 4
    EXPECT_FALSE(scn.WriteU32AtCursor(1));
    EXPECT_EQ(scn.RecordAt(rec50).params.left(4), P16(64, 9));

    ASSERT_TRUE(scn.SeekParam(rec38, 1));
    EXPECT_TRUE(scn.WriteRectAtCursor(5, 6, 7, 8));
    EXPECT_EQ(scn.RecordAt(rec38).params, P16(2, 7) + PRect(5, 6, 7, 8));
    // One value under a foreign tag: the others are written, the result is false.
    const int odd = scn.AppendRecord({P16(2, 7) + P32(1) + P32(2, 9) + P32(3) + P32(4), 38, 2});
    ASSERT_TRUE(scn.SeekParam(odd, 1));
    EXPECT_FALSE(scn.WriteRectAtCursor(10, 20, 30, 40));
    EXPECT_EQ(scn.RecordAt(odd).params, P16(2, 7) + P32(10) + P32(2, 9) + P32(30) + P32(40));
}

// ---- WriteString ----

class WriteStringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // code 21: 2, 2, 5 (string last); code 44: string first, then three 38s.
        rec21 = scn.AppendRecord({P16(2, 1) + P16(2, 2) + PStr("old"), 21, 2});
        rec44 = scn.AppendRecord({PStr("middle text") + P16(38, 1) + P16(38, 2) + P16(38, 3), 44, 2});
    }
    Scenario scn;
    int rec21 = 0, rec44 = 0;
};

TEST_F(WriteStringTest, GrowsAndShrinksMovingWhatFollows)
{
    ASSERT_TRUE(scn.SeekParam(rec44, 0));
    ASSERT_TRUE(WriteGameString(scn, rec44, QStringLiteral("a much longer line of text"), CODE_PAGE));
    EXPECT_EQ(scn.RecordAt(rec44).params, PStr("a much longer line of text") + P16(38, 1) + P16(38, 2) + P16(38, 3));
    EXPECT_EQ(scn.ReadParamU16(rec44, 3), 3);

    ASSERT_TRUE(scn.SeekParam(rec44, 0));
    ASSERT_TRUE(WriteGameString(scn, rec44, QString(), CODE_PAGE));
    EXPECT_EQ(scn.RecordAt(rec44).params, PStr("") + P16(38, 1) + P16(38, 2) + P16(38, 3));
    EXPECT_EQ(scn.ReadParamU16(rec44, 2), 2);
}

TEST_F(WriteStringTest, LineBreaksAndGameCodePage)
{
    ASSERT_TRUE(scn.SeekParam(rec21, 2));
    ASSERT_TRUE(WriteGameString(scn, rec21, QStringLiteral("유비\r\n관우\n"), CODE_PAGE));
    // 유 = C0 AF, 비 = BA F1, 관 = B0 FC, 우 = BF EC in code page 949.
    EXPECT_EQ(scn.RecordAt(rec21).params, P16(2, 1) + P16(2, 2) + PStr(Hex("c0afbaf10ab0fcbfec0a")));
    ASSERT_TRUE(scn.SeekParam(rec21, 2));
    QByteArray bytes;
    ASSERT_TRUE(scn.ReadStringAtCursor(bytes));
    QString text;
    ASSERT_TRUE(DecodeCodePageStrict(CODE_PAGE, bytes, text));
    EXPECT_EQ(text, QStringLiteral("유비\n관우\n"));
}

TEST_F(WriteStringTest, UnrepresentableTextLeavesTheBytes)
{
    const QByteArray before = scn.RecordAt(rec44).params;
    for (const QString &text : {QStringLiteral("smile 😀"), QStringLiteral("ا"), QStringLiteral("\u0E01")}) {
        ASSERT_TRUE(scn.SeekParam(rec44, 0));
        EXPECT_FALSE(WriteGameString(scn, rec44, text, CODE_PAGE)) << text.toStdString();
        EXPECT_EQ(scn.RecordAt(rec44).params, before);
    }
}

TEST_F(WriteStringTest, EmbeddedZeroWouldCutTheStringAndIsRefused)
{
    // A zero inside the text would end the string early and turn the rest
    // into bytes of the following parameters.
    const QByteArray before = scn.RecordAt(rec44).params;
    ASSERT_TRUE(scn.SeekParam(rec44, 0));
    EXPECT_FALSE(WriteGameString(scn, rec44, QString::fromUtf16(u"ab\0cd", 5), CODE_PAGE));
    EXPECT_EQ(scn.RecordAt(rec44).params, before);
}

TEST_F(WriteStringTest, RefusedWithoutTheStringTagOrOnAnotherRecord)
{
    ASSERT_TRUE(scn.SeekParam(rec21, 0));   // a kind-2 parameter
    EXPECT_FALSE(WriteGameString(scn, rec21, QStringLiteral("x"), CODE_PAGE));
    ASSERT_TRUE(scn.SeekParam(rec44, 0));
    EXPECT_FALSE(WriteGameString(scn, rec21, QStringLiteral("x"), CODE_PAGE));   // cursor is on another record
    EXPECT_EQ(scn.RecordAt(rec21).params, P16(2, 1) + P16(2, 2) + PStr("old"));
}

// ---- variable lists ----

TEST(VarLists, WriteThenReadBack)
{
    Scenario scn;
    const int i = scn.AppendNewCode(5, 2);
    std::vector<uint16_t> a, b;
    ASSERT_TRUE(scn.ReadVarLists(i, a, b));
    EXPECT_EQ(a, (std::vector<uint16_t>{0}));
    EXPECT_TRUE(b.empty());

    ASSERT_TRUE(scn.WriteVarLists(i, {7, 0xFFFF, 300}, {1, 2}));
    EXPECT_EQ(scn.RecordAt(i).params, VarLists({7, 0xFFFF, 300}, {1, 2}));
    ASSERT_TRUE(scn.ReadVarLists(i, a, b));
    EXPECT_EQ(a, (std::vector<uint16_t>{7, 0xFFFF, 300}));
    EXPECT_EQ(b, (std::vector<uint16_t>{1, 2}));

    ASSERT_TRUE(scn.WriteVarLists(i, {}, {}));
    EXPECT_EQ(scn.RecordAt(i).params.size(), 8);
}

TEST(VarLists, BadPayloadsAreFailures)
{
    Scenario scn;
    std::vector<uint16_t> a, b;
    const int empty = scn.AppendRecord({{}, 5, 2});
    EXPECT_FALSE(scn.ReadVarLists(empty, a, b));
    const int badTag = scn.AppendRecord({U16(53) + U16(0) + U16(52) + U16(0), 5, 2});
    EXPECT_FALSE(scn.ReadVarLists(badTag, a, b));
    const int countTooBig = scn.AppendRecord({U16(53) + U16(5) + U16(1), 5, 2});
    EXPECT_FALSE(scn.ReadVarLists(countTooBig, a, b));
}

} // namespace
