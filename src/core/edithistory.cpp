/*
 * Keeps the edits of a scenario tree as a row of steps, with m_index counting those in effect:
 * undo takes back the step before it, redo applies the one at it. Callers bracket their edits with
 * BeginStep and EndStep and report each change in between; a change reported alone becomes a step
 * by itself. Detached items live on while a step may bring them back, so whatever drops a step
 * must also release its items. m_clean is the value of m_index at the last clean state, or -1 once
 * no undo or redo can reach it.
 */
#include "edithistory.h"

#include <algorithm>

#include "scenario.h"

EditHistory::EditHistory(ScenarioTree &tree, Scenario &scn) : m_tree(tree), m_scn(scn)
{
    // The tree's resets and reorderings arrive through this registration; the destructor ends it,
    // so the tree must outlive the history.
    m_tree.AddObserver(this);
}

EditHistory::~EditHistory()
{
    m_tree.RemoveObserver(this);
}

bool EditHistory::CanUndo() const
{
    return m_index > 0;
}

bool EditHistory::CanRedo() const
{
    return m_index < Count();
}

QString EditHistory::UndoName() const
{
    return CanUndo() ? m_steps[size_t(m_index - 1)].name : QString();
}

QString EditHistory::RedoName() const
{
    return CanRedo() ? m_steps[size_t(m_index)].name : QString();
}

void EditHistory::SetParams(TreeItem item, const QByteArray &params)
{
    // The record index is looked up at each use because reordering changes it; steps therefore
    // name items, not records.
    const int r = m_tree.GetRecordIndex(item);
    CodeRecord rec = m_scn.GetRecord(r);
    rec.params = params;
    m_tree.NotifyItemChanging(item);
    m_scn.SetRecord(r, rec);
    m_tree.NotifyItemChanged(item);
}

void EditHistory::Apply(const Change &c, bool forward)
{
    switch (c.kind) {
    case Kind::Attach:
        if (forward)
            m_tree.ReattachItem(c.item, c.parent, c.row);
        else
            m_tree.DetachItem(c.item);
        break;
    case Kind::Detach:
        if (forward)
            m_tree.DetachItem(c.item);
        else
            m_tree.ReattachItem(c.item, c.parent, c.row);
        break;
    case Kind::Params:
        SetParams(c.item, forward ? c.after : c.before);
        break;
    }
}

TreeItem EditHistory::Undo()
{
    if (!CanUndo() || m_nesting > 0)
        return NO_ITEM;
    const Step &s = m_steps[size_t(m_index - 1)];
    // Backwards, because each row was noted with the earlier changes already made. From A B C D,
    // removing C and then D notes row 2 twice; putting D back at 2 and then C at 2 restores the
    // order, while going forwards would give A B D C.
    for (auto c = s.changes.rbegin(); c != s.changes.rend(); ++c)
        Apply(*c, false);
    --m_index;
    const TreeItem select = m_tree.IsValid(s.undoSelect) ? s.undoSelect : NO_ITEM;
    Changed();
    return select;
}

TreeItem EditHistory::Redo()
{
    if (!CanRedo() || m_nesting > 0)
        return NO_ITEM;
    const Step &s = m_steps[size_t(m_index)];
    for (const Change &c : s.changes)
        Apply(c, true);
    ++m_index;
    const TreeItem select = m_tree.IsValid(s.redoSelect) ? s.redoSelect : NO_ITEM;
    Changed();
    return select;
}

void EditHistory::ReleaseUndone(const Step &s)
{
    // In an undone step the inserted items are the ones out of the tree, and without the step
    // nothing can put them back; the items it removed are in the tree again. For a done step it is
    // the other way round.
    for (const Change &c : s.changes)
        if (c.kind == Kind::Attach)
            m_tree.ReleaseItem(c.item);
}

void EditHistory::ReleaseDone(const Step &s)
{
    for (const Change &c : s.changes)
        if (c.kind == Kind::Detach)
            m_tree.ReleaseItem(c.item);
}

void EditHistory::DropRedo()
{
    while (Count() > m_index) {
        ReleaseUndone(m_steps.back());
        m_steps.pop_back();
    }
    // The clean state lay among the dropped steps. If it was at 4 and a new step is made after
    // undoing to 2, a later index of 4 would stand for other contents.
    if (m_clean > m_index)
        m_clean = -1;
}

void EditHistory::SetLimit(int maxSteps)
{
    // 0 means no limit, and negative values count as 0.
    m_limit = std::max(0, maxSteps);
    if (m_limit == 0)
        return;
    bool dropped = false;
    // The oldest steps go first; when the limit is below the redo steps, those go too.
    while (Count() > m_limit && m_index > 0) {
        ReleaseDone(m_steps.front());
        m_steps.pop_front();
        --m_index;
        // Indices shift down with the front step: a clean 3 becomes 2. A clean 0 was the state
        // before that step, which can no longer be reached.
        m_clean = m_clean > 0 ? m_clean - 1 : -1;
        dropped = true;
    }
    while (Count() > m_limit) {
        ReleaseUndone(m_steps.back());
        m_steps.pop_back();
        dropped = true;
    }
    if (m_clean > Count())
        m_clean = -1;
    if (dropped)
        Changed();
}

