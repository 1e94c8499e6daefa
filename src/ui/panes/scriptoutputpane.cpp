/*
 * Shows what a script prints, its closing line and whether one is running. The owner calls
 * SetRunning around a run, Append for output and Finish for the closing line; the stop button just
 * emits stopRequested and changes nothing here. m_running is kept so that the state text can be
 * made again in another language.
 */
#include "scriptoutputpane.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ScriptOutputPane::ScriptOutputPane(QWidget *parent) : QWidget(parent)
{
    m_state = new QLabel(this);
    m_output = new QPlainTextEdit(this);
    m_output->setReadOnly(true);
    m_output->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_output->setMaximumBlockCount(100000);   // a script that prints without end keeps the last lines
    m_stop = new QPushButton(this);
    m_clear = new QPushButton(this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_state, 1);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_clear);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    layout->addWidget(m_output, 1);
    connect(m_stop, &QPushButton::clicked, this, &ScriptOutputPane::stopRequested);
    connect(m_clear, &QPushButton::clicked, m_output, &QPlainTextEdit::clear);
    SetRunning(false);
    Retranslate();
}

void ScriptOutputPane::Retranslate()
{
    m_stop->setText(tr("멈추기 (Esc)"));
    m_stop->setAccessibleName(tr("스크립트 멈추기"));
    m_clear->setText(tr("지우기"));
    m_output->setAccessibleName(tr("스크립트 출력"));
    // Built from m_running again, so switching the language in the middle of a run keeps the state
    // shown.
    m_state->setText(m_running ? tr("실행 중...") : QString());
}

void ScriptOutputPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void ScriptOutputPane::Append(const QString &line)
{
    m_output->appendPlainText(line);
}

void ScriptOutputPane::Finish(const QString &line, bool failed)
{
    // Escaped, so a less-than sign in the message shows as itself and does not start a tag. Both
    // values go in through one arg call, so a %1 inside the line is left as it is.
    m_output->appendHtml(QStringLiteral("<span style=\"color:%1\">%2</span>")
                             .arg(failed ? QStringLiteral("#c01010") : QStringLiteral("#207020"), line.toHtmlEscaped()));
}

void ScriptOutputPane::SetRunning(bool running)
{
    m_running = running;
    m_stop->setEnabled(running);
    m_state->setText(running ? tr("실행 중...") : QString());
}
