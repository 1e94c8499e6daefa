/*
 * Answers a script's questions about one document and makes its changes, taking tree items as int
 * handles and giving results as QVariants. In the methods defined here a bare string as the result
 * is a refusal, which the script's side throws as an error; success gives true, a handle or a
 * list. Handles are checked against the tree on every call, since an earlier change may have
 * removed the item. Edits go through TreeCommands and set changed, which the runner reads to
 * decide whether a failed run has to be undone.
 */
#include "scriptdocumentside.h"

#include "gamedata.h"
#include "gametext.h"
#include "paramwalk.h"
#include "problemchecker.h"
#include "scenariosearch.h"
#include "treecommands.h"

QVariant DocumentSide::Params(int item)
{
    if (!IsCode(item))
        return QStringLiteral("not a code of this scenario");
    const int r = Record(item);
    const int64_t code = Scn().GetCode(r);
    QVariantList out;
    if (code == CODE_VAR_CHECK) {
        std::vector<uint16_t> a, b;
        // Lists that cannot be read give an empty array, not a refusal.
        if (Scn().ReadVarLists(r, a, b))
            for (const std::vector<uint16_t> *list : {&a, &b}) {
                QVariantList l;
                for (uint16_t v : *list)
                    l.push_back(int(v));
                out.push_back(l);
            }
        return out;
    }
    const QByteArrayView bytes = Scn().ParamsAt(r);
    // Each call adds one entry, so a point or an area takes a single place in the array, as a map
    // of its members.
    ForEachParamValueAt(Scn(), r, code, [&](int, int kind, const int64_t *v, const qsizetype *at, int) {
        if (kind == KIND_STRING) {
            QString text;
            DecodeCodePageStrict(m_game.CodePage(), TextBytesAt(bytes, at[0]), text);
            out.push_back(text);
        } else if (kind == KIND_POINT) {
            out.push_back(QVariantMap{{QStringLiteral("x"), double(v[0])}, {QStringLiteral("y"), double(v[1])}});
        } else if (kind == KIND_RECT) {
            out.push_back(QVariantMap{{QStringLiteral("left"), double(v[0])},
                                      {QStringLiteral("top"), double(v[1])},
                                      {QStringLiteral("right"), double(v[2])},
                                      {QStringLiteral("bottom"), double(v[3])}});
        } else {
            // A script's numbers are doubles, and a double holds any 32-bit value exactly.
            out.push_back(double(v[0]));
        }
        // Returning true would end the walk at this parameter.
        return false;
    });
    return out;
}

namespace {

// Takes a number only if it is whole and within low and high, both included. Text and booleans are
// turned away first because QVariant would convert "12" or true to a number. 2.5 fails because the
// cast cuts it to 2. After a false result out may already have been overwritten.
bool WholeIn(const QVariant &v, double low, double high, double &out)
{
    if (!v.isValid() || v.typeId() == QMetaType::QString || v.typeId() == QMetaType::Bool || !v.canConvert<double>())
        return false;
    bool ok = false;
    out = v.toDouble(&ok);
    return ok && out == double(qint64(out)) && out >= low && out <= high;
}

bool IsMap(const QVariant &v)
{
    return v.typeId() == QMetaType::QVariantMap;
}

} // namespace

