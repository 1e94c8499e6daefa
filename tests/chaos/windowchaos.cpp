/*
 * Drives a real main window with seeded random keys, clicks, commands, clipboard contents and file
 * changes, and checks that the scenario files it writes still load. Run prepares the files and
 * hooks, then spins an event loop in which each Step queues its successor before acting, so the
 * stream goes on inside the nested loops of dialogs and menus. m_known holds the bytes of each
 * file as last seen, which is how CheckFiles tells the editor's writes from the test's own. When
 * the steps run out or a check fails, Finish unwinds the open dialogs, checks the open documents
 * and ends the loop.
 */
#include "windowchaos.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "documentframe.h"
#include "codeclipboard.h"
#include "commandids.h"
#include "commandtable.h"
#include "editorconfig.h"
#include "filedialogs.h"
#include "mainwindow.h"
#include "messages.h"
#include "scenariodocument.h"
#include "scenarioview.h"
#include "scenario.h"
#include "scenariobuilder.h"
#include "scenariowriter.h"
#include "testfiles.h"

namespace {

using Clock = std::chrono::steady_clock;

// The hang guard: a thread that aborts when the stream stops moving.
class Watchdog
{
public:
    Watchdog(uint64_t seed, int seconds) : m_seed(seed), m_seconds(seconds)
    {
        // The first beat comes before the thread starts, or the thread could read the initial 0 as
        // a very old step and abort at once.
        Beat();
        m_thread = std::thread([this] {
            while (!m_stop.load()) {
                // The short sleep bounds two delays: a hang is noticed about 200 ms after the
                // limit at the latest, and the destructor waits about that long for the thread to
                // see m_stop.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const auto last = Clock::time_point(Clock::duration(m_last.load()));
                if (Clock::now() - last > std::chrono::seconds(m_seconds)) {
                    std::fprintf(stderr, "chaos: seed %llu hangs: no step for %d s\n",
                                 static_cast<unsigned long long>(m_seed), m_seconds);
                    std::fflush(stderr);
                    // The stuck thread cannot be unwound from here, so the process ends with its
                    // stack still in place for a debugger or core dump.
                    std::abort();
                }
            }
        });
    }
    ~Watchdog()
    {
        // Set before join(), which would otherwise wait forever on the polling loop.
        m_stop.store(true);
        m_thread.join();
    }
    // Stores the clock's raw tick count, because the window's thread writes it while the watchdog
    // thread reads it, and a plain count fits in an atomic.
    void Beat() { m_last.store(Clock::now().time_since_epoch().count()); }

private:
    uint64_t m_seed;
    int m_seconds;
    std::atomic<bool> m_stop{false};
    std::atomic<Clock::rep> m_last{0};
    std::thread m_thread;
};

// Keys a user of the editor presses: every key of the command table, moving
// around, opening menus, and the keys of dialogs.
std::vector<QKeyCombination> EditorKeys()
{
    std::vector<QKeyCombination> keys;
    // Takes shortcuts of a single key press; a sequence of two or more presses cannot be sent as
    // one key event. A key listed twice is kept twice and is picked more often.
    for (const CommandInfo &info : CommandTable())
        for (const QKeySequence &k : CommandKeys(info))
            if (k.count() == 1)
                keys.push_back(k[0]);
    const Qt::Key moves[] = {Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,     Qt::Key_Right,
                             Qt::Key_Home,   Qt::Key_End,    Qt::Key_PageUp,   Qt::Key_PageDown,
                             Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,      Qt::Key_Space,
                             Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F2,    Qt::Key_Menu,
                             Qt::Key_Asterisk, Qt::Key_Plus, Qt::Key_Minus};
    for (Qt::Key k : moves)
        keys.push_back(QKeyCombination(k));
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Home, Qt::Key_End})
        keys.push_back(QKeyCombination(Qt::ShiftModifier, k));
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_A, Qt::Key_Home, Qt::Key_End})
        keys.push_back(QKeyCombination(Qt::ControlModifier, k));
    // Menu mnemonics of the menu bar.
    for (Qt::Key k : {Qt::Key_F, Qt::Key_E, Qt::Key_S, Qt::Key_O, Qt::Key_V, Qt::Key_H})
        keys.push_back(QKeyCombination(Qt::AltModifier, k));
    return keys;
}

