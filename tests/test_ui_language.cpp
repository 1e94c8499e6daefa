// The window in the user's language: which translation the system's
// settings pick, translations kept whole, and every menu of the window in
// each language (script, mnemonics) with a switch from the menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include "codeline.h"
#include "commandids.h"
#include "language.h"
#include "documentframe.h"
#include "mainwindow.h"
#include "messages.h"
#include "scenariodocument.h"
#include "scenarioview.h"
#include "treecommands.h"
#include "paramformat.h"
#include "paramkinds.h"
#include "problemspane.h"
#include "propertiespane.h"
#include "scenariomodel.h"
#include "scenariosearch.h"
#include "searchpane.h"
#include "textexport.h"
#include "textchecks.h"
#include "uiapp.h"

using namespace qmtest;

namespace {


// Every menu of the window with a document open, its submenus too.
QList<QMenu *> AllMenus(MainWindow &frame)
{
    QList<QMenu *> menus = frame.MenuBarMenus();
    menus << frame.TabMenu();
    for (int i = 0; i < menus.size(); ++i)
        for (QAction *a : menus[i]->actions())
            if (a->menu() && !menus.contains(a->menu()))
                menus << a->menu();
    return menus;
}

// The letter after a text's "&", upper case; null when it has none.
QChar MnemonicLetter(const QString &text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
    const QRegularExpressionMatch m = mnemonic.match(text);
    return m.hasMatch() ? m.captured(1).at(0).toUpper() : QChar();
}

// The language menu's entries name each language in itself.
bool NamesALanguage(const QAction *a)
{
    return Language::Translations().contains(a->data().toString());
}

void ExpectMenusIn(MainWindow &frame, const QString &code)
{
    SCOPED_TRACE(code.toStdString());
    for (QMenu *menu : AllMenus(frame)) {
        QMap<QChar, QStringList> byLetter;
        QStringList items{menu->title()};
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && a->isVisible() && !NamesALanguage(a))
                items << a->text() << a->statusTip();
        for (const QString &text : items) {
            if (code == QLatin1String("en")) {
                EXPECT_FALSE(HasHangul(text) || HasHan(text)) << text.toStdString();
            } else if (code == QLatin1String("ko")) {
                EXPECT_FALSE(HasHan(text)) << text.toStdString();
            } else {
                EXPECT_FALSE(HasHangul(text)) << text.toStdString();
            }
        }
        for (QAction *a : menu->actions())
            if (const QChar letter = MnemonicLetter(a->text()); !letter.isNull() && a->isVisible())
                byLetter[letter] << a->text();
        for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
            EXPECT_EQ(it->size(), 1) << menu->title().toStdString() << ": " << it->join(u' ').toStdString();
    }
    QStringList titles;
    for (QMenu *m : frame.MenuBarMenus())
        titles << m->title();
    QSet<QChar> letters;
    for (const QString &t : titles)
        if (const QChar letter = MnemonicLetter(t); !letter.isNull()) {
            EXPECT_FALSE(letters.contains(letter)) << t.toStdString();
            letters.insert(letter);
        }
}

