// graph: the story map of a scenario or of a folder of them, as DOT text
// (written here, the same every time) or as a picture Graphviz renders.

#include <cstdio>

#include <QCoreApplication>
#include <QFileInfo>

#include "atomicfile.h"
#include "cliconfig.h"
#include "commands.h"
#include "gamedata.h"
#include "graphlayout.h"
#include "scenariodocument.h"
#include "scenariotree.h"
#include "storymap.h"

// Returns EXIT_OK for a complete map and EXIT_FAILED when the map was written but has missing
// files. Bad arguments, unreadable input and failed output all give EXIT_USAGE.
int CmdGraph(CliContext &ctx, const QStringList &args)
{
    StoryMapOptions options;
    QString format = QStringLiteral("dot");
    QString out;
    // 0 stands for the whole map; the option itself accepts only 1 and up.
    int scene = 0;
    QStringList rest;
    bool usage = false;
    // An option that needs a value but comes last fails its own test and falls through to the
    // leading-dash test, so it counts as wrong usage. "--scene x" does too, since toInt gives 0. A
    // lone "-" is kept as an operand.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--vars"))
            options.variables = true;
        else if (a == QLatin1String("--format") && i + 1 < args.size())
            format = args[++i];
        else if (a == QLatin1String("--scene") && i + 1 < args.size())
            usage = (scene = args[++i].toInt()) < 1 || usage;
        else if (a == QLatin1String("-o") && i + 1 < args.size())
            out = args[++i];
        else if (a.startsWith(u'-') && a != QLatin1String("-"))
            usage = true;
        else
            rest << a;
    }
    if (format != QLatin1String("dot") && format != QLatin1String("svg") && format != QLatin1String("png"))
        usage = true;
    if (usage || rest.size() != 1) {
        ctx.err << QCoreApplication::translate("Cli", "usage: quillmark-cli graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]") << "\n";
        return EXIT_USAGE;
    }
    if (!LoadCliConfig(ctx))
        return EXIT_USAGE;

    const QString &in = rest.front();
    const QFileInfo info(in);
    StoryGraph graph;
    bool unreadable = false;
    if (info.isDir()) {
        QStringList errors;
        graph = FolderStoryMap(ctx.game, in, &errors);
        for (const QString &e : errors)
            ctx.err << e << "\n";
        // The map is still made from the files that could be read; the flag only changes the exit
        // code at the end.
        unreadable = !errors.isEmpty();
    } else {
        Scenario scn;
        bool partial = false;
        const ScenarioDocument::OpenResult opened = ScenarioDocument::ReadScenario(in, scn, partial);
        // A scenario read only in part is refused as well, so no map passes for complete when
        // records are lacking.
        if (!opened.opened || partial) {
            ctx.err << in << ": " << (opened.message.isEmpty() ? QStringLiteral("cannot open") : opened.message) << "\n";
            return EXIT_USAGE;
        }
        ScenarioTree tree;
        tree.BuildTree(scn);
        options.folder = info.absolutePath();
        graph = FileStoryMap(ctx.game, tree, scn, options);
        graph.title = info.fileName();
        // The number of scenes is known only once the map is built: --scene 4 on a file with 3
        // stops here, before any output.
        if (scene > graph.scenes) {
            ctx.err << in << ": " << QStringLiteral("there is no scene %1 (it has %2)").arg(scene).arg(graph.scenes) << "\n";
            return EXIT_USAGE;
        }
        if (scene > 0)
            graph = SceneOfStoryMap(graph, scene);
    }

    QByteArray bytes = StoryMapDot(graph).toUtf8();
    // Only svg and png go through Graphviz; dot text is written as it is.
    if (format != QLatin1String("dot")) {
        QByteArray picture;
        QString why;
        if (!RenderDot(bytes, format == QLatin1String("svg") ? "svg" : "png", picture, why)) {
            ctx.err << why << "\n";
            return EXIT_USAGE;
        }
        bytes = picture;
    }
    if (out.isEmpty() || out == QLatin1String("-")) {
        // The bytes bypass ctx.out, so its buffered text has to go first. A short write or a
        // failed flush is an error, as either would leave the output cut off.
        ctx.out.flush();
        if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) || std::fflush(stdout) != 0) {
            ctx.err << "cannot write to standard output\n";
            return EXIT_USAGE;
        }
    } else {
        QString why;
        if (!WriteFileAtomically(out, bytes, why)) {
            ctx.err << out << ": " << why << "\n";
            return EXIT_USAGE;
        }
    }
    // Checked after the output is written, and before missing files: a folder with both troubles
    // reports the unreadable one.
    if (unreadable)
        return EXIT_USAGE;
    return graph.HasMissing() ? EXIT_FAILED : EXIT_OK;
}
