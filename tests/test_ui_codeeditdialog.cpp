// The code edit dialog: the groups it builds for every code, that an
// unchanged commit leaves every byte alone, the layouts, the variable lists
// of code 5, code choice mode, selector swaps and the unit lists.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "charlistflags.h"
#include "codeeditdialog.h"
#include "codetable.h"
#include "shownwords.h"
#include "messages.h"
#include "paramformat.h"
#include "paramkinds.h"
#include "paramstate.h"
#include "scenario.h"

#include "scenariobuilder.h"
#include "uiapp.h"

using namespace qmtest;

namespace {

// Reached twice per test, from the fixture's AppFirst member and again from SetUp, so UiApp has to
// accept repeated calls.
void App()
{
    qmtest::UiApp();
}

// Counts groups, not boxes: a point group with its two boxes and an area group with its four each
// add one. ExpectedGroups fills one of these from the code table, Built fills the other from the
// live dialog, and the test compares the two.
struct GroupCount {
    size_t combos = 0, numbers = 0, checks = 0, strings = 0, points = 0, areas = 0, varLists = 0;
    bool unitList = false;
    // Takes in all eight fields. A field added to the struct must be added here and to the
    // printing operator as well, or a difference in it would pass unnoticed.
    bool operator==(const GroupCount &o) const
    {
        return combos == o.combos && numbers == o.numbers && checks == o.checks && strings == o.strings
               && points == o.points && areas == o.areas && varLists == o.varLists && unitList == o.unitList;
    }
};

// gtest picks this operator up to print both sides of a failed EXPECT_EQ in words; without it a
// mismatch would show as raw bytes.
std::ostream &operator<<(std::ostream &os, const GroupCount &g)
{
    return os << "combos " << g.combos << " numbers " << g.numbers << " checks " << g.checks << " strings "
              << g.strings << " points " << g.points << " areas " << g.areas << " varLists " << g.varLists
              << " unitList " << g.unitList;
}

// One group per parameter, by the kind's editing control.
void CountByKind(int kind, GroupCount &g)
{
    // Kinds 4 and 258 are the 32-bit numbers; the last branch collects the remaining numbers,
    // which the byte-by-byte test further down expects as 16-bit values. The kinds with a control
    // of their own are tested first, so KindShape decides just between a list and a plain number.
    if (kind == 4 || kind == 258)
        ++g.numbers;
    else if (kind == 5)
        ++g.strings;
    else if (kind == 38)
        ++g.checks;
    else if (kind == 256)
        ++g.points;
    else if (kind == 257)
        ++g.areas;
    else if (KindShape(uint32_t(kind)).isList)
        ++g.combos;
    else
        ++g.numbers;
}

// The expectation is worked out from the code table without asking the dialog. Codes 5, 6, 74, 70
// and 71 are written out by hand because one control there serves several parameters; for the
// rest, one group per parameter is the rule.
GroupCount ExpectedGroups(int code)
{
    GroupCount g;
    switch (code) {
    case 5:
        g.varLists = 1;
        return g;
    // Code 6 has ten character slots but a single combo: the unit list picks the slot and the
    // combo is bound to it, so one combo is counted and not ten.
    case 6:
        g.checks = 1;
        g.numbers = 1;
        g.combos = 1;
        g.unitList = true;
        return g;
    case 74:
        g.numbers = 1;
        g.combos = 1;
        g.unitList = true;
        return g;
    // The parameters repeat in blocks of one unit, 9 for code 70 and 10 for code 71. One block is
    // counted, since selecting another unit rebinds the same controls: unit 3 of code 70 starts at
    // parameter 3 * 9 = 27.
    case 70:
    case 71:
        // One unit's controls beside the list.
        for (int p = 0; p < (code == 70 ? 9 : 10); ++p)
            CountByKind(CodeParamKind(code, p), g);
        g.unitList = true;
        return g;
    default:
        for (int p = 0; p < CodeParamCount(code); ++p)
            CountByKind(CodeParamKind(code, p), g);
        return g;
    }
}

GroupCount Built(const CodeEditDialog &dlg)
{
    GroupCount g;
    g.combos = dlg.Combos().size();
    g.numbers = dlg.Numbers().size();
    g.checks = dlg.Checks().size();
    g.strings = dlg.Strings().size();
    g.points = dlg.Points().size();
    g.areas = dlg.Areas().size();
    g.varLists = dlg.VarLists().size();
    // A null unit list is the normal answer for a code without one, so the pointer itself serves
    // as the flag.
    g.unitList = dlg.UnitList() != nullptr;
    return g;
}

// Every box of the dialog, labelled or not.
std::vector<QWidget *> Boxes(const CodeEditDialog &dlg)
{
    // The order is by kind of control, not by position or parameter: combos first, then numbers,
    // checks, strings, points, areas and variable lists. The tab order test takes the front
    // element as its start and so depends on the combos coming first. The unit list is not
    // included.
    std::vector<QWidget *> out;
    for (const auto &g : dlg.Combos())
        out.push_back(g.box);
    for (const auto &g : dlg.Numbers())
        out.push_back(g.box);
    for (auto *c : dlg.Checks())
        out.push_back(c);
    for (const auto &g : dlg.Strings())
        out.push_back(g.box);
    for (const auto &g : dlg.Points())
        out.insert(out.end(), std::begin(g.box), std::end(g.box));
    for (const auto &g : dlg.Areas())
        out.insert(out.end(), std::begin(g.box), std::end(g.box));
    for (const auto &g : dlg.VarLists())
        out.insert(out.end(), std::begin(g.box), std::end(g.box));
    return out;
}

// Marks every control as changed by the user, without changing what it shows.
void TouchEverything(const CodeEditDialog &dlg)
{
    // Combos and check boxes carry a touched flag, the text boxes a modified flag, so both sorts
    // have to be set. No text or selection changes here, so the bytes written by a following OK
    // must match what the controls were loaded with.
    for (const auto &g : dlg.Combos())
        g.box->SetTouched(true);
    for (auto *c : dlg.Checks())
        c->SetTouched(true);
    for (const auto &g : dlg.Numbers())
        g.box->setModified(true);
    for (const auto &g : dlg.Strings())
        g.box->SetModified(true);
    for (const auto &g : dlg.Points())
        for (auto *b : g.box)
            b->setModified(true);
    for (const auto &g : dlg.Areas())
        for (auto *b : g.box)
            b->setModified(true);
    for (const auto &g : dlg.VarLists())
        for (auto *b : g.box)
            b->SetModified(true);
}

// Holds one scenario and one dialog on it. A test appends a record to m_sc, calls Open, works the
// controls, then accepts or rejects and reads the record back. Controls belong to the current
// opening, so pointers to them have to be fetched again after Open.
class CodeEditDlgTest : public qmtest::DefaultParamsTest {
protected:
    void SetUp() override
    {
        DefaultParamsTest::SetUp();
        App();
        // Tests below compare exact geometry, such as a size of 186 by 52, so the units are fixed
        // before a dialog is laid out. A test that makes its own dialog and measures it has to
        // make this call too.
        m_dlg.SetFixedUnits(AlignUnits());
    }
    void TearDown() override
    {
        m_dlg.DestroyControls();
        // Hooks set by the tests capture a local vector by reference, and that vector is gone by
        // now. The empty hook keeps a later message from writing into it.
        SetMessageHook({});
        DefaultParamsTest::TearDown();
    }

