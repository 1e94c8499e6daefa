/*
 * Shows captioned values in a two-column tree, by category or as one alphabetical list, with the
 * selected item's description below. Categories own the items, while rows are throwaway views: a
 * rebuild deletes them all and links new ones to the items in both directions. A finished edit
 * passes from the delegate to the grid, then to the item, which decides what it accepts, and back
 * to the row before a signal goes out. Adding, relabelling and reordering all rebuild, and an open
 * editor is committed first so that its text is not lost.
 */
#include "propertygrid.h"

#include <algorithm>

#include <QCoreApplication>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The item's address is kept as an integer in column 0. Category rows store none, so reading it
// there yields null, which is how the two sorts of row are told apart.
constexpr int ITEM_ROLE = Qt::UserRole + 1;
constexpr int VALUE_COLUMN = 1;
}   // namespace

// ---------------------------------------------------------------- items

PropertyGridItem::PropertyGridItem(const QString &caption, const QString &value)
    : m_caption(caption), m_value(value)
{
}

// Changes only the text held for display; a bound variable is the derived item's business. An item
// not yet in a grid has no row to refresh.
void PropertyGridItem::SetValue(const QString &text)
{
    m_value = text;
    if (m_grid)
        m_grid->RefreshItem(this);
}

PropertyGridNumberItem::PropertyGridNumberItem(const QString &caption, uint32_t *bound)
    : PropertyGridItem(caption, QString::number(*bound)), m_bound(bound)
{
}

void PropertyGridNumberItem::SetNumber(uint32_t n)
{
    *m_bound = n;
    SetValue(QString::number(n));
}

// Takes an unsigned 32-bit number with blanks around it allowed, so " 12 " stores 12. An empty
// text or "12x" fails and the bound number is shown again.
void PropertyGridNumberItem::OnValueChanged(const QString &text)
{
    bool ok = false;
    const uint32_t n = text.trimmed().toUInt(&ok);
    if (ok)
        SetNumber(n);
    else
        SetValue(QString::number(*m_bound));
}

// ---------------------------------------------------------------- editing

class PropertyGridDelegate : public QStyledItemDelegate
{
public:
    explicit PropertyGridDelegate(PropertyGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        PropertyGridItem *item = Item(index);
        // Returning null keeps the cell closed, which covers the caption column, category rows and
        // items that are not editable.
        if (index.column() != VALUE_COLUMN || !item || !item->IsEditable())
            return nullptr;
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        edit->setAccessibleName(item->GetCaption());
        // The function is const, hence the mutable member. QPointer turns null by itself once the
        // view deletes the editor.
        m_editor = edit;
        return edit;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *edit = static_cast<QLineEdit *>(editor);
        // Skipped while StartWithText opens the editor, because the typed text takes the place of
        // the old value.
        if (PropertyGridItem *item = Item(index); item && !m_pendingText) {
            edit->setText(item->GetValue());
            edit->selectAll();
        }
    }
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        // The item decides what it takes; the model only shows the result.
        if (PropertyGridItem *item = Item(index))
            m_grid->Commit(item, static_cast<QLineEdit *>(editor)->text());
    }

    // The view hides a closed editor and deletes it later, so a pointer that is still set does not
    // prove that editing goes on.
    bool Editing() const { return m_editor && m_editor->isVisible(); }
    // Takes what is typed in the open editor and closes it.
    void FinishEditing()
    {
        if (!Editing())
            return;
        QLineEdit *editor = m_editor;
        // The view answers commitData by calling setModelData, which takes the text. closeEditor
        // alone would drop it, so the order matters.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

    // Typing on a row starts editing with the typed character.
    void StartWithText(QTreeWidget *tree, QTreeWidgetItem *row, const QString &text)
    {
        m_pendingText = true;
        tree->editItem(row, VALUE_COLUMN);
        m_pendingText = false;
        // setText leaves the cursor behind the character, so the next keys continue the number
        // instead of replacing it.
        if (m_editor)
            m_editor->setText(text);
    }

private:
    PropertyGridItem *Item(const QModelIndex &index) const
    {
        // Only column 0 carries the pointer, so an index in the value column first moves to its
        // sibling.
        return reinterpret_cast<PropertyGridItem *>(index.siblingAtColumn(0).data(ITEM_ROLE).value<quintptr>());
    }
    PropertyGrid *m_grid;
    mutable QPointer<QLineEdit> m_editor;
    bool m_pendingText = false;
};

// ---------------------------------------------------------------- grid

