// ScenarioDocument (new, open, save, title and modified flag) and the
// quillmark-cli commands that drive it: roundtrip and new.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QTemporaryDir>

#include <random>
#include <vector>

#include "scenariodocument.h"
#include "textform.h"
#include "textformformat.h"
#include "programrun.h"
#include "scenariobuilder.h"
#include "testfiles.h"

using namespace qmtest;

namespace {

// Records what a signal delivered.
template <class T>
struct Spy {
    std::vector<T> values;
    int count() const { return int(values.size()); }
};

const QByteArray NEW_FILE =
    QByteArray::fromHex("45455800 01020000 0000 0e000000 0100 0b00 0200 050000 0000 0200 0000");

class Doc : public ::testing::Test
{
protected:
    QString Path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    ScenarioDocument doc;
};

TEST_F(Doc, NewDocumentHoldsTheFiveRecords)
{
    ASSERT_TRUE(doc.OnNewDocument());
    const Scenario &scn = doc.GetScenario();
    ASSERT_EQ(scn.GetCount(), 5);
    const int64_t codes[] = {CODE_SCENE, CODE_SECTION, 2, 0, 0};
    const int64_t depths[] = {0, 1, 2, 2, 3};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(scn.GetCode(i), codes[i]);
        EXPECT_EQ(scn.GetDepth(i), depths[i]);
    }
    EXPECT_EQ(scn.GetRecord(2).params, PStr(""));
    EXPECT_EQ(doc.Tree().ItemCount(), 6);
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Scenario"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.LoadWasPartial());
}

TEST_F(Doc, TitleFollowsPathAndModifiedFlag)
{
    doc.OnNewDocument();
    Spy<QString> titles;
    Spy<bool> flags;
    Spy<int> renumbered;
    QObject::connect(&doc, &ScenarioDocument::titleChanged, [&](const QString &t) { titles.values.push_back(t); });
    QObject::connect(&doc, &ScenarioDocument::modifiedChanged, [&](bool m) { flags.values.push_back(m); });
    QObject::connect(&doc, &ScenarioDocument::recordsRenumbered, [&] { renumbered.values.push_back(1); });

    // The flag alone does not touch the title; SetTitle does.
    doc.SetModifiedFlag(true);
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Scenario"));
    EXPECT_EQ(flags.count(), 1);
    doc.SetTitle();
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Scenario *"));
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles.values[0], QStringLiteral("Scenario *"));

    // Another edit changes nothing visible and signals nothing.
    doc.MarkModified();
    EXPECT_EQ(titles.count(), 1);
    EXPECT_EQ(flags.count(), 1);

    const QString path = Path(QStringLiteral("a.eex"));
    ASSERT_TRUE(doc.OnSaveDocument(path).ok);
    EXPECT_EQ(doc.GetTitle(), path);
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(titles.count(), 2);
    EXPECT_EQ(flags.count(), 2);
    EXPECT_FALSE(flags.values.back());
    EXPECT_EQ(renumbered.count(), 1);
    EXPECT_EQ(ReadAll(path), NEW_FILE);

    doc.MarkModified();
    EXPECT_EQ(doc.GetTitle(), path + QStringLiteral(" *"));
}

TEST_F(Doc, OpenClearAndPartialLoads)
{
    const QString clean = Path(QStringLiteral("clean.eex"));
    WriteAll(clean, NEW_FILE);
    ScenarioDocument::OpenResult r = doc.OnOpenDocument(clean);
    EXPECT_TRUE(r.opened);
    EXPECT_TRUE(r.message.isNull());
    EXPECT_FALSE(doc.LoadWasPartial());
    EXPECT_EQ(doc.GetTitle(), clean);
    EXPECT_EQ(doc.Tree().ItemCount(), 6);

    // Broken jump: the message, and the whole scenario with the jump on the next code.
    const QString jumpy = Path(QStringLiteral("jump.eex"));
    WriteAll(jumpy, File({Scene({SingleSection(Code(118, P32(3)) + Code(0))})}));
    r = doc.OnOpenDocument(jumpy);
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.message, QStringLiteral("무효인도전"));
    EXPECT_TRUE(doc.LoadWasPartial());
    EXPECT_EQ(doc.GetScenario().GetCount(), 6);
    EXPECT_TRUE(doc.SaveWouldOverwritePartialSource(jumpy));
    EXPECT_FALSE(doc.SaveWouldOverwritePartialSource(Path(QStringLiteral("other.eex"))));

    // Not a scenario: nothing opens, the message says so, and this document stays.
    const QString text = Path(QStringLiteral("notes.txt"));
    WriteAll(text, "plain text");
    r = doc.OnOpenDocument(text);
    EXPECT_FALSE(r.opened);
    EXPECT_TRUE(r.notScenario);
    EXPECT_TRUE(r.message.startsWith(text + QStringLiteral("\n극본 파일이 아닙니다"))) << qPrintable(r.message);
    EXPECT_EQ(doc.GetPathName(), jumpy);
    EXPECT_EQ(doc.GetScenario().GetCount(), 6);

    // Saving elsewhere makes the document whole again.
    ASSERT_TRUE(doc.OnSaveDocument(Path(QStringLiteral("saved.eex"))).ok);
    EXPECT_FALSE(doc.LoadWasPartial());
    EXPECT_FALSE(doc.SaveWouldOverwritePartialSource(Path(QStringLiteral("saved.eex"))));

    // A file that cannot be read gives no document and leaves this one alone.
    const int count = doc.GetScenario().GetCount();
    r = doc.OnOpenDocument(Path(QStringLiteral("missing.eex")));
    EXPECT_FALSE(r.opened);
    EXPECT_FALSE(r.notScenario);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(doc.GetPathName(), Path(QStringLiteral("saved.eex")));
    EXPECT_EQ(doc.GetScenario().GetCount(), count);
    r = doc.OnOpenDocument(dir.path());
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(doc.GetPathName(), Path(QStringLiteral("saved.eex")));
}