    // Opens the dialog on a record of m_sc (-1: the code choice); OK puts
    // the edited bytes back there, as the tree's Edit command does.
    void Open(int record)
    {
        // Zero is a valid record index, so the test is for a negative number and not for zero.
        if (record >= 0)
            m_dlg.SetRecord(&m_sc, record);
        else
            m_dlg.SetCodeChoice();
        // The handler connected below reads this member when the dialog is accepted, not when it
        // is connected, so it must name the record of the latest opening.
        m_open = record;
        // A default Connection converts to false, so the handler is connected at the first opening
        // and kept. Connecting at each Open would run the write-back several times for one OK in
        // the tests that reopen the dialog.
        if (!m_committer)
            m_committer = QObject::connect(&m_dlg, &QDialog::accepted, [this] {
                // With a code choice there is no record to write to, and an unchanged dialog must
                // leave the record as it is.
                if (m_open < 0 || !m_dlg.Changed())
                    return;
                // The record is copied and its parameter bytes alone replaced, so the rest of it
                // goes back as it was.
                CodeRecord rec = m_sc.GetRecord(m_open);
                rec.params = m_dlg.EditedParams();
                m_sc.SetRecord(m_open, rec);
            });
        m_dlg.InitDialog();
    }

    // Picks an entry as a user would. Qt sends activated() for user actions and not for
    // setCurrentIndex(), so the signal is sent by hand; without it, reactions bound to the signal
    // would not run.
    static void Choose(CodeEditComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Replaces the whole content through key events, so the box's own key handling and checks run,
    // which setText() would bypass. The two casts are needed because selectAll() belongs to the
    // line edit and the plain text edit separately, not to QWidget.
    static void Type(QWidget *box, const QString &text)
    {
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->selectAll();
        else if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
            edit->selectAll();
        // The Delete is what empties the box when the new text is empty, since keyClicks then
        // sends nothing. The emptied point box test relies on this.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // Members are built in the order they are declared and a widget needs a QApplication, so this
    // has to stay above m_dlg. SetUp would be too late: it runs after the fixture's members are
    // constructed.
    struct AppFirst {
        AppFirst() { App(); }
    } m_app;   // the application exists before the dialog
    // Declared before the dialog and therefore destroyed after it, because the dialog is given a
    // pointer to this scenario.
    Scenario m_sc;
    CodeEditDialog m_dlg{game};
    // -1 stands for the code choice and for a fixture that has opened nothing yet; the write-back
    // handler does nothing then.
    int m_open = -1;
    QMetaObject::Connection m_committer;
};

TEST_F(CodeEditDlgTest, EveryCodeBuildsItsGroupsAndAnUnchangedCommitKeepsEveryByte)
{
    for (int code = 0; code < CODE_COUNT; ++code) {
        SCOPED_TRACE(code);
        // Each pass appends a record of its own, so a wrong write in one pass cannot upset the
        // starting bytes of the next.
        const int r = m_sc.AppendNewCode(code, 2);
        const QByteArray before = m_sc.RecordAt(r).params;
        Open(r);
        EXPECT_EQ(Built(m_dlg), ExpectedGroups(code));
        EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("수정-") + CodeNameString(code, Wording::Source));
        EXPECT_EQ(m_dlg.EditedParams(), before);
        // Covers the second box of a point and the later boxes of an area too, which have no label
        // of their own in the group.
        for (QWidget *box : Boxes(m_dlg))
            EXPECT_FALSE(box->accessibleName().isEmpty()) << box->metaObject()->className();
        m_dlg.accept();
        EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
        EXPECT_FALSE(m_dlg.Changed());
        EXPECT_EQ(m_sc.RecordAt(r).params, before);

        // Committing every control as if the user had changed it, with the
        // values it was loaded with, writes the same bytes back.
        Open(r);
        // The first opening shows that controls nobody touched change nothing. This second one
        // puts the values through the controls and back, so a control that shows a stored value in
        // a lossy way would be caught here.
        TouchEverything(m_dlg);
        m_dlg.accept();
        EXPECT_EQ(m_sc.RecordAt(r).params, before);
        m_dlg.DestroyControls();
    }
}

TEST_F(CodeEditDlgTest, CodeWithoutParametersIsTheEmptyDialog)
{
    Open(m_sc.AppendNewCode(0, 2));
    EXPECT_EQ(m_dlg.size(), QSize(186, 52));
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("수정-0:사건결속"));
    // Without a scenario there is nothing to bind: the same empty dialog.
    m_dlg.SetRecord(nullptr, 0);
    m_dlg.InitDialog();
    EXPECT_EQ(m_dlg.size(), QSize(186, 52));
    m_dlg.accept();
}

TEST_F(CodeEditDlgTest, Code48PutsItsFourGroupsOnOneRow)
{
    Open(m_sc.AppendNewCode(48, 2));
    for (QWidget *box : Boxes(m_dlg))
        EXPECT_EQ(box->y(), 6) << box->accessibleName().toStdString();
    // Three groups with one box and a point with two give 3 + 2 = 5. The count also guards the
    // loop above, which would pass without checking anything if there were no boxes.
    EXPECT_EQ(Boxes(m_dlg).size(), 5u);   // a point group has two boxes
}

TEST_F(CodeEditDlgTest, AnEmptiedPointBoxStoresNone)
{
    const int r = m_sc.AppendNewCode(48, 2);
    Open(r);
    ASSERT_EQ(m_dlg.Points().size(), 1u);
    // The empty string leaves the x box without text, which is stored as 65535, while the y box
    // next to it still stores the 300 typed there.
    Type(m_dlg.Points()[0].box[0], QString());
    Type(m_dlg.Points()[0].box[1], QStringLiteral("300"));
    m_dlg.accept();
    EXPECT_TRUE(m_dlg.Changed());
    // Parameter 1 of code 48 is the point. SeekParam places the cursor from which
    // ReadPointAtCursor reads, so it has to come first.
    ASSERT_TRUE(m_sc.SeekParam(r, 1));
    int32_t x = 0, y = 0;
    ASSERT_TRUE(m_sc.ReadPointAtCursor(x, y));
    EXPECT_EQ(x, 65535);
    EXPECT_EQ(y, 300);
}

TEST_F(CodeEditDlgTest, Code18GivesTheStringARowOfItsOwn)
{
    Open(m_sc.AppendNewCode(18, 2));
    ASSERT_EQ(m_dlg.Strings().size(), 1u);
    ASSERT_EQ(m_dlg.Combos().size(), 1u);
    const QRect text = m_dlg.Strings()[0].box->geometry();
    EXPECT_EQ(text.size(), QSize(252, 104));
    EXPECT_EQ(text.y(), 9);
    EXPECT_EQ(m_dlg.Combos()[0].label->x(), 6);
    // The combo goes below the text: top 9, height 104 and a gap of 3 put it at y = 116, and its
    // label starts again at the left margin of 6.
    EXPECT_EQ(m_dlg.Combos()[0].box->y(), 9 + 104 + 3);
}

TEST_F(CodeEditDlgTest, Code115PutsItsChecksOnTheSecondRow)
{
    Open(m_sc.AppendNewCode(115, 2));
    ASSERT_EQ(m_dlg.Checks().size(), 5u);
    // The first combo gives the reference height. The row is compared with it and not with a fixed
    // number, so the test checks the arrangement and not the exact offset.
    const int firstRow = m_dlg.Combos()[0].box->y();
    for (const auto &g : m_dlg.Combos())
        EXPECT_EQ(g.box->y(), firstRow);
    for (const auto &g : m_dlg.Numbers())
        EXPECT_EQ(g.box->y(), firstRow);
    const int secondRow = m_dlg.Checks()[0]->y();
    EXPECT_GT(secondRow, firstRow);
    for (auto *c : m_dlg.Checks())
        EXPECT_EQ(c->y(), secondRow);
    EXPECT_EQ(m_dlg.Checks()[0]->x(), 6);
}

TEST_F(CodeEditDlgTest, CodeChoicePreselectsFiveThenTheLastChoice)
{
    // A separate dialog that has accepted no code yet, so that the starting preselection of 5 can
    // be seen before the remembered one.
    CodeEditDialog fresh(game);
    fresh.SetFixedUnits(AlignUnits());
    fresh.SetCodeChoice();
    fresh.InitDialog();
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("대입선택"));
    ASSERT_EQ(fresh.Combos().size(), 1u);
    CodeEditComboBox *box = fresh.Combos()[0].box;
    EXPECT_EQ(box->count(), CODE_COUNT);
    EXPECT_EQ(box->width(), 177);
    EXPECT_EQ(fresh.Combos()[0].label->text(), QStringLiteral("대입"));
    EXPECT_EQ(box->currentData().toInt(), 5);
    Choose(box, box->findData(20));
    fresh.accept();
    EXPECT_EQ(fresh.ChosenCode(), 20);

