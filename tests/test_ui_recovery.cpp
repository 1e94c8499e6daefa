// Recovery after a crash: a real editor process edits, is killed with
// SIGKILL, and the next start offers its edits in "복구"; the save of what
// is recovered writes the bytes a save before the kill would have. Journals
// cut at every byte, of another version or of a file that is gone; a second
// editor running; discard; a clean exit.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QtEndian>

#include "documentframe.h"
#include "documentmanager.h"
#include "commandids.h"
#include "language.h"
#include "mainwindow.h"
#include "application.h"
#include "scenariodocument.h"
#include "recoverydialog.h"
#include "recoveryjournal.h"
#include "scenariobuilder.h"
#include "scenariowriter.h"
#include "testfiles.h"
#include "textform.h"
#include "treecommands.h"
#include "uiapp.h"
#include "windowtest.h"

namespace {

using namespace qmtest;

const QString DEMO = QStringLiteral(QUILLMARK_SOURCE_DIR "/examples/demo.eex");

// The same edits in the editor that is killed and in the test that knows
// what they give: a code 9 inserted before the item of a record, its
// parameter changed, and the item of another record deleted.
void Edit(ScenarioDocument &doc, int variant)
{
    TreeCommands cmd(doc);
    const ScenarioTree &t = doc.Tree();
    const TreeItem at = t.FindItemByRecord(4);
    const TreeItem inserted = cmd.InsertCode(at, 9, false);
    if (inserted == NO_ITEM)
        throw std::runtime_error("insert refused");
    if (cmd.ReplaceParams(inserted, P32(100 + variant)).item == NO_ITEM)
        throw std::runtime_error("edit refused");
    if (variant == 1) {
        const TreeItem gone = t.FindItemByRecord(5);
        if (!cmd.DeleteItem(gone).refusal.isNull())
            throw std::runtime_error("delete refused");
    }
}

// The bytes a save of the file after the edits gives, made by the core.
QByteArray Expected(const QString &file, int variant)
{
    ScenarioDocument doc;
    if (file.isEmpty())
        doc.OnNewDocument();
    else if (!doc.OnOpenDocument(file).opened)
        return {};
    Edit(doc, variant);
    QByteArray image;
    const SaveOutcome out = SaveScenarioToBytes(doc.Tree(), doc.GetScenario(), image);
    if (!out.ok)
        ADD_FAILURE() << "the save refuses the edited document: " << out.message.toStdString();
    return out.ok ? image : QByteArray();
}

QStringList JournalFiles(const QString &folder, const QString &pattern = QStringLiteral("*.qmj"))
{
    return QDir(folder).entryList({pattern}, QDir::Files);
}

class Recovery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiApp();
        ASSERT_TRUE(dir.isValid());
        env.Install(dir.filePath(QStringLiteral("Quillmark.ini")));
        // The state folder these tests share with the editors they start.
        state = dir.filePath(QStringLiteral("state"));
        qputenv("XDG_STATE_HOME", state.toLocal8Bit());
        folder = RecoveryJournals::DefaultFolder();
    }
    void TearDown() override
    {
        env.Uninstall();
        for (QProcess *p : children) {
            p->kill();
            p->waitForFinished(5000);
            delete p;
        }
    }
    QString Copy(const QString &name, const QString &from = DEMO)
    {
        const QString to = dir.filePath(name);
        QFile::copy(from, to);
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        return to;
    }
    // An editor process on files ("" for a new document), edited with Edit;
    // returns once its journals are written.
    QProcess *StartEditor(const QStringList &files, bool exitCleanly = false)
    {
        auto *p = new QProcess;
        children.push_back(p);
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QM_RECOVERY_CHILD"), files.join(QLatin1Char('\n')));
        e.insert(QStringLiteral("QM_RECOVERY_CHILD_DIR"), dir.filePath(QStringLiteral("child")));
        e.insert(QStringLiteral("XDG_STATE_HOME"), state);
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (exitCleanly)
            e.insert(QStringLiteral("QM_RECOVERY_EXIT"), QStringLiteral("1"));
        p->setProcessEnvironment(e);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RecoveryChild.Run")});
        if (!p->waitForStarted(10000))
            return nullptr;
        QByteArray out;
        while (!out.contains("READY") && p->state() == QProcess::Running)
            if (p->waitForReadyRead(30000))
                out += p->readAllStandardOutput();
            else
                break;
        if (!out.contains("READY")) {
            ADD_FAILURE() << "the editor did not get ready: " << out.toStdString()
                          << p->readAllStandardError().toStdString();
            return nullptr;
        }
        return p;
    }
    void Kill(QProcess *p)
    {
        ::kill(pid_t(p->processId()), SIGKILL);
        p->waitForFinished(10000);
    }
    // Runs f on the recovery dialog when it opens.
    void WhenDialogOpens(std::function<void(RecoveryDialog *)> f)
    {
        QTimer::singleShot(0, [f] {
            auto *dlg = qobject_cast<RecoveryDialog *>(QApplication::activeModalWidget());
            f(dlg);
            if (dlg && dlg->isVisible())
                dlg->reject();
        });
    }
    // The journal an editor elsewhere writes of file after Edit(variant 1).
    QByteArray JournalOfEdited(const QString &file)
    {
        RecoveryJournals made(dir.filePath(QStringLiteral("made")), 949);
        QString why;
        ScenarioDocument doc;
        if (!made.Start(why) || !doc.OnOpenDocument(file).opened)
            return {};
        made.Watch(&doc);
        Edit(doc, 1);
        return made.WriteNow(&doc) ? Bytes(made.JournalOf(&doc)) : QByteArray();
    }
    QByteArray Bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString state;
    QString folder;
    WindowTestEnv env;
    std::vector<QProcess *> children;
};

