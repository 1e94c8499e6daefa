// Scripts: the API read and written on scenarios built by hand, refusals as
// exceptions with the commands' own messages, a whole script one undo step,
// a stopped endless loop leaving the document as it was, nothing of the
// system within reach; the command line's exit codes and the examples.

#include <gtest/gtest.h>

#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "gamedata.h"
#include "programrun.h"
#include "scenariobuilder.h"
#include "scenariodocument.h"
#include "scriptrunner.h"
#include "testfiles.h"

using namespace qmtest;

namespace {

// The engine wants an application object.
void NeedApp()
{
    static int argc = 1;
    static char name[] = "test_script";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Records: 0 scene, 1 section, 2 "25:" (a character and a point), 3 code 0,
// 4 talk "hi", 5 "9:지연" 7, 6 "b:변량설정" Var12 true, 7 code 0,
// 8 section, 9 "26:" (a character and an area), 10 code 0, 11 code 0,
// 12 section, 13 "5:변량확인" Var3 Var7;Var9, 14 code 0, 15 code 0.
QByteArray Fixture()
{
    const QByteArray first = Code(37, P16(2, 5) + PPoint(3, 4)) + Code(0) +
                             Nested(Code(20, PStr("hi")) + Code(9, P32(7)) + Code(11, P32(12) + P16(39, 1)) + Code(0));
    const QByteArray second = Code(38, P16(2, 6) + PRect(1, 2, 3, 4)) + Code(0) + Nested(Code(0));
    const QByteArray third = Code(5, VarLists({3, 7}, {9})) + Code(0) + Nested(Code(0));
    return File({Scene({MultiSection(first), MultiSection(second), MultiSection(third)})});
}

class ScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NeedApp();
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("s.eex"));
        ASSERT_TRUE(WriteAll(m_path, Fixture()));
        const ScenarioDocument::OpenResult opened = m_doc.OnOpenDocument(m_path);
        ASSERT_TRUE(opened.opened && opened.message.isEmpty()) << opened.message.toStdString();
    }
    ScriptRunner::Outcome Run(const QString &program)
    {
        m_printed.clear();
        ScriptRunner runner(m_doc, m_game);
        runner.SetPrint([this](const QString &line) { m_printed << line; });
        return runner.Run(program, QStringLiteral("s.js"), QStringLiteral("s.js"));
    }
    QByteArray Params(int record) { return m_doc.GetScenario().ParamsAt(record).toByteArray(); }

    QTemporaryDir m_dir;
    QString m_path;
    GameData m_game;
    ScenarioDocument m_doc;
    QStringList m_printed;
};

} // namespace

