/*
 * Loads the input, saves it, loads the result and saves once more, comparing the trees after the
 * first save and the bytes after the second. Each stage needs the one before it to have succeeded.
 */
#include "savecheck.h"

#include "scenariowriter.h"
#include "treecompare.h"

namespace qmtest {

std::string CheckSaveInput(const QByteArray &bytes)
{
    LoadedTree first(bytes);
    if (!first.ok)
        return {};
    QByteArray image;
    const SaveOutcome saved = SaveScenarioToBytes(first.tree, first.scn, image);
    // A refusal that gives its message is a pass, so the empty string is returned.
    if (!saved.ok)
        return saved.message.isEmpty() ? "the save was refused without a message" : std::string();
    LoadedTree back(image);
    if (!back.ok)
        return "the saved bytes do not load: " + back.scn.GetErrorText().toStdString();
    // Both record lists are in tree order now, so jump targets compare as indices.
    const std::string diff = TreeDifference(first.tree, first.scn, back.tree, back.scn);
    if (!diff.empty())
        return "the saved bytes load into another tree: " + diff;
    QByteArray again;
    const SaveOutcome resaved = SaveScenarioToBytes(back.tree, back.scn, again);
    // This tree came from a save that was accepted, so here a refusal is a failure even with a
    // message.
    if (!resaved.ok)
        return "saving the reloaded tree was refused: " + resaved.message.toStdString();
    if (again != image)
        return "saving the reloaded tree gave other bytes";
    return {};
}

} // namespace qmtest
