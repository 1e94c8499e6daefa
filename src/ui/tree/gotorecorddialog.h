#pragma once
// "명령ID로 이동": a small dialog that asks for a record number (the 명령ID
// the status pane shows, or a FILE:RECORD pasted from quillmark-cli) and
// shows, as it is typed, the line that record's item reads or why there is
// none. OK is refused, in the dialog, while the number names no item.

#include <cstdint>
#include <functional>

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class GotoRecordDialog : public QDialog
{
    Q_OBJECT
public:
    // What a record number leads to: its item's line, or why it leads nowhere.
    struct Preview {
        QString line;
        QString refusal;   // empty when the record can be gone to
    };
    using Lookup = std::function<Preview(int64_t record)>;

    explicit GotoRecordDialog(Lookup lookup, QWidget *parent = nullptr);

    QLineEdit *Edit() const { return m_edit; }
    // The line of the record typed, or the reason it is refused.
    QLabel *PreviewLine() const { return m_preview; }
    // After OK: the record chosen.
    int64_t Record() const { return m_record; }

public slots:
    void accept() override;

private:
    // The preview for what is typed now; the refusal, empty when none.
    QString Update();

    Lookup m_lookup;
    QLineEdit *m_edit;
    QLabel *m_preview;
    QPushButton *m_ok = nullptr;
    int64_t m_record = -1;
};
