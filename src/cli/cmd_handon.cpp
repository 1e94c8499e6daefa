// graph, po and run, as this program has them: they need Graphviz, gettext's
// PO parser and Qt's script engine, whose libraries cost every command a few
// milliseconds of start-up to load (about as much as checking a small
// file). So they are carried out by quillmark-cli-full, this program with
// those libraries, which this process becomes, its arguments handed on as
// they were given.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "commands.h"
#include "platform.h"

namespace {

// Beside this program in a build; in the installed tree, where the build
// says it puts it.
QString FullProgram()
{
    const QDir here(QCoreApplication::applicationDirPath());
    const QString beside = here.filePath(QStringLiteral("quillmark-cli-full"));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QDir::cleanPath(here.filePath(QStringLiteral(QUILLMARK_CLI_FULL_FROM_BIN)));
}

int HandOn(CliContext &ctx, const QStringList &)
{
    const QString program = FullProgram();
    ctx.out.flush();
    ctx.err.flush();
    QString why;
    const int code = platform::RunInstead(program, ctx.argv, why);
    if (code >= 0)
        return code;
    ctx.err << QCoreApplication::translate("Cli", "quillmark-cli: cannot start %1: %2").arg(program, why) << "\n";
    return EXIT_USAGE;
}

} // namespace

int CmdGraph(CliContext &ctx, const QStringList &args)
{
    return HandOn(ctx, args);
}

int CmdPo(CliContext &ctx, const QStringList &args)
{
    return HandOn(ctx, args);
}

int CmdRun(CliContext &ctx, const QStringList &args)
{
    return HandOn(ctx, args);
}
