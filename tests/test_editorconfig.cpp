// The configuration file: reading rules, value texts and rewriting in place.

#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "editorconfig.h"
#include "gamedata.h"
#include "gamefiles.h"
#include "inifile.h"
#include "testfiles.h"

using qmtest::ReadAll;

namespace {

// The file SaveConfig writes with every default, line by line.
const char kFreshFile[] =
    "[Config]\r\n"
    "SceMax=58 ;극본수，유효범위 58~99\r\n"
    "TrackMax=21 ;음악수，유효범위 21~255\r\n"
    "MEffMax=58 ;법술수，유효범위 58~100\r\n"
    "SEMax=43 ;SE음향수，유효범위 43~100\r\n"
    "SEMMax=37 ;SE_M음향수，유효범위 37~100\r\n"
    "SEEMax=9 ;SE_E음향수，유효범위 9~100\r\n"
    "AVIMax=4 ;동화수，유효범위 4~128\r\n"
    "MMap1Max=40 ;외배경수，유효범위 40~256\r\n"
    "MMap2Max=74 ;내배경수，유효범위 74~256\r\n"
    "PMapObjMax=206 ;지도인물형상수，유효범위 206~256\r\n"
    "CharLvMax=50 ;인물등급상한，유효범위 50~127\r\n"
    "ItemLvMax=9 ;보물등급상한，유효범위 9~16\r\n"
    "MCallMax=9 ;MCall법술상한，유효범위 9~100\r\n"
    "LogoMax=13 ;Logo.e5그림수량상한，유효범위 13~1024\r\n"
    "ItemWeaponID=0 ;도구-무기초기번호，유효범위 0~255\r\n"
    "ItemDefenseID=38 ;도구-의복초기번호，유효범위 0~255\r\n"
    "ItemAssistID=53 ;도구-보조초기번호，유효범위 0~255\r\n"
    "ItemOtherID=104 ;도구-소모초기번호，유효범위 0~255\r\n"
    "TroopNum=53 ;병종수량，유효범위 53~256\r\n"
    "TroopNameAddr=4767400 ;0x48bea8，兵种名称的偏移地址，请勿随意修改（繁体版为4759192(0x489E98)）\r\n"
    "TolmiraPath=\r\n"
    "CharSet=0 ;톨미라전판본 0:간체판;1:번체판\r\n";

} // namespace

// GoogleTest finds this through argument-dependent lookup, so it stands outside the unnamed
// namespace, beside EditorConfig. A failed EXPECT_EQ on two configurations then lists them key by
// key, in the text that saving would write, instead of dumping raw bytes.
void PrintTo(const EditorConfig &cfg, std::ostream *os)
{
    for (int i = 0; i < CONFIG_KEY_COUNT; ++i)
        *os << "\n  " << ConfigKeyName(i) << "=" << ConfigValueText(i, cfg).toStdString();
}

class ConfigFileTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
    // usable folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const QString &name = QStringLiteral("Quillmark.ini")) const { return m_dir.filePath(name); }

    // Each test gets its own fixture object and so its own empty folder, which is deleted with the
    // object. Files from one test can't reach the next.
    QTemporaryDir m_dir;
};

TEST_F(ConfigFileTest, FreshSaveWritesTheTwentyTwoLinesByteForByte)
{
    // The file does not exist yet, so the header, the key order, the comments and the CRLF line
    // ends come from SaveConfig alone.
    ASSERT_TRUE(SaveConfig(Path(), EditorConfig()));
    EXPECT_EQ(ReadAll(Path()), QByteArray(kFreshFile));
}

TEST_F(ConfigFileTest, SaveCreatesMissingFolders)
{
    const QString path = m_dir.filePath(QStringLiteral("a/b/Quillmark.ini"));
    ASSERT_TRUE(SaveConfig(path, EditorConfig()));
    EXPECT_EQ(ReadAll(path), QByteArray(kFreshFile));
}

