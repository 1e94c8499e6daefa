// The document manager: the documents it owns from creation to close, and a
// document's file changed or removed on disk by another program while it is
// open (the stamp that tells a change from a touch, the watch, and the
// questions asked, answered by the message hook).
#include <gtest/gtest.h>

#include <deque>

#include <QDir>
#include <QFile>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include "documentframe.h"
#include "documentmanager.h"
#include "commandids.h"
#include "diskfilewatch.h"
#include "editorconfig.h"
#include "gamedata.h"
#include "mainwindow.h"
#include "messages.h"
#include "problemchecker.h"
#include "scenariodocument.h"
#include "scenariomodel.h"
#include "scenarioview.h"
#include "scenariobuilder.h"
#include "systemclipboard.h"
#include "testfiles.h"
#include "treecommands.h"
#include "uiapp.h"
#include "windowtest.h"

using namespace qmtest;

namespace {

// Records: scene 0, section 1, code 2 (2), code 0 (3), code 9 (4), code 9 (5), code 0 (6).
QByteArray Original()
{
    return File({Scene({SingleSection(Code(9, DefaultParams(9)) + Code(9, DefaultParams(9)) + Code(0))})});
}
// What the other program writes: one code 9 more.
QByteArray Outside()
{
    return File({Scene({SingleSection(Code(9, DefaultParams(9)) + Code(9, DefaultParams(9)) +
                                      Code(9, DefaultParams(9)) + Code(0))})});
}

// Long enough for a burst of notifications to have settled and been checked.
constexpr int SETTLED_MS = DiskFileWatch::SETTLE_MS * 2 + 100;
constexpr int TIMEOUT_MS = 5000;

void SetTimes(const QString &path, const QDateTime &t)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
}

// Writes bytes over path the way many tools save: a new file renamed over it.
void ReplaceFile(const QString &path, const QByteArray &bytes)
{
    const QString tmp = path + QStringLiteral(".new");
    ASSERT_TRUE(WriteAll(tmp, bytes));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(tmp, path));
}

class DiskDoc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiApp();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("a.eex"));
        ASSERT_TRUE(WriteAll(path, Original()));
        doc.SetWatchDiskFile(true);
        ASSERT_TRUE(doc.OnOpenDocument(path).opened);
    }
    QTemporaryDir dir;
    QString path;
    ScenarioDocument doc;
};

// What counts as a change: the bytes, not the times.
TEST_F(DiskDoc, StampTellsAChangeFromATouch)
{
    using S = DiskFileWatch::State;
    struct Case {
        const char *name;
        std::function<void()> act;
        S expected;
    };
    QDateTime opened;   // the file's time as this case's document read it
    const QByteArray sameSize = [] {
        QByteArray b = Original();
        b[b.size() - 3] = char(b[b.size() - 3] ^ 0x5a);   // a parameter byte of the last code 9
        return b;
    }();
    const std::vector<Case> cases = {
        {"touched", [&] { SetTimes(path, opened.addSecs(60)); }, S::Unchanged},
        {"same bytes renamed over it", [&] { ReplaceFile(path, Original()); }, S::Unchanged},
        {"other bytes", [&] { WriteAll(path, Outside()); }, S::Changed},
        {"same size, old time put back", [&] {
             // Past the file system's time step, so that only the status
             // change time (and the bytes) can tell.
             QThread::msleep(1100);
             WriteAll(path, sameSize);
             SetTimes(path, opened);
             ASSERT_EQ(QFileInfo(path).lastModified(), opened);
             ASSERT_EQ(QFileInfo(path).size(), Original().size());
         }, S::Changed},
        {"removed", [&] { QFile::remove(path); }, S::Removed},
        {"a folder in its place", [&] {
             QFile::remove(path);
             QDir().mkdir(path);
         }, S::Changed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path).removeRecursively();
        QFile::remove(path);
        ASSERT_TRUE(WriteAll(path, Original()));
        ASSERT_TRUE(doc.OnOpenDocument(path).opened);
        opened = QFileInfo(path).lastModified();
        ASSERT_EQ(doc.CheckDiskFile(), S::Unchanged);
        c.act();
        EXPECT_EQ(doc.CheckDiskFile(), c.expected);
        EXPECT_EQ(doc.CheckDiskFile(), c.expected);   // asking again changes nothing
    }
    QDir(path).removeRecursively();
}