TEST_F(ScriptTest, ReadsTheTreeAndEveryKindOfValue)
{
    const ScriptRunner::Outcome ran = Run(QStringLiteral(R"(
        var s = scenario.scenes;
        print(s.length, s[0].sections.length, s[0].sections[0].codes.length);
        var top = s[0].sections[0].codes[0];
        print(top.number, top.name, top.record, top.depth, JSON.stringify(top.params));
        var kids = s[0].sections[0].codes[1].children;
        print(kids.map(function (c) { return c.line; }).join(' | '));
        print(JSON.stringify(kids[0].params), JSON.stringify(kids[1].params), JSON.stringify(kids[2].params));
        print(JSON.stringify(scenario.codes(38)[0].params));
        print(JSON.stringify(scenario.codes(5)[0].params));
        print(scenario.codes(function (c) { return c.depth === 3; }).length, scenario.codes().length);
        print(scenario.find({ pattern: 'hi', scope: 'text' }).map(function (c) { return c.record; }));
        print(scenario.find('9:지연')[0].record);
        print(quillmark.version, typeof require, typeof console, typeof Qt, typeof XMLHttpRequest);
        var all = scenario.codes(), n = 0;
        for (var c of all) n++;
        print(Array.isArray(all), n, all[0].record, all[11].record, all[12], all.map(function (c) { return c.number; }).join());
    )"));
    ASSERT_TRUE(ran.ok) << ran.error.toStdString();
    EXPECT_FALSE(ran.changed);
    EXPECT_EQ(m_printed, (QStringList{
                             QStringLiteral("1 3 2"),
                             QStringLiteral("37 25:무장지정지점진입확인 2 2 [5,{\"x\":3,\"y\":4}]"),
                             QStringLiteral("14:대화 hi | 9:지연 7 | b:변량설정 Var12 true | 0:사건결속"),
                             QStringLiteral("[\"hi\"] [7] [12,1]"),
                             QStringLiteral("[6,{\"left\":1,\"top\":2,\"right\":3,\"bottom\":4}]"),
                             QStringLiteral("[[3,7],[9]]"),
                             QStringLiteral("6 12"),
                             QStringLiteral("4"),
                             QStringLiteral("5"),
                             QStringLiteral("1 undefined undefined undefined undefined"),
                             QStringLiteral("true 12 2 15 undefined 37,0,20,9,11,0,38,0,0,5,0,0"),
                         }));
}

// Each family written, checked against bytes built by hand; the whole
// script is one step named after it, and its undo gives back every byte.
TEST_F(ScriptTest, WritesEveryKindAsOneUndoStep)
{
    const QByteArray before = Params(2) + Params(4) + Params(5) + Params(9) + Params(13) + Params(6);
    const ScriptRunner::Outcome ran = Run(QStringLiteral(R"(
        scenario.codes(37)[0].setParam(1, { x: -1, y: 9 });
        scenario.codes(20)[0].setParam(0, '안녕');
        scenario.codes(9)[0].setParam(0, 42);
        scenario.codes(38)[0].setParam(1, { left: 5, top: 6, right: 7, bottom: 8 });
        scenario.codes(5)[0].setParam(1, [1, 2]);
        scenario.codes(11)[0].setParam(1, 0);
    )"));
    ASSERT_TRUE(ran.ok) << ran.error.toStdString();
    EXPECT_TRUE(ran.changed);
    EXPECT_EQ(Params(2), P16(2, 5) + PPoint(-1, 9));
    EXPECT_EQ(Params(4), PStr("\xbe\xc8\xb3\xe7"));   // 안녕 in code page 949
    EXPECT_EQ(Params(5), P32(42));
    EXPECT_EQ(Params(9), P16(2, 6) + PRect(5, 6, 7, 8));
    EXPECT_EQ(Params(13), VarLists({3, 7}, {1, 2}));
    EXPECT_EQ(Params(6), P32(12) + P16(39, 0));
    EXPECT_EQ(m_doc.History().UndoName(), QStringLiteral("s.js"));
    m_doc.History().Undo();
    EXPECT_EQ(Params(2) + Params(4) + Params(5) + Params(9) + Params(13) + Params(6), before);
    EXPECT_FALSE(m_doc.History().CanUndo());
}

// Inserting, removing and moving, and what the commands refuse, as
// exceptions with their messages; a script that throws halfway leaves
// nothing behind.
TEST_F(ScriptTest, StructureEditsAndRefusalsAsExceptions)
{
    ScriptRunner::Outcome ran = Run(QStringLiteral(R"(
        var talk = scenario.codes(20)[0];
        var added = scenario.insert(talk, 9, [3]);
        print(added.line, added.record >= 16);
        var delay = scenario.codes(9);
        scenario.move(delay[1], delay[0]);
        print(talk.children.length, scenario.scenes[0].sections[0].codes[1].children.map(function (c) { return c.line; }));
        scenario.remove(added);
        var refusals = [];
        [function () { scenario.remove(scenario.codes(0)[0]); },
         function () { scenario.insert(talk, 0); },
         function () { talk.setParam(0, 5); },
         function () { scenario.codes(9)[0].setParam(0, 1.5); },
         function () { scenario.codes(37)[0].setParam(0, 70000); },
         function () { scenario.remove({}); }].forEach(function (f) {
            try { f(); refusals.push('none'); } catch (e) { refusals.push(e.message); }
        });
        print(refusals.join(' | '));
    )"));
    ASSERT_TRUE(ran.ok) << ran.error.toStdString();
    ASSERT_EQ(m_printed.size(), 3);
    EXPECT_EQ(m_printed[0], QStringLiteral("9:지연 3 true"));
    EXPECT_EQ(m_printed[1], QStringLiteral("0 9:지연 7,9:지연 3,14:대화 hi,b:변량설정 Var12 true,0:사건결속"));
    EXPECT_EQ(m_printed[2], QStringLiteral("事件结束代码不允许删除 | Code0、1、2不能手工添加 | parameter 0 is a text | "
                                           "parameter 0 is a whole number of 32 bits | parameter 0 holds a number from 0 to 65535 | "
                                           "the code is not a code of this scenario"));
    // One step for it all, and its undo takes it back.
    m_doc.History().Undo();
    EXPECT_FALSE(m_doc.History().CanUndo());

    const QByteArray talk = Params(4);
    ran = Run(QStringLiteral("scenario.codes(20)[0].setParam(0, 'x');\nnull.f();"));
    EXPECT_FALSE(ran.ok);
    EXPECT_EQ(ran.error.toStdString(), "s.js:2: TypeError: Cannot call method 'f' of null");
    EXPECT_EQ(Params(4), talk);
    EXPECT_FALSE(m_doc.History().CanUndo());
}

TEST_F(ScriptTest, AStoppedEndlessLoopLeavesTheDocumentAsItWas)
{
    const QByteArray talk = Params(4);
    ScriptRunner runner(m_doc, m_game);
    std::thread stopper([&runner] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        runner.Interrupt();
    });
    const ScriptRunner::Outcome ran =
        runner.Run(QStringLiteral("scenario.codes(20)[0].setParam(0, 'x');\nwhile (true) {}"), QStringLiteral("loop.js"),
                   QStringLiteral("loop.js"));
    stopper.join();
    EXPECT_FALSE(ran.ok);
    EXPECT_TRUE(ran.interrupted);
    EXPECT_EQ(ran.error.toStdString(), "loop.js: stopped");
    EXPECT_EQ(Params(4), talk);
}

// In a window the engine runs on a thread of its own while the window's
// events go on: a timer there stops the loop, and an edit made apart is the
// same one step.
TEST_F(ScriptTest, RunApartAnswersFromTheDocumentsThreadAndStopsFromIt)
{
    const QByteArray talk = Params(4);
    ScriptRunner runner(m_doc, m_game);
    QStringList printed;
    runner.SetPrint([&printed](const QString &line) { printed << line; });
    ScriptRunner::Outcome ran = runner.Run(QStringLiteral("scenario.codes(9)[0].setParam(0, 8); print(scenario.codes(9)[0].line);"),
                                           QStringLiteral("a.js"), QStringLiteral("a.js"), true);
    ASSERT_TRUE(ran.ok) << ran.error.toStdString();
    EXPECT_EQ(printed, QStringList{QStringLiteral("9:지연 8")});
    EXPECT_EQ(Params(5), P32(8));
    EXPECT_EQ(m_doc.History().UndoName(), QStringLiteral("a.js"));

    QTimer::singleShot(200, [&runner] { runner.Interrupt(); });
    ran = runner.Run(QStringLiteral("scenario.codes(20)[0].setParam(0, 'x');\nwhile (true) {}"), QStringLiteral("loop.js"),
                     QStringLiteral("loop.js"), true);
    EXPECT_TRUE(ran.interrupted);
    EXPECT_EQ(Params(4), talk);
    EXPECT_EQ(m_doc.History().UndoName(), QStringLiteral("a.js"));
}

// The command line: a script that changes the file saves it as Save does;
// one that throws leaves it untouched (1); --dry-run writes nothing; usage 2.
// The examples run on the demo.
TEST(ScriptCli, ExitCodesAndTheExamples)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("a.eex"));
    ASSERT_TRUE(WriteAll(file, Fixture()));
    const QString cli = QStringLiteral(QUILLMARK_CLI);
    const auto script = [&dir](const char *name, const QByteArray &text) {
        const QString p = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(WriteAll(p, text));
        return p;
    };
    const QString set = script("set.js", "scenario.codes(9)[0].setParam(0, 42); print('done');");
    const QString bad = script("bad.js", "scenario.codes(9)[0].setParam(0, 43);\nthrow new Error('no');");
    const QByteArray original = ReadAll(file);
    ProgramRun run = RunProgram(cli, {QStringLiteral("run"), set, file, QStringLiteral("--dry-run")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "done\n");
    EXPECT_EQ(ReadAll(file), original);
    run = RunProgram(cli, {QStringLiteral("run"), bad, file});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith((bad + QStringLiteral(":2: Error: no")).toUtf8())) << run.err.toStdString();
    EXPECT_EQ(ReadAll(file), original);
    run = RunProgram(cli, {QStringLiteral("run"), set, file});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QByteArray expected = original;
    expected.replace(P32(7), P32(42));
    EXPECT_EQ(ReadAll(file), expected);
    for (const QStringList &args : {QStringList{QStringLiteral("run")}, QStringList{QStringLiteral("run"), set},
                                    QStringList{QStringLiteral("run"), dir.filePath(QStringLiteral("none.js")), file}})
        EXPECT_EQ(RunProgram(cli, args).exitCode, 2) << args.join(u' ').toStdString();

    const QDir examples(QStringLiteral(QUILLMARK_SOURCE_DIR "/examples/scripts"));
    const QStringList names = examples.entryList({QStringLiteral("*.js")}, QDir::Files, QDir::Name);
    EXPECT_EQ(names.size(), 3);
    for (const QString &name : names) {
        const QString demo = dir.filePath(QStringLiteral("demo.eex"));
        QFile::remove(demo);
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLMARK_SOURCE_DIR "/examples/demo.eex"), demo));
        run = RunProgram(cli, {QStringLiteral("run"), examples.filePath(name), demo});
        EXPECT_EQ(run.exitCode, 0) << name.toStdString() << run.err.toStdString();
        EXPECT_FALSE(run.out.isEmpty()) << name.toStdString();
    }
}

