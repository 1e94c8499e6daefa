// names: what was read from the game (counts and the troop type names in use).

#include "cliconfig.h"
#include "gamedata.h"

#include <QCoreApplication>
#include <QFileInfo>

// Prints the configuration in use and the names held in ctx.game, which LoadCliConfig has to fill
// first.
int CmdNames(CliContext &ctx, const QStringList &args)
{
    if (!args.isEmpty()) {
        ctx.err << QCoreApplication::translate("Cli", "usage: quillmark-cli names") << "\n";
        return EXIT_USAGE;
    }
    if (!LoadCliConfig(ctx))
        return EXIT_FAILED;
    const EditorConfig &cfg = ctx.game.config;
    const GameNames &names = ctx.game.names;
    const QString path = CliConfigPath(ctx);
    // A missing file is only noted here; the listing still goes on with the values in ctx.game.
    ctx.out << "config: " << path << (QFileInfo(path).isFile() ? "" : " (not found, defaults)") << "\n";
    ctx.out << "gamePath: " << cfg.TolmiraPath << "\n";
    ctx.out << "charCount: " << names.charCount << "\n";
    ctx.out << "itemCount: " << names.itemCount << "\n";
    // Capped at TROOP_SLOTS, so that a larger configured count cannot take the loop past the slots
    // of troopNames.
    const int troopNum = int(qMin<uint32_t>(cfg.TroopNum, GameNames::TROOP_SLOTS));
    ctx.out << "troopNum: " << troopNum << "\n";
    for (int i = 0; i < troopNum; ++i)
        ctx.out << i << " " << names.troopNames[size_t(i)] << "\n";
    return EXIT_OK;
}
