// The four controls of the code edit dialog: loading a bound parameter,
// what the user's input commits, what is dropped (and shown as dropped).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include "charlistflags.h"
#include "codetable.h"
#include "editcontrols.h"
#include "paramkinds.h"
#include "paramstate.h"
#include "scenario.h"
#include "scenariobuilder.h"

#include "uiapp.h"

namespace {

// The result of UiApp is dropped; only its effect is wanted. Qt widgets can be built only once an
// application object exists, so the fixture calls this before each test body runs.
void App()
{
    qmtest::UiApp();
}

// GoogleTest builds a new fixture object for each test, so records appended to m_sc in one test
// are not there in the next.
class EditCtrls : public qmtest::DefaultParamsTest {
protected:
    void SetUp() override { App(); }

    // A new record of the first code with a parameter accepted by pred.
    template <typename Pred> int RecordWith(Pred pred, int &param)
    {
        // Codes and their parameters are scanned in ascending order and the first match wins, so a
        // test gets the same record on each run while the code table stays the same.
        for (int code = 0; code < CODE_COUNT; ++code)
            for (int p = 0; p < CodeParamCount(code); ++p)
                if (pred(CodeParamKind(code, p))) {
                    // The parameter index goes out through the reference only on a match;
                    // otherwise it keeps the caller's value.
                    param = p;
                    return m_sc.AppendNewCode(code, 2);
                }
        // ADD_FAILURE is used because the fatal ASSERT macros cannot return from a function with a
        // result. The test goes on, now with record -1.
        ADD_FAILURE() << "no such parameter";
        return -1;
    }

    Scenario m_sc;
};

// Picks parameters that the tests below read and write as 16-bit numbers. Kind 4 goes through the
// 32-bit cursor calls and kind 38 through the check box. The order matters: the comparisons come
// first, so KindShape is asked only about kinds below 256.
bool PlainNumberKind(int kind)
{
    return kind != 4 && kind != 5 && kind != 38 && kind < 256 && !KindShape(uint32_t(kind)).isList;
}

TEST_F(EditCtrls, SixteenBitBoxShowsNoneAndAnEmptiedBoxStoresIt)
{
    int p = 0;
    const int r = RecordWith(PlainNumberKind, p);
    ASSERT_TRUE(m_sc.WriteParamU16(r, p, 0xFFFF));
    CodeEditTextBox box;
    box.Bind(&m_sc, r, p);
    box.SetValue(m_sc.ReadParamU16(r, p));
    // With this range an empty box is accepted; the ranges with the two flags the other way round
    // refuse one, as the bounds table further down shows.
    box.SetRange({0, 0xFFFF, false, true});
    box.Load();
    EXPECT_EQ(box.text(), QStringLiteral("\u7121"));
    EXPECT_FALSE(box.isModified());
    EXPECT_EQ(box.maxLength(), 5);

    // Typing a value and committing writes it.
    box.clear();
    // Real key events are used because a text set by the program does not count as the user's edit
    // in a QLineEdit, and isModified is checked next.
    QTest::keyClicks(&box, QStringLiteral("12"));
    EXPECT_TRUE(box.isModified());
    EXPECT_TRUE(box.CommitValue());
    EXPECT_EQ(m_sc.ReadParamU16(r, p), 12);
    EXPECT_FALSE(box.isModified());

    // The value stays the one read at binding; an emptied box stores none.
    box.SetValue(12);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.ParseText(), VALUE_NONE);
    EXPECT_TRUE(box.CommitValue());
    EXPECT_EQ(m_sc.ReadParamU16(r, p), 0xFFFF);
}

