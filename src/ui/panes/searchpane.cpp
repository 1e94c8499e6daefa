/*
 * Takes a search query and an optional replacement from the user, runs the search and lists what
 * it finds. Search checks the query and hands it to SearchJob, which fills the result model step
 * by step; its progress and finished signals come back to ShowProgress and SearchFinished. Edits
 * to the query or the replacement go through QueryEdited, which renews the replace preview without
 * searching again. Replacing itself is asked of the owner by signal, with CheckReplacement to say
 * whether it can go ahead. The summary is kept as a function, so that it can be worded again when
 * the language changes.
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
#include <QPushButton>
#include <QToolButton>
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

    // The style draws the cell without its text, then the text is laid out here and drawn over it
    // with the matched part marked. Rows that give no match part are left to the base class.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant part = index.data(SearchResultModel::MatchPartRole);
        if (!part.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // Emptied so that the style draws the background, selection and focus but no text;
        // otherwise the line would be painted twice.
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        // The point carries a range, not a place: x is the first character, y the length. (4, 3)
        // marks characters 4 to 6, counted from 0.
        const QPoint at = part.toPoint();
        QTextCharFormat mark;
        mark.setBackground(QColor(255, 214, 0, 150));
        mark.setFontWeight(QFont::Bold);
        QTextLayout layout(text, opt.font);
        layout.setFormats({{at.x(), at.y(), mark}});
        layout.beginLayout();
        // No width is set, so the text is not wrapped to the column; the clip rectangle below cuts
        // off what does not fit.
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid())
            return;
        const bool selected = opt.state & QStyle::State_Selected;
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
    // Four empty entries, one for each of SCOPES: Retranslate sets their texts by index and needs
    // them to be there.
    m_scope->addItems({QString(), QString(), QString(), QString()});
    m_caseSensitive = new QCheckBox(this);
    m_regex = new QCheckBox(this);
    m_allDocuments = new QCheckBox(this);
    m_family = new QComboBox(this);
    for (int f = 0; f < NUMBER_FAMILY_COUNT; ++f)
        m_family->addItem(QString(), f);
    // Hidden until the scope is Number; QueryEdited shows it then.
    m_family->hide();
    m_replaceToggle = new QToolButton(this);
    m_replaceToggle->setCheckable(true);
    m_replaceToggle->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_replaceRow = new QWidget(this);
    m_replacement = new QLineEdit(m_replaceRow);
    m_replacement->setClearButtonEnabled(true);
    m_replaceOne = new QPushButton(m_replaceRow);
    m_replaceAll = new QPushButton(m_replaceRow);
    m_replaceOne->setAutoDefault(false);
    m_replaceAll->setAutoDefault(false);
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
    // With the same filter on the pattern edit, this lets eventFilter see Escape before either
    // widget handles it.
    m_results->installEventFilter(this);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(m_pattern->sizeHint().height() / 2);
    m_progress->hide();
    m_summary = new QLabel(this);
    // Touches the model and nearly every widget, so it has to come after they are made.
    Retranslate();

    auto *row = new QHBoxLayout;
    row->addWidget(m_pattern, 1);
    row->addWidget(m_scope);
    row->addWidget(m_family);
    row->addWidget(m_caseSensitive);
    row->addWidget(m_regex);
    row->addWidget(m_allDocuments);
    row->addWidget(m_replaceToggle);
    auto *replaceRow = new QHBoxLayout(m_replaceRow);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    replaceRow->addWidget(m_replacement, 1);
    replaceRow->addWidget(m_replaceOne);
    replaceRow->addWidget(m_replaceAll);
    m_replaceRow->hide();
    m_results->setColumnHidden(SearchResultModel::NewLineColumn, true);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(m_progress, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(row);
    layout->addWidget(m_replaceRow);
    layout->addWidget(m_results, 1);
    layout->addLayout(bottom);

    connect(m_pattern, &QLineEdit::returnPressed, this, &SearchPane::searchRequested);
    // textEdited fires for typing alone, textChanged also when the text is set by code: the
    // preview follows both, the error mark goes away on typing.
    connect(m_pattern, &QLineEdit::textEdited, this, &SearchPane::ClearError);
    connect(m_pattern, &QLineEdit::textChanged, this, &SearchPane::QueryEdited);
    connect(m_replacement, &QLineEdit::textChanged, this, &SearchPane::QueryEdited);
    connect(m_scope, &QComboBox::currentIndexChanged, this, &SearchPane::QueryEdited);
    connect(m_family, &QComboBox::currentIndexChanged, this, &SearchPane::QueryEdited);
    connect(m_caseSensitive, &QCheckBox::toggled, this, &SearchPane::QueryEdited);
    connect(m_regex, &QCheckBox::toggled, this, &SearchPane::QueryEdited);
    connect(m_replaceToggle, &QToolButton::toggled, this, &SearchPane::SetReplaceMode);
    connect(m_replacement, &QLineEdit::returnPressed, this, [this] { emit replaceRequested(false); });
    connect(m_replaceOne, &QPushButton::clicked, this, [this] { emit replaceRequested(false); });
    connect(m_replaceAll, &QPushButton::clicked, this, [this] { emit replaceRequested(true); });
    m_pattern->installEventFilter(this);
    connect(m_results, &QTreeView::activated, this, [this](const QModelIndex &index) { emit resultActivated(index.row()); });
    connect(m_job, &SearchJob::progress, this, &SearchPane::ShowProgress);
    connect(m_job, &SearchJob::finished, this, &SearchPane::SearchFinished);
    // A batch that starts at row 0 is the first after a reset, so its first row becomes current.
    // Later batches leave the current row alone, so a running search does not pull the user away
    // from it.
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
    // An index of -1 (nothing chosen) falls back to the first scope, Line.
    q.scope = SCOPES[std::max(0, m_scope->currentIndex())];
    q.caseSensitive = m_caseSensitive->isChecked();
    q.regex = m_regex->isChecked();
    q.wording = Wording::Shown;
    // For the other scopes the family keeps its default, whatever the hidden choice holds.
    if (q.scope == SearchScope::Number)
        q.family = NumberFamily(m_family->currentData().toInt());
    return q;
}

QAbstractButton *SearchPane::ReplaceToggle() const
{
    return m_replaceToggle;
}

bool SearchPane::ReplaceMode() const
{
    return m_replaceToggle->isChecked();
}

// Reached both by a direct call and by the toggle button. When a call changes the button, toggled
// runs this method once more inside setChecked; there the state already matches, so it goes no
// deeper. The outer call then repeats the same settings, which does no harm.
void SearchPane::SetReplaceMode(bool on)
{
    if (m_replaceToggle->isChecked() != on)
        m_replaceToggle->setChecked(on);   // comes back here through toggled
    m_replaceRow->setVisible(on);
    m_results->setColumnHidden(SearchResultModel::NewLineColumn, !on);
    // Leaves room for the new line beside the old one: a view 900 wide gives the line column 300,
    // one 300 wide gives it the minimum of 120.
    if (on)
        m_results->setColumnWidth(SearchResultModel::LineColumn, std::max(m_results->viewport()->width() / 3, 120));
    QueryEdited();
    if (on)
        m_replacement->setFocus(Qt::OtherFocusReason);
}

ReplaceQuery SearchPane::Replacement() const
{
    return ReplaceQuery{Query(), m_replacement->text()};
}

// Runs on each change of the query, the replacement or the replace mode. The rows found stay; what
// changes is their preview, which is taken away when the mode is off or the replacement has an
// error.
void SearchPane::QueryEdited()
{
    m_family->setVisible(m_scope->currentIndex() >= 0 && SCOPES[m_scope->currentIndex()] == SearchScope::Number);
    const ReplaceQuery r = Replacement();
    // The preview shows only what a replace would do now.
    if (ReplaceMode() && ReplaceQueryError(r).isEmpty())
        m_model->SetReplacement(r);
    else
        m_model->SetReplacement(std::nullopt);
}

void SearchPane::MarkError(QLineEdit *edit, const QString &why)
{
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d00000; }"));
    edit->setToolTip(why);
    edit->setAccessibleDescription(why);
    SetSummary([why] { return why; });
}

// Checks in order the pattern, the replacement and the results, and stops at the first that fails,
// so one reason is shown at a time.
bool SearchPane::CheckReplacement()
{
    ClearError();
    // ClearError resets the pattern edit alone, so the marks of an earlier replacement error are
    // removed here.
    m_replacement->setStyleSheet(QString());
    m_replacement->setToolTip(QString());
    m_replacement->setAccessibleDescription(QString());
    const ReplaceQuery r = Replacement();
    if (const QString why = SearchQueryError(r.search); !why.isEmpty()) {
        MarkError(m_pattern, why);
        return false;
    }
    if (const QString why = ReplaceQueryError(r); !why.isEmpty()) {
        MarkError(r.search.scope == SearchScope::Line ? m_pattern : m_replacement, why);
        return false;
    }
    // While a search runs the rows are still incomplete, so that counts as having nothing to
    // replace yet.
    if (RowCount() == 0 || IsSearching()) {
        const QString why = tr("바꿀 결과가 없습니다: 먼저 찾으십시오 (Enter)");
        SetSummary([why] { return why; });
        return false;
    }
    return true;
}

void SearchPane::ShowReplaced(std::function<QString()> text)
{
    SetSummary(std::move(text));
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

void SearchPane::Search(const std::vector<SearchJob::Source> &sources)
{
    const SearchQuery query = Query();
    if (const QString why = SearchQueryError(query); !why.isEmpty()) {
        // Cancelling a running search emits finished at once, and SearchFinished then writes its
        // own summary. The error text is therefore set after it, or it would be overwritten.
        m_job->Cancel();
        m_model->Reset();
        m_pattern->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d00000; }"));
        m_pattern->setToolTip(why);
        m_pattern->setAccessibleDescription(why);
        SetSummary([why] { return why; });
        return;
    }
    ClearError();
    m_job->Start(sources, query);
    // Start does the first step before it returns, so a small search may be over by now; the bar
    // is for one that goes on.
    if (m_job->IsRunning())
        ShowProgress();
}

void SearchPane::ShowMatches(const SearchJob::Source &source, const std::vector<SearchMatch> &matches,
                              const QString &what, const QString &emptyText)
{
    // Cancelled before the rows are replaced, or the running search would go on adding its finds
    // to this list.
    m_job->Cancel();
    m_model->Reset();
    m_model->Append(source.doc, source.name, matches);
    m_results->resizeColumnToContents(SearchResultModel::DocumentColumn);
    m_results->resizeColumnToContents(SearchResultModel::PlaceColumn);
    // The summary function outlives this call and matches is a reference, so the count is copied
    // now.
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
    // The job tells its progress one last time after it has stopped running; the bar and the
    // summary are then left to SearchFinished.
    if (!m_job->IsRunning())
        return;
    // At least 1, so that sources without items do not divide by zero.
    const qint64 total = std::max<qint64>(1, m_job->Total());
    // In thousandths: 2500 of 10000 items gives 250. The total is counted at the start while
    // documents can be edited during the search, so the share may pass 1000 and is capped.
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
    const int n = RowCount();
    if (cancelled)
        SetSummary([n] { return tr("%1개 찾음 (중지됨)").arg(n); });
    else
        SetSummary([n] { return n == 0 ? tr("찾지 못했습니다") : tr("%1개 찾음").arg(n); });
}

// Keeps the function and not just its result, because Retranslate calls it again. Whatever it
// captures must stay valid until the next summary replaces it.
void SearchPane::SetSummary(std::function<QString()> text)
{
    m_summaryText = std::move(text);
    m_summary->setText(m_summaryText());
}

void SearchPane::Retranslate()
{
    m_pattern->setAccessibleName(tr("찾을 내용"));
    m_scope->setAccessibleName(tr("범위"));
    const QString scopes[] = {tr("줄 전체"), tr("글"), tr("수"), tr("변량")};
    // The texts stand in the order of SCOPES, since Query turns the chosen index into a scope;
    // change both together.
    for (int i = 0; i < int(std::size(scopes)); ++i)
        m_scope->setItemText(i, scopes[i]);
    m_caseSensitive->setText(tr("대소문자 구분"));
    m_regex->setText(tr("정규식"));
    m_allDocuments->setText(tr("열린 문서 전체"));
    m_family->setAccessibleName(tr("수의 종류"));
    for (int f = 0; f < NUMBER_FAMILY_COUNT; ++f)
        m_family->setItemText(f, NumberFamilyName(NumberFamily(f)));
    m_replaceToggle->setText(tr("바꾸기"));
    m_replaceToggle->setAccessibleName(tr("바꾸기"));
    m_replaceToggle->setToolTip(tr("찾은 것을 바꿀 내용을 보입니다"));
    m_replacement->setAccessibleName(tr("바꿀 내용"));
    m_replacement->setPlaceholderText(tr("바꿀 내용 (정규식이면 \\1, \\2 ...로 묶음을 씀)"));
    m_replaceOne->setText(tr("바꾸기"));
    m_replaceOne->setAccessibleName(tr("바꾸기"));
    m_replaceAll->setText(tr("모두 바꾸기"));
    m_replaceAll->setAccessibleName(tr("모두 바꾸기"));
    m_results->setAccessibleName(tr("찾기 결과 목록"));
    m_progress->setAccessibleName(tr("찾는 중"));
    m_summary->setAccessibleName(tr("찾기 요약"));
    // Still empty when the constructor calls this, and calling an empty std::function throws.
    if (m_summaryText)
        m_summary->setText(m_summaryText());
    // Headers and lines (code names, choices) are read again.
    emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
    // The rows themselves have not changed, so a repaint is enough to have their texts read again.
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
    // A row the model has no index for, such as -1, leaves the current row as it is.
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

void SearchPane::keyPressEvent(QKeyEvent *event)
{
    // Catches Escape when the focus is elsewhere in the pane, as on a check box that passes the
    // key up. With no search running the key goes on to the base class.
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
            // Returning true keeps the key from the list, which might otherwise activate the row
            // itself and report it twice. Enter in the pattern edit is not taken here, so
            // returnPressed still starts a search.
            emit resultActivated(CurrentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