TEST_F(DiskDoc, RemovedFileMarksTheDocumentUntilSavedOrBack)
{
    QSignalSpy changes(&doc, &ScenarioDocument::diskFileChanged);
    ASSERT_TRUE(QFile::remove(path));
    doc.PollDiskFile();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<DiskFileWatch::State>(), DiskFileWatch::Removed);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), path + QStringLiteral(" *"));
    doc.PollDiskFile();   // nothing new
    EXPECT_EQ(changes.count(), 1);

    // Back with the same bytes: as it was.
    ASSERT_TRUE(WriteAll(path, Original()));
    doc.PollDiskFile();
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), path);

    // Removed again, then saved: written again, clean, and our own file.
    ASSERT_TRUE(QFile::remove(path));
    doc.PollDiskFile();
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.OnSaveDocument(path).ok);
    EXPECT_EQ(ReadAll(path), Original());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.CheckDiskFile(), DiskFileWatch::Unchanged);
}

// The stamp follows the file the document was last saved to.
TEST_F(DiskDoc, SaveAsMovesTheStamp)
{
    const QString other = dir.filePath(QStringLiteral("b.eex"));
    ASSERT_TRUE(doc.OnSaveDocument(other).ok);
    ASSERT_TRUE(WriteAll(path, Outside()));
    EXPECT_EQ(doc.CheckDiskFile(), DiskFileWatch::Unchanged);   // no longer its file
    ASSERT_TRUE(WriteAll(other, Outside()));
    EXPECT_EQ(doc.CheckDiskFile(), DiskFileWatch::Changed);

    // A new document has no file until its first save.
    ScenarioDocument fresh;
    fresh.SetWatchDiskFile(true);
    fresh.OnNewDocument();
    EXPECT_EQ(fresh.CheckDiskFile(), DiskFileWatch::Unchanged);
    const QString third = dir.filePath(QStringLiteral("c.eex"));
    ASSERT_TRUE(fresh.OnSaveDocument(third).ok);
    EXPECT_EQ(fresh.CheckDiskFile(), DiskFileWatch::Unchanged);
    ASSERT_TRUE(QFile::remove(third));
    EXPECT_EQ(fresh.CheckDiskFile(), DiskFileWatch::Removed);
}

// The window: questions about one document's file.
class DiskFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiApp();
        ASSERT_TRUE(dir.isValid());
        env.Install(dir.filePath(QStringLiteral("Quillmark.ini")));
        path = dir.filePath(QStringLiteral("scene.eex"));
        ASSERT_TRUE(WriteAll(path, Original()));
        frame = std::make_unique<MainWindow>();
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        child = frame->Documents()->OpenDocumentFile(path);
        ASSERT_NE(child, nullptr);
        doc = child->GetDocument();
        view = child->GetView();
        QApplication::processEvents();
        ASSERT_TRUE(boxes.empty());
    }
    void TearDown() override
    {
        for (DocumentFrame *c : frame->Documents()->Children())
            c->CloseWithoutPrompt();
        frame.reset();
        env.Uninstall();
    }
    bool WaitForBoxes(size_t n) { return QTest::qWaitFor([&] { return boxes.size() >= n; }, TIMEOUT_MS); }
    // Deletes the code 9 of record 4: an unsaved edit.
    void Edit()
    {
        view->SelectItem(doc->Tree().FindItemByRecord(4));
        frame->OnCommand(ID_EDIT_DELETE);
        ASSERT_TRUE(doc->IsModified());
    }
    int Shown() const { return doc->Tree().ItemCount(); }
    int RecordOfSelection() const { return doc->Tree().GetRecordIndex(view->SelectedItem()); }

    QTemporaryDir dir;
    WindowTestEnv env;
    QString path;
    std::unique_ptr<MainWindow> frame;
    DocumentFrame *child = nullptr;
    ScenarioDocument *doc = nullptr;
    ScenarioView *view = nullptr;
    std::vector<MessageSeen> &boxes = env.boxes;
    std::deque<QMessageBox::StandardButton> &answers = env.answers;
};