TEST_F(EditCtrls, OutOfRangeNumberIsMarkedAndDropped)
{
    int p = 0;
    const int r = RecordWith(PlainNumberKind, p);
    ASSERT_TRUE(m_sc.WriteParamU16(r, p, 7));
    // A copy by value, so later writes to the record cannot change it. Comparing all parameter
    // bytes also shows a write that lands on a neighbouring parameter.
    const QByteArray before = m_sc.RecordAt(r).params;
    CodeEditTextBox box;
    box.Bind(&m_sc, r, p);
    box.SetValue(7);
    box.SetRange({0, 0xFFFF, false, true});
    box.Load();
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("700001"));   // the box takes five characters
    // The sixth character is refused, which leaves 70000. That is still above 65535, so the length
    // limit alone does not keep the value in range.
    EXPECT_EQ(box.text(), QStringLiteral("70000"));
    EXPECT_TRUE(HasInvalidMark(&box));
    EXPECT_TRUE(box.toolTip().contains(QStringLiteral("0 ~ 65535")));
    // True therefore does not prove that something was stored, and the bytes have to be compared
    // as well.
    EXPECT_TRUE(box.CommitValue());   // counts as handled, writes nothing
    EXPECT_EQ(m_sc.RecordAt(r).params, before);
    // Back in range: the mark goes.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_FALSE(HasInvalidMark(&box));
    // Letters are not taken at all.
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.text(), QStringLiteral("7000"));
}

TEST_F(EditCtrls, ThirtyTwoBitBounds)
{
    const NumberRange whole{INT32_MIN, INT32_MAX, true, false};
    const NumberRange limit{0, 15, true, false};
    const NumberRange index{0, 0x72, true, false};
    const NumberRange word{0, 0xFFFF, false, true};
    struct Case {
        NumberRange range;
        const char *typed;
        bool accepted;
    };
    // Each limit is tried on the value itself and one step beyond it: 2147483647 passes and
    // 2147483648 does not. The latter no longer fits a signed 32-bit integer and must be refused,
    // not wrapped to a negative number. For index, 0x72 is 114, so 115 fails, and so does 65535,
    // which has no special meaning there.
    const Case cases[] = {
        {whole, "0", true},    {whole, "2147483647", true},  {whole, "2147483648", false},
        {whole, "-12", true},  {whole, "-2147483648", true}, {whole, "-2147483649", false},
        {whole, "-", false},   {limit, "15", true},          {limit, "16", false},
        {index, "114", true},  {index, "115", false},        {index, "65535", false},
        {word, "65535", true}, {word, "", true},             {index, "", false},
    };
    for (const Case &c : cases) {
        CodeEditTextBox box;
        box.SetRange(c.range);
        // QLineEdit cuts a set text to its maximum length, so this range needs room for eleven
        // characters. Cut to ten, "-2147483649" would become -214748364, which is in range, and
        // the case would wrongly be accepted.
        box.setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(box.AcceptsText(), c.accepted) << c.typed << " up to " << c.range.max;
    }
    // A box of negative numbers takes a minus sign, the others do not.
    CodeEditTextBox box;
    box.SetRange(whole);
    QTest::keyClicks(&box, QStringLiteral("-12"));
    EXPECT_EQ(box.text(), QStringLiteral("-12"));
    EXPECT_EQ(box.ParseText(), -12);
    box.clear();
    box.SetRange(limit);
    // Only the minus sign is lost; the digits after it still arrive and give 12.
    QTest::keyClicks(&box, QStringLiteral("-12"));
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    EXPECT_EQ(box.maxLength(), 10);
    // ShowValue does not check the range: this number is far above the limit of 15 and still
    // appears in full, filling the ten characters allowed.
    box.SetValue(1234567890);
    box.ShowValue();
    EXPECT_EQ(box.text(), QStringLiteral("1234567890"));
}

// A stored value the box does not take is shown as it is, framed with the
// reason, and OK leaves it alone unless the user changed it.
TEST_F(EditCtrls, AStoredValueTheBoxDoesNotTakeIsShownMarkedAndKept)
{
    int p = 0;
    const int r = RecordWith([](int k) { return k == 4; }, p);
    // The 32-bit calls work at the cursor, so each of them needs a SeekParam to the wanted
    // parameter first.
    ASSERT_TRUE(m_sc.SeekParam(r, p));
    ASSERT_TRUE(m_sc.WriteU32AtCursor(16));
    const QByteArray before = m_sc.RecordAt(r).params;
    CodeEditTextBox box;
    box.Bind(&m_sc, r, p);
    box.SetValue(16);
    box.SetRange({0, 15, true, false});
    box.Load();
    EXPECT_EQ(box.text(), QStringLiteral("16"));
    EXPECT_TRUE(HasInvalidMark(&box));
    EXPECT_TRUE(box.toolTip().contains(QStringLiteral("16"))) << box.toolTip().toStdString();
    EXPECT_TRUE(box.toolTip().contains(QStringLiteral("0 ~ 15"))) << box.toolTip().toStdString();
    // The result is false here, unlike the out-of-range number typed by the user, which counts as
    // handled.
    EXPECT_FALSE(box.CommitValue());   // untouched: nothing to write
    EXPECT_EQ(m_sc.RecordAt(r).params, before);
    // Changed by the user to a value it takes: the mark goes and it is written.
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("9"));
    EXPECT_FALSE(HasInvalidMark(&box));
    EXPECT_TRUE(box.CommitValue());
    ASSERT_TRUE(m_sc.SeekParam(r, p));
    int32_t v = 0;
    ASSERT_TRUE(m_sc.ReadS32AtCursor(v));
    EXPECT_EQ(v, 9);
}

