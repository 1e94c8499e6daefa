// Back and forward through the places the selection jumped to.

#include <gtest/gtest.h>

#include "codeclipboard.h"
#include "navhistory.h"
#include "scenariodocument.h"
#include "scenariobuilder.h"
#include "treecommands.h"

using namespace qmtest;

namespace {

class Navigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QByteArray body = Code(9, P32(1)) + Code(9, P32(2)) + Code(9, P32(3)) + Code(9, P32(4)) + Code(0);
        ASSERT_TRUE(doc.GetScenario().LoadFromBytes(File({Scene({SingleSection(body)})})));
        doc.Tree().BuildTree(doc.GetScenario());
        for (int r = 4; r <= 7; ++r)
            code[r - 4] = doc.Tree().FindItemByRecord(r);
    }
    ScenarioDocument doc;
    TreeItem code[4] = {};
    NavigationHistory nav;
};

TEST_F(Navigation, BackAndForwardWalkTheJumpsAsABrowserDoes)
{
    const ScenarioTree &t = doc.Tree();
    EXPECT_FALSE(nav.CanBack(t));
    EXPECT_EQ(nav.Back(t), NO_ITEM);
    nav.Jumped(code[0], code[2]);   // 0 -> 2
    nav.Jumped(code[2], code[3]);   // 2 -> 3: 2 is where it stands, kept once
    EXPECT_EQ(nav.Back(t), code[2]);
    EXPECT_EQ(nav.Back(t), code[0]);
    EXPECT_FALSE(nav.CanBack(t));
    EXPECT_EQ(nav.Back(t), NO_ITEM);
    EXPECT_EQ(nav.Forward(t), code[2]);
    EXPECT_EQ(nav.Forward(t), code[3]);
    EXPECT_FALSE(nav.CanForward(t));

    // A jump after going back drops what lay ahead.
    EXPECT_EQ(nav.Back(t), code[2]);
    nav.Jumped(code[1], code[0]);   // the user moved to 1 by hand, then jumped
    EXPECT_FALSE(nav.CanForward(t));
    EXPECT_EQ(nav.Back(t), code[1]);
    EXPECT_EQ(nav.Back(t), code[2]);
    EXPECT_EQ(nav.Back(t), code[0]);
}

// After a jump the user moved the selection by hand: Back returns to where
// the jump landed first, and Forward comes back to where the user was.
TEST_F(Navigation, BackFromASelectionMovedByHandReturnsToTheJumpFirst)
{
    const ScenarioTree &t = doc.Tree();
    EXPECT_FALSE(nav.CanBack(t, code[3]));
    nav.Jumped(code[0], code[2]);
    EXPECT_TRUE(nav.CanBack(t, code[2]));
    EXPECT_TRUE(nav.CanBack(t, code[3]));
    EXPECT_EQ(nav.Back(t, code[3]), code[2]);
    EXPECT_EQ(nav.Back(t, code[2]), code[0]);
    EXPECT_FALSE(nav.CanBack(t, code[0]));
    EXPECT_EQ(nav.Forward(t), code[2]);
    EXPECT_EQ(nav.Forward(t), code[3]);
    EXPECT_FALSE(nav.CanForward(t));
    // Moved by hand after going all the way back: the first entry once more.
    EXPECT_EQ(nav.Back(t, code[3]), code[2]);
    EXPECT_EQ(nav.Back(t, code[2]), code[0]);
    EXPECT_EQ(nav.Back(t, code[1]), code[0]);
    EXPECT_EQ(nav.Forward(t), code[1]);
}

TEST_F(Navigation, ItemsThatLeftTheTreeAreSkippedAndComeBackWithUndo)
{
    const ScenarioTree &t = doc.Tree();
    nav.Jumped(code[0], code[1]);
    nav.Jumped(code[1], code[2]);
    TreeCommands cmds(doc);
    ASSERT_FALSE(cmds.DeleteItem(code[1]).Refused());
    EXPECT_EQ(nav.Back(t), code[0]);   // 1 is gone
    EXPECT_EQ(nav.Forward(t), code[2]);
    doc.History().Undo();
    EXPECT_EQ(nav.Back(t), code[1]);   // back again with undo
}

}   // namespace
