#include "scenarioview.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "charlistsetdialog.h"
#include "codeclipboard.h"
#include "codeeditdialog.h"
#include "varlistdialog.h"
#include "commandids.h"
#include "messages.h"
#include "scenariodocument.h"
#include "gotorecorddialog.h"
#include "jumpaimer.h"
#include "jumptargets.h"
#include "scenariomodel.h"
#include "systemclipboard.h"
#include "textexport.h"
#include "treecommands.h"

namespace {

// Paints a line's background behind its text only, as a label, and lets a
// coloured line show its colours while selected when the tree is not
// focused; with the focus, the selection keeps the system highlight.
class LineDelegate : public QStyledItemDelegate
{
public:
    explicit LineDelegate(QTreeView *view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QStyle *style = opt.widget ? opt.widget->style() : m_view->style();
        const QBrush background = opt.backgroundBrush;
        opt.backgroundBrush = QBrush();
        const bool coloured = background.style() != Qt::NoBrush || index.data(Qt::ForegroundRole).isValid();
        const bool selected = opt.state & QStyle::State_Selected;
        if (selected && m_view->hasFocus()) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
            PaintJumpTarget(painter, opt, index, true);
            return;
        }
        if (selected && coloured)
            opt.state &= ~QStyle::State_Selected;
        if (background.style() != Qt::NoBrush) {
            const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
            const int width = opt.fontMetrics.horizontalAdvance(opt.text) + 2 * margin;
            painter->fillRect(QRect(textRect.left(), textRect.top(), qMin(width, textRect.width()), textRect.height()),
                              background);
        }
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        PaintJumpTarget(painter, opt, index, false);
    }

    // Rows are uniform, measured on one line only: they must be as tall as a
    // line of the fonts the scenario's texts fall back to (Hangul and Han
    // glyphs come from a taller font than the Latin ones), or the bottom of
    // every line is cut off.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int extra = MixedLineHeight(option.font) - QFontMetrics(option.font).height();
        if (extra > 0)
            size.setHeight(size.height() + extra);
        if (const QString target = TargetText(index); !target.isEmpty())
            size.setWidth(size.width() + option.fontMetrics.horizontalAdvance(target));
        return size;
    }

private:
    // " → 14:대화 …": where a jump goes, after its line.
    static QString TargetText(const QModelIndex &index)
    {
        const QString line = index.data(ScenarioModel::JumpTargetRole).toString();
        return line.isEmpty() ? QString() : QStringLiteral("  \u2192 ") + line;
    }

    // Drawn after the line in a quieter colour: the line stays what it was,
    // for the export and the search, and this only says where it leads.
    void PaintJumpTarget(QPainter *painter, const QStyleOptionViewItem &opt, const QModelIndex &index,
                         bool highlighted) const
    {
        const QString target = TargetText(index);
        if (target.isEmpty())
            return;
        QStyle *style = opt.widget ? opt.widget->style() : m_view->style();
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
        const QRect r(textRect.left() + margin + opt.fontMetrics.horizontalAdvance(opt.text), textRect.top(),
                      opt.fontMetrics.horizontalAdvance(target) + margin, textRect.height());
        QColor colour = highlighted ? opt.palette.color(QPalette::HighlightedText) : opt.palette.color(QPalette::PlaceholderText);
        if (highlighted)
            colour.setAlphaF(0.75f);
        painter->save();
        painter->setPen(colour);
        painter->setFont(opt.font);
        painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, target);
        painter->restore();
    }

    static int MixedLineHeight(const QFont &font)
    {
        static QFont measured;
        static int height = -1;
        if (height < 0 || font != measured) {
            QTextLayout layout(QStringLiteral("Ag_\uAC00\uD7A3\u6F22\u5B57\u3042"), font);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            height = int(std::ceil(line.height()));
            measured = font;
        }
        return height;
    }

    QTreeView *m_view;
};

// The selection is shown on the line itself, not across the indentation, so
// that a coloured line that shows its colour while selected looks unselected.
class TreeStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_ItemView_ShowDecorationSelected)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