    // Starting the dialog again keeps the choice mode but builds new controls, so the combo has to
    // be fetched again before it is used.
    fresh.InitDialog();
    box = fresh.Combos()[0].box;
    EXPECT_EQ(box->currentData().toInt(), 20);
    Choose(box, box->findData(30));
    // Code 30 is selected at this moment, yet ChosenCode stays at 20: a selection is remembered by
    // OK, not by Cancel.
    fresh.reject();
    EXPECT_EQ(fresh.ChosenCode(), 20);
    fresh.DestroyControls();
}

// The code choice of Find and Insert finds a code by its number, in hex as
// the tree shows it or in decimal, or by any part of its name, typed as keys
// or composed by an input method; the line under the box shows what was typed.
TEST_F(CodeEditDlgTest, CodeChoiceFindsACodeByHexOrDecimalNumberOrPartOfItsName)
{
    Open(-1);
    ASSERT_EQ(m_dlg.Combos().size(), 1u);
    CodeEditComboBox *box = m_dlg.Combos()[0].box;
    ASSERT_NE(m_dlg.TypedLine(), nullptr);
    // An entry shows the code in hex, its name, and the decimal in brackets: 0x76 is 118. This is
    // why a search can match either number or a part of the name.
    EXPECT_EQ(box->itemText(box->findData(118)), QStringLiteral("76:무조건도전 (118)"));
    EXPECT_EQ(box->itemText(box->findData(9)), QStringLiteral("9:지연 (9)"));
    struct Case {
        const char16_t *typed;
        int code;
        const char16_t *line;
    };
    // The order of the last two cases matters. ClearTyped forgets the typed text but leaves the
    // selection, so "z", which matches nothing, finds the box still on the 9 that "999" selected.
    // Swapped, "z" would follow "99" and find code 99 there.
    const Case cases[] = {
        {u"내부", 2, u"입력: 내부"},
        {u"결속sce", 0xd, u"입력: 결속sce"},
        {u"1", 1, u"입력: 1"},
        {u"76", 0x76, u"입력: 76"},           // hex, as the tree shows it
        {u"118", 0x76, u"입력: 118"},         // no hex number starts so: the decimal
        {u"11", 0x11, u"입력: 11"},           // hex comes first
        {u"(11", 0xb, u"입력: (11"},          // the decimal in brackets
        {u"99", 99, u"입력: 99"},
        {u"999", 9, u"입력: 9 (999에 맞는 코드 없음)"},   // nothing: again from the last key
        {u"z", 9, u"입력: z (맞는 코드 없음)"},   // nothing at all: the box stays at 9:지연
    };
    for (const Case &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        box->ClearTyped();
        // Characters go in one by one, so the search runs on each beginning of the text: "118"
        // passes through 1 and 0x11 before it reaches 0x76. Key_unknown with the text attached is
        // used because Korean letters have no key code of their own to send.
        for (QChar ch : typed)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        EXPECT_EQ(box->currentData().toInt(), c.code) << typed.toStdString();
        EXPECT_EQ(m_dlg.TypedLine()->text(), QString::fromUtf16(c.line)) << typed.toStdString();
    }
    // Backspace takes back the last key and looks again.
    box->ClearTyped();
    // The three keys lead to decimal 118. Taking back the 8 leaves "11", which is read as hex
    // first and so selects 0x11, decimal 17.
    QTest::keyClicks(box, QStringLiteral("118"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->currentData().toInt(), 0x11);
    EXPECT_EQ(m_dlg.TypedLine()->text(), QStringLiteral("입력: 11"));

    box->ClearTyped();
    // An input method delivers the finished word in one event and no key presses, so this takes a
    // different way into the box than the loop above.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("지연"));
    QApplication::sendEvent(box, &composed);
    EXPECT_EQ(box->currentData().toInt(), 9);
}

// Find has a title of its own; a list of offered codes holds those alone.
TEST_F(CodeEditDlgTest, CodeChoiceTitleAndOfferedCodes)
{
    m_dlg.SetCodeChoice(CodeEditDialog::Choice::Find);
    m_dlg.InitDialog();
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("코드 찾기"));
    EXPECT_EQ(m_dlg.Combos().at(0).box->count(), CODE_COUNT);
    m_dlg.DestroyControls();

    // The predicate is asked by code number. It lets through 2 and 0x4b (75), so the list has two
    // rows, and the row number no longer equals the code; the code has to be read from the item
    // data.
    m_dlg.SetCodeChoice(CodeEditDialog::Choice::Insert, [](int c) { return c == 2 || c == 0x4b; });
    m_dlg.InitDialog();
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("대입선택"));
    CodeEditComboBox *box = m_dlg.Combos().at(0).box;
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemData(0).toInt(), 2);
    EXPECT_EQ(box->itemData(1).toInt(), 0x4b);
    // The last choice is not offered, nor is 5: the first offered is preselected.
    EXPECT_EQ(box->currentIndex(), 0);
}