QVariant DocumentSide::SetParam(int item, int index, const QVariant &value)
{
    if (!IsCode(item))
        return QStringLiteral("not a code of this scenario");
    const int r = Record(item);
    const int64_t code = Scn().GetCode(r);
    // Written into a copy of the record, then put in as the editor's commands do.
    Scenario scratch;
    // The document's own record is not touched until ReplaceParams below, so each return before
    // that leaves the document as it was.
    const int s = scratch.AppendRecord(Scn().GetRecord(r));
    bool ok = false;
    double n = 0;
    if (code == CODE_VAR_CHECK) {
        std::vector<uint16_t> lists[2];
        if (index < 0 || index > 1 || value.typeId() != QMetaType::QVariantList || !scratch.ReadVarLists(s, lists[0], lists[1]))
            return QStringLiteral("code 5 takes its two variable lists as parameters 0 and 1, each an array");
        std::vector<uint16_t> list;
        for (const QVariant &e : value.toList()) {
            if (!WholeIn(e, 0, 65535, n))
                return QStringLiteral("a variable list holds numbers from 0 to 65535");
            list.push_back(uint16_t(n));
        }
        // Both lists were read above because they are written together: the one not named by index
        // goes back with its old contents.
        lists[index] = list;
        ok = scratch.WriteVarLists(s, lists[0], lists[1]);
    } else {
        const int kind = CodeParamKind(code, index);
        if (kind < 0)
            return QStringLiteral("%1 has no parameter %2").arg(Name(item)).arg(index);
        // The AtCursor writers below take no index and rely on this seek. A point's second number
        // is written where its first one ended.
        if (!scratch.SeekParam(s, index))
            return QStringLiteral("parameter %1 of this code cannot be read").arg(index);
        if (kind == KIND_STRING) {
            QByteArray bytes;
            if (value.typeId() != QMetaType::QString)
                return QStringLiteral("parameter %1 is a text").arg(index);
            if (!EncodeCodePage(m_game.CodePage(), value.toString(), bytes))
                return QStringLiteral("the text cannot be written in code page %1").arg(m_game.CodePage());
            ok = scratch.WriteStringBytes(s, bytes);
        } else if (kind == KIND_INT32 || kind == KIND_VAR_INT32) {
            // The range spans signed and unsigned spellings of 32 bits: -1 and 4294967295 both end
            // up as 0xFFFFFFFF. The value passes through int64_t because converting a negative
            // double straight to an unsigned type is undefined.
            if (!WholeIn(value, INT32_MIN, UINT32_MAX, n))
                return QStringLiteral("parameter %1 is a whole number of 32 bits").arg(index);
            ok = scratch.WriteU32AtCursor(uint32_t(int64_t(n)));
        } else if (kind == KIND_POINT) {
            const QVariantMap m = value.toMap();
            double x = 0, y = 0;
            if (!IsMap(value) || !WholeIn(m.value(QStringLiteral("x")), INT32_MIN, INT32_MAX, x) ||
                !WholeIn(m.value(QStringLiteral("y")), INT32_MIN, INT32_MAX, y))
                return QStringLiteral("parameter %1 is a point {x, y}").arg(index);
            ok = scratch.WriteU32AtCursor(uint32_t(int32_t(x))) && scratch.WriteU32AtCursor(uint32_t(int32_t(y)));
        } else if (kind == KIND_RECT) {
            const QVariantMap m = value.toMap();
            double v[4] = {};
            const char *names[4] = {"left", "top", "right", "bottom"};
            for (int k = 0; k < 4; ++k)
                if (!IsMap(value) || !WholeIn(m.value(QString::fromLatin1(names[k])), INT32_MIN, INT32_MAX, v[k]))
                    return QStringLiteral("parameter %1 is an area {left, top, right, bottom}").arg(index);
            ok = scratch.WriteRectAtCursor(int32_t(v[0]), int32_t(v[1]), int32_t(v[2]), int32_t(v[3]));
        } else {
            // Every kind not handled above is written as a 16-bit number, so a negative value is
            // refused here instead of wrapping round.
            if (!WholeIn(value, 0, 65535, n))
                return QStringLiteral("parameter %1 holds a number from 0 to 65535").arg(index);
            ok = scratch.WriteParamU16(s, index, uint16_t(n));
        }
    }
    if (!ok)
        return QStringLiteral("parameter %1 of this code cannot be written").arg(index);
    // The whole parameter block is handed over, since a new text or list may change its length.
    const CommandResult done = TreeCommands(m_doc).ReplaceParams(item, scratch.GetRecord(s).params);
    if (done.Refused())
        return done.refusal;
    changed = true;
    return true;
}

