// quillmark-cli totext, fromtext and diff, and git showing scenarios as text.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "programrun.h"
#include "scenariobuilder.h"
#include "testfiles.h"

namespace {

using namespace qmtest;

// Drives the commands that turn scenarios into text and back, each as a child process, and
// compares the bytes they leave. The helpers build a small scenario with one optional edit, and
// the fixture gives each test a folder to put it in. Conversions are mostly judged against what
// roundtrip saves from the same input; diffs are judged by their changed lines alone. Faulty input
// must give a message with its place and leave no output file. The last tests go through git and
// through a configuration that selects another code page.
const QString CLI = QStringLiteral(QUILLMARK_CLI);

// A section of waits and a jump to the last one; with one more wait put
// before the jump when inserted, with the second wait changed when changed.
QByteArray Waits(bool inserted = false, bool changed = false)
{
    // The variants differ from the plain section in one code each: 2 becomes 20, or a wait of 4 is
    // added after the 3.
    QByteArray body = Code(9, P32(1)) + Code(9, P32(changed ? 20 : 2)) + Code(9, P32(3));
    if (inserted)
        body += Code(9, P32(4));
    // The jump is stored as a distance, so 0 stays right when a wait is inserted before it: jump
    // and target move together.
    body += Code(118, P32(0)) + Code(9, P32(5)) + Code(0);   // a jump to the code after it
    // The second scene is the same in every variant, but an inserted wait pushes it further back
    // in the file; a diff must not show that.
    return File({Scene({SingleSection(body)}), Scene({SingleSection(Code(9, P32(7)) + Code(0))})});
}

// The lines of a diff's body that say a change, "-..." and "+...".
QList<QByteArray> Changes(const QByteArray &diff)
{
    QList<QByteArray> out;
    // The file header lines "---" and "+++" are skipped by their first three characters. A changed
    // line whose own text began with "--" or "++" would be dropped as well; the code lines looked
    // for here are indented, so a space follows the mark.
    for (const QByteArray &line : diff.split('\n'))
        if ((line.startsWith('-') && !line.startsWith("---")) || (line.startsWith('+') && !line.startsWith("+++")))
            out << line;
    return out;
}

// GoogleTest makes a new fixture object for each test, so no test sees another's files, and the
// folder goes away with the object.
class TextFormCli : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Returns the path even when writing failed: ASSERT_TRUE cannot be used in a function that
    // returns a value, so the failure is recorded and the test runs on.
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString p = dir.filePath(name);
        EXPECT_TRUE(WriteAll(p, bytes));
        return p;
    }
    QTemporaryDir dir;
};

