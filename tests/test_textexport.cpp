// The text listing: tree order, indent, line ends, encodings, and the export
// command of quillmark-cli.

#include <gtest/gtest.h>

#include <random>

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "codetable.h"
#include "paramstate.h"
#include "scenariodocument.h"
#include "programrun.h"
#include "scenario.h"
#include "scenariobuilder.h"
#include "textexport.h"
#include "testfiles.h"

namespace {

using namespace qmtest;

class TextExport : public DefaultParamsTest {
protected:
    void SetUp() override
    {
        DefaultParamsTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
    }

    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // The folder holds exactly these file names (no temporary files left).
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir m_dir;
};

// The listing of a new document in UTF-8, typed out: "Scene", "\tSection",
// "\t\t2:내부정보 ", "\t\t0:사건결속", "\t\t\t0:사건결속", each ending in CR LF.
const QByteArray kNewDocListing = QByteArray::fromHex("5363656e650d0a0953656374696f6e0d0a0909323a"
                                                      "eb82b4ebb680eca095ebb3b4"   // 내부정보
                                                      "200d0a0909303a"
                                                      "ec82aceab1b4eab2b0ec868d"   // 사건결속
                                                      "0d0a090909303a"
                                                      "ec82aceab1b4eab2b0ec868d0d0a");

TEST_F(TextExport, NewDocumentByteForByte)
{
    ScenarioDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const QString path = Path(QStringLiteral("new.txt"));
    const ExportOutcome out = ExportText(game, doc.Tree(), doc.GetScenario(), path, QStringLiteral("UTF-8"));
    ASSERT_TRUE(out.ok) << out.message.toStdString();
    EXPECT_EQ(ReadAll(path), kNewDocListing);

    // Without a named encoding the locale's is used: UTF-8 outside Windows.
    const QString localePath = Path(QStringLiteral("locale.txt"));
    ASSERT_TRUE(ExportText(game, doc.Tree(), doc.GetScenario(), localePath).ok);
#ifndef Q_OS_WIN
    EXPECT_EQ(ReadAll(localePath), kNewDocListing);
#endif

    // The game's code page is one choice among others.
    const QString cpPath = Path(QStringLiteral("cp949.txt"));
    ASSERT_TRUE(ExportText(game, doc.Tree(), doc.GetScenario(), cpPath, QStringLiteral("windows-949")).ok);
    EXPECT_EQ(ReadAll(cpPath), QByteArray("Scene\r\n\tSection\r\n\t\t2:\xb3\xbb\xba\xce\xc1\xa4\xba\xb8 \r\n"
                                          "\t\t0:\xbb\xe7\xb0\xc7\xb0\xe1\xbc\xd3\r\n"
                                          "\t\t\t0:\xbb\xe7\xb0\xc7\xb0\xe1\xbc\xd3\r\n"));
}

struct IndentCase {
    const char *name;
    std::vector<uint32_t> depths;
    std::vector<int> tabs;
};

class Indent : public TextExport, public ::testing::WithParamInterface<IndentCase> {};

TEST_P(Indent, FollowsDepthOneStepAtATime)
{
    const IndentCase &c = GetParam();
    Scenario scn;
    for (uint32_t d : c.depths)
        scn.AppendRecord(CodeRecord{{}, d == 0 ? CODE_SCENE : d == 1 ? CODE_SECTION : CODE_EVENT_END, d});
    const QStringList lines = ListingText(game, scn).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), qsizetype(c.tabs.size()) + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    for (size_t i = 0; i < c.tabs.size(); ++i) {
        const QString &line = lines[qsizetype(i)];
        const qsizetype tabs = line.size() - QStringView(line).trimmed().size();
        EXPECT_EQ(tabs, c.tabs[i]) << "line " << i;
    }
}

// 0, 1, 2, ... top, then one step back: depths, and the tabs they give past
// the 64 and 128 tabs the indent is written in.
template <typename T>
std::vector<T> Climb(T top)
{
    std::vector<T> v;
    for (T d = 0; d <= top; ++d)
        v.push_back(d);
    v.push_back(top - 1);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Depths, Indent,
    ::testing::Values(
        IndentCase{"backFromDepth4", {0, 1, 2, 3, 4, 2, 2}, {0, 1, 2, 3, 4, 3, 2}},
        IndentCase{"sceneAfterNesting", {0, 1, 2, 3, 4, 5, 0, 1, 2}, {0, 1, 2, 3, 4, 5, 0, 1, 2}},
        IndentCase{"sectionAfterNesting", {0, 1, 2, 3, 4, 1, 2}, {0, 1, 2, 3, 4, 1, 2}},
        IndentCase{"jumpDown", {0, 1, 5, 5, 5, 5}, {0, 1, 2, 3, 4, 5}},
        IndentCase{"codesWithoutScene", {2, 2, 3}, {1, 2, 3}},
        IndentCase{"moreThan128Tabs", Climb<uint32_t>(130), Climb<int>(130)}),
    [](const ::testing::TestParamInfo<IndentCase> &info) { return std::string(info.param.name); });

