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
#include <QSet>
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
#include "propertiespane.h"
#include "scenariomodel.h"
#include "scenariosearch.h"
#include "searchpane.h"
#include "textexport.h"
#include "uiapp.h"

using namespace qmtest;

namespace {

TEST(Language, TheSystemsSettingsPickTheTranslation)
{
    struct Case {
        const char *language, *lcAll, *lcMessages, *lang;
        const char *choice;
        const char *expected;
    };
    const Case cases[] = {
        {"", "", "", "ko_KR.UTF-8", "system", "ko"},
        {"", "", "", "en_US.UTF-8", "system", "en"},
        {"", "", "", "zh_TW.UTF-8", "system", "zh_TW"},
        {"", "", "", "zh_HK.UTF-8", "system", "zh_TW"},
        {"", "", "", "zh_CN.UTF-8", "system", ""},      // no Simplified Chinese translation
        {"", "", "", "de_DE.UTF-8", "system", ""},
        {"", "", "", "C.UTF-8", "system", ""},
        {"", "", "", "", "system", ""},
        {"en:ko", "", "", "C", "system", ""},            // the C locale wins over LANGUAGE
        {"fr:zh_TW:en", "", "", "fr_FR.UTF-8", "system", "zh_TW"},
        {"", "POSIX", "", "ko_KR.UTF-8", "system", ""},   // LC_ALL over LANG
        {"", "", "en_GB.UTF-8", "ko_KR.UTF-8", "system", "en"},
        {"", "", "", "ko_KR.UTF-8@euro", "system", "ko"},
        {"", "", "", "ko_KR.UTF-8", "en", "en"},          // chosen in the menu
        {"", "", "", "ko_KR.UTF-8", "source", ""},
        {"", "", "", "ko_KR.UTF-8", "klingon", ""},
    };
    for (const Case &c : cases) {
        const QMap<QString, QString> env{{QStringLiteral("LANGUAGE"), QString::fromUtf8(c.language)},
                                         {QStringLiteral("LC_ALL"), QString::fromUtf8(c.lcAll)},
                                         {QStringLiteral("LC_MESSAGES"), QString::fromUtf8(c.lcMessages)},
                                         {QStringLiteral("LANG"), QString::fromUtf8(c.lang)}};
        EXPECT_EQ(Language::Resolve(QString::fromUtf8(c.choice), env), QString::fromUtf8(c.expected))
            << c.language << " / " << c.lcAll << " / " << c.lang << " / " << c.choice;
    }
}

// The "%1" place markers and the key after a tab, sorted.
QStringList Markers(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%\\d+|\\t.*$"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Whether text has a mnemonic ("&&" is a plain ampersand).
bool HasMnemonic(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("(^|[^&])(&&)*&[^&]"));
    return re.match(text).hasMatch();
}

bool HasHangul(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) {
        return (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7AF) || (c.unicode() >= 0x1100 && c.unicode() <= 0x11FF) ||
               (c.unicode() >= 0x3130 && c.unicode() <= 0x318F);
    });
}

bool HasHan(const QString &s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

// Every entry of every translation is finished, none is left over from
// texts the program no longer has, and each keeps its source's place
// markers, mnemonic and key.
TEST(Language, TranslationsAreWhole)
{
    const QDir dir(QStringLiteral(QUILLMARK_SOURCE_DIR "/translations"));
    for (const QString &code : Language::Translations()) {
        SCOPED_TRACE(code.toStdString());
        QFile f(dir.filePath(QStringLiteral("quillmark_%1.ts").arg(code)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString source, context;
        int messages = 0, words = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("TS")) {
                EXPECT_EQ(xml.attributes().value(QLatin1String("language")).toString(), code);
            } else if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString text = xml.readElementText();
                ++messages;
                EXPECT_TRUE(type.isEmpty()) << type.toStdString() << ": " << source.toStdString();
                EXPECT_FALSE(text.isEmpty()) << source.toStdString();
                EXPECT_EQ(Markers(text), Markers(source))
                    << context.toStdString() << ": " << source.toStdString() << " -> " << text.toStdString();
                if (context == QLatin1String("Words")) {
                    // The game's vocabulary in the language's own script; a
                    // code's name keeps its number.
                    ++words;
                    EXPECT_FALSE(code != QLatin1String("ko") && HasHangul(text)) << text.toStdString();
                    EXPECT_FALSE(code != QLatin1String("zh_TW") && HasHan(text)) << text.toStdString();
                    static const QRegularExpression codeName(QStringLiteral("^[0-9a-f]+:"));
                    const QRegularExpressionMatch number = codeName.match(source);
                    if (number.hasMatch()) {
                        EXPECT_TRUE(text.startsWith(number.captured())) << text.toStdString();
                    }
                }
                // A translation may add a mnemonic; it never drops one.
                if (HasMnemonic(source)) {
                    EXPECT_TRUE(HasMnemonic(text)) << source.toStdString() << " -> " << text.toStdString();
                }
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
        EXPECT_GT(words, 400) << "code names, captions and choices";
        EXPECT_GT(messages, 100);
    }
}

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
    EXPECT_EQ(FormatParamValue(-1, -1, 43, 3), QStringLiteral("west"));
    EXPECT_EQ(FormatParamValue(-1, -1, 62, 2), QStringLiteral("+2lv"));

    frame.Action(ID_SEARCH_TEXT)->trigger();
    ASSERT_NE(frame.GetSearchPane(), nullptr);
    SearchQuery query = frame.GetSearchPane()->Query();
    query.pattern = QStringLiteral("internal INFO");
    const std::vector<SearchMatch> found = SearchScenario(tree, doc->GetScenario(), query);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].item, code2);
    EXPECT_EQ(found[0].line, shown());

    const QString listing = ListingText(doc->GetScenario());
    EXPECT_TRUE(listing.contains(QStringLiteral("\t\t2:내부정보"))) << listing.toStdString();
    EXPECT_FALSE(listing.contains(QStringLiteral("Internal"))) << listing.toStdString();
    EXPECT_EQ(CodeLineText(tree.GetRecordIndex(code2), doc->GetScenario(), Wording::Source),
              CodeLineText(tree.GetRecordIndex(code2), doc->GetScenario(), Wording::Shown).replace(QStringLiteral("Internal info"), QStringLiteral("내부정보")));

    ASSERT_TRUE(Language::Apply(QStringLiteral("zh_TW")));
    EXPECT_TRUE(shown().startsWith(QStringLiteral("2:內部情報"))) << shown().toStdString();
    // The search pane follows the switch too, its summary included.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.GetSearchPane()->ScopeBox()->itemText(0), QStringLiteral("整行"));
    EXPECT_EQ(frame.GetSearchPane()->ScopeBox()->accessibleName(), QStringLiteral("範圍"));
    EXPECT_EQ(FormatParamValue(-1, -1, 43, 3), QStringLiteral("西"));
    ASSERT_TRUE(Language::Apply(QStringLiteral("ko")));
    EXPECT_EQ(FormatParamValue(-1, -1, 43, 3), QStringLiteral("서쪽"));
    EXPECT_EQ(FormatParamValue(-1, -1, 62, 2), QStringLiteral("+2급"));
    EXPECT_EQ(FormatParamValue(-1, -1, 23, 0xFFFF), QStringLiteral("없음"));
    Language::Apply(QString());
    EXPECT_TRUE(shown().startsWith(QStringLiteral("2:내부정보"))) << shown().toStdString();
    EXPECT_EQ(FormatParamValue(-1, -1, 23, 0xFFFF), QStringLiteral("無"));
}

} // namespace
