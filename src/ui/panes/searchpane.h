#pragma once
// The pane "찾기 결과": what to look for, where, and the codes found. A thin
// view: the frame runs the search in the core and hands the rows over; the
// pane says when the user asks for a search or picks a result.

#include <vector>

#include <QWidget>

#include "scenariosearch.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

struct SearchResultRow {
    QString document;   // the document's file name
    QString place;      // scene and section
    QString line;       // the code's line text
    qsizetype start = -1;   // the matched part of line, or -1
    qsizetype length = 0;
};

class CSearchPane : public QWidget
{
    Q_OBJECT

public:
    explicit CSearchPane(QWidget *parent = nullptr);

    SearchQuery Query() const;
    bool AllDocuments() const;
    // Shows rows; the summary says how many (or that there are none).
    void SetResults(const std::vector<SearchResultRow> &rows);
    // A query that cannot run: the edit is marked and the summary says why.
    void ShowError(const QString &text);
    int RowCount() const;
    int CurrentRow() const;
    void SetCurrentRow(int row);
    // Puts the keyboard in the pattern edit, its text selected.
    void FocusPattern();

    QLineEdit *PatternEdit() const { return m_pattern; }
    QComboBox *ScopeBox() const { return m_scope; }
    QTreeWidget *ResultList() const { return m_results; }
    QLabel *Summary() const { return m_summary; }

signals:
    void searchRequested();
    void resultActivated(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_pattern;
    QComboBox *m_scope;
    QCheckBox *m_caseSensitive;
    QCheckBox *m_regex;
    QCheckBox *m_allDocuments;
    QTreeWidget *m_results;
    QLabel *m_summary;
};