void EditHistory::Clear()
{
    for (int i = Count() - 1; i >= 0; --i) {
        if (i < m_index)
            ReleaseDone(m_steps[size_t(i)]);
        else
            ReleaseUndone(m_steps[size_t(i)]);
    }
    m_steps.clear();
    m_index = 0;
    m_clean = 0;
    Changed();
}

void EditHistory::SetClean()
{
    m_clean = m_index;
    Changed();
}

size_t EditHistory::MemoryBytes() const
{
    size_t bytes = 0;
    for (const Step &s : m_steps) {
        bytes += sizeof(Step) + s.changes.capacity() * sizeof(Change);
        if (!s.name.isEmpty() && s.name.capacity() > 0)
            bytes += size_t(s.name.capacity()) * sizeof(QChar);
        for (const Change &c : s.changes)
            bytes += size_t(c.before.capacity() + c.after.capacity());
    }
    return bytes;
}

void EditHistory::Changed()
{
    if (m_changed)
        m_changed();
}

// ---- recording ----

void EditHistory::BeginStep(const QString &name)
{
    // Only the outermost call opens a step and names it; nested ones add their changes to it.
    if (m_nesting++ == 0) {
        m_open = Step();
        m_open.name = name;
    }
}

void EditHistory::EndStep(TreeItem undoSelect, TreeItem redoSelect)
{
    if (m_nesting == 0 || --m_nesting > 0)
        return;
    // A step without changes leaves no trace, and the redo steps survive it.
    if (m_open.changes.empty())
        return;
    m_open.undoSelect = undoSelect;
    m_open.redoSelect = redoSelect;
    m_open.changes.shrink_to_fit();
    // The redo steps go first, so that the new step lands at m_index.
    DropRedo();
    m_steps.push_back(std::move(m_open));
    m_open = Step();
    ++m_index;
    if (m_limit > 0 && Count() > m_limit)
        SetLimit(m_limit);   // calls Changed() itself
    else
        Changed();
}

void EditHistory::RecordAttach(TreeItem item)
{
    if (!m_tree.IsValid(item))
        return;
    // Outside a step, the call wraps itself in one and runs again with m_nesting at 1.
    if (m_nesting == 0) {
        BeginStep(QString());
        RecordAttach(item);
        EndStep(item, item);
        return;
    }
    // Parent and row are read from the tree, so the item must already be attached when this is
    // called.
    const TreeItem parent = m_tree.Parent(item);
    // Inside a subtree this step inserted: that subtree comes and goes whole.
    for (TreeItem p = parent; p != NO_ITEM; p = m_tree.Parent(p))
        for (const Change &c : m_open.changes)
            if (c.kind == Kind::Attach && c.item == p)
                return;
    m_open.changes.push_back({Kind::Attach, item, parent, m_tree.ChildRow(item), {}, {}});
}

void EditHistory::RecordDetach(TreeItem item, TreeItem parent, int row)
{
    if (m_nesting == 0) {
        BeginStep(QString());
        RecordDetach(item, parent, row);
        EndStep(NO_ITEM, NO_ITEM);
        return;
    }
    m_open.changes.push_back({Kind::Detach, item, parent, row, {}, {}});
}

void EditHistory::RecordParams(TreeItem item, const QByteArray &before, const QByteArray &after)
{
    if (before == after)
        return;
    if (m_nesting == 0) {
        BeginStep(QString());
        RecordParams(item, before, after);
        EndStep(item, item);
        return;
    }
    m_open.changes.push_back({Kind::Params, item, NO_ITEM, -1, before, after});
    // Bytes of their own: a loaded record's bytes may point into the file image.
    m_open.changes.back().before.detach();
    m_open.changes.back().after.detach();
}

// ---- the tree's news ----

void EditHistory::OnBeginReset()
{
    // The items the steps name are about to go; nothing to release, the
    // tree drops its kept items itself.
    m_steps.clear();
    m_open = Step();
    // Abandons a step left open across the reset: its EndStep then finds 0 and does nothing.
    m_nesting = 0;
    m_index = 0;
    m_clean = 0;
    if (m_recordsMoved)
        m_recordsMoved(nullptr);
}

void EditHistory::OnEndReset()
{
    Changed();
}

void EditHistory::OnRecordsReordered(const std::vector<int> &newIndex)
{
    // Jump targets in saved parameter bytes follow the records, as the
    // records' own jumps did in the reordering.
    for (Step &s : m_steps) {
        for (Change &c : s.changes) {
            if (c.kind != Kind::Params)
                continue;
            const int r = m_tree.RecordOf(c.item);
            if (m_scn.GetCode(r) != int64_t(CODE_JUMP))
                continue;
            // Both sides are remapped, since undo writes back the one and redo the other.
            Scenario::RemapJumpParams(c.before, newIndex, uint32_t(r + 1));
            Scenario::RemapJumpParams(c.after, newIndex, uint32_t(r + 1));
        }
    }
    if (m_recordsMoved)
        m_recordsMoved(&newIndex);
}

QStringList EditHistory::NamesSinceClean() const
{
    QStringList names;
    // With the clean state at 2 and m_index at 5, the names of steps 2, 3 and 4 are listed. When
    // it is lost (-1) or lies ahead among the undone steps, the list starts at the oldest step
    // kept.
    const int from = m_clean >= 0 && m_clean <= m_index ? m_clean : 0;
    for (int i = from; i < m_index; ++i)
        names << m_steps[size_t(i)].name;
    return names;
}
