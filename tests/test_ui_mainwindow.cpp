// The main window driven as a user drives it: its actions, keys, tabs, menus,
// dialogs (answered by hooks) and message boxes (answered by the message hook).
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QMap>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QWindow>
#include <QSettings>
#include <QTabBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QGraphicsView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QProgressBar>
#include <QAbstractButton>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

#include "aboutdialog.h"
#include "documentmanager.h"
#include "editcontrols.h"
#include "gotorecorddialog.h"
#include "documentframe.h"
#include "commandids.h"
#include "commandtable.h"
#include "editorconfig.h"
#include "filedialogs.h"
#include "gamefiles.h"
#include "gamenames.h"
#include "mainwindow.h"
#include "messages.h"
#include "application.h"
#include "scenariodocument.h"
#include "scenarioview.h"
#include "scenariowriter.h"
#include "propertiespane.h"
#include "propertygrid.h"
#include "recentfilelist.h"
#include "scenariobuilder.h"
#include "scenariomodel.h"
#include "searchpane.h"
#include "storymapdock.h"
#include "storymappane.h"
#include "scriptcommands.h"
#include "scriptoutputpane.h"
#include "campaignbuilder.h"
#include "treecommands.h"
#include "paramkinds.h"
#include "problemchecker.h"
#include "problemspane.h"
#include "searchresultmodel.h"
#include "treecommands.h"
#include "testfiles.h"
#include "uiapp.h"
#include "windowtest.h"

using namespace qmtest;

namespace {

const QByteArray NEW_FILE =
    QByteArray::fromHex("45455800 01020000 0000 0e000000 0100 0b00 0200 050000 0000 0200 0000");

// One scene, one section: code 2, code 0 carrying a jump to a code 9 ("지연"),
// that code 9, and the block's code 0.
QByteArray JumpFile()
{
    return File({Scene({SingleSection(Code(118, P32(0)) + Code(9, DefaultParams(9)) + Code(0))})});
}

// The texts of a menu's items, "-" for a separator, hidden items left out.
QStringList Texts(const QMenu *menu)
{
    QStringList list;
    for (QAction *a : menu->actions())
        if (a->isVisible())
            list << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}

class Frame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiApp();
        ASSERT_TRUE(dir.isValid());
        env.Install(Path(QStringLiteral("Quillmark.ini")));
        AnswerDialogsFromChosen();
    }
    // File dialogs are seen in dialogs and answered from chosen, in order.
    void AnswerDialogsFromChosen()
    {
        SetFileDialogHook([this](const FileDialogSeen &s) {
            dialogs.push_back(s);
            if (chosen.empty())
                return QStringList();
            const QStringList c = chosen.front();
            chosen.pop_front();
            return c;
        });
    }
    void TearDown() override
    {
        if (frame) {
            for (DocumentFrame *c : frame->Documents()->Children())
                c->CloseWithoutPrompt();
            frame.reset();
        }
        SetFileDialogHook({});
        env.Uninstall();
    }

    QString Path(const QString &name) const { return dir.filePath(name); }
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString p = Path(name);
        EXPECT_TRUE(WriteAll(p, bytes));
        return p;
    }
    QString SettingsFile() const { return Path(QStringLiteral("settings.ini")); }

    // A frame as the application makes it, with a recent-file list in our settings.
    void MakeFrame()
    {
        settings = std::make_unique<QSettings>(SettingsFile(), QSettings::IniFormat);
        recent = std::make_unique<RecentFileList>(QuillmarkApplication::RECENT_FILE_COUNT);
        recent->Attach(settings.get());
        frame = std::make_unique<MainWindow>(recent.get());
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    // A key sequence where the keyboard focus is, as a user types it.
    void Press(const QKeySequence &keys)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : frame.get();
        QTest::keySequence(target, keys);
        QApplication::processEvents();
    }
    void Trigger(unsigned id)
    {
        QAction *a = frame->Action(id);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled()) << id;
        a->trigger();
        QApplication::processEvents();
    }
    DocumentFrame *Open(const QString &path)
    {
        chosen.push_back({path});
        Press(QKeySequence(QStringLiteral("Ctrl+O")));
        return frame->Documents()->ActiveChild();
    }
    QStringList TabTexts() const
    {
        QStringList list;
        QTabBar *tabs = frame->Documents()->TabBar();
        for (int i = 0; i < tabs->count(); ++i)
            list << tabs->tabText(i);
        return list;
    }
    // The item of a record in the active document.
    TreeItem ItemOfRecord(int record) const { return frame->Documents()->ActiveView()->GetDocument()->Tree().FindItemByRecord(record); }
    // Runs f on the popup menu or modal dialog that the next step opens, then closes it.
    template <class F>
    void WhenPopupOpens(F f)
    {
        QTimer::singleShot(0, [f] {
            QWidget *w = QApplication::activePopupWidget();
            if (!w)
                w = QApplication::activeModalWidget();
            f(w);
            if (w)
                w->close();
        });
    }

    QTemporaryDir dir;
    WindowTestEnv env;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<RecentFileList> recent;
    std::unique_ptr<MainWindow> frame;
    std::vector<MessageSeen> &boxes = env.boxes;
    std::deque<QMessageBox::StandardButton> &answers = env.answers;
    std::vector<FileDialogSeen> dialogs;
    std::deque<QStringList> chosen;
};

TEST_F(Frame, StartsWithOneNewDocumentAndThePaneOnTheRight)
{
    QuillmarkApplication app(SettingsFile());
    ASSERT_TRUE(app.InitInstance({}));
    MainWindow *f = app.Window();
    // The one document manager, made at start-up and handed to the window.
    EXPECT_EQ(f->Documents(), app.Documents());
    QApplication::processEvents();
    ASSERT_EQ(f->Documents()->Children().size(), 1);
    EXPECT_EQ(f->Documents()->TabBar()->count(), 1);
    EXPECT_EQ(f->Documents()->TabBar()->tabText(0), QStringLiteral("Scenario"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Quillmark - Scenario"));
    ASSERT_NE(f->Documents()->ActiveChild(), nullptr);
    EXPECT_TRUE(f->Documents()->ActiveChild()->isMaximized());

    // The new document's tree: root, scene and section open, the nested block closed.
    ScenarioView *view = f->Documents()->ActiveView();
    ScenarioModel *model = view->GetScenarioModel();
    const ScenarioTree &t = view->GetDocument()->Tree();
    const TreeItem scene = t.FirstChild(t.Root());
    const TreeItem section = t.FirstChild(scene);
    const TreeItem code0 = t.LastChild(section);
    EXPECT_EQ(model->IndexOf(t.Root()).data().toString(), QStringLiteral("Scenario"));
    EXPECT_TRUE(view->isExpanded(model->IndexOf(t.Root())));
    EXPECT_TRUE(view->isExpanded(model->IndexOf(scene)));
    EXPECT_TRUE(view->isExpanded(model->IndexOf(section)));
    EXPECT_FALSE(view->isExpanded(model->IndexOf(code0)));

    QDockWidget *dock = f->PropertiesDock();
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("속성"));
    EXPECT_EQ(f->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_TRUE(dock->isVisible());
    ASSERT_NE(f->GetPropertiesPane(), nullptr);   // made when the pane was first shown
    EXPECT_EQ(dock->widget(), f->GetPropertiesPane());
    EXPECT_TRUE(f->Action(ID_VIEW_PROPERTIES)->isChecked());

    EXPECT_EQ(f->PromptPane()->text(), QStringLiteral("就绪"));
    EXPECT_TRUE(f->CommandIdPane()->text().isEmpty());
    EXPECT_TRUE(boxes.empty());

    // Exit writes the configuration, with what the pane changed.
    app.Game()->config.SceMax = 80;
    app.Game()->config.TolmiraPath = QStringLiteral("/games/X");
    app.ExitInstance();
    const QByteArray ini = ReadAll(ConfigFilePath());
    EXPECT_TRUE(ini.contains("SceMax=80")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("TolmiraPath=/games/X")) << ini.toStdString();
}

TEST_F(Frame, FileThatCannotBeOpenedAtStartUpIsReportedAndTheRestOpens)
{
    const QString good = Write(QStringLiteral("good.eex"), NEW_FILE);
    const QString missing = Path(QStringLiteral("missing.eex"));
    QuillmarkApplication app(SettingsFile());
    ASSERT_TRUE(app.InitInstance({missing, good}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.startsWith(missing)) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("파일을 열 수 없습니다"))) << boxes[0].text.toStdString();
    EXPECT_EQ(app.FailedFiles(), QStringList{missing});
    MainWindow *f = app.Window();
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(f->Documents()->Children().size(), 1);
    EXPECT_EQ(f->Documents()->Children()[0]->GetDocument()->GetPathName(), good);
    // Only the file that opened is remembered.
    EXPECT_EQ(app.RecentFiles()->Files(), QStringList{good});
    app.ExitInstance();
}

TEST_F(Frame, MenusHoldEveryItemInOrder)
{
    MakeFrame();
    // Without documents: menu 128.
    QStringList titles;
    for (QMenu *m : frame->MenuBarMenus())
        titles << m->title();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("파일(&F)"), QStringLiteral("보기(&V)"), QStringLiteral("보조(&H)")}));
    EXPECT_EQ(Texts(frame->MenuBarMenus()[0]),
              (QStringList{QStringLiteral("신규(&N)\tCtrl+N"), QStringLiteral("열기(&O)...\tCtrl+O"), "-",
                           QStringLiteral("최근파일"), "-", QStringLiteral("종료(&X)\tCtrl+Q")}));
    // Ctrl+Q quits, as the desktop has it.
    EXPECT_EQ(frame->Action(ID_APP_EXIT)->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Q"))});

    Press(QKeySequence(QStringLiteral("Ctrl+N")));
    ASSERT_NE(frame->Documents()->ActiveChild(), nullptr);
    const QList<QMenu *> menus = frame->MenuBarMenus();
    titles.clear();
    for (QMenu *m : menus)
        titles << m->title();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("파일(&F)"), QStringLiteral("편집(&E)"), QStringLiteral("검색(&S)"),
                                   QStringLiteral("항목(&O)"), QStringLiteral("보기(&V)"), QStringLiteral("보조(&H)")}));
    ASSERT_EQ(menus.size(), 6);
    EXPECT_EQ(Texts(menus[0]),
              (QStringList{QStringLiteral("신규(&N)\tCtrl+N"), QStringLiteral("열기(&O)...\tCtrl+O"), "-",
                           QStringLiteral("저장(&S)\tCtrl+S"), QStringLiteral("새이름(&A)..."),
                           QStringLiteral("문서로저장하기..."), QStringLiteral("번역 파일 내보내기..."), QStringLiteral("번역 파일 가져오기..."), "-", QStringLiteral("닫기(&C)"), "-",
                           QStringLiteral("최근파일"), "-", QStringLiteral("종료(&X)\tCtrl+Q")}));
    EXPECT_EQ(Texts(menus[1]),
              (QStringList{QStringLiteral("실행 취소(&Z)\tCtrl+Z"), QStringLiteral("다시 실행(&R)\tCtrl+Y"), "-",
                           QStringLiteral("수정(&E)\tCtrl+E"), QStringLiteral("추가(&I)...\tCtrl+I"),
                           QStringLiteral("자사건추가(&S)..."), QStringLiteral("삭제(&D)\tDel"), "-",
                           QStringLiteral("상승(&U)\tCtrl+UP"), QStringLiteral("하락(&D)\tCtrl+DOWN"), "-",
                           QStringLiteral("자름(&T)\tCtrl+X"), QStringLiteral("복사(&C)\tCtrl+C"),
                           QStringLiteral("붙임(&P)\tCtrl+V"), "-", QStringLiteral("전부펼침\tCtrl+P"), "-",
                           QStringLiteral("Goto..\tF12"), QStringLiteral("도전 대상 지정(&A)\tCtrl+Shift+J")}));
    EXPECT_EQ(Texts(menus[2]), (QStringList{QStringLiteral("찾기(&F)...\tCtrl+F"), QStringLiteral("다음 찾기(&N)\tF3"),
                                            QStringLiteral("명령ID로 이동(&G)...\tCtrl+G"), "-", QStringLiteral("변량도표(&L)...\tCtrl+L"), "-",
                                            QStringLiteral("내용 찾기(&T)...\tCtrl+Shift+F"),
                                            QStringLiteral("이곳으로 오는 도전(&J)\tCtrl+Shift+G"), QStringLiteral("다음 결과\tF4"),
                                            QStringLiteral("이전 결과\tShift+F4"), "-", QStringLiteral("뒤로(&B)\tAlt+Left"),
                                            QStringLiteral("앞으로(&O)\tAlt+Right")}));
    EXPECT_EQ(Texts(menus[3]), QStringList{QStringLiteral("인물도표설정...")});
    EXPECT_EQ(Texts(menus[4]), (QStringList{QStringLiteral("도구표(&T)"), QStringLiteral("상태란(&S)"),
                                            QStringLiteral("속성메뉴(&P)"), QStringLiteral("문제 목록(&L)"), QStringLiteral("이야기 지도(&M)"), QStringLiteral("번역 없음 경고(&W)"), "-",
                                            QStringLiteral("언어")}));
    EXPECT_EQ(Texts(menus[5]), (QStringList{QStringLiteral("스크립트 실행(&R)..."), QStringLiteral("스크립트"), "-",
                                            QStringLiteral("버전 Quillmark(&A)...")}));
    EXPECT_EQ(Texts(frame->TabMenu()),
              (QStringList{QStringLiteral("닫기(&C)"), QStringLiteral("전부닫기(&L)"), "-", QStringLiteral("저장(&S)\tCtrl+S"),
                           QStringLiteral("새이름(&A)..."), "-", QStringLiteral("신규(&N)\tCtrl+N")}));

    // Within a menu each mnemonic letter leads to one item, except the pair
    // the Edit menu has always had (삭제 and 하락 on D).
    for (QMenu *m : menus) {
        QMap<QChar, QStringList> byLetter;
        static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
        for (QAction *a : m->actions())
            if (const auto match = mnemonic.match(a->text()); match.hasMatch() && a->isVisible())
                byLetter[match.captured(1).at(0).toUpper()] << a->text();
        for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
            if (it.key() == u'D' && m == menus[1])
                EXPECT_EQ(it.value().size(), 2);
            else
                EXPECT_EQ(it.value().size(), 1) << it.value().join(u' ').toStdString();
        }
    }

    // Keys and status prompts.
    struct Row {
        unsigned id;
        const char *keys;
        const char16_t *prompt;
    };
    const Row rows[] = {
        {ID_FILE_NEW, "Ctrl+N", u"建立新文档"},
        {ID_FILE_OPEN, "Ctrl+O", u"打开一个现有文档"},
        {ID_FILE_SAVE, "Ctrl+S", u"保存活动文档"},
        {ID_FILE_SAVE_AS, "", u"将活动文档以一个新文件名保存"},
        {ID_FILE_CLOSE, "", u"关闭活动文档"},
        {ID_APP_EXIT, "Ctrl+Q", u"退出应用程序；提示保存文档"},
        {ID_APP_ABOUT, "", u"显示程序信息，版本号和版权"},
        {ID_VIEW_TOOLBAR, "", u"显示或隐藏工具栏"},
        {ID_VIEW_STATUS_BAR, "", u"显示或隐藏状态栏"},
        {ID_EDIT_UNDO, "Ctrl+Z;Alt+Backspace", nullptr},
        {ID_EDIT_REDO, "Ctrl+Y;Ctrl+Shift+Z", nullptr},
        {ID_EDIT_EDIT, "Ctrl+E", u"항목수정"},
        {ID_EDIT_INSERT, "Ctrl+I", u"항목추가"},
        {ID_EDIT_INSERT_SUBEVENT, "", u"신규사건"},
        {ID_EDIT_DELETE, "Del", u"항목삭제"},
        {ID_EDIT_MOVE_UP, "Ctrl+Up", u"항목상승"},
        {ID_EDIT_MOVE_DOWN, "Ctrl+Down", u"항목하강"},
        {ID_EDIT_CUT, "Ctrl+X;Shift+Del", u"剪切被选对象并将其置于剪贴板上"},
        {ID_EDIT_COPY, "Ctrl+C;Ctrl+Ins", u"复制被选对象并将其置于剪贴板上"},
        {ID_EDIT_PASTE, "Ctrl+V;Shift+Ins", u"插入剪贴板内容"},
        {ID_EDIT_EXPAND_ALL, "Ctrl+P", u"항목모두펼침"},
        {ID_SEARCH_FIND, "Ctrl+F", u"寻找代码"},
        {ID_SEARCH_FIND_NEXT, "F3", u"寻找下一个符合条件的代码"},
        {ID_SEARCH_VAR_LIST, "Ctrl+L", u"列出剧本中使用的所有变量"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.id);
        QAction *a = frame->Action(r.id);
        ASSERT_NE(a, nullptr);
        QStringList keys;
        for (const QKeySequence &k : a->shortcuts())
            keys << k.toString(QKeySequence::PortableText);
        EXPECT_EQ(keys.join(u';'), QString::fromLatin1(r.keys));
        if (r.prompt) {
            EXPECT_EQ(a->statusTip(), QString::fromUtf16(r.prompt));
        }
    }

    // The status bar shows a prompt while an item is pointed at, then "就绪" again.
    QStatusTipEvent tip(frame->Action(ID_EDIT_DELETE)->statusTip());
    QApplication::sendEvent(menus[1], &tip);
    EXPECT_EQ(frame->PromptPane()->text(), QStringLiteral("항목삭제"));
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(menus[1], &none);
    EXPECT_EQ(frame->PromptPane()->text(), QStringLiteral("就绪"));

    // Screen readers hear each item's name.
    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(menus[1]);
    ASSERT_NE(edit, nullptr);
    ASSERT_GT(edit->childCount(), 3);
    EXPECT_TRUE(edit->child(3)->text(QAccessible::Name).startsWith(QStringLiteral("수정")))
        << edit->child(3)->text(QAccessible::Name).toStdString();
}

