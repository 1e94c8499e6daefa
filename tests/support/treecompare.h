#pragma once
// Comparing two scenario trees, for tests that save and load again.

#include <string>

#include <QByteArray>

#include "scenario.h"
#include "scenariotree.h"

namespace qmtest {

// A scenario loaded from bytes with its tree.
struct LoadedTree {
    Scenario scn;
    ScenarioTree tree;
    bool ok = false;
    explicit LoadedTree(const QByteArray &bytes)
    {
        ok = scn.LoadFromBytes(bytes);
        tree.BuildTree(scn);
    }
};

// Empty when the two trees show the same scenario: same shape, and every
// item's record has the same code and parameter bytes (jump targets are
// record indices, which agree once both sides are in tree order), and with
// compareDepths the same depth. Otherwise where they first differ.
std::string TreeDifference(const ScenarioTree &ta, const Scenario &sa, const ScenarioTree &tb,
                           const Scenario &sb, bool compareDepths = true);

} // namespace qmtest

namespace qmtest {

// The edited scenario as text, independent of record numbering: one line per
// item in tree order with its handle, level, code, depth and parameter bytes,
// a translated jump's target written as the tree position of the item that
// shows it ("@?" and the target's code and bytes when none does, "@!" and
// the index when there is no such record).
std::string TreeSnapshot(const ScenarioTree &tree, Scenario &scn);

} // namespace qmtest
