/*
 * Looks up how the edit dialog lays out a given code. The lookup scans a constant table and
 * returns a reference to a static row, so callers own nothing and may keep the reference. A code
 * found in no row gets one shared fallback row, so the lookup has no failure result to test for.
 */
#include "codelayout.h"

#include <algorithm>

namespace {

// In the row for 49 and 83, combo 1 shows while combo 0 has 0 selected, and area 0 and combo 2
// show while it has 1. Units {20, 9, 0} give twenty runs of nine parameters, the last one covering
// 171 to 179.
const CodeLayout LAYOUTS[] = {
    {{5}, CodeLayout::Build::VarLists, {}, {}},
    {{6}, CodeLayout::Build::UnitTable, {}, {10, 1, 2}},
    {{74}, CodeLayout::Build::UnitTable, {}, {10, 1, 1}},
    {{50, 76, 85, 109}, CodeLayout::Build::Selector, {{0, CodeLayout::Group::Combo, 1, {0}}, {0, CodeLayout::Group::Number, 0, {1}}}, {}},
    {{70}, CodeLayout::Build::Units70, {{4, CodeLayout::Group::Combo, 5, {3, 5}}, {4, CodeLayout::Group::Point, 1, {4, 6}}}, {20, 9, 0}},
    {{71}, CodeLayout::Build::Units70, {{4, CodeLayout::Group::Combo, 5, {3, 5}}, {4, CodeLayout::Group::Point, 1, {4, 6}}}, {80, 10, 0}},
    {{75}, CodeLayout::Build::Code75, {}, {}},
    {{77},
     CodeLayout::Build::Code77,
     {{0, CodeLayout::Group::Combo, 1, {0}}, {0, CodeLayout::Group::Number, 0, {1}}, {0, CodeLayout::Group::Area, 0, {2}}, {0, CodeLayout::Group::Combo, 2, {2}}},
     {}},
    {{39}, CodeLayout::Build::General, {{0, CodeLayout::Group::ComboOfSelection, 0, {}}}, {}},
    {{49, 83}, CodeLayout::Build::General, {{0, CodeLayout::Group::Combo, 1, {0}}, {0, CodeLayout::Group::Area, 0, {1}}, {0, CodeLayout::Group::Combo, 2, {1}}}, {}},
    {{78},
     CodeLayout::Build::General,
     {{0, CodeLayout::Group::Combo, 1, {0}},
      {0, CodeLayout::Group::Area, 0, {1}},
      {0, CodeLayout::Group::Combo, 2, {1}},
      {3, CodeLayout::Group::Combo, 4, {3, 5}},
      {3, CodeLayout::Group::Point, 0, {4, 6}}},
     {}},
    {{65}, CodeLayout::Build::General, {{2, CodeLayout::Group::Area, 0, {1}}}, {}},
};

const CodeLayout GENERAL{{}, CodeLayout::Build::General, {}, {}};

} // namespace

const CodeLayout &CodeLayout::Of(int code)
{
    // The first row holding the code wins, so a code belongs in one row only.
    for (const CodeLayout &l : LAYOUTS)
        if (std::find(l.codes.begin(), l.codes.end(), code) != l.codes.end())
            return l;
    return GENERAL;
}
