// export: the text listing of a scenario, as the editor's export writes it.

#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include "cliconfig.h"
#include "commands.h"
#include "gamedata.h"
#include "language.h"
#include "scenariodocument.h"
#include "shownwords.h"
#include "textexport.h"

int CmdExport(CliContext &ctx, const QStringList &args)
{
    QStringList files;
    QString encoding;
    bool usage = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--encoding") && i + 1 < args.size())
            encoding = args[++i];
        else if (args[i].startsWith(QLatin1String("--")))
            usage = true;
        else
            files << args[i];
    }
    if (usage || files.size() != 2) {
        ctx.err << QCoreApplication::translate("Cli", "usage: quillmark-cli export IN OUT.txt [--encoding NAME]") << "\n";
        return EXIT_USAGE;
    }
    if (!LoadCliConfig(ctx))
        return EXIT_FAILED;

    const QString &in = files[0];
    const QString &out = files[1];
    Scenario scn;
    bool partial = false;
    const ScenarioDocument::OpenResult opened = ScenarioDocument::ReadScenario(in, scn, partial);
    if (!opened.opened || partial) {
        QString why = opened.message;
        if (opened.notScenario)
            why = QStringLiteral("not a scenario file (does not start with \"EEX\")");
        else if (!opened.opened)
            why = QStringLiteral("cannot open");
        ctx.err << in << ": " << why.replace(u'\n', u' ') << "\n";
        return EXIT_FAILED;
    }
    // The listing of a file as opened is its records in file order, the
    // order the editor's tree would show them in: no tree is needed.
    // In a game's code page the program's words are those of its language.
    const std::unique_ptr<QTranslator> language = Language::TranslationForEncoding(encoding);
    std::optional<WordBook> words;
    if (language)
        words.emplace(*language);
    const ExportOutcome result = WriteListing(ctx.game, scn, out, encoding, -1, words ? &*words : nullptr);
    if (!result.ok) {
        ctx.err << out << ": " << result.message << "\n";
        return EXIT_FAILED;
    }
    return EXIT_OK;
}