// The killed editor's edits of two files and a new document come back, the
// dialog naming each; Enter recovers all; the saves write the bytes a save
// before the kill would have written.
TEST_F(Recovery, KilledEditorsEditsComeBackAndSaveWhereTheyBelong)
{
    const QString a = Copy(QStringLiteral("a.eex"));
    const QString b = Copy(QStringLiteral("b.eex"));
    const QByteArray expectedA = Expected(a, 1);
    const QByteArray expectedB = Expected(b, 2);
    const QByteArray expectedNew = Expected(QString(), 3);
    ASSERT_FALSE(expectedA.isEmpty());
    ASSERT_NE(expectedA, Bytes(a));

    QProcess *editor = StartEditor({a, b, QString()});
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(JournalFiles(folder).size(), 3);
    const QString killed = QString::number(editor->processId()) + QLatin1Char('-');   // its journals' names start so
    Kill(editor);
    EXPECT_EQ(Bytes(a), Bytes(DEMO));   // the file itself never touched

    QStringList listed;
    bool recoverIsDefault = false;
    WhenDialogOpens([&](RecoveryDialog *dlg) {
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("복구"));
        auto *list = dlg->findChild<QTreeWidget *>();
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            listed << list->topLevelItem(i)->text(0) + QStringLiteral(" | ") + list->topLevelItem(i)->text(2);
        for (QPushButton *button : dlg->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("복구"))
                recoverIsDefault = button->isDefault();
        QTest::keyClick(list, Qt::Key_Return);
    });
    QuillmarkApplication app(dir.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_TRUE(recoverIsDefault);
    ASSERT_EQ(listed.size(), 3) << listed.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(listed.filter(QDir::toNativeSeparators(a)).size() == 1) << listed.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(listed.filter(QStringLiteral("새 문서")).size() == 1);
    EXPECT_TRUE(listed.join(QLatin1Char('\n')).contains(QStringLiteral("삭제"))) << listed.join(QLatin1Char('\n')).toStdString();

    MainWindow *frame = app.Window();
    ASSERT_EQ(frame->Documents()->Children().size(), 3);
    for (DocumentFrame *child : frame->Documents()->Children()) {
        ScenarioDocument *doc = child->GetDocument();
        EXPECT_TRUE(doc->IsModified());
        QByteArray image;
        ASSERT_TRUE(SaveScenarioToBytes(doc->Tree(), doc->GetScenario(), image).ok);
        if (doc->GetPathName() == a) {
            EXPECT_EQ(doc->GetTitle(), a + QStringLiteral(" *"));
            EXPECT_TRUE(image == expectedA);
        } else if (doc->GetPathName() == b) {
            EXPECT_TRUE(image == expectedB);
        } else {
            EXPECT_TRUE(doc->GetPathName().isEmpty());
            EXPECT_TRUE(image == expectedNew);
        }
    }
    // The killed editor's journals are gone; each recovered document has one.
    const QStringList left = JournalFiles(folder);
    EXPECT_EQ(left.size(), 3);
    for (const QString &name : left)
        EXPECT_FALSE(name.startsWith(killed)) << name.toStdString();

    // Save through the window: the file gets exactly the expected bytes,
    // and the document's journal goes.
    for (DocumentFrame *child : frame->Documents()->Children()) {
        if (child->GetDocument()->GetPathName() == a) {
            ASSERT_TRUE(frame->Documents()->SaveDocument(child));
        }
    }
    EXPECT_TRUE(Bytes(a) == expectedA);
    EXPECT_EQ(JournalFiles(folder).size(), 2);
    env.answers = {QMessageBox::No, QMessageBox::No};
    ASSERT_TRUE(frame->close());
    app.ExitInstance();
    EXPECT_TRUE(JournalFiles(folder).isEmpty());
}

