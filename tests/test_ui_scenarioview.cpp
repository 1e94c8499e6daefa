// The scenario view and its item model: the tree as the core holds it, the
// line colours, the commands of the Edit and Search menus with their refusal
// boxes, and selection and expansion surviving every edit.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "codeclipboard.h"
#include "codeline.h"
#include "commandids.h"
#include "gamedata.h"
#include "messages.h"
#include "qtprint.h"
#include "scenariobuilder.h"
#include "scenariodocument.h"
#include "scenariomodel.h"
#include "scenarioview.h"
#include "testfiles.h"

using namespace qmtest;

namespace {

// One application for the whole run, never destroyed: tearing it down in the
// exit handlers would run after Qt's own statics are gone.
QApplication &App()
{
    static int argc = 1;
    static char name[] = "test_ui_scenarioview";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// Scene 1, one section:      2 0( 9 1 18(9 0) 1 118(0) 119 4 0(0) 0 )
//   the two code 1s start sub-events: heads 18 and 118, each with its code 0.
// Scene 2, two sections:     s(3 0(118 0))  s(0)
//   a plain jump, to the code 0 after it.
QByteArray SampleFile()
{
    const QByteArray body = Code(9, P32(5)) +
                            Code(1) + Code(18, PStr("q") + P16(2, 3)) + Nested(Code(9, P32(1)) + Code(0)) +
                            Code(1) + Code(118, P32(2)) + Nested(Code(0)) +
                            Code(119, DefaultParams(119)) +
                            Code(4, P16(38, 1)) + Code(0) + Nested(Code(0)) +
                            Code(0);
    const QByteArray scene1 = Scene({SingleSection(body)});
    const QByteArray scene2 = Scene({MultiSection(Code(3) + Code(0) + Nested(Code(118, P32(0)) + Code(0))),
                                     MultiSection(Code(0))});
    return File({scene1, scene2});
}

// A view that lets the test set the code of the last Find, which the Find
// dialog sets in the editor.
class TestView : public ScenarioView
{
public:
    using ScenarioView::ScenarioView;
    using ScenarioView::dragLeaveEvent;
    using ScenarioView::dropEvent;
    void SetFindCode(int code) { m_find.findCode = code; }
};

class ScenarioViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(dir.isValid());
        Open(SampleFile());
        SetMessageHook([this](const MessageSeen &m) {
            boxes.push_back(m);
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        SetMessageHook({});
    }

    void Open(const QByteArray &bytes)
    {
        view.reset();
        path = dir.filePath(QStringLiteral("sample.eex"));
        ASSERT_TRUE(WriteAll(path, bytes));
        doc = std::make_unique<ScenarioDocument>();
        const ScenarioDocument::OpenResult r = doc->OnOpenDocument(path);
        ASSERT_TRUE(r.opened);
        ASSERT_TRUE(r.message.isEmpty()) << r.message.toStdString();
        view = std::make_unique<TestView>(doc.get(), game);
        tester = std::make_unique<QAbstractItemModelTester>(
            view->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        view->resize(500, 700);
    }

    ScenarioTree &Tree() { return doc->Tree(); }
    Scenario &Scn() { return doc->GetScenario(); }
    ScenarioModel *Model() { return view->GetScenarioModel(); }
    TreeItem Nth(TreeItem parent, int n) { return Tree().Child(parent, n); }
    TreeItem SceneAt(int n) { return Nth(Tree().Root(), n); }
    // The block of scene 1's section (the children of its code 0).
    TreeItem Body() { return Nth(Nth(SceneAt(0), 0), 1); }
    TreeItem BodyCode(int n) { return Nth(Body(), n); }
    int64_t CodeOf(TreeItem item) { return Scn().GetCode(Tree().GetRecordIndex(item)); }
    bool Expanded(TreeItem item) { return view->isExpanded(Model()->IndexOf(item)); }

    // The tree as the model shows it: scenes "S", sections "s", codes by
    // number; then the colours: r red text, g green text, c cyan, y yellow,
    // R red background; children in parentheses.
    std::string Look(const QModelIndex &parent)
    {
        std::string out;
        const QAbstractItemModel *m = view->model();
        for (int row = 0; row < m->rowCount(parent); ++row) {
            const QModelIndex idx = m->index(row, 0, parent);
            if (row)
                out += ' ';
            const int64_t code = CodeOf(Model()->ItemAt(idx));
            out += code == CODE_SCENE ? "S" : code == CODE_SECTION ? "s" : std::to_string(code);
            const QVariant fg = idx.data(Qt::ForegroundRole);
            const QVariant bg = idx.data(Qt::BackgroundRole);
            if (fg.isValid() && fg.value<QColor>() == QColor(255, 0, 0))
                out += 'r';
            if (fg.isValid() && fg.value<QColor>() == QColor(0, 128, 0))
                out += 'g';
            if (bg.isValid()) {
                const QColor c = bg.value<QColor>();
                out += c == QColor(0, 255, 255) ? "c" : c == QColor(255, 255, 0) ? "y" : c == QColor(255, 0, 0) ? "R" : "?";
            }
            if (m->hasChildren(idx))
                out += "(" + Look(idx) + ")";
        }
        return out;
    }
    std::string Look() { return Look(Model()->IndexOf(Tree().Root())); }

    // Runs a command as the menu would: only when it is enabled.
    bool Run(unsigned id)
    {
        if (!view->IsCommandEnabled(id))
            return false;
        view->OnCommand(id);
        return true;
    }

    QTemporaryDir dir;
    QString path;
    GameData game;   // the built-in configuration and names
    std::unique_ptr<ScenarioDocument> doc;
    std::unique_ptr<TestView> view;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::vector<MessageSeen> boxes;
};

TEST_F(ScenarioViewTest, ModelShowsTheTreeWithItsColours)
{
    const QAbstractItemModel *m = view->model();
    ASSERT_EQ(m->rowCount(), 1);
    const QModelIndex root = m->index(0, 0);
    EXPECT_EQ(root.data().toString(), path);
    EXPECT_EQ(root.data(Qt::AccessibleTextRole).toString(), path);
    EXPECT_FALSE(root.data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(Look(), "S(s(2g 0(9 1r 18c(9 0c) 1r 118c(0c) 119R 4 0(0) 0))) S(s(3 0(118y 0)) s(0))");

    // Lines are the records' texts; the accessible text is the line.
    const QModelIndex delay = Model()->IndexOf(BodyCode(0));
    EXPECT_EQ(delay.data().toString(), QStringLiteral("9:지연 5"));
    EXPECT_EQ(delay.data(Qt::AccessibleTextRole).toString(), QStringLiteral("9:지연 5"));
    EXPECT_EQ(delay.parent(), Model()->IndexOf(Body()));
    EXPECT_EQ(Model()->IndexOf(SceneAt(1)).data().toString(), QStringLiteral("Scene"));
}

TEST_F(ScenarioViewTest, ModelMatchesTheCoreTreeOfAGeneratedScenario)
{
    std::mt19937 rng(77);
    GenOptions opt;
    opt.scenes = 6;
    opt.maxNesting = 4;
    Open(RandomScenario(rng, opt));
    // Every item, reached through the model, is the core's item at that place
    // and shows its record's line.
    int seen = 0;
    std::function<void(const QModelIndex &, TreeItem)> walk = [&](const QModelIndex &idx, TreeItem item) {
        ASSERT_EQ(Model()->ItemAt(idx), item);
        ASSERT_EQ(view->model()->rowCount(idx), Tree().ChildCount(item));
        if (item != Tree().Root()) {
            EXPECT_EQ(idx.data().toString(), CodeLineText(game, Tree().GetRecordIndex(item), Scn(), Wording::Shown));
        }
        ++seen;
        for (int row = 0; row < Tree().ChildCount(item); ++row) {
            const QModelIndex child = view->model()->index(row, 0, idx);
            ASSERT_EQ(child.parent(), idx);
            walk(child, Tree().Child(item, row));
        }
    };
    walk(view->model()->index(0, 0), Tree().Root());
    EXPECT_EQ(seen, Tree().ItemCount());
    EXPECT_GT(seen, 50);
}

// The rows of ink that a text leaves when drawn in font with nothing in the way.
int FreeInkRows(const QFont &font, const QString &text)
{
    const QFontMetrics fm(font);
    QImage img(fm.horizontalAdvance(text) + 20, fm.height() * 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(10, fm.height() * 2), text);
    }
    int rows = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                ++rows;
                break;
            }
    return rows;
}

// A line with Hangul beside "g" and "_" is drawn whole at any font size: the
// rows are as tall as the fonts the text falls back to, not only the Latin one.
// A drag's hint in the status bar ends with the drag: leaving the view or
// dropping asks for the idle prompt back.
TEST_F(ScenarioViewTest, ADragsHintEndsWithTheDrag)
{
    QSignalSpy prompts(view.get(), &ScenarioView::promptRequested);
    QDragLeaveEvent leave;
    view->dragLeaveEvent(&leave);
    ASSERT_EQ(prompts.count(), 1);
    EXPECT_TRUE(prompts.takeFirst().at(0).toString().isEmpty());
    QMimeData nothing;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &nothing, Qt::LeftButton, Qt::NoModifier);
    view->dropEvent(&drop);
    ASSERT_GE(prompts.count(), 1);
    EXPECT_TRUE(prompts.first().at(0).toString().isEmpty());
}

TEST_F(ScenarioViewTest, RowsShowTheWholeHeightOfTheirText)
{
    Open(File({Scene({SingleSection(Code(0), QByteArray("Logo_gy \xC7\xD1\xB1\xDB"))})}));
    view->show();
    const TreeItem line = Nth(Nth(Nth(Tree().Root(), 0), 0), 0);
    ASSERT_EQ(CodeOf(line), 2);
    const QModelIndex idx = Model()->IndexOf(line);
    const QString text = idx.data().toString();
    ASSERT_TRUE(text.contains(QStringLiteral("Logo_gy"))) << text.toStdString();
    for (int points : {9, 14, 24}) {
        SCOPED_TRACE(points);
        QFont font = QApplication::font();
        font.setPointSize(points);
        view->setFont(font);
        view->doItemsLayout();
        QApplication::processEvents();
        const QImage shot = view->viewport()->grab().toImage();
        const QRect r = view->visualRect(idx).intersected(shot.rect());
        ASSERT_FALSE(r.isEmpty());
        const QRgb background = shot.pixel(r.right() - 1, r.top());
        int rows = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixel(x, y) != background) {
                    ++rows;
                    break;
                }
        EXPECT_GE(rows, FreeInkRows(font, text)) << "row height " << r.height();
    }
}