TEST_F(Frame, ToolBarButtonsHaveIconsAndNames)
{
    MakeFrame();
    QToolBar *bar = frame->ToolBar();
    QStringList names;
    for (QAction *a : bar->actions()) {
        if (a->isSeparator()) {
            names << QStringLiteral("-");
            continue;
        }
        EXPECT_FALSE(a->icon().isNull()) << a->data().toUInt();
        QWidget *button = bar->widgetForAction(a);
        ASSERT_NE(button, nullptr);
        QAccessibleInterface *acc = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(acc, nullptr);
        names << acc->text(QAccessible::Name);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("新建"), QStringLiteral("打开"), QStringLiteral("保存"), "-",
                                  QStringLiteral("剪切"), QStringLiteral("复制"), QStringLiteral("粘贴"), "-",
                                  QStringLiteral("打印"), "-", QStringLiteral("关于")}));
    EXPECT_FALSE(frame->Action(ID_FILE_PRINT)->isEnabled());
}

TEST_F(Frame, OpenSaveAsAndReloadGiveTheSameBytes)
{
    std::mt19937 rng(20261213u);
    GenOptions opt;
    opt.scenes = 5;
    const QByteArray bytes = RandomScenario(rng, opt);
    const QString src = Write(QStringLiteral("source.eex"), bytes);
    MakeFrame();

    DocumentFrame *child = Open(src);
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].kind, FileDialogSeen::Open);
    EXPECT_EQ(dialogs[0].filter, QStringLiteral("톨미라전극본파일 (*.eex);;텍스트 극본 (*.qmt)"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(TabTexts(), QStringList{QStringLiteral("source.eex")});
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Quillmark - ") + src);
    const int items = child->GetDocument()->Tree().ItemCount();

    // Save As without an extension: ".eex" is added.
    chosen.push_back({Path(QStringLiteral("copy"))});
    Trigger(ID_FILE_SAVE_AS);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].kind, FileDialogSeen::Save);
    EXPECT_EQ(dialogs[1].initial, src);
    const QString copy = Path(QStringLiteral("copy.eex"));
    EXPECT_EQ(ReadAll(copy), bytes);
    EXPECT_EQ(child->GetDocument()->GetPathName(), copy);
    EXPECT_EQ(TabTexts(), QStringList{QStringLiteral("copy.eex")});

    // Ctrl+S on the unchanged document writes the same bytes again.
    QFile::remove(copy);
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(ReadAll(copy), bytes);

    // Closed and opened again: the same tree, and the same bytes once more.
    Trigger(ID_FILE_CLOSE);
    EXPECT_TRUE(frame->Documents()->Children().isEmpty());
    child = Open(copy);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetDocument()->Tree().ItemCount(), items);
    chosen.push_back({Path(QStringLiteral("again.eex"))});
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("again.eex"))), bytes);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Frame, SaveAsAsksBeforeReplacingAFile)
{
    const QString existing = Write(QStringLiteral("existing.eex"), "keep me");
    MakeFrame();
    Press(QKeySequence(QStringLiteral("Ctrl+N")));
    // Refused: the dialog comes back, starting at that name; then cancelled.
    chosen.push_back({existing});
    answers.push_back(QMessageBox::No);
    Trigger(ID_FILE_SAVE_AS);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(boxes[0].text.startsWith(existing));
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].initial, QStringLiteral("Scenario"));
    EXPECT_EQ(dialogs[1].initial, existing);
    EXPECT_EQ(ReadAll(existing), QByteArray("keep me"));
    EXPECT_EQ(frame->Documents()->ActiveChild()->GetDocument()->GetPathName(), QString());

    // Agreed: the new document's 29 bytes replace it.
    chosen.push_back({existing});
    answers.push_back(QMessageBox::Yes);
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadAll(existing), NEW_FILE);
    EXPECT_EQ(TabTexts(), QStringList{QStringLiteral("existing.eex")});
}

TEST_F(Frame, EditedTabShowsTheMarkAndRefusedSaveSelectsTheJump)
{
    const QString path = Write(QStringLiteral("jump.eex"), JumpFile());
    MakeFrame();
    DocumentFrame *child = Open(path);
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(boxes.empty());
    ScenarioView *view = child->GetView();
    ScenarioDocument *doc = child->GetDocument();
    // Records: scene 0, section 1, code 2 (2), code 0 (3), jump (4), code 9 (5), code 0 (6).
    ASSERT_EQ(doc->GetScenario().GetCode(5), 9);
    const TreeItem jump = ItemOfRecord(4);

    view->setFocus();
    view->SelectItem(ItemOfRecord(5));
    EXPECT_EQ(frame->CommandIdPane()->text(), QStringLiteral("명령ID:5"));
    Press(QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(TabTexts(), QStringList{QStringLiteral("jump.eex *")});
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Quillmark - %1 *").arg(path));
    // The undo and redo prompts name the step.
    EXPECT_EQ(frame->Action(ID_EDIT_UNDO)->statusTip(), QStringLiteral("실행 취소: 삭제"));
    EXPECT_EQ(frame->Action(ID_EDIT_REDO)->statusTip(), QStringLiteral("다시 실행"));

    // The jump's target is gone: the save is refused with the jump selected.
    view->SelectItem(doc->Tree().Root());
    EXPECT_TRUE(frame->CommandIdPane()->text().isEmpty());
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].text, QStringLiteral("무효인도전%1").arg(QStringLiteral("\n\n파일을 저장하지 않았습니다. 이 문서에는 오류가 %1개 있습니다. 문제 목록에서 모두 볼 수 있습니다.").arg(1)));
    EXPECT_EQ(view->SelectedItem(), jump);
    EXPECT_EQ(ReadAll(path), JumpFile());
    EXPECT_EQ(TabTexts(), QStringList{QStringLiteral("jump.eex *")});
}

TEST_F(Frame, StructureRefusalSelectsTheItemAndWriteFailureSaysWhy)
{
    const QString path = Write(QStringLiteral("plain.eex"),
                               File({Scene({SingleSection(Code(9, DefaultParams(9)) + Code(0))})}));
    MakeFrame();
    DocumentFrame *child = Open(path);
    ASSERT_NE(child, nullptr);
    ScenarioView *view = child->GetView();
    // Records: scene, section, code 2, code 0, code 9 (4), code 0 (5). The
    // block's code 0 moved above the code 9 leaves a block that does not end in code 0.
    view->setFocus();
    view->SelectItem(ItemOfRecord(5));
    Press(QKeySequence(QStringLiteral("Ctrl+Up")));
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].text, QStringLiteral("블록의 마지막 코드는 Code0이어야 함%1").arg(QStringLiteral("\n\n파일을 저장하지 않았습니다. 이 문서에는 오류가 %1개 있습니다. 문제 목록에서 모두 볼 수 있습니다.").arg(1)));
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(4));
    EXPECT_TRUE(child->GetDocument()->IsModified());

    // A stray test code as well: two faults, the save names the first and
    // says how many there are.
    const CommandResult stray = TreeCommands(*child->GetDocument()).Insert(ItemOfRecord(5), 3);
    ASSERT_FALSE(stray.Refused());
    boxes.clear();
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("조건 코드 다음에는 하위 블록을 가진 Code0이 와야 함%1").arg(QStringLiteral("\n\n파일을 저장하지 않았습니다. 이 문서에는 오류가 %1개 있습니다. 문제 목록에서 모두 볼 수 있습니다.").arg(2)));
    EXPECT_EQ(view->SelectedItem(), stray.item);
    Press(QKeySequence(QStringLiteral("Ctrl+Z")));

    // Moved back, saved where no file can be made: the reason, and nothing changes.
    view->SelectItem(ItemOfRecord(5));
    Press(QKeySequence(QStringLiteral("Ctrl+Down")));
    boxes.clear();
    const QString nowhere = Path(QStringLiteral("no/such/folder/x.eex"));
    chosen.push_back({nowhere});
    Trigger(ID_FILE_SAVE_AS);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes[0].text.startsWith(nowhere)) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("저장하지 못했습니다")));
    EXPECT_EQ(child->GetDocument()->GetPathName(), path);
}

TEST_F(Frame, LoadErrorBoxAndTheWarningBeforeOverwritingAPartlyReadFile)
{
    // A jump into the middle of a code: the load error, then the document.
    const QByteArray broken = File({Scene({SingleSection(Code(118, P32(3)) + Code(0))})});
    const QString path = Write(QStringLiteral("broken.eex"), broken);
    MakeFrame();
    DocumentFrame *child = Open(path);
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes[0].text, QStringLiteral("무효인도전"));
    EXPECT_EQ(child->GetDocument()->Tree().ItemCount(), 7);   // the root and six records

    // Saving over it asks first. Cancel: nothing written.
    answers.push_back(QMessageBox::Cancel);
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[1].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_TRUE(boxes[1].text.startsWith(path));
    EXPECT_EQ(ReadAll(path), broken);
    EXPECT_TRUE(dialogs.size() == 1u);

    // No: Save As instead, the file stays as it was.
    answers.push_back(QMessageBox::No);
    chosen.push_back({Path(QStringLiteral("fixed.eex"))});
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].kind, FileDialogSeen::Save);
    EXPECT_EQ(ReadAll(path), broken);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("fixed.eex"))));
    EXPECT_EQ(child->GetDocument()->GetPathName(), Path(QStringLiteral("fixed.eex")));
}

TEST_F(Frame, ExportWritesTheListingAndReportsFailure)
{
    MakeFrame();
    Press(QKeySequence(QStringLiteral("Ctrl+N")));
    chosen.push_back({Path(QStringLiteral("listing"))});
    Trigger(ID_FILE_EXPORT_TEXT);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].kind, FileDialogSeen::Save);
    EXPECT_EQ(dialogs[0].filter, QStringLiteral("문서파일 (*.txt)"));
    EXPECT_EQ(dialogs[0].initial, QStringLiteral("Scenario.txt"));
    EXPECT_EQ(dialogs[0].choices,
              (QStringList{QStringLiteral("시스템 기본값 (UTF-8)"), QStringLiteral("코드 페이지 949 (한국어)"),
                           QStringLiteral("코드 페이지 950 (중국어 번체)"), QStringLiteral("UTF-8")}));
    // The listing of a new document, as UTF-8 bytes.
    const QByteArray utf8 = QByteArray::fromHex(
        "5363656e650d0a0953656374696f6e0d0a0909323a"
        "eb82b4ebb680eca095ebb3b4"   // 내부정보
        "200d0a0909303a"
        "ec82aceab1b4eab2b0ec868d"   // 사건결속
        "0d0a090909303a"
        "ec82aceab1b4eab2b0ec868d"
        "0d0a");
    EXPECT_EQ(ReadAll(Path(QStringLiteral("listing.txt"))), utf8);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(frame->Documents()->ActiveChild()->GetDocument()->IsModified());

    // The same listing in code page 949, chosen in the dialog; a file that
    // was saved proposes its own name with .txt.
    const QString saved = Write(QStringLiteral("story.eex"), NEW_FILE);
    Open(saved);
    dialogs.clear();
    SetFileDialogHook([this](const FileDialogSeen &s) {
        dialogs.push_back(s);
        if (s.choice)
            *s.choice = 1;
        return QStringList{Path(QStringLiteral("listing949.txt"))};
    });
    Trigger(ID_FILE_EXPORT_TEXT);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].initial, Path(QStringLiteral("story.txt")));
    EXPECT_EQ(ReadAll(Path(QStringLiteral("listing949.txt"))),
              QByteArray::fromHex("5363656e650d0a0953656374696f6e0d0a0909323ab3bbbacec1a4bab8200d0a0909303abbe7b0c7b0e1bcd3"
                                  "0d0a090909303abbe7b0c7b0e1bcd30d0a"));
    // Code page 950 has no Hangul: the program's words are written in
    // Traditional Chinese there ("2:內部情報", "0:事件結束").
    QString target = Path(QStringLiteral("listing950.txt"));
    SetFileDialogHook([&target](const FileDialogSeen &s) {
        if (s.choice)
            *s.choice = 2;
        return QStringList{target};
    });
    Trigger(ID_FILE_EXPORT_TEXT);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ReadAll(Path(QStringLiteral("listing950.txt"))),
              QByteArray::fromHex("5363656e650d0a0953656374696f6e0d0a0909323a" "a4bab3a1b1a1b3f8" "200d0a0909303a"
                                  "a8c6a5f3b5b2a7f4" "0d0a090909303a" "a8c6a5f3b5b2a7f4" "0d0a"));
    // A scenario's own Hangul text cannot go there: the export names the
    // line and the character, and writes nothing.
    target = Path(QStringLiteral("hangul950.txt"));
    AnswerDialogsFromChosen();
    ASSERT_NE(Open(Write(QStringLiteral("hangul.eex"),
                         File({Scene({SingleSection(Code(20, PStr(QByteArray::fromHex("c7d1"))) + Code(0))})}))),   // 한
              nullptr);
    SetFileDialogHook([&target](const FileDialogSeen &s) {
        if (s.choice)
            *s.choice = 2;
        return QStringList{target};
    });
    Trigger(ID_FILE_EXPORT_TEXT);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes.back().text.contains(QStringLiteral("5번째 줄의 문자 한 (U+D55C)은(는) windows-950(으)로 쓸 수 없음")))
        << boxes.back().text.toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("hangul950.txt"))));
    boxes.clear();
    AnswerDialogsFromChosen();

    // A folder where the file should go: the reason is shown.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.txt")));
    chosen.push_back({Path(QStringLiteral("taken.txt"))});
    answers.push_back(QMessageBox::Yes);   // "replace it?"
    Trigger(ID_FILE_EXPORT_TEXT);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes.back().text.contains(QStringLiteral("문서로 저장하지 못했습니다"))) << boxes.back().text.toStdString();
}

TEST_F(Frame, OpenManyAtOnceAndActivateOneAlreadyOpen)
{
    const QString a = Write(QStringLiteral("a.eex"), NEW_FILE);
    const QString b = Write(QStringLiteral("b.eex"), NEW_FILE);
    const QString c = Write(QStringLiteral("c.eex"), NEW_FILE);
    MakeFrame();
    chosen.push_back({a, b, c});
    Trigger(ID_FILE_OPEN);
    EXPECT_EQ(TabTexts(), (QStringList{QStringLiteral("a.eex"), QStringLiteral("b.eex"), QStringLiteral("c.eex")}));
    EXPECT_EQ(frame->Documents()->ActiveChild()->GetDocument()->GetPathName(), c);
    // a is open already: its tab comes forward, no second window.
    Open(a);
    EXPECT_EQ(frame->Documents()->Children().size(), 3);
    EXPECT_EQ(frame->Documents()->ActiveChild()->GetDocument()->GetPathName(), a);
    // Dropped files open too.
    const QString d = Write(QStringLiteral("d.eex"), NEW_FILE);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(d)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame.get(), &drop);
    EXPECT_EQ(frame->Documents()->Children().size(), 4);
    EXPECT_EQ(frame->Documents()->ActiveChild()->GetDocument()->GetPathName(), d);
}

