#include "scenariomodel.h"

#include "treerules.h"

#include <algorithm>

#include "look.h"

#include "codeline.h"
#include "codetable.h"
#include "scenariodocument.h"

namespace {
const QColor RED(255, 0, 0);
const QColor GREEN(0, 128, 0);
const QColor YELLOW(255, 255, 0);
const QColor CYAN(0, 255, 255);
}

ScenarioModel::ScenarioModel(ScenarioDocument *doc, const GameData &game, QObject *parent)
    : QAbstractItemModel(parent), m_doc(doc), m_game(game)
{
    if (!m_doc)
        return;
    m_doc->Tree().AddObserver(this);
    connect(m_doc, &ScenarioDocument::titleChanged, this, &ScenarioModel::OnTitleChanged);
    connect(m_doc, &QObject::destroyed, this, &ScenarioModel::OnDocumentGone);
}

// m_doc is null once the document has gone, so the observer is taken only from a tree that still
// exists.
ScenarioModel::~ScenarioModel()
{
    if (m_doc)
        m_doc->Tree().RemoveObserver(this);
}

void ScenarioModel::OnDocumentGone()
{
    // The tree went with its document: show nothing rather than freed nodes.
    beginResetModel();
    m_doc = nullptr;
    m_rowOfItem = NO_ITEM;
    endResetModel();
}

const ScenarioTree *ScenarioModel::Tree() const
{
    return m_doc ? &m_doc->Tree() : nullptr;
}

QModelIndex ScenarioModel::IndexOf(TreeItem item) const
{
    const ScenarioTree *tree = Tree();
    if (!tree || !tree->IsValid(item))
        return {};
    if (item == tree->Root())
        return createIndex(0, 0, quintptr(item));
    if (item != m_rowOfItem) {
        m_rowOf = tree->ChildRow(item);
        m_rowOfItem = item;
    }
    return createIndex(m_rowOf, 0, quintptr(item));
}

// An index of another model, such as a proxy's, carries an id that means something else here, so
// it gives no item.
TreeItem ScenarioModel::ItemAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return NO_ITEM;
    return TreeItem(index.internalId());
}

QModelIndex ScenarioModel::index(int row, int column, const QModelIndex &parent) const
{
    const ScenarioTree *tree = Tree();
    if (!tree || column != 0 || row < 0)
        return {};
    // The invisible Qt root has one child, the tree's root.
    if (!parent.isValid())
        return row == 0 && tree->Root() != NO_ITEM ? createIndex(0, 0, quintptr(tree->Root())) : QModelIndex();
    const TreeItem child = tree->Child(ItemAt(parent), row);
    return child == NO_ITEM ? QModelIndex() : createIndex(row, 0, quintptr(child));
}

QModelIndex ScenarioModel::parent(const QModelIndex &child) const
{
    const ScenarioTree *tree = Tree();
    if (!tree)
        return {};
    return IndexOf(tree->Parent(ItemAt(child)));
}

int ScenarioModel::rowCount(const QModelIndex &parent) const
{
    const ScenarioTree *tree = Tree();
    // By Qt's convention only column 0 has children.
    if (!tree || parent.column() > 0)
        return 0;
    if (!parent.isValid())
        return tree->Root() != NO_ITEM ? 1 : 0;
    return tree->ChildCount(ItemAt(parent));
}

int ScenarioModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool ScenarioModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

Qt::ItemFlags ScenarioModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every line but the root's can be dragged; the view decides where a
    // drop may go.
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.parent().isValid() ? flags | Qt::ItemIsDragEnabled : flags;
}

// Gives -1 when there is no document or the item has no record, as with the root line, so callers
// can compare the result without checking first.
int64_t ScenarioModel::CodeOf(TreeItem item) const
{
    const ScenarioTree *tree = Tree();
    const int record = tree ? tree->GetRecordIndex(item) : -1;
    return record == -1 ? -1 : m_doc->GetScenario().GetCode(record);
}

// A colour left invalid means the view's own. The line's code picks its colours first, and its
// place after a code 1 then overrides the background.
ScenarioModel::LineColours ScenarioModel::ColoursOf(TreeItem item) const
{
    LineColours c;
    const ScenarioTree *tree = Tree();
    if (!tree || !tree->IsValid(item) || tree->GetRecordIndex(item) == -1)
        return c;
    // The head of a sub-event is the code right after a code 1; it and the
    // code 0s directly in its block show on cyan.
    const bool afterSubEvent = CodeOf(tree->PrevSibling(item)) == CODE_SUBEVENT;
    const int64_t code = CodeOf(item);
    switch (code) {
    case CODE_EVENT_END:
        // For an end directly in the block the parent is the head, so the code 1 is looked for
        // just before the parent.
        if (CodeOf(tree->PrevSibling(tree->Parent(item))) == CODE_SUBEVENT)
            c.background = CYAN;
        break;
    case CODE_SUBEVENT:
        c.text = RED;
        break;
    case CODE_INNER_INFO:
        c.text = GREEN;
        break;
    case CODE_JUMP:
        c.background = YELLOW;
        break;
    case CODE_VAR_CALC:
        c.background = RED;
        break;
    default:
        break;
    }
    // Comes after the switch to win over the code's own background: a jump right after a code 1 is
    // cyan, not yellow. The text colour stays, so a code 1 after another is red on cyan.
    if (afterSubEvent)
        c.background = CYAN;
    // Coloured backgrounds are light: keep the text dark on them whatever the
    // desktop's theme.
    if (c.background.isValid() && !c.text.isValid())
        c.text = Qt::black;
    return c;
}