TEST_F(TextFormCli, ToTextAndBackThroughFilesAndStandardStreams)
{
    const QString in = Write(QStringLiteral("a.eex"), Waits());
    const QString qmt = dir.filePath(QStringLiteral("a.qmt"));
    ProgramRun r = RunProgram(CLI, {QStringLiteral("totext"), in, qmt});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray text = ReadAll(qmt);
    EXPECT_TRUE(text.startsWith("#quillmark-text 1\n"));
    EXPECT_EQ(RunProgram(CLI, {QStringLiteral("totext"), in, QStringLiteral("-")}).out, text);
    // The option comes before the path because git appends the file's name to the end of a
    // textconv command.
    EXPECT_EQ(RunProgram(CLI, {QStringLiteral("totext"), QStringLiteral("--stdout"), in}).out, text);

    const QString out = dir.filePath(QStringLiteral("b.eex"));
    r = RunProgram(CLI, {QStringLiteral("fromtext"), qmt, out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The reference is the input loaded and saved again, not the input itself, so the text has to
    // keep just what an ordinary save keeps.
    const QString rt = dir.filePath(QStringLiteral("rt.eex"));
    ASSERT_EQ(RunProgram(CLI, {QStringLiteral("roundtrip"), in, rt}).exitCode, 0);
    EXPECT_EQ(ReadAll(out), ReadAll(rt));

    // Standard input to standard output.
    QProcess p;
    // QProcess is used directly because the text has to be fed to the program's standard input.
    p.start(CLI, {QStringLiteral("fromtext"), QStringLiteral("-"), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForStarted());
    p.write(text);
    // The program sees the end of its input only once this channel is closed; without it the wait
    // below could run into its limit.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(p.readAllStandardOutput(), ReadAll(rt));

    // A fault: the file, line and column; nothing written.
    const QString bad = Write(QStringLiteral("bad.qmt"), text + "    9 x\n");
    const QString none = dir.filePath(QStringLiteral("none.eex"));
    r = RunProgram(CLI, {QStringLiteral("fromtext"), bad, none});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith((bad + QStringLiteral(":")).toUtf8())) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(none));
}

// A text whose tree the save refuses: every fault on a line of its own, at
// the text's line where it stands, then the refusal; nothing written. A
// missing file is named once.
TEST_F(TextFormCli, FromTextNamesTheLineOfEveryFault)
{
    // Two test codes (3, "else") whose chains are never closed, lines 7 and 9.
    const QString two = Write(QStringLiteral("two.qmt"), "#quillmark-text 1\n"
                                                         "scene\n"
                                                         "  section\n"
                                                         "    2 \"a\"\n"
                                                         "    0\n"
                                                         "      9 1\n"
                                                         "      3\n"
                                                         "      9 2\n"
                                                         "      3\n"
                                                         "      9 3\n"
                                                         "      0\n");
    const QString out = dir.filePath(QStringLiteral("two.eex"));
    ProgramRun r = RunProgram(CLI, {QStringLiteral("fromtext"), two, out});
    EXPECT_EQ(r.exitCode, 1);
    // In English: a test code must be followed by a Code0 that has a nested block. In the text
    // above each 3 is followed by a 9 instead. The words are the source text, as no locale is
    // passed to the run.
    const QString rule = QStringLiteral("조건 코드 다음에는 하위 블록을 가진 Code0이 와야 함");
    // The output ends with a line break, which would otherwise add an empty fourth entry.
    const QStringList lines = QString::fromUtf8(r.err).split(u'\n', Qt::SkipEmptyParts);
    // A fatal check, since the lines are indexed below.
    ASSERT_EQ(lines.size(), 3) << r.err.toStdString();
    EXPECT_EQ(lines[0], two + QStringLiteral(":7: ") + rule);
    EXPECT_EQ(lines[1], two + QStringLiteral(":9: ") + rule);
    EXPECT_TRUE(lines[2].contains(rule)) << lines[2].toStdString();
    EXPECT_FALSE(QFile::exists(out));

    const QString missing = dir.filePath(QStringLiteral("missing.qmt"));
    r = RunProgram(CLI, {QStringLiteral("fromtext"), missing, out});
    EXPECT_EQ(r.exitCode, 1);
    // Counts the path in the whole error output, so a message that already names the file must not
    // get it prefixed again.
    EXPECT_EQ(QString::fromUtf8(r.err).count(missing), 1) << r.err.toStdString();
}

// roundtrip opens and saves as the editor does, so a text form goes both ways.
TEST_F(TextFormCli, RoundtripReadsAndWritesTheTextFormAsTheEditorDoes)
{
    const QString in = Write(QStringLiteral("a.eex"), Waits());
    const QString qmt = dir.filePath(QStringLiteral("b.qmt"));
    ProgramRun r = RunProgram(CLI, {QStringLiteral("roundtrip"), in, qmt});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // No option says which form to write: the same command gives text for b.qmt here and a binary
    // file for c.eex below.
    EXPECT_EQ(ReadAll(qmt), RunProgram(CLI, {QStringLiteral("totext"), in, QStringLiteral("-")}).out);

    const QString back = dir.filePath(QStringLiteral("c.eex"));
    r = RunProgram(CLI, {QStringLiteral("roundtrip"), qmt, back});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString rt = dir.filePath(QStringLiteral("rt.eex"));
    ASSERT_EQ(RunProgram(CLI, {QStringLiteral("roundtrip"), in, rt}).exitCode, 0);
    EXPECT_EQ(ReadAll(back), ReadAll(rt));
    // Equality with rt.eex alone would also hold if both had been written in the wrong form.
    EXPECT_TRUE(ReadAll(back).startsWith("EEX"));

    // A fault in the text: its place, and nothing written.
    QByteArray bad = ReadAll(qmt);
    bad += "    oops\n";
    const QString badPath = Write(QStringLiteral("bad.qmt"), bad);
    const QString none = dir.filePath(QStringLiteral("none.eex"));
    r = RunProgram(CLI, {QStringLiteral("roundtrip"), badPath, none});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("expected 'scene'")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(none));
}

