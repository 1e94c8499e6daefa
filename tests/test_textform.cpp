// The text form: every scenario that loads comes back byte for byte through
// its text; hand-written texts give their faults with line and column.

#include <gtest/gtest.h>

#include <random>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "codetable.h"
#include "gametext.h"
#include "scenariodocument.h"
#include "scenario.h"
#include "scenariobuilder.h"
#include "scenariowriter.h"
#include "testfiles.h"
#include "textform.h"

namespace {

// The texts of the scenarios here are in the first edition's code page.
constexpr int CODE_PAGE = 949;

using namespace qmtest;

// The bytes a save of the file gives, read as the editor opens it; empty
// when it does not load cleanly or the save refuses it.
QByteArray Roundtrip(const QByteArray &file, QByteArray *text = nullptr, QByteArray *textAsRead = nullptr)
{
    ScenarioDocument doc;
    if (!doc.GetScenario().LoadFromBytes(file))
        return {};
    if (textAsRead)
        *textAsRead = ToTextAsRead(doc.GetScenario(), CODE_PAGE);
    doc.Tree().BuildTree(doc.GetScenario());
    if (text)
        *text = ToText(doc.Tree(), doc.GetScenario(), CODE_PAGE);
    QByteArray image;
    return SaveScenarioToBytes(doc.Tree(), doc.GetScenario(), image).ok ? image : QByteArray();
}

// The bytes saved from a text form; empty when it does not read or save.
QByteArray SavedFromText(const QByteArray &text, TextFormError *error = nullptr)
{
    ScenarioDocument doc;
    TextFormError e;
    if (!FromText(text, doc.GetScenario(), doc.Tree(), e, CODE_PAGE)) {
        if (error)
            *error = e;
        return {};
    }
    QByteArray image;
    return SaveScenarioToBytes(doc.Tree(), doc.GetScenario(), image).ok ? image : QByteArray();
}

// Generated scenarios of every shape, the demo and files with parameters in
// layouts the kinds do not give: each one that loads and saves comes back
// from its text, and the text of that is the same text again. The text of
// a file as read (no tree) is the text of its tree.
TEST(TextForm, EveryScenarioComesBackFromItsText)
{
    std::vector<QByteArray> files;
    std::mt19937 rng(2812);
    for (int i = 0; i < 300; ++i) {
        GenOptions opt;
        opt.scenes = 1 + int(rng() % 3);
        opt.maxNesting = 1 + int(rng() % 4);
        opt.maxCodesPerBlock = 2 + int(rng() % 8);
        files.push_back(RandomScenario(rng, opt));
    }
    files.push_back(ReadAll(QStringLiteral(QUILLMARK_SOURCE_DIR "/examples/demo.eex")));
    // Odd layouts: a number with another tag, a text with another tag, a
    // text with bytes the code page does not read, a line break, quotes and
    // backslashes; a jump to a scene's first code.
    const QByteArray body = Code(9, P32(5, 7)) + Code(20, PStr("x", 9)) + Code(20, PStr("\xff\xfe\x01 \"q\" \\ \n")) +
                            Code(118, P32(0)) + Code(0);
    files.push_back(File({Scene({SingleSection(body)})}));
    files.push_back(File({Scene({SingleSection(Code(5, VarLists({3, 7}, {})) + Code(0))}),
                          Scene({MultiSection(Code(3) + Code(0) + Nested(Code(9, P32(-1)) + Code(0))), MultiSection(Code(0))})}));
    int compared = 0;
    for (size_t f = 0; f < files.size(); ++f) {
        SCOPED_TRACE("file " + std::to_string(f));
        QByteArray text, textAsRead;
        const QByteArray saved = Roundtrip(files[f], &text, &textAsRead);
        if (saved.isEmpty())
            continue;
        ++compared;
        EXPECT_EQ(textAsRead, text);
        TextFormError error;
        const QByteArray again = SavedFromText(text, &error);
        ASSERT_EQ(again, saved) << error.ToString().toStdString() << "\n" << text.toStdString();
        QByteArray text2;
        Roundtrip(again, &text2);
        EXPECT_EQ(text2, text);
    }
    EXPECT_GT(compared, 250);
}

// Records whose depths climb by more than one level sit one level below the
// record before in the tree; the text of the records as read says the same.
TEST(TextForm, TextAsReadFollowsTheTreesLevels)
{
    Scenario scn;
    for (const uint32_t depth : {0u, 1u, 2u, 5u, 6u, 3u, 2u}) {
        CodeRecord rec;
        rec.code = depth == 0 ? CODE_SCENE : depth == 1 ? CODE_SECTION : 9u;
        rec.depth = depth;
        if (rec.code == 9)
            rec.params = QByteArray("\x04\x00\x01\x00\x00\x00", 6);
        ASSERT_GE(scn.AppendRecord(rec), 0);
    }
    ScenarioTree tree;
    tree.BuildTree(scn);
    const QByteArray fromTree = ToText(tree, scn, CODE_PAGE);
    EXPECT_EQ(ToTextAsRead(scn, CODE_PAGE), fromTree);
    EXPECT_TRUE(fromTree.contains("\n      9 [지연] 1\n        9 [지연] 1\n      9 [지연] 1\n    9 [지연] 1\n"))
        << fromTree.toStdString();
}

// The text of a small scenario, written out by hand: the format itself.
TEST(TextForm, TheTextOfAScenario)
{
    const QByteArray file = File({Scene({SingleSection(Code(9, P32(5)) + Code(51, P16(2, 1) + P16(13, 0) + P16(43, 3)) +
                                                       Code(118, P32(0)) + Code(20, PStr("a\nb")) + Code(0))})});
    QByteArray text;
    ASSERT_FALSE(Roundtrip(file, &text).isEmpty());
    // The loaded jump (a distance of 0) goes to the code after it.
    EXPECT_EQ(text, QByteArray("#quillmark-text 1\n"
                               "scene\n"
                               "  section\n"
                               "    2 [내부정보] \"\"\n"
                               "    0 [사건결속]\n"
                               "      9 [지연] 5\n"
                               "      51 [무장방향] 1 0 3  # 보통, 서쪽\n"
                               "      118 [무조건도전] @L1\n"
                               "      @L1 20 [대화] \"a\\nb\"\n"
                               "      0 [사건결속]\n"));
}

// Every character of a text that must be escaped is, in texts of plain
// ASCII (written as they are where they can be) as in texts in the game's
// code page and in bytes it cannot read; each reads back to its bytes.
TEST(TextForm, EachSpecialCharacterOfATextIsEscaped)
{
    struct Case {
        QByteArray bytes;
        const char *written;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"a\"b", R"("a\"b")"},
        {"a\\b", R"("a\\b")"},
        {"a\tb", R"("a\tb")"},
        {"a\r\nb", R"("a\r\nb")"},
        {"a\x1f", R"("a\x1f")"},
        {"a\x7f", R"("a\x7f")"},
        {"~ !", R"("~ !")"},
        {"\xB0\xA1\"", R"("가\"")"},
        {"\xB0\xA1\\", R"("가\\")"},
        {"\xB0\xA1\t", R"("가\t")"},
        {"\xB0\xA1\x7f", R"("가\x7f")"},
        {"\xB0\xA1\x1f", R"("가\x1f")"},
        // A lead byte of the code page without its second byte: bytes.
        {"\xB0\x7f", R"("\xb0\x7f")"},
        {"\xB0\"\\a", R"("\xb0\"\\a")"},
        {"\xB0\t~", R"("\xb0\x09~")"},   // control bytes among bytes: all in hex
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        const QByteArray file = File({Scene({SingleSection(Code(20, PStr(c.bytes)) + Code(0))})});
        QByteArray text;
        ASSERT_FALSE(Roundtrip(file, &text).isEmpty());
        const QByteArray line = QByteArray("      20 [대화] ") + c.written + "\n";
        EXPECT_TRUE(text.contains(line)) << text.toStdString();
        EXPECT_EQ(SavedFromText(text), file);
    }
}