TEST_F(ConfigFileTest, ValueTextsOfChangedValues)
{
    EditorConfig cfg;
    cfg.SceMax = 99;
    cfg.TroopNameAddr = 4759192;
    cfg.TolmiraPath = QStringLiteral("D:\\게임\\");
    cfg.CharSet = 1;
    // The index is the key's position in the file, counted from 0: SceMax is 0, TroopNameAddr 19,
    // TolmiraPath 20 and CharSet 21. Inserting a key before any of these shifts the numbers used
    // here.
    EXPECT_EQ(ConfigValueText(0, cfg), QString::fromUtf8("99 ;극본수，유효범위 58~99"));
    // The hex number after the semicolon follows the value: 4759192 gives 0x489e98, where the
    // default 4767400 gives 0x48bea8. The address in the closing parentheses is fixed text and
    // stays the same for both.
    EXPECT_EQ(ConfigValueText(19, cfg),
              QString::fromUtf8("4759192 ;0x489e98，兵种名称的偏移地址，请勿随意修改（繁体版为4759192(0x489E98)）"));
    // The path is written without a trailing comment, unlike the numeric keys.
    EXPECT_EQ(ConfigValueText(20, cfg), QString::fromUtf8("D:\\게임\\"));
    EXPECT_EQ(ConfigValueText(21, cfg), QString::fromUtf8("1 ;톨미라전판본 0:간체판;1:번체판"));
}

// Every value written comes back unchanged, including an address above 2^31
// (written as a negative decimal, as the profile reader takes it).
TEST_F(ConfigFileTest, SavedValuesReadBack)
{
    EditorConfig cfg;
    cfg.SceMax = 99;
    cfg.TrackMax = 255;
    cfg.LogoMax = 1024;
    cfg.ItemWeaponID = 10;
    // Equal neighbours are accepted: an item start may not be lower than the one before it, but
    // may match it. The values here run 10, 10, 200, 255, so all four are taken when read back.
    cfg.ItemDefenseID = 10;
    cfg.ItemAssistID = 200;
    cfg.ItemOtherID = 255;
    cfg.TroopNum = 256;
    // As a signed 32-bit number 0xFFFFFFF0 is -16, which is the text checked at the end of this
    // test. Reading adds 2^32 to it and gets the same address again.
    cfg.TroopNameAddr = 0xFFFFFFF0u;
    // The closing slash matters: the reader appends a separator to a path that lacks one, so
    // without it the value read back would differ from the one saved. The blank inside the path
    // needs no quotes.
    cfg.TolmiraPath = QStringLiteral("/srv/게임 폴더/");
    cfg.CharSet = 1;
    ASSERT_TRUE(SaveConfig(Path(), cfg));
    EditorConfig back;
    ASSERT_TRUE(ReadConfigFile(Path(), back));
    EXPECT_EQ(back, cfg);
    EXPECT_TRUE(ReadAll(Path()).contains("TroopNameAddr=-16 ;0xfffffff0"));
}

TEST_F(ConfigFileTest, SaveRewritesAnExistingFileInPlace)
{
    // The text mixes what a rewrite must cope with: the same key in another section, a section and
    // key in lower case, blanks around the equals sign, an unknown key, an old comment and LF line
    // ends.
    const QByteArray before =
        "; my settings\n"
        "[Other]\n"
        "SceMax=1\n"
        "\n"
        "[config]\n"
        "; limits\n"
        "scemax = 70\n"
        "Extra=keep me\n"
        "TrackMax=30 ;old comment\n"
        "\n"
        "[Tail]\n"
        "x=y\n";
    ASSERT_TRUE(qmtest::WriteFile(Path(), before));
    const GameData game = LoadGameData(Path());
    // 70 comes from [config]. Getting 1 would mean that the key under [Other] had been read.
    ASSERT_EQ(game.config.SceMax, 70u);
    ASSERT_TRUE(SaveConfig(Path(), game.config));
    const QString after = QString::fromUtf8(ReadAll(Path()));
    const QStringList lines = after.split(QLatin1Char('\n'));
    // LF stays LF; lines outside the keys stay where they were.
    EXPECT_FALSE(after.contains(QLatin1Char('\r')));
    // Guards the fixed indexes below, the highest of which is 30. The 12 original lines and 20
    // added keys make 32, and the split yields one more empty piece after the last newline.
    ASSERT_GE(lines.size(), 31);
    EXPECT_EQ(lines[0], QStringLiteral("; my settings"));
    EXPECT_EQ(lines[2], QStringLiteral("SceMax=1"));
    EXPECT_EQ(lines[4], QStringLiteral("[config]"));
    EXPECT_EQ(lines[5], QStringLiteral("; limits"));
    // The rewritten line takes the standard spelling of the key, loses the blanks around the
    // equals sign and gains the standard comment, while its value and position stay.
    EXPECT_EQ(lines[6], QString::fromUtf8("SceMax=70 ;극본수，유효범위 58~99"));
    EXPECT_EQ(lines[7], QStringLiteral("Extra=keep me"));
    // The value 30 survives but the old comment does not: a known key's line is replaced as a
    // whole.
    EXPECT_EQ(lines[8], QString::fromUtf8("TrackMax=30 ;음악수，유효범위 21~255"));
    // The 20 missing keys follow the section's last line, before its blank line.
    EXPECT_EQ(lines[9], QString::fromUtf8("MEffMax=58 ;법술수，유효범위 58~100"));
    EXPECT_EQ(lines[28], QString::fromUtf8("CharSet=0 ;톨미라전판본 0:간체판;1:번체판"));
    EXPECT_EQ(lines[29], QString());
    EXPECT_EQ(lines[30], QStringLiteral("[Tail]"));
    EXPECT_TRUE(after.endsWith(QStringLiteral("x=y\n")));
    // One match is the line under [Other], the other the rewritten one. A third would mean that
    // the key had been appended although the section already held it as scemax.
    EXPECT_EQ(after.count(QStringLiteral("SceMax=")), 2);
}

