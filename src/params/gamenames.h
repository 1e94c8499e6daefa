#pragma once
// The name tables read from the installed game at start-up: character and
// item names from "data.e5", troop type names from "ekd5.exe".

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

struct GameNames {
    static constexpr int CHAR_SLOTS = 1024;
    static constexpr int ITEM_SLOTS = 256;
    static constexpr int TROOP_SLOTS = 256;
    // Longest names kept (the slots hold 13, 17 and 21 characters with the
    // terminator; the data file's names are converted with room for 12 and
    // 16 characters including the terminator).
    static constexpr int CHAR_NAME_MAX = 11;
    static constexpr int ITEM_NAME_MAX = 15;
    static constexpr int TROOP_NAME_MAX = 20;
    static constexpr int BUILTIN_TROOP_COUNT = 53;

    GameNames();   // the built-in state

    std::array<QString, CHAR_SLOTS> charNames;   // all empty until read
    int charCount = 512;                          // records read, at most 1024
    std::array<QString, ITEM_SLOTS> itemNames;
    int itemCount = 104;                          // records read, at most 256
    std::array<QString, TROOP_SLOTS> troopNames;  // slots 0..52 built in
    // Which tables came from the game (a table that decoded no name at all
    // counts as not read): only those can say a name is missing.
    bool charsRead = false;
    bool itemsRead = false;
    bool troopsRead = false;
};

// The built-in troop type name of slot i (0..52), empty otherwise.
QString BuiltInTroopName(int i);

// Reads charNames/charCount and itemNames/itemCount of names from one data
// file, its names in codePage. False only when the file cannot be opened.
// (LoadGameTables in gamedata.h finds the game's files.)
bool LoadDataFile(const QString &path, GameNames &names, int codePage);
// The same from the file's bytes.
void LoadDataBytes(const QByteArray &bytes, GameNames &names, int codePage);

// Unpacks a block of the data file. A block whose packed size equals its
// unpacked size is copied. Fails on missing or identical buffers, a missing
// symbol table, the end code 256, or a block that would read past the packed
// bytes, reach before the output's start or run out of codes; what was
// produced up to that point stays in out. Never writes past unpackedSize.
bool UnpackBlock(const uint8_t *packed, size_t packedSize, const uint8_t *symbols,
                 uint8_t *out, size_t unpackedSize);

// The variable-length number code of packed blocks: a prefix of n bits up to
// and including the first 0, then n bits v; the number is v + 2^n - 2.
struct BitReader {
    const uint8_t *data = nullptr;
    size_t size = 0;
    size_t bitPos = 0;   // bits consumed, most significant bit of each byte first
};
// False when the bits run out or the number would not fit in 32 bits.
bool ReadCode(BitReader &bits, uint32_t &value);

// Finds name in folder regardless of case ("DATA.E5" for "data.e5"). folder
// may end in either separator. Returns the path to open (the exact-case path
// when nothing matches).
QString FindGameFile(const QString &folder, const QString &name);