TEST_F(CodeEditDlgTest, Code5VariableLists)
{
    // Holds the two typed texts, the lists read back afterwards and which box gets marked. A
    // refused case expects {0} and {}, the lists of a new code 5, in both places: with "3" and
    // "1,2," the valid 3 is not stored either. An empty entry in the middle is refused in the
    // first list but skipped in the second, where "1,,2" gives {1, 2}. 70000 is past 65535, the
    // largest value a 16-bit entry can hold.
    struct Case {
        const char *first;
        const char *second;
        std::vector<uint16_t> a, b;
        bool firstMarked, secondMarked;
    };
    // A new code 5 tests variable 0 for true. A list the dialog would not
    // store whole keeps OK from closing: a box names itself in the warning.
    const Case cases[] = {
        {"1,2,3", "", {1, 2, 3}, {}, false, false},
        {"1,2,", "", {0}, {}, true, false},
        {"1,,2", "5", {0}, {}, true, false},
        {"", "1,,2", {}, {1, 2}, false, false},
        {"70000,4", "", {0}, {}, true, false},
        {"1,7,abc,70000", "", {0}, {}, true, false},
        {"3", "1,2,", {0}, {}, false, true},
        {"3", "9,70000", {0}, {}, false, true},
    };
    std::vector<MessageSeen> seen;
    SetMessageHook([&](const MessageSeen &m) {
        seen.push_back(m);
        return QMessageBox::Ok;
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " | " << c.second);
        seen.clear();
        const int r = m_sc.AppendNewCode(5, 2);
        Open(r);
        ASSERT_EQ(m_dlg.VarLists().size(), 1u);
        const auto &g = m_dlg.VarLists()[0];
        EXPECT_EQ(g.box[0]->WindowText(), QStringLiteral("0"));
        EXPECT_EQ(g.box[0]->width(), 324);
        Type(g.box[0], QString::fromLatin1(c.first));
        Type(g.box[1], QString::fromLatin1(c.second));
        EXPECT_EQ(HasInvalidMark(g.box[0]), c.firstMarked);
        EXPECT_EQ(HasInvalidMark(g.box[1]), c.secondMarked);
        // The same dialog is used for all cases, so its result could still be Accepted from an
        // earlier one. Setting it back makes a refused OK visible, since that leaves the result
        // alone.
        m_dlg.setResult(QDialog::Rejected);
        m_dlg.accept();
        const bool refused = c.firstMarked || c.secondMarked;
        EXPECT_EQ(m_dlg.result() == QDialog::Accepted, !refused);
        ASSERT_EQ(seen.size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_TRUE(seen[0].text.startsWith(c.firstMarked ? QStringLiteral("true변량:") : QStringLiteral("false변량:")))
                << seen[0].text.toStdString();
        }
        std::vector<uint16_t> a, b;
        ASSERT_TRUE(m_sc.ReadVarLists(r, a, b));
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        m_dlg.DestroyControls();
    }
}

// A typed number is stored as typed or not at all: past 32 bits it does not
// wrap, a coordinate past the signed range does not turn negative, and OK
// says which box holds it instead of dropping it.
TEST_F(CodeEditDlgTest, NumbersTooBigForTheirFieldAreMarkedAndRefusedAtOk)
{
    // Finds a code to test a kind of parameter with, or -1 if none has it. Codes 6, 74, 70 and 71
    // are passed over because their controls are shared between units and do not stand one for one
    // for the parameters.
    auto firstCodeWith = [](int kind) {
        for (int code = 0; code < CODE_COUNT; ++code)
            for (int p = 0; p < CodeParamCount(code); ++p)
                if (CodeParamKind(code, p) == kind && code != 6 && code != 74 && code != 70 && code != 71)
                    return code;
        return -1;
    };
    struct Case {
        int kind;
        int box;   // which box of the dialog's number, point or area boxes
        const char *typed;
        bool stored;
        int64_t readBack;   // the 32-bit value read back when stored
    };
    // The numbers sit on the edges of 32 bits: 4294967296 is 2^32 and would wrap to 0, 2147483648
    // is 2^31 and would turn negative, 4294967295 would read back as -1, and 2147483647 is the
    // largest that may be stored.
    const Case cases[] = {
        {4, 0, "4294967296", false, 0},
        {4, 0, "9999999999", false, 0},
        {4, 0, "2147483648", false, 0},
        {4, 0, "2147483647", true, 2147483647},
        {256, 0, "2147483648", false, 0},
        {256, 1, "4294967295", false, 0},
        {256, 1, "2147483647", true, 2147483647},
        {257, 3, "2147483648", false, 0},
        {257, 2, "77", true, 77},
    };
    std::vector<MessageSeen> seen;
    SetMessageHook([&](const MessageSeen &m) {
        seen.push_back(m);
        return QMessageBox::Ok;
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.typed);
        const int code = firstCodeWith(c.kind);
        ASSERT_GE(code, 0);
        int param = 0;
        // Ends without a bounds check because firstCodeWith has just returned a code that has a
        // parameter of this kind.
        while (CodeParamKind(code, param) != c.kind)
            ++param;
        const int r = m_sc.AppendNewCode(code, 2);
        const QByteArray before = m_sc.RecordAt(r).params;
        Open(r);
        std::vector<CodeEditTextBox *> boxes;
        if (c.kind == 4) {
            // A number's place among the number boxes is not its parameter index, as other kinds
            // may stand between them, so the box is looked up by the parameter it is bound to.
            for (const auto &g : m_dlg.Numbers())
                if (g.box->Param() == param)
                    boxes.push_back(g.box);
        } else if (c.kind == 256) {
            boxes.assign(std::begin(m_dlg.Points()[0].box), std::end(m_dlg.Points()[0].box));
        } else {
            boxes.assign(std::begin(m_dlg.Areas()[0].box), std::end(m_dlg.Areas()[0].box));
        }
        ASSERT_GT(boxes.size(), size_t(c.box));
        CodeEditTextBox *box = boxes[size_t(c.box)];
        Type(box, QString::fromLatin1(c.typed));
        // The box keeps a number that is too big and marks it instead of cutting it short; the
        // refusal comes at OK.
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(HasInvalidMark(box), !c.stored);
        seen.clear();
        m_dlg.setResult(QDialog::Rejected);
        m_dlg.accept();
        if (c.stored) {
            EXPECT_TRUE(seen.empty());
            EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
            // Read back through the loader's own reader of the record.
            int32_t v[4] = {};
            // The value is read with the reader that fits the kind. The point and area readers
            // fill v in the order of the boxes, so c.box picks the matching coordinate: box 2 of
            // the area gives v[2], the 77 typed.
            ASSERT_TRUE(m_sc.SeekParam(r, param));
            if (c.kind == 4)
                ASSERT_TRUE(m_sc.ReadS32AtCursor(v[0]));
            else if (c.kind == 256)
                ASSERT_TRUE(m_sc.ReadPointAtCursor(v[0], v[1]));
            else
                ASSERT_TRUE(m_sc.ReadRectAtCursor(v[0], v[1], v[2], v[3]));
            EXPECT_EQ(v[c.box], c.readBack);
        } else {
            ASSERT_EQ(seen.size(), 1u);
            // The warning opens with the box's accessible name, so a dialog with several boxes
            // tells the user which one to correct.
            EXPECT_TRUE(seen[0].text.startsWith(box->accessibleName() + QStringLiteral(":")))
                << seen[0].text.toStdString();
            EXPECT_NE(m_dlg.result(), QDialog::Accepted);
            EXPECT_EQ(m_sc.RecordAt(r).params, before);
        }
        m_dlg.DestroyControls();
    }
}