TEST(Language, EveryMenuInEachLanguageAndASwitchFromTheMenu)
{
    UiApp();
    for (const QString &code : Language::Translations()) {
        ASSERT_TRUE(Language::Apply(code));
        MainWindow frame(nullptr);
        frame.Documents()->NewDocument();
        ExpectMenusIn(frame, code);
    }
    // Made in English, switched to Traditional Chinese from the menu: the
    // open window follows at once.
    ASSERT_TRUE(Language::Apply(QStringLiteral("en")));
    MainWindow frame(nullptr);
    frame.Documents()->NewDocument();
    EXPECT_EQ(frame.MenuBarMenus().first()->title(), QStringLiteral("&File"));
    EXPECT_EQ(frame.Action(ID_FILE_SAVE)->text(), QStringLiteral("&Save\tCtrl+S"));
    frame.show();
    frame.PropertiesDock()->show();
    QCoreApplication::processEvents();
    ASSERT_NE(frame.GetPropertiesPane(), nullptr);
    // The pane's first row: the game folder, under its category.
    const auto folderCaption = [&frame] {
        const std::vector<PropertyGridItem *> items = frame.GetPropertiesPane()->Grid()->ShownItems();
        return items.empty() ? QString() : items.front()->GetCaption();
    };
    EXPECT_EQ(folderCaption(), QStringLiteral("Game folder"));
    // The pane fits its content at its default width: every caption whole,
    // the folder's button in sight, no scrolling sideways.
    {
        QTreeWidget *tree = frame.GetPropertiesPane()->Grid()->Tree();
        const QFontMetrics fm = tree->fontMetrics();
        for (PropertyGridItem *it : frame.GetPropertiesPane()->Grid()->ShownItems())
            EXPECT_LE(fm.horizontalAdvance(it->GetCaption()) + 2 * tree->indentation(), tree->columnWidth(0))
                << it->GetCaption().toStdString();
        EXPECT_GE(frame.PropertiesDock()->width(), frame.GetPropertiesPane()->sizeHint().width());
        EXPECT_FALSE(tree->horizontalScrollBar()->isVisible());
        for (QToolButton *b : tree->findChildren<QToolButton *>()) {
            if (b->isVisible()) {
                EXPECT_LE(b->mapTo(tree->viewport(), QPoint(b->width(), 0)).x(), tree->viewport()->width());
            }
        }
    }
    QAction *chinese = nullptr, *source = nullptr;
    for (QMenu *m : AllMenus(frame))
        for (QAction *a : m->actions()) {
            if (a->data().toString() == QLatin1String("zh_TW"))
                chinese = a;
            if (a->data().toString() == Language::SOURCE)
                source = a;
        }
    ASSERT_NE(chinese, nullptr);
    ASSERT_NE(source, nullptr);
    chinese->trigger();
    QCoreApplication::processEvents();   // the change reaches the windows as a posted event
    EXPECT_TRUE(chinese->isChecked());
    EXPECT_EQ(Language::Current(), QStringLiteral("zh_TW"));
    EXPECT_EQ(frame.MenuBarMenus().first()->title(), QStringLiteral("檔案(&F)"));
    EXPECT_EQ(frame.Action(ID_FILE_SAVE)->text(), QStringLiteral("儲存(&S)\tCtrl+S"));
    EXPECT_EQ(folderCaption(), QStringLiteral("遊戲資料夾"));
    EXPECT_EQ(frame.PropertiesDock()->windowTitle(), QStringLiteral("屬性"));
    ExpectMenusIn(frame, QStringLiteral("zh_TW"));
    // The source texts, as the program is written.
    source->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Language::Current().isEmpty());
    EXPECT_EQ(frame.MenuBarMenus().first()->title(), QStringLiteral("파일(&F)"));
    EXPECT_EQ(frame.Action(ID_FILE_SAVE)->statusTip(), QStringLiteral("保存活动文档"));
    EXPECT_EQ(folderCaption(), QStringLiteral("톨미라전경로"));
}

// The texts of the core the window shows (a refusal) and the save prompt, in
// the language in use.
TEST(Language, ARefusalAndTheSavePromptAreTranslated)
{
    UiApp();
    ASSERT_TRUE(Language::Apply(QStringLiteral("en")));
    std::vector<MessageSeen> boxes;
    const MessageHook previous = SetMessageHook([&boxes](const MessageSeen &m) {
        boxes.push_back(m);
        return QMessageBox::No;
    });
    {
        MainWindow frame(nullptr);
        DocumentFrame *child = frame.Documents()->NewDocument();
        ScenarioDocument *doc = child->GetDocument();
        // The new document's section holds code 2: deleting it is refused.
        const ScenarioTree &tree = doc->Tree();
        const TreeItem code2 = tree.Child(tree.Child(tree.Child(tree.Root(), 0), 0), 0);
        child->GetView()->SelectItem(code2);
        frame.Action(ID_EDIT_DELETE)->trigger();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("A top-level Code2 cannot be deleted"));
        // Changed, then closed: the prompt asks in English.
        TreeCommands(*doc).Insert(tree.Child(tree.Child(tree.Root(), 0), 0));
        ASSERT_TRUE(doc->IsModified());
        frame.Action(ID_FILE_CLOSE)->trigger();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].text, QStringLiteral("Save changes to %1?").arg(doc->GetTitle().remove(QStringLiteral(" *"))));
    }
    SetMessageHook(previous);
    Language::Apply(QString());
}

// The problems list follows a switch of language at once, not at the next
// edit.
TEST(Language, TheProblemsListFollowsASwitch)
{
    UiApp();
    {
        MainWindow frame(nullptr);
        DocumentFrame *child = frame.Documents()->NewDocument();
        // A second section: the first one's code 0 with a block has no test code now.
        const ScenarioTree &tree = child->GetDocument()->Tree();
        ASSERT_FALSE(TreeCommands(*child->GetDocument()).Insert(tree.Child(tree.Child(tree.Root(), 0), 0)).Refused());
        frame.Action(ID_VIEW_PROBLEMS)->trigger();
        QAbstractItemModel *list = frame.GetProblemsPane()->List()->model();
        ASSERT_GE(list->rowCount(), 1);
        EXPECT_EQ(list->index(0, 0).data().toString(), QStringLiteral("하위 블록을 가진 Code0 앞에는 조건 코드가 있어야 함"));
        ASSERT_TRUE(Language::Apply(QStringLiteral("en")));
        QCoreApplication::processEvents();
        EXPECT_EQ(list->index(0, 0).data().toString(), QStringLiteral("A Code0 carrying a block must follow a test code"));
    }
    Language::Apply(QString());
}

