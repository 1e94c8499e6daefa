// totext, fromtext and diff: the text form of scenarios from the command line.

#include <algorithm>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QFile>

#include "cliconfig.h"
#include "commands.h"
#include "gamedata.h"
#include "problemchecker.h"
#include "scenariodocument.h"
#include "scenariowriter.h"
#include "textform.h"

namespace {

bool WriteOut(CliContext &ctx, const QString &path, const QByteArray &bytes)
{
    return WriteOutInPieces(ctx, path, [&bytes](ByteSink &sink) { return sink.Put(bytes.constData(), bytes.size()); });
}

// Opens a file, or the standard input for "-", to be read.
bool OpenIn(CliContext &ctx, const QString &path, QFile &f)
{
    const bool opened = path == QLatin1String("-") ? f.open(stdin, QIODevice::ReadOnly) : (f.setFileName(path), f.open(QIODevice::ReadOnly));
    if (!opened)
        ctx.err << path << ": " << QCoreApplication::translate("Cli", "cannot open: %1").arg(f.errorString()) << "\n";
    return opened;
}

// Reads a text form in pieces into doc; false with the place and reason
// printed. lineOfRecord (when given): the text's line of each record.
bool ReadTextForm(CliContext &ctx, const QString &path, ScenarioDocument &doc, std::vector<int> *lineOfRecord = nullptr)
{
    QFile f;
    if (!OpenIn(ctx, path, f))
        return false;
    TextFormError error;
    if (!FromText(f, doc.GetScenario(), doc.Tree(), error, ctx.game.CodePage(), lineOfRecord)) {
        ctx.err << path << ":" << error.line << ":" << error.column << ": " << error.message << "\n";
        return false;
    }
    return true;
}

enum class Read { Failed, Scenario, TextForm };

// A scenario file read into scn as the editor opens it, no more (no checks,
// no watch); a text form is only recognised. Failed with the reason printed.
Read ReadAsRead(CliContext &ctx, const QString &path, Scenario &scn)
{
    QByteArray head;
    {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            head = f.read(64);
    }
    if (LooksLikeTextForm(head))
        return Read::TextForm;
    bool partial = false;
    const ScenarioDocument::OpenResult opened = ScenarioDocument::ReadScenario(path, scn, partial);
    if (!opened.opened || partial) {
        QString why = opened.message;
        if (why.isEmpty())
            why = QCoreApplication::translate("Cli", "the file did not load cleanly");
        ctx.err << path << ": " << why.replace(u'\n', u' ') << "\n";
        return Read::Failed;
    }
    return Read::Scenario;
}

// The text form of a file: a scenario opened as the editor opens it, or a
// text form read and written again. False (with the reason printed) when
// the file cannot be read whole.
bool TextOf(CliContext &ctx, const QString &path, QByteArray &text)
{
    ScenarioDocument doc;
    switch (ReadAsRead(ctx, path, doc.GetScenario())) {
    case Read::Failed:
        return false;
    case Read::Scenario:
        text = ToTextAsRead(doc.GetScenario(), ctx.game.CodePage());
        return true;
    case Read::TextForm:
        break;
    }
    if (!ReadTextForm(ctx, path, doc))
        return false;
    text = ToText(doc.Tree(), doc.GetScenario(), ctx.game.CodePage());
    return true;
}

// ---- diff ----

using Lines = std::vector<QByteArray>;

Lines SplitLines(const QByteArray &text)
{
    Lines out;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        out.push_back(text.mid(at, end - at));
        at = end + 1;
    }
    return out;
}

