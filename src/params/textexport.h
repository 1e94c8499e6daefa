#pragma once
// The plain-text listing of a scenario: one line per record in tree order,
// indented with tabs by nesting, each the record's code line, ending in CR LF.
// The editor never reads a listing back.

#include <vector>

#include <QString>

#include "scenariotree.h"

class Scenario;
class WordBook;
struct GameData;

struct ExportOutcome {
    bool ok = false;
    bool couldNotCreate = false;   // the file could not be opened for writing
    bool renumbered = false;       // records and item indices were put in tree order
    QString message;               // why it failed, for the command line and the log
};

// The listing of the first count records (all when count < 0) in their
// present order, its names and texts as game gives them.
QString ListingText(const GameData &game, const Scenario &scn, int count = -1);

// The lines of the items' subtrees in tree order, in the source texts as the
// export writes them, each indented by one tab per level below the item it
// belongs to and ending in a line feed: the plain text of copied items.
QString ItemsListing(const GameData &game, const ScenarioTree &tree, Scenario &scn, const std::vector<TreeItem> &items);

// Writes ListingText(scn) to path in the named encoding (the locale's when
// encoding is empty), the program's words from words when given (the
// language of that encoding: Language::TranslationForEncoding). A character
// the encoding cannot represent fails the export, the message naming its
// line and the character; the file is replaced atomically, so a failed
// export leaves no partial file and an existing file as it was.
ExportOutcome WriteListing(const GameData &game, Scenario &scn, const QString &path, const QString &encoding = {},
                           int count = -1, const WordBook *words = nullptr);

// The export command: brings the records into tree order exactly as a save
// does, then writes the listing of the records the tree shows.
ExportOutcome ExportText(const GameData &game, ScenarioTree &tree, Scenario &scn, const QString &path,
                         const QString &encoding = {}, const WordBook *words = nullptr);
