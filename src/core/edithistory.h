#pragma once
// The edit history of one document: every change the editing commands make
// is one step that can be undone and redone.
//
// How it stays right across saves and exports:
// - A step is a short list of primitive changes: an item attached at a place,
//   an item detached from a place, a record's parameter bytes from old to new.
//   It names items by their TreeItem handles, which never change meaning.
// - A removed subtree is detached, not destroyed: the tree keeps its items
//   (handles, shape, record indices) and undo reattaches the very same items.
//   Later steps that name them, and a view's selection and expanded state,
//   stay valid. An inserted subtree is recorded once, by its top item.
// - No record is copied into the history. Records of kept items stay in the
//   Scenario; ReorderToTree (save, export) keeps them after the shown ones,
//   renumbers them with the rest and rewrites jumps into them like any other
//   jump, so a jump whose target was deleted finds it again after undo.
// - The only record indices the history holds itself are jump targets inside
//   saved parameter bytes. The tree reports the old-to-new map of every
//   reordering (OnRecordsReordered); the history rewrites those bytes with it,
//   and the clipboard's copies too when they came from this document.
// - Dropping steps (a new edit after undos, a step limit) releases the kept
//   subtrees that only those steps could bring back.
// - A reset of the tree (open, new, rebuild) clears the history.
// - Clean state: the step count when the document was last saved or opened;
//   lost when the steps after it are dropped. The document is modified
//   whenever the history is elsewhere.
// Memory: a step costs a few dozen bytes plus the parameter bytes it changed
// (twice); what it removed costs what it cost before, its items and records.

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "scenariotree.h"

class Scenario;

class EditHistory : public TreeObserver
{
public:
    EditHistory(ScenarioTree &tree, Scenario &scn);
    ~EditHistory() override;
    EditHistory(const EditHistory &) = delete;
    EditHistory &operator=(const EditHistory &) = delete;

    bool CanUndo() const;
    bool CanRedo() const;
    // The step names, the commands' menu texts ("삭제", "붙임", "수정" ...).
    QString UndoName() const;
    QString RedoName() const;
    // Each returns the item to select afterwards, NO_ITEM when nothing.
    TreeItem Undo();
    TreeItem Redo();

    int Count() const { return int(m_steps.size()); }
    int Index() const { return m_index; }   // steps done, the rest can be redone
    // Steps kept at most; 0 (the default) keeps every step.
    void SetLimit(int maxSteps);
    int Limit() const { return m_limit; }
    // Drops every step; the present state becomes the clean one.
    void Clear();
    bool IsClean() const { return m_clean == m_index; }
    void SetClean();
    // The names of the steps between the clean state and now, oldest first
    // (of every step done when the clean state is gone or lies ahead).
    QStringList NamesSinceClean() const;
    // Bytes the steps take (what they hold, not the kept items and records).
    size_t MemoryBytes() const;

    // Called after every change of the history (step added, undone, redone,
    // cleared, clean state moved).
    void SetChangedCallback(std::function<void()> callback) { m_changed = std::move(callback); }
    // Called when the records were brought into another order (the
    // old-to-new map) or were all replaced (null).
    void SetRecordsMovedCallback(std::function<void(const std::vector<int> *newIndex)> callback)
    {
        m_recordsMoved = std::move(callback);
    }

    // Recording, for the editing commands. Steps nest: only the outermost
    // BeginStep/EndStep pair makes a step, named by the outermost name and
    // selecting what the outermost EndStep says. A pair that recorded
    // nothing (a refused command) adds no step.
    void BeginStep(const QString &name);
    void EndStep(TreeItem undoSelect, TreeItem redoSelect);
    // After item was inserted or attached where it is now.
    void RecordAttach(TreeItem item);
    // After item was detached from row of parent.
    void RecordDetach(TreeItem item, TreeItem parent, int row);
    // The parameter bytes of item's record changed from before to after.
    void RecordParams(TreeItem item, const QByteArray &before, const QByteArray &after);

    // TreeObserver
    void OnBeginReset() override;
    void OnEndReset() override;
    void OnRecordsReordered(const std::vector<int> &newIndex) override;

private:
    enum class Kind : unsigned char { Attach, Detach, Params };
    struct Change {
        Kind kind;
        TreeItem item;
        TreeItem parent;   // Attach, Detach: the place
        int row;
        QByteArray before, after;   // Params
    };
    struct Step {
        QString name;
        std::vector<Change> changes;
        TreeItem undoSelect = NO_ITEM;
        TreeItem redoSelect = NO_ITEM;
    };

    void Apply(const Change &c, bool forward);
    void SetParams(TreeItem item, const QByteArray &params);
    // Lets go of what a step holds that no other step can bring back.
    void ReleaseUndone(const Step &s);   // a step that is undone
    void ReleaseDone(const Step &s);     // a step that is done
    void DropRedo();
    void Changed();

    ScenarioTree &m_tree;
    Scenario &m_scn;
    std::deque<Step> m_steps;
    int m_index = 0;   // steps done
    int m_clean = 0;   // m_index of the clean state, -1 when it is gone
    int m_limit = 0;
    int m_nesting = 0;
    Step m_open;       // the step being recorded
    std::function<void()> m_changed;
    std::function<void(const std::vector<int> *newIndex)> m_recordsMoved;
};
