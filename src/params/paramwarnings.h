#pragma once
// Warnings about a code's parameters, which never refuse a save:
// - a name the game's tables lack: a character, item or troop type number
//   with no name in the tables read from the installed game (only when they
//   were read);
// - a value its kind's list has no entry for, and no default to fall back
//   on (the code edit dialog shows it framed red);
// - a number outside the range the game takes for that parameter, the
//   range of the dialog's number box (NumberRangeOf).
// One parameter gets one warning at most, the first of these that applies.

#include <functional>
#include <vector>

#include <QString>

class Scenario;
struct GameData;

// How many warnings a record's parameters have; their texts go to texts
// when it is given. Counting alone makes no text: the problems list counts
// every code and words only those it shows.
using ParamWarningRule = std::function<int(Scenario &scn, int record, std::vector<QString> *texts)>;

// The rule as game's configuration and name tables size the kinds' lists,
// taken now (the rule keeps a copy): made again after either changes. It
// may be called from several threads at once.
ParamWarningRule MakeParamWarningRule(const GameData &game);
