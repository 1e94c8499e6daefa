// The view's commands that open dialogs: Edit (also Enter), Insert, Insert
// sub-event and Find through the code edit dialog, driven as a user would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QInputMethodEvent>
#include <QTest>
#include <QListWidget>
#include <QTimer>
#include <QLabel>
#include <QTreeView>
#include <QPushButton>

#include "codeeditdialog.h"
#include "edithistory.h"
#include "commandids.h"
#include "messages.h"
#include "paramstate.h"
#include "scenariodocument.h"
#include "scenarioview.h"
#include "jumptargetdialog.h"
#include "scenariobuilder.h"
#include "scenariomodel.h"
#include "treecommands.h"
#include "treerules.h"
#include "uiapp.h"

using namespace qmtest;

namespace {

// One section whose block holds: 9(5) 9(6) 14("가") 4(yes) 0(0) 0.
QByteArray SampleFile()
{
    // The summary above writes code 20 in hex as 14, and its two bytes are 가 in the Korean code
    // page. Tests address these codes by position in the block: 0 and 1 are the two code 9
    // records, 2 is the string, 3 is the code 4. Reordering this list breaks the BodyCode calls
    // below.
    const QByteArray body = Code(9, P32(5)) + Code(9, P32(6)) + Code(20, PStr("\xB0\xA1")) + Code(4, P16(38, 1)) +
                            Code(0) + Nested(Code(0)) + Code(0);
    return File({Scene({SingleSection(body)})});
}

// Holds a document loaded from SampleFile and a view on it, and records message boxes instead of
// showing them. Tests that need an empty new document build their own document and view, but their
// boxes still arrive in m_boxes through the same hook.
class ViewDialogs : public DefaultParamsTest {
protected:
    // The order matters: the application must exist before a widget is made, and the tree is built
    // from the loaded scenario before the view is given the document. A failed load ends the
    // setup, and the test body is then skipped.
    void SetUp() override
    {
        DefaultParamsTest::SetUp();
        UiApp();
        ASSERT_TRUE(m_doc.GetScenario().LoadFromBytes(SampleFile()));
        m_doc.Tree().BuildTree(m_doc.GetScenario());
        m_view = std::make_unique<ScenarioView>(&m_doc, game);
        // Answering Ok from the hook lets a command that reports something go on without a user. A
        // test reads m_boxes afterwards to see what was said.
        SetMessageHook([this](const MessageSeen &m) {
            m_boxes.push_back(m);
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is removed before the fixture goes away. The view
        // goes next, while the document it points to still exists.
        SetMessageHook({});
        m_view.reset();
        DefaultParamsTest::TearDown();
    }

    // Walks root, first scene, first section, then the section's second child, which is the block.
    // The section's first child is its code 2.
    TreeItem Body() { return Tree().Child(Tree().Child(Tree().Child(Tree().Root(), 0), 0), 1); }
    // The position is looked up at each call, so after an insertion the same n can name a
    // different item. Keep the TreeItem itself to follow one line across a change.
    TreeItem BodyCode(int n) { return Tree().Child(Body(), n); }
    ScenarioTree &Tree() { return m_doc.Tree(); }
    QByteArray Params(TreeItem item) { return m_doc.GetScenario().RecordAt(Tree().GetRecordIndex(item)).params; }
    // Reads the text from the view's model, not from the document, so a line that was not
    // refreshed after an edit shows up as a difference.
    QString Line(TreeItem item) { return m_view->GetScenarioModel()->IndexOf(item).data().toString(); }

    // Runs the command; the dialog it opens is handled by answer.
    bool RunWithDialog(unsigned id, std::function<void(CodeEditDialog &)> answer)
    {
        bool opened = false;
        // The command does not return until its dialog closes, so the answer is queued first and
        // runs inside the dialog's own event loop. The captured references stay valid because this
        // function is still on the stack then.
        QTimer::singleShot(0, [&] {
            CodeEditDialog &dlg = m_view->EditDialog();
            opened = dlg.isVisible();
            answer(dlg);
        });
        m_view->OnCommand(id);
        // If the command opened no dialog, the queued answer is still pending and runs here,
        // before its captured locals go away. The dialog is not visible at that point, so the
        // result is false, although answer has been called.
        QCoreApplication::processEvents();
        return opened;
    }

    // Picks the entry by the code number stored as its item data, so the displayed text does not
    // matter, then closes the dialog with OK.
    static void ChooseCode(CodeEditDialog &dlg, int code)
    {
        CodeEditComboBox *box = dlg.Combos().at(0).box;
        box->setCurrentIndex(box->findData(code));
        dlg.accept();
    }

    // Members are destroyed in reverse order, so the view must stay declared after the document it
    // points to.
    ScenarioDocument m_doc;
    std::unique_ptr<ScenarioView> m_view;
    std::vector<MessageSeen> m_boxes;
};

TEST_F(ViewDialogs, EditWritesTheRecordAndShowsTheNewLineAtOnce)
{
    const TreeItem item = BodyCode(0);
    m_view->SelectItem(item);
    const QString before = Line(item);
    // Makes sure the line shows the old parameter to begin with; otherwise finding 4321 in it
    // later would say little.
    ASSERT_TRUE(before.contains(QLatin1String("5")));
    EXPECT_TRUE(RunWithDialog(ID_EDIT_EDIT, [](CodeEditDialog &dlg) {
        CodeEditTextBox *box = dlg.Numbers().at(0).box;
        // With everything selected, typing replaces the old number. Without it the digits would be
        // added to the 5 already in the box.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("4321"));
        dlg.accept();
    }));
    EXPECT_EQ(Params(item), P32(4321));
    EXPECT_TRUE(Line(item).contains(QLatin1String("4321")));
    EXPECT_TRUE(m_doc.IsModified());
    // The neighbour has the same code 9, so a write to the wrong record of that kind would be seen
    // here.
    EXPECT_EQ(Params(BodyCode(1)), P32(6));

    // Cancel leaves the record and its line alone.
    EXPECT_TRUE(RunWithDialog(ID_EDIT_EDIT, [](CodeEditDialog &dlg) {
        CodeEditTextBox *box = dlg.Numbers().at(0).box;
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("99"));
        dlg.reject();
    }));
    EXPECT_EQ(Params(item), P32(4321));
}

// The dialog edits a copy of the record: what a unit list commits while it
// is open stays out of the document; Cancel leaves it as it was and OK puts
// the edits there in one step.
TEST_F(ViewDialogs, TheDialogEditsACopyUntilOk)
{
    ScenarioDocument doc;
    doc.OnNewDocument();
    const ScenarioTree &t = doc.Tree();
    // Root, scene, section, block, and then the block's first child, which in a new document is
    // its closing code 0.
    const TreeItem blockEnd = t.Child(t.Child(t.Child(t.Child(t.Root(), 0), 0), 1), 0);
    const TreeItem six = TreeCommands(doc).Insert(blockEnd, 6).item;
    ASSERT_NE(six, NO_ITEM);
    // Counted after the insertion above, so that the later comparisons measure the dialog's steps
    // alone.
    const int steps = doc.History().Count();
    const QByteArray original = doc.GetScenario().RecordAt(t.GetRecordIndex(six)).params;
    ScenarioView view(&doc, game);
    view.SelectItem(six);

    // Opens the dialog, changes the first unit, and ends with OK or Cancel. It returns the
    // parameters the document held while the dialog was still open, which must equal the original
    // in both cases.
    const auto edit = [&](bool ok) {
        QByteArray whileOpen;
        QTimer::singleShot(0, [&] {
            CodeEditDialog &dlg = view.EditDialog();
            CodeEditComboBox *slot = dlg.Combos().at(0).box;
            slot->setCurrentIndex(slot->findData(3));
            // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is
            // sent by hand to make the change count as one.
            emit slot->activated(slot->currentIndex());
            dlg.UnitList()->setCurrentRow(5);   // commits the first unit
            whileOpen = doc.GetScenario().RecordAt(t.GetRecordIndex(six)).params;
            ok ? dlg.accept() : dlg.reject();
        });
        view.OnCommand(ID_EDIT_EDIT);
        return whileOpen;
    };
    EXPECT_EQ(edit(false), original);
    EXPECT_EQ(doc.GetScenario().RecordAt(t.GetRecordIndex(six)).params, original);
    EXPECT_EQ(doc.History().Count(), steps);

    EXPECT_EQ(edit(true), original);
    const QByteArray edited = doc.GetScenario().RecordAt(t.GetRecordIndex(six)).params;
    EXPECT_NE(edited, original);
    // The value 3 chosen in the combo box is stored as a 16-bit number at byte offset 2 of the
    // parameters.
    EXPECT_EQ(doc.GetScenario().ReadParamU16(t.GetRecordIndex(six), 2), 3);
    // The unit list's commit and OK together add a single step, so one Undo brings back the
    // original bytes.
    EXPECT_EQ(doc.History().Count(), steps + 1);
    doc.History().Undo();
    EXPECT_EQ(doc.GetScenario().RecordAt(t.GetRecordIndex(six)).params, original);
}

// A jump's target box takes the record of a code the tree shows and refuses
// the rest with the save's own reasons: no such record, a scene or section.
TEST_F(ViewDialogs, AJumpsTargetBoxRefusesWhatTheSaveWouldRefuse)
{
    ScenarioDocument doc;
    doc.OnNewDocument();
    const ScenarioTree &t = doc.Tree();
    const TreeItem section = t.Child(t.Child(t.Root(), 0), 0);
    const TreeItem blockEnd = t.Child(t.Child(section, 1), 0);
    const TreeItem jump = TreeCommands(doc).Insert(blockEnd, int(CODE_JUMP)).item;
    ASSERT_NE(jump, NO_ITEM);
    const int info = t.GetRecordIndex(t.Child(section, 0));   // the code 2
    const int scene = t.GetRecordIndex(t.Child(t.Root(), 0));
    // Points the jump at the code 2 first, so that each dialog opens with a valid target and a
    // refused entry has a known value to be compared with.
    ASSERT_TRUE(TreeCommands(doc).ReplaceParams(jump, qmtest::P32(uint32_t(info))).item != NO_ITEM);
    ScenarioView view(&doc, game);
    view.SelectItem(jump);
    struct Case {
        QString typed;
        QString reason;   // empty: taken
    };
    // Two numbers that name no record, one above the range and one below zero, then a record that
    // exists but is a scene, and last the block's code 0, which is accepted.
    const Case cases[] = {
        {QStringLiteral("9999"), TreeRuleText(TreeRule::InvalidJump)},
        {QStringLiteral("-3"), TreeRuleText(TreeRule::InvalidJump)},
        {QString::number(scene), TreeRuleText(TreeRule::JumpToSceneOrSection)},
        {QString::number(t.GetRecordIndex(blockEnd)), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Boxes from the previous case are dropped so that the count of one below belongs to this
        // case.
        m_boxes.clear();
        bool stayedOpen = false;
        QTimer::singleShot(0, [&] {
            CodeEditDialog &dlg = view.EditDialog();
            CodeEditTextBox *box = dlg.Numbers().at(0).box;
            EXPECT_FALSE(HasInvalidMark(box));   // the stored target is a code
            box->selectAll();
            QTest::keyClicks(box, c.typed);
            // The mark must follow the typing itself, before OK is pressed: set for a refused
            // number, absent for an accepted one.
            EXPECT_EQ(HasInvalidMark(box), !c.reason.isEmpty());
            if (!c.reason.isEmpty()) {
                EXPECT_TRUE(box->toolTip().contains(c.reason)) << box->toolTip().toStdString();
            }
            dlg.accept();
            // A refused OK leaves the dialog open. It must then be cancelled here, or the command
            // would never return and the test would hang.
            stayedOpen = dlg.isVisible();
            if (stayedOpen)
                dlg.reject();
        });
        view.OnCommand(ID_EDIT_EDIT);
        int32_t target = -1;
        ASSERT_TRUE(doc.GetScenario().GetJumpTarget(t.GetRecordIndex(jump), target));
        if (c.reason.isEmpty()) {
            EXPECT_FALSE(stayedOpen);
            EXPECT_EQ(target, t.GetRecordIndex(blockEnd));
            // Takes the accepted target back to the code 2, so the loop does not depend on this
            // case being the last.
            doc.History().Undo();
        } else {
            EXPECT_TRUE(stayedOpen);
            ASSERT_EQ(m_boxes.size(), 1u);
            EXPECT_TRUE(m_boxes[0].text.contains(c.reason)) << m_boxes[0].text.toStdString();
            // The refused number never reached the record: the jump still goes to the code 2 set
            // before the loop.
            EXPECT_EQ(target, info);
        }
    }
}

// Beside the target box a jump's dialog shows the line the target reads, as
// it is typed, or why it is refused; "고르기..." lists every code a jump may
// go to, filtered as one types, and Enter takes the row.
TEST_F(ViewDialogs, AJumpsDialogShowsItsTargetsLineAndPicksFromTheList)
{
    ScenarioDocument doc;
    doc.OnNewDocument();
    const ScenarioTree &t = doc.Tree();
    const TreeItem section = t.Child(t.Child(t.Root(), 0), 0);
    const TreeItem blockEnd = t.Child(t.Child(section, 1), 0);
    const TreeItem jump = TreeCommands(doc).Insert(blockEnd, int(CODE_JUMP)).item;
    const int info = t.GetRecordIndex(t.Child(section, 0));   // the code 2
    const int end = t.GetRecordIndex(blockEnd);
    ASSERT_FALSE(TreeCommands(doc).ReplaceParams(jump, qmtest::P32(uint32_t(end))).Refused());
    ScenarioView view(&doc, game);
    view.SelectItem(jump);
    // The expected text comes from the tree's own line for that record, so the dialog and the tree
    // must word a target alike.
    const auto line = [&](int record) { return view.GetScenarioModel()->IndexOf(t.FindItemByRecord(record)).data().toString(); };
    // Filled in while the dialogs are open and compared after the command returns. The starting
    // values of -1 and false cannot pass for a result if a step did not run.
    QString shownFirst, shownTyped, shownRefused, picked;
    bool refusedGrey = false;
    int rows = -1, filtered = -1;
    QStringList columns;
    QTimer::singleShot(0, [&] {
        CodeEditDialog &dlg = view.EditDialog();
        CodeEditTextBox *box = dlg.Numbers().at(0).box;
        ASSERT_NE(dlg.JumpTargetLine(), nullptr);
        ASSERT_NE(dlg.JumpTargetButton(), nullptr);
        EXPECT_EQ(dlg.JumpTargetButton()->text(), QStringLiteral("고르기..."));
        shownFirst = dlg.JumpTargetLine()->text();
        box->selectAll();
        QTest::keyClicks(box, QString::number(info));
        shownTyped = dlg.JumpTargetLine()->text();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("9999"));
        shownRefused = dlg.JumpTargetLine()->text();
        refusedGrey = !dlg.JumpTargetLine()->isEnabled();
        // The list is a second modal dialog inside the first, so its answer is queued before the
        // click, which returns once the list has closed.
        QTimer::singleShot(0, [&] {
            auto *list = qobject_cast<JumpTargetDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(list, nullptr);
            rows = list->RowCount();
            for (int c = 0; c < 3; ++c)
                columns << list->List()->model()->index(0, c).data().toString();
            // The text is inserted directly because it is Korean and does not come from single key
            // presses. It leaves one of the four rows, the one for the code 2, so Enter has a
            // single row to take.
            list->Filter()->insert(QStringLiteral("내부"));   // as an input method types it
            filtered = list->RowCount();
            QTest::keyClick(list->Filter(), Qt::Key_Return);
        });
        dlg.JumpTargetButton()->click();
        // Read after the list has closed: the chosen row's record number has replaced the refused
        // 9999 in the target box.
        picked = box->text();
        dlg.accept();
    });
    view.OnCommand(ID_EDIT_EDIT);
    EXPECT_EQ(shownFirst, line(end));
    EXPECT_EQ(shownTyped, line(info));
    EXPECT_TRUE(shownRefused.contains(TreeRuleText(TreeRule::InvalidJump))) << shownRefused.toStdString();
    EXPECT_TRUE(refusedGrey);
    // The codes of the new document: its code 2, the code 0 and the block's
    // jump and code 0; scenes and sections are no targets.
    EXPECT_EQ(rows, 4);
    // The first row in the three columns: record number, place in the scenario, and the line as
    // the tree shows it.
    EXPECT_EQ(columns, (QStringList{QString::number(info), QStringLiteral("Scene 1 / Section 1"), line(info)}));
    EXPECT_EQ(filtered, 1);
    EXPECT_EQ(picked, QString::number(info));
    int32_t target = -1;
    ASSERT_TRUE(doc.GetScenario().GetJumpTarget(t.GetRecordIndex(jump), target));
    EXPECT_EQ(target, info);
    EXPECT_EQ(doc.History().UndoName(), QStringLiteral("수정"));
}

TEST_F(ViewDialogs, EditIsOneStepThatUndoAndRedoReplayByteForByte)
{
    const TreeItem item = BodyCode(2);
    const QByteArray original = Params(item);
    ASSERT_EQ(original, PStr("\xB0\xA1"));
    const QString originalLine = Line(item);
    m_view->SelectItem(item);
    EXPECT_TRUE(RunWithDialog(ID_EDIT_EDIT, [](CodeEditDialog &dlg) {
        CodeEditStringBox *box = dlg.Strings().at(0).box;
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("ab"));
        // Return inside the string box starts a new line instead of pressing OK. It is stored as a
        // single \n, so the typed text becomes ab\nc.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, QStringLiteral("c"));
        dlg.accept();
    }));
    const QByteArray edited = PStr("ab\nc");
    EXPECT_EQ(Params(item), edited);
    const QString editedLine = Line(item);
    EXPECT_NE(editedLine, originalLine);
    ASSERT_TRUE(m_doc.History().CanUndo());
    EXPECT_EQ(m_doc.History().UndoName(), QStringLiteral("수정"));