TEST_F(EditCtrls, ThirtyTwoBitCommitWritesTheWholeValue)
{
    int p = 0;
    const int r = RecordWith([](int k) { return k == 4; }, p);
    CodeEditTextBox box;
    box.Bind(&m_sc, r, p);
    box.SetRange({INT32_MIN, INT32_MAX, true, false});
    box.Load();
    box.selectAll();
    // 305419896 is 0x12345678. Its four bytes all differ, so a lost half or swapped order would
    // show in the comparison.
    QTest::keyClicks(&box, QStringLiteral("305419896"));
    EXPECT_TRUE(box.CommitValue());
    ASSERT_TRUE(m_sc.SeekParam(r, p));
    const int pos = m_sc.CursorPos();
    // The comparison starts where SeekParam left the cursor and spans six bytes, two more than the
    // number itself takes.
    EXPECT_EQ(m_sc.RecordAt(r).params.mid(pos, 6), qmtest::P32(305419896));
}

TEST_F(EditCtrls, CheckBoxWithAnOddValueShowsUncheckedAndCommitsNothingUnchanged)
{
    int p = 0;
    const int r = RecordWith([](int k) { return k == 38; }, p);
    ASSERT_TRUE(m_sc.WriteParamU16(r, p, 2));
    const QByteArray before = m_sc.RecordAt(r).params;
    CodeEditCheckBox box;
    box.Bind(&m_sc, r, p);
    // 2 is neither of the two values a check box can stand for. It loads as unchecked while the
    // record keeps the 2.
    box.SetValue(2);
    box.Load();
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(box.Touched());
    box.setChecked(true);   // the program's own change
    EXPECT_FALSE(box.Touched());
    box.setChecked(false);
    // The value held is now 0, which is what an unchecked box stands for. The commit finds no
    // difference and returns true, and the stored 2 survives; a write would have turned it into 0.
    box.SetValue(0);       // unchanged against what was read
    box.SetTouched(true);
    EXPECT_TRUE(box.CommitValue());
    EXPECT_EQ(m_sc.RecordAt(r).params, before);
    // A click by the user is a change.
    box.click();
    EXPECT_TRUE(box.Touched());
    EXPECT_TRUE(box.CommitValue());
    EXPECT_EQ(m_sc.ReadParamU16(r, p), 1);
}

TEST_F(EditCtrls, TypeAheadSearchesFromThePrefixThenFromTheLastCharacter)
{
    CodeEditComboBox box(game);
    box.addItems({QStringLiteral("Alpha"), QStringLiteral("About"), QStringLiteral("Beta")});
    // Starting without a selection shows that the match comes from the typed text alone.
    box.setCurrentIndex(-1);
    // The search ignores case and uses both letters: "a" alone also fits Alpha, but "ab" fits only
    // About at index 1.
    QTest::keyClicks(&box, QStringLiteral("ab"));
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_TRUE(box.Touched());
    EXPECT_EQ(box.Typed(), QStringLiteral("ab"));
    // Neither "abx" nor "x" alone begins an entry, so the selection stays and the collected text
    // is emptied. The next key starts a new search.
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(box.Typed(), QString());
    QTest::keyClicks(&box, QStringLiteral("B"));
    EXPECT_EQ(box.currentIndex(), 2);
}

