// quillmark-cli check: one line per file and the exit code, run as a process.

#include <map>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "programrun.h"
#include "scenario.h"
#include "scenariobuilder.h"

using namespace qmtest;

namespace {

// What one run of the program left behind, with both streams decoded from UTF-8 so that the Korean
// and Chinese messages compare as QStrings.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the binary whose path the build supplies in QUILLMARK_CLI, so the tests see real exit
// codes and output.
CliRun Cli(const QStringList &args)
{
    const ProgramRun p = RunProgram(QStringLiteral(QUILLMARK_CLI), args);
    return {p.exitCode, QString::fromUtf8(p.out), QString::fromUtf8(p.err)};
}

// Gives each test its own temporary folder, which is removed together with the fixture object, and
// helpers to fill it and to take the output apart.
class CliCheck : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Returns the full path of the new file. The QFile closes on return, so the bytes are on disk
    // before a child process opens them. EXPECT is used because ASSERT cannot stand in a function
    // that returns a value.
    QString Put(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // File name -> the text after "PATH: ".
    std::map<QString, QString> Lines(const QString &out)
    {
        std::map<QString, QString> m;
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // The split is at the first ": ", so a message with a colon of its own stays whole:
            // "/tmp/t/a.eex: cannot open: reason" gives the key "a.eex" and the text "cannot open:
            // reason". Keys drop the folder, so files in one run need distinct names.
            const qsizetype colon = line.indexOf(QStringLiteral(": "));
            EXPECT_GT(colon, 0) << line.toStdString();
            m[QFileInfo(line.left(colon)).fileName()] = line.mid(colon + 2);
        }
        return m;
    }

    QTemporaryDir dir;
};

const QByteArray kEnd = Code(0);

// The empty second section keeps the scene from having a single section, a case with a stricter
// rule of its own, which g-single.eex below runs into. The block under test can then hold other
// codes.
QByteArray TwoSections(const QByteArray &block)
{
    return File({Scene({MultiSection(block), MultiSection({})})});
}

TEST_F(CliCheck, ValidAndLiberalFilesAreOk)
{
    // A fixed seed starts the generator in the same state on each run.
    std::mt19937 rng(7);
    QStringList paths;
    paths << Put("new.eex", File({Scene({SingleSection(kEnd)})}));
    paths << Put("empty.eex", File({}));
    paths << Put("random.eex", RandomScenario(rng));
    // Liberties: a chain ended by a non-test code, an unchecked tag, a jump to itself.
    paths << Put("liberal.eex", TwoSections(Code(3) + Code(2) + Nested(kEnd) + Code(20, PStr("x", 9)) +
                                            Code(118, P32(-8)) + kEnd));
    const CliRun r = Cli(QStringList{QStringLiteral("check")} << paths);
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    const auto lines = Lines(r.out);
    // The count is checked first because the loop below would pass on an empty map.
    ASSERT_EQ(lines.size(), 4u) << r.out.toStdString();
    for (const auto &[name, result] : lines)
        EXPECT_EQ(result, QStringLiteral("OK")) << name.toStdString();
    // One line per file, in argument order, with the path as given.
    EXPECT_TRUE(r.out.startsWith(paths[0] + QStringLiteral(": OK\n")));
}

// Apart from the valid and liberal files, each file is built around one fault, so its message can
// be traced to that fault. The letter prefixes keep the names distinct and easy to match with the
// table.
TEST_F(CliCheck, FolderOfValidLiberalAndBrokenFiles)
{
    Put("a-valid.eex", File({Scene({SingleSection(Code(9, P32(1)) + kEnd)})}));
    Put("b-bad-code.eex", TwoSections(Code(200) + kEnd));
    Put("c-bad-number.eex", TwoSections(Code(8, P16(45, 1)) + kEnd));
    Put("d-bad-length.eex", TwoSections(Code(3) + kEnd + U16(0) + kEnd));
    Put("e-bad-end.eex", TwoSections(Code(9, P32(1))));
    // An offset of -8 is a jump to itself, as in the liberal file above, so -6 lands two bytes
    // further on, inside the jump's own record, where no code starts.
    Put("f-bad-jump.eex", TwoSections(Code(118, P32(-6)) + kEnd));
    Put("g-single.eex", File({Scene({U16(2) + Code(9, P32(1))})}));
    Put("h-truncated.eex", TwoSections(Code(20, PStr("long text")) + kEnd).left(25));
    Put("i-not-eex.txt", "hello, world");
    Put("j-header.eex", File({}));
    Put("k-liberal.eex", TwoSections(Code(7) + Code(500) + Nested(kEnd) + kEnd));
    {
        QByteArray block = kEnd;
        // Each round wraps the block so far in a new one, which gives 300 levels, more than the
        // loader accepts.
        for (int k = 0; k < 300; ++k)
            block = Code(1) + Code(9, P32(k)) + Nested(block) + kEnd;
        Put("l-deep.eex", TwoSections(block));
    }

    // The folder is passed as the single argument. The text file is expected in the output as
    // well, so the extension does not decide what gets checked.
    const CliRun r = Cli({QStringLiteral("check"), dir.path()});
    EXPECT_EQ(r.exitCode, 1);
    const auto lines = Lines(r.out);
    const std::map<QString, QString> want = {
        {"a-valid.eex", "OK"},
        {"b-bad-code.eex", "무효인대입"},
        {"c-bad-number.eex", "무효인숫자"},
        {"d-bad-length.eex", "무효인길이"},
        {"e-bad-end.eex", "무효인결속"},
        {"f-bad-jump.eex", "무효인도전"},
        {"g-single.eex", "如果Scene下只有一个Section，那么这个Section下只能跟Code2와Code0"},
        {"h-truncated.eex", "파일이 잘렸거나 위치·길이가 파일 밖을 가리킴"},
        {"i-not-eex.txt", "not a scenario file (does not start with \"EEX\")"},
        {"j-header.eex", "OK"},
        {"k-liberal.eex", "OK"},
        {"l-deep.eex", "중첩된 블록이 너무 깊음"},
    };
    // Comparing whole maps also catches a file that was left out or reported without being
    // expected. The order of the lines is not covered here, as the map sorts them.
    EXPECT_EQ(lines, want) << r.out.toStdString();
    // The texts are the loader's own, byte for byte.
    EXPECT_TRUE(r.out.toUtf8().contains("b-bad-code.eex: \xeb\xac\xb4\xed\x9a\xa8\xec\x9d\xb8\xeb\x8c\x80\xec\x9e\x85\n"));
}

