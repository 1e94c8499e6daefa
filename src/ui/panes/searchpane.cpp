#include "searchpane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The scopes in the order the choice lists them.
const SearchScope SCOPES[] = {SearchScope::Line, SearchScope::Text, SearchScope::Number, SearchScope::Variable};
}

CSearchPane::CSearchPane(QWidget *parent) : QWidget(parent)
{
    m_pattern = new QLineEdit(this);
    m_pattern->setAccessibleName(QStringLiteral("찾을 내용"));
    m_pattern->setClearButtonEnabled(true);
    m_scope = new QComboBox(this);
    m_scope->setAccessibleName(QStringLiteral("범위"));
    m_scope->addItems({QStringLiteral("줄 전체"), QStringLiteral("글"), QStringLiteral("수"), QStringLiteral("변량")});
    m_caseSensitive = new QCheckBox(QStringLiteral("대소문자 구분"), this);
    m_regex = new QCheckBox(QStringLiteral("정규식"), this);
    m_allDocuments = new QCheckBox(QStringLiteral("열린 문서 전체"), this);
    m_results = new QTreeWidget(this);
    m_results->setAccessibleName(QStringLiteral("찾기 결과 목록"));
    m_results->setColumnCount(3);
    m_results->setHeaderLabels({QStringLiteral("문서"), QStringLiteral("위치"), QStringLiteral("줄")});
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    m_results->setAllColumnsShowFocus(true);
    m_results->header()->setStretchLastSection(true);
    m_results->installEventFilter(this);
    m_summary = new QLabel(this);
    m_summary->setAccessibleName(QStringLiteral("찾기 요약"));

    auto *row = new QHBoxLayout;
    row->addWidget(m_pattern, 1);
    row->addWidget(m_scope);
    row->addWidget(m_caseSensitive);
    row->addWidget(m_regex);
    row->addWidget(m_allDocuments);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(row);
    layout->addWidget(m_results, 1);
    layout->addWidget(m_summary);

    connect(m_pattern, &QLineEdit::returnPressed, this, &CSearchPane::searchRequested);
    connect(m_pattern, &QLineEdit::textEdited, this, [this] { m_pattern->setStyleSheet(QString()); });
    connect(m_results, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { emit resultActivated(m_results->indexOfTopLevelItem(item)); });
    setFocusProxy(m_pattern);
}

SearchQuery CSearchPane::Query() const
{
    SearchQuery q;
    q.pattern = m_pattern->text();
    q.scope = SCOPES[std::max(0, m_scope->currentIndex())];
    q.caseSensitive = m_caseSensitive->isChecked();
    q.regex = m_regex->isChecked();
    return q;
}

bool CSearchPane::AllDocuments() const
{
    return m_allDocuments->isChecked();
}

void CSearchPane::SetResults(const std::vector<SearchResultRow> &rows)
{
    m_pattern->setStyleSheet(QString());
    m_pattern->setToolTip(QString());
    m_results->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(qsizetype(rows.size()));
    for (const SearchResultRow &r : rows) {
        auto *item = new QTreeWidgetItem({r.document, r.place, r.line});
        item->setData(0, Qt::AccessibleTextRole, r.line);
        item->setToolTip(2, r.line);
        items.append(item);
    }
    m_results->addTopLevelItems(items);
    // The document and the place whole; the line takes the rest.
    m_results->resizeColumnToContents(0);
    m_results->resizeColumnToContents(1);
    m_summary->setText(rows.empty() ? QStringLiteral("찾지 못했습니다") : QStringLiteral("%1개 찾음").arg(rows.size()));
    if (!rows.empty())
        m_results->setCurrentItem(m_results->topLevelItem(0));
}

void CSearchPane::ShowError(const QString &text)
{
    m_results->clear();
    m_pattern->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d00000; }"));
    m_pattern->setToolTip(text);
    m_summary->setText(text);
}

int CSearchPane::RowCount() const
{
    return m_results->topLevelItemCount();
}

int CSearchPane::CurrentRow() const
{
    return m_results->currentItem() ? m_results->indexOfTopLevelItem(m_results->currentItem()) : -1;
}

void CSearchPane::SetCurrentRow(int row)
{
    if (QTreeWidgetItem *item = m_results->topLevelItem(row)) {
        m_results->setCurrentItem(item);
        m_results->scrollToItem(item);
    }
}

void CSearchPane::FocusPattern()
{
    m_pattern->setFocus(Qt::ShortcutFocusReason);
    m_pattern->selectAll();
}

bool CSearchPane::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a result picks it (the list's own activation key may differ by style).
    if (watched == m_results && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && CurrentRow() >= 0) {
            emit resultActivated(CurrentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
