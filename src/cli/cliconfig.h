#pragma once
// Loading the configuration and the game's name tables as the editor does at
// start-up, honouring --config and --game-dir.

#include "commands.h"

// Reads the configuration (--config FILE, else the editor's own file) into
// ctx.game, applies --game-dir over TolmiraPath and loads the name tables. The tables are loaded when a configuration file was read or a
// game folder was given. Returns false, after a message on ctx.err, only when
// a file named with --config cannot be read.
bool LoadCliConfig(CliContext &ctx);

// The configuration file LoadCliConfig reads.
QString CliConfigPath(const CliContext &ctx);
