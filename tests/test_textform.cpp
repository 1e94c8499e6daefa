// The text form: every scenario that loads comes back byte for byte through
// its text; hand-written texts give their faults with line and column.

#include <gtest/gtest.h>

#include <random>

#include <QDir>
#include <QFile>

#include "codetable.h"
#include "gametext.h"
#include "plotwrightdoc.h"
#include "scenario.h"
#include "scenariobuilder.h"
#include "scenariowriter.h"
#include "testfiles.h"
#include "textform.h"

namespace {

using namespace qmtest;

// The bytes a save of the file gives, read as the editor opens it; empty
// when it does not load cleanly or the save refuses it.
QByteArray Roundtrip(const QByteArray &file, QByteArray *text = nullptr)
{
    CPlotwrightDoc doc;
    if (!doc.Scenario().LoadFromBytes(file))
        return {};
    doc.Tree().BuildTree(doc.Scenario());
    if (text)
        *text = ToText(doc.Tree(), doc.Scenario());
    QByteArray image;
    return SaveScenarioToBytes(doc.Tree(), doc.Scenario(), image).ok ? image : QByteArray();
}

// The bytes saved from a text form; empty when it does not read or save.
QByteArray SavedFromText(const QByteArray &text, TextFormError *error = nullptr)
{
    CPlotwrightDoc doc;
    TextFormError e;
    if (!FromText(text, doc.Scenario(), doc.Tree(), e)) {
        if (error)
            *error = e;
        return {};
    }
    QByteArray image;
    return SaveScenarioToBytes(doc.Tree(), doc.Scenario(), image).ok ? image : QByteArray();
}

// Generated scenarios of every shape, the demo and files with parameters in
// layouts the kinds do not give: each one that loads and saves comes back
// from its text, and the text of that is the same text again.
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
        QByteArray text;
        const QByteArray saved = Roundtrip(files[f], &text);
        if (saved.isEmpty())
            continue;
        ++compared;
        TextFormError error;
        const QByteArray again = SavedFromText(text, &error);
        ASSERT_EQ(again, saved) << error.ToString().toStdString() << "\n" << text.toStdString();
        QByteArray text2;
        Roundtrip(again, &text2);
        EXPECT_EQ(text2, text);
    }
    EXPECT_GT(compared, 250);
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
    SetGameCodePage(949);
    for (const Fault &f : faults) {
        SCOPED_TRACE(f.text.toStdString());
        CPlotwrightDoc doc;
        TextFormError error;
        EXPECT_FALSE(FromText(f.text, doc.Scenario(), doc.Tree(), error));
        EXPECT_EQ(error.line, f.line);
        EXPECT_EQ(error.column, f.column);
        EXPECT_EQ(error.message, QString::fromUtf8(f.message));
        EXPECT_EQ(doc.Scenario().GetCount(), 0);
    }
}

} // namespace