TEST_F(ScenarioViewTest, OpeningExpandsScenesAndSectionsOnly)
{
    EXPECT_TRUE(Expanded(Tree().Root()));
    EXPECT_TRUE(Expanded(SceneAt(0)));
    EXPECT_TRUE(Expanded(SceneAt(1)));
    EXPECT_TRUE(Expanded(Nth(SceneAt(0), 0)));
    EXPECT_TRUE(Expanded(Nth(SceneAt(1), 0)));
    EXPECT_FALSE(Expanded(Body()));                          // the section's block
    EXPECT_FALSE(Expanded(BodyCode(2)));                     // a sub-event head
    EXPECT_FALSE(Expanded(Nth(Nth(SceneAt(1), 0), 1)));      // a test chain's block
    EXPECT_EQ(view->SelectedItem(), Tree().Root());
}

TEST_F(ScenarioViewTest, NewDocumentShowsTheMinimalTree)
{
    view.reset();
    doc = std::make_unique<ScenarioDocument>();
    doc->OnNewDocument();
    view = std::make_unique<TestView>(doc.get(), game);
    EXPECT_EQ(Look(), "S(s(2g 0(0)))");
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), QStringLiteral("Scenario"));
    EXPECT_TRUE(Expanded(Nth(SceneAt(0), 0)));
    EXPECT_FALSE(Expanded(Nth(Nth(SceneAt(0), 0), 1)));
}