TEST_F(EditCtrls, CharacterListLeavesOutUnofferedCharactersExceptTheBoundOne)
{
    int p = 0;
    // Code 18 is not one of the unit-table codes, so its character list is filtered.
    const int r = m_sc.AppendNewCode(18, 2);
    p = 1;
    ASSERT_EQ(m_sc.GetParamKind(r, p), 2);
    ASSERT_TRUE(m_sc.WriteParamU16(r, p, 3));
    // Both characters are switched off, but only 3 is bound to the box, so 4 shows the filter and
    // 3 the exception to it.
    game.charFlags[3] = 0;
    game.charFlags[4] = 0;
    CodeEditComboBox box(game);
    box.Bind(&m_sc, r, p);
    box.SetValue(3);
    box.Load();
    bool has3 = false, has4 = false, has5 = false, hasSpecial = false;
    for (int i = 0; i < box.count(); ++i) {
        const uint32_t v = box.itemData(i).toUInt();
        has3 |= v == 3;
        has4 |= v == 4;
        has5 |= v == 5;
        hasSpecial |= v >= 1024;
    }
    EXPECT_TRUE(has3);
    EXPECT_FALSE(has4);
    EXPECT_TRUE(has5);
    EXPECT_TRUE(hasSpecial);
    EXPECT_EQ(box.currentData().toUInt(), 3u);
    // Exactly one row is missing from the full list, character 4, so nothing else was filtered
    // out.
    EXPECT_EQ(box.count(), int(DescribeKind(game, 2).count) - 1);

    // Choosing another character and committing writes it.
    box.setCurrentIndex(box.findData(5u));
    box.SetTouched(true);
    EXPECT_TRUE(box.CommitValue());
    EXPECT_EQ(m_sc.ReadParamU16(r, p), 5);
}

TEST_F(EditCtrls, ComboWithoutDefaultShowsNoSelectionForAnUnknownValue)
{
    int p = 0;
    const int r = RecordWith(
        [this](int k) {
            const KindInfo info = DescribeKind(game, uint32_t(k));
            // Kinds with a default are passed over, as the test needs one with nothing to fall
            // back on. The limits on count rule out an empty list and keep the loop below bounded.
            return k != 2 && k != 56 && k != 57 && info.isList && info.defaultIndex == NO_DEFAULT && info.count > 0
                   && info.count < 0xFFFF;
        },
        p);
    const int kind = m_sc.GetParamKind(r, p);
    uint32_t missing = 0xFFFE;
    // Proves that no choice of this kind maps to 0xFFFE before the test relies on it being
    // unknown.
    for (uint32_t i = 0; i < DescribeKind(game, uint32_t(kind)).count; ++i)
        ASSERT_NE(ChoiceToValue(game, i, uint32_t(kind)), missing);
    ASSERT_TRUE(m_sc.WriteParamU16(r, p, uint16_t(missing)));
    CodeEditComboBox box(game);
    box.Bind(&m_sc, r, p);
    box.SetValue(int(missing));
    box.Load();
    EXPECT_EQ(box.currentIndex(), -1);
    box.SetTouched(true);
    // Being touched is not enough: without a selected row the commit reports false.
    EXPECT_FALSE(box.CommitValue());
}

TEST_F(EditCtrls, StringBoxShowsLineBreaksAndStoresLineFeeds)
{
    const int r = m_sc.AppendNewCode(18, 2);
    CodeEditStringBox box(true, game.CodePage());
    box.Bind(&m_sc, r, 0);
    box.SetInitialText(QStringLiteral("가\r\nb"));
    box.Load();
    // The editor holds a bare line feed, WindowText gives back CR LF, and the record gets line
    // feeds again, so the same break has two forms on its way through.
    EXPECT_EQ(box.toPlainText(), QStringLiteral("가\nb"));
    EXPECT_EQ(box.WindowText(), QStringLiteral("가\r\nb"));
    EXPECT_FALSE(box.IsModified());
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("c"));
    EXPECT_TRUE(box.IsModified());
    EXPECT_TRUE(box.CommitValue());
    // 0xB0A1 is the first hangul syllable of code page 949.
    const QByteArray expected = qmtest::PStr(QByteArray("\xB0\xA1\nb\nc", 6));
    EXPECT_EQ(m_sc.RecordAt(r).params.left(expected.size()), expected);
}