TEST_F(DiskFrame, UneditedDocumentOffersToReload)
{
    const int before = Shown();   // root + 7 records
    view->SelectItem(doc->Tree().FindItemByRecord(5));

    // No: the document stays as it is, and is not asked about again.
    answers.push_back(QMessageBox::No);
    ASSERT_TRUE(WriteAll(path, Outside()));
    ASSERT_TRUE(WaitForBoxes(1));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Question);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(boxes[0].text.startsWith(QDir::toNativeSeparators(path))) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("다른 프로그램이 이 파일을 바꾸었습니다")));
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(doc->IsModified());
    QTest::qWait(SETTLED_MS);
    frame->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(boxes.size(), 1u);

    // The same bytes touched or written again: nothing new to ask about.
    SetTimes(path, QDateTime::currentDateTime().addSecs(5));
    ReplaceFile(path, Outside());
    QTest::qWait(SETTLED_MS);
    EXPECT_EQ(boxes.size(), 1u);

    // Other bytes again, Yes: the new contents, in the same tab, the same record selected.
    answers.push_back(QMessageBox::Yes);
    const QByteArray third = File({Scene({SingleSection(Code(9, DefaultParams(9)) + Code(9, DefaultParams(9)) +
                                                  Code(9, DefaultParams(9)) + Code(9, DefaultParams(9)) + Code(0))})});
    ASSERT_TRUE(WriteAll(path, third));
    ASSERT_TRUE(WaitForBoxes(2));
    EXPECT_EQ(boxes[1].icon, QMessageBox::Question);
    EXPECT_EQ(Shown(), before + 2);
    EXPECT_EQ(frame->Documents()->Children(), QList<DocumentFrame *>{child});
    EXPECT_EQ(child->GetDocument(), doc);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->History().CanUndo());
    EXPECT_EQ(RecordOfSelection(), 5);
    EXPECT_EQ(doc->CheckDiskFile(), DiskFileWatch::Unchanged);
}

TEST_F(DiskFrame, EditedDocumentKeepsItsEditsOrReloads)
{
    Edit();
    const int edited = Shown();
    const QString tab = frame->Documents()->TabBar()->tabText(0);
    ASSERT_EQ(tab, QStringLiteral("scene.eex *"));

    // Keep the edits: nothing changes in the window.
    answers.push_back(QMessageBox::No);
    ASSERT_TRUE(WriteAll(path, Outside()));
    ASSERT_TRUE(WaitForBoxes(1));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(boxes[0].text.startsWith(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("저장하지 않은 수정")));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Shown(), edited);
    EXPECT_TRUE(doc->History().CanUndo());
    EXPECT_EQ(frame->Documents()->TabBar()->tabText(0), tab);

    // Changed once more, and this time reloaded: the edits and their history go.
    answers.push_back(QMessageBox::Yes);
    const QByteArray third = File({Scene({SingleSection(Code(0))})});
    ReplaceFile(path, third);
    ASSERT_TRUE(WaitForBoxes(2));
    EXPECT_EQ(boxes[1].icon, QMessageBox::Warning);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Shown(), 6);
    EXPECT_FALSE(doc->History().CanUndo());
    EXPECT_EQ(frame->Documents()->TabBar()->tabText(0), QStringLiteral("scene.eex"));
}