TEST_F(ScenarioViewTest, StatusTextFollowsTheSelection)
{
    QSignalSpy status(view.get(), &ScenarioView::statusTextChanged);
    const TreeItem delay = BodyCode(0);
    view->SelectItem(delay);
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(0).toString(),
              QStringLiteral("명령ID:%1").arg(Tree().GetRecordIndex(delay)));
    EXPECT_EQ(view->SelectedItem(), delay);
    EXPECT_TRUE(Expanded(Body()));   // its block was opened to show it
    view->SelectItem(Tree().Root());
    EXPECT_EQ(status.last().at(0).toString(), QString());
}

TEST_F(ScenarioViewTest, DeleteKeepsUntouchedSelectionAndExpansion)
{
    // Open a sub-event head's block and the body, then delete the code before them.
    view->SelectItem(Nth(BodyCode(2), 0));
    const TreeItem head = BodyCode(2);
    ASSERT_TRUE(Expanded(head));
    view->SelectItem(BodyCode(0));
    ASSERT_TRUE(Run(ID_EDIT_DELETE));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Look(), "S(s(2g 0(1r 18c(9 0c) 1r 118c(0c) 119R 4 0(0) 0))) S(s(3 0(118y 0)) s(0))");
    EXPECT_TRUE(Expanded(head));
    EXPECT_TRUE(Expanded(Body()));
    EXPECT_EQ(view->SelectedItem(), BodyCode(0));   // the next line takes the selection
    EXPECT_TRUE(doc->IsModified());

    // Deleting the code 1 before the head: the head is no longer a sub-event's
    // head and loses its colour, and so does its code 0.
    ASSERT_TRUE(Run(ID_EDIT_DELETE));
    EXPECT_EQ(Look(), "S(s(2g 0(18(9 0) 1r 118c(0c) 119R 4 0(0) 0))) S(s(3 0(118y 0)) s(0))");
    EXPECT_EQ(view->SelectedItem(), head);
    EXPECT_TRUE(Expanded(head));

    // The last line of a block: the previous one is selected.
    view->SelectItem(Nth(SceneAt(1), 1));
    ASSERT_TRUE(Run(ID_EDIT_DELETE));
    EXPECT_EQ(view->SelectedItem(), Nth(SceneAt(1), 0));
}

