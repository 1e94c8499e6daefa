// The properties pane edits the configuration in place: captions, ranges,
// typed values taken or refused, the folder browser and the two sort orders.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "editorconfig.h"
#include "filedialogs.h"
#include "propertiespane.h"
#include "uiapp.h"

namespace {

// The editor open on the grid (closed ones wait to be deleted).
QLineEdit *OpenEditor(QTreeWidget *tree)
{
    for (QLineEdit *e : tree->findChildren<QLineEdit *>())
        if (e->isVisible())
            return e;
    return nullptr;
}

class Pane : public ::testing::Test
{
protected:
    void SetUp() override { qmtest::UiApp(); }
    void TearDown() override { SetFileDialogHook({}); }

    // Types text into the item's value as a user does: select the row, F2,
    // the keys, Enter.
    void Type(PropertiesPane &pane, const QString &caption, const QString &text)
    {
        QLineEdit *edit = nullptr;
        StartTyping(pane, caption, text, edit);
        ASSERT_NE(edit, nullptr);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The same up to the keys, the editor left open (null when none opened).
    void StartTyping(PropertiesPane &pane, const QString &caption, const QString &text, QLineEdit *&edit)
    {
        PropertyGrid *grid = pane.Grid();
        PropertyGridItem *item = grid->FindItem(caption);
        ASSERT_NE(item, nullptr) << caption.toStdString();
        grid->SelectItem(item);
        QTreeWidget *tree = grid->Tree();
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_F2);
        edit = OpenEditor(tree);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    EditorConfig config;   // what the pane edits
};

TEST_F(Pane, ShowsTheFolderAndTheFourteenLimits)
{
    config.TolmiraPath = QStringLiteral("/games/tolmira/");
    config.SceMax = 77;
    config.LogoMax = 500;
    PropertiesPane pane(config);
    pane.show();
    PropertyGrid *grid = pane.Grid();

    struct Row {
        const char16_t *caption;
        int id;
        const char16_t *value;
        const char16_t *description;
    };
    const Row rows[] = {
        {u"톨미라전경로", 0, u"/games/tolmira/", u"현재설치된경로"},
        {u"극본수", 4096, u"77", u"유효범위 58~99"},
        {u"음악수", 4097, u"21", u"유효범위 21~255"},
        {u"법술수", 4098, u"58", u"유효범위 58~100"},
        {u"SE음향수", 4099, u"43", u"유효범위 43~100"},
        {u"SE_M음향수", 4100, u"37", u"유효범위 37~100"},
        {u"SE_E음향수", 4101, u"9", u"유효범위 9~100"},
        {u"동화수", 4102, u"4", u"유효범위 4~128"},
        {u"외배경수", 4103, u"40", u"유효범위 40~256"},
        {u"내배경수", 4104, u"74", u"유효범위 74~256"},
        {u"지도인물형상수", 4105, u"206", u"유효범위 206~256"},
        {u"인물등급", 4106, u"50", u"유효범위 50~127"},
        {u"보물등급", 4107, u"9", u"유효범위 9~16"},
        {u"MCall법술", 4108, u"9", u"유효범위 9~100"},
        {u"Logo.e5그림수", 4109, u"500", u"유효범위 13~1024"},
    };
    const std::vector<PropertyGridItem *> shown = grid->ShownItems();
    ASSERT_EQ(shown.size(), std::size(rows));
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->GetCaption(), QString::fromUtf16(rows[i].caption));
        EXPECT_EQ(shown[i]->GetID(), rows[i].id);
        EXPECT_EQ(grid->ShownValue(shown[i]), QString::fromUtf16(rows[i].value));
        EXPECT_EQ(shown[i]->GetDescription(), QString::fromUtf16(rows[i].description));
    }
    // Two categories, both open, the folder first.
    QTreeWidget *tree = grid->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("설치"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("전체변량상한"));
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
    EXPECT_EQ(tree->topLevelItem(1)->childCount(), 14);

