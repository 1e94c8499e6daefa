/*
 * Ties the records, the tree and the edit history of a document together and reports changes by
 * signals. New and open fill m_scenario, build the tree from it, set the path and then clear the
 * history. The history's callback derives the modified flag and title, so the path must be set
 * before any history call that should show it.
 */
#include "plotwrightdoc.h"

#include <utility>

#include <QDir>
#include <QFileInfo>

#include "codetable.h"

CPlotwrightDoc::CPlotwrightDoc(QObject *parent) : QObject(parent)
{
    m_history.SetChangedCallback([this] {
        SetModifiedFlag(!m_history.IsClean());
        SetTitle();
        emit historyChanged();
    });
}

bool CPlotwrightDoc::OnNewDocument()
{
    // Assigned in place: the history holds a reference to this very object.
    m_scenario = CScenario();
    m_scenario.AppendNewCode(CODE_SCENE, 0);
    CodeRecord section;
    section.code = CODE_SECTION;
    section.depth = 1;
    m_scenario.AppendRecord(section);
    m_scenario.AppendNewCode(CODE_INNER_INFO, 2);
    m_scenario.AppendNewCode(CODE_EVENT_END, 2);
    m_scenario.AppendNewCode(CODE_EVENT_END, 3);
    m_tree.BuildTree(m_scenario);
    m_partial = false;
    SetPathName(QString());
    m_history.Clear();
    emit treeRebuilt();
    return true;
}

CPlotwrightDoc::OpenResult CPlotwrightDoc::OnOpenDocument(const QString &path)
{
    OpenResult result;
    // Load aside, so that a file that cannot be read leaves this document as it was.
    CScenario loaded;
    const bool ok = loaded.Load(path);
    // Only a file that couldn't be opened stops here; other load errors go on with the records
    // read and set m_partial.
    if (loaded.LastLoadCouldNotOpen()) {
        result.message = QFileInfo(path).isDir()
                             ? QStringLiteral("%1\n폴더는 열 수 없습니다.").arg(path)
                             : QStringLiteral("%1\n파일을 열 수 없습니다.").arg(path);
        return result;
    }
    m_scenario = std::move(loaded);
    result.opened = true;
    result.message = m_scenario.GetErrorText();
    m_partial = !ok;
    m_tree.BuildTree(m_scenario);
    SetPathName(path);
    m_history.Clear();
    emit treeRebuilt();
    return result;
}

SaveOutcome CPlotwrightDoc::OnSaveDocument(const QString &path, const SaveDeviceWrapper &wrap)
{
    const SaveOutcome out = SaveScenario(m_tree, m_scenario, path, wrap);
    // Sent before the check of out.ok, because a save can fail after the records were already
    // renumbered.
    if (out.renumbered)
        emit recordsRenumbered();
    if (!out.ok)
        return out;
    m_partial = false;
    SetPathName(path);
    // Comes after SetPathName, as its callback rebuilds the title from m_path.
    m_history.SetClean();
    return out;
}

bool CPlotwrightDoc::SaveWouldOverwritePartialSource(const QString &path) const
{
    if (!m_partial || m_path.isEmpty())
        return false;
    // Canonical paths see through symbolic links, but Qt returns an empty one for a missing file,
    // so absolute paths are compared unless both exist.
    const QFileInfo a(path), b(m_path);
    if (a.exists() && b.exists())
        return a.canonicalFilePath() == b.canonicalFilePath();
    return a.absoluteFilePath() == b.absoluteFilePath();
}

void CPlotwrightDoc::SetPathName(const QString &path)
{
    // Absolute, so the title shows where the file is and a later Save does not
    // depend on the working folder.
    m_path = path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void CPlotwrightDoc::SetTitle()
{
    QString t = m_path.isEmpty() ? QStringLiteral("Scenario") : m_path;
    if (m_modified)
        t += QStringLiteral(" *");
    if (t == m_title)
        return;
    m_title = t;
    emit titleChanged(m_title);
}

void CPlotwrightDoc::SetModifiedFlag(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(m_modified);
}

void CPlotwrightDoc::MarkModified()
{
    SetModifiedFlag(true);
    SetTitle();
}
