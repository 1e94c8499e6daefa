#pragma once
// What a record's numbers mean where a search or a replace looks at them:
// which parameters name a variable (the character kinds hold the character
// in variable k as 0xFFFE - k), and which kinds a number of a family (a
// character, an item, a troop type, a coordinate) lies in. The search finds
// and the replace writes the same places.

#include <cstdint>

#include <QString>

#include "paramwalk.h"

constexpr int64_t VAR_CHARACTER_LOW = 0xEFFF;    // the character in variable 4095
constexpr int64_t VAR_CHARACTER_HIGH = 0xFFFE;   // the character in variable 0
constexpr int64_t MAX_CHARACTER_VARIABLE = VAR_CHARACTER_HIGH - VAR_CHARACTER_LOW;

bool IsCharacterKind(int kind);

// Whether the kind 4 number at parameter p names a variable: after a kind 81
// selector always (pointer or integer variable), after a kind 82 selector
// unless it says constant (entry 0), and code 120's first parameter.
bool NumberIsVariable(int64_t code, int p, int prevKind, int64_t prevValue);

// Each place of record that names a variable, code 5's lists aside (they are
// read whole, ReadVarLists): f(p, kind, offset, variable, inCharacter), the
// offset of the parameter's tag in the record's bytes, inCharacter for a
// character kind that holds the character of a variable. Stops, returning
// true, when f does.
template <class F> bool ForEachVariableUse(const Scenario &scn, int record, int64_t code, F &&f)
{
    int prevKind = -1;
    int64_t prevValue = -1;
    return ForEachParamValueAt(scn, record, code, [&](int p, int kind, const int64_t *v, const qsizetype *at, int n) {
        bool stop = false;
        if (kind == KIND_VAR_INT32 || (kind == KIND_INT32 && NumberIsVariable(code, p, prevKind, prevValue)))
            stop = f(p, kind, at[0], v[0], false);
        else if (IsCharacterKind(kind) && v[0] >= VAR_CHARACTER_LOW && v[0] <= VAR_CHARACTER_HIGH)
            stop = f(p, kind, at[0], VAR_CHARACTER_HIGH - v[0], true);
        prevKind = kind;
        prevValue = n == 1 ? v[0] : -1;
        return stop;
    });
}

// The families a number scope can keep to, so that a character's number is
// not taken for a count. Variable stands for the variable scope.
enum class NumberFamily { All, Character, Item, Troop, Coordinate, Variable };
constexpr int NUMBER_FAMILY_COUNT = 6;
// Whether value, stored in a parameter of kind, is a number of family
// (All: any; Character: a character's number, not the one of a variable).
bool KindInFamily(int kind, int64_t value, NumberFamily family);
// Its name in the list ("모든 수", "인물", ...), in the language in use, and
// the word quillmark-cli takes for it (all, character, item, troop,
// coordinate, variable).
QString NumberFamilyName(NumberFamily family);
const char *NumberFamilyWord(NumberFamily family);
bool NumberFamilyFromWord(const QString &word, NumberFamily &family);