// A text of several megabytes leaves in pieces, a line longer than a piece
// among them; it reads back; a sink that fails stops the writing.
TEST(TextForm, LargeTextsComeInPieces)
{
    // Scenes of a thousand codes and a text of bytes written as \x01 each
    // (a line of 64,000 characters), about 80 KB of text per scene.
    const QByteArray longText(16000, '\x01');
    QByteArray longLine;
    for (int k = 0; k < 16000; ++k)
        longLine += "\\x01";
    std::vector<QByteArray> scenes;
    QByteArray expected = "#quillmark-text 1\n";
    for (int scene = 0; scene < 60; ++scene) {
        QByteArray body;
        expected += "scene\n  section\n    2 [내부정보] \"\"\n    0 [사건결속]\n";
        for (int i = 0; i < 1000; ++i) {
            body += Code(9, P32(scene * 1000 + i));
            expected += "      9 [지연] " + QByteArray::number(scene * 1000 + i) + "\n";
            if (i == 500) {
                body += Code(20, PStr(longText));
                expected += "      20 [대화] \"" + longLine + "\"\n";
            }
        }
        expected += "      0 [사건결속]\n";
        scenes.push_back(Scene({SingleSection(body + Code(0))}));
    }
    const QByteArray file = File(scenes);
    QByteArray text;
    const QByteArray saved = Roundtrip(file, &text);
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_EQ(text.size(), expected.size());
    EXPECT_TRUE(text == expected);

    struct Pieces : ByteSink {
        int count = 0;
        int failAt = -1;
        QByteArray all;
        bool Put(const char *data, qsizetype n) override
        {
            if (count++ == failAt)
                return false;
            all.append(data, n);
            return true;
        }
    };
    Scenario scn;
    ASSERT_TRUE(scn.LoadFromBytes(file));
    Pieces pieces;
    ASSERT_TRUE(WriteTextAsRead(scn, pieces, CODE_PAGE));
    EXPECT_GT(pieces.count, 3);
    EXPECT_TRUE(pieces.all == expected);
    Pieces failing;
    failing.failAt = 1;
    EXPECT_FALSE(WriteTextAsRead(scn, failing, CODE_PAGE));
    EXPECT_EQ(failing.count, 2);   // nothing is offered after the refusal

    EXPECT_TRUE(SavedFromText(text) == saved);

    // Read from a device a megabyte at a time: lines across the pieces, a
    // comment longer than a piece, no line break at the end.
    QByteArray fromDevice = text;
    fromDevice.insert(fromDevice.indexOf('\n') + 1, "# " + QByteArray(3 << 20, 'c') + "\n");
    fromDevice.chop(1);
    QBuffer buffer(&fromDevice);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    ScenarioDocument doc;
    TextFormError error;
    ASSERT_TRUE(FromText(buffer, doc.GetScenario(), doc.Tree(), error, CODE_PAGE)) << error.ToString().toStdString();
    QByteArray image;
    ASSERT_TRUE(SaveScenarioToBytes(doc.Tree(), doc.GetScenario(), image).ok);
    EXPECT_TRUE(image == saved);
}

