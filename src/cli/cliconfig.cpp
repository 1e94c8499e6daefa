#include "cliconfig.h"

#include <QCoreApplication>

#include "editorconfig.h"
#include "gamenames.h"

QString CliConfigPath(const CliContext &ctx)
{
    return ctx.configPath.isEmpty() ? ConfigFilePath() : ctx.configPath;
}

bool LoadCliConfig(CliContext &ctx)
{
    EditorConfig &cfg = Config();
    const bool found = ReadConfigFile(CliConfigPath(ctx), cfg);
    if (!found && !ctx.configPath.isEmpty()) {
        ctx.err << QCoreApplication::translate("Cli", "quillmark-cli: cannot read configuration file '%1'").arg(ctx.configPath)
                << "\n";
        return false;
    }
    if (!ctx.gameDir.isEmpty())
        cfg.TolmiraPath = NormalizeGamePath(ctx.gameDir);
    SetGameCodePage(cfg.CharSet == 1 ? 950 : 949);
    // Without a configuration the editor reads no tables; a game folder given
    // on the command line asks for them all the same.
    if (found || !ctx.gameDir.isEmpty())
        LoadGameTables(cfg.TolmiraPath, OwnFolder());
    return true;
}
