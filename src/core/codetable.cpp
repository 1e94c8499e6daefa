#include "codetable.h"

#include <array>

namespace {

#include "codetable_data.inc"

// Where each code's parameters start in the kind list; the sentinel row
// CODE_COUNT holds the total. Fixed by the table, so computed by the compiler.
constexpr std::array<int, CODE_COUNT + 1> kStartIndex = [] {
    std::array<int, CODE_COUNT + 1> a{};
    for (int c = 1; c <= CODE_COUNT; ++c)
        a[size_t(c)] = a[size_t(c) - 1] + int(kCodeDefs[c - 1].paramCount);
    return a;
}();
static_assert(kStartIndex[CODE_COUNT] == PARAM_KIND_TOTAL, "the kind list does not match the parameter counts");

constexpr std::array<bool, CODE_COUNT> kIsTest = [] {
    std::array<bool, CODE_COUNT> a{};
    for (int t : kTestCodes)
        a[size_t(t)] = true;
    return a;
}();

// Where each parameter starts within its code's bytes, while every
// parameter before it has a fixed width; -1 after a string. Computed by the
// compiler from the tables.
constexpr std::array<int, PARAM_KIND_TOTAL> kFixedOffset = [] {
    std::array<int, PARAM_KIND_TOTAL> a{};
    for (int &o : a)
        o = -1;
    for (int c = 0; c < CODE_COUNT; ++c) {
        int running = 0;
        for (uint32_t i = 0; i < kCodeDefs[c].paramCount; ++i) {
            const int idx = kStartIndex[size_t(c)] + int(i);
            a[size_t(idx)] = running;
            const int w = ParamWidth(kParamKinds[idx]);
            if (w < 0)
                break;
            running += w;
        }
    }
    return a;
}();

inline bool IsRealCode(int64_t code) { return code >= 0 && code < CODE_COUNT; }

} // namespace

const char16_t *GetCodeName(int64_t code)
{
    if (IsRealCode(code))
        return kCodeDefs[code].name;
    if (code == CODE_SCENE)
        return SHOWN_WORD("Words", "Scene");
    if (code == CODE_SECTION)
        return SHOWN_WORD("Words", "Section");
    return nullptr;
}

int CodeParamCount(int64_t code)
{
    return IsRealCode(code) ? int(kCodeDefs[code].paramCount) : 0;
}

int CodeStartIndex(int64_t code)
{
    return (code >= 0 && code <= CODE_COUNT) ? kStartIndex[size_t(code)] : -1;
}

int CodeParamKind(int64_t code, int64_t i)
{
    if (!IsRealCode(code) || i < 0 || i >= int64_t(kCodeDefs[code].paramCount))
        return -1;
    return kParamKinds[CodeStartIndex(code) + i];
}

const int32_t *CodeParamKinds(int64_t code)
{
    return IsRealCode(code) ? kParamKinds + kStartIndex[size_t(code)] : nullptr;
}

int FixedParamOffset(int64_t code, int64_t i)
{
    if (!IsRealCode(code) || i < 0 || i >= int64_t(kCodeDefs[code].paramCount))
        return -1;
    return kFixedOffset[size_t(CodeStartIndex(code) + i)];
}

int MinParamSize(int64_t code)
{
    if (!IsRealCode(code))
        return 0;
    int size = 0;
    for (uint32_t i = 0; i < kCodeDefs[code].paramCount; ++i) {
        const int w = ParamWidth(CodeParamKind(code, i));
        size += w < 0 ? 3 : w;
    }
    return size;
}

bool IsTestCode(int64_t code)
{
    return IsRealCode(code) && kIsTest[size_t(code)];
}