// A file changed on disk since the killed editor read it: the question comes
// before anything is written over it.
TEST_F(Recovery, FileChangedSinceItWasReadIsAskedAbout)
{
    const QString a = Copy(QStringLiteral("a.eex"));
    QProcess *editor = StartEditor({a});
    ASSERT_NE(editor, nullptr);
    Kill(editor);
    const QByteArray other = File({Scene({SingleSection(Code(9, P32(1)) + Code(0))})});
    {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(other);
    }
    WhenDialogOpens([](RecoveryDialog *dlg) { ASSERT_NE(dlg, nullptr); QTest::keyClick(dlg->findChild<QTreeWidget *>(), Qt::Key_Return); });
    env.answers = {QMessageBox::No};   // keep the recovered edits
    QuillmarkApplication app(dir.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(app.InitInstance({}));
    QTest::qWait(400);   // the disk watch settles
    ASSERT_EQ(app.Window()->Documents()->Children().size(), 1);
    ASSERT_FALSE(env.boxes.empty());
    EXPECT_TRUE(env.boxes[0].text.contains(QDir::toNativeSeparators(a))) << env.boxes[0].text.toStdString();
    EXPECT_EQ(Bytes(a), other);
    env.answers = {QMessageBox::No};
    app.ExitInstance();
}

// Two journals of one file (two editors had it open): the second comes back
// as a new document, said in a message, so that no save overwrites another.
TEST_F(Recovery, TwoJournalsOfOneFileDoNotShareIt)
{
    const QString a = Copy(QStringLiteral("a.eex"));
    const QByteArray journal = JournalOfEdited(a);
    ASSERT_FALSE(journal.isEmpty());
    QDir().mkpath(folder);
    for (const char *name : {"999998-1.1.qmj", "999999-1.1.qmj"}) {
        QFile f(QDir(folder).filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(journal);
    }
    WhenDialogOpens([](RecoveryDialog *dlg) { ASSERT_NE(dlg, nullptr); QTest::keyClick(dlg->findChild<QTreeWidget *>(), Qt::Key_Return); });
    QuillmarkApplication app(dir.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(app.InitInstance({}));
    const QList<DocumentFrame *> children = app.Window()->Documents()->Children();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0]->GetDocument()->GetPathName(), a);
    EXPECT_TRUE(children[1]->GetDocument()->GetPathName().isEmpty());
    EXPECT_TRUE(children[1]->GetDocument()->IsModified());
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_TRUE(env.boxes[0].text.contains(QStringLiteral("이미 열려"))) << env.boxes[0].text.toStdString();
    env.answers = {QMessageBox::No, QMessageBox::No};
    app.ExitInstance();
}

// While the first editor runs a second one offers nothing of its; once it is
// killed its journal is offered, and "버리기" removes it.
TEST_F(Recovery, ARunningEditorsJournalsAreNotOfferedAndDiscardRemovesThem)
{
    const QString a = Copy(QStringLiteral("a.eex"));
    QProcess *editor = StartEditor({a});
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(JournalFiles(folder).size(), 1);
    {
        bool opened = false;
        WhenDialogOpens([&](RecoveryDialog *dlg) { opened = dlg != nullptr; });
        QuillmarkApplication second(dir.filePath(QStringLiteral("settings.ini")));
        ASSERT_TRUE(second.InitInstance({}));
        QApplication::processEvents();
        EXPECT_FALSE(opened);
        ASSERT_EQ(second.Window()->Documents()->Children().size(), 1);
        EXPECT_TRUE(second.Window()->Documents()->Children()[0]->GetDocument()->GetPathName().isEmpty());
        second.ExitInstance();
    }
    EXPECT_EQ(JournalFiles(folder).size(), 1);   // the running editor's, kept
    Kill(editor);

    WhenDialogOpens([](RecoveryDialog *dlg) {
        ASSERT_NE(dlg, nullptr);
        for (QPushButton *button : dlg->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("버리기"))
                button->click();
    });
    QuillmarkApplication third(dir.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(third.InitInstance({}));
    ASSERT_EQ(third.Window()->Documents()->Children().size(), 1);
    EXPECT_FALSE(third.Window()->Documents()->Children()[0]->GetDocument()->IsModified());
    EXPECT_TRUE(JournalFiles(folder).isEmpty());
    EXPECT_EQ(JournalFiles(folder, QStringLiteral("*.lock")).size(), 1);   // the third's own
    third.ExitInstance();
}

// An editor that edits, is told "아니요" for every document and exits leaves
// neither journals nor its lock.
TEST_F(Recovery, ACleanExitLeavesNothing)
{
    const QString a = Copy(QStringLiteral("a.eex"));
    QProcess *editor = StartEditor({a, QString()}, true);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->waitForFinished(30000));
    EXPECT_EQ(editor->exitCode(), 0) << editor->readAllStandardError().toStdString();
    EXPECT_TRUE(JournalFiles(folder).isEmpty());
    EXPECT_TRUE(JournalFiles(folder, QStringLiteral("*.lock")).isEmpty());
    EXPECT_EQ(Bytes(a), Bytes(DEMO));
}

// The journal's life in one editor: written after an edit, gone after a
// save, an undo back to the saved state and the document's end.
TEST_F(Recovery, AJournalIsKeptWhileTheDocumentIsModified)
{
    const QString a = Copy(QStringLiteral("a.eex"));
    RecoveryJournals journals(folder, 949);
    QString why;
    ASSERT_TRUE(journals.Start(why)) << why.toStdString();
    QSignalSpy written(&journals, &RecoveryJournals::journalWritten);
    auto doc = std::make_unique<ScenarioDocument>();
    doc->SetWatchDiskFile(true);
    ASSERT_TRUE(doc->OnOpenDocument(a).opened);
    journals.Watch(doc.get());
    const QString file = journals.JournalOf(doc.get());
    EXPECT_TRUE(file.startsWith(folder));

    Edit(*doc, 0);
    EXPECT_FALSE(QFile::exists(file));   // not at once: edits coming together are written once
    ASSERT_TRUE(written.wait(5000));
    journals.WaitForWrites();
    EXPECT_TRUE(QFile::exists(file));
    const JournalContents c = ReadJournal(Bytes(file));
    EXPECT_EQ(c.state, JournalContents::Whole);
    EXPECT_EQ(c.info.path, a);
    EXPECT_EQ(c.info.stat.size, QFileInfo(a).size());
    EXPECT_EQ(c.info.hash, doc->KnownHash());
    EXPECT_FALSE(c.info.hash.isEmpty());
    EXPECT_EQ(c.info.pid, QCoreApplication::applicationPid());
    EXPECT_EQ(c.info.steps, (QStringList{QStringLiteral("추가"), QStringLiteral("수정")}));

    ASSERT_TRUE(doc->OnSaveDocument(a).ok);
    EXPECT_FALSE(QFile::exists(file));

    Edit(*doc, 0);
    ASSERT_TRUE(written.wait(5000));
    journals.WaitForWrites();
    EXPECT_TRUE(QFile::exists(file));
    doc->History().Undo();
    doc->History().Undo();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(QFile::exists(file));

    Edit(*doc, 0);
    ASSERT_TRUE(journals.WriteNow(doc.get()));
    EXPECT_TRUE(QFile::exists(file));
    doc.reset();   // closed with "아니요"
    EXPECT_FALSE(QFile::exists(file));
}

// A journal cut at every byte, one of another version and one whose file is
// gone: listed with what can still be recovered, never a crash; only a whole
// journal is recovered whole.
TEST_F(Recovery, BadJournalsAreListedWithWhatCanBeRecovered)
{
    const QString a = Copy(QStringLiteral("a.eex"));
    const QByteArray whole = JournalOfEdited(a);
    ASSERT_GT(whole.size(), 100);
    const QString dead = QDir(folder).filePath(QStringLiteral("999999-1.1.qmj"));
    QDir().mkpath(folder);
    RecoveryJournals journals(folder, 949);
    QString why;
    ASSERT_TRUE(journals.Start(why));
    int partly = 0;
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        {
            QFile f(dead);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(whole.left(cut));
        }
        const std::vector<RecoveryJournals::Found> found = journals.FindOrphans();
        journals.FinishFound();
        ASSERT_EQ(found.size(), 1u) << cut;
        const RecoveryJournals::Found &f = found[0];
        if (cut == whole.size()) {
            EXPECT_TRUE(f.recoverable);
            EXPECT_TRUE(f.problem.isEmpty()) << f.problem.toStdString();
            EXPECT_EQ(f.contents.state, JournalContents::Whole);
        } else {
            EXPECT_NE(f.contents.state, JournalContents::Whole) << cut;
            EXPECT_FALSE(f.problem.isEmpty()) << cut;
            partly += f.recoverable;
        }
        if (cut % 97 == 0 || cut == whole.size()) {
            RecoveryDialog dlg(found);   // lists it whatever it is
            EXPECT_EQ(dlg.findChild<QTreeWidget *>()->topLevelItemCount(), 1);
        }
    }
    EXPECT_GT(partly, 0);   // cuts in the text leave the lines before them
    EXPECT_TRUE(QFile::exists(dead));   // nothing deleted before the user chose

    QByteArray other = whole;
    other[8] = 7;   // version 7
    QFile f(dead);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(other);
    f.close();
    std::vector<RecoveryJournals::Found> found = journals.FindOrphans();
    journals.FinishFound();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].contents.state, JournalContents::OtherVersion);
    EXPECT_FALSE(found[0].recoverable);
    EXPECT_TRUE(found[0].problem.contains(QStringLiteral("다른 판"))) << found[0].problem.toStdString();

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(whole);
    f.close();
    ASSERT_TRUE(QFile::remove(a));
    found = journals.FindOrphans();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].recoverable);
    EXPECT_TRUE(found[0].problem.contains(QStringLiteral("원래 파일이 없습니다"))) << found[0].problem.toStdString();
    journals.Discard(found[0]);
    journals.FinishFound();
    EXPECT_FALSE(QFile::exists(dead));
}

