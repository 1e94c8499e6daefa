#include "editorconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "inifile.h"

namespace {

const QString kSection = QStringLiteral("Config");
const QString kFileName = QStringLiteral("Quillmark.ini");

// The numeric keys in file order; TolmiraPath sits between TroopNameAddr and
// CharSet and is handled apart.
enum class Check { Range, AfterPrevious, None };

struct NumericKey {
    const char *name;
    uint32_t EditorConfig::*field;
    Check check;
    uint32_t min;
    uint32_t max;
    const char16_t *comment;   // the text after "%d ;"
};

const NumericKey kNumericKeys[] = {
    {"SceMax", &EditorConfig::SceMax, Check::Range, 58, 99, u"극본수，유효범위 58~99"},
    {"TrackMax", &EditorConfig::TrackMax, Check::Range, 21, 255, u"음악수，유효범위 21~255"},
    {"MEffMax", &EditorConfig::MEffMax, Check::Range, 58, 100, u"법술수，유효범위 58~100"},
    {"SEMax", &EditorConfig::SEMax, Check::Range, 43, 100, u"SE음향수，유효범위 43~100"},
    {"SEMMax", &EditorConfig::SEMMax, Check::Range, 37, 100, u"SE_M음향수，유효범위 37~100"},
    {"SEEMax", &EditorConfig::SEEMax, Check::Range, 9, 100, u"SE_E음향수，유효범위 9~100"},
    {"AVIMax", &EditorConfig::AVIMax, Check::Range, 4, 128, u"동화수，유효범위 4~128"},
    {"MMap1Max", &EditorConfig::MMap1Max, Check::Range, 40, 256, u"외배경수，유효범위 40~256"},
    {"MMap2Max", &EditorConfig::MMap2Max, Check::Range, 74, 256, u"내배경수，유효범위 74~256"},
    {"PMapObjMax", &EditorConfig::PMapObjMax, Check::Range, 206, 256, u"지도인물형상수，유효범위 206~256"},
    {"CharLvMax", &EditorConfig::CharLvMax, Check::Range, 50, 127, u"인물등급상한，유효범위 50~127"},
    {"ItemLvMax", &EditorConfig::ItemLvMax, Check::Range, 9, 16, u"보물등급상한，유효범위 9~16"},
    {"MCallMax", &EditorConfig::MCallMax, Check::Range, 9, 100, u"MCall법술상한，유효범위 9~100"},
    {"LogoMax", &EditorConfig::LogoMax, Check::Range, 13, 1024, u"Logo.e5그림수량상한，유효범위 13~1024"},
    {"ItemWeaponID", &EditorConfig::ItemWeaponID, Check::Range, 0, 255, u"도구-무기초기번호，유효범위 0~255"},
    {"ItemDefenseID", &EditorConfig::ItemDefenseID, Check::AfterPrevious, 0, 255, u"도구-의복초기번호，유효범위 0~255"},
    {"ItemAssistID", &EditorConfig::ItemAssistID, Check::AfterPrevious, 0, 255, u"도구-보조초기번호，유효범위 0~255"},
    {"ItemOtherID", &EditorConfig::ItemOtherID, Check::AfterPrevious, 0, 255, u"도구-소모초기번호，유효범위 0~255"},
    {"TroopNum", &EditorConfig::TroopNum, Check::Range, 53, 256, u"병종수량，유효범위 53~256"},
    {"TroopNameAddr", &EditorConfig::TroopNameAddr, Check::None, 0, 0, nullptr},
    {"CharSet", &EditorConfig::CharSet, Check::Range, 0, 1, u"톨미라전판본 0:간체판;1:번체판"},
};
constexpr int kTroopNameAddrIndex = 19;   // in kNumericKeys
constexpr int kTolmiraPathIndex = 20;     // in file order
constexpr int kPathMax = 259;             // characters of the folder text

QString g_pathOverride;

// The profile integer reader: an optional sign and the decimal digits at the
// start of the value; the rest of the line (a comment) is ignored. A value
// with no digits, or one beyond 32 bits, is no number. A negative number
// wraps to its unsigned 32-bit value; negative tells the caller it was one.
bool ParseProfileInt(const QString &text, uint32_t &value, bool &negative)
{
    int i = 0;
    negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    uint64_t n = 0;
    const int firstDigit = i;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        n = n * 10 + (text[i].unicode() - '0');
        if (n > 0xFFFFFFFFull)
            return false;
        ++i;
    }
    if (i == firstDigit)
        return false;
    value = negative ? uint32_t(0u - uint32_t(n)) : uint32_t(n);
    return true;
}