TEST_F(TextExport, EmptyScenarioGivesAnEmptyFile)
{
    Scenario scn;
    ScenarioTree tree;
    tree.BuildTree(scn);
    const QString path = Path(QStringLiteral("empty.txt"));
    ASSERT_TRUE(ExportText(game, tree, scn, path, QStringLiteral("UTF-8")).ok);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(ReadAll(path).isEmpty());
}

TEST_F(TextExport, RecordsFollowTheTreeAndUnshownOnesGo)
{
    ScenarioDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    Scenario &scn = doc.GetScenario();
    ScenarioTree &tree = doc.Tree();
    // A delay appended last but placed first in the section, and a record
    // that no item shows.
    const int delay = scn.AppendRecord(CodeRecord{P32(7), 9, 2});
    scn.AppendRecord(CodeRecord{P32(99), 9, 2});
    const TreeItem section = tree.FirstChild(tree.FirstChild(tree.Root()));
    ASSERT_NE(tree.InsertChildAt(section, 0, delay), NO_ITEM);

    const QString path = Path(QStringLiteral("order.txt"));
    const ExportOutcome out = ExportText(game, tree, scn, path, QStringLiteral("UTF-8"));
    ASSERT_TRUE(out.ok);
    EXPECT_TRUE(out.renumbered);
    EXPECT_EQ(QString::fromUtf8(ReadAll(path)), QString::fromUtf16(u"Scene\r\n\tSection\r\n\t\t9:지연 7\r\n"
                                                                   u"\t\t2:내부정보 \r\n\t\t0:사건결속\r\n"
                                                                   u"\t\t\t0:사건결속\r\n"));
    // As after a save: the records are in tree order and the hidden one is gone.
    ASSERT_EQ(scn.GetCount(), 6);
    EXPECT_EQ(scn.GetCode(2), 9);
    EXPECT_EQ(tree.GetRecordIndex(tree.FirstChild(section)), 2);
}

TEST_F(TextExport, LineBreaksStayOnOneLine)
{
    Scenario scn;
    scn.AppendRecord(CodeRecord{PStr("one\ntwo\r\nthree"), 20, 2});
    EXPECT_EQ(ListingText(game, scn), QString::fromUtf16(u"\t14:대화 one\\ntwo\r\\nthree\r\n"));
}

TEST_F(TextExport, UnrepresentableCharacterFailsWithoutAFile)
{
    ScenarioDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const QString path = Path(QStringLiteral("latin.txt"));
    ExportOutcome out = ExportText(game, doc.Tree(), doc.GetScenario(), path, QStringLiteral("ISO-8859-1"));
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.message.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(Files().isEmpty());

    // An existing listing is left as it was.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    out = ExportText(game, doc.Tree(), doc.GetScenario(), path, QStringLiteral("US-ASCII"));
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(ReadAll(path), QByteArray("old\r\n"));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("latin.txt")});

    // Replacing it with a listing that fits works.
    ASSERT_TRUE(ExportText(game, doc.Tree(), doc.GetScenario(), path, QStringLiteral("UTF-8")).ok);
    EXPECT_EQ(ReadAll(path), kNewDocListing);
}

// A listing far longer than the pieces it is encoded and written in: every
// line arrives once and in order, and a character the encoding cannot hold
// in the last line still fails the whole export, leaving the old listing.
TEST_F(TextExport, LongListingIsWrittenWholeOrNotAtAll)
{
    Scenario scn;
    QByteArray expected;
    for (int s = 0; s < 40000; ++s) {
        scn.AppendRecord(CodeRecord{{}, CODE_SCENE, 0});
        scn.AppendRecord(CodeRecord{{}, CODE_SECTION, 1});
        expected += "Scene\r\n\tSection\r\n";
    }
    const QString path = Path(QStringLiteral("long.txt"));
    ExportOutcome out = WriteListing(game, scn, path, QStringLiteral("ISO-8859-1"));
    ASSERT_TRUE(out.ok) << qPrintable(out.message);
    EXPECT_EQ(ReadAll(path), expected);

    scn.AppendRecord(CodeRecord{PStr("x"), 20, 2});
    out = WriteListing(game, scn, path, QStringLiteral("ISO-8859-1"));
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.contains(QStringLiteral("ISO-8859-1"))) << qPrintable(out.message);
    EXPECT_EQ(ReadAll(path), expected);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("long.txt")});
}