// A relative name is taken from the working folder at the moment of opening
// or saving; afterwards the document names its file in full.
TEST_F(Doc, RelativePathsBecomeAbsolute)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("elsewhere")));
    WriteAll(Path(QStringLiteral("rel.eex")), NEW_FILE);
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const ScenarioDocument::OpenResult r = doc.OnOpenDocument(QStringLiteral("./elsewhere/../rel.eex"));
    const SaveOutcome saved = doc.OnSaveDocument(QStringLiteral("copy.eex"));
    ASSERT_TRUE(QDir::setCurrent(Path(QStringLiteral("elsewhere"))));
    doc.MarkModified();
    const SaveOutcome again = doc.OnSaveDocument(doc.GetPathName());
    ASSERT_TRUE(QDir::setCurrent(before));

    ASSERT_TRUE(r.opened);
    ASSERT_TRUE(saved.ok);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(doc.GetPathName(), Path(QStringLiteral("copy.eex")));
    EXPECT_EQ(doc.GetTitle(), Path(QStringLiteral("copy.eex")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("elsewhere/copy.eex"))));
    EXPECT_EQ(ReadAll(Path(QStringLiteral("copy.eex"))), NEW_FILE);

    ScenarioDocument opened;
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    opened.OnOpenDocument(QStringLiteral("rel.eex"));
    ASSERT_TRUE(QDir::setCurrent(before));
    EXPECT_EQ(opened.GetTitle(), Path(QStringLiteral("rel.eex")));
}

TEST_F(Doc, RefusedSaveKeepsEverything)
{
    doc.OnNewDocument();
    ScenarioTree &t = doc.Tree();
    // The only section loses its code 2: the structure check refuses.
    const TreeItem section = t.FirstChild(t.FirstChild(t.Root()));
    t.RemoveItem(t.FirstChild(section));
    doc.MarkModified();
    Spy<int> renumbered;
    QObject::connect(&doc, &ScenarioDocument::recordsRenumbered, [&] { renumbered.values.push_back(1); });
    const QString path = Path(QStringLiteral("x.eex"));
    const SaveOutcome out = doc.OnSaveDocument(path);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.item, section);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Scenario *"));
    EXPECT_EQ(renumbered.count(), 0);
    EXPECT_EQ(doc.GetScenario().GetCount(), 5);
}

// ---- quillmark-cli ----