// One run for one seed. The choices of the stream are drawn from m_rng, so adding, dropping or
// reordering a draw changes everything that follows it for a given seed.
class ChaosRun : public QObject
{
public:
    ChaosRun(uint64_t seed, int steps, const QString &dir, int watchdogSeconds)
        : m_rng(seed), m_seed(seed), m_stepsLeft(steps), m_dir(dir), m_watchdog(seed, watchdogSeconds),
          m_keys(EditorKeys())
    {
    }

    ChaosOutcome Run();

private:
    // The vector must not be empty: size() - 1 would wrap around to the largest size_t.
    template <class T> T Pick(const std::vector<T> &v) { return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(m_rng)]; }
    // Gives 0 to n - 1, so n must be at least 1; callers check for empty lists first.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    // Chance(30) holds for the draws 0 to 29 out of 0 to 99.
    bool Chance(int percent) { return Below(100) < percent; }

    void MakeInputs();
    void Step();
    void Act();
    void ActOnPopup(QWidget *popup);
    void ActOnDialog(QWidget *dialog);
    void ActOnWindow();
    void PressKey(QWidget *target, QKeyCombination key);
    void TypeText(QWidget *target);
    void ClickSomewhere(QWidget *top);
    void FillClipboard();
    void ChangeFileOnDisk();
    void CheckFiles();
    void Finish();
    void CheckOpenDocuments();
    void Fail(const QString &why);

    QStringList ScenarioFiles() const;
    QMessageBox::StandardButton Answer(const MessageSeen &m);
    QStringList AnswerFileDialog(const FileDialogSeen &s);

    std::mt19937_64 m_rng;
    uint64_t m_seed;
    int m_stepsLeft;
    int m_stepsTaken = 0;
    // How many Act calls are on the stack: one that opened a dialog stays counted until the dialog
    // closes.
    int m_depth = 0;
    bool m_finishing = false;
    QString m_dir;
    Watchdog m_watchdog;
    std::vector<QKeyCombination> m_keys;
    MainWindow *m_frame = nullptr;
    QEventLoop m_loop;
    QHash<QString, QByteArray> m_known;   // the bytes of each scenario file as last seen
    ChaosOutcome m_out;
};

void ChaosRun::MakeInputs()
{
    const QByteArray demo = qmtest::ReadAll(QStringLiteral(QUILLMARK_SOURCE_DIR "/examples/demo.eex"));
    // The generator has an engine of its own, seeded with the low 32 bits of the seed, so its
    // draws do not advance m_rng.
    std::mt19937 gen{uint32_t(m_seed)};
    qmtest::GenOptions opt;
    opt.scenes = 2 + Below(4);
    const QByteArray generated = qmtest::RandomScenario(gen, opt);
    QByteArray flipped = Chance(50) ? demo : generated;
    // The bound is drawn again before each round: the first round is certain, and six is the most
    // there can be.
    for (int i = 0; i < 1 + Below(6) && !flipped.isEmpty(); ++i)
        flipped[Below(int(flipped.size()))] = char(Below(256));
    const QByteArray &base = Chance(50) ? demo : generated;
    // Keeps 0 to size - 1 bytes, so at least the last byte is missing.
    const QByteArray cut = base.left(Below(int(base.size())));
    const std::pair<const char *, QByteArray> files[] = {
        {"demo.eex", demo}, {"generated.eex", generated}, {"flipped.eex", flipped}, {"cut.eex", cut}};
    for (const auto &[name, bytes] : files) {
        const QString path = QDir(m_dir).filePath(QString::fromLatin1(name));
        qmtest::WriteAll(path, bytes);
        // Recorded as known, so that CheckFiles does not take the damaged inputs for files the
        // editor wrote.
        m_known.insert(path, bytes);
    }
}

QStringList ChaosRun::ScenarioFiles() const
{
    QStringList paths;
    const QDir d(m_dir);
    // QDir sorts by name by default, so the same index means the same file when a seed is
    // replayed.
    for (const QString &name : d.entryList({QStringLiteral("*.eex")}, QDir::Files))
        paths << d.filePath(name);
    return paths;
}

