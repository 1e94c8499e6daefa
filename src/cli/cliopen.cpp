// Opening a scenario as the editor does, for the commands that edit one.

#include <QCoreApplication>

#include "commands.h"
#include "scenariodocument.h"

bool OpenDocumentOrSay(CliContext &ctx, ScenarioDocument &doc, const QString &path)
{
    doc.SetFormats(&ctx.formats);
    const ScenarioDocument::OpenResult opened = doc.OnOpenDocument(path);
    if (opened.opened && !doc.LoadWasPartial())
        return true;
    QString why = opened.message;
    if (opened.notScenario || why.isEmpty())
        why = QCoreApplication::translate("Cli", "cannot be read as a scenario");
    ctx.err << path << ": " << why << "\n";
    return false;
}