// A document reads the format its file's first bytes are in, with the formats
// it was handed: a text form is read in pieces, and the watch on its file
// knows exactly the bytes read (a touch is no change, other bytes are).
TEST_F(Doc, OpensTheFormatItsBytesAreInAndWatchesWhatItRead)
{
    doc.SetWatchDiskFile(true);
    const QString qmt = Path(QStringLiteral("a.qmt"));
    const QByteArray text = "#quillmark-text 1\nscene\n  section\n    2 \"x\"\n    0\n      9 5\n      0\n";
    ASSERT_TRUE(WriteAll(qmt, text));
    // With the scenario file format only, a text form is no scenario.
    ScenarioDocument::OpenResult r = doc.OnOpenDocument(qmt);
    EXPECT_FALSE(r.opened);
    EXPECT_TRUE(r.notScenario);

    ScenarioFormats formats;
    AddTextForm(formats, 949);
    doc.SetFormats(&formats);
    r = doc.OnOpenDocument(qmt);
    ASSERT_TRUE(r.opened) << r.message.toStdString();
    EXPECT_TRUE(doc.IsTextForm());
    ASSERT_EQ(doc.GetScenario().GetCount(), 6);
    EXPECT_EQ(doc.GetScenario().GetCode(4), 9);
    EXPECT_EQ(doc.KnownHash(), QCryptographicHash::hash(text, QCryptographicHash::Md4));

    ASSERT_TRUE(WriteAll(qmt, text));   // the same bytes again
    EXPECT_EQ(doc.CheckDiskFile(), DiskFileWatch::Unchanged);
    QByteArray other = text;
    other.replace("9 5", "9 56");   // another size: the change shows in the stat at once
    ASSERT_TRUE(WriteAll(qmt, other));
    EXPECT_EQ(doc.CheckDiskFile(), DiskFileWatch::Changed);

    // Saved under a name no format claims, it becomes a scenario file.
    const QString eex = Path(QStringLiteral("b.eex"));
    ASSERT_TRUE(doc.OnSaveDocument(eex).ok);
    EXPECT_FALSE(doc.IsTextForm());
    EXPECT_TRUE(ReadAll(eex).startsWith("EEX"));
    // The saved file is hashed on a worker thread; who asks waits for it. A
    // touch of the saved file is then no change, a byte changed is one.
    EXPECT_EQ(doc.KnownHash(), QCryptographicHash::hash(ReadAll(eex), QCryptographicHash::Md4));
    ASSERT_TRUE(doc.OnSaveDocument(eex).ok);
    {
        // The same bytes at once, with times that differ however fast it runs.
        ASSERT_TRUE(WriteAll(eex, ReadAll(eex)));
        QFile f(eex);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(doc.CheckDiskFile(), DiskFileWatch::Unchanged);
    ASSERT_TRUE(WriteAll(eex, ReadAll(eex) + "x"));   // other bytes (another size: the stat shows it at once)
    EXPECT_EQ(doc.CheckDiskFile(), DiskFileWatch::Changed);
}

class Cli : public ::testing::Test
{
protected:
    int Run(const QStringList &args)
    {
        const ProgramRun p = RunProgram(QStringLiteral(QUILLMARK_CLI), args);
        err = QString::fromUtf8(p.err);
        return p.exitCode;
    }
    QString Path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    QString err;
};

TEST_F(Cli, NewWritesTheNewDocument)
{
    EXPECT_EQ(Run({QStringLiteral("new"), Path(QStringLiteral("n.eex"))}), 0);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("n.eex"))), NEW_FILE);
    EXPECT_EQ(Run({QStringLiteral("new")}), 2);
}

TEST_F(Cli, RoundtripCanonicalAndLiberal)
{
    std::mt19937 rng(9);
    const QByteArray canonical = RandomScenario(rng);
    const QString in = Path(QStringLiteral("in.eex")), out = Path(QStringLiteral("out.eex"));
    WriteAll(in, canonical);
    EXPECT_EQ(Run({QStringLiteral("roundtrip"), in, out}), 0) << qPrintable(err);
    EXPECT_EQ(ReadAll(out), canonical);

    // Other version field: written back canonical.
    QByteArray liberal = canonical;
    liberal[5] = char(0x7f);
    WriteAll(in, liberal);
    EXPECT_EQ(Run({QStringLiteral("roundtrip"), in, out}), 0) << qPrintable(err);
    EXPECT_EQ(ReadAll(out), canonical);
}

TEST_F(Cli, RoundtripRefusesAndWritesNothing)
{
    const QString in = Path(QStringLiteral("in.eex")), out = Path(QStringLiteral("out.eex"));
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *message;
    };
    const Case cases[] = {
        {"load error", NEW_FILE.left(25), "파일이 잘렸거나"},
        {"broken jump", File({Scene({SingleSection(Code(118, P32(3)) + Code(0))})}), "무효인도전"},
        {"not a scenario", QByteArray("hello world"), "not a scenario file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(in, c.bytes);
        EXPECT_EQ(Run({QStringLiteral("roundtrip"), in, out}), 1);
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.message))) << qPrintable(err);
        EXPECT_FALSE(QFile::exists(out));
    }
    EXPECT_EQ(Run({QStringLiteral("roundtrip"), Path(QStringLiteral("missing.eex")), out}), 1);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(Run({QStringLiteral("roundtrip"), in}), 2);

    // A target that cannot be written: the message, exit 1.
    WriteAll(in, NEW_FILE);
    EXPECT_EQ(Run({QStringLiteral("roundtrip"), in, dir.path()}), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("파일을 저장하지 못했습니다"))) << qPrintable(err);
}

} // namespace
