// The save: canonical output, what edits of the tree do to the file, the
// structure check that keeps every written file loadable into the same tree,
// and atomic writing that never loses the old file.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include "codetable.h"
#include "scenariodocument.h"
#include "scenario.h"
#include "scenariobuilder.h"
#include "scenariotree.h"
#include "platform.h"
#include "scenariowriter.h"
#include "treecompare.h"
#include "testfiles.h"

using namespace qmtest;

namespace {

using Loaded = LoadedTree;

::testing::AssertionResult SameTree(const ScenarioTree &ta, const Scenario &sa, const ScenarioTree &tb,
                                    const Scenario &sb)
{
    // Damaged trees hold records whose depth does not fit their place; the
    // file follows the tree, so only the shape is compared.
    const std::string diff = TreeDifference(ta, sa, tb, sb, false);
    // The << binds tighter than the ?: operator, so the difference text is streamed into the
    // failure branch alone and shows up as the message of a failing EXPECT_TRUE(SameTree(...)).
    return diff.empty() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << diff;
}

// Fixture for tests that write files. QTemporaryDir gives each test its own empty folder and
// deletes it afterwards, so the default name out.eex can be reused by every test without one
// seeing another's output.
class SaveTest : public ::testing::Test
{
protected:
    QString Path(const QString &name = QStringLiteral("out.eex")) const { return dir.filePath(name); }

    // Loads bytes, saves them through the tree, returns what was written.
    QByteArray RoundTrip(const QByteArray &in, SaveOutcome *outcome = nullptr)
    {
        // Any earlier output is removed before saving. Otherwise a refused save would leave the
        // previous file in place and ReadAll would return stale bytes that could still match. The
        // EXPECTs are not fatal, so a caller gets whatever was read even after a failure was
        // recorded.
        Loaded l(in);
        EXPECT_TRUE(l.ok) << "load error " << l.scn.GetLastError();
        QFile::remove(Path());
        const SaveOutcome out = SaveScenario(l.tree, l.scn, Path());
        if (outcome)
            *outcome = out;
        EXPECT_TRUE(out.ok) << qPrintable(out.message);
        return ReadAll(Path());
    }

