// run, as this program has it: scripts need Qt's script engine, whose
// libraries cost every command a few milliseconds of start-up to load (a
// third of a small file's check). So the scripts run in quillmark-cli-run,
// this program with the engine, which this process becomes, its arguments
// handed on as they were given.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "commands.h"
#include "platform.h"

namespace {

// Beside this program in a build; in the installed tree, where the build
// says it puts it.
QString ScriptProgram()
{
    const QDir here(QCoreApplication::applicationDirPath());
    const QString beside = here.filePath(QStringLiteral("quillmark-cli-run"));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QDir::cleanPath(here.filePath(QStringLiteral(QUILLMARK_CLI_RUN_FROM_BIN)));
}

} // namespace

int CmdRun(CliContext &ctx, const QStringList &)
{
    const QString program = ScriptProgram();
    ctx.out.flush();
    ctx.err.flush();
    QString why;
    const int code = platform::RunInstead(program, ctx.argv, why);
    if (code >= 0)
        return code;
    ctx.err << QCoreApplication::translate("Cli", "quillmark-cli: cannot start %1: %2").arg(program, why) << "\n";
    return EXIT_USAGE;
}