TEST_F(DiskFrame, SaveOverAChangedFileAsksFirst)
{
    Edit();
    // Changed, and saved before the watch has said anything: the save itself looks.
    ASSERT_TRUE(WriteAll(path, Outside()));
    answers.push_back(QMessageBox::No);
    frame->OnCommand(ID_FILE_SAVE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(boxes[0].text.startsWith(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("덮어쓰려면")));
    EXPECT_EQ(ReadAll(path), Outside());
    EXPECT_TRUE(doc->IsModified());

    // The watch's own question comes once (kept), then Save asks again: Yes writes.
    answers.push_back(QMessageBox::No);
    ASSERT_TRUE(WaitForBoxes(2));
    EXPECT_TRUE(boxes[1].text.contains(QStringLiteral("저장하지 않은 수정")));
    answers.push_back(QMessageBox::Yes);
    frame->OnCommand(ID_FILE_SAVE);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(boxes[2].text.contains(QStringLiteral("덮어쓰려면")));
    EXPECT_FALSE(doc->IsModified());
    const QByteArray saved = ReadAll(path);
    EXPECT_NE(saved, Outside());
    EXPECT_EQ(saved, File({Scene({SingleSection(Code(9, DefaultParams(9)) + Code(0))})}));

    // Our own save is no change: no question now, none when saving again.
    QTest::qWait(SETTLED_MS);
    EXPECT_EQ(boxes.size(), 3u);
    Edit();
    frame->OnCommand(ID_FILE_SAVE);
    QTest::qWait(SETTLED_MS);
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_EQ(doc->CheckDiskFile(), DiskFileWatch::Unchanged);
}

TEST_F(DiskFrame, RemovedFileIsMarkedAndSavedAgain)
{
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(WaitForBoxes(1));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_TRUE(boxes[0].text.startsWith(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("저장하십시오")));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(frame->Documents()->TabBar()->tabText(0), QStringLiteral("scene.eex *"));

    // Save writes it again without asking.
    frame->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ReadAll(path), Original());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(frame->Documents()->TabBar()->tabText(0), QStringLiteral("scene.eex"));
    QTest::qWait(SETTLED_MS);
    EXPECT_EQ(boxes.size(), 1u);

    // Removed and, later, made again with other bytes: the watch finds it back
    // (through the folder) and offers to reload.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(WaitForBoxes(2));
    answers.push_back(QMessageBox::Yes);
    ASSERT_TRUE(WriteAll(path, Outside()));
    ASSERT_TRUE(WaitForBoxes(3));
    EXPECT_EQ(boxes[2].icon, QMessageBox::Question);
    EXPECT_EQ(Shown(), 9);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(DiskFrame, BurstOfWritesAsksOnce)
{
    answers.push_back(QMessageBox::No);
    const QByteArray bytes = Outside();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (qsizetype at = 0; at < bytes.size(); at += 8) {
        f.write(bytes.mid(at, 8));
        f.flush();
        QTest::qWait(10);
    }
    f.close();
    SetTimes(path, QDateTime::currentDateTime());
    ASSERT_TRUE(WaitForBoxes(1));
    QTest::qWait(SETTLED_MS);
    EXPECT_EQ(boxes.size(), 1u);
}

// A checkout changes two open files while the first question is on screen:
// the second is asked after it, not on top of it, each in its own tab.
TEST_F(DiskFrame, TwoFilesAskedOneAfterTheOther)
{
    const QString second = dir.filePath(QStringLiteral("second.eex"));
    ASSERT_TRUE(WriteAll(second, Original()));
    DocumentFrame *other = frame->Documents()->OpenDocumentFile(second);
    ASSERT_NE(other, nullptr);
    int depth = 0, deepest = 0;
    std::vector<DocumentFrame *> activeWhenAsked;
    SetMessageHook([&](const MessageSeen &m) {
        boxes.push_back(m);
        activeWhenAsked.push_back(frame->Documents()->ActiveChild());
        ++depth;
        deepest = std::max(deepest, depth);
        if (boxes.size() == 1) {
            // The user reads the first question while the second file changes.
            WriteAll(second, Outside());
            QTest::qWait(SETTLED_MS);
        }
        --depth;
        return QMessageBox::Yes;
    });
    ASSERT_TRUE(WriteAll(path, Outside()));
    ASSERT_TRUE(WaitForBoxes(2));
    QTest::qWait(SETTLED_MS);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(deepest, 1);
    EXPECT_TRUE(boxes[0].text.startsWith(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(boxes[1].text.startsWith(QDir::toNativeSeparators(second)));
    EXPECT_EQ(activeWhenAsked, (std::vector<DocumentFrame *>{child, other}));
    EXPECT_EQ(Shown(), 9);
    EXPECT_EQ(other->GetDocument()->Tree().ItemCount(), 9);
}

// While the user works in another window the question waits for this one.
TEST_F(DiskFrame, QuestionWaitsForTheWindow)
{
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_TRUE(WriteAll(path, Outside()));
    QTest::qWait(SETTLED_MS);
    EXPECT_TRUE(boxes.empty());
    answers.push_back(QMessageBox::Yes);
    frame->activateWindow();
    ASSERT_TRUE(WaitForBoxes(1));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Question);
    EXPECT_EQ(Shown(), 9);
    QTest::qWait(SETTLED_MS);
    EXPECT_EQ(boxes.size(), 1u);
}

// Without any notification (lost, or a file system that gives none), coming
// back to the window looks at the file.
TEST_F(DiskFrame, ActivatingTheWindowChecksTheFile)
{
    answers.push_back(QMessageBox::Yes);
    ASSERT_TRUE(WriteAll(path, Outside()));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(frame.get(), &activate);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Shown(), 9);
    // The notifications that follow find nothing new.
    QTest::qWait(SETTLED_MS);
    EXPECT_EQ(boxes.size(), 1u);
}

// The document manager with no window, in a folder and configuration of the
// test's own, message boxes answered by the test.
class DocumentManagerAlone : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiApp();
        ASSERT_TRUE(dir.isValid());
        env.Install(dir.filePath(QStringLiteral("Quillmark.ini")));
    }
    void TearDown() override { env.Uninstall(); }

    QTemporaryDir dir;
    WindowTestEnv env;
};

