#pragma once
// The game's instruction set: names, parameter counts and parameter kinds
// of the 122 codes, plus the two pseudo-codes used for scene and section
// records in memory.

#include <cstdint>
#include <QString>

#include "wording.h"

constexpr int CODE_COUNT = 122;          // real codes are 0..121
constexpr int PARAM_KIND_TOTAL = 1271;   // parameters of all codes together

constexpr uint32_t CODE_EVENT_END = 0;
constexpr uint32_t CODE_SUBEVENT = 1;
constexpr uint32_t CODE_INNER_INFO = 2;
constexpr uint32_t CODE_VAR_CHECK = 5;
constexpr uint32_t CODE_JUMP = 118;
constexpr uint32_t CODE_VAR_CALC = 119;
constexpr uint32_t CODE_SCENE = 256;
constexpr uint32_t CODE_SECTION = 512;

// Kinds with a layout of their own in the file; every other kind is a
// tag equal to the kind number followed by a 16-bit value.
constexpr int KIND_INT32 = 4;
constexpr int KIND_STRING = 5;
constexpr int KIND_POINT = 256;
constexpr int KIND_RECT = 257;
constexpr int KIND_VAR_INT32 = 258;
constexpr int KIND_TROOP = 259;

struct CodeDef {
    const char16_t *name;
    uint32_t paramCount;
};

// Name of a code, "Scene"/"Section" for the pseudo-codes, nullptr otherwise.
const char16_t *GetCodeName(int64_t code);

int CodeParamCount(int64_t code);
int CodeParamKind(int64_t code, int64_t i);     // -1 when out of range
int FixedParamOffset(int64_t code, int64_t i);  // -1 when not fixed
int MinParamSize(int64_t code);
bool IsTestCode(int64_t code);

// Index of the code's first parameter in the kind list (the sentinel row
// 122 gives the total). -1 for other numbers.
int CodeStartIndex(int64_t code);

// The kinds of a real code's parameters, CodeParamCount of them; nullptr for
// other numbers. For walks over every parameter of many records.
const int32_t *CodeParamKinds(int64_t code);

// The bytes a parameter of this kind takes with its tag; -1 for the string
// kind, whose length is its text's.
constexpr int ParamWidth(int kind)
{
    switch (kind) {
    case KIND_INT32:
    case KIND_VAR_INT32:
        return 6;
    case KIND_POINT:
        return 12;
    case KIND_RECT:
        return 24;
    case KIND_STRING:
        return -1;
    default:
        return 4;
    }
}

// The 16-bit tag that precedes a parameter of this kind in the file.
constexpr uint16_t KindTag(int kind)
{
    switch (kind) {
    case KIND_INT32:
    case KIND_VAR_INT32:
    case KIND_POINT:
    case KIND_RECT:
        return 4;
    case KIND_TROOP:
        return 3;
    default:
        return uint16_t(kind);
    }
}