// The edit script between a and b as kept flags: inA[i] / inB[j] true where
// the line is common. Myers' algorithm on what is left once the common head
// and tail are taken off; past a limit of differences the rest counts as
// changed whole.
void CommonLines(const Lines &a, const Lines &b, std::vector<char> &keptA, std::vector<char> &keptB)
{
    keptA.assign(a.size(), 0);
    keptB.assign(b.size(), 0);
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) {
        keptA[head] = keptB[head] = 1;
        ++head;
    }
    size_t tailA = a.size(), tailB = b.size();
    while (tailA > head && tailB > head && a[tailA - 1] == b[tailB - 1]) {
        keptA[--tailA] = 1;
        keptB[--tailB] = 1;
    }
    const long n = long(tailA - head), m = long(tailB - head);
    if (n == 0 || m == 0)
        return;
    const long limit = std::min<long>(n + m, 4000);
    const long offset = limit + 1;
    std::vector<std::vector<long>> trace;
    std::vector<long> v(size_t(2 * offset + 1), 0);
    long found = -1;
    for (long d = 0; d <= limit && found < 0; ++d) {
        for (long k = -d; k <= d; k += 2) {
            long x;
            if (k == -d || (k != d && v[size_t(offset + k - 1)] < v[size_t(offset + k + 1)]))
                x = v[size_t(offset + k + 1)];
            else
                x = v[size_t(offset + k - 1)] + 1;
            long y = x - k;
            while (x < n && y < m && a[head + size_t(x)] == b[head + size_t(y)]) {
                ++x;
                ++y;
            }
            v[size_t(offset + k)] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
        trace.push_back(v);
    }
    if (found < 0)
        return;   // too different: everything between head and tail changed
    long x = n, y = m;
    for (long d = found; d > 0; --d) {
        const std::vector<long> &prev = trace[size_t(d - 1)];
        const long k = x - y;
        long prevK;
        if (k == -d || (k != d && prev[size_t(offset + k - 1)] < prev[size_t(offset + k + 1)]))
            prevK = k + 1;
        else
            prevK = k - 1;
        const long prevX = prev[size_t(offset + prevK)];
        const long prevY = prevX - prevK;
        while (x > prevX && y > prevY) {
            keptA[head + size_t(--x)] = 1;
            keptB[head + size_t(--y)] = 1;
        }
        x = prevX;
        y = prevY;
    }
    while (x > 0 && y > 0) {
        keptA[head + size_t(--x)] = 1;
        keptB[head + size_t(--y)] = 1;
    }
}

// "scene 2, section 1" for the line at index i of a text form's lines.
QByteArray PlaceOf(const Lines &lines, size_t i)
{
    int scene = 0, section = 0;
    for (size_t k = 1; k <= i && k < lines.size(); ++k) {
        const QByteArray t = lines[k].trimmed();
        const QByteArray word = t.startsWith('@') ? t.mid(t.indexOf(' ') + 1) : t;
        if (word.startsWith("scene")) {
            ++scene;
            section = 0;
        } else if (word.startsWith("section")) {
            ++section;
        }
    }
    if (scene == 0)
        return {};
    QByteArray place = "scene " + QByteArray::number(scene);
    if (section)
        place += ", section " + QByteArray::number(section);
    return place;
}

QByteArray UnifiedDiff(const QString &nameA, const QString &nameB, const Lines &a, const Lines &b)
{
    std::vector<char> keptA, keptB;
    CommonLines(a, b, keptA, keptB);
    // The script as a walk: ' ' common, '-' only in a, '+' only in b.
    struct Step { char op; size_t i, j; };
    std::vector<Step> script;
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && !keptA[i])
            script.push_back({'-', i++, j});
        else if (j < b.size() && !keptB[j])
            script.push_back({'+', i, j++});
        else
            script.push_back({' ', i++, j++});
    }
    constexpr size_t CONTEXT = 3;
    QByteArray out = "--- " + nameA.toUtf8() + "\n+++ " + nameB.toUtf8() + "\n";
    size_t s = 0;
    while (s < script.size()) {
        while (s < script.size() && script[s].op == ' ')
            ++s;
        if (s == script.size())
            break;
        const size_t start = s >= CONTEXT ? s - CONTEXT : 0;
        // The hunk runs until CONTEXT * 2 common lines in a row follow a change.
        size_t end = s, common = 0;
        for (size_t t = s; t < script.size(); ++t) {
            if (script[t].op == ' ') {
                if (++common > 2 * CONTEXT)
                    break;
            } else {
                common = 0;
                end = t;
            }
        }
        const size_t stop = std::min(script.size(), end + 1 + CONTEXT);
        size_t countA = 0, countB = 0;
        for (size_t t = start; t < stop; ++t) {
            countA += script[t].op != '+';
            countB += script[t].op != '-';
        }
        const size_t firstA = script[start].i, firstB = script[start].j;
        out += "@@ -" + QByteArray::number(qulonglong(countA ? firstA + 1 : firstA)) + "," +
               QByteArray::number(qulonglong(countA)) + " +" +
               QByteArray::number(qulonglong(countB ? firstB + 1 : firstB)) + "," +
               QByteArray::number(qulonglong(countB)) + " @@";
        const QByteArray place = PlaceOf(a, std::min(script[s].i, a.empty() ? 0 : a.size() - 1));
        if (!place.isEmpty())
            out += " " + place;
        out += "\n";
        for (size_t t = start; t < stop; ++t) {
            const Step &st = script[t];
            out += st.op;
            out += st.op == '+' ? b[st.j] : a[st.i];
            out += "\n";
        }
        s = stop;
    }
    return out;
}

} // namespace

