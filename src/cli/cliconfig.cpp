#include "cliconfig.h"
#include "textformformat.h"

#include <QCoreApplication>

#include "gamedata.h"

QString CliConfigPath(const CliContext &ctx)
{
    return ctx.configPath.isEmpty() ? ConfigFilePath() : ctx.configPath;
}

bool LoadCliConfig(CliContext &ctx)
{
    EditorConfig &cfg = ctx.game.config;
    const bool found = ReadConfigFile(CliConfigPath(ctx), cfg);
    if (!found && !ctx.configPath.isEmpty()) {
        ctx.err << QCoreApplication::translate("Cli", "quillmark-cli: cannot read configuration file '%1'").arg(ctx.configPath)
                << "\n";
        return false;
    }
    if (!ctx.gameDir.isEmpty())
        cfg.TolmiraPath = NormalizeGamePath(ctx.gameDir);
    // Without a configuration the editor reads no tables; a game folder given
    // on the command line asks for them all the same.
    if (found || !ctx.gameDir.isEmpty())
        LoadGameTables(ctx.game, cfg.TolmiraPath, OwnFolder());
    // Text forms in the edition's code page.
    SetTextFormCodePage(ctx.formats, ctx.game.CodePage());
    return true;
}