TEST_F(Frame, RecentFileListKeepsTheLastFive)
{
    MakeFrame();
    QStringList paths;
    for (int i = 1; i <= 7; ++i)
        paths << Write(QStringLiteral("r%1.eex").arg(i), NEW_FILE);
    for (const QString &p : paths)
        Open(p);
    const QStringList expected = {paths[6], paths[5], paths[4], paths[3], paths[2]};
    EXPECT_EQ(recent->Files(), expected);
    QStringList entries;
    for (QAction *a : frame->MenuBarMenus()[0]->actions())
        if (a->isVisible() && a->text().startsWith(u'&'))
            entries << a->text();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0], QStringLiteral("&1 ") + QDir::toNativeSeparators(paths[6]));
    EXPECT_EQ(entries[4], QStringLiteral("&5 ") + QDir::toNativeSeparators(paths[2]));

    // Kept in the settings for the next start.
    settings->sync();
    QSettings stored(SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("Recent File List/File1")).toString(), paths[6]);
    EXPECT_EQ(stored.value(QStringLiteral("Recent File List/File5")).toString(), paths[2]);
    EXPECT_FALSE(stored.contains(QStringLiteral("Recent File List/File6")));

    // An entry opens its file; one that is gone is reported and dropped.
    ASSERT_TRUE(frame->Documents()->CloseAllDocuments());
    QFile::remove(paths[4]);
    auto entry = [&](const QString &prefix) -> QAction * {
        for (QAction *a : frame->MenuBarMenus()[0]->actions())
            if (a->text().startsWith(prefix))
                return a;
        return nullptr;
    };
    ASSERT_NE(entry(QStringLiteral("&3 ")), nullptr);
    entry(QStringLiteral("&3 "))->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(paths[4]));
    EXPECT_EQ(recent->Files(), (QStringList{paths[6], paths[5], paths[3], paths[2]}));
    ASSERT_NE(entry(QStringLiteral("&2 ")), nullptr);
    entry(QStringLiteral("&2 "))->trigger();
    ASSERT_NE(frame->Documents()->ActiveChild(), nullptr);
    EXPECT_EQ(frame->Documents()->ActiveChild()->GetDocument()->GetPathName(), paths[5]);
}

class Tabs : public Frame
{
protected:
    // Three documents; the second one edited (its code 9 deleted).
    void OpenThree()
    {
        MakeFrame();
        const QByteArray bytes = File({Scene({SingleSection(Code(9, DefaultParams(9)) + Code(0))})});
        for (const char *name : {"a.eex", "b.eex", "c.eex"})
            Open(Write(QString::fromLatin1(name), bytes));
        frame->MdiArea()->setActiveSubWindow(frame->Documents()->Children()[1]);
        ScenarioView *view = frame->Documents()->ActiveView();
        view->setFocus();
        view->SelectItem(ItemOfRecord(4));
        Press(QKeySequence(Qt::Key_Delete));
        ASSERT_EQ(TabTexts(), (QStringList{QStringLiteral("a.eex"), QStringLiteral("b.eex *"), QStringLiteral("c.eex")}));
    }
};

// The names of the page tabs a screen reader finds under the window.
QStringList AccessibleTabNames(QWidget *window)
{
    QStringList names;
    std::vector<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(window)};
    while (!pending.empty()) {
        QAccessibleInterface *a = pending.back();
        pending.pop_back();
        if (!a)
            continue;
        if (a->role() == QAccessible::PageTab)
            names << a->text(QAccessible::Name);
        for (int i = a->childCount() - 1; i >= 0; --i)
            pending.push_back(a->child(i));
    }
    return names;
}

// Names are shown as they are: "&" is no mnemonic in a tab, "[*]" no
// modified mark in the title; the tool tip is the path; a screen reader
// finds and names every tab; seven tabs stay readable.
TEST_F(Tabs, FileNamesAppearAsTheyAre)
{
    MakeFrame();
    const QByteArray bytes = File({Scene({SingleSection(Code(9, DefaultParams(9)) + Code(0))})});
    const QString amp = Write(QStringLiteral("R&D.eex"), bytes);
    const QString star = Write(QStringLiteral("b[*].eex"), bytes);
    Open(amp);
    Open(star);
    QTabBar *tabs = frame->Documents()->TabBar();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("R&&D.eex"));   // shown as R&D.eex
    EXPECT_EQ(tabs->tabToolTip(0), QDir::toNativeSeparators(amp));
    EXPECT_EQ(tabs->tabToolTip(1), QDir::toNativeSeparators(star));
    ASSERT_NE(frame->windowHandle(), nullptr);
    EXPECT_EQ(frame->windowHandle()->title(), QStringLiteral("Quillmark - %1").arg(star));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("b[*].eex"));
    EXPECT_EQ(AccessibleTabNames(frame.get()), (QStringList{QStringLiteral("R&D.eex"), QStringLiteral("b[*].eex")}));

    // Edited: the mark follows the name, which keeps its "&".
    frame->MdiArea()->setActiveSubWindow(frame->Documents()->Children()[0]);
    ScenarioView *view = frame->Documents()->ActiveView();
    view->setFocus();
    view->SelectItem(ItemOfRecord(4));
    Press(QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("R&&D.eex *"));
    EXPECT_EQ(AccessibleTabNames(frame.get()).value(0), QStringLiteral("R&D.eex *"));
    EXPECT_EQ(frame->windowHandle()->title(), QStringLiteral("Quillmark - %1 *").arg(amp));

    // Seven documents in the default window: every name is whole.
    for (int i = 0; i < 5; ++i)
        Open(Write(QStringLiteral("scenario_%1.eex").arg(i), bytes));
    ASSERT_EQ(tabs->count(), 7);
    QApplication::processEvents();
    for (int i = 0; i < tabs->count(); ++i) {
        const QString shown = tabs->tabText(i).replace(QStringLiteral("&&"), QStringLiteral("&"));
        EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(shown)) << shown.toStdString();
    }
    EXPECT_EQ(AccessibleTabNames(frame.get()).size(), 7);
}

// A tab shows the name after the last separator of either kind: titles
// are paths, and a path may come from Windows.
TEST(TabText, NameAfterTheLastSeparatorOfEitherKind)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/home/me/a.eex", "a.eex"}, {"C:\\games\\R_01.eex", "R_01.eex"}, {"/mixed\\dir/b.eex", "b.eex"},
        {"d:/x\\y.eex *", "y.eex *"}, {"Scenario", "Scenario"}, {"/", ""},
    };
    for (const auto &[title, tab] : cases)
        EXPECT_EQ(DocumentFrame::TabText(QString::fromLatin1(title)), QString::fromLatin1(tab)) << title;
}

TEST_F(Tabs, CloseAllStopsAtACancelledPrompt)
{
    OpenThree();
    answers.push_back(QMessageBox::Cancel);
    Trigger(ID_WINDOW_CLOSE_ALL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("是否保存对 b.eex 的更改?"));
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(boxes[0].defaultButton, QMessageBox::Yes);   // Enter saves
    QApplication::processEvents();
    EXPECT_EQ(TabTexts(), (QStringList{QStringLiteral("b.eex *"), QStringLiteral("c.eex")}));

    // Not saved this time: everything closes, and the menu without documents comes back.
    answers.push_back(QMessageBox::No);
    Trigger(ID_WINDOW_CLOSE_ALL);
    QApplication::processEvents();
    EXPECT_TRUE(frame->Documents()->Children().isEmpty());
    EXPECT_EQ(frame->MenuBarMenus().size(), 3);
    EXPECT_FALSE(frame->Action(ID_FILE_SAVE)->isEnabled());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Quillmark"));
}

TEST_F(Tabs, DoubleClickClosesAfterThePrompt)
{
    OpenThree();
    QTabBar *tabs = frame->Documents()->TabBar();
    answers.push_back(QMessageBox::Cancel);
    QTest::mouseDClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    ASSERT_EQ(boxes.size(), 1u);
    QApplication::processEvents();
    EXPECT_EQ(frame->Documents()->Children().size(), 3);

    // A tab without changes closes at once.
    QTest::mouseDClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
    QApplication::processEvents();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(TabTexts(), (QStringList{QStringLiteral("a.eex"), QStringLiteral("b.eex *")}));

    // Saved on the way out.
    answers.push_back(QMessageBox::Yes);
    QTest::mouseDClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(TabTexts(), QStringList{QStringLiteral("a.eex")});
    EXPECT_EQ(ReadAll(Path(QStringLiteral("b.eex"))), File({Scene({SingleSection(Code(0))})}));
}

TEST_F(Tabs, RightClickActivatesTheTabAndShowsItsMenu)
{
    OpenThree();
    QTabBar *tabs = frame->Documents()->TabBar();
    QStringList shown;
    WhenPopupOpens([&](QWidget *w) {
        if (auto *m = qobject_cast<QMenu *>(w))
            shown = Texts(m);
    });
    const QPoint at = tabs->tabRect(0).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tabs->mapToGlobal(at));
    QApplication::sendEvent(tabs, &event);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("닫기(&C)"), QStringLiteral("전부닫기(&L)"), "-",
                                  QStringLiteral("저장(&S)\tCtrl+S"), QStringLiteral("새이름(&A)..."), "-",
                                  QStringLiteral("신규(&N)\tCtrl+N")}));
    EXPECT_EQ(frame->Documents()->ActiveChild(), frame->Documents()->Children()[0]);

    // Closing the window asks for the edited document; Cancel keeps everything.
    answers.push_back(QMessageBox::Cancel);
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(frame->Documents()->Children().size(), 3);
}

TEST_F(Frame, TreeContextMenuIsTheEditMenu)
{
    MakeFrame();
    Press(QKeySequence(QStringLiteral("Ctrl+N")));
    ScenarioView *view = frame->Documents()->ActiveView();
    const ScenarioTree &t = view->GetDocument()->Tree();
    const TreeItem scene = t.FirstChild(t.Root());
    QStringList shown;
    bool copyEnabled = false;
    WhenPopupOpens([&](QWidget *w) {
        if (auto *m = qobject_cast<QMenu *>(w)) {
            shown = Texts(m);
            copyEnabled = frame->Action(ID_EDIT_COPY)->isEnabled();
        }
    });
    const QRect r = view->visualRect(view->GetScenarioModel()->IndexOf(scene));
    QContextMenuEvent event(QContextMenuEvent::Mouse, r.center(), view->viewport()->mapToGlobal(r.center()));
    QApplication::sendEvent(view->viewport(), &event);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), QStringLiteral("실행 취소(&Z)\tCtrl+Z"));
    EXPECT_EQ(shown.last(), QStringLiteral("도전 대상 지정(&A)\tCtrl+Shift+J"));
    EXPECT_EQ(view->SelectedItem(), scene);
    EXPECT_TRUE(copyEnabled);
}

TEST_F(Frame, PropertiesMenuBringsThePaneBackAndAboutShowsTheVersion)
{
    MakeFrame();
    QDockWidget *dock = frame->PropertiesDock();
    PropertiesPane *pane = frame->GetPropertiesPane();
    ASSERT_NE(pane, nullptr);
    dock->close();
    EXPECT_FALSE(frame->Action(ID_VIEW_PROPERTIES)->isChecked());
    Trigger(ID_VIEW_PROPERTIES);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(frame->Action(ID_VIEW_PROPERTIES)->isChecked());
    EXPECT_EQ(frame->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_EQ(frame->GetPropertiesPane(), pane);
    // It only ever shows.
    Trigger(ID_VIEW_PROPERTIES);
    EXPECT_TRUE(dock->isVisible());

    // F6 moves the keyboard between the document and the pane.
    Press(QKeySequence(QStringLiteral("Ctrl+N")));
    frame->Documents()->ActiveView()->setFocus();
    Press(QKeySequence(Qt::Key_F6));
    EXPECT_TRUE(dock->isAncestorOf(QApplication::focusWidget()));
    Press(QKeySequence(Qt::Key_F6));
    EXPECT_EQ(QApplication::focusWidget(), frame->Documents()->ActiveView());

    QString version, caption;
    WhenPopupOpens([&](QWidget *w) {
        if (auto *about = qobject_cast<AboutDialog *>(w)) {
            version = about->VersionText();
            caption = about->windowTitle();
        }
    });
    Trigger(ID_APP_ABOUT);
    EXPECT_EQ(version, QStringLiteral("Quillmark 1.02 (Build 415)"));
    EXPECT_EQ(caption, QStringLiteral("关于"));
}


// Everything about a document that a stray key could change.
struct ViewState {
    TreeItem current = NO_ITEM, selected = NO_ITEM;
    std::vector<TreeItem> items, expanded;
    int steps = 0;
    bool modified = false;
    bool operator==(const ViewState &o) const
    {
        return current == o.current && selected == o.selected && items == o.items && expanded == o.expanded
               && steps == o.steps && modified == o.modified;
    }
};

std::vector<TreeItem> TreeOrder(const ScenarioTree &t)
{
    std::vector<TreeItem> out, pending{t.Root()};
    while (!pending.empty()) {
        const TreeItem x = pending.back();
        pending.pop_back();
        if (x == NO_ITEM)
            continue;
        out.push_back(x);
        const auto children = t.Children(x);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back(*it);
    }
    return out;
}

ViewState StateOf(ScenarioView *view)
{
    ViewState s;
    ScenarioDocument *doc = view->GetDocument();
    s.current = view->GetScenarioModel()->ItemAt(view->currentIndex());
    s.selected = view->SelectedItem();
    s.items = TreeOrder(doc->Tree());
    for (TreeItem x : s.items)
        if (view->isExpanded(view->GetScenarioModel()->IndexOf(x)))
            s.expanded.push_back(x);
    s.steps = doc->History().Count();
    s.modified = doc->IsModified();
    return s;
}

// Closes any dialog that a key should not have opened, and counts it.
class DialogCatcher
{
public:
    DialogCatcher()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                ++opened;
                w->close();
            }
            if (QWidget *p = QApplication::activePopupWidget()) {
                ++opened;
                p->close();
            }
        });
        m_timer.start();
    }
    int opened = 0;

private:
    QTimer m_timer;
};

// The keys of the document's commands in the command table.
std::vector<std::pair<unsigned, QKeySequence>> ViewCommandKeys(MainWindow *frame)
{
    std::vector<std::pair<unsigned, QKeySequence>> keys;
    for (unsigned id : {ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_EDIT, ID_EDIT_INSERT, ID_EDIT_DELETE, ID_EDIT_MOVE_UP,
                        ID_EDIT_MOVE_DOWN, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_EXPAND_ALL,
                        ID_SEARCH_FIND, ID_SEARCH_FIND_NEXT, ID_SEARCH_VAR_LIST})
        for (const QKeySequence &k : frame->Action(id)->shortcuts())
            keys.emplace_back(id, k);
    return keys;
}

