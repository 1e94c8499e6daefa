#pragma once
// Search in everything a scenario shows: the line text of every code, its
// texts only, a number in any of its parameters, or the uses of a variable. The editor's search
// pane and quillmark-cli grep both call SearchScenario; results are tree
// items, so that they can follow later edits.

#include <vector>

#include <QRegularExpression>
#include <QString>

#include "scenariotree.h"

class CScenario;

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
};

struct SearchMatch {
    TreeItem item = NO_ITEM;
    int record = -1;
    QString line;             // the record's line text
    qsizetype start = -1;     // the matched part of line (Line scope), else -1
    qsizetype length = 0;
};

// Why a query cannot run (a bad pattern, a number that is none); empty when
// it can.
QString SearchQueryError(const SearchQuery &query);

// Every code the tree shows that matches, in tree order; scenes and sections
// match in the Line scope only. Nothing when the query cannot run.
std::vector<SearchMatch> SearchScenario(const ScenarioTree &tree, CScenario &scn, const SearchQuery &query);

// Every jump the tree shows whose target is target's record, in tree order
// (who jumps here); nothing for an item that is no code.
std::vector<SearchMatch> JumpsTo(const ScenarioTree &tree, CScenario &scn, TreeItem target);