// The list reads a journal's head only: a journal whose sizes fit is listed
// as recoverable before its text is read; its text is read and checked when
// it is chosen, and what is wrong is said then (a damaged sum: the lines
// before it; a text that does not read: nothing recovered).
TEST_F(Recovery, TheListReadsHeadsAndAChosenJournalIsCheckedWhole)
{
    const QString a = Copy(QStringLiteral("a.eex"));
    const QByteArray whole = JournalOfEdited(a);
    ASSERT_GT(whole.size(), 100);
    const qsizetype textAt = 16 + qsizetype(qFromLittleEndian<quint32>(whole.constData() + 12));
    // The same head, another text of the right size, a sum that is wrong.
    const auto withText = [&](const QByteArray &text) {
        const quint64 n = quint64(text.size());
        QByteArray size(8, '\0');
        qToLittleEndian(n, size.data());
        return whole.left(textAt) + text + size + QByteArray(16, 'x');
    };
    const QString dead = QDir(folder).filePath(QStringLiteral("999999-1.1.qmj"));
    QDir().mkpath(folder);
    RecoveryJournals journals(folder, 949);
    QString why;
    ASSERT_TRUE(journals.Start(why));
    DocumentManager documents;
    documents.SetJournals(&journals);
    const struct {
        const char *what;
        QByteArray text;
        bool recovers;
        const char16_t *problem;
    } cases[] = {
        {"a text that does not read", "not a text form\n", false, u"복구할 수 있는 내용이 없습니다"},
        {"a text whose sum is wrong", whole.mid(textAt, whole.size() - textAt - 24), true, u"앞의"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile f(dead);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(withText(c.text));
        }
        std::vector<RecoveryJournals::Found> found = journals.FindOrphans();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_FALSE(found[0].checked);
        EXPECT_TRUE(found[0].recoverable);
        EXPECT_TRUE(found[0].problem.isEmpty()) << found[0].problem.toStdString();
        EXPECT_TRUE(found[0].text.isEmpty());   // not read yet
        RecoveryJournals::Found checked = found[0];
        EXPECT_EQ(journals.Check(checked), c.recovers);
        EXPECT_TRUE(checked.checked);
        EXPECT_EQ(checked.contents.state, JournalContents::Damaged);
        EXPECT_TRUE(checked.problem.contains(QString::fromUtf16(c.problem))) << checked.problem.toStdString();
        // Chosen in the list: checked then, and what is wrong is said.
        env.boxes.clear();
        DocumentFrame *child = documents.RecoverDocument(found[0]);
        EXPECT_EQ(child != nullptr, c.recovers);
        ASSERT_EQ(env.boxes.size(), 1u);
        EXPECT_TRUE(env.boxes[0].text.contains(QString::fromUtf16(c.problem))) << env.boxes[0].text.toStdString();
        journals.FinishFound();
        documents.CloseAllWithoutPrompt();
    }
}