TEST_F(ConfigFileTest, SaveAppendsTheSectionWhenMissing)
{
    ASSERT_TRUE(qmtest::WriteFile(Path(), "[Other]\r\nk=v\r\n"));
    ASSERT_TRUE(SaveConfig(Path(), EditorConfig()));
    // The existing bytes stay in front, then one blank line separates them from the new section,
    // with CRLF as in the rest of the file.
    EXPECT_EQ(ReadAll(Path()), QByteArray("[Other]\r\nk=v\r\n\r\n") + kFreshFile);
}

TEST_F(ConfigFileTest, MissingFileKeepsDefaultsAndCodePage)
{
    EditorConfig cfg;
    cfg.SceMax = 60;   // whatever is in effect stays
    cfg.CharSet = 1;
    // The copy holds values that differ from the defaults, so a failed read that reset the
    // configuration would be noticed.
    const EditorConfig untouched = cfg;
    EXPECT_FALSE(ReadConfigFile(Path(QStringLiteral("none.ini")), cfg));
    EXPECT_EQ(cfg, untouched);
    // LoadGameData begins from the defaults rather than from any earlier configuration, and a
    // missing file leaves it there: CharSet 0, which means code page 949, and no character names
    // read.
    const GameData game = LoadGameData(Path(QStringLiteral("none.ini")));
    EXPECT_EQ(game.config, EditorConfig());
    EXPECT_EQ(game.CodePage(), 949);
    EXPECT_FALSE(game.names.charsRead);
}

TEST_F(ConfigFileTest, CharSetSelectsTheCodePage)
{
    ASSERT_TRUE(qmtest::WriteFile(Path(), "[Config]\nCharSet=1\n"));
    EXPECT_EQ(LoadGameData(Path()).CodePage(), 950);
    // 2 lies outside the range 0 to 1, so it is refused and the default 0 stands. The 1 taken by
    // the load before does not carry over.
    ASSERT_TRUE(qmtest::WriteFile(Path(), "[Config]\nCharSet=2\n"));
    const GameData game = LoadGameData(Path());
    EXPECT_EQ(game.config.CharSet, 0u);
    EXPECT_EQ(game.CodePage(), 949);
}

TEST_F(ConfigFileTest, ExplicitPathOverridesTheLookup)
{
    SetConfigFilePath(Path(QStringLiteral("named.ini")));
    EXPECT_EQ(ConfigFilePath(), Path(QStringLiteral("named.ini")));
    ASSERT_TRUE(SaveConfig(EditorConfig()));
    EXPECT_EQ(ReadAll(Path(QStringLiteral("named.ini"))), QByteArray(kFreshFile));
    // The path set above outlives this test's objects, while its folder is deleted at the end. An
    // empty string restores the normal lookup, so later callers don't get a path into a removed
    // folder.
    SetConfigFilePath(QString());
    EXPECT_TRUE(ConfigFilePath().endsWith(QStringLiteral("Quillmark.ini")));
    EXPECT_NE(ConfigFilePath(), Path(QStringLiteral("named.ini")));
}

