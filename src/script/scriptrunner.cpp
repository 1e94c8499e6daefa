#include "scriptrunner.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QObject>

#include "codeline.h"
#include "codetable.h"
#include "edithistory.h"
#include "gamedata.h"
#include "gametext.h"
#include "paramwalk.h"
#include "problemchecker.h"
#include "scenario.h"
#include "scenariodocument.h"
#include "scenariosearch.h"
#include "treecommands.h"

namespace {

// The objects scripts see, written in the language they are used from; each
// stands for a tree item by its handle and asks the bridge for the rest.
const char *const PRELUDE = R"JS(
(function (bridge) {
    'use strict';
    function check(result) {
        if (typeof result === 'string')
            throw new Error(result);
        return result;
    }
    function Code(h) { Object.defineProperty(this, '_h', { value: h }); }
    function code(h) { return h < 0 ? null : new Code(h); }
    function codes(list) { return list.map(code); }
    Object.defineProperties(Code.prototype, {
        number: { get: function () { return bridge.number(this._h); } },
        name: { get: function () { return bridge.name(this._h); } },
        record: { get: function () { return bridge.record(this._h); } },
        depth: { get: function () { return bridge.depth(this._h); } },
        line: { get: function () { return bridge.line(this._h); } },
        params: { get: function () { return check(bridge.params(this._h)); } },
        children: { get: function () { return codes(bridge.children(this._h)); } },
    });
    Code.prototype.setParam = function (i, value) { check(bridge.setParam(this._h, i, value)); };
    Code.prototype.toString = function () { return this.line; };
    function Section(h) { Object.defineProperty(this, '_h', { value: h }); }
    Object.defineProperty(Section.prototype, 'codes', { get: function () { return codes(bridge.children(this._h)); } });
    function Scene(h) { Object.defineProperty(this, '_h', { value: h }); }
    Object.defineProperty(Scene.prototype, 'sections', {
        get: function () { return bridge.children(this._h).map(function (s) { return new Section(s); }); }
    });
    function handle(c, what) {
        if (!(c instanceof Code))
            throw new TypeError(what + ' is not a code of this scenario');
        return c._h;
    }
    var scenario = Object.freeze({
        get scenes() { return bridge.scenes().map(function (s) { return new Scene(s); }); },
        codes: function (filter) {
            var all = codes(bridge.allCodes());
            if (filter === undefined)
                return all;
            if (typeof filter === 'number')
                return all.filter(function (c) { return c.number === filter; });
            if (typeof filter === 'function')
                return all.filter(filter);
            throw new TypeError('codes() takes a code number or a function');
        },
        find: function (query) {
            if (typeof query === 'string')
                query = { pattern: query };
            return codes(check(bridge.find(query)));
        },
        problems: function () {
            return bridge.problems().map(function (p) {
                return { code: code(p.item), error: p.error, message: p.message };
            });
        },
        insert: function (before, number, params, options) {
            var sub = !!(options && options.subevent);
            var added = code(check(bridge.insert(handle(before, 'before'), number, sub)));
            if (params !== undefined)
                params.forEach(function (v, i) { if (v !== undefined) added.setParam(i, v); });
            return added;
        },
        remove: function (c) { check(bridge.remove(handle(c, 'the code'))); },
        move: function (c, before) { check(bridge.move(handle(c, 'the code'), handle(before, 'before'))); },
    });
    return { scenario: scenario, print: function () {
        bridge.print(Array.prototype.map.call(arguments, String).join(' '));
    } };
})
)JS";

} // namespace

// What the objects ask: every answer read from the document as it is now,
// every change made through the tree commands inside the script's step.
class ScriptBridge : public QObject
{
    Q_OBJECT

public:
    ScriptBridge(ScenarioDocument &doc, const GameData &game, QJSEngine &engine)
        : m_doc(doc), m_game(game), m_engine(engine)
    {
    }

    std::function<void(const QString &)> printer;
    bool changed = false;