// Code names, captions and choices are shown in the language in use and
// follow a switch at once; the window searches what it shows; the text
// export is a listing and keeps the source texts.
TEST(Language, TheGamesVocabularyIsShownTranslatedListingsKeepTheSource)
{
    UiApp();
    ASSERT_TRUE(Language::Apply(QStringLiteral("en")));
    MainWindow frame(nullptr);
    DocumentFrame *child = frame.Documents()->NewDocument();
    ScenarioDocument *doc = child->GetDocument();
    const ScenarioTree &tree = doc->Tree();
    // The new document's first code: 2, internal info.
    const TreeItem code2 = tree.Child(tree.Child(tree.Child(tree.Root(), 0), 0), 0);
    const QModelIndex row = child->GetView()->GetScenarioModel()->IndexOf(code2);
    const auto shown = [&row] { return row.data().toString(); };
    EXPECT_TRUE(shown().startsWith(QStringLiteral("2:Internal info"))) << shown().toStdString();
    EXPECT_TRUE(row.parent().data().toString().startsWith(QStringLiteral("Section"))) << row.parent().data().toString().toStdString();
    EXPECT_EQ(GetParamLabel(2, 51, 0), QStringLiteral("Officer"));
    EXPECT_EQ(FormatParamValue(frame.Documents()->Game(), -1, -1, 43, 3), QStringLiteral("west"));
    EXPECT_EQ(FormatParamValue(frame.Documents()->Game(), -1, -1, 62, 2), QStringLiteral("+2lv"));

    frame.Action(ID_SEARCH_TEXT)->trigger();
    ASSERT_NE(frame.GetSearchPane(), nullptr);
    SearchQuery query = frame.GetSearchPane()->Query();
    query.pattern = QStringLiteral("internal INFO");
    const std::vector<SearchMatch> found = SearchScenario(frame.Documents()->Game(), tree, doc->GetScenario(), query);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].item, code2);
    EXPECT_EQ(found[0].line, shown());

    const QString listing = ListingText(frame.Documents()->Game(), doc->GetScenario());
    EXPECT_TRUE(listing.contains(QStringLiteral("\t\t2:내부정보"))) << listing.toStdString();
    EXPECT_FALSE(listing.contains(QStringLiteral("Internal"))) << listing.toStdString();
    EXPECT_EQ(CodeLineText(frame.Documents()->Game(), tree.GetRecordIndex(code2), doc->GetScenario(), Wording::Source),
              CodeLineText(frame.Documents()->Game(), tree.GetRecordIndex(code2), doc->GetScenario(), Wording::Shown).replace(QStringLiteral("Internal info"), QStringLiteral("내부정보")));

    ASSERT_TRUE(Language::Apply(QStringLiteral("zh_TW")));
    EXPECT_TRUE(shown().startsWith(QStringLiteral("2:內部情報"))) << shown().toStdString();
    // The search pane follows the switch too, its summary included.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.GetSearchPane()->ScopeBox()->itemText(0), QStringLiteral("整行"));
    EXPECT_EQ(frame.GetSearchPane()->ScopeBox()->accessibleName(), QStringLiteral("範圍"));
    EXPECT_EQ(FormatParamValue(frame.Documents()->Game(), -1, -1, 43, 3), QStringLiteral("西"));
    ASSERT_TRUE(Language::Apply(QStringLiteral("ko")));
    EXPECT_EQ(FormatParamValue(frame.Documents()->Game(), -1, -1, 43, 3), QStringLiteral("서쪽"));
    EXPECT_EQ(FormatParamValue(frame.Documents()->Game(), -1, -1, 62, 2), QStringLiteral("+2급"));
    EXPECT_EQ(FormatParamValue(frame.Documents()->Game(), -1, -1, 23, 0xFFFF), QStringLiteral("없음"));
    Language::Apply(QString());
    EXPECT_TRUE(shown().startsWith(QStringLiteral("2:내부정보"))) << shown().toStdString();
    EXPECT_EQ(FormatParamValue(frame.Documents()->Game(), -1, -1, 23, 0xFFFF), QStringLiteral("無"));
}

} // namespace
