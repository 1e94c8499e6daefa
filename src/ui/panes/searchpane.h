#pragma once
// The pane "찾기 결과": what to look for, where, and the codes found. A thin
// view: the core searches (a SearchJob runs it in steps, so that a large
// scenario never holds the window up), the rows follow the documents'
// edits, and the pane says when the user asks for a search or picks a row.

#include <functional>
#include <vector>

#include <QWidget>

#include "scenarioreplace.h"
#include "scenariosearch.h"
#include "searchjob.h"

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QToolButton;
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

    // Replace mode: the replacement's edit and buttons below the query; the
    // rows show each line's new text beside the old.
    bool ReplaceMode() const;
    void SetReplaceMode(bool on);
    ReplaceQuery Replacement() const;
    // Marks what keeps the replacement from running, in its edit or the
    // pattern's; false then.
    bool CheckReplacement();
    // After a replace: what it did, in the summary line.
    void ShowReplaced(std::function<QString()> text);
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
    QAbstractButton *ReplaceToggle() const;
    QLineEdit *ReplacementEdit() const { return m_replacement; }
    QComboBox *FamilyBox() const { return m_family; }
    QPushButton *ReplaceButton() const { return m_replaceOne; }
    QPushButton *ReplaceAllButton() const { return m_replaceAll; }

signals:
    void searchRequested();
    void resultActivated(int row);
    // Replace the current result (all: every result in the list).
    void replaceRequested(bool all);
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
    // The scope's own controls (the family list of the number scope) and the
    // rows' preview follow the query and the replacement.
    void QueryEdited();
    void MarkError(QLineEdit *edit, const QString &why);

    QLineEdit *m_pattern;
    QComboBox *m_scope;
    QCheckBox *m_caseSensitive;
    QCheckBox *m_regex;
    QCheckBox *m_allDocuments;
    QComboBox *m_family;
    QToolButton *m_replaceToggle;
    QWidget *m_replaceRow;
    QLineEdit *m_replacement;
    QPushButton *m_replaceOne;
    QPushButton *m_replaceAll;
    QTreeView *m_results;
    SearchResultModel *m_model;
    SearchJob *m_job;
    QProgressBar *m_progress;
    QLabel *m_summary;
    std::function<QString()> m_summaryText;
};
