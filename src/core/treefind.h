#pragma once
// Find, find next and goto: searches by code number in tree order, and
// following a jump to the code it names.

#include "treecommands.h"

class Scenario;

// The first item from start on (start included) in tree order whose record
// has the code; NO_ITEM when start is NO_ITEM or code is -1.
TreeItem FindNextByCode(const ScenarioTree &tree, const Scenario &scn, TreeItem start, int code);

// What each window keeps between searches: the code of its last Find.
struct FindState {
    int findCode = -1;
};

// Find is enabled when the tree has a root with children; Find next when,
// besides, a code was searched for in this window.
bool CanFind(const ScenarioTree &tree);
bool CanFindNext(const ScenarioTree &tree, const FindState &state);
bool CanGoto(const ScenarioTree &tree, const Scenario &scn, TreeItem sel);

// chosenCode: the code picked in the code choice, -1 when cancelled (then
// nothing changes). Returns the item to select or the refusal.
CommandResult Find(const ScenarioTree &tree, const Scenario &scn, FindState &state, int chosenCode);
CommandResult FindNext(const ScenarioTree &tree, const Scenario &scn, const FindState &state, TreeItem selected);
CommandResult Goto(const ScenarioTree &tree, Scenario &scn, TreeItem selected);

// Go to a record: the item that shows the record numbered record (the
// 명령ID the status pane shows and quillmark-cli prints as FILE:RECORD), or
// why no item does (no such record, or one no item shows any more).
CommandResult ItemOfRecord(const ScenarioTree &tree, int64_t record);
// The record number in what a person typed or pasted: digits, optionally
// after "명령ID:" or "FILE:" (the last colon's part); -1 when it is none.
int64_t ParseRecordNumber(const QString &typed);
