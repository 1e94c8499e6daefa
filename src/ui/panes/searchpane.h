#pragma once
// The pane "찾기 결과": what to look for, where, and the codes found. A thin
// view: the core searches (a SearchJob runs it in steps, so that a large
// scenario never holds the window up), the rows follow the documents'
// edits, and the pane says when the user asks for a search or picks a row.

#include <functional>
#include <vector>

#include <QWidget>

#include "scenariosearch.h"
#include "searchjob.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTreeView;
class SearchResultModel;
struct GameData;

class SearchPane : public QWidget
{
    Q_OBJECT

public:
    // game: what the lines and texts searched are read with; it outlives the pane.
    explicit SearchPane(const GameData &game, QWidget *parent = nullptr);

    SearchQuery Query() const;
    bool AllDocuments() const;
    // Searches the sources for the query typed; a query that cannot run is
    // marked in the edit and said instead. Rows come as they are found.
    void Search(const std::vector<SearchJob::Source> &sources);
    // Shows matches found elsewhere (who jumps here), nothing marked in them;
    // what says what they are (the query above is not theirs), emptyText that
    // there are none.
    void ShowMatches(const SearchJob::Source &source, const std::vector<SearchMatch> &matches, const QString &what,
                     const QString &emptyText);
    // Stops a search under way; what it found stays.
    void CancelSearch();
    bool IsSearching() const;

    SearchResultModel *Model() const { return m_model; }
    int RowCount() const;
    int CurrentRow() const;
    void SetCurrentRow(int row);
    // Puts the keyboard in the pattern edit, its text selected.
    void FocusPattern();

    QLineEdit *PatternEdit() const { return m_pattern; }
    QComboBox *ScopeBox() const { return m_scope; }
    QTreeView *ResultList() const { return m_results; }
    QLabel *Summary() const { return m_summary; }
    QProgressBar *Progress() const { return m_progress; }

signals:
    void searchRequested();
    void resultActivated(int row);
    // Rows were added or dropped.
    void resultsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Retranslate();
    // The summary line, worded again when the language changes.
    void SetSummary(std::function<QString()> text);
    void ShowProgress();
    void SearchFinished(bool cancelled);
    void ClearError();

    QLineEdit *m_pattern;
    QComboBox *m_scope;
    QCheckBox *m_caseSensitive;
    QCheckBox *m_regex;
    QCheckBox *m_allDocuments;
    QTreeView *m_results;
    SearchResultModel *m_model;
    SearchJob *m_job;
    QProgressBar *m_progress;
    QLabel *m_summary;
    std::function<QString()> m_summaryText;
};