QMessageBox::StandardButton ChaosRun::Answer(const MessageSeen &m)
{
    // Picks at random among the four buttons handled here that the message offers; a message with
    // none of them gets Ok.
    std::vector<QMessageBox::StandardButton> offered;
    for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        if (m.buttons & b)
            offered.push_back(b);
    if (offered.empty())
        return QMessageBox::Ok;
    if (m_finishing) {
        // Closing down: drop the edits.
        for (auto b : {QMessageBox::No, QMessageBox::Ok})
            if (m.buttons & b)
                return b;
    }
    return Pick(offered);
}

QStringList ChaosRun::AnswerFileDialog(const FileDialogSeen &s)
{
    // One request in four gets no path, and while finishing each one does, so that closing down
    // does not start another load or save.
    if (m_finishing || Chance(25))
        return {};
    if (s.choice && !s.choices.isEmpty())
        *s.choice = Below(int(s.choices.size()));
    const QDir d(m_dir);
    switch (s.kind) {
    case FileDialogSeen::Open: {
        QStringList picked;
        const QStringList files = ScenarioFiles();
        // Gives one or two files, possibly the same one twice, which tries opening a document that
        // is already open.
        for (int i = 0; i < 1 + Below(2) && !files.isEmpty(); ++i)
            picked << files[Below(int(files.size()))];
        if (Chance(10))
            picked << d.filePath(QStringLiteral("missing.eex"));
        return picked;
    }
    case FileDialogSeen::Save: {
        const bool scenario = s.filter.contains(QStringLiteral("*.eex"));
        // Half of the scenario saves aim at an existing file, which may be damaged or open in
        // another window. The rest share four names, saved0 to saved3, so later saves meet earlier
        // ones.
        if (scenario && Chance(50)) {
            const QStringList files = ScenarioFiles();
            if (!files.isEmpty())
                return {files[Below(int(files.size()))]};
        }
        const QString name = QStringLiteral("saved%1").arg(Below(4));
        return {d.filePath(name + (scenario ? QStringLiteral(".eex") : Chance(50) ? QStringLiteral(".txt") : QString()))};
    }
    case FileDialogSeen::Folder:
        return {Chance(50) ? m_dir : d.filePath(QStringLiteral("nowhere"))};
    }
    return {};
}

void ChaosRun::Fail(const QString &why)
{
    // The first failure is kept, as later ones may just follow from it. With no steps left, the
    // next Step goes to Finish.
    if (m_out.ok) {
        m_out.ok = false;
        m_out.failure = QStringLiteral("step %1: %2").arg(m_stepsTaken).arg(why);
    }
    m_stepsLeft = 0;
}

// Treats a file as saved by the editor when its bytes differ from m_known or it has no entry
// there. Damaged inputs that nobody rewrote are skipped, since their bytes still match.
void ChaosRun::CheckFiles()
{
    for (const QString &path : ScenarioFiles()) {
        const QByteArray bytes = qmtest::ReadAll(path);
        const auto known = m_known.constFind(path);
        if (known != m_known.cend() && *known == bytes)
            continue;
        // Stored before the load check, so one bad file is counted and reported once rather than
        // after every step.
        m_known.insert(path, bytes);
        ++m_out.saves;
        Scenario check;
        if (!check.LoadFromBytes(bytes))
            Fail(QStringLiteral("%1 was written and does not load: %2").arg(QFileInfo(path).fileName(), check.GetErrorText()));
    }
}

