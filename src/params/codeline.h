#pragma once
// The one-line text of a record: the code's name followed by the text of each
// parameter. Used by the tree items (in the shown wording) and by the
// listings (in the source texts).

#include <QString>

#include "shownwords.h"

class Scenario;
struct GameData;

// A null QString when recordIndex names no record, or the record's code is
// above 121 and neither a scene nor a section. Reads through a cursor of its
// own: several threads may make lines of one scenario at once (with a word
// book each). Names, list lengths and the code page come from game.
QString CodeLineText(const GameData &game, int recordIndex, const Scenario &scenario, Wording wording);
// The same appended to line, for callers that build many lines in one
// buffer; false (nothing appended) where CodeLineText gives a null string.
bool AppendCodeLineText(const GameData &game, QString &line, int recordIndex, const Scenario &scenario, Wording wording);
// A listing's line: prefix, the record's line text in the source texts (or
// the words of book, when given; none where CodeLineText gives a null string)
// and suffix, appended to text in one piece.
void AppendListingLine(const GameData &game, QString &text, QStringView prefix, int recordIndex, const Scenario &scenario,
                       QStringView suffix, const WordBook *book = nullptr);
