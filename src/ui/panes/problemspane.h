#pragma once
// The pane "문제": what would refuse a save in each open document, as the
// documents' problem checkers keep it, one row per problem in tree order.
// The rows name tree items; a row's line is read as the document shows it.

#include <vector>

#include <QAbstractTableModel>
#include <QPointer>
#include <QWidget>

#include "documentsource.h"
#include "scenariodocument.h"

struct GameData;
class QLabel;
class QTreeView;

class ProblemModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { MessageColumn, DocumentColumn, LineColumn, ColumnCount };
    // The most rows made (every error has one even past it).
    static constexpr size_t ROW_LIMIT = 5000;
    using Source = DocumentSource;

    // The lines shown beside the problems read as game names them; it
    // outlives the model.
    explicit ProblemModel(const GameData &game, QObject *parent = nullptr) : QAbstractTableModel(parent), m_game(game) {}

    // Reads the problems of every source again.
    void Refresh(const std::vector<Source> &sources);
    ScenarioDocument *DocumentAt(int row) const;
    TreeItem ItemAt(int row) const;
    // The row of a problem of doc at item (with that message, when given); -1 when none.
    int RowOf(const ScenarioDocument *doc, TreeItem item, const QString &message = QString()) const;
    // Every problem of the sources, shown or not.
    int Errors() const { return m_errors; }
    int Warnings() const { return m_warnings; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        QPointer<ScenarioDocument> doc;
        QString document;
        Problem problem;
    };
    const GameData &m_game;
    std::vector<Row> m_rows;
    int m_errors = 0, m_warnings = 0;
};

class ProblemsPane : public QWidget
{
    Q_OBJECT

public:
    explicit ProblemsPane(const GameData &game, QWidget *parent = nullptr);

    ProblemModel *Model() const { return m_model; }
    QTreeView *List() const { return m_list; }
    // Says how many problems have no row, when some have none.
    QLabel *MoreLabel() const { return m_more; }
    // Reads the problems again, keeping the current row where it can.
    void Refresh(const std::vector<ProblemModel::Source> &sources);
    // Makes the row of that problem current; false when there is none.
    bool Select(const ScenarioDocument *doc, TreeItem item, const QString &message = QString());


signals:
    void problemActivated(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Retranslate();

    ProblemModel *m_model;
    QTreeView *m_list;
    QLabel *m_more;
};
