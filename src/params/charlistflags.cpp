/*
 * Builds the value lists offered for parameters, hiding characters whose flag is cleared.
 * ListValuesFor asks UsesCharacterFilter once whether the flags apply, then IsCharacterOffered for
 * each value. CharacterTableEntries walks kind 2 without the flags.
 */
#include "charlistflags.h"

#include "gamedata.h"
#include "paramkinds.h"

CharFlagTable AllCharacters()
{
    CharFlagTable t;
    t.fill(1);
    return t;
}

bool UsesCharacterFilter(int code, uint32_t kind)
{
    if (code == 6 || code == 74 || code == 70 || code == 71)
        return false;
    return kind == 2 || kind == 56 || kind == 57;
}

bool IsCharacterOffered(uint32_t v, uint32_t currentValue, const CharFlagTable &flags)
{
    // The range test comes first because flags has only 1024 entries: v = 1024 must not reach
    // flags[v].
    return v >= CHAR_FLAG_COUNT || v == currentValue || flags[v] != 0;
}

std::vector<uint32_t> ListValuesFor(const GameData &game, int code, uint32_t kind, uint32_t currentValue)
{
    std::vector<uint32_t> out;
    const KindInfo info = DescribeKind(game, kind);
    if (!info.isList)
        return out;
    const bool filtered = UsesCharacterFilter(code, kind);
    out.reserve(info.count);
    for (uint32_t i = 0; i < info.count; ++i) {
        const uint32_t v = ChoiceToValue(game, i, kind);
        if (!filtered || IsCharacterOffered(v, currentValue, game.charFlags))
            out.push_back(v);
    }
    return out;
}

std::vector<uint32_t> CharacterTableEntries(const GameData &game)
{
    std::vector<uint32_t> out;
    const KindInfo info = DescribeKind(game, 2);
    for (uint32_t i = 0; i < info.count; ++i) {
        const uint32_t v = ChoiceToValue(game, i, 2);
        // Ends the walk instead of skipping, so a character number listed after such a value is
        // left out too.
        if (v >= CHAR_FLAG_COUNT)
            break;
        out.push_back(v);
    }
    return out;
}