    // Hidden entries are listed too, so a temporary file left beside the target by an interrupted
    // save would show up in the comparison.
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    QTemporaryDir dir;
};

const QByteArray TEST3 = Code(3);   // a test code without parameters

// A code with its default parameters, unlike TEST3, which is the bare code number. For code 9 this
// is 8 bytes: 2 for the code, 2 for the parameter tag and 4 for the value. The offsets and
// distances worked out below rely on that size.
QByteArray Plain(int code)
{
    return Code(uint16_t(code), DefaultParams(code));
}

// ---- canonical output ----

TEST_F(SaveTest, NewDocumentIsTheTwentyNineByteExample)
{
    // The expected bytes, in order: 10 of header, a 4-byte table entry holding 14 (0x0e, where the
    // scene starts), section count 1, section length 11, code 2 with an empty string (5 bytes),
    // code 0, block length 2, and the block's own code 0. The section length counts what follows
    // it: 5 + 2 + 2 + 2 = 11. In total 10 + 4 + 2 + 2 + 11 = 29.
    ScenarioDocument doc;
    doc.OnNewDocument();
    ASSERT_TRUE(doc.OnSaveDocument(Path()).ok);
    const QByteArray expected = QByteArray::fromHex("45455800 01020000 0000 0e000000 0100 0b00 0200 050000 0000 0200 0000");
    EXPECT_EQ(ReadAll(Path()), expected);
    EXPECT_EQ(expected.size(), 29);
}

TEST_F(SaveTest, EmptyScenarioIsTheHeaderAlone)
{
    // With no scenes there is no offset table either, so the file is just the 10 header bytes: 4
    // of signature, 4 of version and 2 more that are zero.
    const QByteArray header = QByteArray("EEX\0", 4) + U32(0x201) + U16(0);
    EXPECT_EQ(RoundTrip(header), header);
    // A tree whose root has lost every scene writes the same.
    ScenarioDocument doc;
    doc.OnNewDocument();
    // Removing the scene takes its section and codes along but leaves the root item. This reaches
    // the empty case from an edited document rather than from a loaded file.
    doc.Tree().RemoveItem(doc.Tree().FirstChild(doc.Tree().Root()));
    ASSERT_TRUE(doc.OnSaveDocument(Path()).ok);
    EXPECT_EQ(ReadAll(Path()), header);
}

struct CanonicalCase {
    const char *name;
    QByteArray bytes;
};

// SaveTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. Deriving from TestWithParam as well would bring in a second Test base.
class CanonicalFiles : public SaveTest, public ::testing::WithParamInterface<CanonicalCase> {};

TEST_P(CanonicalFiles, SaveBackByteForByte)
{
    // Both sides are compared as hex so that a mismatch prints readable bytes; the files contain
    // many zero bytes.
    const QByteArray in = GetParam().bytes;
    EXPECT_EQ(RoundTrip(in).toHex(), in.toHex());
}

// Inputs that are already in the form the writer produces, so loading and saving must change
// nothing. Other tests pick entries by position: JumpBackAcrossScenesLandsOnTheTarget uses index
// 7, so a case inserted before that one shifts it. The distance in that case is -31: from the end
// of the jump back over the jump itself (8), the start of its scene up to the block (13), the code
// 0 (2) and the code 9 (8).
std::vector<CanonicalCase> CanonicalCases()
{
    // The two constructs that carry nested blocks. After a code 1 the next code, whatever its
    // number, carries the block; after a run of test codes it is the closing code 0. A chain's
    // code 0 may also be the last code of its block, which FinalChainEndsTheBlock covers by adding
    // no further code 0.
    const QByteArray sub = Code(1) + Plain(9) + Nested(Plain(9) + Code(0));
    const QByteArray chain = TEST3 + TEST3 + Code(0) + Nested(Code(0));
    return {
        {"OneSection", File({Scene({SingleSection(sub + chain + Code(0), "text\nline")})})},
        {"SeveralSections", File({Scene({MultiSection(chain + Code(0)), MultiSection(Code(0)), MultiSection(sub + Code(0))})})},
        {"EmptySectionAmongSeveral", File({Scene({MultiSection({}), MultiSection(Code(0))})})},
        {"TestCodeAfterSubEvent", File({Scene({SingleSection(Code(1) + TEST3 + Nested(Code(0)) + Code(0))})})},
        {"FinalChainEndsTheBlock", File({Scene({SingleSection(Plain(9) + chain)})})},
        // Distance 0 lands on the next code, -8 on the jump itself, negative backwards.
        {"JumpToNext", File({Scene({SingleSection(Code(118, P32(0)) + Code(0))})})},
        {"JumpToItself", File({Scene({SingleSection(Code(118, P32(-8)) + Code(0))})})},
        {"JumpBackAcrossScenes",
         File({Scene({SingleSection(Plain(9) + Code(0))}), Scene({SingleSection(Code(118, P32(-31)) + Code(0))})})},
        {"TwoScenes", File({Scene({SingleSection(Code(0))}), Scene({MultiSection(Code(0)), MultiSection(Code(0))})})},
        // A jump whose parameter tag is not 4 keeps its tag.
        {"JumpWithOtherTagKeepsItsTag", File({Scene({SingleSection(Plain(9) + Code(118, P32(0, 7)) + Code(0))})})},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, CanonicalFiles, ::testing::ValuesIn(CanonicalCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SaveTest, JumpBackAcrossScenesLandsOnTheTarget)
{
    // The case above only proves itself if -48 is a real code start: check it.
    Loaded l(CanonicalCases()[7].bytes);
    // A byte-for-byte round trip would not show whether the distance really reaches a code. So the
    // jump is resolved to a record index here and the code found there is checked.
    ASSERT_TRUE(l.ok);
    int32_t target = -1;
    // The path goes down through the second scene, its only section, the code 0 at row 1 that
    // carries the section's block, and the first code of that block, which is the jump.
    const int jump = l.tree.GetRecordIndex(l.tree.Child(l.tree.Child(l.tree.Child(l.tree.Child(l.tree.Root(), 1), 0), 1), 0));
    ASSERT_TRUE(l.scn.GetJumpTarget(jump, target));
    EXPECT_EQ(l.scn.GetCode(target), 9);
}

// An input the loader accepts although the writer would not produce it, paired with the bytes
// expected after one load and save.
struct LiberalCase {
    const char *name;
    QByteArray liberal;
    QByteArray canonical;
};

class LiberalFiles : public SaveTest, public ::testing::WithParamInterface<LiberalCase> {};

TEST_P(LiberalFiles, ComeBackInCanonicalForm)
{
    EXPECT_EQ(RoundTrip(GetParam().liberal).toHex(), GetParam().canonical.toHex());
}

std::vector<LiberalCase> LiberalCases()
{
    // Scene a has one section and scene b has two, so the cases built from them cover both section
    // layouts.
    const QByteArray a = Scene({SingleSection(Plain(9) + Code(0), "a")});
    const QByteArray b = Scene({MultiSection(Code(0)), MultiSection(Plain(9) + Code(0))});
    const QByteArray canonicalAB = File({a, b});

    // Six bytes from offset 4 are replaced, the 4-byte version and the 2 bytes after it. The save
    // must put back 0x201 and 0 instead of carrying the loaded values over.
    QByteArray version = canonicalAB;
    version.replace(4, 6, QByteArray::fromHex("070300000900"));

    // Three scenes stored A, C, B with gaps; the first entry also gives the count.
    const QByteArray c = Scene({SingleSection(Code(0), "c")});
    // The header is 10 bytes and three table entries take 12, so the table ends at 22. The gap of
    // 3 bytes is deliberately shorter than one entry: (25 - 10) / 4 still rounds down to 3 scenes,
    // while a gap of 4 would read as a fourth entry.
    const QByteArray head = QByteArray("EEX\0", 4) + U32(0x201) + U16(0);
    const uint32_t offA = 22 + 3;
    const uint32_t offC = offA + uint32_t(a.size()) + 5;
    const uint32_t offB = offC + uint32_t(c.size());
    // The table lists a, b, c while the bytes are stored a, c, b. The expected file has the scenes
    // in table order, packed without the 3-byte and 5-byte gaps.
    QByteArray shuffled = head + U32(offA) + U32(offB) + U32(offC) + QByteArray(3, '\x7f') + a +
                          QByteArray(5, '\0') + c + b;

    // The same scene listed twice.
    QByteArray shared = head + U32(18) + U32(18) + a;

    // Wrong section length in a one-section scene.
    QByteArray badLength = File({a});
    // Offset 16 is the length field of the single section: 10 of header, 4 of table and 2 of
    // section count come before it. The value becomes 0x155 = 341, far more than the scene holds,
    // and the save must write the real length again.
    badLength[16] = char(0x55);
    badLength[17] = char(0x01);

    // The expected form of a test chain closed by something other than code 0. The input holds
    // just the 2-byte number in that place, without parameters, and the save writes 0 there
    // whatever the number was.
    const QByteArray body = TEST3 + Code(0) + Nested(Code(0)) + Code(0);
    auto chainEndedBy = [&](uint16_t end) {
        return File({Scene({SingleSection(TEST3 + U16(end) + Nested(Code(0)) + Code(0))})});
    };
    // Scene b jumps back into a with tags 4 and 7. Stored a, c, b with gaps,
    // the distances span c and the gaps; stored canonically they do not.
    auto bJumpingBy = [](int32_t d4, int32_t d7) {
        return Scene({MultiSection(Code(0)), MultiSection(Code(118, P32(d4)) + Code(118, P32(d7, 7)) + Code(0))});
    };
    // Offsets inside the scenes are found by searching the built bytes, so they stay right if the
    // text of a scene changes. The jumps are built with distance 0 just for this search; since the
    // value has a fixed width, the offsets hold for the real distances too.
    const int target = int(a.indexOf(Plain(9)));
    const int jump4 = int(bJumpingBy(0, 0).indexOf(Code(118, P32(0))));
    // A distance is counted from the end of the jump, which is 8 bytes long. The first jump
    // therefore subtracts 8, and the second, which starts 8 bytes later, subtracts 16 for the same
    // target.
    auto distances = [&](int offA, int offB) {
        const int toTarget = offA + target - (offB + jump4);
        return std::pair{toTarget - 8, toTarget - 16};
    };
    // In the stored file b starts 45 bytes after a (70 - 25), in the canonical one 24 bytes after
    // it. The 21 bytes between these are the 5-byte gap and the 16 bytes of c, so both backward
    // distances must become 21 shorter on saving.
    const auto [liberal4, liberal7] = distances(int(offA), int(offB));
    const auto [canonical4, canonical7] = distances(22, 22 + int(a.size()));
    const QByteArray jumpsShuffled = head + U32(offA) + U32(offB) + U32(offC) + QByteArray(3, '\x7f') + a +
                                     QByteArray(5, '\0') + c + bJumpingBy(liberal4, liberal7);

    return {
        {"VersionAndReserved", version, canonicalAB},
        {"JumpsOfEveryTagAcrossMovedScenes", jumpsShuffled, File({a, bJumpingBy(canonical4, canonical7), c})},
        {"ScenesOutOfOrderWithGaps", shuffled, File({a, b, c})},
        {"SharedScene", shared, File({a, a})},
        {"OneSectionLengthIgnored", badLength, File({a})},
        {"ChainEndedByCode2", chainEndedBy(2), File({Scene({SingleSection(body)})})},
        {"ChainEndedBy500", chainEndedBy(500), File({Scene({SingleSection(body)})})},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, LiberalFiles, ::testing::ValuesIn(LiberalCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- edits of the tree ----

class EditedTree : public SaveTest
{
protected:
    // One scene, one section: code 9 (a), jump -> b, code 9 (b), code 9 (c), code 0.
    // Code 9 has one 32-bit parameter: 8 bytes in the file.
    // Records: 0 scene, 1 section, 2 code 2, 3 code 0, 4 a, 5 jump, 6 b, 7 c, 8 code 0.
    void SetUp() override
    {
        // The jump's distance of 0 makes it target the code right after it, b. The loader turns
        // that into a record index, so later edits can move either end without touching the jump's
        // parameter.
        ASSERT_TRUE(doc.OnOpenDocument(Write(File({Scene({SingleSection(
                                                 Code(9, P32(1)) + Code(118, P32(0)) + Code(9, P32(2)) +
                                                 Code(9, P32(3)) + Code(0))})})))
                        .opened);
        // A partial load would give other rows and record numbers than the ones listed above, and
        // the tests would then fail for misleading reasons.
        ASSERT_FALSE(doc.LoadWasPartial());
        block = doc.Tree().Child(doc.Tree().FirstChild(doc.Tree().FirstChild(doc.Tree().Root())), 1);
        ASSERT_EQ(doc.Tree().ChildCount(block), 5);
    }
    QString Write(const QByteArray &bytes)
    {
        const QString p = Path(QStringLiteral("in.eex"));
        WriteAll(p, bytes);
        return p;
    }
    // Looks the row up in the tree as it is now, so after a removal or move the same number names
    // another item. Tests that need one item across edits take its handle first.
    TreeItem Item(int row) const { return doc.Tree().Child(block, row); }
    int32_t SavedJumpDistance()
    {
        // Reads the distance straight from the file, independent of the loader. The jump is
        // expected at 10 + 4 + 2 + 2 + 5 + 2 + 2 + 8 = 35, which holds only while exactly one
        // 8-byte code precedes it in the block. Its value starts 4 bytes in, after the code and
        // the tag, in little-endian order.
        const QByteArray f = ReadAll(Path());
        // The jump follows header, table, section count/length, code 2 with its
        // empty string, code 0, block length and code 9.
        const int at = 10 + 4 + 2 + 2 + 5 + 2 + 2 + 8;
        EXPECT_EQ(uint8_t(f[at]), 118);
        return int32_t(uint8_t(f[at + 4]) | uint8_t(f[at + 5]) << 8 | uint8_t(f[at + 6]) << 16 | uint8_t(f[at + 7]) << 24);
    }

    ScenarioDocument doc;
    TreeItem block = NO_ITEM;
};

TEST_F(EditedTree, DeletedCodeIsDroppedAndIndicesShrink)
{
    // Handles are taken before the removal because they outlive both the edit and the save, while
    // rows and record indices change.
    const TreeItem c = Item(3);
    const TreeItem last = Item(4);
    doc.Tree().RemoveItem(Item(0));
    ASSERT_TRUE(doc.OnSaveDocument(Path()).ok);
    // A successful save also brings the open document into line with the file: the record of the
    // removed item is dropped, 9 become 8, and the later ones move down by one, so c goes from 7
    // to 6 and the last code 0 from 8 to 7.
    EXPECT_EQ(doc.GetScenario().GetCount(), 8);
    EXPECT_EQ(doc.Tree().GetRecordIndex(c), 6);
    EXPECT_EQ(doc.Tree().GetRecordIndex(last), 7);
    Loaded back(ReadAll(Path()));
    ASSERT_TRUE(back.ok);
    EXPECT_TRUE(SameTree(doc.Tree(), doc.GetScenario(), back.tree, back.scn));
    // The block now starts with the jump, which targets b.
    int32_t target = -1;
    // In the saved file records 0 to 3 are the scene, the section, code 2 and its code 0, so the
    // jump is record 4 and b is record 5. Reading b's parameter back as 2 proves that the target
    // is the right one of the two code 9 items left.
    ASSERT_TRUE(back.scn.GetJumpTarget(4, target));
    EXPECT_EQ(target, 5);
    int32_t value = 0;
    ASSERT_TRUE(back.scn.SeekParam(5, 0) && back.scn.ReadS32AtCursor(value));
    EXPECT_EQ(value, 2);
}

TEST_F(EditedTree, MovingTheTargetOrTheJumpChangesTheDistance)
{
    // An unedited save is the baseline: the jump still reaches the code directly behind it.
    EXPECT_TRUE(doc.OnSaveDocument(Path()).ok);
    EXPECT_EQ(SavedJumpDistance(), 0);
    // Target b after c: the jump now skips c.
    ASSERT_TRUE(doc.Tree().MoveItem(Item(2), block, 3));
    EXPECT_TRUE(doc.OnSaveDocument(Path()).ok);
    // The block is now a, jump, c, b, code 0. MoveItem counts the row after the item has been
    // taken out, which is why row 3 puts b behind c. The 8 bytes of c lie between the jump's end
    // and b.
    EXPECT_EQ(SavedJumpDistance(), 8);
    // The jump behind its target: backwards.
    ASSERT_TRUE(doc.Tree().MoveItem(Item(3), block, 0));
    ASSERT_TRUE(doc.Tree().MoveItem(Item(1), block, 3));   // b, jump, c, a: the jump keeps its offset
    // One 8-byte code still precedes the jump, now b instead of a, so SavedJumpDistance reads the
    // right place.
    EXPECT_TRUE(doc.OnSaveDocument(Path()).ok);
    Loaded back(ReadAll(Path()));
    ASSERT_TRUE(back.ok);
    EXPECT_TRUE(SameTree(doc.Tree(), doc.GetScenario(), back.tree, back.scn));
    // b starts at 27 and the jump ends at 43, so the distance is 27 - 43 = -16: the jump's own 8
    // bytes and the 8 of b.
    EXPECT_EQ(SavedJumpDistance(), -8 - 8);
}

TEST_F(EditedTree, JumpToDeletedItemIsRefusedAndNothingChanges)
{
    // A file already at the target shows whether a refused save touches it.
    WriteAll(Path(), "old");
    const TreeItem jump = Item(1);
    doc.Tree().RemoveItem(Item(2));
    doc.MarkModified();
    const SaveOutcome out = doc.OnSaveDocument(Path());
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, QStringLiteral("무효인도전"));
    EXPECT_EQ(out.item, jump);
    EXPECT_FALSE(out.renumbered);
    EXPECT_EQ(ReadAll(Path()), QByteArray("old"));
    // The record of the removed item stays in the scenario, since records are dropped by a
    // successful save and this one was refused. For the same reason c, now at row 2, still has its
    // old index 7.
    EXPECT_EQ(doc.GetScenario().GetCount(), 9);
    EXPECT_EQ(doc.Tree().GetRecordIndex(Item(2)), 7);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(EditedTree, AJumpFaultIsToldBeforeAStructureFault)
{
    // Handles are taken first because rows shift with each removal. Once b is gone, row 3 is the
    // final code 0, which leaves the block as a, jump, c with two faults at once: a lost target
    // and a wrong last code.
    const TreeItem jump = Item(1);
    const TreeItem c = Item(3);
    doc.Tree().RemoveItem(Item(2));   // the jump's target
    doc.Tree().RemoveItem(Item(3));   // and the code 0 that ends the block
    const SaveOutcome out = doc.OnSaveDocument(Path());
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, QStringLiteral("무효인도전"));
    EXPECT_EQ(out.item, jump);
    // Without the jump, the block's end is what is wrong.
    doc.Tree().RemoveItem(jump);
    // The last code of the block is the one named, here c.
    const SaveOutcome next = doc.OnSaveDocument(Path());
    EXPECT_FALSE(next.ok);
    EXPECT_EQ(next.message, QStringLiteral("블록의 마지막 코드는 Code0이어야 함"));
    EXPECT_EQ(next.item, c);
}

TEST_F(EditedTree, NewRecordsAppendedByEditsAreWrittenInTreeOrder)
{
    Scenario &scn = doc.GetScenario();
    // New records go to the end of the record list, so this one is number 9 whatever its place in
    // the tree. Depth 3 fits a code inside the section's block.
    const int rec = scn.AppendNewCode(9, 3);
    doc.Tree().InsertBefore(Item(0), rec);
    ASSERT_TRUE(doc.OnSaveDocument(Path()).ok);
    // Saving renumbers records in tree order, so the new code moves from 9 to 4, directly after
    // the code 0 that carries the block.
    EXPECT_EQ(doc.Tree().GetRecordIndex(Item(0)), 4);
    EXPECT_EQ(scn.GetCount(), 10);
    Loaded back(ReadAll(Path()));
    EXPECT_TRUE(SameTree(doc.Tree(), scn, back.tree, back.scn));
}

// ---- the structure check ----

// A tree with every kind of block: scene 0 of one section with a sub-event and a
// test chain, scene 1 of two sections.
class Damaged : public SaveTest
{
protected:
    // Rows of body used through B(): 0 is the code 1, 1 its head with a block, 2 and 3 the test
    // codes, 4 the code 0 with the chain's block, 5 the final code 0. sec10 holds a code 9 and a
    // code 0, sec11 a single code 0.
    void SetUp() override
    {
        const QByteArray sub = Code(1) + Plain(9) + Nested(Code(0));
        const QByteArray chain = TEST3 + TEST3 + Code(0) + Nested(Plain(9) + Code(0));
        l = std::make_unique<Loaded>(File({Scene({SingleSection(sub + chain + Code(0))}),
                                           Scene({MultiSection(Plain(9) + Code(0)), MultiSection(Code(0))})}));
        ASSERT_TRUE(l->ok);
        ScenarioTree &t = l->tree;
        scene0 = t.Child(t.Root(), 0);
        scene1 = t.Child(t.Root(), 1);
        single = t.FirstChild(scene0);
        body = t.Child(single, 1);   // the code 0 that carries the section's block
        // body: code 1, head, test, test, code 0 {code 9, code 0}, code 0
        sec10 = t.Child(scene1, 0);
        sec11 = t.Child(scene1, 1);
    }

    // Saves and expects a refusal naming item with message; nothing written or changed.
    void ExpectRefused(TreeItem item, const QString &message)
    {
        // The record count and the index of each item are taken before the save, since a refused
        // save must not have begun renumbering. The target must not exist beforehand: a test that
        // has already saved once has to delete the file before calling this.
        const int records = l->scn.GetCount();
        std::vector<int> indices;
        for (TreeItem it : l->tree.PreOrder())
            indices.push_back(l->tree.GetRecordIndex(it));
        const SaveOutcome out = SaveScenario(l->tree, l->scn, Path());
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.message, message);
        EXPECT_EQ(out.item, item);
        EXPECT_FALSE(QFile::exists(Path()));
        EXPECT_EQ(l->scn.GetCount(), records);
        std::vector<int> after;
        for (TreeItem it : l->tree.PreOrder())
            after.push_back(l->tree.GetRecordIndex(it));
        EXPECT_EQ(after, indices);
    }
    // Adds a record without an item; the caller places it in the tree. The depth is always 2, even
    // for deeper places, because the writer goes by the tree and not by the stored depth.
    int NewCode(int code) { return l->scn.AppendNewCode(code, 2); }
    TreeItem B(int row) { return l->tree.Child(body, row); }

    std::unique_ptr<Loaded> l;
    TreeItem scene0 = NO_ITEM, scene1 = NO_ITEM, single = NO_ITEM, body = NO_ITEM, sec10 = NO_ITEM, sec11 = NO_ITEM;
};

TEST_F(Damaged, UndamagedTreeSaves)
{
    // Proves the starting tree is valid, so each refusal below comes from the damage made there
    // and not from the fixture.
    EXPECT_TRUE(SaveScenario(l->tree, l->scn, Path()).ok);
}

TEST_F(Damaged, SceneWithoutSections)
{
    l->tree.RemoveItem(sec10);
    l->tree.RemoveItem(sec11);
    ExpectRefused(scene1, QStringLiteral("Scene에 Section이 없음: Section을 하나 이상 넣어야 함"));
}

TEST_F(Damaged, OneSectionScene)
{
    // Each of the first two blocks takes its item out again. The last two build on each other: the
    // code 0 first loses its block, then both codes go, so the blocks cannot be reordered.
    const QString rule = QStringLiteral(
        "Section이 하나뿐인 Scene에서는 Section 아래에 Code2와, 그 다음에 하위 블록을 가진 Code0만 있어야 함");
    ScenarioTree &t = l->tree;
    {
        SCOPED_TRACE("a code before code 2");
        const TreeItem x = t.InsertChildAt(single, 0, NewCode(9));
        ExpectRefused(x, rule);
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("a code after the code 0");
        const TreeItem x = t.AppendChild(single, NewCode(9));
        ExpectRefused(x, rule);
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("the code 0 without its block");
        // Children gives a view of the tree's own list, which RemoveItem changes. The handles are
        // copied out first so that the loop does not walk a list that is shrinking.
        const std::span<const TreeItem> shown = t.Children(body);
        const std::vector<TreeItem> kids(shown.begin(), shown.end());
        for (TreeItem k : kids)
            t.RemoveItem(k);
        ExpectRefused(body, rule);
    }
    {
        SCOPED_TRACE("no codes");
        t.RemoveItem(t.FirstChild(single));
        t.RemoveItem(t.FirstChild(single));
        ExpectRefused(single, rule);
    }
}

TEST_F(Damaged, BlockRules)
{
    // Each block damages one rule and then undoes it, so the next one starts from a valid tree.
    // The last block is not undone and has to stay last.
    ScenarioTree &t = l->tree;
    const QString noBlock = QStringLiteral("이 코드는 하위 블록을 가질 수 없음");
    const QString chainEnd = QStringLiteral("조건 코드 다음에는 하위 블록을 가진 Code0이 와야 함");
    {
        SCOPED_TRACE("code 0 carrying a block without a test code, in a scene of several sections");
        // In a scene of several sections the codes sit directly under the section, so no code 0 is
        // needed to carry the section's block. One with children is therefore valid only as the
        // end of a test chain, and a code 9 stands before this one.
        const TreeItem end = t.Child(sec10, 1);
        const TreeItem x = t.AppendChild(end, NewCode(0));
        ExpectRefused(end, QStringLiteral("하위 블록을 가진 Code0 앞에는 조건 코드가 있어야 함"));
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("a plain code with children");
        const TreeItem plain = t.Child(sec10, 0);
        const TreeItem x = t.AppendChild(plain, NewCode(0));
        ExpectRefused(plain, noBlock);
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("a test code of a chain with children");
        const TreeItem x = t.AppendChild(B(3), NewCode(0));
        ExpectRefused(B(3), noBlock);
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("block not ending with code 0");
        // The named item is the code that now stands last, not the code 0 before it.
        const TreeItem end = t.Child(sec10, 1);
        const TreeItem x = t.InsertAfter(end, NewCode(9));
        ExpectRefused(x, QStringLiteral("블록의 마지막 코드는 Code0이어야 함"));
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("test chain ended by another code");
        // The test code left open is named, not the code that follows it.
        const TreeItem x = t.InsertBefore(B(4), NewCode(9));
        // The new code 9 stands between the tests at rows 2 and 3 and their code 0. Of the two
        // tests the last one is reported.
        ExpectRefused(B(3), chainEnd);
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("test chain running off the block");
        // The section becomes code 0, code 3. It also fails to end with code 0, but the open chain
        // is what gets reported.
        const TreeItem a = t.AppendChild(sec11, NewCode(3));
        ExpectRefused(a, chainEnd);
        t.RemoveItem(a);
    }
    {
        SCOPED_TRACE("code after a sub-event without a block");
        // The inserted code 9 takes the place of the sub-event's head, directly after the code 1,
        // and has no block. The former head with its block now comes one row later.
        const TreeItem x = t.InsertAfter(B(0), NewCode(9));
        ExpectRefused(x, QStringLiteral("자사건(Code1) 다음 코드에는 하위 블록이 있어야 함"));
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("chain end code 0 that lost its block");
        // The code 0 itself stays, but without children it no longer counts as the end of the
        // chain, so the last test code is named rather than the code 0.
        const std::span<const TreeItem> shown = t.Children(B(4));
        const std::vector<TreeItem> kids(shown.begin(), shown.end());
        for (TreeItem k : kids)
            t.RemoveItem(k);
        ExpectRefused(B(3), chainEnd);
    }
}

TEST_F(Damaged, RecordsTheFileCannotHold)
{
    ScenarioTree &t = l->tree;
    Scenario &scn = l->scn;
    {
        SCOPED_TRACE("two items on one record");
        // After the insert the original item is at row 1. It is the second in tree order to use
        // the record, and the second one is the one reported.
        const TreeItem x = t.InsertBefore(t.Child(sec10, 0), t.GetRecordIndex(t.Child(sec10, 0)));
        ExpectRefused(t.Child(sec10, 1), QStringLiteral("두 항목이 같은 명령 기록을 가리킴"));
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("a record index past the end");
        // Five past the end, so the index stays out of range for the record list as it stands at
        // the save.
        const TreeItem x = t.InsertBefore(t.Child(sec10, 0), scn.GetCount() + 5);
        ExpectRefused(x, QStringLiteral("항목이 가리키는 명령 기록이 없음"));
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("a section record among codes");
        const TreeItem x = t.InsertBefore(t.Child(sec10, 0), scn.AppendNewCode(CODE_SECTION, 1));
        ExpectRefused(x, QStringLiteral("코드 자리에 Scene이나 Section이 있음"));
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("a section where a scene belongs");
        const TreeItem x = t.AppendChild(t.Root(), scn.AppendNewCode(CODE_SECTION, 1));
        ExpectRefused(x, QStringLiteral("Scene 자리에 Scene이 아닌 항목이 있음"));
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("parameter bytes the loader would read differently");
        // Code 9 needs 6 parameter bytes, a 2-byte tag and a 4-byte value. Cutting them to 3
        // leaves half a value, and a loader reading the file would take the missing bytes from the
        // code that follows.
        const int r = NewCode(9);
        CodeRecord rec;
        rec.params = DefaultParams(9).left(3);
        scn.SetRecord(r, rec);
        const TreeItem x = t.InsertBefore(t.Child(sec10, 0), r);
        ExpectRefused(x, QStringLiteral("코드의 인자 데이터가 손상됨"));
        t.RemoveItem(x);
    }
    {
        SCOPED_TRACE("a loaded record given bytes the loader would read differently");
        // The same damage on a record that came from the loader: having been loaded once must not
        // exempt a record from the check. The original bytes are put back at the end.
        const TreeItem x = t.Child(sec10, 0);
        const int r = t.GetRecordIndex(x);
        const CodeRecord loaded = scn.GetRecord(r);
        CodeRecord cut = loaded;
        cut.params.chop(1);
        ASSERT_TRUE(scn.SetRecord(r, cut));
        ExpectRefused(x, QStringLiteral("코드의 인자 데이터가 손상됨"));
        ASSERT_TRUE(scn.SetRecord(r, loaded));
    }
}

TEST_F(Damaged, ReorderRefusesItemsSharingARecord)
{
    ScenarioTree &t = l->tree;
    // The reorder needs one item per record, because it gives each record a single new place. With
    // a shared record it must return false before changing anything, so both the items' indices
    // and the records' parameters are compared with copies made beforehand.
    t.InsertBefore(t.Child(sec10, 0), t.GetRecordIndex(t.Child(sec10, 0)));
    std::vector<int> before;
    for (TreeItem it : t.PreOrder())
        before.push_back(t.GetRecordIndex(it));
    std::vector<CodeRecord> records;
    for (int i = 0; i < l->scn.GetCount(); ++i)
        records.push_back(l->scn.GetRecord(i));
    EXPECT_FALSE(ReorderToTree(t, l->scn));
    std::vector<int> after;
    for (TreeItem it : t.PreOrder())
        after.push_back(t.GetRecordIndex(it));
    EXPECT_EQ(after, before);
    ASSERT_EQ(l->scn.GetCount(), int(records.size()));
    for (int i = 0; i < l->scn.GetCount(); ++i)
        EXPECT_EQ(l->scn.RecordAt(i).params, records[size_t(i)].params);
}

TEST_F(Damaged, LengthsOverSixteenBits)
{
    ScenarioTree &t = l->tree;
    Scenario &scn = l->scn;
    // Code 2 carries a string; 40000 bytes twice exceeds a 16-bit length.
    auto bigCode = [&]() {
        // One such code fits in a 16-bit length (40000 is below 65535), two do not (80000). Each
        // call appends a fresh record, since two items must not share one.
        const int r = NewCode(2);
        CodeRecord rec;
        rec.params = PStr(QByteArray(40000, 'x'));
        scn.SetRecord(r, rec);
        return r;
    };
    {
        SCOPED_TRACE("section body");
        const TreeItem a = t.InsertChildAt(sec10, 0, bigCode());
        ASSERT_TRUE(SaveScenario(t, scn, Path()).ok);   // one fits
        const TreeItem b = t.InsertChildAt(sec10, 0, bigCode());
        // The save above succeeded and left a file, and ExpectRefused requires that none exists.
        QFile::remove(Path());
        ExpectRefused(sec10, QStringLiteral("Section의 내용이 65535바이트를 넘음: Section을 나누어야 함"));
        t.RemoveItem(a);
        t.RemoveItem(b);
    }
    {
        SCOPED_TRACE("nested block");
        // The blocks and the section around this one grow past 65535 as well, since they contain
        // it. The innermost carrier is named, the place where splitting has to start.
        const TreeItem chainEnd = B(4);
        t.InsertChildAt(chainEnd, 0, bigCode());
        t.InsertChildAt(chainEnd, 0, bigCode());
        ExpectRefused(chainEnd, QStringLiteral("하위 블록이 65535바이트를 넘음: 블록을 나누어야 함"));
    }
}

TEST_F(Damaged, NestingDeeperThanTheLoaderReads)
{
    ScenarioTree &t = l->tree;
    // Sub-events inside sub-events, down to one level more than the loader allows.
    TreeItem carrier = t.Child(sec11, 0);   // the section's code 0 gets a code 1 before it
    TreeItem parentBlock = sec11;
    TreeItem deepest = NO_ITEM;
    for (int level = 1; level <= Scenario::MAX_BLOCK_NESTING; ++level) {
        // Each round puts a code 1 and a head before the carrier and gives the head a block with
        // one code 0, which becomes the next carrier. The tree stays valid in every other respect,
        // so depth is the single reason for a refusal. MAX_BLOCK_NESTING rounds are one too many,
        // so the section's own body uses up one of the allowed levels.
        t.InsertBefore(carrier, NewCode(1));
        const TreeItem head = t.InsertBefore(carrier, NewCode(9));
        const TreeItem end = t.AppendChild(head, NewCode(0));
        parentBlock = head;
        carrier = end;
        deepest = head;
    }
    (void)parentBlock;
    ExpectRefused(deepest, QStringLiteral("블록이 너무 깊게 중첩됨"));
    // One level less saves and loads back into the same tree.
    const TreeItem up = t.Parent(deepest);
    // The code 1 in front of the deepest head has to go with it. Left alone it would demand a
    // block from the code 0 behind it, and the save would be refused for another reason.
    const TreeItem sub = t.PrevSibling(deepest);
    t.RemoveItem(sub);
    t.RemoveItem(deepest);
    const SaveOutcome out = SaveScenario(t, l->scn, Path());
    ASSERT_TRUE(out.ok) << qPrintable(out.message) << " " << t.Level(up);
    Loaded back(ReadAll(Path()));
    EXPECT_TRUE(back.ok);
    EXPECT_TRUE(SameTree(t, l->scn, back.tree, back.scn));
}

// ---- property tests ----

TEST_F(SaveTest, RandomScenariosSaveLoadAndSaveAgainIdentically)
{
    // The seed is fixed, so a failing scenario number can be reproduced. Scenes cycle through 1 to
    // 5 and nesting through 1 to 4; as 5 and 4 share no factor, 60 rounds cover all 20 pairs three
    // times.
    std::mt19937 rng(20240611);
    for (int n = 0; n < 60; ++n) {
        GenOptions opt;
        opt.scenes = 1 + n % 5;
        opt.maxNesting = 1 + n % 4;
        const QByteArray in = RandomScenario(rng, opt);
        // The generator must produce canonical bytes for this comparison to hold. The second save
        // then starts from the written file and must give the same bytes again.
        const QByteArray once = RoundTrip(in);
        ASSERT_EQ(once.toHex(), in.toHex()) << "scenario " << n;
        Loaded a(once);
        ASSERT_TRUE(a.ok);
        ASSERT_TRUE(SaveScenario(a.tree, a.scn, Path(QStringLiteral("again.eex"))).ok);
        ASSERT_EQ(ReadAll(Path(QStringLiteral("again.eex"))), once) << "scenario " << n;
    }
}

// Random edits, some of them breaking the format's rules: each save is either
// refused (writing nothing) or loads back into exactly the tree that was saved.
TEST_F(SaveTest, RandomDamageIsRefusedOrLoadsBackIntoTheSameTree)
{
    std::mt19937 rng(77);
    // Both ends are included, so upper bounds are given as size - 1.
    auto rand = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int saved = 0, refused = 0;
    for (int n = 0; n < 300; ++n) {
        GenOptions opt;
        opt.scenes = rand(1, 3);
        opt.maxCodesPerBlock = 5;
        Loaded l(RandomScenario(rng, opt));
        ASSERT_TRUE(l.ok);
        ScenarioTree &t = l.tree;
        const int edits = rand(1, 3);
        for (int e = 0; e < edits; ++e) {
            // The list is taken anew for each edit because the previous one may have removed or
            // added items. It leaves out the root, so the root is never removed or moved, and it
            // is empty once all scenes are gone.
            const std::vector<TreeItem> items = t.PreOrder();
            if (items.empty())
                break;
            const TreeItem x = items[size_t(rand(0, int(items.size()) - 1))];
            const TreeItem y = items[size_t(rand(0, int(items.size()) - 1))];
            switch (rand(0, 3)) {
            case 0:
                t.RemoveItem(x);
                break;
            case 1:
                // The row counts after x is taken out, so a parent that already holds x has one
                // place fewer: with 3 children the last valid row is 2. A move of an item into
                // itself or its own subtree is refused and leaves the tree as it was.
                t.MoveItem(x, y, rand(0, t.ChildCount(y) - (t.Parent(x) == y ? 1 : 0)));
                break;
            case 2: {
                // A new code where the user might put one, with its depth.
                const int code = rand(0, 20) == 0 ? int(CODE_SUBEVENT) : rand(0, CODE_COUNT - 1);
                // An item's depth is its level less one: a scene has level 1 and depth 0. The
                // sub-event code gets an extra chance of one in 21, on top of its share of the
                // even draw.
                t.InsertBefore(x, l.scn.AppendNewCode(code, uint32_t(t.Level(x) - 1)));
                break;
            }
            default:
                // Code 0 is favoured, at least one time in four, because a block must end with it;
                // otherwise almost every append would be refused. The fixed depth 2 often does not
                // fit the place, which SameTree allows for.
                t.AppendChild(x, l.scn.AppendNewCode(rand(0, 3) == 0 ? 0 : rand(0, CODE_COUNT - 1), 2));
                break;
            }
        }
        // Each case has its own file name, so the check that nothing was written cannot be upset
        // by an earlier case that saved.
        const QString path = Path(QStringLiteral("damaged%1.eex").arg(n));
        const SaveOutcome out = SaveScenario(t, l.scn, path);
        if (!out.ok) {
            ++refused;
            EXPECT_FALSE(out.message.isEmpty());
            // The item must still be in the tree, so that the fault can be shown to the user at
            // its place.
            EXPECT_TRUE(t.IsValid(out.item)) << qPrintable(out.message);
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        ++saved;
        Loaded back(ReadAll(path));
        ASSERT_TRUE(back.ok) << "case " << n << ": load error " << back.scn.GetLastError();
        ASSERT_TRUE(SameTree(t, l.scn, back.tree, back.scn)) << "case " << n;
    }
    // Both outcomes must really have been exercised.
    EXPECT_GT(saved, 30);
    // Without these bounds the test could pass while nearly all cases ended the same way, and the
    // other branch would go unchecked.
    EXPECT_GT(refused, 30);
}

TEST_F(SaveTest, EarlyDiskFlushGoesThroughTheFolderOfTheFile)
{
#ifdef Q_OS_LINUX
    ASSERT_TRUE(WriteAll(Path(), QByteArray("EEX\0", 4)));
    if (!platform::DISK_HINTS) {
        EXPECT_FALSE(platform::StartEarlyDiskFlush(Path()));   // the portable build gives no hint
        return;
    }
    EXPECT_TRUE(platform::StartEarlyDiskFlush(Path()));                                  // the file exists
    EXPECT_TRUE(platform::StartEarlyDiskFlush(Path(QStringLiteral("new.eex"))));         // it does not yet
    EXPECT_FALSE(platform::StartEarlyDiskFlush(Path() + QStringLiteral("/x.eex")));      // the "folder" is a file
    EXPECT_FALSE(platform::StartEarlyDiskFlush(Path(QStringLiteral("missing/x.eex"))));  // no such folder
    // A pipe in the file's place is not opened (that would wait for a writer):
    // the folder serves.
    const QString pipe = Path(QStringLiteral("pipe.eex"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_TRUE(platform::StartEarlyDiskFlush(pipe));
#else
    GTEST_SKIP() << "only Linux flushes ahead";
#endif
}

// ---- writing that fails ----

// Passes writes on to the file until its budget is spent, then fails.
class FailingDevice : public QIODevice
{
public:
    FailingDevice(QIODevice *file, qint64 budget) : m_file(file), m_budget(budget)
    {
        // Unbuffered makes each write reach writeData directly. With Qt's buffer in between, the
        // failure would come at another point than the budget says.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 n) override
    {
        // The write that crosses the budget is passed on in part and returns the smaller count;
        // the next one gets -1 and the error text. The writer thus meets both a short write and a
        // plain error.
        if (m_budget <= 0) {
            setErrorString(QStringLiteral("injected write failure"));
            return -1;
        }
        const qint64 w = m_file->write(data, std::min(n, m_budget));
        m_budget -= w;
        return w;
    }

private:
    QIODevice *m_file;
    qint64 m_budget;
};

class FailedSave : public SaveTest
{
protected:
    void SetUp() override
    {
        std::mt19937 rng(5);
        GenOptions opt;
        opt.targetBytes = 3 << 20;   // several write pieces
        // The document is opened from in.eex and saved to out.eex, which already holds other
        // content. It is marked as modified so that ExpectOldFileKept can tell that a failed save
        // leaves the mark in place.
        ASSERT_TRUE(WriteAll(Path(QStringLiteral("in.eex")), RandomScenario(rng, opt)));
        ASSERT_TRUE(doc.OnOpenDocument(Path(QStringLiteral("in.eex"))).opened);
        doc.MarkModified();
        ASSERT_TRUE(WriteAll(Path(), old));
    }
    // The old file is intact, nothing else appeared and the user was told.
    void ExpectOldFileKept(const SaveOutcome &out, const QString &target)
    {
        EXPECT_FALSE(out.ok);
        EXPECT_TRUE(out.message.contains(target)) << qPrintable(out.message);
        EXPECT_EQ(ReadAll(Path()), old);
        // Exactly these two names, in name order. Tests that create something else in the folder
        // must remove it before this check.
        EXPECT_EQ(Entries(), (QStringList{QStringLiteral("in.eex"), QStringLiteral("out.eex")}));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(doc.GetTitle().endsWith(QStringLiteral(" *")));
        // Saving under another name must switch the document's path only on success, so it still
        // points to the file it was opened from.
        EXPECT_EQ(doc.GetPathName(), Path(QStringLiteral("in.eex")));
    }

    ScenarioDocument doc;
    // The size is given because the text has a zero after EEX and would otherwise end there. The
    // 23 bytes include the literal's closing zero.
    const QByteArray old = QByteArray("EEX\0 the previous file", 23);
};

TEST_F(FailedSave, WriteFailingMidway)
{
    // The budgets fail the save at the first byte, inside the 10-byte header, after 1 MiB, and
    // close to the end. The generated file has to be longer than the largest of them, 3145628
    // bytes, or that save would succeed.
    for (qint64 budget : {qint64(0), qint64(9), qint64(1 << 20), qint64((3 << 20) - 100)}) {
        SCOPED_TRACE(budget);
        const SaveOutcome out = doc.OnSaveDocument(Path(), [budget](QIODevice *file) {
            return new FailingDevice(file, budget);
        });
        ExpectOldFileKept(out, Path());
        EXPECT_TRUE(out.message.contains(QStringLiteral("injected write failure")));
    }
    // The same document then saves fine.
    EXPECT_TRUE(doc.OnSaveDocument(Path()).ok);
    // The failed attempts must not have altered the document: it still writes the same bytes as
    // the file it came from.
    EXPECT_EQ(ReadAll(Path()), ReadAll(Path(QStringLiteral("in.eex"))));
}

// The file is only committed when exactly the planned number of bytes went
// out: a writer that makes more or fewer, or gives up, leaves the old file.
TEST_F(FailedSave, WrongSizeOrGivingUpIsNeverCommitted)
{
    // Its size, 300000, is the planned length in all three cases. The producer makes one byte
    // less, one more, or stops after 1000 and returns false.
    const QByteArray bytes(300000, 'x');
    struct Case {
        const char *name;
        qsizetype made;     // bytes the producer writes
        bool succeeds;      // what the producer returns
        const char *why;    // part of the reason given
    };
    for (const Case &c : {Case{"short", 299999, true, "299999"}, Case{"long", 300001, true, "300001"},
                          Case{"gave up", 1000, false, "no room for the test"}}) {
        SCOPED_TRACE(c.name);
        const FileProducer produce = [&](ByteSink &sink, QString &why) {
            const QByteArray made(c.made, 'y');
            if (!sink.Put(made.constData(), made.size()))
                return false;
            if (!c.succeeds)
                why = QStringLiteral("no room for the test");
            return c.succeeds;
        };
        QString why;
        EXPECT_FALSE(WriteFileAtomically(Path(), produce, bytes.size(), why));
        // For a wrong size the reason must contain the number of bytes made; for a producer that
        // gives up, the producer's own text must reach the caller.
        EXPECT_TRUE(why.contains(QLatin1String(c.why))) << qPrintable(why);
        EXPECT_EQ(ReadAll(Path()), old);
        EXPECT_EQ(Entries(), (QStringList{QStringLiteral("in.eex"), QStringLiteral("out.eex")}));
    }
    QString why;
    // With the right size the same target is replaced, so the refusals above were not caused by
    // the folder or the old file.
    ASSERT_TRUE(WriteFileAtomically(Path(), bytes, why)) << qPrintable(why);
    EXPECT_EQ(ReadAll(Path()), bytes);
}

// Writing to a pipe or a device (an export to /dev/null, a FIFO a script
// reads) writes into it, as other programs do, and puts no file in its
// place: the device stays what it is for everyone else.
TEST_F(FailedSave, APipeIsWrittenIntoNotReplaced)
{
    const QString fifo = Path(QStringLiteral("listing.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opened first without waiting, so that the write finds a reader; what
    // it writes fits the pipe's buffer, so neither waits for the other.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const QByteArray bytes(3000, 'q');
    QString why;
    const bool written = WriteFileAtomically(fifo, bytes, why);
    QByteArray got(int(bytes.size()) + 1, '\0');
    const ssize_t n = ::read(reader, got.data(), size_t(got.size()));
    ::close(reader);
    EXPECT_TRUE(written) << qPrintable(why);
    EXPECT_EQ(got.left(int(std::max<ssize_t>(n, 0))), bytes);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("in.eex"), QStringLiteral("out.eex")}));
}

TEST_F(FailedSave, TargetIsADirectory)
{
    const QString target = Path(QStringLiteral("folder.eex"));
    ASSERT_TRUE(QDir().mkdir(target));
    const SaveOutcome out = doc.OnSaveDocument(target);
    // The folder must still be there after the failed save. It is then removed, because
    // ExpectOldFileKept accepts only the two files.
    EXPECT_TRUE(QFileInfo(target).isDir());
    QDir(target).removeRecursively();
    ExpectOldFileKept(out, target);
}

TEST_F(FailedSave, ParentIsARegularFile)
{
    // out.eex is a regular file, so a path below it has no folder in which anything could be
    // created.
    const QString target = Path() + QStringLiteral("/x.eex");
    ExpectOldFileKept(doc.OnSaveDocument(target), target);
}

// Makes a folder read-only for the duration of a test. Root ignores the
// permission bits, so there the folder is made immutable instead.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path) : m_path(path.toLocal8Bit())
    {
        // For an ordinary user, read and execute without write is enough: files can still be
        // listed and read, which the checks need, but none can be created or renamed.
        if (geteuid() != 0) {
            m_ok = QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return;
        }
        m_fd = open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // The flags are read first so that only the immutable bit changes. A file system without
        // these flags, or a process not allowed to set them, leaves m_ok false and the test is
        // skipped.
        if (m_fd >= 0 && ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_ok = ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~ReadOnlyFolder()
    {
        // Undoes whichever way the constructor took; an open descriptor marks the immutable one.
        // This must happen before the fixture deletes its temporary folder, which it could not
        // empty while the folder is locked. As a local of the test body the object goes first,
        // also when the test is skipped.
        if (m_fd >= 0) {
            int flags = 0;
            if (ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
            }
            close(m_fd);
        } else {
            QFile::setPermissions(QString::fromLocal8Bit(m_path), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                      QFileDevice::ExeOwner);
        }
    }
    bool Ok() const { return m_ok; }

private:
    QByteArray m_path;
    int m_fd = -1;
    bool m_ok = false;
};

TEST_F(FailedSave, ReadOnlyFolder)
{
    ReadOnlyFolder ro(dir.path());
    if (!ro.Ok())
        GTEST_SKIP() << "cannot make a folder read-only here";
    // Make sure the folder really refuses new files before relying on it.
    QFile probe(Path(QStringLiteral("probe")));
    // If the probe can be created, the lock has no effect here and a successful save would say
    // nothing about the code, so the test is skipped rather than failed.
    if (probe.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "the folder still accepts new files";
    // The folder is still locked while the checks run, which works because they only read.
    ExpectOldFileKept(doc.OnSaveDocument(Path()), Path());
}

} // namespace
