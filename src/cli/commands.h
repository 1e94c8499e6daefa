#pragma once
// The sub-commands of quillmark-cli. Each takes its own arguments (after the
// command name) and returns the process exit code.

#include <functional>

#include <QStringList>
#include <QTextStream>

class ScenarioFormats;
struct GameData;

struct CliContext {
    QTextStream &out;
    QTextStream &err;
    // The formats the documents of the commands read and write, as the editor's.
    ScenarioFormats &formats;
    // The configuration and the game's name tables: the built-in ones until
    // a command loads them (LoadCliConfig).
    GameData &game;
    QString configPath;   // --config FILE, empty when not given
    QString gameDir;      // --game-dir DIR, empty when not given
    char **argv = nullptr;   // the command line as given, for a command that hands it on
};

struct CliCommand {
    const char *name;
    const char *synopsis;   // one line for --help
    int (*run)(CliContext &ctx, const QStringList &args);
};

// The files the arguments name: a folder stands for its scenario files
// (*.eex), in name order, not recursive.
QStringList ScenarioFilesOf(const QStringList &args);

// Opens path as the editor does (formats, checks); false, after a line on
// ctx.err saying why, when it does not open whole.
class ScenarioDocument;
bool OpenDocumentOrSay(CliContext &ctx, ScenarioDocument &doc, const QString &path);

// Writes what write hands on, in pieces, to path (atomically) or to the
// standard output for "-"; false, said on ctx.err, when it cannot.
class ByteSink;
bool WriteOutInPieces(CliContext &ctx, const QString &path, const std::function<bool(ByteSink &)> &write);

// Exit codes shared by all commands.
constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

int CmdCheck(CliContext &ctx, const QStringList &args);
int CmdDump(CliContext &ctx, const QStringList &args);
int CmdNames(CliContext &ctx, const QStringList &args);
int CmdRoundtrip(CliContext &ctx, const QStringList &args);
int CmdNew(CliContext &ctx, const QStringList &args);
int CmdExport(CliContext &ctx, const QStringList &args);
int CmdGrep(CliContext &ctx, const QStringList &args);
int CmdReplace(CliContext &ctx, const QStringList &args);
int CmdToText(CliContext &ctx, const QStringList &args);
int CmdFromText(CliContext &ctx, const QStringList &args);
int CmdDiff(CliContext &ctx, const QStringList &args);
int CmdGraph(CliContext &ctx, const QStringList &args);
int CmdPo(CliContext &ctx, const QStringList &args);
int CmdRun(CliContext &ctx, const QStringList &args);
