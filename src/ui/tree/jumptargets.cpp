/*
 * Builds the callbacks through which a jump's edit dialog asks about its document. Each one reads
 * the tree and the scenario when called, so the answers follow the document as it then stands. The
 * list's two callbacks share one map from record to item: choices fills it and place reads it, so
 * choices has to run first.
 */
#include "jumptargets.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "codeline.h"
#include "codetable.h"
#include "scenariodocument.h"
#include "scenariosearch.h"
#include "treerules.h"

CodeEditDialog::JumpTargets JumpTargetsOf(ScenarioDocument &document, const GameData &game)
{
    ScenarioDocument *doc = &document;
    CodeEditDialog::JumpTargets targets;
    targets.refusal = [doc](int64_t target) {
        const ScenarioTree &tree = doc->Tree();
        // The rule asks about the record alone; the lambda adds whether an item of the tree shows
        // it.
        const auto rule = JumpTargetRule(doc->GetScenario(), target,
                                         [&tree](int r) { return tree.FindItemByRecord(r) != NO_ITEM; });
        return rule ? TreeRuleText(*rule) : QString();
    };
    targets.line = [doc, &game](int64_t target) {
        // Gives the text of the target only; whether a jump may go there is for refusal to say.
        return CodeLineText(game, int(target), doc->GetScenario(), Wording::Shown);
    };
    // Each choice's item, found in the one walk that lists them: the list
    // reads their places lazily, and a record's item is no cheap lookup.
    auto items = std::make_shared<std::unordered_map<int, TreeItem>>();
    targets.choices = [doc, items] {
        const ScenarioTree &tree = doc->Tree();
        const Scenario &scn = doc->GetScenario();
        std::vector<int> out;
        // Emptied on each call, so items from an earlier walk don't linger after the tree has
        // changed.
        items->clear();
        tree.ForEachInTreeOrder([&](TreeItem item) {
            const int record = tree.GetRecordIndex(item);
            if (record < 0)
                return;
            const int64_t code = scn.GetCode(record);
            // Scenes and sections are no targets for a jump, so they are left out of both the list
            // and the map.
            if (code != int64_t(CODE_SCENE) && code != int64_t(CODE_SECTION)) {
                out.push_back(record);
                items->emplace(record, item);
            }
        });
        return out;
    };
    targets.place = [doc, items](int record) {
        const auto it = items->find(record);
        // A record the last walk did not list has no place and gives an empty string.
        return it != items->end() ? SearchPlaceText(doc->Tree(), it->second) : QString();
    };
    return targets;
}
