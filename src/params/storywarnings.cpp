/*
 * Answers, record by record, whether an exit leads to a file the folder lacks or a test reads a
 * variable set nowhere in the tree. SetFolder and Update refresh the two snapshots this rests on,
 * the folder's files and the set variables, and Warn looks things up in them. Until the first
 * Update the set is empty, so Warn counts each tested variable as unset.
 */
#include "storywarnings.h"

#include <algorithm>
#include <memory>

#include "gamedata.h"
#include "scenario.h"

void StoryWarnings::SetFolder(const QString &folder)
{
    if (folder == m_folder)
        return;
    m_folder = folder;
    // The result is dropped, so the next Update compares against the new folder's files and does
    // not report the switch itself.
    ReadFolder();
}

bool StoryWarnings::ReadFolder()
{
    FolderFiles files = m_folder.isEmpty() ? FolderFiles() : FolderFiles(m_folder);
    if (files == m_files)
        return false;
    m_files = std::move(files);
    return true;
}

bool StoryWarnings::Update(const ScenarioTree &tree, Scenario &scn)
{
    // Kept for the early return below: changed files count even when the set stays the same.
    const bool files = ReadFolder();
    std::unordered_set<int> set;
    tree.ForEachInTreeOrder([&](TreeItem item) {
        const int r = tree.GetRecordIndex(item);
        if (r < 0 || r >= scn.GetCount())
            return;
        // Only these codes set a variable: the rest are passed quickly.
        const int64_t code = scn.GetCode(r);
        if (code != CODE_VAR_SET && code != CODE_VAR_CALC && code != CODE_VAR_ASSIGN_ATTRIBUTE)
            return;
        ForEachVariableTouch(scn, r, [&](int variable, bool sets) {
            if (sets)
                set.insert(variable);
        });
    });
    if (set == m_set)
        return files;
    m_set = std::move(set);
    return true;
}

int StoryWarnings::Warn(Scenario &scn, int record, std::vector<QString> *texts) const
{
    if (record < 0 || record >= scn.GetCount())
        return 0;
    int count = 0;
    if (!m_folder.isEmpty() && scn.GetCode(record) == CODE_SCENARIO_EXIT) {
        const QString file = ExitTargetOf(m_game, scn, record);
        if (!file.isEmpty() && m_files.Find(file).isEmpty()) {
            ++count;
            if (texts)
                texts->push_back(MissingScenarioText(file));
        }
    }
    std::vector<int> unset;   // each once, in the order the record names them
    ForEachVariableTouch(scn, record, [&](int variable, bool sets) {
        // A record testing 5, 7 and 5 again, with only 7 set, adds one warning, for 5.
        if (!sets && !m_set.count(variable) && std::find(unset.begin(), unset.end(), variable) == unset.end())
            unset.push_back(variable);
    });
    count += int(unset.size());
    if (texts)
        for (int v : unset)
            texts->push_back(UnsetVariableText(v));
    return count;
}

ParamWarningRule WithStoryWarnings(ParamWarningRule params, std::shared_ptr<const StoryWarnings> story)
{
    // An empty params adds 0; story must not be null.
    return [params = std::move(params), story = std::move(story)](Scenario &scn, int record, std::vector<QString> *texts) {
        return (params ? params(scn, record, texts) : 0) + story->Warn(scn, record, texts);
    };
}
