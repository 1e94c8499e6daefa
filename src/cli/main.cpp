// quillmark-cli: the scenario core and parameter text from the command line.

#include <cstdio>

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include "commands.h"
#include "gamedata.h"
#include "language.h"
#include "scenarioformat.h"
#include "textformformat.h"

namespace {

// Pairs each command word with its help line and its function, and so drives both halves of the
// program: main looks the typed word up here and calls the function beside it, and PrintUsage
// lists the rows in this order. QT_TRANSLATE_NOOP only marks a synopsis for the translation tools
// and leaves the literal as it is, since the table exists before a language is chosen. The lookup
// happens where the text is printed, under the same "Cli" context. A new command needs just a row
// here and its declaration in the header.
const CliCommand kCommands[] = {
    {"check", QT_TRANSLATE_NOOP("Cli", "check [--problems] FILE|FOLDER...  load each file (a folder: each file in it) and report OK or the load error; --problems: list what would refuse a save"), CmdCheck},
    {"dump", QT_TRANSLATE_NOOP("Cli", "dump FILE                print every record, then the load result"), CmdDump},
    {"names", QT_TRANSLATE_NOOP("Cli", "names                    print charCount, itemCount and the troop names read from the game"), CmdNames},
    {"roundtrip", QT_TRANSLATE_NOOP("Cli", "roundtrip IN OUT         open IN as the editor does and save it to OUT as Save does"), CmdRoundtrip},
    {"new", QT_TRANSLATE_NOOP("Cli", "new OUT                  save the scenario of a new document to OUT"), CmdNew},
    {"export", QT_TRANSLATE_NOOP("Cli", "export IN OUT.txt [--encoding NAME]  write the text listing of IN (locale encoding by default)"), CmdExport},
    {"grep", QT_TRANSLATE_NOOP("Cli", "grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...  print the codes that match"), CmdGrep},
    {"replace", QT_TRANSLATE_NOOP("Cli", "replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]  replace in each file and save it as Save does; exit 0 changed, 1 nothing matched, 2 trouble"), CmdReplace},
    {"totext", QT_TRANSLATE_NOOP("Cli", "totext IN.eex OUT.qmt|-  write the text form of IN (--stdout IN: to standard output)"), CmdToText},
    {"fromtext", QT_TRANSLATE_NOOP("Cli", "fromtext IN.qmt|- OUT.eex|-  read a text form and save the scenario it says"), CmdFromText},
    {"diff", QT_TRANSLATE_NOOP("Cli", "diff A B                 the unified diff of two scenarios' text forms; exit 0 same, 1 different, 2 trouble"), CmdDiff},
    {"graph", QT_TRANSLATE_NOOP("Cli", "graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]  the story map: sections and the jumps, exits (and variables) between them (--scene: of one scene, from 1), or a folder's files and the exits between them; exit 1 when an exit names a file the folder lacks"), CmdGraph},
    {"po", QT_TRANSLATE_NOOP("Cli", "po export FILE.eex [-o OUT.po] | po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]  the texts out to a PO file for translators, and the translations back (saved as Save does); exit 0 done, 1 refused (nothing written), 2 usage or unreadable file"), CmdPo},
    {"run", QT_TRANSLATE_NOOP("Cli", "run SCRIPT.js FILE|FOLDER... [--dry-run]  run a script on each file and save each changed one as Save does; exit 0 done, 1 the script threw or a save was refused (that file untouched), 2 usage"), CmdRun},
};

// The caller picks the stream: an asked-for help goes to standard output, while a usage error
// sends the same text to standard error, so that piped output stays free of it. Call it after
// Language::Apply, because the texts are translated as they are written.
void PrintUsage(QTextStream &s)
{
    s << QCoreApplication::translate("Cli", "usage: quillmark-cli [--config FILE] [--game-dir DIR] COMMAND [ARGS]")
      << "\n\n"
      << QCoreApplication::translate("Cli", "commands:") << "\n";
    for (const CliCommand &c : kCommands)
        s << "  " << QCoreApplication::translate("Cli", c.synopsis) << "\n";
    // These lines are kept by hand, unlike the commands above: an option added to the loop in main
    // must be added here too.
    s << "\n" << QCoreApplication::translate("Cli", "options:") << "\n";
    s << "  " << QCoreApplication::translate("Cli", "--config FILE            the configuration file to read") << "\n";
    s << "  " << QCoreApplication::translate("Cli", "--game-dir DIR           the game folder (overrides the configuration)") << "\n";
    s << "  " << QCoreApplication::translate("Cli", "--help                   show this help") << "\n";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Messages in the system's language; listings stay data (see the commands).
    Language::Apply(Language::Resolve(Language::SYSTEM));
    // Both streams buffer and are flushed when main returns and destroys them. A command should
    // therefore return its code, as calling exit() would skip that and could lose output.
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    GameData game;
    ScenarioFormats formats;
    // This runs before a command loads any configuration, so the code page passed is the one a
    // newly made GameData reports.
    AddTextForm(formats, game.CodePage());
    // The values follow the field order of CliContext, the two {} being configPath and gameDir.
    // The context holds references to the locals above, so it must not outlive main.
    CliContext ctx{out, err, formats, game, {}, {}, argv};

    // Only options ahead of the command are read here. With "--config a.ini check --problems
    // x.eex" the loop stores a.ini and stops at "check", leaving "--problems" to that command.
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString opt = args.takeFirst();
        if (opt == QLatin1String("--help")) {
            PrintUsage(out);
            return EXIT_OK;
        }
        // The option itself is already off the list, so the isEmpty test asks whether a value
        // follows; takeFirst must not be called on an empty list. A trailing "--config" thus falls
        // through to the error below. When an option is repeated, the last value wins.
        if ((opt == QLatin1String("--config") || opt == QLatin1String("--game-dir")) && !args.isEmpty()) {
            (opt == QLatin1String("--config") ? ctx.configPath : ctx.gameDir) = args.takeFirst();
            continue;
        }
        err << QCoreApplication::translate("Cli", "quillmark-cli: unknown or incomplete option '%1'").arg(opt) << "\n";
        PrintUsage(err);
        return EXIT_USAGE;
    }
    if (args.isEmpty()) {
        err << QCoreApplication::translate("Cli", "quillmark-cli: no command given") << "\n";
        PrintUsage(err);
        return EXIT_USAGE;
    }
    const QString name = args.takeFirst();
    for (const CliCommand &c : kCommands) {
        if (name == QLatin1String(c.name)) {
            // Checked before the command runs, so "--help" anywhere among its arguments prints the
            // synopsis and does no work.
            if (args.contains(QLatin1String("--help"))) {
                out << QCoreApplication::translate("Cli", "usage: quillmark-cli %1").arg(QCoreApplication::translate("Cli", c.synopsis))
                    << "\n";
                return EXIT_OK;
            }
            // The command's result becomes the exit code unchanged, and its meaning can differ by
            // command: 1 from diff means the files differ.
            return c.run(ctx, args);
        }
    }
    err << QCoreApplication::translate("Cli", "quillmark-cli: unknown command '%1'").arg(name) << "\n";
    PrintUsage(err);
    return EXIT_USAGE;
}
