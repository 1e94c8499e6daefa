// Replays the inputs kept in fuzz/regressions/NAME/ through the entry point
// of harness NAME, with the same checks as the harness. Every folder there
// needs a replay in the table below.

#include <functional>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "codeclipboard.h"
#include "editcheck.h"
#include "editorconfig.h"
#include "gamechecks.h"
#include "gamefiles.h"
#include "savecheck.h"
#include "textformcheck.h"
#include "journalcheck.h"
#include "pastecheck.h"
#include "scenario.h"
#include "scenariobuilder.h"
#include "scenariocheck.h"

namespace {

// Empty when the input was handled soundly, else what went wrong.
using Replay = std::function<std::string(const QByteArray &)>;

std::string ReplayLoad(const QByteArray &bytes)
{
    Scenario scn;
    const bool ok = scn.LoadFromBytes(bytes);
    std::string problem = qmtest::CheckScenarioShape(scn);
    if (!problem.empty())
        return problem;
    if (ok != (scn.GetLastError() == Scenario::SE_NONE) && !(scn.LastLoadHadNoMagic() && scn.GetCount() == 0))
        return "result and error disagree";
    if (!ok && scn.GetLastError() != Scenario::SE_NONE && scn.GetErrorText().isEmpty())
        return "an error without a message";
    qmtest::ReadEveryParam(scn);
    // Loading again starts afresh.
    const int count = scn.GetCount();
    scn.LoadFromBytes(bytes);
    if (scn.GetCount() != count)
        return "a second load gave another record count";
    return {};
}

const std::map<QString, Replay> &Replays()
{
    static const std::map<QString, Replay> table = {
        {QStringLiteral("load"), ReplayLoad},
        {QStringLiteral("datafile"), qmtest::CheckDataFileInput},
        {QStringLiteral("unpack"), qmtest::CheckUnpackInput},
        {QStringLiteral("pe"), qmtest::CheckPeInput},
        {QStringLiteral("ini"), qmtest::CheckIniInput},
        {QStringLiteral("save"), qmtest::CheckSaveInput},
        {QStringLiteral("edit"), qmtest::CheckEditInput},
        {QStringLiteral("text"), qmtest::CheckTextFormInput},
        {QStringLiteral("journal"), qmtest::CheckJournalInput},
        {QStringLiteral("paste"), qmtest::CheckPasteInput},
    };
    return table;
}

QString RegressionRoot() { return QStringLiteral(QUILLMARK_SOURCE_DIR "/fuzz/regressions"); }

TEST(FuzzRegressions, EveryKeptInputReplaysCleanly)
{
    const QDir root(RegressionRoot());
    ASSERT_TRUE(root.exists()) << RegressionRoot().toStdString();
    int files = 0;
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const auto it = Replays().find(name);
        if (it == Replays().end()) {
            ADD_FAILURE() << "fuzz/regressions/" << name.toStdString()
                          << " has no replay in tests/test_fuzz_regressions.cpp";
            continue;
        }
        const QDir dir(root.filePath(name));
        for (const QString &file : dir.entryList(QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            EXPECT_EQ(it->second(f.readAll()), "") << name.toStdString() << "/" << file.toStdString();
            ++files;
        }
    }
    EXPECT_GT(files, 0);   // the load harness keeps hostile inputs of its own
}

// Whatever the kept inputs, the load replay itself is exercised on damaged
// copies of valid scenarios: every prefix, and bytes changed one at a time.
TEST(FuzzRegressions, LoadReplayOnDamagedScenarios)
{
    std::mt19937 rng(4242);
    qmtest::GenOptions opt;
    opt.scenes = 2;
    opt.maxCodesPerBlock = 5;
    const QByteArray good = qmtest::RandomScenario(rng, opt);
    ASSERT_EQ(ReplayLoad(good), "");
    {
        Scenario scn;
        ASSERT_TRUE(scn.LoadFromBytes(good));
    }
    int failedLoads = 0;
    for (qsizetype n = 0; n < good.size(); ++n) {
        const QByteArray prefix = good.left(n);
        ASSERT_EQ(ReplayLoad(prefix), "") << "prefix of " << n;
        Scenario scn;
        failedLoads += scn.LoadFromBytes(prefix) ? 0 : 1;
    }
    // Only the bare header (and perhaps nothing else) of a shorter file loads.
    EXPECT_GE(failedLoads, int(good.size()) - 1);
    for (qsizetype at = 0; at < good.size(); ++at) {
        for (char value : {char(0), char(0xFF), char(0x7F)}) {
            QByteArray bent = good;
            bent[at] = value;
            ASSERT_EQ(ReplayLoad(bent), "") << "byte " << at << " set to " << int(uint8_t(value));
        }
    }
}

// The save replay on damaged copies of a valid scenario: whatever still loads
// cleanly saves into a file that loads back into the same tree.
TEST(FuzzRegressions, SaveReplayOnDamagedScenarios)
{
    std::mt19937 rng(4343);
    qmtest::GenOptions opt;
    opt.scenes = 2;
    opt.maxCodesPerBlock = 5;
    const QByteArray good = qmtest::RandomScenario(rng, opt);
    ASSERT_EQ(qmtest::CheckSaveInput(good), "");
    for (qsizetype at = 0; at < good.size(); ++at) {
        for (char value : {char(0), char(0xFF), char(0x7F)}) {
            QByteArray bent = good;
            bent[at] = value;
            ASSERT_EQ(qmtest::CheckSaveInput(bent), "") << "byte " << at << " set to " << int(uint8_t(value));
        }
    }
}

// The edit replay on random command streams: each drives commands, undo,
// redo and saves on its own small scenario, with nothing found.
TEST(FuzzRegressions, EditReplayOnRandomCommandStreams)
{
    std::mt19937 rng(4444);
    for (int n = 0; n < 300; ++n) {
        QByteArray input(std::uniform_int_distribution<int>(4, 400)(rng), Qt::Uninitialized);
        for (char &c : input)
            c = char(rng());
        ASSERT_EQ(qmtest::CheckEditInput(input), "") << "input " << n << ": " << input.toHex().toStdString();
    }
}

// The paste replay on damaged copies of a copy the program takes (a sub-event
// and a jump into it): every prefix, and bytes changed one at a time.
TEST(FuzzRegressions, PasteReplayOnDamagedCopies)
{
    QFile f(RegressionRoot() + QStringLiteral("/paste/a-sub-event-and-a-jump-into-it.bin"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    CodeClipboard taken;
    ASSERT_TRUE(taken.FromBytes(good));
    ASSERT_EQ(taken.Records().size(), 5u);
    ASSERT_EQ(qmtest::CheckPasteInput(good), "");
    for (qsizetype at = 0; at < good.size(); ++at) {
        ASSERT_EQ(qmtest::CheckPasteInput(good.left(at)), "") << "the first " << at << " bytes";
        for (char value : {char(0), char(0xFF), char(0x76)}) {
            QByteArray bent = good;
            bent[at] = value;
            ASSERT_EQ(qmtest::CheckPasteInput(bent), "") << "byte " << at << " set to " << int(uint8_t(value));
        }
    }
}

// The replays of the game's files and the configuration on damaged copies of
// valid inputs: every prefix, and bytes changed one at a time.
TEST(FuzzRegressions, GameFileReplaysOnDamagedInputs)
{
    using namespace qmtest;
    PeImage image;
    PutStringTable(image, {"Infantry", "Cavalry", QByteArray(), QByteArray(30, 'x')});
    QByteArray packedBlock = PackBlock("abcabcabcabd xyz xyz", TestSymbols());
    const struct {
        const char *name;
        QByteArray good;
    } inputs[] = {
        {"datafile", MakeDataFile({CharRecords({"Liu", "Guan"}), true}, {ItemRecords({"Sword"}), false})},
        {"unpack", QByteArray("\x00\x14", 2) + packedBlock},
        {"pe", MakePeImage(image)},
        {"ini", WriteConfigBytes({}, EditorConfig()) + "[Other]\nSceMax=60\n"},
    };
    for (const auto &input : inputs) {
        const Replay &replay = Replays().at(QLatin1String(input.name));
        ASSERT_EQ(replay(input.good), "") << input.name;
        for (qsizetype n = 0; n < input.good.size(); n += 3)
            ASSERT_EQ(replay(input.good.left(n)), "") << input.name << " prefix of " << n;
        for (qsizetype at = 0; at < input.good.size(); ++at) {
            for (char value : {char(0), char(0xFF), char('\n')}) {
                QByteArray bent = input.good;
                bent[at] = value;
                ASSERT_EQ(replay(bent), "") << input.name << " byte " << at << " set to " << int(uint8_t(value));
            }
        }
    }
}

} // namespace