    Q_INVOKABLE QJSValue scenes() { return Handles(m_doc.Tree().Children(m_doc.Tree().Root())); }
    Q_INVOKABLE QJSValue children(int item) { return Handles(Shown(item) ? m_doc.Tree().Children(item) : std::span<const TreeItem>()); }
    Q_INVOKABLE QJSValue allCodes()
    {
        std::vector<TreeItem> all;
        m_doc.Tree().ForEachInTreeOrder([&](TreeItem it) {
            if (m_doc.Tree().Level(it) >= 3)
                all.push_back(it);
        });
        return Handles(all);
    }
    Q_INVOKABLE int number(int item) { return Record(item) < 0 ? -1 : int(Scn().GetCode(Record(item))); }
    Q_INVOKABLE QString name(int item)
    {
        const char16_t *n = Record(item) < 0 ? nullptr : GetCodeName(Scn().GetCode(Record(item)));
        return n ? QString::fromUtf16(n) : QString();
    }
    Q_INVOKABLE int record(int item) { return Record(item); }
    Q_INVOKABLE int depth(int item) { return Record(item) < 0 ? -1 : int(Scn().GetDepth(Record(item))); }
    Q_INVOKABLE QString line(int item)
    {
        return Record(item) < 0 ? QString() : CodeLineText(m_game, Record(item), Scn(), Wording::Source);
    }
    Q_INVOKABLE QJSValue params(int item);
    Q_INVOKABLE QJSValue setParam(int item, int index, const QJSValue &value);
    Q_INVOKABLE QJSValue insert(int before, int number, bool subevent);
    Q_INVOKABLE QJSValue remove(int item);
    Q_INVOKABLE QJSValue move(int item, int before);
    Q_INVOKABLE QJSValue find(const QJSValue &query);
    Q_INVOKABLE QJSValue problems();
    Q_INVOKABLE void print(const QString &text)
    {
        if (printer)
            printer(text);
    }

private:
    Scenario &Scn() { return m_doc.GetScenario(); }
    // Whether item is in the tree now (a removed code's handle is not).
    bool Shown(int item) const
    {
        const ScenarioTree &t = m_doc.Tree();
        if (!t.IsValid(item))
            return false;
        TreeItem x = item;
        while (x != NO_ITEM && x != t.Root())
            x = t.Parent(x);
        return x == t.Root() && item != t.Root();
    }
    int Record(int item) const { return Shown(item) ? m_doc.Tree().GetRecordIndex(item) : -1; }
    template <class List> QJSValue Handles(const List &items)
    {
        QJSValue a = m_engine.newArray(uint(items.size()));
        quint32 i = 0;
        for (TreeItem it : items)
            a.setProperty(i++, int(it));
        return a;
    }
    QJSValue Refused(const QString &why) { return QJSValue(why); }
    bool IsCode(int item) { return Record(item) >= 0 && m_doc.Tree().Level(item) >= 3; }

    ScenarioDocument &m_doc;
    const GameData &m_game;
    QJSEngine &m_engine;
};

QJSValue ScriptBridge::params(int item)
{
    if (!IsCode(item))
        return Refused(QStringLiteral("not a code of this scenario"));
    const int r = Record(item);
    const int64_t code = Scn().GetCode(r);
    if (code == CODE_VAR_CHECK) {
        std::vector<uint16_t> a, b;
        QJSValue lists = m_engine.newArray(2);
        if (Scn().ReadVarLists(r, a, b)) {
            for (int k = 0; k < 2; ++k) {
                const std::vector<uint16_t> &list = k == 0 ? a : b;
                QJSValue l = m_engine.newArray(uint(list.size()));
                for (size_t i = 0; i < list.size(); ++i)
                    l.setProperty(quint32(i), int(list[i]));
                lists.setProperty(quint32(k), l);
            }
        }
        return lists;
    }
    QJSValue out = m_engine.newArray();
    const QByteArrayView bytes = Scn().ParamsAt(r);
    ForEachParamValueAt(Scn(), r, code, [&](int p, int kind, const int64_t *v, const qsizetype *at, int) {
        QJSValue value;
        if (kind == KIND_STRING) {
            const qsizetype start = at[0] + 2, end = bytes.indexOf('\0', start);
            QString text;
            if (end >= start)
                DecodeCodePageStrict(m_game.CodePage(), bytes.sliced(start, end - start), text);
            value = QJSValue(text);
        } else if (kind == KIND_POINT) {
            value = m_engine.newObject();
            value.setProperty(QStringLiteral("x"), double(v[0]));
            value.setProperty(QStringLiteral("y"), double(v[1]));
        } else if (kind == KIND_RECT) {
            value = m_engine.newObject();
            value.setProperty(QStringLiteral("left"), double(v[0]));
            value.setProperty(QStringLiteral("top"), double(v[1]));
            value.setProperty(QStringLiteral("right"), double(v[2]));
            value.setProperty(QStringLiteral("bottom"), double(v[3]));
        } else {
            value = QJSValue(double(v[0]));
        }
        out.setProperty(quint32(p), value);
        return false;
    });
    return out;
}

