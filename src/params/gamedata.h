#pragma once
// What the editor knows of the installed game: the configuration (limits of
// its numbered resources, item bases, the game folder, the edition), the
// name tables read from the game's files and which characters the lists
// offer. The application and the
// command-line tool each make one and hand it to whatever shows, lists or
// checks parameter values; nothing below them keeps one of its own.

#include <QString>

#include "charlistflags.h"
#include "editorconfig.h"
#include "gamenames.h"

struct GameData {
    EditorConfig config;
    GameNames names;
    CharFlagTable charFlags = AllCharacters();

    // The code page of the game's text: 949 for the first edition setting,
    // 950 for the second.
    int CodePage() const { return config.CharSet == 1 ? 950 : 949; }
};

// Reads the configuration file (ConfigFilePath(), or path) and then the
// game's name tables, as at start-up. A missing file gives the defaults and
// loads no tables.
GameData LoadGameData();
GameData LoadGameData(const QString &path);

// Loads game.names as at start-up: the data file from gamePath, else from
// ownFolder; the troop names from gamePath's executable only (its address
// and count from game.config). Both folders are empty or end in a
// separator; file names are matched without regard to case. Says which files
// were read (their paths; empty when none was).
struct GameTablesFound {
    QString dataFile;
    QString executable;
};
GameTablesFound LoadGameTables(GameData &game, const QString &gamePath, const QString &ownFolder);

// Reads the name tables again from the configured folder, as start-up
// would, starting from the built-in names.
GameTablesFound ReloadGameTables(GameData &game);
