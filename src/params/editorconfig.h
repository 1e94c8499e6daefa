#pragma once
// The editor's settings: limits of the game's numbered resources, item group
// bases, troop table settings, the game folder and the edition. Kept in
// "Quillmark.ini", section "Config", read at start-up and written at exit.

#include <QString>
#include <cstdint>


struct EditorConfig {
    uint32_t SceMax = 58;          // 58..99     scenarios (kinds 21, 55)
    uint32_t TrackMax = 21;        // 21..255    music tracks (kind 9)
    uint32_t MEffMax = 58;         // 58..100    magic effects (kind 75)
    uint32_t SEMax = 43;           // 43..100    "SE" sounds (kind 30)
    uint32_t SEMMax = 37;          // 37..100    "SE_M" sounds (kind 30)
    uint32_t SEEMax = 9;           // 9..100     "SE_E" sounds (kind 30)
    uint32_t AVIMax = 4;           // 4..128     movies (kind 27)
    uint32_t MMap1Max = 40;        // 40..256    outdoor backgrounds (kinds 12, 28)
    uint32_t MMap2Max = 74;        // 74..256    indoor backgrounds (kind 28)
    uint32_t PMapObjMax = 206;     // 206..256   map figure shapes (kind 19)
    uint32_t CharLvMax = 50;       // 50..127    highest character level (kind 62)
    uint32_t ItemLvMax = 9;        // 9..16      highest item level (kind 73)
    uint32_t MCallMax = 9;         // 9..100     "MCall" magic files (kind 75)
    uint32_t LogoMax = 13;         // 13..1024   pictures of the logo file (kind 79)
    uint32_t ItemWeaponID = 0;     // 0..255     first weapon (kind 59)
    uint32_t ItemDefenseID = 38;   // ItemWeaponID..255   first armour (kind 60)
    uint32_t ItemAssistID = 53;    // ItemDefenseID..255  first accessory (kind 61)
    uint32_t ItemOtherID = 104;    // ItemAssistID..255   first consumable
    uint32_t TroopNum = 53;        // 53..256    troop types (kind 259)
    uint32_t TroopNameAddr = 0x48BEA8;  // address of the troop name pointers in the executable
    // The game folder ("gamePath"): empty, or the folder as the user gave it
    // ending in a separator ('\\' or '/'; either is accepted).
    QString TolmiraPath;
    uint32_t CharSet = 0;          // 0 simplified edition (CP949), 1 traditional (CP950)

    friend bool operator==(const EditorConfig &, const EditorConfig &) = default;
};

// The file the editor uses: "Quillmark.ini" beside the executable when one is
// there (portable use), else "Quillmark.ini" in the per-user configuration
// folder. SetConfigFilePath names another file (command line, tests); an
// empty path goes back to the default lookup.
QString ConfigFilePath();
void SetConfigFilePath(const QString &path);

// Reads the values alone (LoadGameData reads the game tables too). Returns false when the file does
// not exist or cannot be read; cfg is then left unchanged.
bool ReadConfigFile(const QString &path, EditorConfig &cfg);
// Reads the values from the text of an INI file (the file's raw bytes).
void ReadConfigBytes(const QByteArray &bytes, EditorConfig &cfg);

// Writes every key of cfg into section "Config" of ConfigFilePath() (or
// path), keeping the rest of an existing file. Returns false when writing
// failed.
bool SaveConfig(const EditorConfig &cfg);
bool SaveConfig(const QString &path, const EditorConfig &cfg);
// The file that SaveConfig writes, given the current contents (empty for a
// new file).
QByteArray WriteConfigBytes(const QByteArray &existing, const EditorConfig &cfg);

// The value text written for a key ("58 ;극본수，유효범위 58~99"), in file order.
// Index 0..21; KeyName gives the key.
constexpr int CONFIG_KEY_COUNT = 22;
const char *ConfigKeyName(int index);
QString ConfigValueText(int index, const EditorConfig &cfg);

// The game folder with a trailing separator added when missing (the
// platform's, unless the text already uses backslashes only).
QString NormalizeGamePath(const QString &text);
// The editor's own folder, ending in a separator.
QString OwnFolder();
