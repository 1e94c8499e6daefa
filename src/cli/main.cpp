// quillmark-cli: the scenario core and parameter text from the command line.

#include <cstdio>

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include "commands.h"

namespace {

const CliCommand kCommands[] = {
    {"check", "check [--problems] FILE|FOLDER...  load each file (a folder: each file in it) and report OK or the load error; --problems: list what would refuse a save", CmdCheck},
    {"dump", "dump FILE                print every record, then the load result", CmdDump},
    {"names", "names                    print charCount, itemCount and the troop names read from the game", CmdNames},
    {"roundtrip", "roundtrip IN OUT         open IN as the editor does and save it to OUT as Save does", CmdRoundtrip},
    {"new", "new OUT                  save the scenario of a new document to OUT", CmdNew},
    {"export", "export IN OUT.txt [--encoding NAME]  write the text listing of IN (locale encoding by default)", CmdExport},
    {"grep", "grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...  print the codes that match", CmdGrep},
};

void PrintUsage(QTextStream &s)
{
    s << "usage: quillmark-cli [--config FILE] [--game-dir DIR] COMMAND [ARGS]\n\ncommands:\n";
    for (const CliCommand &c : kCommands)
        s << "  " << c.synopsis << "\n";
    s << "\noptions:\n"
         "  --config FILE            the configuration file to read\n"
         "  --game-dir DIR           the game folder (overrides the configuration)\n"
         "  --help                   show this help\n";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    CliContext ctx{out, err, {}, {}};

    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString opt = args.takeFirst();
        if (opt == QLatin1String("--help")) {
            PrintUsage(out);
            return EXIT_OK;
        }
        if ((opt == QLatin1String("--config") || opt == QLatin1String("--game-dir")) && !args.isEmpty()) {
            (opt == QLatin1String("--config") ? ctx.configPath : ctx.gameDir) = args.takeFirst();
            continue;
        }
        err << "quillmark-cli: unknown or incomplete option '" << opt << "'\n";
        PrintUsage(err);
        return EXIT_USAGE;
    }
    if (args.isEmpty()) {
        err << "quillmark-cli: no command given\n";
        PrintUsage(err);
        return EXIT_USAGE;
    }
    const QString name = args.takeFirst();
    for (const CliCommand &c : kCommands) {
        if (name == QLatin1String(c.name)) {
            if (args.contains(QLatin1String("--help"))) {
                out << "usage: quillmark-cli " << c.synopsis << "\n";
                return EXIT_OK;
            }
            return c.run(ctx, args);
        }
    }
    err << "quillmark-cli: unknown command '" << name << "'\n";
    PrintUsage(err);
    return EXIT_USAGE;
}