// The document manager works without a window: it makes and opens
// documents with the program's formats and one clipboard, replaces the
// untouched new document by the first file opened, tells of edits, and asks
// before it closes a modified document.
TEST_F(DocumentManagerAlone, OwnsItsDocumentsFromCreationToClose)
{
    {
        DocumentManager docs;
        ASSERT_NE(docs.Formats().TextForm(), nullptr);
        DocumentFrame *fresh = docs.NewDocument();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(&fresh->GetDocument()->Clipboard(), &docs.Clipboard());

        const QString path = dir.filePath(QStringLiteral("a.eex"));
        ASSERT_TRUE(WriteAll(path, Original()));
        DocumentFrame *opened = docs.OpenDocumentFile(path);
        ASSERT_NE(opened, nullptr);
        QCoreApplication::processEvents();
        ASSERT_EQ(docs.Children().size(), 1);
        EXPECT_EQ(docs.Children()[0], opened);
        EXPECT_EQ(docs.TabBar()->tabText(0), QStringLiteral("a.eex"));
        EXPECT_EQ(docs.ChildOf(opened->GetDocument()), opened);
        EXPECT_EQ(docs.OpenDocumentFile(path), opened);   // open already: the same window

        QSignalSpy problems(&docs, &DocumentManager::problemsMayHaveChanged);
        ScenarioDocument *doc = opened->GetDocument();
        const TreeItem nine = doc->Tree().FindItemByRecord(4);
        ASSERT_FALSE(TreeCommands(*doc).ReplaceParams(nine, P32(77)).Refused());
        EXPECT_GE(problems.count(), 1);
        EXPECT_TRUE(doc->IsModified());

        env.answers = {QMessageBox::Cancel};
        EXPECT_FALSE(docs.CloseAllDocuments());
        EXPECT_EQ(docs.Children().size(), 1);
        env.answers = {QMessageBox::No};
        EXPECT_TRUE(docs.CloseAllDocuments());
        QCoreApplication::processEvents();
        EXPECT_TRUE(docs.Children().isEmpty());
        EXPECT_EQ(env.boxes.size(), 2u);   // the save prompt, asked twice
        EXPECT_EQ(ReadAll(path), Original());
    }
}

// A document closed just before its manager goes (its window's deletion
// still waiting for an event loop that quitting never returns to) goes with
// the others, before the clipboard they share, not after it.
TEST_F(DocumentManagerAlone, ADocumentClosedLastGoesBeforeTheClipboard)
{
    DocumentManager docs;
    const QString a = dir.filePath(QStringLiteral("a.eex"));
    const QString b = dir.filePath(QStringLiteral("b.eex"));
    ASSERT_TRUE(WriteAll(a, Original()));
    ASSERT_TRUE(WriteAll(b, Original()));
    DocumentFrame *first = docs.OpenDocumentFile(a);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(docs.OpenDocumentFile(b), nullptr);
    QCoreApplication::processEvents();
    const QPointer<DocumentFrame> closed(first);
    closed->CloseWithoutPrompt();   // deleted later, by the event loop
    ASSERT_FALSE(closed.isNull());
    EXPECT_EQ(docs.Children().size(), 1);
    docs.DeleteAll();
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(docs.Children().isEmpty());
}

