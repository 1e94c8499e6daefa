// Translating a scenario through gettext PO files: the export written out by
// hand, the round trip through gettext's own msgen, a translation into the
// other code page checked against bytes encoded by hand, and the refusals,
// which name the PO file's line and write nothing.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "poreader.h"
#include "programrun.h"
#include "scenariobuilder.h"
#include "testfiles.h"

using namespace qmtest;

namespace {

const QString CLI = QStringLiteral(QUILLMARK_CLI);

// Records: 0 scene, 1 section, 2 "2:내부정보 Intro", 3 code 0, 4 talk
// "Liu: go "now"", 5 and 6 talk "Hello\nworld", 7 code 0.
QByteArray Fixture()
{
    return File({Scene({SingleSection(Code(20, PStr("Liu: go \"now\"")) + Code(20, PStr("Hello\nworld")) +
                                          Code(20, PStr("Hello\nworld")) + Code(0),
                                      "Intro")})});
}

const char *const HEADER = "msgid \"\"\n"
                           "msgstr \"\"\n"
                           "\"Project-Id-Version: t.eex\\n\"\n"
                           "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
                           "\"Last-Translator: \\n\"\n"
                           "\"Language-Team: \\n\"\n"
                           "\"Language: \\n\"\n"
                           "\"MIME-Version: 1.0\\n\"\n"
                           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                           "\"Content-Transfer-Encoding: 8bit\\n\"\n"
                           "\"X-Source-Language: ko\\n\"\n"
                           "\"X-Source-Code-Page: 949\\n\"\n";

class PoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(WriteAll(Path("t.eex"), Fixture()));
    }
    QString Path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    // A PO file of the fixture with these translations of its three entries.
    QString WritePo(const char *name, const QByteArray &intro, const QByteArray &liu, const QByteArray &hello,
                    const QByteArray &flags = {})
    {
        const QByteArray po = QByteArray(HEADER) + "\nmsgctxt \"2:내부정보 문자\"\nmsgid \"Intro\"\nmsgstr \"" + intro +
                              "\"\n\n" + flags + "msgctxt \"14:대화 문자\"\nmsgid \"Liu: go \\\"now\\\"\"\nmsgstr \"" + liu +
                              "\"\n\nmsgctxt \"14:대화 문자\"\nmsgid \"Hello\\nworld\"\nmsgstr \"" + hello + "\"\n";
        EXPECT_TRUE(WriteAll(Path(name), po));
        return Path(name);
    }
    QString WriteRaw(const char *name, const QByteArray &po)
    {
        EXPECT_TRUE(WriteAll(Path(name), po));
        return Path(name);
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(PoTest, TheExportIsThePoFileWrittenByHandAndMsgfmtTakesIt)
{
    const ProgramRun run = RunProgram(CLI, {QStringLiteral("po"), QStringLiteral("export"), Path("t.eex")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray expected = QByteArray("# The texts of t.eex, code page 949.\n"
                                           "# Translate each msgstr; keep every \\n where the source has one.\n") +
                                HEADER +
                                "\n#. Scene 1 / Section 1\n"
                                "#: t.eex:2\n"
                                "msgctxt \"2:내부정보 문자\"\n"
                                "msgid \"Intro\"\n"
                                "msgstr \"\"\n"
                                "\n#. Scene 1 / Section 1: Liu\n"
                                "#: t.eex:4\n"
                                "msgctxt \"14:대화 문자\"\n"
                                "msgid \"Liu: go \\\"now\\\"\"\n"
                                "msgstr \"\"\n"
                                "\n#. Scene 1 / Section 1\n"
                                "#. Scene 1 / Section 1\n"
                                "#: t.eex:5\n"
                                "#: t.eex:6\n"
                                "msgctxt \"14:대화 문자\"\n"
                                "msgid \"Hello\\nworld\"\n"
                                "msgstr \"\"\n";
    EXPECT_EQ(run.out.toStdString(), expected.toStdString());

    // The demo's, to a file: its first entries as written by hand; and
    // gettext's own checker takes both.
    const QString demoPo = Path("demo.po");
    ASSERT_EQ(RunProgram(CLI, {QStringLiteral("po"), QStringLiteral("export"), QStringLiteral(QUILLMARK_SOURCE_DIR "/examples/demo.eex"),
                               QStringLiteral("-o"), demoPo})
                  .exitCode,
              0);
    const QByteArray demo = ReadAll(demoPo);
    EXPECT_TRUE(demo.contains("\n#. Scene 1 / Section 1\n#. Scene 3 / Section 1\n#: demo.eex:2\n#: demo.eex:97\n"
                              "msgctxt \"2:내부정보 문자\"\nmsgid \"도원결의\"\nmsgstr \"\"\n\n"
                              "#. Scene 1 / Section 1: 유비\n#: demo.eex:4\nmsgctxt \"14:대화 문자\"\n"
                              "msgid \"유비: 드디어 탁현에 도착했군.\\n모두 잠시 쉬어 가자.\"\nmsgstr \"\"\n"))
        << demo.left(1200).toStdString();
    EXPECT_EQ(demo.count("\nmsgid "), 22);
    const QString t = Path("t.po");
    ASSERT_TRUE(WriteAll(t, run.out));
    for (const QString &po : {t, demoPo}) {
        const ProgramRun check = RunProgram(QStringLiteral("msgfmt"), {QStringLiteral("--check"), QStringLiteral("-o"), QStringLiteral("/dev/null"), po});
        EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    }
}

// msgen (gettext's) copies every msgid into its msgstr: importing that gives
// the bytes a save of the untouched file gives.
TEST_F(PoTest, EveryTranslationItsOwnSourceGivesTheOriginalBytes)
{
    const QString demo = QStringLiteral(QUILLMARK_SOURCE_DIR "/examples/demo.eex");
    ASSERT_EQ(RunProgram(CLI, {QStringLiteral("po"), QStringLiteral("export"), demo, QStringLiteral("-o"), Path("d.po")}).exitCode, 0);
    const ProgramRun en = RunProgram(QStringLiteral("msgen"), {Path("d.po"), QStringLiteral("-o"), Path("same.po")});
    ASSERT_EQ(en.exitCode, 0) << en.err.toStdString();
    const ProgramRun run = RunProgram(CLI, {QStringLiteral("po"), QStringLiteral("import"), demo, Path("same.po"), QStringLiteral("-o"), Path("back.eex")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed().toStdString(), "번역 22, 퍼지 건너뜀 0, 번역 없음 0, 맞는 문장 없음 0");
    EXPECT_EQ(ReadAll(Path("back.eex")), ReadAll(demo));
}

// Into code page 950: the translated texts are the bytes encoded by hand; a
// fuzzy entry is skipped and an untranslated one left; the summary counts.
TEST_F(PoTest, ATranslationIsEncodedInTheCodePageAsked)
{
    // "你好" in code page 950 is A7 41 A6 6E; "世界" A5 40 AC C9.
    const QString po = WritePo("zh.po", "你好", "", "你好\\n世界", "#, fuzzy\n");
    const ProgramRun run = RunProgram(CLI, {QStringLiteral("po"), QStringLiteral("import"), Path("t.eex"), po,
                                            QStringLiteral("--code-page"), QStringLiteral("950"), QStringLiteral("-o"), Path("zh.eex")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed().toStdString(), "번역 3, 퍼지 건너뜀 1, 번역 없음 0, 맞는 문장 없음 0");
    const QByteArray hello("\xA7\x41\xA6\x6E");
    const QByteArray both = hello + "\n" + QByteArray("\xA5\x40\xAC\xC9");
    const QByteArray expected = File({Scene({SingleSection(Code(20, PStr("Liu: go \"now\"")) + Code(20, PStr(both)) +
                                                               Code(20, PStr(both)) + Code(0),
                                                           hello)})});
    EXPECT_EQ(ReadAll(Path("zh.eex")).toHex().toStdString(), expected.toHex().toStdString());
    // The text scope finds either language, though the configuration's code
    // page is still 949.
    for (const auto &[pattern, lines] : {std::pair{QStringLiteral("世界"), 2}, {QStringLiteral("你好"), 3}, {QStringLiteral("Liu"), 1}}) {
        const ProgramRun grep = RunProgram(CLI, {QStringLiteral("grep"), QStringLiteral("--scope"), QStringLiteral("text"), pattern, Path("zh.eex")});
        EXPECT_EQ(grep.exitCode, 0) << pattern.toStdString();
        EXPECT_EQ(grep.out.count('\n'), lines) << pattern.toStdString() << grep.out.toStdString();
    }
    // An entry for a text the scenario no longer has is counted, not refused.
    ASSERT_TRUE(WriteAll(Path("old.po"), QByteArray(HEADER) + "\nmsgctxt \"14:대화 문자\"\nmsgid \"Gone\"\nmsgstr \"x\"\n"));
    const ProgramRun old = RunProgram(CLI, {QStringLiteral("po"), QStringLiteral("import"), Path("t.eex"), Path("old.po"),
                                            QStringLiteral("-o"), Path("old.eex")});
    EXPECT_EQ(old.exitCode, 0);
    EXPECT_EQ(old.out.trimmed().toStdString(), "번역 0, 퍼지 건너뜀 0, 번역 없음 0, 맞는 문장 없음 1");
}

// Refused as a whole, naming the PO file's line, and nothing written: a text
// the code page cannot hold, a line break dropped, a malformed file, plural
// forms; usage errors and unreadable files are 2.
TEST_F(PoTest, RefusalsNameTheLineAndWriteNothing)
{
    const QByteArray before = ReadAll(Path("t.eex"));
    struct Case {
        QString po;
        int exitCode;
        QString where;   // the start of the message
    };
    const std::vector<Case> cases = {
        {WritePo("hangul.po", "한국", "", ""), 1, Path("hangul.po") + QStringLiteral(":15: ")},        // not in 950
        {WritePo("break.po", "", "", "Hello world"), 1, Path("break.po") + QStringLiteral(":23: ")},  // the \n dropped
        {WritePo("bytes.po", "", "\xC3\x28", ""), 1, Path("bytes.po") + QStringLiteral(":20: ")},      // not UTF-8
        {WriteRaw("set.po", QByteArray(HEADER).replace("charset=UTF-8", "charset=NO-SUCH-SET")), 1,
         Path("set.po") + QStringLiteral(":9: ")},   // a charset nobody knows
    };
    for (const Case &c : cases) {
        const ProgramRun run = RunProgram(CLI, {QStringLiteral("po"), QStringLiteral("import"), Path("t.eex"), c.po,
                                                QStringLiteral("--code-page"), QStringLiteral("950")});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.po.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(c.where)) << run.err.toStdString();
        EXPECT_EQ(ReadAll(Path("t.eex")), before);
    }
    ASSERT_TRUE(WriteAll(Path("bad.po"), QByteArray(HEADER) + "\nmsgid \"Intro\"\nmsgstr \"x\n"));
    ProgramRun run = RunProgram(CLI, {QStringLiteral("po"), QStringLiteral("import"), Path("t.eex"), Path("bad.po")});
    EXPECT_EQ(run.exitCode, 1);
    // gettext counts the line after the one the string runs off.
    EXPECT_TRUE(run.err.startsWith((Path("bad.po") + QStringLiteral(":16: ")).toUtf8())) << run.err.toStdString();
    ASSERT_TRUE(WriteAll(Path("plural.po"), QByteArray(HEADER) + "\nmsgid \"Intro\"\nmsgid_plural \"Intros\"\nmsgstr[0] \"x\"\n"));
    run = RunProgram(CLI, {QStringLiteral("po"), QStringLiteral("import"), Path("t.eex"), Path("plural.po")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith((Path("plural.po") + QStringLiteral(":14: ")).toUtf8())) << run.err.toStdString();
    EXPECT_EQ(ReadAll(Path("t.eex")), before);

    for (const QStringList &args : {QStringList{QStringLiteral("po")},
                                    QStringList{QStringLiteral("po"), QStringLiteral("export")},
                                    QStringList{QStringLiteral("po"), QStringLiteral("import"), Path("t.eex")},
                                    QStringList{QStringLiteral("po"), QStringLiteral("import"), Path("t.eex"), Path("bad.po"), QStringLiteral("--code-page"), QStringLiteral("936")},
                                    QStringList{QStringLiteral("po"), QStringLiteral("export"), Path("none.eex")},
                                    QStringList{QStringLiteral("po"), QStringLiteral("import"), Path("t.eex"), Path("none.po")}}) {
        EXPECT_EQ(RunProgram(CLI, args).exitCode, 2) << args.join(u' ').toStdString();
    }
}

// A PO file in another charset than UTF-8 (here EUC-KR, as iconv writes
// it): its messages are read in that charset, matched and encoded anew.
TEST_F(PoTest, APoFileInAnotherCharsetIsReadInIt)
{
    const QByteArray utf8 = QByteArray(HEADER).replace("charset=UTF-8", "charset=EUC-KR") +
                            "\nmsgctxt \"2:내부정보 문자\"\nmsgid \"Intro\"\nmsgstr \"한국\"\n";
    ASSERT_TRUE(WriteAll(Path("ko.utf8"), utf8));
    const ProgramRun iconv = RunProgram(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                                                                 QStringLiteral("EUC-KR"), Path("ko.utf8"), QStringLiteral("-o"), Path("ko.po")});
    ASSERT_EQ(iconv.exitCode, 0) << iconv.err.toStdString();
    const ProgramRun run = RunProgram(CLI, {QStringLiteral("po"), QStringLiteral("import"), Path("t.eex"), Path("ko.po"),
                                            QStringLiteral("-o"), Path("ko.eex")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed().toStdString(), "번역 1, 퍼지 건너뜀 0, 번역 없음 0, 맞는 문장 없음 0");
    // "한국" in code page 949 is C7 D1 B1 B9.
    const QByteArray expected = File({Scene({SingleSection(Code(20, PStr("Liu: go \"now\"")) + Code(20, PStr("Hello\nworld")) +
                                                               Code(20, PStr("Hello\nworld")) + Code(0),
                                                           QByteArray("\xC7\xD1\xB1\xB9"))})});
    EXPECT_EQ(ReadAll(Path("ko.eex")).toHex().toStdString(), expected.toHex().toStdString());
}

TEST(PoReading, Utf8IsCheckedAsIconvChecksIt)
{
    const std::vector<std::pair<QByteArray, qsizetype>> cases = {
        {"", -1},
        {"plain ascii, longer than eight bytes", -1},
        {"\xED\x95\x9C\xEA\xB5\xAD", -1},                  // 한국
        {"\xF0\x9F\x98\x80 and \xF4\x8F\xBF\xBF", -1},   // U+1F600, U+10FFFF
        {"ab\xC0\x80", 2},                                   // an overlong NUL
        {"\xE0\x80\xAF", 0},                                // an overlong slash
        {"x\xED\xA0\x80", 1},                               // a surrogate
        {"\xF4\x90\x80\x80", 0},                           // past U+10FFFF
        {"\xF5\x80\x80\x80", 0},
        {"12345678\xE4\xB8", 8},                            // cut off at the end
        {"0123456789abcdef\x80", 16},                        // a stray continuation byte
        {"\xC3\x28", 0},                                    // a second byte that is not one
        {"\xE4\xB8\x41", 0},
    };
    for (const auto &[bytes, bad] : cases)
        EXPECT_EQ(FirstInvalidUtf8(bytes), bad) << bytes.toHex().toStdString();
}