    // The selected item's description is shown, and screen readers get the
    // caption and the value of each row.
    grid->SelectItem(grid->FindItem(QStringLiteral("보물등급")));
    EXPECT_EQ(grid->DescriptionShown(), QStringLiteral("유효범위 9~16"));
    QTreeWidgetItem *row = tree->currentItem();
    EXPECT_EQ(row->data(0, Qt::AccessibleTextRole).toString(), QStringLiteral("보물등급"));
    EXPECT_EQ(row->data(1, Qt::AccessibleTextRole).toString(), QStringLiteral("9"));
    EXPECT_FALSE(pane.Action(ID_GRID_PROPERTY_PAGES)->isEnabled());
}

TEST_F(Pane, TypedValuesOutsideTheRangeAreIgnored)
{
    struct Case {
        const char16_t *caption;
        const char16_t *typed;
        uint32_t EditorConfig::*value;
        uint32_t expected;
    };
    const Case cases[] = {
        {u"극본수", u"100", &EditorConfig::SceMax, 58},    // above the range: old value kept
        {u"극본수", u"99", &EditorConfig::SceMax, 99},     // the upper end is taken
        {u"극본수", u"-5", &EditorConfig::SceMax, 99},     // negative: out of range
        {u"극본수", u"58abc", &EditorConfig::SceMax, 58},  // the leading number counts
        {u"극본수", u"abc", &EditorConfig::SceMax, 58},    // no number reads as 0
        {u"Logo.e5그림수", u"1024", &EditorConfig::LogoMax, 1024},
        {u"Logo.e5그림수", u"1025", &EditorConfig::LogoMax, 1024},
        {u"보물등급", u"16", &EditorConfig::ItemLvMax, 16},
        {u"보물등급", u"4294967305", &EditorConfig::ItemLvMax, 16},   // 2^32 + 9 does not wrap to 9
        {u"동화수", u"-4294967292", &EditorConfig::AVIMax, 4},          // nor does -(2^32 - 4) to 4
        {u"음악수", u"21", &EditorConfig::TrackMax, 21},
        {u"음악수", u"20", &EditorConfig::TrackMax, 21},
        {u"지도인물형상수", u"256", &EditorConfig::PMapObjMax, 256},
        {u"지도인물형상수", u"257", &EditorConfig::PMapObjMax, 256},
    };
    PropertiesPane pane(config);
    pane.show();
    for (const Case &c : cases) {
        const QString caption = QString::fromUtf16(c.caption);
        SCOPED_TRACE(caption.toStdString() + " <- " + QString::fromUtf16(c.typed).toStdString());
        Type(pane, caption, QString::fromUtf16(c.typed));
        EXPECT_EQ(config.*c.value, c.expected);
        EXPECT_EQ(pane.Grid()->ShownValue(pane.Grid()->FindItem(caption)), QString::number(c.expected));
    }
    // Nothing else moved.
    EXPECT_EQ(config.SEMax, 43u);
    EXPECT_EQ(config.MCallMax, 9u);
}

TEST_F(Pane, TypingOnARowStartsEditingWithThatCharacter)
{
    PropertiesPane pane(config);
    pane.show();
    PropertyGrid *grid = pane.Grid();
    grid->SelectItem(grid->FindItem(QStringLiteral("법술수")));
    grid->Tree()->setFocus();
    QTest::keyClicks(grid->Tree(), QStringLiteral("7"));
    QLineEdit *edit = OpenEditor(grid->Tree());
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("5"));
    EXPECT_EQ(edit->text(), QStringLiteral("75"));
    QTest::keyClick(edit, Qt::Key_Enter);
    QApplication::processEvents();
    EXPECT_EQ(config.MEffMax, 75u);
}

