#pragma once
// Saving a scenario: the file holds exactly what the tree shows. Before
// anything is written the jumps and the tree's structure are checked, then the
// records are brought into tree order and the file is written in its canonical
// form. The file is replaced atomically: a failed save leaves the old one.

#include <cstdint>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "scenariotree.h"

class CScenario;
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
TreeFault CheckTreeStructure(const ScenarioTree &tree, const CScenario &scn, uint64_t *fileSize = nullptr);

// Gives every item below parent its position in tree order as its record
// index, appending each item's old index to order.
void RenumberTreeItems(ScenarioTree &tree, std::vector<int> &order, TreeItem parent);
// Makes the record list, the item indices and the file order the same;
// records that no item shows are dropped, except those of items the tree
// keeps for undo, which follow the shown ones. False, with nothing changed,
// when the items do not name distinct records.
bool ReorderToTree(ScenarioTree &tree, CScenario &scn);

// Writes the file image of a tree whose records are in tree order.
class ScenarioWriter
{
public:
    ScenarioWriter(const ScenarioTree &tree, CScenario &scn);
    QByteArray Write(uint64_t sizeHint = 0);
    // The codes under parent from offset base on; returns the bytes written.
    uint32_t WriteBlock(uint32_t base, TreeItem parent);

private:
    void PutAt(uint32_t off, const char *data, uint32_t n);
    void PutU16At(uint32_t off, uint16_t v);
    void PutU32At(uint32_t off, uint32_t v);

    const ScenarioTree &m_tree;
    CScenario &m_scn;
    QByteArray m_file;
    std::vector<uint32_t> m_start;   // offset of each written record's code number
    std::vector<uint32_t> m_end;     // offset just after its parameter bytes
};

// Lets a caller put a device between the writer and the file (tests use it to
// make a write fail midway). Returns a new device that writes to file, opened.
using SaveDeviceWrapper = std::function<QIODevice *(QIODevice *file)>;

// Replaces the file at path with bytes through QSaveFile. On failure the old
// file is untouched, no temporary file is left, why holds the system's reason
// (such as "No space left on device") and couldNotCreate (when given) tells
// whether the file could not even be opened for writing.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString &why,
                         bool *couldNotCreate = nullptr, const SaveDeviceWrapper &wrap = {});

// The same for a save: error is the whole message for the user.
bool WriteFileSafely(const QString &path, const QByteArray &bytes, QString &error,
                     const SaveDeviceWrapper &wrap = {});

struct SaveOutcome {
    bool ok = false;
    QString message;          // what to tell the user when !ok
    TreeItem item = NO_ITEM;  // the item to select, when the tree was refused
    bool renumbered = false;  // records and item indices were reordered
};

// The save without the file: jump check, structure check, reordering, and the
// file image in image. On a refusal nothing is changed and image stays as it was.
SaveOutcome SaveScenarioToBytes(ScenarioTree &tree, CScenario &scn, QByteArray &image);

// The whole save: jump check, structure check, reordering, writing.
SaveOutcome SaveScenario(ScenarioTree &tree, CScenario &scn, const QString &path,
                         const SaveDeviceWrapper &wrap = {});
