// Random sequences of editing commands on random scenarios: whatever the
// commands build, a save either refuses with a message or writes a file that
// loads back into exactly the same tree; and undo and redo of every step,
// with saves and exports in between, give back exactly what was there.

#include <gtest/gtest.h>

#include <random>

#include <QFile>
#include <QTemporaryDir>

#include "codeclipboard.h"
#include "gamedata.h"
#include "paramwarnings.h"
#include "problemchecker.h"
#include "scenariobuilder.h"
#include "scenariodocument.h"
#include "scenariowriter.h"
#include "testfiles.h"
#include "textexport.h"
#include "scenarioreplace.h"
#include "treecommands.h"
#include "treecompare.h"

using namespace qmtest;

namespace {

// A random code for Insert and Insert sub-event: mostly codes the commands
// accept, now and then one they refuse.
int AnyCode(std::mt19937 &rng)
{
    auto rand = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    switch (rand(0, 3)) {
    case 0:
        return rand(0, CODE_COUNT - 1);
    case 1:
        return 18;
    default: {
        int c;
        do
            c = rand(3, CODE_COUNT - 1);
        while (!IsTestCode(c));
        return c;
    }
    }
}

// A random scenario of one to three scenes and short blocks.
QByteArray SmallScenario(std::mt19937 &rng)
{
    GenOptions opt;
    opt.scenes = std::uniform_int_distribution<int>(1, 3)(rng);
    opt.maxCodesPerBlock = 5;
    return RandomScenario(rng, opt);
}

// The same, opened in doc as from a file.
bool OpenSmallScenario(std::mt19937 &rng, ScenarioDocument &doc)
{
    if (!doc.GetScenario().LoadFromBytes(SmallScenario(rng)))
        return false;
    doc.Tree().BuildTree(doc.GetScenario());
    return true;
}

TEST(CommandSequences, SaveRefusesOrLoadsBackIntoTheSameTree)
{
    QTemporaryDir dir;
    std::mt19937 rng(2026);
    auto rand = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto anyCode = [&] { return AnyCode(rng); };

    int saved = 0, refused = 0, edits = 0;
    for (int round = 0; round < 200; ++round) {
        ScenarioDocument doc;
        ASSERT_TRUE(OpenSmallScenario(rng, doc));
        TreeCommands cmd(doc);

        const int steps = rand(1, 12);
        for (int s = 0; s < steps; ++s) {
            const std::vector<TreeItem> items = doc.Tree().PreOrder();
            const TreeItem it = items[size_t(rand(0, int(items.size()) - 1))];
            CommandResult r;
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

        const QString path = dir.filePath(QStringLiteral("r%1.eex").arg(round));
        const SaveOutcome out = doc.OnSaveDocument(path);
        if (!out.ok) {
            ++refused;
            EXPECT_FALSE(out.message.isEmpty()) << "round " << round;
            EXPECT_FALSE(QFile::exists(path)) << "round " << round;
            continue;
        }
        ++saved;
        LoadedTree back(ReadAll(path));
        ASSERT_TRUE(back.ok) << "round " << round << ": load error " << back.scn.GetLastError();
        const std::string diff = TreeDifference(doc.Tree(), doc.GetScenario(), back.tree, back.scn);
        ASSERT_TRUE(diff.empty()) << "round " << round << ": " << diff;
        EXPECT_FALSE(doc.IsModified());
    }
    // Both outcomes, and plenty of real edits, must have been exercised.
    EXPECT_GT(saved, 40);
    EXPECT_GT(refused, 20);
    EXPECT_GT(edits, 400);
}

// One random command at a random item, parameter edits included: new bytes
// are another record's bytes of the same code, or for a jump another target.
// True where the command took several items.
bool RandomCommand(std::mt19937 &rng, ScenarioDocument &doc, TreeCommands &cmd)
{
    auto rand = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::vector<TreeItem> items = doc.Tree().PreOrder();
    auto any = [&] { return items[size_t(rand(0, int(items.size()) - 1))]; };
    const TreeItem it = any();
    Scenario &scn = doc.GetScenario();
    const int r = doc.Tree().GetRecordIndex(it);
    // Now and then the same commands on several siblings of it, in any
    // order; the clipboard now and then through its byte form, as another
    // running editor would give it.
    if (rand(0, 3) == 0 && it != doc.Tree().Root()) {
        const std::span<const TreeItem> kin = doc.Tree().Children(doc.Tree().Parent(it));
        std::vector<TreeItem> some{it};
        for (TreeItem k : kin)
            if (k != it && rand(0, 2) == 0)
                some.push_back(k);
        std::shuffle(some.begin(), some.end(), rng);
        switch (rand(0, 7)) {
        case 0:
            cmd.DeleteItems(some);
            break;
        case 6:
            cmd.DropMove(some, any());
            break;
        case 7:
            cmd.DropCopy(any(), cmd.ItemsAsClipboard(some));
            break;
        case 1:
            cmd.MoveItems(some, true);
            break;
        case 2:
            cmd.MoveItems(some, false);
            break;
        case 3:
            cmd.CutItems(some);
            break;
        case 4: {
            cmd.CopyItems(some);
            const QByteArray bytes = doc.Clipboard().ToBytes();
            if (rand(0, 1)) {
                EXPECT_TRUE(doc.Clipboard().FromBytes(bytes));
            }
            break;
        }
        default:
            cmd.CopyItems(some);
            break;
        }
        return true;
    }
    switch (rand(0, 11)) {
    case 0:
        cmd.Insert(it, AnyCode(rng));
        break;
    case 11: {
        // A search and replace over the whole tree, as the pane's 모두 바꾸기.
        static const GameData game;
        const SearchScope scopes[] = {SearchScope::Number, SearchScope::Variable, SearchScope::Text};
        ReplaceQuery q{{QString::number(rand(0, 9)), scopes[rand(0, 2)]}, QString::number(rand(0, 9))};
        if (q.search.scope == SearchScope::Text) {
            q.search.pattern = QStringLiteral("a");
            q.replacement = QStringLiteral("bb");
        }
        q.search.family = NumberFamily(rand(0, NUMBER_FAMILY_COUNT - 1));
        ApplyReplace(doc, PlanReplace(game, doc.Tree(), scn, q, doc.Tree().PreOrder(), false));
        break;
    }
    case 1:
        cmd.InsertSubEvent(it, AnyCode(rng));
        break;
    case 2:
        cmd.DeleteItem(it);
        break;
    case 3:
        cmd.MoveItem(it, true);
        break;
    case 4:
        cmd.MoveItem(it, false);
        break;
    case 5:
        cmd.Copy(it);
        break;
    case 6:
        cmd.Cut(it);
        break;
    case 7:
    case 8:
        cmd.PasteSubtree(it);
        break;
    default: {
        if (scn.IsTranslatedJump(r)) {
            QByteArray p = scn.GetRecord(r).params;
            const QByteArray target = U32(uint32_t(doc.Tree().GetRecordIndex(any())));
            p.replace(2, 4, target);
            cmd.ReplaceParams(it, p);
            break;
        }
        for (int tries = 0; tries < 20; ++tries) {
            const TreeItem other = any();
            const int o = doc.Tree().GetRecordIndex(other);
            if (other != it && scn.GetCode(o) == scn.GetCode(r) && scn.GetCode(r) < CODE_COUNT) {
                cmd.ReplaceParams(it, scn.GetRecord(o).params);
                break;
            }
        }
        break;
    }
    }
    return false;
}

// Undo and redo against snapshots of the tree (handles, shapes, records,
// jumps by the item they reach) and against saved bytes.
TEST(CommandSequences, UndoAndRedoGiveBackEveryStateAcrossSavesAndExports)
{
    QTemporaryDir dir;
    std::mt19937 rng(909);
    auto rand = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int steps = 0, savedSteps = 0, lastSaved = 0, severalSteps = 0;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const QString in = dir.filePath(QStringLiteral("in%1.eex").arg(round));
        ASSERT_TRUE(WriteAll(in, SmallScenario(rng)));
        ScenarioDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(in).opened);
        TreeCommands cmd(doc);
        EditHistory &h = doc.History();
        const QString path = dir.filePath(QStringLiteral("r%1.eex").arg(round));
        // The save's bytes; empty when the save refuses the tree.
        auto save = [&] {
            const SaveOutcome out = doc.OnSaveDocument(path);
            return out.ok ? ReadAll(path) : QByteArray();
        };
        auto snapshot = [&] { return TreeSnapshot(doc.Tree(), doc.GetScenario()); };

        const QByteArray first = save();
        ASSERT_FALSE(first.isEmpty());
        const std::string firstSnap = snapshot();

        const int count = rand(5, 25);
        for (int s = 0; s < count; ++s) {
            const int before = h.Index();
            const bool several = RandomCommand(rng, doc, cmd);
            if (h.Index() == before)
                continue;
            ++steps;
            severalSteps += several;
            ASSERT_EQ(h.Index(), before + 1);
            // Undo then redo of this one step leaves everything as it was.
            const std::string snap = snapshot();
            const QByteArray bytes = rand(0, 1) ? save() : QByteArray();
            if (!bytes.isEmpty())
                ++savedSteps;
            h.Undo();
            if (rand(0, 2) == 0)
                save();
            h.Redo();
            ASSERT_EQ(snapshot(), snap) << "step " << s;
            if (!bytes.isEmpty()) {
                ASSERT_EQ(save(), bytes) << "step " << s;
            } else if (rand(0, 2) == 0) {
                ASSERT_TRUE(ExportText(GameData(), doc.Tree(), doc.GetScenario(), dir.filePath(QStringLiteral("x.txt")),
                                       QStringLiteral("UTF-8")).ok);
            }
        }

        const std::string lastSnap = snapshot();
        const QByteArray last = save();
        while (h.CanUndo()) {
            h.Undo();
            if (rand(0, 3) == 0)
                save();
        }
        ASSERT_EQ(snapshot(), firstSnap);
        ASSERT_EQ(save(), first);
        while (h.CanRedo()) {
            h.Redo();
            if (rand(0, 3) == 0) {
                ASSERT_TRUE(ExportText(GameData(), doc.Tree(), doc.GetScenario(), dir.filePath(QStringLiteral("x.txt")),
                                       QStringLiteral("UTF-8")).ok);
            }
        }
        ASSERT_EQ(snapshot(), lastSnap);
        if (!last.isEmpty()) {
            ASSERT_EQ(save(), last);
            ++lastSaved;
        }
    }
    // Plenty of steps, of saves between them and of whole sequences saved.
    EXPECT_GT(steps, 600) << steps;
    EXPECT_GT(severalSteps, 100) << severalSteps;
    EXPECT_GT(savedSteps, 60) << savedSteps;
    EXPECT_GT(lastSaved, 12) << lastSaved;
}