// A command that is off does nothing at all when its key is pressed in the
// tree: the key does not fall through to the tree (Ctrl+Up would move the
// current line to the parent, and the next press would move the parent).
TEST_F(Frame, KeyOfADisabledCommandChangesNothing)
{
    MakeFrame();
    DialogCatcher catcher;
    DocumentFrame *demo = Open(QStringLiteral(QUILLMARK_SOURCE_DIR "/examples/demo.eex"));
    ASSERT_NE(demo, nullptr);
    DocumentFrame *fresh = frame->Documents()->NewDocument();
    const auto keys = ViewCommandKeys(frame.get());
    ASSERT_EQ(keys.size(), 19u);
    std::set<unsigned> neverOff;
    for (const auto &[id, key] : keys) {
        SCOPED_TRACE(key.toString().toStdString());
        bool found = false;
        for (DocumentFrame *child : {demo, fresh}) {
            ScenarioView *view = child->GetView();
            frame->MdiArea()->setActiveSubWindow(child);
            for (TreeItem item : TreeOrder(view->GetDocument()->Tree())) {
                view->SelectItem(item);
                if (view->IsCommandEnabled(id))
                    continue;
                found = true;
                view->setFocus();
                QApplication::processEvents();
                const ViewState before = StateOf(view);
                Press(key);
                EXPECT_TRUE(StateOf(view) == before) << "item " << item;
                EXPECT_EQ(QApplication::focusWidget(), view);
            }
        }
        if (!found)
            neverOff.insert(id);
    }
    // These are on wherever a document is open.
    EXPECT_EQ(neverOff, (std::set<unsigned>{ID_EDIT_EXPAND_ALL, ID_SEARCH_FIND, ID_SEARCH_VAR_LIST}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(catcher.opened, 0);
}

// With the keyboard in the properties pane, the document's keys are the
// pane's: nothing reaches the tree, even where the command is on.
TEST_F(Frame, DocumentKeysDoNothingWhileThePaneHasTheFocus)
{
    MakeFrame();
    DocumentFrame *demo = Open(QStringLiteral(QUILLMARK_SOURCE_DIR "/examples/demo.eex"));
    ASSERT_NE(demo, nullptr);
    ScenarioView *view = demo->GetView();
    // Undo and redo both on: two edits of codes, one undone.
    view->setFocus();
    const ScenarioTree &tree = view->GetDocument()->Tree();
    const auto isCode = [&tree](TreeItem x) {
        int depth = 0;
        for (; x != NO_ITEM && x != tree.Root(); x = tree.Parent(x))
            ++depth;
        return depth >= 3;
    };
    for (int i = 0; i < 2; ++i) {
        for (TreeItem item : TreeOrder(tree)) {
            view->SelectItem(item);
            if (isCode(item) && view->IsCommandEnabled(ID_EDIT_COPY) && view->IsCommandEnabled(ID_EDIT_MOVE_DOWN))
                break;
        }
        Trigger(ID_EDIT_MOVE_DOWN);
    }
    Trigger(ID_EDIT_UNDO);
    Trigger(ID_EDIT_COPY);   // something to paste
    ASSERT_TRUE(frame->Action(ID_EDIT_REDO)->isEnabled());
    ASSERT_TRUE(boxes.empty());
    // A find with the code the choice offers first, so that F3 is on.
    WhenPopupOpens([](QWidget *w) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->accept();
    });
    Trigger(ID_SEARCH_FIND);
    ASSERT_TRUE(frame->Action(ID_SEARCH_FIND_NEXT)->isEnabled());
    boxes.clear();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    DialogCatcher catcher;
    QWidget *pane = frame->GetPropertiesPane()->FocusTarget();
    ASSERT_NE(pane, nullptr);
    for (const auto &[id, key] : ViewCommandKeys(frame.get())) {
        SCOPED_TRACE(key.toString().toStdString());
        bool found = false;
        for (TreeItem item : TreeOrder(view->GetDocument()->Tree())) {
            view->SelectItem(item);
            if (view->IsCommandEnabled(id)) {
                found = true;
                break;
            }
        }
        ASSERT_TRUE(found) << "no item where the command is on";
        pane->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(frame->PropertiesDock()->isAncestorOf(QApplication::focusWidget()));
        const ViewState before = StateOf(view);
        Press(key);
        EXPECT_TRUE(StateOf(view) == before);
    }
    // Typing in the grid's edit box: its keys edit the text there.
    view->SelectItem(view->GetDocument()->Tree().Root());
    PropertyGrid *grid = frame->GetPropertiesPane()->Grid();
    grid->SelectItem(grid->FindItem(QStringLiteral("극본수")));
    grid->Tree()->setFocus();
    QTest::keyClick(grid->Tree(), Qt::Key_F2);
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("77"));
    edit->selectAll();
    const ViewState before = StateOf(view);
    const std::pair<const char *, const char *> steps[] = {
        {"Ctrl+X", ""}, {"Ctrl+V", "77"}, {"Ctrl+Up", "77"}, {"Del", "77"}, {"Ctrl+Z", ""}};
    for (const auto &[keys, text] : steps) {
        Press(QKeySequence(QString::fromLatin1(keys)));
        EXPECT_TRUE(StateOf(view) == before) << keys;
        EXPECT_EQ(QApplication::focusWidget(), edit) << keys;
        EXPECT_EQ(edit->text(), QString::fromLatin1(text)) << keys;
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(catcher.opened, 0);
}

// Without a document (menu 128) every key of the table is harmless; only
// New and Open do what they say.
TEST_F(Frame, EveryKeyWithoutADocument)
{
    MakeFrame();
    DialogCatcher catcher;
    for (DocumentFrame *c : frame->Documents()->Children())
        c->CloseWithoutPrompt();
    QApplication::processEvents();
    ASSERT_TRUE(frame->Documents()->Children().isEmpty());
    for (QAction *a : frame->findChildren<QAction *>()) {
        const unsigned id = a->data().toUInt();
        if (id == ID_FILE_NEW || id == ID_APP_EXIT)
            continue;
        for (const QKeySequence &k : a->shortcuts()) {
            SCOPED_TRACE(k.toString().toStdString());
            Press(k);
            EXPECT_TRUE(frame->Documents()->Children().isEmpty());
        }
    }
    EXPECT_EQ(dialogs.size(), 1u);   // Ctrl+O's, answered with nothing
    EXPECT_TRUE(boxes.empty());
    Press(QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(frame->Documents()->Children().size(), 1);
}

// Choosing another game folder in the pane reads its name tables at once:
// the open documents show the new names, and what was not there is said.
TEST_F(Frame, ChangedGameFolderShowsItsNamesWithoutARestart)
{
    std::vector<QByteArray> names;
    for (int i = 0; i < 100; ++i)
        names.push_back("Nm" + QByteArray::number(i));
    const QString game = Path(QStringLiteral("game"));
    ASSERT_TRUE(QDir().mkpath(game));
    ASSERT_TRUE(WriteFile(game + QStringLiteral("/DATA.E5"),
                          MakeDataFile({CharRecords(names), true}, {ItemRecords({"Sword"}), false})));
    MakeFrame();
    // Code 0x30 names a character first: its default parameters with character 7.
    QByteArray params = DefaultParams(0x30);
    ASSERT_GE(params.size(), 4);
    params[2] = 7;
    params[3] = 0;
    DocumentFrame *child = Open(Write(QStringLiteral("c.eex"), File({Scene({SingleSection(Code(0x30, params) + Code(0))})})));
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    const QModelIndex line = child->GetView()->GetScenarioModel()->IndexOf(ItemOfRecord(4));
    const QString before = line.data().toString();
    ASSERT_TRUE(before.startsWith(QStringLiteral("30:무장출현 7: "))) << before.toStdString();

    SetFileDialogHook([&](const FileDialogSeen &s) {
        dialogs.push_back(s);
        return s.kind == FileDialogSeen::Folder ? QStringList{game} : QStringList();
    });
    PropertyGrid *grid = frame->GetPropertiesPane()->Grid();
    grid->SelectItem(grid->FindItem(QStringLiteral("톨미라전경로")));
    grid->Tree()->setFocus();
    QTest::keyClick(grid->Tree(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(frame->Documents()->Game().config.TolmiraPath, game);
    EXPECT_EQ(line.data().toString(), QString(before).replace(QStringLiteral(" 7: "), QStringLiteral(" 7:Nm7 ")));
    // No executable there: its names are the built-in ones, and the box says so.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("ekd5.exe"))) << boxes[0].text.toStdString();
    EXPECT_FALSE(boxes[0].text.contains(QStringLiteral("data.e5"))) << boxes[0].text.toStdString();

    // A folder without the data file: the names go back to none.
    const QString empty = Path(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(empty));
    SetFileDialogHook([&](const FileDialogSeen &) { return QStringList{empty}; });
    QTest::keyClick(grid->Tree(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(line.data().toString(), before);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1].text.contains(QStringLiteral("data.e5")));
}

// The new document the editor starts with gives way to the first file
// opened, unless it was touched.
TEST_F(Frame, OpeningAFileReplacesTheUntouchedNewDocument)
{
    MakeFrame();
    const QString a = Write(QStringLiteral("a.eex"), NEW_FILE);
    const QString b = Write(QStringLiteral("b.eex"), NEW_FILE);
    frame->Documents()->NewDocument();
    Open(a);
    EXPECT_EQ(TabTexts(), QStringList{QStringLiteral("a.eex")});

    // Edited, then undone: it was touched and stays.
    for (DocumentFrame *c : frame->Documents()->Children())
        c->CloseWithoutPrompt();
    QApplication::processEvents();
    DocumentFrame *fresh = frame->Documents()->NewDocument();
    fresh->GetView()->setFocus();
    fresh->GetView()->SelectItem(fresh->GetDocument()->Tree().FirstChild(fresh->GetDocument()->Tree().Root()));
    Trigger(ID_EDIT_INSERT);
    Trigger(ID_EDIT_UNDO);
    Open(b);
    EXPECT_EQ(TabTexts(), (QStringList{QStringLiteral("Scenario"), QStringLiteral("b.eex")}));
}

// Size, tool bar and pane come back as they were left.
TEST_F(Frame, WindowStateIsKeptBetweenRuns)
{
    MakeFrame();
    frame->SetSettings(settings.get());
    frame->resize(900, 610);
    Trigger(ID_VIEW_TOOLBAR);   // hides it
    frame->PropertiesDock()->close();
    Trigger(ID_VIEW_STATUS_BAR);
    QApplication::processEvents();
    ASSERT_TRUE(frame->close());
    frame.reset();

    auto again = std::make_unique<MainWindow>();
    again->SetSettings(settings.get());
    again->show();
    QApplication::processEvents();
    EXPECT_EQ(again->size(), QSize(900, 610));
    EXPECT_TRUE(again->ToolBar()->isHidden());
    EXPECT_FALSE(again->Action(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(again->PropertiesDock()->isHidden());
    EXPECT_FALSE(again->Action(ID_VIEW_PROPERTIES)->isChecked());
    EXPECT_FALSE(again->Action(ID_VIEW_STATUS_BAR)->isChecked());
    // Brought back, they are kept that way too.
    again->Action(ID_VIEW_PROPERTIES)->trigger();
    again->Action(ID_VIEW_TOOLBAR)->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(again->close());
    again.reset();
    MainWindow third;
    third.SetSettings(settings.get());
    third.show();
    QApplication::processEvents();
    EXPECT_FALSE(third.PropertiesDock()->isHidden());
    EXPECT_FALSE(third.ToolBar()->isHidden());
    EXPECT_EQ(third.dockWidgetArea(third.PropertiesDock()), Qt::RightDockWidgetArea);
}

// The search pane: Ctrl+Shift+F puts the keyboard in "찾을 내용", Enter
// searches, Enter on a result selects its code in its document, F4 and
// Shift+F4 walk the results from anywhere; "열린 문서 전체" searches every
// document; a bad pattern is marked and finds nothing.
// A cell of the search pane's result list, as the list shows it.
QString ResultCell(SearchPane *pane, int row, int column, int role = Qt::DisplayRole)
{
    return pane->ResultList()->model()->index(row, column).data(role).toString();
}

TEST_F(Frame, SearchPaneFindsAndShowsResults)
{
    MakeFrame();
    const QString a = Write(QStringLiteral("a.eex"), File({Scene({SingleSection(Code(20, PStr("Hello one")) + Code(9, P32(7)) + Code(20, PStr("hello two")) + Code(0))})}));
    const QString b = Write(QStringLiteral("b.eex"), File({Scene({SingleSection(Code(20, PStr("HELLO three")) + Code(0))})}));
    DocumentFrame *first = Open(a);
    DocumentFrame *second = Open(b);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    frame->MdiArea()->setActiveSubWindow(first);
    first->GetView()->setFocus();

    Press(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    ASSERT_NE(frame->SearchDock(), nullptr);
    EXPECT_TRUE(frame->SearchDock()->isVisible());
    EXPECT_EQ(frame->SearchDock()->windowTitle(), QStringLiteral("찾기 결과"));
    EXPECT_EQ(frame->dockWidgetArea(frame->SearchDock()), Qt::BottomDockWidgetArea);
    SearchPane *pane = frame->GetSearchPane();
    ASSERT_EQ(QApplication::focusWidget(), pane->PatternEdit());
    EXPECT_EQ(pane->PatternEdit()->accessibleName(), QStringLiteral("찾을 내용"));

    QTest::keyClicks(pane->PatternEdit(), QStringLiteral("hello"));
    Press(QKeySequence(Qt::Key_Return));
    ASSERT_EQ(pane->RowCount(), 2);   // the active document only
    EXPECT_EQ(pane->Summary()->text(), QStringLiteral("2개 찾음"));
    QTreeView *list = pane->ResultList();
    EXPECT_EQ(list->accessibleName(), QStringLiteral("찾기 결과 목록"));
    EXPECT_EQ(ResultCell(pane, 1, 0), QStringLiteral("a.eex"));
    EXPECT_EQ(ResultCell(pane, 1, 1), QStringLiteral("Scene 1 / Section 1"));
    EXPECT_EQ(ResultCell(pane, 1, 2), QStringLiteral("14:대화 hello two"));
    EXPECT_EQ(ResultCell(pane, 1, 0, Qt::AccessibleTextRole), QStringLiteral("14:대화 hello two"));
    // The matched part is marked: "hello" in the line.
    EXPECT_EQ(list->model()->index(1, 2).data(SearchResultModel::MatchPartRole).toPoint(), QPoint(6, 5));

    // Enter on the second result selects that code.
    list->setFocus();
    pane->SetCurrentRow(1);
    Press(QKeySequence(Qt::Key_Return));
    ScenarioView *view = first->GetView();
    EXPECT_EQ(frame->Documents()->ActiveChild(), first);
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(6));
    // F4 from the tree wraps to the first result; Shift+F4 goes back.
    view->setFocus();
    Press(QKeySequence(Qt::Key_F4));
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(4));
    Press(QKeySequence(QStringLiteral("Shift+F4")));
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(6));

    // Every open document, case by choice.
    Press(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    pane->findChildren<QCheckBox *>()[2]->setChecked(true);   // "열린 문서 전체"
    Press(QKeySequence(Qt::Key_Return));
    EXPECT_EQ(pane->RowCount(), 3);
    pane->findChildren<QCheckBox *>()[0]->setChecked(true);   // "대소문자 구분"
    Press(QKeySequence(Qt::Key_Return));
    EXPECT_EQ(pane->RowCount(), 1);
    // A result in the other document activates its tab.
    pane->findChildren<QCheckBox *>()[0]->setChecked(false);
    Press(QKeySequence(Qt::Key_Return));
    pane->SetCurrentRow(2);
    Press(QKeySequence(Qt::Key_F4));   // wraps to row 0, in a.eex
    EXPECT_EQ(frame->Documents()->ActiveChild(), first);
    Press(QKeySequence(QStringLiteral("Shift+F4")));   // back to row 2, in b.eex
    EXPECT_EQ(frame->Documents()->ActiveChild(), second);
    EXPECT_EQ(second->GetView()->SelectedItem(), second->GetDocument()->Tree().FindItemByRecord(4));

    // In the number scope the place also names the parameter that holds the
    // number: the wait's 7.
    pane->ScopeBox()->setCurrentIndex(2);   // number
    pane->PatternEdit()->setText(QStringLiteral("7"));
    pane->PatternEdit()->setFocus();
    Press(QKeySequence(Qt::Key_Return));
    ASSERT_EQ(pane->RowCount(), 1);
    QString label = GetParamLabel(4, 9, 0);
    if (label.isEmpty())
        label = QStringLiteral("인자 1");
    EXPECT_EQ(ResultCell(pane, 0, 1), QStringLiteral("Scene 1 / Section 1 · ") + label);
    pane->ScopeBox()->setCurrentIndex(0);

    // A bad pattern: marked, said, nothing found, nothing crashes.
    pane->findChildren<QCheckBox *>()[1]->setChecked(true);   // "정규식"
    pane->PatternEdit()->setText(QStringLiteral("(["));
    pane->PatternEdit()->setFocus();
    Press(QKeySequence(Qt::Key_Return));
    EXPECT_EQ(pane->RowCount(), 0);
    EXPECT_TRUE(pane->Summary()->text().startsWith(QStringLiteral("정규식 오류"))) << pane->Summary()->text().toStdString();
    EXPECT_FALSE(frame->Action(ID_SEARCH_NEXT_RESULT)->isEnabled());
    EXPECT_TRUE(boxes.empty());
}

// Records: 4 jump to 7, 5 code 20 "x", 6 code 9 (1), 7 code 9 (2), 8 jump
// to 7, 9 code 0.
QByteArray TwoJumps()
{
    const QByteArray talk = Code(20, PStr("x"));
    const QByteArray nine = Code(9, P32(1));
    const QByteArray body = Code(118, P32(int32_t(talk.size() + nine.size()))) + talk + nine + Code(9, P32(2)) +
                            Code(118, P32(-8 - int32_t(nine.size()))) + Code(0);
    return File({Scene({SingleSection(body)})});
}

// "이곳으로 오는 도전": the jumps to the selected code as results; Enter
// on one selects that jump; a code nobody jumps to says so.
TEST_F(Frame, JumpsHereListsTheJumpsToTheSelectedCode)
{
    MakeFrame();
    DocumentFrame *child = Open(Write(QStringLiteral("j.eex"), TwoJumps()));
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    ScenarioView *view = child->GetView();
    view->setFocus();
    view->SelectItem(ItemOfRecord(7));
    Press(QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    SearchPane *pane = frame->GetSearchPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->RowCount(), 2);
    // The summary says what the list is, whatever the query above it says.
    const auto lineOf = [&](int record) {
        return view->GetScenarioModel()->IndexOf(ItemOfRecord(record)).data().toString();
    };
    EXPECT_EQ(pane->Summary()->text(), QStringLiteral("7: %1(으)로 오는 도전: 2개").arg(lineOf(7)));
    EXPECT_EQ(ResultCell(pane, 0, 2), QStringLiteral("76:무조건도전 7"));
    EXPECT_FALSE(pane->ResultList()->model()->index(0, 2).data(SearchResultModel::MatchPartRole).isValid());
    Press(QKeySequence(Qt::Key_F4));   // the second jump
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(8));

    view->setFocus();
    view->SelectItem(ItemOfRecord(5));
    Press(QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    EXPECT_EQ(pane->RowCount(), 0);
    EXPECT_EQ(pane->Summary()->text(), QStringLiteral("5: %1(으)로 오는 도전: 이곳으로 오는 도전이 없습니다").arg(lineOf(5)));
}


// Back and forward through the jumps of a document: Goto, a search result,
// who jumps here; Alt+Left and Alt+Right from the pane as from the tree, the
// mouse's buttons, a deleted code skipped. The rows follow the edits: grey
// and doing nothing while their code is deleted, back with undo, a changed
// line read anew.
TEST_F(Frame, BackAndForwardWalkTheJumpsAndRowsFollowEdits)
{
    MakeFrame();
    DocumentFrame *child = Open(Write(QStringLiteral("j.eex"), TwoJumps()));
    ASSERT_NE(child, nullptr);
    ScenarioView *view = child->GetView();
    ScenarioDocument *doc = child->GetDocument();
    view->setFocus();
    view->SelectItem(ItemOfRecord(4));
    QAction *back = frame->Action(ID_SEARCH_BACK), *forward = frame->Action(ID_SEARCH_FORWARD);
    EXPECT_FALSE(back->isEnabled());
    Press(QKeySequence(QStringLiteral("Alt+Left")));   // off: the tree does not move either
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(4));

    Trigger(ID_EDIT_GOTO);
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(7));
    Press(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    SearchPane *pane = frame->GetSearchPane();
    pane->PatternEdit()->setText(QStringLiteral("지연"));
    Press(QKeySequence(Qt::Key_Return));
    ASSERT_EQ(pane->RowCount(), 2);
    pane->ResultList()->setFocus();
    pane->SetCurrentRow(0);
    Press(QKeySequence(Qt::Key_Return));   // record 6, from 7
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(6));

    // The keyboard is in the pane; back and forward act on the document.
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    Press(QKeySequence(QStringLiteral("Alt+Left")));
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(7));
    Press(QKeySequence(QStringLiteral("Alt+Left")));
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(4));
    EXPECT_FALSE(back->isEnabled());
    Press(QKeySequence(QStringLiteral("Alt+Right")));
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(7));
    // The mouse's buttons over the tree, whichever line is under the pointer.
    const QPoint onFirstLine = view->visualRect(view->model()->index(0, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::ForwardButton, {}, onFirstLine);
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(6));
    QTest::mouseClick(view->viewport(), Qt::BackButton, {}, onFirstLine);
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(7));

    // Who jumps here is a jump too.
    Press(QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    Press(QKeySequence(Qt::Key_F4));   // the second jump, record 8
    ASSERT_EQ(view->SelectedItem(), ItemOfRecord(8));
    Press(QKeySequence(QStringLiteral("Alt+Left")));
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(7));

    // Rows follow edits. A changed line reads anew.
    view->setFocus();
    Press(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    Press(QKeySequence(Qt::Key_Return));   // "지연" again: records 6 and 7
    ASSERT_EQ(pane->RowCount(), 2);
    const TreeItem six = ItemOfRecord(6);
    ASSERT_FALSE(TreeCommands(*doc).ReplaceParams(six, P32(42)).Refused());
    EXPECT_EQ(ResultCell(pane, 0, 2), QStringLiteral("9:지연 42"));
    // A deleted code: grey, and Enter on it does nothing.
    view->setFocus();
    view->SelectItem(six);
    Press(QKeySequence(Qt::Key_Delete));
    ASSERT_FALSE(doc->Tree().IsValid(six));
    const QModelIndex row0 = pane->ResultList()->model()->index(0, 2);
    EXPECT_FALSE(row0.data(SearchResultModel::AliveRole).toBool());
    EXPECT_TRUE(row0.data(Qt::ForegroundRole).isValid());
    EXPECT_TRUE(row0.data(Qt::FontRole).value<QFont>().strikeOut());
    EXPECT_EQ(row0.data().toString(), QStringLiteral("9:지연 42"));   // as it last read
    const TreeItem selected = view->SelectedItem();
    pane->ResultList()->setFocus();
    pane->SetCurrentRow(0);
    Press(QKeySequence(Qt::Key_Return));
    EXPECT_EQ(view->SelectedItem(), selected);
    // F4 passes over it.
    pane->SetCurrentRow(1);
    Press(QKeySequence(Qt::Key_F4));
    EXPECT_EQ(pane->CurrentRow(), 1);
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(7));
    // Back skips it too: it stood between 7 and 4 nowhere, but 6 was a jump's landing.
    // Undo brings it back, and its row with it.
    view->setFocus();
    Press(QKeySequence(QStringLiteral("Ctrl+Z")));
    ASSERT_TRUE(doc->Tree().IsValid(six));
    EXPECT_TRUE(row0.data(SearchResultModel::AliveRole).toBool());
    EXPECT_FALSE(row0.data(Qt::ForegroundRole).isValid());
    pane->ResultList()->setFocus();
    pane->SetCurrentRow(0);
    Press(QKeySequence(Qt::Key_Return));
    EXPECT_EQ(view->SelectedItem(), six);
    // Read again from disk: every row names an old item and greys.
    ASSERT_TRUE(doc->OnOpenDocument(doc->GetPathName()).opened);
    EXPECT_FALSE(row0.data(SearchResultModel::AliveRole).toBool());
    EXPECT_FALSE(pane->ResultList()->model()->index(1, 2).data(SearchResultModel::AliveRole).toBool());
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
}

