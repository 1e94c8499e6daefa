#pragma once
// The story map: what leads from one part of a scenario to another, as a
// graph. For one file a node per section (and per sub-event that carries a
// condition), with the jumps that leave a node, the exits to other scenario
// files and, when asked, the variables one node sets and another tests; for a
// folder a node per scenario file and the exits between them. No layout and
// no drawing here: the DOT text goes to Graphviz, the window draws what
// Graphviz places.

#include <cstdint>
#include <vector>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "codetable.h"
#include "scenario.h"
#include "scenariotree.h"
#include "shownwords.h"
#include "valueuses.h"
#include "varuses.h"

struct GameData;

constexpr uint32_t CODE_SCENARIO_EXIT = 17;          // "11:극본도전": moves the game to another scenario file
constexpr uint32_t CODE_VAR_ASSIGN_ATTRIBUTE = 120;   // "78:정형변량대입"

// Each variable a record sets or tests: f(variable, sets). Setting: "b:변량설정",
// the target of "77:변량연산" and of "78:정형변량대입" when it moves a value into
// the variable; every other place that names a variable reads it.
template <class F> void ForEachVariableTouch(Scenario &scn, int record, F &&f)
{
    const int64_t code = scn.GetCode(record);
    if (code == CODE_VAR_CHECK) {
        std::vector<uint16_t> a, b;
        if (scn.ReadVarLists(record, a, b)) {
            for (uint16_t v : a)
                f(int(v), false);
            for (uint16_t v : b)
                f(int(v), false);
        }
        return;
    }
    if (code < 0 || code >= CODE_COUNT)
        return;
    int direction = -1;   // code 120's: 0 "<==" (into the variable), 1 "==>"
    if (code == CODE_VAR_ASSIGN_ATTRIBUTE)
        direction = scn.ReadParamU16(record, 1);
    ForEachVariableUse(scn, record, code, [&](int p, int, qsizetype, int64_t variable, bool) {
        if (variable < 0 || variable > INT32_MAX)
            return false;
        const bool sets = code == CODE_VAR_SET || (code == CODE_VAR_CALC && p == 1) ||
                          (code == CODE_VAR_ASSIGN_ATTRIBUTE && p == 0 && direction == 0);
        f(int(variable), sets);
        return false;
    });
}

struct StoryNode {
    enum class Kind : uint8_t { Section, SubEvent, File };
    Kind kind = Kind::Section;
    // "1/2" for section 2 of scene 1 (from 1, as the search names places),
    // "1/2/1" for the first sub-event with a condition in it, a file's name.
    QString id;
    int scene = 0;              // from 1; 0 for a file
    TreeItem item = NO_ITEM;    // the section, or the sub-event's head
    TreeItem first = NO_ITEM;   // its first code, what a click selects
    QString text;               // its first meaningful line, on one line
    QStringList lines;          // its first lines, for a closer look
    QStringList conditions;     // the tests that guard it or its blocks
    bool missing = false;       // a file the folder lacks
    bool unreadable = false;    // a file of the folder that does not load
};

struct StoryEdge {
    enum class Kind : uint8_t { Jump, Exit, Variable };
    Kind kind = Kind::Jump;
    int from = -1;              // node indices
    int to = -1;
    int record = -1;            // the jump's or the exit's record; -1 for a variable
    int variable = -1;          // for a variable
    TreeItem item = NO_ITEM;    // the jump or exit; for a variable the first code setting it
    QString place;              // a folder's edge: "1/2", where the exit stands
};

struct StoryGraph {
    QString title;              // the file's or the folder's name
    bool folder = false;
    int scenes = 0;
    std::vector<StoryNode> nodes;
    std::vector<StoryEdge> edges;
    // Variables some code tests that no code of the file sets, each with the
    // first code (in tree order) that tests it; only when variables are asked for.
    struct UnsetVariable {
        int variable = -1;
        TreeItem item = NO_ITEM;
    };
    std::vector<UnsetVariable> unset;

    bool HasMissing() const;
    // The node an item lies in (the innermost); -1 for none.
    int NodeOfItem(const ScenarioTree &tree, TreeItem item) const;
};

struct StoryMapOptions {
    bool variables = false;
    // Where the files the exits name are looked for; empty: not looked for.
    QString folder;
    Wording wording = Wording::Source;   // of the lines and conditions
};

// The map of one scenario as its tree shows it.
StoryGraph FileStoryMap(const GameData &game, const ScenarioTree &tree, Scenario &scn, const StoryMapOptions &options);
// The map of a folder's scenario files (*.eex, any case, in name order).
// errors receives a line for each file that does not load.
StoryGraph FolderStoryMap(const GameData &game, const QString &folder, QStringList *errors = nullptr);

// The part of a file's map that one scene (from 1) shows: its nodes, the
// edges that touch them and the nodes at their far ends (of other scenes
// or files), so that a large scenario is drawn a scene at a time.
StoryGraph SceneOfStoryMap(const StoryGraph &graph, int scene);

// The scenario file a record's exit names ("R_07.eex"); empty when the record
// is no exit or names no file.
QString ExitTargetOf(const GameData &game, Scenario &scn, int record);
// The scenario file of folder with this name, whatever the case of its
// letters (the game's files come from a system that does not tell them
// apart); empty when there is none.
QString FindScenarioFile(const QString &folder, const QString &name);

// A folder's files as they were when read, for asking about many names
// without reading the folder for each: what FindScenarioFile would find.
class FolderFiles
{
public:
    FolderFiles() = default;   // an empty folder
    explicit FolderFiles(const QString &folder);
    QString Find(const QString &name) const;
    bool operator==(const FolderFiles &other) const = default;

private:
    QSet<QString> m_names;              // every file
    QHash<QString, QString> m_folded;   // each scenario file, by its name case folded
};

// The graph as DOT text, in a form fixed for tests and diffs: one cluster per
// scene, nodes in tree order, jump edges "J RECORD", exits "X RECORD",
// variables "V N" dashed, missing files red.
QString StoryMapDot(const StoryGraph &graph);

// The texts of the map's findings, as the problems list words them.
QString MissingScenarioText(const QString &file);
QString UnsetVariableText(int variable);