ScenarioView::ScenarioView(ScenarioDocument *doc, GameData &game, QWidget *parent)
    : QTreeView(parent), m_doc(doc), m_game(game), m_model(new ScenarioModel(doc, game, this))
{
    setModel(m_model);
    auto *style = new TreeStyle;
    style->setParent(this);
    setStyle(style);
    setItemDelegate(new LineDelegate(this));
    // A jump's line shows its target's: a change of any line may change
    // another row on screen, and repainting what is shown costs little.
    connect(m_model, &QAbstractItemModel::dataChanged, viewport(), qOverload<>(&QWidget::update));
    setHeaderHidden(true);
    // Every line is one line of text: the view need not measure rows, so
    // opening and scrolling a big scenario stay cheap.
    setUniformRowHeights(true);
    // Several lines at once, siblings of one parent: Shift and Ctrl with
    // the mouse or the arrows, Ctrl+Space.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lines are dragged before another line, in this document (a move) or
    // another (a copy); the drop line is drawn here.
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
    // The column is as wide as the window or the longest line seen so far,
    // measured on the lines on screen only; beyond that the view scrolls.
    header()->setStretchLastSection(false);
    header()->setResizeContentsPrecision(0);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ScenarioView::FitColumn);

    connect(m_model, &QAbstractItemModel::modelReset, this, &ScenarioView::ExpandAfterOpening);
    connect(m_model, &ScenarioModel::linesRenumbered, this, [this] {
        viewport()->update();
        OnSelectionMoved();
    });
    // When the selected line leaves with its item (or inside a removed
    // subtree), the line after it takes the selection, else the one before,
    // else its parent.
    connect(m_model, &ScenarioModel::itemAboutToBeRemoved, this, &ScenarioView::OnItemAboutToBeRemoved);
    m_aimer = new JumpAimer(this);
    connect(m_aimer, &JumpAimer::prompt, this, &ScenarioView::promptRequested);
    connect(m_model, &ScenarioModel::itemRemoved, this, [this] { SelectItem(std::exchange(m_reselect, NO_ITEM)); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ScenarioView::OnRowsInserted);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &ScenarioView::OnSelectionMoved);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ScenarioView::OnSelectionMoved);
    if (m_doc) {
        setAccessibleName(m_doc->GetTitle());
        connect(m_doc, &ScenarioDocument::titleChanged, this, &QWidget::setAccessibleName);
        connect(m_doc, &ScenarioDocument::historyChanged, this, &ScenarioView::commandStateChanged);
        // A tree read again has new items: the jumps remembered name nothing.
        connect(m_doc, &ScenarioDocument::treeRebuilt, this, [this] {
            m_nav.Clear();
            emit commandStateChanged();
        });
    }
    ExpandAfterOpening();
}

ScenarioDocument *ScenarioView::GetDocument() const
{
    return m_doc;
}

void ScenarioView::FitColumn()
{
    m_widestLine = qMax(m_widestLine, sizeHintForColumn(0));
    const int width = qMax(viewport()->width(), m_widestLine);
    if (columnWidth(0) != width)
        setColumnWidth(0, width);
}

void ScenarioView::updateGeometries()
{
    QTreeView::updateGeometries();
    FitColumn();
}

void ScenarioView::OnItemAboutToBeRemoved(TreeItem item)
{
    const ScenarioTree &tree = m_doc->Tree();
    // The selected line leaves with its item, or inside a removed subtree:
    // the line after it takes the selection, else the one before, else its parent.
    for (TreeItem x = SelectedItem(); x != NO_ITEM; x = tree.Parent(x))
        if (x == item) {
            m_reselect = NeighbourAfterRemoval(item);
            break;
        }
    // Undo and redo bring back the very same items: remember which of the
    // open lines were open. Closed parts keep nothing, so this costs only
    // what is on show.
    std::vector<TreeItem> pending{item};
    while (!pending.empty()) {
        const TreeItem x = pending.back();
        pending.pop_back();
        if (!isExpanded(m_model->IndexOf(x)))
            continue;
        m_removedOpen.insert(x);
        for (TreeItem c : tree.Children(x))
            pending.push_back(c);
    }
}

void ScenarioView::OnRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (m_removedOpen.empty())
        return;
    std::vector<QModelIndex> pending;
    for (int row = first; row <= last; ++row)
        pending.push_back(m_model->index(row, 0, parent));
    while (!pending.empty()) {
        const QModelIndex idx = pending.back();
        pending.pop_back();
        if (m_removedOpen.erase(m_model->ItemAt(idx)) == 0)
            continue;
        expand(idx);
        for (int row = 0; row < m_model->rowCount(idx); ++row)
            pending.push_back(m_model->index(row, 0, idx));
    }
}