// A search too long for one step: rows come as they are found, a progress
// bar shows, Escape stops it, a new search replaces it, and a code deleted
// before the search reached it is not found.
TEST_F(Frame, ALargeSearchRunsInStepsAndStops)
{
    // On one thread, so that the search takes several steps on any machine.
    qputenv("QUILLMARK_THREADS", "1");
    const auto allThreads = qScopeGuard([] { qunsetenv("QUILLMARK_THREADS"); });
    MakeFrame();
    // 600 scenes of 1000 codes "line N": several steps' work for one thread.
    constexpr int COUNT = 600000, PER_SCENE = 1000;
    std::vector<QByteArray> scenes;
    for (int i = 0; i < COUNT;) {
        QByteArray body;
        for (int k = 0; k < PER_SCENE; ++k, ++i)
            body += Code(20, PStr(QByteArray("line ") + QByteArray::number(i)));
        scenes.push_back(Scene({SingleSection(body + Code(0))}));
    }
    DocumentFrame *child = Open(Write(QStringLiteral("big.eex"), File(scenes)));
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    // How many of the lines hold a text, counted here.
    const auto expected = [](const QByteArray &part) {
        int n = 0;
        for (int i = 0; i < COUNT; ++i)
            n += (QByteArray("line ") + QByteArray::number(i)).contains(part);
        return n;
    };
    child->GetView()->setFocus();
    Press(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    SearchPane *pane = frame->GetSearchPane();
    QTest::keyClicks(pane->PatternEdit(), QStringLiteral("line 1"));
    Press(QKeySequence(Qt::Key_Return));
    ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    ASSERT_TRUE(pane->IsSearching()) << pane->RowCount() << " " << pane->Summary()->text().toStdString();
    EXPECT_TRUE(pane->Progress()->isVisible());
    Press(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(pane->IsSearching());
    EXPECT_FALSE(pane->Progress()->isVisible());
    const int stoppedAt = pane->RowCount();
    EXPECT_LT(stoppedAt, expected("line 1"));
    EXPECT_TRUE(pane->Summary()->text().endsWith(QStringLiteral("(중지됨)"))) << pane->Summary()->text().toStdString();
    QTest::qWait(50);
    EXPECT_EQ(pane->RowCount(), stoppedAt);

    // A new search while one runs replaces it.
    Press(QKeySequence(Qt::Key_Return));
    ASSERT_TRUE(pane->IsSearching());
    pane->PatternEdit()->setText(QStringLiteral("line 59999"));
    Press(QKeySequence(Qt::Key_Return));
    // The last code, not reached yet by the first step, is deleted meanwhile.
    ASSERT_TRUE(pane->IsSearching());
    ScenarioView *view = child->GetView();
    view->setFocus();
    ScenarioDocument *doc = child->GetDocument();
    const std::vector<SearchMatch> last =
        SearchScenario(frame->Documents()->Game(), doc->Tree(), doc->GetScenario(), {QStringLiteral("line %1").arg(COUNT - 1)});
    ASSERT_EQ(last.size(), 1u);
    view->SelectItem(last[0].item);
    Press(QKeySequence(Qt::Key_Delete));
    ASSERT_FALSE(doc->Tree().IsValid(last[0].item));
    QTRY_VERIFY_WITH_TIMEOUT(!pane->IsSearching(), 30000);
    EXPECT_EQ(pane->RowCount(), expected("line 59999") - 1);
    EXPECT_EQ(pane->Summary()->text(), QStringLiteral("%1개 찾음").arg(pane->RowCount()));
    for (int r = 0; r < pane->RowCount(); ++r)
        EXPECT_TRUE(ResultCell(pane, r, 2).contains(QStringLiteral("line 59999"))) << r;
    EXPECT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
}


// The problems pane: Insert on the section breaks both sections of the scene;
// the pane, its tab, the status bar and the tree's rows say so at once; Save
// refuses with one of them, selected in the pane; Enter on a row selects its
// item; Ctrl+Z empties the list.
TEST_F(Frame, ProblemsPaneFollowsEditsAndSave)
{
    MakeFrame();
    DocumentFrame *child =
        Open(Write(QStringLiteral("p.eex"), File({Scene({SingleSection(Code(20, PStr("Hello")) + Code(0))})})));
    ASSERT_NE(child, nullptr);
    ScenarioView *view = child->GetView();
    ScenarioDocument *doc = child->GetDocument();
    EXPECT_EQ(frame->ProblemCountPane()->text(), QStringLiteral("오류 0, 경고 0"));
    Trigger(ID_VIEW_PROBLEMS);
    QDockWidget *dock = frame->ProblemsDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(frame->Action(ID_VIEW_PROBLEMS)->isChecked());
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("문제"));
    EXPECT_EQ(frame->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    QTreeView *list = frame->GetProblemsPane()->List();
    EXPECT_EQ(list->accessibleName(), QStringLiteral("문제 목록"));
    EXPECT_EQ(list->model()->rowCount(), 0);

    view->setFocus();
    view->SelectItem(ItemOfRecord(1));
    Press(QKeySequence(QStringLiteral("Ctrl+I")));
    const QString text = QStringLiteral("하위 블록을 가진 Code0 앞에는 조건 코드가 있어야 함");
    ASSERT_EQ(list->model()->rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(list->model()->index(r, 0).data().toString(), text);
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), QStringLiteral("p.eex"));
    EXPECT_EQ(list->model()->index(0, 2).data().toString(), QStringLiteral("0:사건결속"));
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("문제 (2)"));
    EXPECT_EQ(frame->ProblemCountPane()->text(), QStringLiteral("오류 2, 경고 0"));
    // The tree row of each: an icon, and the message for tool tip and screen reader.
    const ScenarioTree &tree = doc->Tree();
    const TreeItem second = tree.Child(tree.Child(tree.Child(tree.Root(), 0), 1), 1);
    const QModelIndex row = view->GetScenarioModel()->IndexOf(second);
    EXPECT_FALSE(row.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(row.data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("오류: ") + text);
    EXPECT_EQ(row.data(Qt::ToolTipRole).toString(), QStringLiteral("오류: ") + text);
    EXPECT_FALSE(view->GetScenarioModel()->IndexOf(tree.Child(tree.Child(tree.Child(tree.Root(), 0), 1), 0))
                     .data(Qt::DecorationRole).isValid());

    // Save refuses, and the pane shows the refused item.
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text + QStringLiteral("\n\n파일을 저장하지 않았습니다. 이 문서에는 오류가 2개 있습니다. 문제 목록에서 모두 볼 수 있습니다."));
    const int current = list->currentIndex().row();
    ASSERT_GE(current, 0);
    EXPECT_EQ(frame->GetProblemsPane()->Model()->ItemAt(current), view->SelectedItem());
    // Enter on the other row selects its item.
    list->setFocus();
    list->setCurrentIndex(list->model()->index(1 - current, 0));
    Press(QKeySequence(Qt::Key_Return));
    EXPECT_EQ(view->SelectedItem(), frame->GetProblemsPane()->Model()->ItemAt(1 - current));

    view->setFocus();
    Press(QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("문제"));
    EXPECT_EQ(frame->ProblemCountPane()->text(), QStringLiteral("오류 0, 경고 0"));
    // Hidden by its command, the menu item unchecked.
    Trigger(ID_VIEW_PROBLEMS);
    EXPECT_FALSE(dock->isVisible());
    EXPECT_FALSE(frame->Action(ID_VIEW_PROBLEMS)->isChecked());
}