// Hand-written texts: what reads, with every escape, and each fault at its
// line and column with what was expected.
TEST(TextForm, HandWrittenTextsAndTheirFaults)
{
    const QByteArray head = "#quillmark-text 1\nscene\n  section\n    2 [x] \"\"\n    0\n";
    // Escapes: each gives its bytes.
    struct Escape {
        const char *written;
        QByteArray bytes;
    };
    const Escape escapes[] = {
        {R"("a\nb")", QByteArray("a\nb")},
        {R"("\r\t")", QByteArray("\r\t")},
        {R"("\"\\")", QByteArray("\"\\")},
        {R"("\xff\x01z")", QByteArray("\xff\x01z", 3)},
    };
    for (const Escape &e : escapes) {
        SCOPED_TRACE(e.written);
        const QByteArray saved = SavedFromText(head + "      20 " + e.written + "\n      0\n");
        EXPECT_EQ(saved, File({Scene({SingleSection(Code(20, PStr(e.bytes)) + Code(0))})}));
    }
    struct Fault {
        QByteArray text;
        int line, column;
        const char *message;
    };
    const Fault faults[] = {
        {"#quillmark-text 2\n", 1, 1, "expected the first line '#quillmark-text 1'"},
        {head + "      9 [지연]\n      0\n", 6, 13, "expected parameter 1 (Para4)"},
        {head + "      9 x\n      0\n", 6, 9, "expected parameter 1 (Para4)"},
        {head + "      20 \"abc\n      0\n", 6, 10, "the text has no closing double quote"},
        {head + "      20 \"a\\x00\"\n      0\n", 6, 12, "a text cannot hold \\x00: it ends the text in the file"},
        {head + "      20 \"a\\qb\"\n      0\n", 6, 12, "unknown escape: use \\\\, \\\", \\n, \\r, \\t or \\xHH"},
        {head + "      9 5 6\n      0\n", 6, 11, "unexpected text at the end of the line"},
        {head + "         9 5\n", 6, 1, "indent with spaces, two for each level"},
        {head + "          9 5\n", 6, 1, "indented more than one level below the line above"},
        {head + "      118 @L4\n      0\n", 6, 11, "no line carries the label @L4"},
        {head + "      @L1 9 1\n      @L1 9 2\n      0\n", 7, 7, "the label @L1 is on an earlier line too"},
        {head + "      122 x\n", 6, 7, "'scene', 'section' or a code number: 122 is outside 0 to 121"},
        {head + "  9 5\n", 6, 3, "a code stands under a section"},
        {head + "    section\n", 6, 5, "a section stands under a scene"},
        {head + "      43 [x] 70000\n      0\n", 6, 14, "parameter 1 (무장): 70000 is outside 0 to 65535"},
        {head + "      20 \"\xe0\xb8\x81\"\n      0\n", 6, 11, "the character ก is not in the game's code page"},
        {head + "      5 {3 x}\n", 6, 12, "expected a variable number"},
    };
    for (const Fault &f : faults) {
        SCOPED_TRACE(f.text.toStdString());
        ScenarioDocument doc;
        TextFormError error;
        EXPECT_FALSE(FromText(f.text, doc.GetScenario(), doc.Tree(), error, CODE_PAGE));
        EXPECT_EQ(error.line, f.line);
        EXPECT_EQ(error.column, f.column);
        EXPECT_EQ(error.message, QString::fromUtf8(f.message));
        EXPECT_EQ(doc.GetScenario().GetCount(), 0);
    }
}

} // namespace