namespace {

bool WholeIn(const QJSValue &v, double low, double high, double &out)
{
    if (!v.isNumber())
        return false;
    out = v.toNumber();
    return out == double(qint64(out)) && out >= low && out <= high;
}

} // namespace

QJSValue ScriptBridge::setParam(int item, int index, const QJSValue &value)
{
    if (!IsCode(item))
        return Refused(QStringLiteral("not a code of this scenario"));
    const int r = Record(item);
    const int64_t code = Scn().GetCode(r);
    // Written into a copy of the record, then put in as the editor's commands do.
    Scenario scratch;
    const int s = scratch.AppendRecord(Scn().GetRecord(r));
    bool ok = false;
    double n = 0;
    if (code == CODE_VAR_CHECK) {
        std::vector<uint16_t> lists[2];
        if (index < 0 || index > 1 || !value.isArray() || !scratch.ReadVarLists(s, lists[0], lists[1]))
            return Refused(QStringLiteral("code 5 takes its two variable lists as parameters 0 and 1, each an array"));
        std::vector<uint16_t> list;
        const int length = value.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < length; ++i) {
            if (!WholeIn(value.property(quint32(i)), 0, 65535, n))
                return Refused(QStringLiteral("a variable list holds numbers from 0 to 65535"));
            list.push_back(uint16_t(n));
        }
        lists[index] = list;
        ok = scratch.WriteVarLists(s, lists[0], lists[1]);
    } else {
        const int kind = CodeParamKind(code, index);
        if (kind < 0)
            return Refused(QStringLiteral("%1 has no parameter %2").arg(name(item)).arg(index));
        if (!scratch.SeekParam(s, index))
            return Refused(QStringLiteral("parameter %1 of this code cannot be read").arg(index));
        if (kind == KIND_STRING) {
            QByteArray bytes;
            if (!value.isString())
                return Refused(QStringLiteral("parameter %1 is a text").arg(index));
            if (!EncodeCodePage(m_game.CodePage(), value.toString(), bytes))
                return Refused(QStringLiteral("the text cannot be written in code page %1").arg(m_game.CodePage()));
            ok = scratch.WriteStringBytes(s, bytes);
        } else if (kind == KIND_INT32 || kind == KIND_VAR_INT32) {
            if (!WholeIn(value, INT32_MIN, UINT32_MAX, n))
                return Refused(QStringLiteral("parameter %1 is a whole number of 32 bits").arg(index));
            ok = scratch.WriteU32AtCursor(uint32_t(int64_t(n)));
        } else if (kind == KIND_POINT) {
            double x = 0, y = 0;
            if (!value.isObject() || !WholeIn(value.property(QStringLiteral("x")), INT32_MIN, INT32_MAX, x) ||
                !WholeIn(value.property(QStringLiteral("y")), INT32_MIN, INT32_MAX, y))
                return Refused(QStringLiteral("parameter %1 is a point {x, y}").arg(index));
            ok = scratch.WriteU32AtCursor(uint32_t(int32_t(x))) && scratch.WriteU32AtCursor(uint32_t(int32_t(y)));
        } else if (kind == KIND_RECT) {
            double v[4] = {};
            const char *names[4] = {"left", "top", "right", "bottom"};
            for (int k = 0; k < 4; ++k)
                if (!value.isObject() || !WholeIn(value.property(QString::fromLatin1(names[k])), INT32_MIN, INT32_MAX, v[k]))
                    return Refused(QStringLiteral("parameter %1 is an area {left, top, right, bottom}").arg(index));
            ok = scratch.WriteRectAtCursor(int32_t(v[0]), int32_t(v[1]), int32_t(v[2]), int32_t(v[3]));
        } else {
            if (!WholeIn(value, 0, 65535, n))
                return Refused(QStringLiteral("parameter %1 holds a number from 0 to 65535").arg(index));
            ok = scratch.WriteParamU16(s, index, uint16_t(n));
        }
    }
    if (!ok)
        return Refused(QStringLiteral("parameter %1 of this code cannot be written").arg(index));
    const CommandResult done = TreeCommands(m_doc).ReplaceParams(item, scratch.GetRecord(s).params);
    if (done.Refused())
        return Refused(done.refusal);
    changed = true;
    return QJSValue(true);
}