TEST_F(Pane, FolderComesFromTheBrowser)
{
    config.TolmiraPath = QStringLiteral("/old/");
    PropertiesPane pane(config);
    pane.show();
    PropertyGrid *grid = pane.Grid();
    std::vector<FileDialogSeen> seen;
    QStringList answer;
    SetFileDialogHook([&](const FileDialogSeen &s) {
        seen.push_back(s);
        return answer;
    });
    PropertyGridItem *folder = grid->FindItem(QStringLiteral("톨미라전경로"));
    grid->SelectItem(folder);
    grid->Tree()->setFocus();

    // Cancelled: nothing changes.
    QTest::keyClick(grid->Tree(), Qt::Key_Return);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, FileDialogSeen::Folder);
    EXPECT_EQ(seen[0].title, QStringLiteral("현톨미라전경로선택"));
    EXPECT_EQ(seen[0].initial, QStringLiteral("/old/"));
    EXPECT_EQ(config.TolmiraPath, QStringLiteral("/old/"));

    // Chosen: taken exactly as the browser gives it (no separator added here).
    answer = {QStringLiteral("/games/X")};
    QTest::keyClick(grid->Tree(), Qt::Key_Return);
    EXPECT_EQ(config.TolmiraPath, QStringLiteral("/games/X"));
    EXPECT_EQ(grid->ShownValue(folder), QStringLiteral("/games/X"));
    // It is not typed in place.
    QTest::keyClicks(grid->Tree(), QStringLiteral("zz"));
    EXPECT_EQ(config.TolmiraPath, QStringLiteral("/games/X"));
}

TEST_F(Pane, SortsByCaptionAndBackToCategories)
{
    PropertiesPane pane(config);
    pane.show();
    PropertyGrid *grid = pane.Grid();
    QAction *byName = pane.Action(ID_GRID_SORT_ALPHABETICAL);
    QAction *byCategory = pane.Action(ID_GRID_SORT_CATEGORIZED);
    EXPECT_TRUE(byCategory->isChecked());
    EXPECT_FALSE(byName->isChecked());

    byName->trigger();
    EXPECT_TRUE(byName->isChecked());
    EXPECT_FALSE(byCategory->isChecked());
    EXPECT_EQ(grid->Tree()->topLevelItemCount(), 15);   // no categories
    QStringList captions;
    for (PropertyGridItem *item : grid->ShownItems())
        captions << item->GetCaption();
    // Latin letters before Hangul, Hangul in its own order.
    const QStringList expected = {
        QStringLiteral("Logo.e5그림수"), QStringLiteral("MCall법술"), QStringLiteral("SE_E음향수"),
        QStringLiteral("SE_M음향수"), QStringLiteral("SE음향수"), QStringLiteral("극본수"),
        QStringLiteral("내배경수"), QStringLiteral("동화수"), QStringLiteral("법술수"),
        QStringLiteral("보물등급"), QStringLiteral("외배경수"), QStringLiteral("음악수"),
        QStringLiteral("인물등급"), QStringLiteral("지도인물형상수"), QStringLiteral("톨미라전경로"),
    };
    EXPECT_EQ(captions, expected);

    // Editing still works in this order, and the values survive the change back.
    Type(pane, QStringLiteral("인물등급"), QStringLiteral("127"));
    EXPECT_EQ(config.CharLvMax, 127u);
    byCategory->trigger();
    EXPECT_TRUE(byCategory->isChecked());
    ASSERT_EQ(grid->Tree()->topLevelItemCount(), 2);
    EXPECT_EQ(grid->ShownValue(grid->FindItem(QStringLiteral("인물등급"))), QStringLiteral("127"));
}

// A value still being typed when the order changes is taken, not lost with
// its row.
TEST_F(Pane, ValueBeingTypedIsTakenWhenTheOrderChanges)
{
    PropertiesPane pane(config);
    pane.show();
    PropertyGrid *grid = pane.Grid();
    QTreeWidget *tree = grid->Tree();
    QLineEdit *edit = nullptr;
    StartTyping(pane, QStringLiteral("극본수"), QStringLiteral("77"), edit);
    ASSERT_NE(edit, nullptr);
    pane.Action(ID_GRID_SORT_ALPHABETICAL)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(config.SceMax, 77u);
    EXPECT_EQ(grid->ShownValue(grid->FindItem(QStringLiteral("극본수"))), QStringLiteral("77"));
    EXPECT_EQ(OpenEditor(tree), nullptr);
}

} // namespace
