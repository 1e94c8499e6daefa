// replace: the editor's search and replace from the command line. Each file
// changed is saved as the editor's Save does (atomically, only when it loads
// cleanly and the save's checks pass); one line per change.

#include <QCoreApplication>

#include "cliconfig.h"
#include "commands.h"
#include "gamedata.h"
#include "scenariodocument.h"
#include "scenarioreplace.h"

namespace {

// Replaces a pattern throughout scenario files and lists every edit as old line and new line.
// CmdReplace builds one query from the options and hands it with each path to ReplaceInFile, which
// opens the file, plans the edits, prints them, and then applies and saves them. Each file stands
// alone: those already saved stay changed when a later one fails. The outcomes are gathered into
// one exit code at the end.
QString Usage()
{
    return QCoreApplication::translate("Cli", "usage: quillmark-cli replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] "
                                              "PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]") +
           QLatin1Char('\n');
}

// On an unknown name scope is left as it was. Unlike grep, "line" is not accepted here.
bool ScopeOf(const QString &name, SearchScope &scope)
{
    if (name == QLatin1String("text"))
        scope = SearchScope::Text;
    else if (name == QLatin1String("number"))
        scope = SearchScope::Number;
    else if (name == QLatin1String("variable") || name == QLatin1String("var"))
        scope = SearchScope::Variable;
    else
        return false;
    return true;
}

// Changed also covers a dry run that found edits, so the exit code tells whether there was
// something to replace, not whether a file was written.
enum class FileOutcome { Changed, Unchanged, Failed };

FileOutcome ReplaceInFile(CliContext &ctx, const QString &path, const ReplaceQuery &query, bool dryRun)
{
    ScenarioDocument doc;
    if (!OpenDocumentOrSay(ctx, doc, path))
        return FileOutcome::Failed;
    ScenarioTree &tree = doc.Tree();
    std::vector<TreeItem> items;
    // The plan takes a list of items to work on; passing the tree's items in order makes it cover
    // the document instead of a part of it.
    tree.ForEachInTreeOrder([&items](TreeItem it) { items.push_back(it); });
    const ReplacePlan plan = PlanReplace(ctx.game, tree, doc.GetScenario(), query, items, true, Wording::Source);
    // One refusal drops the whole file: no edit has been printed or applied yet, so the file stays
    // as it was.
    if (plan.Refused()) {
        ctx.err << path << ':' << tree.GetRecordIndex(plan.refusedAt) << ": " << plan.refusal << "\n"
                << QCoreApplication::translate("Cli", "%1: nothing written").arg(path) << "\n";
        return FileOutcome::Failed;
    }
    if (plan.edits.empty())
        return FileOutcome::Unchanged;
    // Printed before the save, so a failed save leaves its edits listed, followed by the error.
    for (const ReplaceEdit &e : plan.edits)
        ctx.out << path << ':' << e.record << ": " << e.oldLine << " -> " << e.newLine << '\n';
    // Has to stand before ApplyReplace; the document is then dropped unaltered.
    if (dryRun)
        return FileOutcome::Changed;
    ApplyReplace(doc, plan);
    const SaveOutcome saved = doc.OnSaveDocument(path);
    if (!saved.ok) {
        // Sends the listed edits out ahead of the error that concerns them.
        ctx.out.flush();
        ctx.err << QCoreApplication::translate("Cli", "quillmark-cli: not saved: %1").arg(saved.message) << " (" << path << ")\n";
        return FileOutcome::Failed;
    }
    return FileOutcome::Changed;
}

} // namespace

int CmdReplace(CliContext &ctx, const QStringList &args)
{
    ReplaceQuery query;
    bool dryRun = false, scoped = false, options = true;
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (options && a == QLatin1String("--scope")) {
            // Testing the bounds before ++i keeps a trailing --scope from reading past the
            // arguments.
            if (i + 1 >= args.size() || !ScopeOf(args[++i], query.search.scope)) {
                ctx.err << QCoreApplication::translate("Cli", "quillmark-cli replace: unknown scope (text, number or variable)")
                        << "\n" << Usage();
                return EXIT_USAGE;
            }
            // Remembers that a scope was named, because the command refuses to run on the query's
            // default one.
            scoped = true;
        } else if (options && a == QLatin1String("--kinds")) {
            if (i + 1 >= args.size() || !NumberFamilyFromWord(args[++i], query.search.family)) {
                ctx.err << QCoreApplication::translate("Cli", "quillmark-cli replace: unknown kinds (all, character, item, troop, coordinate or variable)")
                        << "\n" << Usage();
                return EXIT_USAGE;
            }
        } else if (options && a == QLatin1String("--regex")) {
            query.search.regex = true;
        } else if (options && a == QLatin1String("--case")) {
            query.search.caseSensitive = true;
        } else if (options && a == QLatin1String("--dry-run")) {
            dryRun = true;
        } else if (options && a == QLatin1String("--")) {
            // Needed when the pattern or replacement looks like an option: "-- --case x a.eex"
            // replaces the text "--case".
            options = false;
        } else {
            rest << a;
        }
    }
    // Three is the least that works: pattern, replacement and one path.
    if (!scoped || rest.size() < 3) {
        ctx.err << Usage();
        return EXIT_USAGE;
    }
    // The order of the two calls matters: each takes the front of the list, and what remains are
    // the paths.
    query.search.pattern = rest.takeFirst();
    query.replacement = rest.takeFirst();
    if (const QString why = ReplaceQueryError(query); !why.isEmpty()) {
        ctx.err << QCoreApplication::translate("Cli", "quillmark-cli replace: %1").arg(why) << "\n";
        return EXIT_USAGE;
    }
    if (!LoadCliConfig(ctx))
        return EXIT_USAGE;
    bool changed = false, failed = false;
    for (const QString &path : ScenarioFilesOf(rest)) {
        switch (ReplaceInFile(ctx, path, query, dryRun)) {
        case FileOutcome::Changed: changed = true; break;
        case FileOutcome::Failed: failed = true; break;
        case FileOutcome::Unchanged: break;
        }
    }
    ctx.out.flush();
    // One failed file outweighs any number of changed ones, so EXIT_OK means that every file was
    // handled and at least one had edits.
    if (failed)
        return EXIT_USAGE;
    return changed ? EXIT_OK : EXIT_FAILED;
}