QVariant ScenarioModel::data(const QModelIndex &index, int role) const
{
    const ScenarioTree *tree = Tree();
    const TreeItem item = ItemAt(index);
    if (!tree || !tree->IsValid(item))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        if (item == tree->Root())
            return m_doc->GetTitle();
        return CodeLineText(m_game, tree->GetRecordIndex(item), m_doc->GetScenario(), Wording::Shown);
    }
    case Qt::ForegroundRole: {
        const QColor c = ColoursOf(item).text;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor c = ColoursOf(item).background;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case JumpTargetRole:
        return JumpTargetLine(item);
    case Qt::DecorationRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        // What would refuse a save here (or what is worth a look); a screen
        // reader also hears where a jump goes.
        if (item == tree->Root())
            return {};
        // Not yet checked (a file just read): no marks until the window has
        // shown it and asked for the counts; painting does not wait for it.
        const bool pending = m_doc->Problems().FullCheckPending();
        if (pending)
            CheckProblemsSoon();
        const std::vector<Problem> problems = pending ? std::vector<Problem>() : m_doc->Problems().ProblemsAt(item);
        const QString target = role == Qt::AccessibleDescriptionRole ? JumpTargetLine(item) : QString();
        if (problems.empty())
            return target.isEmpty() ? QVariant() : QVariant(tr("→ %1").arg(target));
        if (role == Qt::DecorationRole) {
            const bool error = std::any_of(problems.begin(), problems.end(),
                                           [](const Problem &p) { return p.severity == ProblemSeverity::Error; });
            return SeverityIcon(error ? ProblemSeverity::Error : ProblemSeverity::Warning);
        }
        QStringList texts;
        if (!target.isEmpty())
            texts << tr("→ %1").arg(target);
        for (const Problem &p : problems)
            texts << (p.severity == ProblemSeverity::Error ? tr("오류: %1") : tr("경고: %1")).arg(p.message);
        return texts.join(u'\n');
    }
    default:
        return {};
    }
}

bool ScenarioModel::RecordShown(int record) const
{
    // Which records the tree shows, read in one walk and kept until the tree
    // changes: a jump's line on screen asks for its target at every paint.
    if (!m_shownValid) {
        m_shownRecords.assign(size_t(std::max(0, m_doc->GetScenario().GetCount())), false);
        Tree()->ForEachInTreeOrder([this](TreeItem item) {
            const int r = Tree()->GetRecordIndex(item);
            if (r >= 0 && size_t(r) < m_shownRecords.size())
                m_shownRecords[size_t(r)] = true;
        });
        m_shownValid = true;
    }
    return record >= 0 && size_t(record) < m_shownRecords.size() && m_shownRecords[size_t(record)];
}

void ScenarioModel::MarkShown(TreeItem item, bool shown)
{
    // An edit moves a subtree in or out: its records alone change.
    if (!m_shownValid || !Tree())
        return;
    std::vector<TreeItem> stack{item};
    while (!stack.empty()) {
        const TreeItem x = stack.back();
        stack.pop_back();
        const int r = Tree()->GetRecordIndex(x);
        if (r >= 0) {
            if (size_t(r) >= m_shownRecords.size())
                m_shownRecords.resize(size_t(r) + 1, false);
            m_shownRecords[size_t(r)] = shown;
        }
        const std::span<const TreeItem> kids = Tree()->Children(x);
        stack.insert(stack.end(), kids.begin(), kids.end());
    }
}

void ScenarioModel::CheckProblemsSoon() const
{
    if (m_checkQueued)
        return;
    m_checkQueued = true;
    // After the paint that asked: the check, then the marks painted again.
    QMetaObject::invokeMethod(
        const_cast<ScenarioModel *>(this),
        [this] {
            m_checkQueued = false;
            if (!m_doc || !Tree() || Tree()->Root() == NO_ITEM)
                return;
            m_doc->Problems().Update();
            const QModelIndex root = IndexOf(Tree()->Root());
            emit const_cast<ScenarioModel *>(this)->dataChanged(root, root, {Qt::DecorationRole});
        },
        Qt::QueuedConnection);
}

