// The flow layout of the run-time dialogs, checked to the pixel in the units
// it was designed in, and the dialog that applies it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "aligneddialog.h"

#include "uiapp.h"

namespace {

// Widgets and fonts need a QApplication. The AlignLayout tests that just compute rectangles do
// without one, so this is called where a font or a dialog comes into play.
void App()
{
    qmtest::UiApp();
}

const QString OK_KO = QStringLiteral("확인");
const QString CANCEL_KO = QStringLiteral("취소");

// The two 75 pixel buttons and the 15 between them take 165, and (186 - 165) / 2 truncates to 10.
// The second starts at 10 + 75 + 15 = 100. Below the buttons 52 - 23 - 23 = 6 pixels remain.
TEST(AlignLayout, EmptyDialogIs186By52WithButtonsAt10And100)
{
    AlignLayout l;
    l.ResetLayout();
    l.NewLine();
    const auto b = l.AlignButtons(OK_KO, CANCEL_KO);
    EXPECT_EQ(b.client, QSize(186, 52));
    EXPECT_EQ(b.first, QRect(10, 23, 75, 23));
    EXPECT_EQ(b.second, QRect(100, 23, 75, 23));
}

TEST(AlignLayout, ButtonWidthFollowsTheWiderCaption)
{
    AlignLayout l;
    l.ResetLayout();
    l.NewLine();
    // Twenty characters at 6 pixels plus 18 make 138, and the one-letter caption gets the same
    // width. The client stays at 186, so the pair hangs out on both sides.
    const auto b = l.AlignButtons(QStringLiteral("abcdefghijklmnopqrst"), QStringLiteral("x"));
    EXPECT_EQ(b.first.width(), 138);
    EXPECT_EQ(b.second.width(), 138);
    // 186 - 2*138 - 15 is negative: the division truncates towards zero.
    EXPECT_EQ(b.first.x(), (186 - 276 - 15) / 2);
    EXPECT_EQ(b.first.x(), -52);
    EXPECT_EQ(b.second.x(), -52 + 138 + 15);
}

TEST(AlignLayout, TextUnitsCountWideCharactersDouble)
{
    EXPECT_EQ(TextUnits(QString()), 0);
    EXPECT_EQ(TextUnits(QStringLiteral("ab1")), 3);
    EXPECT_EQ(TextUnits(QStringLiteral("무장")), 4);
    EXPECT_EQ(TextUnits(QStringLiteral("a无")), 3);
}

TEST(AlignLayout, NumberBoxWidthByDigits)
{
    struct Case {
        unsigned max;
        int digits;
        int width;
    };
    // The cases sit on both sides of a digit boundary. The expected width is 6 per digit plus 12:
    // 99 gives 24, while 100000 needs a sixth digit and gives 48. The last value is the largest an
    // unsigned maximum can hold.
    const Case cases[] = {{0, 1, 18}, {9, 1, 18}, {10, 2, 24}, {99, 2, 24}, {65535, 5, 42},
                          {99999, 5, 42}, {100000, 6, 48}, {1000000000, 10, 72}, {4294967295u, 10, 72}};
    for (const Case &c : cases) {
        AlignLayout l;
        l.ResetLayout();
        EXPECT_EQ(DigitCount(c.max), c.digits) << c.max;
        const QRect r = l.AddNumberEdit(c.max);
        EXPECT_EQ(r, QRect(6, 6, c.width, 20)) << c.max;
        EXPECT_EQ(l.m_cursorX, 6 + c.width + 6) << c.max;
    }
}

TEST(AlignLayout, LabelAbutsItsBoxAndTheNextGroupFollowsAfterTheGap)
{
    AlignLayout l;
    l.ResetLayout();
    // Two Korean characters: 4 units.
    EXPECT_EQ(l.AddLabel(QStringLiteral("무장")), QRect(6, 9, 30, 20));
    EXPECT_EQ(l.m_cursorX, 36);
    // The label leaves the cursor exactly at its right edge, 6 + 30 = 36, and the box adds the 6
    // pixel gap: 36 + 42 + 6 = 84. So a caption sticks to its own box, and the gap separates
    // groups.
    EXPECT_EQ(l.AddNumberEdit(65535), QRect(36, 6, 42, 20));
    EXPECT_EQ(l.m_cursorX, 6 + 78);
    EXPECT_EQ(l.AddLabel(QStringLiteral("무장")).x(), 84);
    EXPECT_EQ(l.AddNumberEdit(1000000000).width(), 72);
    EXPECT_EQ(l.m_cursorX, 84 + 108);
    EXPECT_EQ(l.AddLabel(QString()).width(), 6);
    // A kind-2 combo is 17 characters: 129 pixels.
    EXPECT_EQ(l.AddComboBox(17).width(), 129);
}

TEST(AlignLayout, ComboWidths)
{
    AlignLayout l;
    l.ResetLayout();
    // A length of 0 gives the fixed 80 pixels; otherwise the width is 6 per character plus 27, so
    // 25 gives 177.
    EXPECT_EQ(l.AddComboBox(0), QRect(6, 6, 80, 20));
    EXPECT_EQ(l.AddComboBox(25), QRect(92, 6, 177, 20));
    EXPECT_EQ(l.m_right, 92 + 177 + 6);
}

TEST(AlignLayout, TextBoxesAndRowSteps)
{
    AlignLayout l;
    l.ResetLayout();
    EXPECT_EQ(l.AddTextEdit(1, 52), QRect(6, 6, 324, 20));
    // NewLine steps by the tallest control of the row plus 3: 20 + 3 here, 104 + 3 after the
    // eight-line box. m_right keeps the widest row, 336, which the client width of 342 follows.
    l.NewLine();
    EXPECT_EQ(l.m_cursorY, 6 + 23);
    EXPECT_EQ(l.AddTextEdit(8, 40), QRect(6, 29, 252, 104));
    l.NewLine();
    EXPECT_EQ(l.m_cursorY, 29 + 107);
    EXPECT_EQ(l.m_bottom, 136);
    EXPECT_EQ(l.m_right, 6 + 324 + 6);
    const auto b = l.AlignButtons(OK_KO, CANCEL_KO);
    EXPECT_EQ(b.client, QSize(342, 6 + 139 + 23));
    EXPECT_EQ(b.first.x(), (342 - 165) / 2);
}

TEST(AlignLayout, CheckBoxAndColumns)
{
    AlignLayout l;
    l.ResetLayout();
    EXPECT_EQ(l.AddCheckBox(QStringLiteral("출전제한")), QRect(6, 6, 48 + 6 + 12, 20));
    l.NewLine();
    // A unit list of 10 characters is 87 x 200; the controls beside it start
    // at the top of its row.
    EXPECT_EQ(l.AddUnitList(10), QRect(6, 29, 87, 200));
    // EndColumn forgets the list's height for the row but not for m_bottom. The next NewLine
    // therefore moves from 29 to 32 instead of below the list, while 229 still counts towards the
    // dialog's height.
    l.EndColumn();
    l.SkipRight(l.m_lastWidth);
    EXPECT_EQ(l.m_cursorX, 6 + 87 + 6);
    EXPECT_EQ(l.m_cursorY, 29);
    EXPECT_EQ(l.m_bottom, 229);
    l.NewLine();
    EXPECT_EQ(l.m_cursorY, 32);
    EXPECT_EQ(l.PlaceControl(200, 0), QRect(6, 32, 200, 0));
    // A control of height 0 still gives its row the normal height of 20.
    EXPECT_EQ(l.m_rowExtent, 20);
}

TEST(AlignLayout, DesignUnitsComeBackFromAFontNoLargerThanThem)
{
    // Fonts at run time only ever widen the units, never shrink them.
    App();
    QFont tiny(QApplication::font());
    tiny.setPixelSize(4);
    const AlignUnits u = AlignUnits::FromFont(tiny, nullptr);
    EXPECT_EQ(u.charWidth, 6);
    EXPECT_EQ(u.rowHeight, 20);
    QFont big(QApplication::font());
    big.setPixelSize(30);
    const AlignUnits v = AlignUnits::FromFont(big, nullptr);
    EXPECT_GT(v.charWidth, 6);
    EXPECT_GT(v.rowHeight, 30);
}

// Build follows the order of an opening: the old controls go before the layout is reset, and the
// buttons come last because they are placed under what was laid out before.
class ProbeDlg : public AlignedDialog
{
public:
    ProbeDlg() : AlignedDialog(OK_KO, CANCEL_KO) {}
    void Build(bool withLabel)
    {
        DestroyCreated();
        ResetLayout();
        if (withLabel)
            AddLabel(QStringLiteral("무장"));
        NewLine();
        AlignButtons();
    }
};

TEST(AlignDlg, AppliesTheGeometryAndSizesTheClientArea)
{
    App();
    ProbeDlg dlg;
    // Fixed units make the pixel values below independent of the font installed on the machine.
    dlg.SetFixedUnits(AlignUnits());
    dlg.Build(false);
    EXPECT_EQ(dlg.size(), QSize(186, 52));
    EXPECT_EQ(dlg.OkButton()->geometry(), QRect(10, 23, 75, 23));
    EXPECT_EQ(dlg.CancelButton()->geometry(), QRect(100, 23, 75, 23));
    // Reopening starts from a fresh layout, without the last opening's controls.
    dlg.Build(true);
    dlg.Build(true);
    // No events are processed between the two builds, so the first label must leave the dialog at
    // once and not at some later turn of the event loop.
    EXPECT_EQ(dlg.findChildren<QLabel *>().size(), 1);
    EXPECT_EQ(dlg.size(), QSize(186, 6 + (29 + 3) + 23));
}

TEST(AlignDlg, TheFirstFontWins)
{
    App();
    ProbeDlg dlg;
    QFont a(QApplication::font());
    a.setPointSize(11);
    QFont b(QApplication::font());
    b.setPointSize(20);
    dlg.SetLayoutFont(a);
    dlg.SetLayoutFont(b);
    EXPECT_EQ(dlg.LayoutFont().pointSize(), 11);
    dlg.Build(true);
    // The font has to reach the buttons too, since their size is worked out from its units.
    EXPECT_EQ(dlg.OkButton()->font().pointSize(), 11);
    // The real font's units still hold the design's minimum sizes.
    EXPECT_GE(dlg.width(), 186);
    EXPECT_GE(dlg.OkButton()->width(), 75);
}

}   // namespace
