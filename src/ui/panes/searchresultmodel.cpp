/*
 * Lists search matches as table rows that name a code by document and tree item, and reads the
 * line text afresh whenever a view asks for it. Append stores the matches and follows their
 * document; the document's signals then only announce dataChanged, and data() does the reading. A
 * counter per document, raised when a followed tree is rebuilt, separates items of the present
 * tree from older ones. A row is alive only while its document, that counter and its item all
 * still hold; otherwise it shows the text last read.
 */
#include "searchresultmodel.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QPoint>

#include "codeline.h"
#include "codetable.h"
#include "paramkinds.h"
#include "scenariodocument.h"

SearchResultModel::SearchResultModel(const GameData &game, QObject *parent) : QAbstractTableModel(parent), m_game(game)
{
}

void SearchResultModel::Reset(std::optional<SearchQuery> pattern)
{
    beginResetModel();
    m_rows.clear();
    m_pattern.reset();
    if (pattern)
        m_pattern.emplace(*pattern);
    // The connections go with the rows. Left in place, they would double when Follow meets the
    // same document again after m_followed is emptied.
    for (const QPointer<ScenarioDocument> &d : std::as_const(m_followed))
        if (d)
            disconnect(d, nullptr, this, nullptr);
    m_followed.clear();
    endResetModel();
}