TEST_F(ScenarioViewTest, MoveSelectsTheMovedItemAndKeepsExpansion)
{
    const TreeItem head = BodyCode(2);
    view->SelectItem(Nth(head, 0));   // opens the head and the body
    const TreeItem jump = BodyCode(4);

    // A childless item moves: it is put back as a new item and selected.
    view->SelectItem(BodyCode(5));   // 119
    ASSERT_TRUE(Run(ID_EDIT_MOVE_UP));
    EXPECT_EQ(Look(), "S(s(2g 0(9 1r 18c(9 0c) 1r 119c 118y(0) 4 0(0) 0))) S(s(3 0(118y 0)) s(0))");
    EXPECT_EQ(CodeOf(view->SelectedItem()), 119);
    EXPECT_EQ(view->SelectedItem(), BodyCode(4));
    EXPECT_TRUE(Expanded(head));
    ASSERT_TRUE(Run(ID_EDIT_MOVE_DOWN));
    EXPECT_EQ(Look(), "S(s(2g 0(9 1r 18c(9 0c) 1r 118c(0c) 119R 4 0(0) 0))) S(s(3 0(118y 0)) s(0))");
    EXPECT_EQ(view->SelectedItem(), BodyCode(5));

    // An item with children moves by its childless neighbour changing sides;
    // it stays selected and open.
    view->SelectItem(Nth(jump, 0));
    view->SelectItem(jump);
    ASSERT_TRUE(Expanded(jump));
    ASSERT_TRUE(Run(ID_EDIT_MOVE_DOWN));
    EXPECT_EQ(Look(), "S(s(2g 0(9 1r 18c(9 0c) 1r 119c 118y(0) 4 0(0) 0))) S(s(3 0(118y 0)) s(0))");
    EXPECT_EQ(view->SelectedItem(), jump);
    EXPECT_EQ(Tree().ChildRow(jump), 5);
    EXPECT_TRUE(Expanded(jump));
    EXPECT_TRUE(Expanded(head));
}

TEST_F(ScenarioViewTest, CutCopyPasteKeepSelectionAndExpansion)
{
    const TreeItem head = BodyCode(2);
    view->SelectItem(Nth(head, 0));
    const TreeItem test3 = Nth(Nth(SceneAt(1), 0), 0);
    view->SelectItem(Nth(Nth(Nth(SceneAt(1), 0), 1), 0));   // opens scene 2's test block
    const TreeItem block2 = Nth(Nth(SceneAt(1), 0), 1);
    ASSERT_TRUE(Expanded(block2));

    // Copy the sub-event head with its block, paste it before the test code
    // of scene 2: the copy lands at depth 2 and the selection stays.
    view->SelectItem(head);
    EXPECT_FALSE(view->IsCommandEnabled(ID_EDIT_PASTE));
    QSignalSpy state(view.get(), &ScenarioView::commandStateChanged);
    ASSERT_TRUE(Run(ID_EDIT_COPY));
    EXPECT_FALSE(state.isEmpty());
    view->SelectItem(test3);
    ASSERT_TRUE(Run(ID_EDIT_PASTE));
    EXPECT_EQ(Look(), "S(s(2g 0(9 1r 18c(9 0c) 1r 118c(0c) 119R 4 0(0) 0))) S(s(18(9 0) 3 0(118y 0)) s(0))");
    EXPECT_EQ(view->SelectedItem(), test3);
    EXPECT_TRUE(Expanded(head));
    EXPECT_TRUE(Expanded(block2));
    const TreeItem pasted = Nth(Nth(SceneAt(1), 0), 0);
    EXPECT_EQ(Scn().GetDepth(Tree().GetRecordIndex(pasted)), 2);
    EXPECT_EQ(Scn().GetDepth(Tree().GetRecordIndex(Nth(pasted, 0))), 3);

    // Cut the pasted copy: the next line is selected, and it can be pasted again.
    view->SelectItem(pasted);
    ASSERT_TRUE(Run(ID_EDIT_CUT));
    EXPECT_EQ(view->SelectedItem(), test3);
    EXPECT_EQ(Look(), "S(s(2g 0(9 1r 18c(9 0c) 1r 118c(0c) 119R 4 0(0) 0))) S(s(3 0(118y 0)) s(0))");
    EXPECT_TRUE(Expanded(block2));

    // A whole scene copied onto the first scene: a full copy before it.
    view->SelectItem(SceneAt(1));
    ASSERT_TRUE(Run(ID_EDIT_COPY));
    view->SelectItem(SceneAt(0));
    const TreeItem first = SceneAt(0);
    ASSERT_TRUE(Run(ID_EDIT_PASTE));
    EXPECT_EQ(Look(), "S(s(3 0(118y 0)) s(0)) S(s(2g 0(9 1r 18c(9 0c) 1r 118c(0c) 119R 4 0(0) 0))) "
                      "S(s(3 0(118y 0)) s(0))");
    EXPECT_EQ(view->SelectedItem(), first);
    EXPECT_TRUE(Expanded(head));
    EXPECT_TRUE(Expanded(block2));
    EXPECT_TRUE(boxes.empty());
}