QVariant DocumentSide::Insert(int before, int number, bool subevent)
{
    if (!IsCode(before))
        return QStringLiteral("not a code of this scenario");
    if (number < 0 || number >= CODE_COUNT)
        return QStringLiteral("there is no code %1").arg(number);
    TreeCommands cmd(m_doc);
    const CommandResult done = subevent ? cmd.InsertSubEvent(before, number) : cmd.Insert(before, number);
    if (done.Refused())
        return done.refusal;
    // An accepted command may still give no item. The script needs a handle to go on with, so this
    // is told as a refusal.
    if (done.item == NO_ITEM)
        return QStringLiteral("nothing was inserted");
    changed = true;
    // A sub-event gives its code 1 back: what a script goes on with is its head.
    const TreeItem head = subevent ? m_doc.Tree().NextSibling(done.item) : done.item;
    // If no sibling follows the inserted sub-event, the item the command gave is handed back
    // instead.
    return int(subevent && head != NO_ITEM ? head : done.item);
}

QVariant DocumentSide::Remove(int item)
{
    if (!IsCode(item))
        return QStringLiteral("not a code of this scenario");
    const CommandResult done = TreeCommands(m_doc).DeleteItem(item);
    if (done.Refused())
        return done.refusal;
    changed = true;
    return true;
}

// Brings item directly in front of before, one neighbour at a time. With item at row 1 and before
// at row 4 it takes two steps down, to row 3; from row 4 to a before at row 1 it takes three steps
// up. An item that already stands there, or is before itself, takes none and still gives true.
QVariant DocumentSide::Move(int item, int before)
{
    if (!IsCode(item) || !IsCode(before))
        return QStringLiteral("not a code of this scenario");
    ScenarioTree &t = m_doc.Tree();
    if (t.Parent(item) != t.Parent(before))
        return QStringLiteral("a code moves among the codes of its own block");
    TreeCommands cmd(m_doc);
    // Step by step, as Move up and Move down do, each refused as they are.
    for (int guard = 0; guard < 100000 && item != before && t.NextSibling(item) != before; ++guard) {
        // Worked out anew on each step from the current rows, as every move shifts them.
        const bool down = t.ChildRow(item) < t.ChildRow(before);
        if (!(down ? cmd.CanMoveDown(item) : cmd.CanMoveUp(item)))
            return QStringLiteral("the code cannot move past its neighbour there");
        const CommandResult done = cmd.MoveItem(item, down);
        if (done.Refused())
            return done.refusal;
        // The command may give the moved code another handle; the next step has to go on with that
        // one.
        if (done.item != NO_ITEM)
            item = done.item;
        // Set on every step, so when a later step is refused the run still knows that earlier ones
        // changed the document.
        changed = true;
    }
    return true;
}

QVariant DocumentSide::Find(const QVariantMap &query)
{
    SearchQuery q;
    q.pattern = query.value(QStringLiteral("pattern")).toString();
    // A query without a scope searches lines. Missing case and regex entries read as false.
    const QString scope = query.value(QStringLiteral("scope"), QStringLiteral("line")).toString();
    if (scope == QLatin1String("line"))
        q.scope = SearchScope::Line;
    else if (scope == QLatin1String("text"))
        q.scope = SearchScope::Text;
    else if (scope == QLatin1String("number"))
        q.scope = SearchScope::Number;
    else if (scope == QLatin1String("var") || scope == QLatin1String("variable"))
        q.scope = SearchScope::Variable;
    else
        return QStringLiteral("the scope is line, text, number or var");
    q.caseSensitive = query.value(QStringLiteral("case")).toBool();
    q.regex = query.value(QStringLiteral("regex")).toBool();
    // The query is checked before the search, so a bad one comes back as a message for the script
    // and not as an empty result.
    const QString wrong = SearchQueryError(q);
    if (!wrong.isEmpty())
        return wrong;
    QVariantList found;
    for (const SearchMatch &m : SearchScenario(m_game, m_doc.Tree(), Scn(), q))
        found.push_back(int(m.item));
    return found;
}

QVariant DocumentSide::Problems()
{
    QVariantList out;
    // The keys are those the script's problems() reads. error is true for severity Error alone, so
    // any other severity arrives as false.
    for (const Problem &p : m_doc.Problems().Problems())
        out.push_back(QVariantMap{{QStringLiteral("item"), int(p.item)},
                                  {QStringLiteral("error"), p.severity == ProblemSeverity::Error},
                                  {QStringLiteral("message"), p.message}});
    return out;
}