// A value the dialog could not show: a warning in the status pane, the list
// and the tree row. Past the rows the list makes, the rest are counted.
TEST_F(Frame, ProblemsPaneShowsWarningsAndSaysWhatItLeftOut)
{
    int code = -1, param = -1;
    for (int c = 0; c < CODE_COUNT && code < 0; ++c)
        for (int p = 0; p < CodeParamCount(c); ++p)
            if (CodeParamKind(c, p) == 2) {
                code = c, param = p;
                break;
            }
    ASSERT_GE(code, 0);
    Scenario scratch;
    const int r = scratch.AppendNewCode(code, 2);
    ASSERT_TRUE(scratch.WriteParamU16(r, param, 700));   // past the 512 characters and the specials
    const QByteArray warned = Code(uint16_t(code), scratch.GetRecord(r).params);
    MakeFrame();
    DocumentFrame *child = Open(Write(QStringLiteral("w.eex"), File({Scene({SingleSection(warned + Code(0))})})));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(frame->ProblemCountPane()->text(), QStringLiteral("오류 0, 경고 1"));
    Trigger(ID_VIEW_PROBLEMS);
    QAbstractItemModel *model = frame->GetProblemsPane()->List()->model();
    ASSERT_EQ(model->rowCount(), 1);
    const QString message =
        GetParamLabel(2, code, param) + QStringLiteral(": 값 700은(는) 목록에 없음");
    EXPECT_EQ(model->index(0, 0).data().toString(), message);
    EXPECT_EQ(model->index(0, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("경고: ") + message);
    EXPECT_FALSE(model->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(frame->GetProblemsPane()->MoreLabel()->isVisible());
    const QModelIndex row = child->GetView()->GetScenarioModel()->IndexOf(child->GetDocument()->Tree().FindItemByRecord(4));
    EXPECT_FALSE(row.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(row.data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("경고: ") + message);

    // Three scenes of warned codes, and an error in the last: every error
    // keeps its row, the warnings fill the rest.
    const int perScene = int(60000 / warned.size());
    std::vector<QByteArray> scenes;
    for (int s = 0; s < 3; ++s)
        scenes.push_back(Scene({SingleSection(warned.repeated(perScene) + Code(0))}));
    const int total = 3 * perScene;
    ASSERT_GT(size_t(total), ProblemModel::ROW_LIMIT);
    DocumentFrame *many = Open(Write(QStringLiteral("many.eex"), File(scenes)));
    ASSERT_NE(many, nullptr);
    const ScenarioTree &tree = many->GetDocument()->Tree();
    many->GetView()->SelectItem(tree.Child(tree.Child(tree.Root(), 2), 0));
    many->GetView()->setFocus();
    Press(QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_EQ(frame->ProblemCountPane()->text(), QStringLiteral("오류 2, 경고 %1").arg(total));
    ASSERT_EQ(size_t(model->rowCount()), ProblemModel::ROW_LIMIT);
    int errors = 0;
    for (int i = 0; i < model->rowCount(); ++i)
        errors += model->index(i, 0).data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("오류: "));
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(frame->ProblemsDock()->windowTitle(), QStringLiteral("문제 (%1)").arg(total + 3));
    EXPECT_TRUE(frame->GetProblemsPane()->MoreLabel()->isVisible());
    EXPECT_EQ(frame->GetProblemsPane()->MoreLabel()->text(),
              QStringLiteral("문제 %1개 중 %2개만 보임: 오류는 모두, 경고는 문서의 앞쪽부터").arg(total + 3).arg(5000));
}

} // namespace

namespace {

// A section whose body is four codes 9 (waits of 1 to 4) and its code 0.
QByteArray FourWaits()
{
    return File({Scene({SingleSection(Code(9, P32(1)) + Code(9, P32(2)) + Code(9, P32(3)) + Code(9, P32(4)) + Code(0))})});
}

// Several lines with the keys, deleted and saved, undone; the selection
// kept to one parent's children.
TEST_F(Frame, SeveralLinesSelectedWithShiftAreDeletedAsOneStep)
{
    MakeFrame();
    const QString path = Write(QStringLiteral("waits.eex"), FourWaits());
    DocumentFrame *child = Open(path);
    ASSERT_NE(child, nullptr);
    ScenarioView *view = child->GetView();
    view->SelectItem(ItemOfRecord(4));   // the first wait
    view->setFocus();
    Press(QKeySequence(QStringLiteral("Shift+Down")));
    Press(QKeySequence(QStringLiteral("Shift+Down")));
    EXPECT_EQ(view->SelectedItems().size(), 3u);
    const auto idPane = [this] {
        for (QLabel *l : frame->statusBar()->findChildren<QLabel *>())
            if (l->accessibleName() == QStringLiteral("명령ID"))
                return l->text();
        return QString();
    };
    EXPECT_EQ(idPane(), QStringLiteral("명령ID:6 (3개 선택)"));

    Press(QKeySequence(QStringLiteral("Del")));
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(ReadAll(path), File({Scene({SingleSection(Code(9, P32(4)) + Code(0))})}));
    EXPECT_EQ(child->GetDocument()->History().Count(), 1);
    EXPECT_EQ(child->GetDocument()->History().UndoName(), QStringLiteral("삭제"));
    Press(QKeySequence(QStringLiteral("Ctrl+Z")));
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(ReadAll(path), FourWaits());

    // A line of another parent joins by Ctrl+click: the selection keeps to
    // the siblings of the line clicked, and the status bar says so.
    view->SelectItem(ItemOfRecord(4));
    const QModelIndex code2 = view->GetScenarioModel()->IndexOf(ItemOfRecord(2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualRect(code2).center());
    QApplication::processEvents();
    EXPECT_EQ(view->SelectedItems(), std::vector<TreeItem>{ItemOfRecord(2)});
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 1);
    bool said = false;
    for (QLabel *l : frame->statusBar()->findChildren<QLabel *>())
        said = said || l->text() == QStringLiteral("여러 줄은 한 줄의 형제끼리만 함께 선택됩니다");
    EXPECT_TRUE(said);
    // Its cause gone, the prompt goes; the cursor moved away by Ctrl+Home or
    // Ctrl+End says nothing about several lines.
    view->setFocus();
    for (const char *key : {"Ctrl+Home", "Ctrl+End"}) {
        SCOPED_TRACE(key);
        Press(QKeySequence(QString::fromLatin1(key)));
        QApplication::processEvents();
        EXPECT_EQ(frame->PromptPane()->text(), IdlePrompt());
    }
}

// Lines picked apart with Ctrl+click move down together, each one place.
TEST_F(Frame, ApartLinesMoveDownTogether)
{
    MakeFrame();
    const QString path = Write(QStringLiteral("waits.eex"), FourWaits());
    DocumentFrame *child = Open(path);
    ASSERT_NE(child, nullptr);
    ScenarioView *view = child->GetView();
    view->SelectItem(ItemOfRecord(4));
    const QModelIndex third = view->GetScenarioModel()->IndexOf(ItemOfRecord(6));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualRect(third).center());
    ASSERT_EQ(view->SelectedItems().size(), 2u);
    view->setFocus();
    Press(QKeySequence(QStringLiteral("Ctrl+Down")));
    EXPECT_EQ(view->SelectedItems().size(), 2u);
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(ReadAll(path),
              File({Scene({SingleSection(Code(9, P32(2)) + Code(9, P32(1)) + Code(9, P32(4)) + Code(9, P32(3)) + Code(0))})}));
    EXPECT_EQ(child->GetDocument()->History().Count(), 1);
}

// Copy of three lines: the system clipboard holds them in the private type
// and as text; pasted into another document before its selected line.
// Items another editor put there are pasted too.
TEST_F(Frame, SeveralLinesGoToTheSystemClipboardAndIntoAnotherDocument)
{
    MakeFrame();
    DocumentFrame *from = Open(Write(QStringLiteral("waits.eex"), FourWaits()));
    ASSERT_NE(from, nullptr);
    from->GetView()->SelectItems({ItemOfRecord(5), ItemOfRecord(4), ItemOfRecord(6)});
    from->GetView()->setFocus();
    Press(QKeySequence(QStringLiteral("Ctrl+C")));
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(), QStringLiteral("9:지연 1\n9:지연 2\n9:지연 3\n"));
    EXPECT_TRUE(mime->hasFormat(QStringLiteral("application/x-quillmark-codes")));

    const QString otherPath = Write(QStringLiteral("one.eex"), File({Scene({SingleSection(Code(9, P32(7)) + Code(0))})}));
    DocumentFrame *to = Open(otherPath);
    ASSERT_NE(to, nullptr);
    ASSERT_NE(to, from);
    to->GetView()->SelectItem(ItemOfRecord(4));
    to->GetView()->setFocus();
    Press(QKeySequence(QStringLiteral("Ctrl+V")));
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(ReadAll(otherPath), File({Scene({SingleSection(Code(9, P32(1)) + Code(9, P32(2)) + Code(9, P32(3)) +
                                                             Code(9, P32(7)) + Code(0))})}));
    EXPECT_EQ(to->GetDocument()->History().Count(), 1);

    // Another running editor's copy: one code 9 waiting 5, written out here
    // byte by byte (magic, count; code, depth, starts an item, target code,
    // target among the copies, parameter length, parameters).
    QByteArray theirs("QMCODES1");
    theirs += U32(1) + U32(9) + U32(3) + U32(1) + U32(0xFFFFFFFF) + U32(0xFFFFFFFF) + U32(0xFFFFFFFF) +
              U32(0xFFFFFFFF) + U32(6) + P32(5);
    auto *foreign = new QMimeData;
    foreign->setData(QStringLiteral("application/x-quillmark-codes"), theirs);
    QGuiApplication::clipboard()->setMimeData(foreign);
    to->GetView()->SelectItem(ItemOfRecord(7));   // the wait of 7, after the save's renumbering
    Press(QKeySequence(QStringLiteral("Ctrl+V")));
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(ReadAll(otherPath), File({Scene({SingleSection(Code(9, P32(1)) + Code(9, P32(2)) + Code(9, P32(3)) +
                                                             Code(9, P32(5)) + Code(9, P32(7)) + Code(0))})}));
}

} // namespace

namespace {

// Hands a drag to a view as the system would: enter, move and drop at the
// centre of a line, with the keys held. The action the drop took.
Qt::DropAction DropOn(ScenarioView *view, TreeItem line, QMimeData *data, Qt::DropActions actions,
                      Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    const QPointF at = view->visualRect(view->GetScenarioModel()->IndexOf(line)).center();
    QDragEnterEvent enter(at.toPoint(), actions, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(at.toPoint(), actions, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(view->viewport(), &move);
    if (!move.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent drop(at, actions, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(view->viewport(), &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

class Drags : public Frame
{
protected:
    // A drag of the view's selected lines, started with the mouse on the
    // first of them and dropped by hand where drop says.
    void DragWithMouse(ScenarioView *view, TreeItem from, std::function<void(QMimeData *, Qt::DropActions)> drop)
    {
        bool started = false;
        view->SetDragHook([&](QMimeData *data, Qt::DropActions actions) {
            started = true;
            drop(data, actions);
            return Qt::IgnoreAction;
        });
        const QPoint at = view->visualRect(view->GetScenarioModel()->IndexOf(from)).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // The first move takes the view to dragging, the next one starts it.
        QTest::mouseMove(view->viewport(), at + QPoint(1, 0));
        QTest::mouseMove(view->viewport(), at + QPoint(0, 3 * QApplication::startDragDistance()));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(started);
        view->SetDragHook({});
    }
};

// Inside one tree: two lines dragged before the last wait move there, one
// step; a drop into themselves is refused and changes nothing.
TEST_F(Drags, WithinOneTreeTheLinesMove)
{
    MakeFrame();
    const QString path = Write(QStringLiteral("waits.eex"), FourWaits());
    ScenarioView *view = Open(path)->GetView();
    ScenarioDocument *doc = view->GetDocument();
    view->SelectItems({ItemOfRecord(4), ItemOfRecord(5)});
    const TreeItem lastWait = ItemOfRecord(7);
    Qt::DropAction took = Qt::IgnoreAction;
    DragWithMouse(view, ItemOfRecord(4), [&](QMimeData *data, Qt::DropActions actions) {
        EXPECT_EQ(data->text(), QStringLiteral("9:지연 1\n9:지연 2\n"));
        // Onto one of the dragged lines: refused, the status bar says why.
        EXPECT_EQ(DropOn(view, ItemOfRecord(5), data, actions), Qt::IgnoreAction);
        EXPECT_EQ(doc->History().Count(), 0);
        bool said = false;
        for (QLabel *l : frame->statusBar()->findChildren<QLabel *>())
            said = said || l->text() == QStringLiteral("항목을 그 자신 안으로 옮길 수 없습니다");
        EXPECT_TRUE(said);
        // Files are not the tree's to take: they go on to the window.
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(path)});
        EXPECT_EQ(DropOn(view, lastWait, &files, actions), Qt::IgnoreAction);
        took = DropOn(view, lastWait, data, actions);
    });
    EXPECT_EQ(took, Qt::MoveAction);
    EXPECT_EQ(doc->History().Count(), 1);
    EXPECT_EQ(view->SelectedItems().size(), 2u);
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(ReadAll(path),
              File({Scene({SingleSection(Code(9, P32(3)) + Code(9, P32(1)) + Code(9, P32(2)) + Code(9, P32(4)) + Code(0))})}));
}

// Between two documents: a copy, one step in the document dropped on and
// none in the other; Ctrl within one tree copies too.
TEST_F(Drags, BetweenDocumentsTheLinesAreCopied)
{
    MakeFrame();
    const QString fromPath = Write(QStringLiteral("waits.eex"), FourWaits());
    ScenarioView *from = Open(fromPath)->GetView();
    const QString toPath = Write(QStringLiteral("one.eex"), File({Scene({SingleSection(Code(9, P32(7)) + Code(0))})}));
    ScenarioView *to = Open(toPath)->GetView();
    ASSERT_NE(from, to);
    from->SelectItems({from->GetDocument()->Tree().FindItemByRecord(6)});
    const TreeItem seven = to->GetDocument()->Tree().FindItemByRecord(4);
    to->SelectItem(seven);   // its block open, to drop on
    Qt::DropAction took = Qt::IgnoreAction;
    DragWithMouse(from, from->GetDocument()->Tree().FindItemByRecord(6), [&](QMimeData *data, Qt::DropActions actions) {
        took = DropOn(to, seven, data, actions);
    });
    EXPECT_EQ(took, Qt::CopyAction);
    EXPECT_EQ(to->GetDocument()->History().Count(), 1);
    EXPECT_EQ(from->GetDocument()->History().Count(), 0);
    frame->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(to->parentWidget()));
    ASSERT_TRUE(frame->Documents()->ActiveView() == to);
    Trigger(ID_FILE_SAVE);
    EXPECT_EQ(ReadAll(toPath), File({Scene({SingleSection(Code(9, P32(3)) + Code(9, P32(7)) + Code(0))})}));

    // Ctrl held in one tree: a copy before the line.
    from->SelectItems({from->GetDocument()->Tree().FindItemByRecord(4)});
    DragWithMouse(from, from->GetDocument()->Tree().FindItemByRecord(4), [&](QMimeData *data, Qt::DropActions actions) {
        took = DropOn(from, from->GetDocument()->Tree().FindItemByRecord(7), data, actions, Qt::ControlModifier);
    });
    EXPECT_EQ(took, Qt::CopyAction);
    EXPECT_EQ(from->GetDocument()->History().Count(), 1);
    EXPECT_EQ(from->GetDocument()->History().UndoName(), QStringLiteral("붙임"));
}

} // namespace

namespace {

// A text form opens like a scenario, saves as text to its own path, and as
// a scenario through Save As.
TEST_F(Frame, ATextFormOpensAndSavesAsText)
{
    MakeFrame();
    const QByteArray text = "#quillmark-text 1\n"
                            "scene\n"
                            "  section\n"
                            "    2 [내부정보] \"\"\n"
                            "    0 [사건결속]\n"
                            "      9 [지연] 1\n"
                            "      9 [지연] 2\n"
                            "      0 [사건결속]\n";
    const QString path = Write(QStringLiteral("waits.qmt"), text);
    DocumentFrame *child = Open(path);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(boxes.empty());
    ScenarioDocument *doc = child->GetDocument();
    EXPECT_TRUE(doc->IsTextForm());
    child->GetView()->SelectItem(doc->Tree().FindItemByRecord(4));   // the first wait
    child->GetView()->setFocus();
    Press(QKeySequence(QStringLiteral("Del")));
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(ReadAll(path), QByteArray("#quillmark-text 1\n"
                                        "scene\n"
                                        "  section\n"
                                        "    2 [내부정보] \"\"\n"
                                        "    0 [사건결속]\n"
                                        "      9 [지연] 2\n"
                                        "      0 [사건결속]\n"));
    const QString binary = Path(QStringLiteral("waits.eex"));
    chosen.push_back({binary});
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(dialogs.back().filter, QStringLiteral("텍스트 극본 (*.qmt);;톨미라전극본파일 (*.eex)"));
    EXPECT_EQ(ReadAll(binary), File({Scene({SingleSection(Code(9, P32(2)) + Code(0))})}));
    EXPECT_FALSE(doc->IsTextForm());

    // A fault in a text: the message names its line and column; nothing opens.
    const QString bad = Write(QStringLiteral("bad.qmt"), "#quillmark-text 1\nscene\n  section\n    9 x\n");
    boxes.clear();
    Open(bad);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("4행 7열"))) << boxes[0].text.toStdString();
}

} // namespace

namespace {

// Ctrl+G asks for a 명령ID, shows the line it leads to while it is typed,
// refuses one that names no item inside the dialog, and selects the record's
// item as a jump, so that Alt+Left goes back.
TEST_F(Frame, GoToARecordAndBackAgain)
{
    const QString path = Write(QStringLiteral("jump.eex"), JumpFile());
    MakeFrame();
    DocumentFrame *child = Open(path);
    ASSERT_NE(child, nullptr);
    ScenarioView *view = child->GetView();
    // Records: scene 0, section 1, code 2 (2), code 0 (3), jump (4), code 9 (5), code 0 (6).
    view->setFocus();
    view->SelectItem(ItemOfRecord(2));
    EXPECT_EQ(frame->Action(ID_SEARCH_GOTO_RECORD)->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    EXPECT_EQ(frame->Action(ID_EDIT_GOTO)->shortcut(), QKeySequence(Qt::Key_F12));
    const QString line5 = view->GetScenarioModel()->IndexOf(ItemOfRecord(5)).data().toString();
    bool opened = false, stayedOpen = false, framed = false;
    QString title, name, refusal, preview;
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<GotoRecordDialog *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        opened = true;
        title = dlg->windowTitle();
        name = dlg->Edit()->accessibleName();
        QTest::keyClicks(dlg->Edit(), QStringLiteral("99"));
        QTest::keyClick(dlg->Edit(), Qt::Key_Return);
        stayedOpen = dlg->isVisible();
        framed = HasInvalidMark(dlg->Edit());
        refusal = dlg->PreviewLine()->text();
        dlg->Edit()->clear();
        QTest::keyClicks(dlg->Edit(), QStringLiteral("jump.eex:5"));
        preview = dlg->PreviewLine()->text();
        QTest::keyClick(dlg->Edit(), Qt::Key_Return);
        if (dlg->isVisible())
            dlg->reject();
    });
    Press(QKeySequence(QStringLiteral("Ctrl+G")));
    ASSERT_TRUE(opened);
    EXPECT_EQ(title, QStringLiteral("명령ID로 이동"));
    EXPECT_EQ(name, QStringLiteral("명령ID"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(framed);
    EXPECT_EQ(refusal, QStringLiteral("명령ID 99인 항목이 없습니다"));
    EXPECT_EQ(preview, line5);
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(5));
    EXPECT_EQ(frame->CommandIdPane()->text(), QStringLiteral("명령ID:5"));
    EXPECT_TRUE(boxes.empty());

    EXPECT_TRUE(frame->Action(ID_SEARCH_BACK)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), view);
    Press(QKeySequence(QStringLiteral("Alt+Left")));
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(2));
    Press(QKeySequence(QStringLiteral("Alt+Right")));
    EXPECT_EQ(view->SelectedItem(), ItemOfRecord(5));
}