// Each refused command shows its text in an error box and changes nothing,
// the selection included.
TEST_F(ScenarioViewTest, RefusalsShowTheirTextAndKeepTheSelection)
{
    struct Case {
        const char *name;
        std::function<TreeItem()> select;
        std::function<void()> before;
        unsigned command;
        const char16_t *text;
    };
    const auto nothing = [] {};
    const std::vector<Case> cases = {
        {"delete code 0", [&] { return BodyCode(8); }, nothing, ID_EDIT_DELETE, u"事件结束代码不允许删除"},
        {"delete top code 2", [&] { return Nth(Nth(SceneAt(0), 0), 0); }, nothing, ID_EDIT_DELETE,
         u"顶层的Code2不能删除"},
        {"delete only section", [&] { return Nth(SceneAt(0), 0); }, nothing, ID_EDIT_DELETE,
         u"唯一的Section或Scene삭제불능"},
        {"cut code 0", [&] { return BodyCode(8); }, nothing, ID_EDIT_CUT, u"事件结束代码不允许删除"},
        {"move two parents", [&] { return SceneAt(0); }, nothing, ID_EDIT_MOVE_DOWN, u"无法移动两个含子项的节点"},
        {"paste section on code", [&] { return BodyCode(0); },
         [&] { view->SelectItem(Nth(SceneAt(1), 0)); view->OnCommand(ID_EDIT_COPY); }, ID_EDIT_PASTE,
         u"粘贴目标不匹配"},
        {"paste on top code 2", [&] { return Nth(Nth(SceneAt(0), 0), 0); },
         [&] { view->SelectItem(BodyCode(0)); view->OnCommand(ID_EDIT_COPY); }, ID_EDIT_PASTE,
         u"不能在这里复制代码"},
        {"paste code 0", [&] { return BodyCode(0); },
         [&] { view->SelectItem(BodyCode(8)); view->OnCommand(ID_EDIT_COPY); }, ID_EDIT_PASTE,
         u"事件结束代码不允许复制"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        const TreeItem sel = c.select();
        view->SelectItem(sel);
        const std::string look = Look();
        boxes.clear();
        view->OnCommand(c.command);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
        EXPECT_EQ(boxes[0].text, QString::fromUtf16(c.text));
        EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
        EXPECT_EQ(view->SelectedItem(), sel);
        EXPECT_EQ(Look(), look);
    }
    // The refused cut left the clipboard empty.
    view->SelectItem(BodyCode(8));
    view->OnCommand(ID_EDIT_COPY);
    view->SelectItem(BodyCode(8));
    view->OnCommand(ID_EDIT_CUT);
    EXPECT_TRUE(doc->Clipboard().IsEmpty());
    EXPECT_FALSE(view->IsCommandEnabled(ID_EDIT_PASTE));
}

TEST_F(ScenarioViewTest, EnableRulesFollowTheSelection)
{
    view->SelectItem(Tree().Root());
    EXPECT_FALSE(view->IsCommandEnabled(ID_EDIT_DELETE));
    EXPECT_FALSE(view->IsCommandEnabled(ID_EDIT_COPY));
    EXPECT_FALSE(view->IsCommandEnabled(ID_EDIT_MOVE_UP));
    EXPECT_TRUE(view->IsCommandEnabled(ID_EDIT_EXPAND_ALL));
    view->SelectItem(SceneAt(0));
    EXPECT_FALSE(view->IsCommandEnabled(ID_EDIT_MOVE_UP));
    EXPECT_TRUE(view->IsCommandEnabled(ID_EDIT_MOVE_DOWN));
    EXPECT_TRUE(view->IsCommandEnabled(ID_EDIT_DELETE));
    EXPECT_FALSE(view->IsCommandEnabled(ID_EDIT_GOTO));
    view->SelectItem(BodyCode(4));
    EXPECT_TRUE(view->IsCommandEnabled(ID_EDIT_GOTO));
    // Edit and the inserts want a line below the root; the searches a tree
    // with content; the character table is always there.
    for (unsigned id : {ID_EDIT_EDIT, ID_EDIT_INSERT, ID_EDIT_INSERT_SUBEVENT}) {
        EXPECT_TRUE(view->HandlesCommand(id)) << id;
        EXPECT_TRUE(view->IsCommandEnabled(id)) << id;
    }
    for (unsigned id : {ID_SEARCH_FIND, ID_SEARCH_VAR_LIST, ID_OPTION_CHAR_LIST})
        EXPECT_TRUE(view->IsCommandEnabled(id)) << id;
    view->SelectItem(Tree().Root());
    for (unsigned id : {ID_EDIT_EDIT, ID_EDIT_INSERT, ID_EDIT_INSERT_SUBEVENT})
        EXPECT_FALSE(view->IsCommandEnabled(id)) << id;
    EXPECT_FALSE(view->HandlesCommand(ID_FILE_SAVE));
    EXPECT_FALSE(view->IsCommandEnabled(ID_SEARCH_FIND_NEXT));
}

TEST_F(ScenarioViewTest, FindNextAndGotoSelectTheirItems)
{
    view->SetFindCode(118);
    ASSERT_TRUE(view->IsCommandEnabled(ID_SEARCH_FIND_NEXT));
    view->SelectItem(Tree().Root());
    ASSERT_TRUE(Run(ID_SEARCH_FIND_NEXT));
    EXPECT_EQ(view->SelectedItem(), BodyCode(4));
    EXPECT_TRUE(Expanded(Body()));
    ASSERT_TRUE(Run(ID_SEARCH_FIND_NEXT));
    const TreeItem lastJump = Nth(Nth(Nth(SceneAt(1), 0), 1), 0);
    EXPECT_EQ(view->SelectedItem(), lastJump);
    ASSERT_TRUE(Run(ID_SEARCH_FIND_NEXT));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("항수색미해결"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(view->SelectedItem(), lastJump);

    // Goto follows the jump to the code 0 after it.
    ASSERT_TRUE(Run(ID_EDIT_GOTO));
    EXPECT_EQ(view->SelectedItem(), Nth(Nth(Nth(SceneAt(1), 0), 1), 1));
    // A jump whose target was deleted: the box, and the selection stays.
    view->SelectItem(BodyCode(4));
    ASSERT_TRUE(Run(ID_EDIT_GOTO));
    const TreeItem target = view->SelectedItem();
    ASSERT_EQ(Tree().Parent(target), BodyCode(4));
    boxes.clear();
    // A copy of the jump keeps naming the original's target; delete the original.
    view->SelectItem(BodyCode(4));
    ASSERT_TRUE(Run(ID_EDIT_COPY));
    view->SelectItem(BodyCode(4));
    const int jumpRecord = Tree().GetRecordIndex(BodyCode(4));
    ASSERT_TRUE(Run(ID_EDIT_PASTE));
    view->SelectItem(BodyCode(5));
    ASSERT_EQ(Tree().GetRecordIndex(BodyCode(5)), jumpRecord);
    ASSERT_TRUE(Run(ID_EDIT_DELETE));
    view->SelectItem(BodyCode(4));
    ASSERT_TRUE(Run(ID_EDIT_GOTO));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("무효인도전"));
    EXPECT_EQ(view->SelectedItem(), BodyCode(4));
}

TEST_F(ScenarioViewTest, ExpandAllOpensOnlyTheSelectedSubtree)
{
    view->SelectItem(SceneAt(1));
    view->collapse(Model()->IndexOf(Body()));
    ASSERT_TRUE(Run(ID_EDIT_EXPAND_ALL));
    EXPECT_TRUE(Expanded(Nth(Nth(SceneAt(1), 0), 1)));
    EXPECT_FALSE(Expanded(Body()));
    view->SelectItem(Tree().Root());
    ASSERT_TRUE(Run(ID_EDIT_EXPAND_ALL));
    Tree().ForEachInTreeOrder([&](TreeItem it) {
        if (Tree().HasChildren(it)) {
            EXPECT_TRUE(Expanded(it)) << Tree().GetRecordIndex(it);
        }
    });
    EXPECT_EQ(view->SelectedItem(), Tree().Root());
}

TEST_F(ScenarioViewTest, RightClickSelectsTheItemAndAsksForTheMenu)
{
    view->show();
    QSignalSpy menu(view.get(), &ScenarioView::contextMenuRequested);
    const TreeItem delay = BodyCode(0);
    view->SelectItem(delay);
    const TreeItem scene = SceneAt(1);
    view->scrollToTop();
    const QRect r = view->visualRect(Model()->IndexOf(scene));
    ASSERT_TRUE(r.isValid());
    const QPoint at = r.center();
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent onItem(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &onItem);
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu[0].at(0).toPoint(), view->viewport()->mapToGlobal(at));
    EXPECT_EQ(view->SelectedItem(), scene);

    // Empty space below the last line: no menu, the selection stays.
    const QPoint empty(5, view->viewport()->height() - 3);
    ASSERT_FALSE(view->indexAt(empty).isValid());
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, empty);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, empty);
    QContextMenuEvent onNothing(QContextMenuEvent::Mouse, empty, view->viewport()->mapToGlobal(empty));
    QApplication::sendEvent(view->viewport(), &onNothing);
    EXPECT_EQ(menu.size(), 1);
    EXPECT_EQ(view->SelectedItem(), scene);

    // The menu key: the menu of the selected line, shown at that line.
    QContextMenuEvent fromKeys(QContextMenuEvent::Keyboard, QPoint(0, 0), view->viewport()->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(view->viewport(), &fromKeys);
    ASSERT_EQ(menu.size(), 2);
    const QRect line = view->visualRect(Model()->IndexOf(scene));
    EXPECT_TRUE(line.contains(view->viewport()->mapFromGlobal(menu[1].at(0).toPoint()) - QPoint(0, 1)));
    EXPECT_EQ(view->SelectedItem(), scene);
}