QJSValue ScriptBridge::insert(int before, int number, bool subevent)
{
    if (!IsCode(before))
        return Refused(QStringLiteral("not a code of this scenario"));
    if (number < 0 || number >= CODE_COUNT)
        return Refused(QStringLiteral("there is no code %1").arg(number));
    TreeCommands cmd(m_doc);
    const CommandResult done = subevent ? cmd.InsertSubEvent(before, number) : cmd.Insert(before, number);
    if (done.Refused())
        return Refused(done.refusal);
    if (done.item == NO_ITEM)
        return Refused(QStringLiteral("nothing was inserted"));
    changed = true;
    // A sub-event gives its code 1 back: what a script goes on with is its head.
    const TreeItem head = subevent ? m_doc.Tree().NextSibling(done.item) : done.item;
    return QJSValue(int(subevent && head != NO_ITEM && number != 1 ? head : done.item));
}

QJSValue ScriptBridge::remove(int item)
{
    if (!IsCode(item))
        return Refused(QStringLiteral("not a code of this scenario"));
    const CommandResult done = TreeCommands(m_doc).DeleteItem(item);
    if (done.Refused())
        return Refused(done.refusal);
    changed = true;
    return QJSValue(true);
}

QJSValue ScriptBridge::move(int item, int before)
{
    if (!IsCode(item) || !IsCode(before))
        return Refused(QStringLiteral("not a code of this scenario"));
    ScenarioTree &t = m_doc.Tree();
    if (t.Parent(item) != t.Parent(before))
        return Refused(QStringLiteral("a code moves among the codes of its own block"));
    TreeCommands cmd(m_doc);
    // Step by step, as Move up and Move down do, each refused as they are.
    for (int guard = 0; guard < 100000 && item != before && t.NextSibling(item) != before; ++guard) {
        const bool down = t.ChildRow(item) < t.ChildRow(before);
        if (!(down ? cmd.CanMoveDown(item) : cmd.CanMoveUp(item)))
            return Refused(QStringLiteral("the code cannot move past its neighbour there"));
        const CommandResult done = cmd.MoveItem(item, down);
        if (done.Refused())
            return Refused(done.refusal);
        if (done.item != NO_ITEM)
            item = done.item;
        changed = true;
    }
    return QJSValue(true);
}

QJSValue ScriptBridge::find(const QJSValue &query)
{
    SearchQuery q;
    q.pattern = query.property(QStringLiteral("pattern")).toString();
    const QString scope = query.property(QStringLiteral("scope")).isUndefined()
                              ? QStringLiteral("line")
                              : query.property(QStringLiteral("scope")).toString();
    if (scope == QLatin1String("line"))
        q.scope = SearchScope::Line;
    else if (scope == QLatin1String("text"))
        q.scope = SearchScope::Text;
    else if (scope == QLatin1String("number"))
        q.scope = SearchScope::Number;
    else if (scope == QLatin1String("var") || scope == QLatin1String("variable"))
        q.scope = SearchScope::Variable;
    else
        return Refused(QStringLiteral("the scope is line, text, number or var"));
    q.caseSensitive = query.property(QStringLiteral("case")).toBool();
    q.regex = query.property(QStringLiteral("regex")).toBool();
    const QString wrong = SearchQueryError(q);
    if (!wrong.isEmpty())
        return Refused(wrong);
    std::vector<TreeItem> found;
    for (const SearchMatch &m : SearchScenario(m_game, m_doc.Tree(), Scn(), q))
        found.push_back(m.item);
    return Handles(found);
}

