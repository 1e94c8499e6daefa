/*
 * Loads the scenario into a document, changes one delay through the editing commands while the
 * journals watch, writes the journal at once and copies it out under a fixed name, since the
 * temporary folder goes when the function returns.
 */
#include "leftjournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "recoveryjournal.h"
#include "scenariobuilder.h"
#include "scenariodocument.h"
#include "treecommands.h"

namespace qmtest {

bool WriteLeftJournal(const QByteArray &scenario, const QString &folder)
{
    QTemporaryDir dir;
    RecoveryJournals journals(dir.filePath(QStringLiteral("recovery")), 949);
    QString why;
    ScenarioDocument doc;
    if (!dir.isValid() || !journals.Start(why) || !doc.GetScenario().LoadFromBytes(scenario))
        return false;
    doc.Tree().BuildTree(doc.GetScenario());
    TreeItem item = NO_ITEM;
    // Six bytes are the tag and value P32 writes, so the replacement keeps the size.
    for (int r = 0; r < doc.GetScenario().GetCount() && item == NO_ITEM; ++r)
        if (doc.GetScenario().CodeAt(r) == 9 && doc.GetScenario().ParamsAt(r).size() == 6)
            item = doc.Tree().FindItemByRecord(r);
    journals.Watch(&doc);
    if (item == NO_ITEM || TreeCommands(doc).ReplaceParams(item, P32(12345)).Refused() || !journals.WriteNow(&doc))
        return false;
    const QString left = QDir(folder).filePath(QStringLiteral("999999-1.1.qmj"));
    // QFile::copy does not overwrite, so a journal left by an earlier call goes first.
    QFile::remove(left);
    return QDir().mkpath(folder) && QFile::copy(journals.JournalOf(&doc), left);
}

} // namespace qmtest
