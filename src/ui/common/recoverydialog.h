#pragma once
// "복구": the documents that an editor no longer running left unsaved, each
// with its file, the time of its last edit and what changed, and for each
// (or for all those selected) "복구", "버리기" or "나중에". Journals that are
// damaged are listed too, with what can still be recovered of them.

#include <vector>

#include <QDialog>

#include "recoveryjournal.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class RecoveryDialog : public QDialog
{
    Q_OBJECT

public:
    enum Choice { Recover, Discard, Later };

    RecoveryDialog(const std::vector<RecoveryJournals::Found> &found, QWidget *parent = nullptr);

    // What the user chose for each entry, in the order given; entries left
    // when the dialog was closed are kept for later.
    const std::vector<Choice> &Choices() const { return m_choices; }

    // The file an entry names, as the list shows it.
    static QString FileText(const RecoveryJournals::Found &found);

private:
    void Choose(Choice choice);
    void UpdateButtons();

    const std::vector<RecoveryJournals::Found> &m_found;
    std::vector<Choice> m_choices;
    QTreeWidget *m_list;
    QLabel *m_hint;
    QLabel *m_detail;   // what is wrong with the current line's journal
    QPushButton *m_recover;
    QPushButton *m_discard;
    QPushButton *m_later;
};