void ChaosRun::PressKey(QWidget *target, QKeyCombination key)
{
    if (!target)
        return;
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

void ChaosRun::TypeText(QWidget *target)
{
    if (!target)
        return;
    // Covers plain numbers, values just past the signed and unsigned 32-bit ranges, lists with
    // empty or wrong entries, several scripts, a line break and characters with a meaning in
    // labels or patterns.
    static const char16_t *const samples[] = {
        u"12", u"4294967296", u"9999999999", u"2147483648", u"-1", u"0", u"65535", u"1,7,abc,70000",
        u"1,,2", u"가나다", u"\u0E01", u"漢字", u"a\nb", u"\u7121", u"R&D", u"[*]", u" ",
    };
    const QString text = QString::fromUtf16(samples[Below(int(std::size(samples)))]);
    for (QChar c : text) {
        // A Return among the characters may close the box, and the rest of the text then has
        // nowhere to go.
        if (!target->isVisible())
            return;
        // Other characters are sent as text with an unknown key, since Hangul or Thai letters have
        // no key code of their own here.
        if (c == u'\n')
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void ChaosRun::ClickSomewhere(QWidget *top)
{
    // top is a candidate from the start, so Pick has something to choose from; children need a
    // width and height above 0 for the Below calls that place the click.
    std::vector<QWidget *> widgets{top};
    for (QWidget *w : top->findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0)
            widgets.push_back(w);
    QWidget *w = Pick(widgets);
    const QPoint at(Below(w->width()), Below(w->height()));
    // Half the draws click, a quarter double-click and a quarter ask for a context menu.
    switch (Below(4)) {
    case 0:
    case 1:
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        break;
    case 2:
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        break;
    default: {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &menu);
        break;
    }
    }
}

void ChaosRun::FillClipboard()
{
    // None of these contents is in the editor's private type, so Paste and the edit boxes meet an
    // empty clipboard, foreign data or plain text. The clipboard takes ownership of the QMimeData
    // objects.
    QClipboard *cb = QGuiApplication::clipboard();
    switch (Below(5)) {
    case 0:
        cb->clear();
        break;
    case 1:
        cb->setMimeData(new QMimeData);   // nothing at all
        break;
    case 2: {
        auto *m = new QMimeData;
        QImage img(3, 3, QImage::Format_RGB32);
        img.fill(Qt::blue);
        m->setImageData(img);
        cb->setMimeData(m);
        break;
    }
    case 3: {
        auto *m = new QMimeData;
        m->setData(QStringLiteral("application/x-unknown"), "\x01\x02");
        cb->setMimeData(m);
        break;
    }
    default:
        cb->setText(QStringLiteral("12,가\n3"));
        break;
    }
    // The editor's own clipboard is separate from the system one; clearing it at times lets
    // commands meet both without scenario items.
    if (Chance(30) && m_frame)
        m_frame->Clipboard().Clear();
}

void ChaosRun::ChangeFileOnDisk()
{
    const QStringList files = ScenarioFiles();
    if (files.isEmpty())
        return;
    const QString path = files[Below(int(files.size()))];
    QByteArray bytes = qmtest::ReadAll(path);
    if (Chance(30)) {
        QFile::remove(path);
        // With the entry gone, a later save under this name counts as a write even if it brings
        // back the same bytes.
        m_known.remove(path);
        return;
    }
    if (!bytes.isEmpty())
        bytes[Below(int(bytes.size()))] = char(Below(256));
    qmtest::WriteAll(path, bytes);
    m_known.insert(path, bytes);   // written here, not saved by the editor
}

void ChaosRun::ActOnPopup(QWidget *popup)
{
    // Down is listed twice, so the selection tends to move into the menu before Return or Escape
    // ends it.
    static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return,
                                   Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right};
    if (Chance(15)) {
        ClickSomewhere(popup);
        return;
    }
    QTest::keyClick(popup, keys[Below(int(std::size(keys)))]);
}

void ChaosRun::ActOnDialog(QWidget *dialog)
{
    QWidget *focus = QApplication::focusWidget();
    // The focus may be in another window or nowhere; the dialog itself then gets the keys.
    if (!focus || !dialog->isAncestorOf(focus))
        focus = dialog;
    // Out of 100 draws: 10 Escape, 8 Return, 16 Tab or Backtab, 20 typed text, 12 clicks, 8
    // clipboard changes, 10 pastes and 16 editor keys. The paste draws key and modifier
    // separately, so Ctrl+Insert and Shift+V occur beside Ctrl+V and Shift+Insert.
    const int r = Below(100);
    if (r < 10)
        QTest::keyClick(focus, Qt::Key_Escape);
    else if (r < 18)
        QTest::keyClick(focus, Qt::Key_Return);
    else if (r < 34)
        QTest::keyClick(focus, Chance(70) ? Qt::Key_Tab : Qt::Key_Backtab);
    else if (r < 54)
        TypeText(focus);
    else if (r < 66)
        ClickSomewhere(dialog);
    else if (r < 74)
        FillClipboard();
    else if (r < 84)
        // Pasting into a box, from whatever the clipboard holds now.
        QTest::keyClick(focus, Chance(70) ? Qt::Key_V : Qt::Key_Insert,
                        Chance(70) ? Qt::ControlModifier : Qt::ShiftModifier);
    else
        PressKey(focus, Pick(m_keys));
}

void ChaosRun::ActOnWindow()
{
    QWidget *focus = QApplication::focusWidget();
    // Without a focus inside the window, the keys go to the active view, or to the window when no
    // view is active.
    if (!focus || !m_frame->isAncestorOf(focus))
        focus = m_frame->Documents()->ActiveView() ? static_cast<QWidget *>(m_frame->Documents()->ActiveView()) : m_frame;
    const int r = Below(100);
    if (r < 45) {
        PressKey(focus, Pick(m_keys));
    } else if (r < 53) {
        TypeText(focus);
    } else if (r < 65) {
        ClickSomewhere(m_frame);
    } else if (r < 77) {
        // A menu command, as a click on its item would give it.
        std::vector<QAction *> actions;
        // Exit is left out, so that a menu command does not close the window while steps remain;
        // disabled actions are skipped, as a user could not click them.
        for (const CommandInfo &info : CommandTable())
            if (QAction *a = m_frame->Action(info.id); a && a->isEnabled() && info.id != ID_APP_EXIT)
                actions.push_back(a);
        if (!actions.empty())
            Pick(actions)->trigger();
    } else if (r < 82) {
        FillClipboard();
    } else if (r < 87) {
        const QStringList files = ScenarioFiles();
        if (!files.isEmpty())
            m_frame->Documents()->OpenDocumentFile(files[Below(int(files.size()))]);
    } else if (r < 90) {
        ChangeFileOnDisk();
    } else if (r < 95) {
        const QList<DocumentFrame *> children = m_frame->Documents()->Children();
        if (!children.isEmpty())
            m_frame->MdiArea()->setActiveSubWindow(children[Below(int(children.size()))]);
    } else if (r < 97) {
        m_frame->activateWindow();
    } else if (m_frame->Documents()->Children().size() < 2) {
        m_frame->Documents()->NewDocument();
    }
}

// A popup comes before a modal dialog, because a menu or drop-down list opened from a dialog takes
// the input first.
void ChaosRun::Act()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        ActOnPopup(popup);
    else if (QWidget *modal = QApplication::activeModalWidget())
        ActOnDialog(modal);
    else
        ActOnWindow();
}

