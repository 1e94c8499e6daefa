#pragma once
// Search in everything a scenario shows: the line text of every code, its
// texts only, a number in any of its parameters, or the uses of a variable. The editor's search
// pane and quillmark-cli grep both call SearchScenario; results are tree
// items, so that they can follow later edits.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include "scenariotree.h"
#include "shownwords.h"
#include "valueuses.h"

class Scenario;
class SearchPrefilter;
struct GameData;

enum class SearchScope {
    Line,     // the line text each row shows, names included
    Text,     // the text parameters only
    Number,   // a parameter value equal to the number searched for
    Variable, // a parameter that names the variable of that number
};

struct SearchQuery {
    QString pattern;
    SearchScope scope = SearchScope::Line;
    bool caseSensitive = false;
    bool regex = false;   // a QRegularExpression; else the plain text
    // The number scope keeps to the numbers of this family (Variable: the
    // variable scope).
    NumberFamily family = NumberFamily::All;
    // The words of the lines searched and given back: the window searches
    // what it shows, a listing the source texts.
    Wording wording = Wording::Source;
};

struct SearchMatch {
    TreeItem item = NO_ITEM;
    int record = -1;
    QString line;             // the record's line text
    qsizetype start = -1;     // the matched part of line (Line scope), else -1
    qsizetype length = 0;
    int param = -1;           // the parameter that matched (the text, number and variable scopes)
};

// The pattern of a query, compiled once: where it matches a text.
class SearchPattern
{
public:
    explicit SearchPattern(const SearchQuery &query);
    // The first match in text: its start and length, or start -1.
    std::pair<qsizetype, qsizetype> Find(const QString &text) const;
    // The matched part of a result's line, to show it: the first match of
    // the pattern for the line and text scopes; start -1 for numbers and
    // variables, which the line may show in other words.
    std::pair<qsizetype, qsizetype> PartOfLine(const QString &line) const;

private:
    SearchQuery m_query;
    QRegularExpression m_re;
};

// A number as a query of scope writes it: a variable may be written as the
// tree shows it ("Var29") or as its number alone. False when it is none.
bool ReadScopeNumber(const QString &text, SearchScope scope, qint64 &number);
// The scope a query searches: the number scope kept to the variables is the
// variable scope.
SearchScope EffectiveScope(const SearchQuery &query);

// Why a query cannot run (a bad pattern, a number that is none); empty when
// it can.
QString SearchQueryError(const SearchQuery &query);

// Every code the tree shows that matches, in tree order; scenes and sections
// match in the Line scope only. Nothing when the query cannot run. Lines and
// texts read as game's names and code page give them.
std::vector<SearchMatch> SearchScenario(const GameData &game, const ScenarioTree &tree, Scenario &scn,
                                        const SearchQuery &query);

// The same search in steps, for a caller that must stay responsive (the
// window's search of a large scenario). The items to test are the tree's
// when it starts, in tree order; each step tests the next ones as the tree
// and records are then: an item that left the tree meanwhile is skipped, an
// edited one is tested as it now reads. A step between edits is safe; after
// the tree was rebuilt (the file read again) start a new search. game is
// kept by reference and must outlive the search.
class IncrementalSearch
{
public:
    IncrementalSearch(const GameData &game, const ScenarioTree &tree, const Scenario &scn, const SearchQuery &query);
    // Tests up to count further items, appending their matches to out;
    // false once every item was tested (at once when the query cannot run).
    bool Continue(const ScenarioTree &tree, Scenario &scn, size_t count, std::vector<SearchMatch> &out);
    size_t Tested() const { return m_next; }
    size_t Total() const { return m_items.size(); }

private:
    const GameData *m_game;
    SearchQuery m_query;
    ScenarioTree::Order m_items;
    std::shared_ptr<SearchPrefilter> m_filter;   // numbers and variables: records worth parsing
    size_t m_next = 0;
    bool m_canRun = false;
};

// Where an item sits, counted from 1: "Scene 2 / Section 1" (a scene alone
// for a scene); empty for the root or no item.
QString SearchPlaceText(const ScenarioTree &tree, TreeItem item);

// Every jump the tree shows whose target is target's record, in tree order
// (who jumps here); nothing for an item that is no code.
std::vector<SearchMatch> JumpsTo(const GameData &game, const ScenarioTree &tree, Scenario &scn, TreeItem target);
