// quillmark-cli names with --config and --game-dir.

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gamedata.h"
#include "gamefiles.h"
#include "programrun.h"
#include "testfiles.h"

using namespace qmtest;

// Checks what the names command prints for made-up game folders and configuration files. The
// fixture writes a small executable with a troop name table and a data file with characters and
// items, and Run starts the program and keeps its output for HasLine. MakeGame also records the
// table's address in m_addr, which WriteIni puts into the configuration, so a game has to be made
// before its configuration is written. Names carry a prefix per folder and the folders differ in
// character count, which tells the tests which folder was read.
class CliNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // This folder stays empty and stands in for the user's home, so a run without --config
        // finds no configuration there.
        QDir(m_dir.path()).mkpath(QStringLiteral("home"));
        m_game = MakeGame(QStringLiteral("game"), "G", 2);
    }

    // A game folder with names PREFIX0.. in both files, written with odd case.
    QString MakeGame(const QString &name, const QByteArray &prefix, int chars)
    {
        // Returns the folder with a trailing slash, the form the gamePath line is compared with.
        // Failures are reported with EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        QDir(m_dir.path()).mkpath(name);
        const QString folder = m_dir.filePath(name) + QLatin1Char('/');
        std::vector<QByteArray> charNames, troops;
        for (int i = 0; i < chars; ++i)
            charNames.push_back(prefix + "char" + QByteArray::number(i));
        // 60 names are more than the tests list, so a name missing from the output was left out by
        // the troop count and not by the end of the table.
        for (int i = 0; i < 60; ++i)
            troops.push_back(prefix + QByteArray::number(i));
        PeImage image;
        PutStringTable(image, troops);
        EXPECT_TRUE(WriteFile(folder + QStringLiteral("EKD5.exe"), MakePeImage(image)));
        EXPECT_TRUE(WriteFile(folder + QStringLiteral("Data.e5"),
                              MakeDataFile({CharRecords(charNames), true}, {ItemRecords({"i"}), false})));
        // The last game made wins: a second call replaces the address of the first.
        m_addr = image.Address(0);
        return folder;
    }

    QString WriteIni(const QByteArray &extra)
    {
        // The extra lines land in the same [Config] section, so each needs its own line end. A
        // second call in one test would overwrite q.ini.
        const QString ini = m_dir.filePath(QStringLiteral("q.ini"));
        EXPECT_TRUE(WriteFile(ini, "[Config]\r\nTroopNameAddr=" + QByteArray::number(m_addr) + "\r\n" + extra));
        return ini;
    }

    // Returns the exit code and replaces m_out and m_err, so check one run's output before
    // starting the next.
    int Run(const QStringList &args)
    {
        // Keep the user's own configuration out of the way.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("home")));
        const ProgramRun p = RunProgram(QStringLiteral(QUILLMARK_CLI), args, env);
        m_out = QString::fromUtf8(p.out);
        m_err = QString::fromUtf8(p.err);
        return p.exitCode;
    }
    // Compares whole lines, so "0 G0" is not satisfied by "10 G10".
    bool HasLine(const QString &line) const { return m_out.split(QLatin1Char('\n')).contains(line); }

    QTemporaryDir m_dir;
    QString m_game;
    uint32_t m_addr = 0;
    QString m_out, m_err;
};

TEST_F(CliNamesTest, NamesFromTheConfiguredGameFolder)
{
    // TroopNum=54 lists the indexes 0 to 53. The table does hold a G54, and its absence below
    // shows that the count is the limit.
    const QString ini = WriteIni("TroopNum=54\r\nTolmiraPath=" + m_game.toUtf8() + "\r\n");
    ASSERT_EQ(Run({QStringLiteral("--config"), ini, QStringLiteral("names")}), 0) << m_err.toStdString();
    EXPECT_TRUE(HasLine(QStringLiteral("config: ") + ini)) << m_out.toStdString();
    EXPECT_TRUE(HasLine(QStringLiteral("charCount: 2")));
    EXPECT_TRUE(HasLine(QStringLiteral("itemCount: 1")));
    EXPECT_TRUE(HasLine(QStringLiteral("troopNum: 54")));
    EXPECT_TRUE(HasLine(QStringLiteral("0 G0")));
    EXPECT_TRUE(HasLine(QStringLiteral("53 G53")));
    EXPECT_FALSE(HasLine(QStringLiteral("54 G54")));
}

TEST_F(CliNamesTest, GameDirOverridesTheConfiguredFolder)
{
    // Three characters and the prefix O set this folder apart from the configured one, which has
    // two and the prefix G. Being made last, it also supplies the table address for the
    // configuration.
    const QString other = MakeGame(QStringLiteral("other"), "O", 3);
    const QString ini = WriteIni("TolmiraPath=" + m_game.toUtf8() + "\r\n");
    ASSERT_EQ(Run({QStringLiteral("--config"), ini, QStringLiteral("--game-dir"), other, QStringLiteral("names")}), 0);
    EXPECT_TRUE(HasLine(QStringLiteral("gamePath: ") + other));
    EXPECT_TRUE(HasLine(QStringLiteral("charCount: 3")));
    EXPECT_TRUE(HasLine(QStringLiteral("7 O7")));
}

