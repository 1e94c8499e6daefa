#pragma once
// The panes at the bottom of the window: the search results and the
// problems of the open documents. Each is made on first use and docked there,
// the two side by side as tabs; a row picked selects its code in its
// document. The window keeps its commands and status bar; this wires the
// panes to the documents.

#include <vector>

#include <QObject>

#include "documentsource.h"
#include "scenariotree.h"

class DocumentFrame;
class DocumentManager;
class ProblemsPane;
class ScenarioDocument;
class SearchPane;
class QDockWidget;
class QMainWindow;

class ResultPanes : public QObject
{
    Q_OBJECT

public:
    ResultPanes(QMainWindow *window, DocumentManager *documents);
    ~ResultPanes() override;

    SearchPane *Search() const { return m_searchPane; }
    QDockWidget *SearchDock() const { return m_searchDock; }
    ProblemsPane *Problems() const { return m_problemsPane; }
    QDockWidget *ProblemsDock() const { return m_problemsDock; }

    // The search pane: shown (made on first use) with its pattern to type.
    void ShowSearchPane();
    // The jumps to the selected code of the active document, as results.
    void ShowJumpsHere();
    // The next (1) or previous (-1) result whose code is still there.
    void StepResult(int step);
    bool HasResults() const;

    // The problems pane: made on first use; shown or hidden.
    void ShowProblemsPane(bool show);
    // The pane's rows and its tab's count, again.
    void RefreshProblems();
    // Brings the pane up with item's problem selected.
    void ShowProblemOf(const ScenarioDocument *doc, TreeItem item, const QString &message);

    // The panes' own titles, in the language in use.
    void Retranslate();

    // A document as the panes' rows name it: its file's name as its tab shows it.
    static DocumentSource SourceOf(DocumentFrame *child);

signals:
    // The results changed (the commands that step through them follow).
    void resultsChanged();
    // The problems pane was shown or hidden.
    void problemsShown(bool shown);
    // A short note for the status bar.
    void statusMessage(const QString &text);

private:
    void RunSearch();
    // Replaces in the current result, or in every result: all or nothing
    // (a value that cannot be stored stops it with the code selected), one
    // undo step per document.
    void Replace(bool all);
    // Selects the row's code in its document; false when the row's code or
    // document is gone.
    bool ShowResult(int row);
    void ShowProblem(int row);
    // Docks at the bottom share the area as tabs.
    void TabifyBottom(QDockWidget *dock);

    QMainWindow *m_window;
    DocumentManager *m_documents;
    QDockWidget *m_searchDock = nullptr;
    SearchPane *m_searchPane = nullptr;
    QDockWidget *m_problemsDock = nullptr;
    ProblemsPane *m_problemsPane = nullptr;
};
