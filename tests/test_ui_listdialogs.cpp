// The variable table and the character table setting dialogs.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "charlistsetdialog.h"
#include "varlistdialog.h"
#include "messages.h"
#include "paramformat.h"
#include "paramstate.h"
#include "scenariodocument.h"
#include "scenariobuilder.h"
#include "uiapp.h"

using namespace qmtest;

namespace {

// Drives two modal list dialogs, one listing where a scenario uses its variables and one choosing
// which characters are offered, first as bare objects and then through the functions that run
// them. The bare tests call InitDialog, act on the list, then accept or reject and read the
// result. The command tests queue a zero timer before the call, because the call does not return
// until the dialog closes, and the timer fires inside the dialog's own event loop to answer it.
class ListDialogs : public DefaultParamsTest {
protected:
    void SetUp() override { UiApp(); }
    // The message hook of one test captures a local vector by reference, so it must not outlive
    // that test.
    void TearDown() override { SetMessageHook({}); }
};

// Reads the top-level rows in display order, so the result shows the effect of sorting.
std::vector<QString> Column(QTreeWidget *list, int column)
{
    std::vector<QString> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out.push_back(list->topLevelItem(i)->text(column));
    return out;
}

TEST_F(ListDialogs, VariableTableShowsRowsSortsAndReportsThePickedRow)
{
    // The second number is the variable and the third picks the usage text: {20, 3, 2} is shown as
    // Var3 with 확인true.
    const std::vector<VarUse> uses = {{10, 7, 1}, {20, 3, 2}, {21, 7, 3}};
    VarListDialog dlg;
    dlg.SetFixedUnits(AlignUnits());
    dlg.SetUses(&uses);
    dlg.InitDialog();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("변량도표"));
    EXPECT_EQ(dlg.OkButton()->text(), QStringLiteral("결정"));
    EXPECT_EQ(dlg.List()->geometry(), QRect(6, 6, 200, 200));
    EXPECT_EQ(dlg.List()->headerItem()->text(0), QStringLiteral("변량"));
    EXPECT_EQ(dlg.List()->headerItem()->text(1), QStringLiteral("용도"));
    EXPECT_EQ(Column(dlg.List(), 0), (std::vector<QString>{"Var7", "Var3", "Var7"}));
    EXPECT_EQ(Column(dlg.List(), 1), (std::vector<QString>{"변량부1", "확인true", "확인false"}));

    dlg.OnColumnClick(1);   // the usage column does not sort
    EXPECT_EQ(Column(dlg.List(), 0), (std::vector<QString>{"Var7", "Var3", "Var7"}));
    // The header's own signal must reach the same sorting as a direct call. This is the first
    // click on column 0, so it sorts ascending, and the next one reverses it.
    emit dlg.List()->header()->sectionClicked(0);
    EXPECT_EQ(Column(dlg.List(), 0), (std::vector<QString>{"Var3", "Var7", "Var7"}));
    dlg.OnColumnClick(0);
    EXPECT_EQ(Column(dlg.List(), 0), (std::vector<QString>{"Var7", "Var7", "Var3"}));

    // The picked row is reported by its index in the rows, whatever the order.
    dlg.List()->setCurrentItem(dlg.List()->topLevelItem(2));
    dlg.accept();
    // In descending order Var3 stands in display row 2, but it is uses[1], so 1 is reported.
    EXPECT_EQ(dlg.Selected(), 1);

    // Reopening shows the rows unsorted and sorts ascending first again.
    dlg.InitDialog();
    EXPECT_EQ(dlg.Selected(), -1);
    EXPECT_EQ(Column(dlg.List(), 0), (std::vector<QString>{"Var7", "Var3", "Var7"}));
    dlg.OnColumnClick(0);
    EXPECT_EQ(Column(dlg.List(), 0), (std::vector<QString>{"Var3", "Var7", "Var7"}));
    dlg.reject();
    EXPECT_EQ(dlg.Selected(), -1);
    // OK with no row picked reports none.
    dlg.InitDialog();
    // Qt's clearSelection leaves the current item as it is, so OK has to go by the selection.
    dlg.List()->clearSelection();
    dlg.accept();
    EXPECT_EQ(dlg.Selected(), -1);
}

