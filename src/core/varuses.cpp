/*
 * Builds the rows of the variable table and sorts them. CollectVarUses walks the tree once and
 * adds one row per code that sets a variable and one per variable a check code lists; VarUsageText
 * and VarLabel turn a row's numbers into text. VarUseSorter reorders only a list of row indices,
 * so the rows themselves stay in tree order.
 */
#include "varuses.h"

#include <QCoreApplication>

#include <algorithm>

#include "scenario.h"

std::vector<VarUse> CollectVarUses(const ScenarioTree &tree, Scenario &scn)
{
    std::vector<VarUse> rows;
    rows.reserve(20);
    std::vector<uint16_t> a, b;
    tree.ForEachInTreeOrder([&](TreeItem it) {
        const int r = tree.GetRecordIndex(it);
        if (r < 0 || r >= scn.GetCount())
            return;
        const int64_t code = scn.GetCode(r);
        if (code == CODE_VAR_SET) {
            int32_t variable = -1;
            // A variable number that cannot be read stays -1 and the row is still added; VarLabel
            // shows it as Var-1.
            if (scn.SeekParam(r, 0) && !scn.ReadS32AtCursor(variable))
                variable = -1;
            // Anything but a readable 0 counts as true.
            const int usage = scn.ReadParamU16(r, 1) != 0 ? 1 : 0;
            rows.push_back({it, variable, usage});
        } else if (code == CODE_VAR_CHECK) {
            a.clear();
            b.clear();
            if (!scn.ReadVarLists(r, a, b))
                return;
            // With a = {3, 5} and b = {3} the item gives three rows: 3 and 5 tested true, then 3
            // tested false.
            for (uint16_t v : a)
                rows.push_back({it, int32_t(v), 2});
            for (uint16_t v : b)
                rows.push_back({it, int32_t(v), 3});
        }
    });
    return rows;
}

QString VarUsageText(int usage)
{
    switch (usage) {
    case 0:
        return QCoreApplication::translate("Core", "변량부0");
    case 1:
        return QCoreApplication::translate("Core", "변량부1");
    case 2:
        return QCoreApplication::translate("Core", "확인true");
    case 3:
        return QCoreApplication::translate("Core", "확인false");
    default:
        return QString();
    }
}

QString VarLabel(int32_t variable)
{
    return QStringLiteral("Var%1").arg(variable);
}

QString NoVariablesMessage()
{
    return QCoreApplication::translate("Core", "剧本中没有使用变量");
}

bool VarUseSorter::ClickColumn(int column, const std::vector<VarUse> &uses, std::vector<int> &rowOrder)
{
    if (column != 0)
        return false;
    // States 0 and 1 sort ascending and lead to 2; state 2 sorts descending and leads to 1.
    const bool descending = m_sortState > 1;
    auto var = [&](int row) { return uses[size_t(row)].variable; };
    // Stable, so rows of the same variable keep the order they had before the click.
    std::stable_sort(rowOrder.begin(), rowOrder.end(), [&](int x, int y) {
        return descending ? var(y) < var(x) : var(x) < var(y);
    });
    m_sortState = descending ? 1 : 2;
    return true;
}