void ApplyConfig(const IniFile &ini, EditorConfig &cfg)
{
    uint32_t previous = 0;
    for (const NumericKey &key : kNumericKeys) {
        QString text;
        uint32_t value;
        bool negative;
        if (ini.Value(kSection, QLatin1String(key.name), text) && ParseProfileInt(text, value, negative)) {
            // A negative number is outside every range, even where its wrapped
            // value (-4294967295 is 1) would fall inside one; the address,
            // which has no range, keeps the wrap.
            bool ok = true;
            if (key.check == Check::Range)
                ok = !negative && value >= key.min && value <= key.max;
            else if (key.check == Check::AfterPrevious)
                ok = !negative && value >= previous && value <= key.max;
            if (ok)
                cfg.*key.field = value;
        }
        previous = cfg.*key.field;
        if (key.field == &EditorConfig::TroopNameAddr) {
            QString path;
            if (ini.Value(kSection, QStringLiteral("TolmiraPath"), path) && !path.isEmpty()) {
                path.truncate(kPathMax);
                if (path.size() && path.back().isHighSurrogate())
                    path.chop(1);
                cfg.TolmiraPath = NormalizeGamePath(path);
            }
        }
    }
}

int NumericIndex(int fileIndex)
{
    return fileIndex < kTolmiraPathIndex ? fileIndex : fileIndex - 1;
}

} // namespace

const char *ConfigKeyName(int index)
{
    if (index < 0 || index >= CONFIG_KEY_COUNT)
        return "";
    if (index == kTolmiraPathIndex)
        return "TolmiraPath";
    return kNumericKeys[NumericIndex(index)].name;
}

QString ConfigValueText(int index, const EditorConfig &cfg)
{
    if (index < 0 || index >= CONFIG_KEY_COUNT)
        return QString();
    if (index == kTolmiraPathIndex)
        return cfg.TolmiraPath;
    const int n = NumericIndex(index);
    const uint32_t value = cfg.*kNumericKeys[n].field;
    // Written as a signed decimal, as the profile reader reads it back.
    const QString number = QString::number(int32_t(value));
    if (n == kTroopNameAddrIndex)
        return number + QStringLiteral(" ;0x") + QString::number(value, 16)
            + QString::fromUtf16(u"，兵种名称的偏移地址，请勿随意修改（繁体版为4759192(0x489E98)）");
    return number + QStringLiteral(" ;") + QString::fromUtf16(kNumericKeys[n].comment);
}

QString NormalizeGamePath(const QString &text)
{
    if (text.isEmpty() || text.endsWith(QLatin1Char('\\')) || text.endsWith(QLatin1Char('/')))
        return text;
    // A folder written with backslashes only (as on Windows) keeps that style.
    if (text.contains(QLatin1Char('\\')) && !text.contains(QLatin1Char('/')))
        return text + QLatin1Char('\\');
    return text + QDir::separator();
}

QString OwnFolder()
{
    if (!QCoreApplication::instance())
        return QString();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString ConfigFilePath()
{
    if (!g_pathOverride.isEmpty())
        return g_pathOverride;
    const QString own = OwnFolder();
    if (!own.isEmpty() && QFileInfo(own + kFileName).isFile())
        return own + kFileName;
    // The editor's own per-user folder ("Quillmark"), shared by the command-line tool.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Quillmark/") + kFileName;
}

void SetConfigFilePath(const QString &path)
{
    g_pathOverride = path;
}

void ReadConfigBytes(const QByteArray &bytes, EditorConfig &cfg)
{
    ApplyConfig(IniFile(bytes), cfg);
}

bool ReadConfigFile(const QString &path, EditorConfig &cfg)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    ReadConfigBytes(file.readAll(), cfg);
    return true;
}

QByteArray WriteConfigBytes(const QByteArray &existing, const EditorConfig &cfg)
{
    IniFile ini(existing);
    for (int i = 0; i < CONFIG_KEY_COUNT; ++i)
        ini.SetValue(kSection, QLatin1String(ConfigKeyName(i)), ConfigValueText(i, cfg));
    return ini.ToBytes();
}

bool SaveConfig(const QString &path, const EditorConfig &cfg)
{
    QByteArray existing;
    QFile old(path);
    if (old.exists()) {
        // Never replace a file whose other lines could not be kept.
        if (!old.open(QIODevice::ReadOnly))
            return false;
        existing = old.readAll();
        old.close();
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(WriteConfigBytes(existing, cfg));
    return file.commit();
}

bool SaveConfig(const EditorConfig &cfg)
{
    return SaveConfig(ConfigFilePath(), cfg);
}
