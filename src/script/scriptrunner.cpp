/*
 * Runs a script against a document in a QJSEngine and gathers all its changes into one step of the
 * edit history. Run opens the step and calls Evaluate, on this thread or on a worker; Evaluate
 * sets up the engine, the bridge and the prelude's objects and then runs the program. A script's
 * call passes from the prelude to ScriptBridge, through Ask to DocumentSide on the document's
 * thread, and back as an engine value. Impl shares the running engine and the stop flag with
 * Interrupt, which may come from another thread. A run that fails is undone if it changed
 * anything.
 */
#include "scriptrunner.h"

#include <thread>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QThread>
#include <QVariant>

#include "edithistory.h"
#include "gamedata.h"
#include "scenariodocument.h"
#include "scriptdocumentside.h"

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
    function Code(h) { this._h = h; }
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
            // A code object for each element as it is read, not all at once:
            // a script walking every code keeps only the ones it holds on to.
            var all = new Proxy(bridge.allCodes(), {
                get: function (handles, key) {
                    if (typeof key === 'string' && key.length > 0 && key.charCodeAt(0) >= 48 && key.charCodeAt(0) <= 57) {
                        var h = handles[key];
                        return h === undefined ? undefined : new Code(h);
                    }
                    return Reflect.get(handles, key);
                },
            });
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

// What the objects ask, from the engine's thread: each question answered by
// the document's side on the document's thread (at once when that is this
// one), the answer turned into the engine's values here.
class ScriptBridge : public QObject
{
    Q_OBJECT

public:
    // The bridge keeps references only, so side, documentThread and engine must outlive it.
    // documentThread is an object living on the document's thread, not the QThread itself.
    ScriptBridge(DocumentSide &side, QObject *documentThread, QJSEngine &engine)
        : m_side(side), m_documentThread(documentThread), m_engine(engine)
    {
    }

    // Called without Ask, so it runs on the engine's thread, which is not the document's when the
    // script runs apart. It may be empty.
    std::function<void(const QString &)> printer;

    Q_INVOKABLE QJSValue scenes() { return Array(Ask([this] { return m_side.Scenes(); })); }
    Q_INVOKABLE QJSValue children(int item) { return Array(Ask([this, item] { return m_side.Children(item); })); }
    Q_INVOKABLE QJSValue allCodes() { return Array(Ask([this] { return m_side.AllCodes(); })); }
    Q_INVOKABLE int number(int item) { return Ask([this, item] { return m_side.Number(item); }); }
    Q_INVOKABLE QString name(int item) { return Ask([this, item] { return m_side.Name(item); }); }
    Q_INVOKABLE int record(int item) { return Ask([this, item] { return m_side.RecordOf(item); }); }
    Q_INVOKABLE int depth(int item) { return Ask([this, item] { return m_side.Depth(item); }); }
    Q_INVOKABLE QString line(int item) { return Ask([this, item] { return m_side.Line(item); }); }
    Q_INVOKABLE QJSValue params(int item) { return Js(Ask([this, item] { return m_side.Params(item); })); }
    Q_INVOKABLE QJSValue setParam(int item, int index, const QJSValue &value)
    {
        // Converted here because value belongs to the engine, while the lambda may run on the
        // document's thread. Capturing v by reference holds, as Ask does not return before the
        // lambda has finished.
        const QVariant v = value.toVariant();
        return Js(Ask([this, item, index, &v] { return m_side.SetParam(item, index, v); }));
    }
    Q_INVOKABLE QJSValue insert(int before, int number, bool subevent)
    {
        return Js(Ask([this, before, number, subevent] { return m_side.Insert(before, number, subevent); }));
    }
    Q_INVOKABLE QJSValue remove(int item) { return Js(Ask([this, item] { return m_side.Remove(item); })); }
    Q_INVOKABLE QJSValue move(int item, int before) { return Js(Ask([this, item, before] { return m_side.Move(item, before); })); }
    Q_INVOKABLE QJSValue find(const QJSValue &query)
    {
        // A query that is no object becomes an empty map, which Find takes as an empty pattern in
        // the line scope.
        const QVariantMap q = query.toVariant().toMap();
        return Js(Ask([this, &q] { return m_side.Find(q); }));
    }
    Q_INVOKABLE QJSValue problems() { return Js(Ask([this] { return m_side.Problems(); })); }
    Q_INVOKABLE void print(const QString &text)
    {
        if (printer)
            printer(text);
    }

private:
    // Runs f on the document's thread and returns its answer. On that thread already, f is called
    // directly, because a blocking queued call to one's own thread would deadlock. From another
    // thread the caller sleeps until the document's thread has run f, so that thread must be
    // handling events, as Run does in wait.exec(). The result type needs a default value to start
    // from.
    template <class F> auto Ask(F f) -> decltype(f())
    {
        if (QThread::currentThread() == m_documentThread->thread())
            return f();
        decltype(f()) answer{};
        QMetaObject::invokeMethod(m_documentThread, [&] { answer = f(); }, Qt::BlockingQueuedConnection);
        return answer;
    }
    // Lists as arrays and maps as objects; a point's and an area's members in
    // the order they are read (a map keeps its keys sorted).
    QJSValue Array(const std::vector<int> &handles)
    {
        QJSValue a = m_engine.newArray(uint(handles.size()));
        for (size_t i = 0; i < handles.size(); ++i)
            a.setProperty(quint32(i), handles[i]);
        return a;
    }
    // Converts nested lists and maps by calling itself. Strings must stay strings, since the
    // prelude's check() knows a refusal by that type.
    QJSValue Js(const QVariant &v)
    {
        switch (v.typeId()) {
        case QMetaType::QVariantList: {
            const QVariantList list = v.toList();
            QJSValue a = m_engine.newArray(uint(list.size()));
            for (qsizetype i = 0; i < list.size(); ++i)
                a.setProperty(quint32(i), Js(list[i]));
            return a;
        }
        case QMetaType::QVariantMap: {
            const QVariantMap map = v.toMap();
            QJSValue o = m_engine.newObject();
            // QVariantMap would give an area as bottom, left, right, top; going through this list
            // first makes it left, top, right, bottom. A new map key that should show in a set
            // order belongs here.
            static const QStringList ordered{QStringLiteral("x"),     QStringLiteral("y"),     QStringLiteral("left"),
                                             QStringLiteral("top"),   QStringLiteral("right"), QStringLiteral("bottom"),
                                             QStringLiteral("item"),  QStringLiteral("error"), QStringLiteral("message")};
            for (const QString &key : ordered)
                if (map.contains(key))
                    o.setProperty(key, Js(map.value(key)));
            // Keys not in the list follow after the known ones, in sorted order.
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                if (!ordered.contains(it.key()))
                    o.setProperty(it.key(), Js(it.value()));
            return o;
        }
        case QMetaType::QString:
            return QJSValue(v.toString());
        case QMetaType::Bool:
            return QJSValue(v.toBool());
        case QMetaType::Int:
            return QJSValue(v.toInt());
        // Doubles end up here along with any other type that has no case of its own. An invalid
        // QVariant becomes undefined.
        default:
            return v.isValid() ? QJSValue(v.toDouble()) : QJSValue();
        }
    }

