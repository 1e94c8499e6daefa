#pragma once
// Search and replace: what a replacement makes of the codes a search finds.
// The text scope replaces the matched part of each text parameter (a regular
// expression's groups as \1 ... in the replacement); the number scope every
// value equal to the number, within one family of kinds; the variable scope
// every use of the variable, code 5's lists included. Nothing here writes
// the document: each change is new parameter bytes for a record, which the
// window puts in through one command (one undo step) and quillmark-cli
// saves as Save does. The window and the command line share it.

#include <vector>

#include <QByteArray>
#include <QString>

#include "scenariosearch.h"

class Scenario;
class ScenarioDocument;
struct GameData;

struct ReplaceQuery {
    SearchQuery search;     // what is replaced, and where (Line is no scope of a replace)
    QString replacement;    // the text, or the number
};

// One code changed: its bytes before and after, and its line both ways.
struct ReplaceEdit {
    TreeItem item = NO_ITEM;
    int record = -1;
    QByteArray params;      // the new parameter bytes
    QString oldLine;
    QString newLine;
};

// Why the query cannot run (the search's reasons, a scope that cannot be
// replaced, a replacement that is no number); empty when it can.
QString ReplaceQueryError(const ReplaceQuery &query);

// The replacement in one record: false with refusal set when the new values
// cannot be stored (a character the code page lacks, a number the kind
// cannot hold); false with refusal empty when nothing in it matches. lines:
// read the old and new line texts too (the window's preview), in words.
bool ReplaceInRecord(const GameData &game, Scenario &scn, int record, const ReplaceQuery &query, ReplaceEdit &edit,
                     QString &refusal, bool lines = true, Wording words = Wording::Shown);

// The replacement in every item given (in their order; items that no longer
// show a code are skipped). All or nothing: the first refusal stops it, with
// the item at fault.
struct ReplacePlan {
    std::vector<ReplaceEdit> edits;
    QString refusal;
    TreeItem refusedAt = NO_ITEM;
    bool Refused() const { return !refusal.isEmpty(); }
};
ReplacePlan PlanReplace(const GameData &game, const ScenarioTree &tree, Scenario &scn, const ReplaceQuery &query,
                        const std::vector<TreeItem> &items, bool lines = true, Wording words = Wording::Shown);

// Puts a plan's changes into its document: one step "바꾸기" (none when
// there are none). The plan was made on that document as it is now.
void ApplyReplace(ScenarioDocument &doc, const ReplacePlan &plan);

// The same replace in several documents, each in the items given: every
// plan is made first, and when one refuses nothing changes anywhere.
struct DocumentItems {
    ScenarioDocument *doc = nullptr;
    std::vector<TreeItem> items;
};
struct ReplaceOutcome {
    size_t codes = 0;       // changed
    size_t documents = 0;   // with a change
    QString refusal;        // empty when it was done
    ScenarioDocument *refusedIn = nullptr;
    TreeItem refusedAt = NO_ITEM;
};
ReplaceOutcome ReplaceInDocuments(const GameData &game, const ReplaceQuery &query, const std::vector<DocumentItems> &where);
