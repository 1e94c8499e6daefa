/*
 * Asks for a record number and shows what it leads to, through the lookup the caller hands in. One
 * check serves both typing and OK: it reads the box, writes the preview line and returns the
 * reason for a refusal, empty when there is none. OK closes the dialog only on an empty refusal,
 * and the record is stored just before that.
 */
#include "gotorecorddialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editcontrols.h"
#include "treefind.h"

GotoRecordDialog::GotoRecordDialog(Lookup lookup, QWidget *parent)
    : QDialog(parent), m_lookup(std::move(lookup)), m_edit(new QLineEdit), m_preview(new QLabel)
{
    setWindowTitle(tr("명령ID로 이동"));
    auto *form = new QFormLayout;
    auto *label = new QLabel(tr("명령ID(&I):"));
    label->setBuddy(m_edit);
    m_edit->setAccessibleName(tr("명령ID"));
    m_edit->setPlaceholderText(tr("예: 27 또는 R_01.eex:27"));
    form->addRow(label, m_edit);
    m_preview->setAccessibleName(tr("그 명령ID의 줄"));
    m_preview->setTextFormat(Qt::PlainText);
    m_preview->setWordWrap(true);
    m_preview->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("이동"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &GotoRecordDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GotoRecordDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_preview);
    layout->addWidget(buttons);
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        // While typing, only the line says what is wrong; the frame waits
        // for OK, so a number half typed is not shouted at.
        SetInvalidMark(m_edit, QString());
        Update();
    });
    // The box starts empty and no textChanged has come yet, so this first call puts the prompt in
    // the preview.
    Update();
}

QString GotoRecordDialog::Update()
{
    const int64_t record = ParseRecordNumber(m_edit->text());
    QString refusal;
    // Tested before the sign, so an empty box asks for a number instead of being told that its
    // number is wrong.
    if (m_edit->text().trimmed().isEmpty()) {
        m_preview->setText(tr("상태란에 보이는 명령ID를 입력하십시오"));
        refusal = tr("명령ID를 입력하십시오");
    } else if (record < 0) {
        refusal = tr("명령ID는 0 이상의 수입니다: %1").arg(m_edit->text().trimmed());
        m_preview->setText(refusal);
    } else {
        // Without a lookup both strings stay empty: a number from 0 up passes with a blank
        // preview.
        const Preview p = m_lookup ? m_lookup(record) : Preview{};
        refusal = p.refusal;
        m_preview->setText(refusal.isEmpty() ? p.line : refusal);
    }
    m_preview->setAccessibleDescription(m_preview->text());
    return refusal;
}

void GotoRecordDialog::accept()
{
    // Checked afresh, since typing clears the mark and leaves OK enabled even while the number is
    // refused.
    const QString refusal = Update();
    if (!refusal.isEmpty()) {
        SetInvalidMark(m_edit, refusal);
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    m_record = ParseRecordNumber(m_edit->text());
    QDialog::accept();
}