// The journal's layout read by hand: magic, version, the information as
// JSON, the text form, its size and the MD5 sum of what comes before.
TEST(RecoveryJournal, LayoutAsDocumented)
{
    JournalInfo info;
    info.path = QStringLiteral("/x/a.eex");
    info.pid = 4242;
    info.steps = {QStringLiteral("삭제")};
    const QByteArray text = "#quillmark-text 1\nscene\n";
    QByteArray bytes;
    ArraySink sink(bytes);
    ASSERT_TRUE(WriteJournal(sink, info, [&](ByteSink &out) { return out.Put(text.constData(), text.size()); }));
    ASSERT_TRUE(bytes.startsWith(QByteArray("QMJOURN\n", 8)));
    EXPECT_EQ(bytes.mid(8, 4), QByteArray("\x01\x00\x00\x00", 4));
    const quint32 infoSize = quint32(uint8_t(bytes[12])) | quint32(uint8_t(bytes[13])) << 8;
    const QByteArray json = bytes.mid(16, infoSize);
    EXPECT_TRUE(json.startsWith('{') && json.endsWith('}')) << json.toStdString();
    EXPECT_TRUE(json.contains("\"path\":\"/x/a.eex\""));
    EXPECT_TRUE(json.contains("\"pid\":4242"));
    EXPECT_EQ(bytes.mid(16 + infoSize, text.size()), text);
    EXPECT_EQ(bytes.mid(16 + infoSize + text.size(), 8), QByteArray("\x18\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(bytes.size(), 16 + infoSize + text.size() + 8 + 16);
    EXPECT_EQ(bytes.right(16), QCryptographicHash::hash(bytes.left(bytes.size() - 16), QCryptographicHash::Md5));
    const JournalContents c = ReadJournal(bytes);
    EXPECT_EQ(c.state, JournalContents::Whole);
    EXPECT_EQ(c.info.steps, info.steps);
    EXPECT_EQ(c.text, text);
    QByteArray flipped = bytes;
    flipped[16 + infoSize + 3] = 'X';
    EXPECT_EQ(ReadJournal(flipped).state, JournalContents::Damaged);
    EXPECT_EQ(ReadJournal("PK\3\4").state, JournalContents::NotJournal);
    EXPECT_EQ(StepsInFewWords({QStringLiteral("삭제"), QStringLiteral("수정"), QStringLiteral("삭제")}), QStringLiteral("삭제 ×2, 수정"));
}

// A journal keeps its steps' names as the program's source texts, the same in
// every language; the recovery dialog reads them in the language in use.
TEST(RecoveryJournal, StepNamesAreReadInTheLanguageInUse)
{
    UiApp();
    const QStringList steps{QStringLiteral("삭제"), QStringLiteral("수정"), QStringLiteral("삭제")};
    ASSERT_TRUE(Language::Apply(QStringLiteral("en")));
    EXPECT_EQ(StepsInFewWords(steps), QStringLiteral("Delete ×2, Edit"));
    Language::Apply(QString());
    EXPECT_EQ(StepsInFewWords(steps), QStringLiteral("삭제 ×2, 수정"));
}

// Numbers no file has, in a journal whose sum is right: taken as unknown.
TEST(RecoveryJournal, ImpossibleNumbersAreUnknown)
{
    const QByteArray json = R"({"path":"/x","stat":{"size":1e259,"modified":-5e300},"pid":"x","lastEdit":1e40,"steps":[]})";
    const QByteArray text = "#quillmark-text 1\n";
    QByteArray bytes = QByteArray("QMJOURN\n", 8) + QByteArray("\x01\0\0\0", 4);
    bytes += QByteArray(1, char(json.size())) + QByteArray(3, '\0') + json + text;
    bytes += QByteArray(1, char(text.size())) + QByteArray(7, '\0');
    bytes += QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    const JournalContents c = ReadJournal(bytes);
    ASSERT_EQ(c.state, JournalContents::Whole);
    EXPECT_EQ(c.info.path, QStringLiteral("/x"));
    EXPECT_EQ(c.info.stat.size, -1);
    EXPECT_FALSE(c.info.stat.modified.isValid());
    EXPECT_FALSE(c.info.lastEdit.isValid());
    EXPECT_EQ(c.info.pid, 0);
}

// The editor the tests above start and kill: it opens the files it is given
// ("" for a new document), edits each with Edit and says READY once every
// journal is written; then it waits to be killed, or exits cleanly when told.
TEST(RecoveryChild, Run)
{
    const QByteArray files = qgetenv("QM_RECOVERY_CHILD");
    if (qEnvironmentVariableIsEmpty("QM_RECOVERY_CHILD_DIR"))
        GTEST_SKIP() << "started by the recovery tests only";
    UiApp();
    const QString own = qEnvironmentVariable("QM_RECOVERY_CHILD_DIR");
    QDir().mkpath(own);
    const QByteArray state = qgetenv("XDG_STATE_HOME");   // the test's, shared with it
    WindowTestEnv env;
    env.Install(QDir(own).filePath(QStringLiteral("Quillmark.ini")));
    qputenv("XDG_STATE_HOME", state);
    QuillmarkApplication app(QDir(own).filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(app.InitInstance({}));
    MainWindow *frame = app.Window();
    int variant = 0;
    for (const QString &file : QString::fromLocal8Bit(files).split(QLatin1Char('\n'))) {
        DocumentFrame *child = file.isEmpty() ? frame->Documents()->NewDocument() : frame->Documents()->OpenDocumentFile(file);
        ASSERT_NE(child, nullptr);
        Edit(*child->GetDocument(), file.isEmpty() ? 3 : ++variant);
    }
    ASSERT_NE(app.Journals(), nullptr);
    QElapsedTimer waited;
    waited.start();
    const auto allWritten = [&] {
        for (DocumentFrame *child : frame->Documents()->Children())
            if (child->GetDocument()->IsModified() && !QFile::exists(app.Journals()->JournalOf(child->GetDocument())))
                return false;
        return true;
    };
    while (!allWritten() && waited.elapsed() < 20000)
        QTest::qWait(50);
    app.Journals()->WaitForWrites();
    std::fputs("READY\n", stdout);
    std::fflush(stdout);
    if (qEnvironmentVariableIsSet("QM_RECOVERY_EXIT")) {
        for (int i = 0; i < 8; ++i)
            env.answers.push_back(QMessageBox::No);
        frame->close();
        app.ExitInstance();
        env.Uninstall();
        return;
    }
    while (true)
        QTest::qWait(1000);
}

} // namespace
