// check and dump: what the loader makes of a file.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

#include <atomic>
#include <charconv>

#include "atomicfile.h"
#include "cliconfig.h"
#include "commands.h"
#include "gamedata.h"
#include "language.h"
#include "paramwarnings.h"
#include "problemchecker.h"
#include "scenario.h"
#include "scenariotree.h"
#include "shownwords.h"

namespace {

// The result of a load as one line of text: "OK" or why it failed.
QString LoadResult(const Scenario &scn, bool ok, const QString &path)
{
    if (ok)
        return QStringLiteral("OK");
    if (scn.LastLoadCouldNotOpen()) {
        // The file system is asked only after the load has failed to open the file, to tell the
        // possible reasons apart. What is left at the end is a regular file that could not be
        // read.
        const QFileInfo info(path);
        if (!info.exists())
            return QCoreApplication::translate("Cli", "cannot open: no such file");
        if (info.isDir())
            return QCoreApplication::translate("Cli", "cannot open: is a directory");
        if (!info.isFile())
            return QCoreApplication::translate("Cli", "cannot open: not a regular file");
        return QCoreApplication::translate("Cli", "cannot open: not readable");
    }
    if (scn.LastLoadHadNoMagic())
        return QStringLiteral("not a scenario file (does not start with \"EEX\")");
    return scn.GetErrorText();
}

QString HexBytes(const QByteArray &b)
{
    // Two lower-case digits per byte with a space between: the bytes 1 and 255 become "01 ff". No
    // parameters give an empty text.
    return QString::fromLatin1(b.toHex(' '));
}

} // namespace

// check --problems: what the editor's problems list would show for each
// file that loads, "FILE:RECORD: error|warning: message".
int CheckProblems(CliContext &ctx, const QStringList &paths)
{
    bool anyError = false;
    for (const QString &path : paths) {
        Scenario scn;
        if (!scn.Load(path)) {
            ctx.err << path << ": " << LoadResult(scn, false, path) << "\n";
            anyError = true;
            continue;
        }
        ScenarioTree tree;
        tree.BuildTree(scn);
        ProblemChecker checker(tree, scn);
        checker.SetWarningRule(MakeParamWarningRule(ctx.game), ProblemChecker::RuleThreads::Any);
        // Streamed: a listing of millions of warnings keeps none of them.
        // The lines are made in UTF-8, as the stream writes them, on every
        // core, and handed on in order a piece at a time.
        const QByteArray file = path.toUtf8();
        std::atomic<bool> error{false};
        WriteOutInPieces(ctx, QStringLiteral("-"), [&](ByteSink &sink) {
            bool written = true;
            checker.WriteProblems(
                [&](const Problem &p, QByteArray &lines) {
                    const bool isError = p.severity == ProblemSeverity::Error;
                    if (isError)
                        error.store(true, std::memory_order_relaxed);
                    // Appended in place: a line makes no bytes of its own.
                    char number[16];
                    const char *numberEnd = std::to_chars(number, number + sizeof number, tree.GetRecordIndex(p.item)).ptr;
                    lines += file;
                    lines += ':';
                    lines.append(number, qsizetype(numberEnd - number));
                    lines += isError ? ": error: " : ": warning: ";
                    thread_local QStringEncoder utf8(QStringConverter::Utf8);
                    const qsizetype at = lines.size();
                    lines.resize(at + utf8.requiredSpace(p.message.size()));
                    lines.resize(qsizetype(utf8.appendToBuffer(lines.data() + at, p.message) - lines.constData()));
                    lines += '\n';
                },
                [&](QByteArray &lines) {
                    written = sink.Put(lines.constData(), lines.size()) && written;
                    return true;
                });
            return written;
        });
        anyError = anyError || error.load();
    }
    return anyError ? EXIT_FAILED : EXIT_OK;
}

int CmdCheck(CliContext &ctx, const QStringList &argsIn)
{
    QStringList args = argsIn;
    const bool problems = args.removeAll(QStringLiteral("--problems")) > 0;
    if (args.isEmpty()) {
        ctx.err << QCoreApplication::translate("Cli", "usage: quillmark-cli check [--problems] FILE|FOLDER...") << "\n";
        return EXIT_USAGE;
    }
    // A folder stands for the files in it, in name order (not recursive).
    QStringList paths;
    for (const QString &arg : args) {
        const QFileInfo info(arg);
        if (!info.isDir()) {
            paths << arg;
            continue;
        }
        const QDir dir(arg);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
            paths << dir.filePath(name);
    }
    // The warnings name what the game's tables have no name for.
    if (problems)
        return LoadCliConfig(ctx) ? CheckProblems(ctx, paths) : EXIT_USAGE;
    bool allOk = true;
    Scenario scn;
    for (const QString &path : paths) {
        const bool ok = scn.Load(path);
        allOk = allOk && ok;
        ctx.out << path << ": " << LoadResult(scn, ok, path) << "\n";
    }
    return allOk ? EXIT_OK : EXIT_FAILED;
}

int CmdDump(CliContext &ctx, const QStringList &args)
{
    if (args.size() != 1) {
        ctx.err << QCoreApplication::translate("Cli", "usage: quillmark-cli dump FILE") << "\n";
        return EXIT_USAGE;
    }
    Scenario scn;
    const bool ok = scn.Load(args.first());
    // Runs whatever ok says: after a failed load, the records scn holds are still listed, and the
    // result line at the end tells the failure.
    for (int i = 0; i < scn.GetCount(); ++i) {
        const CodeRecord &r = scn.RecordAt(i);
        QString name = CodeNameString(r.code, Wording::Source);
        ctx.out << i << "\t" << r.depth << "\t" << r.code << "\t" << name << "\t";
        // A jump whose target can be read gets one more column before the bytes, such as "-> 42";
        // otherwise the column is left out, so a reader of the listing cannot rely on a fixed
        // number of tabs.
        if (r.code == CODE_JUMP) {
            int32_t target = 0;
            if (scn.GetJumpTarget(i, target))
                ctx.out << "-> " << target << "\t";
        }
        ctx.out << HexBytes(r.params) << "\n";
    }
    // The listing is data: its result line is in the source texts.
    const Language::SourceTexts source;
    ctx.out << "result: " << LoadResult(scn, ok, args.first()) << "\n";
    return ok ? EXIT_OK : EXIT_FAILED;
}