// ---- reading rules, one INI text per case ----

struct ReadCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    QByteArray ini;
    // Null means that the text must leave the defaults as they are.
    std::function<void(EditorConfig &)> expect;   // applied to the defaults
};

class ConfigReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ConfigReadTest, Values)
{
    EditorConfig cfg;
    // cfg starts from the defaults, so a refused value shows up as the default of its key.
    ReadConfigBytes(GetParam().ini, cfg);
    EditorConfig expected;
    // Calling an empty std::function throws, so the cases given as nullptr skip this step.
    if (GetParam().expect)
        GetParam().expect(expected);
    EXPECT_EQ(cfg, expected);
}

// Item starts are tested in order against the value in effect, not the one in the file. With 60,
// 40, 39, 38, the 40 is below 60 and refused, leaving the default 38; 39 passes against that 38;
// 38 is below 39 and refused, leaving 104. Paths are cut before the separator is added: a slash
// and 300 letters become 259 characters, then a closing slash makes 260. TroopNameAddr has no
// range, so 0x489E98, read as decimal up to the x, stores 0.
const ReadCase kReadCases[] = {
    {"Empty", "", nullptr},
    {"CommentAfterValue", "[Config]\nSceMax=70 ;극본수，유효범위 58~99\n", [](EditorConfig &c) { c.SceMax = 70; }},
    {"AboveRangeIgnored", "[Config]\nSceMax=100\n", nullptr},
    {"TopOfRangeTaken", "[Config]\nSceMax=99\n", [](EditorConfig &c) { c.SceMax = 99; }},
    {"BelowRangeIgnored", "[Config]\nTrackMax=20\nTroopNum=52\n", nullptr},
    {"LogoMax1024Taken", "[Config]\nLogoMax=1024\n", [](EditorConfig &c) { c.LogoMax = 1024; }},
    {"LogoMax1025Ignored", "[Config]\nLogoMax=1025\n", nullptr},
    {"EveryRangeTop",
     "[Config]\nSceMax=99\nTrackMax=255\nMEffMax=100\nSEMax=100\nSEMMax=100\nSEEMax=100\nAVIMax=128\n"
     "MMap1Max=256\nMMap2Max=256\nPMapObjMax=256\nCharLvMax=127\nItemLvMax=16\nMCallMax=100\n"
     "LogoMax=1024\nTroopNum=256\n",
     [](EditorConfig &c) {
         // These are the highest values still accepted. The next case raises each by one and
         // expects the defaults, so the pair pins both sides of each limit; a changed range needs
         // both edited.
         c.SceMax = 99, c.TrackMax = 255, c.MEffMax = 100, c.SEMax = 100, c.SEMMax = 100;
         c.SEEMax = 100, c.AVIMax = 128, c.MMap1Max = 256, c.MMap2Max = 256, c.PMapObjMax = 256;
         c.CharLvMax = 127, c.ItemLvMax = 16, c.MCallMax = 100, c.LogoMax = 1024, c.TroopNum = 256;
     }},
    {"EveryRangeOneAbove",
     "[Config]\nSceMax=100\nTrackMax=256\nMEffMax=101\nSEMax=101\nSEMMax=101\nSEEMax=101\nAVIMax=129\n"
     "MMap1Max=257\nMMap2Max=257\nPMapObjMax=257\nCharLvMax=128\nItemLvMax=17\nMCallMax=101\n"
     "LogoMax=1025\nTroopNum=257\nItemWeaponID=256\nCharSet=2\n",
     nullptr},
    {"ItemGroupRefusedKeepsDefault",
     "[Config]\nItemWeaponID=40\nItemDefenseID=38\nItemAssistID=45\nItemOtherID=50\n",
     [](EditorConfig &c) { c.ItemWeaponID = 40, c.ItemAssistID = 45, c.ItemOtherID = 50; }},
    {"ItemGroupTestedAgainstValueInEffect",
     "[Config]\nItemWeaponID=60\nItemDefenseID=40\nItemAssistID=39\nItemOtherID=38\n",
     [](EditorConfig &c) { c.ItemWeaponID = 60, c.ItemAssistID = 39; }},
    {"ItemGroupsInOrder", "[Config]\nItemWeaponID=5\nItemDefenseID=5\nItemAssistID=255\nItemOtherID=255\n",
     [](EditorConfig &c) { c.ItemWeaponID = 5, c.ItemDefenseID = 5, c.ItemAssistID = 255, c.ItemOtherID = 255; }},
    {"ItemOtherAbove255", "[Config]\nItemOtherID=256\n", nullptr},
    {"NegativeIsOutsideEveryRange", "[Config]\nSceMax=-60\nItemWeaponID=-1\nCharSet=-1\n", nullptr},
    // Wrapped to 32 bits these would land inside their ranges (60, 6 and 1).
    {"HugeNegativeSceMax", "[Config]\nSceMax=-4294967236\n", nullptr},
    {"HugeNegativeItemGroups", "[Config]\nItemWeaponID=-4294967290\nItemDefenseID=-4294967236\n", nullptr},
    {"HugeNegativeCharSet", "[Config]\nCharSet=-4294967295\n", nullptr},
    {"HugeNegativeAddressWraps", "[Config]\nTroopNameAddr=-4294967295\n", [](EditorConfig &c) { c.TroopNameAddr = 1; }},
    {"AddressTakenAsRead", "[Config]\nTroopNameAddr=0\n", [](EditorConfig &c) { c.TroopNameAddr = 0; }},
    {"NegativeAddressWraps", "[Config]\nTroopNameAddr=-1\n", [](EditorConfig &c) { c.TroopNameAddr = 0xFFFFFFFF; }},
    {"AddressIsDecimalOnly", "[Config]\nTroopNameAddr=0x489E98\n", [](EditorConfig &c) { c.TroopNameAddr = 0; }},
    {"NotANumber", "[Config]\nTrackMax=abc\nSceMax=\nMEffMax= ;60\n", nullptr},
    {"BeyondThirtyTwoBitsIsNoNumber", "[Config]\nSceMax=4294967354\nTroopNameAddr=99999999999\n", nullptr},
    {"BlanksAndCaseAroundKeys", "[ config ]\r\n  scemax  =  60  \r\nTRACKMAX=\t22\r\n",
     [](EditorConfig &c) { c.SceMax = 60, c.TrackMax = 22; }},
    {"OtherSectionIgnored", "[Other]\nSceMax=60\n[Config]\nTrackMax=22\n[More]\nMEffMax=60\n",
     [](EditorConfig &c) { c.TrackMax = 22; }},
    {"NoSectionHeader", "SceMax=60\n", nullptr},
    {"CommentLinesIgnored", "[Config]\n;SceMax=60\n", nullptr},
    {"FirstOfDuplicateKeys", "[Config]\nSceMax=60\nSceMax=61\n", [](EditorConfig &c) { c.SceMax = 60; }},
    {"CharSetOne", "[Config]\nCharSet=1\n", [](EditorConfig &c) { c.CharSet = 1; }},
    {"ByteOrderMark", "\xEF\xBB\xBF[Config]\nSceMax=60\n", [](EditorConfig &c) { c.SceMax = 60; }},
    {"PathWithoutSeparatorGetsOne", "[Config]\nTolmiraPath=/srv/game\n",
     [](EditorConfig &c) { c.TolmiraPath = QStringLiteral("/srv/game/"); }},
    {"WindowsPathGetsBackslash", "[Config]\nTolmiraPath=C:\\Games\\Tol\n",
     [](EditorConfig &c) { c.TolmiraPath = QStringLiteral("C:\\Games\\Tol\\"); }},
    {"PathWithBackslashUnchanged", "[Config]\nTolmiraPath=C:\\Games\\Tol\\\n",
     [](EditorConfig &c) { c.TolmiraPath = QStringLiteral("C:\\Games\\Tol\\"); }},
    {"PathWithSlashUnchanged", "[Config]\nTolmiraPath=/srv/game/\n",
     [](EditorConfig &c) { c.TolmiraPath = QStringLiteral("/srv/game/"); }},
    {"QuotedPath", "[Config]\nTolmiraPath=\"/srv/my game/\"\n",
     [](EditorConfig &c) { c.TolmiraPath = QStringLiteral("/srv/my game/"); }},
    {"EmptyPathStaysEmpty", "[Config]\nTolmiraPath=\n", nullptr},
    {"LongPathCutTo259", "[Config]\nTolmiraPath=/" + QByteArray(300, 'a') + "\n",
     [](EditorConfig &c) { c.TolmiraPath = QLatin1Char('/') + QString(258, QLatin1Char('a')) + QLatin1Char('/'); }},
    // "/srv/톨미라" and "극본수" in code page 949.
    {"Cp949File", "[Config]\r\nTolmiraPath=" + QByteArray::fromHex("2f7372762fc5e7b9ccb6f3") + "\r\nSceMax=60 ;" +
                      QByteArray::fromHex("b1d8babbbcf6") + "\r\n",
     [](EditorConfig &c) { c.TolmiraPath = QString::fromUtf8("/srv/톨미라/"), c.SceMax = 60; }},
};

