#pragma once
// The rules a tree must keep to be saved, the texts that name a broken one,
// and the walks that check the rules of a block and of a scene's only
// section. The save's check and the problems list both call these, so that a
// rule is written once.

#include <cstdint>
#include <span>

#include <QString>

#include "codetable.h"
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

// What a walk tells its visitor, in the order the loader reads the codes:
//   bool Code(TreeItem item)       each code, before its rules are looked at;
//   bool Block(TreeItem carrier)   a code found to carry a block, after its rules;
//   bool UnitDone()                after each code, or each test chain, whole.
// Any of them returning false stops the walk without a break.
struct NoVisit {
    bool Code(TreeItem) { return true; }
    bool Block(TreeItem) { return true; }
    bool UnitDone() { return true; }
};

// The rules of the block under parent, as the loader reads it: the code
// after a code 1 carries the sub-event's block; test codes are followed by
// the code 0 that carries their block; no other code carries one; the block
// ends with a code 0; blocks nest at most Scenario::MAX_BLOCK_NESTING deep
// (nesting: this block's depth, a section's block being 1). codeOf gives an
// item's code. Returns the first rule broken: what follows a break cannot be
// read as meant.
template <class CodeOf, class Visitor>
RuleBreak CheckBlockRules(const ScenarioTree &tree, TreeItem parent, int nesting, int maxNesting, CodeOf codeOf,
                          Visitor &&visit)
{
    if (nesting > maxNesting)
        return {parent, TreeRule::TooDeep};
    const std::span<const TreeItem> codes = tree.Children(parent);
    uint32_t previous = CODE_EVENT_END, last = CODE_EVENT_END;
    for (size_t k = 0; k < codes.size(); ++k) {
        const TreeItem item = codes[k];
        if (!visit.Code(item))
            return {};
        const uint32_t c = codeOf(item);
        if (previous == CODE_SUBEVENT) {
            if (!tree.HasChildren(item))
                return {item, TreeRule::SubEventWithoutBlock};
            if (!visit.Block(item))
                return {};
            last = c;
        } else if (IsTestCode(c)) {
            // A test chain: test codes, then the code 0 that carries the block.
            TreeItem end = item;
            uint32_t endCode = c;
            while (IsTestCode(endCode)) {
                if (tree.HasChildren(end))
                    return {end, TreeRule::NoBlockAllowed};
                if (++k == codes.size())
                    return {end, TreeRule::ChainEnd};
                end = codes[k];
                if (!visit.Code(end))
                    return {};
                endCode = codeOf(end);
            }
            if (endCode != CODE_EVENT_END || !tree.HasChildren(end))
                return {end, TreeRule::ChainEnd};
            if (!visit.Block(end))
                return {};
            last = CODE_EVENT_END;
        } else {
            if (tree.HasChildren(item))
                return {item, c == CODE_EVENT_END ? TreeRule::Code0WithoutTest : TreeRule::NoBlockAllowed};
            last = c;
        }
        previous = last;
        if (!visit.UnitDone())
            return {};
    }
    if (!codes.empty() && last != CODE_EVENT_END)
        return {codes.back(), TreeRule::BlockEnd};
    return {};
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