void ChaosRun::Step()
{
    // A step queued before Finish began still arrives and must neither act nor queue another.
    if (m_finishing)
        return;
    if (m_stepsLeft <= 0) {
        Finish();
        return;
    }
    --m_stepsLeft;
    ++m_stepsTaken;
    m_watchdog.Beat();
    // The next step is asked for first: a step that opens a dialog or a menu
    // waits inside it, and the steps that follow act on it from there.
    QTimer::singleShot(0, this, [this] { Step(); });
    // Example: a command opens a dialog (depth 1) and a key there opens a second one (depth 2).
    // With seven such calls pending, steps stop acting and close the topmost popup or dialog until
    // some have returned.
    if (m_depth > 6) {
        // Deep in nested dialogs: only ever close things.
        if (QWidget *w = QApplication::activePopupWidget())
            w->close();
        else if (QWidget *m = QApplication::activeModalWidget())
            QTest::keyClick(m, Qt::Key_Escape);
        return;
    }
    ++m_depth;
    Act();
    --m_depth;
    // Reached once Act returns; while it waits in a dialog, the steps nested inside it make their
    // own checks.
    CheckFiles();
}

// Saves each open document to memory and loads the result again. A refusal that gives its reason
// is accepted, since random edits can leave a scenario that may not be saved; a refusal without
// one is a failure.
void ChaosRun::CheckOpenDocuments()
{
    for (DocumentFrame *c : m_frame->Documents()->Children()) {
        ScenarioDocument *doc = c->GetDocument();
        QByteArray image;
        const SaveOutcome out = SaveScenarioToBytes(doc->Tree(), doc->GetScenario(), image);
        if (!out.ok) {
            if (out.message.isEmpty())
                Fail(QStringLiteral("%1 refuses to save without a reason").arg(doc->GetTitle()));
            continue;
        }
        Scenario check;
        if (!check.LoadFromBytes(image))
            Fail(QStringLiteral("%1 saves to bytes that do not load: %2").arg(doc->GetTitle(), check.GetErrorText()));
    }
}

