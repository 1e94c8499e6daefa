#pragma once
// How the code edit dialog lays out the codes that are not one group of
// controls per parameter in order: which builder lays a code out, which
// groups each selector's value shows, and how a unit list steps through the
// parameters. The dialog's build, its reactions to a new selection and its
// unit list all read this one table.

#include <initializer_list>

struct CodeLayout {
    enum class Build { General, VarLists, UnitTable, Selector, Units70, Code75, Code77 };
    enum class Group { Combo, Number, Area, Point, ComboOfSelection };

    // While combo group `selector` has one of `values` selected, group
    // `index` of its kind is shown, else hidden. ComboOfSelection: every combo
    // group after the selector, shown when it is the one the selection names.
    struct ShowRule {
        int selector;
        Group group;
        int index;
        std::initializer_list<int> values;
    };

    // A list of units, each a run of `stride` parameters from `first` on.
    struct Units {
        int count = 0;
        int stride = 0;
        int first = 0;
    };

    std::initializer_list<int> codes;
    Build build;
    std::initializer_list<ShowRule> rules;
    Units units;

    // The layout of a code: General, with no rules, for the codes the table
    // does not name.
    static const CodeLayout &Of(int code);
};