// The exit codes follow the usual diff convention: 0 for no difference, 1 for differences, 2 for
// trouble.
TEST_F(TextFormCli, DiffSaysOneLineForOneChange)
{
    const QString a = Write(QStringLiteral("a.eex"), Waits());
    const QString changed = Write(QStringLiteral("changed.eex"), Waits(false, true));
    const QString inserted = Write(QStringLiteral("inserted.eex"), Waits(true));

    ProgramRun r = RunProgram(CLI, {QStringLiteral("diff"), a, a});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty());

    r = RunProgram(CLI, {QStringLiteral("diff"), a, changed});
    EXPECT_EQ(r.exitCode, 1);
    // After the mark come six spaces, the indentation of a section's nested body, then the code's
    // number and its name in brackets. The hand-written text given to fromtext above leaves the
    // names out.
    EXPECT_EQ(Changes(r.out), (QList<QByteArray>{"-      9 [지연] 2", "+      9 [지연] 20"})) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("@@ -4,7 +4,7 @@ scene 1, section 1\n")) << r.out.toStdString();

    r = RunProgram(CLI, {QStringLiteral("diff"), a, inserted});
    EXPECT_EQ(r.exitCode, 1);
    // The jump's target now stands one code later. If the text named it by its position in the
    // file, the jump's line would show up here as a second change.
    EXPECT_EQ(Changes(r.out), QList<QByteArray>{"+      9 [지연] 4"}) << r.out.toStdString();

    r = RunProgram(CLI, {QStringLiteral("diff"), a, dir.filePath(QStringLiteral("missing.eex"))});
    // A missing file must not give 1, which a script would read as a real difference.
    EXPECT_EQ(r.exitCode, 2);
}

// git diff with the two lines the README gives shows one changed parameter
// as one changed line.
TEST_F(TextFormCli, GitShowsScenariosAsText)
{
    const QString repo = dir.filePath(QStringLiteral("repo"));
    ASSERT_TRUE(QDir().mkpath(repo));
    // The name and address are passed on each call because a commit needs an identity and the
    // machine may have none configured.
    const auto git = [&](const QStringList &args) {
        return RunProgram(QStringLiteral("git"),
                          QStringList{QStringLiteral("-C"), repo, QStringLiteral("-c"), QStringLiteral("user.name=t"),
                                      QStringLiteral("-c"), QStringLiteral("user.email=t@example.org")} +
                              args);
    };
    ASSERT_EQ(git({QStringLiteral("init"), QStringLiteral("-q")}).exitCode, 0);
    // The attribute ties *.eex to a diff driver called eex, and the setting below gives that
    // driver its command; neither has an effect without the other.
    ASSERT_TRUE(WriteAll(repo + QStringLiteral("/.gitattributes"), "*.eex diff=eex\n"));
    ASSERT_EQ(git({QStringLiteral("config"), QStringLiteral("diff.eex.textconv"), CLI + QStringLiteral(" totext --stdout")})
                  .exitCode,
              0);
    ASSERT_TRUE(WriteAll(repo + QStringLiteral("/s.eex"), Waits()));
    ASSERT_EQ(git({QStringLiteral("add"), QStringLiteral(".")}).exitCode, 0);
    ASSERT_EQ(git({QStringLiteral("commit"), QStringLiteral("-qm"), QStringLiteral("first")}).exitCode, 0);
    // Overwritten after the commit and not staged, so a plain git diff compares this content with
    // the committed one.
    ASSERT_TRUE(WriteAll(repo + QStringLiteral("/s.eex"), Waits(false, true)));
    const ProgramRun diff = git({QStringLiteral("diff")});
    // git diff exits with 0 even when it finds differences, unless told otherwise; this checks
    // that git and the converter ran.
    ASSERT_EQ(diff.exitCode, 0) << diff.err.toStdString();
    EXPECT_EQ(Changes(diff.out), (QList<QByteArray>{"-      9 [지연] 2", "+      9 [지연] 20"})) << diff.out.toStdString();
}

} // namespace