// May be called from a step deep inside nested dialogs, so it cannot wait for them to close; it
// starts a timer and returns, which lets each dialog's loop end in turn.
void ChaosRun::Finish()
{
    if (m_finishing)
        return;
    // From here on, steps do nothing, Answer prefers No and file dialogs get no path.
    m_finishing = true;
    // Close whatever is open, one thing per turn of the event loop, then the window.
    auto *closer = new QTimer(this);
    closer->setInterval(0);
    QObject::connect(closer, &QTimer::timeout, this, [this, closer] {
        m_watchdog.Beat();
        if (QWidget *w = QApplication::activePopupWidget()) {
            w->close();
            return;
        }
        // Each round closes one thing, and the code that waited on it may then open another; the
        // timer goes on until a round finds nothing open.
        if (QWidget *m = QApplication::activeModalWidget()) {
            if (auto *d = qobject_cast<QDialog *>(m))
                d->reject();
            else
                m->close();
            return;
        }
        closer->stop();
        // Catches files written by commands that completed while their dialogs were being closed.
        CheckFiles();
        if (m_out.ok)
            CheckOpenDocuments();
        m_loop.quit();
    });
    closer->start();
}

ChaosOutcome ChaosRun::Run()
{
    const QString config = QDir(m_dir).filePath(QStringLiteral("Quillmark.ini"));
    // The configuration path and the hooks are set before the window exists, so its start-up
    // already uses the run's own directory and cannot stop at a dialog box.
    SetConfigFilePath(config);
    SetMessageHook([this](const MessageSeen &m) { return Answer(m); });
    SetFileDialogHook([this](const FileDialogSeen &s) { return AnswerFileDialog(s); });
    // Several seeds run in one process, and what an earlier one left on the clipboard would make
    // this one differ from a replay.
    QGuiApplication::clipboard()->clear();

    MakeInputs();
    auto frame = std::make_unique<MainWindow>();
    m_frame = frame.get();
    frame->show();
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame.get()))
        std::fprintf(stderr, "chaos: the window did not become active\n");
    // The damaged files are among them, so loading errors are met before the first step; if none
    // opens, an empty document gives the stream something to act on.
    for (const QString &path : ScenarioFiles())
        if (Chance(70))
            frame->Documents()->OpenDocumentFile(path);
    if (frame->Documents()->Children().isEmpty())
        frame->Documents()->NewDocument();

    // Queued rather than called, so the first step already runs inside m_loop, which Finish later
    // quits.
    QTimer::singleShot(0, this, [this] { Step(); });
    m_loop.exec();

    for (DocumentFrame *c : frame->Documents()->Children())
        c->CloseWithoutPrompt();
    frame.reset();
    // Delivers what is still queued while this object and the hooks exist; a leftover Step returns
    // at once, as m_finishing stays set.
    QApplication::processEvents();
    // Both hooks hold a pointer to this object and must go before it does.
    SetFileDialogHook({});
    SetMessageHook({});
    SetConfigFilePath({});
    m_out.steps = m_stepsTaken;
    return m_out;
}

}   // namespace

ChaosOutcome RunWindowChaos(uint64_t seed, int steps, const QString &workDir, int watchdogSeconds)
{
    // The watchdog starts with this object and is joined when it is destroyed, so its thread does
    // not outlive the call.
    ChaosRun run(seed, steps, workDir, watchdogSeconds);
    return run.Run();
}