PropertyGrid::PropertyGrid(QWidget *parent) : QWidget(parent)
{
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(2);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setUniformRowHeights(true);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only mouse triggers are set here; the keys that start editing are handled in eventFilter.
    m_tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnWidth(0, 120);
    m_tree->setItemDelegate(new PropertyGridDelegate(this));
    m_tree->setAccessibleName(QCoreApplication::translate("PropertyGrid", "속성"));
    m_tree->installEventFilter(this);
    setFocusProxy(m_tree);

    m_descCaption = new QLabel(this);
    QFont bold = m_descCaption->font();
    bold.setBold(true);
    m_descCaption->setFont(bold);
    m_descText = new QLabel(this);
    m_descText->setWordWrap(true);
    m_descText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *desc = new QWidget(this);
    desc->setAccessibleName(QCoreApplication::translate("PropertyGrid", "설명"));
    auto *descLayout = new QVBoxLayout(desc);
    descLayout->setContentsMargins(4, 4, 4, 4);
    descLayout->addWidget(m_descCaption);
    descLayout->addWidget(m_descText, 1);
    desc->setMinimumHeight(fontMetrics().height() * 4);
    desc->setBackgroundRole(QPalette::Window);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_tree, 1);
    layout->addWidget(desc);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { ShowDescription(); });
    // Rows do not survive a rebuild, so the open or closed state is copied to the category, from
    // which Rebuild restores it.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *row) {
        for (Category &c : m_categories)
            if (c.row == row)
                c.expanded = true;
    });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *row) {
        for (Category &c : m_categories)
            if (c.row == row)
                c.expanded = false;
    });
    ShowDescription();
}

PropertyGrid::~PropertyGrid() = default;

// The returned index is the category's handle. Categories are only appended, so it stays valid,
// and a new one starts collapsed.
int PropertyGrid::AddCategory(const QString &caption)
{
    m_categories.push_back({caption, nullptr, false, {}});
    Rebuild();
    return int(m_categories.size()) - 1;
}

// Takes ownership. The returned pointer stays valid when the vectors grow, because only the
// unique_ptr moves, not the item. An unknown category index throws from at().
PropertyGridItem *PropertyGrid::AddItem(int category, std::unique_ptr<PropertyGridItem> item)
{
    PropertyGridItem *p = item.get();
    p->m_grid = this;
    m_categories.at(size_t(category)).items.push_back(std::move(item));
    Rebuild();
    return p;
}

// Stores the text only; the row shows it after the next rebuild.
void PropertyGrid::SetCategoryCaption(int category, const QString &caption)
{
    m_categories.at(size_t(category)).caption = caption;
}

void PropertyGrid::Relabel()
{
    Rebuild();
}

void PropertyGrid::ExpandCategory(int category)
{
    Category &c = m_categories.at(size_t(category));
    // Set even without a row, as in the alphabetical view, so that the category opens when the
    // grouped view returns.
    c.expanded = true;
    if (c.row)
        c.row->setExpanded(true);
}

// False throughout the alphabetical view, where categories have no rows, whatever state is
// remembered for them.
bool PropertyGrid::IsCategoryExpanded(int category) const
{
    const Category &c = m_categories.at(size_t(category));
    return c.row && c.row->isExpanded();
}

void PropertyGrid::SetSortOrder(SortOrder order)
{
    if (order == m_order)
        return;
    m_order = order;
    Rebuild();
}

// The row has no parent yet, and the caller must insert it into the tree, which then owns it.
QTreeWidgetItem *PropertyGrid::NewRow(PropertyGridItem *item)
{
    auto *row = new QTreeWidgetItem;
    row->setData(0, ITEM_ROLE, QVariant::fromValue(quintptr(item)));
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (item->IsEditable())
        flags |= Qt::ItemIsEditable;
    row->setFlags(flags);
    item->m_row = row;
    return row;
}

