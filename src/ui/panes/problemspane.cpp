/*
 * Lists the problems of the open documents as a table and lets a row be picked. ProblemModel
 * copies the problems from the documents' checkers into its own rows on Refresh and holds the
 * documents weakly, so a row can outlive its document or its tree item; DocumentAt and the line
 * text check for both before use. ProblemsPane shows the model in a tree view, notes the current
 * problem before a refresh to find it again after, and reports a picked row through
 * problemActivated. That signal carries a bare row number, which holds only until the next
 * refresh.
 */
#include "problemspane.h"

#include "look.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include "codeline.h"

// Works in two passes when capped: the errors of all documents first, then warnings up to
// ROW_LIMIT. With 4990 errors and 100 warnings the sum 5090 is past 5000, so the 4990 errors get
// rows and the first 10 warnings follow. A sum of exactly 5000 is not capped, and the rows then
// keep each document's own order.
void ProblemModel::Refresh(const std::vector<Source> &sources)
{
    beginResetModel();
    m_rows.clear();
    m_errors = m_warnings = 0;
    for (const Source &s : sources)
        if (s.doc) {
            // Totals come from the checkers and not from the rows, so they still count what the
            // limit leaves out.
            m_errors += s.doc->Problems().ErrorCount();
            m_warnings += s.doc->Problems().WarningCount();
        }
    // Rows are made for what a person can read through; past that every
    // error still gets its row (a save may be refused at any of them), and
    // the warnings fill what is left, each document's in tree order.
    const bool capped = size_t(m_errors) + size_t(m_warnings) > ROW_LIMIT;
    for (const Source &s : sources) {
        if (!s.doc)
            continue;
        if (!capped) {
            for (const Problem &p : s.doc->Problems().Problems())
                m_rows.push_back({s.doc, s.name, p});
            continue;
        }
        for (const Problem &p : s.doc->Problems().Errors())
            m_rows.push_back({s.doc, s.name, p});
    }
    for (const Source &s : sources) {
        if (!capped || !s.doc || m_rows.size() >= ROW_LIMIT)
            continue;
        for (const Problem &p : s.doc->Problems().Problems(ROW_LIMIT))
            if (p.severity == ProblemSeverity::Warning && m_rows.size() < ROW_LIMIT)
                m_rows.push_back({s.doc, s.name, p});
    }
    endResetModel();
}

// Null for a row out of range, a closed document or an item no longer in the tree, so callers can
// pass -1 for no row.
ScenarioDocument *ProblemModel::DocumentAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    const Row &r = m_rows[size_t(row)];
    return r.doc && r.doc->Tree().IsValid(r.problem.item) ? r.doc.data() : nullptr;
}

TreeItem ProblemModel::ItemAt(int row) const
{
    return DocumentAt(row) ? m_rows[size_t(row)].problem.item : NO_ITEM;
}

// A linear search that returns the first match. A null message matches any problem of the item,
// while an empty but non-null one is compared like other text.
int ProblemModel::RowOf(const ScenarioDocument *doc, TreeItem item, const QString &message) const
{
    for (int i = 0; i < rowCount(); ++i) {
        const Row &r = m_rows[size_t(i)];
        if (r.doc == doc && r.problem.item == item && (message.isNull() || r.problem.message == message))
            return i;
    }
    return -1;
}

int ProblemModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ProblemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProblemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &r = m_rows[size_t(index.row())];
    // Called only for the column and roles that show it, so the others don't pay for wording a
    // line. The text is read from the document at each call and is empty once the document or item
    // is gone.
    const auto line = [this, &r]() -> QString {
        if (!r.doc || !r.doc->Tree().IsValid(r.problem.item))
            return QString();
        return CodeLineText(m_game, r.doc->Tree().GetRecordIndex(r.problem.item), r.doc->GetScenario(), Wording::Shown);
    };
    const bool error = r.problem.severity == ProblemSeverity::Error;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case MessageColumn:
            return r.problem.message;
        case DocumentColumn:
            return r.document;
        default:
            return line();
        }
    case Qt::DecorationRole:
        return index.column() == MessageColumn ? QVariant(SeverityIcon(r.problem.severity)) : QVariant();
    case Qt::AccessibleTextRole:
        return (error ? tr("오류: %1") : tr("경고: %1")).arg(r.problem.message);
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole:
        return QStringLiteral("%1 — %2").arg(r.document, line());
    default:
        return {};
    }
}

QVariant ProblemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case MessageColumn:
        return tr("문제");
    case DocumentColumn:
        return tr("문서");
    case LineColumn:
        return tr("줄");
    default:
        return {};
    }
}

ProblemsPane::ProblemsPane(const GameData &game, QWidget *parent) : QWidget(parent)
{
    m_model = new ProblemModel(game, this);
    m_list = new QTreeView(this);
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->header()->setStretchLastSection(true);
    // Columns fit the rows in sight: measuring thousands of rows after every
    // edit would cost more than a frame.
    m_list->header()->setResizeContentsPrecision(0);
    m_list->installEventFilter(this);
    // Said when not every problem has a row.
    m_more = new QLabel(this);
    m_more->hide();
    // Needs the model, list and label made above, since it sets texts on the two widgets and
    // signals through the model.
    Retranslate();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_list);
    layout->addWidget(m_more);
    connect(m_list, &QTreeView::activated, this, [this](const QModelIndex &i) { emit problemActivated(i.row()); });
    setFocusProxy(m_list);
}

void ProblemsPane::Retranslate()
{
    m_list->setAccessibleName(tr("문제 목록"));
    m_more->setAccessibleName(tr("보이지 않는 문제"));
    // The rows are worded again by the frame's refresh; the headers here.
    emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
}

void ProblemsPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void ProblemsPane::Refresh(const std::vector<ProblemModel::Source> &sources)
{
    // The current row's problem, to find it again.
    const int current = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
    // Asked before the model is refreshed: the reset replaces the rows and clears the view's
    // current index.
    ScenarioDocument *doc = m_model->DocumentAt(current);
    const TreeItem item = m_model->ItemAt(current);
    m_model->Refresh(sources);
    const int total = m_model->Errors() + m_model->Warnings();
    m_more->setVisible(m_model->rowCount() < total);
    if (m_model->rowCount() < total)
        m_more->setText(tr("문제 %1개 중 %2개만 보임: 오류는 모두, 경고는 문서의 앞쪽부터").arg(total).arg(m_model->rowCount()));
    // When the same item has no problem any more, the row at the old position becomes current, or
    // the last one if the list got shorter: from row 7 with 5 rows left it is row 4.
    if (doc && !Select(doc, item) && m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(std::min(current, m_model->rowCount() - 1), 0));
    if (m_model->rowCount() > 0) {
        m_list->resizeColumnToContents(ProblemModel::MessageColumn);
        m_list->resizeColumnToContents(ProblemModel::DocumentColumn);
    }
}

bool ProblemsPane::Select(const ScenarioDocument *doc, TreeItem item, const QString &message)
{
    const int row = m_model->RowOf(doc, item, message);
    if (row < 0)
        return false;
    const QModelIndex index = m_model->index(row, 0);
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index);
    return true;
}

bool ProblemsPane::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a row picks it (the list's own activation key may differ by style).
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentIndex().isValid()) {
            emit problemActivated(m_list->currentIndex().row());
            // Stops the list from handling the key too, which could emit activated and so report
            // the row twice.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