// Names each test after its case, as in Cases/ConfigReadTest.Values/Empty, so a failure can be
// found without counting table rows.
INSTANTIATE_TEST_SUITE_P(Cases, ConfigReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(IniFileTest, ValueAndSetValue)
{
    IniFile ini(QByteArray("[A]\nk = 'quoted'\nj=\"x\n"));
    QString v;
    // Sections and keys match without regard to case, blanks around the equals sign are dropped,
    // and a matching pair of quotes is removed from the value.
    ASSERT_TRUE(ini.Value(QStringLiteral("a"), QStringLiteral("K"), v));
    EXPECT_EQ(v, QStringLiteral("quoted"));
    ASSERT_TRUE(ini.Value(QStringLiteral("A"), QStringLiteral("j"), v));
    EXPECT_EQ(v, QStringLiteral("\"x"));   // an unmatched quote stays
    EXPECT_FALSE(ini.Value(QStringLiteral("B"), QStringLiteral("k"), v));
    // An existing key is replaced on its own line, without its old blanks and quotes. The next
    // call names a section that doesn't exist, which is added at the end after a blank line.
    ini.SetValue(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("new"));
    ini.SetValue(QStringLiteral("B"), QStringLiteral("m"), QStringLiteral("1"));
    EXPECT_EQ(ini.ToBytes(), QByteArray("[A]\nk=new\nj=\"x\n\n[B]\nm=1\n"));
}

// Values the reader would change (spaces at either end, a pair of quotes
// around them) are written in quotes, so they read back as they were; other
// values are written bare.
TEST(IniFileTest, SetValueQuotesWhatReadingWouldStrip)
{
    // Tabs and vertical tabs count as blanks too. A value already in quotes gets a second pair,
    // because reading removes just the outer one; a quote in the middle of a value needs none.
    const struct {
        const char *value;
        const char *line;
    } cases[] = {
        {" C:\\Games\\", "k=\" C:\\Games\\\""},
        {"C:\\Games\\\t", "k=\"C:\\Games\\\t\""},
        {"\v/srv/", "k=\"\v/srv/\""},
        {"\"quoted\"", "k=\"\"quoted\"\""},
        {"'single'", "k=\"'single'\""},
        {"C:\\\"Games\\", "k=C:\\\"Games\\"},
        {"/srv/game/", "k=/srv/game/"},
        {"", "k="},
    };
    for (const auto &c : cases) {
        IniFile ini(QByteArray("[A]\n"));
        ini.SetValue(QStringLiteral("A"), QStringLiteral("k"), QString::fromUtf8(c.value));
        EXPECT_EQ(ini.ToBytes(), QByteArray("[A]\n") + c.line + "\n") << c.value;
        QString back;
        // Parses the written bytes with a new object, so the value comes from the file text and
        // not from what SetValue left in memory.
        ASSERT_TRUE(IniFile(ini.ToBytes()).Value(QStringLiteral("A"), QStringLiteral("k"), back));
        EXPECT_EQ(back, QString::fromUtf8(c.value));
    }
}
