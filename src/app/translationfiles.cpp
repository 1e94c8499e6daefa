/*
 * Exports a document's texts to a PO file and imports translations from one. Both directions
 * collect the texts from the document in memory, with the configured code page, so unsaved edits
 * count. Import works out a complete plan before it touches the document, so a refused file
 * changes nothing.
 */
#include "translationfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "atomicfile.h"
#include "documentframe.h"
#include "filedialogs.h"
#include "gamedata.h"
#include "messages.h"
#include "poreader.h"
#include "potranslation.h"
#include "scenariodocument.h"

namespace {

QString PoFilter()
{
    return TranslationFiles::tr("번역 파일 (*.po)");
}

} // namespace

TranslationFiles::TranslationFiles(QWidget *window, const GameData &game, QObject *parent)
    : QObject(parent), m_window(window), m_game(game)
{
}

bool TranslationFiles::Export(DocumentFrame *child)
{
    ScenarioDocument *doc = child->GetDocument();
    const QString source = doc->GetPathName();
    const QString name = source.isEmpty() ? QStringLiteral("Scenario.eex") : QFileInfo(source).fileName();
    QString initial = QStringLiteral("Scenario.po");
    if (!source.isEmpty()) {
        const QFileInfo fi(source);
        // completeBaseName drops only the last suffix: "a.b.eex" suggests "a.b.po", beside the
        // source file.
        initial = fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".po"));
    }
    const QString path = AskSaveFileName(m_window, PoFilter(), QStringLiteral("po"), initial);
    // Cancelling the dialog returns false without a message; the same holds in Import.
    if (path.isEmpty())
        return false;
    const int codePage = m_game.CodePage();
    const QByteArray po = PoExportText(CollectPoTexts(m_game, doc->Tree(), doc->GetScenario(), codePage), name, codePage);
    QString why;
    if (!WriteFileAtomically(path, po, why)) {
        ShowMessage(m_window, QMessageBox::Critical,
                    tr("%1\n번역 파일을 쓰지 못했습니다. 이미 있던 파일은 바뀌지 않았습니다.\n(%2)")
                        .arg(QDir::toNativeSeparators(path), why));
        return false;
    }
    emit statusMessage(tr("번역 파일을 썼습니다: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool TranslationFiles::Import(DocumentFrame *child)
{
    const QStringList chosen = AskOpenFileNames(m_window, PoFilter());
    if (chosen.isEmpty())
        return false;
    // The dialog can return several files; only the first is imported.
    const QString path = chosen.front();
    std::vector<PoEntry> entries;
    QString why;
    int line = 0;
    ScenarioDocument *doc = child->GetDocument();
    const int codePage = m_game.CodePage();
    PoImportPlan plan;
    // A refusal by the reader or by the planner ends up in the same why and line, so one message
    // below serves both. An empty why lets the import go on.
    if (ReadPoFile(path, entries, why, line)) {
        plan = PlanPoImport(CollectPoTexts(m_game, doc->Tree(), doc->GetScenario(), codePage, false), doc->GetScenario(), entries,
                            codePage);
        why = plan.refusal;
        line = plan.refusalLine;
    }
    if (!why.isEmpty()) {
        ShowMessage(m_window, QMessageBox::Warning,
                    tr("%1:%2: %3\n번역을 가져오지 않았습니다. 문서는 바뀌지 않았습니다.")
                        .arg(QDir::toNativeSeparators(path))
                        .arg(line)
                        .arg(why));
        return false;
    }
    ApplyPoImport(*doc, plan);
    // Comes after ApplyPoImport, so Remember is handed the scenario with the translations in it.
    // The signal follows both, so its listeners see the finished state.
    child->Translation()->Remember(doc->GetScenario(), plan);
    emit imported(child);
    const QString summary = PoSummaryText(plan);
    emit statusMessage(summary);
    ShowMessage(m_window, QMessageBox::Information, tr("번역을 가져왔습니다.\n%1").arg(summary));
    return true;
}