TEST_F(CodeEditDlgTest, Code50SelectorSwapsTheCharacterAndTheIndex)
{
    const int r = m_sc.AppendNewCode(50, 2);
    // The second choice is written into the record before the dialog opens, so the test sees the
    // groups arranged from stored data and not as a reaction to a click. ChoiceToValue turns a
    // list position into the value the file holds.
    ASSERT_TRUE(m_sc.WriteParamU16(r, 0, uint16_t(ChoiceToValue(game, 1, 64))));
    Open(r);
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("수정-32:무장이동"));
    const auto &chara = m_dlg.Combos()[1];
    const auto &index = m_dlg.Numbers()[0];
    EXPECT_TRUE(chara.box->isHidden());
    EXPECT_TRUE(chara.label->isHidden());
    EXPECT_FALSE(index.box->isHidden());
    EXPECT_EQ(index.label->text(), QStringLiteral("BFIndex"));
    // The two groups stand in for one another and so share one place in the layout; just one of
    // them is shown at a time.
    EXPECT_EQ(index.label->x(), chara.label->x());

    CodeEditComboBox *selector = m_dlg.Combos()[0].box;
    Choose(selector, 0);
    EXPECT_FALSE(chara.box->isHidden());
    EXPECT_TRUE(index.box->isHidden());
    // The selector has two entries only; a third never shows.
    ASSERT_EQ(selector->count(), 2);
    m_dlg.accept();
    EXPECT_EQ(m_sc.ReadParamU16(r, 0), int(ChoiceToValue(game, 0, 64)));
}