    m_doc.History().Undo();
    EXPECT_EQ(Params(item), original);
    EXPECT_EQ(Line(item), originalLine);
    // Nothing is left to undo after one Undo, which shows both that the edit was one step and that
    // loading the file added none.
    EXPECT_FALSE(m_doc.History().CanUndo());
    m_doc.History().Redo();
    EXPECT_EQ(Params(item), edited);
    EXPECT_EQ(Line(item), editedLine);
    // Every other record is as it was read.
    EXPECT_EQ(Params(BodyCode(0)), P32(5));
    EXPECT_EQ(Params(BodyCode(1)), P32(6));
}

TEST_F(ViewDialogs, InsertIsOneStep)
{
    m_view->SelectItem(BodyCode(1));
    const int children = Tree().ChildCount(Body());
    RunWithDialog(ID_EDIT_INSERT, [](CodeEditDialog &dlg) { ChooseCode(dlg, 9); });
    // Stops here if nothing was inserted, since the Undo below would then have no insertion to
    // take back.
    ASSERT_EQ(Tree().ChildCount(Body()), children + 1);
    EXPECT_EQ(m_doc.History().UndoName(), QStringLiteral("추가"));
    m_doc.History().Undo();
    EXPECT_EQ(Tree().ChildCount(Body()), children);
    EXPECT_FALSE(m_doc.History().CanUndo());
}

TEST_F(ViewDialogs, OkWithoutAChangeDoesNotModifyTheDocument)
{
    m_view->SelectItem(BodyCode(3));
    EXPECT_TRUE(RunWithDialog(ID_EDIT_EDIT, [](CodeEditDialog &dlg) {
        ASSERT_EQ(dlg.Checks().size(), 1u);
        // Two clicks bring the check box back to its first state. The dialog was touched, yet the
        // parameters come out equal, and OK must then add no step and leave the document
        // unmodified.
        dlg.Checks()[0]->click();
        dlg.Checks()[0]->click();   // back as it was
        dlg.accept();
    }));
    EXPECT_EQ(Params(BodyCode(3)), P16(38, 1));
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_FALSE(m_doc.History().CanUndo());
}

TEST_F(ViewDialogs, EnterOpensTheEditDialog)
{
    m_view->SelectItem(BodyCode(1));
    QString title;
    // Looks for whichever edit dialog is open instead of asking the view for its own. If Enter
    // opened none, the title stays empty and the check at the end fails.
    QTimer::singleShot(0, [&] {
        if (auto *dlg = OpenDialog<CodeEditDialog>()) {
            title = dlg->windowTitle();
            dlg->reject();
        }
    });
    // The key goes to the view widget itself, as when it has the focus, and the call returns after
    // the dialog has been rejected.
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    EXPECT_TRUE(title.startsWith(QStringLiteral("수정-")));
}

TEST_F(ViewDialogs, InsertAsksForTheCodeAndSelectsTheNewLine)
{
    const TreeItem anchor = BodyCode(1);
    m_view->SelectItem(anchor);
    EXPECT_TRUE(RunWithDialog(ID_EDIT_INSERT, [](CodeEditDialog &dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("대입선택"));
        ChooseCode(dlg, 9);
    }));
    // The new line takes position 1 and pushes the anchor to position 2, so the insertion is
    // before the selected line. The anchor's TreeItem still names the same line afterwards.
    const TreeItem made = BodyCode(1);
    EXPECT_NE(made, anchor);
    EXPECT_EQ(Tree().NextSibling(made), anchor);
    EXPECT_EQ(m_doc.GetScenario().GetCode(Tree().GetRecordIndex(made)), 9);
    EXPECT_EQ(m_view->SelectedItem(), made);
    EXPECT_TRUE(m_doc.IsModified());

