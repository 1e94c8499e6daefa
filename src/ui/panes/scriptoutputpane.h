#pragma once
// The pane "스크립트 출력": what a script printed and how it ended, and the
// button that stops the one running. It shows and asks; running is its
// owner's.

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class ScriptOutputPane : public QWidget
{
    Q_OBJECT

public:
    explicit ScriptOutputPane(QWidget *parent = nullptr);

    QPlainTextEdit *Output() const { return m_output; }
    QPushButton *StopButton() const { return m_stop; }
    void Append(const QString &line);
    // A line that says how a script ended (an error stands out).
    void Finish(const QString &line, bool failed);
    // While a script runs, the stop button is on.
    void SetRunning(bool running);
    void Retranslate();

signals:
    void stopRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_state;
    QPlainTextEdit *m_output;
    QPushButton *m_stop;
    QPushButton *m_clear;
    bool m_running = false;
};
