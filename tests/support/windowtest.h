#pragma once
// What every test of the main window sets up: a configuration of its own
// (defaults, a file in the test's folder) and message boxes seen and
// answered by the test instead of a user. Header only: only the widget
// tests, which link the widgets library, include it.

#include <deque>
#include <vector>

#include <QString>

#include "editorconfig.h"
#include "messages.h"

namespace qmtest {

class WindowTestEnv
{
public:
    // Takes over the configuration (written to configFile) and the message boxes.
    void Install(const QString &configFile)
    {
        m_savedConfig = Config();
        Config() = EditorConfig{};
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
    // Gives both back as they were.
    void Uninstall()
    {
        SetMessageHook({});
        SetConfigFilePath({});
        Config() = m_savedConfig;
    }

    std::vector<MessageSeen> boxes;                     // every box shown, in order
    std::deque<QMessageBox::StandardButton> answers;    // the next answers; Ok when none

private:
    EditorConfig m_savedConfig;
};

} // namespace qmtest
