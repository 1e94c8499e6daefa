// Saving and exporting onto a real, nearly full file system (a small tmpfs
// mounted for each test): the failure names its cause, the old file stays
// byte for byte, no temporary file is left and the document stays modified.
// A small file fails only when the buffered bytes are flushed at the end, a
// big one while it is written; both are tried.

#include <random>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "gamedata.h"
#include "programrun.h"
#include "scenariobuilder.h"
#include "scenariodocument.h"
#include "testfiles.h"
#include "textexport.h"

using namespace qmtest;

namespace {

const QString NO_SPACE = QStringLiteral("No space left on device");

class DiskFullTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_mount = m_dir.filePath(QStringLiteral("small"));
        ASSERT_TRUE(QDir().mkpath(m_mount));
        const ProgramRun mount = RunProgram(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                                      QStringLiteral("-o"), QStringLiteral("size=1m"),
                                                                      QStringLiteral("tmpfs"), m_mount}, {}, 30000);
        if (mount.exitCode != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (mounting needs root or CAP_SYS_ADMIN): "
                         << mount.err.trimmed().toStdString();
        m_mounted = true;

        // A big scenario to save, kept outside the small file system.
        std::mt19937 rng(5);
        GenOptions opt;
        opt.targetBytes = GetParam();
        m_big = m_dir.filePath(QStringLiteral("big.eex"));
        ASSERT_TRUE(WriteAll(m_big, RandomScenario(rng, opt)));
    }

    void TearDown() override
    {
        if (m_mounted) {
            // A save's early flush syncs the file on a thread of its own that
            // nobody waits for; until it closes the file the mount is busy.
            int code = -1;
            for (int tries = 0; tries < 50 && code != 0; ++tries) {
                if (tries > 0)
                    QThread::msleep(100);
                code = QProcess::execute(QStringLiteral("umount"), {m_mount});
            }
            EXPECT_EQ(code, 0);
        }
    }

    QString OnDisk(const QString &name) const { return m_mount + QLatin1Char('/') + name; }

    // Fills the file system up to its last page.
    void Fill()
    {
        QStorageInfo info(m_mount);
        const qint64 size = info.bytesAvailable() - 1;
        ASSERT_GT(size, 0);
        ASSERT_TRUE(WriteAll(OnDisk(QStringLiteral("filler")), QByteArray(size, 'f')));
        info.refresh();
        ASSERT_EQ(info.bytesAvailable(), 0);
    }

    QStringList Entries() const
    {
        return QDir(m_mount).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    int RunCli(const QStringList &args)
    {
        const ProgramRun p = RunProgram(QStringLiteral(QUILLMARK_CLI), args);
        m_err = QString::fromUtf8(p.err);
        return p.exitCode;
    }

    QTemporaryDir m_dir;
    QString m_mount;
    bool m_mounted = false;
    QString m_big;
    QString m_err;
};

const QByteArray OLD_SCENARIO = File({Scene({SingleSection(Code(9, P32(1)) + Code(0))})});
const QByteArray OLD_LISTING = "an older listing\r\n";

TEST_P(DiskFullTest, SaveFailsWithTheCauseAndKeepsTheOldFileAndTheEdits)
{
    const QString target = OnDisk(QStringLiteral("scenario.eex"));
    ASSERT_TRUE(WriteAll(target, OLD_SCENARIO));
    Fill();

    ScenarioDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(m_big).opened);
    doc.MarkModified();
    const SaveOutcome out = doc.OnSaveDocument(target);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.contains(NO_SPACE)) << out.message.toStdString();
    EXPECT_EQ(ReadAll(target), OLD_SCENARIO);
    EXPECT_EQ(Entries(), QStringList({QStringLiteral("filler"), QStringLiteral("scenario.eex")}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), m_big);
    EXPECT_EQ(doc.GetTitle(), m_big + QStringLiteral(" *"));

    // With room again the same document saves.
    ASSERT_TRUE(QFile::remove(OnDisk(QStringLiteral("filler"))));
    EXPECT_TRUE(doc.OnSaveDocument(target).ok);
    EXPECT_EQ(ReadAll(target), ReadAll(m_big));
}

TEST_P(DiskFullTest, ExportFailsWithTheCauseAndKeepsTheOldListing)
{
    const QString target = OnDisk(QStringLiteral("listing.txt"));
    ASSERT_TRUE(WriteAll(target, OLD_LISTING));
    Fill();

    ScenarioDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(m_big).opened);
    doc.MarkModified();
    const ExportOutcome out = ExportText(GameData(), doc.Tree(), doc.GetScenario(), target, QStringLiteral("UTF-8"));
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.message.contains(NO_SPACE)) << out.message.toStdString();
    EXPECT_EQ(ReadAll(target), OLD_LISTING);
    EXPECT_EQ(Entries(), QStringList({QStringLiteral("filler"), QStringLiteral("listing.txt")}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_P(DiskFullTest, CommandLineRoundtripAndExportNameTheCause)
{
    const QString scenario = OnDisk(QStringLiteral("scenario.eex"));
    const QString listing = OnDisk(QStringLiteral("listing.txt"));
    ASSERT_TRUE(WriteAll(scenario, OLD_SCENARIO));
    ASSERT_TRUE(WriteAll(listing, OLD_LISTING));
    Fill();

    EXPECT_EQ(RunCli({QStringLiteral("roundtrip"), m_big, scenario}), 1);
    EXPECT_TRUE(m_err.contains(NO_SPACE)) << m_err.toStdString();
    EXPECT_EQ(RunCli({QStringLiteral("export"), m_big, listing}), 1);
    EXPECT_TRUE(m_err.contains(NO_SPACE)) << m_err.toStdString();
    EXPECT_FALSE(m_err.contains(QStringLiteral("Unknown error"))) << m_err.toStdString();

    EXPECT_EQ(ReadAll(scenario), OLD_SCENARIO);
    EXPECT_EQ(ReadAll(listing), OLD_LISTING);
    EXPECT_EQ(Entries(),
              QStringList({QStringLiteral("filler"), QStringLiteral("listing.txt"), QStringLiteral("scenario.eex")}));
}

// A scenario of about 3 KB (its file and listing stay in the write buffer)
// and one of about 200 KB.
INSTANTIATE_TEST_SUITE_P(ScenarioBytes, DiskFullTest, ::testing::Values(3000, 200000));

} // namespace
