// po: a scenario's texts out to a gettext PO file, and its translations back.

#include <cstdio>
#include <future>

#include <QCoreApplication>
#include <QFileInfo>

#include "atomicfile.h"
#include "cliconfig.h"
#include "commands.h"
#include "gamedata.h"
#include "poreader.h"
#include "potranslation.h"
#include "scenariodocument.h"

namespace {

// Moves a scenario's texts to a PO file and brings translations back. CmdPo sorts the arguments
// into one of the two directions and loads the configuration first, since Export and Import both
// take the code page from ctx.game. Export collects the texts and writes them out in one go.
// Import matches the PO entries against the same kind of collected texts, makes a complete plan,
// and changes and saves the document only if that plan is not refused.
QString Usage()
{
    return QCoreApplication::translate("Cli",
                                       "usage: quillmark-cli po export FILE.eex [-o OUT.po]\n"
                                       "       quillmark-cli po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]");
}

int Export(CliContext &ctx, const QString &in, const QString &out)
{
    ScenarioDocument doc;
    if (!OpenDocumentOrSay(ctx, doc, in))
        return EXIT_USAGE;
    const int codePage = ctx.game.CodePage();
    const QByteArray po =
        PoExportText(CollectPoTexts(ctx.game, doc.Tree(), doc.GetScenario(), codePage), QFileInfo(in).fileName(), codePage);
    if (out.isEmpty() || out == QLatin1String("-")) {
        // The PO bytes go straight to stdout, past ctx.out, so whatever ctx.out still holds must
        // leave first to keep the order.
        ctx.out.flush();
        // A short write or a failing flush both count as errors; without the flush, a full disk
        // might show only after success was returned.
        if (std::fwrite(po.constData(), 1, size_t(po.size()), stdout) != size_t(po.size()) || std::fflush(stdout) != 0)
            return EXIT_USAGE;
        return EXIT_OK;
    }
    QString why;
    if (!WriteFileAtomically(out, po, why)) {
        ctx.err << out << ": " << why << "\n";
        return EXIT_USAGE;
    }
    return EXIT_OK;
}

int Import(CliContext &ctx, const QString &in, const QString &poPath, const QString &out, int codePage)
{
    if (!QFileInfo(poPath).isFile()) {
        ctx.err << poPath << ": " << QCoreApplication::translate("Cli", "no such file") << "\n";
        return EXIT_USAGE;
    }
    // The PO file is parsed while the scenario is read and its texts taken:
    // neither needs the other until they are matched.
    struct Read {
        std::vector<PoEntry> entries;
        QString why;
        int line = 0;
        bool ok = false;
    };
    // The task holds its own copy of the path and builds its own Read, so it shares nothing with
    // the scenario being opened here. If that opening fails, the early return still waits for the
    // parser, because the destructor of a future from std::async blocks until the task ends.
    std::future<Read> parsed = std::async(std::launch::async, [poPath] {
        Read r;
        r.ok = ReadPoFile(poPath, r.entries, r.why, r.line);
        return r;
    });
    ScenarioDocument doc;
    if (!OpenDocumentOrSay(ctx, doc, in))
        return EXIT_USAGE;
    const std::vector<PoText> texts = CollectPoTexts(ctx.game, doc.Tree(), doc.GetScenario(), ctx.game.CodePage(), false);
    // Waits for the parser if it is still busy. As this comes after the scenario is opened, a bad
    // scenario is reported ahead of a bad PO file.
    const Read po = parsed.get();
    if (!po.ok) {
        ctx.err << poPath << ':' << po.line << ": " << po.why << "\n";
        return EXIT_FAILED;
    }
    const std::vector<PoEntry> &entries = po.entries;
    // The texts were collected under the game's code page; a page asked for on the command line
    // enters only here. With --code-page 950 the plan uses 950, without the option codePage is 0
    // and the game's page is used.
    const PoImportPlan plan = PlanPoImport(texts, doc.GetScenario(), entries, codePage > 0 ? codePage : ctx.game.CodePage());
    if (plan.Refused()) {
        ctx.err << poPath << ':' << plan.refusalLine << ": " << plan.refusal << "\n"
                << QCoreApplication::translate("Cli", "%1: nothing written").arg(out.isEmpty() ? in : out) << "\n";
        return EXIT_FAILED;
    }
    ApplyPoImport(doc, plan);
    // Without -o the translations are saved over the input scenario.
    const SaveOutcome saved = doc.OnSaveDocument(out.isEmpty() ? in : out);
    if (!saved.ok) {
        ctx.err << QCoreApplication::translate("Cli", "quillmark-cli: not saved: %1").arg(saved.message) << "\n";
        return EXIT_FAILED;
    }
    ctx.out << PoSummaryText(plan) << "\n";
    return EXIT_OK;
}

} // namespace

int CmdPo(CliContext &ctx, const QStringList &args)
{
    QStringList rest;
    QString out;
    int codePage = 0;
    bool usage = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("-o") && i + 1 < args.size()) {
            out = args[++i];
        } else if (a == QLatin1String("--code-page") && i + 1 < args.size()) {
            // toInt gives 0 for anything that is not a number, so "--code-page abc" fails the test
            // below and ends in the usage text.
            codePage = args[++i].toInt();
            usage = usage || (codePage != 949 && codePage != 950);
        } else if (a.startsWith(QLatin1String("--"))) {
            // A --code-page with no value after it also lands here.
            usage = true;
        } else {
            rest << a;
        }
    }
    const QString verb = rest.isEmpty() ? QString() : rest.takeFirst();
    // Export takes no code page, so giving even a valid one makes the command line a usage error.
    const bool exporting = verb == QLatin1String("export") && rest.size() == 1 && codePage == 0;
    const bool importing = verb == QLatin1String("import") && rest.size() == 2;
    if (usage || (!exporting && !importing)) {
        ctx.err << Usage() << "\n";
        return EXIT_USAGE;
    }
    if (!LoadCliConfig(ctx))
        return EXIT_USAGE;
    return exporting ? Export(ctx, rest[0], out) : Import(ctx, rest[0], rest[1], out, codePage);
}