// "FILE:N" on the command line opens the file with record N selected; for a
// file already open it selects N there. A file whose whole name ends so is
// opened as it is.
TEST_F(Frame, OpenAtARecordFromTheCommandLine)
{
    const QString path = Write(QStringLiteral("jump.eex"), JumpFile());
    const QString colon = Write(QStringLiteral("odd.eex:3"), NEW_FILE);
    QuillmarkApplication app(SettingsFile());
    ASSERT_TRUE(app.InitInstance({path + QStringLiteral(":5")}));
    DocumentManager *docs = app.Documents();
    ASSERT_EQ(docs->Children().size(), 1);
    ScenarioView *view = docs->ActiveView();
    ASSERT_EQ(view->GetDocument()->GetPathName(), path);
    EXPECT_EQ(view->SelectedItem(), view->GetDocument()->Tree().FindItemByRecord(5));

    EXPECT_TRUE(app.OpenArgument(path + QStringLiteral(":4")));
    ASSERT_EQ(docs->Children().size(), 1);
    EXPECT_EQ(view->SelectedItem(), view->GetDocument()->Tree().FindItemByRecord(4));
    EXPECT_TRUE(boxes.empty());

    // A record the file lacks: the file opens and the refusal is shown.
    EXPECT_TRUE(app.OpenArgument(path + QStringLiteral(":77")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("명령ID 77인 항목이 없습니다"));
    EXPECT_EQ(view->SelectedItem(), view->GetDocument()->Tree().FindItemByRecord(4));

    EXPECT_TRUE(app.OpenArgument(colon));
    EXPECT_EQ(docs->ActiveView()->GetDocument()->GetPathName(), colon);
    QString split;
    int64_t record = -1;
    EXPECT_FALSE(QuillmarkApplication::SplitRecordSuffix(colon, split, record));
    EXPECT_FALSE(QuillmarkApplication::SplitRecordSuffix(Path(QStringLiteral("missing.eex:3")), split, record));
    EXPECT_TRUE(QuillmarkApplication::SplitRecordSuffix(path + QStringLiteral(":12"), split, record));
    EXPECT_EQ(split, path);
    EXPECT_EQ(record, 12);
    for (DocumentFrame *c : docs->Children())
        c->CloseWithoutPrompt();
    app.ExitInstance();
}

// Ctrl+Shift+J on a jump picks its target in the tree: Enter or a click
// takes the line, one undo step; a scene or section is refused and the
// picking goes on; Esc gives up. The jump's line then shows where it goes.
TEST_F(Frame, AimAJumpByPickingItsTargetInTheTree)
{
    const QString path = Write(QStringLiteral("jump.eex"), JumpFile());
    MakeFrame();
    DocumentFrame *child = Open(path);
    ASSERT_NE(child, nullptr);
    ScenarioView *view = child->GetView();
    ScenarioDocument *doc = child->GetDocument();
    ScenarioModel *model = view->GetScenarioModel();
    // Records: scene 0, section 1, code 2 (2), code 0 (3) holding the jump (4),
    // code 9 (5) and code 0 (6); the jump goes to the code 9.
    const TreeItem jump = ItemOfRecord(4);
    const QByteArray before = doc->GetScenario().RecordAt(4).params;
    const auto line = [&](int record) { return model->IndexOf(ItemOfRecord(record)).data().toString(); };
    view->setFocus();
    view->SelectItem(ItemOfRecord(5));
    EXPECT_FALSE(frame->Action(ID_EDIT_AIM_JUMP)->isEnabled());   // not a jump
    view->SelectItem(jump);
    EXPECT_EQ(model->IndexOf(jump).data(ScenarioModel::JumpTargetRole).toString(), line(5));
    Press(QKeySequence(QStringLiteral("Ctrl+Shift+J")));
    ASSERT_TRUE(view->IsAimingJump());
    EXPECT_EQ(frame->PromptPane()->text(), QStringLiteral("도전 대상으로 삼을 코드를 고르십시오 (Esc: 취소)"));

    // The section: refused with the save's reason, and the picking goes on.
    view->setCurrentIndex(model->IndexOf(ItemOfRecord(1)));
    Press(QKeySequence(Qt::Key_Return));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("직접도전 불능Section혹은Scene"));
    EXPECT_TRUE(view->IsAimingJump());
    EXPECT_EQ(doc->History().Count(), 0);

    // The arrows move to the code 0 that holds the jump; Enter takes it.
    view->setCurrentIndex(model->IndexOf(jump));
    Press(QKeySequence(Qt::Key_Up));
    ASSERT_EQ(view->currentIndex(), model->IndexOf(ItemOfRecord(3)));
    Press(QKeySequence(Qt::Key_Return));
    EXPECT_FALSE(view->IsAimingJump());
    EXPECT_EQ(frame->PromptPane()->text(), QStringLiteral("就绪"));
    int32_t target = -1;
    ASSERT_TRUE(doc->GetScenario().GetJumpTarget(4, target));
    EXPECT_EQ(target, 3);
    EXPECT_EQ(view->SelectedItem(), jump);
    EXPECT_EQ(doc->History().UndoName(), QStringLiteral("도전 대상 지정"));
    EXPECT_EQ(model->IndexOf(jump).data(ScenarioModel::JumpTargetRole).toString(), line(3));
    EXPECT_EQ(model->IndexOf(jump).data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("→ %1").arg(line(3)));
    // The line itself, as the export and the search read it, keeps its form.
    EXPECT_FALSE(model->IndexOf(jump).data().toString().contains(QStringLiteral("→")));

    Press(QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(doc->GetScenario().RecordAt(4).params, before);

    // A click on a line takes it too: the section's code 2.
    view->SelectItem(jump);
    Press(QKeySequence(QStringLiteral("Ctrl+Shift+J")));
    ASSERT_TRUE(view->IsAimingJump());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->IndexOf(ItemOfRecord(2))).center());
    QApplication::processEvents();
    EXPECT_FALSE(view->IsAimingJump());
    ASSERT_TRUE(doc->GetScenario().GetJumpTarget(4, target));
    EXPECT_EQ(target, 2);
    EXPECT_EQ(view->SelectedItem(), jump);

    // Esc gives up and changes nothing.
    const int steps = doc->History().Count();
    Press(QKeySequence(QStringLiteral("Ctrl+Shift+J")));
    ASSERT_TRUE(view->IsAimingJump());
    Press(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(view->IsAimingJump());
    EXPECT_EQ(frame->PromptPane()->text(), QStringLiteral("就绪"));
    EXPECT_EQ(doc->History().Count(), steps);
    EXPECT_EQ(boxes.size(), 1u);
}

// Search and replace in the pane: the 바꾸기 toggle shows the replacement
// and its buttons, the rows show each line's new text before anything
// changes, 모두 바꾸기 is one undo step per document, and a value the code
// page cannot hold changes nothing anywhere.
TEST_F(Frame, ReplaceAllInThePaneIsOneUndoStepPerDocument)
{
    MakeFrame();
    const QByteArray aBytes = File({Scene({SingleSection(Code(20, PStr("hello one")) + Code(9, P32(7)) + Code(20, PStr("hello two")) + Code(0))})});
    const QString a = Write(QStringLiteral("a.eex"), aBytes);
    const QString b = Write(QStringLiteral("b.eex"), File({Scene({SingleSection(Code(20, PStr("hello three")) + Code(0))})}));
    DocumentFrame *first = Open(a);
    DocumentFrame *second = Open(b);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    frame->MdiArea()->setActiveSubWindow(first);
    first->GetView()->setFocus();
    Press(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    SearchPane *pane = frame->GetSearchPane();
    pane->ScopeBox()->setCurrentIndex(1);   // texts
    QTest::keyClicks(pane->PatternEdit(), QStringLiteral("hello"));
    Press(QKeySequence(Qt::Key_Return));
    ASSERT_EQ(pane->RowCount(), 2);

    EXPECT_FALSE(pane->ReplacementEdit()->isVisible());
    EXPECT_EQ(pane->ReplaceToggle()->text(), QStringLiteral("바꾸기"));
    pane->ReplaceToggle()->click();
    ASSERT_TRUE(pane->ReplacementEdit()->isVisible());
    EXPECT_EQ(pane->ReplacementEdit()->accessibleName(), QStringLiteral("바꿀 내용"));
    EXPECT_EQ(pane->ReplaceButton()->text(), QStringLiteral("바꾸기"));
    EXPECT_EQ(pane->ReplaceAllButton()->text(), QStringLiteral("모두 바꾸기"));
    QTest::keyClicks(pane->ReplacementEdit(), QStringLiteral("bye"));
    // Old and new, side by side, before anything changes.
    EXPECT_EQ(ResultCell(pane, 0, SearchResultModel::LineColumn), QStringLiteral("14:대화 hello one"));
    EXPECT_EQ(ResultCell(pane, 0, SearchResultModel::NewLineColumn), QStringLiteral("14:대화 bye one"));
    EXPECT_EQ(ResultCell(pane, 1, SearchResultModel::NewLineColumn), QStringLiteral("14:대화 bye two"));
    EXPECT_FALSE(first->GetDocument()->IsModified());

    pane->ReplaceAllButton()->click();
    QApplication::processEvents();
    ScenarioDocument *docA = first->GetDocument();
    EXPECT_EQ(docA->History().Count(), 1);
    EXPECT_EQ(docA->History().UndoName(), QStringLiteral("바꾸기"));
    EXPECT_EQ(ResultCell(pane, 0, SearchResultModel::LineColumn), QStringLiteral("14:대화 bye one"));
    EXPECT_EQ(pane->Summary()->text(), QStringLiteral("2개 코드를 바꿈"));
    EXPECT_FALSE(second->GetDocument()->IsModified());
    first->GetView()->setFocus();
    Press(QKeySequence(QStringLiteral("Ctrl+Z")));
    QByteArray image;
    ASSERT_TRUE(SaveScenarioToBytes(docA->Tree(), docA->GetScenario(), image).ok);
    EXPECT_EQ(image, aBytes);

    // Every open document: one step in each.
    pane->findChildren<QCheckBox *>()[2]->setChecked(true);   // "열린 문서 전체"
    pane->PatternEdit()->setFocus();
    Press(QKeySequence(Qt::Key_Return));
    ASSERT_EQ(pane->RowCount(), 3);
    // A character the code page lacks: refused, the code selected, nothing changed.
    pane->ReplacementEdit()->setText(QStringLiteral("กา"));
    pane->ReplaceAllButton()->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("바꾸지 않았습니다: 14:대화 hello one"))) << boxes[0].text.toStdString();
    EXPECT_EQ(docA->History().Index(), 0);
    EXPECT_FALSE(second->GetDocument()->IsModified());
    pane->ReplacementEdit()->setText(QStringLiteral("bye"));
    pane->ReplaceAllButton()->click();
    EXPECT_EQ(docA->History().Index(), 1);
    EXPECT_EQ(second->GetDocument()->History().Count(), 1);
    EXPECT_EQ(pane->Summary()->text(), QStringLiteral("2개 문서에서 3개 코드를 바꿈"));

    // Replace alone takes the current row and moves on to the next.
    second->GetDocument()->History().Undo();
    docA->History().Undo();
    pane->SetCurrentRow(0);
    pane->ReplaceButton()->click();
    EXPECT_EQ(ResultCell(pane, 0, SearchResultModel::LineColumn), QStringLiteral("14:대화 bye one"));
    EXPECT_EQ(ResultCell(pane, 1, SearchResultModel::LineColumn), QStringLiteral("14:대화 hello two"));
    EXPECT_EQ(pane->CurrentRow(), 1);
}

// A file opened shows first: its problems are checked whole once the window
// has had its turn to paint, then the status bar counts them and the tree
// marks them.
TEST_F(Frame, OpeningShowsTheFileBeforeCheckingItsProblems)
{
    Scenario scratch;
    int code = -1, param = -1;
    for (int c = 0; c < CODE_COUNT && code < 0; ++c)
        for (int p = 0; p < CodeParamCount(c); ++p)
            if (CodeParamKind(c, p) == 2) {
                code = c, param = p;
                break;
            }
    ASSERT_GE(code, 0);
    const int r = scratch.AppendNewCode(code, 2);
    ASSERT_TRUE(scratch.WriteParamU16(r, param, 700));   // a warning
    const QString path = Write(QStringLiteral("w.eex"), File({Scene({SingleSection(Code(uint16_t(code), scratch.GetRecord(r).params) + Code(0))})}));
    MakeFrame();
    DocumentFrame *child = frame->Documents()->OpenDocumentFile(path);
    ASSERT_NE(child, nullptr);
    ProblemChecker &problems = child->GetDocument()->Problems();
    EXPECT_EQ(problems.FullChecks(), 0);
    EXPECT_EQ(frame->ProblemCountPane()->text(), QStringLiteral("문제 확인 중..."));
    QApplication::processEvents();
    EXPECT_EQ(problems.FullChecks(), 1);
    EXPECT_EQ(frame->ProblemCountPane()->text(), QStringLiteral("오류 0, 경고 1"));
    const TreeItem warned = child->GetDocument()->Tree().FindItemByRecord(4);
    EXPECT_FALSE(child->GetView()->GetScenarioModel()->IndexOf(warned).data(Qt::DecorationRole).isNull());
}

}   // namespace