TEST_F(ScenarioViewTest, SaveRenumbersTheStatusText)
{
    // Delete a code so that the save renumbers the records after it.
    view->SelectItem(BodyCode(0));
    ASSERT_TRUE(Run(ID_EDIT_DELETE));
    const TreeItem sel = view->SelectedItem();
    const int before = Tree().GetRecordIndex(sel);
    QSignalSpy status(view.get(), &ScenarioView::statusTextChanged);
    ASSERT_TRUE(doc->OnSaveDocument(dir.filePath(QStringLiteral("saved.eex"))).ok);
    const int after = Tree().GetRecordIndex(sel);
    ASSERT_NE(before, after);
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("명령ID:%1").arg(after));
    EXPECT_EQ(view->SelectedItem(), sel);
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), dir.filePath(QStringLiteral("saved.eex")));
}

// Moves made by the tree itself (as undo and redo make them) reach the view
// as row moves: the moved subtree keeps its expansion and the selection.
TEST_F(ScenarioViewTest, TreeMovesKeepSelectionAndExpansion)
{
    const TreeItem head = BodyCode(2);    // 18 with its block
    const TreeItem chain = BodyCode(7);   // code 0 with its block
    view->SelectItem(Nth(chain, 0));
    view->SelectItem(Nth(head, 0));
    const TreeItem inner = Nth(head, 0);
    ASSERT_TRUE(Expanded(chain));
    const QPersistentModelIndex headIndex = Model()->IndexOf(head);

    struct Case {
        const char *name;
        TreeItem parent;
        int row;   // counted after taking the item out
        const char *look;
    };
    const TreeItem scene2Block = Nth(Nth(SceneAt(1), 0), 1);
    const std::vector<Case> cases = {
        {"down within its block", Body(), 5, "S(s(2g 0(9 1r 1rc 118c(0c) 119R 18(9 0) 4 0(0) 0))) S(s(3 0(118y 0)) s(0))"},
        {"up within its block", Body(), 0, "S(s(2g 0(18(9 0) 9 1r 1rc 118c(0c) 119R 4 0(0) 0))) S(s(3 0(118y 0)) s(0))"},
        {"to its old place", Body(), 2, "S(s(2g 0(9 1r 18c(9 0c) 1r 118c(0c) 119R 4 0(0) 0))) S(s(3 0(118y 0)) s(0))"},
        {"same place", Body(), 2, "S(s(2g 0(9 1r 18c(9 0c) 1r 118c(0c) 119R 4 0(0) 0))) S(s(3 0(118y 0)) s(0))"},
        {"into another scene", scene2Block, 1, "S(s(2g 0(9 1r 1rc 118c(0c) 119R 4 0(0) 0))) S(s(3 0(118y 18(9 0) 0)) s(0))"},
        {"to the end of its old block", Body(), 8, "S(s(2g 0(9 1r 1rc 118c(0c) 119R 4 0(0) 0 18(9 0)))) S(s(3 0(118y 0)) s(0))"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Tree().MoveItem(head, c.parent, c.row));
        EXPECT_EQ(Look(), c.look);
        EXPECT_EQ(view->SelectedItem(), inner);
        EXPECT_TRUE(Expanded(head));
        EXPECT_TRUE(Expanded(chain));
        EXPECT_EQ(Model()->ItemAt(headIndex), head);
        EXPECT_EQ(QModelIndex(headIndex), Model()->IndexOf(head));
    }
}