void SearchResultModel::Follow(ScenarioDocument *doc)
{
    // One set of connections per document, however often Append is called for it; a second set
    // would announce each edit twice.
    for (const QPointer<ScenarioDocument> &d : std::as_const(m_followed))
        if (d == doc)
            return;
    m_followed.append(doc);
    // Undo, redo and every edit go through the history; a save renumbers.
    connect(doc, &ScenarioDocument::historyChanged, this, [this, doc] { DocumentChanged(doc); });
    connect(doc, &ScenarioDocument::recordsRenumbered, this, [this, doc] { DocumentChanged(doc); });
    connect(doc, &ScenarioDocument::treeRebuilt, this, [this, doc] {
        ++m_generation[doc];   // the items found before name nothing now
        DocumentChanged(doc);
    });
    // Qt clears the QPointers before destroyed is emitted, so the rows of this document can no
    // longer be found by pointer. The whole table is announced instead, and the rows concerned
    // turn grey.
    connect(doc, &QObject::destroyed, this, [this] {
        if (!m_rows.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    });
}

void SearchResultModel::Append(ScenarioDocument *doc, const QString &name, const std::vector<SearchMatch> &matches)
{
    if (matches.empty() || !doc)
        return;
    Follow(doc);
    const int generation = m_generation.value(doc);
    // The last row is inclusive: 3 matches after 5 rows insert rows 5 to 7. An empty list would
    // give a last row before the first, which is why it returned above.
    beginInsertRows({}, rowCount(), rowCount() + int(matches.size()) - 1);
    m_rows.reserve(m_rows.size() + matches.size());
    for (const SearchMatch &m : matches) {
        m_rows.push_back({doc, m.item, generation, name, m.line, QString(), m.param});
        // The place is read now, so that a row whose code goes before any view shows it still has
        // one to show.
        m_rows.back().place = PlaceOf(m_rows.back());
    }
    endInsertRows();
}

void SearchResultModel::SetReplacement(std::optional<ReplaceQuery> replacement)
{
    if (!replacement && !m_replacement)
        return;   // no preview before, none now: nothing to show again
    m_replacement = std::move(replacement);
    if (rowCount() > 0)
        emit dataChanged(index(0, NewLineColumn), index(rowCount() - 1, NewLineColumn));
}

// Tries the replacement on the record without applying it and returns the new line. When that
// fails, an empty refusal means that nothing would change, which is not an error; only a refusal
// with a text sets refused.
QString SearchResultModel::Preview(const Row &r, bool &refused) const
{
    refused = false;
    ScenarioDocument *doc = r.doc;
    if (!m_replacement || !doc)
        return QString();
    ReplaceEdit edit;
    QString refusal;
    if (ReplaceInRecord(m_game, doc->GetScenario(), doc->Tree().GetRecordIndex(r.item), *m_replacement, edit, refusal))
        return edit.newLine;
    refused = !refusal.isEmpty();
    return refused ? refusal : tr("바뀌는 것 없음");
}

void SearchResultModel::DocumentChanged(ScenarioDocument *doc)
{
    // The rows of that document, which may be anywhere in the list; the views
    // read only the rows they show.
    int first = -1, last = -1;
    for (int i = 0; i < rowCount(); ++i)
        if (m_rows[size_t(i)].doc == doc) {
            if (first < 0)
                first = i;
            last = i;
        }
    // One range covers the document's rows and whatever lies between them: with rows 2 and 9 it
    // announces 2 to 9, other documents' rows included, which only costs a repaint.
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

// A row found at generation 0 stays grey for good once its tree is rebuilt (0 against 1), even if
// the new tree has a valid item of the same value. An item merely removed keeps its generation, so
// the row revives when undo makes the item valid again.
bool SearchResultModel::IsAlive(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    const Row &r = m_rows[size_t(row)];
    return r.doc && r.generation == m_generation.value(r.doc) && r.doc->Tree().IsValid(r.item);
}

ScenarioDocument *SearchResultModel::DocumentAt(int row) const
{
    return IsAlive(row) ? m_rows[size_t(row)].doc.data() : nullptr;
}

TreeItem SearchResultModel::ItemAt(int row) const
{
    return IsAlive(row) ? m_rows[size_t(row)].item : NO_ITEM;
}

// Call it only for a live row: the document pointer is used unchecked. It writes the mutable line
// and place from const code, and where no record or line can be had the last text stays.
void SearchResultModel::Refresh(const Row &r) const
{
    ScenarioDocument *doc = r.doc;
    const int record = doc->Tree().GetRecordIndex(r.item);
    if (record < 0)
        return;
    const QString line = CodeLineText(m_game, record, doc->GetScenario(), Wording::Shown);
    if (!line.isNull())
        r.line = line;
    r.place = PlaceOf(r);
}

QString SearchResultModel::PlaceOf(const Row &r) const
{
    ScenarioDocument *doc = r.doc;
    if (!doc)
        return r.place;
    QString place = SearchPlaceText(doc->Tree(), r.item);
    const int record = doc->Tree().GetRecordIndex(r.item);
    const int64_t code = record >= 0 ? doc->GetScenario().GetCode(record) : -1;
    // param counts from 0 and the fallback label from 1, so param 0 without a label of its own
    // reads "인자 1". A negative param adds nothing to the place.
    if (r.param >= 0 && code >= 0) {
        // A code of many parameters: which one holds what was found.
        QString label = GetParamLabel(uint32_t(CodeParamKind(code, r.param)), int(code), r.param);
        if (label.isEmpty())
            label = QCoreApplication::translate("Core", "인자 %1").arg(r.param + 1);
        place += QStringLiteral(" · ") + label;
    }
    return place;
}

int SearchResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SearchResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SearchResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &r = m_rows[size_t(index.row())];
    const bool alive = IsAlive(index.row());
    // Reading before answering keeps line and place current without work for rows that are not
    // shown. Roles such as font or colour skip it because they do not use the text.
    if (alive && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole ||
                  role == MatchPartRole))
        Refresh(r);
    if (index.column() == NewLineColumn) {
        if (!alive || !m_replacement)
            return {};
        bool refused = false;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            return Preview(r, refused);
        case Qt::ForegroundRole:
            // The preview is run only for its refused flag, so a refusal is red while the notice
            // that nothing changes keeps the normal colour.
            Preview(r, refused);
            return refused ? QVariant(QColor(0xd0, 0, 0)) : QVariant();
        default:
            return {};
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case DocumentColumn:
            return r.document;
        case PlaceColumn:
            return r.place;
        default:
            return r.line;
        }
    case Qt::AccessibleTextRole:
        return r.line;
    case Qt::AccessibleDescriptionRole:
        return alive ? QVariant() : QVariant(tr("삭제된 코드"));
    case Qt::ToolTipRole:
        if (!alive)
            return tr("이 코드는 이제 문서에 없습니다: %1").arg(r.line);
        return index.column() == LineColumn ? QVariant(r.line) : QVariant();
    case Qt::ForegroundRole:
        if (!alive)
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    case Qt::FontRole:
        if (!alive) {
            // Struck through as well: the grey does not show in a selected row.
            QFont font = QApplication::font();
            font.setStrikeOut(true);
            return font;
        }
        return {};
    case MatchPartRole:
        // The match is looked for again in the line as it reads now, so the mark follows edits. If
        // the edited line no longer matches, no part is returned.
        if (index.column() == LineColumn && alive && m_pattern) {
            const auto [start, length] = m_pattern->PartOfLine(r.line);
            if (start >= 0 && length > 0)
                return QPoint(int(start), int(length));
        }
        return {};
    case AliveRole:
        return alive;
    default:
        return {};
    }
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case DocumentColumn:
        return tr("문서");
    case PlaceColumn:
        return tr("위치");
    case LineColumn:
        return tr("줄");
    case NewLineColumn:
        return tr("바뀐 줄");
    default:
        return {};
    }
}
