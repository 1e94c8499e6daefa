/*
 * Builds the widgets of the search pane and turns what the user does there into signals and calls
 * on a SearchJob. Enter in the pattern edit only asks for a search; whoever listens then calls
 * Search with the documents to look in. The job fills the SearchResultModel that the list shows,
 * and the model's insertions and resets leave here again as resultsChanged, while the job's own
 * signals drive the bar and the summary. The summary is kept as a function, so that a change of
 * language can word it anew.
 */
#include "searchpane.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeView>
#include <QVBoxLayout>

#include "searchresultmodel.h"

namespace {
// The scopes in the order the choice lists them.
const SearchScope SCOPES[] = {SearchScope::Line, SearchScope::Text, SearchScope::Number, SearchScope::Variable};

// Draws a row's line with the matched part marked.
class MatchDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws in two passes: the style paints the cell without its text (background, selection,
    // focus), then a text layout paints the line over it with the match in bold on yellow. A cell
    // without a matched part is left to the base class.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant part = index.data(SearchResultModel::MatchPartRole);
        if (!part.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The text is taken out of the option before the style draws, or the line would be painted
        // twice, once plain and once marked.
        const QString text = opt.text;
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        // The margin item views put beside their text, so that a marked line starts where an
        // unmarked one does.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QPoint at = part.toPoint();
        QTextCharFormat mark;
        mark.setBackground(QColor(255, 214, 0, 150));
        mark.setFontWeight(QFont::Bold);
        QTextLayout layout(text, opt.font);
        // The part comes as start and length: QPoint(4, 3) marks the characters 4, 5 and 6. The
        // format is set before the layout is made, because bold characters are wider and have to
        // be measured as such.
        layout.setFormats({{at.x(), at.y(), mark}});
        layout.beginLayout();
        // A single line with no width set, so the text does not wrap; the clip below cuts off what
        // does not fit the cell.
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid())
            return;
        const bool selected = opt.state & QStyle::State_Selected;
        // The clip and the pen are put back afterwards, since the view goes on to draw other cells
        // with the same painter.
        painter->save();
        painter->setClipRect(rect);
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                          selected ? QPalette::HighlightedText : QPalette::Text));
        layout.draw(painter, QPointF(rect.left() + margin, rect.top() + (rect.height() - line.height()) / 2));
        painter->restore();
    }
};
}   // namespace

SearchPane::SearchPane(const GameData &game, QWidget *parent) : QWidget(parent)
{
    m_pattern = new QLineEdit(this);
    m_pattern->setClearButtonEnabled(true);
    m_scope = new QComboBox(this);
    // Four empty entries, one for each of SCOPES; Retranslate gives them their names.
    m_scope->addItems({QString(), QString(), QString(), QString()});
    m_caseSensitive = new QCheckBox(this);
    m_regex = new QCheckBox(this);
    m_allDocuments = new QCheckBox(this);
    m_model = new SearchResultModel(game, this);
    m_job = new SearchJob(m_model, game, this);
    m_results = new QTreeView(this);
    m_results->setModel(m_model);
    m_results->setItemDelegateForColumn(SearchResultModel::LineColumn, new MatchDelegate(m_results));
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    m_results->setAllColumnsShowFocus(true);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->header()->setStretchLastSection(true);
    m_results->installEventFilter(this);
    m_progress = new QProgressBar(this);
    // The bar counts in thousandths of the work, whatever the number of items searched.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(m_pattern->sizeHint().height() / 2);
    m_progress->hide();
    m_summary = new QLabel(this);
    // Needs the widgets above to exist, as it names them. No summary has been set yet, so that
    // label stays empty.
    Retranslate();

    auto *row = new QHBoxLayout;
    row->addWidget(m_pattern, 1);
    row->addWidget(m_scope);
    row->addWidget(m_caseSensitive);
    row->addWidget(m_regex);
    row->addWidget(m_allDocuments);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(m_progress, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(row);
    layout->addWidget(m_results, 1);
    layout->addLayout(bottom);

    connect(m_pattern, &QLineEdit::returnPressed, this, &SearchPane::searchRequested);
    // textEdited comes only from the user's typing, not from setText, so the error mark goes as
    // soon as the query is being corrected.
    connect(m_pattern, &QLineEdit::textEdited, this, &SearchPane::ClearError);
    m_pattern->installEventFilter(this);
    connect(m_results, &QTreeView::activated, this, [this](const QModelIndex &index) { emit resultActivated(index.row()); });
    connect(m_job, &SearchJob::progress, this, &SearchPane::ShowProgress);
    connect(m_job, &SearchJob::finished, this, &SearchPane::SearchFinished);
    // The first rows of a fresh list make its first row current; rows that later steps add at the
    // end leave the user's choice alone.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first) {
        if (first == 0)
            m_results->setCurrentIndex(m_model->index(0, 0));
        emit resultsChanged();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, &SearchPane::resultsChanged);
    setFocusProxy(m_pattern);
}

SearchQuery SearchPane::Query() const
{
    SearchQuery q;
    q.pattern = m_pattern->text();
    // A box with nothing chosen reports -1, which would index before the array; it counts as the
    // first scope.
    q.scope = SCOPES[std::max(0, m_scope->currentIndex())];
    q.caseSensitive = m_caseSensitive->isChecked();
    q.regex = m_regex->isChecked();
    q.wording = Wording::Shown;
    return q;
}

bool SearchPane::AllDocuments() const
{
    return m_allDocuments->isChecked();
}

void SearchPane::ClearError()
{
    m_pattern->setStyleSheet(QString());
    m_pattern->setToolTip(QString());
    m_pattern->setAccessibleDescription(QString());
}

