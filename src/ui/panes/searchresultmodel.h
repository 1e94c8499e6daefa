#pragma once
// The rows of the search pane: one code of one open document each. The rows
// keep the tree items, not copies of the lines: a row reads its line as the
// document shows it now, greys when its code left the tree (or the document
// closed or was read again) and comes back when undo returns the code.

#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

#include "scenariodocument.h"
#include "scenarioreplace.h"
#include "scenariosearch.h"


struct GameData;

class SearchResultModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // NewLineColumn: what the line reads after the replacement (replace mode).
    enum Column { DocumentColumn, PlaceColumn, LineColumn, NewLineColumn, ColumnCount };
    // The matched part of the line, a QPoint(start, length); none when the
    // row marks nothing.
    static constexpr int MatchPartRole = Qt::UserRole + 1;
    static constexpr int AliveRole = Qt::UserRole + 2;

    // The rows' lines read as game names them; it outlives the model.
    explicit SearchResultModel(const GameData &game, QObject *parent = nullptr);

    // Drops every row; rows added next mark what pattern finds (none: no marks).
    void Reset(std::optional<SearchQuery> pattern = std::nullopt);
    // The replacement the rows preview in NewLineColumn (none: the column is empty).
    void SetReplacement(std::optional<ReplaceQuery> replacement);
    // Adds the matches of doc (named name) after the rows there are.
    void Append(ScenarioDocument *doc, const QString &name, const std::vector<SearchMatch> &matches);

    // The row's document and code while the document shows it; null and
    // NO_ITEM when the row is grey.
    ScenarioDocument *DocumentAt(int row) const;
    TreeItem ItemAt(int row) const;
    bool IsAlive(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        QPointer<ScenarioDocument> doc;
        TreeItem item = NO_ITEM;
        int generation = 0;    // the document's tree when the row was found
        QString document;
        mutable QString line;  // as last read: what a grey row shows
        mutable QString place;
        int param = -1;        // the parameter that matched, when the search says
    };
    // Where a row's code sits, and which of its parameters matched.
    QString PlaceOf(const Row &r) const;

    void Follow(ScenarioDocument *doc);
    void DocumentChanged(ScenarioDocument *doc);
    // Reads the row's line and place again when its code is still there.
    void Refresh(const Row &r) const;

    const GameData &m_game;
    std::vector<Row> m_rows;
    std::optional<SearchPattern> m_pattern;
    std::optional<ReplaceQuery> m_replacement;
    // The preview of row r: its new line, or why it cannot be replaced (refused).
    QString Preview(const Row &r, bool &refused) const;
    QHash<ScenarioDocument *, int> m_generation;   // counts each document's tree rebuilds
    QList<QPointer<ScenarioDocument>> m_followed;
};
