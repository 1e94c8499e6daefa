// run: a script on each file in turn, each changed file saved as Save does.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "cliconfig.h"
#include "commands.h"
#include "gamedata.h"
#include "scenariodocument.h"
#include "scriptrunner.h"

// Runs one script over each scenario in turn and saves those it changed. The script is read once,
// before the configuration is loaded, and its text is reused for every file, while each file gets
// a new document and runner. A failure on one file is reported and the loop goes on; the exit code
// keeps the gravest result.
int CmdRun(CliContext &ctx, const QStringList &args)
{
    bool dryRun = false;
    bool usage = false;
    QStringList rest;
    for (const QString &a : args) {
        if (a == QLatin1String("--dry-run"))
            dryRun = true;
        else if (a.startsWith(QLatin1String("--")))
            usage = true;
        else
            rest << a;
    }
    if (usage || rest.size() < 2) {
        ctx.err << QCoreApplication::translate("Cli", "usage: quillmark-cli run SCRIPT.js FILE... [--dry-run]") << "\n";
        return EXIT_USAGE;
    }
    const QString scriptPath = rest.takeFirst();
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly)) {
        ctx.err << scriptPath << ": " << script.errorString() << "\n";
        return EXIT_USAGE;
    }
    const QString program = QString::fromUtf8(script.readAll());
    if (!LoadCliConfig(ctx))
        return EXIT_USAGE;
    const QString stepName = QFileInfo(scriptPath).fileName();
    int code = EXIT_OK;
    for (const QString &path : ScenarioFilesOf(rest)) {
        ScenarioDocument doc;
        if (!OpenDocumentOrSay(ctx, doc, path)) {
            code = EXIT_USAGE;
            continue;
        }
        ScriptRunner runner(doc, ctx.game);
        runner.SetPrint([&ctx](const QString &line) { ctx.out << line << "\n"; });
        const ScriptRunner::Outcome ran = runner.Run(program, scriptPath, stepName);
        // Brings out what the script printed before any error about the same file.
        ctx.out.flush();
        // A script that fails is never saved, even if it had already altered the document.
        if (!ran.ok) {
            ctx.err << ran.error << " (" << path << ")\n";
            // std::max keeps an EXIT_USAGE from an earlier unreadable file from being lowered by a
            // later script failure.
            code = std::max(code, int(EXIT_FAILED));
            continue;
        }
        // A dry run still runs the script and shows its output; the altered document is simply
        // discarded.
        if (!ran.changed || dryRun)
            continue;
        const SaveOutcome saved = doc.OnSaveDocument(path);
        if (!saved.ok) {
            ctx.err << QCoreApplication::translate("Cli", "quillmark-cli: not saved: %1").arg(saved.message) << " (" << path << ")\n";
            code = std::max(code, int(EXIT_FAILED));
        }
    }
    return code;
}
