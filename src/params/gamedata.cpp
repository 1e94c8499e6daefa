/*
 * Builds a GameData, reading the configuration first because the folder, addresses and code page
 * it gives decide how the name tables load.
 */
#include "gamedata.h"

GameData LoadGameData(const QString &path)
{
    GameData game;
    if (ReadConfigFile(path, game.config))
        LoadGameTables(game, game.config.TolmiraPath, OwnFolder());
    return game;
}

GameData LoadGameData()
{
    return LoadGameData(ConfigFilePath());
}

GameTablesFound ReloadGameTables(GameData &game)
{
    game.names = GameNames();
    return LoadGameTables(game, game.config.TolmiraPath, OwnFolder());
}