QString ScenarioModel::JumpTargetLine(TreeItem item) const
{
    const ScenarioTree *tree = Tree();
    if (!tree || !tree->IsValid(item) || CodeOf(item) != int64_t(CODE_JUMP))
        return QString();
    Scenario &scn = m_doc->GetScenario();
    int32_t target = -1;
    if (!scn.GetJumpTarget(tree->GetRecordIndex(item), target) || target < 0 || target >= scn.GetCount())
        return QString();
    // Only a target the save takes: a jump to a scene or a section, or to a
    // record no item shows, shows nothing here; the problems list says why.
    if (JumpTargetRule(scn, target, [this](int r) { return RecordShown(r); }))
        return QString();
    return CodeLineText(m_game, target, scn, Wording::Shown);
}

// ---- following the tree ----

void ScenarioModel::RefreshItemAndChildren(TreeItem item)
{
    const ScenarioTree *tree = Tree();
    const QModelIndex idx = IndexOf(item);
    if (!idx.isValid())
        return;
    emit dataChanged(idx, idx, {Qt::ForegroundRole, Qt::BackgroundRole});
    const int n = tree->ChildCount(item);
    if (n > 0)
        emit dataChanged(index(0, 0, idx), index(n - 1, 0, idx), {Qt::ForegroundRole, Qt::BackgroundRole});
}

// Refreshes whatever now stands at the row. After a change at the end of a block nothing does, and
// the invalid index stops the refresh.
void ScenarioModel::RefreshFollower(TreeItem parent, int row)
{
    const ScenarioTree *tree = Tree();
    if (tree)
        RefreshItemAndChildren(tree->Child(parent, row));
}

void ScenarioModel::OnBeginInsert(TreeItem parent, int row)
{
    m_rowOfItem = NO_ITEM;
    const QModelIndex p = IndexOf(parent);
    beginInsertRows(p, row, row);
}

void ScenarioModel::OnEndInsert(TreeItem item)
{
    m_rowOfItem = NO_ITEM;
    MarkShown(item, true);
    endInsertRows();
    RefreshFollower(Tree()->Parent(item), Tree()->ChildRow(item) + 1);
}

void ScenarioModel::OnBeginRemove(TreeItem item)
{
    m_rowOfItem = NO_ITEM;
    MarkShown(item, false);
    emit itemAboutToBeRemoved(item);
    const QModelIndex idx = IndexOf(item);
    beginRemoveRows(idx.parent(), idx.row(), idx.row());
}

void ScenarioModel::OnEndRemove(TreeItem parent, int row)
{
    m_rowOfItem = NO_ITEM;
    endRemoveRows();
    RefreshFollower(parent, row);
    emit itemRemoved();
}

void ScenarioModel::OnBeginMove(TreeItem item, TreeItem newParent, int row)
{
    m_rowOfItem = NO_ITEM;
    const ScenarioTree *tree = Tree();
    m_moveFromParent = tree->Parent(item);
    m_moveFromRow = tree->ChildRow(item);
    // The tree counts the new row with the item already taken out; Qt counts
    // it in the list as it is before the move.
    int destRow = row;
    if (newParent == m_moveFromParent && row >= m_moveFromRow)
        destRow = row + 1;
    m_moving = beginMoveRows(IndexOf(m_moveFromParent), m_moveFromRow, m_moveFromRow, IndexOf(newParent), destRow);
}

void ScenarioModel::OnEndMove(TreeItem item)
{
    m_rowOfItem = NO_ITEM;
    if (!m_moving)
        return;   // moved to where it was: nothing changed
    m_moving = false;
    endMoveRows();
    const ScenarioTree *tree = Tree();
    RefreshFollower(m_moveFromParent, m_moveFromRow);
    RefreshItemAndChildren(item);
    RefreshFollower(tree->Parent(item), tree->ChildRow(item) + 1);
}

void ScenarioModel::OnBeginReset()
{
    m_rowOfItem = NO_ITEM;
    beginResetModel();
}

void ScenarioModel::OnEndReset()
{
    m_rowOfItem = NO_ITEM;
    m_shownValid = false;   // the records the tree shows may be others now
    endResetModel();
}

void ScenarioModel::OnItemChanged(TreeItem item)
{
    const QModelIndex idx = IndexOf(item);
    // No roles are named, so the views read everything about the line again: text, colours and
    // problems.
    if (idx.isValid())
        emit dataChanged(idx, idx);
}

void ScenarioModel::OnRecordsRenumbered()
{
    m_shownValid = false;   // the records the tree shows may be others now
    emit linesRenumbered();
}

void ScenarioModel::OnTitleChanged()
{
    // The title is shown by the root line alone, so just the text of that line is read again.
    const QModelIndex root = IndexOf(Tree() ? Tree()->Root() : NO_ITEM);
    if (root.isValid())
        emit dataChanged(root, root, {Qt::DisplayRole, Qt::AccessibleTextRole});
}