QJSValue ScriptBridge::problems()
{
    const std::vector<Problem> list = m_doc.Problems().Problems();
    QJSValue out = m_engine.newArray(uint(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
        QJSValue p = m_engine.newObject();
        p.setProperty(QStringLiteral("item"), int(list[i].item));
        p.setProperty(QStringLiteral("error"), list[i].severity == ProblemSeverity::Error);
        p.setProperty(QStringLiteral("message"), list[i].message);
        out.setProperty(quint32(i), p);
    }
    return out;
}

struct ScriptRunner::Impl {
    Impl(ScenarioDocument &d, const GameData &g) : doc(d), game(g) {}
    ScenarioDocument &doc;
    const GameData &game;
    std::function<void(const QString &)> print;
    QJSEngine *engine = nullptr;   // while a script runs
    std::atomic<bool> stop{false};
};

ScriptRunner::ScriptRunner(ScenarioDocument &doc, const GameData &game) : m(std::make_unique<Impl>(doc, game)) {}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::SetPrint(std::function<void(const QString &)> print)
{
    m->print = std::move(print);
}

void ScriptRunner::Interrupt()
{
    m->stop = true;
    if (QJSEngine *e = m->engine)
        e->setInterrupted(true);
}

QString ScriptApiVersion()
{
    return QStringLiteral("1");
}

namespace {

QString ErrorText(const QJSValue &error, const QString &fileName)
{
    const int line = error.property(QStringLiteral("lineNumber")).toInt();
    const QString message = error.property(QStringLiteral("message")).toString();
    const QString name = error.property(QStringLiteral("name")).toString();
    QString where = fileName;
    if (line > 0)
        where += QStringLiteral(":%1").arg(line);
    return where + QStringLiteral(": ") + (name.isEmpty() ? QString() : name + QStringLiteral(": ")) + message;
}

} // namespace

ScriptRunner::Outcome ScriptRunner::Run(const QString &program, const QString &fileName, const QString &stepName)
{
    Outcome out;
    // Only the engine's own language objects: no console, no Qt object, no
    // module loading, nothing of the system.
    QJSEngine engine;
    ScriptBridge bridge(m->doc, m->game, engine);
    bridge.printer = m->print;
    m->engine = &engine;
    m->stop = false;
    QJSValue made = engine.evaluate(QString::fromUtf8(PRELUDE), QStringLiteral("prelude"));
    QJSValue api = made.call({engine.newQObject(&bridge)});
    if (api.isError()) {
        out.error = ErrorText(api, QStringLiteral("prelude"));
        m->engine = nullptr;
        return out;
    }
    // The bridge belongs to this function, not to the engine.
    QJSEngine::setObjectOwnership(&bridge, QJSEngine::CppOwnership);
    QJSValue global = engine.globalObject();
    global.setProperty(QStringLiteral("scenario"), api.property(QStringLiteral("scenario")));
    global.setProperty(QStringLiteral("print"), api.property(QStringLiteral("print")));
    QJSValue quillmark = engine.newObject();
    quillmark.setProperty(QStringLiteral("version"), ScriptApiVersion());
    global.setProperty(QStringLiteral("quillmark"), quillmark);

    EditHistory &history = m->doc.History();
    history.BeginStep(stepName);
    const QJSValue result = engine.evaluate(program, fileName);
    history.EndStep(NO_ITEM, NO_ITEM);
    m->engine = nullptr;
    out.interrupted = engine.isInterrupted() || m->stop;
    if (result.isError() || out.interrupted) {
        out.error = out.interrupted ? fileName + QStringLiteral(": stopped") : ErrorText(result, fileName);
        // What it did before it failed goes with it.
        if (bridge.changed)
            history.Undo();
        return out;
    }
    out.ok = true;
    out.changed = bridge.changed;
    return out;
}

#include "scriptrunner.moc"