void PropertyGrid::Rebuild()
{
    // A value being typed is taken before its row goes.
    static_cast<PropertyGridDelegate *>(m_tree->itemDelegate())->FinishEditing();
    // Remembered by item, since its row is about to be deleted. A selected category row gives null
    // here and is not selected again.
    PropertyGridItem *selected = SelectedItem();
    // The row pointers are cleared before the tree deletes the rows, so a handler running
    // meanwhile finds null and not a dangling pointer.
    for (Category &c : m_categories) {
        c.row = nullptr;
        for (auto &it : c.items)
            it->m_row = nullptr;
    }
    m_tree->clear();
    std::vector<PropertyGridItem *> all;
    if (m_order == Categorized) {
        m_tree->setRootIsDecorated(true);
        for (Category &c : m_categories) {
            // Created inside the tree because spanning and expanding act only on a row that
            // belongs to one.
            auto *row = new QTreeWidgetItem(m_tree);
            row->setText(0, c.caption);
            row->setData(0, Qt::AccessibleTextRole, c.caption);
            row->setFirstColumnSpanned(true);
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            QFont bold = row->font(0);
            bold.setBold(true);
            row->setFont(0, bold);
            row->setBackground(0, palette().brush(QPalette::Button));
            c.row = row;
            for (auto &it : c.items) {
                row->addChild(NewRow(it.get()));
                all.push_back(it.get());
            }
            row->setExpanded(c.expanded);
        }
    } else {
        m_tree->setRootIsDecorated(false);
        for (Category &c : m_categories)
            for (auto &it : c.items)
                all.push_back(it.get());
        // Only the list of pointers is sorted, so the order within the categories is untouched for
        // the grouped view. Being stable, the sort keeps equal captions in category order.
        std::stable_sort(all.begin(), all.end(), [](PropertyGridItem *a, PropertyGridItem *b) {
            // Hangul syllables are encoded in dictionary order, so code
            // points sort Korean captions as a reader expects, on any locale.
            return a->GetCaption().compare(b->GetCaption(), Qt::CaseInsensitive) < 0;
        });
        for (PropertyGridItem *it : all)
            m_tree->addTopLevelItem(NewRow(it));
    }
    // The caption column fits the longest caption; the pane asks for the
    // width that shows it beside the values (ContentWidth). A narrower pane
    // elides a caption, whose tool tip is whole.
    int captionWidth = 0;
    for (PropertyGridItem *it : all)
        captionWidth = std::max(captionWidth, m_tree->fontMetrics().horizontalAdvance(it->GetCaption()));
    // A grouped item sits two indentations deep, a flat one only one. With a longest caption of 80
    // pixels and an indentation of 20, the column is 132 wide grouped and 112 wide flat.
    m_captionColumn = captionWidth + m_tree->indentation() * (m_order == Categorized ? 2 : 1) + 12;
    m_tree->setColumnWidth(0, m_captionColumn);
    // Runs once the rows are in the tree, because setItemWidget needs a row that has a place
    // there.
    for (PropertyGridItem *it : all) {
        RefreshItem(it);
        if (it->HasInplaceButton())
            AddButton(it);
    }
    // Rebuilding emptied the tree and with it the current row, so the remembered item is selected
    // again through its new row.
    if (selected)
        SelectItem(selected);
    ShowDescription();
}

// The tree takes over the cell widget and drops it with its row, so a rebuild has to make a new
// one. The stretch pushes the button to the right edge.
void PropertyGrid::AddButton(PropertyGridItem *item)
{
    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    auto *button = new QToolButton(cell);
    button->setText(QStringLiteral("..."));
    button->setAccessibleName(QCoreApplication::translate("PropertyGrid", "%1 찾아보기").arg(item->GetCaption()));
    button->setToolTip(QCoreApplication::translate("PropertyGrid", "찾아보기 (Enter)"));
    button->setFocusPolicy(Qt::NoFocus);   // Enter on the row does the same
    button->setAutoRaise(false);
    layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, item] {
        // The button takes no focus, and clicking it does not select the row, so this brings the
        // selection and description to the item concerned.
        SelectItem(item);
        item->OnInplaceButtonDown();
    });
    m_tree->setItemWidget(item->m_row, VALUE_COLUMN, cell);
}

void PropertyGrid::RefreshItem(PropertyGridItem *item)
{
    QTreeWidgetItem *row = item->m_row;
    // An item without a row is passed over; the next rebuild shows its current texts.
    if (!row)
        return;
    row->setText(0, item->GetCaption());
    row->setToolTip(0, item->GetCaption());
    row->setText(VALUE_COLUMN, item->GetValue());
    row->setData(0, Qt::AccessibleTextRole, item->GetCaption());
    // An empty value is announced with a word for none, while the visible cell stays blank.
    row->setData(VALUE_COLUMN, Qt::AccessibleTextRole,
                 item->GetValue().isEmpty() ? QCoreApplication::translate("PropertyGrid", "(없음)") : item->GetValue());
    row->setData(0, Qt::AccessibleDescriptionRole, item->GetDescription());
    row->setData(VALUE_COLUMN, Qt::AccessibleDescriptionRole, item->GetDescription());
    row->setToolTip(VALUE_COLUMN, item->GetValue());
    if (item == SelectedItem())
        ShowDescription();
}