int CmdToText(CliContext &ctx, const QStringList &args)
{
    QStringList files;
    bool toStdout = false;
    for (const QString &a : args) {
        if (a == QLatin1String("--stdout"))
            toStdout = true;
        else
            files << a;
    }
    if (files.size() != (toStdout ? 1 : 2)) {
        ctx.err << QCoreApplication::translate("Cli", "usage: quillmark-cli totext IN.eex OUT.qmt|-  (or totext --stdout IN.eex)") << "\n";
        return EXIT_USAGE;
    }
    if (!LoadCliConfig(ctx))
        return EXIT_FAILED;
    const QString out = toStdout ? QStringLiteral("-") : files[1];
    Scenario scn;
    switch (ReadAsRead(ctx, files[0], scn)) {
    case Read::Failed:
        return EXIT_FAILED;
    case Read::Scenario:
        // A large text goes out as it is made, never whole in memory.
        return WriteOutInPieces(ctx, out, [&](ByteSink &sink) { return WriteTextAsRead(scn, sink, ctx.game.CodePage()); }) ? EXIT_OK
                                                                                                      : EXIT_FAILED;
    case Read::TextForm:
        break;
    }
    QByteArray text;
    if (!TextOf(ctx, files[0], text))
        return EXIT_FAILED;
    return WriteOut(ctx, out, text) ? EXIT_OK : EXIT_FAILED;
}

int CmdFromText(CliContext &ctx, const QStringList &args)
{
    if (args.size() != 2) {
        ctx.err << QCoreApplication::translate("Cli", "usage: quillmark-cli fromtext IN.qmt|- OUT.eex|-") << "\n";
        return EXIT_USAGE;
    }
    if (!LoadCliConfig(ctx))
        return EXIT_FAILED;
    ScenarioDocument doc;
    std::vector<int> lineOfRecord;
    if (!ReadTextForm(ctx, args[0], doc, &lineOfRecord))
        return EXIT_FAILED;
    // A tree the save refuses: every fault, each at the text's line it
    // stands on, then the refusal.
    const auto refused = [&](const SaveOutcome &saved) {
        if (saved.item != NO_ITEM) {
            for (const Problem &p : ProblemChecker::CheckAll(doc.Tree(), doc.GetScenario())) {
                if (p.severity != ProblemSeverity::Error)
                    continue;
                const int r = doc.Tree().GetRecordIndex(p.item);
                const QString at = r >= 0 && size_t(r) < lineOfRecord.size() ? QString::number(lineOfRecord[size_t(r)])
                                                                             : QStringLiteral("?");
                ctx.err << args[0] << ":" << at << ": " << p.message << "\n";
            }
        }
        ctx.err << QCoreApplication::translate("Cli", "quillmark-cli: not saved: %1").arg(saved.message) << "\n";
        return EXIT_FAILED;
    };
    if (args[1] != QLatin1String("-")) {
        // Written as the editor saves: checked, then straight to the file.
        const SaveOutcome saved = SaveScenario(doc.Tree(), doc.GetScenario(), args[1]);
        return saved.ok ? EXIT_OK : refused(saved);
    }
    QByteArray image;
    const SaveOutcome saved = SaveScenarioToBytes(doc.Tree(), doc.GetScenario(), image);
    if (!saved.ok)
        return refused(saved);
    return WriteOut(ctx, args[1], image) ? EXIT_OK : EXIT_FAILED;
}

int CmdDiff(CliContext &ctx, const QStringList &args)
{
    if (args.size() != 2) {
        ctx.err << QCoreApplication::translate("Cli", "usage: quillmark-cli diff A.eex B.eex") << "\n";
        return EXIT_USAGE;
    }
    if (!LoadCliConfig(ctx))
        return EXIT_USAGE;
    QByteArray a, b;
    if (!TextOf(ctx, args[0], a) || !TextOf(ctx, args[1], b))
        return EXIT_USAGE;   // as diff: 2 is trouble
    if (a == b)
        return EXIT_OK;
    const QByteArray diff = UnifiedDiff(args[0], args[1], SplitLines(a), SplitLines(b));
    return WriteOut(ctx, QStringLiteral("-"), diff) ? EXIT_FAILED : EXIT_USAGE;
}