// Inserts and removals made by the tree itself, with whole subtrees: the
// model hands them on, and a removal takes the subtree's expansion with it.
TEST_F(ScenarioViewTest, TreeInsertsAndRemovalsReachTheView)
{
    const TreeItem chain = BodyCode(7);
    view->SelectItem(Nth(chain, 0));
    const int before = view->model()->rowCount(Model()->IndexOf(Body()));
    const TreeItem added = Tree().InsertBefore(BodyCode(0), Tree().GetRecordIndex(BodyCode(1)));
    ASSERT_NE(added, NO_ITEM);
    EXPECT_EQ(view->model()->rowCount(Model()->IndexOf(Body())), before + 1);
    // The code after the new code 1 is now a sub-event's head.
    EXPECT_EQ(Look(), "S(s(2g 0(1r 9c 1r 18c(9 0c) 1r 118c(0c) 119R 4 0(0) 0))) S(s(3 0(118y 0)) s(0))");
    EXPECT_EQ(view->SelectedItem(), Nth(chain, 0));
    EXPECT_TRUE(Expanded(chain));
    Tree().RemoveItem(added);
    EXPECT_EQ(view->model()->rowCount(Model()->IndexOf(Body())), before);
    EXPECT_EQ(Look(), "S(s(2g 0(9 1r 18c(9 0c) 1r 118c(0c) 119R 4 0(0) 0))) S(s(3 0(118y 0)) s(0))");
    // Removing the block that holds the selected line: the line after the
    // block takes the selection; at the end of a block the one before it.
    const TreeItem after = BodyCode(8);
    QSignalSpy status(view.get(), &ScenarioView::statusTextChanged);
    Tree().RemoveItem(chain);
    EXPECT_EQ(view->SelectedItem(), after);
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(0).toString(), Tree().CommandIdText(after));
    Tree().RemoveItem(after);
    EXPECT_EQ(view->SelectedItem(), BodyCode(6));
}