// The problems list follows random edits, undos, redos and saves: after every
// step what the checker kept up to date equals a check of everything, the
// save's own refusal is among its errors, and with no error the save's check
// passes.
TEST(CommandSequences, ProblemsFollowEveryEditAsAFullCheckFindsThem)
{
    QTemporaryDir dir;
    std::mt19937 rng(2512);
    auto rand = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int steps = 0, withErrors = 0, refusals = 0, withWarnings = 0;
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ScenarioDocument doc;
        ASSERT_TRUE(OpenSmallScenario(rng, doc));
        TreeCommands cmd(doc);
        ProblemChecker &checker = doc.Problems();
        checker.SetWarningRule(MakeParamWarningRule(GameData()));
        const QString path = dir.filePath(QStringLiteral("p%1.eex").arg(round));
        for (int step = 0; step < 30; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            switch (rand(0, 12)) {
            case 0:
                doc.History().Undo();
                break;
            case 1:
                doc.History().Redo();
                break;
            case 2:
                doc.OnSaveDocument(path);
                break;
            default:
                RandomCommand(rng, doc, cmd);
                break;
            }
            ++steps;
            const std::vector<Problem> kept = checker.Problems();
            ASSERT_EQ(kept, checker.CheckAllAgain());
            std::vector<Problem> streamed;
            checker.ForEachProblem([&streamed](const Problem &p) { streamed.push_back(p); });
            ASSERT_EQ(streamed, kept);
            withWarnings += checker.WarningCount() > 0;
            const ScenarioTree::JumpFault jump = doc.Tree().ValidateJumps(doc.GetScenario());
            const TreeFault structure = CheckTreeStructure(doc.Tree(), doc.GetScenario());
            const Problem refusal = !jump.Ok() ? Problem{jump.item, ProblemSeverity::Error, jump.message}
                                               : Problem{structure.item, ProblemSeverity::Error, structure.message};
            const bool refuses = !jump.Ok() || !structure.Ok();
            refusals += refuses;
            withErrors += checker.ErrorCount() > 0;
            if (refuses)
                EXPECT_NE(std::find(kept.begin(), kept.end(), refusal), kept.end()) << refusal.message.toStdString();
            else
                EXPECT_EQ(checker.ErrorCount(), 0) << kept[0].message.toStdString();
        }
    }
    EXPECT_GT(refusals, 200);
    EXPECT_EQ(withErrors, refusals);
    EXPECT_GT(steps, 3000);
    EXPECT_GT(withWarnings, 1000);   // the generated values are random
}

} // namespace