// Lines dragged over another document's tab bring that document forward
// after a moment, so that they can be dropped there; other drags do not.
TEST_F(DocumentManagerAlone, ADragRestingOnATabBringsItsDocumentForward)
{
    {
        DocumentManager docs;
        docs.Area()->resize(800, 600);
        docs.Area()->show();
        QStringList paths;
        std::vector<DocumentFrame *> frames;
        for (int i = 0; i < 2; ++i) {
            paths << dir.filePath(QStringLiteral("%1.eex").arg(i));
            ASSERT_TRUE(WriteAll(paths.back(), Original()));
            frames.push_back(docs.OpenDocumentFile(paths.back()));
            ASSERT_NE(frames.back(), nullptr);
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(docs.ActiveChild(), frames[1]);
        QTabBar *tabs = docs.TabBar();
        ASSERT_NE(tabs, nullptr);
        const QPoint onFirst = tabs->tabRect(0).center();
        const auto hover = [&](QMimeData *data) {
            QDragEnterEvent enter(onFirst, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tabs, &enter);
            QDragMoveEvent move(onFirst, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tabs, &move);
            EXPECT_FALSE(move.isAccepted());   // the tab itself takes no drop
        };
        QMimeData text;
        text.setText(QStringLiteral("words"));
        hover(&text);
        QTest::qWait(600);
        EXPECT_EQ(docs.ActiveChild(), frames[1]);
        QMimeData codes;
        codes.setData(QString::fromLatin1(SystemClipboard::CODES_MIME), QByteArray("x"));
        hover(&codes);
        EXPECT_TRUE(QTest::qWaitFor([&] { return docs.ActiveChild() == frames[0]; }, 2000));
    }
}

// Closing everything with several modified documents asks once per document,
// and also offers to save all or none of the rest at once.
TEST_F(DocumentManagerAlone, CloseAllOffersToSaveAllOrNone)
{
    struct Case {
        const char *what;
        std::deque<QMessageBox::StandardButton> answers;
        size_t asked;
        bool saved[3];
    };
    const Case cases[] = {
        {"save all at the first", {QMessageBox::YesToAll}, 1, {true, true, true}},
        {"one, then none", {QMessageBox::Yes, QMessageBox::NoToAll}, 2, {true, false, false}},
        {"one by one", {QMessageBox::No, QMessageBox::Yes, QMessageBox::No}, 3, {false, true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DocumentManager docs;
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            paths << dir.filePath(QStringLiteral("%1.eex").arg(i));
            ASSERT_TRUE(WriteAll(paths.back(), Original()));
            DocumentFrame *f = docs.OpenDocumentFile(paths.back());
            ASSERT_NE(f, nullptr);
            ScenarioDocument *doc = f->GetDocument();
            ASSERT_FALSE(TreeCommands(*doc).ReplaceParams(doc->Tree().FindItemByRecord(4), P32(77)).Refused());
        }
        env.boxes.clear();
        env.answers = c.answers;
        ASSERT_TRUE(docs.CloseAllDocuments());
        ASSERT_EQ(env.boxes.size(), c.asked);
        // All three offered while others follow; the last one alone.
        for (size_t k = 0; k < env.boxes.size(); ++k)
            EXPECT_EQ(bool(env.boxes[k].buttons & QMessageBox::YesToAll), k < 2) << k;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ReadAll(paths[i]) != Original(), c.saved[i]) << i;
    }
}

// Each document manager shows its documents with the game data it was
// handed: two managers with different name tables, the same file open in
// both, show two different lines, and each one's problems list warns by its
// own tables. Nothing about the game is shared between them.
TEST_F(DocumentManagerAlone, ShowsAndChecksWithTheGameDataItWasHanded)
{
    QByteArray params = DefaultParams(0x30);   // a character first
    ASSERT_GE(params.size(), 4);
    params[2] = 7;
    params[3] = 0;
    const QString path = dir.filePath(QStringLiteral("c.eex"));
    ASSERT_TRUE(WriteAll(path, File({Scene({SingleSection(Code(0x30, params) + Code(0))})})));
    {
        GameData named;
        named.names.charCount = 8;
        named.names.charNames[7] = QStringLiteral("Nm7");
        named.names.charsRead = true;
        GameData unread;
        unread.names.charCount = 5;   // read from the game, and without character 7
        unread.names.charNames[0] = QStringLiteral("Nm0");
        unread.names.charsRead = true;
        DocumentManager a(&named);
        DocumentManager b(&unread);
        EXPECT_EQ(&a.Game(), &named);
        DocumentFrame *inA = a.OpenDocumentFile(path);
        DocumentFrame *inB = b.OpenDocumentFile(path);
        ASSERT_NE(inA, nullptr);
        ASSERT_NE(inB, nullptr);
        const auto line = [](DocumentFrame *f) {
            ScenarioView *view = f->GetView();
            return view->GetScenarioModel()->IndexOf(view->GetDocument()->Tree().FindItemByRecord(4)).data().toString();
        };
        EXPECT_TRUE(line(inA).startsWith(QStringLiteral("30:무장출현 7:Nm7 "))) << line(inA).toStdString();
        EXPECT_TRUE(line(inB).startsWith(QStringLiteral("30:무장출현 Para2-7 "))) << line(inB).toStdString();
        EXPECT_EQ(inA->GetDocument()->Problems().WarningCount(), 0);
        EXPECT_EQ(inB->GetDocument()->Problems().WarningCount(), 1);   // no name 7 in its tables
    }
}

}   // namespace