// A query that cannot run still ends the search under way and empties the list, so that old rows
// do not stand under the new pattern.
void SearchPane::Search(const std::vector<SearchJob::Source> &sources)
{
    const SearchQuery query = Query();
    if (const QString why = SearchQueryError(query); !why.isEmpty()) {
        m_job->Cancel();
        m_model->Reset();
        m_pattern->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d00000; }"));
        m_pattern->setToolTip(why);
        m_pattern->setAccessibleDescription(why);
        // Set last, so that nothing the cancel or the reset sets off can write over the reason.
        SetSummary([why] { return why; });
        return;
    }
    ClearError();
    m_job->Start(sources, query);
    // The first step has already run inside Start. If work is left, the bar shows now instead of
    // waiting for the next progress signal.
    if (m_job->IsRunning())
        ShowProgress();
}

void SearchPane::ShowMatches(const SearchJob::Source &source, const std::vector<SearchMatch> &matches,
                              const QString &what, const QString &emptyText)
{
    m_job->Cancel();
    // Reset without a pattern: the rows added next have no matched part, and the delegate draws
    // them plainly.
    m_model->Reset();
    m_model->Append(source.doc, source.name, matches);
    m_results->resizeColumnToContents(SearchResultModel::DocumentColumn);
    m_results->resizeColumnToContents(SearchResultModel::PlaceColumn);
    // The summary function outlives this call, so it holds the number and not a reference to the
    // matches.
    const size_t n = matches.size();
    // The list is no answer to the query above it: the summary says what it is.
    SetSummary([what, emptyText, n] { return n == 0 ? emptyText : tr("%1: %2개").arg(what).arg(n); });
}

void SearchPane::CancelSearch()
{
    m_job->Cancel();
}

bool SearchPane::IsSearching() const
{
    return m_job->IsRunning();
}

void SearchPane::ShowProgress()
{
    if (!m_job->IsRunning())
        return;
    // At least 1, so that an empty search does not divide by zero. With 300 of 1200 items tested
    // the bar stands at 250; the cap holds it at 1000 should the tested items outnumber the total.
    const qint64 total = std::max<qint64>(1, m_job->Total());
    m_progress->setValue(int(std::min<qint64>(1000, m_job->Tested() * 1000 / total)));
    m_progress->show();
    SetSummary([this] { return tr("찾는 중... %1개 찾음 (Esc: 중지)").arg(RowCount()); });
}

void SearchPane::SearchFinished(bool cancelled)
{
    m_progress->hide();
    // The document and the place whole; the line takes the rest.
    m_results->resizeColumnToContents(SearchResultModel::DocumentColumn);
    m_results->resizeColumnToContents(SearchResultModel::PlaceColumn);
    // The number is fixed here and captured, unlike in ShowProgress, whose summary counts the rows
    // each time it is worded.
    const int n = RowCount();
    if (cancelled)
        SetSummary([n] { return tr("%1개 찾음 (중지됨)").arg(n); });
    else
        SetSummary([n] { return n == 0 ? tr("찾지 못했습니다") : tr("%1개 찾음").arg(n); });
}

void SearchPane::SetSummary(std::function<QString()> text)
{
    m_summaryText = std::move(text);
    m_summary->setText(m_summaryText());
}

void SearchPane::Retranslate()
{
    m_pattern->setAccessibleName(tr("찾을 내용"));
    m_scope->setAccessibleName(tr("범위"));
    // In the order of SCOPES, because Query turns the chosen position straight into a scope.
    const QString scopes[] = {tr("줄 전체"), tr("글"), tr("수"), tr("변량")};
    for (int i = 0; i < int(std::size(scopes)); ++i)
        m_scope->setItemText(i, scopes[i]);
    m_caseSensitive->setText(tr("대소문자 구분"));
    m_regex->setText(tr("정규식"));
    m_allDocuments->setText(tr("열린 문서 전체"));
    m_results->setAccessibleName(tr("찾기 결과 목록"));
    m_progress->setAccessibleName(tr("찾는 중"));
    m_summary->setAccessibleName(tr("찾기 요약"));
    // Calling an empty std::function throws, and there is none to call while the constructor runs.
    if (m_summaryText)
        m_summary->setText(m_summaryText());
    // Headers and lines (code names, choices) are read again.
    emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
    m_results->viewport()->update();
}

void SearchPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

int SearchPane::RowCount() const
{
    return m_model->rowCount();
}

int SearchPane::CurrentRow() const
{
    const QModelIndex current = m_results->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void SearchPane::SetCurrentRow(int row)
{
    // The model gives an invalid index for a row outside the list, so such a row leaves the
    // selection as it is.
    const QModelIndex index = m_model->index(row, 0);
    if (!index.isValid())
        return;
    m_results->setCurrentIndex(index);
    m_results->scrollTo(index);
}

void SearchPane::FocusPattern()
{
    m_pattern->setFocus(Qt::ShortcutFocusReason);
    m_pattern->selectAll();
}

// Gets the Escape that a child without the event filter, such as a check box, did not use. With no
// search running the key goes on to the base class.
void SearchPane::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && IsSearching()) {
        CancelSearch();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SearchPane::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Escape stops a search from the edit and the list alike.
        if (key == Qt::Key_Escape && IsSearching()) {
            CancelSearch();
            return true;
        }
        // Enter on a result picks it (the list's own activation key may differ by style).
        if (watched == m_results && (key == Qt::Key_Return || key == Qt::Key_Enter) && CurrentRow() >= 0) {
            emit resultActivated(CurrentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