// What each selector shows, for every entry it offers: the reactions of the
// codes whose groups stand in for one another.
TEST_F(CodeEditDlgTest, SelectorsShowTheirAlternatives)
{
    // One selector to try. The check receives the dialog and the selected position and compares
    // the visibility of the dependent groups. A code with two selectors, such as 78, appears twice
    // with different combo numbers.
    struct Case {
        int code;
        int combo;   // the selector's combo group
        std::function<void(const CodeEditDialog &, int)> check;
    };
    // The dialog is not shown in this test, so isVisible() would be false for all of its controls.
    // isHidden() tells whether the control itself was hidden.
    auto shown = [](QWidget *w) { return !w->isHidden(); };
    const auto byCharOrIndex = [&](const CodeEditDialog &d, int s) {
        EXPECT_EQ(shown(d.Combos()[1].box), s == 0) << s;
        EXPECT_EQ(shown(d.Numbers()[0].box), s == 1) << s;
    };
    const auto byCharOrArea = [&](const CodeEditDialog &d, int s) {
        EXPECT_EQ(shown(d.Combos()[1].box), s == 0) << s;
        EXPECT_EQ(shown(d.Areas()[0].box[0]), s == 1) << s;
        EXPECT_EQ(shown(d.Areas()[0].separator), s == 1) << s;
        EXPECT_EQ(shown(d.Combos()[2].box), s == 1) << s;
    };
    const Case cases[] = {
        {39, 0,
         [&](const CodeEditDialog &d, int s) {
             // Entry s shows combo s + 1, because combo 0 is the selector: entry 2 shows combo 3
             // and hides the others.
             for (size_t j = 1; j < d.Combos().size(); ++j)
                 EXPECT_EQ(shown(d.Combos()[j].box), int(j) == s + 1) << s << " " << j;
         }},
        {49, 0, byCharOrArea},
        {78, 0, byCharOrArea},
        {83, 0, byCharOrArea},
        {78, 3,
         [&](const CodeEditDialog &d, int s) {
             // Entries 3 and 5 need a combo for their target and entries 4 and 6 a point; for the
             // remaining entries both are hidden.
             EXPECT_EQ(shown(d.Combos()[4].box), s == 3 || s == 5) << s;
             EXPECT_EQ(shown(d.Points()[0].box[1]), s == 4 || s == 6) << s;
         }},
        {65, 2, [&](const CodeEditDialog &d, int s) { EXPECT_EQ(shown(d.Areas()[0].box[3]), s == 1) << s; }},
        {50, 0, byCharOrIndex},
        {76, 0, byCharOrIndex},
        {85, 0, byCharOrIndex},
        {109, 0, byCharOrIndex},
        {77, 0,
         [&](const CodeEditDialog &d, int s) {
             // Code 77 has a third entry. The shared check already requires the character and the
             // index to be hidden for it, and the two lines below add the area and its combo.
             byCharOrIndex(d, s);
             EXPECT_EQ(shown(d.Areas()[0].box[0]), s == 2) << s;
             EXPECT_EQ(shown(d.Combos()[2].box), s == 2) << s;
         }},
        {71, 4,
         [&](const CodeEditDialog &d, int s) {
             EXPECT_EQ(shown(d.Combos()[5].box), s == 3 || s == 5) << s;
             EXPECT_EQ(shown(d.Points()[1].box[0]), s == 4 || s == 6) << s;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const int r = m_sc.AppendNewCode(c.code, 2);
        Open(r);
        ASSERT_LT(size_t(c.combo), m_dlg.Combos().size());
        CodeEditComboBox *selector = m_dlg.Combos()[size_t(c.combo)].box;
        // As opened: the groups follow the stored selection.
        c.check(m_dlg, selector->currentIndex());
        const int entries = selector->count();
        // Runs through the entries down to 0, so each choice has to hide what the one before it
        // showed as well as show its own groups.
        for (int s = entries - 1; s >= 0; --s) {
            Choose(selector, s);
            c.check(m_dlg, s);
            EXPECT_TRUE(selector->Touched());
        }
        m_dlg.reject();
        m_dlg.DestroyControls();
    }
}

TEST_F(CodeEditDlgTest, TypingIntoASelectorReactsAsChoosingDoes)
{
    const int r = m_sc.AppendNewCode(50, 2);
    Open(r);
    CodeEditComboBox *selector = m_dlg.Combos()[0].box;
    ASSERT_EQ(selector->currentIndex(), 0);
    // Goes through the box's own key search and not through Choose, so no signal is sent by the
    // test: the box itself has to report the new selection for the groups to swap.
    QTest::keyClicks(selector, QStringLiteral("B"));   // "BFIndex"
    EXPECT_EQ(selector->currentIndex(), 1);
    EXPECT_TRUE(m_dlg.Combos()[1].box->isHidden());
    EXPECT_FALSE(m_dlg.Numbers()[0].box->isHidden());
}

// Values the file holds that a box does not take: shown as stored, framed
// with the reason, and kept by OK unless the user changed them; a box of a
// kind that holds negative numbers takes them.
TEST_F(CodeEditDlgTest, StoredValuesABoxDoesNotTakeAreShownMarkedAndKept)
{
    // Code 6's unit limit holding 16 (the game takes 0 to 15).
    const int six = m_sc.AppendNewCode(6, 2);
    ASSERT_TRUE(m_sc.SeekParam(six, 1));
    // Written straight into the record, past the range check of the dialog, as a value already
    // present in a loaded file would be.
    ASSERT_TRUE(m_sc.WriteU32AtCursor(16));
    const QByteArray sixBefore = m_sc.RecordAt(six).params;
    Open(six);
    CodeEditTextBox *limit = m_dlg.Numbers()[0].box;
    EXPECT_EQ(limit->text(), QStringLiteral("16"));
    EXPECT_TRUE(HasInvalidMark(limit));
    EXPECT_TRUE(limit->toolTip().contains(QStringLiteral("0 ~ 15"))) << limit->toolTip().toStdString();
    // OK goes through although the box is marked, because the user did not change it. The same
    // mark on a number typed by the user makes OK refuse.
    m_dlg.accept();
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_sc.RecordAt(six).params, sixBefore);
    m_dlg.DestroyControls();

    // A delay of -12: shown, taken, and another negative one typed is stored.
    const int nine = m_sc.AppendNewCode(9, 2);
    ASSERT_TRUE(m_sc.SeekParam(nine, 0));
    // The parameter is written as an unsigned 32-bit word, so -12 goes in as its two's complement,
    // 0xFFFFFFF4, and the box has to show it as signed again.
    ASSERT_TRUE(m_sc.WriteU32AtCursor(uint32_t(-12)));
    Open(nine);
    CodeEditTextBox *delay = m_dlg.Numbers()[0].box;
    EXPECT_EQ(delay->text(), QStringLiteral("-12"));
    EXPECT_FALSE(HasInvalidMark(delay));
    Type(delay, QStringLiteral("-5"));
    EXPECT_FALSE(HasInvalidMark(delay));
    m_dlg.accept();
    EXPECT_EQ(m_sc.RecordAt(nine).params, qmtest::P32(uint32_t(-5)));
    m_dlg.DestroyControls();

    // A character number past the list: its text in the empty box, marked, kept.
    const int shown = m_sc.AppendNewCode(0x30, 2);
    // 700 matches no entry of the combo, so there is no index to select. The box then has index -1
    // and shows the value as placeholder text, in the wording used for such a value elsewhere.
    ASSERT_TRUE(m_sc.WriteParamU16(shown, 0, 700));
    const QByteArray shownBefore = m_sc.RecordAt(shown).params;
    Open(shown);
    CodeEditComboBox *who = m_dlg.Combos()[0].box;
    EXPECT_EQ(who->currentIndex(), -1);
    EXPECT_EQ(who->placeholderText(), FormatParamValue(game, -1, -1, 2, 700));
    EXPECT_TRUE(HasInvalidMark(who));
    EXPECT_TRUE(who->toolTip().contains(QStringLiteral("700"))) << who->toolTip().toStdString();
    m_dlg.accept();
    EXPECT_EQ(m_sc.RecordAt(shown).params, shownBefore);
    m_dlg.DestroyControls();
    // Another character chosen: the mark goes.
    Open(shown);
    Choose(m_dlg.Combos()[0].box, 3);
    EXPECT_FALSE(HasInvalidMark(m_dlg.Combos()[0].box));
}

TEST_F(CodeEditDlgTest, HandMadeBoundsAndCaptions)
{
    Open(m_sc.AppendNewCode(6, 2));
    ASSERT_EQ(m_dlg.Checks().size(), 1u);
    EXPECT_EQ(m_dlg.Checks()[0]->text(), QStringLiteral("출전제한"));
    EXPECT_EQ(m_dlg.Numbers()[0].label->text(), QStringLiteral("인물제한"));
    EXPECT_EQ(m_dlg.Numbers()[0].box->Range().max, 15);
    EXPECT_EQ(m_dlg.Combos()[0].label->text(), QStringLiteral("무장"));
    // The slot's combo starts right of the list.
    EXPECT_GT(m_dlg.Combos()[0].label->x(), m_dlg.UnitList()->geometry().right());
    m_dlg.DestroyControls();

    Open(m_sc.AppendNewCode(75, 2));
    EXPECT_EQ(m_dlg.Numbers()[0].box->Range().max, 14);
    m_dlg.DestroyControls();

    Open(m_sc.AppendNewCode(77, 2));
    ASSERT_EQ(m_dlg.Numbers().size(), 3u);
    EXPECT_EQ(m_dlg.Numbers()[0].box->Range().max, 0x72);
    EXPECT_EQ(m_dlg.Numbers()[1].label->text(), QStringLiteral("-HP"));
    EXPECT_EQ(m_dlg.Numbers()[2].label->text(), QStringLiteral("-MP"));
    EXPECT_EQ(m_dlg.Numbers()[1].box->y(), m_dlg.Numbers()[2].box->y());
}

// A unit of code 70 takes nine parameters: a character, a check, a point, five list values and a
// second point. MakeRecord fills parts of unit 0 (parameters 0 to 8) and the character of unit 3
// (parameter 27), so that a switch between the two has something to show.
class Code70Test : public CodeEditDlgTest {
protected:
    // A code 70 whose unit 0 and unit 3 hold values other than the cleared ones.
    int MakeRecord()
    {
        // EXPECT is used in this function because the ASSERT macros return without a value and
        // cannot stand in a function that returns int.
        const int r = m_sc.AppendNewCode(70, 2);
        EXPECT_TRUE(m_sc.WriteParamU16(r, 0, 7));
        EXPECT_TRUE(m_sc.WriteParamU16(r, 1, 1));
        EXPECT_TRUE(m_sc.WriteParamU16(r, 6, uint16_t(ChoiceToValue(game, 4, 7))));
        EXPECT_TRUE(m_sc.WriteParamU16(r, 27, 11));
        // A point is stored as two 32-bit numbers. The first write moves the cursor on, so the
        // second lands on y and the point becomes (12, 13).
        EXPECT_TRUE(m_sc.SeekParam(r, 2));
        EXPECT_TRUE(m_sc.WriteU32AtCursor(12));
        EXPECT_TRUE(m_sc.WriteU32AtCursor(13));
        return r;
    }
};

TEST_F(Code70Test, UnitSwitchCommitsTheShownUnitThenShowsTheNext)
{
    const int r = MakeRecord();
    const QByteArray before = m_sc.RecordAt(r).params;
    Open(r);
    QListWidget *list = m_dlg.UnitList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 20);
    EXPECT_EQ(list->item(0)->text(), FormatParamValue(game, -1, -1, 2, 7));
    EXPECT_EQ(m_dlg.Points()[0].box[0]->text(), QStringLiteral("12"));
    // The AI choice 4 shows the target point, not the target character.
    EXPECT_TRUE(m_dlg.Combos()[5].box->isHidden());
    EXPECT_FALSE(m_dlg.Points()[1].box[0]->isHidden());

    CodeEditComboBox *chara = m_dlg.Combos()[0].box;
    // The list's caption follows the choice at once, before the unit is committed by the row
    // change further down.
    Choose(chara, chara->findData(9));
    EXPECT_EQ(list->item(0)->text(), FormatParamValue(game, -1, -1, 2, 9));
    Type(m_dlg.Points()[0].box[1], QStringLiteral("44"));
    // Changing the row first commits the controls of unit 0 into the dialog's working copy and
    // then loads unit 3 into the same controls. In the other order the edits would be lost or
    // written to the wrong unit.
    list->setCurrentRow(3);
    // Committed into the dialog's copy, not yet into the record.
    Scenario edited = m_dlg.Edited();
    EXPECT_EQ(edited.ReadParamU16(0, 0), 9);
    EXPECT_EQ(m_sc.RecordAt(r).params, before);
    ASSERT_TRUE(edited.SeekParam(0, 2));
    int32_t x = 0, y = 0;
    ASSERT_TRUE(edited.ReadPointAtCursor(x, y));
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 44);
    EXPECT_TRUE(m_dlg.Changed());

    // The controls now edit parameters 27 to 35.
    EXPECT_EQ(chara->Param(), 27);
    // The same combo pointer is still good after the switch: the controls are bound to other
    // parameters, not built again.
    EXPECT_EQ(chara->currentData().toInt(), 11);
    EXPECT_EQ(m_dlg.Checks()[0]->Param(), 28);
    EXPECT_EQ(m_dlg.Points()[0].param, 29);
    // Combo n of the unit sits at 27 + 2 + n, after the character, the check and the point: combo
    // 1 is parameter 30 and combo 5 parameter 34.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(m_dlg.Combos()[size_t(n)].box->Param(), 29 + n);
    EXPECT_EQ(m_dlg.Points()[1].param, 35);
    // The marks set while editing unit 0 must be gone after the switch, or the values of unit 3
    // would count as changed by the user without having been edited.
    EXPECT_FALSE(chara->Touched());
    EXPECT_FALSE(m_dlg.Points()[0].box[0]->isModified());

    // Cancel leaves the record as it was.
    m_dlg.reject();
    EXPECT_EQ(m_sc.RecordAt(r).params, before);
}

