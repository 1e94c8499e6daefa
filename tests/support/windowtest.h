#pragma once
// What every test of the main window sets up: a configuration file of its
// own (in the test's folder), a state folder of its own (so
// that recovery journals left by an earlier run never open a dialog in a
// test that does not expect one) and message boxes seen and answered by the
// test instead of a user. Header only: only the widget
// tests, which link the widgets library, include it.

#include <deque>
#include <memory>
#include <vector>

#include <QString>
#include <QTemporaryDir>

#include "editorconfig.h"
#include "messages.h"

namespace qmtest {

class WindowTestEnv
{
public:
    // Takes over the configuration file (configFile) and the message boxes.
    void Install(const QString &configFile)
    {
        m_savedState = qgetenv("XDG_STATE_HOME");
        m_state = std::make_unique<QTemporaryDir>();
        qputenv("XDG_STATE_HOME", m_state->path().toLocal8Bit());
        SetConfigFilePath(configFile);
        SetMessageHook([this](const MessageSeen &m) {
            boxes.push_back(m);
            if (answers.empty())
                return QMessageBox::Ok;
            const auto a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    // Gives them back as they were.
    void Uninstall()
    {
        SetMessageHook({});
        SetConfigFilePath({});
        qputenv("XDG_STATE_HOME", m_savedState);
        m_state.reset();
    }

    std::vector<MessageSeen> boxes;                     // every box shown, in order
    std::deque<QMessageBox::StandardButton> answers;    // the next answers; Ok when none

private:
    std::unique_ptr<QTemporaryDir> m_state;
    QByteArray m_savedState;
};

} // namespace qmtest
