// The demo scenario examples/demo.eex: it is exactly what its generator
// writes, it loads cleanly and saves back byte for byte, and it shows what a
// newcomer should see (several scenes of both kinds, every code and so every
// parameter kind, sub-events, test chains, jumps both ways, texts with line
// breaks in code page 949).

#include <algorithm>
#include <set>

#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "codetable.h"
#include "scenariodocument.h"
#include "programrun.h"
#include "testfiles.h"
#include "treefind.h"

using namespace qmtest;

namespace {

const QString DEMO = QStringLiteral(QUILLMARK_SOURCE_DIR "/examples/demo.eex");

TEST(Demo, CommittedFileIsWhatTheGeneratorWrites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("demo.eex"));
    const ProgramRun p = RunProgram(QStringLiteral(QUILLMARK_MKDEMO), {out});
    ASSERT_EQ(p.exitCode, 0) << p.err.toStdString();
    const QByteArray committed = ReadAll(DEMO);
    ASSERT_FALSE(committed.isEmpty()) << DEMO.toStdString();
    EXPECT_TRUE(ReadAll(out) == committed)
        << "examples/demo.eex is not what examples/mkdemo.cpp writes now. The generator writes through the "
           "editor's own core, so a different file means the core now writes the format differently (an "
           "instruction's parameters, an encoding, the writer). Find out why first; write the demo again "
           "(cmake --build build --target demo) only for a change to the generator itself.";
}

TEST(Demo, LoadsCleanlyAndSavesBackByteForByte)
{
    ScenarioDocument doc;
    const ScenarioDocument::OpenResult opened = doc.OnOpenDocument(DEMO);
    ASSERT_TRUE(opened.opened);
    EXPECT_TRUE(opened.message.isNull()) << opened.message.toStdString();
    EXPECT_FALSE(doc.LoadWasPartial());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saved = dir.filePath(QStringLiteral("saved.eex"));
    const SaveOutcome out = doc.OnSaveDocument(saved);
    ASSERT_TRUE(out.ok) << out.message.toStdString();
    EXPECT_TRUE(ReadAll(saved) == ReadAll(DEMO));
}

TEST(Demo, HoldsWhatTheEditorWorksWith)
{
    ScenarioDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(DEMO).opened);
    const ScenarioTree &tree = doc.Tree();
    Scenario &scn = doc.GetScenario();

    // Scenes with one section and with several.
    const int scenes = tree.ChildCount(tree.Root());
    EXPECT_GE(scenes, 3);
    std::set<int> sectionCounts;
    for (int s = 0; s < scenes; ++s)
        sectionCounts.insert(tree.ChildCount(tree.Child(tree.Root(), s)));
    EXPECT_EQ(*sectionCounts.begin(), 1);
    EXPECT_GE(*sectionCounts.rbegin(), 3);

    // Every code, and so every parameter kind of the instruction set.
    std::set<int64_t> codes;
    std::set<int> kinds, allKinds;
    for (int i = 0; i < scn.GetCount(); ++i) {
        const int64_t code = scn.GetCode(i);
        codes.insert(code);
        for (int p = 0; p < CodeParamCount(code); ++p)
            kinds.insert(CodeParamKind(code, p));
    }
    for (int c = 0; c < CODE_COUNT; ++c) {
        EXPECT_TRUE(codes.count(c)) << "code " << c;
        for (int p = 0; p < CodeParamCount(c); ++p)
            allKinds.insert(CodeParamKind(c, p));
    }
    EXPECT_EQ(kinds, allKinds);

    // Sub-events, test chains and jumps that Goto follows forwards and back.
    int subEvents = 0, chains = 0, forward = 0, backward = 0;
    for (const TreeItem it : tree.PreOrder()) {
        const int r = tree.GetRecordIndex(it);
        if (r < 0 || scn.GetDepth(r) < 2)
            continue;
        const TreeItem prev = tree.PrevSibling(it);
        const int pr = prev == NO_ITEM ? -1 : tree.GetRecordIndex(prev);
        if (tree.HasChildren(it) && pr >= 0 && scn.GetCode(pr) == CODE_SUBEVENT)
            ++subEvents;
        if (tree.HasChildren(it) && scn.GetCode(r) == CODE_EVENT_END && pr >= 0 && IsTestCode(scn.GetCode(pr)))
            ++chains;
        if (scn.GetCode(r) == CODE_JUMP) {
            const CommandResult go = Goto(tree, scn, it);
            ASSERT_FALSE(go.Refused());
            (tree.GetRecordIndex(go.item) > r ? forward : backward) += 1;
        }
    }
    EXPECT_GE(subEvents, 3);
    EXPECT_GE(chains, 3);
    EXPECT_GE(forward, 1);
    EXPECT_GE(backward, 1);

    // Texts with line breaks: one 0x0A byte each, the rest Hangul in code page 949.
    int multiLine = 0;
    for (int i = 0; i < scn.GetCount(); ++i) {
        for (int p = 0; p < scn.GetParamCount(i); ++p) {
            QByteArray bytes;
            if (scn.GetParamKind(i, p) != KIND_STRING || !scn.SeekParam(i, p) || !scn.ReadStringAtCursor(bytes) ||
                !bytes.contains('\n'))
                continue;
            EXPECT_FALSE(bytes.contains('\r'));
            QStringDecoder cp949("windows-949", QStringConverter::Flag::Stateless);
            const QString text = cp949.decode(bytes);
            EXPECT_FALSE(cp949.hasError());
            EXPECT_TRUE(std::any_of(text.begin(), text.end(),
                                    [](QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; }));
            ++multiLine;
        }
    }
    EXPECT_GE(multiLine, 5);
}

} // namespace