TEST_F(CliNamesTest, GameDirWithoutConfigurationStillReadsTheGame)
{
    // Without a configuration the default address is used: the test image
    // does not hold it, so the troop names in use are cleared.
    QString dir = m_game;
    // The slash is taken off the argument, yet the gamePath line below is expected to have it: the
    // program adds it.
    dir.chop(1);
    ASSERT_EQ(Run({QStringLiteral("--game-dir"), dir, QStringLiteral("names")}), 0);
    EXPECT_TRUE(m_out.contains(QStringLiteral("(not found, defaults)")));
    EXPECT_TRUE(HasLine(QStringLiteral("gamePath: ") + m_game));
    EXPECT_TRUE(HasLine(QStringLiteral("charCount: 2")));
    // The index followed by a blank and no name is a cleared entry; the built-in name would have
    // stood here otherwise.
    EXPECT_TRUE(HasLine(QStringLiteral("0 ")));
}

// A configuration written by the Windows version: code page 949, a comment
// with an extended syllable, the game folder with backslashes. The names are
// read from that folder, and saving the configuration keeps the folder and the
// comment as they were (now as UTF-8).
TEST_F(CliNamesTest, WindowsCodePageConfigurationWithBackslashFolder)
{
    const QString korean = QString::fromUtf8("게임");
    // The returned path is not needed, as the configuration names the folder with backslashes.
    MakeGame(korean, "W", 3);
    const QByteArray base = m_dir.path().toLatin1();
    // toLatin1 loses characters outside its range, so the round trip proves that the bytes put
    // into the configuration name the real folder.
    ASSERT_EQ(QString::fromLatin1(base), m_dir.path());   // the temporary folder's name is ASCII
    QByteArray folderBytes = base;
    folderBytes.replace('/', '\\');
    folderBytes += "\\" + QByteArray::fromHex("b0d4c0d3") + "\\";   // "\게임\" in code page 949
    // The same folder as text, as the program should print it and as the saved file should hold
    // it.
    const QString folder = QString(m_dir.path()).replace(QLatin1Char('/'), QLatin1Char('\\')) +
                           QLatin1Char('\\') + korean + QLatin1Char('\\');
    // The lead byte 8c lies below a1, where plain EUC-KR begins, so only a decoder for the full
    // code page 949 reads this comment correctly.
    const QByteArray comment = QByteArray::fromHex("8c63") + " " + QByteArray::fromHex("bcb3c1a4");   // 똠 설정
    const QString ini = m_dir.filePath(QStringLiteral("old.ini"));
    ASSERT_TRUE(WriteFile(ini, "; " + comment + "\r\n[Config]\r\nTroopNameAddr=" + QByteArray::number(m_addr) +
                                   "\r\nTolmiraPath=" + folderBytes + "\r\n"));

    ASSERT_EQ(Run({QStringLiteral("--config"), ini, QStringLiteral("names")}), 0) << m_err.toStdString();
    EXPECT_TRUE(HasLine(QStringLiteral("gamePath: ") + folder)) << m_out.toStdString();
    EXPECT_TRUE(HasLine(QStringLiteral("charCount: 3")));
    EXPECT_TRUE(HasLine(QStringLiteral("5 W5")));

    // Loading and saving happen in the test's own process, through the functions and not the
    // program; three characters show that the backslash folder was found here too.
    const GameData game = LoadGameData(ini);
    EXPECT_EQ(game.names.charCount, 3);
    ASSERT_TRUE(SaveConfig(ini, game.config));
    const QStringList lines = QString::fromUtf8(ReadAll(ini)).split(QStringLiteral("\r\n"));
    // The saved file is decoded as UTF-8, so a comment still in code page 949 bytes would not
    // match.
    EXPECT_EQ(lines.value(0), QString::fromUtf8("; 똠 설정"));
    EXPECT_TRUE(lines.contains(QStringLiteral("TolmiraPath=") + folder)) << lines.join(QLatin1Char('\n')).toStdString();

    // The saved file still leads to the game.
    ASSERT_EQ(Run({QStringLiteral("--config"), ini, QStringLiteral("names")}), 0) << m_err.toStdString();
    EXPECT_TRUE(HasLine(QStringLiteral("gamePath: ") + folder));
    EXPECT_TRUE(HasLine(QStringLiteral("charCount: 3")));
}

TEST_F(CliNamesTest, NoConfigurationGivesTheBuiltInState)
{
    ASSERT_EQ(Run({QStringLiteral("names")}), 0);
    EXPECT_TRUE(HasLine(QStringLiteral("charCount: 512")));
    EXPECT_TRUE(HasLine(QStringLiteral("itemCount: 104")));
    // 53 built-in troops have the indexes 0 to 52, and both ends are checked below.
    EXPECT_TRUE(HasLine(QStringLiteral("troopNum: 53")));
    EXPECT_TRUE(HasLine(QString::fromUtf8("0 群雄")));
    EXPECT_TRUE(HasLine(QString::fromUtf8("52 百姓")));
}

TEST_F(CliNamesTest, Failures)
{
    // A configuration named with --config must exist: its absence is an error, while a missing
    // default one in the test above is not.
    EXPECT_EQ(Run({QStringLiteral("--config"), m_dir.filePath(QStringLiteral("none.ini")), QStringLiteral("names")}), 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("none.ini")));
    EXPECT_TRUE(m_out.isEmpty());
    // A surplus argument is a usage error, with code 2 instead of 1.
    EXPECT_EQ(Run({QStringLiteral("names"), QStringLiteral("extra")}), 2);
}