// The signal is sent even when the item refused the text, so a listener has to read the item's
// value rather than assume that it changed.
void PropertyGrid::Commit(PropertyGridItem *item, const QString &text)
{
    item->OnValueChanged(text);
    RefreshItem(item);   // shows the old value again when the text was refused
    emit valueChanged(item);
}

PropertyGridItem *PropertyGrid::ItemOfRow(const QTreeWidgetItem *row) const
{
    return row ? reinterpret_cast<PropertyGridItem *>(row->data(0, ITEM_ROLE).value<quintptr>()) : nullptr;
}

// Follows the order of the tree and includes items inside collapsed categories, since the iterator
// does not look at expansion.
std::vector<PropertyGridItem *> PropertyGrid::ShownItems() const
{
    std::vector<PropertyGridItem *> list;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (PropertyGridItem *item = ItemOfRow(*it))
            list.push_back(item);
    return list;
}

// The match is exact and against the current captions, so it depends on the language in use. The
// first match in category order is returned, or null.
PropertyGridItem *PropertyGrid::FindItem(const QString &caption) const
{
    for (const Category &c : m_categories)
        for (const auto &it : c.items)
            if (it->GetCaption() == caption)
                return it.get();
    return nullptr;
}

PropertyGridItem *PropertyGrid::SelectedItem() const
{
    return ItemOfRow(m_tree->currentItem());
}

void PropertyGrid::SelectItem(PropertyGridItem *item)
{
    // A null item, or one without a row, leaves the selection as it is.
    if (item && item->m_row) {
        m_tree->setCurrentItem(item->m_row, 0);
        m_tree->scrollToItem(item->m_row);
    }
}

// Reads the cell and not the item, so it returns what is on the screen, or an empty string for an
// item without a row.
QString PropertyGrid::ShownValue(const PropertyGridItem *item) const
{
    return item->m_row ? item->m_row->text(VALUE_COLUMN) : QString();
}

QString PropertyGrid::DescriptionShown() const
{
    return m_descText->text();
}

// A category row shows its caption with no description, and with no current row both labels are
// emptied.
void PropertyGrid::ShowDescription()
{
    if (PropertyGridItem *item = SelectedItem()) {
        m_descCaption->setText(item->GetCaption());
        m_descText->setText(item->GetDescription());
    } else {
        const QTreeWidgetItem *row = m_tree->currentItem();
        m_descCaption->setText(row ? row->text(0) : QString());
        m_descText->clear();
    }
}

bool PropertyGrid::eventFilter(QObject *watched, QEvent *event)
{
    // While an editor is open the keys belong to it, so the shortcuts below apply only to a row at
    // rest.
    if (watched == m_tree && event->type() == QEvent::KeyPress &&
        !static_cast<PropertyGridDelegate *>(m_tree->itemDelegate())->Editing()) {
        auto *key = static_cast<QKeyEvent *>(event);
        QTreeWidgetItem *row = m_tree->currentItem();
        PropertyGridItem *item = ItemOfRow(row);
        // On a category row the tree keeps its own keys, among them those that expand and
        // collapse.
        if (!item)
            return false;
        // Shift is left out on purpose of the test, so a capital letter still counts as typing.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
        case Qt::Key_F4:
            // A browse button takes precedence over editing in place.
            if (item->HasInplaceButton())
                item->OnInplaceButtonDown();
            else if (item->IsEditable())
                m_tree->editItem(row, VALUE_COLUMN);
            // The key is consumed even when the item offers neither action, so Enter does not
            // travel on from the tree.
            return true;
        default:
            // Typing 7 on an editable row opens its editor holding "7". Blanks are excluded and
            // stay with the tree.
            if (plain && item->IsEditable() && !key->text().isEmpty() && key->text().at(0).isPrint() &&
                !key->text().at(0).isSpace()) {
                static_cast<PropertyGridDelegate *>(m_tree->itemDelegate())->StartWithText(m_tree, row, key->text());
                return true;
            }
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Adds up the caption column, the value, the button, the scroll bar and both frame edges. It
// relies on the column width computed by the last rebuild.
int PropertyGrid::ContentWidth() const
{
    const QFontMetrics fm = m_tree->fontMetrics();
    // Ten digits are enough for the largest unsigned 32-bit number, 4294967295; a longer text such
    // as a path may not fit.
    const int value = fm.horizontalAdvance(QStringLiteral("0000000000")) + 12;
    const int button = fm.height() + 12;   // the in-place "..." button
    return m_captionColumn + value + button + m_tree->verticalScrollBar()->sizeHint().width() + 2 * m_tree->frameWidth();
}
