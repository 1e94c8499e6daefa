#pragma once
// The variable table "변량도표": every place where the scenario sets or tests
// a variable, sortable by variable number; the row picked with OK names the
// code the tree then selects.

#include <vector>

#include "aligneddialog.h"
#include "varuses.h"

class QTreeWidget;

class VarListDialog : public AlignedDialog
{
    Q_OBJECT
public:
    explicit VarListDialog(QWidget *parent = nullptr);

    // Before each opening: the rows (they outlive the opening).
    void SetUses(const std::vector<VarUse> *uses) { m_uses = uses; }
    // After OK: the index of the picked row among the uses, -1 when none.
    int Selected() const { return m_selected; }

    int DoModal(QWidget *owner = nullptr);
    void InitDialog();
    QTreeWidget *List() const { return m_listVars; }
    // A click on a column header: the variable column sorts.
    void OnColumnClick(int column);
    int SortState() const { return m_sorter.State(); }

public slots:
    void accept() override;

private:
    void FillRows();

    const std::vector<VarUse> *m_uses = nullptr;
    int m_selected = -1;
    QTreeWidget *m_listVars;
    VarUseSorter m_sorter;
    std::vector<int> m_order;
};

// The variable table command: collects the rows, tells the user when there
// are none, shows the table and returns the item of the picked row
// (NO_ITEM when nothing was picked).
TreeItem ChooseVariableUse(QWidget *parent, const ScenarioTree &tree, Scenario &scenario);