    // A cancelled choice inserts nothing.
    const int children = Tree().ChildCount(Body());
    RunWithDialog(ID_EDIT_INSERT, [](CodeEditDialog &dlg) { dlg.reject(); });
    EXPECT_EQ(Tree().ChildCount(Body()), children);
}

TEST_F(ViewDialogs, InsertSubEventRefusesBeforeAskingAtTheTopLevel)
{
    // The section's code 2 is at the top level of the section.
    const TreeItem top = Tree().Child(Tree().Child(Tree().Child(Tree().Root(), 0), 0), 0);
    m_view->SelectItem(top);
    // No dialog opens, so the result is false. The reject still runs, from the pending events, on
    // a dialog that is not visible.
    EXPECT_FALSE(RunWithDialog(ID_EDIT_INSERT_SUBEVENT, [](CodeEditDialog &dlg) { dlg.reject(); }));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, QStringLiteral("不能在这里添加子事件\n자사건은 Section의 사건 블록 안에만 넣을 수 있음"));

    // Inside the block: code 1, the chosen head and its code 0.
    m_view->SelectItem(BodyCode(1));
    // Only the codes that can head a sub-event are offered: code 2, the
    // choice code 0x12 and the test codes.
    std::vector<int> offered;
    // The list is read before a choice is made and compared as a whole, so an extra, absent or
    // reordered code fails. The numbers are decimal: 18 is the 0x12 named above.
    EXPECT_TRUE(RunWithDialog(ID_EDIT_INSERT_SUBEVENT, [&offered](CodeEditDialog &dlg) {
        CodeEditComboBox *box = dlg.Combos().at(0).box;
        for (int i = 0; i < box->count(); ++i)
            offered.push_back(box->itemData(i).toInt());
        ChooseCode(dlg, 4);
    }));
    EXPECT_EQ(offered, (std::vector<int>{2, 3, 4, 5, 7, 18, 19, 37, 38, 45, 46, 54, 55, 60, 63, 64, 65, 66, 67, 94, 110, 115, 121}));
    // The code 1 and the chosen head are neighbours in the block, at positions 1 and 2; the head
    // is not a child of the code 1.
    EXPECT_EQ(m_doc.GetScenario().GetCode(Tree().GetRecordIndex(BodyCode(1))), 1);
    EXPECT_EQ(m_doc.GetScenario().GetCode(Tree().GetRecordIndex(BodyCode(2))), 4);
}

