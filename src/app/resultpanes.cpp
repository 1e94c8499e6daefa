/*
 * Makes the search and problems docks on first use and keeps their rows tied to the open
 * documents. Frames from the document manager become sources of document and name, the panes turn
 * these into rows, and a picked row leads back through ChildOf to a frame that is activated and
 * whose view jumps to the item. The dock and pane pointers stay null until the matching Show
 * method has run, so whatever can be reached earlier tests them first. The slots connected to a
 * pane's signals need no such test, as they are connected only once the pane exists.
 */
#include "resultpanes.h"

#include <algorithm>

#include <QDockWidget>
#include <QMainWindow>

#include "codeline.h"
#include "documentframe.h"
#include "documentmanager.h"
#include "messages.h"
#include "problemspane.h"
#include "scenariodocument.h"
#include "scenarioreplace.h"
#include "scenariosearch.h"
#include "scenarioview.h"
#include "searchpane.h"
#include "searchresultmodel.h"

// Listens to the documents from the start, before there is a pane; RefreshProblems returns at once
// until the problems pane has been made and is shown.
ResultPanes::ResultPanes(QMainWindow *window, DocumentManager *documents)
    : QObject(window), m_window(window), m_documents(documents)
{
    // The problems follow every edit and reading, and documents coming and going.
    connect(documents, &DocumentManager::problemsMayHaveChanged, this, &ResultPanes::RefreshProblems);
    connect(documents, &DocumentManager::activeChanged, this, &ResultPanes::RefreshProblems);
}

ResultPanes::~ResultPanes()
{
    // Cuts the signals while this object is still whole, so that a late one from the documents,
    // docks or panes cannot run a slot on half-destroyed members. The pointers are plain ones, so
    // the docks and panes must still exist here; those never made are null and skipped.
    disconnect(m_documents, nullptr, this, nullptr);
    // The docks go with the window; they have nothing left to tell us.
    for (QObject *dock : {static_cast<QObject *>(m_problemsDock), static_cast<QObject *>(m_searchDock)})
        if (dock)
            disconnect(dock, nullptr, this, nullptr);
    for (QObject *pane : {static_cast<QObject *>(m_problemsPane), static_cast<QObject *>(m_searchPane)})
        if (pane)
            disconnect(pane, nullptr, this, nullptr);
}

DocumentSource ResultPanes::SourceOf(DocumentFrame *child)
{
    // Its file's name, as its tab shows it, without the modified mark.
    ScenarioDocument *doc = child->GetDocument();
    const QString path = doc->GetPathName();
    return {doc, path.isEmpty() ? QStringLiteral("Scenario") : DocumentFrame::TabText(path)};
}

// The caller has already stored dock in its member, so the loop has to skip it. A dock that floats
// or sits in another area is passed over too, and the new one then gets the bottom to itself.
void ResultPanes::TabifyBottom(QDockWidget *dock)
{
    m_window->addDockWidget(Qt::BottomDockWidgetArea, dock);
    for (QDockWidget *other : {m_searchDock, m_problemsDock})
        if (other && other != dock && m_window->dockWidgetArea(other) == Qt::BottomDockWidgetArea &&
            !other->isFloating()) {
            m_window->tabifyDockWidget(other, dock);
            break;
        }
}

// The problems title carries a count, so it is rebuilt by RefreshProblems. While that dock is
// hidden nothing happens, and its title follows when ShowProblemsPane(true) refreshes it.
void ResultPanes::Retranslate()
{
    if (m_searchDock)
        m_searchDock->setWindowTitle(tr("찾기 결과"));
    RefreshProblems();
}

// ---------------------------------------------------------------- problems

void ResultPanes::ShowProblemsPane(bool show)
{
    // Hiding a pane that was never made leaves it unmade and sends no signal.
    if (!m_problemsDock) {
        if (!show)
            return;
        m_problemsDock = new QDockWidget(tr("문제"), m_window);
        m_problemsDock->setObjectName(QStringLiteral("ProblemsDock"));
        m_problemsDock->setAccessibleName(tr("문제"));
        m_problemsPane = new ProblemsPane(m_documents->Game(), m_problemsDock);
        m_problemsDock->setWidget(m_problemsPane);
        TabifyBottom(m_problemsDock);
        connect(m_problemsPane, &ProblemsPane::problemActivated, this, &ResultPanes::ShowProblem);
        // The signal's own argument is not used: Qt also sends false when the dock merely goes
        // behind another tab. isHidden tells that apart from a dock that was closed.
        connect(m_problemsDock, &QDockWidget::visibilityChanged, this,
                [this] { emit problemsShown(!m_problemsDock->isHidden()); });
    }
    // Must come before RefreshProblems, which skips a hidden dock.
    m_problemsDock->setVisible(show);
    if (show) {
        m_problemsDock->raise();
        RefreshProblems();
    }
    emit problemsShown(show);
}