// The commands that read or write texts take them in the code page of the
// configuration's edition (here the Traditional Chinese one, 950), as the
// editor does, and refuse a configuration named that cannot be read.
TEST_F(TextFormCli, TextsAreInTheConfiguredEditionsCodePage)
{
    // "你好" in code page 950 is A7 41 A6 6E (in 949 the bytes read otherwise).
    const QByteArray hello("\xA7\x41\xA6\x6E");
    const QByteArray scenario = File({Scene({SingleSection(Code(20, PStr(hello)) + Code(0))})});
    const QString in = Write(QStringLiteral("zh.eex"), scenario);
    const QString config = Write(QStringLiteral("zh.ini"), "[Config]\r\nCharSet=1\r\n");
    // Goes in front of the command's name, so one list serves every command below.
    const QStringList withConfig{QStringLiteral("--config"), config};

    ProgramRun r = RunProgram(CLI, withConfig + QStringList{QStringLiteral("totext"), in, QStringLiteral("-")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The text form itself is UTF-8: the four bytes A7 41 A6 6E come out as the two characters of
    // the literal.
    EXPECT_TRUE(r.out.contains("\"你好\"")) << r.out.toStdString();
    const QString qmt = Write(QStringLiteral("zh.qmt"), r.out);

    const QString back = dir.filePath(QStringLiteral("back.eex"));
    r = RunProgram(CLI, withConfig + QStringList{QStringLiteral("fromtext"), qmt, back});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Compared with the built bytes themselves, so the text must return to exactly A7 41 A6 6E.
    // Hex keeps a failure readable.
    EXPECT_EQ(ReadAll(back).toHex().toStdString(), scenario.toHex().toStdString());
    const QString again = dir.filePath(QStringLiteral("again.eex"));
    r = RunProgram(CLI, withConfig + QStringList{QStringLiteral("roundtrip"), qmt, again});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ReadAll(again).toHex().toStdString(), scenario.toHex().toStdString());
    // The query has to match the text as decoded with code page 950; exit code 0 says that it was
    // found.
    r = RunProgram(CLI, withConfig + QStringList{QStringLiteral("grep"), QStringLiteral("--scope"), QStringLiteral("line"),
                                                 QStringLiteral("你好"), in});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QStringList missing{QStringLiteral("--config"), dir.filePath(QStringLiteral("none.ini"))};
    // The commands that convert fail with 1; diff, grep and check give 2, as diff and check use 1
    // for what they find in the files. The first entry spells out std::pair so that the list's
    // element type can be deduced; the bare braces after it convert to that type.
    for (const auto &[args, code] : {std::pair{QStringList{QStringLiteral("totext"), in, QStringLiteral("-")}, 1},
                                     {QStringList{QStringLiteral("fromtext"), qmt, back}, 1},
                                     {QStringList{QStringLiteral("diff"), in, in}, 2},
                                     {QStringList{QStringLiteral("grep"), QStringLiteral("x"), in}, 2},
                                     {QStringList{QStringLiteral("roundtrip"), in, again}, 1},
                                     {QStringList{QStringLiteral("check"), QStringLiteral("--problems"), in}, 2}}) {
        r = RunProgram(CLI, missing + args);
        EXPECT_EQ(r.exitCode, code) << args.join(u' ').toStdString();
        // The inputs were all accepted with the other configuration, so the message must name the
        // configuration file, not a scenario.
        EXPECT_TRUE(r.err.contains("none.ini")) << args.join(u' ').toStdString() << r.err.toStdString();
    }
}