// A coloured line shows the system highlight while selected only when the
// tree has the focus; with the focus elsewhere it shows its own colour.
TEST_F(ScenarioViewTest, SelectedColouredLineShowsItsColourWithoutFocus)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    view->setParent(&window);
    layout->addWidget(view.get());
    auto *other = new QLineEdit(&window);
    layout->addWidget(other);
    window.resize(700, 500);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const TreeItem varCalc = BodyCode(5);   // 119: red background
    const TreeItem jump = Nth(Nth(Nth(SceneAt(1), 0), 1), 0);   // 118: yellow
    view->SelectItem(jump);
    view->SelectItem(varCalc);
    // A pixel of the line's label left of its text.
    const auto labelPixel = [&](TreeItem item) {
        const QRect r = view->visualRect(Model()->IndexOf(item));
        const QImage image = view->viewport()->grab().toImage();
        return image.pixelColor(r.left() + 1, r.center().y());
    };
    view->setFocus();
    ASSERT_TRUE(view->hasFocus());
    const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
    // The style may shade its highlight a little.
    const QColor focused = labelPixel(varCalc);
    EXPECT_LT(std::abs(focused.red() - highlight.red()) + std::abs(focused.green() - highlight.green()) +
                  std::abs(focused.blue() - highlight.blue()),
              24)
        << focused.name().toStdString() << " " << highlight.name().toStdString();
    EXPECT_EQ(labelPixel(jump), QColor(255, 255, 0));
    other->setFocus();
    ASSERT_FALSE(view->hasFocus());
    EXPECT_EQ(labelPixel(varCalc), QColor(255, 0, 0));
    EXPECT_EQ(labelPixel(jump), QColor(255, 255, 0));
    view->setParent(nullptr);
}

// Every command undone and redone through the view: the tree looks as it did
// at each point, the step's item is selected, untouched lines keep their
// expansion, and lines of a subtree that comes back open again as they were.
TEST_F(ScenarioViewTest, UndoAndRedoRestoreTreeSelectionAndExpansion)
{
    EXPECT_FALSE(view->IsCommandEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(view->IsCommandEnabled(ID_EDIT_REDO));
    const TreeItem head = BodyCode(2);
    const TreeItem chain = Nth(Nth(SceneAt(1), 0), 1);
    view->SelectItem(Nth(head, 0));
    view->SelectItem(Nth(chain, 0));
    ASSERT_TRUE(Expanded(head));
    ASSERT_TRUE(Expanded(chain));

    struct Step {
        const char *name;
        std::function<TreeItem()> select;
        unsigned command;
    };
    const std::vector<Step> steps = {
        {"delete an open sub-event head", [&] { return head; }, ID_EDIT_DELETE},
        {"move a code down", [&] { return BodyCode(0); }, ID_EDIT_MOVE_DOWN},
        {"copy a scene", [&] { return SceneAt(1); }, ID_EDIT_COPY},
        {"paste it before the first", [&] { return SceneAt(0); }, ID_EDIT_PASTE},
        {"cut the second section", [&] { return Nth(SceneAt(2), 1); }, ID_EDIT_CUT},
        {"move an open block up", [&] { return Nth(Nth(SceneAt(2), 0), 1); }, ID_EDIT_MOVE_UP},
    };
    std::vector<std::string> looks{Look()};
    std::vector<TreeItem> selectedAfter{view->SelectedItem()};
    QSignalSpy state(view.get(), &ScenarioView::commandStateChanged);
    for (const Step &st : steps) {
        SCOPED_TRACE(st.name);
        view->SelectItem(st.select());
        ASSERT_TRUE(Run(st.command));
        looks.push_back(Look());
        selectedAfter.push_back(view->SelectedItem());
        EXPECT_TRUE(Expanded(chain));
    }
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(view->IsCommandEnabled(ID_EDIT_UNDO));
    const int undoable = doc->History().Index();
    EXPECT_EQ(undoable, 5);   // copying changes nothing

    // The look after n undoable steps; the copy made no step of its own.
    const auto lookAfter = [](int n) { return size_t(n + (n >= 3 ? 1 : 0)); };
    // Back to the start, one step at a time.
    for (int i = undoable; i > 0; --i) {
        state.clear();
        ASSERT_TRUE(Run(ID_EDIT_UNDO));
        EXPECT_FALSE(state.isEmpty());
        EXPECT_EQ(Look(), looks[lookAfter(i - 1)]) << "undo " << i;
        EXPECT_NE(view->SelectedItem(), NO_ITEM) << "undo " << i;
        EXPECT_TRUE(Expanded(chain)) << "undo " << i;
    }
    EXPECT_FALSE(view->IsCommandEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(doc->IsModified());
    // The deleted head came back open, with its line selected.
    EXPECT_EQ(view->SelectedItem(), head);
    EXPECT_TRUE(Expanded(head));
    EXPECT_TRUE(Expanded(Body()));

    // And forward again to the end.
    for (int i = 1; i <= undoable; ++i) {
        ASSERT_TRUE(Run(ID_EDIT_REDO));
        EXPECT_EQ(Look(), looks[lookAfter(i)]) << "redo " << i;
        EXPECT_EQ(view->SelectedItem(), selectedAfter[lookAfter(i)]) << "redo " << i;
        EXPECT_TRUE(Expanded(chain)) << "redo " << i;
    }
    EXPECT_FALSE(view->IsCommandEnabled(ID_EDIT_REDO));
    EXPECT_TRUE(doc->IsModified());
}

} // namespace