TEST_F(ListDialogs, VariableTableCommandPicksTheCodeOrSaysThereIsNone)
{
    ScenarioDocument doc;
    // Gives three rows in code order: variable 7 from code 11, then 3 and 7 from the two lists of
    // code 5. Row 1 therefore leads to code 5.
    const QByteArray body = Code(11, P32(7) + P16(39, 1)) + Code(5, VarLists({3}, {7})) + Code(0) + Nested(Code(0));
    ASSERT_TRUE(doc.GetScenario().LoadFromBytes(File({Scene({SingleSection(body)})})));
    doc.Tree().BuildTree(doc.GetScenario());

    // Pick the row of variable 3.
    QTimer::singleShot(0, [] {
        VarListDialog *open = OpenDialog<VarListDialog>();
        ASSERT_NE(open, nullptr);
        VarListDialog &dlg = *open;
        dlg.List()->setCurrentItem(dlg.List()->topLevelItem(1));
        dlg.accept();
    });
    const TreeItem item = ChooseVariableUse(nullptr, doc.Tree(), doc.GetScenario());
    ASSERT_NE(item, NO_ITEM);
    EXPECT_EQ(doc.GetScenario().GetCode(doc.Tree().GetRecordIndex(item)), 5);

    QTimer::singleShot(0, [] {
        if (auto *dlg = OpenDialog<VarListDialog>())
            dlg->reject();
    });
    EXPECT_EQ(ChooseVariableUse(nullptr, doc.Tree(), doc.GetScenario()), NO_ITEM);

    ScenarioDocument empty;
    // Code 5 is present but both its lists are empty, so there is no use to list and a message is
    // expected in place of the dialog.
    ASSERT_TRUE(empty.GetScenario().LoadFromBytes(File({Scene({SingleSection(Code(5, VarLists({}, {})) + Code(0) + Nested(Code(0)))})})));
    empty.Tree().BuildTree(empty.GetScenario());
    std::vector<MessageSeen> seen;
    SetMessageHook([&](const MessageSeen &m) {
        seen.push_back(m);
        return QMessageBox::Ok;
    });
    EXPECT_EQ(ChooseVariableUse(nullptr, empty.Tree(), empty.GetScenario()), NO_ITEM);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].text, QStringLiteral("剧本中没有使用变量"));
}

TEST_F(ListDialogs, CharacterTableListsEveryCharacterWithTheOfferedOnesSelected)
{
    Scenario sc;
    CharListSetDialog dlg;
    dlg.SetFixedUnits(AlignUnits());
    dlg.SetScenario(&sc, &game);
    // A copy, so the edits below leave the fixture's game as it was.
    CharFlagTable flags = game.charFlags;
    flags[5] = 0;
    flags[600] = 0;   // beyond the characters read: keeps its flag
    dlg.SetFlags(flags, CHAR_FLAG_COUNT);
    dlg.InitDialog();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("인물도표설정"));
    EXPECT_EQ(dlg.List()->geometry(), QRect(6, 6, 200, 200));
    ASSERT_EQ(dlg.List()->count(), game.names.charCount);
    EXPECT_EQ(dlg.List()->item(3)->text(), FormatParamValue(game, -1, -1, 2, 3));
    EXPECT_TRUE(dlg.List()->item(4)->isSelected());
    EXPECT_FALSE(dlg.List()->item(5)->isSelected());
    dlg.List()->item(5)->setSelected(true);
    dlg.List()->item(6)->setSelected(false);
    dlg.accept();
    // Both directions are covered: 5 goes from 0 to 1 and 6 from 1 to 0, while 600 has no row that
    // could change it.
    EXPECT_EQ(dlg.Flags()[5], 1);
    EXPECT_EQ(dlg.Flags()[6], 0);
    EXPECT_EQ(dlg.Flags()[600], 0);

    // Without a scenario nothing is listed.
    dlg.SetScenario(nullptr, &game);
    dlg.InitDialog();
    // The same dialog was filled before, so InitDialog must also drop the old rows.
    EXPECT_EQ(dlg.List()->count(), 0);
}

TEST_F(ListDialogs, CharacterTableCommandCopiesBackOnlyOnOk)
{
    Scenario sc;
    QTimer::singleShot(0, [] {
        CharListSetDialog *open = OpenDialog<CharListSetDialog>();
        ASSERT_NE(open, nullptr);
        CharListSetDialog &dlg = *open;
        dlg.List()->clearSelection();
        dlg.accept();
    });
    EXPECT_TRUE(EditCharacterTable(nullptr, &sc, game));
    EXPECT_EQ(game.charFlags[0], 0);
    EXPECT_EQ(game.charFlags[game.names.charCount - 1], 0);
    EXPECT_EQ(game.charFlags[game.names.charCount], 1);   // no row: untouched
    // The special subjects are still offered to a character list.
    EXPECT_TRUE(IsCharacterOffered(1024, 0, game.charFlags));

    QTimer::singleShot(0, [] {
        CharListSetDialog *open = OpenDialog<CharListSetDialog>();
        ASSERT_NE(open, nullptr);
        CharListSetDialog &dlg = *open;
        // The dialog opens with the flags the first OK stored.
        EXPECT_FALSE(dlg.List()->item(0)->isSelected());
        dlg.List()->selectAll();
        dlg.reject();
    });
    EXPECT_FALSE(EditCharacterTable(nullptr, &sc, game));
    // Everything was selected before the cancel, so a selection copied back by mistake would make
    // this 1.
    EXPECT_EQ(game.charFlags[0], 0);
}

}   // namespace
