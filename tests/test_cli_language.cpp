// quillmark-cli speaks the system's language in its messages; its listings
// are data and keep the source texts.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "programrun.h"
#include "scenariobuilder.h"
#include "testfiles.h"

using namespace qmtest;

namespace {

// Runs the command-line program as a child process under different LANG settings and compares its
// exit codes and output. Each run gets small scenario files built in memory and written to a
// temporary folder. Messages, such as a refused query or the reason a file does not load, have to
// change with the locale. Listings from dump, grep and export have to stay the same, so the tests
// look for the same source words in each language.
TEST(CliLanguage, MessagesFollowTheLocaleListingsDoNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cli = QStringLiteral(QUILLMARK_CLI);
    // The fields are UTF-8 and matched differently: noCommand as the start of the error output,
    // noFile as all that follows the path on standard output, notANumber anywhere in the error
    // output.
    struct Case {
        const char *lang;
        const char *noCommand;
        const char *noFile;
        const char *notANumber;   // grep's refusal of a query
    };
    // The C.UTF-8 row holds the untranslated texts, which are themselves mixed: English for the
    // first two, Korean for the third. That is why en_US differs from it in the last column alone.
    const Case cases[] = {
        {"C.UTF-8", "quillmark-cli: no command given\n", ": cannot open: no such file\n", "수가 아닙니다: x"},
        {"en_US.UTF-8", "quillmark-cli: no command given\n", ": cannot open: no such file\n", "Not a number: x"},
        {"ko_KR.UTF-8", "quillmark-cli: 명령이 없음\n", ": 열 수 없음: 그런 파일이 없음\n", "수가 아닙니다: x"},
        {"zh_TW.UTF-8", "quillmark-cli: 沒有指定命令\n", ": 無法開啟: 沒有這個檔案\n", "不是數字: x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        const QProcessEnvironment env = WithLang(QString::fromUtf8(c.lang));
        ProgramRun r = RunProgram(cli, {}, env);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.startsWith(QByteArray(c.noCommand))) << r.err.toStdString();
        const QString missing = dir.filePath(QStringLiteral("missing.eex"));
        r = RunProgram(cli, {QStringLiteral("check"), missing}, env);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, missing.toUtf8() + c.noFile);
        // The file is missing here too, but the bad query has to be what is reported, with exit
        // code 2 instead of check's 1.
        r = RunProgram(cli, {QStringLiteral("grep"), QStringLiteral("--scope"), QStringLiteral("number"), QStringLiteral("x"), missing}, env);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(c.notANumber))) << r.err.toStdString();
    }

    // A file cut short: check says why in the locale's language; dump's
    // listing ends with the loader's source text in every language.
    QByteArray bytes = File({Scene({SingleSection(Code(20, PStr("Hello")) + Code(0))})});
    // The section's body ends the file, so the lengths stored before it now promise three bytes
    // more than there are.
    bytes.chop(3);
    const QString cut = dir.filePath(QStringLiteral("cut.eex"));
    ASSERT_TRUE(WriteAll(cut, bytes));
    const ProgramRun source = RunProgram(cli, {QStringLiteral("dump"), cut});
    const ProgramRun english = RunProgram(cli, {QStringLiteral("dump"), cut}, WithLang(QStringLiteral("en_US.UTF-8")));
    // The last match is taken, and the tail from there to the end of the output is what both
    // languages must share.
    const int at = source.out.lastIndexOf("result: ");
    ASSERT_GE(at, 0) << source.out.toStdString();
    const QByteArray result = source.out.mid(at);
    EXPECT_TRUE(english.out.endsWith(result)) << english.out.toStdString();
    // Without this, a cut that went unnoticed would compare one OK with another and prove nothing.
    EXPECT_NE(result, QByteArray("result: OK\n"));
    const ProgramRun checked = RunProgram(cli, {QStringLiteral("check"), cut}, WithLang(QStringLiteral("en_US.UTF-8")));
    const ProgramRun checkedSource = RunProgram(cli, {QStringLiteral("check"), cut});
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_NE(checked.out, checkedSource.out) << "the load error is a message: translated";
    // Both sides are reduced to the bare reason: check's line loses the path and ": " (two bytes),
    // dump's loses "result: " (eight), and trimming drops the line ends.
    EXPECT_EQ(checkedSource.out.mid(cut.toUtf8().size() + 2).trimmed(), result.mid(8).trimmed());
}

// Code names and choice texts are translated in the window only: grep and
// export give the same lines in every language.
TEST(CliLanguage, ListingsKeepTheSourceWords)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cli = QStringLiteral(QUILLMARK_CLI);
    // Code 0x33 turns character 1 (no names read: the number alone), standing
    // (motion 0), to the west (direction 3).
    const QString path = dir.filePath(QStringLiteral("words.eex"));
    ASSERT_TRUE(WriteAll(path, File({Scene({SingleSection(Code(51, P16(2, 1) + P16(13, 0) + P16(43, 3)) + Code(0))})})));
    // 33 is code 51 in hexadecimal; the three words after the name come from the values 1, 0 and
    // 3, in that order.
    const QString wanted = QStringLiteral("33:무장방향 1: 보통 서쪽");
    for (const char *lang : {"C.UTF-8", "en_US.UTF-8", "zh_TW.UTF-8"}) {
        SCOPED_TRACE(lang);
        const QProcessEnvironment env = WithLang(QString::fromUtf8(lang));
        const ProgramRun grep = RunProgram(cli, {QStringLiteral("grep"), QStringLiteral("무장방향"), path}, env);
        EXPECT_EQ(grep.exitCode, 0) << grep.err.toStdString();
        EXPECT_TRUE(grep.out.contains(wanted.toUtf8())) << grep.out.toStdString();
        // One file for each language, so that an earlier export cannot satisfy a later check.
        const QString out = dir.filePath(QStringLiteral("%1.txt").arg(QLatin1String(lang)));
        EXPECT_EQ(RunProgram(cli, {QStringLiteral("export"), path, out, QStringLiteral("--encoding"), QStringLiteral("UTF-8")}, env).exitCode, 0);
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(wanted)) << out.toStdString();
    }
}

} // namespace
