#include "editcheck.h"

#include <random>
#include <vector>

#include "codeclipboard.h"
#include "codetable.h"
#include "gamedata.h"
#include "paramwarnings.h"
#include "scenariodocument.h"
#include "problemchecker.h"
#include "scenariobuilder.h"
#include "scenariowriter.h"
#include "treecommands.h"
#include "treecompare.h"

namespace qmtest {

namespace {

// Reads the input a byte at a time; past its end every read gives 0.
class ByteSource
{
public:
    explicit ByteSource(const QByteArray &bytes) : m_bytes(bytes) {}
    bool AtEnd() const { return m_pos >= m_bytes.size(); }
    unsigned Next() { return AtEnd() ? 0u : uint8_t(m_bytes[m_pos++]); }
    unsigned Next16() { return Next() | (Next() << 8); }

private:
    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
};

// The tree's shape rules: every item under the root shows a record in range
// whose depth is its level less one (scenes 0, sections 1, codes 2 and
// deeper), scenes and sections only at their levels, and no record twice.
std::string ShapeFault(const ScenarioTree &tree, const Scenario &scn)
{
    const int count = scn.GetCount();
    std::vector<bool> shown(size_t(count), false);
    std::string fault;
    tree.ForEachInTreeOrder([&](TreeItem it) {
        if (!fault.empty() || it == tree.Root())
            return;
        const int r = tree.GetRecordIndex(it);
        const int level = tree.Level(it);
        if (r < 0 || r >= count) {
            fault = "an item shows record " + std::to_string(r) + " of " + std::to_string(count);
            return;
        }
        if (shown[size_t(r)]) {
            fault = "record " + std::to_string(r) + " is shown twice";
            return;
        }
        shown[size_t(r)] = true;
        const CodeRecord &rec = scn.RecordAt(r);
        const bool kindFits = level == 1   ? rec.code == CODE_SCENE
                              : level == 2 ? rec.code == CODE_SECTION
                                           : rec.code < CODE_COUNT;
        if (int64_t(rec.depth) != level - 1 || !kindFits)
            fault = "record " + std::to_string(r) + " (code " + std::to_string(rec.code) + ", depth " +
                    std::to_string(rec.depth) + ") sits at level " + std::to_string(level);
    });
    return fault;
}

// Saves to memory; on success the saved bytes must load back into the same
// tree and save again unchanged. image is empty after a refusal.
std::string SaveFault(ScenarioDocument &doc, QByteArray &image)
{
    image.clear();
    const SaveOutcome out = SaveScenarioToBytes(doc.Tree(), doc.GetScenario(), image);
    if (!out.ok) {
        image.clear();
        return out.message.isEmpty() ? "a save was refused without a message" : std::string();
    }
    LoadedTree back(image);
    if (!back.ok)
        return "the saved bytes do not load: " + back.scn.GetErrorText().toStdString();
    const std::string diff = TreeDifference(doc.Tree(), doc.GetScenario(), back.tree, back.scn);
    if (!diff.empty())
        return "the saved bytes load into another tree: " + diff;
    QByteArray again;
    if (!SaveScenarioToBytes(back.tree, back.scn, again).ok)
        return "saving the reloaded tree was refused";
    if (again != image)
        return "saving the reloaded tree gave other bytes";
    return {};
}

} // namespace

std::string CheckEditInput(const QByteArray &bytes)
{
    ByteSource in(bytes);
    // A small scenario, from a seed and a few options the input picks.
    std::mt19937 rng(in.Next16());
    GenOptions opt;
    opt.scenes = 1 + int(in.Next() % 3);
    opt.maxSections = 3;
    opt.maxCodesPerBlock = 1 + int(in.Next() % 5);
    opt.maxNesting = 2;
    ScenarioDocument doc;
    if (!doc.GetScenario().LoadFromBytes(RandomScenario(rng, opt)))
        return "the generated scenario does not load";
    doc.Tree().BuildTree(doc.GetScenario());
    doc.Problems().SetWarningRule(MakeParamWarningRule(GameData()));
    TreeCommands cmd(doc);
    EditHistory &history = doc.History();

    QByteArray first;
    std::string fault = SaveFault(doc, first);
    if (!fault.empty())
        return "first save: " + fault;
    if (first.isEmpty())
        return "the generated scenario was refused by the save";

    QByteArray image;
    for (int step = 0; step < 200 && !in.AtEnd(); ++step) {
        const std::vector<TreeItem> items = doc.Tree().PreOrder();
        const TreeItem it = items[in.Next() % items.size()];
        const unsigned op = in.Next() % 22;
        const int code = int(in.Next() % CODE_COUNT);
        Scenario &scn = doc.GetScenario();
        const int r = doc.Tree().GetRecordIndex(it);
        switch (op) {
        case 0: cmd.Insert(it, code); break;
        case 1: cmd.InsertSubEvent(it, code); break;
        case 2: cmd.DeleteItem(it); break;
        case 3: cmd.MoveItem(it, false); break;
        case 4: cmd.MoveItem(it, true); break;
        case 5: cmd.Copy(it); break;
        case 6: cmd.Cut(it); break;
        case 7: cmd.PasteSubtree(it); break;
        case 8:
            if (doc.Tree().Level(it) == 1)
                cmd.InsertScene(it);
            else if (doc.Tree().Level(it) >= 2)
                cmd.InsertSection(it, code % 2 == 0);
            break;
        case 9:
            if (doc.Tree().Level(it) >= 2)
                cmd.InsertCode(it, code, code % 2 == 0);
            break;
        case 10:
        case 11: {
            // New parameter bytes: for a jump another target (any record,
            // shown or not), otherwise the bytes of another record of the
            // same code; as a replacement or written in place as the dialog does.
            if (r < 0 || r >= scn.GetCount() || scn.GetCode(r) >= int64_t(CODE_COUNT))
                break;
            QByteArray params = scn.GetRecord(r).params;
            if (scn.IsTranslatedJump(r)) {
                const uint32_t target = uint32_t(doc.Tree().GetRecordIndex(items[size_t(code) % items.size()]));
                for (int b = 0; b < 4; ++b)
                    params[2 + b] = char(target >> (8 * b));
            } else {
                const int o = doc.Tree().GetRecordIndex(items[size_t(code) % items.size()]);
                if (o < 0 || scn.GetCode(o) != scn.GetCode(r))
                    break;
                params = scn.GetRecord(o).params;
            }
            cmd.ReplaceParams(it, params);
            break;
        }
        case 12:
        case 13:
            history.Undo();
            break;
        case 16:
        case 17:
        case 18:
        case 19:
        case 20:
        case 21: {
            // The item and some of its siblings, picked by the bits of code.
            if (it == doc.Tree().Root())
                break;
            std::vector<TreeItem> some{it};
            const std::span<const TreeItem> kin = doc.Tree().Children(doc.Tree().Parent(it));
            for (size_t k = 0; k < kin.size() && k < 7; ++k)
                if (kin[k] != it && (code >> k) & 1)
                    some.push_back(kin[k]);
            const TreeItem where = items[size_t(code) % items.size()];
            if (op == 20)
                cmd.DropMove(some, where);
            else if (op == 21)
                cmd.DropCopy(where, cmd.ItemsAsClipboard(some));
            else if (op == 16)
                cmd.DeleteItems(some);
            else if (op == 17)
                cmd.MoveItems(some, code % 3 == 0);
            else if (op == 18)
                cmd.CutItems(some);
            else {
                cmd.CopyItems(some);
                // Through the byte form, as another running editor gives it.
                if (code % 2 && !doc.Clipboard().FromBytes(doc.Clipboard().ToBytes()))
                    fault = "the clipboard's bytes do not read back";
            }
            break;
        }
        case 14:
            history.Redo();
            break;
        default:
            fault = SaveFault(doc, image);
            break;
        }
        if (fault.empty())
            fault = ShapeFault(doc.Tree(), doc.GetScenario());
        // The problems the document keeps up to date are those a check of
        // everything finds.
        if (fault.empty() && doc.Problems().Problems() != doc.Problems().CheckAllAgain())
            fault = "the problems kept differ from a check of everything";
        if (!fault.empty())
            return "step " + std::to_string(step) + " (operation " + std::to_string(op) + "): " + fault;
    }

    fault = SaveFault(doc, image);
    if (!fault.empty())
        return "last save: " + fault;
    const QByteArray last = image;
    const int lastIndex = history.Index();
    while (history.CanUndo()) {
        history.Undo();
        fault = ShapeFault(doc.Tree(), doc.GetScenario());
        if (!fault.empty())
            return "undoing everything: " + fault;
    }
    fault = SaveFault(doc, image);
    if (!fault.empty())
        return "after undoing everything: " + fault;
    if (image != first)
        return "undoing everything does not give the first save's bytes";
    while (history.Index() < lastIndex && history.CanRedo())
        history.Redo();
    fault = SaveFault(doc, image);
    if (!fault.empty())
        return "after redoing everything: " + fault;
    if (image != last)
        return "redoing everything does not give the bytes saved before the undos";
    // Steps undone before the end can still be redone, and still save soundly.
    while (history.CanRedo())
        history.Redo();
    fault = SaveFault(doc, image);
    if (!fault.empty())
        return "after redoing the steps undone before the end: " + fault;
    return {};
}

} // namespace qmtest
