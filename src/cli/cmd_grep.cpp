// grep: the editor's search from the command line.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "cliconfig.h"
#include "commands.h"
#include "gamedata.h"
#include "scenario.h"
#include "scenariosearch.h"
#include "scenariotree.h"

namespace {

// Searches scenario files for a pattern and prints each match as path, record and line. CmdGrep
// settles the options and checks the query before it loads the configuration and touches a file;
// ScenarioFilesOf then turns the remaining arguments into a flat list of paths. Each file gets its
// own Scenario and a tree built from it, and both go to the search. A file that cannot be loaded
// is reported and skipped, so the others are still searched, but it decides the exit code.
QString Usage()
{
    return QCoreApplication::translate("Cli", "usage: quillmark-cli grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...") +
           QLatin1Char('\n');
}

bool ScopeOf(const QString &name, SearchScope &scope)
{
    if (name == QLatin1String("line"))
        scope = SearchScope::Line;
    else if (name == QLatin1String("text"))
        scope = SearchScope::Text;
    else if (name == QLatin1String("number"))
        scope = SearchScope::Number;
    else if (name == QLatin1String("var"))
        scope = SearchScope::Variable;
    else
        return false;
    return true;
}

} // namespace

// Arguments that are not folders pass through unchecked and in order, so a missing file is
// reported by whoever loads it. A folder gives its *.eex files sorted by name, without descending
// into subfolders, and may give none.
QStringList ScenarioFilesOf(const QStringList &args)
{
    QStringList paths;
    for (const QString &arg : args) {
        if (!QFileInfo(arg).isDir()) {
            paths << arg;
            continue;
        }
        const QDir dir(arg);
        for (const QString &name : dir.entryList({QStringLiteral("*.eex")}, QDir::Files, QDir::Name))
            paths << dir.filePath(name);
    }
    return paths;
}

int CmdGrep(CliContext &ctx, const QStringList &args)
{
    SearchQuery query;
    query.caseSensitive = true;   // as grep: -i ignores case
    QStringList rest;
    bool options = true;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (options && a == QLatin1String("-i")) {
            query.caseSensitive = false;
        } else if (options && a == QLatin1String("-E")) {
            query.regex = true;
        } else if (options && a == QLatin1String("--scope")) {
            // The bounds test has to come first, because ++i steps onto the option's value; with
            // --scope as the last argument the usage is printed instead of reading past the end.
            if (i + 1 >= args.size() || !ScopeOf(args[++i], query.scope)) {
                ctx.err << QCoreApplication::translate("Cli", "quillmark-cli grep: unknown scope (line, text, number or var)")
                        << "\n"
                        << Usage();
                return EXIT_USAGE;
            }
        } else if (options && a == QLatin1String("--")) {
            // From here on everything is positional, so "grep -- -i a.eex" searches for the text
            // "-i".
            options = false;
        } else {
            rest << a;
        }
    }
    if (rest.size() < 2) {
        ctx.err << Usage();
        return EXIT_USAGE;
    }
    query.pattern = rest.takeFirst();
    if (const QString why = SearchQueryError(query); !why.isEmpty()) {
        ctx.err << QCoreApplication::translate("Cli", "quillmark-cli grep: %1").arg(why) << "\n";
        return EXIT_USAGE;
    }
    if (!LoadCliConfig(ctx))
        return EXIT_USAGE;
    const QStringList paths = ScenarioFilesOf(rest);
    bool matched = false, failed = false;
    for (const QString &path : paths) {
        Scenario scn;
        if (!scn.Load(path)) {
            ctx.err << path << ": " << (scn.GetErrorText().isEmpty() ? QCoreApplication::translate("Cli", "cannot be read as a scenario")
                                                                       : scn.GetErrorText())
                    << "\n";
            failed = true;
            continue;
        }
        ScenarioTree tree;
        tree.BuildTree(scn);
        for (const SearchMatch &m : SearchScenario(ctx.game, tree, scn, query)) {
            ctx.out << path << ':' << m.record << ": " << m.line << '\n';
            matched = true;
        }
    }
    ctx.out.flush();
    // Failure outranks matches: with three files, one unreadable and two matching, the matches are
    // printed and the result is still EXIT_USAGE.
    if (failed)
        return EXIT_USAGE;
    return matched ? EXIT_OK : EXIT_FAILED;
}
