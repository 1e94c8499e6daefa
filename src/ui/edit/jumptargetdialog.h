#pragma once
// "도전 대상 고르기": the list of every code a jump may go to (its 명령ID,
// its scene and section, its line), filtered as one types; Enter or a double
// click takes the row. Places and lines are read when a row is first shown
// or filtered, so a large scenario opens the list without reading them all.

#include <functional>
#include <vector>

#include <QDialog>
#include <QString>

class QLineEdit;
class QTreeView;
class JumpTargetModel;

class JumpTargetDialog : public QDialog
{
    Q_OBJECT
public:
    // records: the choices, in tree order; lineOf(record) the line each
    // shows, placeOf(record) where it sits ("Scene 1 / Section 2"); current:
    // the record the jump goes to now (its row is selected), -1 for none.
    JumpTargetDialog(std::vector<int> records, std::function<QString(int)> lineOf, std::function<QString(int)> placeOf,
                     int current, QWidget *parent = nullptr);
    ~JumpTargetDialog() override;

    QLineEdit *Filter() const { return m_filter; }
    QTreeView *List() const { return m_list; }
    int RowCount() const;
    // After OK: the record chosen; -1 when none.
    int Chosen() const { return m_chosen; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ApplyFilter();

    JumpTargetModel *m_model;
    QLineEdit *m_filter;
    QTreeView *m_list;
    int m_chosen = -1;
};
