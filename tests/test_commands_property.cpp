// Random sequences of editing commands on random scenarios: whatever the
// commands build, a save either refuses with a message or writes a file that
// loads back into exactly the same tree.

#include <gtest/gtest.h>

#include <random>

#include <QFile>
#include <QTemporaryDir>

#include "codeclipboard.h"
#include "plotwrightdoc.h"
#include "scenariobuilder.h"
#include "treecommands.h"
#include "treecompare.h"
#include "testfiles.h"

using namespace qmtest;

namespace {

TEST(CommandSequences, SaveRefusesOrLoadsBackIntoTheSameTree)
{
    QTemporaryDir dir;
    // The fixed seed makes a failing round repeatable. The engine's output is set by the C++
    // standard, but the distribution's is not, so another standard library may build other
    // scenarios from the same seed.
    std::mt19937 rng(2026);
    // Both ends are included, which is why index draws below pass size() - 1.
    auto rand = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto anyCode = [&] {
        // Mostly codes the commands accept, now and then one they refuse.
        switch (rand(0, 3)) {
        case 0:
            return rand(0, CODE_COUNT - 1);
        case 1:
            return 18;
        // Two draws of four land here. The loop redraws until it hits a test code, and starts at 3
        // because that is the lowest one.
        default: {
            int c;
            do
                c = rand(3, CODE_COUNT - 1);
            while (!IsTestCode(c));
            return c;
        }
        }
    };

    int saved = 0, refused = 0, edits = 0;
    for (int round = 0; round < 200; ++round) {
        GenOptions opt;
        opt.scenes = rand(1, 3);
        opt.maxCodesPerBlock = 5;
        CPlotwrightDoc doc;
        // The scenario draws from the same generator as the commands, so one added or removed draw
        // changes all rounds after it.
        ASSERT_TRUE(doc.Scenario().LoadFromBytes(RandomScenario(rng, opt)));
        // LoadFromBytes fills the records alone here; the items the commands work on come from
        // this call, so it has to precede them.
        doc.Tree().BuildTree(doc.Scenario());
        TreeCommands cmd(doc);
        // The clipboard is shared by the whole process. Left filled, it would let this round paste
        // a subtree copied from the previous round's document.
        CodeClipboard::Instance().Clear();

        const int steps = rand(1, 12);
        for (int s = 0; s < steps; ++s) {
            // Fetched anew at each step, because the last command may have removed items or added
            // new ones.
            const std::vector<TreeItem> items = doc.Tree().PreOrder();
            const TreeItem it = items[size_t(rand(0, int(items.size()) - 1))];
            CommandResult r;
            // Paste takes both 7 and 8, so it is drawn twice as often as any other command.
            switch (rand(0, 8)) {
            case 0:
                r = cmd.Insert(it, anyCode());
                break;
            case 1:
                r = cmd.InsertSubEvent(it, anyCode());
                break;
            case 2:
                r = cmd.DeleteItem(it);
                break;
            case 3:
                r = cmd.MoveItem(it, true);
                break;
            case 4:
                r = cmd.MoveItem(it, false);
                break;
            case 5:
                cmd.Copy(it);
                break;
            case 6:
                r = cmd.Cut(it);
                break;
            default:
                r = cmd.PasteSubtree(it);
                break;
            }
            if (!r.Refused())
                ++edits;
        }

        // A name of its own for each round. With a shared name, the check that a refused save
        // leaves no file would find the one from an earlier round.
        const QString path = dir.filePath(QStringLiteral("r%1.eex").arg(round));
        const SaveOutcome out = doc.OnSaveDocument(path);
        if (!out.ok) {
            ++refused;
            EXPECT_FALSE(out.message.isEmpty()) << "round " << round;
            EXPECT_FALSE(QFile::exists(path)) << "round " << round;
            continue;
        }
        ++saved;
        // Reads the file from disk rather than trusting the document, so the comparison covers
        // both the writer and the loader.
        LoadedTree back(ReadAll(path));
        ASSERT_TRUE(back.ok) << "round " << round << ": load error " << back.scn.GetLastError();
        const std::string diff = TreeDifference(doc.Tree(), doc.Scenario(), back.tree, back.scn);
        ASSERT_TRUE(diff.empty()) << "round " << round << ": " << diff;
        EXPECT_FALSE(doc.IsModified());
    }
    // Both outcomes, and plenty of real edits, must have been exercised.
    EXPECT_GT(saved, 40);
    EXPECT_GT(refused, 20);
    EXPECT_GT(edits, 400);
}

} // namespace
