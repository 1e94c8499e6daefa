#pragma once
// What the story map makes visible, as warnings of the problems list: an exit
// to a scenario file the document's folder lacks, and a variable some code
// tests that no code of the file sets. The problems checker asks per record;
// which variables the file sets, and which scenario files the folder holds,
// are kept here and read again when asked (a moment after edits), and the
// rule is given to the checker anew when either changed, since then any
// testing code or exit may read differently. Asking per record reads
// nothing from the disk.

#include <memory>
#include <unordered_set>
#include <vector>

#include <QString>

#include "paramwarnings.h"
#include "scenariotree.h"
#include "storymap.h"

class Scenario;
struct GameData;

class StoryWarnings
{
public:
    explicit StoryWarnings(const GameData &game) : m_game(game) {}

    // Where the exits' files are looked for; empty (a new document): nowhere.
    // A folder other than the last one is read at once.
    void SetFolder(const QString &folder);
    const QString &Folder() const { return m_folder; }
    // Reads again which variables the tree's codes set and which files the
    // folder holds; true when either changed since the last time.
    bool Update(const ScenarioTree &tree, Scenario &scn);

    // The warnings of one record, counted and, when texts is given, worded.
    int Warn(Scenario &scn, int record, std::vector<QString> *texts) const;

private:
    const GameData &m_game;
    // Reads the folder's files again; true when they changed.
    bool ReadFolder();

    QString m_folder;
    FolderFiles m_files;
    std::unordered_set<int> m_set;   // the variables some shown code sets
};

// The parameters' warnings and a document's story warnings as one rule; the
// rule keeps story alive.
ParamWarningRule WithStoryWarnings(ParamWarningRule params, std::shared_ptr<const StoryWarnings> story);