TEST_F(Code70Test, DeleteThenCancelLeavesTheRecordAlone)
{
    const int r = MakeRecord();
    const QByteArray before = m_sc.RecordAt(r).params;
    Open(r);
    CodeEditComboBox *chara = m_dlg.Combos()[0].box;
    Choose(chara, chara->findData(9));
    // Going away and back puts the edit of unit 0 into the working copy, so the Cancel below has
    // to drop a committed unit as well as the deletion.
    m_dlg.UnitList()->setCurrentRow(3);   // commits unit 0
    m_dlg.UnitList()->setCurrentRow(0);
    QTest::keyClick(m_dlg.UnitList(), Qt::Key_Delete);
    // A cleared unit shows the last entry of the character list, the one that stands for no
    // character.
    EXPECT_EQ(chara->currentIndex(), chara->count() - 1);
    m_dlg.reject();
    EXPECT_EQ(m_sc.RecordAt(r).params, before);
}

TEST_F(Code70Test, DeleteThenOkWritesTheClearedUnit)
{
    const int r = MakeRecord();
    Open(r);
    // No row is selected beforehand: the list opens on row 0, so Delete clears unit 0.
    QTest::keyClick(m_dlg.UnitList(), Qt::Key_Delete);
    EXPECT_EQ(m_dlg.UnitList()->item(0)->text(),
              FormatParamValue(game, -1, -1, 2, ChoiceToValue(game, DescribeKind(game, 2).count - 1, 2)));
    m_dlg.accept();
    // Gives the stored value of the last entry of a kind's list: with count entries the last
    // position is count - 1. Cleared characters and the kind 43 value use it, while the other
    // lists go back to fixed positions.
    auto last = [this](uint32_t kind) { return int(ChoiceToValue(game, DescribeKind(game, kind).count - 1, kind)); };
    EXPECT_EQ(m_sc.ReadParamU16(r, 0), last(2));
    EXPECT_EQ(m_sc.ReadParamU16(r, 1), 0);
    EXPECT_EQ(m_sc.ReadParamU16(r, 3), last(43));
    EXPECT_EQ(m_sc.ReadParamU16(r, 4), int(ChoiceToValue(game, 0, 62)));
    EXPECT_EQ(m_sc.ReadParamU16(r, 5), int(ChoiceToValue(game, 2, 69)));
    EXPECT_EQ(m_sc.ReadParamU16(r, 6), int(ChoiceToValue(game, 1, 7)));
    EXPECT_EQ(m_sc.ReadParamU16(r, 7), last(2));
    // Parameters 2 and 8 are the two points of unit 0. The variables start at -1, so a read that
    // left them alone would not pass for the expected 0.
    for (int p : {2, 8}) {
        ASSERT_TRUE(m_sc.SeekParam(r, p));
        int32_t x = -1, y = -1;
        ASSERT_TRUE(m_sc.ReadPointAtCursor(x, y));
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
    }
    // Unit 1 is untouched.
    EXPECT_EQ(m_sc.ReadParamU16(r, 27), 11);
}

TEST_F(CodeEditDlgTest, Code6UnitListRebindsTheCharacterSlot)
{
    const int r = m_sc.AppendNewCode(6, 2);
    // The ten slots are parameters 2 to 11, one for each list row, so parameter 7 belongs to row
    // 5. The 21 shows later that the combo was loaded from the right slot.
    ASSERT_TRUE(m_sc.WriteParamU16(r, 7, 21));
    Open(r);
    QListWidget *list = m_dlg.UnitList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 10);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("강제출전"));
    EXPECT_EQ(list->item(9)->text(), QStringLiteral("출전불가능"));
    EXPECT_EQ(list->geometry().size(), QSize(87, 200));
    CodeEditComboBox *slot = m_dlg.Combos()[0].box;
    EXPECT_EQ(slot->Param(), 2);
    Choose(slot, slot->findData(3));
    list->setCurrentRow(5);
    Scenario edited = m_dlg.Edited();   // the unit's value is in the dialog's copy
    EXPECT_EQ(edited.ReadParamU16(0, 2), 3);
    // Row 5 binds the combo to parameter 2 + 5 = 7, and the value shown is the 21 stored there and
    // not the 3 chosen for row 0.
    EXPECT_EQ(slot->Param(), 7);
    EXPECT_EQ(slot->currentData().toInt(), 21);
    // Clears the slot of the current row, 5. Its cleared value is the last entry of kind 57, the
    // slot's own list, and OK writes it to parameter 7.
    QTest::keyClick(list, Qt::Key_Delete);
    m_dlg.accept();
    EXPECT_EQ(m_sc.ReadParamU16(r, 7), int(ChoiceToValue(game, DescribeKind(game, 57).count - 1, 57)));
}

TEST_F(CodeEditDlgTest, TextTheCodePageCannotHoldIsRefusedAtOk)
{
    const int r = m_sc.AppendNewCode(18, 2);
    const QByteArray before = m_sc.RecordAt(r).params;
    Open(r);
    CodeEditStringBox *box = m_dlg.Strings()[0].box;
    QTest::keyClicks(box, QStringLiteral("ab"));
    // A Thai letter, sent as text with an unknown key because it has no key code to send. The box
    // takes it and marks itself, naming the letter in its tooltip, and OK then refuses.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(QChar(0x0E01)), Qt::NoModifier);
    EXPECT_TRUE(HasInvalidMark(box));
    EXPECT_TRUE(box->toolTip().contains(QChar(0x0E01)));
    std::vector<MessageSeen> seen;
    SetMessageHook([&](const MessageSeen &m) {
        seen.push_back(m);
        return QMessageBox::Ok;
    });
    m_dlg.setResult(QDialog::Rejected);
    m_dlg.accept();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.contains(QChar(0x0E01)));
    EXPECT_NE(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_sc.RecordAt(r).params, before);
    // Taking the character out lets OK store the text.
    QTest::keyClick(box, Qt::Key_Backspace);
    // Backspace removed the one letter at the end, so "ab" is left and the mark has to go without
    // the box being opened again.
    EXPECT_FALSE(HasInvalidMark(box));
    m_dlg.accept();
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    ASSERT_TRUE(m_sc.SeekParam(r, 0));
    EXPECT_EQ(ReadParamText(m_sc, true), QStringLiteral("ab"));
}

