#pragma once
// The rules a tree must keep to be saved, the texts that name a broken one,
// and the walks that check the rules of a block and of a scene's only
// section. The save's check and the problems list both call these, so that a
// rule is written once.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <QString>

#include "codetable.h"
#include "scenario.h"
#include "scenariotree.h"

enum class TreeRule {
    NoRecord,               // an item names no record
    SharedRecord,           // two items name the same record
    NotScene,               // a top item that is no scene
    SceneWithoutSection,
    TooManySections,
    NotSection,             // a scene's item that is no section
    SectionTooLong,
    SingleSection,          // the only section of a scene holds other than code 2 and a code 0 with a block
    SceneOrSectionAsCode,
    BadCodeNumber,
    BrokenParams,
    BlockTooLong,
    TooDeep,
    NoBlockAllowed,
    ChainEnd,               // a test code not followed by a code 0 with a block
    Code0WithoutTest,
    SubEventWithoutBlock,
    BlockEnd,               // a block that does not end with code 0
    FileTooLarge,
    InvalidJump,
    JumpToSceneOrSection,
};

QString TreeRuleText(TreeRule rule);

// A rule broken at an item (item NO_ITEM: none).
struct RuleBreak {
    TreeItem item = NO_ITEM;
    TreeRule rule = TreeRule::NoRecord;
    bool Broken() const { return item != NO_ITEM; }
};

// The rule a jump to record target breaks, if any: no such record, or one
// the tree does not show (shown(record) says), is an invalid jump; a scene or
// a section cannot be jumped to. The save, the problems list and the code
// edit dialog's target box all ask this.
template <class Shown>
std::optional<TreeRule> JumpTargetRule(const Scenario &scn, int64_t target, Shown shown)
{
    if (target < 0 || target >= scn.GetCount())
        return TreeRule::InvalidJump;
    const int64_t code = scn.GetCode(int(target));
    if (code == int64_t(CODE_SCENE) || code == int64_t(CODE_SECTION))
        return TreeRule::JumpToSceneOrSection;
    if (!shown(int(target)))
        return TreeRule::InvalidJump;
    return std::nullopt;
}

// What a walk tells its visitor, in the order the loader reads the codes:
//   bool Code(TreeItem item)       each code, before its rules are looked at;
//   bool Block(TreeItem carrier)   a code found to carry a block, after its rules;
//   bool UnitDone()                after each code, or each test chain, whole;
//   bool Break(RuleBreak b)        a rule broken: true walks on to find the
//                                  next one, false ends the walk there.
// Code, Block and UnitDone returning false stop the walk without a break.
struct NoVisit {
    bool Code(TreeItem) { return true; }
    bool Block(TreeItem) { return true; }
    bool UnitDone() { return true; }
    bool Break(RuleBreak) { return false; }
};

// Walks on past every break and keeps them all, in tree order: what the
// problems list shows.
struct EveryBreak : NoVisit {
    std::vector<RuleBreak> breaks;
    bool Break(RuleBreak b)
    {
        breaks.push_back(b);
        return true;
    }
};

// The rules of the block under parent, as the loader reads it: the code
// after a code 1 carries the sub-event's block; test codes are followed by
// the code 0 that carries their block; no other code carries one; the block
// ends with a code 0; blocks nest at most Scenario::MAX_BLOCK_NESTING deep
// (nesting: this block's depth, a section's block being 1). codeOf gives an
// item's code. Each break is named at the code that breaks the rule: a test
// chain left open at its last test code, not at the code after it. Returns
// the first break; the visitor decides whether the walk goes on to the next
// (then each code that follows is read afresh, as if the broken part were
// not there).
template <class CodeOf, class Visitor>
RuleBreak CheckBlockRules(const ScenarioTree &tree, TreeItem parent, int nesting, int maxNesting, CodeOf codeOf,
                          Visitor &&visit)
{
    if (nesting > maxNesting) {
        visit.Break({parent, TreeRule::TooDeep});
        return {parent, TreeRule::TooDeep};
    }
    RuleBreak first;
    // Notes a break; false when the walk ends there.
    const auto broken = [&](TreeItem item, TreeRule rule) {
        if (!first.Broken())
            first = {item, rule};
        return visit.Break({item, rule});
    };
    const std::span<const TreeItem> codes = tree.Children(parent);
    uint32_t previous = CODE_EVENT_END, last = CODE_EVENT_END;
    for (size_t k = 0; k < codes.size(); ++k) {
        const TreeItem item = codes[k];
        if (!visit.Code(item))
            return first;
        const uint32_t c = codeOf(item);
        if (previous == CODE_SUBEVENT) {
            last = c;
            if (!tree.HasChildren(item)) {
                if (!broken(item, TreeRule::SubEventWithoutBlock))
                    return first;
            } else if (!visit.Block(item)) {
                return first;
            }
        } else if (IsTestCode(c)) {
            // A test chain: test codes, then the code 0 that carries the block.
            TreeItem test = item;
            uint32_t endCode = c;
            size_t at = k;
            while (IsTestCode(endCode)) {
                test = codes[at];
                if (tree.HasChildren(test) && !broken(test, TreeRule::NoBlockAllowed))
                    return first;
                if (++at == codes.size())
                    break;
                if (!visit.Code(codes[at]))
                    return first;
                endCode = codeOf(codes[at]);
            }
            if (at == codes.size() || endCode != CODE_EVENT_END || !tree.HasChildren(codes[at])) {
                // The chain is left open: the code after it is read afresh.
                if (!broken(test, TreeRule::ChainEnd))
                    return first;
                k = at - 1;
                previous = last = CODE_EVENT_END;
                continue;
            }
            k = at;
            if (!visit.Block(codes[k]))
                return first;
            last = CODE_EVENT_END;
        } else {
            last = c;
            if (tree.HasChildren(item)
                && !broken(item, c == CODE_EVENT_END ? TreeRule::Code0WithoutTest : TreeRule::NoBlockAllowed))
                return first;
        }
        previous = last;
        if (!visit.UnitDone())
            return first;
    }
    if (!codes.empty() && last != CODE_EVENT_END)
        broken(codes.back(), TreeRule::BlockEnd);
    return first;
}

// The only section of a scene holds code 2, then the code 0 that carries the
// section's block, and nothing else. Returns where that breaks.
template <class CodeOf, class Visitor>
RuleBreak CheckSingleSectionRules(const ScenarioTree &tree, TreeItem section, CodeOf codeOf, Visitor &&visit)
{
    const std::span<const TreeItem> codes = tree.Children(section);
    if (codes.size() < 2)
        return {section, TreeRule::SingleSection};
    if (!visit.Code(codes[0]))
        return {};
    if (codeOf(codes[0]) != CODE_INNER_INFO || tree.HasChildren(codes[0]))
        return {codes[0], TreeRule::SingleSection};
    if (!visit.Code(codes[1]))
        return {};
    if (codeOf(codes[1]) != CODE_EVENT_END || !tree.HasChildren(codes[1]))
        return {codes[1], TreeRule::SingleSection};
    if (!visit.Block(codes[1]))
        return {};
    if (codes.size() > 2)
        return {codes[2], TreeRule::SingleSection};
    return {};
}
