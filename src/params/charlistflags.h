#pragma once
// The character list flags: which of the game's up to 1024 characters the
// character lists of the code edit dialog offer. Kept with the game data
// (GameData::charFlags), all set at start-up, narrowed by the character
// table setting, never saved.

#include <array>
#include <cstdint>
#include <vector>

constexpr uint32_t CHAR_FLAG_COUNT = 1024;

using CharFlagTable = std::array<uint8_t, CHAR_FLAG_COUNT>;

// Every character offered, as at start-up.
CharFlagTable AllCharacters();

struct GameData;

// Whether the list of a parameter of this kind in a code of this number is
// narrowed by the flags: the character kinds 2, 56 and 57, except in the
// codes 6, 74, 70 and 71 whose one list serves many parameters.
bool UsesCharacterFilter(int code, uint32_t kind);

// Whether a list entry of value v is offered: values of 1024 and above
// (special subjects, variable references, none) always; a character when
// its flag is set or it is the parameter's current value.
bool IsCharacterOffered(uint32_t v, uint32_t currentValue, const CharFlagTable &flags);

// The values of the list a combo box shows for a parameter, in list order:
// every entry of the kind, filtered by game.charFlags where the kind and
// code say so.
std::vector<uint32_t> ListValuesFor(const GameData &game, int code, uint32_t kind, uint32_t currentValue);

// The characters the character table setting lists, in order: the kind 2
// entries up to the first value that is not a real character number.
std::vector<uint32_t> CharacterTableEntries(const GameData &game);
