// roundtrip and new: the editor's Open and Save without a window.

#include "cliconfig.h"
#include "commands.h"

#include <QCoreApplication>
#include "scenariodocument.h"

namespace {

// Saves the document as the editor's Save does; prints why when it cannot.
int Save(CliContext &ctx, ScenarioDocument &doc, const QString &path)
{
    const SaveOutcome out = doc.OnSaveDocument(path);
    if (out.ok)
        return EXIT_OK;
    ctx.err << QCoreApplication::translate("Cli", "quillmark-cli: not saved: %1").arg(out.message);
    // Not every refusal points at an item; only when one is named can its record, code and level
    // be looked up in the document, which is still open.
    if (out.item != NO_ITEM) {
        const ScenarioTree &tree = doc.Tree();
        const int record = tree.GetRecordIndex(out.item);
        ctx.err << QCoreApplication::translate("Cli", " (item: record %1, code %2, level %3)")
                       .arg(record)
                       .arg(doc.GetScenario().GetCode(record))
                       .arg(tree.Level(out.item));
    }
    ctx.err << "\n";
    return EXIT_FAILED;
}

} // namespace

int CmdRoundtrip(CliContext &ctx, const QStringList &args)
{
    if (args.size() != 2) {
        ctx.err << QCoreApplication::translate("Cli", "usage: quillmark-cli roundtrip IN OUT") << "\n";
        return EXIT_USAGE;
    }
    // A text form is read in the edition's code page.
    if (!LoadCliConfig(ctx))
        return EXIT_FAILED;
    ScenarioDocument doc;
    // Set before opening, so the formats are in place while the file is read. The document is
    // given a pointer into ctx, which outlives it here.
    doc.SetFormats(&ctx.formats);
    const ScenarioDocument::OpenResult opened = doc.OnOpenDocument(args[0]);
    // A file that opened only in part is refused as well; saving it would write a copy lacking
    // what was not read.
    if (!opened.opened || doc.LoadWasPartial()) {
        QString why = opened.message;
        // This wording replaces any message from the opening; the general one below serves only
        // when there is no message.
        if (opened.notScenario)
            why = QStringLiteral("not a scenario file (does not start with \"EEX\")");
        else if (why.isEmpty())
            why = QStringLiteral("the file did not load cleanly");
        ctx.err << "quillmark-cli: " << args[0] << ": " << why << "\n";
        return EXIT_FAILED;
    }
    return Save(ctx, doc, args[1]);
}

int CmdNew(CliContext &ctx, const QStringList &args)
{
    if (args.size() != 1) {
        ctx.err << QCoreApplication::translate("Cli", "usage: quillmark-cli new OUT") << "\n";
        return EXIT_USAGE;
    }
    // No configuration is loaded for a new document, unlike roundtrip, which may have to read a
    // text form.
    ScenarioDocument doc;
    doc.SetFormats(&ctx.formats);
    doc.OnNewDocument();
    return Save(ctx, doc, args[0]);
}