    DocumentSide &m_side;
    QObject *m_documentThread;
    QJSEngine &m_engine;
};

// State that outlasts a single run. engine and stop are atomic because Interrupt may use them
// while a worker thread is inside Evaluate.
struct ScriptRunner::Impl {
    Impl(ScenarioDocument &d, const GameData &g) : doc(d), game(g) {}
    ScenarioDocument &doc;
    const GameData &game;
    std::function<void(const QString &)> print;
    std::atomic<QJSEngine *> engine{nullptr};   // while a script runs
    std::atomic<bool> stop{false};
};

ScriptRunner::ScriptRunner(ScenarioDocument &doc, const GameData &game) : m(std::make_unique<Impl>(doc, game)) {}

// Defined here because the unique_ptr needs the complete Impl to delete it.
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::SetPrint(std::function<void(const QString &)> print)
{
    // Evaluate copies this into its bridge when it starts, so a printer set during a run counts
    // from the next one.
    m->print = std::move(print);
}

void ScriptRunner::Interrupt()
{
    // The order matters: stop is set before engine is read, while Evaluate publishes engine before
    // it reads stop. However the two threads interleave, at least one of them sees the other's
    // write and interrupts the engine.
    m->stop = true;
    if (QJSEngine *e = m->engine.load())
        e->setInterrupted(true);
}

// Scripts read this as quillmark.version.
QString ScriptApiVersion()
{
    return QStringLiteral("1");
}

namespace {

// Gives FILE:LINE: NAME: MESSAGE, as in "fix.js:3: TypeError: before is not a code of this
// scenario". The line is left out when it is not above 0, the name when it is empty.
QString ErrorText(const QJSValue &error, const QString &fileName)
{
    int line = error.property(QStringLiteral("lineNumber")).toInt();
    // A refusal is thrown inside the objects' own code: the line that
    // matters is the script's, the first of its frames on the stack
    // ("name@file:FILE:LINE").
    if (error.property(QStringLiteral("fileName")).toString().endsWith(QLatin1String("prelude"))) {
        for (const QString &frame : error.property(QStringLiteral("stack")).toString().split(u'\n')) {
            const qsizetype at = frame.lastIndexOf(u':');
            if (at > 0 && !frame.left(at).endsWith(QLatin1String("prelude"))) {
                line = frame.mid(at + 1).toInt();
                break;
            }
        }
    }
    const QString message = error.property(QStringLiteral("message")).toString();
    const QString name = error.property(QStringLiteral("name")).toString();
    QString where = fileName;
    if (line > 0)
        where += QStringLiteral(":%1").arg(line);
    return where + QStringLiteral(": ") + (name.isEmpty() ? QString() : name + QStringLiteral(": ")) + message;
}

} // namespace

