#pragma once
// The rules a tree must keep to be saved, and the texts that name a broken
// one. The save's check and the problems list use the same texts.

#include <QString>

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
