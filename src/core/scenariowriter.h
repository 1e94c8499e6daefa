#pragma once
// Saving a scenario: the file holds exactly what the tree shows. Before
// anything is written the jumps and the tree's structure are checked, then the
// records are brought into tree order and the file is written in its canonical
// form. The file is replaced atomically: a failed save leaves the old one.

#include <cstdint>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "atomicfile.h"
#include "scenariotree.h"

class Scenario;
class QIODevice;

// Why a tree cannot be saved, and the item to show the user.
struct TreeFault {
    TreeItem item = NO_ITEM;
    QString message;
    bool Ok() const { return message.isNull(); }
};

// Checks the tree against the rules of the file format, so that every file
// the editor writes loads back into the same tree. Changes nothing. On
// success fileSize (when given) receives the size of the file to be written.
TreeFault CheckTreeStructure(const ScenarioTree &tree, const Scenario &scn, uint64_t *fileSize = nullptr);

// How many parameter bytes the loader takes for this code from these bytes,
// or -1 when it would refuse them.
qsizetype LoaderParamSize(uint32_t code, QByteArrayView bytes);

// The largest section body and nested block, and the file header's size.
constexpr uint64_t MAX_TREE_BLOCK_BYTES = 0xFFFF;
constexpr uint32_t SCENARIO_HEADER_SIZE = 10;

// Gives every item its position in tree order as its record index,
// appending each item's old index to order.
void RenumberTreeItems(ScenarioTree &tree, std::vector<int> &order);
// Makes the record list, the item indices and the file order the same;
// records that no item shows are dropped, except those of items the tree
// keeps for undo, which follow the shown ones. False, with nothing changed,
// when the items do not name distinct records.
bool ReorderToTree(ScenarioTree &tree, Scenario &scn);

// Writes the file of a tree whose records are in tree order. Layout decides
// where every record goes and how long every block is; the file is then
// written front to back, without seeking back, so it can go straight into
// the save file in pieces.
class ScenarioWriter
{
public:
    ScenarioWriter(const ScenarioTree &tree, const Scenario &scn);
    // Lays the file out; returns its size in bytes.
    uint64_t Layout();
    // Writes the file as Layout laid it out into sink. False when the sink failed.
    bool Emit(ByteSink &sink);
    // The whole laid-out file in memory (one buffer of its final size).
    QByteArray Write();

private:
    uint64_t LayoutBlock(uint64_t base, TreeItem parent);
    class Output;
    bool EmitBlock(Output &out, TreeItem parent);

    const ScenarioTree &m_tree;
    const Scenario &m_scn;
    uint64_t m_size = 0;
    // The records some jump names, ascending, and where each starts.
    std::vector<int> m_targets;
    std::vector<uint32_t> m_targetStart;
    std::vector<bool> m_isTarget;     // per record: in m_targets
    size_t TargetSlot(int record) const;
    // The length of every nested block, in the order they are written.
    std::vector<uint32_t> m_blockLength;
    size_t m_nextBlock = 0;
    std::vector<uint32_t> m_sceneStart;
    std::vector<uint32_t> m_sectionLength;   // every section's, in file order
};

struct SaveOutcome {
    bool ok = false;
    QString message;          // what to tell the user when !ok
    TreeItem item = NO_ITEM;  // the item to select, when the tree was refused
    bool renumbered = false;  // records and item indices were reordered
};

// What every save does before it writes, in whatever format: the jump check,
// the structure check and the records brought into tree order. fileSize
// (when given) receives the size of the scenario file. On a refusal nothing
// is changed.
SaveOutcome PrepareScenarioSave(ScenarioTree &tree, Scenario &scn, uint64_t *fileSize = nullptr);

// The save without the file: jump check, structure check, reordering, and the
// file image in image. On a refusal nothing is changed and image stays as it was.
SaveOutcome SaveScenarioToBytes(ScenarioTree &tree, Scenario &scn, QByteArray &image);

// The whole save: jump check, structure check, reordering, writing.
SaveOutcome SaveScenario(ScenarioTree &tree, Scenario &scn, const QString &path,
                         const SaveDeviceWrapper &wrap = {});