// Returns an empty string on success, otherwise the message to show. The engine is made on the
// thread that calls this, as it may only be used from there, and is new for each run, so no
// globals pass from one script to the next.
QString ScriptRunner::Evaluate(DocumentSide &side, QObject *documentThread, const QString &program, const QString &fileName)
{
    // Only the engine's own language objects: no console, no Qt object, no
    // module loading, nothing of the system.
    QJSEngine engine;
    // Declared after the engine, so it is destroyed first, while the engine it refers to still
    // exists.
    ScriptBridge bridge(side, documentThread, engine);
    bridge.printer = m->print;
    // Without this, newQObject would give the parentless bridge to the engine's garbage collector,
    // which could then delete an object on the stack.
    QJSEngine::setObjectOwnership(&bridge, QJSEngine::CppOwnership);   // the bridge is this function's
    m->engine = &engine;
    // Catches a stop asked for after Run cleared the flag but before the engine was published,
    // when Interrupt had no engine to reach.
    if (m->stop)
        engine.setInterrupted(true);
    QString error;
    QJSValue made = engine.evaluate(QString::fromUtf8(PRELUDE), QStringLiteral("prelude"));
    // The prelude evaluates to a function. Called with the bridge, it returns the scenario and
    // print objects, and the bridge stays inside its closure and does not become a global of the
    // script.
    QJSValue api = made.call({engine.newQObject(&bridge)});
    if (api.isError()) {
        error = ErrorText(api, QStringLiteral("prelude"));
    } else {
        QJSValue global = engine.globalObject();
        global.setProperty(QStringLiteral("scenario"), api.property(QStringLiteral("scenario")));
        global.setProperty(QStringLiteral("print"), api.property(QStringLiteral("print")));
        QJSValue quillmark = engine.newObject();
        quillmark.setProperty(QStringLiteral("version"), ScriptApiVersion());
        global.setProperty(QStringLiteral("quillmark"), quillmark);
        const QJSValue result = engine.evaluate(program, fileName);
        // Looked at before the result, because an interrupted evaluation also returns an error
        // value; a stop is thus told as a stop and not as a fault in the script.
        if (engine.isInterrupted() || m->stop)
            error = fileName + QStringLiteral(": stopped");
        else if (result.isError())
            error = ErrorText(result, fileName);
    }
    // The engine goes when this function returns; an Interrupt from here on finds null and only
    // sets stop.
    m->engine = nullptr;
    return error;
}

ScriptRunner::Outcome ScriptRunner::Run(const QString &program, const QString &fileName, const QString &stepName,
                                        bool apart)
{
    Outcome out;
    // A stop left from an earlier run must not end this one.
    m->stop = false;
    DocumentSide side(m->doc, m->game);
    // A QObject belongs to the thread that creates it, so Run has to be called on the document's
    // thread for Ask to reach the right one.
    QObject here;   // the document's thread, where the document side answers
    EditHistory &history = m->doc.History();
    // Everything the script changes up to EndStep falls into this one step, so a single undo takes
    // the whole run back.
    history.BeginStep(stepName);
    QString error;
    if (!apart) {
        error = Evaluate(side, &here, program, fileName);
    } else {
        // The engine on a thread of its own; this one keeps its events
        // going (a stop can be asked for) and answers the document's side.
        QEventLoop wait;
        // The captured locals stay valid because this function joins the worker before it leaves.
        // The join also makes error, written on the worker, readable below without a lock.
        std::thread worker([&] {
            error = Evaluate(side, &here, program, fileName);
            // Queued, so the quit arrives as an event of the waiting thread. A direct quit from a
            // script that ended before wait.exec() began would have no effect, and the loop would
            // then never end.
            QMetaObject::invokeMethod(&wait, &QEventLoop::quit, Qt::QueuedConnection);
        });
        wait.exec();
        // A std::thread destroyed while still joinable ends the program.
        worker.join();
    }
    // Closed on failure as well, ahead of the undo below, which is meant for this step.
    history.EndStep(NO_ITEM, NO_ITEM);
    // Undo is called only when side.changed is set, as a script that merely read has nothing of
    // its own to take back.
    if (!error.isEmpty()) {
        out.error = error;
        out.interrupted = m->stop;
        // What it did before it failed goes with it.
        if (side.changed)
            history.Undo();
        return out;
    }
    out.ok = true;
    out.changed = side.changed;
    return out;
}

#include "scriptrunner.moc"