TEST_F(EditCtrls, StringBoxMarksACharacterTheCodePageLacks)
{
    const int r = m_sc.AppendNewCode(18, 2);
    const QByteArray before = m_sc.RecordAt(r).params;
    CodeEditStringBox box(true, game.CodePage());
    box.Bind(&m_sc, r, 0);
    // The validator returns the reason for refusing a text, or an empty string to accept it.
    box.SetValidator([](const QString &t) { return t.contains(QChar(0x0E01)) ? QStringLiteral("bad") : QString(); });
    box.Load();
    QTest::keyClicks(&box, QStringLiteral("a"));
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(QChar(0x0E01)), Qt::NoModifier);
    EXPECT_TRUE(HasInvalidMark(&box));
    // The whole text is held back, so the valid "a" is not stored either, and unlike the number
    // box this commit returns false.
    EXPECT_FALSE(box.CommitValue());
    EXPECT_EQ(m_sc.RecordAt(r).params, before);
}

// Qt's own paste reads the first format of what it is given, which crashed
// on an empty clipboard: every way into it, with every kind of clipboard.
TEST_F(EditCtrls, StringBoxPastesPlainTextOnlyAndNothingFromAnEmptyClipboard)
{
    const int r = m_sc.AppendNewCode(18, 2);
    struct Clip {
        const char *what;
        // A factory rather than a ready object, because each of the three ways needs its own data:
        // the clipboard takes ownership of what it is given, while a drop leaves it with the
        // caller.
        std::function<QMimeData *()> make;
        QString inserted;
    };
    const Clip clips[] = {
        {"empty", [] { return new QMimeData; }, QString()},
        {"image only", [] {
             auto *m = new QMimeData;
             QImage img(4, 4, QImage::Format_RGB32);
             img.fill(Qt::red);
             m->setImageData(img);
             return m;
         }, QString()},
        {"unknown format only", [] {
             auto *m = new QMimeData;
             m->setData(QStringLiteral("application/x-unknown"), "\x01\x02");
             return m;
         }, QString()},
        {"markdown without text", [] {
             auto *m = new QMimeData;
             m->setData(QStringLiteral("text/markdown"), "**b**");
             return m;
         }, QString()},
        {"plain text", [] {
             auto *m = new QMimeData;
             m->setText(QStringLiteral("xy"));
             return m;
         }, QStringLiteral("xy")},
    };
    enum Way { Keys, PasteSlot, Drop };
    for (const Clip &c : clips) {
        for (Way way : {Keys, PasteSlot, Drop}) {
            SCOPED_TRACE(testing::Message() << c.what << " way " << int(way));
            CodeEditStringBox box(true, game.CodePage());
            box.Bind(&m_sc, r, 0);
            box.SetInitialText(QStringLiteral("ab"));
            box.Load();
            box.moveCursor(QTextCursor::End);
            if (way == Drop) {
                // The events only borrow this pointer, so the data has to outlive both of them.
                std::unique_ptr<QMimeData> data(c.make());
                const QPoint at = box.viewport()->rect().center();
                // A drop is preceded by a drag entering the widget, and the same order is kept
                // here. Both events go to the viewport, which is the part of a scroll area that
                // receives them.
                QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(box.viewport(), &enter);
                QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(box.viewport(), &drop);
            } else {
                QGuiApplication::clipboard()->setMimeData(c.make());
                if (way == Keys)
                    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
                else
                    box.paste();
            }
            // Removing "xy" first makes the check independent of where the text landed: a drop in
            // the middle might give "axyb", which still leaves "ab". Anything else inserted would
            // remain and fail the test.
            EXPECT_EQ(box.WindowText().remove(QStringLiteral("xy")), QStringLiteral("ab"));
            EXPECT_EQ(box.WindowText().contains(QStringLiteral("xy")), !c.inserted.isEmpty());
        }
    }
    // The clipboard belongs to the application and not to the fixture, so it is emptied to keep
    // the last contents out of later tests.
    QGuiApplication::clipboard()->clear();
}

}   // namespace