// The story map: View > 이야기 지도 docks the pane; the list names each
// section; the picture, once laid out, takes a click to the tree; the node
// of the tree's current item is marked; an edit that aims a jump elsewhere
// draws the map again within a second; a missing exit is said.
TEST_F(Frame, StoryMapPaneDrawsFollowsEditsAndTakesClicks)
{
    MakeFrame();
    // Records: 0 scene, 1 section 1/1, 2 "3:else", 3 code 0, 4 talk "one",
    // 5 jump (to 6, the next code), 6 exit to R_07.eex, 7 code 0,
    // 8 section 1/2, 9 "3:else", 10 code 0, 11 talk "two", 12 code 0.
    const QByteArray first = Code(3) + Code(0) + Nested(Code(20, PStr("one")) + Code(118, P32(0)) + Code(17, P16(55, 13)) + Code(0));
    const QByteArray second = Code(3) + Code(0) + Nested(Code(20, PStr("two")) + Code(0));
    DocumentFrame *child = Open(Write(QStringLiteral("m.eex"), File({Scene({MultiSection(first), MultiSection(second)})})));
    ASSERT_NE(child, nullptr);
    ScenarioView *view = child->GetView();

    Trigger(ID_VIEW_STORY_MAP);
    QDockWidget *dock = frame->StoryMap()->Dock();
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(frame->Action(ID_VIEW_STORY_MAP)->isChecked());
    EXPECT_EQ(frame->Action(ID_VIEW_STORY_MAP)->text(), QStringLiteral("이야기 지도(&M)"));
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("이야기 지도"));
    StoryMapPane *pane = frame->StoryMap()->Pane();
    EXPECT_EQ(pane->Picture()->accessibleName(), QStringLiteral("이야기 지도 그림"));
    QTreeWidget *list = pane->List();
    EXPECT_EQ(list->accessibleName(), QStringLiteral("이야기 지도 목록"));
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("1/1: one"));
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("1/2: two"));
    EXPECT_EQ(list->topLevelItem(2)->text(0), QStringLiteral("R_07.eex (폴더에 없음)"));
    ASSERT_EQ(list->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->child(0)->text(0), QStringLiteral("→ R_07.eex (극본도전 6)"));
    EXPECT_TRUE(pane->Note()->text().contains(QStringLiteral("R_07.eex")));
    // The problems list says it as well.
    std::vector<QString> atExit;
    for (const Problem &p : child->GetDocument()->Problems().ProblemsAt(ItemOfRecord(6)))
        atExit.push_back(p.message);
    EXPECT_EQ(atExit, std::vector<QString>{QStringLiteral("a scenario jump to R_07.eex, which is not in the folder")});

    // Laid out off the window's thread; then a click on the second section
    // selects its first code and marks it.
    QTRY_VERIFY_WITH_TIMEOUT(!pane->LayoutPending() && !pane->NodeRect(1).isEmpty(), 20000);
    QGraphicsView *picture = pane->Picture();
    picture->centerOn(pane->NodeRect(1).center());
    QTest::mouseClick(picture->viewport(), Qt::LeftButton, {}, picture->mapFromScene(pane->NodeRect(1).center()));
    QApplication::processEvents();
    EXPECT_EQ(child->GetDocument()->Tree().GetRecordIndex(view->SelectedItem()), 9);
    EXPECT_EQ(pane->Highlighted(), 1);
    // The mark follows the tree's selection; the list's row takes it too.
    view->SelectItem(ItemOfRecord(4));
    QApplication::processEvents();
    EXPECT_EQ(pane->Highlighted(), 0);
    list->setCurrentItem(list->topLevelItem(1));
    emit list->itemActivated(list->topLevelItem(1), 0);
    EXPECT_EQ(child->GetDocument()->Tree().GetRecordIndex(view->SelectedItem()), 9);

    // Aiming the jump at the second section's talk: a new edge, drawn again.
    TreeCommands cmd(*child->GetDocument());
    ASSERT_FALSE(cmd.SetJumpTarget(ItemOfRecord(5), ItemOfRecord(11)).Refused());
    QTRY_VERIFY_WITH_TIMEOUT(pane->Dot().contains(QStringLiteral("\"1/1\" -> \"1/2\" [label=\"J 5\"]")), 1000);
    EXPECT_EQ(list->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->child(0)->text(0), QStringLiteral("← 1/1 (도전 5)"));
    QTRY_VERIFY_WITH_TIMEOUT(!pane->LayoutPending(), 20000);
    EXPECT_FALSE(pane->NodeRect(0).isEmpty());

    // Hidden from the menu; the command follows.
    Trigger(ID_VIEW_STORY_MAP);
    EXPECT_FALSE(dock->isVisible());
    EXPECT_FALSE(frame->Action(ID_VIEW_STORY_MAP)->isChecked());
}

// The folder's map: a row per file of the campaign and the missing one; the
// open file's row is marked; taking another file's row opens it; the picture
// is saved as SVG and PNG through the file dialog.
TEST_F(Frame, StoryMapOfTheFolderOpensFilesAndSavesPictures)
{
    MakeFrame();
    ASSERT_TRUE(WriteCampaign(dir.path(), 4));   // S_00, R_01, S_01, R_02
    DocumentFrame *child = Open(Path(QStringLiteral("S_00.eex")));
    ASSERT_NE(child, nullptr);
    Trigger(ID_VIEW_STORY_MAP);
    StoryMapPane *pane = frame->StoryMap()->Pane();
    const auto action = [pane](const QString &text) {
        for (QAction *a : pane->findChildren<QAction *>())
            if (a->text() == text)
                return a;
        return static_cast<QAction *>(nullptr);
    };
    ASSERT_NE(action(QStringLiteral("폴더")), nullptr);
    action(QStringLiteral("폴더"))->trigger();
    QTreeWidget *list = pane->List();
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("R_01.eex"), QStringLiteral("R_02.eex"), QStringLiteral("S_00.eex"),
                                 QStringLiteral("S_01.eex"), QStringLiteral("R_09.eex (폴더에 없음)")}));
    EXPECT_EQ(pane->Highlighted(), 2);
    emit list->itemActivated(list->topLevelItem(0), 0);
    QApplication::processEvents();
    ASSERT_NE(frame->Documents()->ActiveChild(), child);
    EXPECT_TRUE(frame->Documents()->ActiveChild()->GetDocument()->GetPathName().endsWith(QStringLiteral("/R_01.eex")));
    QTRY_VERIFY_WITH_TIMEOUT(pane->Highlighted() == 0 && !pane->LayoutPending(), 20000);

    // Saved through the dialog: SVG by default, PNG by its suffix.
    for (const QString &name : {QStringLiteral("map.svg"), QStringLiteral("map.png")}) {
        chosen.push_back({Path(name)});
        action(QStringLiteral("그림으로 저장..."))->trigger();
        QFile saved(Path(name));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = saved.readAll();
        if (name.endsWith(QStringLiteral("svg")))
            EXPECT_TRUE(bytes.contains("<svg") && bytes.contains("R_09.eex"));
        else
            EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    }
    EXPECT_EQ(dialogs.back().kind, FileDialogSeen::Save);
    EXPECT_TRUE(env.boxes.empty());
}

// The File menu's translation files: the texts out to a PO file; a
// translated one back in as one undo step, with the summary said; a PO file
// that drops a line break refused with its line, the document unchanged.
TEST_F(Frame, TranslationFilesGoOutAndComeBackAsOneStep)
{
    MakeFrame();
    // Records: 0 scene, 1 section, 2 "2:내부정보 Intro", 3 code 0, 4 talk "Hello\nworld", 5 code 0.
    DocumentFrame *child = Open(Write(QStringLiteral("t.eex"),
                                      File({Scene({SingleSection(Code(20, PStr("Hello\nworld")) + Code(0), "Intro")})})));
    ASSERT_NE(child, nullptr);
    ScenarioDocument *doc = child->GetDocument();
    const QByteArray before = doc->GetScenario().ParamsAt(4).toByteArray();

    chosen.push_back({Path(QStringLiteral("t.po"))});
    Trigger(ID_FILE_EXPORT_PO);
    EXPECT_EQ(dialogs.back().kind, FileDialogSeen::Save);
    EXPECT_EQ(dialogs.back().filter, QStringLiteral("번역 파일 (*.po)"));
    const QByteArray po = ReadAll(Path(QStringLiteral("t.po")));
    EXPECT_TRUE(po.contains("msgctxt \"14:대화 문자\"\nmsgid \"Hello\\nworld\"\nmsgstr \"\"\n")) << po.toStdString();

    // "안녕\n세계" for "Hello\nworld", in the document's code page (949).
    QByteArray translated = po;
    translated.replace("msgid \"Hello\\nworld\"\nmsgstr \"\"", "msgid \"Hello\\nworld\"\nmsgstr \"안녕\\n세계\"");
    ASSERT_TRUE(WriteAll(Path(QStringLiteral("ko.po")), translated));
    chosen.push_back({Path(QStringLiteral("ko.po"))});
    Trigger(ID_FILE_IMPORT_PO);
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes.back().icon, QMessageBox::Information);
    EXPECT_TRUE(env.boxes.back().text.endsWith(QStringLiteral("번역 1, 퍼지 건너뜀 0, 번역 없음 1, 맞는 문장 없음 0")))
        << env.boxes.back().text.toStdString();
    EXPECT_EQ(doc->GetScenario().ParamsAt(4).toByteArray(), PStr("\xbe\xc8\xb3\xe7\n\xbc\xbc\xb0\xe8"));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(frame->Action(ID_EDIT_UNDO)->statusTip(), QStringLiteral("실행 취소: 번역 가져오기"));
    // Asked for, the problems say which texts the import left untranslated.
    const auto messagesAt = [&](int record) {
        std::vector<QString> m;
        for (const Problem &p : doc->Problems().ProblemsAt(ItemOfRecord(record)))
            m.push_back(p.message);
        return m;
    };
    EXPECT_TRUE(messagesAt(2).empty());
    EXPECT_FALSE(frame->Action(ID_VIEW_TRANSLATION_WARNINGS)->isChecked());
    Trigger(ID_VIEW_TRANSLATION_WARNINGS);
    EXPECT_EQ(messagesAt(2), std::vector<QString>{QStringLiteral("translation missing")});
    EXPECT_TRUE(messagesAt(4).empty());
    Trigger(ID_EDIT_UNDO);
    EXPECT_EQ(doc->GetScenario().ParamsAt(4).toByteArray(), before);
    EXPECT_EQ(messagesAt(2), std::vector<QString>{QStringLiteral("translation missing")});
    Trigger(ID_VIEW_TRANSLATION_WARNINGS);
    EXPECT_TRUE(messagesAt(2).empty());

    QByteArray dropped = po;
    dropped.replace("msgid \"Hello\\nworld\"\nmsgstr \"\"", "msgid \"Hello\\nworld\"\nmsgstr \"Hello world\"");
    ASSERT_TRUE(WriteAll(Path(QStringLiteral("bad.po")), dropped));
    const int msgidLine = int(dropped.left(dropped.indexOf("msgid \"Hello")).count('\n')) + 1;
    chosen.push_back({Path(QStringLiteral("bad.po"))});
    Trigger(ID_FILE_IMPORT_PO);
    ASSERT_EQ(env.boxes.size(), 2u);
    EXPECT_EQ(env.boxes.back().icon, QMessageBox::Warning);
    EXPECT_TRUE(env.boxes.back().text.startsWith(QDir::toNativeSeparators(Path(QStringLiteral("bad.po"))) +
                                                 QStringLiteral(":%1: ").arg(msgidLine)))
        << env.boxes.back().text.toStdString();
    EXPECT_EQ(doc->GetScenario().ParamsAt(4).toByteArray(), before);
}

// 보조 > 스크립트 실행: the script runs on the active document, what it prints
// is in the pane "스크립트 출력", its edits are one undo step named after the
// file; a script that throws is undone and says where; scripts in the user's
// folder are the submenu's items.
// The window's events go on while a script runs; one that would close the
// document under it (opening a file replaces the untouched new document)
// leaves that document open until the script has ended.
TEST_F(Frame, NothingClosesTheDocumentAScriptRunsOn)
{
    MakeFrame();
    DocumentFrame *fresh = frame->Documents()->NewDocument();
    ASSERT_NE(fresh, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->Documents()->ActiveChild(), fresh);
    const QPointer<DocumentFrame> running(fresh);
    const QString other = Write(QStringLiteral("o.eex"), File({Scene({SingleSection(Code(9, P32(7)) + Code(0))})}));
    chosen.push_back({Write(QStringLiteral("loop.js"), "for (;;) {}")});
    bool opened = false;
    QTimer::singleShot(50, [&] {
        opened = frame->Documents()->OpenDocumentFile(other) != nullptr;
        if (running)
            running->CloseWithoutPrompt();
        QTimer::singleShot(100, [&] { frame->Scripts()->Stop(); });
    });
    Trigger(ID_TOOLS_RUN_SCRIPT);
    EXPECT_TRUE(opened);
    ASSERT_FALSE(running.isNull());
    EXPECT_FALSE(running->IsClosed());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(running.isNull());
    EXPECT_EQ(frame->Documents()->Children().size(), 2);
    // Once the script has ended, the document closes as any other.
    running->CloseWithoutPrompt();
    EXPECT_TRUE(running->IsClosed());
}

TEST_F(Frame, AScriptRunsFromTheMenuAsOneUndoStep)
{
    MakeFrame();
    // Records: 0 scene, 1 section, 2 "2:내부정보 Intro", 3 code 0, 4 "9:지연" 7, 5 code 0.
    DocumentFrame *child = Open(Write(QStringLiteral("t.eex"), File({Scene({SingleSection(Code(9, P32(7)) + Code(0), "Intro")})})));
    ASSERT_NE(child, nullptr);
    ScenarioDocument *doc = child->GetDocument();
    const QByteArray before = doc->GetScenario().ParamsAt(4).toByteArray();
    const QString script = Write(QStringLiteral("longer.js"),
                                 "var d = scenario.codes(9)[0]; d.setParam(0, d.params[0] * 3); print('now', d.line);");
    chosen.push_back({script});
    Trigger(ID_TOOLS_RUN_SCRIPT);
    ScriptCommands *scripts = frame->Scripts();
    ASSERT_NE(scripts->Dock(), nullptr);
    EXPECT_EQ(scripts->Dock()->windowTitle(), QStringLiteral("스크립트 출력"));
    QPlainTextEdit *out = scripts->Pane()->Output();
    EXPECT_EQ(out->accessibleName(), QStringLiteral("스크립트 출력"));
    EXPECT_TRUE(out->toPlainText().contains(QStringLiteral("now 9:지연 21"))) << out->toPlainText().toStdString();
    EXPECT_EQ(doc->GetScenario().ParamsAt(4).toByteArray(), P32(21));
    EXPECT_EQ(frame->Action(ID_EDIT_UNDO)->statusTip(), QStringLiteral("실행 취소: longer.js"));
    EXPECT_FALSE(scripts->Pane()->StopButton()->isEnabled());
    Trigger(ID_EDIT_UNDO);
    EXPECT_EQ(doc->GetScenario().ParamsAt(4).toByteArray(), before);

    const QString bad = Write(QStringLiteral("bad.js"), "scenario.codes(9)[0].setParam(0, 1);\nscenario.remove(scenario.codes(0)[0]);");
    chosen.push_back({bad});
    Trigger(ID_TOOLS_RUN_SCRIPT);
    EXPECT_TRUE(out->toPlainText().contains(QStringLiteral("bad.js:2: Error: 事件结束代码不允许删除")))
        << out->toPlainText().toStdString() << dialogs.size() << " " << chosen.size();
    EXPECT_EQ(doc->GetScenario().ParamsAt(4).toByteArray(), before);

    // The user's folder: its scripts are the submenu's items.
    ASSERT_TRUE(QDir().mkpath(ScriptCommands::ScriptsFolder()));
    const QString mine = QDir(ScriptCommands::ScriptsFolder()).filePath(QStringLiteral("zz-test-hello.js"));
    ASSERT_TRUE(WriteAll(mine, "print('hello from the folder');"));
    QMenu *menu = nullptr;
    for (QAction *a : frame->menuBar()->actions())
        if (a->menu() && a->menu()->title() == QStringLiteral("보조(&H)"))
            for (QAction *b : a->menu()->actions())
                if (b->menu() && b->text() == QStringLiteral("스크립트"))
                    menu = b->menu();
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    QAction *item = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("zz-test-hello"))
            item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(out->toPlainText().contains(QStringLiteral("hello from the folder")));
    QFile::remove(mine);
}
