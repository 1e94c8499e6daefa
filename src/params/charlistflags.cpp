#include "charlistflags.h"

#include "paramkinds.h"

CharFlagTable &CharListFlags()
{
    static CharFlagTable flags = [] {
        CharFlagTable t;
        t.fill(1);
        return t;
    }();
    return flags;
}

void ResetCharListFlags()
{
    CharListFlags().fill(1);
}

bool UsesCharacterFilter(int code, uint32_t kind)
{
    if (code == 6 || code == 74 || code == 70 || code == 71)
        return false;
    return kind == 2 || kind == 56 || kind == 57;
}

bool IsCharacterOffered(uint32_t v, uint32_t currentValue, const CharFlagTable &flags)
{
    return v >= CHAR_FLAG_COUNT || v == currentValue || flags[v] != 0;
}

std::vector<uint32_t> ListValuesFor(int code, uint32_t kind, uint32_t currentValue)
{
    std::vector<uint32_t> out;
    const KindInfo info = DescribeKind(kind);
    if (!info.isList)
        return out;
    const bool filtered = UsesCharacterFilter(code, kind);
    out.reserve(info.count);
    for (uint32_t i = 0; i < info.count; ++i) {
        const uint32_t v = ChoiceToValue(i, kind);
        if (!filtered || IsCharacterOffered(v, currentValue))
            out.push_back(v);
    }
    return out;
}

std::vector<uint32_t> CharacterTableEntries()
{
    std::vector<uint32_t> out;
    const KindInfo info = DescribeKind(2);
    for (uint32_t i = 0; i < info.count; ++i) {
        const uint32_t v = ChoiceToValue(i, 2);
        if (v >= CHAR_FLAG_COUNT)
            break;
        out.push_back(v);
    }
    return out;
}