// One failure decides the exit code, but it does not suppress the line of the good file before it.
TEST_F(CliCheck, AllGoodButOneMissingFileFails)
{
    const QString good = Put("good.eex", File({Scene({SingleSection(kEnd)})}));
    const CliRun r = Cli({QStringLiteral("check"), good, dir.filePath("missing.eex")});
    EXPECT_EQ(r.exitCode, 1);
    const auto lines = Lines(r.out);
    EXPECT_EQ(lines.at("good.eex"), QStringLiteral("OK"));
    EXPECT_TRUE(lines.at("missing.eex").startsWith(QStringLiteral("cannot open"))) << r.out.toStdString();
}

TEST_F(CliCheck, DeviceNamedByMistakeIsNotRead)
{
    // /dev/zero would feed zero bytes for ever; it is refused before reading.
    const CliRun r = Cli({QStringLiteral("check"), QStringLiteral("/dev/zero")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QStringLiteral("/dev/zero: cannot open: not a regular file\n"));
}

// Covers no command, a command without files, an unknown command and an unknown option before a
// valid command. Each must leave standard output empty and put the usage on standard error, while
// a requested --help exits 0 and prints to standard output.
TEST_F(CliCheck, UsageErrorsExitTwo)
{
    for (const QStringList &args : {QStringList{}, QStringList{QStringLiteral("check")},
                                    QStringList{QStringLiteral("frobnicate")},
                                    QStringList{QStringLiteral("--nonsense"), QStringLiteral("check")}}) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains(QStringLiteral("usage"))) << r.err.toStdString();
    }
    const CliRun help = Cli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("check")));
}

// The exit codes of the commands that take several files are a contract
// scripts rely on: a run where one file failed never reports success,
// wherever that file stands (first, last, alone, inside a folder), a run of
// good files does, and a usage error is told apart.
TEST(CliExitCodes, NoRunWithAFailedFileReportsSuccess)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cli = QStringLiteral(QUILLMARK_CLI);
    const auto write = [&dir](const QString &name, const QByteArray &bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    // Both good files hold a match for "Hi"; the bad one is cut short.
    const QByteArray good = File({Scene({SingleSection(Code(20, PStr("Hi")) + Code(0))})});
    const QString a = write(QStringLiteral("a.eex"), good), b = write(QStringLiteral("b.eex"), good);
    // Three bytes are cut from the end, so the file still starts like a good one and the fault
    // shows up later in the load.
    const QString bad = write(QStringLiteral("bad.eex"), good.left(good.size() - 3));
    // The folder holds a good and a bad copy, so a good file beside the bad one must not hide the
    // failure.
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QFile::copy(a, folder + QStringLiteral("/a.eex"));
    QFile::copy(bad, folder + QStringLiteral("/bad.eex"));
    const QString missing = dir.filePath(QStringLiteral("missing.eex"));

    // One command line with the exit codes expected when all files are good, when one fails, and
    // when no file is named.
    struct Command {
        const char *name;
        QStringList args;   // before the files
        int allGood, oneBad, usage;
    };
    // For grep, 0 also requires a match, and 2 stands both for a failed file and for missing
    // arguments; check uses 1 for a failed file.
    const Command commands[] = {
        {"check", {QStringLiteral("check")}, 0, 1, 2},
        {"check --problems", {QStringLiteral("check"), QStringLiteral("--problems")}, 0, 1, 2},
        {"grep", {QStringLiteral("grep"), QStringLiteral("Hi")}, 0, 2, 2},
    };
    struct Files {
        const char *what;
        QStringList files;
        bool oneBad;
    };
    const Files runs[] = {
        {"all good", {a, b}, false},
        {"one good", {a}, false},
        {"a bad file first", {bad, a, b}, true},
        {"a bad file last", {a, b, bad}, true},
        {"a bad file alone", {bad}, true},
        {"a missing file in the middle", {a, missing, b}, true},
        {"a folder holding a bad file", {folder}, true},
        {"a good file and such a folder", {a, folder}, true},
    };
    // Runs each command against each list of files, 3 times 8 runs, and then once without files.
    for (const Command &c : commands) {
        for (const Files &f : runs) {
            SCOPED_TRACE(std::string(c.name) + ": " + f.what);
            const ProgramRun r = RunProgram(cli, c.args + f.files);
            EXPECT_EQ(r.exitCode, f.oneBad ? c.oneBad : c.allGood) << r.err.toStdString();
        }
        // The trace inside the inner loop ended with its block, so a failure here carries this
        // label alone.
        SCOPED_TRACE(std::string(c.name) + ": no files");
        EXPECT_EQ(RunProgram(cli, c.args).exitCode, c.usage);
    }
}

} // namespace
