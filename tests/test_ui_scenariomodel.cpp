// The scenario view's item model follows undo and redo: Qt's model tester
// checks every insert and remove, persistent indices (what a view's selection
// and expanded state hold) move with their items, and an item that undo
// brings back has its old handle, so a view finds it again.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QTemporaryDir>

#include <map>
#include <random>
#include <vector>

#include "codeclipboard.h"
#include "gamedata.h"
#include "qtprint.h"
#include "scenariobuilder.h"
#include "scenariodocument.h"
#include "scenariomodel.h"
#include "testfiles.h"
#include "treecommands.h"

using namespace qmtest;

namespace {

// The model's rows under parent, as items, compared with the tree's children.
bool ModelMatchesTree(const QAbstractItemModel &model, const ScenarioTree &tree, const QModelIndex &parent,
                      TreeItem item)
{
    const std::span<const TreeItem> kids = tree.Children(item);
    if (model.rowCount(parent) != int(kids.size()))
        return false;
    for (int r = 0; r < int(kids.size()); ++r) {
        const QModelIndex idx = model.index(r, 0, parent);
        if (TreeItem(idx.internalId()) != kids[size_t(r)] || !ModelMatchesTree(model, tree, idx, kids[size_t(r)]))
            return false;
    }
    return true;
}

void CollectIndices(const QAbstractItemModel &model, const QModelIndex &parent, std::vector<QPersistentModelIndex> &out)
{
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex idx = model.index(r, 0, parent);
        out.emplace_back(idx);
        CollectIndices(model, idx, out);
    }
}

// Every persistent index still valid sits where its item is.
bool IndicesFollowTheirItems(const QAbstractItemModel &model, const std::vector<QPersistentModelIndex> &indices)
{
    for (const QPersistentModelIndex &p : indices)
        if (p.isValid() && model.index(p.row(), 0, p.parent()).internalId() != p.internalId())
            return false;
    return true;
}

// What the model shows, in order: each row's level and text.
std::vector<QString> Shown(const QAbstractItemModel &model, const QModelIndex &parent = {}, int level = 0)
{
    std::vector<QString> out;
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex idx = model.index(r, 0, parent);
        out.push_back(QString::number(level) + u' ' + idx.data().toString());
        const std::vector<QString> below = Shown(model, idx, level + 1);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

TEST(HistoryModel, UndoAndRedoOfRandomCommandsKeepTheModelConsistent)
{
    QTemporaryDir dir;
    std::mt19937 rng(31);
    auto rand = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        GenOptions opt;
        opt.scenes = rand(1, 3);
        opt.maxCodesPerBlock = 5;
        const QString path = dir.filePath(QStringLiteral("in.eex"));
        ASSERT_TRUE(WriteAll(path, RandomScenario(rng, opt)));
        ScenarioDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(path).opened);
        const GameData game;
        ScenarioModel model(&doc, game);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        TreeCommands cmd(doc);

        const QModelIndex top = model.index(0, 0);   // the root item, never removed
        const TreeItem firstScene = TreeItem(model.index(0, 0, top).internalId());
        std::vector<QPersistentModelIndex> indices;
        CollectIndices(model, QModelIndex(), indices);
        // What the model showed at each point of the history, to hold undo
        // and redo to: back at a step, the same rows with the same texts.
        std::map<int, std::vector<QString>> at{{0, Shown(model)}};
        auto expectAsBefore = [&](const char *where) {
            const auto known = at.find(doc.History().Index());
            ASSERT_NE(known, at.end()) << where;
            EXPECT_EQ(Shown(model), known->second) << where << " at step " << doc.History().Index();
        };

        for (int s = 0; s < 20; ++s) {
            const std::vector<TreeItem> items = doc.Tree().PreOrder();
            const TreeItem it = items[size_t(rand(0, int(items.size()) - 1))];
            switch (rand(0, 5)) {
            case 0:
                cmd.Insert(it, rand(0, 1) ? 18 : 3);
                break;
            case 1:
                cmd.DeleteItem(it);
                break;
            case 2:
                cmd.MoveItem(it, rand(0, 1) == 1);
                break;
            case 3:
                cmd.Copy(it);
                break;
            case 4:
                cmd.Cut(it);
                break;
            default:
                cmd.PasteSubtree(it);
                break;
            }
            at[doc.History().Index()] = Shown(model);
            if (rand(0, 2) == 0 && doc.History().CanUndo()) {
                doc.History().Undo();
                expectAsBefore("undo");
                if (rand(0, 1)) {
                    doc.History().Redo();
                    expectAsBefore("redo");
                }
            }
            ASSERT_TRUE(ModelMatchesTree(model, doc.Tree(), top, doc.Tree().Root())) << "step " << s;
            ASSERT_TRUE(IndicesFollowTheirItems(model, indices)) << "step " << s;
        }
        while (doc.History().CanUndo()) {
            doc.History().Undo();
            ASSERT_TRUE(ModelMatchesTree(model, doc.Tree(), top, doc.Tree().Root()));
            ASSERT_TRUE(IndicesFollowTheirItems(model, indices));
            expectAsBefore("undo all");
        }
        EXPECT_EQ(model.IndexOf(firstScene), model.index(0, 0, top));
        while (doc.History().CanRedo()) {
            doc.History().Redo();
            ASSERT_TRUE(ModelMatchesTree(model, doc.Tree(), top, doc.Tree().Root()));
            ASSERT_TRUE(IndicesFollowTheirItems(model, indices));
            expectAsBefore("redo all");
        }
    }
}

// A jump's row names the line of its target while an item shows it: the
// target deleted, the row names nothing; undo brings the line back.
TEST(JumpTargets, TheRowFollowsItsTargetInAndOutOfTheTree)
{
    ScenarioDocument doc;
    doc.OnNewDocument();
    const GameData game;
    ScenarioModel model(&doc, game);
    ScenarioTree &t = doc.Tree();
    const TreeItem section = t.Child(t.Child(t.Root(), 0), 0);
    const TreeItem blockEnd = t.Child(t.Child(section, 1), 0);
    TreeCommands cmd(doc);
    const TreeItem nine = cmd.Insert(blockEnd, 9).item;
    const TreeItem jump = cmd.Insert(nine, int(CODE_JUMP)).item;
    ASSERT_NE(nine, NO_ITEM);
    ASSERT_NE(jump, NO_ITEM);
    ASSERT_FALSE(cmd.SetJumpTarget(jump, nine).Refused());
    const QString nineLine = model.IndexOf(nine).data().toString();
    const auto target = [&] { return model.IndexOf(jump).data(ScenarioModel::JumpTargetRole).toString(); };
    EXPECT_EQ(target(), nineLine);
    ASSERT_FALSE(cmd.DeleteItem(nine).Refused());
    EXPECT_TRUE(target().isEmpty());
    doc.History().Undo();
    EXPECT_EQ(target(), nineLine);
    // Aimed at the section: nothing either (the save refuses it).
    ASSERT_TRUE(cmd.SetJumpTarget(jump, section).Refused());
    EXPECT_EQ(target(), nineLine);
}

} // namespace
