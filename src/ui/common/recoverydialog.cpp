/*
 * Lists the recovery journals it is given and collects one decision for each. A row carries the
 * index of its entry in the caller's vector, and m_choices runs parallel to that vector. The three
 * buttons lead to Choose, which records the decision for the selected rows and removes them; the
 * dialog accepts itself once no row is left. Because m_found is a reference, the caller's vector
 * must outlive the dialog and keep its order.
 */
#include "recoverydialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Holds a row's index into m_found. The row's position would not do, since Choose deletes rows and
// the later ones move up.
constexpr int ENTRY_ROLE = Qt::UserRole + 1;

} // namespace

// Without readable journal information the path of the document is unknown, so the journal's own
// file stands in for it.
QString RecoveryDialog::FileText(const RecoveryJournals::Found &found)
{
    if (!found.contents.infoRead)
        return QDir::toNativeSeparators(found.file);
    return found.contents.info.path.isEmpty() ? tr("새 문서 (저장한 적 없음)")
                                              : QDir::toNativeSeparators(found.contents.info.path);
}

RecoveryDialog::RecoveryDialog(const std::vector<RecoveryJournals::Found> &found, QWidget *parent)
    : QDialog(parent), m_found(found), m_choices(found.size(), Later)
{
    setWindowTitle(tr("복구"));
    setAccessibleName(tr("복구"));
    auto *text = new QLabel(tr("편집기가 저장하지 않은 채 끝났습니다. 다음 문서의 수정을 되살릴 수 있습니다."), this);
    text->setWordWrap(true);

    m_list = new QTreeWidget(this);
    m_list->setAccessibleName(tr("복구할 문서"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHeaderLabels({tr("파일"), tr("마지막 수정"), tr("바뀐 것")});
    m_list->header()->setStretchLastSection(true);
    for (size_t i = 0; i < found.size(); ++i) {
        const RecoveryJournals::Found &f = found[i];
        const JournalContents &c = f.contents;
        // The time the journal was written stands in when the time of the last edit is unreadable
        // or invalid.
        const QDateTime when = c.infoRead && c.info.lastEdit.isValid() ? c.info.lastEdit : f.written;
        const QString what = c.infoRead ? StepsInFewWords(c.info.steps) : QString();
        auto *item = new QTreeWidgetItem(m_list, {FileText(f), QLocale().toString(when, QLocale::ShortFormat), what});
        item->setData(0, ENTRY_ROLE, qulonglong(i));
        // What is wrong with a journal: a mark on its line, the words below
        // the list while it is the current line.
        if (!f.problem.isEmpty()) {
            item->setIcon(0, style()->standardIcon(f.recoverable ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxCritical));
            item->setToolTip(0, f.problem);
            item->setToolTip(2, f.problem);
        }
        if (!f.recoverable)
            item->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
    }
    for (int column = 0; column < 2; ++column)
        m_list->resizeColumnToContents(column);
    // Everything starts selected, so a button pressed straight away applies to the whole list.
    m_list->selectAll();
    // NoUpdate moves the current row without touching the selection; the plain call would reduce
    // the selection to the first row.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);

    m_hint = new QLabel(this);
    m_hint->setWordWrap(true);
    m_detail = new QLabel(this);
    m_detail->setWordWrap(true);
    m_detail->setAccessibleName(tr("고른 복구 파일의 상태"));

    m_recover = new QPushButton(tr("복구"), this);
    m_discard = new QPushButton(tr("버리기"), this);
    m_later = new QPushButton(tr("나중에"), this);
    m_recover->setAccessibleName(tr("복구"));
    m_discard->setAccessibleName(tr("버리기"));
    m_later->setAccessibleName(tr("나중에"));
    m_recover->setToolTip(tr("고른 문서를 수정된 채로 엽니다"));
    m_discard->setToolTip(tr("고른 문서의 수정을 버립니다"));
    m_later->setToolTip(tr("고른 문서를 다음에 시작할 때 다시 묻습니다"));
    m_recover->setDefault(true);
    connect(m_recover, &QPushButton::clicked, this, [this] { Choose(Recover); });
    connect(m_discard, &QPushButton::clicked, this, [this] { Choose(Discard); });
    connect(m_later, &QPushButton::clicked, this, [this] { Choose(Later); });
    // Both signals are needed: the buttons and the hint depend on the selection, the detail text
    // on the current row, and either can change alone. They are connected after the list is
    // filled, hence the explicit UpdateButtons at the end.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &RecoveryDialog::UpdateButtons);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &RecoveryDialog::UpdateButtons);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_recover);
    buttons->addWidget(m_discard);
    buttons->addWidget(m_later);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_detail);
    layout->addWidget(m_hint);
    layout->addLayout(buttons);
    resize(760, 340);
    m_list->setFocus();
    UpdateButtons();
}

void RecoveryDialog::UpdateButtons()
{
    const QList<QTreeWidgetItem *> chosen = m_list->selectedItems();
    bool anyRecoverable = false;
    for (QTreeWidgetItem *item : chosen)
        anyRecoverable = anyRecoverable || m_found[item->data(0, ENTRY_ROLE).toULongLong()].recoverable;
    m_recover->setEnabled(anyRecoverable);
    m_discard->setEnabled(!chosen.isEmpty());
    m_later->setEnabled(!chosen.isEmpty());
    const QTreeWidgetItem *current = m_list->currentItem();
    const QString problem = current ? m_found[current->data(0, ENTRY_ROLE).toULongLong()].problem : QString();
    // current is dereferenced only when problem is not empty, which implies that there is a
    // current row.
    m_detail->setText(problem.isEmpty() ? QString() : tr("%1: %2").arg(current->text(0), problem));
    m_detail->setVisible(!problem.isEmpty());
    m_hint->setText(chosen.size() == m_list->topLevelItemCount() ? tr("단추는 목록의 모든 문서에 적용됩니다.")
                                                                : tr("단추는 고른 %1개 문서에 적용됩니다.").arg(chosen.size()));
}

void RecoveryDialog::Choose(Choice choice)
{
    // selectedItems returns a list of its own, so deleting rows inside the loop does not disturb
    // the iteration.
    for (QTreeWidgetItem *item : m_list->selectedItems()) {
        const size_t i = item->data(0, ENTRY_ROLE).toULongLong();
        // What cannot be recovered stays in the list when the others are.
        if (choice == Recover && !m_found[i].recoverable)
            continue;
        m_choices[i] = choice;
        delete item;
    }
    if (m_list->topLevelItemCount() == 0) {
        accept();
        return;
    }
    // Whatever remains is selected again for the next button. With three rows of which one is
    // unrecoverable, Recover settles two; the third stays selected, and UpdateButtons then
    // disables Recover for it.
    m_list->selectAll();
    m_list->setFocus();
    UpdateButtons();
}
