#pragma once
// Where the scenario sets and tests its variables: the rows of the variable
// table, in tree order, and the table's sorting by variable number.

#include <cstdint>
#include <vector>

#include <QString>

#include "scenariotree.h"

class Scenario;

constexpr uint32_t CODE_VAR_SET = 11;

struct VarUse {
    TreeItem item = NO_ITEM;
    int32_t variable = 0;
    int32_t usage = 0;   // 0 set false, 1 set true, 2 tested true, 3 tested false
};

std::vector<VarUse> CollectVarUses(const ScenarioTree &tree, Scenario &scn);

// "변량부0", "변량부1", "확인true", "확인false".
QString VarUsageText(int usage);
// "Var%d".
QString VarLabel(int32_t variable);
// Shown instead of the table when there are no rows.
QString NoVariablesMessage();

// The table's sort state: the first click on the variable column sorts
// ascending, each further click reverses. Reset at every opening.
class VarUseSorter
{
public:
    void Reset() { m_sortState = 0; }
    int State() const { return m_sortState; }
    // rowOrder holds row indices into uses, as the list shows them. Only
    // column 0 sorts; returns whether anything was done.
    bool ClickColumn(int column, const std::vector<VarUse> &uses, std::vector<int> &rowOrder);

private:
    int m_sortState = 0;
};