// Collects every open document anew and hands the whole set to the pane. Costs nothing while the
// dock is hidden, since showing it through ShowProblemsPane refreshes it anyway. The title counts
// errors and warnings together: 2 errors and 3 warnings give (5), none gives the bare title.
void ResultPanes::RefreshProblems()
{
    if (!m_problemsPane || m_problemsDock->isHidden())
        return;
    std::vector<DocumentSource> sources;
    for (DocumentFrame *c : m_documents->Children())
        sources.push_back(SourceOf(c));
    m_problemsPane->Refresh(sources);
    const int n = m_problemsPane->Model()->Errors() + m_problemsPane->Model()->Warnings();
    m_problemsDock->setWindowTitle(n == 0 ? tr("문제") : tr("문제 (%1)").arg(n));
}

void ResultPanes::ShowProblemOf(const ScenarioDocument *doc, TreeItem item, const QString &message)
{
    // Makes the pane if need be and fills its rows, so that Select has current rows to look in.
    ShowProblemsPane(true);
    m_problemsPane->Select(doc, item, message);
}

void ResultPanes::ShowProblem(int row)
{
    const ProblemModel *model = m_problemsPane->Model();
    // A row whose document no longer has a frame is silently ignored.
    if (DocumentFrame *child = m_documents->ChildOf(model->DocumentAt(row))) {
        m_documents->Activate(child);
        child->GetView()->JumpTo(model->ItemAt(row));
    }
}

// ---------------------------------------------------------------- search

void ResultPanes::ShowSearchPane()
{
    // Made on first use, at the bottom; the same command brings it back.
    if (!m_searchDock) {
        // The connections are made in this block so that each exists once; outside it, every
        // further call would add another and one request would run several times.
        m_searchDock = new QDockWidget(tr("찾기 결과"), m_window);
        m_searchDock->setObjectName(QStringLiteral("SearchDock"));
        m_searchPane = new SearchPane(m_documents->Game(), m_searchDock);
        m_searchDock->setWidget(m_searchPane);
        TabifyBottom(m_searchDock);
        connect(m_searchPane, &SearchPane::searchRequested, this, &ResultPanes::RunSearch);
        connect(m_searchPane, &SearchPane::resultActivated, this, &ResultPanes::ShowResult);
        connect(m_searchPane, &SearchPane::replaceRequested, this, &ResultPanes::Replace);
        connect(m_searchPane, &SearchPane::resultsChanged, this, &ResultPanes::resultsChanged);
    }
    m_searchDock->show();
    m_searchDock->raise();
    m_searchPane->FocusPattern();
}

bool ResultPanes::HasResults() const
{
    return m_searchPane && m_searchPane->RowCount() > 0;
}

// Searches all documents or just the active one, as the pane is set. With no active document the
// list stays empty and Search still runs on it.
void ResultPanes::RunSearch()
{
    QList<DocumentFrame *> children;
    if (m_searchPane->AllDocuments())
        children = m_documents->Children();
    else if (DocumentFrame *c = m_documents->ActiveChild())
        children = {c};
    std::vector<DocumentSource> sources;
    for (DocumentFrame *c : children)
        sources.push_back(SourceOf(c));
    m_searchPane->Search(sources);
    emit resultsChanged();
}

