/*
 * Shows the scenario's variable uses as a two-column table and turns the picked row into a tree
 * item. ChooseVariableUse collects the uses, lends them to the dialog by pointer and maps the
 * index it gets back to an item. m_order lists indexes into the uses in display order, and each
 * row carries its index in Qt::UserRole of column 0, so a pick keeps its meaning whatever the
 * sort. SetUses comes before DoModal, because InitDialog sizes m_order from the uses.
 */
#include "varlistdialog.h"

#include <numeric>

#include <QCoreApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include "messages.h"

VarListDialog::VarListDialog(QWidget *parent) : AlignedDialog(QCoreApplication::translate("VarListDialog", "결정"), QCoreApplication::translate("VarListDialog", "취소"), parent)
{
    setWindowTitle(QCoreApplication::translate("VarListDialog", "변량도표"));
    m_listVars = new QTreeWidget(this);
    m_listVars->setColumnCount(2);
    m_listVars->setHeaderLabels({QCoreApplication::translate("VarListDialog", "변량"), QCoreApplication::translate("VarListDialog", "용도")});
    m_listVars->setRootIsDecorated(false);
    m_listVars->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listVars->setAllColumnsShowFocus(true);
    m_listVars->setUniformRowHeights(true);
    m_listVars->setAccessibleName(QCoreApplication::translate("VarListDialog", "변량도표"));
    m_listVars->header()->setSectionsClickable(true);
    m_listVars->header()->setSectionsMovable(false);
    connect(m_listVars->header(), &QHeaderView::sectionClicked, this, &VarListDialog::OnColumnClick);
    connect(m_listVars, &QTreeWidget::itemActivated, this, [this] { accept(); });
}

int VarListDialog::DoModal(QWidget *owner)
{
    InitDialog();
    SetOwnerWindow(owner);
    return exec();
}

void VarListDialog::InitDialog()
{
    ResetLayout();
    // An opening that ends in Cancel then reports no pick instead of the one from an earlier
    // opening.
    m_selected = -1;
    m_sorter.Reset();
    const int u = m_listVars->fontMetrics().horizontalAdvance(QLatin1Char('1'));
    m_listVars->setColumnWidth(0, 10 * u);
    m_listVars->setColumnWidth(1, 20 * u);
    // Starts in collection order: three uses give 0, 1, 2; without uses the order is empty.
    m_order.resize(m_uses ? m_uses->size() : 0);
    std::iota(m_order.begin(), m_order.end(), 0);
    FillRows();
    PlaceControl(m_listVars, 200, 10 * Layout().m_rowHeight);
    NewLine();
    AlignButtons();
    m_listVars->setFocus();
}

void VarListDialog::FillRows()
{
    m_listVars->clear();
    if (!m_uses)
        return;
    QList<QTreeWidgetItem *> items;
    for (int row : m_order) {
        const VarUse &use = (*m_uses)[size_t(row)];
        auto *item = new QTreeWidgetItem({VarLabel(use.variable), VarUsageText(use.usage)});
        item->setData(0, Qt::UserRole, row);
        items.append(item);
    }
    m_listVars->addTopLevelItems(items);
    // NoUpdate makes the first row current for the keyboard without selecting it, so OK with
    // nothing picked leaves Selected() at -1.
    if (!items.isEmpty())
        m_listVars->setCurrentItem(items.first(), 0, QItemSelectionModel::NoUpdate);
}

void VarListDialog::OnColumnClick(int column)
{
    if (!m_uses)
        return;
    // Sorting keeps the picked row picked.
    QTreeWidgetItem *current = m_listVars->currentItem();
    // Read before FillRows, whose clear() deletes the items. -1 matches no row, since the stored
    // indexes start at 0.
    const int picked = current && current->isSelected() ? current->data(0, Qt::UserRole).toInt() : -1;
    if (!m_sorter.ClickColumn(column, *m_uses, m_order))
        return;
    FillRows();
    for (int i = 0; i < m_listVars->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_listVars->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toInt() == picked) {
            m_listVars->setCurrentItem(item);
            m_listVars->scrollToItem(item);
        }
    }
}

void VarListDialog::accept()
{
    const QList<QTreeWidgetItem *> picked = m_listVars->selectedItems();
    // Stores the index into the uses, not the row's position: with m_order 2, 0, 1 the top row
    // gives 2.
    if (!picked.isEmpty())
        m_selected = picked.first()->data(0, Qt::UserRole).toInt();
    AlignedDialog::accept();
}

TreeItem ChooseVariableUse(QWidget *parent, const ScenarioTree &tree, Scenario &scenario)
{
    const std::vector<VarUse> uses = CollectVarUses(tree, scenario);
    if (uses.empty()) {
        ShowMessage(parent, QMessageBox::Critical, NoVariablesMessage());
        return NO_ITEM;
    }
    VarListDialog dlg;   // a window of its own, over parent's while open
    if (parent)
        dlg.SetLayoutFont(parent->font());   // the tree's
    // The dialog keeps this pointer; uses is declared before dlg and so outlives it.
    dlg.SetUses(&uses);
    const int result = dlg.DoModal(parent);
    if (result != QDialog::Accepted || dlg.Selected() < 0 || size_t(dlg.Selected()) >= uses.size())
        return NO_ITEM;
    return uses[size_t(dlg.Selected())].item;
}