// The command line starts without the libraries of Graphviz, gettext's PO
// parser and the script engine (they would slow every command's start);
// `graph`, `po` and `run` hand their whole command line, global options
// included, to the program that has them.
TEST(ScriptCli, TheBigLibrariesAreLoadedOnlyByTheCommandsThatNeedThem)
{
    const QString cli = QStringLiteral(QUILLMARK_CLI);
    const QString full = QFileInfo(cli).dir().filePath(QStringLiteral("quillmark-cli-full"));
    const auto needs = [](const QString &program) {
        const ProgramRun r = RunProgram(QStringLiteral("readelf"), {QStringLiteral("-d"), program});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return r.out;
    };
    for (const char *library : {"libQt6Qml", "libgvc", "libgettextpo"}) {
        EXPECT_FALSE(needs(cli).contains(library)) << library;
        EXPECT_TRUE(needs(full).contains(library)) << library;
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("a.eex"));
    ASSERT_TRUE(WriteAll(file, Fixture()));
    const QString js = dir.filePath(QStringLiteral("s.js"));
    ASSERT_TRUE(WriteAll(js, "print(scenario.codes().length)"));
    const QString config = dir.filePath(QStringLiteral("none.ini"));
    // The global option reaches the runner: a configuration that is not
    // there is refused there.
    const ProgramRun missing = RunProgram(cli, {QStringLiteral("--config"), config, QStringLiteral("run"), js, file});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(config.toUtf8())) << missing.err.toStdString();
    // Each argument arrives whole.
    const QString spaced = dir.filePath(QStringLiteral("a b \"c\".eex"));
    ASSERT_TRUE(QFile::copy(file, spaced));
    const ProgramRun run = RunProgram(cli, {QStringLiteral("run"), js, spaced, QStringLiteral("--dry-run")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "12\n");
}