// A listing of many pieces, nested deeper and shallower across the places
// it is cut at: in a Qt encoding (each piece encoded apart) and in a code
// page (encoded in one run) it is the listing made in one piece; a character
// the encoding cannot hold far down names its own line.
TEST_F(TextExport, AListingInPiecesIsTheListingInOne)
{
    Scenario scn;
    for (int block = 0; block < 400; ++block) {
        scn.AppendRecord(CodeRecord{{}, CODE_SCENE, 0});
        scn.AppendRecord(CodeRecord{{}, CODE_SECTION, 1});
        for (uint32_t d = 2; d < 140; ++d)
            scn.AppendRecord(CodeRecord{{}, CODE_EVENT_END, d});
        for (int d = 140; d >= 2; d -= 3)
            scn.AppendRecord(CodeRecord{{}, CODE_EVENT_END, uint32_t(d)});
    }
    ASSERT_GT(scn.GetCount(), 70000);
    const QString whole = ListingText(game, scn);
    const QString path = Path(QStringLiteral("pieces.txt"));
    for (const char *encoding : {"UTF-8", "windows-949"}) {
        SCOPED_TRACE(encoding);
        QStringEncoder encoder(encoding);
        const QByteArray expected = encoder.encode(whole);
        ASSERT_FALSE(encoder.hasError());
        const ExportOutcome out = WriteListing(game, scn, path, QString::fromLatin1(encoding));
        ASSERT_TRUE(out.ok) << qPrintable(out.message);
        EXPECT_EQ(ReadAll(path), expected);
    }
}

// The first line an encoding cannot hold, far down a listing of many
// pieces, is named by its own number.
TEST_F(TextExport, AnUnwritableLineFarDownIsNamed)
{
    Scenario scn;
    for (int s = 0; s < 40000; ++s) {
        if (s == 30000)
            scn.AppendRecord(CodeRecord{PStr("x"), 20, 2});
        scn.AppendRecord(CodeRecord{{}, CODE_SCENE, 0});
        scn.AppendRecord(CodeRecord{{}, CODE_SECTION, 1});
    }
    const ExportOutcome out = WriteListing(game, scn, Path(QStringLiteral("far.txt")), QStringLiteral("ISO-8859-1"));
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.startsWith(QStringLiteral("60001번째 줄의 문자 "))) << qPrintable(out.message);
}

TEST_F(TextExport, UnknownEncodingAndUncreatableFileFail)
{
    ScenarioDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ExportOutcome out = ExportText(game, doc.Tree(), doc.GetScenario(), Path(QStringLiteral("x.txt")),
                                   QStringLiteral("no-such-encoding"));
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(Files().isEmpty());

    out = ExportText(game, doc.Tree(), doc.GetScenario(), Path(QStringLiteral("missing/x.txt")), QStringLiteral("UTF-8"));
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.couldNotCreate);
}

// quillmark-cli export.
class ExportCommand : public TextExport {
protected:
    // Runs with a configuration of defaults only, whatever the user's own is.
    int Run(const QStringList &args, QByteArray *err = nullptr)
    {
        const QString ini = m_config.filePath(QStringLiteral("Quillmark.ini"));
        QFile f(ini);
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.write("[Config]\r\n");
        f.close();
        const ProgramRun p = RunProgram(QStringLiteral(QUILLMARK_CLI), QStringList{QStringLiteral("--config"), ini} + args);
        if (err)
            *err = p.err;
        return p.exitCode;
    }

