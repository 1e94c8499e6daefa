/*
 * Lets the user pick one record from a table of number, place and line, narrowed by a filter typed
 * above it. The model keeps all choices in a fixed order and a second list of those the filter
 * lets through; the dialog speaks to it in rows and gets record numbers back. Each new filter text
 * rebuilds the rows while the dialog holds on to the current record if it is still there.
 * Accepting stores the record of the current row in m_chosen.
 */
#include "jumptargetdialog.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

// The choices, and the rows the filter lets through.
class JumpTargetModel : public QAbstractTableModel
{
public:
    // m_records must stay declared before the two text caches: they take their size from it, after
    // the records have been moved in.
    JumpTargetModel(std::vector<int> records, std::function<QString(int)> lineOf, std::function<QString(int)> placeOf,
                    QObject *parent)
        : QAbstractTableModel(parent), m_records(std::move(records)), m_lines(std::move(lineOf), m_records.size()),
          m_places(std::move(placeOf), m_records.size())
    {
        // An empty filter lets every choice through without reading a single text, so opening the
        // dialog stays cheap.
        SetFilter(QString());
    }

    // A valid parent has no rows: the tree view asks for children of each item, and the table is
    // flat.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || size_t(index.row()) >= m_rows.size() ||
            (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole))
            return {};
        // Rows and choices are numbered apart: row 0 can be choice 7 under a filter, and m_records
        // and the text caches go by the choice.
        const size_t c = m_rows[size_t(index.row())];
        switch (index.column()) {
        case 0: return m_records[c];
        case 1: return m_places.Of(c, m_records[c]);
        default: return m_lines.Of(c, m_records[c]);
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case 0: return JumpTargetDialog::tr("명령ID");
        case 1: return JumpTargetDialog::tr("위치");
        default: return JumpTargetDialog::tr("줄");
        }
    }

    // The rows whose 명령ID, place or line holds text (all for none).
    void SetFilter(const QString &text)
    {
        // The reset makes the view forget its current index, so ApplyFilter has to note the record
        // before and select it again after.
        beginResetModel();
        m_rows.clear();
        const QString t = text.trimmed();
        for (size_t c = 0; c < m_records.size(); ++c)
            if (t.isEmpty() || QString::number(m_records[c]).startsWith(t) ||
                m_places.Of(c, m_records[c]).contains(t, Qt::CaseInsensitive) ||
                m_lines.Of(c, m_records[c]).contains(t, Qt::CaseInsensitive))
                m_rows.push_back(c);
        endResetModel();
    }

    // Gives -1 for a row outside the list, which includes the row -1 of an invalid index.
    int RecordAt(int row) const { return row >= 0 && size_t(row) < m_rows.size() ? m_records[m_rows[size_t(row)]] : -1; }
    // Gives -1 when the record is unknown or filtered out, and the first row if a record is listed
    // twice.
    int RowOf(int record) const
    {
        for (size_t r = 0; r < m_rows.size(); ++r)
            if (m_records[m_rows[r]] == record)
                return int(r);
        return -1;
    }

private:
    // Texts of the choices, each read the first time it is wanted.
    class LazyTexts
    {
    public:
        LazyTexts(std::function<QString(int)> read, size_t count) : m_read(std::move(read)), m_texts(count), m_done(count, false) {}
        // The reference stays good because m_texts gets its full size at the start and never
        // grows.
        const QString &Of(size_t c, int record) const
        {
            if (!m_done[c]) {
                m_texts[c] = m_read ? m_read(record) : QString();
                m_done[c] = true;
            }
            return m_texts[c];
        }

    private:
        std::function<QString(int)> m_read;
        mutable std::vector<QString> m_texts;
        // Kept apart from the texts because an empty text is a valid result and must not be read
        // again. Both caches are mutable since the model's data() is const.
        mutable std::vector<bool> m_done;
    };

    std::vector<int> m_records;
    LazyTexts m_lines;
    LazyTexts m_places;
    std::vector<size_t> m_rows;
};

// The widgets are made without a parent; the layout set on the dialog hands them over to it, so
// they are deleted with it. The filter starts empty, so current is looked for among all the
// records.
JumpTargetDialog::JumpTargetDialog(std::vector<int> records, std::function<QString(int)> lineOf,
                                   std::function<QString(int)> placeOf, int current, QWidget *parent)
    : QDialog(parent), m_model(new JumpTargetModel(std::move(records), std::move(lineOf), std::move(placeOf), this)),
      m_filter(new QLineEdit), m_list(new QTreeView)
{
    setWindowTitle(tr("도전 대상 고르기"));
    auto *label = new QLabel(tr("거르기(&F):"));
    label->setBuddy(m_filter);
    m_filter->setAccessibleName(tr("거르기"));
    m_filter->setPlaceholderText(tr("명령ID, 위치나 줄의 일부"));
    // Routes key presses through eventFilter before the line edit handles them.
    m_filter->installEventFilter(this);
    m_list->setModel(m_model);
    m_list->setAccessibleName(tr("도전할 수 있는 코드 목록"));
    m_list->setRootIsDecorated(false);
    // With equal heights the view need not measure each row, which would fetch the texts of rows
    // never shown.
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    m_list->setColumnWidth(1, fontMetrics().horizontalAdvance(QStringLiteral("Scene 000 / Section 000")));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("고르기"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &JumpTargetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &JumpTargetDialog::reject);
    connect(m_filter, &QLineEdit::textChanged, this, &JumpTargetDialog::ApplyFilter);
    connect(m_list, &QTreeView::doubleClicked, this, &JumpTargetDialog::accept);
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_filter, 1);
    layout->addLayout(row);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 24);
    const int at = m_model->RowOf(current);
    // A current record not among the choices leaves the first row selected. With no choices at all
    // the index is invalid, and accept then refuses to close.
    m_list->setCurrentIndex(m_model->index(at >= 0 ? at : 0, 0));
    if (at >= 0)
        m_list->scrollTo(m_list->currentIndex(), QAbstractItemView::PositionAtCenter);
    m_filter->setFocus();
}

JumpTargetDialog::~JumpTargetDialog() = default;

int JumpTargetDialog::RowCount() const
{
    return m_model->rowCount();
}

void JumpTargetDialog::ApplyFilter()
{
    // Read before SetFilter, whose reset invalidates the index. With record 40 current, typing 4
    // keeps it; if the text then rules it out, the first remaining row becomes current, and
    // clearing the filter keeps that one rather than going back to 40.
    const int keep = m_model->RecordAt(m_list->currentIndex().row());
    m_model->SetFilter(m_filter->text());
    const int at = m_model->RowOf(keep);
    m_list->setCurrentIndex(m_model->index(at >= 0 ? at : 0, 0));
}

// Ok and a double click both end here, so neither can close the dialog without a record.
void JumpTargetDialog::accept()
{
    m_chosen = m_model->RecordAt(m_list->currentIndex().row());
    if (m_chosen < 0)
        return;   // nothing left to choose: the filter stays for another try
    QDialog::accept();
}

bool JumpTargetDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The arrows and page keys in the filter move in the list, as in a
    // completer; what is typed stays in the filter.
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QCoreApplication::sendEvent(m_list, event);
            // Returning true keeps the key from the line edit as well; Left, Right, Home and End
            // are not taken and still move its cursor.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