// A long list (code 48's characters) drops down about ten rows, below its box.
TEST_F(CodeEditDlgTest, DropDownListsShowAboutTenRows)
{
    Open(m_sc.AppendNewCode(48, 2));
    // Looks for the combo with the most entries instead of naming one by its position. The list
    // must hold over 30 entries, or a drop-down of about ten rows would prove nothing about a
    // limit.
    CodeEditComboBox *longest = nullptr;
    for (const auto &g : m_dlg.Combos())
        if (!longest || g.box->count() > longest->count())
            longest = g.box;
    ASSERT_NE(longest, nullptr);
    ASSERT_GT(longest->count(), 30);
    m_dlg.show();
    longest->showPopup();
    // The popup gets its final size while events are handled, so they have to run before its
    // height is measured.
    QApplication::processEvents();
    QAbstractItemView *list = longest->view();
    ASSERT_TRUE(list->isVisible());
    const int row = list->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    // Whole rows that fit into the visible part. One row either way is allowed, since frame and
    // row heights depend on the style.
    const int rows = list->viewport()->height() / row;
    EXPECT_GE(rows, 9);
    EXPECT_LE(rows, 11);
    longest->hidePopup();
    m_dlg.hide();
}

// A distinct value typed or chosen in every box of every kind of control,
// then OK: the record's bytes are exactly the values given, each in its own
// parameter, in order (built here with the file format's byte builders).
TEST_F(CodeEditDlgTest, EveryBoxCommitsWhatTheUserGaveItToItsOwnParameter)
{
    // Codes with areas, points, 32- and 16-bit numbers, lists, texts, check
    // boxes and a check box that holds neither 0 nor 1.
    for (int code : {38, 37, 31, 4, 15, 21, 35, 56, 65, 77, 88, 120, 119}) {
        SCOPED_TRACE(code);
        const int r = m_sc.AppendNewCode(code, 2);
        // The odd value has to be stored before the dialog opens, because the check boxes take
        // their state from the record at that point.
        for (int p = 0; p < CodeParamCount(code); ++p) {
            if (CodeParamKind(code, p) == 38) {
                ASSERT_TRUE(m_sc.WriteParamU16(r, p, 7));   // an odd stored value
            }
        }
        Open(r);
        // The controls are visited kind by kind, which is not the order in the file. The map sorts
        // by parameter, so joining its values in sequence gives the bytes in file order.
        std::map<int, QByteArray> expected;   // parameter -> its bytes
        // One counter runs through all number, point, area and text boxes, so no two hold the same
        // value and a swap between boxes shows up in the bytes.
        int next = 101;
        for (const auto &g : m_dlg.Numbers()) {
            const int v = next++;
            Type(g.box, QString::number(v));
            const int kind = CodeParamKind(code, g.box->Param());
            // Kinds 4 and 258 take four bytes of value, the others two. The kind is passed on as
            // the tag of a 16-bit parameter, so a wrong tag would fail the comparison as well.
            expected[g.box->Param()] = kind == 4 || kind == 258 ? P32(v) : P16(uint16_t(kind), uint16_t(v));
        }
        for (const auto &g : m_dlg.Points()) {
            const int x = next++, y = next++;
            Type(g.box[0], QString::number(x));
            Type(g.box[1], QString::number(y));
            expected[g.param] = PPoint(x, y);
        }
        for (const auto &g : m_dlg.Areas()) {
            int v[4];
            for (int i = 0; i < 4; ++i) {
                v[i] = next++;
                Type(g.box[i], QString::number(v[i]));
            }
            expected[g.param] = PRect(v[0], v[1], v[2], v[3]);
        }
        for (const auto &g : m_dlg.Strings()) {
            const QByteArray text = "t" + QByteArray::number(next++);
            Type(g.box, QString::fromLatin1(text));
            expected[g.box->Param()] = PStr(text);
        }
        for (auto *c : m_dlg.Checks()) {
            QTest::mouseClick(c, Qt::LeftButton);   // 7 shows unchecked: a click checks it
            ASSERT_TRUE(c->isChecked());
            expected[c->Param()] = P16(38, 1);
        }
        // A choice here can hide groups filled in above; the last entry of code 77 hides the
        // character and the index. The expected bytes still include those parameters, so hidden
        // boxes must be committed too.
        for (const auto &g : m_dlg.Combos()) {
            CodeEditComboBox *box = g.box;
            ASSERT_GT(box->count(), 1);
            // Picks an entry that differs from the current one: the last, or the first if the last
            // is already selected. The check for more than one entry above makes sure that these
            // are two different entries.
            const int index = box->currentIndex() == box->count() - 1 ? 0 : box->count() - 1;
            Choose(box, index);
            box->SetTouched(true);
            const int kind = CodeParamKind(code, box->Param());
            expected[box->Param()] = P16(uint16_t(kind), uint16_t(box->itemData(index).toUInt()));
        }
        // Equal sizes mean that each parameter had a control. A parameter that no control edits
        // would otherwise be missing from the expected bytes and be harder to trace.
        ASSERT_EQ(int(expected.size()), CodeParamCount(code)) << "a parameter without its box";
        QByteArray bytes;
        for (const auto &[param, b] : expected)
            bytes += b;
        m_dlg.setResult(QDialog::Rejected);
        m_dlg.accept();
        EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
        // Compared as hex text, so a failure shows the two byte rows side by side in readable
        // form.
        EXPECT_EQ(m_sc.RecordAt(r).params.toHex(' ').toStdString(), bytes.toHex(' ').toStdString());
        m_dlg.DestroyControls();
    }

    // Code 5's two variable lists.
    const int r = m_sc.AppendNewCode(5, 2);
    Open(r);
    Type(m_dlg.VarLists()[0].box[0], QStringLiteral("4,5,6"));
    // 65535 is the largest value an entry can hold, and the empty entry is skipped in this second
    // list, so two values are stored: 65535 and 7.
    Type(m_dlg.VarLists()[0].box[1], QStringLiteral("65535,,7"));
    m_dlg.accept();
    EXPECT_EQ(m_sc.RecordAt(r).params, VarLists({4, 5, 6}, {65535, 7}));
}

TEST_F(CodeEditDlgTest, TabOrderFollowsTheLayout)
{
    Open(m_sc.AppendNewCode(48, 2));
    std::vector<QWidget *> order;
    QWidget *w = Boxes(m_dlg).front();
    // The focus chain is a ring, so the walk needs a limit. Eight stops have to be enough to pass
    // the five boxes of code 48 and reach the OK button.
    for (int i = 0; i < 8; ++i) {
        order.push_back(w);
        w = w->nextInFocusChain();
        // Labels and other widgets that take no focus are also in the chain, but Tab passes over
        // them. The inner loop ends because the box it started from accepts focus itself.
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
    }
    QWidget *ok = m_dlg.OkButton();
    // Comparing x alone is enough since the boxes of code 48 stand on one row. The comparison
    // stops at OK, because the buttons follow a layout of their own.
    for (size_t i = 1; i < order.size() && order[i] != ok; ++i)
        EXPECT_LE(order[i - 1]->x(), order[i]->x());
    // Makes sure that the loop above ended at the button and not because the eight stops ran out.
    EXPECT_NE(std::find(order.begin(), order.end(), ok), order.end());
}

}   // namespace