    QString WriteScenario(const QString &name, const QByteArray &bytes)
    {
        const QString path = Path(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    QTemporaryDir m_config;
};

TEST_F(ExportCommand, WritesTheListingOfAFile)
{
    const QByteArray body = Code(9, P32(12)) + Code(20, PStr("a\nb")) + Code(0);
    const QString in = WriteScenario(QStringLiteral("s.eex"), File({Scene({SingleSection(body, "hi")})}));
    const QString out = Path(QStringLiteral("s.txt"));
    ASSERT_EQ(Run({QStringLiteral("export"), in, out, QStringLiteral("--encoding"), QStringLiteral("UTF-8")}), 0);
    EXPECT_EQ(QString::fromUtf8(ReadAll(out)),
              QString::fromUtf16(u"Scene\r\n\tSection\r\n\t\t2:내부정보 hi\r\n\t\t0:사건결속\r\n"
                                 u"\t\t\t9:지연 12\r\n\t\t\t14:대화 a\\nb\r\n\t\t\t0:사건결속\r\n"));
}

// The command lists a file's records without building the editor's tree; the
// listing must be the one the editor exports for the same file.
TEST_F(ExportCommand, ListsAsTheEditorExports)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        GenOptions opt;
        opt.scenes = 8;
        opt.maxNesting = 4;
        const QString in = WriteScenario(QStringLiteral("r.eex"), RandomScenario(rng, opt));
        ScenarioDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(in).opened);
        ASSERT_FALSE(doc.LoadWasPartial());
        const QString editor = Path(QStringLiteral("editor.txt"));
        ASSERT_TRUE(ExportText(game, doc.Tree(), doc.GetScenario(), editor, QStringLiteral("UTF-8")).ok);
        const QString out = Path(QStringLiteral("cli.txt"));
        ASSERT_EQ(Run({QStringLiteral("export"), in, out, QStringLiteral("--encoding"), QStringLiteral("UTF-8")}), 0);
        const QByteArray expected = ReadAll(editor);
        ASSERT_TRUE(expected.contains("\t76:")) << "no jump in the scenario";
        EXPECT_EQ(ReadAll(out), expected);
    }
}

TEST_F(ExportCommand, FailedLoadWritesNothing)
{
    // A block whose last code is not code 0.
    const QString in = WriteScenario(QStringLiteral("bad.eex"), File({Scene({MultiSection(Code(9, P32(1)))})}));
    const QString out = Path(QStringLiteral("bad.txt"));
    QByteArray err;
    EXPECT_EQ(Run({QStringLiteral("export"), in, out}, &err), 1);
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(QFile::exists(out));

    const QString notScenario = WriteScenario(QStringLiteral("plain.eex"), "hello");
    EXPECT_EQ(Run({QStringLiteral("export"), notScenario, out}), 1);
    EXPECT_EQ(Run({QStringLiteral("export"), Path(QStringLiteral("absent.eex")), out}), 1);
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(ExportCommand, UnrepresentableCharacterExitsWithoutAFile)
{
    const QString in = WriteScenario(QStringLiteral("k.eex"), File({Scene({SingleSection(Code(0))})}));
    const QString out = Path(QStringLiteral("k.txt"));
    QByteArray err;
    EXPECT_EQ(Run({QStringLiteral("export"), in, out, QStringLiteral("--encoding"), QStringLiteral("ISO-8859-1")},
                  &err),
              1);
    // The line and the character: the third line is "\t\t2:내부정보".
    EXPECT_TRUE(QString::fromUtf8(err).contains(QStringLiteral("3번째 줄의 문자 내 (U+B0B4)은(는) ISO-8859-1(으)로 쓸 수 없음")))
        << err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(Run({QStringLiteral("export"), in}), 2);
}

// In the game's own code pages the program's words are written in the
// language of that code page: a character level, whose source word is a
// character neither code page has, is "급" in 949 and "級" in 950; the rest
// of the line as in the other listings.
TEST_F(ExportCommand, TheGamesCodePagesTakeTheProgramsWords)
{
    int code = -1, param = -1;
    for (int c = 0; c < CODE_COUNT && code < 0; ++c)
        for (int p = 0; p < CodeParamCount(c); ++p)
            if (CodeParamKind(c, p) == 62) {
                code = c;
                param = p;
                break;
            }
    ASSERT_GE(code, 0);
    Scenario scratch;
    const int r = scratch.AppendNewCode(code, 2);
    ASSERT_TRUE(scratch.WriteParamU16(r, param, 2));
    const QString in = WriteScenario(QStringLiteral("lv.eex"),
                                     File({Scene({SingleSection(Code(uint16_t(code), scratch.GetRecord(r).params) + Code(0))})}));
    struct Case {
        const char *encoding;
        QByteArray level;   // "+2" and the word, in that code page
    };
    const Case cases[] = {
        {"windows-949", QByteArray::fromHex("2b32b1de")},   // +2급
        {"windows-950", QByteArray::fromHex("2b32afc5")},   // +2級
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.encoding);
        const QString out = Path(QStringLiteral("lv.txt"));
        QByteArray err;
        ASSERT_EQ(Run({QStringLiteral("export"), in, out, QStringLiteral("--encoding"), QString::fromLatin1(c.encoding)}, &err), 0)
            << err.toStdString();
        EXPECT_TRUE(ReadAll(out).contains(c.level)) << ReadAll(out).toHex().toStdString();
    }
}

} // namespace