TEST_F(ViewDialogs, FindSelectsTheFirstCodeOfTheChosenNumber)
{
    // Starts from the root so that the whole tree lies ahead of the search. The first code 4 is
    // then the one at position 3 of the block.
    m_view->SelectItem(Tree().Root());
    EXPECT_TRUE(RunWithDialog(ID_SEARCH_FIND, [](CodeEditDialog &dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("코드 찾기"));
        ChooseCode(dlg, 4);
    }));
    EXPECT_EQ(m_view->SelectedItem(), BodyCode(3));
    // A finished search leaves a code to look for, so Find Next becomes available.
    EXPECT_TRUE(m_view->IsCommandEnabled(ID_SEARCH_FIND_NEXT));
}

// The code choice of Find (and Insert) finds a code by its number or by any
// part of its name, typed as keys or composed by an input method.
TEST_F(ViewDialogs, CodeChoiceFindsByNumberAndAnywhereInTheName)
{
    m_view->SelectItem(Tree().Root());
    QStringList chosen;
    EXPECT_TRUE(RunWithDialog(ID_SEARCH_FIND, [&chosen](CodeEditDialog &dlg) {
        CodeEditComboBox *box = dlg.Combos().at(0).box;
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("14"));
        chosen << box->currentText();
        // An input method delivers finished text as one event with a commit string, without key
        // presses, so the combo box has to handle this path separately from typed keys.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("대화"));
        QCoreApplication::sendEvent(box, &composed);   // no code's name starts with it
        chosen << box->currentText();
        QInputMethodEvent inside;
        inside.setCommitString(QStringLiteral("지연"));
        QCoreApplication::sendEvent(box, &inside);
        chosen << box->currentText();
        // The choices were read from the box while it was open, so cancelling loses nothing and no
        // search is started.
        dlg.reject();
    }));
    // The checks below index the list, so a dialog that never ran must stop the test here.
    ASSERT_EQ(chosen.size(), 3);
    EXPECT_TRUE(chosen[0].startsWith(QStringLiteral("14:"))) << chosen[0].toStdString();
    EXPECT_TRUE(chosen[1].contains(QStringLiteral("대화"))) << chosen[1].toStdString();
    EXPECT_EQ(chosen[2], QStringLiteral("9:지연 (9)")) << chosen[2].toStdString();
}

}   // namespace