void ScenarioView::ExpandAfterOpening()
{
    m_widestLine = 0;
    m_removedOpen.clear();
    if (!m_doc)
        return;
    const ScenarioTree &tree = m_doc->Tree();
    const TreeItem root = tree.Root();
    if (root == NO_ITEM) {
        OnSelectionMoved();
        return;
    }
    // Lay out once after all the expanding, not once per item.
    scheduleDelayedItemsLayout();
    if (tree.HasChildren(root)) {
        expand(m_model->IndexOf(root));
        for (TreeItem scene : tree.Children(root)) {
            if (!tree.HasChildren(scene))
                continue;
            expand(m_model->IndexOf(scene));
            for (TreeItem section : tree.Children(scene))
                if (tree.HasChildren(section))
                    expand(m_model->IndexOf(section));
        }
    }
    const QModelIndex rootIndex = m_model->IndexOf(root);
    selectionModel()->setCurrentIndex(rootIndex, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(rootIndex);
    OnSelectionMoved();
}

TreeItem ScenarioView::SelectedItem() const
{
    const QModelIndex current = selectionModel()->currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return NO_ITEM;
    return m_model->ItemAt(current);
}

std::vector<TreeItem> ScenarioView::SelectedItems() const
{
    std::vector<TreeItem> out;
    const QModelIndex current = selectionModel()->currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return out;
    std::vector<std::pair<int, TreeItem>> rows;
    for (const QModelIndex &idx : selectionModel()->selectedRows())
        if (idx.parent() == current.parent())
            rows.emplace_back(idx.row(), m_model->ItemAt(idx));
    std::sort(rows.begin(), rows.end());
    for (const auto &[row, item] : rows)
        out.push_back(item);
    return out;
}

void ScenarioView::SelectItems(const std::vector<TreeItem> &items)
{
    if (items.empty())
        return;
    SelectItem(items.front());
    for (size_t i = 1; i < items.size(); ++i) {
        const QModelIndex idx = m_model->IndexOf(items[i]);
        if (idx.isValid())
            selectionModel()->select(idx, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void ScenarioView::KeepSelectionAmongSiblings()
{
    if (m_trimming)
        return;
    const QModelIndex current = selectionModel()->currentIndex();
    QItemSelection away;
    for (const QModelIndex &idx : selectionModel()->selectedRows())
        if (!current.isValid() || idx.parent() != current.parent())
            away.select(idx, idx);
    if (away.isEmpty()) {
        // The cause of the prompt is gone: the selection keeps to siblings.
        if (std::exchange(m_siblingPromptShown, false))
            emit promptRequested(QString());
        return;
    }
    m_trimming = true;
    selectionModel()->select(away, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    m_trimming = false;
    // Said only when a line was added to the selection from elsewhere, not
    // when the cursor merely moved away (Ctrl+Home, Ctrl+End, Ctrl+arrows).
    const bool added = current.isValid() && selectionModel()->isRowSelected(current.row(), current.parent());
    if (added) {
        m_siblingPromptShown = true;
        emit promptRequested(tr("여러 줄은 한 줄의 형제끼리만 함께 선택됩니다"));
    } else if (std::exchange(m_siblingPromptShown, false)) {
        emit promptRequested(QString());
    }
}

void ScenarioView::SelectItem(TreeItem item)
{
    const QModelIndex idx = m_model->IndexOf(item);
    if (!idx.isValid())
        return;
    for (QModelIndex p = idx.parent(); p.isValid(); p = p.parent())
        expand(p);
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(idx);
}

void ScenarioView::JumpTo(TreeItem item)
{
    if (!m_doc || !m_doc->Tree().IsValid(item))
        return;
    m_nav.Jumped(SelectedItem(), item);
    SelectItem(item);
    emit commandStateChanged();
}

void ScenarioView::OnSelectionMoved()
{
    // Kept to siblings once the click or key has done all it does: a click
    // moves the current line before it selects, a key selects before it
    // moves the current line.
    if (!m_trimming && !m_trimPending) {
        m_trimPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_trimPending = false;
                KeepSelectionAmongSiblings();
            },
            Qt::QueuedConnection);
    }
    emit statusTextChanged(CommandIdText());
    emit commandStateChanged();
}

QString ScenarioView::CommandIdText() const
{
    const int record = m_doc ? m_doc->Tree().GetRecordIndex(SelectedItem()) : -1;
    if (record < 0)
        return QString();
    const size_t selected = SelectedItems().size();
    const QString id = tr("명령ID:%1").arg(record);
    return selected > 1 ? id + QLatin1Char(' ') + tr("(%1개 선택)").arg(selected) : id;
}

void ScenarioView::RefreshLines()
{
    // Line texts are made as they are drawn; only the widths seen go stale.
    m_widestLine = 0;
    scheduleDelayedItemsLayout();
    viewport()->update();
}

// ---- commands ----

bool ScenarioView::HandlesCommand(unsigned id) const
{
    switch (id) {
    case ID_EDIT_EDIT:
    case ID_EDIT_INSERT:
    case ID_EDIT_INSERT_SUBEVENT:
    case ID_EDIT_DELETE:
    case ID_EDIT_MOVE_UP:
    case ID_EDIT_MOVE_DOWN:
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
    case ID_EDIT_PASTE:
    case ID_EDIT_EXPAND_ALL:
    case ID_SEARCH_FIND:
    case ID_SEARCH_FIND_NEXT:
    case ID_EDIT_GOTO:
    case ID_EDIT_AIM_JUMP:
    case ID_SEARCH_GOTO_RECORD:
    case ID_SEARCH_VAR_LIST:
    case ID_OPTION_CHAR_LIST:
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO:
    case ID_SEARCH_BACK:
    case ID_SEARCH_FORWARD:
        return true;
    default:
        return false;
    }
}

bool ScenarioView::IsCommandEnabled(unsigned id) const
{
    if (!m_doc)
        return false;
    const TreeCommands cmds(*m_doc);
    const ScenarioTree &tree = m_doc->Tree();
    const TreeItem sel = SelectedItem();
    switch (id) {
    case ID_EDIT_DELETE:
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
        return cmds.CanEdit(sel) && cmds.AreSiblings(SelectedItems());
    case ID_EDIT_MOVE_UP:
        return cmds.CanMoveItems(SelectedItems(), false);
    case ID_EDIT_MOVE_DOWN:
        return cmds.CanMoveItems(SelectedItems(), true);
    case ID_EDIT_PASTE:
        return cmds.CanPaste(sel) || (cmds.CanEdit(sel) && SystemClipboard::HasCodes());
    case ID_EDIT_EXPAND_ALL:
        return cmds.CanExpandAll(sel);
    case ID_SEARCH_FIND_NEXT:
        return CanFindNext(tree, m_find);
    case ID_EDIT_GOTO:
        return CanGoto(tree, m_doc->GetScenario(), sel);
    case ID_EDIT_AIM_JUMP:
        return SelectedItems().size() == 1 && tree.IsValid(sel) && sel != tree.Root() &&
               m_doc->GetScenario().GetCode(tree.GetRecordIndex(sel)) == int64_t(CODE_JUMP);
    case ID_EDIT_EDIT:
    case ID_EDIT_INSERT:
    case ID_EDIT_INSERT_SUBEVENT:
        return cmds.CanEdit(sel);
    case ID_SEARCH_FIND:
    case ID_SEARCH_VAR_LIST:
    case ID_SEARCH_GOTO_RECORD:
        return CanFind(tree);
    case ID_OPTION_CHAR_LIST:
        return true;
    case ID_EDIT_UNDO:
        return m_doc->History().CanUndo();
    case ID_EDIT_REDO:
        return m_doc->History().CanRedo();
    case ID_SEARCH_BACK:
        return m_nav.CanBack(tree, sel);
    case ID_SEARCH_FORWARD:
        return m_nav.CanForward(tree);
    default:
        return false;
    }
}

void ScenarioView::OnCommand(unsigned id)
{
    if (!IsCommandEnabled(id))
        return;
    switch (id) {
    case ID_EDIT_EDIT:
        EditSelected();
        break;
    case ID_EDIT_INSERT:
        InsertOnSelected(false);
        break;
    case ID_EDIT_INSERT_SUBEVENT:
        InsertOnSelected(true);
        break;
    case ID_SEARCH_FIND:
        FindFromChosenCode();
        break;
    case ID_SEARCH_VAR_LIST:
        if (const TreeItem item = ChooseVariableUse(this, m_doc->Tree(), m_doc->GetScenario()); item != NO_ITEM)
            JumpTo(item);
        break;
    case ID_OPTION_CHAR_LIST:
        EditCharacterTable(this, &m_doc->GetScenario(), m_game);
        break;
    case ID_EDIT_DELETE:
        RemoveSelected(false);
        break;
    case ID_EDIT_MOVE_UP:
        MoveSelected(false);
        break;
    case ID_EDIT_MOVE_DOWN:
        MoveSelected(true);
        break;
    case ID_EDIT_CUT:
        RemoveSelected(true);
        break;
    case ID_EDIT_COPY:
        CopySelected();
        break;
    case ID_EDIT_PASTE:
        PasteOnSelected();
        break;
    case ID_EDIT_EXPAND_ALL:
        ExpandAllUnderSelected();
        break;
    case ID_SEARCH_FIND_NEXT:
        FindNextFromSelected();
        break;
    case ID_EDIT_GOTO:
        GotoFromSelected();
        break;
    case ID_EDIT_AIM_JUMP:
        m_aimer->Start(SelectedItem());
        break;
    case ID_SEARCH_GOTO_RECORD:
        GoToRecordFromDialog();
        break;
    case ID_EDIT_UNDO:
        SelectItem(m_doc->History().Undo());
        break;
    case ID_EDIT_REDO:
        SelectItem(m_doc->History().Redo());
        break;
    case ID_SEARCH_BACK:
        SelectItem(m_nav.Back(m_doc->Tree(), SelectedItem()));
        break;
    case ID_SEARCH_FORWARD:
        SelectItem(m_nav.Forward(m_doc->Tree()));
        break;
    default:
        return;
    }
    // The clipboard, the selection or the tree may have changed.
    emit commandStateChanged();
}

void ScenarioView::ShowRefusal(const QString &text)
{
    ShowMessage(this, QMessageBox::Critical, text);
}

TreeItem ScenarioView::NeighbourAfterRemoval(TreeItem item) const
{
    const ScenarioTree &tree = m_doc->Tree();
    if (const TreeItem next = tree.NextSibling(item); next != NO_ITEM)
        return next;
    if (const TreeItem prev = tree.PrevSibling(item); prev != NO_ITEM)
        return prev;
    return tree.Parent(item);
}

ScenarioView::~ScenarioView() = default;

CodeEditDialog &ScenarioView::EditDialog()
{
    // Made when first needed and kept: the code choice remembers the code
    // picked last. It lays out in the tree's font.
    if (!m_editDialog) {
        m_editDialog = std::make_unique<CodeEditDialog>(m_game);
        m_editDialog->SetLayoutFont(font());
    }
    return *m_editDialog;
}

void ScenarioView::EditSelected()
{
    const TreeItem sel = SelectedItem();
    TreeCommands cmds(*m_doc);
    if (!cmds.EditOpensDialog(sel))
        return;
    CodeEditDialog &dlg = EditDialog();
    dlg.SetRecord(&m_doc->GetScenario(), m_doc->Tree().GetRecordIndex(sel));
    // A jump's target box: what it takes, the line it leads to, the list.
    dlg.SetJumpTargets(JumpTargetsOf(*m_doc, m_game));
    if (dlg.DoModal(this) != QDialog::Accepted || !dlg.Changed())
        return;
    // One undoable step; the line shows the new values.
    const CommandResult r = cmds.ReplaceParams(sel, dlg.EditedParams());
    if (r.Refused())
        ShowRefusal(r.refusal);
}

int ScenarioView::ChooseCode(bool forFind, std::function<bool(int)> offer)
{
    CodeEditDialog &dlg = EditDialog();
    dlg.SetCodeChoice(forFind ? CodeEditDialog::Choice::Find : CodeEditDialog::Choice::Insert, std::move(offer));
    if (dlg.DoModal(this) != QDialog::Accepted)
        return -1;
    return dlg.ChosenCode();
}

void ScenarioView::InsertOnSelected(bool subEvent)
{
    const TreeItem sel = SelectedItem();
    TreeCommands cmds(*m_doc);
    CommandResult r;
    if (subEvent) {
        r = cmds.CheckInsertSubEvent(sel);
        if (!r.Refused() && r.item == NO_ITEM)
            return;
        if (!r.Refused()) {
            // Only the codes that can head a sub-event are offered.
            const int code = ChooseCode(false, [](int c) { return TreeCommands::SubEventHeadRefusal(c) == nullptr; });
            if (code == -1)
                return;
            r = cmds.InsertSubEvent(sel, code);
        }
    } else {
        const TreeCommands::InsertMode mode = cmds.InsertModeFor(sel);
        if (mode == TreeCommands::InsertMode::Nothing)
            return;
        int code = -1;
        if (mode == TreeCommands::InsertMode::NeedsCode && (code = ChooseCode(false)) == -1)
            return;
        r = cmds.Insert(sel, code);
    }
    if (r.Refused())
        ShowRefusal(r.refusal);
    else if (r.item != NO_ITEM)
        SelectItem(r.item);
}

void ScenarioView::FindFromChosenCode()
{
    const int code = ChooseCode(true);
    if (code == -1)
        return;
    const CommandResult r = Find(m_doc->Tree(), m_doc->GetScenario(), m_find, code);
    if (r.Refused())
        ShowRefusal(r.refusal);
    else if (r.item != NO_ITEM)
        JumpTo(r.item);
}

void ScenarioView::RemoveSelected(bool cut)
{
    // The line after the removed one takes the selection as the tree tells
    // the model about the removal.
    TreeCommands cmds(*m_doc);
    const std::vector<TreeItem> items = SelectedItems();
    // The lines are read before the cut takes the items away.
    const QString text = cut ? ItemsListing(m_game, m_doc->Tree(), m_doc->GetScenario(), items) : QString();
    const CommandResult r = cut ? cmds.CutItems(items) : cmds.DeleteItems(items);
    if (r.Refused())
        ShowRefusal(r.refusal);
    else if (cut)
        SystemClipboard::Publish(m_doc->Clipboard(), text);
}

void ScenarioView::CopySelected()
{
    const std::vector<TreeItem> items = SelectedItems();
    TreeCommands(*m_doc).CopyItems(items);
    SystemClipboard::Publish(m_doc->Clipboard(), ItemsListing(m_game, m_doc->Tree(), m_doc->GetScenario(), items));
}

void ScenarioView::MoveSelected(bool down)
{
    const CommandResult r = TreeCommands(*m_doc).MoveItems(SelectedItems(), down);
    if (r.Refused())
        ShowRefusal(r.refusal);
    else
        SelectItems(r.items);
}

void ScenarioView::PasteOnSelected()
{
    const TreeItem target = SelectedItem();
    // Items copied in another running editor come by the system clipboard;
    // a copy that does not read is refused as a whole, nothing pasted.
    QString why;
    if (!SystemClipboard::TakeForeign(m_doc->Clipboard(), &why) && !why.isEmpty()) {
        ShowRefusal(tr("클립보드의 코드를 읽을 수 없습니다: %1").arg(why));
        return;
    }
    const CommandResult r = TreeCommands(*m_doc).PasteSubtree(target);
    if (r.Refused())
        ShowRefusal(r.refusal);
    else
        SelectItem(target);   // the pasted subtree sits before it; the selection stays
}

void ScenarioView::ExpandAllUnderSelected()
{
    std::vector<TreeItem> items;
    for (TreeItem top : SelectedItems()) {
        const std::vector<TreeItem> under = TreeCommands(*m_doc).ExpandAllItems(top);
        items.insert(items.end(), under.begin(), under.end());
    }
    // One layout and one repaint for the whole subtree.
    setUpdatesEnabled(false);
    scheduleDelayedItemsLayout();
    for (TreeItem it : items)
        expand(m_model->IndexOf(it));
    setUpdatesEnabled(true);
    viewport()->update();
}

void ScenarioView::FindNextFromSelected()
{
    const CommandResult r = FindNext(m_doc->Tree(), m_doc->GetScenario(), m_find, SelectedItem());
    if (r.Refused())
        ShowRefusal(r.refusal);
    else
        JumpTo(r.item);
}

bool ScenarioView::IsAimingJump() const
{
    return m_aimer->IsAiming();
}

bool ScenarioView::GoToRecord(int64_t record)
{
    const CommandResult r = ItemOfRecord(m_doc->Tree(), record);
    if (r.Refused()) {
        ShowRefusal(r.refusal);
        return false;
    }
    JumpTo(r.item);
    return true;
}

void ScenarioView::GoToRecordFromDialog()
{
    const ScenarioTree &tree = m_doc->Tree();
    GotoRecordDialog dlg(
        [this, &tree](int64_t record) {
            const CommandResult r = ItemOfRecord(tree, record);
            if (r.Refused())
                return GotoRecordDialog::Preview{QString(), r.refusal};
            return GotoRecordDialog::Preview{m_model->IndexOf(r.item).data().toString(), QString()};
        },
        this);
    const bool chosen = dlg.exec() == QDialog::Accepted;
    // The keyboard comes back to the tree, where the record now is.
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    if (chosen)
        GoToRecord(dlg.Record());
}

void ScenarioView::GotoFromSelected()
{
    const CommandResult r = Goto(m_doc->Tree(), m_doc->GetScenario(), SelectedItem());
    if (r.Refused())
        ShowRefusal(r.refusal);
    else
        JumpTo(r.item);
}

// ---- dragging ----

namespace {

// Which view a drag comes from: this process and that view.
const QString DRAG_SOURCE_MIME = QStringLiteral("application/x-quillmark-drag-source");

QByteArray SourceId(const ScenarioView *view)
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' + QByteArray::number(quintptr(view));
}

} // namespace

QMimeData *ScenarioView::DragData() const
{
    const std::vector<TreeItem> items = SelectedItems();
    TreeCommands cmds(*m_doc);
    if (items.empty() || !cmds.AreSiblings(items) || items.front() == m_doc->Tree().Root())
        return nullptr;
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(SystemClipboard::CODES_MIME), cmds.ItemsAsClipboard(items).ToBytes());
    data->setText(ItemsListing(m_game, m_doc->Tree(), m_doc->GetScenario(), items));
    data->setData(DRAG_SOURCE_MIME, SourceId(this));
    return data;
}

void ScenarioView::startDrag(Qt::DropActions)
{
    QMimeData *data = DragData();
    if (!data)
        return;
    // A move within the document, a copy anywhere else or with Ctrl.
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    if (m_dragHook) {
        m_dragHook(data, actions);
        delete data;
        return;
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // The drop does the work, in its own document: nothing is left to do here.
    drag->exec(actions, Qt::MoveAction);
}

ScenarioView::DropPlan ScenarioView::PlanDrop(const QMimeData *data, const QPoint &pos,
                                                     Qt::KeyboardModifiers modifiers)
{
    DropPlan plan;
    if (!data || !data->hasFormat(QString::fromLatin1(SystemClipboard::CODES_MIME)))
        return plan;
    plan.target = m_model->ItemAt(indexAt(pos));
    const bool mine = data->data(DRAG_SOURCE_MIME) == SourceId(this);
    TreeCommands cmds(*m_doc);
    if (mine && !(modifiers & Qt::ControlModifier)) {
        plan.action = Qt::MoveAction;
        plan.refusal = cmds.DropRefusal(SelectedItems(), plan.target);
    } else {
        plan.action = Qt::CopyAction;
        CodeClipboard clip;
        QString why;
        if (!clip.FromBytes(data->data(QString::fromLatin1(SystemClipboard::CODES_MIME)), &why))
            plan.refusal = tr("클립보드의 코드를 읽을 수 없습니다: %1").arg(why);
        else
            plan.refusal = cmds.DropRefusal(clip, plan.target);
    }
    return plan;
}

void ScenarioView::dragEnterEvent(QDragEnterEvent *event)
{
    // Files go on to the window, which opens them.
    if (!event->mimeData()->hasFormat(QString::fromLatin1(SystemClipboard::CODES_MIME))) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void ScenarioView::dragMoveEvent(QDragMoveEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const DropPlan plan = PlanDrop(event->mimeData(), pos, event->modifiers());
    const QModelIndex line = indexAt(pos);
    if (m_dropLine != QPersistentModelIndex(line)) {
        m_dropLine = line;
        viewport()->update();
    }
    if (plan.action == Qt::IgnoreAction || !plan.refusal.isNull()) {
        // The cursor says no; the status bar says why.
        event->ignore(visualRect(line));
        if (!plan.refusal.isEmpty())
            emit promptRequested(plan.refusal);
        return;
    }
    emit promptRequested(plan.action == Qt::MoveAction ? tr("놓으면 이 줄 앞으로 옮김 (Ctrl: 복사)")
                                                       : tr("놓으면 이 줄 앞에 복사함"));
    event->setDropAction(plan.action);
    event->accept(visualRect(line));
}

void ScenarioView::dragLeaveEvent(QDragLeaveEvent *event)
{
    emit promptRequested(QString());   // the drag's hint ends with it
    m_dropLine = QPersistentModelIndex();
    viewport()->update();
    QTreeView::dragLeaveEvent(event);
}

void ScenarioView::dropEvent(QDropEvent *event)
{
    emit promptRequested(QString());   // the drag's hint ends with it
    m_dropLine = QPersistentModelIndex();
    viewport()->update();
    const DropPlan plan = PlanDrop(event->mimeData(), event->position().toPoint(), event->modifiers());
    if (plan.action == Qt::IgnoreAction || !plan.refusal.isNull()) {
        event->ignore();
        return;
    }
    TreeCommands cmds(*m_doc);
    CommandResult r;
    if (plan.action == Qt::MoveAction) {
        const std::vector<TreeItem> items = SelectedItems();
        r = cmds.DropMove(items, plan.target);
    } else if (event->mimeData()->data(DRAG_SOURCE_MIME) == SourceId(this)) {
        // Copied within the document: as Paste does here.
        r = cmds.DropCopy(plan.target, cmds.ItemsAsClipboard(SelectedItems()));
    } else {
        CodeClipboard clip;
        clip.FromBytes(event->mimeData()->data(QString::fromLatin1(SystemClipboard::CODES_MIME)));
        r = cmds.DropCopy(plan.target, clip);
    }
    if (r.Refused()) {
        event->ignore();
        ShowRefusal(r.refusal);
        return;
    }
    event->setDropAction(plan.action);
    event->accept();
    // The dropped lines selected, as they now stand.
    std::vector<TreeItem> dropped;
    for (TreeItem it = r.item; it != NO_ITEM && it != plan.target; it = m_doc->Tree().NextSibling(it))
        dropped.push_back(it);
    SelectItems(dropped);
    emit commandStateChanged();
}

void ScenarioView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    if (!m_dropLine.isValid())
        return;
    // The drop goes before the line: a bar along its top edge.
    const QRect r = visualRect(m_dropLine);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(r.left(), r.top(), viewport()->width(), r.top());
}

// ---- mouse and keys ----

void ScenarioView::contextMenuEvent(QContextMenuEvent *event)
{
    QModelIndex idx;
    QPoint globalPos = event->globalPos();
    if (event->reason() == QContextMenuEvent::Mouse) {
        idx = indexAt(event->pos());
        if (!idx.isValid())
            return;   // empty space: no menu, the selection stays
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        // From the keyboard: the menu of the selected line, under it.
        idx = m_model->IndexOf(SelectedItem());
        if (!idx.isValid())
            return;
        scrollTo(idx);
        const QRect r = visualRect(idx);
        globalPos = viewport()->mapToGlobal(QPoint(r.left() + r.height(), r.bottom()));
    }
    event->accept();
    emit contextMenuRequested(globalPos);
}

void ScenarioView::mousePressEvent(QMouseEvent *event)
{
    // The mouse's back and forward buttons walk the jumps, as in a browser;
    // the line under the pointer is not selected.
    if (event->button() == Qt::BackButton || event->button() == Qt::ForwardButton) {
        OnCommand(event->button() == Qt::BackButton ? ID_SEARCH_BACK : ID_SEARCH_FORWARD);
        event->accept();
        return;
    }
    // A click below the last line leaves the selection as it is, as the
    // commands need one.
    if (!indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void ScenarioView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (indexAt(event->position().toPoint()).isValid() && event->button() == Qt::LeftButton)
        OnCommand(ID_EDIT_EDIT);
    // Then the tree's own handling: a double click also opens or closes the line.
    QTreeView::mouseDoubleClickEvent(event);
}

void ScenarioView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnCommand(ID_EDIT_EDIT);
        event->accept();
        return;
    }
    // The item view would put the line's text on the system clipboard; copying
    // here means the scenario's own clipboard.
    if (event->matches(QKeySequence::Copy)) {
        OnCommand(ID_EDIT_COPY);
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ScenarioView::focusInEvent(QFocusEvent *event)
{
    QTreeView::focusInEvent(event);
    viewport()->update();   // the selected line changes between highlight and its colour
}

void ScenarioView::focusOutEvent(QFocusEvent *event)
{
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

void ScenarioView::changeEvent(QEvent *event)
{
    QTreeView::changeEvent(event);
    // Code names and choices are shown in the language in use: the rows in
    // sight are read again, and the width of the lines measured again.
    if (event->type() == QEvent::LanguageChange) {
        updateGeometries();
        viewport()->update();
    }
}
