/*
 * Searches the tree by code number, and turns a jump or a typed record number into the item to
 * select. Find keeps the chosen code in the window's FindState, where CanFindNext and FindNext
 * read it, so Find next has nothing to do until a Find has run. An empty result, with neither item
 * nor refusal, means that nothing was asked for.
 */
#include "treefind.h"

#include "scenario.h"

namespace {
const char *const NOT_FOUND = QT_TRANSLATE_NOOP("Core", "항수색미해결");
const char *const BAD_JUMP = QT_TRANSLATE_NOOP("Core", "무효인도전");
}

TreeItem FindNextByCode(const ScenarioTree &tree, const Scenario &scn, TreeItem start, int code)
{
    if (code == -1)
        return NO_ITEM;
    // Does not wrap round to the root: past the last item the search ends.
    for (TreeItem it = start; it != NO_ITEM && tree.IsValid(it); it = tree.NextInTreeOrder(it)) {
        const int r = tree.GetRecordIndex(it);
        if (r != -1 && scn.GetCode(r) == code)
            return it;
    }
    return NO_ITEM;
}

bool CanFind(const ScenarioTree &tree)
{
    return tree.Root() != NO_ITEM && tree.HasChildren(tree.Root());
}

bool CanFindNext(const ScenarioTree &tree, const FindState &state)
{
    return CanFind(tree) && state.findCode != -1;
}

bool CanGoto(const ScenarioTree &tree, const Scenario &scn, TreeItem sel)
{
    return tree.IsValid(sel) && scn.GetCode(tree.GetRecordIndex(sel)) == CODE_JUMP;
}

CommandResult Find(const ScenarioTree &tree, const Scenario &scn, FindState &state, int chosenCode)
{
    if (chosenCode == -1)
        return {};
    // Kept before the search, so the code stays set for Find next even when this search is
    // refused.
    state.findCode = chosenCode;
    const TreeItem found = FindNextByCode(tree, scn, tree.Root(), chosenCode);
    if (found == NO_ITEM)
        return CommandResult::Refuse(NOT_FOUND);
    return {found, {}};
}

CommandResult FindNext(const ScenarioTree &tree, const Scenario &scn, const FindState &state, TreeItem selected)
{
    if (state.findCode == -1)
        return {};
    // Starts after the selected item, which would otherwise be found again each time.
    const TreeItem start = tree.IsValid(selected) ? tree.NextInTreeOrder(selected) : tree.Root();
    const TreeItem found = FindNextByCode(tree, scn, start, state.findCode);
    if (found == NO_ITEM)
        return CommandResult::Refuse(NOT_FOUND);
    return {found, {}};
}

CommandResult Goto(const ScenarioTree &tree, Scenario &scn, TreeItem selected)
{
    const int r = tree.GetRecordIndex(selected);
    if (r == -1 || scn.GetCode(r) != CODE_JUMP)
        return {};
    int32_t target = -1;
    // A record in range may still have no item; that too ends in the refusal below.
    if (scn.GetJumpTarget(r, target) && target >= 0 && target < scn.GetCount()) {
        const TreeItem item = tree.FindItemByRecord(target);
        if (item != NO_ITEM)
            return {item, {}};
    }
    return CommandResult::Refuse(BAD_JUMP);
}

CommandResult ItemOfRecord(const ScenarioTree &tree, int64_t record)
{
    // The range is checked before the cast: 4294967301 would narrow to 5 and select the wrong
    // item.
    const TreeItem item = record >= 0 && record <= INT32_MAX ? tree.FindItemByRecord(int(record)) : NO_ITEM;
    if (item != NO_ITEM)
        return {item, {}};
    return {NO_ITEM, QCoreApplication::translate("Core", "명령ID %1인 항목이 없습니다").arg(record)};
}

int64_t ParseRecordNumber(const QString &typed)
{
    QString t = typed.trimmed();
    // The last colon, since a path may hold one itself: "C:\a:12" gives 12.
    const qsizetype colon = t.lastIndexOf(u':');
    if (colon >= 0)
        t = t.mid(colon + 1).trimmed();
    if (t.isEmpty())
        return -1;
    // Rules out signs, which toLongLong would accept: "+5" gives -1.
    for (QChar c : std::as_const(t))
        if (c < u'0' || c > u'9')
            return -1;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // Digits too many for 64 bits also give -1.
    return ok ? n : -1;
}