void ResultPanes::Replace(bool all)
{
    if (!m_searchPane->CheckReplacement())
        return;
    const ReplaceQuery query = m_searchPane->Replacement();
    const SearchResultModel *model = m_searchPane->Model();
    // The rows' codes, by document, in the list's order.
    std::vector<DocumentItems> where;
    const int current = m_searchPane->CurrentRow();
    // One loop for both cases: with all it visits every row from 0, otherwise only the current
    // one. A current row of -1 fails the first test, so nothing is collected.
    for (int row = all ? 0 : current; row >= 0 && row < model->rowCount() && (all || row == current); ++row) {
        ScenarioDocument *doc = model->DocumentAt(row);
        if (!doc)
            continue;
        // Each document gets one entry however its rows are scattered: rows from A, B, A give A
        // with two items and B with one.
        auto at = std::find_if(where.begin(), where.end(), [doc](const DocumentItems &d) { return d.doc == doc; });
        if (at == where.end())
            at = where.insert(where.end(), {doc, {}});
        at->items.push_back(model->ItemAt(row));
    }
    const ReplaceOutcome done = ReplaceInDocuments(m_documents->Game(), query, where);
    // On a refusal the code at fault is selected before the message appears, and the result list
    // is left as it was.
    if (!done.refusal.isEmpty()) {
        if (DocumentFrame *child = m_documents->ChildOf(done.refusedIn)) {
            m_documents->Activate(child);
            child->GetView()->JumpTo(done.refusedAt);
        }
        ShowMessage(m_window, QMessageBox::Critical, tr("바꾸지 않았습니다: %1").arg(done.refusal));
        return;
    }
    const size_t codes = done.codes, documents = done.documents;
    // Passes a function rather than finished text, so tr runs whenever the pane calls it. The
    // counts are captured by value because the call may come after this method has returned.
    m_searchPane->ShowReplaced([codes, documents] {
        return documents > 1 ? tr("%1개 문서에서 %2개 코드를 바꿈").arg(documents).arg(codes)
                             : tr("%1개 코드를 바꿈").arg(codes);
    });
    // Replace on its own goes on to the next result, as editors do.
    if (!all && current >= 0 && current + 1 < model->rowCount()) {
        m_searchPane->SetCurrentRow(current + 1);
        ShowResult(current + 1);
    }
    emit resultsChanged();
}

void ResultPanes::ShowJumpsHere()
{
    DocumentFrame *child = m_documents->ActiveChild();
    if (!child)
        return;
    ScenarioDocument *doc = child->GetDocument();
    const TreeItem target = child->GetView()->SelectedItem();
    ShowSearchPane();
    // What the list is: the jumps to this code, named as the tree shows it.
    const int record = doc->Tree().GetRecordIndex(target);
    QString line = CodeLineText(m_documents->Game(), record, doc->GetScenario(), Wording::Shown);
    // Keeps the heading at 40 characters at most: a line of 40 stays whole, one of 41 becomes its
    // first 39 and an ellipsis.
    if (line.size() > 40)
        line = line.left(39) + QChar(0x2026);
    const QString what = tr("%1: %2(으)로 오는 도전").arg(record).arg(line);
    m_searchPane->ShowMatches(SourceOf(child), JumpsTo(m_documents->Game(), doc->Tree(), doc->GetScenario(), target),
                              what, tr("%1: 이곳으로 오는 도전이 없습니다").arg(what));
    emit resultsChanged();
}

// Works from the row number alone and does not move the pane's current row; callers that step set
// it first. A row outside the list returns false without a note.
bool ResultPanes::ShowResult(int row)
{
    const SearchResultModel *model = m_searchPane->Model();
    DocumentFrame *child = m_documents->ChildOf(model->DocumentAt(row));
    if (!child) {
        // Its code or its document is gone: the row is grey and does nothing.
        if (row >= 0 && row < model->rowCount())
            emit statusMessage(tr("이 코드는 이제 문서에 없습니다"));
        return false;
    }
    m_documents->Activate(child);
    child->GetView()->JumpTo(model->ItemAt(row));
    return true;
}

void ResultPanes::StepResult(int step)
{
    if (!HasResults())
        return;
    // The next row whose code is still there, around the end.
    const int n = m_searchPane->RowCount();
    int row = m_searchPane->CurrentRow();
    for (int tries = 0; tries < n; ++tries) {
        // Adding n before the second remainder keeps the row in range, since % in C++ can give a
        // negative result. With 5 rows, 4 and step 1 give 0, and 0 and step -1 give (-1 + 5) % 5 =
        // 4. After n tries the loop is back at the starting row, so a sole living result is
        // selected again, and if none lives nothing changes.
        row = ((row + step) % n + n) % n;
        if (m_searchPane->Model()->IsAlive(row)) {
            m_searchPane->SetCurrentRow(row);
            ShowResult(row);
            return;
        }
    }
}
